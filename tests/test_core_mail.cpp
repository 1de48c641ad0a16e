/*
 * Exercises the browser's mail box and job board through their public calls: logging into the own
 * or the victim's box, creating the own box, deleting and replying to letters, quiz scoring, job
 * requirements and where a quiz letter is delivered. The OnMail fixture starts a game on the mail
 * site with fixed victim credentials. Platform answers and typed inputs are queued on the fake
 * before the call that uses them. Requests that run on browser timers are then driven to their end
 * with finishMail or finishAction, and the resulting view, online state and raised boxes are
 * compared.
 */
#include "core/game.h"
#include "core/names.h"
#include "core/online/browser.h"
#include "core/online/jobboard.h"
#include "core/online/mail.h"
#include "core/shell/menu.h"
#include "testgame.h"

#include <QTest>

using core::BrowserView;
using core::JobBoard;
using core::Mail;
namespace mb = core::mb;

namespace {

// Text an opened own box shows when it holds no letter, as in logInAndOutTakeTheDelay where
// mailLetter is never set.
const QString NoNews = QStringLiteral("\r\nНовых сообщений нет");
// A sample own letter: attachment uses it as the letter whose attachment downloads, and create
// checks that a refused creation leaves it in place.
const QString Pentagon = QStringLiteral("Привет. Данные о Пентагоне в формате Doc в аттаче. Анонимный друг.");
// Text of the box raised by every log-in that opens no box, checked in logInMatrix.
const QString BadLogin = QStringLiteral("Неверное написание логина или пароля\rПожалуйста, повторите попытку!");

// A game on line at the free-mail site, the victim box being ZEFIR / mango4471.
struct OnMail : StartedGame {
    // The level goes straight to StartedGame; requirements passes 3 to reach the level-dependent
    // rule for job 6.
    explicit OnMail(int level = 2) : StartedGame(level)
    {
        // A fixed modem and hour give every test the same starting point; logInAndOutTakeTheDelay
        // swaps the modem to get a known delay.
        game.figures().mod = QStringLiteral("U.S. Robotics ADSL");
        game.figures().oclock = 10;
        // The logInMatrix rows show the victim's login matches in any letter case while the
        // password must match exactly.
        game.state().online.victimLogin = QStringLiteral("ZEFIR");
        game.state().online.victimPassword = QStringLiteral("mango4471");
        view().open = true;
    }
    core::Online &online() { return game.state().online; }
    BrowserView &view() { return game.session().browser; }
    // A fresh Mail over the game each call, so everything the tests check lives in the game, its
    // session and the browser view, not in a Mail object.
    Mail mail() { return Mail(game); }

    // Ticks a timer's request to its end; how many ticks it took.
    int finish(bool BrowserView::*timer, void (*tick)(core::Game &))
    {
        // Counts ticks until the chosen flag drops; the cap of 40 ends the loop even if the flag
        // never clears, and a result of 40 then shows it.
        int n = 0;
        // The pointer to member picks which BrowserView flag is watched, so one loop serves both
        // the mail and the action timers.
        while (view().*timer && n < 40) {
            tick(game);
            ++n;
        }
        return n;
    }
    int finishMail()
    {
        // Log-ins and log-outs run on mailTimer and advance one Mail::tick at a time.
        return finish(&BrowserView::mailTimer, [](core::Game &g) { Mail(g).tick(); });
    }
    int finishAction()
    {
        // Replies and job actions run on chatTimer and advance through the browser's actionTick.
        return finish(&BrowserView::chatTimer, [](core::Game &g) { g.browser().actionTick(); });
    }
    // Types a login and password and presses the button; the request runs to its end.
    void logIn(const QString &login, const QString &password)
    {
        // The typed login and password are kept in the view, where logInMatrix later checks they
        // were emptied.
        mail().typeLogin(login);
        mail().typePassword(password);
        // Pressing the button only starts the request; the box opens when finishMail has run its
        // timer out.
        mail().enter();
        finishMail();
    }
    // Creates the own box: the login answers the create prompt and the one expected box is the
    // welcome box.
    void makeBox(const QString &login)
    {
        fake.inputAnswers.push_back(login);
        fake.expectBoxes(1);
        mail().create();
    }
    QStringList titles() const
    {
        // Titles of every box raised so far, in the order shown.
        QStringList t;
        for (const ShownBox &b : fake.boxes)
            t << b.title;
        return t;
    }
};

} // namespace

