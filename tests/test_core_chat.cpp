#include "core/game.h"
#include "core/names.h"
#include "core/online/browser.h"
#include "core/online/chat.h"
#include "core/shell/clock.h"
#include "core/shell/menu.h"
#include "core/text.h"
#include "testgame.h"

#include <QTest>

using core::Chat;
using core::ChatRoom;

namespace {

constexpr quint32 Red = 0xFF0000, Green = 0x00FF00, Yellow = 0xFFFF00, White = 0xFFFFFF,
                  LightBlue = 0x00FFFF, Lilac = 0xFF00FF, Blue = 0x0000FF;

// A game on line with the chat page on screen; the room's draws are given by the test.
struct InChat : StartedGame {
    explicit InChat(std::initializer_list<double> roster = {0.1, 0.55, 0.7, 0.9, 0.3},
                    const QString &player = QStringLiteral("Вася"))
    {
        game.shell().settings.playerName = player;
        game.figures().mod = QStringLiteral("U.S. Robotics ADSL");
        dialIn(game);
        fake.draws(roster);
        game.browser().navigate(core::names::chatAddress());
        while (view().progressTimer)
            game.browser().progressTick();
        fake.sounds.clear();
    }
    core::BrowserView &view() { return game.session().browser; }
    ChatRoom &room() { return view().chat; }
    Chat &chat() { return game.browser().chat(); }
    // Runs TmrChat until its action is done.
    void run()
    {
        for (int i = 0; i < 40 && view().chatTimer; ++i)
            game.browser().actionTick();
    }
    // Enters the room; the first turn's idle draw is given (0.1: nobody talks).
    void enter(double idle = 0.1)
    {
        chat().enter();
        fake.draws({idle});
        run();
    }
    // One tick of the bot timer and its request: the room turn's idle draw, then the bot turn's.
    void botTick(double idle = 0.1, double turn = 0.5)
    {
        game.browser().chat().botTimerTick();
        if (view().pendingAction.isEmpty())
            fake.draws({idle});
        fake.draws({turn});
        run();
    }
    QStringList seats()
    {
        QStringList s;
        for (const core::ChatSeat &seat : game.session().browser.chat.room)
            s << seat.nick;
        return s;
    }
    QStringList entry()
    {
        QStringList s;
        for (const core::ChatSeat &seat : game.session().browser.chat.entry)
            s << seat.nick;
        return s;
    }
    QStringList lines()
    {
        QStringList s;
        for (const core::ChatLine &l : game.session().browser.chat.lines)
            s << l.text;
        while (!s.isEmpty() && s.last().isEmpty())
            s.removeLast();
        return s;
    }
};

} // namespace

class TestChat : public QObject {
    Q_OBJECT
private slots:
    // The page draws its roster: the host always, one bot of a group above 0.5; the nicks
    // close up, while each group's colour stays on its own label.
    void rosterDraw_data()
    {
        QTest::addColumn<QList<double>>("draws");
        QTest::addColumn<QStringList>("nicks");
        QTest::addColumn<QList<quint32>>("colours");
        const quint32 start = 0x00C000;
        QTest::newRow("full") << QList<double>{0.2, 0.6, 0.8, 0.99, 0.51}
                              << QStringList{"UnderLine", "Alice", "Brakul", "Леонид_62", "Федот"}
                              << QList<quint32>{Yellow, White, Lilac, Blue, Red};
        QTest::newRow("empty") << QList<double>{0.9, 0.5, 0.1, 0.0, 0.3}
                               << QStringList{"~t0ss~", "", "", "", ""}
                               << QList<quint32>{Red, start, start, start, start};
        QTest::newRow("gaps close") << QList<double>{0.4, 0.5, 0.5, 0.7, 0.85}
                                    << QStringList{"Voice", "Старичок", "Troll", "", ""}
                                    << QList<quint32>{Lilac, start, start, White, Lilac};
        QTest::newRow("host bands") << QList<double>{0.6, 0.9, 0.2, 0.2, 0.2}
                                    << QStringList{"TalkerMan", "Наташа", "", "", ""}
                                    << QList<quint32>{LightBlue, Red, start, start, start};
    }
    void rosterDraw()
    {
        QFETCH(QList<double>, draws);
        QFETCH(QStringList, nicks);
        QFETCH(QList<quint32>, colours);
        InChat c({draws[0], draws[1], draws[2], draws[3], draws[4]});
        QCOMPARE(c.entry(), nicks);
        for (int i = 0; i < 5; ++i)
            QCOMPARE(c.room().entry[size_t(i)].colour, colours[i]);
        QVERIFY(!c.room().inRoom);
        VERIFY_NO_SURPRISES(c.fake);
    }

