/*
 * Builds the work window. Nine career rungs are on the left, with a picture, a requirements box
 * and a pay readout beside them. Below them are the current job and salary, and on the right are
 * the side-job and piracy panels. Entering a rung label calls pointRung(), which asks the work
 * model for that rung's requirements and pay; entering the picture clears both. The two action
 * buttons call m_game.work(), and refresh() rewrites the rung captions, current job, salary,
 * offer, button captions and disc counts from it.
 */
#include "frmjob.h"

#include "../art.h"
#include "../qtplatform.h"
#include "../widgets.h"
#include "core/city/work.h"
#include "core/shell/careers.h"
#include "core/game.h"

#include <QEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace ui {

namespace {

constexpr int Width = 680;
constexpr int Height = 520;
constexpr int HeaderHeight = 26;
constexpr int RowHeight = 26;
constexpr int FontPx = 11;
const QSize PictureSize(200, 128);

} // namespace

FrmJob::FrmJob(core::Game &game, QWidget *parent) : CityWindow(game, core::WindowId::Job, parent)
{
    setObjectName(QStringLiteral("frmJob"));
    setWindowTitle(QStringLiteral("Заработать денег"));
    setFixedSize(Width, Height);
    setWindowStyle(this, FontPx, frameStyle() + QStringLiteral(
        "QLabel[rung=\"true\"] { color: #0a246a; padding-left: 6px; border-bottom: 1px dotted #a0aac0; }"
        "QLabel[rung=\"true\"]:hover { background: #dce6f6; color: #000080; }"
        "#TxtRequred, #lblHal { background: white; border: 1px solid #a0aac0; padding: 4px; color: #202040; }"
        "#lblMyJobD { color: #404060; }"
        "#lblInfo { color: #202040; }"
        "#cmdVp { font-weight: bold; }"));

    lblG = makeTitle(QStringLiteral("< Заработать денег >"), 28);

    // The career ladder: the rungs on the left, the readouts of the one under the pointer
    // on the right.
    FmeWork = makePanel(this, QStringLiteral("FmeWork"), {8, 36, 436, 312});
    makeHeader(FmeWork, QStringLiteral("FmeWorkCaption"), QStringLiteral("Русская работа"), HeaderHeight);
    int y = HeaderHeight + 4;
    // Nine rungs step 23 px from y = 30. The last starts at 30 + 8 * 23 = 214, well inside the
    // 312-high panel. The "rung" property matches the style sheet's QLabel[rung="true"] selectors,
    // and WA_Hover makes the :hover rule apply.
    for (int i = 0; i < 9; ++i) {
        QLabel *l = plainLabel(FmeWork, item("lblJob", i));
        l->setGeometry(8, y, 200, 22);
        l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        l->setProperty("rung", true);
        l->setAttribute(Qt::WA_Hover);
        // The filter lets eventFilter() catch Enter on each rung label.
        l->installEventFilter(this);
        lblJob[size_t(i)] = l;
        y += 23;
    }
    imgJob = make<QLabel>(FmeWork, QStringLiteral("imgJob"));
    imgJob->setGeometry(220, HeaderHeight + 4, PictureSize.width(), PictureSize.height());
    imgJob->setPixmap(Art::pixmap(ArtKind::Picture, QStringLiteral("Job"), PictureSize));
    // Filtered so that entering the picture resets the readouts.
    imgJob->installEventFilter(this);
    caption(FmeWork, QStringLiteral("lblRequred"), QStringLiteral("Требования:"),
                {220, HeaderHeight + 136, 200, 18});
    TxtRequred = plainLabel(FmeWork, QStringLiteral("TxtRequred"));
    TxtRequred->setGeometry(220, HeaderHeight + 154, 208, 104);
    TxtRequred->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    TxtRequred->setWordWrap(true);
    caption(FmeWork, QStringLiteral("LblBuy"), QStringLiteral("Прибыль:"), {220, HeaderHeight + 262, 70, 20});
    txtBuy = readout(FmeWork, QStringLiteral("txtBuy"), {290, HeaderHeight + 262, 138, 20});
    txtBuy->setText(QStringLiteral("0 руб."));

    // The job held now.
    QFrame *mine = makePanel(this, QStringLiteral("fmeMyJob"), {8, 356, 436, 58});
    lblMyJobD = caption(mine, QStringLiteral("lblMyJobD"), QStringLiteral("Сейчас вы             Ваша зарплата"),
                            {8, 4, 420, 20});
    // The salary stands under "Ваша зарплата": the header's letters spread until every job
    // title fits before it.
    lblMyJob = readout(mine, QStringLiteral("lblMyJob"), {8, 28, 0, 22});
    // Both readouts start with zero width. Their real widths are set below once the salary
    // column's left edge is known.
    LblMoney = readout(mine, QStringLiteral("LblMoney"), {0, 28, 0, 22});
    int widest = 0;
    // Measures every career's titles, for rung 0 through RungCount inclusive, in lower case and in
    // the bold font, to find the widest one.
    for (int career = 0; career < core::CareerCount; ++career)
        for (int r = 0; r <= core::RungCount; ++r)
            widest = std::max(widest, QFontMetrics(gameFont(FontPx, true)).horizontalAdvance(
                                          core::rungTitle(career, r).toLower()));
    const QString lead = QStringLiteral("Сейчас вы             ");
    QFont spread = gameFont(FontPx);
    // room is how many pixels the lead falls short of the widest title plus a 16 px gap, clamped
    // at zero. For example, if the widest title is 150 and the lead measures 110, room is 56.
    const int room = std::max(0, widest + 16 - QFontMetrics(spread).horizontalAdvance(lead));
    // The extra width is spread as absolute letter spacing over every character of the lead. For
    // example, a room of 44 over a 22-character lead adds 2 px per letter.
    spread.setLetterSpacing(QFont::AbsoluteSpacing, qreal(room) / qreal(lead.size()));
    lblMyJobD->setFont(spread);
    // salaryLeft is the 8 px panel margin plus the lead's natural width plus room, which is where
    // the spread "Ваша зарплата" begins.
    const int salaryLeft = 8 + QFontMetrics(gameFont(FontPx)).horizontalAdvance(lead) + room;
    // The job title runs from x = 8 to 8 px short of the salary column.
    lblMyJob->setFixedWidth(salaryLeft - 16);
    // The salary runs from salaryLeft to x = 428, the inner edge of the 436-wide panel.
    LblMoney->setGeometry(salaryLeft, 28, 428 - salaryLeft, 22);

    // Side jobs.
    FmeHWork = makePanel(this, QStringLiteral("FmeHWork"), {452, 36, 220, 240});
    makeHeader(FmeHWork, QStringLiteral("FmeHWorkCaption"), QStringLiteral("Халтура :)"), HeaderHeight);
    lblHal = plainLabel(FmeHWork, QStringLiteral("lblHal"));
    // The offer text is 240 - 26 - 26 - 22 = 166 high, which stops it above the button at 240 - 26
    // - 8 = 206.
    lblHal->setGeometry(8, HeaderHeight + 6, 204, 240 - HeaderHeight - RowHeight - 22);
    lblHal->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblHal->setWordWrap(true);
    CmdHaltura = button(FmeHWork, QStringLiteral("CmdHaltura"), QString(), {8, 240 - RowHeight - 8, 204, RowHeight});

    // Piracy.
    fmePirat = makePanel(this, QStringLiteral("fmePirat"), {452, 284, 220, 228});
    makeHeader(fmePirat, QStringLiteral("fmePiratCaption"), QStringLiteral("Пиратство"), HeaderHeight);
    lblInfo = plainLabel(fmePirat, QStringLiteral("lblInfo"),
                         QStringLiteral("Если вы начнёте торговать пиратскими дисками, русская работа будет "
                                        "автоматически прекращена,т.к вы физически не сможете столько пахать. "
                                        "Итак, вы должны купить на рынке болванок и записать что-нибудь на них  "
                                        "с помощью программы Super CD Writer, качайте её из инета."));
    lblInfo->setGeometry(8, HeaderHeight + 2, 204, 96);
    lblInfo->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblInfo->setWordWrap(true);
    lblInfo->setStyleSheet(QStringLiteral("font-size: 10px;"));
    // Each count under its caption, with room for nineteen digits.
    caption(fmePirat, QStringLiteral("lblPusto"), QStringLiteral("Пустых болванок:"), {8, HeaderHeight + 98, 204, 16});
    lblPD = readout(fmePirat, QStringLiteral("lblPD"), {8, HeaderHeight + 114, 204, 16});
    caption(fmePirat, QStringLiteral("lblZapis"), QStringLiteral("Записанных:"), {8, HeaderHeight + 130, 204, 16});
    lblZD = readout(fmePirat, QStringLiteral("lblZD"), {8, HeaderHeight + 146, 204, 16});
    // The caption is empty here; refresh() sets it from the work model.
    cmdVp = button(fmePirat, QStringLiteral("cmdVp"), QString(), {8, 228 - RowHeight - 6, 204, RowHeight});

    cmdBack = button(this, QStringLiteral("cmdBack"), QString(), {8, 422, 64, 44});
    cmdBack->setIcon(Art::icon(QStringLiteral("Arrow4")));
    cmdBack->setIconSize(QSize(32, 32));

    // Both buttons only call the work model; the readouts change when refresh() runs.
    connect(CmdHaltura, &QPushButton::clicked, this, [this] { m_game.work().haltura(); });
    connect(cmdVp, &QPushButton::clicked, this, [this] { m_game.work().piracy(); });
    connect(cmdBack, &QPushButton::clicked, this, &FrmJob::back);

    // The hand over every button and list; Back points with its arrow.
    setPointersOverEveryButtonAndList();
    // Set after the general pointer call so that Back's arrow cursor is the last one applied.
    cmdBack->setCursor(Art::iconCursor(QStringLiteral("Arrow4")));
    refresh();
}

