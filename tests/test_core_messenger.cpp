/*
 * These tests cover the messenger window and the online story reached through its number search.
 * The messenger paths are password reminders, one-time registration, login, the hourly online
 * clock, and closing the window. The story paths use the dating contact, the hack group on 13040,
 * and refusals of any other number decided by a random draw. The `Icq` fixture sets the online
 * state, the view and the hours left, and its `talk` helper performs one search press and returns
 * only that press's boxes. Boxes, input prompts and random draws are scripted on the fixture's
 * fake, so each test fixes the answers before calling and compares the recorded boxes afterwards.
 */
#include "core/game.h"
#include "core/names.h"
#include "core/online/messenger.h"
#include "core/online/story.h"
#include "core/shell/clock.h"
#include "testgame.h"

#include <QTest>

using core::WindowId;
namespace mb = core::mb;

namespace {

// The victim's mailbox login. Reminder rows show the typed address is matched against it without
// regard to case, at the pochtyrka.ru domain only.
const QString Victim = QStringLiteral("KOTLETA");
// The letter expected in the victim's box after a reminder for 666666.
const QString Reminder666 = QStringLiteral("Ваш уин - 666666\r\nВаш пароль - kR7%WX$3");
// The letter issued for the player's own registered number, used by both reminder and
// registration.
const QString OwnCredentials = QStringLiteral("Ваш уин - 842673215\r\nВаш пароль - 47015936");

// A game with the messenger on screen, at a level, with a mailbox when a login is given.
struct Icq : StartedGame {
    // The level defaults to 3, the only level where the group answers. An empty mail login means
    // the player has no mailbox. `icqTag` "1" skips the welcome box, and 10 online hours keep the
    // clock tests away from the line-loss path.
    explicit Icq(int level = 3, const QString &mailLogin = QStringLiteral("vasya")) : StartedGame(level)
    {
        online().victimLogin = Victim;
        online().mailLogin = mailLogin;
        online().icqTag = QStringLiteral("1");
        game.figures().oclock = 10;
        game.session().icq.open = true;
        game.session().icq.clockTimer = true;
    }
    core::Online &online() { return game.state().online; }
    core::IcqView &view() { return game.session().icq; }
    core::Messenger &icq() { return game.messenger(); }
    // The login hint box is expected only until the view records it as shown; `logIn` shows it
    // once per run.
    void logInAs(const QString &uin, const QString &pass)
    {
        icq().editUin(uin);
        icq().editPass(pass);
        if (!view().searchHintShown)
            fake.expectBoxes(1);
        icq().logIn();
    }
    // One search press on a number; the boxes it shows are answered and returned.
    QList<ShownBox> talk(const QString &uin, int boxes)
    {
        // The earlier boxes are cleared so the returned list holds only this press's boxes,
        // indexed from 0.
        fake.boxes.clear();
        fake.expectBoxes(boxes);
        icq().editFind(uin);
        game.story().search();
        return fake.boxes;
    }
    // Puts the player one step before the wedding: the dating contact is met, and the six-digit
    // number is stolen and in use. The following talk then produces two boxes, and the story moves
    // the calendar.
    void marry()
    {
        online().datingTag = QStringLiteral("1");
        online().stolenUin = core::names::sixDigitUin();
        online().stolenUinPassword = core::names::sixDigitPassword();
        view().uin = core::names::sixDigitUin();
        talk(core::names::datingUin(), 2);
    }
};

} // namespace

