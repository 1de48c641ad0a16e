/*
 * Runs the day change and the month end for the game clock. dayChange credits the card with online
 * income and the cash with the job salary, and charges hosting and tuition. It then decays the
 * needs and lets life support buy them back from the deposit. If satiety or mood has reached zero
 * it ends the game. Otherwise it resets the hour to 1, advances the date, and applies careers,
 * shop credit, interest, overdraft and fines. Debt and deposit each carry a monthly growth figure:
 * calcDebtGrowth and calcDepositGrowth recompute it from the balance, and monthEnd adds it in.
 */
#include "days.h"

#include "../names.h"
#include "../text.h"
#include "careers.h"
#include "desktop.h"
#include "../game.h"
#include "offers.h"

#include <algorithm>
#include <cmath>

namespace core {

namespace {

const QString NoSpouse = QStringLiteral("-");

} // namespace

// A caption's index on this list is the education step. promotionBlocked and school compare
// against that index, so the order matters.
const QStringList &Days::educationLadder()
{
    static const QStringList steps{QStringLiteral("Пока нет"),    QStringLiteral("Начальное"),
                                   QStringLiteral("Неп. среднее"), QStringLiteral("Среднее"),
                                   QStringLiteral("Неп. высшее"),  QStringLiteral("Высшее")};
    return steps;
}

const QStringList &Days::englishCaptions()
{
    // Index 0 means no course yet and index 1 is set while courses run. Index 2 is for the
    // completed course. The leading spaces of index 1 are part of its caption.
    static const QStringList captions{QStringLiteral("Не знаю"), QStringLiteral("   курс"), QStringLiteral("курс")};
    return captions;
}

QString Days::daysLeftText(int left)
{
    QString word = QStringLiteral(" дней");
    // Only left itself is tested: 1 takes день and 2..4 take дня. Everything else takes дней,
    // including 21 and 22.
    if (left == 1)
        word = QStringLiteral(" день");
    else if (left >= 2 && left <= 4)
        word = QStringLiteral(" дня");
    return QStringLiteral("Для повышения вам осталось учиться ") + QString::number(left) + word;
}

bool Days::dayChange()
{
    Shell &sh = m_game.shell();
    Figures &f = sh.figures;
    Online &online = m_game.state().online;

    const qint64 card = f.webMoney;

    const qint64 site = siteIncome();
    // The card gains the net job salary, 5 per visitor and the site income; for example, 100
    // visitors, site income 250 and no net job add 750.
    f.webMoney = satAdd(satAdd(satAdd(card, online.netJobSalary), satMul(online.siteVisitors, 5)),
                        site);

    // Tested before the salary is added, so the pirate's sales pay lands in the cash today. The
    // salary is then cleared, and a day without sales pays nothing.
    const bool pirate = f.jobRung == PirateRung;
    if (pirate)
        pirateSales();
    // The sales' news may be a box, and a race may pay under it: the cash is read after it.
    f.money = satAdd(f.money, sh.jobSalary);
    if (pirate)
        sh.jobSalary = 0;

    hostingFee();
    school();
    english();
    // needs runs before lifeSupport, so the deposit buys back the day's decay. Its modifier goes
    // on to warnings.
    const int moodModifier = needs();
    lifeSupport();

    // Tested after life support, so enough deposit keeps the game going.
    if (f.eat <= 0 || f.ok <= 0) {
        loss(f.eat <= 0);
        return false;
    }

    hackerHint();
    warnings(moodModifier);
    sh.clock.hour = 1;
    // Set before the date advances: life support is off only in months 1..4 of year 5.
    m_game.state().city.bank.lifeSupportEnabled = sh.clock.year != 5 || sh.clock.month >= 5;
    advanceDate();

    // Only values 1..4 advance, one step a day. Reaching 5 is the finished layout, and other
    // values stay as they are.
    if (online.siteProgress >= 1 && online.siteProgress <= 4) {
        online.siteProgress += 1;
        if (online.siteProgress == 5)
            m_game.writeNews(QStringLiteral("Вы закончили делать макет своего сайта!"), 25,
                             mb::Information);
    }
    if (!sh.orderItem.isEmpty() && sh.orderNextDay)
        m_game.offers().dostavka();
    // The balance panel shows the new day's figures.
    if (sh.openPanel == 3) {
        m_game.clickPanel(3);
        m_game.clickPanel(3);
    }
    // Careers run after the date advance and before credit, interest, overdraft and fines.
    careerStep();
    shopCredit();
    calcDepositGrowth();
    cardOverdraft();
    calcDebtGrowth();
    if (sh.shopCreditInstalment != 0)   // no credit runs: nothing is paid
        m_game.payFromCard(sh.shopCreditInstalment);
    hostingFine();
    m_game.refreshMoney();
    return true;
}

// The own site's income of the day; the banner contract adds to it.
qint64 Days::siteIncome()
{
    Platform &p = m_game.platform();
    Online &online = m_game.state().online;
    // Draws 0..149, negates it half the time, then clamps it to 30..150. Every negative or small
    // draw gives 30, so more than half the days yield exactly 30.
    int income = int(std::floor(150 * p.random()));
    if (p.random() >= 0.5)
        income = -income;
    income = std::clamp(income, 30, 150);
    // Without a running site the income is 0, but a banner contract still adds 2 per visitor.
    if (!online.siteRunning())
        income = 0;
    if (online.bannerTag.isEmpty())
        return income;

    // A further draw picks the banner shown: 30%, 30% and 40%.
    const double r = p.random();
    if (r <= 0.3) {
        online.bannerCaption = QLatin1Char(' ') + names::freeMailSite();
        online.bannerImageVisible = true;
        online.bannerImage = QStringLiteral("BooksUnix");
    } else if (r <= 0.6) {
        online.bannerCaption = QStringLiteral(" Купи дребедень");
        online.bannerImageVisible = true;
        online.bannerImage = QStringLiteral("WasteXP");
    } else {
        online.bannerCaption = QStringLiteral(" Index - найдётся всё!");
        online.bannerImageVisible = false;
    }
    return satAdd(income, satMul(online.siteVisitors, 2));
}

void Days::pirateSales()
{
    Platform &p = m_game.platform();
    Shell &sh = m_game.shell();
    qint64 &stock = m_game.state().city.job.recordedDiscs;
    // At least 5 and at most 50 discs, capped by the stock (an empty stock sells 0), at 80 roubles
    // each.
    qint64 sold = std::clamp<qint64>(qint64(std::floor(50 * p.random())), 5, 50);
    if (stock < sold)
        sold = stock;
    stock -= sold;
    sh.jobSalary = satMul(sold, 80);

    // Both draws happen before the career test, so every career consumes the random sequence the
    // same way.
    const double a = p.random();
    const double b = p.random();
    const Settings &st = sh.settings;
    // Career 2 is never fined.
    if (st.career == 2)
        return;
    // Difficulty 3 tests the second draw at 15%; other levels test the first at 10%.
    if ((st.difficulty == 3 && b <= 0.15) || (st.difficulty != 3 && a <= 0.1)) {
        // The fine is twice the day's pay; for example, 20 discs pay 1600 and the fine is 3200,
        // added straight to bank debt.
        const qint64 fine = satMul(sh.jobSalary, 2);
        m_game.writeNews(QStringLiteral("Менты заставили вас выплатить им ") + num(fine)
                             + QStringLiteral(" рублей через банк за торговлю пиратскими дисками!"),
                         50, mb::Critical);
        // The growth figure is left as it was: the fine earns interest from tomorrow.
        Bank &bank = m_game.state().city.bank;
        bank.debt = satAdd(bank.debt, fine);
    }
}

void Days::hostingFee()
{
    if (!m_game.state().online.siteRunning())
        return;
    Figures &f = m_game.figures();
    // With less than 500 on the card, the fee becomes bank debt rather than a card charge.
    if (f.webMoney >= 500)
        m_game.payFromCard(500);
    else
        addDebt(500);
}

void Days::school()
{
    Shell &sh = m_game.shell();
    Figures &f = sh.figures;
    if (sh.attendSchool == 0)
        return;
    // 0 means not attending. Otherwise the counter counts the term's days and wraps to 1 after
    // SchoolTerm days.
    sh.attendSchool += 1;
    if (sh.attendSchool <= ranges::SchoolTerm)
        return;
    sh.attendSchool = 1;
    // The 2000 tuition comes from cash. Short cash shows a box and puts 2000 on the debt, but the
    // step is still granted.
    if (f.money >= 2000) {
        f.money -= 2000;
    } else {
        tuitionNotPaid();
        addDebt(2000);
    }
    const QStringList &steps = educationLadder();
    const qsizetype step = steps.indexOf(f.teech);
    // A caption off the ladder or already at the top stays unchanged, yet the news is still
    // written.
    if (step >= 0 && step < steps.size() - 1) {
        f.teech = steps[step + 1];
        // The last step closes the school.
        if (f.teech == steps.last())
            sh.attendSchool = 0;
    }
    m_game.writeNews(QStringLiteral("Ваше образование теперь ") + f.teech, 25, mb::Information);
}

void Days::english()
{
    Shell &sh = m_game.shell();
    Figures &f = sh.figures;
    if (sh.attendEnglish == 0)
        return;
    sh.attendEnglish += 1;
    if (sh.attendEnglish <= ranges::EnglishTerm)
        return;
    sh.attendEnglish = 1;
    // Same rule as school: 4000 from cash, or a box and 4000 of debt, and the course still
    // advances.
    if (f.money >= 4000) {
        f.money -= 4000;
    } else {
        tuitionNotPaid();
        addDebt(4000);
    }
    f.english = englishCaptions()[1];
    moveWithin(f.eng, 1, ranges::EnglishCourse);
    // The eighth course closes the course.
    if (f.eng == ranges::EnglishCourses)
        sh.attendEnglish = 0;
    m_game.writeNews(QStringLiteral("Вы перешли на ") + num(f.eng) + QStringLiteral(" курс"), 25,
                     mb::Information);
}

void Days::tuitionNotPaid()
{
    m_game.platform().messageBox(QStringLiteral("Вы не смогли оплатить обучение, \rпоэтому должны отдать эти деньги банку!"),
                                 mb::Exclamation, QStringLiteral("Неуплата за обучение"));
}

// The day's decay of the needs; returns the mood modifier, which the warnings reuse.
int Days::needs()
{
    Figures &f = m_game.figures();
    const auto &bought = m_game.state().online.programBought;
    const bool spouse = f.wife != NoSpouse;
    int modifier = 0;
    // Each of these sets -10 without adding: a spouse whose relations read 0, or a sex of 0.
    // Program 4 replaces the modifier with 2 and program 5 adds 3; for example, sex 0 with both
    // bought gives 5, so mood falls by only 5.
    if (spouse && val(f.wife) == 0)
        modifier = -10;
    if (f.sex == 0)
        modifier = -10;
    if (bought[4])
        modifier = 2;
    if (bought[5])
        modifier += 3;

    moveWithin(f.eat, -5, ranges::Needs);
    moveWithin(f.ok, modifier - 10, ranges::Needs);
    // Sex drops 10 and spouse relations drop 5, both floored at 0.
    f.sex = f.sex >= 10 ? f.sex - 10 : 0;
    if (spouse) {
        const qint64 w = wholeVal(f.wife);
        f.wife = num(w >= 5 ? w - 5 : 0);
    }
    return modifier;
}

void Days::lifeSupport()
{
    Bank &bank = m_game.state().city.bank;
    if (!bank.lifeSupport)
        return;
    Figures &f = m_game.figures();
    const bool hardest = m_game.shell().settings.difficulty == 3;

    qint64 d = bank.deposit;
    const qint64 s = f.eat;
    const qint64 m = f.ok;
    // The price of refilling both needs to 100; for example, below difficulty 3, satiety 60 and
    // mood 70 cost 40*20 + 30*20 = 1400.
    qint64 cost = hardest ? (100 - s) * 40 + (100 - m) * 30 : (100 - s) * 20 + (100 - m) * 20;
    // Needs above 100 are worth nothing: the deposit never grows from life support.
    cost = std::max<qint64>(cost, 0);
    // Enough deposit sets both needs to exactly 100.
    if (cost <= d) {
        bank.deposit = d - cost;
        f.ok = 100;
        f.eat = 100;
    } else {
        // The whole deposit buys part of the needs, without a cap at 100.
        if (hardest) {
            // On difficulty 3, mood gains d/40 and satiety d/30.
            moveWithin(f.ok, d / 40, ranges::Needs);
            moveWithin(f.eat, d / 30, ranges::Needs);
        } else {
            moveWithin(f.ok, d / 20, ranges::Needs);
            moveWithin(f.eat, d / 20, ranges::Needs);
        }
        bank.deposit = 0;
    }

    d = bank.deposit;
    if (f.wife == NoSpouse) {
        const qint64 price = hardest ? 5000 : 2000;
        // A single player buys sex back only once it has fallen to 5 or less.
        if (f.sex <= 5 && d >= price) {
            f.sex = 100;
            bank.deposit = d - price;
        }
    } else {
        const qint64 w = wholeVal(f.wife);
        if (w <= 5) {
            // Relations of 5 or less are bought back at 100 a point; for example, relations 3 cost
            // 9700.
            const qint64 relations = (100 - w) * 100;
            // The test is strict: a deposit of exactly 9700 takes the other branch, which gives 3
            // + 97 = 100 and empties the deposit.
            if (relations < d) {
                bank.deposit = d - relations;
                f.wife = QStringLiteral("100");
            } else {
                f.wife = num(w + d / 100);
                bank.deposit = 0;
            }
        }
        const qint64 now = wholeVal(f.wife);
        // A spouse with at least 10 relations refills sex, costing 10 relations instead of money.
        if (f.sex <= 5 && now >= 10) {
            f.sex = 100;
            f.wife = num(now - 10);
        }
    }
    // The deposit may have changed, so its growth is recomputed.
    calcDepositGrowth();
}

void Days::loss(bool starved)
{
    m_game.refreshMoney();
    Platform &p = m_game.platform();
    if (starved)
        p.messageBox(QStringLiteral("Вы умерли с голоду! Бе-бе-бе"), mb::Exclamation,
                     QStringLiteral("Вы померли!"));
    else
        p.messageBox(QStringLiteral("Вы совершили самоубийсво из-за бесцветности жизни"),
                     mb::Exclamation, QStringLiteral("Вы убились! Хе-хе"));
    const int answer = p.messageBox(QStringLiteral("Вы хотите сыграть заново?"),
                                    mb::YesNo | mb::Question, QStringLiteral("Новая игра?"));
    // A lost game never goes on: its clock stays stopped until the program has ended.
    m_game.shell().clock.enabled = false;
    if (answer == mb::AnswerYes)
        m_game.desktop().restartOrEnd();
    else
        p.quit();
    // A question still open under this one finds the game over and does nothing.
    m_game.session().ended = true;
}

void Days::hackerHint()
{
    Shell &sh = m_game.shell();
    // State 2 is tested before 1 becomes 2, so the hint comes at least one day after state 1. It
    // comes only on difficulty 3; other levels stay at 2.
    if (sh.hackerHintState == 2 && sh.settings.difficulty == 3) {
        sh.hackerHintState = 3;
        m_game.platform().messageBox(
            QStringLiteral("Ваш друг подсказал вам icq уин одного чела из крутой хакерской группы: 13040. Попробуйте с ним поговорить."),
            mb::Information, QStringLiteral("Стучитесь к 13040"));
        m_game.state().online.icqFind = QStringLiteral("13040");
    }
    if (sh.hackerHintState == 1)
        sh.hackerHintState = 2;
}

// Warnings one day ahead of a need running out.
void Days::warnings(int moodModifier)
{
    const Figures &f = m_game.figures();
    if (f.eat <= 5)
        m_game.writeNews(QStringLiteral("Вам необходимо немедленно сходить в столовую и вдоволь наесться! Если состояние сытости дойдёт до 0%, то вас ждёт лютая смерть!"),
                         75, mb::Critical);
    // Tomorrow's mood falls by 10 minus the modifier, so the modifier is added here; for example,
    // -10 warns at mood 20 or less.
    if (f.ok + moodModifier <= 10)
        m_game.writeNews(QStringLiteral("Вам необходимо немедленно развлечь себя каким-нибудь образом! Если индикатор настроения дойдёт до 0%, то вы повеситесь!"),
                         75, mb::Critical);
}

void Days::advanceDate()
{
    Clock &c = m_game.shell().clock;
    // Every month has 30 days.
    if (c.day != 30)
        c.day += 1;
    else
        monthEnd();
}

void Days::shopCredit()
{
    Shell &sh = m_game.shell();
    // After CreditInstalments counted days the credit ends. The instalment itself is paid later in
    // dayChange.
    if (sh.shopCreditDays == ranges::CreditInstalments) {
        sh.shopCreditInstalment = 0;
        sh.shopCreditDays = 0;
    }
    if (sh.shopCreditInstalment != 0)
        sh.shopCreditDays += 1;
}

// A card left in the minus for six days becomes bank debt, with 15 roubles a hundred.
void Days::cardOverdraft()
{
    int &count = m_game.shell().cardOverdrawn;
    // A count of 0 is idle and stays 0. Once started, it ends after more than OverdrawnDays days.
    if (count != 0)
        count += 1;
    if (count <= ranges::OverdrawnDays)
        return;
    count = 0;
    Figures &f = m_game.figures();
    const qint64 c = f.webMoney;
    if (c < 0) {
        Bank &bank = m_game.state().city.bank;
        // c is negative, so the debt grows by -c plus 15 per whole hundred; for example, -450 adds
        // 450 + 60 = 510.
        bank.debt = satSub(satSub(bank.debt, c), satMul(c / 100, 15));
        f.webMoney = 0;
        calcDebtGrowth();
    }
}

void Days::hostingFine()
{
    Online &online = m_game.state().online;
    // The risk is a quarter of the visitors, and the bands map it to a fine chance from 2% to 15%.
    const qint64 risk = online.siteVisitors / 4;
    struct Band {
        qint64 upTo;
        double chance;
    };
    static const Band bands[] = {{5, 0.02},   {10, 0.035}, {15, 0.05}, {20, 0.06}, {25, 0.07},
                                 {30, 0.08},  {40, 0.09},  {50, 0.10}, {60, 0.11}, {70, 0.12},
                                 {80, 0.13},  {90, 0.14},  {1000, 0.15}};
    // A negative risk or one above 1000 draws no fine.
    if (risk < 0 || risk > 1000)
        return;
    const Band *band = std::find_if(std::begin(bands), std::end(bands),
                                    [risk](const Band &b) { return risk <= b.upTo; });
    if (!(m_game.platform().random() < band->chance))
        return;

    // A drawn fine starts the count whatever the card holds, even when the risk fines nothing.
    m_game.startOverdraftCount();
    // A risk below 5 draws but fines nothing. A risk of 61 or more also closes the site.
    if (risk >= 5 && risk <= 30) {
        m_game.writeNews(QStringLiteral("Ваш сайт чем-то не понравился хостингу, вас оштрафовали на 3000 рублей, погрозя пальчиком"),
                         50, mb::Critical);
        m_game.payFromCard(3000);
    } else if (risk >= 31 && risk <= 60) {
        m_game.writeNews(QStringLiteral("Ваш сайт, по мнению захостившего вас сервера, содержит запрещённую информацию. С вас взяли штраф - 6000 рублей"),
                         50, mb::Critical);
        m_game.payFromCard(6000);
    } else if (risk >= 61) {
        m_game.writeNews(QStringLiteral("Ха! Ваш сайт закрыли! И ещё штраф за запрещённые файлы - 10000 рублей! А ибо нефиг!"),
                         50, mb::Critical);
        m_game.payFromCard(10000);
        online.addresses.removeOne(names::ownSiteAdmin());
        online.siteVisitors = 0;
        online.bannerTag.clear();   // a banner contract ends with the site
        online.bannerBuyEnabled = {true, true, true};
        online.siteRegEnabled[0] = true;
    }
}

void Days::addDebt(qint64 amount)
{
    Bank &bank = m_game.state().city.bank;
    bank.debt = satAdd(bank.debt, amount);
    calcDebtGrowth();
}

// --- Month end ---------------------------------------------------------------------------

qint64 Days::monthlyBill() const
{
    const Shell &sh = m_game.shell();
    const Settings &st = sh.settings;
    // Rooms times a per-level rate, plus twice the job salary over a career divisor; for example,
    // level 2, 2 rooms, salary 1000, career 0 gives 1200 + 2000 = 3200. Level 0 gives no bill.
    double rate = 0;
    switch (st.difficulty) {
    case 1: rate = 300; break;
    case 2: rate = 600; break;
    case 3: rate = 900; break;
    default: return 0;
    }
    double divisor = 1.0;
    if (st.career == 1)
        divisor = st.difficulty == 3 ? 0.5 : 0.75;
    else if (st.career == 2)
        divisor = st.difficulty == 3 ? 1.5 : 2.0;
    // Rounded to the nearest whole rouble, a half to the even neighbour, held at the 64-bit
    // limits.
    return satWhole(std::nearbyint(val(sh.figures.rooms) * rate + double(sh.jobSalary) * 2 / divisor));
}

void Days::monthEnd()
{
    Shell &sh = m_game.shell();
    Figures &f = sh.figures;
    Bank &bank = m_game.state().city.bank;
    sh.newMonth = true;

    // Career 3 pays no monthly bill.
    if (sh.settings.career != 3) {
        const qint64 bill = monthlyBill();
        if (f.money < bill) {
            m_game.writeNews(QStringLiteral("Вы не смогли оплатить счёт за месяц в размере ")
                                 + num(bill)
                                 + QStringLiteral(" рублей. Погасите задолженность в банке"),
                             50, mb::Critical);
            addDebt(bill);
        } else {
            m_game.writeNews(QStringLiteral("Вы оплатили счёт за месяц в размере ") + num(bill)
                                 + QStringLiteral(" рублей"),
                             50, mb::Information);
            f.money = satSub(f.money, bill);
        }
    }

    Clock &c = sh.clock;
    c.day = 1;
    // The growth figures from the month are added now. Only the debt's growth is then recomputed
    // from the new balance.
    bank.debt = satAdd(bank.debt, bank.debtGrowth);
    bank.deposit = satAdd(bank.deposit, bank.depositGrowth);
    calcDebtGrowth();
    if (c.month == 12) {
        c.month = 1;
        // The two-digit year goes round from 99 to 00.
        c.year = c.year < ranges::Years.hi ? c.year + 1 : int(ranges::Years.lo);
    } else {
        c.month += 1;
    }
}

void Days::calcDebtGrowth()
{
    Bank &bank = m_game.state().city.bank;
    // 30 roubles per whole hundred of debt; for example, a debt of 1250 grows by 360.
    bank.debtGrowth = satMul(bank.debt / 100, 30);
}

void Days::calcDepositGrowth()
{
    Bank &bank = m_game.state().city.bank;
    // 10 roubles per whole hundred of deposit; for example, a deposit of 990 grows by 90.
    bank.depositGrowth = satMul(bank.deposit / 100, 10);
}

} // namespace core