    // The nick box proposes the player's name cut to eight characters; an empty nick is
    // refused with a box and nothing else.
    void enteringNeedsANick()
    {
        InChat c({0.1, 0.1, 0.1, 0.1, 0.1}, QStringLiteral("Александра"));
        QCOMPARE(c.room().nickBox, QStringLiteral("Александ"));
        c.chat().editNick(QString());
        c.fake.expectBoxes(1);
        c.chat().enter();
        QCOMPARE(c.fake.boxes.size(), 1);
        QCOMPARE(c.fake.boxes[0].title, QStringLiteral("Введите свой ник"));
        QCOMPARE(c.fake.boxes[0].text, QStringLiteral("Чтобы зайти в наш чат вы должны ввести свой ник или имя!"));
        QVERIFY(c.room().chatNick.isEmpty());
        QVERIFY(!c.view().chatTimer);
        QVERIFY(c.view().addressEnabled);
        VERIFY_NO_SURPRISES(c.fake);
    }

    // Entering: after the delay the room shows, the welcome in line 0 in white, even when a
    // phrase of the same turn took line 0 first; the bot timer runs.
    void enteringWelcomes()
    {
        InChat c;
        c.game.shell().clock.hour = 14;
        c.game.shell().clock.minutes = 5;
        c.chat().pickNickColour(5);
        c.chat().enter();
        QVERIFY(!c.room().inRoom);
        QVERIFY(!c.view().addressEnabled);
        // Idle talk 0.3 picks seat 2, Alice; her phrase draw comes next.
        c.fake.draws({0.3, 0.05});
        c.run();
        QVERIFY(c.room().inRoom);
        QVERIFY(c.view().botTimer);
        QCOMPARE(c.lines(), QStringList{QStringLiteral("14:05 К нам пришёл Вася")});
        QCOMPARE(c.room().lines[0].prefix, QStringLiteral("14:05"));
        QCOMPARE(c.room().lines[0].textColour, White);
        QCOMPARE(c.room().lines[0].prefixColour, White);
        QCOMPARE(c.seats(), (QStringList{"Вася", "UnderLine", "Alice", "Brakul", "Леонид_62", ""}));
        QCOMPARE(c.room().room[0].colour, Lilac);
        QVERIFY(c.view().pendingAction.isEmpty());
        VERIFY_NO_SURPRISES(c.fake);
    }

    // The twelfth line clears the room and is written alone into line 0.
    void twelfthLineClears()
    {
        InChat c;
        c.enter();
        for (int i = 1; i < Chat::LineCount; ++i)
            c.chat().post(QStringLiteral("a->"), Red, Red, QString::number(i));
        QCOMPARE(c.chat().nextLine(), 12);
        c.chat().botLeaves(QStringLiteral("Hacker"));
        QCOMPARE(c.lines().size(), 1);
        QVERIFY(c.lines()[0].endsWith(QStringLiteral(" От нас уходит Hacker")));
        QCOMPARE(c.chat().nextLine(), 2);
    }

