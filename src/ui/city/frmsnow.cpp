#include "frmsnow.h"

#include "../art.h"
#include "../widgets.h"
#include "core/city/race.h"
#include "core/game.h"

#include <QCloseEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <utility>

namespace ui {

namespace {

using core::Race;

// Starts, re-times or stops a timer as the race wants it; a running timer that keeps its
// interval runs on undisturbed.
void sync(GameTimer *t, bool on, int interval)
{
    if (!on) {
        t->stop();
        return;
    }
    if (t->interval() != interval)
        t->setInterval(interval);
    if (!t->isActive())
        t->start();
}

GameTimer *timer(QObject *parent, const QString &name, int interval)
{
    auto *t = new GameTimer(parent);
    t->setObjectName(name);
    t->setInterval(interval);
    return t;
}

QLabel *picture(QWidget *parent, const QString &name, QRect geometry, const QString &art)
{
    QLabel *l = make<QLabel>(parent, name);
    l->setGeometry(geometry);
    l->setAttribute(Qt::WA_TransparentForMouseEvents);
    setPicture(l, art);
    return l;
}

} // namespace

FrmSnow::FrmSnow(core::Game &game, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), m_game(game)
{
    setObjectName(QStringLiteral("frmSnow"));
    setWindowTitle(QStringLiteral("Поездить надо"));
    setFocusPolicy(Qt::StrongFocus);
    setGameCursor(this, QStringLiteral("Pointer"));
    // A desktop that does not let a window place itself gets the field grown inside it.
    m_growInside = QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
    if (m_growInside)
        setAttribute(Qt::WA_TranslucentBackground);
    setWindowStyle(this, 12, QStringLiteral(
        "#fldRace { background: white; }"
        "#lblGo { color: #e00000; font-size: 34px; font-weight: bold; }"
        "#fmeLBL { background: #202830; border: 1px solid #000000; }"
        "#lblTime { color: #ffd84a; font-size: 16px; font-weight: bold; }"));

    m_field = make<QWidget>(this, QStringLiteral("fldRace"));
    m_field->setAttribute(Qt::WA_StyledBackground);
    const int w = px(Race::FullWidth);
    for (int i = 0; i < 5; ++i)
        ptr[size_t(i)] = picture(m_field, QStringLiteral("ptr") + QString::number(i + 1),
                                 {0, 0, w, px(Race::StripHeight)}, QStringLiteral("Area"));
    ptrFinStart = picture(m_field, QStringLiteral("ptrFinStart"), {0, 0, w, px(Race::LineHeight)},
                          QStringLiteral("FinStart"));
    ptrCMEPTb = picture(m_field, QStringLiteral("ptrCMEPTb"),
                        {0, 0, px(Race::ObstacleWidth), px(Race::ObstacleHeight)}, QStringLiteral("CMEPTb1"));
    ptrPlayer = picture(m_field, QStringLiteral("ptrPlayer"), {0, 0, px(Race::CarWidth), px(Race::CarHeight)},
                        QStringLiteral("Player"));
    lblGo = plainLabel(m_field, QStringLiteral("lblGo"));
    lblGo->setGeometry(px(600), px(120), px(3615), px(735));
    lblGo->setAlignment(Qt::AlignCenter);
    lblGo->setAttribute(Qt::WA_TransparentForMouseEvents);
    fmeLBL = make<QFrame>(m_field, QStringLiteral("fmeLBL"));
    fmeLBL->setGeometry(0, px(3290), px(830), px(495));
    lblTime = plainLabel(fmeLBL, QStringLiteral("lblTime"), QStringLiteral("0"));
    lblTime->setGeometry(0, 0, fmeLBL->width(), fmeLBL->height());
    lblTime->setAlignment(Qt::AlignCenter);

    TmrForm = timer(this, QStringLiteral("TmrForm"), Race::FormInterval);
    Tmr321Go = timer(this, QStringLiteral("Tmr321Go"), 700);
    tmrOp = timer(this, QStringLiteral("tmrOp"), Race::OpInterval);
    tmrGameOver = timer(this, QStringLiteral("tmrGameOver"), Race::GameOverInterval);
    tmrRepeat = timer(this, QStringLiteral("tmrRepeat"), 400);
    tmrLetGo = timer(this, QStringLiteral("tmrLetGo"), LetGoWait);
    tmrLetGo->setSingleShot(true);
    core::Race &race = m_game.race();
    connect(TmrForm, &GameTimer::timeout, this, [&race] { race.formTick(); });
    connect(Tmr321Go, &GameTimer::timeout, this, [&race] { race.goTick(); });
    connect(tmrOp, &GameTimer::timeout, this, [&race] { race.opTick(); });
    connect(tmrGameOver, &GameTimer::timeout, this, [&race] { race.gameOverTick(); });
    connect(tmrRepeat, &GameTimer::timeout, this, [this, &race] {
        // A key let go a moment ago moves no more, unless it turns out to be still held.
        if (tmrLetGo->isActive())
            m_repeatDue = true;
        else
            race.keyDown(keyCode(m_heldKey));
    });
    connect(tmrLetGo, &GameTimer::timeout, this, &FrmSnow::letGo);
    connect(&m_game, &core::Game::changed, this, &FrmSnow::refresh);
    refresh();
}

int FrmSnow::keyCode(int qtKey)
{
    switch (qtKey) {
    case Qt::Key_Left: return Race::Left;
    case Qt::Key_Up: return Race::Up;
    case Qt::Key_Right: return Race::Right;
    case Qt::Key_Down: return Race::Down;
    default: return 0;
    }
}

void FrmSnow::refresh()
{
    const core::RaceField &f = m_game.race().field();
    for (int i = 0; i < 5; ++i)
        ptr[size_t(i)]->move(0, px(f.strips[size_t(i)]));
    ptrFinStart->move(0, px(f.finishTop));
    ptrPlayer->move(px(f.carLeft), px(f.carTop));
    ptrCMEPTb->move(px(f.obstacleLeft), px(f.obstacleTop));
    ptrCMEPTb->setVisible(f.obstacleVisible);
    if (ptrCMEPTb->property("picture").toString() != f.obstaclePicture)
        setPicture(ptrCMEPTb, f.obstaclePicture);
    lblGo->setText(f.go);
    lblTime->setText(QString::number(f.condition));
    place();

    sync(TmrForm, f.tmrForm, Race::FormInterval);
    sync(Tmr321Go, f.tmr321Go, f.goInterval);
    sync(tmrOp, f.tmrOp, Race::OpInterval);
    sync(tmrGameOver, f.tmrGameOver, Race::GameOverInterval);
    if (!f.open && isVisible())
        hide();
}

void FrmSnow::place()
{
    const int full = px(Race::FullWidth), height = px(Race::Height);
    const int w = px(m_game.race().field().width);
    if (m_growInside) {
        resize(full, height);
        m_field->setGeometry((full - w) / 2, 0, w, height);
    } else {
        // The window grows about its centre.
        setGeometry(m_centre.x() - w / 2, m_centre.y() - height / 2, w, height);
        m_field->setGeometry(0, 0, w, height);
    }
}

void FrmSnow::closeEvent(QCloseEvent *e) { e->ignore(); }

void FrmSnow::keyPressEvent(QKeyEvent *e)
{
    e->accept();
    // The system's repeat is not the race's: held keys repeat at the engine's pace, and a
    // press of the key the race repeats is the system's, flagged or not. A key still held
    // when the window gets the focus back arrives repeated; it drives on.
    if (tmrRepeat->isActive() && (e->key() == m_heldKey || e->isAutoRepeat())) {
        if (e->key() == m_heldKey && tmrLetGo->isActive()) {
            // Not let go after all: the move that fell due meanwhile is made now.
            tmrLetGo->stop();
            if (std::exchange(m_repeatDue, false))
                m_game.race().keyDown(keyCode(m_heldKey));
        }
        return;
    }
    tmrLetGo->stop();
    m_repeatDue = false;
    m_heldKey = e->key();
    tmrRepeat->start(m_game.race().repeatInterval());
    m_game.race().keyDown(keyCode(e->key()));
}

void FrmSnow::keyReleaseEvent(QKeyEvent *e)
{
    e->accept();
    if (e->isAutoRepeat() || e->key() != m_heldKey)
        return;
    tmrLetGo->start();
}

void FrmSnow::letGo()
{
    tmrLetGo->stop();
    tmrRepeat->stop();
    m_heldKey = 0;
    m_repeatDue = false;
}

void FrmSnow::changeEvent(QEvent *e)
{
    // A key let go in another window is never heard here.
    if (e->type() == QEvent::ActivationChange && !isActiveWindow())
        letGo();
    QDialog::changeEvent(e);
}

void FrmSnow::showEvent(QShowEvent *e)
{
    if (!e->spontaneous()) {
        if (!m_placed) {
            // First shown centred on the screen; later races open at the same place.
            const QScreen *s = screen() ? screen() : QGuiApplication::primaryScreen();
            m_centre = s ? s->availableGeometry().center() : QPoint(400, 300);
            m_placed = true;
        }
        m_game.setVisible(core::WindowId::Snow, true);
        refresh();
        if (m_growInside)
            move(m_centre.x() - width() / 2, m_centre.y() - height() / 2);
    }
    QDialog::showEvent(e);
    // The arrow keys come here from the first moment.
    activateWindow();
    setFocus(Qt::ActiveWindowFocusReason);
}

void FrmSnow::hideEvent(QHideEvent *e)
{
    if (!e->spontaneous()) {
        letGo();
        m_game.setVisible(core::WindowId::Snow, false);
    }
    QDialog::hideEvent(e);
}

} // namespace ui
