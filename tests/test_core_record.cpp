/*
 * Tests the saved-game record: `saves::recordFields` turns a running game into a list of text
 * fields, `joinRecord` joins them with '^', `encodeRecord` makes the file's bytes, and
 * `readRecord` parses fields into a state from `freshState`, returning false to refuse them.
 * `play` puts every saved value off its new-game default, so round trips and single-field edits
 * reach every field. The `Saving` fixture supplies the game, the fake platform and
 * `saveAs`/`loadFrom` on slots. Other tests hold fields at the edges of their ranges, damage whole
 * files, cut records short and check what a load rebuilds: look, taskbar, messenger boxes, menus
 * and shop pages.
 */
#include "core/city/interior.h"
#include "core/city/shops.h"
#include "core/computer/catalogue.h"
#include "core/computer/computers.h"
#include "core/names.h"
#include "core/online/jobboard.h"
#include "core/online/messenger.h"
#include "core/online/state.h"
#include "core/online/story.h"
#include "core/savegames/record.h"
#include "core/savegames/restore.h"
#include "core/savegames/slotfile.h"
#include "core/shell/clock.h"
#include "core/shell/desktop.h"
#include "core/shell/offers.h"
#include "savinggame.h"

#include <QSet>
#include <limits>

namespace saves = core::saves;

