// Every question whose answer acts on the game looks again after its box closes. Timers
// run on while a box is open; when what the question asked about moved meanwhile (a page
// request ended, the line dropped, the game was lost), the answer does nothing, whichever
// it is. The unchanged world still acts on the answer. A box that a tick of the game clock
// opens holds the game's time: the race stands still under it.
#include "core/city/hobby.h"
#include "core/city/race.h"
#include "core/names.h"
#include "core/online/jobboard.h"
#include "core/online/mail.h"
#include "core/online/messenger.h"
#include "core/online/site.h"
#include "core/shell/careers.h"
#include "onlinegame.h"

#include <QTest>

using core::BrowserView;
using core::JobBoard;
using core::Mail;
using core::WindowId;
namespace mb = core::mb;
namespace names = core::names;

namespace {

enum class Move { None, LineDrops, PageEnds, GameLost, RaceWon };

const QString Own = QStringLiteral("vasya");
const QString OwnPass = names::playerPassword();
const QString Victim = QStringLiteral("ZEFIR");
const QString VictimPass = QStringLiteral("mango4471");

// A game at level 2 with the things the questions need; on line in the browser when asked.
struct World : OnlineGame {
    qsizetype shownBeforeAnswer = 0;   // windows asked for until the box closed
    qint64 cashBefore = 0;   // before the question
    qint64 cashMoved = 0;    // what the timers paid while its box was open
    int moodBefore = 0, moodMoved = 0;

    World() : OnlineGame(2, 10)
    {
        core::Online &o = game.state().online;
        o.victimLogin = Victim;
        o.victimPassword = VictimPass;
        o.mailLogin = Own;
    }
    core::Online &online() { return game.state().online; }
    void logIn(const QString &login, const QString &password)
    {
        load(names::freeMailAddress());
        Mail mail(game);
        mail.typeLogin(login);
        mail.typePassword(password);
        mail.enter();
        for (int i = 0; i < 40 && view().mailTimer; ++i)
            mail.tick();
    }
    // Off line, back in the city with the game clock running.
    void offLine()
    {
        game.dropConnection();
        game.setVisible(WindowId::Internet, false);
    }
    // Off line with a race under way: the car on the road, the game clock at midday.
    void racing()
    {
        offLine();
        game.state().city.carLevel = 3;
        game.state().city.raceScore = 0;
        game.shell().clock.hour = 12;
        raceUnderWay(game);
    }
    // The cash a question's answer gives, with what the timers paid under its box.
    bool paid(qint64 sum) { return game.figures().money == cashBefore + cashMoved + sum; }
    bool cheered(int by) { return game.figures().ok == std::min(moodBefore + moodMoved + by, 100); }

