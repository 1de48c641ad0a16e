#include "frmvictory.h"

#include "../art.h"
#include "../widgets.h"
#include "core/game.h"
#include "core/shell/cheats.h"
#include "gradient.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace ui {

FrmVictory::FrmVictory(core::Game &game, QWidget *parent) : QDialog(parent), m_game(game)
{
    setObjectName(QStringLiteral("FrmVictory"));
    setWindowTitle(QStringLiteral("Победа"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setModal(true);
    setWindowStyle(this, 12, QStringLiteral(
        "#lblG, #lblCheats { color: white; font-family: \"Comic Relief\"; font-weight: bold; }"
        "#lblG { font-size: 13px; } #lblCheats { font-size: 14px; }"
        "#lblCong, #lblCong2 { color: white; background: rgba(0, 0, 0, 120); padding: 2px 6px; font-size: 13px; }"
        // One paragraph: lblCong2's first line follows lblCong's last at the lines' pitch.
        "#lblCong { padding-bottom: 0; } #lblCong2 { padding-top: 0; }"
        "#lblCheats { background: rgba(0, 0, 0, 120); padding: 0 6px; }"
        "#txtCod { font-family: \"Comic Relief\"; font-size: 14px; background: white; border: 1px solid #404040; }"
        "QPushButton { background: #D4D0C8; border: 1px solid; border-color: #ffffff #404040 #404040 #ffffff; }"
        "QPushButton:pressed { border-color: #404040 #ffffff #ffffff #404040; }"));

    lblG = plainLabel(this, QStringLiteral("lblG"),
                      QStringLiteral("::                                 < Победа  >                                 ::"));
    lblG->setGeometry(0, 4, 480, 24);
    lblG->setAlignment(Qt::AlignCenter);
    lblCong = plainLabel(this, QStringLiteral("lblCong"),
                         QStringLiteral("Поздравляем! Вы победили! Вообще игра закончена, но если хотите, то вы можете сыграть в неё заново на более сложном уровне, либо"));
    lblCong2 = plainLabel(this, QStringLiteral("lblCong2"),
                          QStringLiteral("продолжить эту игру, используя коды! Для вызова окна для набора читов в главном окне два раза кликните по его заголовку - надписи \"Шпындрик 2005\". Удачи и спасибо за игру в эту игру!"));
    // The two texts read as one paragraph, each as tall as its wrapped lines: lblCong2's
    // first line stands one line pitch under lblCong's last.
    int y = 34;
    for (QLabel *l : {lblCong, lblCong2}) {
        l->setWordWrap(true);
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        // No indent of the label's own above the first line: the padding is all there is.
        l->setIndent(0);
        l->ensurePolished();
        const int h = l->heightForWidth(448);
        l->setGeometry(16, y, 448, h);
        y += h;
    }
    lblCheats = plainLabel(this, QStringLiteral("lblCheats"), QStringLiteral("Читы для игры:"));
    lblCheats->setGeometry(16, y + 8, 140, 22);
    txtCod = make<QPlainTextEdit>(this, QStringLiteral("txtCod"));
    txtCod->setReadOnly(true);
    // Tall enough for the six code lines in the box's face: the box keeps its document
    // margin above and below the text, and that margin and a pixel more at the bottom.
    txtCod->ensurePolished();
    const int codesHeight = 6 * txtCod->fontMetrics().lineSpacing()
                            + 3 * int(txtCod->document()->documentMargin()) + 1 + 2 * txtCod->frameWidth();
    txtCod->setGeometry(16, y + 32, 448, codesHeight);

    y += 42 + codesHeight;
    cmdCon = make<QPushButton>(this, QStringLiteral("cmdCon"), QStringLiteral("Продолжить игру"));
    cmdCon->setGeometry(16, y, 160, 28);
    cmdRestart = make<QPushButton>(this, QStringLiteral("cmdRestart"), QStringLiteral("Начать заново"));
    cmdRestart->setGeometry(188, y, 140, 28);
    cmdExit = make<QPushButton>(this, QStringLiteral("cmdExit"), QStringLiteral("Выйти"));
    cmdExit->setGeometry(340, y, 124, 28);
    setFixedSize(480, y + 42);
    for (QPushButton *b : {cmdCon, cmdRestart, cmdExit}) {
        b->setAutoDefault(false);
        setGameCursor(b, QStringLiteral("Point"));
    }
    setGameCursor(this, QStringLiteral("Pointer"));

    connect(cmdCon, &QPushButton::clicked, this, &FrmVictory::goOn);
    connect(cmdRestart, &QPushButton::clicked, this, [this] { m_game.cheats().restart(); });
    connect(cmdExit, &QPushButton::clicked, this, [this] { m_game.cheats().exit(); });
    // A loaded game has won nothing yet: the box is as in a program just started.
    connect(&m_game, &core::Game::gameLoaded, txtCod, &QPlainTextEdit::clear);
}

void FrmVictory::showEvent(QShowEvent *e)
{
    // A level without codes leaves the box as it was.
    const QString codes = core::Cheats::codeList(m_game.shell().settings.difficulty);
    if (!codes.isEmpty())
        txtCod->setPlainText(QString(codes).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    QDialog::showEvent(e);
}

void FrmVictory::goOn()
{
    m_game.cheats().continuePlaying();
    done(QDialog::Accepted);
}

void FrmVictory::reject() { goOn(); }

void FrmVictory::closeEvent(QCloseEvent *e)
{
    e->ignore();
    goOn();
}

void FrmVictory::paintEvent(QPaintEvent *) { paintGradient(this, 9, 9, 9); }

} // namespace ui