// Qt Test runs each private slot as a test, and a slot named with _data fills the rows that the
// slot of the same name reads with QFETCH.
class TestMail : public QObject {
    Q_OBJECT
private slots:
    // Which box a login and password open, letter case of the login aside.
    void logInMatrix_data()
    {
        // A non-empty value is put into mailLogin, as if that box had been created earlier.
        QTest::addColumn<QString>("own");     // the own box's login, empty for none
        QTest::addColumn<QString>("login");
        QTest::addColumn<QString>("password");
        QTest::addColumn<int>("box");
        // Box values are kept as ints in the table and compared through int casts below.
        const int None = int(BrowserView::Box::None), Own = int(BrowserView::Box::Own),
                  Victim = int(BrowserView::Box::Victim);
        // 47015936 is the password the welcome box hands out in create; the own login matches in
        // any case, the password only exactly.
        QTest::newRow("own") << "vasya" << "vasya" << "47015936" << Own;
        QTest::newRow("own, other case") << "Vasya" << "VASYA" << "47015936" << Own;
        QTest::newRow("own, wrong password") << "vasya" << "vasya" << "47015937" << None;
        // Passwords never cross boxes: the victim's password does not open the own box, nor the
        // own password the victim's.
        QTest::newRow("own, victim's password") << "vasya" << "vasya" << "mango4471" << None;
        QTest::newRow("victim") << "" << "ZEFIR" << "mango4471" << Victim;
        QTest::newRow("victim, lower case") << "" << "zefir" << "mango4471" << Victim;
        QTest::newRow("victim, password's case") << "" << "zefir" << "MANGO4471" << None;
        QTest::newRow("victim, own password") << "vasya" << "zefir" << "47015936" << None;
        // With no own box an empty login opens nothing, even with the own password.
        QTest::newRow("no box, empty login") << "" << "" << "47015936" << None;
        QTest::newRow("no box, both empty") << "" << "" << "" << None;
        QTest::newRow("unknown login") << "vasya" << "petya" << "47015936" << None;
    }
    void logInMatrix()
    {
        QFETCH(QString, own);
        QFETCH(QString, login);
        QFETCH(QString, password);
        QFETCH(int, box);
        // Distinct letters in each box let mailShown tell which box actually opened.
        OnMail w;
        w.online().mailLogin = own;
        w.online().mailLetter = QStringLiteral("Спасибо");
        w.online().victimLetter = QStringLiteral("Привет от Зефира");
        // Only a failed log-in raises a box, so one box is announced just for the None rows.
        if (box == int(BrowserView::Box::None))
            w.fake.expectBoxes(1);
        w.logIn(login, password);
        VERIFY_NO_SURPRISES(w.fake);
        QCOMPARE(int(w.view().mailBox), box);
        // value(0) yields an empty entry if no box was shown, so a missing box fails the
        // comparison instead of crashing.
        if (box == int(BrowserView::Box::None))
            QCOMPARE(w.fake.boxes.value(0).text, BadLogin);
        // Shown text follows the opened box: own letter, victim's letter, or empty when none
        // opened.
        QCOMPARE(w.view().mailShown, box == int(BrowserView::Box::Own) ? QStringLiteral("Спасибо")
                                     : box == int(BrowserView::Box::Victim) ? QStringLiteral("Привет от Зефира")
                                                                            : QString());
        // Typed boxes are emptied either way; the bar and the search button are free again.
        QCOMPARE(w.view().typedLogin, QString());
        QCOMPARE(w.view().typedPassword, QString());
        QVERIFY(w.view().addressEnabled && w.view().findEnabled);
        // Notify plays once per request, whether it succeeds or fails.
        QCOMPARE(w.fake.sounds.count(core::Sound::Notify), 1);
    }

