/*
 * Builds the hacker console dialog: a read-out pane, a command line with its OK button, six
 * program buttons, four hidden order buttons, the dial and back buttons, the address, state and
 * hours read-outs, and two GameTimers. Every user action and every timer timeout is forwarded to
 * m_game.console(). refresh runs on each Game::changed and copies session().console into the
 * widgets. That includes starting or stopping both timers and hiding the window once the console
 * is no longer open. So the window's state, the timers included, always follows the view rather
 * than its own bookkeeping.
 */
#include "frmxacker.h"

#include "../art.h"
#include "../widgets.h"
#include "core/game.h"
#include "core/text.h"
#include "core/online/console.h"

#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QShowEvent>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace ui {

namespace {

// Shared setup for the console's plain buttons. autoDefault is turned off so Enter in the command
// line does not also press a button, and each gets the Point cursor.
QPushButton *button(QWidget *parent, const QString &name, const QString &text, QRect geometry)
{
    auto *b = make<QPushButton>(parent, name, text);
    b->setGeometry(geometry);
    b->setAutoDefault(false);
    setGameCursor(b, QStringLiteral("Point"));
    return b;
}

// A button whose caption breaks at blanks onto as many lines as its width needs.
class WrapButton : public QPushButton {
public:
    WrapButton(const QString &text, QWidget *parent) : QPushButton(text, parent)
    {
        setProperty("wordWrap", true);
    }

protected:
    // The caption is taken out of the style option so that drawControl paints only the button's
    // frame and background. It is then drawn by hand inside the contents rectangle with
    // Qt::TextWordWrap, which the standard push button drawing does not do.
    void paintEvent(QPaintEvent *) override
    {
        QStylePainter p(this);
        QStyleOptionButton opt;
        initStyleOption(&opt);
        const QString caption = opt.text;
        opt.text.clear();
        p.drawControl(QStyle::CE_PushButton, opt);
        const QRect box = style()->subElementRect(QStyle::SE_PushButtonContents, &opt, this);
        p.drawItemText(box, Qt::AlignCenter | Qt::TextWordWrap, opt.palette, isEnabled(), caption,
                       QPalette::ButtonText);
    }
};

QLabel *label(QWidget *parent, const QString &name, const QString &text, QRect geometry)
{
    QLabel *l = plainLabel(parent, name, text);
    l->setGeometry(geometry);
    return l;
}

} // namespace