    // The bot turn's join bands: a nick joins only while its group is absent and the last
    // seat is free; a draw on a shared bound falls into the lower band.
    void joinBands_data()
    {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<double>("draw");
        QTest::addColumn<QStringList>("after");
        const QStringList three{"Alice", "Hacker", "Леонид_62", ""};
        QTest::newRow("below 0.8") << three << 0.7999 << three;
        QTest::newRow("group present") << three << 0.8 << three;
        QTest::newRow("shared bound") << QStringList{"Hacker", "", "", ""} << 0.808
                                      << QStringList{"Hacker", "Мальвина", "", ""};
        QTest::newRow("Старичок") << three << 0.83 << three;
        QTest::newRow("Федот") << three << 0.871 << QStringList{"Alice", "Hacker", "Леонид_62", "Федот"};
        QTest::newRow("0.9 Жмяк") << three << 0.9 << QStringList{"Alice", "Hacker", "Леонид_62", "Жмяк"};
        QTest::newRow("Brakul into a gap") << QStringList{"", "Alice", "", ""} << 0.86
                                           << QStringList{"Brakul", "Alice", "", ""};
        QTest::newRow("full room") << QStringList{"Alice", "Hacker", "Леонид_62", "Старичок"} << 0.871
                                   << QStringList{"Alice", "Hacker", "Леонид_62", "Старичок"};
        QTest::newRow("last seat taken") << QStringList{"", "Hacker", "Леонид_62", "Жмяк"} << 0.81
                                         << QStringList{"", "Hacker", "Леонид_62", "Жмяк"};
    }
    void joinBands()
    {
        QFETCH(QStringList, before);
        QFETCH(double, draw);
        QFETCH(QStringList, after);
        InChat c;
        c.enter();
        c.chat().clearLines();
        for (int i = 0; i < 4; ++i)
            c.room().room[size_t(i + 2)].nick = c.room().entry[size_t(i + 1)].nick = before[i];
        c.fake.draws({draw});
        c.chat().botTurn();
        QCOMPARE(c.seats().mid(2), after);
        QCOMPARE(c.entry().mid(1), after);
        QString joined;
        for (const QString &s : after) {
            if (!s.isEmpty() && !before.contains(s))
                joined = s;
        }
        if (joined.isEmpty()) {
            QVERIFY(c.lines().isEmpty());
        } else {
            QCOMPARE(c.lines(), QStringList{QStringLiteral("12:00 К нам пришёл ") + joined});
            QCOMPARE(c.room().lines[0].textColour, White);
        }
        VERIFY_NO_SURPRISES(c.fake);
    }

    // Leaving: the seat empties in both lists, one pass closes one gap, the lists mirror,
    // colours move with their nicks and an emptied seat keeps its own.
    void leaveClosesGaps_data()
    {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<double>("draw");
        QTest::addColumn<QStringList>("after");
        QTest::newRow("seat 2") << QStringList{"A", "B", "C", "D"} << 0.91 << QStringList{"B", "C", "D", ""};
        QTest::newRow("gap stays") << QStringList{"", "B", "C", "D"} << 0.93 << QStringList{"", "C", "D", ""};
        QTest::newRow("seat 5") << QStringList{"A", "B", "C", "D"} << 0.99 << QStringList{"A", "B", "C", ""};
        QTest::newRow("free seat") << QStringList{"A", "", "", ""} << 0.96 << QStringList{"A", "", "", ""};
    }
    void leaveClosesGaps()
    {
        QFETCH(QStringList, before);
        QFETCH(double, draw);
        QFETCH(QStringList, after);
        InChat c;
        c.enter();
        c.chat().clearLines();
        const quint32 colours[] = {Red, Green, Yellow, Blue};
        for (int i = 0; i < 4; ++i)
            c.room().room[size_t(i + 2)] = c.room().entry[size_t(i + 1)] = core::ChatSeat{before[i], colours[i]};
        c.fake.draws({draw});
        c.chat().botTurn();
        QCOMPARE(c.seats().mid(2), after);
        QCOMPARE(c.entry(), c.seats().mid(1));
        for (int i = 0; i < 4; ++i) {
            if (!after[i].isEmpty())
                QCOMPARE(c.room().room[size_t(i + 2)].colour, colours[before.indexOf(after[i])]);
            QCOMPARE(c.room().entry[size_t(i + 1)].colour, c.room().room[size_t(i + 2)].colour);
        }
        QCOMPARE(c.room().room[5].colour, Blue);
        QCOMPARE(c.seats()[1], QStringLiteral("UnderLine"));
        const int left = before.size() - before.count(QString()) - (after.size() - after.count(QString()));
        QCOMPARE(c.lines().size(), left);
        VERIFY_NO_SURPRISES(c.fake);
    }

