// Figures at the 64-bit and text extremes, as a hand-edited saved game can bring them in,
// through every rule that converts or sums them: the result is held at the limit, never
// wrapped round (and, under the sanitizers, never converted out of an integer's range).
#include "core/city/hobby.h"
#include "core/city/house.h"
#include "core/city/shops.h"
#include "core/computer/programs.h"
#include "core/computer/rating.h"
#include "core/game.h"
#include "core/online/downloads.h"
#include "core/online/site.h"
#include "core/shell/desktop.h"
#include "core/shell/offers.h"
#include "core/text.h"
#include "testgame.h"

#include <QTest>
#include <functional>
#include <limits>

namespace {

// Top is Max written out; TwentyDigits has one digit more than Max, so it is beyond any qint64.
constexpr qint64 Max = std::numeric_limits<qint64>::max();
constexpr qint64 Min = std::numeric_limits<qint64>::min();
const QString Top = QStringLiteral("9223372036854775807");
const QString TwentyDigits = QStringLiteral("99999999999999999999");

// Delivers an ordered good to a married player, who gives it to the spouse.
void deliverToSpouse(StartedGame &s, const QString &item, double draw)
{
    s.game.shell().orderItem = item;
    // dostavka gets one Yes answer and one draw; every present case here uses 0.5.
    s.fake.answer(core::mb::AnswerYes);
    s.fake.draws({draw});
    s.game.offers().dostavka();
}

// One case: run sets the figures and calls the rule, then result reads a figure back as text,
// which is compared whole with expected.
struct Extreme {
    const char *name;
    std::function<void(StartedGame &)> run;        // sets the figures and runs the rule
    std::function<QString(const core::Game &)> result;
    QString expected;
};

QString wife(const core::Game &g) { return g.figures().wife; }
QString cash(const core::Game &g) { return core::num(g.figures().money); }

const std::vector<Extreme> &extremes()
{
    // The static list is built once, so the indices handed out by the _data slot still point to
    // the same cases in the test.
    static const std::vector<Extreme> cases = {
        {"spouse figure of twenty digits, a day change",
         [](StartedGame &s) {
             // Twenty digits are held at Max, and the day change then lowers them by 5: ...807 →
             // ...802.
             s.game.figures().wife = TwentyDigits;
             quietDayChange(s.game, s.fake);
         },
         wife, QStringLiteral("9223372036854775802")},
        {"money given to a spouse of eleven digits",
         [](StartedGame &s) {
             // Giving money leaves the eleven-digit spouse figure capped at 100.
             s.game.figures().wife = QStringLiteral("99999999999");
             s.game.figures().money = 5000;
             s.game.shops().partnerMoney(0);
         },
         wife, QStringLiteral("100")},
        {"money taken from a spouse of twenty digits",
         [](StartedGame &s) {
             // Taking money from a figure held at Max lowers it by 10: ...807 → ...797.
             s.game.figures().wife = TwentyDigits;
             s.game.shops().partnerMoney(1);
         },
         wife, QStringLiteral("9223372036854775797")},
        {"a night with a spouse of eleven digits",
         [](StartedGame &s) {
             // A night lowers the figure by 10 to 99999999989, a number past int's range but
             // inside qint64, so it stays exact and unclamped.
             s.game.figures().wife = QStringLiteral("99999999999");
             s.game.shops().sexNeed(2);
         },
         wife, QStringLiteral("99999999989")},
        {"a present the spouse of eleven digits likes",
         [](StartedGame &s) {
             // A liked present caps the figure at 100; a disliked one, starting below Min, is
             // floored at 0.
             s.game.figures().wife = QStringLiteral("99999999999");
             deliverToSpouse(s, QStringLiteral("Нижнее бельё"), 0.5);
         },
         wife, QStringLiteral("100")},
        {"a present the spouse of minus twenty digits dislikes",
         [](StartedGame &s) {
             s.game.figures().wife = QLatin1Char('-') + TwentyDigits;
             deliverToSpouse(s, QStringLiteral("Китайское говно"), 0.5);
         },
         wife, QStringLiteral("0")},
        {"the month's bill on the balance with twenty-digit rooms",
         [](StartedGame &s) {
             // Twenty-digit rooms put a bill of Top on balance row 7.
             s.game.figures().rooms = TwentyDigits;
             s.game.clickPanel(3);
         },
         [](const core::Game &g) { return g.shell().balanceRows[7]; }, Top + QStringLiteral("р")},
        {"the balance's average with the largest salary",
         [](StartedGame &s) {
             // A salary of Max shows as Top on row 0; row 8 shows Max - Max / 30, computed without
             // overflow.
             s.game.shell().jobSalary = Max;
             s.game.clickPanel(3);
         },
         [](const core::Game &g) { return g.shell().balanceRows[0] + QLatin1Char(' ') + g.shell().balanceRows[8]; },
         Top + QStringLiteral("р ") + core::num(Max - Max / 30) + QStringLiteral("р")},
        {"a banner on a slot whose figures have twenty digits",
         [](StartedGame &s) {
             s.game.figures().webMoney = 10000;
             // Twenty-digit section figures are clamped into their ranges: profit and visitors to
             // hi, and the negative risk to lo.
             s.game.state().online.siteFigures[0] = {
                 QStringLiteral("Прибыль: ") + TwentyDigits + QStringLiteral(" руб/день"),
                 QStringLiteral("Посещаемость: ") + TwentyDigits + QStringLiteral(" чел./день"),
                 QStringLiteral("Риск: -") + TwentyDigits + QStringLiteral("%")};
             s.fake.draws({0.1});
             s.fake.expectBoxes(1);
             core::Site(s.game).buyBanner();
         },
         [](const core::Game &g) { return QStringList(g.state().online.siteFigures[0].begin(),
                                                      g.state().online.siteFigures[0].end()).join(QLatin1Char('|')); },
         QStringLiteral("Прибыль: ") + core::num(core::ranges::SectionProfit.hi) + QStringLiteral(" руб/день|Посещаемость: ")
             + core::num(core::ranges::SectionVisitors.hi) + QStringLiteral(" чел./день|Риск: ")
             + core::num(core::ranges::SectionRisk.lo) + QStringLiteral("%")},
        {"a tool bought on a card at the bottom, the other files at the top",
         [](StartedGame &s) {
             // The payment leaves webMoney at Min instead of wrapping, and the other files held at
             // Max are cut to Stock.hi.
             s.game.figures().webMoney = Min;
             s.game.figures().other = Max;
             s.game.figures().discHalves = 4;
             s.game.shell().clock.hour = 10;
             core::Downloads(s.game).buyTool(0);
         },
         [](const core::Game &g) { return core::num(g.figures().webMoney) + QLatin1Char(' ') + core::num(g.figures().other); },
         core::num(Min) + QLatin1Char(' ') + core::num(core::ranges::Stock.hi)},
        {"warez bought on a card at the bottom, the other files at the top",
         [](StartedGame &s) {
             s.game.figures().webMoney = Min;
             s.game.figures().other = Max;
             s.game.figures().discHalves = 4;
             s.game.shell().clock.hour = 10;
             core::Downloads(s.game).buyWarez(2);
         },
         [](const core::Game &g) { return core::num(g.figures().webMoney) + QLatin1Char(' ') + core::num(g.figures().other); },
         core::num(Min) + QLatin1Char(' ') + core::num(core::ranges::Stock.hi)},
        {"a downloaded film with the other files at the top",
         [](StartedGame &s) {
             s.game.figures().other = Max;
             s.game.figures().discHalves = 40;
             // Completing the film download caps the other files at Stock.hi.
             s.game.programs().completeJob(29);
         },
         [](const core::Game &g) { return core::num(g.figures().other); }, core::num(core::ranges::Stock.hi)},
        {"an engine whose saved price is the bottom",
         [](StartedGame &s) {
             core::City &city = s.game.state().city;
             city.carLevel = 3;
             city.garage.engine = 0;
             // Paying a price of Min from 0 would give a sum past Max, so the cash is held at Top.
             city.garage.enginePrice = Min;
             s.game.figures().money = 0;
             s.game.hobby().buyEngine();
         },
         cash, Top},
        {"blanks burnt onto a stock at the top",
         [](StartedGame &s) {
             core::Figures &f = s.game.figures();
             f.other = 5000;
             f.pr = QStringLiteral("CD-RW");
             f.blanks = 10;
             // Burning onto a recordedDiscs count of Max caps it at Stock.hi.
             s.game.state().city.job.recordedDiscs = Max;
             s.game.shell().clock.hour = 12;
             s.game.desktop().clickQuick(core::Quick::Burner);
         },
         [](const core::Game &g) { return core::num(g.state().city.job.recordedDiscs); }, core::num(core::ranges::Stock.hi)},
        {"a room added to a caption below int's range",
         [](StartedGame &s) {
             // A rooms caption below int's range but inside qint64 is raised exactly by 1.
             s.game.figures().rooms = QStringLiteral("-99999999999");
             s.game.figures().money = 5000;
             s.game.house().addRoom();
         },
         [](const core::Game &g) { return g.figures().rooms; }, QStringLiteral("-99999999998")},
        {"internet hours bought with the hours at the top",
         [](StartedGame &s) {
             // Hours held at Max stay at Max, and the cash stays at 5000; one box is expected.
             s.game.figures().oclock = Max;
             s.game.figures().money = 5000;
             s.fake.expectBoxes(1);
             s.game.shops().buyHours(0);
         },
         [](const core::Game &g) { return core::num(g.figures().oclock) + QLatin1Char(' ') + cash(g); },
         Top + QStringLiteral(" 5000")},
    };
    return cases;
}

} // namespace

