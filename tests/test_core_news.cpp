/*
 * Checks how Game delivers news. writeNews either puts the text on the strip at the given height
 * or, when the strip cannot take it, shows a box with the message title and the given icon style.
 * StartedGame supplies a game already running at a level. The tests drive the strip countdown with
 * stripTick and closeStrip and read it back through stripButtonCaption. Further cases cover the
 * shared warning boxes and the switch that mutes all sounds.
 */
#include "core/game.h"
#include "testgame.h"

#include <QTest>

using core::Game;


class TestNews : public QObject {
    Q_OBJECT
private slots:
    // Each row chooses which path a second news item takes. A box is expected when the fake is
    // blocked or a first item is still counting down, unless the Snow window is visible. In
    // training (level 0), even a blocked fake leaves the item on the strip.
    void pathByState_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("blocked");
        QTest::addColumn<bool>("counting");
        QTest::addColumn<bool>("race");
        QTest::addColumn<bool>("box");
        QTest::newRow("free strip") << 2 << false << false << false << false;
        QTest::newRow("blocked") << 2 << true << false << false << true;
        QTest::newRow("counting") << 3 << false << true << false << true;
        QTest::newRow("blocked but racing") << 1 << true << false << true << false;
        QTest::newRow("counting but racing") << 1 << false << true << true << false;
        QTest::newRow("training blocked") << 0 << true << false << false << false;
    }
    void pathByState()
    {
        QFETCH(int, level);
        QFETCH(bool, blocked);
        QFETCH(bool, counting);
        QFETCH(bool, race);
        QFETCH(bool, box);
        StartedGame started(level);
        FakePlatform &fake = started.fake;
        Game &game = started.game;
        // A first item starts the countdown, so the second item finds the strip busy.
        if (counting)
            game.writeNews(QStringLiteral("первая"), 25, 64);
        fake.blocked = blocked;
        // In these rows, a visible Snow window is the racing case.
        game.session().setVisible(core::WindowId::Snow, race);
        if (box)
            fake.expectBoxes(1);
        game.writeNews(QStringLiteral("вторая"), 50, 48);
        VERIFY_NO_SURPRISES(fake);
        if (box) {
            QCOMPARE(fake.boxes.size(), 1);
            QCOMPARE(fake.boxes[0].text, QStringLiteral("вторая"));
            QCOMPARE(fake.boxes[0].style, 48);
            QCOMPARE(fake.boxes[0].title, QStringLiteral("Сообщение"));
            // On the box path the strip keeps what it held: the first item when it was counting,
            // otherwise nothing.
            QCOMPARE(game.shell().strip.text, counting ? QStringLiteral("первая") : QString());
        } else {
            QVERIFY(fake.boxes.isEmpty());
            QCOMPARE(game.shell().strip.text, QStringLiteral("вторая"));
            QCOMPARE(game.shell().strip.height, 50);
            QVERIFY(game.shell().strip.visible);
            // The strip counts down on every level except training.
            QCOMPARE(game.shell().strip.counting, level != 0);
        }
    }

    // While the first item counts down, a second item would take the box path. An autosave notice
    // on that path is expected to be dropped: no box appears and the strip is unchanged.
    void autosaveNoticeIsDroppedOnTheBoxPath()
    {
        StartedGame started(2);
        FakePlatform &fake = started.fake;
        Game &game = started.game;
        game.writeNews(QStringLiteral("первая"), 25, 64);
        game.writeNews(QStringLiteral("Автосохранение прошло успешно"), 25, 64);
        VERIFY_NO_SURPRISES(fake);
        QVERIFY(fake.boxes.isEmpty());
        QCOMPARE(game.shell().strip.text, QStringLiteral("первая"));
    }

    // The caption starts at 8 seconds and loses one per tick. For example, after tick 3 it reads 8
    // - 3 = 5. The eighth tick hides the strip, stops the countdown and resets the caption to 8.
    void countdownHidesTheStripOnTheEighthTick()
    {
        StartedGame started(1);
        FakePlatform &fake = started.fake;
        Game &game = started.game;
        game.writeNews(QStringLiteral("новость"), 25, 64);
        QCOMPARE(game.stripButtonCaption(), QStringLiteral("Закрыть (8 секунд)"));
        for (int i = 1; i <= 7; ++i) {
            game.stripTick();
            QCOMPARE(game.stripButtonCaption(), QStringLiteral("Закрыть (%1 секунд)").arg(8 - i));
            QVERIFY(game.shell().strip.visible);
        }
        game.stripTick();
        QVERIFY(!game.shell().strip.visible);
        QVERIFY(!game.shell().strip.counting);
        QCOMPARE(game.stripButtonCaption(), QStringLiteral("Закрыть (8 секунд)"));
        // Hiding by countdown plays no sound, unlike closing the strip by hand.
        QVERIFY(fake.sounds.isEmpty());
    }

    // Closing by hand after two ticks plays the Cheats sound, hides the strip and resets the
    // countdown, so the next item again starts at 8 seconds.
    void closingByHandResetsTheCountdown()
    {
        StartedGame started(2);
        FakePlatform &fake = started.fake;
        Game &game = started.game;
        game.writeNews(QStringLiteral("a"), 25, 64);
        game.stripTick();
        game.stripTick();
        game.closeStrip();
        QCOMPARE(fake.sounds, QList<core::Sound>{core::Sound::Cheats});
        QVERIFY(!game.shell().strip.visible);
        QVERIFY(!game.shell().strip.counting);
        game.writeNews(QStringLiteral("b"), 25, 64);
        QCOMPARE(game.stripButtonCaption(), QStringLiteral("Закрыть (8 секунд)"));
    }

    // During a race, a new item replaces the text and height of the busy strip without a box, and
    // the countdown carries on: two ticks leave 6 seconds.
    void raceReplacesTheTextAndKeepsCounting()
    {
        StartedGame started(3);
        Game &game = started.game;
        game.writeNews(QStringLiteral("a"), 25, 64);
        game.stripTick();
        game.stripTick();
        game.session().setVisible(core::WindowId::Snow, true);
        game.writeNews(QStringLiteral("b"), 75, 16);
        QCOMPARE(game.shell().strip.text, QStringLiteral("b"));
        QCOMPARE(game.shell().strip.height, 75);
        QCOMPARE(game.stripButtonCaption(), QStringLiteral("Закрыть (6 секунд)"));
    }

    // A NewGameChoice left at its defaults apart from the name starts training. Ten ticks do not
    // hide the hint, and after closing it the caption still has no seconds.
    void trainingStripStaysUntilClosed()
    {
        FakePlatform fake;
        Game game(fake);
        core::NewGameChoice c;
        c.name = QStringLiteral("n");
        game.newGame(c);
        for (int i = 0; i < 10; ++i)
            game.stripTick();
        QVERIFY(game.shell().strip.visible);
        game.closeStrip();
        QCOMPARE(game.stripButtonCaption(), QStringLiteral("Закрыть"));
        VERIFY_NO_SURPRISES(fake);
    }

    // Each row names one shared warning by index, together with the text, icon style and title of
    // its box. Two texts carry \r line breaks, which are compared as written.
    void sharedMessages_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("icon");
        QTest::addColumn<QString>("title");
        QTest::newRow("no money") << 0 << QString::fromUtf8("У вас н\x65т таких денег!") << 48 << "Не хватает денег!";
        QTest::newRow("cant buy") << 1 << "Вы не можете это купить!\rУ вас не хватает денег!" << 48 << "Недостаточно денег!";
        QTest::newRow("connection") << 2 << "Удалённое соединение внезапно прервалось" << 16 << "Связь оборвалась";
        QTest::newRow("no space") << 3
            << "Вы не можете купить кухню/ванную/мебель! В вашем доме не хватает\rсвободного места! Купите новый дом или пристройте к нему комнату!"
            << 48 << "Нет свободного пространства!";
    }
    void sharedMessages()
    {
        QFETCH(int, which);
        QFETCH(QString, text);
        QFETCH(int, icon);
        QFETCH(QString, title);
        FakePlatform fake;
        Game game(fake);
        game.setSoundOff(true);   // the boxes do not care about sound
        fake.expectBoxes(1);
        switch (which) {
        case 0: game.noMoneyMsg(); break;
        case 1: game.cantBuyMsg(); break;
        case 2: game.connectionLostMsg(); break;
        case 3: game.noSpaceMsg(); break;
        }
        QCOMPARE(fake.boxes.size(), 1);
        QCOMPARE(fake.boxes[0].text, text);
        QCOMPARE(fake.boxes[0].style, icon);
        QCOMPARE(fake.boxes[0].title, title);
    }

    // The Cash sound played before muting is the only one recorded. After setSoundOff(true), every
    // sound index from 0 through Car is played and none of them reaches the fake.
    void soundSwitchSilencesEverySound()
    {
        FakePlatform fake;
        Game game(fake);
        game.sound(core::Sound::Cash);
        game.setSoundOff(true);
        for (int s = 0; s <= int(core::Sound::Car); ++s)
            game.sound(core::Sound(s));
        QCOMPARE(fake.sounds, QList<core::Sound>{core::Sound::Cash});
    }
};

// Runs the slots with no GUI application and pulls in the moc code for TestNews.
QTEST_GUILESS_MAIN(TestNews)
#include "test_core_news.moc"