class TestMessenger : public QObject {
    Q_OBJECT
private slots:
    // The reminder: which letter lands where, by number, typed e-mail and the boxes' state.
    void reminder_data()
    {
        QTest::addColumn<QString>("mailLogin");
        QTest::addColumn<QString>("uin");
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("mailBefore");
        QTest::addColumn<QString>("victimAfter");
        QTest::addColumn<QString>("mailAfter");
        QTest::addColumn<QString>("lastTitle");
        const QString full = QStringLiteral("старое письмо");
        // The first four rows target 666666. The victim's box receives the letter even when it
        // holds an older one. A wrong domain or a missing mailbox sends nothing, yet the success
        // box still appears.
        QTest::newRow("666666 to the victim box, any case") << "vasya" << "666666" << "kotleta@POCHTYRKA.ru" << ""
                                                            << Reminder666 << "" << "Удачно!";
        QTest::newRow("replaces the victim's letter") << "vasya" << "666666" << "KOTLETA@pochtyrka.ru" << full
                                                      << Reminder666 << full << "Удачно!";
        QTest::newRow("wrong address: nothing, still success") << "vasya" << "666666" << "kotleta@mail.example" << ""
                                                               << "" << "" << "Удачно!";
        QTest::newRow("no mailbox: nothing") << "" << "666666" << "kotleta@pochtyrka.ru" << "" << "" << ""
                                             << "Удачно!";
        // A number that is neither 666666 nor the player's own sends nothing to either box, even
        // at the victim's address.
        QTest::newRow("foreign number, right address") << "vasya" << "5800458" << "kotofey@pochtyrka.ru" << ""
                                                       << "" << "" << "Удачно!";
        QTest::newRow("foreign number, victim's address") << "vasya" << "5800458" << "kotleta@pochtyrka.ru" << ""
                                                          << "" << "" << "Удачно!";
        // For the own number, an empty own box gets the credentials letter, and a full one shows
        // the error title while keeping its letter.
        QTest::newRow("own number into the own box") << "vasya" << "842673215" << "Vasya@pochtyrka.ru" << ""
                                                     << "" << OwnCredentials << "Удачно!";
        QTest::newRow("own number, own box full") << "vasya" << "842673215" << "vasya@pochtyrka.ru" << full << ""
                                                  << full << "Ошибка";
        QTest::newRow("own number registered elsewhere") << "vasya" << "842673215" << "me@mail.example" << full
                                                         << "" << OwnCredentials << "Удачно!";
        QTest::newRow("empty e-mail") << "vasya" << "666666" << "" << "" << "" << "" << "Удачно!";
    }
    void reminder()
    {
        QFETCH(QString, mailLogin);
        QFETCH(QString, uin);
        QFETCH(QString, email);
        QFETCH(QString, mailBefore);
        QFETCH(QString, victimAfter);
        QFETCH(QString, mailAfter);
        QFETCH(QString, lastTitle);
        Icq w(3, mailLogin);
        w.online().icqUin = core::names::ownUin();
        // The own number was registered with the own address, one row excepted.
        w.online().icqEmail = QTest::currentDataTag() == QByteArray("own number registered elsewhere")
                                  ? QStringLiteral("me@mail.example")
                                  : QStringLiteral("vasya@pochtyrka.ru");
        w.online().mailLetter = mailBefore;
        w.online().victimLetter = mailBefore;
        // The two prompts are answered in order: number, then e-mail.
        w.fake.inputAnswers = {uin, email};
        w.fake.expectBoxes(1);
        w.icq().remind();
        QCOMPARE(w.fake.boxes.size(), 1);
        QCOMPARE(w.fake.boxes.last().title, lastTitle);
        if (lastTitle == QStringLiteral("Удачно!"))
            QCOMPARE(w.fake.boxes.last().text, QStringLiteral("Регистрационные данные высланы!"));
        // An empty expected value means the box must still hold what it held before.
        QCOMPARE(w.online().victimLetter, victimAfter.isEmpty() ? mailBefore : victimAfter);
        QCOMPARE(w.online().mailLetter, mailAfter.isEmpty() ? mailBefore : mailAfter);
        VERIFY_NO_SURPRISES(w.fake);
    }

