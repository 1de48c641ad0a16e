/*
 * Tests the Start menu entries and its highlight bar. Menu opens the menu in its constructor and
 * records every window the game requests through windowRequested. By default only the Start menu's
 * own request is reported as handled, so any other window counts as not available unless a test
 * replaces answer. Entries are chosen by index (0 about, 1 help, 2 save, 3 load, 4 turning off),
 * and the tests check that the menu is closed after each choice. The constructor clears the sounds
 * and requests made by opening the menu, so each test sees only those of its choice.
 */
#include "core/game.h"
#include "core/shell/desktop.h"
#include "core/shell/startmenu.h"
#include "testgame.h"

#include <QSignalSpy>
#include <QTest>

using core::Sound;
using core::WindowId;

namespace {

// A game whose Start menu is open, with the windows it asks for recorded.
struct Menu : StartedGame {
    QList<WindowId> asked;
    // The default answer handles only WindowId::StartMenu. That is why the save dialog's request
    // goes unhandled in withoutTheDialogSavingIsNotAvailable.
    std::function<bool(WindowId)> answer = [](WindowId id) { return id == WindowId::StartMenu; };
    explicit Menu(int level) : StartedGame(level)
    {
        // Each request is recorded before answer decides whether it was handled.
        QObject::connect(&game, &core::Game::windowRequested, &game, [this](WindowId id, bool *handled) {
            asked << id;
            *handled = answer(id);
        });
        // Clearing after clickStart drops the opening's sound and request, so tests compare only
        // what the choice adds.
        game.desktop().clickStart();
        fake.sounds.clear();
        asked.clear();
    }
    core::Shell &sh() { return game.shell(); }
};

} // namespace