namespace {

// A game played into a state where every saved value differs from a new game's.
void play(core::GameState &st)
{
    // Shortcuts into the state; each assignment below is picked to differ from a new game's value,
    // which roundTripOfAPlayedGame checks field by field against a fresh Saving.
    auto &sh = st.shell;
    auto &f = sh.figures;
    auto &city = st.city;
    auto &pc = st.computer;
    auto &on = st.online;
    city.bank.deposit = 12345;
    city.bank.debt = 678;
    // Slot i takes catalogue entry 5*i, so every slot holds a named part different from the start
    // parts.
    for (int i = 0; i < core::SlotCount; ++i)
        pc.parts[size_t(i)] = core::catalogue()[i * 5].name;
    pc.cpuFsb = 13;
    pc.cpuFsbBase = 12;
    pc.cpuClock = 77;
    // Written to field 19 with a decimal comma, as "1,5"; fieldForms checks that form.
    pc.cpuVoltage = 1.5;
    // The four RAM timings, fields 20 to 23; rangeEdges gives their ranges, for example CAS 2 to 4
    // and DRAM 6 to 10.
    pc.ramTiming = {2, 4, 6, 2};
    pc.notebook = core::catalogue()[core::FirstNotebook + 2].name;
    sh.shopCreditInstalment = 150;
    sh.shopCreditDays = 3;
    // fieldForms reads these discs back from field 28 on, last title first, with the unused third
    // place empty.
    city.discsOnSale = QStringList{QStringLiteral("Игры для Unix"), QStringLiteral("ОС'и для Lan")};
    // The owned discs take a new City's sale list, while the sale list above holds two other
    // titles, so both sets of fields differ from a fresh game.
    pc.ownedDiscs = core::City().discsOnSale;
    pc.discTested.fill(true);
    sh.soundOff = true;
    sh.eventDone.fill(true);
    // Settings as one aggregate; the same struct is reached by name in the edge games
    // (autosaveMode, autosaveSlot), and field 76 holds the nick from it.
    sh.settings = {3, 4, QStringLiteral("Вася"), false, 2, 2};
    f.sex = 55;
    // The spouse is kept as text; the reader takes a number from 0 to 100 or "-" for none
    // (captionEdges).
    f.wife = QStringLiteral("70");
    sh.clock.speed = 4;
    sh.eventCooldown = 7;
    sh.demotionCounter = 1;
    f.blanks = 5;
    f.house = QStringLiteral("Монолитный");
    // Rooms with a trailing blank; rangeEdges checks that "1 " to "10 " read as well as the bare
    // numbers.
    f.rooms = QStringLiteral("3 ");
    f.cooking = QStringLiteral("Пластиковая");
    f.wc = QStringLiteral("Роскошная");
    f.metr = 60;
    f.m2 = 20;
    f.car = QStringLiteral("Lamborghini");
    // A large amount to test 64-bit money; the edge games go to the qint64 limits.
    f.money = 987654321;
    f.webMoney = 4321;
    f.eat = 77;
    f.ok = 66;
    f.jobRung = 4;
    f.job2 = QStringLiteral("Web-мастер");
    // Stored as halves, twice the figure: 7 halves stands for 3.5.
    f.discHalves = 7;
    f.other = 1500;
    f.windows = QStringLiteral("Linux RedHat");
    f.grafica = QStringLiteral("Gimp");
    f.programs = QStringLiteral("Kylix");
    f.inet = QStringLiteral("Opera, ISecurity");
    f.oclock = 12;
    sh.clock.hour = 7;
    sh.clock.minutes = 30;
    sh.clock.year = 6;
    sh.clock.month = 3;
    sh.clock.day = 17;
    // 23 halves, written as "11,5"; readingTable's "halves" row reads "11.5" into field 108 and
    // gets the same text back.
    f.intellectHalves = 23;
    const int lefts[4] = {150, 110, 130, 130};   // imgCM, ImgRU, ImgVC, ImgW
    // All four quick icons shown; the record writes them as ImgW, ImgRU, ImgVC, imgCM (fields 113
    // to 116), the reverse of this array, and the one at 150 sets the taskbar start after a load.
    for (int i = 0; i < 4; ++i)
        sh.quickIcons[size_t(i)] = {true, lefts[i]};
    pc.pornFilesLeft = 2;
    pc.hasPornFile.fill(true);
    pc.gamesLeft = 5;
    // Three program flags set in one chain, each a saved Boolean.
    pc.hasTuxracer = pc.hasFreeCraft = pc.hasRetinaLog = true;
    city.clothesLevel = 3;
    sh.autosaveTicks = 9;
    city.raceScore = 4;
    // Engine level 2, engine price, condition and repair price; fieldForms finds the engine by
    // name and both prices with " рублей" in fields 129 to 131. The condition is set again below.
    city.garage = {2, 20000, 80, 500};
    sh.attendEnglish = 3;
    sh.attendSchool = 2;
    sh.bookKnowledgeTarget = 30;
    f.status = 40;
    f.teech = QStringLiteral("Среднее");
    f.english = QStringLiteral("   курс");
    city.studies.bookProgress = 40;
    sh.hackerHintState = 2;
    sh.newMonth = true;
    on.datingTag = QStringLiteral("2");
    on.groupTag = on.memberTag = QStringLiteral("1");
    // Several of these messenger and mail values are overwritten further down; only the last
    // assignment of each ends in the record.
    on.icqFind = QStringLiteral("666666");
    on.icqUin = QStringLiteral("842673215");
    on.icqEmail = QStringLiteral("me@pochtyrka.ru");
    on.icqPassword = QStringLiteral("47015936");
    on.icqTag = QStringLiteral("1");
    on.stolenUin = QStringLiteral("10000");
    on.stolenUinPassword = QStringLiteral("qwerty");
    on.mailLogin = QStringLiteral("me");
    on.victimLetter = QStringLiteral("Ваш уин - 666666");
    on.consoleFlag = QStringLiteral("3");
    city.visitedComputers = city.visitedJob = city.visitedThings = true;
    sh.jobSalary = 1750;
    on.netJobSalary = 3000;
    sh.sideJobFlags.fill(true);
    city.job.piracyNoteShown = true;
    city.job.halturaCaption = core::Job::Searching;
    city.job.halturaEnabled = false;
    // A side job's offer text from the offers table, so field 162 holds text the reader accepts.
    city.job.hal = core::Offers::sideJobOffer(2);
    city.job.recordedDiscs = 12;
    city.job.piracy = true;
    // Three proxy addresses for fields 166 to 168; each is reassigned lower down, so these exact
    // texts are not saved.
    on.proxyAddress = {QStringLiteral("178.213.23.14"), QStringLiteral("178.188.19.98"), QStringLiteral("135.232.16.37")};
    on.victimLogin = QStringLiteral("ZUB");
    on.victimPassword = QStringLiteral("fern58");
    on.mailLetter = QStringLiteral("Привет");
    on.mailLogin = QStringLiteral("vasya");
    on.victimLetter = QStringLiteral("Ваш уин");
    on.stolenUin = QStringLiteral("666666");
    // Overwritten again below; the record keeps the later number and password.
    on.stolenUinPassword = QStringLiteral("kR7%WX$3");
    on.bannersBought = 2;
    on.siteSection = {QStringLiteral("Чат, форум"), QStringLiteral("Куча демок"), QStringLiteral("Баннерообменка")};
    // Every site slot gets the same three captions; the reader takes the number between the fixed
    // text around it (rangeEdges uses profit 212, visitors 216, risk 220).
    for (auto &slot : on.siteFigures)
        slot = {QStringLiteral("Прибыль: 50 руб/день"), QStringLiteral("Посещаемость: 10 чел./день"), QStringLiteral("Риск: 2%")};
    // Three statements of the job board's quiz for job 4, matching the jobs tag set next.
    on.jobQuiz = {core::JobBoard::statement(4, 0), core::JobBoard::statement(4, 1), core::JobBoard::statement(4, 2)};
    on.jobsTag = QStringLiteral("4");
    pc.modemFirmware = 2;
    on.intrusionCount = 1;
    on.siteVisitors = 7;
    sh.orderItem = QStringLiteral("Мультимедийная клавиатура");
    sh.orderNextDay = true;
    on.siteProgress = 3;
    sh.cardOverdrawn = 1;
    on.consoleProgram[20] = on.consoleProgram[25] = true;
    on.consoleFlag = QStringLiteral("3");
    on.proxyIn = {QStringLiteral("1.1.1.1:8080"), QStringLiteral("2.2.2.2"), QStringLiteral("3.3.3.3")};
    // The final stolen number and password; messengerBoxesAndBannerButtons expects exactly this
    // pair in the messenger boxes after a load.
    on.stolenUin = QStringLiteral("10000");
    on.stolenUinPassword = QStringLiteral("9zm471K#");
    on.mailLogin = QStringLiteral("zubr");
    pc.jokesRead = true;
    on.friendTag = QStringLiteral("2");
    on.hackToolBought.fill(true);
    on.programBought.fill(true);
    on.siteRegEnabled = {false, true, true};
    on.bannerTag = QStringLiteral("1");
    on.firmwareBought.fill(true);
    city.boughtItems.fill(true);
    pc.programsTag = true;
    f.eng = 4;
    // Sets the condition again to the same 80 the garage aggregate gave.
    city.garage.condition = 80;
    // Two unused parts, one good, two addresses and one category: fieldForms reads the counts 2,
    // 2, 1, 1 from fields 276 to 279 and the entries from 286 on, in the order parts, goods,
    // addresses, categories.
    pc.unused = QStringList{QStringLiteral("Винт на 500мб"), QStringLiteral("CD-Rom 5x")};
    on.addresses = QStringList{core::names::hostingAddress(), core::names::warezAddress()};
    on.searchCategories = QStringList{QStringLiteral("Разное")};
    on.shopGoods = QStringList{QStringLiteral("Топор")};
    // Last assignment; after it roundTripOfAPlayedGame expects no fixed field left at its fresh
    // value.
    on.shopRestock.fill(true);
}

// Text fields the game writes from its tables or a few marks: a text it writes there, and
// one it never does.
struct TextRow {
    // Row name, used in the data tag of each generated test row.
    const char *name;
    // Index of the record field the row replaces.
    int field;
    const char *accepted;   // read back as written
    // Text the reader must refuse in that field; empty in some rows, so an empty field is also
    // tested.
    const char *refused;
};
// Each row yields two readingTable rows (accepted text read back as written, refused text
// rejected) and one damagedFilesChangeNothing row that writes the refused text into a real file.
// Field 171 appears twice to test its length and its control characters separately.
const TextRow TextRows[] = {
    {"job board's job", 95, "Программист", "Космонавт"},
    {"system", 98, "OpenBSD", "Win 2000"},
    {"graphics program", 99, "Photoshop", "Paint"},
    {"language", 100, "Комп. C/C++", "Java"},
    {"internet programs", 101, "HomeSite, ISecurity", "ISecurity, Opera"},
    {"education", 136, "Неп. высшее", "Аспирантура"},
    {"English", 137, "курс", "Разговорный"},
    {"messenger's own number", 140, "842673215", "123456789"},
    {"stolen number", 142, "666666", "66666"},
    {"messenger's own password", 143, "", "47015937"},
    {"stolen number's password", 144, "%mqkR!&B", "qwerty"},
    {"dating mark", 146, "1", "3"},
    {"group's request", 147, "", "2"},
    {"group member", 148, "", "0"},
    {"messenger's welcome", 149, "0", ""},
    {"side job's button", 160, "Выполнять", "Искать"},
    {"side job's offer", 162, "", "Напишите червя"},
    {"first proxy", 166, "162.207.66.1", "212.206.16.67"},
    {"second proxy", 167, "213.218.154.23", ""},
    {"third proxy", 168, "145.139.15.22", "1.1.1.1"},
    {"victim's login", 169, "SINICHKA", "zub"},
    {"victim's password", 170, "boxkeeper", ""},
    {"mail login: at most nine letters", 171, "жжжжжжжжж", "жжжжжжжжжж"},
    {"mail login: no control characters", 171, "vasya", "vas\tya"},
    {"pending order", 178, "Букет красных роз", "Клавиатура"},
    {"console's mark", 182, "0", "2"},
    {"contact found", 189, "1", "3"},
    {"banner's advertiser", 205, "2", "3"},
    {"first site section", 209, "Платный троян", "Форум"},
    {"third site section", 211, "", "Раздел ссылок"},
    {"first statement", 221, "1) Gif - звуковой формат", "1)"},
    {"a first statement second", 222, "", "1) Gif - звуковой формат"},
};

// Path of the slot file that saveAs(0, "Игра") writes; tests overwrite it to load records of their
// own.
QString fileName(Saving &s) { return s.file(QStringLiteral("Игра.svh")); }

// qint64 limits for the money, deposit and debt edges.
constexpr qint64 Top64 = std::numeric_limits<qint64>::max();
constexpr qint64 Bottom64 = std::numeric_limits<qint64>::min();
// int's maximum, written out; also used doubled for halves.
constexpr qint64 Top32 = 2147483647;

// Games at the edges of what a saved game may hold, each set on a started game.
struct EdgeGame {
    // Tag of the data row.
    const char *name;
    // Passed with career to the Saving constructor, so each edge starts from a different new game.
    int level;
    int career;
    // Changes the started game's state to the edge values.
    void (*set)(core::GameState &);
};

// Each row is checked by edgeGamesPlayOnAndLoad: the reader accepts the values as they stand, the
// game then plays 30 hours over a year's end, and a save and load give the played fields back
// unchanged.
const EdgeGame EdgeGames[] = {
    {"counters at their tops", 2, 0,
     [](core::GameState &st) {
         auto &sh = st.shell;
         sh.attendEnglish = 8;
         sh.attendSchool = 5;
         sh.figures.eng = 8;
         sh.cardOverdrawn = 6;
         sh.shopCreditDays = 5;
         // A fifth of the dearest part, the top of field 26's range.
         sh.shopCreditInstalment = 10200;
         sh.demotionCounter = 1;
         // The event cooldown's top, 240; field 80 refuses 241.
         sh.eventCooldown = 240;
         sh.settings.autosaveMode = 1;
         sh.settings.autosaveSlot = 2;
         sh.autosaveTicks = 1200;
         sh.hackerHintState = 3;
         sh.bookKnowledgeTarget = 100;
         sh.figures.status = 100;
         st.city.studies.bookProgress = 99;
         st.city.raceScore = 108;
         st.city.clothesLevel = 6;
         st.city.garage.condition = 200;
         st.computer.pornFilesLeft = 4;
         st.computer.gamesLeft = 13;
         st.computer.modemFirmware = 3;
         // Bus and its base at 900, the highest that boots according to rangeEdges.
         st.computer.cpuFsb = st.computer.cpuFsbBase = 900;
         // The top clock, 3610 MHz; field 18 refuses one more.
         st.computer.cpuClock = 3610;
         st.computer.ramTiming = {4, 4, 10, 4};
         auto &on = st.online;
         on.siteProgress = 4;
         on.bannersBought = 5;
         on.intrusionCount = 3;
         // 6553 visitors: five times that is 32765, which still fits a signed 16-bit value.
         on.siteVisitors = 6553;
         on.siteRegEnabled = {false, false, false};
         on.bannerTag = QStringLiteral("1");
         // Site figures at their tops: profit 32765, visitors 6553, risk 1638, the same edges
         // rangeEdges checks for fields 212, 216 and 220.
         on.siteFigures[0] = {QStringLiteral("Прибыль: 32765 руб/день"), QStringLiteral("Посещаемость: 6553 чел./день"),
                              QStringLiteral("Риск: 1638%")};
         on.jobsTag = QStringLiteral("6");
     }},
    {"counters at their bottoms", 3, 2,
     [](core::GameState &st) {
         auto &f = st.shell.figures;
         f.sex = 0;
         f.wife = QStringLiteral("0");
         f.rooms = QStringLiteral("1");
         f.metr = f.m2 = 0;
         f.money = f.webMoney = 0;
         f.blanks = f.other = f.oclock = 0;
         // Twice -Top32 minus 2 is -4294967296 halves, that is -2147483648, the free disk's bottom
         // in captionEdges.
         f.discHalves = 2 * -Top32 - 2;
         st.shell.settings.autosaveMode = 5;
         st.city.garage.condition = 0;
         // -2000, the lowest repair price field 131 reads.
         st.city.garage.repairPrice = -2000;
         st.city.studies.bookProgress = 0;
         // Bus 10 and clock 50, the lowest the model table gives.
         st.computer.cpuFsb = st.computer.cpuFsbBase = 10;
         st.computer.cpuClock = 50;
         st.computer.ramTiming = {2, 3, 6, 2};
         st.online.siteFigures[1] = {QStringLiteral("Прибыль: -32765 руб/день"),
                                     QStringLiteral("Посещаемость: -6553 чел./день"), QStringLiteral("Риск: -1638%")};
     }},
    {"needs at their tops", 1, 4,
     [](core::GameState &st) {
         auto &f = st.shell.figures;
         // Satiety and mood at their top of 1000; the reader takes -100 to 1000.
         f.eat = f.ok = 1000;
         f.sex = 100;
         f.wife = QStringLiteral("100");
         st.city.bank.lifeSupport = true;
         // Life support with the largest deposit, so the day changes can pay for the needs.
         st.city.bank.deposit = Top64;
     }},
    {"needs at their bottoms, bought back by the deposit", 3, 1,
     [](core::GameState &st) {
         auto &f = st.shell.figures;
         // Needs at their bottom of -100; the row's name states the deposit buys them back during
         // the 30 hours.
         f.eat = f.ok = -100;
         f.sex = 0;
         f.wife = QStringLiteral("0");
         st.city.bank.lifeSupport = true;
         st.city.bank.deposit = Top64;
     }},
    {"money at the 64-bit bottom", 2, 3,
     [](core::GameState &st) {
         auto &f = st.shell.figures;
         // Both money figures and the deposit at qint64's minimum, the debt at its maximum.
         f.money = f.webMoney = Bottom64;
         st.city.bank.debt = Top64;
         st.city.bank.deposit = Bottom64;
         // Six overdrawn days, the top of field 181's range.
         st.shell.cardOverdrawn = 6;
     }},
    {"money at the 64-bit top", 1, 0,
     [](core::GameState &st) {
         auto &f = st.shell.figures;
         f.money = f.webMoney = Top64;
         st.city.bank.deposit = Top64;
         st.city.bank.debt = Bottom64;
         // The site and net job figures held at their tops together with the money at its top.
         st.online.siteVisitors = 6553;
         st.online.netJobSalary = 3000;
         st.online.siteRegEnabled = {false, false, false};
     }},
    {"the dearest home and the best pay", 3, 1,
     [](core::GameState &st) {
         auto &f = st.shell.figures;
         // Ten rooms, the highest field 84 reads, with the top rung and the 140000 salary.
         f.rooms = QStringLiteral("10");
         f.jobRung = 8;
         st.shell.jobSalary = 140000;
         st.online.netJobSalary = 3000;
         f.job2 = QStringLiteral("Спец по роутерам");
     }},
    {"stock at the top", 2, 0,
     [](core::GameState &st) {
         auto &f = st.shell.figures;
         // 1009 blanks, the top of field 82; 1010 is refused among the damaged files.
         f.blanks = 1009;
         f.other = Top32;
         f.oclock = 99;
         st.city.job.recordedDiscs = Top32;
         // 2 * Top32 halves stands for Top32.
         f.discHalves = 2 * Top32;
         // 400 halves is an authority of 200, the top captionEdges accepts.
         f.intellectHalves = 400;
         // 300 is 30 square metres a room for ten rooms.
         f.metr = 300;
         f.m2 = 184;
         st.city.garage.enginePrice = 30000;
         st.city.garage.repairPrice = 4000;
         // Year 99, so the year's end in playThirtyHours goes past the highest two-digit year.
         st.shell.clock.year = 99;
     }},
};

// A game ticked for 30 hours from 10 o'clock on the last day of a year: a day change, a
// month's and a year's end.
void playThirtyHours(Saving &s)
{
    // From hour 10 of day 30 in month 12, thirty ticks cross midnight; edgeGamesPlayOnAndLoad
    // checks the day moved.
    auto &clock = s.game.shell().clock;
    clock.day = 30;
    clock.month = 12;
    clock.hour = 10;
    // Queues 5000 draws of 0.9 so every random choice during the ticks gets the same value.
    s.fake.pendingDraws.assign(5000, 0.9);
    for (int i = 0; i < 30; ++i)
        s.game.clock().tick();
}

// A saved game whose file is then replaced by one holding these fields.
void saveWithFields(Saving &s, const QStringList &fields)
{
    // A real save first writes the slot's index and file; the file is then replaced by the encoded
    // fields, so loadFrom(0) reads exactly these. QVERIFY only returns from this helper on
    // failure.
    QVERIFY(s.saveAs(0, QStringLiteral("Игра")));
    writeFile(fileName(s), saves::encodeRecord(saves::joinRecord(fields)));
}

} // namespace