FrmXacker::FrmXacker(core::Game &game, QWidget *parent) : QDialog(parent), m_game(game)
{
    setObjectName(QStringLiteral("frmXacker"));
    setWindowTitle(QStringLiteral("Хаканье всех"));
    // Drops the title bar's "?" button, which Qt adds to dialogs on some platforms.
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setFixedSize(620, 480);
    setGameCursor(this, QStringLiteral("Pointer"));
    setWindowStyle(this, 12, QStringLiteral(
        "QDialog { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #2b2f36, stop:1 #14161a); }"
        "#ShpG { background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #0b3d12, stop:0.5 #1f7a2c,"
        " stop:1 #0b3d12); border-bottom: 1px solid #40ff60; }"
        "#lblG { color: #b8ffc0; font-weight: bold; background: transparent; }"
        "#lblStatus, #txtCmd { background: #000000; color: #33ff55; border: 1px solid #1f7a2c;"
        " font-family: \"DejaVu Sans Mono\"; font-size: 12px; selection-background-color: #1f7a2c; }"
        "QLabel { color: #c8d0c8; }"
        "#lblIPD, #lblDialD, #lblOclockD { color: #33ff55; font-weight: bold;"
        " font-family: \"DejaVu Sans Mono\"; }"
        "#lblIns { color: #b8ffc0; font-weight: bold; }"
        "QPushButton { background: #2f3a30; color: #d8ffd8; border: 1px solid #3f8f4c; border-radius: 3px;"
        " padding: 2px 6px; }"
        "QPushButton:hover { background: #3c5a40; }"
        "QPushButton:pressed { background: #1f7a2c; }"
        "QPushButton:disabled { background: #23272b; color: #5c665e; border-color: #3a423c; }"
        "#cmdBack { background: transparent; border: none; }"
        "#cmdBack:hover { background: #3c5a40; }"));

    ShpG = make<QFrame>(this, QStringLiteral("ShpG"));
    ShpG->setGeometry(0, 0, 620, 24);
    lblG = label(this, QStringLiteral("lblG"),
                 QStringLiteral("::") + QString(46, QLatin1Char(' ')) + QStringLiteral("< Взлом >")
                     + QString(46, QLatin1Char(' ')) + QStringLiteral("::"),
                 QRect(0, 0, 620, 24));
    lblG->setAlignment(Qt::AlignCenter);

    // A read-only plain text pane holds the scrolling read-out. NoFocus keeps keyboard focus on
    // the command line.
    lblStatus = make<QPlainTextEdit>(this, QStringLiteral("lblStatus"));
    lblStatus->setGeometry(12, 34, 446, 296);
    lblStatus->setReadOnly(true);
    lblStatus->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    lblStatus->setFocusPolicy(Qt::NoFocus);

    lblDay = label(this, QStringLiteral("lblDay"), QStringLiteral("Ввод команды:"), QRect(12, 338, 160, 20));
    txtCmd = make<QLineEdit>(this, QStringLiteral("txtCmd"));
    txtCmd->setGeometry(12, 360, 366, 26);
    // The command length limit comes from core::Console's rules, so the field cannot hold more
    // than the core accepts.
    txtCmd->setMaxLength(core::CommandLength);
    refuseUnsavable(txtCmd);
    cmd = button(this, QStringLiteral("cmd"), QStringLiteral("ОК"), QRect(386, 360, 72, 26));

    const char *orders[4] = {"Вывести войска из Ирака", "Перевести деньги в Россию",
                             "Объявить войну России", "Разгласить все тайны США!!!"};
    for (int i = 0; i < 4; ++i) {
        // Two lines each: the captions are longer than a quarter of the window.
        auto *b = make<WrapButton>(this, item("cmd1", i), QString::fromUtf8(orders[i]));
        // The buttons sit 151 px apart, 145 px wide: the fourth starts at x=12+453=465 and ends at
        // 610, inside the 620 px window.
        b->setGeometry(12 + i * 151, 394, 145, 36);
        b->setAutoDefault(false);
        setGameCursor(b, QStringLiteral("Point"));
        cmd1[size_t(i)] = b;
        // Hidden here; refresh shows them according to ordersShown.
        cmd1[size_t(i)]->hide();
        connect(cmd1[size_t(i)], &QPushButton::clicked, this, [this, i] { m_game.console().giveOrder(i); });
    }

    lblIns = label(this, QStringLiteral("lblIns"), QStringLiteral("Инструменты :)"), QRect(470, 34, 138, 20));
    for (int k = 0; k < 6; ++k) {
        // The index from core::Console::Programs names the button and is what startProgram
        // receives, so the button's position k and its program index differ. Rows sit 34 px apart,
        // so the last is at y=58+170=228, above the IP label at 268.
        const int index = core::Console::Programs[k];
        cmdProga[size_t(k)] = button(this, item("cmdProga", index), QString(), QRect(470, 58 + k * 34, 138, 28));
        // Stays disabled until refresh applies the view's enabled flags.
        cmdProga[size_t(k)]->setEnabled(false);
        cmdProga[size_t(k)]->unsetCursor();   // the programs keep the window's pointer
        connect(cmdProga[size_t(k)], &QPushButton::clicked, this,
                [this, index] { m_game.console().startProgram(index); });
    }

    lblIP = label(this, QStringLiteral("lblIP"), QStringLiteral("Ваш IP:"), QRect(470, 268, 138, 16));
    lblIPD = label(this, QStringLiteral("lblIPD"), QString(), QRect(470, 284, 138, 18));
    lblDial = label(this, QStringLiteral("lblDial"), QStringLiteral("Режим"), QRect(470, 306, 100, 16));
    lblDialD = label(this, QStringLiteral("lblDialD"), QString(), QRect(470, 322, 100, 18));
    lblOclock = label(this, QStringLiteral("lblOclock"), QStringLiteral("Остаток"), QRect(470, 344, 100, 16));
    lblOclockD = label(this, QStringLiteral("lblOclockD"), QString(), QRect(470, 360, 144, 18));
    ImgSwitch = make<QLabel>(this, QStringLiteral("ImgSwitch"));
    ImgSwitch->setGeometry(572, 310, 36, 36);
    setPicture(ImgSwitch, QStringLiteral("Switch"));

    CmdDial = button(this, QStringLiteral("CmdDial"), QString(), QRect(12, 438, 150, 30));
    cmdBack = button(this, QStringLiteral("cmdBack"), QString(), QRect(566, 432, 42, 40));
    cmdBack->setIcon(Art::icon(QStringLiteral("Arrow4")));
    cmdBack->setIconSize(QSize(32, 32));

    tmrHack = new GameTimer(this);
    tmrHack->setObjectName(QStringLiteral("tmrHack"));
    // Both intervals come from core::Console. Neither timer is started here; refresh starts and
    // stops them.
    tmrHack->setInterval(core::Console::HackInterval);
    TmrOclock = new GameTimer(this);
    TmrOclock->setObjectName(QStringLiteral("TmrOclock"));
    TmrOclock->setInterval(core::Console::ClockInterval);

    connect(cmd, &QPushButton::clicked, this, [this] { m_game.console().submit(); });
    connect(txtCmd, &QLineEdit::returnPressed, this, [this] { m_game.console().submit(); });
    // textEdited fires only on user typing, not on setText, so refresh writing v.command back does
    // not loop. When editCommand turns the edit down, refresh puts the field back to the view's
    // command.
    connect(txtCmd, &QLineEdit::textEdited, this, [this](const QString &text) {
        if (!m_game.console().editCommand(text))
            refresh();
    });
    connect(CmdDial, &QPushButton::clicked, this, [this] { m_game.console().dial(); });
    connect(cmdBack, &QPushButton::clicked, this, [this] { m_game.console().back(); });
    connect(tmrHack, &GameTimer::timeout, this, [this] { m_game.console().hackTimerFired(); });
    connect(TmrOclock, &GameTimer::timeout, this, [this] { m_game.console().clockTimerFired(); });

    reportVisibility(this, game, core::WindowId::Xacker);
    connect(&game, &core::Game::changed, this, &FrmXacker::refresh);
    refresh();
}

