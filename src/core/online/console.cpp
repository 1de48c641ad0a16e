/*
 * Runs the hacking console window: the player dials in, starts a program they own, types its
 * parameter, and a timer then runs stage ticks that print results into the read-out and either
 * advance or end the stage. The session's ConsoleView holds the live state (online, stage, param,
 * hackTimer, readout, ip, myIp), and the saved Online state holds bought tools, proxies, stolen
 * data and flags. The order is startProgram, which sets stage to the program number, then submit,
 * which stores param and arms hackTimer, then hackTimerFired under a TimeHold, which runs
 * stageTick, and end, which clears stage. A separate clock timer counts down online hours until
 * Game::xackerOffline resets the view.
 */
#include "console.h"

#include "../game.h"
#include "../ticks.h"
#include "../names.h"
#include "../question.h"
#include "../shell/clock.h"
#include "../shell/desktop.h"
#include "../text.h"
#include "browser.h"

namespace core {

namespace {

// The read-out that xackerOffline leaves behind, and the first line of HELP when off line.
const QString Offline = QStringLiteral(" > Сеть недоступна");
// The ip that xackerOffline sets; stage 10 counts it as the player's own machine only while the
// firewall icon is shown, and stage 18 lists it as clean.
const QString Localhost = QStringLiteral("127.0.0.1");
// The only address stage 18 reports as vulnerable; at difficulty 3 that sets consoleFlag, which
// xackerOffline later turns into a one-time message.
const QString Vulnerable = QStringLiteral("182.178.21.3");
// The fixed mailbox and messenger password of the player.
const QString OwnPassword = QStringLiteral("47015936");

// One console program: index is its program number and the stage it starts at, caption heads the
// button and the read-out, question is printed after it, and knowledge is compared with
// figures().status.
struct Program {
    int index;
    const char *caption;
    const char *question;
    int knowledge;   // PC knowledge needed
};

// Indexed by the slot that slotOf finds in Programs, so row i must describe the program
// Programs[i] names.
const Program ProgramTable[6] = {
    {1, "Ririze", "Введите e-mail:", 0},
    {5, "Assault", "Введите желаемый ICQ Uin:", 50},
    {10, "XSpider 9.30", "Введите IP-адрес для анализа:", 60},
    {15, "DudavIvudu r3.1", "Введите 'Y' для запуска MultiSocks или 'O' для её настройки:", 70},
    {20, "JD_sploit-0-4.c", "Приступить к компилированию (Y/N)?", 85},
    {25, "JD_exploit", "Введите параметр 'IP-адрес':", 100},
};

// Password bands of a draw's text: low and high bound, Ririze's and Assault's password
// (empty: that program has no such band).
struct Band {
    // passwordOf takes the first band, in this order, whose bound texts hold the drawn text and
    // whose entry for the asked program is not empty.
    double low, high;
    const char *ririze;
    const char *assault;
};

// A draw in a band whose entry is empty for a program falls through to that program's Otherwise
// password, unless a later band also holds it.
const Band Bands[] = {
    {0.6, 0.65, "kwrpt81zm", "w7t&k!pd"},
    {0.65, 0.7, "7h315vbnq", "zcv913mu"},
    {0.7, 0.75, "58gxmc70pt", "pt8!$kRv"},
    {0.75, 0.8, "", "JMRbxe6&"},
    {0.8, 0.85, "416j2wqz", ""},
    {0.85, 0.9, "", "9zm471K#"},
    {0.9, 0.95, "m7804ylco", "vkq862TB"},
};
// The passwords of a draw in no band.
const QString RirizeOtherwise = QStringLiteral("qhwz6ubnt");
// assaultPasswords returns this one last, after the band entries in table order.
const QString AssaultOtherwise = QStringLiteral("%mqkR!&B");

// Whether a text passes the runtime's number test: blanks around, a sign, digits with one
// decimal separator, an exponent.
bool isNumeric(const QString &text)
{
    // Blanks at either end are ignored, so " 12 " passes.
    const QString t = text.trimmed();
    qsizetype i = 0;
    const qsizetype n = t.size();
    // At most one leading sign.
    if (i < n && (t[i] == QLatin1Char('+') || t[i] == QLatin1Char('-')))
        ++i;
    int digits = 0;
    bool separator = false;
    // The first ',' or '.' is taken as the separator; a second one stops the scan, and the
    // leftover text then fails the final test, so "1.2.3" is false.
    for (; i < n; ++i) {
        // Only ASCII digits count, because QChar::isDigit also accepts digits of other scripts.
        if (t[i].isDigit() && t[i].unicode() < 128) {
            ++digits;
        } else if ((t[i] == QLatin1Char(',') || t[i] == QLatin1Char('.')) && !separator) {
            separator = true;
        } else {
            break;
        }
    }
    // A sign or separator alone, as "-" or ",", is not a number.
    if (digits == 0)
        return false;
    // An exponent letter, E or D in either case, needs at least one digit after its optional sign:
    // "1,5e3" passes, "12e" fails.
    if (i < n && (t[i] == QLatin1Char('E') || t[i] == QLatin1Char('e') || t[i] == QLatin1Char('D')
                  || t[i] == QLatin1Char('d'))) {
        ++i;
        if (i < n && (t[i] == QLatin1Char('+') || t[i] == QLatin1Char('-')))
            ++i;
        int exponent = 0;
        while (i < n && t[i].isDigit() && t[i].unicode() < 128) {
            ++i;
            ++exponent;
        }
        if (exponent == 0)
            return false;
    }
    // Anything left unread fails the test.
    return i == n;
}

} // namespace

// Linear search of Programs; callers treat -1 as an unknown program.
int Console::slotOf(int program)
{
    for (int i = 0; i < 6; ++i) {
        if (Programs[i] == program)
            return i;
    }
    return -1;
}

QString Console::programCaption(int program)
{
    const int slot = slotOf(program);
    // Empty caption for a number that has no slot.
    return slot < 0 ? QString() : QString::fromUtf8(ProgramTable[slot].caption);
}

// Maps a hack tool's index in hackToolBought to the program it unlocks, matching owns(); any other
// index, 2 among them, unlocks none and gives -1.
int Console::programOfTool(int tool)
{
    switch (tool) {
    case 0: return 10;
    case 1: return 15;
    case 3: return 5;
    case 4: return 1;
    default: return -1;
    }
}

const QStringList &Console::providers()
{
    // Dial-in addresses: an ip in this list makes unprotected() true; entry 5 is the fallback for
    // myIp.
    static const QStringList list{QStringLiteral("195.203.77.1"), QStringLiteral("141.103.89.42"),
                                  QStringLiteral("144.154.32.2"), QStringLiteral("187.25.98.1"),
                                  QStringLiteral("215.142.84.17"), QStringLiteral("180.165.44.2")};
    return list;
}

// Stage 18 lists entries 0, 1, 3 and 4 as clean; entry 2 is the same text as Vulnerable.
const QStringList &Console::militaryServers()
{
    static const QStringList list{QStringLiteral("182.178.21.1"), QStringLiteral("182.178.21.2"),
                                  QStringLiteral("182.178.21.3"), QStringLiteral("182.178.21.4"),
                                  QStringLiteral("182.178.21.5")};
    return list;
}

ConsoleView &Console::view() { return m_game.session().console; }

// Program 20 is owned on any difficulty but 3, and on 3 only with consoleProgram[20]; program 25
// only after stage 20 compiled it.
bool Console::owns(int program) const
{
    const Online &o = m_game.state().online;
    switch (program) {
    case 1: return o.hackToolBought[4];
    case 5: return o.hackToolBought[3];
    case 10: return o.hackToolBought[0];
    case 15: return o.hackToolBought[1];
    case 20: return o.consoleProgram[20] || m_game.shell().settings.difficulty != 3;
    case 25: return o.consoleProgram[25];
    default: return false;
    }
}

// --- The window's events ---------------------------------------------------------------------

void Console::activate()
{
    ConsoleView &v = view();
    v.open = true;
    // One draw picks the provider: its text is matched against the five fifths of [0, 1] in turn,
    // so a draw in the third fifth gives providers()[2].
    const QString t = drawText(m_game.platform().random());
    const double bounds[] = {0, 0.2, 0.4, 0.6, 0.8, 1};
    v.myIp = providers()[5];   // a draw in exponent form falls outside every band
    for (int i = 0; i < 5; ++i) {
        if (inTextBand(t, drawText(bounds[i]), drawText(bounds[i + 1]))) {
            v.myIp = providers()[i];
            break;
        }
    }
    // Every button is set from owns(); captions are filled only for owned programs, so others keep
    // whatever caption they had.
    v.stage = 0;
    for (int i = 0; i < 6; ++i) {
        const bool owned = owns(Programs[i]);
        v.enabled[size_t(i)] = owned;
        if (owned)
            v.captions[size_t(i)] = programCaption(Programs[i]);
    }
    m_game.notifyChanged();
}

// The lambda holds a reference to the session's view, so each call reads the current online,
// hackTimer, stage and param.
Question Console::runQuestion()
{
    const ConsoleView &v = view();
    return Question(m_game, [&v] { return std::tuple(v.online, v.hackTimer, v.stage, v.param); });
}

void Console::back()
{
    // When on line, leaving needs the player's consent; offline, the window is closed at once.
    if (view().online) {
        // Its clock may take the console off line while the box is open: then it is gone already.
        const ConsoleView &v = view();
        Question q(m_game, [&v] { return std::tuple(v.open, v.online); });
        if (q.agreed(QStringLiteral("Чтобы покинуть окно хакинга, вы должны отключиться от интернета!\r"
                                    "Прервать соединение?"),
                     mb::OkCancel | mb::Question, QStringLiteral("Вы ещё в интернете!")))
            m_game.xackerOffline();
        return;
    }
    m_game.clickSound();
    m_game.xackerOffline();
}

void Console::dial()
{
    Game &g = m_game;
    ConsoleView &v = view();
    // Dialling while on line hangs up instead.
    g.clickSound();
    if (v.online) {
        g.xackerOffline();
        return;
    }
    g.browser().startDialling();
    auto &bar = g.shell().taskbar;
    // Taskbar button 1 is shown as the dial-up entry and brought in front of button 0.
    bar[1].visible = true;
    bar[1].iconVisible = true;
    bar[1].title = QStringLiteral("Набор номера");
    bar[1].icon = QStringLiteral("Dial");
    bar[1].front = true;
    bar[0].front = false;
    g.notifyChanged();
    g.showWindow(WindowId::Dialup);
    // Read again after the dial-up window, because only connected() sets online; ip takes the
    // provider chosen in activate.
    if (view().online) {
        view().ip = view().myIp;
        g.notifyChanged();
    }
}

void Console::connected()
{
    ConsoleView &v = view();
    // The clock timer starts here, so online hours are counted only from a successful connection.
    v.online = true;
    v.clockTimer = true;
    v.readout = QStringLiteral(" > Выберите программму");
    m_game.notifyChanged();
}

void Console::startProgram(int program)
{
    Game &g = m_game;
    ConsoleView &v = view();
    const int slot = slotOf(program);
    // Unknown or disabled programs are ignored without clearing anything.
    if (slot < 0 || !v.enabled[size_t(slot)])
        return;
    // Cleared before the checks, so a refused start leaves an empty read-out at stage 0.
    v.readout.clear();
    v.stage = 0;
    v.proxySetup = false;
    v.hackTimer = false;
    g.notifyChanged();
    // Program 20 is the only one that runs off line.
    if (!v.online && program != 20) {
        g.platform().messageBox(QStringLiteral("Вы не сможете запускать программы, пока не выйдете в интернет"),
                                mb::Critical, QStringLiteral("Сеть недоступна"));
        return;
    }
    if (program == 10 && g.state().computer.osCode != 6) {
        g.platform().messageBox(QStringLiteral("Эта программа работает только из под OpenBSD!"),
                                mb::Exclamation, QStringLiteral("Программа не запускается"));
        return;
    }
    const Program &p = ProgramTable[slot];
    if (g.figures().status < p.knowledge) {
        g.platform().messageBox(
            QStringLiteral("Для пользования этой программой вы должны иметь, как минимум %1% опыта")
                .arg(p.knowledge),
            mb::Exclamation, QStringLiteral("Не умею!"));
        return;
    }
    g.clickSound();
    // The stage becomes the program number, which stageTick switches on after the first submit.
    v.stage = program;
    v.readout = QString::fromUtf8(p.caption) + QStringLiteral("\r\n-------------\r\n")
                + QString::fromUtf8(p.question);
    g.notifyChanged();
}

bool Console::editCommand(const QString &text)
{
    // Text refused by savableText leaves the command unchanged and returns false; accepted text is
    // cut to CommandLength.
    if (!savableText(text))
        return false;
    view().command = text.left(CommandLength);
    m_game.sound(Sound::Type);
    return true;
}

void Console::submit()
{
    Game &g = m_game;
    ConsoleView &v = view();
    g.clickSound();
    // Input is ignored while a stage tick is pending.
    if (v.hackTimer)
        return;
    // Upper-cased, so every comparison below and in stageTick is case-insensitive.
    const QString input = v.command.toUpper();
    // HELP works in any state and cancels a running stage.
    if (input == QStringLiteral("HELP")) {
        v.readout = (v.online ? QString() : Offline + QStringLiteral("\r\n"))
                    + QStringLiteral(" > Большинство программ для взлома вы можете скачать с сайта ")
                    + names::hackToolsAddress()
                    + QStringLiteral("\r\nВ командной строке вам придётся вводить E-mail'ы, IP-адреса, "
                                     "подтверждать действия программ и т.д.\r\nНе забывайте о собственной "
                                     "безопасности - после каждого выхода в интернет запускайте DudavIvudu r3.1");
        v.stage = 0;
        v.hackTimer = false;
        g.notifyChanged();
        return;
    }
    // Only a stage that has asked and is not finished takes input.
    if (!waiting())
        return;
    v.readout += QLatin1Char(' ') + input;
    // N cancels the program without a tick.
    if (input == QStringLiteral("N")) {
        v.stage = 0;
        v.readout = QStringLiteral(" > Выберите программу");
        g.notifyChanged();
        return;
    }
    v.param = input;
    // Proxy setup walks 15, 17, 19, 21: after 'O' the stage stays 15 with proxySetup set, so the
    // next entry runs 17, and each later one adds 2 more, storing proxies 0, 1 and 2.
    if (v.stage == 17 || v.stage == 19 || (v.stage == 15 && v.proxySetup))
        v.stage += 2;
    v.hackTimer = true;
    g.notifyChanged();
}

void Console::hackTimerFired()
{
    ConsoleView &v = view();
    if (!v.hackTimer)
        return;
    // The tick runs only when the TimeHold is granted.
    const TimeHold hold(m_game, Tick::Hack);
    if (hold)
        stageTick();
}

void Console::clockTimerFired()
{
    ConsoleView &v = view();
    // No hours pass while the session is loading.
    if (!v.clockTimer || m_game.session().loading)
        return;
    const TimeHold hold(m_game, Tick::ConsoleClock);
    if (hold)
        clockTick();
}

// --- The read-out ------------------------------------------------------------------------------

void Console::append(const QString &line)
{
    view().readout += QStringLiteral("\r\n") + line;
    m_game.notifyChanged();
}

void Console::finish(const QString &line)
{
    // The " > " prefix marks the read-out finished, which makes waiting() false until a new
    // program starts.
    view().readout.prepend(QStringLiteral(" > "));
    append(line);
}

void Console::end()
{
    view().stage = 0;
    view().hackTimer = false;
    m_game.notifyChanged();
}

bool Console::waiting() const
{
    const ConsoleView &v = m_game.session().console;
    // True only when a stage is set, no tick is pending and the read-out has not been finished.
    return v.stage != 0 && !v.hackTimer && !v.readout.startsWith(QStringLiteral(" > "));
}

// A proxy chain set up in stage 16 moves ip off the provider list and so protects the player.
bool Console::unprotected() const { return providers().contains(m_game.session().console.ip); }

// --- The stages --------------------------------------------------------------------------------

QString Console::passwordOf(const QString &drawn, bool assault) const
{
    for (const Band &b : Bands) {
        const char *pw = assault ? b.assault : b.ririze;
        if (*pw && inTextBand(drawn, drawText(b.low), drawText(b.high)))
            return QString::fromUtf8(pw);
    }
    return assault ? AssaultOtherwise : RirizeOtherwise;
}

QStringList Console::assaultPasswords()
{
    QStringList all;
    for (const Band &b : Bands)
        if (*b.assault)
            all << QString::fromUtf8(b.assault);
    return all << AssaultOtherwise;
}

void Console::detected(int fine)
{
    Game &g = m_game;
    ConsoleView &v = view();
    v.readout = QStringLiteral(" > ") + v.readout + QStringLiteral("\r\nСоединение заблокировано");
    // Being caught starts the count whatever the card holds.
    g.startOverdraftCount();
    g.payFromCard(fine);
    v.hackTimer = false;
    g.notifyChanged();
    g.platform().messageBox(
        QStringLiteral("Взлом не удался, но вам повезло - вы договорились, что они не заведут уголовное "
                       "дело, если вы выплатите им через банк %1 рублей! \rОплатите его банку")
            .arg(fine),
        mb::Exclamation, QStringLiteral("Вас засекли!"));
}

void Console::stageTick()
{
    Game &g = m_game;
    ConsoleView &v = view();
    Online &o = g.state().online;
    const int level = g.shell().settings.difficulty;
    // One draw per tick feeds both the detection test and the password bands.
    const double r = g.platform().random();
    const QString drawn = drawText(r);
    auto caught = [&](double threshold) {
        // Detection needs a provider ip, a career other than 2 and r at least the threshold: with
        // threshold 0.6, r = 0.7 is caught and r = 0.5 is not.
        return unprotected() && g.shell().settings.career != 2 && r >= threshold;
    };
    const QString &in = v.param;
    const QString password = QStringLiteral("Пароль - ");

    switch (v.stage) {
    case 1:
        append(QStringLiteral("Поиск POP сервера..."));
        v.stage = 2;
        break;
    case 2: {
        if (caught(0.6)) {
            detected(level == 2 ? 3000 : 5000);
        } else {
            const QString domain = QLatin1Char('@') + names::mailDomain().toUpper();
            bool foreign = false;
            for (const names::PrimaryMail &m : names::foreignPrimaryMails)
                foreign = foreign || in == QString::fromUtf8(m.mail).toUpper();
            // Matches are tried in order: the victim's mailbox, the foreign list, then the
            // player's own; the own mailbox is skipped when mailLogin is empty, which would
            // otherwise match a bare "@DOMAIN".
            if (in == o.victimLogin.toUpper() + domain)
                finish(password + o.victimPassword);
            else if (foreign)
                finish(password + passwordOf(drawn, false));
            else if (!o.mailLogin.isEmpty() && in == o.mailLogin.toUpper() + domain)
                finish(password + OwnPassword);
            else
                finish(QStringLiteral("Ошибка! POP сервер не найден"));
        }
        end();
        break;
    }
    case 5:
        // Six to nine characters is refused with advice; exactly five goes on to the search stage.
        if (isNumeric(in) && in.size() >= 6 && in.size() <= 9) {
            finish(QStringLiteral("Если вы узнаете пароль от этого уина, его владелец всегда сможет вернуть "
                                  "себе этот уин, напомнив на E-mail. Нужно красть пятиначный уин, потому что "
                                  "пароли от таких уинов на e-mail не высылаются... Вам нужен уин 10000\""));
            end();
        } else if (isNumeric(in) && in.size() == 5) {
            append(QStringLiteral("Перебор паролей..."));
            v.stage = 6;
        } else {
            finish(QStringLiteral("Таких уинов не существует"));
            end();
        }
        break;
    case 6:
        if (caught(0.5)) {
            detected(level == 3 ? 15000 : 10000);
        } else if (in == QStringLiteral("10000") && o.stolenUin.isEmpty()) {
            o.stolenUin = in;
            o.stolenUinPassword = passwordOf(drawn, true);
            g.session().icq.uin = in;
            g.session().icq.pass = o.stolenUinPassword;
            finish(password + o.stolenUinPassword);
        } else {
            finish(QStringLiteral("Совпадений не найдено"));
        }
        end();
        break;
    case 10: {
        // At difficulty 3 a provider ip refuses to scan.
        if (unprotected() && level == 3) {
            finish(QStringLiteral("Слишком опасно! Программа будет работать только через цепочку анонимных "
                                  "прокси серверов..."));
            end();
            break;
        }
        append(QStringLiteral("Анализ и сбор информации о сервере..."));
        // The player's own addresses trigger the firewall question first.
        const bool ownMachine = in == v.myIp || in == v.ip
                                || (in == Localhost && g.firewallIcon());
        if (ownMachine) {
            const std::optional<int> answer = runQuestion().ask(
                QStringLiteral("Ваш файрвол засёк подключение к вашему компьютеру с адреса ") + v.ip
                    + QStringLiteral(".\n\nБлокировать соединение?"),
                mb::YesNo | mb::Question, QStringLiteral("Отчёт InternetSecurity"));
            // With no answer the stage stays 10 and the hack timer stays on.
            if (!answer)
                break;
            if (answer == mb::AnswerYes) {
                finish(QStringLiteral("Соединение блокировано"));
                end();
                break;
            }
        }
        // hackTimer stays on, so the next tick runs the scan result.
        v.stage = 18;
        break;
    }
    case 18: {
        const Clock &c = g.shell().clock;
        // The finishing time comes from the shell clock, each field padded to two digits.
        const QString done = QStringLiteral("Сканирование завершено ") + twoDigits(c.hour)
                             + QLatin1Char(':') + twoDigits(c.minutes) + QStringLiteral("\r\n");
        const QStringList clean{militaryServers()[0], militaryServers()[1], militaryServers()[4],
                                militaryServers()[3], Localhost, v.ip, v.myIp, o.proxyAddress[0],
                                o.proxyAddress[1], o.proxyAddress[2]};
        if (clean.contains(in)) {
            finish(done + QStringLiteral("Уязвимостей не обнаружено."));
        } else if (in == Vulnerable) {
            finish(done + QStringLiteral("ОС - MS Windows NT 4.0 Pentagon Edition. Service Pack 7\r\n"
                                         "ВНИМАНИЕ! Обнаружена узвимость: возможно удалённое выполнение "
                                         "команд через Windows Help :)"));
            if (level == 3)
                o.consoleFlag = QStringLiteral("1");
        } else {
            finish(QStringLiteral("Хост не найден"));
        }
        end();
        break;
    }
    case 15:
        if (in == QStringLiteral("Y")) {
            append(QStringLiteral("Проверка работы с proxy серверами..."));
            v.stage = 16;
        } else if (in == QStringLiteral("O")) {
            append(QStringLiteral("Введите первый прокси сервер:"));
            // 'O' stops the timer but keeps stage 15, so submit's proxySetup branch can move it to
            // 17.
            v.hackTimer = false;
            v.proxySetup = true;
        } else {
            finish(QStringLiteral("Нужно было ввести либо 'O' либо 'Y'"));
            end();
        }
        break;
    case 16:
        // All three entered proxies must equal the stored ones; then both ips become the third
        // proxy, which takes them off the provider list.
        if (o.proxyIn == o.proxyAddress) {
            v.myIp = o.proxyIn[2];
            v.ip = v.myIp;
            finish(QStringLiteral("Соединение через цепочку анонимных прокси серверов установлено!"));
        } else {
            finish(QStringLiteral("Ошибка соединения! Прокси сервера настроены неправильно. Перезапустите "
                                  "программу с параметром 'O'"));
        }
        end();
        break;
    case 17:
        o.proxyIn[0] = in;
        append(QStringLiteral("Введите второй прокси сервер:"));
        v.hackTimer = false;
        break;
    case 19:
        o.proxyIn[1] = in;
        append(QStringLiteral("Введите третий прокси сервер:"));
        v.hackTimer = false;
        break;
    case 21:
        o.proxyIn[2] = in;
        finish(QStringLiteral("Прокси сервера настроены"));
        end();
        break;
    case 20: {
        Figures &f = g.figures();
        // Disc space is kept in halves; the compile needs at least one whole unit and uses it,
        // storing (disc - 1) * 2 halves clamped to the range, and adds 1000 to other within Stock.
        const qint64 disc = wholeOfHalves(f.discHalves);
        if (in != QStringLiteral("Y")) {
            finish(QStringLiteral("Нужно было ввести 'Y'"));
        } else if (g.state().computer.languageProgram != 6) {
            finish(QStringLiteral("Нужен компилятор C++"));
        } else if (disc == 0) {
            finish(QStringLiteral("Недостаточно места на жёстком диске. Компиляция отменена."));
        } else {
            finish(QStringLiteral("Компиляция прошла успешно. Выходной файл - JD_exploit"));
            o.consoleProgram[25] = true;
            v.captions[5] = programCaption(25);
            v.enabled[5] = true;
            f.discHalves = ranges::DiscHalves.clamp((disc - 1) * 2);
            moveWithin(f.other, 1000, ranges::Stock);
        }
        end();
        break;
    }
    case 25:
    case 26:
    case 27:
    case 28:
        // Stages 25 to 28 keep their own state; ordersStage decides when they end.
        ordersStage();
        break;
    default:
        break;
    }
    g.notifyChanged();
}

// The military server's orders (ordersStage, giveOrder) are in orders.cpp.

// --- The online clock --------------------------------------------------------------------------

void Console::clockTick()
{
    Game &g = m_game;
    Shell &sh = g.shell();
    // With one hour left the line drops before the count would reach zero.
    if (sh.figures.oclock == 1) {
        g.platform().messageBox(QStringLiteral("Связь внезапно оборвалась"), mb::Critical,
                                QStringLiteral("Нет связи"));
        g.xackerOffline();
        // A lost trial has ended the program: the rest of the tick never runs.
        if (g.session().ended)
            return;
    }
    // Each tick spends one online hour and moves the shell clock on one hour; at 24 the game clock
    // takes a full tick.
    moveWithin(sh.figures.oclock, -1, ranges::OnlineHours);
    sh.clock.hour += 1;
    g.notifyChanged();
    if (sh.clock.hour >= 24)
        g.clock().tick();
    g.notifyChanged();
}

// --- Going off line ----------------------------------------------------------------------------

void Game::xackerOffline()
{
    ConsoleView &v = m_session.console;
    v.clockTimer = false;
    v.hackTimer = false;
    v.readout = Offline;
    v.ip = Localhost;
    v.online = false;
    // Orders shown on the military server are forgotten with the connection.
    v.ordersShown.fill(false);
    // A download shown over the console keeps it on screen.
    if (!isVisible(WindowId::Install))
        v.open = false;
    // The command line is preset to help for the next session.
    v.command = QStringLiteral("help");
    notifyChanged();
    QString &flag = m_state.online.consoleFlag;
    // The vulnerability found in stage 18 is announced once; the flag is then set to "0".
    if (flag == QStringLiteral("1")) {
        flag = QStringLiteral("0");
        platform().messageBox(
            QStringLiteral("Вы нашли уязвимость на одном из хостов Пентагона! Теперь для неё нужно найти "
                           "эксплоит\r\n\r\nПопробуйте поговорить с членами вашей хак-группы, может у них есть "
                           "эксплоит для удалённого выполнения команд в Windows Help?! ;)"),
            mb::Information, QStringLiteral("Поздравляем!"));
    }
    // A pending order tag stops the clock and opens the trial window; with none the clock resumes.
    if (!v.orderTag.isEmpty()) {
        clock().suspend();
        // Without a trial window the game goes on.
        if (!showWindow(WindowId::Sud))
            clock().resume();
    } else {
        clock().resume();
    }
    // Removes taskbar button 0, which stood for the console.
    desktop().clearTaskButton(0);
}

} // namespace core
