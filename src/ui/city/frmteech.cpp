/*
 * Builds the study window: a book list with its buy button, a panel of money, knowledge and
 * reading progress, and two course panels whose enrol and leave buttons call core::Study directly.
 * refresh reads every readout, list entry and enabled state back from the study. The price and
 * payment readouts are written only on user actions: picking a book, or moving the pointer onto a
 * course panel or the picture. Each of those actions then tells the study what was chosen. "0" and
 * a dash line stand for nothing picked, and both the window's start and forgetPicks write that
 * pair.
 */
#include "frmteech.h"

#include "../art.h"
#include "../widgets.h"
#include "core/city/study.h"
#include "core/game.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace ui {

namespace {

constexpr int Width = 640;
constexpr int Height = 504;
constexpr int HeaderHeight = 26;
constexpr int RowHeight = 26;
const QSize PictureSize(324, 150);
const QString NoPrice = QStringLiteral("0");
const QString NoPayment = QStringLiteral("----------");

// Prices show as plain digits; eventFilter compares the shown text with price() of each course
// price, so both sides must be formatted by this one function.
QString price(qint64 p) { return QString::number(p); }

} // namespace

FrmTeech::FrmTeech(core::Game &game, QWidget *parent) : CityWindow(game, core::WindowId::Teech, parent)
{
    setObjectName(QStringLiteral("frmTeech"));
    setWindowTitle(QStringLiteral("Учение в школах"));
    setFixedSize(Width, Height);
    setWindowStyle(this, 11, frameStyle() + QStringLiteral(
        "#lblDeviz2, #lblLekar { color: #5a1a10; font-style: italic; }"
        "#lbl1, #lbl2 { color: #202040; }"
        "QListWidget { background: white; border: 1px solid #6f7f9f; }"
        "QListWidget::item { padding: 2px; }"));

    lblG = makeTitle(QStringLiteral("< Обучение >"), 28);

    // Books.
    fmeBooks = makePanel(this, QStringLiteral("fmeBooks"), {8, 36, 292, 300});
    makeHeader(fmeBooks, QStringLiteral("fmeBooksCaption"), QStringLiteral("Книги"), HeaderHeight);
    lblDeviz2 = caption(fmeBooks, QStringLiteral("lblDeviz2"), QStringLiteral("Грамотно истратить деньги - здесь!"),
                            {8, HeaderHeight + 4, 276, 18});
    LstBooks = make<ListBox>(fmeBooks, QStringLiteral("LstBooks"));
    LstBooks->setGeometry(8, HeaderHeight + 26, 276, 206);
    LstBooks->setSelectionMode(QAbstractItemView::SingleSelection);
    cmdBooks = button(fmeBooks, QStringLiteral("cmdBooks"), QStringLiteral("Купить"),
                          {8, 300 - RowHeight - 8, 276, RowHeight});

    // What studying costs and how far it got.
    QFrame *pod = makePanel(this, QStringLiteral("fmePod"), {8, 344, 292, 152});
    makeHeader(pod, QStringLiteral("lblPod"), QStringLiteral("Общие данные об обучении:"), HeaderHeight);
    // The money readout takes the first row at full width; each row call then puts its caption at
    // x 8 and its value at x 150, 23 px below the last.
    int y = HeaderHeight + 6;
    // Captures y by reference, so the four calls stack in call order: the PC knowledge, the
    // progress, the price and the payment rows.
    auto row = [&](const char *capName, const QString &text, const char *valueName) {
        caption(pod, QString::fromLatin1(capName), text, {8, y, 140, 20});
        QLabel *v = readout(pod, QString::fromLatin1(valueName), {150, y, 134, 20});
        y += 23;
        return v;
    };
    LblMoney = readout(pod, QStringLiteral("LblMoney"), {8, y, 276, 20});
    y += 23;
    lblPK = row("lblBooks", QStringLiteral("Знание ПК (%):"), "lblPK");
    lblBookD = row("lblBook", QStringLiteral("Прочли (%):"), "lblBookD");
    txtBuy = row("lblBuy", QStringLiteral("Цена:"), "txtBuy");
    txtBuyD = row("lblPlata", QStringLiteral("Оплата:"), "txtBuyD");
    // Starts in the nothing-picked state, the same pair that forgetPicks writes.
    txtBuy->setText(NoPrice);
    txtBuyD->setText(NoPayment);

    // The courses.
    Img1 = make<QLabel>(this, QStringLiteral("Img1"));
    Img1->setGeometry(308, 36, PictureSize.width(), PictureSize.height());
    Img1->setPixmap(Art::pixmap(ArtKind::Picture, QStringLiteral("Teech"), PictureSize));
    // Watched so that entering the picture can drop a course price left by a course panel.
    Img1->installEventFilter(this);
    lblLekar = caption(this, QStringLiteral("lblLekar"), QStringLiteral("Лечиться, лечиться и ещё раз лечиться!"),
                           {308, 190, 324, 20});
    lblLekar->setAlignment(Qt::AlignCenter);

    // One course panel: a header, a two-line word-wrapped status, and the two buttons on the
    // bottom row at y 112 - 26 - 8 = 78. The caller gets the status and the buttons through its
    // pointer arguments.
    auto course = [&](const char *frame, const QString &title, int top, const char *text, QLabel **status,
                      const char *enrol, QPushButton **enrolButton, const char *leave, QPushButton **leaveButton) {
        QFrame *f = makePanel(this, QString::fromLatin1(frame), {308, top, 324, 112});
        makeHeader(f, QString::fromLatin1(frame) + QStringLiteral("Caption"), title, HeaderHeight);
        *status = plainLabel(f, QString::fromLatin1(text));
        (*status)->setGeometry(8, HeaderHeight + 6, 308, 40);
        (*status)->setWordWrap(true);
        (*status)->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        *enrolButton = button(f, QString::fromLatin1(enrol), QStringLiteral("Ходить"),
                                  {8, 112 - RowHeight - 8, 150, RowHeight});
        *leaveButton = button(f, QString::fromLatin1(leave), QStringLiteral("Не ходить"),
                                  {166, 112 - RowHeight - 8, 150, RowHeight});
        // The panel, not its buttons, is watched, so the Enter handling in eventFilter fires when
        // the pointer reaches any part of the panel.
        f->installEventFilter(this);
        return f;
    };
    Fme1 = course("Fme1", QStringLiteral("Вечерняя школа"), 216, "lbl1", &lbl1, "CmdHi1", &CmdHi1, "Cmdby1", &Cmdby1);
    Fme2 = course("Fme2", QStringLiteral("Английский язык"), 336, "lbl2", &lbl2, "CmdHi2", &CmdHi2, "Cmdby2", &Cmdby2);

    cmdBack = button(this, QStringLiteral("cmdBack"), QString(), {568, 456, 64, 44});
    cmdBack->setIcon(Art::icon(QStringLiteral("Arrow4")));
    cmdBack->setIconSize(QSize(32, 32));

    // QListWidget::item gives null for a row out of range, and pickBook returns early on null.
    connect(LstBooks, &PickList::picked, this, [this](int row) { pickBook(LstBooks->item(row)); });
    connect(cmdBooks, &QPushButton::clicked, this, &FrmTeech::buyBook);
    core::Study &s = m_game.study();
    // Enrolling and leaving go straight to the study; the labels and button states change only
    // when refresh reads the study again.
    connect(CmdHi1, &QPushButton::clicked, this, [&s] { s.enrolSchool(); });
    connect(Cmdby1, &QPushButton::clicked, this, [&s] { s.leaveSchool(); });
    connect(CmdHi2, &QPushButton::clicked, this, [&s] { s.enrolEnglish(); });
    connect(Cmdby2, &QPushButton::clicked, this, [&s] { s.leaveEnglish(); });
    connect(cmdBack, &QPushButton::clicked, this, &FrmTeech::back);

    // The hand over every button and list; Back points with its arrow.
    setPointersOverEveryButtonAndList();
    cmdBack->setCursor(Art::iconCursor(QStringLiteral("Arrow4")));
    refresh();
}