void FrmXacker::refresh()
{
    const core::ConsoleView &v = m_game.session().console;
    QString text = v.readout;
    // \r\n must be replaced before a lone \r, or "a\r\nb" would become "a\n\nb" with a blank line.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    // The pane is rewritten and scrolled to the bottom only when the text really changed. Other
    // Game::changed signals therefore leave the user's scroll position alone.
    if (lblStatus->toPlainText() != text) {
        lblStatus->setPlainText(text);
        lblStatus->verticalScrollBar()->setValue(lblStatus->verticalScrollBar()->maximum());
    }
    // Comparing first avoids resetting the cursor position on each refresh while the user types.
    if (txtCmd->text() != v.command)
        txtCmd->setText(v.command);
    lblIPD->setText(v.ip);
    lblDialD->setText(v.online ? QStringLiteral("онлайн") : QStringLiteral("оффлайн"));
    CmdDial->setText(v.online ? QStringLiteral("Отключиться") : QStringLiteral("Подключиться"));
    // The hours figure comes from m_game.figures(), not from the console view.
    lblOclockD->setText(QString::number(m_game.figures().oclock));
    for (size_t k = 0; k < 6; ++k) {
        cmdProga[k]->setText(v.captions[k]);
        cmdProga[k]->setEnabled(v.enabled[k]);
    }
    for (size_t i = 0; i < 4; ++i)
        cmd1[i]->setVisible(v.ordersShown[i]);
    // A timer is touched only when its state differs from the view's flag, so a running timer is
    // left alone on each refresh.
    if (v.hackTimer != tmrHack->isActive())
        v.hackTimer ? tmrHack->start() : tmrHack->stop();
    if (v.clockTimer != TmrOclock->isActive())
        v.clockTimer ? TmrOclock->start() : TmrOclock->stop();
    if (!v.open && isVisible())
        hide();
}

void FrmXacker::showEvent(QShowEvent *e)
{
    // The console's activation runs when it comes on screen, never when a box over it closes.
    if (!e->spontaneous())
        m_game.console().activate();
    QDialog::showEvent(e);
}

void FrmXacker::reject() { m_game.console().back(); }

void FrmXacker::closeEvent(QCloseEvent *e)
{
    e->ignore();
    // The close is ignored and treated as Back, so the console decides, through its open flag in
    // refresh, whether the window goes.
    m_game.console().back();
}

} // namespace ui