    // Cancelling the first prompt ends the reminder: there is no second prompt and no box.
    void reminderCancelledAsksNothingMore()
    {
        Icq w;
        w.fake.inputAnswers = {FakePlatform::Cancel};
        w.icq().remind();
        QCOMPARE(w.fake.inputs.size(), 1);
        QVERIFY(w.fake.boxes.isEmpty());
        VERIFY_NO_SURPRISES(w.fake);
    }

    // The issued number and password are fixed. The e-mail keeps its typed case. The login field
    // gets the number, the password field stays empty, and the credentials letter lands in the own
    // mailbox.
    void registration()
    {
        Icq w;
        w.fake.inputAnswers = {QStringLiteral("VASYA@pochtyrka.ru")};
        w.fake.expectBoxes(1);
        w.icq().registerUin();
        QCOMPARE(w.online().icqUin, QStringLiteral("842673215"));
        QCOMPARE(w.online().icqPassword, QStringLiteral("47015936"));
        QCOMPARE(w.online().icqEmail, QStringLiteral("VASYA@pochtyrka.ru"));
        QCOMPARE(w.view().uin, QStringLiteral("842673215"));
        QVERIFY(w.view().pass.isEmpty());
        QCOMPARE(w.online().mailLetter, OwnCredentials);
        QCOMPARE(w.fake.boxes.last().title, QStringLiteral("Удачно!"));
        QCOMPARE(w.fake.boxes.last().text,
                 QStringLiteral("Ваш уин - 842673215\r\n\r\nВаш пароль - 47015936\r\nЗАПОМНИТЕ !!!"));
        // Once per game.
        w.fake.expectBoxes(1);
        w.icq().registerUin();
        // A second registration is refused before any prompt, so the input count stays at 1.
        QCOMPARE(w.fake.boxes.last().text, QStringLiteral("У вас уже есть зарегистрированный уин"));
        QCOMPARE(w.fake.inputs.size(), 1);
        VERIFY_NO_SURPRISES(w.fake);
    }

    // A full mailbox produces a warning first and then the usual success box. The old letter
    // stays, and the number is issued anyway.
    void registrationWithAFullBoxStillIssuesTheNumber()
    {
        Icq w;
        w.online().mailLetter = QStringLiteral("непрочитанное");
        w.fake.inputAnswers = {QStringLiteral("vasya@pochtyrka.ru")};
        w.fake.expectBoxes(2);
        w.icq().registerUin();
        QCOMPARE(w.fake.boxes.size(), 2);
        QCOMPARE(w.fake.boxes[0].text, QStringLiteral("Ваш e-mail переполнен, письмо с регистрационными данными не выслано!"));
        QCOMPARE(w.fake.boxes[1].title, QStringLiteral("Удачно!"));
        QCOMPARE(w.online().mailLetter, QStringLiteral("непрочитанное"));
        QCOMPARE(w.online().icqUin, QStringLiteral("842673215"));
    }

    // The boxes keep no "^" or control characters: they go into a saved game.
    void typedTextsStaySavable()
    {
        Icq w;
        // The caret, the tab and the newline are dropped from both the search field and the typed
        // e-mail.
        w.icq().editFind(QStringLiteral("13^0\t40"));
        QCOMPARE(w.online().icqFind, QStringLiteral("13040"));
        w.fake.inputAnswers = {QStringLiteral("a^b\n@c")};
        w.fake.expectBoxes(1);
        w.icq().registerUin();
        QCOMPARE(w.online().icqEmail, QStringLiteral("ab@c"));
    }

