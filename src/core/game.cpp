/*
 * Game is the hub the rest of the rules share. It builds one object per area of the game, each
 * handed the Game itself, and offers them common services: window requests, message boxes, sounds,
 * the notification strip and card payments. It also answers the main window with the text of each
 * figure label, the geometry of the four fold-out panels and the balance rows. It provides the
 * start window's texts and performs the new game's set-up. Most state changes here end by emitting
 * changed so views redraw after each step; the strip has its own stripChanged signal.
 */
#include "game.h"
#include "ticks.h"

#include <utility>

#include "city/house.h"
#include "city/interior.h"
#include "city/bank.h"
#include "city/hobby.h"
#include "city/race.h"
#include "city/shops.h"
#include "computer/documents.h"
#include "computer/computers.h"
#include "computer/programs.h"
#include "city/study.h"
#include "city/work.h"
#include "online/browser.h"
#include "online/console.h"
#include "online/messenger.h"
#include "online/story.h"
#include "online/trial.h"
#include "savegames/saves.h"
#include "text.h"
#include "shell/careers.h"
#include "shell/cheats.h"
#include "shell/clock.h"
#include "shell/days.h"
#include "shell/desktop.h"
#include "shell/events.h"
#include "shell/menu.h"
#include "shell/offers.h"
#include "shell/startmenu.h"
#include "shell/tutorial.h"

#include <QDir>
#include <QHash>
#include <cmath>
#include <functional>