    // What the timers do while the box is open.
    void move(Move m)
    {
        switch (m) {
        case Move::None:
            return;
        case Move::LineDrops:
            // The online clock spends the last hour: the line goes, its box is answered.
            game.figures().oclock = 1;
            fake.answers.push_front(mb::AnswerOk);
            if (game.session().icq.clockTimer) {
                game.messenger().clockTimerFired();
            } else {
                game.browser().clockTimerFired();
            }
            return;
        case Move::PageEnds:
            for (int i = 0; i < 40 && view().progressTimer; ++i)
                game.browser().progressTick();
            return;
        case Move::GameLost:
            // The game clock's day change finds the player starved; "Новая игра?" is answered No.
            game.figures().eat = 0;
            game.shell().clock.hour = 24;
            fake.answers.push_front(mb::AnswerNo);
            fake.answers.push_front(mb::AnswerOk);
            scriptQuietDay(fake);
            game.clock().timerFired();
            return;
        case Move::RaceWon: {
            // The race's timer fires until the race is over (its prize paid, its box answered)
            // or as long as a race would take: under a tick's box it stands still.
            const qint64 before = game.figures().money;
            const int mood = game.figures().ok;
            std::deque<double> later;
            later.swap(fake.pendingDraws);
            std::deque<int> answers;
            answers.swap(fake.answers);
            fake.answers.push_back(mb::AnswerOk);
            core::Race &r = game.race();
            for (int i = 0; i < 1000 && !r.field().tmrGameOver; ++i) {
                if (fake.pendingDraws.empty())
                    fake.draws({0.05, 0.1});   // obstacles in the far left lane
                r.goTick();
            }
            fake.pendingDraws = later;
            fake.answers = answers;
            cashMoved = game.figures().money - before;
            moodMoved = game.figures().ok - mood;
            return;
        }
        }
    }
};

// One question: how to reach it, the player's act that asks it, the answers that act and
// that do not, and whether its answer acted.
struct Case {
    const char *name;
    std::function<void(World &)> reach;
    std::function<void(World &)> ask;
    // The answers of the boxes (message boxes as numbers, input boxes as texts) for Yes and No.
    QList<int> yes, no;
    QStringList yesTyped, noTyped;
    bool noActs = false;   // the No answer acts too (a reply sent either way)
    std::function<bool(World &)> acted;
    QList<Move> moves;    // the timers' moves that void the answer
    QList<Move> stands = {};   // the moves under which the answer still acts
};

bool actionStarted(World &w) { return w.view().chatTimer; }

QList<Case> cases()
{
    const QString Cancel = FakePlatform::Cancel;
    const QString banner = QStringLiteral("Здравствуйте! Мы предлагаем вам разместить на своём сайте наш баннер.");
    return {
        {"mail: delete the own letter",
         [](World &w) {
             w.online().mailLetter = QStringLiteral("own");
             w.online().victimLetter = QStringLiteral("victim's");
             w.logIn(Own, OwnPass);
         },
         [](World &w) { Mail(w.game).deleteLetter(); }, {mb::AnswerOk}, {mb::AnswerCancel}, {}, {}, false,
         [](World &w) { return w.online().mailLetter.isEmpty() || w.online().victimLetter.isEmpty(); },
         {Move::LineDrops, Move::PageEnds}},
        {"mail: delete the victim's letter",
         [](World &w) {
             w.online().mailLetter = QStringLiteral("own");
             w.online().victimLetter = QStringLiteral("victim's");
             w.logIn(Victim, VictimPass);
         },
         [](World &w) { Mail(w.game).deleteLetter(); }, {mb::AnswerOk}, {mb::AnswerCancel}, {}, {}, false,
         [](World &w) { return w.online().mailLetter.isEmpty() || w.online().victimLetter.isEmpty(); },
         {Move::LineDrops, Move::PageEnds}},
        {"mail: answer the quiz",
         [](World &w) {
             w.online().jobsTag = QStringLiteral("2");
             for (int i = 0; i < 3; ++i)
                 w.online().jobQuiz[size_t(i)] = JobBoard::statement(2, i);
             w.online().mailLetter = JobBoard::quizLetter(2);
             w.logIn(Own, OwnPass);
         },
         [](World &w) { Mail(w.game).reply(); }, {mb::AnswerNo, mb::AnswerYes, mb::AnswerYes},
         {mb::AnswerYes, mb::AnswerYes, mb::AnswerYes}, {}, {}, true, actionStarted,
         {Move::LineDrops, Move::PageEnds}},
        {"mail: answer the banner offer",
         [banner](World &w) {
             w.online().mailLetter = banner;
             w.logIn(Own, OwnPass);
         },
         [](World &w) { Mail(w.game).reply(); }, {mb::AnswerYes}, {mb::AnswerNo}, {}, {}, true, actionStarted,
         {Move::LineDrops, Move::PageEnds}},
        {"mail: make a box",
         [](World &w) {
             w.online().mailLogin.clear();
             w.load(names::freeMailAddress());
         },
         [](World &w) { Mail(w.game).create(); }, {mb::AnswerOk}, {mb::AnswerOk}, {Own}, {Cancel},
         false, [](World &w) { return !w.online().mailLogin.isEmpty(); }, {Move::LineDrops, Move::PageEnds}},
        {"job board: the quiz letter",
         [](World &w) {
             w.online().mailLetter.clear();
             w.load(names::jobsAddress());
             w.view().jobIndex = 2;
             w.game.state().computer.graphicsProgram = 4;
             w.game.state().computer.languageProgram = 6;
             w.game.figures().eng = 8;
         },
         [](World &w) { JobBoard(w.game).apply(); }, {mb::AnswerOk}, {mb::AnswerOk}, {Mail::address(Own)},
         {Cancel}, false, [](World &w) { return !w.online().mailLetter.isEmpty(); },
         {Move::LineDrops, Move::PageEnds}},
        {"site: delete it",
         [](World &w) {
             w.online().addresses << names::ownSiteAdmin();
             w.online().siteVisitors = 500;
             w.online().siteRegEnabled.fill(false);
             w.load(names::ownSiteAdmin());
         },
         [](World &w) { core::Site(w.game).deleteSite(); }, {mb::AnswerYes}, {mb::AnswerNo}, {}, {}, false,
         [](World &w) { return w.online().siteVisitors == 0; }, {Move::LineDrops, Move::PageEnds}},
        // The number is issued before the e-mail box: a drop under it leaves the registration whole.
        {"messenger: the e-mail at registration",
         [](World &w) {
             w.offLine();
             w.online().mailLetter.clear();
             w.game.messenger().connect();
         },
         [](World &w) { w.game.messenger().registerUin(); }, {mb::AnswerOk}, {mb::AnswerOk},
         {Mail::address(Own)}, {Cancel}, false,
         [](World &w) {
             const ShownBox &last = w.fake.boxes.last();
             return !w.online().mailLetter.isEmpty() && w.online().icqEmail == Mail::address(Own)
                 && last.title == QStringLiteral("Удачно!") && last.text.contains(names::playerPassword());
         },
         {}, {Move::LineDrops}},
        // The reminder needs no line.
        {"messenger: the password reminder",
         [](World &w) {
             w.offLine();
             w.online().victimLetter.clear();
             w.game.messenger().connect();
         },
         [](World &w) { w.game.messenger().remind(); }, {mb::AnswerOk}, {}, {names::sixDigitUin(), Mail::address(Victim)},
         {Cancel}, false,
         [](World &w) {
             return w.online().victimLetter.startsWith(QStringLiteral("Ваш уин - ") + names::sixDigitUin())
                 && w.fake.boxes.last().title == QStringLiteral("Удачно!")
                 && w.fake.boxes.last().text == QStringLiteral("Регистрационные данные высланы!");
         },
         {}, {Move::LineDrops}},
        {"garage: race with the car unprepared",
         [](World &w) {
             w.offLine();
             w.game.state().city.carLevel = 3;
             w.game.state().city.garage.condition = 40;
             w.game.setVisible(WindowId::Hobby, true);
         },
         [](World &w) { w.game.hobby().startRace(); }, {mb::AnswerYes}, {mb::AnswerNo}, {}, {}, false,
         [](World &w) { return w.game.shell().taskbar[1].title == QStringLiteral("Поездить надо"); },
         {Move::GameLost}},
        {"main menu: a taxi to the bank",
         [](World &w) {
             w.offLine();
             w.game.state().city.carLevel = 0;
             w.game.figures().money = 1000;
         },
         [](World &w) { w.game.menu().open(5); }, {mb::AnswerYes}, {mb::AnswerNo}, {}, {}, false,
         [](World &w) { return w.game.figures().money < 1000; }, {Move::GameLost}},
        // Questions inside a tick of the game clock: the race window stands still under them.
        {"event: the door's inheritance",
         [](World &w) {
             w.racing();
             w.game.shell().eventCooldown = 1;
         },
         [](World &w) {
             scriptQuietHour(w.fake);
             w.fake.draws({0.025});
             w.game.clock().tick();
         },
         {mb::AnswerYes, mb::AnswerOk}, {mb::AnswerNo}, {}, {}, false, [](World &w) { return w.paid(2000); },
         {}, {Move::RaceWon}},
        {"event: the lottery's news",
         [](World &w) {
             w.racing();
             w.game.shell().eventCooldown = 1;
             w.fake.blocked = true;
         },
         [](World &w) {
             scriptQuietHour(w.fake);
             w.fake.draws({0.005});
             w.game.clock().tick();
         },
         {mb::AnswerOk}, {mb::AnswerOk}, {}, {}, true, [](World &w) { return w.paid(1000); }, {}, {Move::RaceWon}},
        {"hour: the danger pay's news",
         [](World &w) {
             w.racing();
             w.game.shell().settings.career = 4;
             w.game.shell().eventCooldown = 100;
             w.fake.blocked = true;
         },
         [](World &w) {
             scriptQuietHour(w.fake, 0.001);
             w.game.clock().tick();
         },
         {mb::AnswerOk}, {mb::AnswerOk}, {}, {}, true, [](World &w) { return w.paid(700); }, {}, {Move::RaceWon}},
        {"hour: the delivery's news",
         [](World &w) {
             w.racing();
             w.game.shell().orderItem = QStringLiteral("Носки (5 пар)");
             w.game.shell().orderNextDay = false;
             w.game.figures().ok = 40;
             w.game.shell().eventCooldown = 100;
             w.fake.blocked = true;
         },
         [](World &w) {
             w.fake.draws({0.5});   // the mood rises by 50
             scriptQuietHour(w.fake);
             w.game.clock().tick();
         },
         {mb::AnswerOk}, {mb::AnswerOk}, {}, {}, true, [](World &w) { return w.cheered(50); }, {}, {Move::RaceWon}},
        {"day: the piracy's fine before the sales are paid",
         [](World &w) {
             w.racing();
             core::Figures &f = w.game.figures();
             f.jobRung = core::PirateRung;
             f.eat = f.ok = f.sex = 100;
             w.game.state().city.job.recordedDiscs = 100;
             w.game.shell().clock.hour = 24;
             w.game.shell().clock.day = 5;
             w.game.shell().eventCooldown = 100;
             w.fake.blocked = true;
         },
         [](World &w) {
             // The site's income, 25 discs sold and fined, no hosting fine.
             w.fake.draws({0.9, 0.9, 0.5, 0.05, 0.9, 0.9});
             w.game.clock().tick();
         },
         {mb::AnswerOk}, {mb::AnswerOk}, {}, {}, true, [](World &w) { return w.paid(25 * 80); }, {},
         {Move::RaceWon}},
    };
}

} // namespace

