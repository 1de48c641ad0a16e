/*
 * Builds the drive D: browser. It has four slots of icon, name and file over a white sheet, a
 * frame that marks one slot, and a side panel with install time, requirements and state. The
 * window only reports the pointer and clicks. An event filter on every slot label and on the sheet
 * sends each mouse move to programs().describeSlot with the slot under the pointer, or 0 for the
 * sheet. Clicks on slot labels go to installSlot. refresh then copies session().programs into the
 * labels, the frame's position and visibility, and the panel, so all shown state comes from the
 * game.
 */
#include "frmprograms.h"

#include "../art.h"
#include "../widgets.h"
#include "core/computer/programs.h"
#include "core/game.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace ui {

namespace {

constexpr int Width = 600;
constexpr int Height = 392;
constexpr int TitleHeight = 24;
// Slot i (1 to 4) has its top at 32 + (i-1)*72, giving 32, 104, 176 and 248.
constexpr int SlotTop = 32;      // ShpVid's Top of slot 1 (480 twips)
constexpr int SlotStep = 72;     // 1080 twips between slots
constexpr int SlotWidth = 340;

// A text of the game in a label: line breaks as the label shows them.
QString shown(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

} // namespace

FrmPrograms::FrmPrograms(core::Game &game, QWidget *parent) : CityWindow(game, core::WindowId::Programs, parent)
{
    setObjectName(QStringLiteral("frmPrograms"));
    setWindowTitle(QStringLiteral("Компакт-диск D:"));
    setFixedSize(Width, Height);
    setWindowStyle(this, 12, frameStyle() + QStringLiteral(
        "#ImgPrograms1 { background: qlineargradient(x1:0, y1:0, x2:1, y2:1, stop:0 #ffffff, stop:1 #dfe6f2);"
        " border: 1px solid #6f7f9f; }"
        "#ShpVid { border: 2px solid #3a6ea5; background: rgba(166, 202, 240, 90); }"
        "QLabel[slotName=\"true\"] { color: #000080; font-weight: bold; font-size: 13px; }"
        "QLabel[slotFile=\"true\"] { color: #404040; font-size: 11px; }"
        "#lblLeft { color: #202040; }"
        "#lblTimeD, #lblStD { color: #000080; font-weight: bold; }"));
    makeTitle(QStringLiteral("< Обзор диска D >"), TitleHeight);

    // The disc's contents on a white sheet; the pointer over the sheet itself clears the
    // hover panel.
    ImgPrograms1 = plainLabel(this, QStringLiteral("ImgPrograms1"));
    // The sheet starts 4 px above slot 1 and is 4*72+4 = 292 px tall. It ends at 320, the end of
    // slot 4's step.
    ImgPrograms1->setGeometry(8, SlotTop - 4, SlotWidth + 8, 4 * SlotStep + 4);
    ShpVid = make<QFrame>(this, QStringLiteral("ShpVid"));
    // The frame is 6 px shorter than a slot step (66 px), so frames on neighbouring slots would
    // not touch.
    ShpVid->setGeometry(10, SlotTop, SlotWidth + 4, SlotStep - 6);
    ShpVid->hide();
    for (int i = 0; i < 4; ++i) {
        const int y = SlotTop + i * SlotStep;
        const QString n = QString::number(i + 1);
        ImgPr[i] = plainLabel(this, QStringLiteral("ImgPr") + n);
        ImgPr[i]->setGeometry(20, y + 10, 40, 40);
        lblPr[i] = plainLabel(this, QStringLiteral("lblPr") + n);
        lblPr[i]->setProperty("slotName", true);
        lblPr[i]->setGeometry(68, y + 8, SlotWidth - 62, 22);
        lblF[i] = plainLabel(this, QStringLiteral("lblF") + n);
        lblF[i]->setProperty("slotFile", true);
        lblF[i]->setGeometry(68, y + 32, SlotWidth - 62, 20);
        for (QLabel *l : {ImgPr[i], lblPr[i], lblF[i]})
            l->hide();
    }

    // What the pointer is over: time, requirements, state.
    QFrame *panel = makePanel(this, QStringLiteral("fmeAbout"), {364, SlotTop - 4, 228, 4 * SlotStep + 4});
    lblTime = caption(panel, "lblTime", QStringLiteral("Время установки:"), {10, 8, 208, 18});
    lblTimeD = caption(panel, "lblTimeD", QString(), {10, 26, 208, 18});
    // The requirement lines start with blank lines, so that they begin under the caption.
    lblLeft = plainLabel(panel, QStringLiteral("lblLeft"));
    lblLeft->setGeometry(10, 52, 208, 188);
    lblLeft->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblLeft->setWordWrap(true);
    lblSys = caption(panel, "lblSys", QStringLiteral("Системные требования:"), {10, 52, 208, 18});
    lblSt = caption(panel, "lblSt", QStringLiteral("На компьютере:"), {10, 244, 208, 18});
    lblStD = caption(panel, "lblStD", QString(), {10, 262, 208, 18});

    cmdOther_disc = button(this, "cmdOther_disc", QStringLiteral("Сменить диск"), {364, Height - 40, 110, 28});
    cmdBack = button(this, "cmdBack", QStringLiteral("Назад"), {482, Height - 40, 110, 28});
    connect(cmdOther_disc, &QPushButton::clicked, this, [this] { m_game.programs().changeDisc(); });
    connect(cmdBack, &QPushButton::clicked, this, &CityWindow::back);

    // A slot is its icon, name and file: a click on any of them installs it.
    auto *slotClicks = new Clicks(this, [this](int slot) { m_game.programs().installSlot(slot); });
    for (QLabel *l : {ImgPrograms1, ImgPr[0], ImgPr[1], ImgPr[2], ImgPr[3], lblPr[0], lblPr[1], lblPr[2], lblPr[3],
                      lblF[0], lblF[1], lblF[2], lblF[3]}) {
        // Mouse tracking lets move events arrive with no button held, so hovering alone updates
        // the panel.
        l->setMouseTracking(true);
        l->installEventFilter(this);
        // The sheet is slot 0, so it gets only the hover filter and no click handler.
        if (const int slot = slotOf(l))
            slotClicks->add(l, slot);
    }
    setPointers({cmdBack, cmdOther_disc, ImgPr[0], ImgPr[1], ImgPr[2], ImgPr[3], lblPr[0], lblPr[1], lblPr[2],
                 lblPr[3], lblF[0], lblF[1], lblF[2], lblF[3]});
    // The frame lets the mouse through, so a move over its border or background reaches the sheet
    // or slot label beneath it.
    ShpVid->setAttribute(Qt::WA_TransparentForMouseEvents);
}

int FrmPrograms::slotOf(QObject *o) const
{
    for (int i = 0; i < 4; ++i)
        if (o == ImgPr[i] || o == lblPr[i] || o == lblF[i])
            return i + 1;
    return 0;
}

bool FrmPrograms::eventFilter(QObject *o, QEvent *e)
{
    // Each move asks describeSlot again, even within the same slot. The event then goes on to the
    // base filter.
    if (e->type() == QEvent::MouseMove)
        m_game.programs().describeSlot(slotOf(o));
    return CityWindow::eventFilter(o, e);
}

void FrmPrograms::closing() { m_game.programs().back(); }

void FrmPrograms::activated()
{
    // Asks for a disc once the browser stands on the screen.
    QTimer::singleShot(0, this, [this] {
        if (isVisible())
            m_game.programs().activated();
    });
}

void FrmPrograms::refresh()
{
    const core::ProgramsView &v = m_game.session().programs;
    for (int i = 0; i < 4; ++i) {
        const core::ProgramSlot &s = v.slot[size_t(i)];
        lblPr[i]->setText(s.name);
        lblF[i]->setText(s.file);
        // All four slots show the same icon, v.slotIcon.
        setPicture(ImgPr[i], v.slotIcon);
        for (QLabel *l : {ImgPr[i], lblPr[i], lblF[i]})
            l->setVisible(s.visible);
    }
    // frameSlot counts from 1: slot 3 puts the frame's top at 32 + 2*72 = 176. Its x stays at 10.
    ShpVid->move(ShpVid->x(), SlotTop + (v.frameSlot - 1) * SlotStep);
    ShpVid->setVisible(v.frameVisible);
    lblTimeD->setText(v.time);
    // The requirement text goes through shown(), so CR and CRLF line ends become the LF breaks the
    // label displays.
    lblLeft->setText(shown(v.left));
    lblStD->setText(v.state);
}

} // namespace ui