// Slots test the record's field table, its reading rules and what saving and loading do to the
// game and the files.
class TestRecord : public QObject {
    Q_OBJECT
private slots:
    // Every fixed field has one row, the four count fields being the lists'.
    void tableHasEveryFieldOnce()
    {
        // Field numbers that have a reading row; duplicates would show as a smaller set.
        const QList<int> rows = saves::fieldNumbers();
        QCOMPARE(QSet<int>(rows.begin(), rows.end()).size(), rows.size());
        QList<int> sorted = rows;
        // The four list counts have no row of their own and are added by hand.
        sorted << 276 << 277 << 278 << 279;
        std::sort(sorted.begin(), sorted.end());
        // Together the numbers must cover 0 to FixedFieldCount - 1 with no gap.
        QCOMPARE(sorted.size(), saves::FixedFieldCount);
        for (int i = 0; i < saves::FixedFieldCount; ++i)
            QCOMPARE(sorted[i], i);
    }

    // A played game saved, loaded into another running game and saved again gives the same
    // record; every field that the game keeps took part.
    void roundTripOfAPlayedGame()
    {
        // New game's fields, the baseline every played field must differ from.
        Saving fresh;
        const QStringList freshFields = saves::recordFields(fresh.game);
        Saving a;
        play(a.game.state());
        const QStringList fields = saves::recordFields(a.game);
        // A field still equal to the fresh one would mean play left a saved value untouched, and
        // the round trip would not prove it.
        for (int i = 0; i < saves::FixedFieldCount; ++i)
            QVERIFY2(fields[i] != freshFields[i], qPrintable(QStringLiteral("field %1 not played").arg(i)));

        // Another level and career with an extra program and a document, so the load has to
        // overwrite a running game that differs.
        Saving b(3, 1);
        b.game.state().computer.hasOpera = true;
        b.game.state().computer.documents << QStringLiteral("x.doc");
        saveWithFields(b, fields);
        QVERIFY(b.loadFrom(0));
        // Saving again after the load must give the played fields unchanged.
        QCOMPARE(saves::recordFields(b.game), fields);
        VERIFY_NO_SURPRISES(b.fake);
    }

    // Spot checks of how values are written: decimal commas, Boolean words, names for levels,
    // reversed orders and the lists after the counts.
    void fieldForms()
    {
        Saving s;
        play(s.game.state());
        const QStringList f = saves::recordFields(s.game);
        // Voltage 1.5 written with a comma.
        QCOMPARE(f[19], QStringLiteral("1,5"));
        // Booleans in fields 24 and 74 are the Russian words, while field 225 below holds the
        // English "True".
        QCOMPARE(f[24], QStringLiteral("Истина"));
        QCOMPARE(f[25], core::catalogue()[75].name);
        // Discs from the last one backwards.
        QCOMPARE(f.mid(28, 3), (QStringList{QStringLiteral("ОС'и для Lan"), QStringLiteral("Игры для Unix"), QString()}));
        // Field 74 written false.
        QCOMPARE(f[74], QStringLiteral("Ложь"));
        // ImgW, ImgRU, ImgVC, imgCM.
        QCOMPARE(f.mid(113, 4), (QStringList{"130", "110", "130", "150"}));
        QCOMPARE(f.mid(129, 3), (QStringList{QStringLiteral("Спортивный"), QStringLiteral("20000 рублей"),
                                             QStringLiteral("500 рублей")}));
        QCOMPARE(f[164], QStringLiteral("Закончить"));
        QCOMPARE(f[225], QStringLiteral("True"));
        // lstUnUsed, CmbAdress, LstT, cmbFind; then the entries in the order of the lists.
        QCOMPARE(f.mid(276, 4), (QStringList{"2", "2", "1", "1"}));
        QCOMPARE(f.mid(286), (QStringList{QStringLiteral("Винт на 500мб"), QStringLiteral("CD-Rom 5x"),
                                          QStringLiteral("Топор"), core::names::hostingAddress(),
                                          core::names::warezAddress(), QStringLiteral("Разное")}));
    }

