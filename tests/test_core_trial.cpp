/*
 * Drives the trial window through InCourt, a started game whose window requests are recorded and
 * marked handled, and checks the pieces of the verdict: the chance text, the draw each chance band
 * needs, how answers and the single bribe move the chance, and the intro by level. Whole trials
 * are then played to the end: a defeat shows one box and ends the program, after which nothing
 * ticks, shows or saves; a victory resets and closes the window and asks for the victory window;
 * either verdict folds card and deposit into cash less the level's millions.
 */
#include "core/game.h"
#include "core/online/trial.h"
#include "core/shell/clock.h"
#include "testgame.h"

#include <QDir>
#include <QTest>

#include <cmath>

using core::Trial;
using core::WindowId;
// Each step: the option to pick (-1 keeps the selection) and whether the bribe answers it.
using Steps = QList<QPair<int, bool>>;

namespace {

// A game in the trial window after an order, at a level.
struct InCourt : StartedGame {
    // Every window id the game requests, in order; the tests look for Victory here.
    QList<WindowId> asked;
    // The order tag goes into the console's orderTag, which both verdicts clear.
    explicit InCourt(int level = 3, const QString &order = QStringLiteral("2")) : StartedGame(level)
    {
        game.session().console.orderTag = order;
        game.clock().suspend();
        QObject::connect(&game, &core::Game::windowRequested, &game,
                         [this](WindowId id, bool *handled) {
                             asked << id;
                             *handled = true;
                         });
        // Activated after connecting, so any request made during activation is recorded too.
        game.trial().activate();
    }
    core::TrialView &view() { return game.session().trial; }
    // Plays the questions: each step is an option to pick (-1 keeps the selection) and
    // whether the bribe answers it.
    void play(const Steps &steps)
    {
        for (const auto &step : steps) {
            // The current question is the first enabled frame: an answered frame is disabled, so
            // after one answer q is 1; if the first three are all disabled, q stops at 3.
            int q = 0;
            while (q < 3 && !view().frameEnabled[size_t(q)])
                ++q;
            if (step.first >= 0)
                game.trial().select(q, step.first);
            if (step.second)
                game.trial().bribe();
            else
                game.trial().answer();
        }
    }
};

} // namespace

class TestTrial : public QObject {
    Q_OBJECT
private slots:
    // The chance is shown with at least two digits: 0 becomes 00, while 110 stays whole.
    void chanceText_data()
    {
        QTest::addColumn<int>("chance");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << 0 << "Шансы: 00%";
        QTest::newRow("40") << 40 << "Шансы: 40%";
        QTest::newRow("110") << 110 << "Шансы: 110%";
    }
    void chanceText()
    {
        QFETCH(int, chance);
        QFETCH(QString, text);
        QCOMPARE(Trial::chanceText(chance), text);
    }

    void verdictBands_data()
    {
        QTest::addColumn<int>("chance");
        QTest::addColumn<float>("draw");
        QTest::addColumn<bool>("wins");
        // A chance below 20 never wins; 20 to 39 needs a draw past 0.65, 40 to 59 one of at least
        // 0.4, 60 to 79 one of at least 0.2, and 80 or more always wins.
        QTest::newRow("19 never") << 19 << 0.9999f << false;
        // The float nearest 0,65 is just below it; the next one up wins.
        QTest::newRow("20 at the float nearest 0.65") << 20 << 0.65f << false;
        QTest::newRow("20 at the first float past 0.65") << 20 << std::nextafter(0.65f, 1.0f) << true;
        QTest::newRow("30 below 0.65") << 30 << 0.6499f << false;
        QTest::newRow("40 at 0.4") << 40 << 0.4f << true;
        QTest::newRow("59 below 0.4") << 59 << 0.3999f << false;
        QTest::newRow("60 at 0.2") << 60 << 0.2f << true;
        QTest::newRow("79 below 0.2") << 79 << 0.1999f << false;
        QTest::newRow("80 always") << 80 << 0.0f << true;
        QTest::newRow("130 always") << 130 << 0.0f << true;
    }
    void verdictBands()
    {
        QFETCH(int, chance);
        QFETCH(float, draw);
        QFETCH(bool, wins);
        QCOMPARE(Trial::wins(chance, draw), wins);
    }

