#pragma once
// A scripted platform for tests: records what the game showed and played, answers
// questions from a script, and notes every box or draw nobody expected.
#include "core/platform.h"

#include <QList>
#include <QStringList>
#include <QTemporaryDir>
#include <deque>
#include <functional>

struct ShownBox {
    QString text;
    int style = 0;
    QString title;
};

class FakePlatform : public core::Platform {
public:
    int messageBox(const QString &text, int style, const QString &title) override;
    std::optional<QString> inputBox(const QString &prompt, const QString &title,
                                    const QString &initial) override;
    void playSound(core::Sound s) override { sounds.append(s); }
    void openFile(const QString &path) override { opened.append(path); }
    double random() override;
    QDateTime now() override { return clock; }
    bool mainWindowBlocked() override { return blocked; }
    QString dataFolder() override { return folder; }
    QString savesFolder() override { return saves; }
    bool startNewCopy() override
    {
        ++startAttempts;
        return startSucceeds;
    }
    void quit() override { ++quits; }

    // Script: the next boxes are allowed, answered in this order.
    void expectBoxes(int count, int answer = core::mb::AnswerOk)
    {
        for (int i = 0; i < count; ++i)
            answers.push_back(answer);
    }
    void answer(int a) { answers.push_back(a); }
    void draws(std::initializer_list<double> d) { pendingDraws.insert(pendingDraws.end(), d); }

    // What went wrong: boxes or draws the script did not provide for.
    QStringList surprises;

    // Runs while a message or input box is open, as the player's other clicks and timers would.
    std::function<void()> duringBox;

    QList<ShownBox> boxes;
    QList<core::Sound> sounds;
    QStringList opened;
    QStringList inputs;
    std::deque<int> answers;
    // Answers of input boxes; Cancel stands for the cancel button.
    std::deque<QString> inputAnswers;
    static inline const QString Cancel = QStringLiteral("\x01cancel");
    std::deque<double> pendingDraws;
    QDateTime clock = QDateTime(QDate(2005, 1, 1), QTime(12, 0));
    bool blocked = false;
    QString folder = QStringLiteral("/nonexistent-game-folder");
    // The saves folder, not made yet, in a folder of this test's own.
    QTemporaryDir savesParent;
    QString saves = savesParent.path() + QStringLiteral("/saves");
    bool startSucceeds = true;
    int startAttempts = 0;
    int quits = 0;
};

// A folder beside the program holding the styles pictures, less the ones named missing.
struct StylesFolder {
    explicit StylesFolder(const QStringList &missing = {});
    QString path() const { return dir.path(); }
    QTemporaryDir dir;
};

// Fails the running test when the platform saw something unscripted.
#define VERIFY_NO_SURPRISES(fake) QVERIFY2((fake).surprises.isEmpty(), qPrintable((fake).surprises.join(QLatin1String("; "))))
