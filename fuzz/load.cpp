// The loader fed with any bytes: a slot file as it lies on disk (first byte odd) or the
// record text it holds (first byte even). Whatever reads must rebuild without harm and
// write a record that reads back to the same record.
#include "core/game.h"
#include "core/savegames/record.h"
#include "core/savegames/restore.h"
#include "core/savegames/slotfile.h"

#include <cstdint>
#include <cstdlib>

namespace {

class QuietPlatform : public core::Platform {
public:
    int messageBox(const QString &, int, const QString &) override { return core::mb::AnswerOk; }
    std::optional<QString> inputBox(const QString &, const QString &, const QString &) override
    {
        return std::nullopt;
    }
    void playSound(core::Sound) override {}
    void openFile(const QString &) override {}
    double random() override { return 0.5; }
    QDateTime now() override { return QDateTime(QDate(2005, 1, 1), QTime(12, 0)); }
    bool mainWindowBlocked() override { return false; }
    QString dataFolder() override { return QString(); }
    QString savesFolder() override { return QString(); }
    bool startNewCopy() override { return false; }
    void quit() override {}
};

core::Game &game()
{
    static QuietPlatform platform;
    static core::Game g(platform);
    return g;
}

// Reads fields into the game; false when they are refused.
bool load(const QStringList &fields)
{
    core::GameState st = core::saves::freshState(game().state());
    if (!core::saves::readRecord(fields, st))
        return false;
    game().state() = std::move(st);
    core::saves::rebuild(game());
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const QByteArray rest(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    namespace saves = core::saves;
    const auto fields = (data[0] & 1) ? saves::decodeRecord(rest)
                                      : saves::decodeRecord(saves::encodeRecord(saves::fromCp1251(rest)));
    if (!fields || !load(*fields))
        return 0;
    const QStringList once = saves::recordFields(game());
    if (!load(once) || saves::recordFields(game()) != once)
        std::abort();
    return 0;
}

// The seeds: a new game's record, as text and as a slot file; the same record with list
// counts that are no whole number of the fields left; its slot file without its last two
// fields.
QList<QByteArray> loadSeeds()
{
    namespace saves = core::saves;
    core::Game fresh(game().platform());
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
    return seeds;
}