    // One field of a good record replaced: read back or refused.
    void readingTable_data()
    {
        // Field index to replace.
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("text");
        // Null stands for a refused record; else the text recordFields writes after reading it.
        QTest::addColumn<QString>("rewritten");   // null: refused
        const QString yes = QStringLiteral("Истина"), no = QStringLiteral("Ложь");
        // Boolean reading: Russian or English words in any case, -1 or 0; any other word or an
        // empty field is refused.
        QTest::newRow("Russian word") << 74 << yes << yes;
        QTest::newRow("upper case") << 74 << QStringLiteral("ЛОЖЬ") << no;
        QTest::newRow("English word") << 74 << QStringLiteral("true") << yes;
        QTest::newRow("English capital") << 74 << QStringLiteral("False") << no;
        QTest::newRow("minus one") << 74 << QStringLiteral("-1") << yes;
        QTest::newRow("zero") << 74 << QStringLiteral("0") << no;
        QTest::newRow("other word") << 74 << QStringLiteral("да") << QString();
        QTest::newRow("empty Boolean") << 74 << QString() << QString();
        // Field 76 is text, so the word for false stays a text there.
        QTest::newRow("text that reads as a word") << 76 << no << no;
        QTest::newRow("money") << 90 << QStringLiteral("-5") << QStringLiteral("-5");
        QTest::newRow("money with letters") << 90 << QStringLiteral("12a") << QString();
        QTest::newRow("empty number") << 90 << QString() << QString();
        // Speed reads 1 to 5, so 6 is refused.
        QTest::newRow("speed out of range") << 79 << QStringLiteral("6") << QString();
        QTest::newRow("byte out of range") << 27 << QStringLiteral("256") << QString();
        // A point is read as the decimal mark and written back as a comma.
        QTest::newRow("halves") << 108 << QStringLiteral("11.5") << QStringLiteral("11,5");
        QTest::newRow("voltage") << 19 << QStringLiteral("1.65") << QStringLiteral("1,65");
        // 1e300 is a number but past what the voltage keeps in hundredths in an int, so it is
        // refused.
        QTest::newRow("voltage past hundredths in an int") << 19 << QStringLiteral("1e300") << QString();
        QTest::newRow("bus at the model table's lowest") << 16 << QStringLiteral("10") << QStringLiteral("10");
        QTest::newRow("a base bus below nothing") << 17 << QStringLiteral("-1") << QString();
        // 32768 is one past a signed 16-bit value.
        QTest::newRow("bus past 16 bits") << 16 << QStringLiteral("32768") << QString();
        QTest::newRow("clock past 16 bits") << 18 << QStringLiteral("2147483647") << QString();
        QTest::newRow("autosave hours past 16 bits") << 127 << QStringLiteral("2147483647") << QString();
        QTest::newRow("no such notebook") << 25 << QStringLiteral("Ноутбук") << QString();
        QTest::newRow("no such engine") << 129 << QStringLiteral("Ракета") << QString();
        QTest::newRow("price without roubles") << 130 << QStringLiteral("100") << QString();
        QTest::newRow("unknown job title") << 94 << QStringLiteral("Космонавт") << QString();
        // A known title of another career is refused as firmly as an unknown one; the pirate title
        // is taken.
        QTest::newRow("another career's title") << 94 << QStringLiteral("Грузчик товаров") << QString();
        QTest::newRow("pirate") << 94 << QStringLiteral("Пират!!!") << QStringLiteral("Пират!!!");
        // Texts the game takes from its tables, and the nick as the new-game box takes it.
        QTest::newRow("nick at its length") << 76 << QStringLiteral("Вася Пупкин 1234") << QStringLiteral("Вася Пупкин 1234");
        QTest::newRow("nick past its length") << 76 << QStringLiteral("Вася Пупкин 12345") << QString();
        QTest::newRow("no nick") << 76 << QString() << QString();
        // A control character in the nick is refused.
        QTest::newRow("nick with a tab") << 76 << QStringLiteral("Ва\tся") << QString();
        QTest::newRow("the dormitory") << 83 << QStringLiteral("Общежитие") << QStringLiteral("Общежитие");
        QTest::newRow("a house of the agent's") << 83 << QStringLiteral("Деревянный") << QStringLiteral("Деревянный");
        QTest::newRow("no such house") << 83 << QStringLiteral("Дворец") << QString();
        QTest::newRow("a kitchen of the ladder") << 85 << QStringLiteral("Ламинирован.") << QStringLiteral("Ламинирован.");
        QTest::newRow("no such kitchen") << 85 << QStringLiteral("Мраморная") << QString();
        QTest::newRow("a bathroom of the ladder") << 86 << QStringLiteral("Пока нет") << QStringLiteral("Пока нет");
        QTest::newRow("no such bathroom") << 86 << QStringLiteral("Золотая") << QString();
        QTest::newRow("no car") << 89 << QStringLiteral("Пока нет") << QStringLiteral("Пока нет");
        QTest::newRow("a car of the shop's") << 89 << QStringLiteral("Land Cruiser") << QStringLiteral("Land Cruiser");
        QTest::newRow("no such car") << 89 << QStringLiteral("Ferrari") << QString();
        QTest::newRow("a disc on sale") << 28 << QStringLiteral("Лучшие порнофильмы") << QStringLiteral("Лучшие порнофильмы");
        QTest::newRow("no such disc on sale") << 28 << QStringLiteral("Пиратский диск") << QString();
        QTest::newRow("an owned disc") << 37 << QStringLiteral("OC'и для домашних ПК") << QStringLiteral("OC'и для домашних ПК");
        QTest::newRow("no such owned disc") << 38 << QStringLiteral("Игры для Windows") << QString();
        // Each text row adds an accepted row, read back as written, and a refused one.
        for (const TextRow &r : TextRows) {
            QTest::addRow("%s: %s", r.name, r.accepted) << r.field << QString::fromUtf8(r.accepted)
                                                       << QString::fromUtf8(r.accepted);
            QTest::addRow("%s: %s", r.name, r.refused) << r.field << QString::fromUtf8(r.refused) << QString();
        }
        // 300 entries cannot follow in a record of at most FieldCapacity fields.
        QTest::newRow("list count past the end") << 279 << QStringLiteral("300") << QString();
        QTest::newRow("negative list count") << 279 << QStringLiteral("-1") << QString();
        // Field 300 lies past the played record's entries, in the padding, so any text there is
        // refused.
        QTest::newRow("entry after the lists") << 300 << QStringLiteral("x") << QString();
    }

    // Replaces one field of a played record, reads it into a fresh state, and, if read, rewrites
    // it to compare the text.
    void readingTable()
    {
        QFETCH(int, field);
        QFETCH(QString, text);
        QFETCH(QString, rewritten);
        Saving s;
        play(s.game.state());
        QStringList fields = saves::recordFields(s.game);
        // Pads with empty fields up to FieldCapacity so that indexes past the record, such as 300,
        // exist.
        while (fields.size() < saves::FieldCapacity)
            fields << QString();
        fields[field] = text;
        // A fresh state each time, so nothing from the played game reaches what readRecord builds.
        core::GameState st = saves::freshState(s.game.state());
        // Reading must succeed exactly when the row gives a rewritten text.
        QCOMPARE(saves::readRecord(fields, st), !rewritten.isNull());
        if (rewritten.isNull())
            return;
        // Installs the read state so recordFields writes what was read.
        s.game.state() = st;
        QCOMPARE(saves::recordFields(s.game)[field], rewritten);
    }

    // A game at the edges of the ranges a file may hold plays on for 30 hours, saves and
    // loads back as it was.
    void edgeGamesPlayOnAndLoad_data()
    {
        QTest::addColumn<int>("row");
        // One row for each edge game, named after it.
        for (int i = 0; i < int(std::size(EdgeGames)); ++i)
            QTest::newRow(EdgeGames[i].name) << i;
    }

    void edgeGamesPlayOnAndLoad()
    {
        QFETCH(int, row);
        const EdgeGame &edge = EdgeGames[row];
        // Level and career of the edge game's start.
        Saving s(edge.level, edge.career);
        edge.set(s.game.state());
        core::GameState read = saves::freshState(s.game.state());
        // The edge values themselves must read before any play.
        QVERIFY2(saves::readRecord(saves::recordFields(s.game), read), "the edge itself is refused");
        playThirtyHours(s);
        // Day 30 left behind shows the ticks crossed the day change.
        QVERIFY(s.game.shell().clock.day != 30);
        const QStringList played = saves::recordFields(s.game);
        QVERIFY(s.saveAs(0, QStringLiteral("Игра")));
        // Clears answers and boxes left from the 30 hours so the load is judged on its own.
        s.fake.answers.clear();
        s.fake.boxes.clear();
        QVERIFY(s.loadFrom(0));
        // Any box during the load would be an error; its text is shown when this fails.
        QVERIFY2(s.fake.boxes.isEmpty(), qPrintable(s.fake.boxes.value(0).text));
        // Fields after the load equal those written by the save.
        QCOMPARE(saves::recordFields(s.game), played);
    }

    // A loaded bus base that is not the processor's own steps the bus and clock down past
    // what a saved game holds: that setting does not boot, and the next save loads.
    void tuningFromAForeignBaseSavesAFileThatLoads()
    {
        // A processor whose base bus is set to 900 instead of its own, saved and loaded.
        Saving s;
        auto &pc = s.game.state().computer;
        pc.parts[core::slot::Cpu] = QStringLiteral("Pentium III-500");
        pc.notebook.clear();
        pc.cpuFsb = 200;
        pc.cpuFsbBase = 900;
        pc.cpuClock = 50;
        QVERIFY(s.saveAs(0, QStringLiteral("Игра")));
        QVERIFY(s.loadFrom(0));
        auto &c = s.game.computers();
        // Picks the processor in the tuning list by its name.
        c.selectTunable(int(c.tunableParts().indexOf(QStringLiteral("Pentium III-500"))));
        c.openPanel();
        // Two bus steps down from a foreign base take the bus and clock past what a record holds.
        c.busDown();
        c.busDown();
        // Applying that setting brings one box; the setting does not boot.
        s.fake.expectBoxes(1);
        c.applyProcessor();
        core::GameState read = saves::freshState(s.game.state());
        // The game's record still reads after the refused setting.
        QVERIFY(saves::readRecord(saves::recordFields(s.game), read));
        // The clock stays at the loaded 50.
        QCOMPARE(s.game.state().computer.cpuClock, 50);
        VERIFY_NO_SURPRISES(s.fake);
    }