    // A bot's phrase by its draw written as text: a bound belongs to the lower band, a
    // draw between bands or in exponent form takes the table's fallback.
    void phraseBands_data()
    {
        QTest::addColumn<QString>("nick");
        QTest::addColumn<double>("draw");
        QTest::addColumn<QString>("phrase");
        QTest::newRow("0.1 band 1") << "Наташа" << 0.1 << "Ого!";
        QTest::newRow("just above") << "Наташа" << 0.1000001 << "Привет, Вася!";
        QTest::newRow("0.75 layout A") << "Наташа" << 0.75 << "Привет, Вася!";
        QTest::newRow("0.75 XPEH") << "XPEH" << 0.75 << "Я - старый хрен!";
        QTest::newRow("0.75 Старичок") << "Старичок" << 0.75 << "Эх, годы мои...";
        QTest::newRow("exponent XPEH") << "XPEH" << 1.5e-05 << "Оптимисты хреновы...";
        QTest::newRow("exponent Наташа") << "Наташа" << 3e-05 << "Привет, Вася!";
        QTest::newRow("0.99 Наташа") << "Наташа" << 0.99 << "кхе кхе";
        QTest::newRow("Brakul falls to Hacker") << "Brakul" << 0.72 << "Дык вы все ламаки!!";
        QTest::newRow("Brakul band 9") << "Brakul" << 0.95 << "Меня все здесь знают!";
        QTest::newRow("Федот names") << "Федот" << 0.55 << "Вася, вы читали последний Коммерсант?";
        QTest::newRow("Мальвина") << "Мальвина" << 0.15 << "Приветствую, Вася!";
        QTest::newRow("Troll") << "Troll" << 0.91 << "Хочу стать космонавтом!";
        QTest::newRow("Hacker 5") << "Друг кряка" << 0.45 << "У кого есть валидные креды?";
        QTest::newRow("host") << "Voice" << 0.45 << "";
    }
    void phraseBands()
    {
        QFETCH(QString, nick);
        QFETCH(double, draw);
        QFETCH(QString, phrase);
        QCOMPARE(Chat::botPhraseFor(nick, core::drawText(draw), QStringLiteral("Вася")), phrase);
    }

    // Every bot of a table says something different, as many texts as its bands less the
    // ones it shares, and never an empty line.
    void phraseTablesDiffer()
    {
        QSet<QString> all;
        for (const char *nick : {"Alice", "Мальвина", "Наташа", "Hacker", "Brakul", "Друг кряка", "XPEH", "Старичок",
                                 "Леонид_62", "Федот", "Жмяк", "Troll"}) {
            for (int tenth = 0; tenth < 100; ++tenth) {
                const QString p = Chat::botPhraseFor(QString::fromUtf8(nick), core::drawText(tenth / 100.0 + 0.005), "p");
                QVERIFY(!p.isEmpty());
                all << p;
            }
        }
        QCOMPARE(all.size(), 99);
    }

    // A bot line: its nick in its seat's colour, the text in the colour the host's colour maps to.
    void phraseColours_data()
    {
        QTest::addColumn<double>("hostDraw");
        QTest::addColumn<quint32>("text");
        QTest::newRow("~t0ss~") << 0.9 << White;
        QTest::newRow("UnderLine") << 0.1 << Green;
        QTest::newRow("Voice") << 0.3 << Red;
        QTest::newRow("TalkerMan") << 0.5 << Lilac;
        QTest::newRow("Хоттабыч") << 0.7 << Yellow;
    }
    void phraseColours()
    {
        QFETCH(double, hostDraw);
        QFETCH(quint32, text);
        InChat c({hostDraw, 0.95, 0.1, 0.1, 0.1});
        c.enter();
        c.chat().botTimerTick();
        c.fake.draws({0.35, 0.05, 0.5});   // Наташа talks (band 1), no bot turn
        c.run();
        const core::ChatLine &l = c.room().lines[1];
        QCOMPARE(l.text, QStringLiteral("Наташа->Ого!"));
        QCOMPARE(l.prefix, QStringLiteral("Наташа->"));
        QCOMPARE(l.prefixColour, Red);
        QCOMPARE(l.textColour, text);
        VERIFY_NO_SURPRISES(c.fake);
    }