    void logIn_data()
    {
        QTest::addColumn<bool>("registered");
        QTest::addColumn<QString>("stolen");
        QTest::addColumn<QString>("uin");
        QTest::addColumn<QString>("pass");
        QTest::addColumn<bool>("accepted");
        // The own number is accepted only after registration and with its own password. The stolen
        // number needs its stolen password, and it stops working once the stolen number is
        // emptied.
        QTest::newRow("empty before registration") << false << "" << "" << "" << false;
        QTest::newRow("own number") << true << "" << "842673215" << "47015936" << true;
        QTest::newRow("own number, wrong password") << true << "" << "842673215" << "4701593" << false;
        QTest::newRow("stolen number") << true << "666666" << "666666" << "kR7%WX$3" << true;
        QTest::newRow("stolen number, own password") << true << "666666" << "666666" << "47015936" << false;
        QTest::newRow("stolen number emptied") << true << "" << "666666" << "kR7%WX$3" << false;
        QTest::newRow("own number before registration") << false << "" << "842673215" << "47015936" << false;
    }
    void logIn()
    {
        QFETCH(bool, registered);
        QFETCH(QString, stolen);
        QFETCH(QString, uin);
        QFETCH(QString, pass);
        QFETCH(bool, accepted);
        Icq w;
        if (registered) {
            w.online().icqUin = QStringLiteral("842673215");
            w.online().icqPassword = QStringLiteral("47015936");
        }
        w.online().stolenUin = stolen;
        // With no stolen number there is no stolen password either.
        w.online().stolenUinPassword = stolen.isEmpty() ? QString() : QStringLiteral("kR7%WX$3");
        w.icq().editUin(uin);
        w.icq().editPass(pass);
        w.fake.expectBoxes(1);
        w.icq().logIn();
        QCOMPARE(w.view().loggedIn, accepted);
        QCOMPARE(w.fake.boxes.last().text, accepted ? QStringLiteral("Теперь введите уин пользователя, с которым вы собираетесь общаться")
                                                    : QStringLiteral("Пароль неверен!"));
        if (accepted) {
            // Logging out and back in shows no second hint, so the box count stays at 1.
            QCOMPARE(w.view().contactsCaption, uin);
            // The hint comes once while the program runs.
            w.icq().logOut();
            QVERIFY(!w.view().loggedIn);
            w.icq().logIn();
            QCOMPARE(w.fake.boxes.size(), 1);
        }
        VERIFY_NO_SURPRISES(w.fake);
    }

    // A tag of "0" triggers the welcome box, and activation sets the tag to "1", so the second
    // activation is silent.
    void welcomeOncePerGame()
    {
        Icq w;
        w.online().icqTag = QStringLiteral("0");
        w.fake.expectBoxes(1);
        w.icq().activate();
        w.icq().activate();
        QCOMPARE(w.fake.boxes.size(), 1);
        QCOMPARE(w.fake.boxes[0].title, QStringLiteral("ICQ 2005"));
        QCOMPARE(w.online().icqTag, QStringLiteral("1"));
    }

    // The online clock: hours used, the hour moved, the line lost at one hour left, with
    // its box at every tick until the window is closed.
    void clock()
    {
        // With 2 hours left and the clock at 8, one tick uses an hour (2 to 1) and moves the clock
        // to 9 while keeping the line.
        Icq w;
        w.game.figures().oclock = 2;
        w.game.shell().clock.hour = 8;
        w.view().loggedIn = true;
        w.game.messenger().clockTimerFired();
        QCOMPARE(w.game.figures().oclock, 1);
        QCOMPARE(w.game.shell().clock.hour, 9);
        QVERIFY(w.view().loggedIn);
        w.fake.expectBoxes(3);
        bool loggedInUnderTheBox = false;
        // The box of the first of the next three ticks appears while the player is still logged
        // in; the hook then removes itself.
        w.fake.duringBox = [&] {
            loggedInUnderTheBox = w.view().loggedIn;
            w.fake.duringBox = nullptr;
        };
        // The line drops at the tick that spends the last hour (1 to 0). Every later tick still
        // moves the clock and shows the box again, from 9 to 12 in total, while the window stays
        // open.
        for (int i = 0; i < 3; ++i)
            w.game.messenger().clockTimerFired();
        QVERIFY(loggedInUnderTheBox);
        QCOMPARE(w.fake.boxes.size(), 3);
        for (const ShownBox &b : w.fake.boxes) {
            QCOMPARE(b.text, QStringLiteral("Связь внезапно оборвалась"));
            QCOMPARE(b.title, QStringLiteral("Нет связи"));
        }
        QVERIFY(!w.view().loggedIn);
        QCOMPARE(w.game.figures().oclock, 0);
        QCOMPARE(w.game.shell().clock.hour, 12);
        QVERIFY(w.view().open);
        VERIFY_NO_SURPRISES(w.fake);
    }

