/*
 * Builds the fixed 560×372 start window: a gradient title label and four buttons down the left.
 * makeFrames builds two group boxes, for a new game and for loading, on demand in one shared
 * place, with a description label under them. New and Load work in two clicks: the first swaps
 * their captions so the pressed one reads Start and shows its frame, and the second hands the
 * choice to core::Game through newGame or loadSlot. load runs once before the window shows. With
 * framesLater the frames are built from the first paint instead, and m_ready keeps the list
 * handlers silent until makeFrames has set the first selections.
 */
#include "frmstart.h"

#include "../art.h"
#include "../widgets.h"
#include "core/shell/careers.h"
#include "core/shell/desktop.h"
#include "core/game.h"
#include "core/text.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOptionGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

namespace ui {

namespace {
const QString Start = QStringLiteral("Начать!");

// Frame captions drawn as a style sheet draws them in the other windows: two pixels further
// in, centred on a box a pixel wider than the text.
class FrameCaptions : public QProxyStyle {
public:
    // Only a group box with a caption takes the custom path: its frame is drawn with the text and
    // label sub-control removed, then the caption is drawn by hand.
    void drawComplexControl(ComplexControl cc, const QStyleOptionComplex *opt, QPainter *p,
                            const QWidget *w) const override
    {
        const auto *box = qstyleoption_cast<const QStyleOptionGroupBox *>(opt);
        if (cc != CC_GroupBox || !box || box->text.isEmpty()) {
            QProxyStyle::drawComplexControl(cc, opt, p, w);
            return;
        }
        QStyleOptionGroupBox frame(*box);
        frame.text.clear();
        frame.subControls &= ~SC_GroupBoxLabel;
        QProxyStyle::drawComplexControl(cc, &frame, p, w);
        // The label rectangle comes from the unmodified option, so the caption keeps the style's
        // vertical place; the text box is shifted 2 px right and made one pixel wider than the
        // text's advance.
        const QRect label = QProxyStyle::subControlRect(cc, opt, SC_GroupBoxLabel, w);
        const QRectF r(label.x() + 2, label.y(), box->fontMetrics.horizontalAdvance(box->text) + 1,
                       label.height());
        p->save();
        p->setPen(box->palette.color(QPalette::WindowText));
        p->drawText(r, Qt::AlignHCenter | Qt::AlignVCenter, box->text);
        p->restore();
    }
};
}

FrmStart::FrmStart(core::Game &game, bool framesLater, QWidget *parent)
    : QWidget(parent), m_game(game), m_framesLater(framesLater)
{
    setObjectName(QStringLiteral("frmStart"));
    setWindowTitle(QStringLiteral("Шпындрик 2005"));
    setFixedSize(560, 372);
    // Coloured by palettes rather than a style sheet, which would cost the first window on
    // screen a good part of its start; the background is drawn in paintEvent.
    setFont(gameFont(12));

    // 29 spaces on each side separate the colons from the centred name.
    lblG = plainLabel(this, QStringLiteral("lblG"),
                      QStringLiteral("::") + QString(29, QLatin1Char(' ')) + QStringLiteral("< Шпындрик 2005 >")
                          + QString(29, QLatin1Char(' ')) + QStringLiteral("::"));
    lblG->setGeometry(0, 0, 560, 28);
    lblG->setAlignment(Qt::AlignCenter);
    lblG->setFont(gameFont(12, true));
    lblG->setAutoFillBackground(true);
    QPalette title = lblG->palette();
    // ObjectBoundingMode makes 0..1 span the label's own width, so the band runs from the first
    // colour at the left edge to the second at the right.
    QLinearGradient band(0, 0, 1, 0);
    band.setCoordinateMode(QGradient::ObjectBoundingMode);
    band.setColorAt(0, QColor(0x0a, 0x24, 0x6a));
    band.setColorAt(1, QColor(0x3a, 0x6e, 0xa5));
    title.setBrush(QPalette::Window, band);
    title.setColor(QPalette::WindowText, Qt::white);
    lblG->setPalette(title);

    cmdNew = make<QPushButton>(this, QStringLiteral("cmdNew"), QStringLiteral("Новая игра"));
    cmdOpen = make<QPushButton>(this, QStringLiteral("cmdOpen"), QStringLiteral("Загрузить"));
    cmdHelp = make<QPushButton>(this, QStringLiteral("cmdHelp"), QStringLiteral("Справка"));
    cmdExit = make<QPushButton>(this, QStringLiteral("cmdExit"), QStringLiteral("Выход"));
    // Buttons 38 px tall at a 48 px pitch from y 48 have their tops at 48, 96, 144 and 192.
    int y = 48;
    for (QPushButton *b : {cmdNew, cmdOpen, cmdHelp, cmdExit}) {
        b->setGeometry(16, y, 150, 38);
        b->setAutoDefault(false);
        b->setIconSize(QSize(24, 24));
        y += 48;
    }

    connect(cmdNew, &QPushButton::clicked, this, &FrmStart::cmdNewClick);
    connect(cmdOpen, &QPushButton::clicked, this, &FrmStart::cmdOpenClick);
    connect(cmdHelp, &QPushButton::clicked, this, [this] { m_game.openHelp(); });
    connect(cmdExit, &QPushButton::clicked, this, [this] { m_game.exitProgram(); });
    // A load that found its slot changed on disk puts the disk's names into the list.
    connect(&m_game, &core::Game::changed, this, &FrmStart::showSlotNames);
}

void FrmStart::paintEvent(QPaintEvent *)
{
    // A vertical gradient in bounding-box mode, top colour to bottom colour over the whole window.
    QLinearGradient sky(0, 0, 0, 1);
    sky.setCoordinateMode(QGradient::ObjectBoundingMode);
    sky.setColorAt(0, QColor(0xdf, 0xe3, 0xee));
    sky.setColorAt(1, QColor(0xb9, 0xc2, 0xd8));
    QPainter(this).fillRect(rect(), sky);
    // Made once the window has been painted, so that they do not hold up its first picture.
    if (m_framesLater && !fmeStart)
        QTimer::singleShot(0, this, &FrmStart::makeFrames);
}

void FrmStart::load()
{
    // m_ready drops so handlers fired during loading stay silent. Only makeFrames raises it again,
    // so with framesLater it stays false until the first paint or a button builds the frames.
    m_ready = false;
    m_game.openPlaylist();
    m_game.desktop().load();   // the main window loads, still hidden
    cmdNew->setIcon(Art::icon(QStringLiteral("Arrow7")));
    cmdOpen->setIcon(Art::icon(QStringLiteral("Save")));
    // Without framesLater the frames are built here, before the window is first shown.
    if (!m_framesLater)
        makeFrames();
}

void FrmStart::makeFrames()
{
    // The paint timer, load and both buttons all call this; only the first call builds anything.
    if (fmeStart)
        return;
    fmeStart = make<QGroupBox>(this, QStringLiteral("fmeStart"), QStringLiteral("Новая игра"));
    fmeOpen = make<QGroupBox>(this, QStringLiteral("fmeOpen"), QStringLiteral("Загрузить игру"));
    for (QGroupBox *f : {fmeStart, fmeOpen}) {
        // Both frames take the same rectangle; the two buttons show one and hide the other.
        f->setGeometry(184, 40, 360, 208);
        f->hide();
    }

    // The new-game rows sit at a 34 px pitch from y 26: 26, 60, 94, 128, 162.
    auto rowLabel = [this](const char *name, const QString &text, int top) {
        QLabel *l = plainLabel(fmeStart, QString::fromLatin1(name), text);
        l->setGeometry(12, top, 96, 24);
        return l;
    };
    lblName = rowLabel("lblName", QStringLiteral("Ваш ник:"), 26);
    txtName = make<QLineEdit>(fmeStart, QStringLiteral("txtName"));
    txtName->setGeometry(112, 26, 232, 24);
    // The name's length is capped by the core's limit, and the validator refuses any edit the core
    // could not save.
    txtName->setMaxLength(core::NameLength);
    refuseUnsavable(txtName);
    lblPol = rowLabel("lblPol", QStringLiteral("Пол:"), 60);
    Opt1 = make<QRadioButton>(fmeStart, QStringLiteral("Opt1"), QStringLiteral("Муж."));
    Opt1->setGeometry(112, 60, 80, 24);
    Opt1->setChecked(true);
    Opt2 = make<QRadioButton>(fmeStart, QStringLiteral("Opt2"), QStringLiteral("Жен."));
    Opt2->setGeometry(196, 60, 80, 24);
    lblKar = rowLabel("lblKar", QStringLiteral("Карьера:"), 94);
    cmbKar = make<QComboBox>(fmeStart, QStringLiteral("cmbKar"));
    cmbKar->setGeometry(112, 94, 232, 24);
    lblLevel = rowLabel("lblLevel", QStringLiteral("Сложность:"), 128);
    cmbLevel = make<QComboBox>(fmeStart, QStringLiteral("cmbLevel"));
    cmbLevel->setGeometry(112, 128, 232, 24);
    lblAutoSave = rowLabel("lblAutoSave", QStringLiteral("Автосохр:"), 162);
    cmbSave = make<QComboBox>(fmeStart, QStringLiteral("cmbSave"));
    cmbSave->setGeometry(112, 162, 110, 24);
    chkFile = make<QCheckBox>(fmeStart, QStringLiteral("chkFile"), QStringLiteral("В два файла"));
    chkFile->setGeometry(234, 162, 116, 24);

    // Six load slots, each a radio button and its name label, at a 29 px pitch from y 26; the last
    // row is at 171.
    for (int i = 0; i < 6; ++i) {
        optOpen[size_t(i)] = make<QRadioButton>(fmeOpen, item("optOpen", i));
        optOpen[size_t(i)]->setGeometry(16, 26 + 29 * i, 22, 24);
        lblOpt[size_t(i)] = plainLabel(fmeOpen, item("lblOpt", i));
        lblOpt[size_t(i)]->setGeometry(42, 26 + 29 * i, 300, 24);
    }

    lblOp = plainLabel(this, QStringLiteral("lblOp"));
    lblOp->setGeometry(184, 256, 360, 104);
    lblOp->setWordWrap(true);
    lblOp->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblOp->hide();
    QPalette op = lblOp->palette();
    op.setColor(QPalette::WindowText, QColor(0x10, 0x20, 0x4a));
    lblOp->setPalette(op);
    // The frames (hidden at the start) draw their bold captions as the other windows do;
    // their contents keep the window's font.
    auto *captions = new FrameCaptions;
    // One proxy style serves both frames and is owned by the window through setParent, since
    // QWidget::setStyle does not take ownership.
    captions->setParent(this);
    for (QGroupBox *f : {fmeStart, fmeOpen}) {
        f->setStyle(captions);
        f->setFont(gameFont(12, true));
        // Direct children get the plain font back after the frame's bold one, which they would
        // otherwise inherit.
        for (QWidget *w : f->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            w->setFont(gameFont(12));
    }

    cmbKar->addItems(core::careerNames());
    cmbLevel->addItems(core::Game::levelNames());

    // The handlers are connected only after the items are added, so filling the lists fires none
    // of them.
    connect(cmbKar, &QComboBox::currentIndexChanged, this, &FrmStart::cmbKarClick);
    connect(cmbLevel, &QComboBox::currentIndexChanged, this, &FrmStart::cmbLevelClick);
    connect(txtName, &QLineEdit::textEdited, this, [this] { m_game.sound(core::Sound::Type); });

    for (QWidget *w : std::initializer_list<QWidget *>{cmbKar, cmbLevel, cmbSave, Opt1, Opt2, chkFile})
        setGameCursor(w, QStringLiteral("Point"));
    // The first selections fill the description and the autosave list, silently.
    cmbKar->setCurrentIndex(-1);
    // addItems already made index 0 current before any handler was connected. Passing through -1
    // turns this into a real change, so cmbKarClick runs, silently, while m_ready is false.
    cmbKar->setCurrentIndex(0);
    cmbLevel->setCurrentIndex(-1);
    // Runs cmbLevelClick the same way, which fills cmbSave; its level description replaces the
    // career text in lblOp because it runs second.
    cmbLevel->setCurrentIndex(0);
    cmbSave->setCurrentIndex(0);
    setGameCursor(this, QStringLiteral("Pointer"));
    for (QWidget *w : std::initializer_list<QWidget *>{cmdExit, cmdNew, cmdHelp, cmdOpen})
        setGameCursor(w, QStringLiteral("Point"));
    // From here on a change in either list plays the command sound.
    m_ready = true;
}

void FrmStart::cmbKarClick()
{
    // An index of -1 comes from the reset in makeFrames; there is nothing to describe.
    if (cmbKar->currentIndex() < 0)
        return;
    if (m_ready)
        m_game.sound(core::Sound::Command);
    lblOp->setText(core::Game::careerDescription(cmbKar->currentIndex()));
}

void FrmStart::cmbLevelClick()
{
    const int level = cmbLevel->currentIndex();
    if (level < 0)
        return;
    // The autosave list is rebuilt for each level: a fixed first entry, then the core's entries
    // for that level past their first. The two-file box starts disabled each time.
    cmbSave->clear();
    cmbSave->addItem(QStringLiteral("Никогда"));
    chkFile->setEnabled(false);
    if (m_ready)
        m_game.sound(core::Sound::Command);
    lblOp->setText(core::Game::levelDescription(level));
    cmbSave->addItems(core::Game::autosaveEntries(level).mid(1));
    // Level 0 leaves the list disabled at its fixed first entry.
    cmbSave->setEnabled(level != 0);
    // Where two files are not allowed the box is also unticked, so a tick from an earlier level
    // cannot reach newGame.
    if (core::Game::twoFilesAllowed(level))
        chkFile->setEnabled(true);
    else
        chkFile->setChecked(false);
    cmbSave->setCurrentIndex(0);
}

void FrmStart::cmdNewClick()
{
    // Builds the frames here if the first paint has not built them yet.
    makeFrames();
    // The first click, while the button does not yet read Start, swaps the captions and opens the
    // new-game frame with its hint. Only a click on the Start caption gathers the choice and
    // starts the game.
    if (cmdNew->text() != Start) {
        cmdNew->setText(Start);
        cmdOpen->setText(QStringLiteral("Загрузить"));
        fmeStart->show();
        fmeOpen->hide();
        lblOp->show();
        lblOp->setText(core::Game::newGameHint());
        return;
    }
    core::NewGameChoice choice;
    choice.name = txtName->text();
    choice.male = Opt1->isChecked();
    choice.career = cmbKar->currentIndex();
    choice.level = cmbLevel->currentIndex();
    // std::max turns an index of -1, from an empty list, into 0.
    choice.autosaveMode = std::max(0, cmbSave->currentIndex());
    choice.twoFiles = chkFile->isChecked();
    m_game.newGame(choice);
}

void FrmStart::cmdOpenClick()
{
    makeFrames();
    // The Load button plays the command sound on both clicks; cmdNewClick plays none itself.
    m_game.sound(core::Sound::Command);
    if (cmdOpen->text() != Start) {
        cmdNew->setText(QStringLiteral("Новая игра"));
        cmdOpen->setText(Start);
        fmeStart->hide();
        fmeOpen->show();
        lblOp->show();
        // The core's saveSlotNames runs before showSlotNames reads listedSlotNames into the
        // labels.
        m_game.saveSlotNames();
        showSlotNames();
        lblOp->setText(core::Game::loadHint());
        return;
    }
    // Radio buttons sharing one parent are auto-exclusive, so at most one slot loads; with none
    // checked nothing happens.
    for (int i = 0; i < 6; ++i)
        if (optOpen[size_t(i)]->isChecked())
            m_game.loadSlot(i);
}

void FrmStart::showSlotNames()
{
    // Game::changed can arrive before the frames exist, and then there are no labels to fill.
    if (!fmeOpen)
        return;
    const QStringList names = m_game.listedSlotNames();
    // names.value(i) gives a default QString for slots past the list's end, which clears that
    // label. A label is only set when its text differs.
    for (int i = 0; i < 6; ++i)
        if (lblOpt[size_t(i)]->text() != names.value(i))
            lblOpt[size_t(i)]->setText(names.value(i));
}

void FrmStart::closeEvent(QCloseEvent *e)
{
    // The close box ends the program, like the exit button.
    e->ignore();
    // The event is ignored so the window itself never closes here; ending the program is left to
    // exitProgram.
    m_game.exitProgram();
}

} // namespace ui