    // A log-in and a log-out wait for the delay; the box keeps its letter.
    void logInAndOutTakeTheDelay()
    {
        OnMail w;
        // This modem and firmware 2 give a request of 16 ticks, the same for log-in and log-out.
        w.game.figures().mod = QStringLiteral("Modem 14.4 (Noname)");
        w.game.state().computer.modemFirmware = 2;
        w.online().mailLogin = QStringLiteral("vasya");
        w.mail().typeLogin(QStringLiteral("vasya"));
        w.mail().typePassword(QStringLiteral("47015936"));
        w.mail().enter();
        // While the request is in flight the address bar and the search button are disabled.
        QVERIFY(!w.view().addressEnabled && !w.view().findEnabled);
        QCOMPARE(w.finishMail(), 16);
        QCOMPARE(w.view().mailShown, NoNews);
        // Pressing the button again while logged in logs out, over the same delay.
        w.mail().enter();
        QCOMPARE(w.finishMail(), 16);
        QCOMPARE(int(w.view().mailBox), int(BrowserView::Box::None));
        // One Notify per request: two in all.
        QCOMPARE(w.fake.sounds.count(core::Sound::Notify), 2);
        VERIFY_NO_SURPRISES(w.fake);
    }

    void deadModemDropsTheLogIn()
    {
        OnMail w;
        // With firmware 3 on the mail page the log-in ends in a single box with this title instead
        // of opening the box.
        w.game.state().computer.modemFirmware = 3;
        w.view().page = core::Page::Mail;
        w.online().mailLogin = QStringLiteral("vasya");
        w.fake.expectBoxes(1);
        w.logIn(QStringLiteral("vasya"), QStringLiteral("47015936"));
        VERIFY_NO_SURPRISES(w.fake);
        QCOMPARE(w.titles(), QStringList{QStringLiteral("Сообщение Opera")});
        QCOMPARE(int(w.view().mailBox), int(BrowserView::Box::None));
        // The page is reset to None and the address bar is enabled again.
        QCOMPARE(w.view().page, core::Page::None);
        QVERIFY(w.view().addressEnabled);
    }

