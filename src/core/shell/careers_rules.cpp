// Promotion and demotion along the career ladder at the day change.
#include "../text.h"
#include "careers.h"
#include "days.h"
#include "../game.h"

namespace core {

namespace {

// What the player must have to hold a rung, indexed by the rung being promoted to.
struct Requirement {
    int education;     // step of the education ladder, 1 "Начальное" .. 5 "Высшее"
    int clothes;       // ClothesLevel
    int authority;
    qint64 netJob;     // salary of the internet job
};

// Row 0 asks nothing. The rows rise to rung 8, which asks the highest clothes level and 200
// authority.
const Requirement Requirements[RungCount] = {
    {0, 0, 0, 0},     {1, 1, 5, 0},     {2, 2, 15, 0},
    {2, 2, 30, 0},    {3, 3, 50, 500},  {3, 3, 65, 1000},
    {4, 4, 75, 1500}, {5, 5, 100, 2000}, {5, 6, 200, 3000},
};

// Cash the top rung asks for and then costs: the business is bought.
qint64 businessPrice(int career)
{
    // Careers 2 and 3 get 0, so their top rung asks for no cash and costs nothing.
    switch (career) {
    case 0: return 50000;
    case 1: return 300000;
    case 4: return 200000;
    default: return 0;
    }
}

} // namespace

bool Days::promotionBlocked(int rung) const
{
    // Rung 0 is the floor and is never blocked. Rungs past the ladder always are, which stops
    // promotion beyond rung 8.
    if (rung <= 0)
        return false;
    if (rung >= RungCount)
        return true;
    const Shell &sh = m_game.shell();
    const Figures &f = sh.figures;
    const Requirement &req = Requirements[rung];
    // indexOf gives -1 for a caption not on the ladder, and that fails every rung from 1 up.
    if (educationLadder().indexOf(f.teech) < req.education)
        return true;
    if (m_game.state().city.clothesLevel < req.clothes)
        return true;
    // Intellect is kept in halves, so authority 5 needs intellectHalves of at least 10.
    if (f.intellectHalves < qint64(req.authority) * 2)
        return true;
    if (m_game.state().online.netJobSalary < req.netJob)
        return true;
    // From rung 6 a spouse is required, except on difficulty 1.
    if (rung >= 6 && sh.settings.difficulty != 1 && f.wife == QLatin1String("-"))
        return true;
    if (rung == 8 && f.money < businessPrice(sh.settings.career))
        return true;
    return false;
}

void Days::careerStep()
{
    Shell &sh = m_game.shell();
    Figures &f = sh.figures;
    const int career = sh.settings.career;
    // A negative rung counts as 0. The pirate rung 9 is never promoted, because rung 10 is
    // blocked, and never demoted, because the range test stops at 8.
    const int rung = f.jobRung < 0 ? 0 : f.jobRung;

    // Besides the rung's requirements, promotion needs mood and satiety at 60 or more and sex at
    // 30 or more.
    if (!promotionBlocked(rung + 1) && f.ok >= 60 && f.eat >= 60 && f.sex >= 30) {
        m_game.writeNews(QStringLiteral("Вас подняли по званию! Поздравляем!"), 25, mb::Information);
        f.jobRung = rung + 1;
        sh.jobSalary = rungSalary(career, f.jobRung);
        m_game.state().city.job.salaryCaption = num(sh.jobSalary) + QStringLiteral(" рублей");
        // Going from 7 to 8 buys the business; for example, career 1 takes 300000 from the cash,
        // saturating rather than wrapping.
        if (rung == 7)
            f.money = satSub(f.money, businessPrice(career));
    }

    // A strike needs both mood and satiety below 30. A day with either at 30 or more resets the
    // counter.
    if (rung >= 1 && rung <= 8 && f.ok < 30 && f.eat < 30) {
        sh.demotionCounter += 1;
        // Demotion comes only once the counter passes the warnings' upper bound; until then each
        // such day brings a warning.
        if (sh.demotionCounter > ranges::DemotionWarnings.hi) {
            m_game.writeNews(QStringLiteral("Вас понизили по званию :("), 25, mb::Critical);
            f.jobRung = rung - 1;
            sh.jobSalary = rungSalary(career, f.jobRung);
            m_game.state().city.job.salaryCaption = num(sh.jobSalary);
            sh.demotionCounter = 0;
        } else {
            m_game.writeNews(QStringLiteral("Ваше настроение и сытость меньше 30%! Если это продолжится до завтра, вас понизят по званию!"),
                             75, mb::Critical);
        }
    } else {
        sh.demotionCounter = 0;
    }
}

} // namespace core