class TestQuestions : public QObject {
    Q_OBJECT
private slots:
    void answerActsOnlyOnWhatItAsked_data()
    {
        QTest::addColumn<int>("question");
        QTest::addColumn<int>("move");
        QTest::addColumn<bool>("yes");
        const QList<Case> all = cases();
        static const char *const moveNames[] = {"still", "line drops", "page request ends", "game lost",
                                                "race won"};
        for (int i = 0; i < all.size(); ++i) {
            QList<Move> moves{Move::None};
            moves += all[i].moves;
            moves += all[i].stands;
            for (Move m : moves) {
                for (bool yes : {true, false})
                    QTest::addRow("%s, %s, %s", all[i].name, moveNames[int(m)], yes ? "yes" : "no")
                        << i << int(m) << yes;
            }
        }
    }
    void answerActsOnlyOnWhatItAsked()
    {
        QFETCH(int, question);
        QFETCH(int, move);
        QFETCH(bool, yes);
        const Case c = cases()[question];
        World w;
        c.reach(w);
        VERIFY_NO_SURPRISES(w.fake);
        if (Move(move) == Move::PageEnds)
            w.game.browser().navigate(w.view().address);   // Go pressed again before the question
        w.fake.boxes.clear();
        for (int a : yes ? c.yes : c.no)
            w.fake.answer(a);
        for (const QString &t : yes ? c.yesTyped : c.noTyped)
            w.fake.inputAnswers.push_back(t);
        w.fake.duringBox = [&w, move] {
            w.fake.duringBox = nullptr;
            w.move(Move(move));
            w.shownBeforeAnswer = w.shown.size();
        };
        w.cashBefore = w.game.figures().money;
        w.moodBefore = w.game.figures().ok;
        c.ask(w);
        if (Move(move) == Move::RaceWon)
            QCOMPARE(w.cashMoved, qint64(0));   // turned away while the tick's box is open
        if (Move(move) == Move::None || c.stands.contains(Move(move))) {
            QVERIFY(w.fake.boxes.size() + w.fake.inputs.size() > 0);
            QCOMPARE(c.acted(w), yes || c.noActs);
        } else {
            QVERIFY(!c.acted(w));
        }
        VERIFY_NO_SURPRISES(w.fake);
    }
};

QTEST_GUILESS_MAIN(TestQuestions)
#include "test_core_questions.moc"