    // The chance after the fourth answer, by the answers and the bribe's moment.
    void paths_data()
    {
        // Each row plays four steps; its chance is the one the verdict uses, including the 20 that
        // option 1 of the fourth question adds.
        QTest::addColumn<Steps>("steps");
        QTest::addColumn<int>("chance");
        using S = Steps;
        QTest::newRow("four presses, nothing changed") << S{{-1, false}, {-1, false}, {-1, false}, {-1, false}} << 10;
        QTest::newRow("bribe at once adds nothing") << S{{-1, true}, {-1, false}, {1, false}, {-1, false}} << 10;
        QTest::newRow("the highest figure") << S{{2, false}, {1, false}, {-1, true}, {1, false}} << 130;
        QTest::newRow("money-less caption adds nothing") << S{{0, false}, {1, false}, {1, false}, {0, false}} << 0;
        QTest::newRow("bribe after 'Всё равно узнаю'") << S{{1, false}, {-1, true}, {1, false}, {1, false}} << 80;
        QTest::newRow("refusing the deal") << S{{3, false}, {0, false}, {1, false}, {2, false}} << 20;
    }
    void paths()
    {
        QFETCH(Steps, steps);
        QFETCH(int, chance);
        InCourt c;
        // The first three steps are played in full; the fourth is only selected, so the chance can
        // be read before the verdict.
        c.play(steps.mid(0, 3));
        if (steps[3].first >= 0)
            c.game.trial().select(3, steps[3].first);
        // The fourth answer adds its 20 in the verdict itself.
        QCOMPARE(c.view().chance + (c.view().selected[3] == 1 ? 20 : 0), chance);
        // With the draw fixed at 0.5, chances of 0, 10 and 20 lose while 80 and 130 win, so the
        // rows cover both verdicts; either way one box is expected.
        c.fake.draws({0.5});
        c.fake.expectBoxes(1);
        c.play({{-1, steps[3].second}});
        // Victory is asked for exactly when the same chance and draw win.
        QCOMPARE(c.asked.contains(WindowId::Victory), Trial::wins(chance, 0.5f));
    }

    void questionsFollowTheAnswers()
    {
        // Option 3 on the first question gives a chance of 20 and a bribe of 20; option 1 on the
        // second raises the bribe to 60, and paying it brings the chance to 110, plays the cash
        // sound and disables the button.
        InCourt c;
        QCOMPARE(c.view().frameShown, (std::array<bool, 4>{true, false, false, false}));
        c.game.trial().select(0, 3);
        c.game.trial().answer();
        QCOMPARE(c.view().chance, 20);
        QCOMPARE(c.view().bribe, 20);
        QCOMPARE(c.view().question[1], QStringLiteral("Пытать будем, гад!"));
        QCOMPARE(c.view().options[1], QStringList({QStringLiteral("Не надо"), QStringLiteral("А может договоримся?")}));
        // The answered frame is disabled and the next one is shown; the frames after it stay
        // enabled but hidden.
        QCOMPARE(c.view().frameEnabled, (std::array<bool, 4>{false, true, true, true}));
        QCOMPARE(c.view().frameShown, (std::array<bool, 4>{true, true, false, false}));
        c.game.trial().select(1, 1);
        c.game.trial().answer();
        QCOMPARE(c.view().question[2], QStringLiteral("Плати, герой!"));
        QCOMPARE(c.view().bribe, 60);
        c.game.trial().bribe();
        QCOMPARE(c.view().chance, 110);
        QVERIFY(!c.view().bribeEnabled);
        QCOMPARE(c.fake.sounds.last(), core::Sound::Cash);
        QCOMPARE(c.view().question[3], QStringLiteral("Это хорошо. А как тебе это удалось?"));
        // The bribe is used once.
        c.game.trial().bribe();
        QCOMPARE(c.view().chance, 110);
        QCOMPARE(c.view().frameEnabled[3], true);
        VERIFY_NO_SURPRISES(c.fake);
    }

    void introByLevel()
    {
        // Level 1 has its own intro, while training, level 0, shares its text with level 3.
        InCourt one(1);
        QVERIFY(one.view().intro.contains(QStringLiteral("анонимный 'друг'")));
        QVERIFY(one.view().intro.startsWith(QStringLiteral("  Итак, сразу же")));
        InCourt three(3);
        QVERIFY(three.view().intro.contains(QStringLiteral("верную жену (мужа)")));
        InCourt training(0);
        QVERIFY(training.view().intro.contains(QStringLiteral("верную жену (мужа)")));
    }