bool FrmJob::eventFilter(QObject *watched, QEvent *event)
{
    // Only Enter is handled, so the readouts change once when the pointer enters a rung, not on
    // every move.
    if (event->type() == QEvent::Enter) {
        if (watched == imgJob) {
            TxtRequred->clear();
            txtBuy->setText(QStringLiteral("0 руб."));
        } else {
            // A linear scan over the nine rung labels. A watched object that matches none of them
            // does nothing.
            for (int i = 0; i < 9; ++i)
                if (watched == lblJob[size_t(i)])
                    pointRung(i);
        }
    }
    // The event is always passed on to CityWindow.
    return CityWindow::eventFilter(watched, event);
}

void FrmJob::pointRung(int rung)
{
    core::Work &w = m_game.work();
    // The requirements text comes from the model's pointRung() and goes through displayText before
    // it is shown. The pay is formatted by Work::salaryReadout from rungPay().
    TxtRequred->setText(displayText(w.pointRung(rung)));
    txtBuy->setText(core::Work::salaryReadout(w.rungPay(rung)));
}

void FrmJob::refresh()
{
    const core::Work &w = m_game.work();
    for (int i = 0; i < 9; ++i) {
        lblJob[size_t(i)]->setText(w.rungCaption(i));
        // Each rung also keeps its pay as a decimal string in its "Tag" property.
        lblJob[size_t(i)]->setProperty("Tag", QString::number(w.rungPay(i)));
    }
    lblMyJob->setText(w.myJob());
    LblMoney->setText(w.salary());
    lblHal->setText(w.offer());
    CmdHaltura->setText(w.halturaCaption());
    CmdHaltura->setEnabled(w.halturaEnabled());
    cmdVp->setText(w.piracyCaption());
    // The blank and recorded disc counts are plain integers, with no unit text.
    lblPD->setText(QString::number(w.blanks()));
    lblZD->setText(QString::number(w.recordedDiscs()));
}

} // namespace ui
