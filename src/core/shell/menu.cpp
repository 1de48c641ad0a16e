/*
 * Carries out the main menu: the caption table, the click that opens an entry's window, the hover
 * highlight and the progress rules that lock and unlock entries. open works in a fixed order: it
 * prepares the first taskbar button, folds the desktop, suspends the clock for the computer and
 * hacking entries and sets which taskbar button is in front. It then runs the entry's own checks
 * and messages, and only after that asks the game to show the window. Highlight and enabled flags
 * live in the shell's menuHighlight and menuEnabled arrays, indexed in the same order as the
 * Entries table, and changes to them are followed by notifyChanged so the windows redraw.
 */
#include "menu.h"

#include "../text.h"
#include "careers.h"
#include "clock.h"
#include "desktop.h"
#include "../game.h"
#include "../question.h"

namespace core {

namespace {

// Pairs a menu caption with the window its click opens. An entry's position in Entries is the
// index that open, hover and the enabled and highlight arrays use.
struct Entry {
    const char *caption;
    WindowId window;
};

// Captions are kept exactly as written, doubled spaces included. open relies on this order: 0 is
// the computer, 5 the bank, 6 hacking and 10 dial-up.
const Entry Entries[MenuEntries] = {
    {"Мой компьютер (Апгрейд)", WindowId::Computers},
    {"Потратить деньги", WindowId::Shopes},
    {"Чтение компакт-диска", WindowId::Programs},
    {"Заработать  денег", WindowId::Job},
    {"Обучение в спец. школах", WindowId::Teech},
    {"Поехать в Сбербанк", WindowId::Bank},
    {"Хаканье всех нахрен", WindowId::Xacker},
    {"Ваш дом, ремонт и т.п", WindowId::House},
    {"Интерьер: мебель    и техника", WindowId::Things},
    {"Ваше хобби: уличные гонки", WindowId::Hobby},
    {"Opera: выход в интернет", WindowId::Dialup},
};

} // namespace

QString MainMenu::caption(int index)
{
    // Any index outside 0..MenuEntries-1 gives an empty string instead of reading past the table.
    return index >= 0 && index < MenuEntries ? QString::fromUtf8(Entries[index].caption) : QString();
}

void MainMenu::setTaskButton(int button, const QString &title, const QString &icon)
{
    // Callers pass button 0 or 1; the index is not checked here.
    TaskButton &b = m_game.shell().taskbar[size_t(button)];
    b.title = title;
    b.icon = icon;
}

void MainMenu::open(int index)
{
    // An out-of-range index changes nothing at all.
    if (index < 0 || index >= MenuEntries)
        return;
    Game &g = m_game;
    Shell &sh = g.shell();
    Figures &f = sh.figures;
    City &city = g.state().city;
    auto &bar = sh.taskbar;
    auto info = [&g](const QString &title, const QString &text) {
        g.platform().messageBox(text, mb::Information, title);
    };

    // The bank, hacking and dial-up entries show the first taskbar button only after their own
    // checks below pass, so a refusal leaves the button as it was.
    if (index != 5 && index != 6 && index != 10) {
        bar[0].visible = true;
        bar[0].iconVisible = true;
    }
    // This runs before the entry's checks, so the panels and the Start menu are closed even when
    // the entry is refused.
    g.clickDesktop();
    g.desktop().pointerOverDesktop();
    // The computer and hacking windows run with the clock suspended. Every path that leaves
    // without opening them has to resume it, as the hacking refusal and the failed showWindow
    // below do.
    const bool stopsClock = index == 0 || index == 6;
    if (stopsClock)
        g.clock().suspend();
    // The CD and dial-up entries put the second taskbar button in front. The others bring the
    // first one forward without touching the second's flag.
    if (index == 2 || index == 10) {
        bar[0].front = false;
        bar[1].front = true;
    } else {
        bar[0].front = true;
    }
    // Shops, bank and dial-up play their click later, under their own conditions; hacking never
    // plays one.
    if (index == 0 || index == 2 || index == 3 || index == 4 || index == 7 || index == 8 || index == 9)
        g.clickSound();

    switch (index) {
    case 0:
        setTaskButton(0, QStringLiteral("Дела по компу"), QStringLiteral("A"));
        if (!city.visitedComputers) {
            info(QStringLiteral("Время не идёт"),
                 QStringLiteral("Спокойно выбирайте и собирайте себе компьютер: время в этом окне не идёт"));
            city.visitedComputers = true;
        }
        break;
    case 1:
        setTaskButton(0, QStringLiteral("Потратить деньги"), QStringLiteral("Waste"));
        // The first visit to the shops is silent and only marks the visit; later visits click.
        if (!city.visitedShops)
            city.visitedShops = true;
        else
            g.clickSound();
        break;
    case 2:
        g.session().disc.tag = false;
        setTaskButton(0, QStringLiteral("Компакт-диск D:"), QStringLiteral("Disc2"));
        bar[1].visible = true;
        bar[1].iconVisible = true;
        setTaskButton(1, QStringLiteral("Вставьте диск"), QStringLiteral("Disc"));
        break;
    case 3:
        setTaskButton(0, QStringLiteral("Заработать денег"), QStringLiteral("Work"));
        // On the pirate rung the salary is hidden; otherwise the text comes from the shell's
        // jobSalary.
        city.job.salaryCaption = f.jobRung == PirateRung ? QStringLiteral("??? рублей")
                                                         : num(sh.jobSalary) + QStringLiteral(" рублей");
        if (!city.visitedJob) {
            info(QStringLiteral("Заработать денег"),
                 QStringLiteral("Вас автоматически повысят по работе, когда вы будете удовлетворять требованиям и у вас будет хорошее настроение (не менее 60%), сытость (не менее 60%) и секс (не менее 30%). Пиратская деятельность будет доступна вам после свадьбы (т.е на лёгком уровне сложности не доступна), когда вы скачаете из инета программу Super CD Writer. За неё с вас могут взять штраф (если вы не мент), но зато в ваш ежемесячный налог не будет входить налог на зарплату, т.к вы не будете иметь официальной работы. Т.е налоги будете платить только за количество комнат в доме."));
            city.visitedJob = true;
        }
        break;
    case 4:
        setTaskButton(0, QStringLiteral("Учение в школах"), QStringLiteral("Books"));
        break;
    case 5:
        // With no car the trip costs an 800-rouble taxi. Declining, or being short of money,
        // leaves before any taskbar change.
        if (city.carLevel == 0) {
            // The clock runs on under the box; a game lost meanwhile takes no taxi.
            Question q(g, [&city] { return city.carLevel; });
            if (!q.agreed(QStringLiteral("Чтобы доехать до банка, вам необходимо средство передвижения.\n\nСтоимость такси - 800 рублей. Вы хотите взять такси?"),
                          mb::YesNo | mb::Question, QStringLiteral("Взять такси?")))
                return;
            // Example: with 799 roubles the no-money message shows and nothing is charged; with
            // 800 the player pays and is left with 0.
            if (f.money < 800) {
                g.noMoneyMsg();
                return;
            }
            f.money -= 800;
            g.notifyChanged();
        }
        g.clickSound();
        bar[0].visible = true;
        setTaskButton(0, QStringLiteral("Сбербанк РФ"), QStringLiteral("Bank"));
        bar[0].iconVisible = true;
        break;
    case 6:
        // Hacking needs at least 30 experience. Below that, the clock suspended above is resumed
        // and the window stays shut.
        if (f.status < 30) {
            g.platform().messageBox(QStringLiteral("У вас пока мало опыта! Вы должны иметь хотя бы 30% опыта!"),
                                    mb::Exclamation, QStringLiteral("Не хватает опыта!"));
            g.clock().resume();
            return;
        }
        setTaskButton(0, QStringLiteral("Хаканье всех"), QStringLiteral("X"));
        bar[0].iconVisible = true;
        bar[0].visible = true;
        break;
    case 7:
        setTaskButton(0, QStringLiteral("Недвижимость"), QStringLiteral("Off"));
        break;
    case 8:
        setTaskButton(0, QStringLiteral("Мебель и техника"), QStringLiteral("CAMERA"));
        if (!city.visitedThings) {
            city.visitedThings = true;
            info(QStringLiteral("Информация"),
                 QStringLiteral("В этом окне вы можете покупать мебель и бытовую технику для дома.\r\n\r\nКрутизна, заставленность вашей хаты влияет на ваш авторитет (помимо побед в уличных гонках), который необходим для повышения по работе. Если места под новую мебель и бытовую технику не хватает, придётся расширять дом, пристраивая к нему новые комнаты, либо вообще сменить жилище. Это делается в окне недвижимости."));
        }
        break;
    case 9:
        setTaskButton(0, QStringLiteral("Хобби: гонки"), QStringLiteral("Car"));
        break;
    case 10:
        // Without a modem the first button is hidden again. Otherwise dialling starts before the
        // Opera window is shown.
        if (f.mod == QStringLiteral("Модем (нет)")) {
            g.platform().messageBox(QStringLiteral("Модем в системе не обнаружен"), mb::Exclamation,
                                    QStringLiteral("Нет модема"));
            bar[0].iconVisible = false;
            bar[0].visible = false;
            g.clock().resume();
            g.notifyChanged();
            return;
        }
        g.clickSound();
        bar[0].visible = true;
        bar[0].iconVisible = true;
        bar[1].iconVisible = true;
        bar[1].visible = true;
        setTaskButton(1, QStringLiteral("Набор номера"), QStringLiteral("Dial"));
        setTaskButton(0, QStringLiteral("Браузер Opera"), QStringLiteral("X"));
        g.startDialling();
        break;
    }
    // The taskbar changes are published before the window is asked to open.
    g.notifyChanged();

    if (!g.showWindow(Entries[index].window)) {
        // No such window in the program yet: leave things as its closing would.
        bar[0] = TaskButton();
        bar[1] = TaskButton();
        if (stopsClock)
            g.clock().resume();
        g.notifyChanged();
    }
}

void MainMenu::hover(int index)
{
    auto &hl = m_game.shell().menuHighlight;
    // A locked entry never lights up.
    if (index < 0 || index >= MenuEntries || !m_game.shell().menuEnabled[size_t(index)])
        return;
    bool changed = false;
    // Only the entry directly before this one is switched off; highlights elsewhere stay on until
    // clearHighlight.
    if (index > 0 && hl[size_t(index - 1)]) {
        hl[size_t(index - 1)] = false;
        changed = true;
    }
    if (!hl[size_t(index)]) {
        hl[size_t(index)] = true;
        changed = true;
    }
    // A redraw is asked for only when a flag actually changed.
    if (changed)
        m_game.notifyChanged();
}

void MainMenu::clearHighlight()
{
    auto &hl = m_game.shell().menuHighlight;
    // Notifies only when at least one entry was lit.
    if (std::any_of(hl.begin(), hl.end(), [](bool b) { return b; })) {
        hl.fill(false);
        m_game.notifyChanged();
    }
}

void MainMenu::setAllEnabled(bool on)
{
    // This overrides the progress rules for every entry until applyAccess next runs.
    m_game.shell().menuEnabled.fill(on);
    m_game.notifyChanged();
}

void MainMenu::updateAccess()
{
    Shell &sh = m_game.shell();
    // While the clock is disabled or paused the entries stay as they are. applyAccess applies the
    // same rules without this check.
    if (!sh.clock.enabled || sh.clock.paused)
        return;
    applyAccess();
}

void MainMenu::applyAccess()
{
    Shell &sh = m_game.shell();
    // While the save/load or start window is visible, locked entries are never unlocked here, but
    // locking still happens.
    const bool blocked = m_game.isVisible(WindowId::SaveOpen) || m_game.isVisible(WindowId::Start);
    auto &on = sh.menuEnabled;
    // A group is unlocked only when its first entry is off, and then all its entries turn on
    // together. Locking switches every entry of the group off regardless of blocking.
    auto apply = [&](std::initializer_list<int> items, bool want) {
        const int first = *items.begin();
        if (want) {
            if (!on[size_t(first)] && !blocked)
                for (int i : items)
                    on[size_t(i)] = true;
        } else {
            for (int i : items)
                on[size_t(i)] = false;
        }
    };
    // Example: jobRung 2 locks entries 0 and 2; at rung 3, with no blocking window, both unlock in
    // one step. Entry 9 needs intellectHalves of at least 80, and entry 7 an m2 of at least 30.
    apply({9}, sh.figures.intellectHalves >= 80);
    apply({7}, sh.figures.m2 >= 30);
    apply({0, 2}, sh.figures.jobRung >= 3);
    // Notifies on every call, whether or not a flag changed.
    m_game.notifyChanged();
}

} // namespace core
