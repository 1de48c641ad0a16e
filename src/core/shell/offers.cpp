/*
 * Handles the game's offers and chance happenings: delivery of an online order, the hourly
 * side-job, mail, banner and book checks, and the install or download window with its jump of the
 * clock. Each routine reads and writes the shared GameState through Game and draws its chances
 * from platform().random(). Results reach the player through writeNews or a message box, and
 * several routines end with notifyChanged. hourly runs its four checks in a fixed order. dostavka
 * sends the easy level to deliverEasy; on other levels it picks the outcome from the item's kind,
 * as given by deliveryKind.
 */
#include "offers.h"

#include "../text.h"
#include "clock.h"
#include "../game.h"

#include <QHash>
#include <algorithm>

namespace core {

namespace {

// Local names for the side-job caption states, which sideJobSearch compares and assigns.
const QString &Searching = Job::Searching;
const QString &OfferWaits = Job::OfferWaits;
const QString &Idle = Job::Idle;
// The shared news line telling the player that new mail is waiting.
const QString CheckMail = QStringLiteral("Вы вдруг почему-то подумали, что неплохо бы было почту проверить!");

// A figure raised by x, up to 100.
qint64 raised(qint64 value, qint64 x) { return std::min<qint64>(satAdd(value, x), 100); }

} // namespace

// --- Delivery ----------------------------------------------------------------------------------

int Offers::deliveryKind(const QString &item)
{
    // Maps an ordered item's name to its outcome group for dostavka. 0 suits the player, 1 pleases
    // the spouse, 2 pleases nobody, 3 upsets whoever gets it, 4 pleases both, and 5 has no
    // outcome.
    static const QHash<QString, int> kinds = {
        {QStringLiteral("Носки (5 пар)"), 0},
        {QStringLiteral("Ультрамодные часы"), 0},
        {QStringLiteral("Бутылка хорошей водки"), 0},
        {QStringLiteral("Дискеты для антиквариата"), 0},
        {QStringLiteral("Мультимедийная клавиатура"), 0},
        {QStringLiteral("Охренительный набор отвёрток"), 0},
        {QStringLiteral("Нижнее бельё"), 1},
        {QStringLiteral("Косметика хорошая"), 1},
        {QStringLiteral("Бутылка хорошего вина"), 1},
        {QStringLiteral("Сковородка хорошая"), 1},
        {QStringLiteral("Букет красных роз"), 1},
        {QStringLiteral("Духи французские"), 1},
        {QStringLiteral("Скидка на покупку шампуней"), 2},
        {QStringLiteral("Отличная туалетная бумага"), 2},
        {QStringLiteral("Китайское говно"), 3},
        {QStringLiteral("Халявная реклама"), 3},
        {QStringLiteral("Засраные штаны"), 4},
        {QStringLiteral("Ну не знаю что ещё придумать"), 4},
        {QStringLiteral("Пачка презервативов"), 4},
        {QStringLiteral("Солнечные очки"), 4},
        {QStringLiteral("Вместительный сундук"), 4},
        {QStringLiteral("Топор"), 5},
    };
    // A name missing from the table counts as kind 0.
    return kinds.value(item, 0);
}

void Offers::deliverEasy()
{
    Figures &f = m_game.figures();
    // On the easy level the outcome is a coin toss whatever the item: a draw above 0.5 sets mood
    // to 100, anything else sets it to 20.
    if (m_game.platform().random() > 0.5) {
        m_game.writeNews(QStringLiteral("Ваше настроение повысилось до 100% от такой хорошей покупки "
                                        "в интернет-магазине"),
                         50, mb::Information);
        f.ok = 100;
    } else {
        m_game.writeNews(QStringLiteral("Ваше настроение резко упало от такой некачественной покупки "
                                        "в интернет-магазине"),
                         50, mb::Information);
        f.ok = 20;
    }
    // The order is cleared here as well, since dostavka returns right after this call.
    m_game.shell().orderItem.clear();
}

void Offers::writeSiteTotals(Online &on)
{
    // Profit is five roubles per visitor, and risk is a quarter of the visitors in whole percent:
    // 90 visitors give 450 roubles and 22%.
    on.siteTotals[0] = QStringLiteral("Общая прибыль: ") + num(satMul(on.siteVisitors, 5)) + QStringLiteral(" руб/день");
    on.siteTotals[1] = QStringLiteral("Общая посещаемость: ") + num(on.siteVisitors) + QStringLiteral(" чел./день");
    on.siteTotals[2] = QStringLiteral("Общий риск: ") + num(on.siteVisitors / 4) + QStringLiteral("%");
}

void Offers::dostavka()
{
    Shell &sh = m_game.shell();
    if (sh.settings.difficulty == 1) {
        deliverEasy();
        return;
    }
    Figures &f = m_game.figures();
    // Without a spouse there is nobody to give the item to: the player keeps it.
    const bool married = f.wife != QLatin1String("-");
    bool toSpouse = false;
    if (married) {
        // Only a married player is asked; a Yes sends the item to the spouse.
        toSpouse = m_game.platform().messageBox(
                       QStringLiteral("Вам доставили ваш заказ из онлайн-магазина - ") + sh.orderItem
                           + QStringLiteral("\r\n\r\nВы можете оставить это себе. Или всё-таки "
                                            "хотите подарить жене?"),
                       mb::YesNo | mb::Question, QStringLiteral("Подарить?"))
            == mb::AnswerYes;
    }
    const int kind = deliveryKind(sh.orderItem);
    // The kind is read before the order is cleared, because deliveryKind looks the item up by its
    // name.
    sh.orderItem.clear();
    // The change is a random whole percent, never below 30. A draw of 0.12 gives 12, which is
    // raised to 30; a draw of 0.57 gives 57.
    const int x = std::max(int(m_game.platform().random() * 100), 30);
    const QString xs = num(x) + QStringLiteral("%");
    // Mood and relationship are read when written, after the news: a race may end under its box.
    auto setRelationship = [&](qint64 value) {
        // For an unmarried player the relationship field keeps its dash, so only the mood part of
        // an outcome applies.
        if (married)
            f.wife = num(value);
    };
    // Parses the relationship field on each call, so it sees the value that is current at that
    // moment.
    auto relationship = [&f] { return wholeVal(f.wife); };

    switch (kind) {
    case 0:
        if (toSpouse) {
            m_game.writeNews(QStringLiteral("Жена не оценила ваш подарок. Она сказала, что это больше "
                                            "подойдёт вам."),
                             50, mb::Critical);
        } else {
            m_game.writeNews(QStringLiteral("Да, классная вещь! Ваше настроение поднялось на ") + xs,
                             50, mb::Critical);
            // Mood rises by x but stops at 100: 85 plus 30 gives 100.
            f.ok = int(raised(f.ok, x));
        }
        break;
    case 1:
        if (toSpouse) {
            m_game.writeNews(QStringLiteral("Жене очень понравился ваш подарок. Ваши отношения "
                                            "подняты на ")
                                 + xs,
                             50, mb::Information);
            setRelationship(raised(relationship(), x));
        } else {
            m_game.writeNews(QStringLiteral("Нафиг мне это нужно? Нужно было жене дарить..."), 50,
                             mb::Critical);
        }
        break;
    case 2:
        if (toSpouse)
            m_game.writeNews(QStringLiteral("Жена не оценила ваш подарок"), 25, mb::Critical);
        else
            m_game.writeNews(QStringLiteral("Вы не оценили собственный подарок =)"), 25, mb::Critical);
        break;
    case 3:
        if (toSpouse) {
            m_game.writeNews(QStringLiteral("Жене не понравился ваш подарок. Ваши отношения упали на ")
                                 + xs,
                             50, mb::Critical);
            // The relationship falls by x, down to 0 at the lowest: 40 with x at 55 gives 0.
            setRelationship(relationship() > x ? relationship() - x : 0);
        } else {
            m_game.writeNews(QStringLiteral("У вас упало настроение от такого говна на ") + xs, 25,
                             mb::Critical);
            // Mood falls by x but not below 10: 35 with x at 30 would be 5, so it becomes 10.
            f.ok = f.ok - x > 10 ? f.ok - x : 10;
        }
        break;
    // Kind 4 raises both figures whether or not the item was given away.
    case 4:
        m_game.writeNews(QStringLiteral("Вам обоим понравилась эта вещь! Ваше настроение и отношение "
                                        "с женой повысилось на ")
                             + xs,
                         50, mb::Information);
        setRelationship(raised(relationship(), x));
        f.ok = int(raised(f.ok, x));
        break;
    // Kind 5 brings no news and changes nothing.
    default:
        break;
    }
    m_game.notifyChanged();
}

// --- Hourly offers -----------------------------------------------------------------------------

void Offers::hourly()
{
    // Each of the four checks decides on its own, so several of them may write news in the same
    // hour.
    sideJobSearch();
    anonymousLetter();
    bannerContract();
    bookReading();
}

QString Offers::sideJobOffer(int job)
{
    switch (job) {
    case 0:
        return QStringLiteral("Вам предложили партию пиратских дисков. И вы уже нашли покупателя, "
                              "которому можно их впарить. С этой сделки вы сможете получить в 5000 "
                              "руб., но можете и потерять деньги, если вас поймают, конечно, если вы "
                              "сам не мент!");
    case 1:
        return QStringLiteral("Вам предложили сделать кряк для одной программы. Вы не уверены в своих "
                              "силах, т.к не специализируетесь на взломе ПО. Если вам это удастся, "
                              "пираты вам заплатят в 3000 руб., но в случае неудачи придётся платить "
                              "вам.");
    case 2:
        return QStringLiteral("Один человек попросил вас написать небольшого червя, заражающего "
                              "компы через известные уязвимости. В награду он обещал много денег, "
                              "но, если вы сам не мент, то будьте осторожны.");
    case 3:
        return QStringLiteral("Один богатый чёрт попросил вас написать лично для него прошивку под "
                              "его сотовый телефон, чтобы отличаться от других. Вы можете получить "
                              "за это 7000 рублей, но если прошивка не удастся, придётся покупать "
                              "ему новый телефон!");
    case 4:
        return QStringLiteral("Вас попросили замодить один корпус: разукрасить, вырезать окно и "
                              "подсветить как только можно. Вы когда-то делали себе на корпусе "
                              "что-то подобное, но это было давно. Если не получится, придётся "
                              "покупать новый корпус.");
    default:
        return QString();
    }
}

void Offers::sideJobSearch()
{
    Shell &sh = m_game.shell();
    Job &job = m_game.state().city.job;
    const double r1 = m_game.platform().random();
    const double r2 = m_game.platform().random();
    // Both random values are drawn on every call. Level 3 tests the second one against 0.005;
    // other levels test the first against 0.01.
    const double chance = sh.settings.difficulty == 3 ? r2 : r1;
    const double limit = sh.settings.difficulty == 3 ? 0.005 : 0.01;
    // Only a search in progress can find work.
    if (job.halturaCaption != Searching || chance > limit)
        return;

    const double r = m_game.platform().random();
    // Five equal bands pick the job: r of 0.35 falls in the second band and picks job 1, while r
    // of 0.95 picks job 4.
    const int picked = r <= 0.2 ? 0 : r <= 0.4 ? 1 : r <= 0.6 ? 2 : r <= 0.8 ? 3 : 4;
    // A job whose flag in sideJobFlags is set is not offered. The caption then stays Searching and
    // the call falls to the failure branch.
    if (!sh.sideJobFlags[size_t(picked)]) {
        job.hal = sideJobOffer(picked);
        job.halturaCaption = OfferWaits;
    }
    // The side-job control is enabled whether the search succeeds or fails.
    job.halturaEnabled = true;
    if (job.halturaCaption == OfferWaits) {
        m_game.writeNews(QStringLiteral("Вы нашли халтуру!"), 25, mb::Information);
    } else {
        // A failed find ends the search by setting the caption to Idle.
        job.halturaCaption = Idle;
        m_game.writeNews(QStringLiteral("Вы не нашли халтуры, ищите лучше"), 25, mb::Critical);
    }
}

void Offers::anonymousLetter()
{
    const GameState &st = m_game.state();
    const int level = st.shell.settings.difficulty;
    // The letter comes on level 1 once the first hack tool is bought, or on level 2 once married;
    // other levels never get it.
    const bool wanted = (level == 1 && st.online.hackToolBought[0])
        || (level == 2 && st.shell.figures.wife != QLatin1String("-"));
    // It is skipped when the computer already has the retina log. It is also skipped when the mail
    // already holds a letter starting with these two letters, as this letter does, so it is not
    // sent again while it stays in the mail.
    if (!wanted || st.computer.hasRetinaLog || st.online.mailLetter.startsWith(QStringLiteral("Пр")))
        return;
    m_game.state().online.mailLetter =
        QStringLiteral("Привет. Данные о Пентагоне в формате Doc в аттаче. Анонимный друг.");
    m_game.writeNews(CheckMail, 50, mb::Information);
}

void Offers::bannerContract()
{
    Online &on = m_game.state().online;
    const double r1 = m_game.platform().random();
    const double r2 = m_game.platform().random();
    // Both values are drawn on each call. Level 1 tests the second one against 0.01; other levels
    // test the first against 0.005.
    const bool acts = m_game.shell().settings.difficulty == 1 ? r2 < 0.01 : r1 < 0.005;
    if (!acts)
        return;
    // A running banner deal is ended first. A new offer comes only on a later hit, when the
    // mailbox is empty and the site is running.
    if (!on.bannerTag.isEmpty()) {
        m_game.writeNews(QStringLiteral("Ваш рекламодатель прервал с вами договор о баннере на вашем "
                                        "сайте"),
                         50, mb::Critical);
        on.bannerTag.clear();
        // Site visitors are moved by 80 with moveWithin, kept inside ranges::SiteVisitors, and the
        // totals text is rewritten to match.
        moveWithin(on.siteVisitors, 80, ranges::SiteVisitors);
        writeSiteTotals(on);
    } else if (on.mailLetter.isEmpty() && on.siteRunning()) {
        on.mailLetter = QStringLiteral(
            "Здравствуйте! Мы предлагаем вам разместить на своём сайте наш баннер. Если вы "
            "согласитесь, мы будем переводить вам каждый день на кредитную карту определённую "
            "сумму денег (ваша посещаемость, умноженная в два раза). Надеемся на сотрудничество! "
            "Представитель баннерообменной сети 'Жирный олень' Ziririrez Ivud.");
        m_game.writeNews(CheckMail, 50, mb::Information);
    }
}

void Offers::bookReading()
{
    Studies &studies = m_game.state().city.studies;
    // Progress stops at exactly 100; each hourly call adds one.
    if (studies.bookProgress == 100)
        return;
    studies.bookProgress += 1;
    // Only the call that reaches 100 completes the book. It re-enables the books and sets
    // experience to bookKnowledgeTarget, replacing the old value rather than adding to it.
    if (studies.bookProgress != 100)
        return;
    const int target = m_game.shell().bookKnowledgeTarget;
    studies.booksEnabled = true;
    m_game.figures().status = target;
    m_game.writeNews(QStringLiteral("Вы дочитали книгу, ваш опыт теперь - ") + num(target), 25,
                     mb::Information);
}

// --- Installs and downloads --------------------------------------------------------------------

void Offers::showInstall()
{
    InstallWindow &w = m_game.session().install;
    // Every run starts the bar at a width of 15 and takes the duration text from installMinutes.
    w.barWidth = 15;
    w.length = num(m_game.shell().installMinutes) + QStringLiteral(" минут");
    w.timerEnabled = true;
    // An install started from the CD window suspends the game clock and belongs to that window.
    // Otherwise it is a download, owned by the hacking window if that is visible and by the
    // internet window if not.
    if (m_game.isVisible(WindowId::Programs)) {
        w.status = QStringLiteral("Идёт инсталлирование программы. Подождите...");
        m_game.clock().suspend();
        w.owner = WindowId::Programs;
    } else {
        // The windows that download keep their own time; the game clock stands already.
        w.status = QStringLiteral("Идёт перекачка программы. Подождите...");
        w.caption = QStringLiteral("Перекачка файлов");
        w.owner = m_game.isVisible(WindowId::Xacker) ? WindowId::Xacker : WindowId::Internet;
    }
    m_game.notifyChanged();
    // The window's state is published before the window is shown.
    m_game.showWindow(WindowId::Install);
}

void Offers::advanceClock()
{
    Clock &c = m_game.shell().clock;
    // Whole hours of the install are added and leftover minutes are dropped: 150 minutes add 2
    // hours.
    c.hour += m_game.shell().installMinutes / 60;
    m_game.notifyChanged();
    // Example: hour 22 plus 3 gives 25, so one tick runs; hour 20 plus 3 gives 23 and no tick
    // runs.
    if (c.hour < 24)
        return;
    // One tick: the day change sets the hour to 1, the hours past midnight are lost.
    m_game.clock().tick();
}

} // namespace core
