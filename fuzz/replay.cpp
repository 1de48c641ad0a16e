// Runs the loader's fuzz entry without a fuzzing engine: the seeds, then a bounded number
// of byte mutations of them drawn from a fixed seed, so every build checks the entry.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QList>
#include <cstdint>
#include <cstdio>
#include <random>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size);
QList<QByteArray> loadSeeds();

namespace {

void run(const QByteArray &input)
{
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t *>(input.constData()), size_t(input.size()));
}

QByteArray mutate(QByteArray input, std::mt19937 &rng)
{
    std::uniform_int_distribution<int> byte(0, 255);
    const int edits = 1 + int(rng() % 4);
    for (int e = 0; e < edits && !input.isEmpty(); ++e) {
        const qsizetype at = qsizetype(rng() % quint64(input.size()));
        switch (rng() % 5) {
        case 0: input[at] = char(byte(rng)); break;
        case 1: input.remove(at, qsizetype(1 + rng() % 16)); break;
        case 2: input.insert(at, char(byte(rng))); break;
        case 3: input.insert(at, '^'); break;
        default: input.truncate(at); break;
        }
    }
    return input;
}

} // namespace

int main(int argc, char **argv)
{
    // --write-seeds DIR: the seeds as files, for a fuzzing engine's corpus.
    if (argc > 2 && QByteArray(argv[1]) == "--write-seeds") {
        const QList<QByteArray> seeds = loadSeeds();
        for (qsizetype i = 0; i < seeds.size(); ++i) {
            QFile f(QDir(QString::fromLocal8Bit(argv[2])).filePath(QStringLiteral("seed%1").arg(i)));
            if (!f.open(QIODevice::WriteOnly) || f.write(seeds[i]) != seeds[i].size())
                return 1;
        }
        return 0;
    }
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 300;
    const QList<QByteArray> seeds = loadSeeds();
    for (const QByteArray &s : seeds)
        run(s);
    std::mt19937 rng(20051);
    for (int i = 0; i < rounds; ++i)
        run(mutate(seeds[i % seeds.size()], rng));
    std::printf("%d inputs\n", int(seeds.size()) + rounds);
    return 0;
}