    // A tick fired from inside the open box is ignored, so only one hour moves and only one box
    // appears.
    void clockNeverReentersWhileItsBoxIsOpen()
    {
        Icq w;
        w.game.figures().oclock = 1;
        w.fake.expectBoxes(1);
        w.fake.duringBox = [&] { w.game.messenger().clockTimerFired(); };
        w.game.messenger().clockTimerFired();
        QCOMPARE(w.game.shell().clock.hour, 13);
        QCOMPARE(w.fake.boxes.size(), 1);
    }

    // A visible Install window keeps the player logged in even though the last hour is spent.
    void clockKeepsTheLineWhileADownloadRuns()
    {
        Icq w;
        w.game.figures().oclock = 1;
        w.view().loggedIn = true;
        w.game.setVisible(WindowId::Install, true);
        w.game.messenger().clockTimerFired();
        QVERIFY(w.view().loggedIn);
        QCOMPARE(w.game.figures().oclock, 0);
        VERIFY_NO_SURPRISES(w.fake);
    }

    // A tick at hour 23 runs the day change, moving day 4 to 5 and the hour to 1. The fake is
    // scripted for a quiet day, and up to ten boxes are allowed.
    void clockAtHour23RunsTheDayChange()
    {
        Icq w;
        w.game.shell().clock.hour = 23;
        w.game.shell().clock.day = 4;
        w.fake.blocked = true;
        scriptQuietDay(w.fake);
        w.fake.expectBoxes(10);
        w.game.messenger().clockTimerFired();
        QCOMPARE(w.game.shell().clock.day, 5);
        QCOMPARE(w.game.shell().clock.hour, 1);
    }

    // Closing resets the view's open, clock-timer and login flags, re-enables the suspended game
    // clock and clears the taskbar title.
    void closingStartsTheGameClock()
    {
        Icq w;
        w.game.clock().suspend();
        w.view().loggedIn = true;
        w.game.shell().taskbar[0].visible = true;
        w.game.shell().taskbar[0].title = QStringLiteral("ICQ 2005...");
        w.icq().close();
        QVERIFY(!w.view().open);
        QVERIFY(!w.view().clockTimer);
        QVERIFY(!w.view().loggedIn);
        QVERIFY(w.game.shell().clock.enabled);
        QVERIFY(w.game.shell().taskbar[0].title.isEmpty());
    }

    // --- Story ------------------------------------------------------------------------------