    // A notebook's modem comes back with its firmware: the tuning list names it as the
    // computer window does, the main window as the rating does.
    void notebookModemComesBack()
    {
        Saving s;
        auto &pc = s.game.state().computer;
        pc.notebook = QStringLiteral("COMPAQ Armada 1750");
        // Every slot empty, so the only computer is the notebook.
        for (int i = 0; i < core::SlotCount; ++i)
            pc.parts[size_t(i)] = core::emptySlot(i);
        // Sets the processor's nominal values for the notebook before saving.
        s.game.computers().setCpuNominals();
        pc.modemFirmware = 3;
        QVERIFY(s.saveAs(0, QStringLiteral("Ноутбук")));
        // Cleared after saving, so the load has to put both back.
        pc.notebook.clear();
        pc.modemFirmware = 0;
        QVERIFY(s.loadFrom(0));
        QCOMPARE(pc.notebook, QStringLiteral("COMPAQ Armada 1750"));
        QCOMPARE(pc.modemFirmware, 3);
        // The main window's modem name, as the rating gives it.
        QCOMPARE(s.game.figures().mod, QStringLiteral("Modem 28.8 (Noname)"));
        // The tuning list names the modem as the computer window does.
        QCOMPARE(s.game.computers().tunableParts(),
                 (QStringList{"Pentium II-366", QStringLiteral("Ст. модем 28.8"), QStringLiteral("Память")}));
        VERIFY_NO_SURPRISES(s.fake);
    }

    // Each number a field holds is read at the edges of its range and refused one past them.
    void rangeEdges_data()
    {
        QTest::addColumn<int>("field");
        QTest::addColumn<qint64>("lowest");
        QTest::addColumn<qint64>("highest");
        QTest::addColumn<QString>("before");   // the text around the number
        QTest::addColumn<QString>("after");
        struct Row {
            const char *name;
            int field;
            qint64 lowest;
            qint64 highest;
            // Fixed text before and after the number, for fields that keep a number inside a
            // caption.
            const char *before = "";
            const char *after = "";
        };
        // Each row is a field and its inclusive range; lowest - 1 and highest + 1 must be refused,
        // so speed 79 reads 1 and 5 but refuses 0 and 6.
        const Row rows[] = {
            {"bus: the model table's lowest nominal to the highest that boots", 16, 10, 900},
            {"bus base", 17, 10, 900},
            {"clock: the 486's to the cheat's stepped up to 900 MHz", 18, 50, 3610},
            {"CAS timing", 20, 2, 4},
            {"active delay timing", 21, 3, 4},
            {"DRAM timing", 22, 6, 10},
            {"DRAM precharge timing", 23, 2, 4},
            {"credit instalment: a fifth of the dearest part", 26, 0, 10200},
            {"credit days", 27, 0, 5},
            {"difficulty", 71, 0, 3},
            {"autosave mode", 72, 0, 5},
            {"autosave slot", 73, 0, 2},
            {"sex", 77, 0, 100},
            {"spouse", 78, 0, 100},
            {"speed", 79, 1, 5},
            {"event cooldown", 80, 0, 240},
            {"demotion warning", 81, 0, 1},
            {"blank discs: ten more while fewer than 1000", 82, 0, 1009},
            {"rooms", 84, 1, 10},
            {"rooms with a blank", 84, 1, 10, "", " "},
            {"free area: 30 a room, ten rooms", 87, 0, 300},
            {"furniture area: every item's", 88, 0, 184},
            {"satiety", 92, -100, 1000},
            {"mood", 93, -100, 1000},
            {"other files", 97, 0, Top32},
            {"online hours: the shop's 99", 102, 0, 99},
            {"icon place", 113, 90, 150},
            {"porn files: four films", 117, 0, 4},
            {"games: Tuxracer's and FreeCraft's", 122, 0, 13},
            {"clothes", 126, 0, 6},
            {"autosave hours", 127, 0, 1200},
            {"race score", 128, 0, 108},
            {"engine price: the fourth step's", 130, 0, 30000, "", " рублей"},
            {"repair price: a lesser car at 200 points to a wreck", 131, -2000, 4000, "", " рублей"},
            {"English course day", 132, 0, 8},
            {"school day", 133, 0, 5},
            {"book's knowledge", 134, 0, 100},
            {"PC knowledge", 135, 0, 100},
            {"book progress", 138, 0, 100},
            {"hacker hint", 139, 0, 3},
            {"salary: the top of the ladders", 152, 0, 140000},
            {"net job salary: the job board's best", 153, 0, 3000},
            {"recorded discs", 163, 0, Top32},
            {"firmware", 174, 0, 3},
            {"intrusions", 175, 0, 3},
            {"banners", 176, 0, 5},
            {"site visitors: five times as much fits 16 bits", 177, 0, 6553},
            {"site layout", 180, 0, 5},
            {"card overdrawn days", 181, 0, 6},
            {"section profit", 212, -32765, 32765, "Прибыль: ", " руб/день"},
            {"section visitors", 216, -6553, 6553, "Посещаемость: ", " чел./день"},
            {"section risk", 220, -1638, 1638, "Риск: ", "%"},
            {"job board's job", 224, 0, 6},
            {"English course", 282, 0, 8},
            {"car condition", 285, 0, 200},
        };
        for (const Row &r : rows)
            QTest::newRow(r.name) << r.field << r.lowest << r.highest << QString::fromUtf8(r.before)
                                  << QString::fromUtf8(r.after);
    }

    void rangeEdges()
    {
        QFETCH(int, field);
        QFETCH(qint64, lowest);
        QFETCH(qint64, highest);
        QFETCH(QString, before);
        QFETCH(QString, after);
        Saving s;
        play(s.game.state());
        const QStringList good = saves::recordFields(s.game);
        // Puts before + number + after into the played record and reads it into a fresh state.
        const auto reads = [&](qint64 v) {
            QStringList fields = good;
            fields[field] = before + QString::number(v) + after;
            core::GameState st = saves::freshState(s.game.state());
            return saves::readRecord(fields, st);
        };
        // Both edges read.
        QVERIFY(reads(lowest));
        QVERIFY(reads(highest));
        // One past each edge is refused.
        QVERIFY(!reads(lowest - 1));
        QVERIFY(!reads(highest + 1));
    }

    // Halves, the voltage and figures in captions, at the edges of their ranges.
    void captionEdges_data()
    {
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("read");
        // The free disk's halves: any whole int reads, but half a unit past either end is refused.
        QTest::newRow("free disk at its bottom") << 96 << QStringLiteral("-2147483648") << true;
        QTest::newRow("free disk past its bottom") << 96 << QStringLiteral("-2147483648,5") << false;
        QTest::newRow("free disk at its top") << 96 << QStringLiteral("2147483647") << true;
        QTest::newRow("free disk past its top") << 96 << QStringLiteral("2147483647,5") << false;
        // Authority reads up to 200; 200,5 and any negative value are refused.
        QTest::newRow("authority at its top: the races and every item") << 108 << QStringLiteral("200") << true;
        QTest::newRow("authority past its top") << 108 << QStringLiteral("200,5") << false;
        QTest::newRow("negative authority") << 108 << QStringLiteral("-0,5") << false;
        // Voltage reads from 1,33 to 3,02 in hundredths.
        QTest::newRow("voltage at its bottom") << 19 << QStringLiteral("1,33") << true;
        QTest::newRow("voltage below") << 19 << QStringLiteral("1,32") << false;
        QTest::newRow("voltage at its top") << 19 << QStringLiteral("3,02") << true;
        QTest::newRow("voltage above") << 19 << QStringLiteral("3,03") << false;
        // "-" stands for no spouse.
        QTest::newRow("no spouse") << 78 << QStringLiteral("-") << true;
        QTest::newRow("spouse past 64 bits") << 78 << QStringLiteral("99999999999999999999999") << false;
        QTest::newRow("rooms past 64 bits") << 84 << QStringLiteral("99999999999999999999") << false;
        QTest::newRow("no rooms") << 84 << QStringLiteral("комнаты") << false;
        // A profit caption with a point before "день" still reads.
        QTest::newRow("a new site's profit") << 212 << QStringLiteral("Прибыль: 0 руб./день") << true;
        // An exponent is accepted in a profit caption, while the voltage refuses 1e300.
        QTest::newRow("profit as an exponent") << 212 << QStringLiteral("Прибыль: 1e300") << true;
        QTest::newRow("profit past 64 bits") << 215 << QStringLiteral("Прибыль: 99999999999999999999 руб/день")
                                            << false;
        // An empty job board's job reads.
        QTest::newRow("no job board's job") << 224 << QString() << true;
    }

    void captionEdges()
    {
        QFETCH(int, field);
        QFETCH(QString, text);
        QFETCH(bool, read);
        Saving s;
        play(s.game.state());
        QStringList fields = saves::recordFields(s.game);
        fields[field] = text;
        core::GameState st = saves::freshState(s.game.state());
        QCOMPARE(saves::readRecord(fields, st), read);
    }

