// The loader fed with any bytes: a slot file as it lies on disk (first byte odd) or the
// record text it holds (first byte even). Whatever reads must rebuild without harm and
// write a record that reads back to the same record; then the game plays on for 30 hours
// from 10 o'clock on the last day of the month (a day change and a month end), and what it
// would save must load again and compare equal.
#include "core/game.h"
#include "core/savegames/record.h"
#include "core/savegames/restore.h"
#include "core/savegames/slotfile.h"
#include "core/shell/clock.h"
#include "core/shell/desktop.h"

#include <array>
#include <cstdint>
#include <cstdlib>

namespace {

// Answers every box and draws from a fixed cycle, the same for every input, so that a
// finding replays.
class ScriptedPlatform : public core::Platform {
public:
    void restart() { m_draw = m_box = 0; }
    int messageBox(const QString &, int style, const QString &) override
    {
        if (!(style & core::mb::YesNo))
            return core::mb::AnswerOk;
        return ++m_box % 2 ? core::mb::AnswerYes : core::mb::AnswerNo;
    }
    std::optional<QString> inputBox(const QString &, const QString &, const QString &) override
    {
        return std::nullopt;
    }
    void playSound(core::Sound) override {}
    void openFile(const QString &) override {}
    double random() override
    {
        static constexpr std::array<double, 8> Draws{0.9, 0.004, 0.5, 0.2, 0.7, 0.05, 0.95, 0.35};
        return Draws[m_draw++ % Draws.size()];
    }
    QDateTime now() override { return QDateTime(QDate(2005, 1, 1), QTime(12, 0)); }
    bool mainWindowBlocked() override { return false; }
    QString dataFolder() override { return QString(); }
    QString savesFolder() override { return QString(); }
    bool startNewCopy() override { return false; }
    void quit() override {}

private:
    size_t m_draw = 0;
    int m_box = 0;
};

ScriptedPlatform &platform()
{
    static ScriptedPlatform p;
    return p;
}

core::Game &game()
{
    static core::Game g(platform());
    return g;
}

// Reads fields into a game; false when they are refused.
bool load(core::Game &g, const QStringList &fields)
{
    core::GameState st = core::saves::freshState(g.state());
    if (!core::saves::readRecord(fields, st))
        return false;
    g.state() = std::move(st);
    core::saves::rebuild(g);
    return true;
}

// Thirty game hours through the clock's tick, as its timer would run them.
void playThirtyHours(core::Game &g)
{
    core::Clock &clock = g.shell().clock;
    clock.day = 30;
    clock.hour = 10;
    clock.enabled = true;
    for (int i = 0; i < 30; ++i)
        g.clock().tick();
}

// What a save of the game would write, read back by a new program: it must load and be
// the same record. A record too long for a slot file is refused by the save itself.
void saveAndLoad(const core::Game &g)
{
    namespace saves = core::saves;
    const QStringList fields = saves::recordFields(g);
    const QString record = saves::joinRecord(fields);
    if (record.size() > saves::MaxRecordLength || fields.size() > saves::FieldCapacity
        || record.count(QLatin1Char('^')) != fields.size() - 1)
        return;
    const auto back = saves::decodeRecord(saves::encodeRecord(record));
    core::Game next(platform());
    if (!back || !load(next, *back) || saves::recordFields(next) != fields)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    platform().restart();
    const QByteArray rest(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    namespace saves = core::saves;
    const auto fields = (data[0] & 1) ? saves::decodeRecord(rest)
                                      : saves::decodeRecord(saves::encodeRecord(saves::fromCp1251(rest)));
    if (!fields || !load(game(), *fields))
        return 0;
    const QStringList once = saves::recordFields(game());
    if (!load(game(), once) || saves::recordFields(game()) != once)
        std::abort();
    // A program of its own plays on: nothing of an earlier input's session is left.
    core::Game played(platform());
    if (!load(played, once))
        std::abort();
    playThirtyHours(played);
    saveAndLoad(played);
    return 0;
}

// The seeds: a new game's record (training and level 2), as text and as a slot file; the
// same record with list counts that are no whole number of the fields left; its slot file
// without its last two fields; figures past what the game reaches; and a game whose
// counters stand at the tops of their ranges.
QList<QByteArray> loadSeeds()
{
    namespace saves = core::saves;
    // A program just started: its main window's loading drew the victim's mailbox and the proxies.
    core::Game fresh(game().platform());
    fresh.desktop().load();
    const QStringList fields = saves::recordFields(fresh);
    const QString record = saves::joinRecord(fields);
    QList<QByteArray> seeds{QByteArray(1, '\0') + saves::toCp1251(record),
                            QByteArray(1, '\1') + saves::encodeRecord(record)};
    int countField = 276;
    for (const char *count : {"1e300", "1e19", "-1", "2.5", "501"}) {
        QStringList bad = fields;
        bad[countField] = QString::fromLatin1(count);
        countField = countField == 279 ? 276 : countField + 1;
        seeds << QByteArray(1, '\0') + saves::toCp1251(saves::joinRecord(bad));
    }
    seeds << QByteArray(1, '\1') + saves::encodeRecord(saves::joinRecord(fields.mid(0, fields.size() - 2)));

    core::NewGameChoice choice;
    choice.name = QStringLiteral("n");
    choice.level = 2;
    core::Game started(game().platform());
    started.desktop().load();
    started.newGame(choice);
    const QStringList level2 = saves::recordFields(started);
    seeds << QByteArray(1, '\0') + saves::toCp1251(saves::joinRecord(level2));
    const auto edited = [&](std::initializer_list<std::pair<int, const char *>> changes) {
        QStringList f = level2;
        for (const auto &[field, text] : changes)
            f[field] = QString::fromUtf8(text);
        return QByteArray(1, '\0') + saves::toCp1251(saves::joinRecord(f));
    };
    const std::pair<int, const char *> pastTheGame[] = {
        {78, "99999999999"}, {138, "2147483647"}, {152, "9223372036854775807"}, {84, "99999999999999999999"},
        {132, "255"}, {133, "255"}, {181, "255"}, {177, "32768"}, {26, "32768"}, {153, "32768"},
        {213, "Посещаемость: 99999999999999999999 чел./день"}, {92, "1001"}, {93, "-101"},
        {16, "32767"}, {17, "-1"}, {18, "3611"}, {20, "1"}, {82, "1010"}, {102, "2147483647"}, {87, "301"},
        {108, "200,5"}, {130, "30001 рублей"}, {76, ""}, {83, "Дворец"}, {89, "Ferrari"}, {28, "Пиратский диск"}};
    for (const auto &change : pastTheGame)
        seeds << edited({change});
    seeds << edited({{132, "8"}, {133, "5"}, {282, "8"}, {181, "6"}, {27, "5"}, {26, "10200"}, {138, "99"},
                     {177, "6553"}, {128, "108"}, {127, "1200"}, {72, "1"}, {80, "240"}, {81, "1"}, {92, "1000"},
                     {93, "1000"}, {77, "100"}, {78, "100"}, {176, "5"}, {180, "4"}, {152, "140000"},
                     {153, "3000"}, {84, "10"}, {90, "-9223372036854775808"}, {91, "9223372036854775807"}});
    seeds << edited({{92, "1"}, {93, "-100"}, {0, "9223372036854775807"}, {1, "9223372036854775807"},
                     {82, "1009"}, {97, "2147483647"}, {102, "99"}, {163, "2147483647"},
                     {96, "-2147483648"}, {108, "200"}, {87, "300"}, {88, "184"}, {117, "4"}, {122, "13"},
                     {131, "-2000 рублей"}, {16, "900"}, {17, "900"}, {18, "3610"}, {22, "10"}});
    seeds << edited({{16, "10"}, {17, "10"}, {18, "50"}, {20, "2"}, {21, "3"}, {22, "6"}, {23, "2"},
                     {130, "30000 рублей"}, {131, "4000 рублей"}, {76, "Вася Пупкин 1234"}});
    return seeds;
}
