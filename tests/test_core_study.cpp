/*
 * Tests the study screen: a bookshop of eleven books and two courses, evening school and English.
 * buyBook checks knowledge, then cash, then whether the last book is still being read. A sale sets
 * bookProgress to 0, and each game hour of offers raises it by one; at 100 the knowledge becomes
 * the book's target and a news box appears. Courses are enrolled in and left through Study; the
 * day change counts their days down, charges the fee on the last one and raises the figure. Each
 * test builds a bare Game on a FakePlatform and reads Shell and Figures directly.
 */
#include "core/city/study.h"
#include "core/game.h"
#include "core/shell/days.h"
#include "core/shell/offers.h"
#include "fakeplatform.h"
#include "testgame.h"

#include <QTest>

using core::Game;
using core::Sound;
namespace mb = core::mb;

namespace {

// One book in the shop: its title, the knowledge it needs, its price and the knowledge it gives.
// Each row's need equals the previous row's target, so reading in order always qualifies for the
// next book.
struct Row {
    const char *title;
    int need;
    qint64 price;
    int target;
};

// The shop's books in their order.
const Row Catalogue[] = {
    {"Вы купили компьютер", 0, 500, 5},        {"Изучение Windows 95", 5, 750, 10},
    {"Интернет для чайников", 10, 1000, 20},   {"Программы на QBasic", 20, 1250, 30},
    {"Windows NT", 30, 1500, 40},              {"База данных MySQL", 40, 2000, 50},
    {"Атака из интернет", 50, 2500, 60},       {"PHP 4 Руководство", 60, 3250, 70},
    {"Обходим антивирус: asm", 70, 5000, 80},  {"Обман файрволов", 80, 6250, 90},
    {"Архитектура *nix", 90, 7500, 100},
};

const QString NewsTitle = QStringLiteral("Сообщение");

// The caption text for n days left, as the courses show it.
QString days(int n) { return core::Days::daysLeftText(n); }

// One game hour of the clock's offers in which no side job and no banner come.
void hour(Game &game, FakePlatform &fake)
{
    // Four draws of 0.99 are queued for each hour so that nothing is offered.
    fake.draws({0.99, 0.99, 0.99, 0.99});
    game.offers().hourly();
}

} // namespace

class TestStudy : public QObject {
    Q_OBJECT
private slots:
    // Every book in its order: bought with just enough knowledge and cash at its price,
    // read hour by hour, and then the knowledge is the book's.
    void everyBookInItsOrder()
    {
        FakePlatform fake;
        Game game(fake);
        core::Study &s = game.study();
        core::Figures &f = game.figures();
        game.shell().settings.difficulty = 2;
        fake.blocked = true;   // the news comes as boxes
        QStringList onSale;
        for (const Row &r : Catalogue)
            onSale << QString::fromUtf8(r.title);
        QCOMPARE(s.booksOnSale(), onSale);
        // At the start nothing is being read, so progress is 100.
        QCOMPARE(s.bookProgress(), 100);
        QCOMPARE(f.status, 0);

        for (const Row &r : Catalogue) {
            const QString title = QString::fromUtf8(r.title);
            QCOMPARE(f.status, r.need);
            QCOMPARE(core::Study::book(title)->price, r.price);
            // Exactly the price in hand, so the sale leaves 0.
            f.money = r.price;
            // selectBook turns the buy button on.
            s.selectBook();
            QVERIFY(s.buyEnabled());
            fake.sounds.clear();
            fake.boxes.clear();
            QVERIFY(s.buyBook(title));
            QCOMPARE(f.money, qint64(0));
            QCOMPARE(fake.sounds, QList<Sound>{Sound::Cash});
            QCOMPARE(s.bookProgress(), 0);
            QVERIFY(!s.buyEnabled());
            QCOMPARE(game.shell().bookKnowledgeTarget, r.target);
            // The sold book leaves the list, so the next book becomes the first.
            onSale.removeFirst();
            QCOMPARE(s.booksOnSale(), onSale);

            // Hours 1 to 99 bring progress to 99 with the old knowledge. The 100th finishes the
            // book, shows one box and gives the target.
            for (int h = 1; h < 100; ++h)
                hour(game, fake);
            QCOMPARE(s.bookProgress(), 99);
            QCOMPARE(f.status, r.need);
            fake.expectBoxes(1);
            hour(game, fake);
            QCOMPARE(s.bookProgress(), 100);
            QCOMPARE(f.status, r.target);
            QVERIFY(s.buyEnabled());
            QCOMPARE(fake.boxes.size(), 1);
            QCOMPARE(fake.boxes.last().title, NewsTitle);
            QCOMPARE(fake.boxes.last().text,
                     QStringLiteral("Вы дочитали книгу, ваш опыт теперь - ") + QString::number(r.target));
            // A further hour keeps progress at 100.
            hour(game, fake);
            QCOMPARE(s.bookProgress(), 100);
        }
        QVERIFY(s.booksOnSale().isEmpty());
        VERIFY_NO_SURPRISES(fake);
    }