    // Defeat: the box, then the program ends; nothing runs, shows or saves after it.
    void defeatEndsTheProgram()
    {
        InCourt c(3, QStringLiteral("2"));
        c.game.figures().money = 5000000;
        // The new game's files are cleared, so that any later one shows.
        QVERIFY(QDir(c.fake.saves).removeRecursively());
        // Four plain presses leave the chance at 10, below 20, so even the 0.99 draw loses.
        c.fake.draws({0.99});
        c.fake.expectBoxes(1);
        c.play({{-1, false}, {-1, false}, {-1, false}, {-1, false}});
        QCOMPARE(c.fake.boxes.size(), 1);
        QCOMPARE(c.fake.boxes[0].title, QStringLiteral("Финал и поражение!"));
        QVERIFY(c.fake.boxes[0].text.startsWith(QStringLiteral("У вас было мало шансов, вам не удалось отмазаться и, несмотря на отсутствие улик, вас посадили на 347 лет и 7,5 месяцев...\r\nОказалось, что после того, как Америка")));
        // Defeat quits once, clears the order tag and never asks for the victory window.
        QCOMPARE(c.fake.quits, 1);
        QVERIFY(c.game.session().console.orderTag.isEmpty());
        QVERIFY(!c.asked.contains(WindowId::Victory));
        // The rest of the tick that led here does nothing.
        const int hour = c.game.shell().clock.hour;
        // The clock is enabled again, so that only the ended program, not a disabled clock, can
        // keep the hour still.
        c.game.shell().clock.enabled = true;
        c.game.clock().timerFired();
        c.game.clock().tick();
        QCOMPARE(c.game.shell().clock.hour, hour);
        // After the defeat, autosave and showWindow report false, and a further message box is not
        // recorded.
        QVERIFY(!c.game.autosave());
        QVERIFY(!c.game.showWindow(WindowId::Exit));
        c.game.platform().messageBox(QStringLiteral("x"), 0, QStringLiteral("y"));
        QCOMPARE(c.fake.boxes.size(), 1);
        QVERIFY(QDir(c.fake.saves).entryList(QDir::Files).isEmpty());
        // The saves folder removed above is not made again, so nothing wrote to it after the
        // defeat.
        QVERIFY(!QDir(c.fake.saves).exists());
        VERIFY_NO_SURPRISES(c.fake);
    }

    // Victory: the box, applause, the window reset and hidden, the victory window.
    void victoryOpensTheVictoryWindow()
    {
        InCourt c(2, QStringLiteral("0"));
        c.game.shell().settings.playerName = QStringLiteral("Вася");
        // The path of the highest figure reaches 130, so even a 0.0 draw wins.
        c.fake.draws({0.0});
        c.fake.expectBoxes(1);
        c.play({{2, false}, {1, false}, {-1, true}, {1, false}});
        QCOMPARE(c.fake.boxes[0].title, QStringLiteral("Финал. Вася, вы победили!"));
        QVERIFY(c.fake.boxes[0].text.startsWith(QStringLiteral("Хороший следователь, отсутствие улик, заранее скоплённая большая сумма помогли вам отмазаться. Вы победили!\r\nВы успели приказать вывести войска")));
        QCOMPARE(c.fake.sounds.last(), core::Sound::Applause);
        QCOMPARE(c.asked.last(), WindowId::Victory);
        // After victory the window is back at its start: only the first frame shown, all frames
        // enabled, chance and bribe 0, and the window closed; the program keeps running.
        QCOMPARE(c.view().frameShown, (std::array<bool, 4>{true, false, false, false}));
        QCOMPARE(c.view().frameEnabled, (std::array<bool, 4>{true, true, true, true}));
        QCOMPARE(c.view().chance, 0);
        QCOMPARE(c.view().bribe, 0);
        QVERIFY(!c.view().open);
        QVERIFY(c.game.session().console.orderTag.isEmpty());
        QCOMPARE(c.fake.quits, 0);
        VERIFY_NO_SURPRISES(c.fake);
    }

    // The settlement, whatever the verdict: cash, card and deposit less the level's millions.
    void settlement_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<qint64>("cash");
        QTest::addColumn<qint64>("deposit");
        QTest::addColumn<qint64>("card");
        QTest::addColumn<qint64>("after");
        // Level 3 takes 3 million: 2,500,000 + 1,000,000 - 200,000 is 3,300,000, leaving 300,000.
        // Level 2 takes 2 million from 100, going to -1,999,900, and training takes nothing from
        // 10 + 20 + 30.
        QTest::newRow("negative card") << 3 << qint64(2500000) << qint64(1000000) << qint64(-200000) << qint64(300000);
        QTest::newRow("below zero stays") << 2 << qint64(100) << qint64(0) << qint64(0) << qint64(-1999900);
        QTest::newRow("training subtracts nothing") << 0 << qint64(10) << qint64(20) << qint64(30) << qint64(60);
    }
    void settlement()
    {
        QFETCH(int, level);
        QFETCH(qint64, cash);
        QFETCH(qint64, deposit);
        QFETCH(qint64, card);
        QFETCH(qint64, after);
        InCourt c(level, QStringLiteral("1"));
        c.game.figures().money = cash;
        c.game.state().city.bank.deposit = deposit;
        // The debt is left out of the settlement and stays at 700, while card and deposit are
        // emptied into cash.
        c.game.state().city.bank.debt = 700;
        c.game.figures().webMoney = card;
        c.fake.draws({0.0});
        c.fake.expectBoxes(1);
        c.play({{2, false}, {1, false}, {-1, true}, {1, false}});
        QCOMPARE(c.game.figures().money, after);
        QCOMPARE(c.game.figures().webMoney, 0);
        QCOMPARE(c.game.state().city.bank.deposit, 0);
        QCOMPARE(c.game.state().city.bank.debt, 700);
    }
};

QTEST_GUILESS_MAIN(TestTrial)
#include "test_core_trial.moc"