    void datingContact()
    {
        // The first talk from the own number gives a 15-line conversation, a reflection box,
        // dating tag "1" and a new search category. The second talk from the same number is
        // refused with an exclamation box. From the six-digit number it completes: the stolen
        // number is cleared, the view returns to the own credentials, the wife figure becomes
        // "100", the month moves from 3 to 5 and two more categories are added. After that the
        // contact is not found.
        Icq w;
        w.game.shell().settings.playerName = QStringLiteral("Вася");
        w.view().uin = QStringLiteral("842673215");
        auto boxes = w.talk(QStringLiteral("153847230"), 2);
        QCOMPARE(boxes[0].title, QStringLiteral("Разговор"));
        QVERIFY(boxes[0].text.startsWith(QStringLiteral("- Привет, я Вася\r\n- Привет. А ты, наверное, с сайта ")));
        QVERIFY(boxes[0].text.endsWith(QStringLiteral("У меня договорим...\r\n- Хм... посмотрим :)")));
        QCOMPARE(boxes[0].text.count(QStringLiteral("\r\n")), 14);
        QCOMPARE(boxes[1].title, QStringLiteral("Размышления"));
        QCOMPARE(w.online().datingTag, QStringLiteral("1"));
        QCOMPARE(w.online().searchCategories.last(), QStringLiteral("Общение в сети"));

        // Not from the six-digit number: nothing changes.
        boxes = w.talk(QStringLiteral("153847230"), 1);
        QCOMPARE(boxes[0].text, QStringLiteral("Нет, надо с ней говорить обязательно с шестизнака!"));
        QCOMPARE(boxes[0].style, mb::Exclamation);
        QCOMPARE(w.online().datingTag, QStringLiteral("1"));

        w.online().stolenUin = QStringLiteral("666666");
        w.view().uin = QStringLiteral("666666");
        w.game.shell().clock.month = 3;
        boxes = w.talk(QStringLiteral("153847230"), 2);
        QCOMPARE(boxes[1].title, QStringLiteral("Далее"));
        QCOMPARE(w.online().datingTag, QStringLiteral("2"));
        QVERIFY(w.online().stolenUin.isEmpty());
        QCOMPARE(w.view().uin, QStringLiteral("842673215"));
        QCOMPARE(w.view().pass, QStringLiteral("47015936"));
        QCOMPARE(w.game.shell().hackerHintState, 1);
        QCOMPARE(w.game.figures().wife, QStringLiteral("100"));
        QCOMPARE(w.game.shell().clock.month, 5);
        QCOMPARE(w.online().searchCategories.mid(w.online().searchCategories.size() - 3),
                 QStringList({QStringLiteral("Общение в сети"), QStringLiteral("Разное"), QStringLiteral("Железо")}));

        boxes = w.talk(QStringLiteral("153847230"), 1);
        QCOMPARE(boxes[0].text, QStringLiteral("Уин не найден"));
        VERIFY_NO_SURPRISES(w.fake);
    }

    void marriageMovesTheCalendar_data()
    {
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("newMonth");
        QTest::addColumn<int>("newYear");
        // The wedding adds two months: 11 to 1 and 12 to 2 pass the new year (year 6), while 10 to
        // 12 and 3 to 5 stay in year 5. The day is unchanged.
        QTest::newRow("11") << 11 << 1 << 6;
        QTest::newRow("12") << 12 << 2 << 6;
        QTest::newRow("10") << 10 << 12 << 5;
        QTest::newRow("03") << 3 << 5 << 5;
    }
    void marriageMovesTheCalendar()
    {
        QFETCH(int, month);
        QFETCH(int, newMonth);
        QFETCH(int, newYear);
        Icq w;
        w.game.shell().clock.month = month;
        w.game.shell().clock.day = 17;
        w.marry();
        QCOMPARE(w.game.shell().clock.month, newMonth);
        QCOMPARE(w.game.shell().clock.year, newYear);
        QCOMPARE(w.game.shell().clock.day, 17);
        // The month label is always two characters, also for months 1, 2 and 5.
        QCOMPARE(w.game.figureText(QStringLiteral("lblMonth")).size(), 2);
    }

    // After the wedding the victim's letter no longer hands the six-digit number over, so a
    // stolen 10000 stays for the hack group.
    void reminderLetterAfterTheWedding()
    {
        // Before the wedding, reading the victim's letter hands over 666666 with its password and
        // puts it in the login field. After the wedding a stolen 10000 is kept, and the login
        // field shows the own number.
        Icq w;
        w.game.story().reminderRead();
        QCOMPARE(w.online().stolenUin, QStringLiteral("666666"));
        QCOMPARE(w.online().stolenUinPassword, QStringLiteral("kR7%WX$3"));
        QCOMPARE(w.view().uin, QStringLiteral("666666"));
        w.marry();
        w.online().stolenUin = QStringLiteral("10000");
        w.game.story().reminderRead();
        QCOMPARE(w.online().stolenUin, QStringLiteral("10000"));
        QCOMPARE(w.view().uin, QStringLiteral("842673215"));
    }