    // Creating the box: the refusals leave no box; the welcome letter replaces any letter.
    void create_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("made");
        // Nine letters is accepted and ten refused, so by these rows the login limit lies between
        // them.
        QTest::newRow("nine letters") << "abcdefghi" << "Поздравляем!" << true;
        QTest::newRow("ten letters") << "abcdefghij" << "Ящик не создан!" << false;
        QTest::newRow("empty") << "" << "Ящик не создан!" << false;
        // Cancelling the prompt counts as a refusal, with the same title as an empty or too long
        // login.
        QTest::newRow("cancel") << FakePlatform::Cancel << "Ящик не создан!" << false;
        // The victim's login is refused in every letter case, under a different title.
        QTest::newRow("the victim's") << "ZEFIR" << "Ошибка в регистрации" << false;
        QTest::newRow("the victim's, lower case") << "zefir" << "Ошибка в регистрации" << false;
        QTest::newRow("the victim's, mixed case") << "Zefir" << "Ошибка в регистрации" << false;
    }
    void create()
    {
        QFETCH(QString, answer);
        QFETCH(QString, title);
        QFETCH(bool, made);
        OnMail w;
        // Preset so a refused creation can be seen to keep it while a made box overwrites it.
        w.online().mailLetter = Pentagon;
        w.fake.inputAnswers.push_back(answer);
        w.fake.expectBoxes(1);
        w.mail().create();
        VERIFY_NO_SURPRISES(w.fake);
        QCOMPARE(w.titles(), QStringList{title});
        QCOMPARE(w.online().mailLogin, made ? answer : QString());
        // The caption shows login@domain once the box exists, and the fixed refusal word
        // otherwise.
        QCOMPARE(w.mail().emailCaption(),
                 made ? answer + QLatin1Char('@') + core::names::mailDomain() : QStringLiteral("Нет"));
        if (made) {
            // The welcome box repeats the chosen login and gives the fixed password.
            QCOMPARE(w.fake.boxes[0].text,
                     QStringLiteral("Ваш логин: abcdefghi\rВаш пароль: 47015936, ЗАПОМНИТЕ!"));
            QCOMPARE(w.online().mailLetter,
                     QStringLiteral("Спасибо за регистрацию на ") + core::names::freeMailAddress()
                         + QStringLiteral("! Надеемся, что это вам поможет для дальнейшей работы. Всего вам наилучшего!"));
        } else {
            QCOMPARE(w.online().mailLetter, Pentagon);
        }
    }

    void oneBoxAGame()
    {
        // The first creation uses the one queued login and its welcome box.
        OnMail w;
        w.makeBox(QStringLiteral("vasya"));
        w.fake.expectBoxes(1);
        // A second create raises one box and asks for no login: inputs stays at one, from the
        // first creation, and mailLogin is unchanged.
        w.mail().create();
        VERIFY_NO_SURPRISES(w.fake);
        QCOMPARE(w.fake.boxes.last().title, QStringLiteral("В не жирно?!"));
        QCOMPARE(w.fake.inputs.size(), 1);
        QCOMPARE(w.online().mailLogin, QStringLiteral("vasya"));
    }

    // The attachment of the anonymous letter comes down once, when there is room for it.
    void attachment_data()
    {
        // Free disc space in the units of figures().discHalves; 1 is the row named half a gigabyte
        // free.
        QTest::addColumn<qint64>("freeHalves");
        QTest::addColumn<bool>("taken");
        QTest::addColumn<bool>("downloads");
        QTest::newRow("half a gigabyte free") << qint64(1) << false << true;
        QTest::newRow("no room") << qint64(0) << false << false;
        QTest::newRow("already taken") << qint64(10) << true << false;
    }
    void attachment()
    {
        QFETCH(qint64, freeHalves);
        QFETCH(bool, taken);
        QFETCH(bool, downloads);
        OnMail w;
        w.online().mailLogin = QStringLiteral("vasya");
        w.online().mailLetter = Pentagon;
        // With hasRetinaLog set the attachment counts as taken already and is not downloaded
        // again.
        w.game.figures().discHalves = freeHalves;
        w.game.state().computer.hasRetinaLog = taken;
        // The hour starts at 10 so the time the download takes can be measured.
        w.game.shell().clock.hour = 10;
        // Only a missing room without an earlier download raises a box.
        if (!downloads && !taken)
            w.fake.expectBoxes(1);
        w.logIn(QStringLiteral("vasya"), QStringLiteral("47015936"));
        VERIFY_NO_SURPRISES(w.fake);
        // A download sets installJob to 30 and moves the clock one hour, 10 to 11; otherwise both
        // stay as they were.
        QCOMPARE(w.game.shell().installJob, downloads ? 30 : 0);
        QCOMPARE(w.game.shell().clock.hour, downloads ? 11 : 10);
        QCOMPARE(w.titles(), !downloads && !taken ? QStringList{QStringLiteral("Нет места")} : QStringList{});
        // The letter is shown and the own box opens in every row; only the download differs.
        QCOMPARE(w.view().mailShown, Pentagon);
        QCOMPARE(int(w.view().mailBox), int(BrowserView::Box::Own));
    }

    void victimReminderHandsOverTheNumber()
    {
        OnMail w;
        // The value after each dash is what gets taken: the number from the first line, the
        // password from the second.
        w.online().victimLetter = QStringLiteral("Ваш уин - 666666\r\nВаш пароль - kR7%WX$3");
        w.logIn(QStringLiteral("zefir"), QStringLiteral("mango4471"));
        VERIFY_NO_SURPRISES(w.fake);
        // Reading the victim's letter copies the number and password into the stolen fields and
        // into the session's ICQ fields.
        QCOMPARE(w.online().stolenUin, QStringLiteral("666666"));
        QCOMPARE(w.online().stolenUinPassword, QStringLiteral("kR7%WX$3"));
        QCOMPARE(w.game.session().icq.uin, QStringLiteral("666666"));
        QCOMPARE(w.game.session().icq.pass, QStringLiteral("kR7%WX$3"));
        // Reading never takes the letter out of the box.
        QVERIFY(!w.online().victimLetter.isEmpty());
    }

    // Married, the player keeps the number stolen since: the reminder hands nothing over.
    void victimReminderAfterTheMarriage()
    {
        OnMail w;
        // datingTag set to the value this test treats as married, with a number already stolen.
        w.online().datingTag = QStringLiteral("2");
        w.online().stolenUin = QStringLiteral("10000");
        w.online().stolenUinPassword = QStringLiteral("9zm471K#");
        w.online().victimLetter = QStringLiteral("Ваш уин - 666666\r\nВаш пароль - kR7%WX$3");
        w.logIn(QStringLiteral("zefir"), QStringLiteral("mango4471"));
        VERIFY_NO_SURPRISES(w.fake);
        // The earlier stolen number and password stay; the letter's values are not taken over.
        QCOMPARE(w.online().stolenUin, QStringLiteral("10000"));
        QCOMPARE(w.online().stolenUinPassword, QStringLiteral("9zm471K#"));
    }

    // Deleting takes the letter of the box on screen, and only on OK.
    void deleteLetter_data()
    {
        QTest::addColumn<bool>("victim");
        QTest::addColumn<int>("answer");
        // No victim-and-cancel row: the cancel case is covered by the own box.
        QTest::newRow("own, OK") << false << mb::AnswerOk;
        QTest::newRow("own, cancel") << false << mb::AnswerCancel;
        QTest::newRow("victim, OK") << true << mb::AnswerOk;
    }
    void deleteLetter()
    {
        QFETCH(bool, victim);
        QFETCH(int, answer);
        OnMail w;
        w.online().mailLogin = QStringLiteral("vasya");
        w.online().mailLetter = QStringLiteral("own");
        w.online().victimLetter = QStringLiteral("victim's");
        if (victim)
            w.logIn(QStringLiteral("ZEFIR"), QStringLiteral("mango4471"));
        else
            w.logIn(QStringLiteral("vasya"), QStringLiteral("47015936"));
        // The answer is queued first so the confirmation box raised by deleteLetter takes it.
        w.fake.answer(answer);
        w.mail().deleteLetter();
        VERIFY_NO_SURPRISES(w.fake);
        QCOMPARE(w.fake.boxes.last().title, QStringLiteral("Удалить?"));
        const bool gone = answer == mb::AnswerOk;
        // On OK only the letter of the opened box is cleared; the other box keeps its letter.
        QCOMPARE(w.online().mailLetter, !victim && gone ? QString() : QStringLiteral("own"));
        QCOMPARE(w.online().victimLetter, victim && gone ? QString() : QStringLiteral("victim's"));
        // The shown text empties exactly when the letter is deleted.
        QCOMPARE(w.view().mailShown.isEmpty(), gone);
    }

    // What a reply sends: nothing for an ordinary letter, the victim's box or a quiz whose
    // job is unknown.
    void replyClassification_data()
    {
        QTest::addColumn<QString>("letter");
        QTest::addColumn<bool>("victim");
        QTest::addColumn<QString>("jobsTag");
        QTest::addColumn<QList<int>>("answers");
        QTest::addColumn<QString>("word");   // empty: no request
        // The quiz letter of job 2, matching the jobsTag value 2 in the quiz rows.
        const QString quiz = JobBoard::quizLetter(2);
        const QString offer = QStringLiteral("Здравствуйте! Мы предлагаем вам разместить на своём сайте наш баннер.");
        // One answer per statement; for job 2 No, Yes, Yes is right and gives JobYes, any wrong
        // answer gives JobNo.
        QTest::newRow("quiz, right") << quiz << false << "2" << QList<int>{mb::AnswerNo, mb::AnswerYes, mb::AnswerYes} << "JobYes";
        QTest::newRow("quiz, last wrong") << quiz << false << "2" << QList<int>{mb::AnswerNo, mb::AnswerYes, mb::AnswerNo} << "JobNo";
        QTest::newRow("quiz, first wrong") << quiz << false << "2" << QList<int>{mb::AnswerYes, mb::AnswerYes, mb::AnswerYes} << "JobNo";
        // With no job recorded the quiz letter asks nothing and sends nothing.
        QTest::newRow("quiz, no job") << quiz << false << "" << QList<int>{} << "";
        QTest::newRow("quiz in the victim's box") << quiz << true << "2" << QList<int>{} << "";
        // The banner offer asks one question; yes sends Banner and no sends Nothing.
        QTest::newRow("offer, yes") << offer << false << "" << QList<int>{mb::AnswerYes} << "Banner";
        QTest::newRow("offer, no") << offer << false << "" << QList<int>{mb::AnswerNo} << "Nothing";
        // The welcome letter and an empty box ask nothing.
        QTest::newRow("welcome letter") << "Спасибо за регистрацию" << false << "" << QList<int>{} << "";
        QTest::newRow("empty box") << "" << false << "" << QList<int>{} << "";
    }
    void replyClassification()
    {
        QFETCH(QString, letter);
        QFETCH(bool, victim);
        QFETCH(QString, jobsTag);
        QFETCH(QList<int>, answers);
        QFETCH(QString, word);
        OnMail w;
        w.online().mailLogin = QStringLiteral("vasya");
        w.online().jobsTag = jobsTag;
        // job 2's statements fill jobQuiz so the quiz boxes have their text.
        for (int i = 0; i < 3; ++i)
            w.online().jobQuiz[size_t(i)] = JobBoard::statement(2, i);
        (victim ? w.online().victimLetter : w.online().mailLetter) = letter;
        if (victim)
            w.logIn(QStringLiteral("ZEFIR"), QStringLiteral("mango4471"));
        else
            w.logIn(QStringLiteral("vasya"), QStringLiteral("47015936"));
        // Preset so a reply that sends nothing can be seen to leave pendingAction untouched.
        w.view().pendingAction = QStringLiteral("earlier");
        for (int a : answers)
            w.fake.answer(a);
        w.mail().reply();
        VERIFY_NO_SURPRISES(w.fake);
        // One box per queued answer: three for the quiz, one for the offer, none otherwise.
        QCOMPARE(w.fake.boxes.size(), answers.size());
        // The action timer starts only when a request word is set.
        QCOMPARE(w.view().chatTimer, !word.isEmpty());
        QCOMPARE(w.view().pendingAction, word.isEmpty() ? QStringLiteral("earlier") : word);
        // The second quiz box shows statement index 1 of job 2 and asks for agreement.
        if (answers.size() == 3)
            QCOMPARE(w.fake.boxes[1].text, QStringLiteral("Второе утверждение:\r\n2) Красивые сайты - это очень хорошо\r\n\r\nВы согласны?"));
    }

    // Each job's quiz: the expected answers hire, any one flipped refuses; the answered
    // letter is used up and the box closes.
    void quizScoring_data()
    {
        QTest::addColumn<int>("job");
        QTest::addColumn<int>("flip");   // -1: none
        const QList<int> jobs{2, 3, 4, 5, 6};
        // Five jobs times four flip values gives twenty rows; flip -1 answers all as expected.
        for (int job : jobs)
            for (int flip = -1; flip < 3; ++flip)
                QTest::addRow("job %d, flip %d", job, flip) << job << flip;
    }
    void quizScoring()
    {
        QFETCH(int, job);
        QFETCH(int, flip);
        OnMail w;
        w.makeBox(QStringLiteral("vasya"));
        // Cleared after the welcome letter so the quiz letter can arrive; quizLetterAddress shows
        // a full own box refuses it.
        w.online().mailLetter.clear();
        // The application: the own address typed in another letter case.
        w.view().jobIndex = job;
        core::Computer &pc = w.game.state().computer;
        // Skills at or above those of job 6's qualifying row in requirements, so the application
        // goes through for each job 2 to 6.
        pc.graphicsProgram = 4;
        pc.languageProgram = 6;
        w.game.figures().eng = 8;
        w.online().memberTag = QStringLiteral("1");
        // The own address typed upper-case shows the address match ignores letter case.
        w.fake.inputAnswers.push_back(QStringLiteral("VASYA@") + core::names::mailDomain().toUpper());
        w.fake.expectBoxes(1);
        // apply sends the quiz letter to the own box and records the job number in jobsTag.
        JobBoard(w.game).apply();
        QCOMPARE(w.online().jobsTag, QString::number(job));
        QCOMPARE(w.online().mailLetter, JobBoard::quizLetter(job));
        w.logIn(QStringLiteral("vasya"), QStringLiteral("47015936"));
        for (int i = 0; i < 3; ++i) {
            // The expected answer is flipped only at index flip: for flip 1 an expected Yes there
            // becomes No, while flip -1 flips none.
            const bool yes = JobBoard::expectedAnswer(job, i) != (i == flip);
            w.fake.answer(yes ? mb::AnswerYes : mb::AnswerNo);
        }
        w.mail().reply();
        // The reply starts the request; the hire or refusal box appears only once the action timer
        // has run out.
        w.fake.expectBoxes(1);
        w.finishAction();
        VERIFY_NO_SURPRISES(w.fake);
        const bool hired = flip < 0;
        QCOMPARE(w.game.figures().job2, hired ? JobBoard::title(job) : QStringLiteral("Пока нет"));
        QCOMPARE(w.online().netJobSalary, hired ? JobBoard::salary(job) : 0);
        QCOMPARE(w.fake.boxes.last().title, hired ? QStringLiteral("Вас приняли!") : QStringLiteral("Нет"));
        // The answered quiz letter is used up and the box is closed either way.
        QCOMPARE(w.online().mailLetter, QString());
        QCOMPARE(int(w.view().mailBox), int(BrowserView::Box::None));
    }

    // The first win of jobs 3 and 5 extends the online shop, once each.
    void shopExtension()
    {
        OnMail w;
        w.online().mailLogin = QStringLiteral("vasya");
        // The restock notice appended to a hire message.
        const QString notice = QStringLiteral("\r\nВНИМАНИЕ! В ОНЛАЙН-МАГАЗИНЕ ") + core::names::shopAddress().toUpper()
            + QStringLiteral(" ПОПОЛНЕНИЕ ТОВАРОВ");
        const struct {
            int job;
            bool announced;
        } wins[] = {{3, true}, {3, false}, {4, false}, {5, true}, {5, false}};
        for (const auto &win : wins) {
            w.online().jobsTag = QString::number(win.job);
            // Boxes are cleared each round so value(0) is this hire's message.
            w.fake.boxes.clear();
            w.fake.expectBoxes(1);
            JobBoard(w.game).hire();
            VERIFY_NO_SURPRISES(w.fake);
            QCOMPARE(w.fake.boxes.value(0).text,
                     QStringLiteral("Вас приняли! Ваша зарплата - ") + QString::number(JobBoard::salary(win.job))
                         + QStringLiteral(" рублей") + (win.announced ? notice : QString()));
        }
        // Both restock flags end up set, one for each of jobs 3 and 5.
        QCOMPARE(w.online().shopRestock, (std::array<bool, 2>{true, true}));
    }

    // Who qualifies for which job, and what the refusal names.
    void requirements_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("english");
        QTest::addColumn<int>("graphics");
        QTest::addColumn<int>("language");
        QTest::addColumn<bool>("member");
        QTest::addColumn<int>("job");
        QTest::addColumn<QString>("refusal");   // empty: qualifies
        // Job 1 asks for nothing.
        QTest::newRow("job 1, nothing") << 2 << 0 << 0 << 0 << false << 1 << "";
        QTest::newRow("job 2 at its minimum") << 2 << 3 << 1 << 1 << false << 2 << "";
        QTest::newRow("job 3 short of English") << 2 << 3 << 2 << 2 << false << 3 << "Visual Basic; Corel Draw; англ. яз. 4 курс;";
        QTest::newRow("job 4 short of a language") << 2 << 5 << 2 << 2 << false << 4 << "Delphi; Corel Draw; англ. яз. 5 курс;";
        QTest::newRow("job 5 short of graphics") << 2 << 6 << 2 << 4 << false << 5 << "Builder C++; Photoshop; англ. яз. 6 курс;";
        // At level 2 job 6 needs no group; at level 3 the same skills are refused until memberTag
        // is set.
        QTest::newRow("job 6, level 2, no group") << 2 << 8 << 4 << 5 << false << 6 << "";
        QTest::newRow("job 6, level 3, no group") << 3 << 8 << 4 << 5 << false << 6
            << "Kylix; Gimp; Английский язык - 8 курс; Авторитет в сети (для этого вам нужно вступить в хак-группу);";
        QTest::newRow("job 6, level 3, member") << 3 << 8 << 4 << 5 << true << 6 << "";
    }
    void requirements()
    {
        QFETCH(int, level);
        QFETCH(int, english);
        QFETCH(int, graphics);
        QFETCH(int, language);
        QFETCH(bool, member);
        QFETCH(int, job);
        QFETCH(QString, refusal);
        OnMail w(level);
        w.game.figures().eng = english;
        w.game.state().computer.graphicsProgram = graphics;
        w.game.state().computer.languageProgram = language;
        w.online().memberTag = member ? QStringLiteral("1") : QString();
        JobBoard board(w.game);
        w.fake.expectBoxes(1);
        // A qualifying job other than 1 prompts for an address, answered here with Cancel; job 1
        // hires directly.
        if (refusal.isEmpty() && job != 1)
            w.fake.inputAnswers.push_back(FakePlatform::Cancel);
        // A click only queues the Job action; the result box comes when the action timer finishes.
        board.click(job);
        QCOMPARE(w.view().pendingAction, QStringLiteral("Job"));
        w.finishAction();
        VERIFY_NO_SURPRISES(w.fake);
        if (refusal.isEmpty()) {
            QCOMPARE(w.fake.boxes.value(0).title, job == 1 ? QStringLiteral("Вас приняли!") : QStringLiteral("Письмо выслано!"));
        } else {
            QCOMPARE(w.fake.boxes.value(0).text,
                     QStringLiteral("Вы не можете здесь работать, потому что не удовлетворяете условиям. Для этого у "
                                    "вас должно быть, как минимум:\r\n\r\n")
                         + refusal);
            // A refusal never reaches the address prompt.
            QCOMPARE(w.fake.inputs.size(), 0);
        }
    }

    void betaTesterWithoutAMailbox()
    {
        OnMail w;
        // Job 1 hires with no own box created, at a salary of 200.
        w.view().jobIndex = 1;
        w.fake.expectBoxes(1);
        JobBoard(w.game).apply();
        VERIFY_NO_SURPRISES(w.fake);
        QCOMPARE(w.game.figures().job2, QStringLiteral("Бета-тестер"));
        QCOMPARE(w.online().netJobSalary, qint64(200));
        QCOMPARE(w.fake.boxes[0].text, QStringLiteral("Вас приняли! Ваша зарплата - 200 рублей"));
    }

    // Where the quiz letter goes by the address typed; the statements are kept only when
    // the own box gets it.
    void quizLetterAddress_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("ownLetter");
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("toOwn");
        QTest::addColumn<bool>("toVictim");
        // Capitalised own address, showing delivery ignores letter case.
        const QString own = QStringLiteral("Vasya@") + core::names::mailDomain();
        const QString victim = QStringLiteral("zefir@") + core::names::mailDomain();
        QTest::newRow("own") << own << "" << "Письмо выслано!" << true << false;
        // An own box that already holds a letter gets nothing and a different title.
        QTest::newRow("own, full") << own << "old" << "Duzi!" << false << false;
        QTest::newRow("victim") << victim << "" << "Письмо выслано!" << false << true;
        // Any other address, the bare login, an empty answer or Cancel get the same confirmation
        // title, but the letter goes nowhere.
        QTest::newRow("nobody's") << "kto@nibud.ru" << "" << "Письмо выслано!" << false << false;
        QTest::newRow("the login alone") << "vasya" << "" << "Письмо выслано!" << false << false;
        QTest::newRow("empty") << "" << "" << "Письмо выслано!" << false << false;
        QTest::newRow("cancel") << FakePlatform::Cancel << "" << "Письмо выслано!" << false << false;
    }
    void quizLetterAddress()
    {
        QFETCH(QString, typed);
        QFETCH(QString, ownLetter);
        QFETCH(QString, title);
        QFETCH(bool, toOwn);
        QFETCH(bool, toVictim);
        OnMail w;
        w.online().mailLogin = QStringLiteral("vasya");
        w.online().mailLetter = ownLetter;
        // Skills at job 2's minimum, as in requirements.
        w.game.figures().eng = 3;
        w.game.state().computer.graphicsProgram = 1;
        w.game.state().computer.languageProgram = 1;
        w.view().jobIndex = 2;
        w.fake.inputAnswers.push_back(typed);
        w.fake.expectBoxes(1);
        JobBoard(w.game).apply();
        VERIFY_NO_SURPRISES(w.fake);
        QCOMPARE(w.fake.boxes.value(0).title, title);
        QCOMPARE(w.online().mailLetter, toOwn ? JobBoard::quizLetter(2) : ownLetter);
        // jobsTag and the statements are kept only when the own box gets the quiz.
        QCOMPARE(w.online().jobsTag, toOwn ? QStringLiteral("2") : QString());
        QCOMPARE(w.online().jobQuiz[0], toOwn ? QStringLiteral("1) Gif - звуковой формат") : QString());
        // The victim's box gets only the notice opening, with no job or statements recorded.
        QCOMPARE(w.online().victimLetter,
                 toVictim ? QStringLiteral("Письмо от ") + core::names::jobsAdminMail()
                         + QStringLiteral(". Если вы не регистрировались на ") + core::names::jobsAddress()
                         + QStringLiteral(", пожалуйста, удалите это письмо. Иначе ответьте, правильно ли данное "
                                          "утверждение: \r\n")
                          : QString());
    }
};

// Runs the tests without a GUI application; the moc include follows because TestMail declares
// Q_OBJECT in this file.
QTEST_GUILESS_MAIN(TestMail)
#include "test_core_mail.moc"
