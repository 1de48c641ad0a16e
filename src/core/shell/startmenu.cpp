/*
 * Carries out the Start menu's entries on the shared game state. choose plays the click and runs
 * the entry (the about box, the help file, the saved-games dialog or turning the game off).
 * Whatever the index, it then releases the Start button, marks the menu closed and notifies. The
 * highlight lives in Session as startMenuBar and startMenuLit, with -1 meaning none; hover and
 * clearHover change it and notify only when it actually changes.
 */
#include "startmenu.h"

#include "../game.h"
#include "../names.h"
#include "desktop.h"

namespace core {

QString StartMenu::caption(int index)
{
    static const char *const Captions[Entries] = {"Об игре", "Справка", "Сохранить", "Выполнить...",
                                                  "Выключить игру..."};
    // An index outside 0..4 gives an empty caption, for example 5 gives "".
    return index >= 0 && index < Entries ? QString::fromUtf8(Captions[index]) : QString();
}

QString StartMenu::aboutText(int level)
{
    static const char *const Goals[4] = {
        "Так как уровень сложности, которую вы выбрали - тренировка, то для победы вам придётся выполнять указания, о которых вам было сказано",
        "Ваша главная цель - взломать сервер Пентагона, но для её достижения вам придётся накопить 1 000 000 рублей",
        "Ваша главная цель - взломать сервер Пентагона, но для её достижения вам придётся найти жену и накопить 2 000 000 рублей",
        "Ваша главная цель - взломать сервер Пентагона, но для её достижения вам придётся найти жену, накопить 3 000 000 рублей и вступить в хак-группу"};
    // A level outside 0..3 gives an empty text, and choose then shows no box at all.
    if (level < 0 || level > 3)
        return QString();
    const QStringList lines = {QStringLiteral("Версия игры: 2.1 (русская версия)"),
                               names::aboutStatus(),
                               QString::fromUtf8(Goals[level]),
                               QString(),
                               names::aboutAuthor(),
                               names::aboutContact(),
                               names::aboutSite()};
    // The lines are joined with CRLF, so the empty fourth line leaves a blank line between the
    // goal and the author lines.
    return lines.join(QStringLiteral("\r\n"));
}

void StartMenu::choose(int index)
{
    Game &g = m_game;
    g.clickSound();
    // Indexes 2 and 3 share saveOrLoad, and only 2 sets saveDialogSaves; any other index does
    // nothing here, but the closing steps below still run.
    switch (index) {
    case 0: {
        const QString about = aboutText(g.shell().settings.difficulty);
        if (!about.isEmpty())
            g.platform().messageBox(about, mb::Information, QStringLiteral("Шпындрик 2005"));
        break;
    }
    case 1:
        g.openHelpFile();
        break;
    case 2:
    case 3:
        saveOrLoad(index == 2);
        break;
    case 4:
        turnOff();
        break;
    default:
        break;
    }
    // This runs for every index, even after a refused or failed save, so the menu never stays
    // marked open.
    g.desktop().releaseStart();
    g.shell().startMenuOpen = false;
    g.notifyChanged();
}

void StartMenu::saveOrLoad(bool save)
{
    Game &g = m_game;
    // On difficulty 0 neither save nor load opens, and it returns before the strip is touched.
    if (g.shell().settings.difficulty == 0) {
        g.platform().messageBox(QStringLiteral("В тренировочном уровне эта опция не доступна!"),
                                mb::Exclamation, QStringLiteral("Не трогать"));
        return;
    }
    // The strip's countdown waits; the saved-games dialog starts what it needs again.
    Strip &strip = g.shell().strip;
    // The strip's counting is kept so it can be restored if the dialog cannot be shown; on success
    // it stays stopped.
    const bool counting = strip.counting;
    strip.counting = false;
    g.session().saveDialogSaves = save;
    emit g.stripChanged();
    // When showWindow fails, counting goes back to what it was before the box tells the player.
    if (!g.showWindow(WindowId::SaveOpen)) {
        strip.counting = counting;
        emit g.stripChanged();
        g.platform().messageBox(QStringLiteral("Сохранение и загрузка игр пока недоступны."),
                                mb::Exclamation, QStringLiteral("Шпындрик 2005"));
    }
}

void StartMenu::turnOff()
{
    Game &g = m_game;
    // Taskbar button 0 takes the end-of-game face, and notifyChanged runs before the desktop
    // closes so the view shows that face.
    TaskButton &b = g.shell().taskbar[0];
    b.front = true;
    b.visible = true;
    b.title = QStringLiteral("Конец игре :(");
    b.icon = QStringLiteral("Exit");
    b.iconVisible = true;
    g.notifyChanged();
    g.desktop().close();
}

void StartMenu::hover(int index)
{
    Session &s = m_game.session();
    // Out-of-range indexes and a repeat over the same entry are ignored, so moving within one
    // entry does not notify again.
    if (index < 0 || index >= Entries || s.startMenuBar == index)
        return;
    s.startMenuBar = index;
    s.startMenuLit = index;
    m_game.notifyChanged();
}

void StartMenu::clearHover()
{
    Session &s = m_game.session();
    // If both are already -1, nothing changes and no notification is sent.
    if (s.startMenuBar < 0 && s.startMenuLit < 0)
        return;
    s.startMenuBar = -1;
    s.startMenuLit = -1;
    m_game.notifyChanged();
}

} // namespace core