namespace core {

// Maps each sound to the name the platform plays; a value outside the enum gives an empty name.
QString soundName(Sound s)
{
    switch (s) {
    case Sound::Notify: return QStringLiteral("Notify");
    case Sound::Cash: return QStringLiteral("Cash");
    case Sound::Applause: return QStringLiteral("Applause");
    case Sound::Bim: return QStringLiteral("Bim");
    case Sound::Cheats: return QStringLiteral("Cheats");
    case Sound::Type: return QStringLiteral("Type");
    case Sound::Niam: return QStringLiteral("Niam");
    case Sound::Command: return QStringLiteral("Command");
    case Sound::Car: return QStringLiteral("Car");
    }
    return QString();
}

// The platform wrapper gets two callbacks: one that emits changed, and one that reports whether
// the session has ended. Each area object is handed *this while Game is itself still being
// constructed.
Game::Game(Platform &platform, QObject *parent)
    : QObject(parent), m_platform(platform, [this] { emit changed(); }, [this] { return m_session.ended; }), m_clock(std::make_unique<GameClock>(*this)),
      m_menu(std::make_unique<MainMenu>(*this)), m_days(std::make_unique<Days>(*this)),
      m_events(std::make_unique<Events>(*this)), m_offers(std::make_unique<Offers>(*this)),
      m_desktop(std::make_unique<Desktop>(*this)), m_shops(std::make_unique<Shops>(*this)),
      m_computers(std::make_unique<Computers>(*this)),
      m_tutorial(std::make_unique<Tutorial>(*this)), m_startMenu(std::make_unique<StartMenu>(*this)),
      m_cheats(std::make_unique<Cheats>(*this)),
      m_work(std::make_unique<Work>(*this)), m_study(std::make_unique<Study>(*this)),
      m_house(std::make_unique<House>(*this)), m_interior(std::make_unique<Interior>(*this)),
      m_bank(std::make_unique<Banking>(*this)),
      m_hobby(std::make_unique<Hobby>(*this)), m_race(std::make_unique<Race>(*this)),
      m_programs(std::make_unique<Programs>(*this)),
      m_browser(std::make_unique<Browser>(*this)),
      m_documents(std::make_unique<Documents>(*this)),
      m_console(std::make_unique<Console>(*this)),
      m_saves(std::make_unique<SaveGames>(*this))
{
}

// Defined here, where the included headers complete the types the unique_ptr members hold, so
// those objects can be destroyed.
Game::~Game() = default;

// Refuses once the session has ended. Views are refreshed first, then the request goes out as a
// signal and handled tells whether any receiver showed the window; with no receiver it stays
// false.
bool Game::showWindow(WindowId id)
{
    if (m_session.ended)
        return false;
    bool handled = false;
    emit changed();
    // The held flag is cleared while receivers handle the request and is put back to its earlier
    // value afterwards, whatever a receiver set it to.
    const bool held = std::exchange(m_time.held, false);
    emit windowRequested(id, &handled);
    m_time.held = held;
    return handled;
}

void Game::closeCityWindow(std::optional<Sound> sound)
{
    if (sound)
        this->sound(*sound);
    m_desktop->clearTaskButton(0);
}

// --- Figures -------------------------------------------------------------------------------

QString Game::jobTitle() const
{
    const Figures &f = figures();
    // A negative rung means no job, shown as an empty caption.
    if (f.jobRung < 0)
        return QString();
    return rungTitle(shell().settings.career, f.jobRung);
}

QString Game::wifeCaption() const
{
    return shell().settings.playerSex ? QStringLiteral("Отношения с женой (в %)")
                                      : QStringLiteral("Отношения с мужем (в %)");
}

// The labels the main window fills through figureText; each has an answer there, from the table,
// the clock or the balance rows.
QStringList Game::figureLabels()
{
    return {QStringLiteral("lblMoneyD"),    QStringLiteral("lblWebMoneyD"),
            QStringLiteral("lblEatD"),      QStringLiteral("lblOkD"),
            QStringLiteral("lblSexD"),      QStringLiteral("lblIntellectD"),
            QStringLiteral("lblJob1D"),     QStringLiteral("lblJob2D"),
            QStringLiteral("lblStatusD"),   QStringLiteral("lblTeechD"),
            QStringLiteral("lblEnglishD"),  QStringLiteral("lblEng"),
            QStringLiteral("lblLookLikeD"), QStringLiteral("lblHouseD"),
            QStringLiteral("lblRoomsD"),    QStringLiteral("lblCookingD"),
            QStringLiteral("lblWCD"),       QStringLiteral("LblMetrD"),
            QStringLiteral("lblM2D"),       QStringLiteral("lblCarD"),
            QStringLiteral("lblWifeD"),     QStringLiteral("lblWindowsD"),
            QStringLiteral("lblGraficaD"),  QStringLiteral("lblProgramsD"),
            QStringLiteral("lblInetD"),     QStringLiteral("lblPD"),
            QStringLiteral("lblDiscD"),     QStringLiteral("lblOtherD"),
            QStringLiteral("lblPrD"),       QStringLiteral("lblModD"),
            QStringLiteral("lblBD"),        QStringLiteral("lblOclockD"),
            QStringLiteral("lblTime1D"),    QStringLiteral("lblTime2D"),
            QStringLiteral("lblDay"),       QStringLiteral("lblMonth"),
            QStringLiteral("lblYear"),      QStringLiteral("lblSpeed"),
            QStringLiteral("lbl1d"),        QStringLiteral("lbl2d"),
            QStringLiteral("lbl3d"),        QStringLiteral("lbl4d"),
            QStringLiteral("lbl5d"),        QStringLiteral("lbl6d"),
            QStringLiteral("lbl7d"),        QStringLiteral("lbl8d"),
            QStringLiteral("lbl9d")};
}

QString Game::figureText(const QString &label) const
{
    const Clock &c = shell().clock;
    // Built once on the first call; the lambdas take the Game as a parameter instead of capturing
    // it, so the shared static table serves any instance.
    static const QHash<QString, std::function<QString(const Game &)>> table = {
        {QStringLiteral("lblMoneyD"), [](const Game &g) { return num(g.figures().money); }},
        {QStringLiteral("lblWebMoneyD"), [](const Game &g) { return num(g.figures().webMoney); }},
        {QStringLiteral("lblEatD"), [](const Game &g) { return num(g.figures().eat); }},
        {QStringLiteral("lblOkD"), [](const Game &g) { return num(g.figures().ok); }},
        {QStringLiteral("lblSexD"), [](const Game &g) { return num(g.figures().sex); }},
        {QStringLiteral("lblIntellectD"),
         [](const Game &g) { return halvesText(g.figures().intellectHalves); }},
        {QStringLiteral("lblJob1D"), [](const Game &g) { return g.jobTitle(); }},
        {QStringLiteral("lblJob2D"), [](const Game &g) { return g.figures().job2; }},
        {QStringLiteral("lblStatusD"), [](const Game &g) { return num(g.figures().status); }},
        {QStringLiteral("lblTeechD"), [](const Game &g) { return g.figures().teech; }},
        {QStringLiteral("lblEnglishD"), [](const Game &g) { return g.figures().english; }},
        {QStringLiteral("lblEng"), [](const Game &g) { return num(g.figures().eng); }},
        {QStringLiteral("lblLookLikeD"), [](const Game &g) { return g.figures().lookLike; }},
        {QStringLiteral("lblHouseD"), [](const Game &g) { return g.figures().house; }},
        {QStringLiteral("lblRoomsD"), [](const Game &g) { return g.figures().rooms; }},
        {QStringLiteral("lblCookingD"), [](const Game &g) { return g.figures().cooking; }},
        {QStringLiteral("lblWCD"), [](const Game &g) { return g.figures().wc; }},
        {QStringLiteral("LblMetrD"), [](const Game &g) { return num(g.figures().metr); }},
        {QStringLiteral("lblM2D"), [](const Game &g) { return num(g.figures().m2); }},
        {QStringLiteral("lblCarD"), [](const Game &g) { return g.figures().car; }},
        {QStringLiteral("lblWifeD"), [](const Game &g) { return g.figures().wife; }},
        {QStringLiteral("lblWindowsD"), [](const Game &g) { return g.figures().windows; }},
        {QStringLiteral("lblGraficaD"), [](const Game &g) { return g.figures().grafica; }},
        {QStringLiteral("lblProgramsD"), [](const Game &g) { return g.figures().programs; }},
        {QStringLiteral("lblInetD"), [](const Game &g) { return g.figures().inet; }},
        {QStringLiteral("lblPD"),
         [](const Game &g) { return pointsText(int(g.state().computer.power)); }},
        {QStringLiteral("lblDiscD"), [](const Game &g) { return halvesText(g.figures().discHalves); }},
        {QStringLiteral("lblOtherD"), [](const Game &g) { return num(g.figures().other); }},
        {QStringLiteral("lblPrD"), [](const Game &g) { return g.figures().pr; }},
        {QStringLiteral("lblModD"), [](const Game &g) { return g.figures().mod; }},
        {QStringLiteral("lblBD"), [](const Game &g) { return num(g.figures().blanks); }},
        {QStringLiteral("lblOclockD"), [](const Game &g) { return num(g.figures().oclock); }},
    };
    // The table is checked first, then the clock labels, then the balance rows; any other label
    // gives an empty text.
    if (const auto it = table.constFind(label); it != table.constEnd())
        return it.value()(*this);
    if (label == QLatin1String("lblTime1D"))
        return twoDigits(c.hour);
    if (label == QLatin1String("lblTime2D"))
        return twoDigits(c.minutes);
    if (label == QLatin1String("lblDay"))
        return twoDigits(c.day);
    if (label == QLatin1String("lblMonth"))
        return twoDigits(c.month);
    if (label == QLatin1String("lblYear"))
        return twoDigits(c.year);
    if (label == QLatin1String("lblSpeed"))
        return num(c.speed);
    // lbl1d to lbl9d show balance rows 0 to 8: lbl3d reads the digit 3 and returns balanceRows[2].
    // A non-digit gives digitValue -1 and falls through to the empty text.
    if (label.size() == 5 && label.startsWith(QLatin1String("lbl")) && label.endsWith(QLatin1Char('d'))) {
        const int row = label[3].digitValue();
        if (row >= 1 && row <= 9)
            return shell().balanceRows[size_t(row - 1)];
    }
    return QString();
}

// --- Start window ----------------------------------------------------------------------------

QStringList Game::levelNames()
{
    // The index of each entry is the difficulty level the other start-window functions take.
    return {QStringLiteral("Тренировка - ученик"), QStringLiteral("Оч. легко - Немного батя"),
            QStringLiteral("Легко - Script Kiddy"), QStringLiteral("Нормально - Black Hat!")};
}

QString Game::levelDescription(int level)
{
    switch (level) {
    case 0:
        return QStringLiteral("  За короткий срок вы научитесь принципу игры. В тренировочном уровне вам будут даны подсказки, но вы не можете пройти игру и почти все возможности для вас будут закрыты.");
    case 1:
        return QStringLiteral("  Многие возможности закрыты, почти все виды взлома недоступны. Стартовая сумма - 3000 р, 500 р на кредитке. Накопить денег для отмазы от тюрьмы нужно 1 000 000 р, 1 промеж. цель, 1 главная. Не рекомендуется.");
    case 2:
        return QStringLiteral("  Открыты все возможности игры, но некоторые виды взлома недоступны. Старт. сумма - 1500 р. Денег для отмазы от тюрьмы нужно 2 000 000 р, 2 промежуточные цели, 1 главная. Не рекомендуется.");
    case 3:
        return QStringLiteral("  Все возможности игры и виды взлома открыты. Старт. сумма - 500 р, многие цены завышены. Играть очень интересно. Денег для отмазы от тюрьмы нужно 3 000 000, 3 промеж. цели, 1 главная. Рекомендуется.");
    }
    return QString();
}

QString Game::careerDescription(int career)
{
    switch (career) {
    case 0:
        return QStringLiteral("  В начале у вас будет малая зарплата, по мере повышения по работе она будет увеличиваться. Налоги обычные");
    case 1:
        return QStringLiteral("  Ваша зарплата очень высока, но зарабатываете эти деньги вы не честно, обманывая людей, поэтому, кроме обычных налогов, придётся платить взятку, чтобы вас не посадили");
    case 2:
        return QStringLiteral("  Ваша зарплата будет низка, но главное ваше преимущество состоит в том, что вы сможете халявить с налогами и немного переступать закон (например, проводить небольшие взломы или торговать пиратскими дисками).");
    case 3:
        return QStringLiteral("  У вас будет всё время копеечная зарплата (кроме последней работы), ваше главное преимущество - возможность не платить налоги. Для тех, кто готов проходить игру очень долго.");
    case 4:
        return QStringLiteral("  Обычная зарплата, обычные налоги. Но, в отличичие от торговой карьеры, вам могут сделать льготы, т.к ваша работа опасна");
    }
    return QString();
}

// Never is always the first entry; harder levels offer fewer intervals, and level 0 or an unknown
// level offers only Never.
QStringList Game::autosaveEntries(int level)
{
    QStringList l{QStringLiteral("Никогда")};
    switch (level) {
    case 1:
        l << QStringLiteral("2 мин.") << QStringLiteral("5 мин.") << QStringLiteral("10 мин.")
          << QStringLiteral("15 мин.") << QStringLiteral("20 мин.");
        break;
    case 2:
        l << QStringLiteral("10 мин.") << QStringLiteral("15 мин.") << QStringLiteral("20 мин.");
        break;
    case 3:
        l << QStringLiteral("20 мин.");
        break;
    default:
        break;
    }
    return l;
}

// Two autosave files can be chosen only on levels 1 and 2.
bool Game::twoFilesAllowed(int level) { return level == 1 || level == 2; }

QString Game::newGameHint()
{
    return QStringLiteral("  Укажите свой ник и пол, а также вторую карьеру (помимо работы в интернете). Если вы играете в первый раз НАСТОЯТЕЛЬНО рекомендуется выбрать уровень сложности 'Тренировка'");
}

QString Game::loadHint()
{
    return QStringLiteral("  Выберите сохранённую игру и нажмите кнопку 'Начать'");
}

// Level 1 has its own first paragraph, which also mentions the credit card, while levels 2 and 3
// share first. Any other level, training included, gets an empty intro.
QString Game::introText(int level)
{
    const QString tail = QStringLiteral("И не вздумайте вырубать игру до того, как её пройдёте: поначалу быть может неинтересно... до того, как у вас появится интернет. Хе-хе.");
    const QString nl = QStringLiteral("\n");
    if (level == 1)
        return QStringLiteral("Вам 17 лет и вы только что закончили школу. Для получения дальнейшего образования родители отправили вас в другой город и дали вам немного денег в наличных и ещё меньше на кредитной карте. Всё, что у вас есть ещё: старенький компьютер с Windows 95, комната в общежитии и нулевой счёт в банке, заботливо открытый для вас родителями. Что делать? Всё зависит от вас: пропить все деньги и погрязнуть в долгах или получить хорошую работу и звание Шпындрика за своё кибер-могущество? Ваша судьба в ваших же руках...")
               + nl
               + QStringLiteral("Вы патриот и своей главною целью жизни вы считаете взломать сервер Пентагона, но прежде, чем это сделать, вы хотите накопить 1 000 000 рублей, чтобы можно было дать взятку. Удачи! ")
               + tail;
    const QString first = QStringLiteral("Вам 17 лет и вы только что закончили школу. Для получения дальнейшего образования родители отправили вас в другой город и дали вам немного денег. Всё, что у вас есть ещё: старенький компьютер с Windows 95, комната в общежитии и нулевой счёт в банке, заботливо открытый для вас родителями. Что делать? Всё зависит от вас: пропить все деньги и погрязнуть в долгах или получить хорошую работу и звание Шпындрика за своё кибер-могущество? Ваша судьба в ваших же руках...");
    if (level == 2)
        return first + nl
               + QStringLiteral("Вы патриот и своей главною целью жизни вы считаете взломать сервер Пентагона. Прежде, чем это сделать, вы поставили себе две промежуточные цели, которые могли бы помочь в достижении основной. Накопить 2 000 000 рублей, чтобы можно было дать взятку и найти жену, чтобы она помогла вас отмазать. Кроме того, если вас поймают, могут пощадить, мол, семья есть и всё такое. Эти цели придётся выполнять последовательно, хотя начинать копить два миллиона можно с самого начала. Удачи!")
               + tail;
    if (level == 3)
        return first + nl
               + QStringLiteral("Вы патриот и своей главною целью жизни вы считаете взломать сервер Пентагона. Прежде, чем это сделать, вы поставили себе три промежуточные цели, которые могли бы помочь в достижении основной. Накопить 3 000 000 рублей, чтобы можно дать взятку, найти жену, чтобы она помогла вас отмазать, кроме того, если вас поймают, могут пощадить, мол, семья есть и всё такое")
               + QStringLiteral(", и вступить в знаменитую хакерскую группу, чтобы они помогли вам во взломе. Эти цели придётся выполнять последовательно, хотя начинать копить три миллиона можно с самого начала. Удачи!");
    return QString();
}

QString Game::trainingHint()
{
    return QStringLiteral("Итак, перед вами главное окно игры, отсюда вы можете попадать в другие окна, менять основные настройки и смотреть свои данные. Для начала посмотрите свои данные, нажав любое из четырёх менюшек внизу спарва экрана.");
}

// With an empty name nothing changes; the player gets a message and false tells the caller the
// start window stays.
bool Game::newGame(const NewGameChoice &choice)
{
    if (choice.name.isEmpty()) {
        m_platform.messageBox(QStringLiteral("Введите свой ник!"), mb::Exclamation,
                              QStringLiteral("Введите ник"));
        return false;
    }
    Shell &sh = shell();
    Figures &f = sh.figures;
    // The difficulty is stored before any level's set-up runs, since writeNews, called for
    // training below, reads it.
    sh.settings.difficulty = choice.level;
    emit mainWindowShowRequested();

    // Shows the intro box after a level's figures are set and changed has been emitted, so the
    // main window behind it already shows them.
    auto intro = [this, &choice] {
        // The locked entries are grey already under the box; the start window is still
        // up, so the rules only switch entries off here.
        m_menu->applyAccess();
        m_platform.messageBox(introText(choice.level), mb::Information,
                              QStringLiteral("Начало игры"));
    };
    switch (choice.level) {
    // Training turns pause and every menu entry off, puts the strip in training mode and sets a
    // 5000 ms clock interval; the hint goes to the strip instead of an intro box, and the tutorial
    // starts at step 0.
    case 0:
        sh.clock.pauseEnabled = false;
        sh.strip.training = true;
        f.ok = 50;
        f.eat = 50;
        sh.menuEnabled.fill(false);
        f.money = 200000;
        sh.clock.intervalMs = 5000;
        sh.tutorialTag = QStringLiteral("0");
        emit changed();
        writeNews(trainingHint(), 100, mb::Critical);
        break;
    case 1:
        f.money = 3000;
        f.webMoney = 500;
        emit changed();
        intro();
        // Level 1 also opens three search categories, added after the intro box has been shown.
        m_state.online.searchCategories << QStringLiteral("Разное")
                                        << QStringLiteral("Общение в сети")
                                        << QStringLiteral("Железо");
        break;
    case 2:
        f.money = 1500;
        emit changed();
        intro();
        break;
    case 3:
        f.money = 500;
        f.ok = 50;
        f.eat = 50;
        sh.clock.speedDownEnabled = false;
        emit changed();
        intro();
        break;
    // An unknown level keeps the default figures but still starts the clock and stores the
    // settings below.
    default:
        break;
    }
    sh.clock.enabled = true;
    emit startWindowHideRequested();

    sh.settings.playerSex = choice.male;
    sh.settings.career = choice.career;
    // The nickname is cut to NameLength characters.
    sh.settings.playerName = choice.name.left(NameLength);
    // Choosing two files starts autosave in slot 1, otherwise slot 0.
    sh.settings.autosaveSlot = choice.twoFiles ? 1 : 0;
    sh.settings.autosaveMode = choice.autosaveMode;

    // Every new game starts on rung 0 of the chosen career with that rung's salary.
    f.jobRung = 0;
    sh.jobSalary = rungSalary(choice.career, 0);
    // The entries with access rules show what the rules give from the start.
    m_menu->updateAccess();
    emit changed();
    return true;
}

void Game::openPlaylist()
{
    // The playlist and the help file are found relative to the platform's data folder.
    m_platform.openFile(QDir(m_platform.dataFolder()).filePath(QStringLiteral("music/Music.m3u")));
}

void Game::openHelp()
{
    // Plays the command sound, then opens the same file as openHelpFile.
    sound(Sound::Command);
    openHelpFile();
}

void Game::openHelpFile()
{
    m_platform.openFile(QDir(m_platform.dataFolder()).filePath(QStringLiteral("Help.html")));
}

void Game::exitProgram() { m_platform.quit(); }

// Unlike exitProgram, marks the session ended first, so showWindow refuses further windows and the
// platform's ended callback reports true, and stops the clock before quitting.
void Game::endProgram()
{
    m_session.ended = true;
    m_state.shell.clock.enabled = false;
    m_platform.quit();
}

// --- Notification strip ----------------------------------------------------------------------

void Game::writeNews(const QString &text, int height, int icon)
{
    // When the main window is blocked or the strip is still counting, and the Snow window is not
    // showing, the news goes to a message box instead of the strip. Training always uses the
    // strip. The autosave notice is dropped rather than boxed.
    Shell &sh = shell();
    const bool busy = m_platform.mainWindowBlocked() || sh.strip.counting;
    if (busy && !m_session.isVisible(WindowId::Snow) && sh.settings.difficulty != 0) {
        if (text != QStringLiteral("Автосохранение прошло успешно"))
            m_platform.messageBox(text, icon, QStringLiteral("Сообщение"));
        return;
    }
    // The strip counts down only outside training, so in training it stays until closed.
    sh.strip.visible = true;
    sh.strip.text = text;
    sh.strip.height = height;
    if (sh.settings.difficulty != 0)
        sh.strip.counting = true;
    emit stripChanged();
}

void Game::stripTick()
{
    Strip &s = shell().strip;
    if (!s.counting)
        return;
    // The tick is skipped while the TimeHold evaluates false.
    const TimeHold hold(*this, Tick::Strip);
    if (!hold)
        return;
    // From a countdown of 8 the strip hides on the eighth counted tick, and the countdown is reset
    // to 8 for the next message.
    s.countdown -= 1;
    if (s.countdown <= 0) {
        s.counting = false;
        s.countdown = 8;
        s.visible = false;
    }
    emit stripChanged();
}

void Game::closeStrip()
{
    sound(Sound::Cheats);
    Strip &s = shell().strip;
    s.counting = false;
    s.visible = false;
    s.countdown = 8;
    // Training mode is taken again from the difficulty; it decides the button caption below.
    s.training = shell().settings.difficulty == 0;
    emit stripChanged();
}

QString Game::stripButtonCaption() const
{
    const Strip &s = shell().strip;
    if (s.training)
        return QStringLiteral("Закрыть");
    // Example: a full countdown shows Закрыть (8 секунд).
    return QStringLiteral("Закрыть (") + QString::number(s.countdown) + QStringLiteral(" секунд)");
}

// --- Panels ------------------------------------------------------------------------------------

bool Game::isPanelHeightOpen(int height)
{
    // The four heights are those of the open rectangles in openPanelGeometry, one per panel.
    return height == 233 || height == 313 || height == 361 || height == 272;
}

QRect Game::openPanelGeometry(int index)
{
    static const QRect open[4] = {{292, 249, 241, 233}, {276, 193, 257, 313}, {404, 120, 249, 361},
                                  {408, 233, 249, 272}};
    // An index outside 0..3 gives a null rectangle.
    return index >= 0 && index <= 3 ? open[index] : QRect();
}

QRect Game::panelGeometry(int index) const
{
    static const QRect tabs[4] = {{420, 457, 113, 25}, {420, 481, 113, 25}, {536, 457, 121, 25},
                                  {536, 481, 121, 24}};
    if (index < 0 || index > 3)
        return QRect();
    // The open panel takes its full rectangle and the others show their tab. When folded, a tab
    // keeps its corner but takes the 113 by 25 size, so tabs 2 and 3 narrow from 121 and tab 3
    // grows from 24 to 25 in height.
    if (shell().openPanel == index)
        return openPanelGeometry(index);
    if (m_session.panelsFolded)
        return QRect(tabs[index].topLeft(), QSize(113, 25));
    return tabs[index];
}

void Game::clickDesktop()
{
    // A desktop click closes the start menu, resetting its bar and highlight, then closes any open
    // panel and folds the tabs.
    if (shell().startMenuOpen) {
        m_desktop->releaseStart();
        shell().startMenuOpen = false;
        m_session.startMenuBar = -1;
        m_session.startMenuLit = -1;
    }
    shell().openPanel = -1;
    m_session.panelsFolded = true;
    emit changed();
}

void Game::clickPanel(int index)
{
    Shell &sh = shell();
    // A click on the open panel closes it; any other panel opens only after everything else has
    // been closed.
    if (sh.openPanel == index) {
        clickDesktop();
    } else {
        clickDesktop();
        // No click sound on day 1.
        if (sh.clock.day != 1)
            sound(Sound::Cheats);
        sh.openPanel = index;
        // Panel 3 shows the balance rows, so they are recomputed just before it opens.
        if (index == 3)
            computeBalance();
    }
    // Any panel click moves the tutorial from step 0 to step 1.
    if (sh.tutorialTag == QLatin1String("0"))
        sh.tutorialTag = QStringLiteral("1");
    emit changed();
}

// Fills the nine rows lbl1d to lbl9d show. In order they are: job salary, net job salary, site
// income, debt growth, deposit growth, tuition, shop credit instalment, the bill and a combined
// figure. Each row is text ending in р.
void Game::computeBalance()
{
    Shell &sh = shell();
    const Settings &st = sh.settings;
    const Bank &bank = m_state.city.bank;
    const Online &online = m_state.online;
    const QString r = QStringLiteral("р");
    auto &rows = sh.balanceRows;

    // The fees that fall due at the next day change.
    qint64 tuition = 0;
    if (m_study->schoolFeeDue())
        tuition += Study::SchoolPrice;
    if (m_study->englishFeeDue())
        tuition += Study::EnglishPrice;

    const bool pirate = figures().jobRung == PirateRung;
    // On the pirate rung the salary is hidden behind question marks.
    rows[0] = pirate ? QStringLiteral("???р") : num(sh.jobSalary) + r;
    rows[1] = num(online.netJobSalary) + r;
    qint64 site = 0;
    if (online.siteRunning())
        site = satSub(satMul(online.siteVisitors, online.bannerTag.isEmpty() ? 5 : 7), 500);
    rows[2] = num(site) + r;
    rows[3] = num(bank.debtGrowth) + r;
    rows[4] = num(bank.depositGrowth) + r;
    rows[5] = num(tuition) + r;
    // A shop credit at 5 days shows no instalment.
    const qint64 credit = sh.shopCreditDays == 5 ? 0 : sh.shopCreditInstalment;
    rows[6] = num(credit) + r;

    qint64 bill = 0;
    // No bill in training or for career 3. Otherwise it is rooms times 300, 600 or 900 by
    // difficulty, plus twice the salary divided by the career factor. Difficulty 2, 3 rooms,
    // career 0 and a salary of 1000 give 1800 + 2000 = 3800; career 1 on difficulty 3 uses the
    // factor 0.5, which doubles the salary part again.
    if (st.career != 3 && st.difficulty != 0) {
        const double rooms = val(figures().rooms);
        const double rate = st.difficulty == 1 ? 300 : st.difficulty == 2 ? 600 : 900;
        double factor = 1.0;
        if (st.career == 1)
            factor = st.difficulty == 3 ? 0.5 : 0.75;
        else if (st.career == 2)
            factor = st.difficulty == 3 ? 1.5 : 2.0;
        bill = satWhole(rooms * rate + double(sh.jobSalary) * 2 / factor);
    }
    rows[7] = num(bill) + r;

    // The average is made of the rows as shown.
    auto back = [&rows](int i) { return wholeVal(rows[size_t(i)]); };
    // Deposit growth, debt growth and the bill are divided by 30 while the other rows count whole;
    // deposit growth and net salary add and the rest subtract.
    qint64 common = satSub(satAdd(back(4) / 30, back(1)), back(3) / 30);
    common = satSub(satSub(satSub(common, back(5)), back(6)), back(7) / 30);
    // With the pirate rung or a running site, job salary and site income are left out and the
    // figure is marked with >. This also means the question-mark row is never read back. Otherwise
    // both are added.
    if (pirate || online.siteRunning())
        rows[8] = QStringLiteral("> ") + num(common) + r;
    else
        rows[8] = num(satAdd(satAdd(common, back(0)), back(2))) + r;
}

// --- The card --------------------------------------------------------------------------------

void Game::payFromCard(qint64 amount)
{
    // The card balance may go negative, and then the overdraft count is started.
    Figures &f = figures();
    f.webMoney = satSub(f.webMoney, amount);
    if (f.webMoney < 0)
        startOverdraftCount();
}

void Game::startOverdraftCount()
{
    // Only a count not yet running is set to 1; a count already under way is left as it is, so a
    // second overdraft does not restart it.
    int &count = shell().cardOverdrawn;
    if (count == 0)
        count = 1;
}

// --- Shared messages and sounds ---------------------------------------------------------------

void Game::noMoneyMsg()
{
    m_platform.messageBox(QStringLiteral("У вас нeт таких денег!"), mb::Exclamation,
                          QStringLiteral("Не хватает денег!"));
}

void Game::cantBuyMsg()
{
    m_platform.messageBox(QStringLiteral("Вы не можете это купить!\rУ вас не хватает денег!"),
                          mb::Exclamation, QStringLiteral("Недостаточно денег!"));
}

void Game::connectionLostMsg()
{
    m_platform.messageBox(QStringLiteral("Удалённое соединение внезапно прервалось"), mb::Critical,
                          QStringLiteral("Связь оборвалась"));
}

void Game::noSpaceMsg()
{
    m_platform.messageBox(
        QStringLiteral("Вы не можете купить кухню/ванную/мебель! В вашем доме не хватает\rсвободного места! Купите новый дом или пристройте к нему комнату!"),
        mb::Exclamation, QStringLiteral("Нет свободного пространства!"));
}

void Game::sound(Sound s)
{
    // Sounds are dropped while soundOff is set; setSoundOff emits changed because the setting
    // lives in the shell state the views read.
    if (!shell().soundOff)
        m_platform.playSound(s);
}

void Game::setSoundOff(bool off)
{
    shell().soundOff = off;
    emit changed();
}

} // namespace core
