/*
 * Holds three fixed catalogues (hacking tools, warez and modem firmware) and turns each purchase
 * into changes to the game state. Hovering writes an offer's price and text into the shop view
 * through showInfo, which notifies the game only when a label really changes. Each buy method
 * first rejects a bad index or an offer already bought. It then checks disc room or card money,
 * moves the disc and other figures, charges the card and hands the minutes to download, which
 * opens the progress window. Warez rows of 120 minutes and every firmware first pass one online
 * clock tick through onlineHour, and a hang-up in it ends the purchase.
 */
#include "downloads.h"

#include "../game.h"
#include "../ticks.h"
#include "../names.h"
#include "../shell/offers.h"
#include "../text.h"
#include "browser.h"

namespace core {

namespace {

// A tool catalogue row. consoleProgram indexes the online state's consoleProgram flags, and
// document is a name appended to the computer's documents.
struct Tool {
    const char *name;
    qint64 price;
    const char *text;
    int consoleProgram;     // the console's program it unlocks, or -1
    const char *document;   // the document it adds, or nullptr
};

// Indexed by the CmdHack index. The row with a null text gets its description from toolText at run
// time. Whatever the row, buyTool always adds 500 to other and takes one disc half.
const Tool Tools[Downloads::ToolCount] = {
    {"XSpider 9.30", 5000, "Отличнейший сканер уязвимостей!", 10, nullptr},
    {"DudavIvudu r3.1", 3500,
     "Программа для организации всей вашей деятельности в интернете через цепочку прокси серверов.", 15, nullptr},
    {"Proxy.doc", 2000, "Небольшая база полностью анонимных прокси адресов", -1, "Proxy.doc"},
    {"Assault", 1500, "Популярный переборщик паролей для уинов ICQ, работает с огромной скоростью перебора", 5,
     nullptr},
    {"Ririze", 1000, nullptr, 1, nullptr},
    {"primary99.doc", 500, "Часть базы примари e-mail адресов для icq на 1999 год", -1, "primary99.doc"},
};

// halves is what buyWarez takes from discHalves, and otherMb is what it adds to other. job goes to
// the shell's installJob, and minutes sets the download's length.
struct Warez {
    const char *name;
    qint64 price;
    const char *text;
    int halves;      // room on the disk, in halves of a GB
    int otherMb;
    int job;
    int minutes;
};

// Rows of 120 minutes also take two halves, and in buyWarez they first pass an online hour. The
// first row's price of 0 means its download charges the card nothing.
const Warez WarezRows[Downloads::WarezCount] = {
    {"ICQ 2005", 0, "Популярный интернет-пейджер", 1, 500, 1, 60},
    {"Documents Reader", 100,
     "Documents Reader - обычный текстовой редактор, отличается от обычного блокнота тем, что умеет читать "
     "вордовсий формат DOC",
     2, 1000, 3, 120},
    {"anekdots.doc", 1000, "Сборник анекдотов на самые разные темы в формате DOC", 1, 500, 31, 60},
    {"Super CD Writer", 1500, "Простая программа для записи информации на болванки", 2, 1000, 2, 120},
    {"AudioClass", 3000,
     "Многоформатный аудиоплеер, поддерживающий такие форматы, как MP3, Ogg Vorbis, WMA и другие. Каждый день "
     "будет поднимать вам настроение на 2%!",
     1, 500, 35, 60},
    {"VideoClass", 5000,
     "Классный многофункциональный видеоплеер. Каждый день будет поднимать вам настроение на 3%!", 2, 1000, 4,
     120},
};

const char *const Firmware[Downloads::FirmwareCount] = {"lucent_st-0.9.2.exe", "standart-2-1-2.exe", "omni56K.exe"};

} // namespace

// Indexes out of range give an empty name and a zero price instead of failing, in this and the
// other lookups below.
QString Downloads::toolName(int i) { return i >= 0 && i < ToolCount ? QString::fromUtf8(Tools[i].name) : QString(); }
qint64 Downloads::toolPrice(int i) { return i >= 0 && i < ToolCount ? Tools[i].price : 0; }

QString Downloads::toolText(int i)
{
    if (i < 0 || i >= ToolCount)
        return QString();
    // A null text marks the row whose description ends with the mail domain, which is read again
    // at each call.
    if (!Tools[i].text)
        return QStringLiteral("Ririze - подборщик паролей для почтовых ящиков на бесплатном сервере. Идеально "
                              "подходит для взлома паролей ящиков с доменом ")
               + names::mailDomain();
    return QString::fromUtf8(Tools[i].text);
}

QString Downloads::warezName(int i) { return i >= 0 && i < WarezCount ? QString::fromUtf8(WarezRows[i].name) : QString(); }
qint64 Downloads::warezPrice(int i) { return i >= 0 && i < WarezCount ? WarezRows[i].price : 0; }
QString Downloads::warezText(int i) { return i >= 0 && i < WarezCount ? QString::fromUtf8(WarezRows[i].text) : QString(); }
QString Downloads::firmwareName(int i) { return i >= 0 && i < FirmwareCount ? QString::fromUtf8(Firmware[i]) : QString(); }
// Price grows by 1000 per index: index 0 costs 1000 and index 2 costs 3000, the same figures the
// refusal box in buyFirmware lists.
qint64 Downloads::firmwarePrice(int i) { return i >= 0 && i < FirmwareCount ? (i + 1) * 1000 : 0; }

// --- The price and description labels --------------------------------------------------------

// Windows redraw only when the labels change: the pointer moves often.
void Downloads::showInfo(QString &price, const QString &newPrice, QString &text, const QString &newText)
{
    // Because both pairs are compared first, a pointer moving about over the same offer changes
    // nothing and sends no notification.
    if (price == newPrice && text == newText)
        return;
    price = newPrice;
    text = newText;
    m_game.notifyChanged();
}

void Downloads::hoverTool(int i)
{
    if (i < 0 || i >= ToolCount)
        return;
    // The price label is the row's price with the tool page's unit word after it. The warez page
    // below uses a shorter unit word.
    showInfo(m_game.session().browser.shop.toolPrice, num(toolPrice(i)) + QStringLiteral(" рублей"),
             m_game.session().browser.shop.toolText, toolText(i));
}

void Downloads::hoverWarez(int i)
{
    if (i < 0 || i >= WarezCount)
        return;
    showInfo(m_game.session().browser.shop.warezPrice, num(warezPrice(i)) + QStringLiteral(" руб."),
             m_game.session().browser.shop.warezText, warezText(i));
}

void Downloads::hoverNone()
{
    ShopView &v = m_game.session().browser.shop;
    // Both pages' labels are reset, each to a zero price and empty text. Each call notifies only
    // if that page was not already cleared.
    showInfo(v.toolPrice, QStringLiteral("0 рублей"), v.toolText, QString());
    showInfo(v.warezPrice, QStringLiteral("0 руб."), v.warezText, QString());
}

// --- Purchases --------------------------------------------------------------------------------

bool Downloads::onlineHour()
{
    // Runs the browser clock tick once, under a hold of the browser-clock kind. The result is
    // whether the browser is still open afterwards, which is false after a hang-up.
    const TimeHold hold(m_game, Tick::BrowserClock, TimeHold::Nested);
    m_game.browser().clockTick();
    return m_game.session().browser.open;
}

void Downloads::noRoomMsg()
{
    m_game.platform().messageBox(QStringLiteral("Вы не можете это скачать, т.к у вас нет места на винчестере!"),
                                 mb::Exclamation, QStringLiteral("Места нет"));
}

void Downloads::download(int minutes)
{
    // installMinutes is set and the change notified before the progress window is shown and the
    // game clock advanced.
    m_game.shell().installMinutes = minutes;
    m_game.notifyChanged();
    m_game.offers().showInstall();
    m_game.offers().advanceClock();
}

void Downloads::buyTool(int i)
{
    Online &o = m_game.state().online;
    // The bought flag stops a second purchase. The check comes before the click sound, so a
    // repeated click is silent.
    if (i < 0 || i >= ToolCount || o.hackToolBought[size_t(i)])
        return;
    m_game.clickSound();
    Figures &f = m_game.figures();
    const qint64 price = Tools[i].price;
    // A card short of the price starts the count even when the download is refused.
    if (f.webMoney < price)
        m_game.startOverdraftCount();
    // With no free half the purchase stops after the overdraft check but before anything is
    // charged or given.
    if (f.discHalves < 1) {
        noRoomMsg();
        return;
    }
    // moveWithin keeps both figures inside their ranges.
    moveWithin(f.other, 500, ranges::Stock);
    moveWithin(f.discHalves, -1, ranges::DiscHalves);
    // The two document rows have consoleProgram -1 and unlock nothing. Each other row sets one
    // flag; row 0, for example, sets program 10.
    if (Tools[i].consoleProgram >= 0)
        o.consoleProgram[size_t(Tools[i].consoleProgram)] = true;
    if (Tools[i].document)
        m_game.state().computer.documents << QString::fromUtf8(Tools[i].document);
    o.hackToolBought[size_t(i)] = true;
    // The card is charged here even when webMoney is below the price.
    m_game.payFromCard(price);
    // Every tool downloads for 60 minutes.
    download(60);
}

void Downloads::buyWarez(int i)
{
    Online &o = m_game.state().online;
    // Unlike buyTool, a warez purchase makes no click sound and checks no card money.
    if (i < 0 || i >= WarezCount || o.programBought[size_t(i)])
        return;
    const Warez &w = WarezRows[i];
    Figures &f = m_game.figures();
    BrowserView &v = m_game.session().browser;
    // The browser's clock timer is switched off for the purchase. Only the refusal path below
    // turns it back on here, to whether the browser is open.
    v.clockTimer = false;
    if (f.discHalves < w.halves) {
        noRoomMsg();
        // Nothing is downloaded: the online hours go on.
        m_game.session().browser.clockTimer = m_game.session().browser.open;
        m_game.notifyChanged();
        return;
    }
    // The long downloads begin with an online hour; a hang-up in it ends the purchase.
    if (w.minutes == 120 && !onlineHour())
        return;
    // Disc room and money are taken only after the online hour, so a hang-up there leaves both
    // untouched.
    moveWithin(f.discHalves, -w.halves, ranges::DiscHalves);
    moveWithin(f.other, w.otherMb, ranges::Stock);
    // Each row names its own install job. Row 0, for example, installs job 1 over 60 minutes.
    m_game.shell().installJob = w.job;
    m_game.payFromCard(w.price);
    download(w.minutes);
    o.programBought[size_t(i)] = true;
    m_game.notifyChanged();
}

void Downloads::buyFirmware(int i)
{
    Online &o = m_game.state().online;
    if (i < 0 || i >= FirmwareCount || o.firmwareBought[size_t(i)])
        return;
    const qint64 price = firmwarePrice(i);
    Figures &f = m_game.figures();
    // Unlike tools, firmware is refused outright when the card is short, and nothing is charged.
    if (f.webMoney < price) {
        m_game.platform().messageBox(
            QStringLiteral("Прошивки написаны авторами сайта, они стоят денег, которых у вас не хватает на "
                           "кредитке.\r\n\r\nlucent_st-0.9.2.exe стоит 1000 рублей\r\nstandart-2-1-2.exe стоит "
                           "2000 рублей\r\nomni56K.exe стоит 3000 рублей"),
            mb::Exclamation, QStringLiteral("Нет денег!"));
        return;
    }
    // Paid first: the download's first online hour may change the day, whose deductions
    // then find the card already charged.
    m_game.payFromCard(price);
    o.firmwareBought[size_t(i)] = true;
    m_game.notifyChanged();
    // A hang-up in that hour (an intrusion ends in one) ends the purchase: the price back,
    // nothing bought.
    if (!onlineHour()) {
        Figures &after = m_game.figures();
        // The refund goes through satAdd, so webMoney saturates instead of overflowing.
        after.webMoney = satAdd(after.webMoney, price);
        m_game.state().online.firmwareBought[size_t(i)] = false;
        m_game.notifyChanged();
        return;
    }
    // Every firmware download lasts 120 minutes.
    download(120);
}

} // namespace core