class TestStartMenu : public QObject {
    Q_OBJECT
private slots:
    void theAboutBoxNamesTheLevelsGoal_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("goal");
        // Levels 0 to 3 each have their own goal line; level 4 has none, as
        // anUnknownLevelHasNoAboutBox shows.
        QTest::newRow("training") << 0 << "Так как уровень сложности, которую вы выбрали - тренировка, то для победы вам придётся выполнять указания, о которых вам было сказано";
        QTest::newRow("1") << 1 << "Ваша главная цель - взломать сервер Пентагона, но для её достижения вам придётся накопить 1 000 000 рублей";
        QTest::newRow("2") << 2 << "Ваша главная цель - взломать сервер Пентагона, но для её достижения вам придётся найти жену и накопить 2 000 000 рублей";
        QTest::newRow("3") << 3 << "Ваша главная цель - взломать сервер Пентагона, но для её достижения вам придётся найти жену, накопить 3 000 000 рублей и вступить в хак-группу";
    }
    void theAboutBoxNamesTheLevelsGoal()
    {
        QFETCH(int, level);
        QFETCH(QString, goal);
        Menu m(level);
        m.fake.expectBoxes(1);
        m.game.startMenu().choose(0);
        QCOMPARE(m.fake.boxes.size(), 1);
        const ShownBox &box = m.fake.boxes.first();
        QCOMPARE(box.title, QStringLiteral("Шпындрик 2005"));
        QCOMPARE(box.style, core::mb::Information);
        // The text splits on CR LF into seven lines: the version, the goal at index 2 and an empty
        // line at 3. The rest are only checked to be non-empty.
        const QStringList lines = box.text.split(QStringLiteral("\r\n"));
        QCOMPARE(lines.size(), 7);
        QCOMPARE(lines[0], QStringLiteral("Версия игры: 2.1 (русская версия)"));
        QCOMPARE(lines[2], goal);
        QVERIFY(lines[3].isEmpty());
        for (int i : {1, 4, 5, 6})
            QVERIFY(!lines[i].isEmpty());
        // A single Command sound for the choice.
        QCOMPARE(m.fake.sounds, QList<Sound>{Sound::Command});
        QVERIFY(!m.sh().startMenuOpen);
        QCOMPARE(m.game.session().look.startButton, QStringLiteral("Puskoff"));
        VERIFY_NO_SURPRISES(m.fake);
    }

    void anUnknownLevelHasNoAboutBox()
    {
        Menu m(1);
        // Difficulty 4 is outside the four known levels: no about box appears, but the menu still
        // closes.
        m.sh().settings.difficulty = 4;
        m.game.startMenu().choose(0);
        QVERIFY(m.fake.boxes.isEmpty());
        QVERIFY(!m.sh().startMenuOpen);
        VERIFY_NO_SURPRISES(m.fake);
    }

    void helpOpensTheHelpFileWithOneClick()
    {
        Menu m(2);
        // The help path is the fake's folder plus "/Help.html", opened exactly once.
        m.fake.folder = QStringLiteral("/games/sh");
        m.game.startMenu().choose(1);
        QCOMPARE(m.fake.opened, QStringList{QStringLiteral("/games/sh/Help.html")});
        QCOMPARE(m.fake.sounds, QList<Sound>{Sound::Command});
        QVERIFY(!m.sh().startMenuOpen);
    }

    // Save and load are refused on the training level, and nothing else changes.
    void trainingRefusesSaveAndLoad_data()
    {
        QTest::addColumn<int>("entry");
        QTest::newRow("save") << 2;
        QTest::newRow("load") << 3;
    }
    void trainingRefusesSaveAndLoad()
    {
        QFETCH(int, entry);
        Menu m(0);
        // The countdown is on so the test can see that the refusal leaves it running; no window is
        // requested at all.
        m.sh().strip.counting = true;
        m.fake.expectBoxes(1);
        m.game.startMenu().choose(entry);
        QCOMPARE(m.fake.boxes.size(), 1);
        QCOMPARE(m.fake.boxes[0].text, QStringLiteral("В тренировочном уровне эта опция не доступна!"));
        QCOMPARE(m.fake.boxes[0].title, QStringLiteral("Не трогать"));
        QCOMPARE(m.fake.boxes[0].style, core::mb::Exclamation);
        QVERIFY(m.asked.isEmpty());
        QVERIFY(m.sh().strip.counting);
        QVERIFY(!m.sh().startMenuOpen);
        VERIFY_NO_SURPRISES(m.fake);
    }

    // Save and load open the saved-games dialog in their mode, the strip's countdown
    // stopped.
    void saveAndLoadOpenTheDialog_data()
    {
        QTest::addColumn<int>("entry");
        QTest::addColumn<bool>("saves");
        QTest::newRow("save") << 2 << true;
        QTest::newRow("load") << 3 << false;
    }
    void saveAndLoadOpenTheDialog()
    {
        QFETCH(int, entry);
        QFETCH(bool, saves);
        Menu m(1);
        m.sh().strip.counting = true;
        bool countingWhileOpen = true;
        // The answer reads the countdown at the moment the dialog is requested, proving it stopped
        // before the dialog opened.
        m.answer = [&](WindowId id) {
            countingWhileOpen = m.sh().strip.counting;
            return id == WindowId::SaveOpen;
        };
        // saveDialogSaves starts opposite to what the entry should set, so the comparison after
        // the choice proves the choice wrote it.
        m.game.session().saveDialogSaves = !saves;
        m.game.startMenu().choose(entry);
        QCOMPARE(m.asked, QList<WindowId>{WindowId::SaveOpen});
        QCOMPARE(m.game.session().saveDialogSaves, saves);
        QVERIFY(!countingWhileOpen);
        QVERIFY(!m.sh().strip.counting);
        QVERIFY(m.fake.boxes.isEmpty());
        QVERIFY(!m.sh().startMenuOpen);
    }

    // Without the saved-games dialog the player is told, and the countdown goes on.
    void withoutTheDialogSavingIsNotAvailable()
    {
        // Level 3 with the default answer: the save dialog request goes unhandled, a box tells the
        // player, and the countdown stays on.
        Menu m(3);
        m.sh().strip.counting = true;
        m.fake.expectBoxes(1);
        m.game.startMenu().choose(2);
        QCOMPARE(m.fake.boxes.size(), 1);
        QVERIFY(m.fake.boxes[0].text.contains(QStringLiteral("недоступн")));
        QVERIFY(m.sh().strip.counting);
        VERIFY_NO_SURPRISES(m.fake);
    }

    // Turning off shows "Конец игре :(" on taskbar button 1 while the exit dialog is
    // open; its cancel clears the button.
    void turningOffOpensTheExitDialog()
    {
        Menu m(2);
        core::TaskButton during;
        // during copies taskbar button 1 while the exit window is requested; exitCancelled then
        // runs as the dialog's cancel.
        m.answer = [&](WindowId id) {
            during = m.sh().taskbar[0];
            if (id == WindowId::Exit)
                m.game.desktop().exitCancelled();
            return true;
        };
        // front is turned off beforehand, so a front of true in during comes from the choice.
        m.sh().taskbar[0].front = false;
        m.game.startMenu().choose(4);
        QCOMPARE(m.asked, QList<WindowId>{WindowId::Exit});
        QVERIFY(during.visible && during.iconVisible && during.front);
        QCOMPARE(during.title, QStringLiteral("Конец игре :("));
        QCOMPARE(during.icon, QStringLiteral("Exit"));
        QVERIFY(!m.sh().taskbar[0].visible);
        QVERIFY(m.sh().taskbar[0].title.isEmpty());
        QVERIFY(!m.sh().startMenuOpen);
        // The choice and its cancel together make two Command sounds.
        QCOMPARE(m.fake.sounds, (QList<Sound>{Sound::Command, Sound::Command}));
    }

    // The bar follows the pointer; the same entry again changes nothing.
    void theHighlightFollowsThePointer()
    {
        Menu m(1);
        core::Session &s = m.game.session();
        // The changed signal is counted to show that a second hover on the same entry emits
        // nothing.
        QSignalSpy changed(&m.game, &core::Game::changed);
        m.game.startMenu().hover(2);
        QCOMPARE(s.startMenuBar, 2);
        QCOMPARE(s.startMenuLit, 2);
        const int after = changed.count();
        m.game.startMenu().hover(2);
        QCOMPARE(changed.count(), after);
        m.game.startMenu().hover(0);
        QCOMPARE(s.startMenuBar, 0);
        QCOMPARE(s.startMenuLit, 0);
        // Over the desktop the caption turns black and the bar goes with it.
        m.game.desktop().pointerOverDesktop();
        QCOMPARE(s.startMenuLit, -1);
        QCOMPARE(s.startMenuBar, -1);
        // clearHover also drops both the bar and the lit caption to -1.
        m.game.startMenu().hover(1);
        m.game.startMenu().clearHover();
        QCOMPARE(s.startMenuBar, -1);
        QCOMPARE(s.startMenuLit, -1);
        // A click on the desktop closes the menu and takes its bar away.
        m.game.startMenu().hover(3);
        m.game.clickDesktop();
        QVERIFY(!m.sh().startMenuOpen);
        QCOMPARE(s.startMenuBar, -1);
    }
};

QTEST_MAIN(TestStartMenu)
#include "test_core_startmenu.moc"