bool FrmTeech::eventFilter(QObject *watched, QEvent *event)
{
    // Only Enter is handled here; every event, this one included, still goes on to CityWindow's
    // filter below.
    if (event->type() == QEvent::Enter) {
        if (watched == Fme1) {
            // For example, entering the evening school panel shows SchoolPrice with a five-day
            // term, clears the list's selection and tells the study a course is pointed at.
            pointCourse(price(core::Study::SchoolPrice), QStringLiteral("За 5 дней"));
        } else if (watched == Fme2) {
            pointCourse(price(core::Study::EnglishPrice), QStringLiteral("За 8 дней"));
        } else if (watched == Img1) {
            // Only a course's price goes; a book's stays, even one that costs what a course
            // does (a picked book is what the buy button is on for).
            const QString shownPrice = txtBuy->text();
            if (!m_game.study().buyEnabled()
                && (shownPrice == price(core::Study::SchoolPrice) || shownPrice == price(core::Study::EnglishPrice))) {
                txtBuy->setText(NoPrice);
                txtBuyD->setText(NoPayment);
            }
        }
    }
    return CityWindow::eventFilter(watched, event);
}

void FrmTeech::pointCourse(const QString &coursePrice, const QString &term)
{
    {
        // The blocker is scoped so that only clearing the selection is silent; the list's signals
        // are off while the course takes over the readouts.
        const QSignalBlocker quiet(LstBooks);
        LstBooks->clearSelection();
        // Dropping the current row as well leaves no book marked in the list.
        LstBooks->setCurrentRow(-1);
    }
    txtBuy->setText(coursePrice);
    txtBuyD->setText(term);
    m_game.study().pointCourse();
}

// Only the two readouts go back to nothing picked; the list's selection is left as it is.
void FrmTeech::forgetPicks()
{
    txtBuy->setText(NoPrice);
    txtBuyD->setText(NoPayment);
}

void FrmTeech::pickBook(QListWidgetItem *item)
{
    // A null item or a text that names no known book leaves the readouts and the study untouched.
    const core::Book *b = item ? core::Study::book(item->text()) : nullptr;
    if (!b)
        return;
    // A book is paid at once, in contrast to a course's term of days.
    txtBuyD->setText(QStringLiteral("Сразу же"));
    txtBuy->setText(price(b->price));
    m_game.study().selectBook();
}

void FrmTeech::buyBook()
{
    const QList<QListWidgetItem *> selected = LstBooks->selectedItems();
    // With no selection, an empty title is passed, and the study decides what that means.
    m_game.study().buyBook(selected.isEmpty() ? QString() : selected.first()->text());
}

void FrmTeech::refresh()
{
    const core::Study &s = m_game.study();
    // Brings the list in line with what the study has on sale; the selection is not reset here.
    syncItems(LstBooks, s.booksOnSale());
    cmdBooks->setEnabled(s.buyEnabled());
    LblMoney->setText(s.moneyText());
    lblPK->setText(QString::number(s.knowledge()));
    lblBookD->setText(QString::number(s.bookProgress()));
    lbl1->setText(s.schoolText());
    CmdHi1->setEnabled(s.schoolEnrolEnabled());
    Cmdby1->setEnabled(s.schoolLeaveEnabled());
    lbl2->setText(s.englishText());
    CmdHi2->setEnabled(s.englishEnrolEnabled());
    Cmdby2->setEnabled(s.englishLeaveEnabled());
}

} // namespace ui