    // A damaged file: the error box, and the running game, its clock and the dialog as they
    // were.
    void damagedFilesChangeNothing_data()
    {
        // Name of a whole-record damage, or empty for a field change.
        QTest::addColumn<QString>("damage");
        QTest::addColumn<int>("countField");   // a field (a list count) replaced by `count`
        // Text to put into countField; unused when countField is -1.
        QTest::addColumn<QString>("count");
        // Whole-record damages, each applied to the joined record below.
        for (const char *d : {"empty", "cut", "wrong value", "too many fields", "huge field", "separators only",
                              "last two fields dropped", "cut after the last separator", "cut inside the last entry"})
            QTest::newRow(d) << QString::fromLatin1(d) << -1 << QString();
        // A count that is no whole number of the fields left; the first list and the last.
        for (const int field : {276, 279})
            for (const char *count : {"1e300", "1e19", "-1", "2.5", "501", "NaN", "Infinity"})
                QTest::addRow("count %d %s", field, count) << QString() << field << QString::fromLatin1(count);
        // Percents the day change counts down from: a value at int's end would overflow.
        for (const int field : {77, 92, 93})
            QTest::addRow("percent %d", field) << QString() << field << QStringLiteral("-2147483648");
        // Figures past what the game reaches, which it would overflow or show wrapped.
        const std::pair<int, const char *> figures[] = {
            {78, "99999999999"}, {138, "2147483647"}, {152, "9223372036854775807"},
            {84, "99999999999999999999"}, {26, "32768"}, {153, "32768"}, {177, "32768"}, {132, "255"},
            {133, "255"}, {181, "255"}, {212, "Прибыль: 99999999999999999999 руб/день"},
            // A slot's part, which a removal would put into the unused list.
            {2, "Процессор 9000"}, {15, ""}, {3, "Процессор (нет)"},
            // Figures and texts the game never writes there.
            {16, "32767"}, {17, "-1"}, {18, "-5"}, {20, "1"}, {102, "2147483647"}, {82, "1010"},
            {76, ""}, {83, "Дворец"}, {89, "Ferrari"}, {28, "Пиратский диск"}, {37, "Пиратский диск"},
            {113, "100"}};
        // Each figure pair becomes a damaged file with that text in that field.
        for (const auto &[field, text] : figures)
            QTest::addRow("figure %d %s", field, text) << QString() << field << QString::fromUtf8(text);
        // Every refused text from TextRows is also tried as a file.
        for (const TextRow &r : TextRows)
            QTest::addRow("text %d %s", r.field, r.refused) << QString() << r.field << QString::fromUtf8(r.refused);
    }

    // Writes a damaged record into a real slot, then loads it from the save dialog and from the
    // start window; both must refuse with the error box and leave game and disk alone.
    void damagedFilesChangeNothing()
    {
        QFETCH(QString, damage);
        QFETCH(int, countField);
        QFETCH(QString, count);
        Saving s;
        play(s.game.state());
        QStringList fields = saves::recordFields(s.game);
        // Replaces a list count or another field first, if the row gives one.
        if (countField >= 0)
            fields[countField] = count;
        // Joined record before any whole-record damage.
        QString record = saves::joinRecord(fields);
        // The damages: "cut" keeps the first half of the text, "separators only" gives 286 empty
        // fields, "cut after the last separator" leaves an empty last entry, "cut inside the last
        // entry" drops two characters.
        if (damage == QLatin1String("last two fields dropped"))
            record = saves::joinRecord(fields.mid(0, fields.size() - 2));
        else if (damage == QLatin1String("empty"))
            record.clear();
        else if (damage == QLatin1String("cut"))
            record = record.left(record.size() / 2);
        else if (damage == QLatin1String("wrong value"))
            record = saves::joinRecord(fields.replaceInStrings(QStringLiteral("987654321"), QStringLiteral("много")));
        else if (damage == QLatin1String("too many fields"))
            record += QStringLiteral("^лишнее");
        else if (damage == QLatin1String("huge field"))
            record += QStringLiteral("^") + QString(saves::MaxRecordLength, QLatin1Char('x'));
        else if (damage == QLatin1String("separators only"))
            record = QString(285, QLatin1Char('^'));
        else if (damage == QLatin1String("cut after the last separator"))
            record.truncate(record.lastIndexOf(QLatin1Char('^')) + 1);
        else if (damage == QLatin1String("cut inside the last entry"))
            record.chop(2);
        // Save first, so the index names slot 0; then its file is replaced.
        QVERIFY(s.saveAs(0, QStringLiteral("Игра")));
        writeFile(fileName(s), saves::encodeRecord(record));
        // Disk contents before the failed loads, compared at the end.
        const QByteArray index = s.index();
        const QByteArray file = readFile(fileName(s));

        // Changed after saving, so "before" differs from the file and any partial load would show.
        s.game.figures().money = 66;
        s.game.shell().clock.enabled = false;
        const QStringList before = saves::recordFields(s.game);
        // The desktop look is not in the record and must also stay.
        const core::DesktopLook look = s.game.session().look;
        s.fake.expectBoxes(1);
        // The load fails, the error box appears, and the dialog stays open.
        QVERIFY(!s.loadFrom(0));
        QCOMPARE(s.fake.boxes.last().text, QStringLiteral("Возникла ошибка! Обратитесь к автору игры"));
        QCOMPARE(saves::recordFields(s.game), before);
        QCOMPARE(s.game.session().look.formBack, look.formBack);
        QVERIFY(!s.game.shell().clock.enabled);
        QVERIFY(s.game.isVisible(core::WindowId::SaveOpen));
        // From the start window the same: the box, and the start window stays.
        s.sv().cancel();
        // Clock off and start window shown, as before a load from the start window.
        s.game.shell().clock.enabled = false;
        s.game.setVisible(core::WindowId::Start, true);
        int hidden = 0;
        QObject::connect(&s.game, &core::Game::startWindowHideRequested, [&] { ++hidden; });
        // Lists the slot names before loadSlot; the name must be the one saved.
        QCOMPARE(s.game.saveSlotNames().first(), QStringLiteral("Игра"));
        s.fake.expectBoxes(1);
        QVERIFY(!s.game.loadSlot(0));
        QCOMPARE(s.fake.boxes.last().text, QStringLiteral("Возникла ошибка! Обратитесь к автору игры"));
        // The start window is not asked to hide after a refused load.
        QCOMPARE(hidden, 0);
        QCOMPARE(saves::recordFields(s.game), before);
        QVERIFY(!s.game.shell().clock.enabled);
        // Nothing on disk changed.
        QCOMPARE(s.index(), index);
        QCOMPARE(readFile(fileName(s)), file);
        // Only the index and the slot file in the saves folder.
        QCOMPARE(QDir(s.fake.saves).entryList(QDir::Files).size(), 2);
        VERIFY_NO_SURPRISES(s.fake);
    }

    // A file cut anywhere is refused: the fields run short, or the last one is a list entry
    // the game never writes (an empty one, or the start of one).
    void everyCutIsRefused()
    {
        // Cuts the played record at every point from field 270 on, for three category lists, and
        // expects every prefix refused.
        Saving s;
        play(s.game.state());
        auto &on = s.game.state().online;
        // One category, the new game's list and three categories, so the last list's length
        // varies.
        for (const QStringList &categories :
             {QStringList{QStringLiteral("Разное")}, core::Online().searchCategories,
              QStringList{QStringLiteral("Работа"), QStringLiteral("Общение в сети"), QStringLiteral("Железо")}}) {
            on.searchCategories = categories;
            const QStringList fields = saves::recordFields(s.game);
            const QString record = saves::joinRecord(fields);
            core::GameState whole = saves::freshState(s.game.state());
            // The uncut record reads, so only the cut causes a refusal.
            QVERIFY(saves::readRecord(record.split(QLatin1Char('^')), whole));
            // Cuts from the fields before the counts on; earlier ones leave too few fields.
            const qsizetype from = saves::joinRecord(fields.mid(0, 270)).size();
            // A cut just after a '^' leaves an empty last field, a cut inside an entry leaves the
            // start of one, and earlier cuts run short of fields.
            for (qsizetype n = from; n < record.size(); ++n) {
                core::GameState st = saves::freshState(s.game.state());
                QVERIFY2(!saves::readRecord(record.left(n).split(QLatin1Char('^')), st),
                         qPrintable(QStringLiteral("cut after %1 of %2: ").arg(n).arg(record.size()) + record.mid(n - 20, 20)));
            }
        }
    }

    // Each list takes only what the game puts into it: an empty entry or one it never makes
    // is refused, wherever it stands in its list.
    void listEntries_data()
    {
        // Index into the four lists, in the order their entries stand in the record.
        QTest::addColumn<int>("list");   // 0 parts, 1 goods, 2 addresses, 3 categories
        QTest::addColumn<QString>("entry");
        QTest::addColumn<bool>("accepted");
        const char *lists[] = {"parts", "goods", "addresses", "categories"};
        for (int l = 0; l < 4; ++l) {
            // Empty, blank and unknown entries are refused in every list.
            QTest::addRow("%s empty", lists[l]) << l << QString() << false;
            QTest::addRow("%s blank", lists[l]) << l << QStringLiteral(" ") << false;
            QTest::addRow("%s unknown", lists[l]) << l << QStringLiteral("Глобус") << false;
        }
        QTest::newRow("a start part") << 0 << QStringLiteral("486-ой") << true;
        // A notebook's name is a valid unused part.
        QTest::newRow("a notebook") << 0 << core::catalogue()[core::FirstNotebook].name << true;
        // An empty slot's name is not a part.
        QTest::newRow("an empty slot") << 0 << QStringLiteral("Модем (нет)") << false;
        QTest::newRow("a good of the second extension") << 1 << QStringLiteral("Вместительный сундук") << true;
        QTest::newRow("the own site's admin page") << 2 << core::names::ownSiteAdmin() << true;
        QTest::newRow("the gallery") << 2 << core::names::galleryAddress() << true;
        // An address cut by one letter is refused.
        QTest::newRow("an address cut short") << 2 << QStringLiteral("www.iskalka.r") << false;
        QTest::newRow("a category of the story") << 3 << QStringLiteral("Общение в сети") << true;
        QTest::newRow("a category cut short") << 3 << QStringLiteral("Общение в") << false;
    }