    void groupGate_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("married");
        QTest::addColumn<bool>("answers");
        // The group answers only at level 3 and only when married; a wife figure of "-" counts as
        // single.
        QTest::newRow("level 3 married") << 3 << true << true;
        QTest::newRow("level 3 single") << 3 << false << false;
        QTest::newRow("level 2 married") << 2 << true << false;
        QTest::newRow("level 1 married") << 1 << true << false;
        QTest::newRow("training married") << 0 << true << false;
    }
    void groupGate()
    {
        QFETCH(int, level);
        QFETCH(bool, married);
        QFETCH(bool, answers);
        Icq w(level);
        w.game.figures().wife = married ? QStringLiteral("80") : QStringLiteral("-");
        const auto boxes = w.talk(QStringLiteral("13040"), answers ? 2 : 1);
        QCOMPARE(boxes.size(), answers ? 2 : 1);
        QCOMPARE(boxes[0].title, answers ? QStringLiteral("Разговор") : QStringLiteral("Не беспокоить"));
        QCOMPARE(w.online().groupTag, answers ? QStringLiteral("1") : QString());
    }

    // First contact, not yet, not from the stolen number, acceptance, exploit and card.
    void groupChain()
    {
        // The steps run in order. First contact sets the group tag. Without 10000 stolen the
        // player is told "not yet". With it stolen but a different number in use, the player is
        // asked to write from it. From 10000 the player becomes a member, and the mailbox letter
        // is replaced even though it was unread.
        Icq w;
        w.game.shell().settings.playerName = QStringLiteral("Вася");
        w.marry();
        w.online().mailLetter = QStringLiteral("непрочитанное");
        w.talk(QStringLiteral("13040"), 2);
        QCOMPARE(w.online().groupTag, QStringLiteral("1"));

        auto boxes = w.talk(QStringLiteral("13040"), 1);
        QCOMPARE(boxes[0].text, QStringLiteral("- Что, ты уже взломал уин 10000?\r\n- Нет пока\r\n- Значит ПОКА нам и не о чем разговаривать"));
        QCOMPARE(boxes[0].style, mb::Exclamation);

        w.online().stolenUin = QStringLiteral("10000");
        boxes = w.talk(QStringLiteral("13040"), 1);
        QVERIFY(boxes[0].text.endsWith(QStringLiteral("Ну напиши мне сейчас что-нибудь со своего пятизнака!")));
        QVERIFY(w.online().memberTag.isEmpty());

        w.view().uin = QStringLiteral("10000");
        boxes = w.talk(QStringLiteral("13040"), 1);
        QVERIFY(boxes[0].text.contains(QStringLiteral("\r\n- Давай: vasya@pochtyrka.ru\r\n")));
        QVERIFY(boxes[0].text.contains(QStringLiteral("- Нда... Ну удачи тебе, Вася!")));
        QCOMPARE(w.online().memberTag, QStringLiteral("1"));
        QCOMPARE(w.online().mailLetter, QStringLiteral("Привет,Вася!\r\nЯ всё сделал, как ты просил. Результаты в аттаче."));

        // The exploit needs more than half a gigabyte free.
        w.online().consoleFlag = QStringLiteral("0");
        // One free half-gigabyte is refused and two are accepted. Acceptance sets the console flag
        // to "3" and the install job to 32, requests the Install window and moves the clock from
        // 10 to 11.
        w.game.figures().discHalves = 1;
        boxes = w.talk(QStringLiteral("13040"), 1);
        QCOMPARE(boxes[0].title, QStringLiteral("Нет места"));
        QCOMPARE(w.online().consoleFlag, QStringLiteral("0"));
        w.game.figures().discHalves = 2;
        w.game.shell().clock.hour = 10;
        bool asked = false;
        // Records whether the most recent window request was for Install; `this` as context ends
        // the connection with the test object.
        connect(&w.game, &core::Game::windowRequested, this, [&](core::WindowId id, bool *) { asked = id == WindowId::Install; });
        boxes = w.talk(QStringLiteral("13040"), 1);
        QVERIFY(boxes[0].text.startsWith(QStringLiteral("- Извини, нет пока новых кред.")));
        QCOMPARE(w.online().consoleFlag, QStringLiteral("3"));
        QCOMPARE(w.game.shell().installJob, 32);
        QVERIFY(asked);
        QCOMPARE(w.game.shell().clock.hour, 11);

        // The card: once a month, the flag used up before the roll.
        boxes = w.talk(QStringLiteral("13040"), 1);
        // Without a new month there is no card. With one, a draw of 0.5 wins and adds 3000 (-500
        // to 2500), while 0.4999 loses and changes nothing. Either way the new-month flag is used
        // up.
        QCOMPARE(boxes[0].text, QStringLiteral("- Извини, пока кред новых нет"));
        w.game.shell().newMonth = true;
        w.game.figures().webMoney = -500;
        w.fake.draws({0.5});
        boxes = w.talk(QStringLiteral("13040"), 2);
        QCOMPARE(boxes[1].title, QStringLiteral("Удача"));
        QCOMPARE(w.game.figures().webMoney, 2500);
        QVERIFY(!w.game.shell().newMonth);
        w.game.shell().newMonth = true;
        w.fake.draws({0.4999});
        boxes = w.talk(QStringLiteral("13040"), 2);
        QCOMPARE(boxes[1].title, QStringLiteral("Неудача"));
        QCOMPARE(w.game.figures().webMoney, 2500);
        QVERIFY(!w.game.shell().newMonth);

        // A member who read the victim's letter again before the wedding would lose 10000;
        // a member whose stolen number changed hears "not yet" again.
        w.online().stolenUin = QStringLiteral("666666");
        boxes = w.talk(QStringLiteral("13040"), 1);
        QVERIFY(boxes[0].text.startsWith(QStringLiteral("- Что, ты уже взломал уин 10000?")));
        VERIFY_NO_SURPRISES(w.fake);
    }

    void otherNumbersAreRefused_data()
    {
        QTest::addColumn<QString>("uin");
        QTest::addColumn<double>("draw");
        QTest::addColumn<QString>("title");
        // For other numbers the draw decides the refusal: 0.1 and 0.35 give unavailable, 0.6 gives
        // do not disturb, and 0.61 or 0.9 give not found. A blank before or after a story number
        // makes it an ordinary number.
        QTest::newRow("0.35") << "12345" << 0.35 << "Недоступен";
        QTest::newRow("0.6") << "12345" << 0.6 << "Не беспокоить";
        QTest::newRow("0.61") << "12345" << 0.61 << "Не найден";
        QTest::newRow("blank after the contact") << "153847230 " << 0.1 << "Недоступен";
        QTest::newRow("blank before the group") << " 13040" << 0.9 << "Не найден";
    }
    void otherNumbersAreRefused()
    {
        QFETCH(QString, uin);
        QFETCH(double, draw);
        QFETCH(QString, title);
        Icq w;
        w.fake.draws({draw});
        // The search text is set directly rather than through `editFind`, so the rows' blanks
        // reach `search` unchanged.
        w.online().icqFind = uin;
        w.fake.expectBoxes(1);
        w.game.story().search();
        QCOMPARE(w.fake.boxes[0].title, title);
        // Even the contact's number with a trailing blank leaves the dating tag untouched.
        QVERIFY(w.online().datingTag.isEmpty());
        VERIFY_NO_SURPRISES(w.fake);
    }
};

QTEST_GUILESS_MAIN(TestMessenger)
#include "test_core_messenger.moc"
