// Every question whose answer acts on the game looks again after its box closes. Timers
// run on while a box is open; when what the question asked about moved meanwhile (a page
// request ended, the line dropped, the game was lost), the answer does nothing, whichever
// it is. The unchanged world still acts on the answer.
#include "core/city/hobby.h"
#include "core/names.h"
#include "core/online/jobboard.h"
#include "core/online/mail.h"
#include "core/online/messenger.h"
#include "core/online/site.h"
#include "onlinegame.h"

#include <QTest>

using core::BrowserView;
using core::JobBoard;
using core::Mail;
using core::WindowId;
namespace mb = core::mb;
namespace names = core::names;

namespace {

enum class Move { None, LineDrops, PageEnds, GameLost };

const QString Own = QStringLiteral("vasya");
const QString OwnPass = names::playerPassword();
const QString Victim = QStringLiteral("ZEFIR");
const QString VictimPass = QStringLiteral("mango4471");

// A game at level 2 with the things the questions need; on line in the browser when asked.
struct World : OnlineGame {
    qsizetype shownBeforeAnswer = 0;   // windows asked for until the box closed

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
    QList<Move> moves;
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
        {"messenger: the e-mail at registration",
         [](World &w) {
             w.offLine();
             w.online().mailLetter.clear();
             w.game.messenger().connect();
         },
         [](World &w) { w.game.messenger().registerUin(); }, {mb::AnswerOk}, {mb::AnswerOk},
         {Mail::address(Own)}, {Cancel}, false, [](World &w) { return !w.online().mailLetter.isEmpty(); },
         {Move::LineDrops}},
        {"messenger: the password reminder",
         [](World &w) {
             w.offLine();
             w.online().victimLetter.clear();
             w.game.messenger().connect();
         },
         [](World &w) { w.game.messenger().remind(); }, {mb::AnswerOk}, {}, {names::sixDigitUin(), Mail::address(Victim)},
         {Cancel}, false, [](World &w) { return !w.online().victimLetter.isEmpty(); }, {Move::LineDrops}},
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
        static const char *const moveNames[] = {"still", "line drops", "page request ends", "game lost"};
        for (int i = 0; i < all.size(); ++i) {
            QList<Move> moves{Move::None};
            moves += all[i].moves;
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
        c.ask(w);
        if (Move(move) == Move::None) {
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