    // Refusals, in the order knowledge, cash, the book still being read; a refusal
    // changes nothing.
    void refusals_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("knowledge");
        QTest::addColumn<qint64>("cash");
        QTest::addColumn<int>("progress");
        QTest::addColumn<QString>("box");   // title of the box, "" when sold
        QTest::addColumn<QString>("text");
        // %1 is filled with the book's need.
        const QString tooHard = QStringLiteral("Нахрена мне эта книга? Всё равно ничего там не пойму!\r\n\r\n"
                                               "Вам нужно как минимум %1% знания ПК для освоения этой книги!");
        const QString cantBuy = QStringLiteral("Вы не можете это купить!\rУ вас не хватает денег!");
        const QString unread = QStringLiteral("Вы ещё старую книгу не дочитали, а уже хотите новую.");
        // QBasic needs 20, so 25% passes, while NT needs 30. 89% against 90 with no cash shows the
        // knowledge box first. 6249 against 6250 shows the cash box even at progress 99, and only
        // 6250 reaches the unread-book box.
        QTest::newRow("first book at the start") << "Вы купили компьютер" << 0 << 800LL << 100 << "" << "";
        QTest::newRow("NT with 25%") << "Windows NT" << 25 << 100000LL << 100 << "А нахрена?" << tooHard.arg(30);
        QTest::newRow("QBasic with 25%") << "Программы на QBasic" << 25 << 100000LL << 100 << "" << "";
        QTest::newRow("knowledge before cash") << "Архитектура *nix" << 89 << 0LL << 50 << "А нахрена?" << tooHard.arg(90);
        QTest::newRow("cash short") << "Обман файрволов" << 80 << 6249LL << 100 << "Недостаточно денег!" << cantBuy;
        QTest::newRow("cash before the unread book") << "Обман файрволов" << 80 << 6249LL << 99 << "Недостаточно денег!" << cantBuy;
        QTest::newRow("book still read") << "Обман файрволов" << 80 << 6250LL << 99 << "Да ну" << unread;
        // The price is the catalogue's: "База данных MySQL" costs 2000 whatever is shown.
        QTest::newRow("MySQL costs 2000") << "База данных MySQL" << 40 << 1999LL << 100 << "Недостаточно денег!" << cantBuy;
    }
    void refusals()
    {
        QFETCH(QString, title);
        QFETCH(int, knowledge);
        QFETCH(qint64, cash);
        QFETCH(int, progress);
        QFETCH(QString, box);
        QFETCH(QString, text);
        FakePlatform fake;
        Game game(fake);
        core::Figures &f = game.figures();
        core::Studies &st = game.state().city.studies;
        f.status = knowledge;
        f.money = cash;
        // bookKnowledgeTarget 7 is a marker that a refusal must leave untouched.
        st.bookProgress = progress;
        game.shell().bookKnowledgeTarget = 7;
        // A sale shows no box, a refusal exactly one.
        fake.expectBoxes(box.isEmpty() ? 0 : 1);
        const QStringList before = st.booksOnSale;
        const bool sold = game.study().buyBook(title);
        VERIFY_NO_SURPRISES(fake);
        QCOMPARE(sold, box.isEmpty());
        if (!sold) {
            QCOMPARE(fake.boxes.size(), 1);
            QCOMPARE(fake.boxes[0].title, box);
            QCOMPARE(fake.boxes[0].text, text);
            QCOMPARE(fake.boxes[0].style, mb::Exclamation);
            QCOMPARE(f.money, cash);
            QCOMPARE(st.bookProgress, progress);
            QCOMPARE(st.booksOnSale, before);
            QCOMPARE(game.shell().bookKnowledgeTarget, 7);
            QVERIFY(st.booksEnabled);
            QVERIFY(fake.sounds.isEmpty());
        } else {
            // A sale takes exactly the catalogue price.
            QCOMPARE(f.money, cash - core::Study::book(title)->price);
        }
    }

    // A click with no title (the reading finished and nothing picked since), a title
    // sold already or a disabled button buys nothing and says nothing.
    void nothingToBuy()
    {
        FakePlatform fake;
        Game game(fake);
        core::Studies &st = game.state().city.studies;
        game.figures().money = 100000;
        // Removing the first title makes it a book already sold. "Книга" is not in the shop at
        // all, and the empty title stands for a finished reading with nothing picked since.
        st.booksOnSale.removeFirst();
        for (const QString &t : {QString(), QStringLiteral("Вы купили компьютер"), QStringLiteral("Книга")})
            QVERIFY(!game.study().buyBook(t));
        // pointCourse turns the book buttons off, so even a title that is on sale is refused.
        game.study().pointCourse();
        QVERIFY(!st.booksEnabled);
        QVERIFY(!game.study().buyBook(QStringLiteral("Изучение Windows 95")));
        QCOMPARE(game.figures().money, qint64(100000));
        QCOMPARE(st.booksOnSale.size(), 10);
        QCOMPARE(st.bookProgress, 100);
        VERIFY_NO_SURPRISES(fake);
        // selectBook turns them on again.
        game.study().selectBook();
        QVERIFY(st.booksEnabled);
    }

    // --- Courses -----------------------------------------------------------------------------

    // Enrolling and leaving: the buttons swap, the caption and the counter follow, the
    // click sounds unless sounds are off.
    void enrolAndLeave()
    {
        FakePlatform fake;
        Game game(fake);
        core::Study &s = game.study();
        const QString noSchool = QStringLiteral("Сейчас вы не ходите в вечернюю школу");
        const QString noEnglish = QStringLiteral("Сейчас вы не ходите на курсы английского языка");
        QCOMPARE(s.schoolText(), noSchool);
        QCOMPARE(s.englishText(), noEnglish);
        QVERIFY(s.schoolEnrolEnabled() && !s.schoolLeaveEnabled());
        QVERIFY(s.englishEnrolEnabled() && !s.englishLeaveEnabled());

        s.enrolSchool();
        // Enrolling sets attendance to 1: 5 days are left for school and 8 for English.
        QCOMPARE(game.shell().attendSchool, 1);
        QCOMPARE(s.schoolText(), QStringLiteral("Для повышения вам осталось учиться 5 дней"));
        QVERIFY(!s.schoolEnrolEnabled() && s.schoolLeaveEnabled());
        s.enrolSchool();   // the button is off: nothing
        s.enrolEnglish();
        QCOMPARE(game.shell().attendEnglish, 1);
        QCOMPARE(s.englishText(), QStringLiteral("Для повышения вам осталось учиться 8 дней"));
        QVERIFY(!s.englishEnrolEnabled() && s.englishLeaveEnabled());
        // One Command sound per enrol that took effect; the repeated enrol made none.
        QCOMPARE(fake.sounds, QList<Sound>(2, Sound::Command));

        // With sound off, the leaves below add nothing, so the count stays at 2.
        game.setSoundOff(true);
        // Mid-course at day 4, leaving still resets attendance to 0.
        game.shell().attendSchool = 4;
        s.leaveSchool();
        QCOMPARE(game.shell().attendSchool, 0);
        QCOMPARE(s.schoolText(), noSchool);
        s.leaveSchool();
        s.leaveEnglish();
        QCOMPARE(game.shell().attendEnglish, 0);
        QCOMPARE(s.englishText(), noEnglish);
        QVERIFY(s.schoolEnrolEnabled() && s.englishEnrolEnabled());
        QCOMPARE(fake.sounds.size(), 2);
    }

    // The day change counts the days down in the captions, charges the fee on the day the
    // balance panel foretells it and raises the education or the English course.
    void coursesCountTheirDays_data()
    {
        QTest::addColumn<bool>("english");
        QTest::newRow("evening school") << false;
        QTest::newRow("English") << true;
    }
    void coursesCountTheirDays()
    {
        QFETCH(bool, english);
        FakePlatform fake;
        Game game(fake);
        core::Shell &sh = game.shell();
        core::Study &s = game.study();
        sh.settings.difficulty = 2;
        // No job and no salary, so the fee is the only money the days take.
        sh.figures.jobRung = 0;
        sh.jobSalary = 0;
        // School runs 5 days at 2000 and English 8 days at 4000.
        const int length = english ? 8 : 5;
        const qint64 fee = english ? 4000 : 2000;
        english ? s.enrolEnglish() : s.enrolSchool();
        auto caption = [&] { return english ? s.englishText() : s.schoolText(); };
        // Clicks balance panel 3 to open it, reads label lbl6d, then clicks again to close it.
        auto tuition = [&] {
            game.clickPanel(3);
            const QString t = game.figureText(QStringLiteral("lbl6d"));
            game.clickPanel(3);
            return t;
        };
        QStringList captions, estimates;
        sh.figures.money = fee;
        // Each day reads the estimate before the day change and the caption after it.
        for (int day = 1; day <= length; ++day) {
            estimates << tuition();
            QVERIFY(quietDayChange(game, fake));
            captions << caption();
        }
        QStringList expected;
        // Captions count from length - 1 down to 1, and the last day shows the full length again;
        // for school that is 4, 3, 2, 1, 5.
        for (int left = length - 1; left >= 1; --left)
            expected << days(left);
        expected << days(length);
        QCOMPARE(captions, expected);
        // The estimate is 0р on every day but the last, which shows the whole fee; paying it
        // leaves 0.
        QStringList due(length, QStringLiteral("0р"));
        due.last() = QString::number(fee) + QStringLiteral("р");
        QCOMPARE(estimates, due);
        QCOMPARE(sh.figures.money, qint64(0));
        // English rises to 1; school raises the education to its first level.
        if (english) {
            QCOMPARE(sh.figures.eng, 1);
        } else {
            QCOMPARE(sh.figures.teech, QStringLiteral("Начальное"));
        }
        VERIFY_NO_SURPRISES(fake);
    }

    // The top of a course closes it: both buttons off, "Вы всё знаете!!!" (also where the
    // education cheat puts everything at the top at once).
    void theTopClosesTheCourses()
    {
        FakePlatform fake;
        Game game(fake);
        core::Study &s = game.study();
        // Both courses at the top: education "Высшее" and English at 8.
        game.figures().teech = QStringLiteral("Высшее");
        game.figures().eng = 8;
        // With attendance 0 or 1 alike, both captions read the same and all four buttons are off;
        // the clicks change nothing and make no sound.
        for (int attend : {0, 1}) {
            game.shell().attendSchool = attend;
            game.shell().attendEnglish = attend;
            QCOMPARE(s.schoolText(), QStringLiteral("Вы всё знаете!!!"));
            QCOMPARE(s.englishText(), QStringLiteral("Вы всё знаете!!!"));
            QVERIFY(!s.schoolEnrolEnabled() && !s.schoolLeaveEnabled());
            QVERIFY(!s.englishEnrolEnabled() && !s.englishLeaveEnabled());
            QVERIFY(!s.schoolFeeDue() && !s.englishFeeDue());
            s.enrolSchool();
            s.leaveEnglish();
            QCOMPARE(game.shell().attendSchool, attend);
            QCOMPARE(game.shell().attendEnglish, attend);
        }
        QVERIFY(fake.sounds.isEmpty());
    }

    void moneyAndKnowledge()
    {
        FakePlatform fake;
        Game game(fake);
        game.figures().money = 1234;
        game.figures().status = 40;
        // The money text is the sum with " руб." added, and the knowledge is the status figure.
        QCOMPARE(game.study().moneyText(), QStringLiteral("1234 руб."));
        QCOMPARE(game.study().knowledge(), 40);
    }
};

QTEST_GUILESS_MAIN(TestStudy)
#include "test_core_study.moc"