    // Eight turns without a post: the host asks why the player is silent, in his answer
    // colour, and the count starts again; a post resets it.
    void silenceReminder()
    {
        InChat c({0.7, 0.1, 0.1, 0.1, 0.1});   // Хоттабыч, green: his text yellow
        c.enter();
        for (int i = 0; i < 6; ++i)
            c.botTick();
        QCOMPARE(c.lines().size(), 1);
        c.botTick();
        QCOMPARE(c.lines().size(), 2);
        QCOMPARE(c.lines()[1], QStringLiteral("Хоттабыч->Чего молчишь, Вася?"));
        QCOMPARE(c.room().lines[1].prefixColour, Green);
        QCOMPARE(c.room().lines[1].textColour, Yellow);
        QCOMPARE(c.room().silenceTicks, 0);
        for (int i = 0; i < 7; ++i)
            c.botTick();
        QCOMPARE(c.lines().size(), 2);
        c.chat().send();
        c.run();   // the player's line resets the count
        QCOMPARE(c.room().silenceTicks, 0);
        c.botTick(0.1, 0.5);   // the answer, no room turn
        QCOMPARE(c.room().silenceTicks, 0);
        c.botTick();
        QCOMPARE(c.room().silenceTicks, 1);
        VERIFY_NO_SURPRISES(c.fake);
    }

    // The talk, phrase by phrase: the player's line at once, the answer only after the next
    // bot tick, with the buttons dead in between; after the goodbye the box is empty.
    void wholeTalk()
    {
        InChat c({0.9, 0.1, 0.1, 0.1, 0.1}, QStringLiteral("Петя"));   // ~t0ss~, red: answers white
        c.chat().pickTextColour(2);
        c.enter();
        c.chat().clearLines();
        const QStringList path{"Привет!", "Давай знакомиться!", "Нет", "Хочешь, я угадаю, как тебя зовут?",
                               "Как дела?", "У меня плохое настроение!", "А мне не хватает денег на клёвый комп!",
                               "Знаешь адрес порнушного сайта?", "Жаль", "А ты откуда?", "Ты дурак!",
                               "Дай лучше инета нахаляву!", "Жрать охота!", "На самом деле я не Пётр Луноходов",
                               "Да!", "Всё, пока"};
        const QStringList answers{"День добрый!", "Ты что, дурак?", "Жаль!", "Да я тебе сам скажу - Дмитрий",
                                  "Нормально... а у тебя?", "Что стряслось, братан?", "Ну плохо", "Нет",
                                  "Что ещё спросишь?", "Из Усть-Пердыньска", "Сам лох", "А чего ещё?",
                                  "Студент! На инет хватает, а на жрачку нет", "Ты бредишь, Петя?", "Понятно...",
                                  "До встречи, Петя!"};
        for (int i = 0; i < path.size(); ++i) {
            const int pick = c.room().phrases.indexOf(path[i]);
            QVERIFY2(pick >= 0, qPrintable(path[i]));
            c.chat().pickPhrase(pick);
            c.chat().send();
            c.run();
            const int mine = c.chat().nextLine() - 2;
            QCOMPARE(c.room().lines[size_t(mine)].text, QStringLiteral("Петя->") + path[i]);
            QCOMPARE(c.room().lines[size_t(mine)].textColour, Yellow);
            QVERIFY(!c.room().phrasesEnabled);
            QCOMPARE(c.view().pendingAction, QStringLiteral("Send"));
            // Waiting: sending, leaving and picking do nothing.
            c.chat().send();
            c.chat().leave();
            QVERIFY(!c.view().chatTimer);
            c.botTick(0.1, 0.5);
            const int his = c.chat().nextLine() - 2;
            QCOMPARE(c.room().lines[size_t(his)].text, QStringLiteral("~t0ss~->") + answers[i]);
            QCOMPARE(c.room().lines[size_t(his)].textColour, White);
            QVERIFY(c.room().phrasesEnabled);
            QVERIFY(c.view().pendingAction.isEmpty());
        }
        QVERIFY(c.room().phrases.isEmpty());
        const int used = c.chat().nextLine();
        c.chat().send();
        c.run();
        QCOMPARE(c.chat().nextLine(), used);
        QVERIFY(c.view().pendingAction.isEmpty());
        VERIFY_NO_SURPRISES(c.fake);
    }

