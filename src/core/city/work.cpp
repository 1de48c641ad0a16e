/*
 * Implements the work window's rules over the Job part of the city state and the shell. A static
 * table holds the five side jobs, each with its amount and its success and failure boxes. The
 * ladder methods delegate to the career set in the settings, apart from the requirement lists,
 * which are built here. haltura is a two-press button. The first press, from the Idle caption,
 * starts a search and disables the button. A press under any other caption settles the offer in
 * hal, then resets the button. settle draws a random number, picks success or failure, shows the
 * matching box and moves the money. piracy toggles between the pirate rung with no salary and the
 * career's first rung.
 */
#include "work.h"

#include <algorithm>

#include "../game.h"
#include "../shell/tutorial.h"
#include "../shell/careers.h"
#include "../shell/offers.h"
#include "../text.h"

namespace core {

namespace {

const QString Crlf = QStringLiteral("\r\n");

// What a failed side job warns of: a short purse is paid from the card.
const QString CardWarning = QStringLiteral(
    "В_Н_И_М_А_Н_И_Е! Если у вас не хватит денег в наличных, деньги будут сняты с кредитки. Тогда "
    "если через 6 дней вы не отдадите кредит (т.е на карте останется минус), вся минусовая сумма "
    "будет переведена на долг в банке!");

} // namespace

const SideJob &Work::sideJob(int i)
{
    static const SideJob jobs[SideJobCount] = {
        {5000, true, QStringLiteral("Хорошо"),
         QStringLiteral("Вы хорошо проработали стратегию купли-продажи пиратских дисков и смогли "
                        "заработать 5000 рублей."),
         QStringLiteral("Уроды"),
         QStringLiteral("вас поймали, изъяли диски за 3000 рублей и потребовали штраф в 2000 рублей. ")
             + CardWarning + Crlf + Crlf + QStringLiteral("Вам придётся заплатить 5000 рублей!")},
        {3000, false, QStringLiteral("Удачно"),
         QStringLiteral("Ненапрасно вы asm когда-то учили! Программа легко была взломана, и вы "
                        "получили 3000 рублей."),
         QStringLiteral("Нихрена"),
         QStringLiteral("у вас ничего не вышло! А на вас так надеялись пираты... придётся вам самому "
                        "платить им 3000 рублей. ")
             + CardWarning},
        {5000, true, QStringLiteral("Обман удался"),
         QStringLiteral("Обман удался! Этот чел даже не стал проверять дискету. Он сразу заплатил 5000 "
                        "рублей и ушёл!"),
         QStringLiteral("Бля"),
         QStringLiteral("это оказался мент, за 5000 рублей он без проблем согласился вас отпустить. ")
             + CardWarning},
        {3000, false, QStringLiteral("Хорошо"),
         QStringLiteral("Вы написали отличную мобильную ОС и получили 3000 рублей!"),
         QStringLiteral("Нахрен"),
         QStringLiteral("испоганили вы ему телефон своей кривой прошивкой. Придётся платить 3000 "
                        "рублей за новый... ")
             + CardWarning},
        {5000, false, QStringLiteral("Красиво"),
         QStringLiteral("У вас получилось сделать красивый корпус. Получите 5000 рублей!"),
         QStringLiteral("Нихрена"),
         QStringLiteral("у вас не получилось, вы испортили челу корпус. Придётся дать ему денег на "
                        "новый да ещё и извиниться!")
             + Crlf + Crlf + QStringLiteral("Новый корпус стоит 5000 рублей! ") + CardWarning},
    };
    // An out-of-range index is clamped to the nearest end, so 7 gives job 4 and -1 gives job 0.
    // settle therefore checks for -1 before calling here.
    return jobs[std::clamp(i, 0, SideJobCount - 1)];
}

int Work::sideJobOfOffer(const QString &offer)
{
    // Exact text match against each side job's offer text from Offers, in index order.
    for (int i = 0; i < SideJobCount; ++i)
        if (offer == Offers::sideJobOffer(i))
            return i;
    return -1;
}

// --- The ladder ------------------------------------------------------------------------------

QString Work::rungCaption(int rung) const
{
    return rungTitle(m_game.shell().settings.career, rung);
}

qint64 Work::rungPay(int rung) const
{
    return rungSalary(m_game.shell().settings.career, rung);
}

QString Work::requirements(int rung) const
{
    const Settings &st = m_game.shell().settings;
    QStringList lines;
    // Rungs 0..8 each have a fixed list. For rung 8, only careers 0, 1 and 4 add a sum of money
    // for buying a business.
    switch (rung) {
    case 0:
        lines << QStringLiteral("Нет тебований, физически вы подходите");
        break;
    case 1:
        lines << QStringLiteral("Начальное образование") << QStringLiteral("одежда 70-ых")
              << QStringLiteral("авторитет 5%");
        break;
    case 2:
        lines << QStringLiteral("Неполное среднее образование") << QStringLiteral("одежда 80-ых")
              << QStringLiteral("авторитет 15%");
        break;
    case 3:
        lines << QStringLiteral("Неполное среднее образование") << QStringLiteral("одежда 80-ых")
              << QStringLiteral("авторитет 30%");
        break;
    case 4:
        lines << QStringLiteral("Среднее образование") << QStringLiteral("одежда 90-ых")
              << QStringLiteral("авторитет 50%") << QStringLiteral("2-ая работа - Web-дизайнер");
        break;
    case 5:
        lines << QStringLiteral("Среднее образование") << QStringLiteral("одежда 90-ых")
              << QStringLiteral("авторитет 65%") << QStringLiteral("2-ая работа - Программист");
        break;
    case 6:
        lines << QStringLiteral("Неполное высшее образование") << QStringLiteral("современная одежда")
              << QStringLiteral("авторитет 75%") << QStringLiteral("2-ая работа - Web-мастер");
        break;
    case 7:
        lines << QStringLiteral("Высшее образование") << QStringLiteral("Модная одежда")
              << QStringLiteral("авторитет 100%") << QStringLiteral("2-ая работа - Сисадмин");
        break;
    case 8:
        lines << QStringLiteral("Высшее образование") << QStringLiteral("Эксклюзивная одежда")
              << QStringLiteral("2-ая работа - Спец по роутерам") << QStringLiteral("авторитет 200%");
        if (st.career == 0)
            lines << QStringLiteral("50 000 рублей на покупку магазина");
        else if (st.career == 1)
            lines << QStringLiteral("300 000 рублей на покупку предприятия");
        else if (st.career == 4)
            lines << QStringLiteral("200 000 рублей на покупку предприятия");
        break;
    default:
        // A rung outside 0..8 yields an empty string and skips the family-status line below.
        return QString();
    }
    // Example: rung 7 at difficulty 0 gives four lines plus "Семейное положение", five lines
    // joined by CRLF. At difficulty 1 it gives only the four.
    if (rung >= 6 && st.difficulty != 1)
        lines << QStringLiteral("Семейное положение");
    return lines.join(Crlf);
}

QString Work::salaryReadout(qint64 pay) { return num(pay) + QStringLiteral(" руб."); }

QString Work::pointRung(int rung)
{
    // The tutorial is told about the pointed rung before the text is returned.
    m_game.tutorial().rungPointed(rung);
    return requirements(rung);
}

// --- What the window shows -------------------------------------------------------------------

QString Work::myJob() const { return m_game.jobTitle().toLower(); }
QString Work::salary() const { return m_game.state().city.job.salaryCaption; }
qint64 Work::blanks() const { return m_game.figures().blanks; }
qint64 Work::recordedDiscs() const { return m_game.state().city.job.recordedDiscs; }
QString Work::halturaCaption() const { return m_game.state().city.job.halturaCaption; }
bool Work::halturaEnabled() const { return m_game.state().city.job.halturaEnabled; }
QString Work::offer() const { return m_game.state().city.job.hal; }
bool Work::pirating() const { return m_game.state().city.job.piracy; }

QString Work::piracyCaption() const
{
    return pirating() ? QStringLiteral("Закончить") : QStringLiteral("Впаривать!!!");
}

// --- Side jobs -------------------------------------------------------------------------------

void Work::haltura()
{
    Job &job = m_game.state().city.job;
    if (!job.halturaEnabled)
        return;
    // First press: the button turns to Searching and is disabled here. This method never enables
    // it again while it is searching.
    if (job.halturaCaption == Job::Idle) {
        job.halturaCaption = Job::Searching;
        job.halturaEnabled = false;
        m_game.notifyChanged();
        return;
    }
    // When hal holds no side-job offer, sideJobOfOffer returns -1 and settle changes no money or
    // flag. The button is still reset to Idle.
    settle(sideJobOfOffer(job.hal));
    job.hal.clear();
    job.halturaCaption = Job::Idle;
    job.halturaEnabled = true;
    m_game.notifyChanged();
}

void Work::settle(int i)
{
    Shell &sh = m_game.shell();
    const double r = m_game.platform().random();
    if (i < 0)
        return;
    const SideJob &j = sideJob(i);
    // A success rate of one half. Example: with r = 0.3, job 0 (policeSafe) succeeds in career 2
    // but fails in career 1. With r = 0.7, every job succeeds.
    const bool fails = r < 0.5 && !(j.policeSafe && sh.settings.career == 2);
    if (fails)
        m_game.platform().messageBox(j.failureText, mb::Critical, j.failureTitle);
    else
        m_game.platform().messageBox(j.successText, mb::Information, j.successTitle);
    // The job is marked done whether it succeeded or failed.
    sh.sideJobFlags[size_t(i)] = true;

    Figures &f = sh.figures;
    if (!fails) {
        // Success adds the amount with satAdd. Failure takes it from cash when the cash covers all
        // of it.
        f.money = satAdd(f.money, j.amount);
    } else if (f.money >= j.amount) {
        f.money -= j.amount;
    } else {
        // The card pays the whole sum and may go into the minus; the day change turns an
        // old minus into bank debt. The count starts whatever the card has left.
        m_game.payFromCard(j.amount);
        m_game.startOverdraftCount();
    }
}

// --- Piracy ----------------------------------------------------------------------------------

void Work::piracy()
{
    Shell &sh = m_game.shell();
    Job &job = m_game.state().city.job;
    if (!job.piracy) {
        // Starting piracy drops the daily salary to 0 and moves the player onto PirateRung. The
        // salary caption shows "?" while selling.
        sh.jobSalary = 0;
        sh.figures.jobRung = PirateRung;
        job.piracy = true;
        job.salaryCaption = QStringLiteral("?");
        // The state is published before the modal box, which piracyNoteShown limits to the first
        // start.
        m_game.notifyChanged();
        if (!job.piracyNoteShown) {
            job.piracyNoteShown = true;
            m_game.platform().messageBox(
                QStringLiteral("Вы продаёте диски по 80 рублей за штуку. В день у вас покупают от 5 до "
                               "50 дисков.")
                    + Crlf + Crlf
                    + QStringLiteral("Не забывайте пополнять запас записанных дисков! Не забывайте, что "
                                     "вам, возможно, придётся платить взятки ментам (при условии, что вы "
                                     "сами не работаете в милиции!)"),
                mb::Information, QStringLiteral("Насчёт заработка"));
        }
        return;
    }
    // Back to the first rung of the career, whatever rung was held before.
    job.piracy = false;
    sh.figures.jobRung = 0;
    // The salary is reset to rung 0's pay for the current career, and the caption is rebuilt from
    // it.
    sh.jobSalary = rungPay(0);
    job.salaryCaption = num(sh.jobSalary);
    m_game.notifyChanged();
}

} // namespace core