class TestExtremes : public QObject {
    Q_OBJECT
private slots:
    void figuresHoldAtTheLimits_data()
    {
        QTest::addColumn<int>("index");
        // Rows carry only the index, because QTest columns need types with a registered metatype
        // and std::function has none; the case is looked up again in the test.
        for (int i = 0; i < int(extremes().size()); ++i)
            QTest::newRow(extremes()[size_t(i)].name) << i;
    }
    void figuresHoldAtTheLimits()
    {
        QFETCH(int, index);
        const Extreme &c = extremes()[size_t(index)];
        StartedGame s;
        c.run(s);
        QCOMPARE(c.result(s.game), c.expected);
        VERIFY_NO_SURPRISES(s.fake);
    }

    // A saved core voltage far out of reach rates as the highest, not as a wrapped figure.
    void voltageHoldsAtTheLimits()
    {
        // 1.65 V gives 165; values far beyond either end saturate at int's limits.
        QCOMPARE(core::centivolts(1.65), 165);
        QCOMPARE(core::centivolts(1e300), std::numeric_limits<int>::max());
        QCOMPARE(core::centivolts(-1e300), std::numeric_limits<int>::min());
    }
};

QTEST_GUILESS_MAIN(TestExtremes)
#include "test_core_extremes.moc"