    void listEntries()
    {
        // Puts the entry first and last in one list of the played record and reads.
        QFETCH(int, list);
        QFETCH(QString, entry);
        QFETCH(bool, accepted);
        Saving s;
        play(s.game.state());
        QStringList fields = saves::recordFields(s.game);
        // Each list of the played game has two entries or one: the entry goes first and last.
        const int counts[] = {fields[276].toInt(), fields[278].toInt(), fields[277].toInt(), fields[279].toInt()};
        // Entries start right after the fixed fields.
        int first = saves::FixedFieldCount;
        for (int l = 0; l < list; ++l)
            first += counts[l];
        // With one entry both indexes are the same place.
        for (const int at : {first, first + counts[list] - 1}) {
            QStringList changed = fields;
            changed[at] = entry;
            core::GameState st = saves::freshState(s.game.state());
            QCOMPARE(saves::readRecord(changed, st), accepted);
        }
    }

    // Nothing of the running game leaks into a loaded one.
    void loadStartsFromAFreshGame()
    {
        Saving s;
        // The new game's fields, saved to slot 0.
        const QStringList newGame = saves::recordFields(s.game);
        QVERIFY(s.saveAs(0, QStringLiteral("Игра")));
        // Changes in and out of the record, all of which the load must undo.
        play(s.game.state());
        s.game.desktop().osLook(3);
        s.game.state().computer.osCode = 3;
        s.game.state().computer.documents << QStringLiteral("primary99.doc");
        s.game.state().city.bank.lifeSupport = true;
        QVERIFY(s.loadFrom(0));
        // Loaded fields equal the new game's.
        QCOMPARE(saves::recordFields(s.game), newGame);
        const core::Computer &pc = s.game.state().computer;
        // Values kept outside the record go back to a new game's.
        QCOMPARE(pc.osCode, 0);
        QCOMPARE(s.game.session().look.formBack, core::DesktopLook().formBack);
        QCOMPARE(s.game.session().look.startButton, QStringLiteral("Puskoff"));
        QVERIFY(!pc.hasOpera && !pc.hasISecurity && !pc.browserInstalled);
        QCOMPARE(pc.languageProgram, 0);
        QVERIFY(pc.documents.isEmpty());
        QCOMPARE(s.game.state().online.consoleProgram[1], false);
        QVERIFY(!s.game.state().city.bank.lifeSupport);
        // The clothes shop's caption follows the loaded clothes level.
        QCOMPARE(s.game.shops().clothesText(), QStringLiteral("Купить одежду 70-ых годов"));
        VERIFY_NO_SURPRISES(s.fake);
    }

    // What follows from a loaded played game.
    void rebuildAfterLoad()
    {
        // Loads the played record into another game and checks what the load derives from it.
        Saving s;
        play(s.game.state());
        s.game.state().city.bank.lifeSupport = true;
        QVERIFY(s.saveAs(0, QStringLiteral("Игра")));
        // A game started at level 1, its file replaced by the played fields.
        Saving b(1);
        saveWithFields(b, saves::recordFields(s.game));
        // Paused before the load, which must leave the clock running.
        b.game.shell().clock.paused = true;
        QVERIFY(b.loadFrom(0));
        const core::GameState &st = b.game.state();
        const core::Computer &pc = st.computer;
        // The system's look and the program codes from the captions.
        QCOMPARE(pc.osCode, 5);
        QCOMPARE(b.game.session().look.startButton, QStringLiteral("Puskoffunix"));
        QCOMPARE(b.game.session().look.formBack, QStringLiteral("#EEEEE6"));
        // Program codes from the language and graphics captions.
        QCOMPARE(pc.languageProgram, 5);
        QCOMPARE(pc.graphicsProgram, 4);
        QVERIFY(pc.hasOpera && !pc.hasHomeSite && pc.hasISecurity);
        QVERIFY(pc.browserInstalled);
        QVERIFY(b.game.firewallIcon());
        // The tray moves with the installed firewall.
        QCOMPARE(b.game.desktop().trayLayout().left, 560);
        // The computer: the edit set, the rating, the notebook's modem and drive kept.
        QCOMPARE(pc.cpuClockEdit, 77);
        QCOMPARE(pc.cpuVoltageEdit, 1.5);
        QCOMPARE(pc.ramTimingEdit, (std::array<int, 4>{2, 4, 6, 2}));
        QVERIFY(pc.power > 0);
        QVERIFY(st.shell.figures.mod != QStringLiteral("Модем (нет)"));
        // The taskbar: a saved icon at 150 gives the last layout.
        QCOMPARE(st.shell.taskLeft, 96 + 80);
        // The bank's growth figures; life support available in the year 06.
        QCOMPARE(st.city.bank.depositGrowth, 1230);
        QCOMPARE(st.city.bank.debtGrowth, 180);
        QVERIFY(st.city.bank.lifeSupportEnabled);
        // The car, the clothes, the books.
        QCOMPARE(st.city.carLevel, 7);
        QVERIFY(!st.city.carBuyable);
        QCOMPARE(st.shell.figures.lookLike, QStringLiteral("90-ые года"));
        QCOMPARE(st.city.studies.booksOnSale.size(), 7);
        QCOMPARE(st.city.studies.booksOnSale.first(), QStringLiteral("Windows NT"));
        QVERIFY(!st.city.studies.booksEnabled);
        // The documents, the site's totals, the console's tools.
        QCOMPARE(pc.documents, (QStringList{QStringLiteral("retina_log.doc"), QStringLiteral("primary99.doc"),
                                            QStringLiteral("Proxy.doc"), QStringLiteral("anekdots.doc")}));
        // Totals rebuilt from the loaded site figures.
        QCOMPARE(st.online.siteTotals, (std::array<QString, 3>{QStringLiteral("Общая прибыль: 35 руб/день"),
                                                               QStringLiteral("Общая посещаемость: 7 чел./день"),
                                                               QStringLiteral("Общий риск: 1%")}));
        const auto &tools = st.online.consoleProgram;
        QVERIFY(tools[1] && tools[5] && tools[15] && tools[10]);
        // The clock runs at the loaded speed.
        QVERIFY(st.shell.clock.enabled);
        QVERIFY(!st.shell.clock.paused);
        // Interval for the loaded speed.
        QCOMPARE(st.shell.clock.intervalMs, 1000);
        VERIFY_NO_SURPRISES(b.fake);
    }

    // The played game is married: without a stolen number the boxes hold the own number and
    // its password, as the wedding left them.
    void messengerBoxesAndBannerButtons_data()
    {
        // Stolen number, or empty for none.
        QTest::addColumn<QString>("stolen");
        // Banners bought; four leaves the buy buttons on, five turns them off.
        QTest::addColumn<int>("banners");
        QTest::addColumn<QString>("uin");
        QTest::addColumn<QString>("pass");
        QTest::addColumn<bool>("bannerButtons");
        QTest::newRow("stolen number, four banners")
            << QStringLiteral("10000") << 4 << QStringLiteral("10000") << QStringLiteral("9zm471K#") << true;
        QTest::newRow("own number, five banners")
            << QString() << 5 << QStringLiteral("842673215") << QStringLiteral("47015936") << false;
    }

    void messengerBoxesAndBannerButtons()
    {
        QFETCH(QString, stolen);
        QFETCH(int, banners);
        QFETCH(QString, uin);
        QFETCH(QString, pass);
        QFETCH(bool, bannerButtons);
        Saving s;
        play(s.game.state());
        core::Online &on = s.game.state().online;
        // An empty stolen number goes with an empty password.
        on.stolenUin = stolen;
        on.stolenUinPassword = stolen.isEmpty() ? QString() : QStringLiteral("9zm471K#");
        on.bannersBought = banners;
        QVERIFY(s.saveAs(0, QStringLiteral("Игра")));
        Saving b(1);
        saveWithFields(b, saves::recordFields(s.game));
        // Typed into the boxes before the load, which must replace them.
        b.game.session().icq.uin = QStringLiteral("typed");
        b.game.session().icq.pass = QStringLiteral("typed");
        QVERIFY(b.loadFrom(0));
        QCOMPARE(b.game.session().icq.uin, uin);
        QCOMPARE(b.game.session().icq.pass, pass);
        QCOMPARE(b.game.state().online.bannerBuyEnabled,
                 (std::array<bool, 3>{bannerButtons, bannerButtons, bannerButtons}));
    }

