/*
 * Runs the player's own web site through its stages. Registration is paid from the card, upload is
 * allowed once siteProgress reaches 5, and publishing takes exactly three picked sections and
 * writes each slot's caption and figure labels. The three siteRegEnabled flags hold the stage:
 * register, then upload, then publish, and all three are false once the site runs. Later, bought
 * banners and an accepted banner offer move siteVisitors and rewrite the slot labels and the
 * lblObs totals through writeTotals. deleteSite reopens registration.
 */
#include "site.h"

#include "../game.h"
#include "../names.h"
#include "../question.h"
#include "../text.h"
#include "browser.h"
#include "mail.h"

#include <algorithm>

namespace core {

namespace {

// One row of the section table: its caption as UTF-8 and the visitors a day it adds. publish
// derives the profit and risk it shows from those visitors.
struct SectionRow {
    const char *name;
    qint64 visitors;
};

// Indexed the same way as sectionPicked. A negative count lowers the site's visitors when that
// section is picked.
const SectionRow Sections[Site::SectionCount] = {
    {"Коллекция вирей", 20},   {"Самописные вири", 40},   {"Платный троян", 80},
    {"Платная порнуха", 280},  {"Варезная рубрика", 20},  {"Призыв к нацизму", 20},
    {"Рассылка спама", 280},   {"Халява и спонсоры", 40}, {"Новостная лента", 10},
    {"Чат, форум", 10},        {"Электронные учебники", -20}, {"Раздел 'Ссылки'", 10},
    {"Баннерообменка", 50},    {"Куча демок", 10},
};

const QString Profit = QStringLiteral("Прибыль: ");
const QString Visitors = QStringLiteral("Посещаемость: ");
const QString Risk = QStringLiteral("Риск: ");

// The three slot-label formats. buyBanner parses them back with readBack by their caption prefix,
// so the number must follow the caption directly.
QString profitText(qint64 v) { return Profit + num(v) + QStringLiteral(" руб/день"); }
QString visitorsText(qint64 v) { return Visitors + num(v) + QStringLiteral(" чел./день"); }
QString riskText(qint64 v) { return Risk + num(v) + QStringLiteral("%"); }

// The number a slot's label shows after its caption; 0 for a label not yet filled.
qint64 readBack(const QString &label, const QString &caption)
{
    // A label without the caption, such as an empty one, reads as 0, so a banner then adds to
    // nothing.
    return label.startsWith(caption) ? wholeVal(label.mid(caption.size())) : 0;
}

} // namespace

QString Site::section(int index)
{
    // An index outside 0..SectionCount-1 gives an empty string.
    return index >= 0 && index < SectionCount ? QString::fromUtf8(Sections[index].name) : QString();
}

qint64 Site::sectionVisitors(int index)
{
    // An index outside the table brings 0 visitors.
    return index >= 0 && index < SectionCount ? Sections[index].visitors : 0;
}

qint64 Site::bannerGain(double draw)
{
    // The draw is compared as text, against band bounds built by the same drawText, so the bands
    // and the draw are formatted alike.
    const QString t = drawText(draw);
    const QString bounds[] = {QStringLiteral("0"), drawText(0.2), drawText(0.4), drawText(0.6), drawText(0.8),
                              QStringLiteral("1")};
    // The first band that holds the text wins, giving 10, 15, 20, 25 or 30 from the lowest band
    // up. For example, a draw between the texts of 0.2 and 0.4 gives 15. If no band matches, the
    // gain is 35.
    for (int i = 0; i < 5; ++i) {
        if (inTextBand(t, bounds[i], bounds[i + 1]))
            return 10 + 5 * i;
    }
    return 35;
}

void Site::writeTotals(qint64 visitors, qint64 risk)
{
    // Profit is 5 roubles a visitor, multiplied with saturation; for example, 120 visitors give
    // 600. Risk is taken from the caller rather than derived here.
    std::array<QString, 3> &t = m_game.state().online.siteTotals;
    t[0] = QStringLiteral("Общая прибыль: ") + num(satMul(visitors, 5)) + QStringLiteral(" руб/день");
    t[1] = QStringLiteral("Общая посещаемость: ") + num(visitors) + QStringLiteral(" чел./день");
    t[2] = QStringLiteral("Общий риск: ") + num(risk) + QStringLiteral("%");
}

void Site::clickReg(int index)
{
    const Online &o = m_game.state().online;
    // Only the three registration buttons work, and only while their stage is enabled. The action
    // travels as its index text, "0" to "2".
    if (index < 0 || index > 2 || !o.siteRegEnabled[size_t(index)])
        return;
    m_game.clickSound();
    m_game.browser().startAction(num(index));
}

void Site::pickSections(int index, bool picked)
{
    // Indexes outside the table are ignored.
    if (index >= 0 && index < SectionCount)
        m_game.session().browser.sectionPicked[size_t(index)] = picked;
}

bool Site::sectionsEnabled() const
{
    const auto &reg = m_game.state().online.siteRegEnabled;
    // The list works only in the publish stage: registered and uploaded, but not yet published.
    return !reg[0] && !reg[1] && reg[2];
}

void Site::registerSite()
{
    Online &o = m_game.state().online;
    Figures &f = m_game.figures();
    // The banner count is reset before the money check, so even a refused registration starts the
    // count again.
    o.bannersBought = 0;
    if (f.webMoney < 1000) {
        m_game.noMoneyMsg();
        return;
    }
    // Paid with the check: the online clock may take the card's money under the box.
    m_game.payFromCard(1000);
    m_game.platform().messageBox(QStringLiteral("Ваш сайт успешно зарегистрирован!\r\nАдрес сайта выбран ")
                                     + names::ownSite(),
                                 mb::Information, QStringLiteral("Удачно"));
    o.siteRegEnabled[0] = false;
    o.siteRegEnabled[1] = true;
    // This admin address is the one deleteSite later removes from the address list.
    m_game.browser().remember(names::ownSiteAdmin());
    // All three banner buttons reopen after each registration.
    o.bannerBuyEnabled = {true, true, true};
    m_game.notifyChanged();
}

void Site::upload()
{
    Online &o = m_game.state().online;
    // Anything but 5 shows the error and leaves the upload stage open.
    if (o.siteProgress != 5) {
        m_game.platform().messageBox(QStringLiteral("Прежде, чем закачать сайт, вы должны его создать!"),
                                     mb::Critical, QStringLiteral("Нечего закачивать!"));
        return;
    }
    o.siteRegEnabled[1] = false;
    o.siteRegEnabled[2] = true;
    m_game.notifyChanged();
}

void Site::publish()
{
    Online &o = m_game.state().online;
    const auto &picked = m_game.session().browser.sectionPicked;
    // More or fewer than three of the 14 picks only shows the message. The publish stage stays
    // open for another try.
    if (std::count(picked.begin(), picked.end(), true) != 3) {
        m_game.platform().messageBox(QStringLiteral("Вы должны выбрать ровно три элемента из списка!"),
                                     mb::Exclamation, QStringLiteral("Нет"));
        return;
    }
    // Closed before the loop, so siteRunning holds from here on.
    o.siteRegEnabled[2] = false;
    size_t slot = 0;
    // The three sections add up first: a losing one early in the list takes from the others.
    qint64 visitors = o.siteVisitors;
    for (int i = 0; i < SectionCount; ++i) {
        if (!picked[size_t(i)])
            continue;
        const qint64 v = sectionVisitors(i);
        o.siteSection[slot] = section(i);
        // Profit is five times the visitors and risk a quarter of them, with integer division. For
        // example, 80 visitors give "400" profit and "20" risk, and -20 gives -100 and -5.
        o.siteFigures[slot] = {profitText(5 * v), visitorsText(v), riskText(v / 4)};
        visitors += v;
        ++slot;
    }
    // The sum is clamped once, after all three. For example, from 0 with sections of 80, 280 and
    // -20, the sum is 340 before the clamp.
    o.siteVisitors = ranges::SiteVisitors.clamp(visitors);
    // The total risk is a quarter of the clamped visitors, rounded down.
    writeTotals(o.siteVisitors, o.siteVisitors / 4);
    m_game.notifyChanged();
    m_game.platform().messageBox(QStringLiteral("Файлы залиты, сайт обновлён"), mb::Information,
                                 QStringLiteral("Файлы залиты"));
}

void Site::clickBanner(int slot)
{
    // Slots outside 0..2 or with a closed button do nothing, with no sound and no action.
    if (slot < 0 || slot > 2 || !m_game.state().online.bannerBuyEnabled[size_t(slot)])
        return;
    // Every click counts, paid or not; the fifth closes the sale until a new registration.
    Online &on = m_game.state().online;
    // Adds one package, held inside ranges::BannerPackages.
    moveWithin(on.bannersBought, 1, ranges::BannerPackages);
    m_game.clickSound();
    // Kept so that buyBanner, run later by the "Ban" action, knows which slot gets the banner.
    m_game.session().browser.bannerIndex = slot;
    if (on.bannersBought >= ranges::BannerPackages.hi)
        on.bannerBuyEnabled = {false, false, false};
    m_game.browser().startAction(QStringLiteral("Ban"));
}

void Site::buyBanner()
{
    Online &o = m_game.state().online;
    Figures &f = m_game.figures();
    // A banner costs 1500. Short of that, nothing is paid and no label changes.
    if (f.webMoney < 1500) {
        m_game.noMoneyMsg();
        return;
    }
    m_game.payFromCard(1500);
    const qint64 g = bannerGain(m_game.platform().random());
    // The stored slot is clamped to 0..2, so any out-of-range value still picks a real slot.
    auto &labels = o.siteFigures[size_t(std::clamp(m_game.session().browser.bannerIndex, 0, 2))];
    // Each label is read back, raised and clamped to its own section range: profit by 5g, visitors
    // by g and risk by g/4. For example, g = 20 adds 100, 20 and 5.
    labels = {profitText(ranges::SectionProfit.clamp(satAdd(readBack(labels[0], Profit), 5 * g))),
              visitorsText(ranges::SectionVisitors.clamp(satAdd(readBack(labels[1], Visitors), g))),
              riskText(ranges::SectionRisk.clamp(satAdd(readBack(labels[2], Risk), g / 4)))};
    // Visitors are saved before the move, so the total risk is old/4 + g/4. For example, 130
    // visitors and g = 15 give 32 + 3 = 35, not 145/4 = 36.
    const qint64 s = o.siteVisitors;
    moveWithin(o.siteVisitors, g, ranges::SiteVisitors);
    writeTotals(o.siteVisitors, s / 4 + g / 4);
    m_game.notifyChanged();
    m_game.platform().messageBox(
        QStringLiteral("Благодаря тому, что крупный сервер показал вашу бесячую рекламу 10000 раз:\r\n\r\n"
                       "Посещаемость повысилась на ")
            + num(g) + QStringLiteral(" человек в день\r\nСоответсвенно и риск повысился на ") + num(g / 4)
            + QStringLiteral("%\r\nА прибыль возросла на ") + num(5 * g) + QStringLiteral(" рублей в день"),
        mb::Information, QStringLiteral("Эффективность баннера"));
}

void Site::acceptBanner()
{
    // The letter closes first, even when the site is gone and nothing else happens.
    Mail(m_game).close();
    Online &o = m_game.state().online;
    // An offer answered after the site is gone has nothing to carry the banner.
    if (!o.siteRunning())
        return;
    const double r = m_game.platform().random();
    // A draw in (0, 0.4] gives "0" and one in (0.4, 0.7] gives "1". Anything else, including
    // exactly 0, gives "2".
    o.bannerTag = r > 0 && r <= 0.4 ? QStringLiteral("0") : r > 0.4 && r <= 0.7 ? QStringLiteral("1")
                                                                                  : QStringLiteral("2");
    // The offer costs 80 visitors, floored at 0; for example, 50 visitors become 0.
    o.siteVisitors = o.siteVisitors > 80 ? o.siteVisitors - 80 : 0;
    writeTotals(o.siteVisitors, o.siteVisitors / 4);
    m_game.notifyChanged();
}

void Site::deleteSite()
{
    m_game.clickSound();
    Online &o = m_game.state().online;
    // The site goes only from its admin page, still on line and still registered.
    Question q(m_game, [this, &o] {
        return std::tuple(m_game.browser().pageOnScreen(), o.addresses.contains(names::ownSiteAdmin()));
    });
    if (!q.agreed(QStringLiteral("Вы всерьёз хотите забить на сайт?"), mb::YesNo | mb::Question,
                  QStringLiteral("Правда?")))
        return;
    // The site's address, visitors and banner contract go, and registration reopens. Slot labels,
    // sections and siteProgress are left as they are.
    o.addresses.removeOne(names::ownSiteAdmin());
    o.siteVisitors = 0;
    o.bannerTag.clear();
    o.siteRegEnabled[0] = true;
    BrowserView &v = m_game.session().browser;
    // The browser is sent back to the hosting page as a page request. Address and find stay
    // disabled while it loads.
    v.address = names::hostingAddress();
    v.progressTimer = true;
    v.addressEnabled = false;
    v.findEnabled = false;
    m_game.notifyChanged();
}

} // namespace core