    // Every phrase the talk offers has an answer, and only the goodbye ends it.
    void talkHasNoDeadEnds()
    {
        QStringList todo{QStringLiteral("Привет!")};
        QSet<QString> seen;
        while (!todo.isEmpty()) {
            const QString p = todo.takeFirst();
            if (seen.contains(p))
                continue;
            seen << p;
            QString answer;
            QStringList next;
            QVERIFY2(Chat::answerFor(p, QStringLiteral("x"), &answer, &next), qPrintable(p));
            QVERIFY(!answer.isEmpty());
            QCOMPARE(next.isEmpty(), p == QStringLiteral("Всё, пока"));
            todo << next;
        }
        QCOMPARE(seen.size(), 22);
        QString answer;
        QStringList next;
        QVERIFY(Chat::answerFor(QStringLiteral("Ты дурак?"), QString(), &answer, &next));
        QCOMPARE(answer, QStringLiteral("А ты?"));
        QVERIFY(!Chat::answerFor(QStringLiteral("Ты дурак"), QString(), &answer, &next));
    }

    // Leaving returns to the entry screen with the same bots; entering again restarts the talk.
    void leaveAndReenter()
    {
        InChat c;
        c.enter();
        c.chat().send();
        c.run();
        c.botTick();
        QCOMPARE(c.room().phrases, QStringList{QStringLiteral("Давай знакомиться!")});
        const QStringList bots = c.entry();
        c.chat().leave();
        QCOMPARE(c.view().pendingAction, QStringLiteral("Nick"));
        c.run();
        QVERIFY(!c.room().inRoom);
        QVERIFY(!c.view().botTimer);
        QVERIFY(c.lines().isEmpty());
        QCOMPARE(c.entry(), bots);
        QCOMPARE(c.room().phrases, QStringList{QStringLiteral("Привет!")});
        QCOMPARE(c.room().phrase, 0);
        QVERIFY(c.view().pendingAction.isEmpty());
        c.enter();
        QVERIFY(c.room().inRoom);
        QCOMPARE(c.seats().mid(1), bots);
        QCOMPARE(c.lines().size(), 1);
        VERIFY_NO_SURPRISES(c.fake);
    }

    // The empty word is the room's turn only while its page is on screen; another page's
    // request runs no room turn.
    void roomTurnOnlyOnChatPage()
    {
        InChat c;
        c.enter();
        c.view().page = core::Page::Search;
        c.game.browser().startAction(QString());
        c.run();
        QCOMPARE(c.room().silenceTicks, 1);
        VERIFY_NO_SURPRISES(c.fake);
    }

    // Leaving the page resets the room: the entry list, the lines, the phrase box, the timers.
    void otherPageResets()
    {
        InChat c;
        c.enter();
        c.chat().send();
        c.run();
        c.game.browser().navigate(core::names::searchAddress());
        while (c.view().progressTimer)
            c.game.browser().progressTick();
        QVERIFY(!c.view().botTimer && !c.view().chatTimer);
        QVERIFY(c.lines().isEmpty());
        QCOMPARE(c.entry(), QStringList(5));
        QVERIFY(c.room().phrasesEnabled);
        QCOMPARE(c.room().phrases, QStringList{QStringLiteral("Привет!")});
        VERIFY_NO_SURPRISES(c.fake);
    }

    // A dead modem ends the request with its box, no action and the page reset.
    void deadModem()
    {
        InChat c;
        c.game.state().computer.modemFirmware = 3;
        c.fake.expectBoxes(1);
        c.chat().enter();
        c.game.browser().actionTick();
        QCOMPARE(c.fake.boxes.size(), 1);
        QCOMPARE(c.fake.boxes[0].title, QStringLiteral("Сообщение Opera"));
        QVERIFY(!c.view().chatTimer);
        QVERIFY(!c.room().inRoom);
        QVERIFY(c.view().addressEnabled);
        VERIFY_NO_SURPRISES(c.fake);
    }

    // Hanging up stops both chat timers.
    void hangUpStopsTimers()
    {
        InChat c;
        c.enter();
        c.game.browser().chat().botTimerTick();
        QVERIFY(c.view().chatTimer && c.view().botTimer);
        c.game.dropConnection();
        QVERIFY(!c.view().chatTimer && !c.view().botTimer);
    }
};

QTEST_GUILESS_MAIN(TestChat)
#include "test_core_chat.moc"