    // The messenger's boxes after a load hold the pair the running game showed when it was
    // saved, played there through the rules, and log in as they did then. Steps: r the
    // registration, l the victim's reminder letter read, m the wedding, h the number 10000
    // stolen on the console.
    void messengerBoxesAsWhenSaved_data()
    {
        // Steps played before saving, one letter each.
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QString>("uin");
        QTest::addColumn<QString>("pass");
        QTest::addColumn<bool>("logsIn");
        // Whether the loaded boxes equal what the running game showed; false only in the last row.
        QTest::addColumn<bool>("asRunning");
        const QString own = QStringLiteral("842673215"), ownPass = QStringLiteral("47015936");
        const QString six = QStringLiteral("666666"), sixPass = QStringLiteral("kR7%WX$3");
        // A new game: both boxes empty and no login.
        QTest::newRow("new game") << "" << "" << "" << false << true;
        QTest::newRow("registered") << "r" << own << "" << false << true;
        QTest::newRow("letter read") << "l" << six << sixPass << true << true;
        QTest::newRow("registered, letter read") << "rl" << six << sixPass << true << true;
        QTest::newRow("registered and married") << "rlm" << own << ownPass << true << true;
        QTest::newRow("married, never registered") << "lm" << own << ownPass << false << true;
        QTest::newRow("married, registered after") << "lmr" << own << ownPass << true << true;
        QTest::newRow("married, then 10000 stolen") << "rlmh" << QStringLiteral("10000")
                                                    << QStringLiteral("9zm471K#") << true << true;
        // The registration writes the own number over the stolen one and keeps its password:
        // the load shows the stolen number with it.
        QTest::newRow("letter read, registered after") << "lr" << six << sixPass << true << false;
    }

    void messengerBoxesAsWhenSaved()
    {
        QFETCH(QString, steps);
        QFETCH(QString, uin);
        QFETCH(QString, pass);
        QFETCH(bool, logsIn);
        QFETCH(bool, asRunning);
        Saving s(3);
        core::Online &o = s.game.state().online;
        core::IcqView &running = s.game.session().icq;
        for (const QChar step : steps) {
            if (step == QLatin1Char('r')) {
                // Registration answers an empty input and shows one box.
                s.fake.inputAnswers = {QString()};
                s.fake.expectBoxes(1);
                s.game.messenger().registerUin();
            } else if (step == QLatin1Char('l')) {
                s.game.story().reminderRead();
            } else if (step == QLatin1Char('m')) {
                // Dating tag "1", then a search for the dating number with two boxes; the tag
                // turning "2" marks the wedding.
                o.datingTag = QStringLiteral("1");
                s.game.messenger().editFind(core::names::datingUin());
                s.fake.expectBoxes(2);
                s.game.story().search();
                QCOMPARE(o.datingTag, QStringLiteral("2"));
            } else if (step == QLatin1Char('h')) {   // what the console's hack writes
                // Writes the state and the running boxes as the console's hack does.
                o.stolenUin = QStringLiteral("10000");
                o.stolenUinPassword = QStringLiteral("9zm471K#");
                running.uin = o.stolenUin;
                running.pass = o.stolenUinPassword;
            }
        }
        VERIFY_NO_SURPRISES(s.fake);
        // The running boxes match the row exactly when asRunning is true.
        QCOMPARE(running.uin == uin && running.pass == pass, asRunning);
        QVERIFY(s.saveAs(0, QStringLiteral("Игра")));

        // Another program, its boxes typed into, loads the game.
        Saving b(1);
        // The second program uses the first's saves folder.
        b.fake.saves = s.fake.saves;
        // Typed values the load has to overwrite.
        b.game.messenger().editUin(QStringLiteral("123"));
        b.game.messenger().editPass(QStringLiteral("456"));
        QVERIFY(b.loadFrom(0));
        const core::IcqView &v = b.game.session().icq;
        QCOMPARE(v.uin, uin);
        QCOMPARE(v.pass, pass);
        // Clears boxes of the load so the login's single box is the one checked.
        b.fake.boxes.clear();
        b.fake.expectBoxes(1);
        b.game.messenger().logIn();
        QCOMPARE(v.loggedIn, logsIn);
        // A login that works asks for the partner's number; otherwise the password is wrong.
        QCOMPARE(b.fake.boxes.value(0).text, logsIn ? QStringLiteral("Теперь введите уин пользователя, с которым вы собираетесь общаться")
                                                    : QStringLiteral("Пароль неверен!"));
        VERIFY_NO_SURPRISES(b.fake);
    }

    // The taskbar's layout from the saved icon places: the window buttons after the last.
    void taskbarLayout_data()
    {
        // Places of the four quick icons; -1 hides one.
        QTest::addColumn<QList<int>>("lefts");   // imgCM, ImgRU, ImgVC, ImgW; -1 hidden
        QTest::addColumn<int>("taskLeft");
        // No icon leaves the start at 96.
        QTest::newRow("none") << QList<int>{-1, -1, -1, -1} << 96;
        QTest::newRow("one at 90") << QList<int>{90, -1, -1, -1} << 116;
        QTest::newRow("two") << QList<int>{-1, 110, 90, -1} << 136;
        QTest::newRow("three") << QList<int>{90, 130, 110, -1} << 156;
        QTest::newRow("four") << QList<int>{90, 130, 110, 150} << 176;
    }

    void taskbarLayout()
    {
        QFETCH(QList<int>, lefts);
        QFETCH(int, taskLeft);
        Saving s;
        for (int i = 0; i < 4; ++i)
            s.game.shell().quickIcons[size_t(i)] = {lefts[i] >= 0, lefts[i] >= 0 ? lefts[i] : 90};
        QVERIFY(s.saveAs(0, QStringLiteral("Игра")));
        // 999 so the load must recompute the start.
        s.game.shell().taskLeft = 999;
        QVERIFY(s.loadFrom(0));
        QCOMPARE(s.game.shell().taskLeft, taskLeft);
    }

    // The appliance shop's page: the first item not bought, furniture first.
    void applianceShopPage_data()
    {
        // Number of items marked bought from the first.
        QTest::addColumn<int>("bought");   // items bought from the first on
        QTest::addColumn<bool>("appliance");
        QTest::addColumn<int>("number");   // 0: everything bought
        QTest::newRow("nothing bought") << 0 << false << 1;
        // With the first 19 bought, the page turns to appliances, number 1.
        QTest::newRow("furniture bought") << 19 << true << 1;
        // All 51 bought: allBought is true and no page number is checked.
        QTest::newRow("everything bought") << 51 << false << 0;
    }

    void applianceShopPage()
    {
        QFETCH(int, bought);
        QFETCH(bool, appliance);
        QFETCH(int, number);
        Saving s;
        // Marks the first items bought before saving.
        for (int i = 0; i < bought; ++i)
            s.game.state().city.boughtItems[size_t(i)] = true;
        QVERIFY(s.saveAs(0, QStringLiteral("Игра")));
        QVERIFY(s.loadFrom(0));
        const core::Interior &shop = s.game.interior();
        // Zero stands for everything bought.
        QCOMPARE(shop.allBought(), number == 0);
        if (number == 0)
            return;
        QCOMPARE(shop.shownShop() == core::InteriorShop::Appliances, appliance);
        QCOMPARE(shop.shownNumber(), number);
    }

    // Entries the rules give by the loaded figures, also after a load from the start window.
    void menuAccessAfterStartWindowLoad()
    {
        Saving s;
        // Rung 0 and no intellect, figures the menu rules depend on.
        s.game.figures().jobRung = 0;
        s.game.figures().intellectHalves = 0;
        QVERIFY(s.saveAs(0, QStringLiteral("Игра")));
        // All entries on and the clock off, so the load has to set both.
        s.game.shell().menuEnabled.fill(true);
        s.game.shell().clock.enabled = false;
        s.game.setVisible(core::WindowId::SaveOpen, false);
        s.game.setVisible(core::WindowId::Start, true);
        // Reads the slot names before loadSlot, as the start window does.
        s.game.saveSlotNames();
        QVERIFY(s.game.loadSlot(0));
        // Entries 9 and 0 are off for the loaded figures.
        QVERIFY(!s.game.shell().menuEnabled[9]);
        QVERIFY(!s.game.shell().menuEnabled[0]);
        // The load starts the clock.
        QVERIFY(s.game.shell().clock.enabled);
    }

    // 215 list entries fill the 501 fields a file can hold; one more is refused.
    void listsFillTheFile()
    {
        // Fills the file with unused parts; a record holds up to 501 fields.
        Saving s;
        auto &on = s.game.state().online;
        // Only the unused list is kept, so it alone counts.
        on.addresses.clear();
        on.searchCategories.clear();
        on.shopGoods.clear();
        auto &unused = s.game.state().computer.unused;
        // 215 parts, cycling through the catalogue, plus 286 fixed fields make 501.
        for (int i = 0; i < 215; ++i)
            unused << core::catalogue()[i % core::CatalogueSize].name;
        QVERIFY(s.saveAs(0, QStringLiteral("Игра")));
        unused.clear();
        QVERIFY(s.loadFrom(0));
        // All 215 come back.
        QCOMPARE(unused.size(), 215);
        // One entry more makes 502 fields, which the save refuses with one box.
        on.addresses << core::names::searchAddress();
        s.fake.expectBoxes(1);
        QVERIFY(!s.saveAs(0, QStringLiteral("Игра")));
        VERIFY_NO_SURPRISES(s.fake);
    }
};

// Runs the tests without a GUI application.
QTEST_GUILESS_MAIN(TestRecord)
#include "test_core_record.moc"
