// Every message and input box the game opens, at its longest, on every screen size the
// game is played on: each line shows whole inside the box, the box on the screen, and the
// icons are the game's own pictures, drawn at the screen's pixel ratio.
#include "core/city/interior.h"
#include "core/city/race.h"
#include "core/city/work.h"
#include "core/computer/programs.h"
#include "core/gamestate.h"
#include "core/online/netshop.h"
#include "core/online/site.h"
#include "core/online/story.h"
#include "core/ranges.h"
#include "core/session.h"
#include "core/shell/days.h"
#include "core/shell/tutorial.h"
#include "core/game.h"
#include "core/names.h"
#include "core/online/jobboard.h"
#include "core/online/trial.h"
#include "core/platform.h"
#include "core/shell/startmenu.h"
#include "core/text.h"
#include "fakeplatform.h"
#include "ui/art.h"
#include "ui/gamebox.h"
#include "ui/qtplatform.h"
#include "ui/widgets.h"
#include "uitest.h"

#include <QDialog>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QSet>
#include <QRegularExpression>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>

#include <algorithm>
#include <functional>
#include <limits>

using namespace core;

namespace {

// The two-character line end that several texts use between paragraphs.
const QString Crlf = QStringLiteral("\r\n");
// Shorthand for a UTF-8 literal turned into a QString.
QString s(const char *text) { return QString::fromUtf8(text); }
// Titles shared by several rows.
const QString ReminderTitle = QStringLiteral("Напоминание пароля");
const QString Thoughts = QStringLiteral("Размышления");

// One box to show and check. "where" tags the row: its first two words are "file function" and
// must match a site boxSites finds, and any further words only tell rows apart in fault messages.
// "style" holds mb flags and is 0 for input boxes. For input boxes, "initial" is the field's
// starting text and "typed" the text written into it before measuring.
struct BoxRow {
    // Constructor for message boxes; input stays false and the input fields stay empty.
    BoxRow(const char *at, const QString &t, int st, const QString &ti) : where(at), text(t), style(st), title(ti) {}
    BoxRow(const char *at, const QString &t, int st, const QString &ti, bool in, const QString &init, const QString &ty)
        : where(at), text(t), style(st), title(ti), input(in), initial(init), typed(ty)
    {
    }
    const char *where;
    QString text;
    int style = 0;
    QString title;
    bool input = false;
    QString initial;
    QString typed;   // the longest text the game takes in an input box
};

// NameLength copies of one wide letter, so names the game quotes take their greatest width.
const QString Nick = QString(NameLength, QChar(0x0416));        // 16 of the widest letter
const QString Login = QString(9, QChar(0x0416));                // the longest mail login
// The longest figures a qint64 prints: 19 digits for the maximum, and 20 characters with the minus
// sign for the minimum.
const QString Most = QString::number(std::numeric_limits<qint64>::max());
const QString Least = QString::number(std::numeric_limits<qint64>::min());
const QString IntMost = QString::number(std::numeric_limits<int>::max());
// The longest dotted address, 15 characters.
const QString Ip = QStringLiteral("255.255.255.255");

// The longest of some texts.
QString longest(const QStringList &texts)
{
    // The strict comparison keeps the first of equally long texts; an empty list gives an empty
    // string.
    QString most;
    for (const QString &t : texts)
        if (t.size() > most.size())
            most = t;
    return most;
}

// Boxes whose texts are made from figures, names and tables, at their longest. Where the
// rules keep a text in a table, the rows are made from that table.
QList<BoxRow> composedBoxes()
{
    // These rows call the game's own text builders, so they follow any change to those texts.
    QList<BoxRow> rows;
    // Levels 0 to 3 each have their own intro and about text, so each gives two rows.
    for (int level = 0; level < 4; ++level) {
        rows.append({"game.cpp Game::newGame intro", Game::introText(level), mb::Information, QStringLiteral("Начало игры")});
        rows.append({"shell/startmenu.cpp StartMenu::choose about", StartMenu::aboutText(level), mb::Information, QStringLiteral("Шпындрик 2005")});
    }
    rows.append({"game.cpp Game::newGame hint", Game::trainingHint(), mb::Critical, QStringLiteral("Сообщение")});
    rows.append({"shell/menu.cpp MainMenu::open job window",
                 QStringLiteral("Вас автоматически повысят по работе, когда вы будете удовлетворять требованиям и у вас будет хорошее настроение (не менее 60%), сытость (не менее 60%) и секс (не менее 30%). Пиратская деятельность будет доступна вам после свадьбы (т.е на лёгком уровне сложности не доступна), когда вы скачаете из инета программу Super CD Writer. За неё с вас могут взять штраф (если вы не мент), но зато в ваш ежемесячный налог не будет входить налог на зарплату, т.к вы не будете иметь официальной работы. Т.е налоги будете платить только за количество комнат в доме."),
                 mb::Information, QStringLiteral("Заработать денег")});
    rows.append({"shell/menu.cpp MainMenu::open computer window",
                 QStringLiteral("Спокойно выбирайте и собирайте себе компьютер: время в этом окне не идёт"),
                 mb::Information, QStringLiteral("Время не идёт")});
    rows.append({"shell/menu.cpp MainMenu::open interior window",
                 QStringLiteral("В этом окне вы можете покупать мебель и бытовую технику для дома.\r\n\r\nКрутизна, заставленность вашей хаты влияет на ваш авторитет (помимо побед в уличных гонках), который необходим для повышения по работе. Если места под новую мебель и бытовую технику не хватает, придётся расширять дом, пристраивая к нему новые комнаты, либо вообще сменить жилище. Это делается в окне недвижимости."),
                 mb::Information, QStringLiteral("Информация")});
    // Each of the four order values gives its own news, appended to both the won and the lost
    // opening.
    for (const char *order : {"0", "1", "2", "3"}) {
        rows.append({"online/trial.cpp Trial::won",
                     QStringLiteral("Хороший следователь, отсутствие улик, заранее скоплённая большая сумма "
                                    "помогли вам отмазаться. Вы победили!\r\n")
                         + Trial::news(QString::fromLatin1(order), true),
                     mb::Information, QStringLiteral("Финал. ") + Nick + QStringLiteral(", вы победили!")});
        rows.append({"online/trial.cpp Trial::lost",
                     QStringLiteral("У вас было мало шансов, вам не удалось отмазаться и, несмотря на отсутствие улик, вас посадили "
                                    "на 347 лет и 7,5 месяцев...\r\n")
                         + Trial::news(QString::fromLatin1(order), false),
                     mb::Information, QStringLiteral("Финал и поражение!")});
    }
    // Pieces of the refusals before the break-in. start's %1 takes the sum, the first sum stands
    // without the wife clause, and the two larger sums add it.
    const QString wife = QStringLiteral(", а также у вас должна быть жена, которая помогла бы вас отмазать, если что. "
                                        "Проверьте, чтобы все эти условия выполнялись.");
    const QString start = QStringLiteral("Прежде, чем ломать Пентагон, у вас не должно быть долга в банке, должна быть "
                                         "сумма в %1 рублей, чтобы была возможность дать взятку");
    const QString needed = QStringLiteral("Надо, ") + Nick + QStringLiteral(" надо!");
    rows.append({"online/orders.cpp Console::ordersStage refusal 1",
                 start.arg(QStringLiteral("1 000 000")) + QStringLiteral(". Проверьте, чтобы эти условия выполнялись."),
                 mb::Critical, needed});
    for (const char *sum : {"2 000 000", "3 000 000"})
        rows.append({"online/orders.cpp Console::ordersStage refusal", start.arg(QString::fromLatin1(sum)) + wife, mb::Critical, needed});
    // The firewall's questions: a break-in on the line, and the console turned on the own machine.
    rows.append({"online/browser.cpp Browser::clockTick firewall",
                 QStringLiteral("Ваш файрвол засёк несанкционированное подключение к вашему компьютеру с адреса ") + Ip
                     + QStringLiteral("\r\n\r\nБлокировать соединение?"),
                 mb::YesNo | mb::Question, QStringLiteral("Отчёт InternetSecurity")});
    // Two sites share one text, which uses "\n" line ends and a full stop after the address.
    for (const char *at : {"online/orders.cpp Console::ordersStage firewall", "online/console.cpp Console::stageTick firewall"})
        rows.append({at, QStringLiteral("Ваш файрвол засёк подключение к вашему компьютеру с адреса ") + Ip
                             + QStringLiteral(".\n\nБлокировать соединение?"),
                     mb::YesNo | mb::Question, QStringLiteral("Отчёт InternetSecurity")});
    rows.append({"online/console.cpp Console::startProgram knowledge",
                 QStringLiteral("Для пользования этой программой вы должны иметь, как минимум %1% опыта").arg(100),
                 mb::Exclamation, QStringLiteral("Не умею!")});
    rows.append({"online/console.cpp Console::detected fine",
                 QStringLiteral("Взлом не удался, но вам повезло - вы договорились, что они не заведут уголовное "
                                "дело, если вы выплатите им через банк %1 рублей! \rОплатите его банку").arg(Most),
                 mb::Exclamation, QStringLiteral("Вас засекли!")});
    // Built from the longest login and the password the game gives the player.
    rows.append({"online/mail.cpp Mail::create login", QStringLiteral("Ваш логин: ") + Login + QStringLiteral("\rВаш пароль: ") + names::playerPassword()
                                       + QStringLiteral(", ЗАПОМНИТЕ!"),
                 mb::Information, QStringLiteral("Поздравляем!")});
    // bannerGain of 0.99 uses a draw close to 1. The risk shown is a quarter of the gain and the
    // profit five times it, so all three figures come from one value.
    const qint64 gain = Site::bannerGain(0.99);
    rows.append({"online/site.cpp Site::buyBanner",
                 QStringLiteral("Благодаря тому, что крупный сервер показал вашу бесячую рекламу 10000 раз:\r\n\r\n"
                                "Посещаемость повысилась на ")
                     + QString::number(gain) + QStringLiteral(" человек в день\r\nСоответсвенно и риск повысился на ")
                     + QString::number(gain / 4) + QStringLiteral("%\r\nА прибыль возросла на ") + QString::number(5 * gain)
                     + QStringLiteral(" рублей в день"),
                 mb::Information, QStringLiteral("Эффективность баннера")});
    rows.append({"city/study.cpp Study::buyBook", QStringLiteral("Нахрена мне эта книга? Всё равно ничего там не пойму!") + Crlf + Crlf
                                       + QStringLiteral("Вам нужно как минимум ") + QStringLiteral("100")
                                       + QStringLiteral("% знания ПК для освоения этой книги!"),
                 mb::Exclamation, QStringLiteral("А нахрена?")});
    const QString noBoot = s("Комп не грузится...\r\n\r\nПришлось вернуть всё, как было");
    // Both overclock failures share one text but have different titles.
    rows.append({"computer/overclock.cpp Computers::applyProcessor no boot", noBoot, mb::Critical, s("Неудача")});
    rows.append({"computer/overclock.cpp Computers::applyMemory no boot", noBoot, mb::Critical, s("Не пашет")});
    // The missing-picture text, with and without a trailing smiley.
    for (const char *tail : {"", " :)"})
        rows.append({"shell/desktop.cpp Desktop::styleFileChecked missing picture",
                     QStringLiteral("Внимание! Картинка из папки Styles переименована или удалена\n\n"
                                    "Переустановите игру, если это сделали не вы") + s(tail),
                     mb::Critical, QStringLiteral("ОШИБКА!")});
    rows.append({"savegames/saves.cpp SaveGames::load empty slot", QStringLiteral("В этом слоту у вас нет сохранения!"), mb::Critical, QStringLiteral("Пусто")});

    // The bank's refusals.
    rows.append({"city/bank.cpp Banking::deposit", QStringLiteral("Вы можете вкладывать деньги только до 10 числа любого месяца!"),
                 mb::Critical, QStringLiteral("Вклад отменён")});
    rows.append({"city/bank.cpp Banking::deposit", QStringLiteral("Вклад денег отменён, потому что у вас на счету максимум денег!"),
                 mb::Exclamation, QStringLiteral("Операция отменена")});
    rows.append({"city/bank.cpp Banking::borrow",
                 QStringLiteral("Операция отменена, потому что стоимость вашего автомобиля и компьютера меньше суммы, которую вы хотите взять!"),
                 mb::Exclamation, QStringLiteral("Операция отменена")});
    rows.append({"city/bank.cpp Banking::ok", QStringLiteral("В долгу у вас меньше денег, чем вы отдаёте!"), mb::Exclamation,
                 QStringLiteral("Нам чужих денег не надо!")});
    // The interior shop's refusal of every item that needs a better kitchen or bathroom.
    for (InteriorShop shop : {InteriorShop::Furniture, InteriorShop::Appliances})
        for (const CatalogueItem &it : Interior::catalogue(shop))
            if (it.need != CatalogueItem::None)
                rows.append({"city/interior.cpp Interior::buy", it.refusal + QLatin1Char('\r') + Interior::advice(it.need, it.grade),
                             mb::Exclamation, QStringLiteral("Не подходит!")});
    // Every prize of a race won, with the largest bonus a car brings.
    int bonus = 0;
    // Cars 0 to 10 are tried, and the largest bonus any of them brings is kept.
    for (int car = 0; car <= 10; ++car)
        bonus = std::max(bonus, Race::bonus(car));
    QStringList prizes;
    // Scores run from RaceScore's low end up to its high end plus that bonus. Each distinct title
    // and text pair becomes one row, so a prize many scores share is shown once.
    for (int score = int(ranges::RaceScore.lo); score <= int(ranges::RaceScore.hi) + bonus; ++score) {
        const Race::Prize p = Race::prize(score, bonus);
        if (!prizes.contains(p.title + p.text)) {
            prizes << p.title + p.text;
            rows.append({"city/race.cpp Race::win", p.text, mb::Information, p.title});
        }
    }
    // The three refusals share one title.
    for (const char *refusal : {"Сначала нужно слить с диска порнуху!", "У вас нет жены", "У вас нет мужа"})
        rows.append({"city/shops.cpp Shops::sexNeed", s(refusal), mb::Exclamation, QStringLiteral("Никак")});
    // Every side job, done and failed.
    for (int i = 0; i < Work::SideJobCount; ++i) {
        const SideJob &j = Work::sideJob(i);
        rows.append({"city/work.cpp Work::settle", j.successText, mb::Information, j.successTitle});
        rows.append({"city/work.cpp Work::settle", j.failureText, mb::Critical, j.failureTitle});
    }
    rows.append({"computer/computers.cpp Computers::chooseShop",
                 s("Чтобы доехать до магазина Кампутерный Мир, вам нужна хорошая машина (как минимум ВАЗ 2111)!"),
                 mb::Exclamation, s("Не доехать")});
    rows.append({"computer/computers.cpp Computers::chooseShop",
                 s("Чтобы доехать до магазина КампутерЦентрКуй, вам нужна машина (как минимум Запорожец)!"), mb::Exclamation,
                 s("Не доехать")});
    // The credit warning closes both of the computer shop's leaving boxes.
    const QString creditWarning = s("В_Н_И_М_А_Н_И_Е! Если через 6 дней вы не оплатите кредит (то есть на вашей кредитной карте "
                                    "останется минус), то вся минусовая сумма с кредитки будет переведена на долг в банке!");
    // The text starts with two blanks and mixes "\n\n" with "\r\n". numberCuts turns both into
    // line ends before comparing.
    rows.append({"computer/computers.cpp Computers::leave parts missing",
                 s("  Вы не сможете продолжить, пока у вас не будут установлены: мать, проц, ОЗУ, видяха, "
                   "монитор и винт!\n\n  Если вы уже продали одну из этих комплектующих, а денег на новые нет, "
                   "вы можете перевести деньги с вашей кредитной карты в наличные, не выходя из этого окна.\r\n  ")
                     + creditWarning + s("\r\n  Взять 2000 рублей в кредит?"),
                 mb::OkCancel | mb::Question, s("Нельзя продолжить")});
    rows.append({"computer/computers.cpp Computers::leave disk too small",
                 s("Все программы не помещаются на новый винчестер! Вы не сможете продолжить, пока не поставите "
                   "винчестер большего размера (или не купите новый ноутбук с большим объёмом винчестера)!\r\n\r\n"
                   "Перевести деньги с кредитной карты в наличные на сумму в 1000 рублей для покупки "
                   "винчестера?\r\n\r\n")
                     + creditWarning,
                 mb::OkCancel | mb::DefaultNo | mb::Critical, s("Все программы не помещаются!")});
    rows.append({"computer/programs.cpp Programs::showConfigError",
                 QStringLiteral("У вас слишком старое железо, неподходящая операционная\rсистема или не хватает места на жёстком диске!"),
                 mb::Exclamation, QStringLiteral("Конфигурация не подходит!")});
    // The drive's refusal of every disc, with no drive at all.
    QStringList driveRefusals;
    // Every disc's refusal, with the drive shown as absent. An empty refusal means the disc
    // passes, and repeats are kept once through driveRefusals.
    for (int disc = 0; disc < Programs::discs().size(); ++disc) {
        const QString refusal = Programs::driveRefusal(disc, QStringLiteral("Привод (нет)"));
        if (!refusal.isEmpty() && !driveRefusals.contains(refusal)) {
            driveRefusals << refusal;
            rows.append({"computer/programs.cpp Programs::insertDisc drive", refusal, mb::Critical, QStringLiteral("Не куда пихать!")});
        }
    }
    // One row for each value of male, which picks the wording of both sentences.
    for (const bool male : {true, false})
        rows.append({"online/browser.cpp Browser::hidePages",
                     (male ? QStringLiteral("Кажется одна тут мне подходит...") : QStringLiteral("Кажется один тут мне подходит..."))
                         + QStringLiteral("\r\n\r\nНадо бы icq скачать с ") + names::warezAddress()
                         + (male ? QStringLiteral(" и пообщаться с ней") : QStringLiteral(" и пообщаться с ним")),
                     mb::Information, QStringLiteral("Кажется")});
    // The job board: hired at once, hired by the quiz (two jobs restock the shop), the quiz's
    // questions, and a mailbox too full for the letter.
    for (int job = 1; job <= JobBoard::JobCount; ++job) {
        const QString hired = JobBoard::hiredText(JobBoard::salary(job));
        if (!JobBoard::hasQuiz(job)) {
            rows.append({"online/jobboard.cpp JobBoard::apply hired", hired, mb::Information, QStringLiteral("Вас приняли!")});
            continue;
        }
        rows.append({"online/jobboard.cpp JobBoard::hire", hired, mb::Information, QStringLiteral("Вас приняли!")});
        // Jobs 3 and 5 add the restock notice, with the shop's address in upper case.
        if (job == 3 || job == 5)
            rows.append({"online/jobboard.cpp JobBoard::hire restock",
                         hired + QStringLiteral("\r\nВНИМАНИЕ! В ОНЛАЙН-МАГАЗИНЕ ") + names::shopAddress().toUpper()
                             + QStringLiteral(" ПОПОЛНЕНИЕ ТОВАРОВ"),
                         mb::Information, QStringLiteral("Вас приняли!")});
        // Headings for the three statements, matched to i.
        const char *headings[] = {"Первое утверждение:", "Второе утверждение:", "Третье утверждение:"};
        for (int i = 0; i < 3; ++i)
            rows.append({"online/mail.cpp Mail::reply quiz",
                         s(headings[i]) + QStringLiteral("\r\n") + JobBoard::statement(job, i) + QStringLiteral("\r\n\r\nВы согласны?"),
                         mb::YesNo | mb::Question, QStringLiteral("Составление ответа")});
    }
    rows.append({"online/jobboard.cpp JobBoard::apply mailbox full",
                 QStringLiteral("Ваш e-mail переполнен, вы должны удалить имеющиеся в нём письма, а "
                                "затем повторить последнюю операцию!"),
                 mb::Exclamation, QStringLiteral("Duzi!")});
    // A delivery of the goods with the longest name, and what the spouse and the player think of it.
    QStringList goods;
    // All goods names; the longest goes into the delivery question.
    for (int row = 0; row < NetShop::GoodsCount; ++row)
        goods << NetShop::goodsName(row);
    rows.append({"shell/offers.cpp Offers::dostavka gift",
                 QStringLiteral("Вам доставили ваш заказ из онлайн-магазина - ") + longest(goods)
                     + QStringLiteral("\r\n\r\nВы можете оставить это себе. Или всё-таки хотите подарить жене?"),
                 mb::YesNo | mb::Question, QStringLiteral("Подарить?")});
    const QString most = QStringLiteral("99%");   // a draw below 1 gives at most 99
    for (const QString &news : {QStringLiteral("Да, классная вещь! Ваше настроение поднялось на ") + most,
                                QStringLiteral("Жене очень понравился ваш подарок. Ваши отношения подняты на ") + most,
                                QStringLiteral("Жене не понравился ваш подарок. Ваши отношения упали на ") + most,
                                QStringLiteral("У вас упало настроение от такого говна на ") + most,
                                QStringLiteral("Вам обоим понравилась эта вещь! Ваше настроение и отношение с женой повысилось на ") + most})
        rows.append({"shell/offers.cpp Offers::dostavka news", news, mb::Information, QStringLiteral("Сообщение")});
    // The news made from figures, at their range ends.
    rows.append({"shell/clock.cpp GameClock::dangerPay", QStringLiteral("Вам выплатили %1 рублей за опасную работу").arg(1200), mb::Information,
                 QStringLiteral("Сообщение")});
    // The most negative qint64 is the longest sum a bill can print; it stands in both the unpaid
    // and the paid text.
    rows.append({"shell/days.cpp Days::monthEnd unpaid",
                 QStringLiteral("Вы не смогли оплатить счёт за месяц в размере ") + Least
                     + QStringLiteral(" рублей. Погасите задолженность в банке"),
                 mb::Critical, QStringLiteral("Сообщение")});
    rows.append({"shell/days.cpp Days::monthEnd paid",
                 QStringLiteral("Вы оплатили счёт за месяц в размере ") + Least + QStringLiteral(" рублей"), mb::Information,
                 QStringLiteral("Сообщение")});
    rows.append({"shell/days.cpp Days::pirateSales", QStringLiteral("Менты заставили вас выплатить им ") + Most
                                           + QStringLiteral(" рублей через банк за торговлю пиратскими дисками!"),
                 mb::Critical, QStringLiteral("Сообщение")});
    // The longest rung of the education ladder.
    rows.append({"shell/days.cpp Days::school", QStringLiteral("Ваше образование теперь ") + longest(Days::educationLadder()),
                 mb::Information, QStringLiteral("Сообщение")});
    // The last English course, the highest number this text shows.
    rows.append({"shell/days.cpp Days::english", QStringLiteral("Вы перешли на %1 курс").arg(ranges::EnglishCourses),
                 mb::Information, QStringLiteral("Сообщение")});
    // Hours shown are Stock.hi divided by 10 in integer arithmetic; a ceiling of 995 would show
    // 99.
    rows.append({"shell/desktop.cpp Desktop::burner done",
                 QStringLiteral("Вы записали все диски за ") + QString::number(ranges::Stock.hi / 10) + QStringLiteral(" часов"),
                 mb::Information, QStringLiteral("Сообщение")});
    rows.append({"shell/offers.cpp Offers::bookReading",
                 QStringLiteral("Вы дочитали книгу, ваш опыт теперь - ") + QString::number(ranges::Percent.hi), mb::Information,
                 QStringLiteral("Сообщение")});
    const QString checkMail = QStringLiteral("Вы вдруг почему-то подумали, что неплохо бы было почту проверить!");
    // Two sites show the same mail hint.
    for (const char *at : {"shell/offers.cpp Offers::anonymousLetter", "shell/offers.cpp Offers::bannerContract"})
        rows.append({at, checkMail, mb::Information, QStringLiteral("Сообщение")});
    // The input boxes, each filled with the longest text the game takes there.
    rows.append({"online/mail.cpp Mail::create login box", QStringLiteral("Какой у вас будет логин?"), 0, QStringLiteral("Выбор логина"), true, Nick, Nick});
    // The address box starts empty; the typed text is the longest login, "@" and the mail domain.
    rows.append({"online/jobboard.cpp JobBoard::apply address box", JobBoard::addressPrompt(), 0, QStringLiteral("Почти работаете"), true, QString(),
                 Login + QLatin1Char('@') + names::mailDomain()});
    QString longestMail;
    // The longest foreign primary mail, measured in characters after UTF-8 decoding.
    for (const names::PrimaryMail &m : names::foreignPrimaryMails)
        if (QString::fromUtf8(m.mail).size() > longestMail.size())
            longestMail = QString::fromUtf8(m.mail);
    rows.append({"online/messenger.cpp Messenger::registerUin mail box",
                 s("Введите primary e-mail, на который будет высылаться пароль, если вы его забудете:"), 0, ReminderTitle, true,
                 QString(), longestMail});
    rows.append({"online/messenger.cpp Messenger::remind mail box", s("Введите primary e-mail, на который будет выслан пароль:"), 0,
                 ReminderTitle, true, QString(), longestMail});
    // The number box starts with a six-digit uin; the typed text is the first foreign mail's uin.
    rows.append({"online/messenger.cpp Messenger::remind number box", QStringLiteral("Введите уин, пароль на который вы хотите получить:"), 0, ReminderTitle,
                 true, names::sixDigitUin(), QString::fromUtf8(names::foreignPrimaryMails[0].uin)});
    return rows;
}

// Boxes the rules show from texts too long to copy, recorded as the rules themselves show
// them: a new game is set as `prepare` says, `run` plays the step, and each box it opens is
// a row tagged `where`.
QList<BoxRow> recorded(const char *where, const std::function<void(Game &)> &prepare, const std::function<void(Game &)> &run)
{
    // Each call builds its own fake and game, so no recording's state reaches the next.
    FakePlatform fake;
    fake.blocked = true;   // the news goes to a box
    Game game(fake);
    // The longest player name and mail login, so texts that quote them take their longest form.
    game.state().shell.settings.playerName = Nick;
    game.state().online.mailLogin = Login;
    // prepare sets the state, then run plays the step once; every box opened during run is
    // recorded.
    prepare(game);
    run(game);
    QList<BoxRow> rows;
    // Every box the fake recorded becomes one row under the same tag, in the order shown.
    for (const ShownBox &b : fake.boxes)
        rows.append({where, b.text, b.style, b.title});
    return rows;
}

QList<BoxRow> recordedBoxes()
{
    QList<BoxRow> rows;
    // Each recording runs one search of the story's chat.
    auto story = [](Game &g) { Story(g).search(); };
    // Searching for the dating uin starts the dating chat.
    rows << recorded("online/story.cpp Story::dating chat", [](Game &g) { g.state().online.icqFind = names::datingUin(); }, story);
    // The marriage stage adds the dating tag "1" and gives the player a six-digit uin.
    rows << recorded("online/story.cpp Story::marriage chat",
                     [](Game &g) {
                         g.state().online.icqFind = names::datingUin();
                         g.state().online.datingTag = QStringLiteral("1");
                         g.session().icq.uin = names::sixDigitUin();
                     },
                     story);
    // The group stage: the group's uin is searched at difficulty 3 with a wife figure of "100".
    // The later stages build on this.
    auto group = [](Game &g) {
        g.state().online.icqFind = names::groupUin();
        g.state().shell.settings.difficulty = 3;
        g.figures().wife = QStringLiteral("100");
    };
    rows << recorded("online/story.cpp Story::group first chat", group, story);
    // The same search once the group tag is set.
    rows << recorded("online/story.cpp Story::group not yet",
                     [&](Game &g) {
                         group(g);
                         g.state().online.groupTag = QStringLiteral("1");
                     },
                     story);
    // Taken in, once without and once with the player using the stolen five-digit uin.
    for (const bool fromIt : {false, true})
        rows << recorded("online/story.cpp Story::group taken in",
                         [&](Game &g) {
                             group(g);
                             g.state().online.groupTag = QStringLiteral("1");
                             g.state().online.stolenUin = names::fiveDigitUin();
                             if (fromIt)
                                 g.session().icq.uin = names::fiveDigitUin();
                         },
                         story);
    // A member: the group and member tags are set and the stolen uin is in use. The exploit and
    // card chats start from here.
    auto member = [&](Game &g) {
        group(g);
        Online &o = g.state().online;
        o.groupTag = o.memberTag = QStringLiteral("1");
        o.stolenUin = names::fiveDigitUin();
        g.session().icq.uin = names::fiveDigitUin();
    };
    // The exploit chat, with console flag "0" and 100 disc halves set.
    rows << recorded("online/story.cpp Story::exploit chat",
                     [&](Game &g) {
                         member(g);
                         g.state().online.consoleFlag = QStringLiteral("0");
                         g.figures().discHalves = 100;
                     },
                     story);
    // The card chat, with console flag "3", once outside and once at the start of a month.
    for (const bool newMonth : {false, true})
        rows << recorded("online/story.cpp Story::card chat",
                         [&](Game &g) {
                             member(g);
                             g.state().online.consoleFlag = QStringLiteral("3");
                             g.shell().newMonth = newMonth;
                         },
                         story);
    // Every lesson of the training level. The training level writes its news into the strip;
    // recorded off it, the lessons come as boxes, kept whole should one ever come in a box.
    for (const char *step : {"1", "3", "5", "7", "8"})
        rows << recorded("shell/tutorial.cpp Tutorial::step",
                         [step](Game &g) {
                             // Each step runs at difficulty 1 from its own tag, with fixed
                             // intellect, look and teaching figures set before step().
                             Shell &sh = g.shell();
                             sh.settings.difficulty = 1;
                             sh.tutorialTag = QString::fromLatin1(step);
                             sh.figures.intellectHalves = 10;
                             sh.figures.lookLike = QStringLiteral("Костюм");
                             sh.figures.teech = QStringLiteral("Школа");
                         },
                         [](Game &g) { g.tutorial().step(); });
    // The rows of every recording, in the order the recordings ran.
    return rows;
}

// Boxes whose texts are written out where the rules show them.
QList<BoxRow> writtenBoxes()
{
    // Each row's first two tag words must name a site boxSites finds, like every other row.
    // Adjacent string literals inside one QStringLiteral join into a single text.
    return {
        {"city/hobby.cpp Hobby::startRace", QStringLiteral("Для начала гонки вам нужен автомобиль не хуже Audi"), mb::Exclamation, QStringLiteral("Машина не годится")},
        {"city/hobby.cpp Hobby::startRace", QStringLiteral("Состояние вашего автомобиля менее 50%. Рекомендуется подготовить автомобиль " "к гонке (заправить бензин и починить)\r\n\r\nВсё равно начать гонку?"), mb::YesNo | mb::Question | mb::DefaultNo, QStringLiteral("Машина не подготовлена")},
        {"city/house.cpp House::addRoom", QStringLiteral("Вам некуда пристроить ещё одну комнату\r\n\r\nКупите новый дом"), mb::Exclamation, QStringLiteral("Некуда пристроить")},
        {"city/shops.cpp Shops::buyBlanks", QStringLiteral("У вас и так уже куча болванок, вам просто некуда их больше девать!"), mb::Exclamation, QStringLiteral("Некуда!")},
        {"city/shops.cpp Shops::buyHours", QStringLiteral("Вы не можете купить больше 99 часов доступа в интернет!"), mb::Exclamation, QStringLiteral("Много")},
        {"city/shops.cpp Shops::haveFun", QStringLiteral("У вас не установлены игры на компе, либо они вам уже надоели!"), mb::Exclamation, QStringLiteral("Надоели")},
        {"city/shops.cpp Shops::partnerMoney", QStringLiteral("У вас жены-то нет"), mb::Exclamation, QStringLiteral("Хе")},
        {"city/shops.cpp Shops::partnerMoney", QStringLiteral("У вас итак уже плохие отношения с женой!"), mb::Exclamation, QStringLiteral("Ну нафиг")},
        {"city/study.cpp Study::buyBook", QStringLiteral("Вы ещё старую книгу не дочитали, а уже хотите новую."), mb::Exclamation, QStringLiteral("Да ну")},
        {"city/work.cpp Work::piracy", QStringLiteral("Вы продаёте диски по 80 рублей за штуку. В день у вас покупают от 5 до " "50 дисков.") + Crlf + Crlf + QStringLiteral("Не забывайте пополнять запас записанных дисков! Не забывайте, что " "вам, возможно, придётся платить взятки ментам (при условии, что вы " "сами не работаете в милиции!)"), mb::Information, QStringLiteral("Насчёт заработка")},
        {"computer/computers.cpp Computers::buy", s("Вам отказали в ещё одном кредите, поскольку вы не рассчитались с первым"), mb::Exclamation, s("Проблемы с оформлением кредита!")},
        {"computer/computers.cpp Computers::buy", s("Вы купили комплектующую (монитор/ноутбук/корпус) в кредит: теперь с вашей кредитной карты " "будет сниматься ежедневно определённая сумма денег в течение пяти дней.\r\n\r\n" "Если через 6 дней вы не оплатите кредит (то есть на вашей кредитной карте останется " "минус), то вся минусовая сумма с кредитки будет переведена на долг в банке!"), mb::Information, s("Покупка в кредит")},
        {"computer/computers.cpp Computers::fitDesktopPart", s("Эта деталька сюда не подходит!"), mb::Critical, s("Не запихать!")},
        {"computer/computers.cpp Computers::fitDesktopPart", s("Некуда сувать!\rСначала поставьте материнскую плату!"), mb::Exclamation, s("Некуда сувать!")},
        {"computer/computers.cpp Computers::fitDesktopPart", s("Данный корпус не подходит для этой материнской платы или у вас вообще нет корпуса"), mb::Critical, s("Нельзя!")},
        {"computer/computers.cpp Computers::fitDesktopPart", s("Эта комплектующая несовместима с вашей материнской платой!"), mb::Exclamation, s("Несовместимость!")},
        {"computer/computers.cpp Computers::noRoomBox", s("Вам некуда складывать столько комплектующих!\r\n\r\nПродайте часть ненужных деталек - тогда освободится место."), mb::Exclamation, s("Некуда складывать!")},
        {"computer/computers.cpp Computers::fitDesktopPart", s("Ваша материнская плата не поддерживает такой тип памяти!"), mb::Exclamation, s("Несовместимость!")},
        {"computer/computers.cpp Computers::fitDesktopPart", s("Данный процессор несовместим с вашей материнской платой!"), mb::Critical, s("Несовместимость!")},
        {"computer/computers.cpp Computers::fitDesktopPart", s("Вам некуда присоединить монитор!\n\nСначала поставьте видяху!"), mb::Critical, s("Некуда сувать!")},
        {"computer/computers.cpp Computers::sell", s("Вы не сможете больше купить AT'шный корпус, если продадите этот!\r\n\r\nВсё равно продать?"), mb::OkCancel | mb::Question, s("Вы уверены?")},
        {"computer/documents.cpp Documents::closeDocument", QStringLiteral("После чтения анекдотов ваше настроение поднялось до 100%!"), mb::Information, QStringLiteral("Настроение")},
        {"computer/firmware.cpp flashModem", QStringLiteral("Модем перепрошит, проверьте качество связи"), mb::Information, QStringLiteral("Модем успешно перепрошит")},
        {"computer/overclock.cpp Computers::enterOverclock", s("Крайне не рекомендуется разгонять ноутубки!"), mb::Exclamation, s("Внимание!")},
        {"computer/overclock.cpp Computers::openPanel", s("Чтобы увеличить производительность, тайминги нужно понижать"), mb::Information, s("Тайминги")},
        {"computer/overclock.cpp Computers::applyProcessor", s("Ваш процессор сгорел..."), mb::Critical, s("Проц сгорел :(")},
        {"computer/overclock.cpp Computers::applyProcessor", s("Вроде пока что всё работает..."), mb::Information, s("Удачно!")},
        {"computer/programs.cpp Programs::checkOsOrder", QStringLiteral("Ошибка установки\rВы можете установить эту OC только поверх более старой OC!"), mb::Exclamation, QStringLiteral("Ошибка")},
        {"computer/programs.cpp Programs::checkKnowledge", QStringLiteral("У вас маловато знаний ПК для работы в этой OC"), mb::Exclamation, QStringLiteral("Не доросли ещё!")},
        {"computer/programs.cpp Programs::showConfigError", QStringLiteral("У вас слишком старое железо, неподходящая операционная\r" "система или не хватает места на жёстком диске!"), mb::Exclamation, QStringLiteral("Конфигурация не подходит!")},
        {"computer/programs.cpp Programs::installSlot", QStringLiteral("У вас уже есть на винте этот файл!"), mb::Exclamation, QStringLiteral("Уже есть!")},
        {"computer/programs.cpp Programs::checkDiscDamage", QStringLiteral("Диск оказался повреждённым!\r\n\r\nПридётся новый купить..."), mb::Exclamation, QStringLiteral("Диск повреждён")},
        {"computer/programs.cpp Programs::insertDisc", QStringLiteral("На данный момент у вас нет в наличии компакт-дисков\r" "Приобретите их на рынке, в пиратском ларьке"), mb::Exclamation, QStringLiteral("Нет дисков!")},
        {"computer/programs.cpp Programs::insertDisc", QStringLiteral("При установке графических программ, языков программирования и операционных систем, " "бывшие до них программы удаляются.\r\n\r\n" "Остальное (игры, программы для интернета, порнуху) ставьте подряд."), mb::Information, QStringLiteral("Установка программ")},
        {"game.cpp Game::newGame", QStringLiteral("Введите свой ник!"), mb::Exclamation, QStringLiteral("Введите ник")},
        {"game.cpp Game::noMoneyMsg", QStringLiteral("У вас нeт таких денег!"), mb::Exclamation, QStringLiteral("Не хватает денег!")},
        {"game.cpp Game::cantBuyMsg", QStringLiteral("Вы не можете это купить!\rУ вас не хватает денег!"), mb::Exclamation, QStringLiteral("Недостаточно денег!")},
        {"game.cpp Game::connectionLostMsg", QStringLiteral("Удалённое соединение внезапно прервалось"), mb::Critical, QStringLiteral("Связь оборвалась")},
        {"game.cpp Game::noSpaceMsg", QStringLiteral("Вы не можете купить кухню/ванную/мебель! В вашем доме не хватает\rсвободного места! Купите новый дом или пристройте к нему комнату!"), mb::Exclamation, QStringLiteral("Нет свободного пространства!")},
        {"online/browser.cpp Browser::lineDead", QStringLiteral("Связи нет нихрена\r\n\r\nПроверьте настройки вашего модема. Если ничего не " "получится, значит ваш модем - говно"), mb::Exclamation, QStringLiteral("Сообщение Opera")},
        {"online/browser.cpp Browser::dialTick", QStringLiteral("Не удалось создать удалённое соединение с интернетом. \rПроверьте " "правильность пароля и повторите попытку"), mb::Critical, QStringLiteral("Подключение прервано")},
        {"online/browser.cpp Browser::showPage", QStringLiteral("Файл Admin.html не найден!\r\n\r\nСайт на стадии разработки!"), mb::Critical, QStringLiteral("Ошибка 404")},
        {"online/browser.cpp Browser::clockTick", QStringLiteral("Вас похакали!\r\n\r\nУ вас стырили все деньги с кредитки и обломали на весь " "честно купленный интернет. Ваше настроение упало до 20%"), mb::Exclamation, QStringLiteral("Взлом!")},
        {"online/chat.cpp Chat::enter", QStringLiteral("Чтобы зайти в наш чат вы должны ввести свой ник или имя!"), mb::Information, QStringLiteral("Введите свой ник")},
        {"online/console.cpp Console::back", QStringLiteral("Чтобы покинуть окно хакинга, вы должны отключиться от интернета!\r" "Прервать соединение?"), mb::OkCancel | mb::Question, QStringLiteral("Вы ещё в интернете!")},
        {"online/console.cpp Console::startProgram", QStringLiteral("Вы не сможете запускать программы, пока не выйдете в интернет"), mb::Critical, QStringLiteral("Сеть недоступна")},
        {"online/console.cpp Console::startProgram", QStringLiteral("Эта программа работает только из под OpenBSD!"), mb::Exclamation, QStringLiteral("Программа не запускается")},
        {"online/console.cpp Console::clockTick", QStringLiteral("Связь внезапно оборвалась"), mb::Critical, QStringLiteral("Нет связи")},
        {"online/console.cpp Game::xackerOffline", QStringLiteral("Вы нашли уязвимость на одном из хостов Пентагона! Теперь для неё нужно найти " "эксплоит\r\n\r\nПопробуйте поговорить с членами вашей хак-группы, может у них есть " "эксплоит для удалённого выполнения команд в Windows Help?! ;)"), mb::Information, QStringLiteral("Поздравляем!")},
        {"online/downloads.cpp Downloads::noRoomMsg", QStringLiteral("Вы не можете это скачать, т.к у вас нет места на винчестере!"), mb::Exclamation, QStringLiteral("Места нет")},
        {"online/downloads.cpp Downloads::buyFirmware", QStringLiteral("Прошивки написаны авторами сайта, они стоят денег, которых у вас не хватает на " "кредитке.\r\n\r\nlucent_st-0.9.2.exe стоит 1000 рублей\r\nstandart-2-1-2.exe стоит " "2000 рублей\r\nomni56K.exe стоит 3000 рублей"), mb::Exclamation, QStringLiteral("Нет денег!")},
        {"online/jobboard.cpp JobBoard::apply", QStringLiteral("Письмо с вопросом выслано!"), mb::Information, QStringLiteral("Письмо выслано!")},
        {"online/mail.cpp Mail::create", QStringLiteral("Вы не можете создать почтовый ящик, потому что у вас уже один есть!"), mb::Exclamation, QStringLiteral("В не жирно?!")},
        {"online/mail.cpp Mail::create", QStringLiteral("Ваш почтовый ящик не был создан"), mb::Information, QStringLiteral("Ящик не создан!")},
        {"online/mail.cpp Mail::create", QStringLiteral("Длина логина не должна превышать 9 символов"), mb::Critical, QStringLiteral("Ящик не создан!")},
        {"online/mail.cpp Mail::create", QStringLiteral("Вы не можете выбрать себе этот логин!\rТакой уже существует!"), mb::Critical, QStringLiteral("Ошибка в регистрации")},
        {"online/mail.cpp Mail::logIn", QStringLiteral("Неверное написание логина или пароля\rПожалуйста, повторите попытку!"), mb::Exclamation, QStringLiteral("Ящик не открыт")},
        {"online/mail.cpp Mail::logIn", QStringLiteral("Нет места на диске"), mb::Exclamation, QStringLiteral("Нет места")},
        {"online/mail.cpp Mail::deleteLetter", QStringLiteral("Вы точно хотите удалить это письмо?"), mb::OkCancel | mb::Question, QStringLiteral("Удалить?")},
        {"online/mail.cpp Mail::reply", QStringLiteral("Если вы согласитесь, ваша посещаемость упадёт => упадёт и прибыль с сайта. Но с " "другой стороны, вы получите деньги за рекламу. То есть вы сможете как потерять, " "так и заработать деньги (зависит от вашей посещаемости)\r\n\r\nИтак, написать, " "что вы согласны?"), mb::YesNo | mb::Question, QStringLiteral("Ответ")},
        {"online/mail.cpp Mail::sent", QStringLiteral("Письмо отправлено удачно!"), mb::Information, QStringLiteral("Отправлено")},
        {"online/mail.cpp Mail::refused", QStringLiteral("Вас не приняли на работу, потому что вы неверно ответили на элементарные вопросы!"), mb::Exclamation, QStringLiteral("Нет")},
        {"online/messenger.cpp Messenger::activate", QStringLiteral("Добро пожаловать в программу ICQ. Нажмите кнопку ''Зарегистрировать'', чтобы получить " "новый номер. Если у вас уже есть свой номер (уин), введите данные к нему и нажмите кнопку " "''Войти''\r\nЕсли вы забыли пароль, нажмите кнопку ''Напомнить пароль'', введите уин и " "e-mail, заданный вами при регистрировании этого уина. На него будет выслан пароль."), mb::Information, QStringLiteral("ICQ 2005")},
        {"online/messenger.cpp Messenger::mailboxFull", QStringLiteral("Ваш e-mail переполнен, письмо с регистрационными данными не выслано!"), mb::Critical, QStringLiteral("Ошибка")},
        {"online/messenger.cpp Messenger::registerUin", QStringLiteral("У вас уже есть зарегистрированный уин"), mb::Information, QStringLiteral("Жирно")},
        {"online/messenger.cpp Messenger::registerUin", QStringLiteral("Ваш уин - ") + names::ownUin() + QStringLiteral("\r\n\r\nВаш пароль - ") + names::playerPassword() + QStringLiteral("\r\nЗАПОМНИТЕ !!!"), mb::Information, QStringLiteral("Удачно!")},
        {"online/messenger.cpp Messenger::logIn", QStringLiteral("Пароль неверен!"), mb::Critical, QStringLiteral("Ошибка")},
        {"online/messenger.cpp Messenger::logIn", QStringLiteral("Теперь введите уин пользователя, с которым вы собираетесь общаться"), mb::Information, QStringLiteral("Итак")},
        {"online/messenger.cpp Messenger::remind", QStringLiteral("Регистрационные данные высланы!"), mb::Information, QStringLiteral("Удачно!")},
        {"online/messenger.cpp Messenger::clockTick", QStringLiteral("Связь внезапно оборвалась"), mb::Critical, QStringLiteral("Нет связи")},
        {"online/netshop.cpp NetShop::order", QStringLiteral("К сожалению, в данный момент вы не можете это купить!\r\n" "Повторите попытку, когда получите уже заказанный товар"), mb::Critical, QStringLiteral("Покупка невозможна!")},
        {"online/site.cpp Site::registerSite", QStringLiteral("Ваш сайт успешно зарегистрирован!\r\nАдрес сайта выбран ") + names::ownSite(), mb::Information, QStringLiteral("Удачно")},
        {"online/site.cpp Site::upload", QStringLiteral("Прежде, чем закачать сайт, вы должны его создать!"), mb::Critical, QStringLiteral("Нечего закачивать!")},
        {"online/site.cpp Site::publish", QStringLiteral("Вы должны выбрать ровно три элемента из списка!"), mb::Exclamation, QStringLiteral("Нет")},
        {"online/site.cpp Site::publish", QStringLiteral("Файлы залиты, сайт обновлён"), mb::Information, QStringLiteral("Файлы залиты")},
        {"online/site.cpp Site::deleteSite", QStringLiteral("Вы всерьёз хотите забить на сайт?"), mb::YesNo | mb::Question, QStringLiteral("Правда?")},
        {"online/story.cpp Story::dating", QStringLiteral("Нет, надо с ней говорить обязательно с шестизнака!"), mb::Exclamation, Thoughts},
        {"online/story.cpp Story::dating", QStringLiteral("Уин не найден"), mb::Critical, QStringLiteral("Не найден")},
        {"online/story.cpp Story::marriage", QStringLiteral("Потом вы значит встретились и полюбили друг друга с первого взгляда... но я вам не " "какой-нибудь там херописатель-сентименталист, чтобы всё это красиво описывать, а автор " "игры. Так что с этого момента радости в вашей жизни будет намного меньше.\r\n\r\nВ общем, " "прошло два месяца, вы сначала поженились, а потом только рассказали ей про свой дерзкий " "план и, если что, то пусть вас оправдывает. Ну она конечно охренела, но согласилась... " "Короче теперь у вас есть жена, она не будет приносить доход, на неё надо будет постоянно " "тратить деньги, также ей придётся дарить подарки из онлайн-магазина (попробуйте найти " "такой из запроса на ") + names::searchAddress() + QStringLiteral("), либо давать ей ДОПОЛНИТЕЛЬНЫЕ деньги, поддерживая отношения. При плохих " "отношениях у вас будет ежедневно падать настроение. ПОИЩИТЕ ТАКЖЕ ДРУГИЕ сайты " "через поисковик. Проверьте, не обновились ли сайты-файловые архивы?!"), mb::Information, QStringLiteral("Далее")},
        {"online/story.cpp Story::group", QStringLiteral("Статус - не беспокоить"), mb::Critical, QStringLiteral("Не беспокоить")},
        {"online/story.cpp Story::group", QStringLiteral("Значит мне нужно угнать уин 10000. Пароли от пятизнаков на e-mail не " "высылаются, поэтому старый способ не прокатит, нужно взламывать перебором " "паролей.\r\n\r\nНадо зайти на ") + names::hackToolsAddress() + QStringLiteral(", может там для этого появились проги какие-нибудь?!"), mb::Information, Thoughts},
        {"online/story.cpp Story::exploit", QStringLiteral("Вам бы сначала места на винте лишних пару гигабайтов, а потом эксплоит просить!"), mb::Exclamation, QStringLiteral("Нет места")},
        {"online/story.cpp Story::card", QStringLiteral("К сожалению, когда вы пытались перевести деньги с полученной " "кредитки на свою, ту кредитку заблокировали..."), mb::Exclamation, QStringLiteral("Неудача")},
        {"online/story.cpp Story::card", QStringLiteral("Вам удалось перевести 3000 рублей на свой счёт."), mb::Information, QStringLiteral("Удача")},
        {"online/story.cpp Story::refusal", QStringLiteral("Недоступен"), mb::Critical, QStringLiteral("Недоступен")},
        {"online/story.cpp Story::refusal", QStringLiteral("Статус - не беспокоить"), mb::Critical, QStringLiteral("Не беспокоить")},
        {"online/story.cpp Story::refusal", QStringLiteral("Уин не найден"), mb::Critical, QStringLiteral("Не найден")},
        {"savegames/saves.cpp SaveGames::failed", QStringLiteral("Возникла ошибка! Обратитесь к автору игры"), mb::Critical, QStringLiteral("Ошибка")},
        // The highest process number Linux gives.
        {"savegames/saves.cpp SaveGames::failed", QStringLiteral("Папку с сохранениями сейчас занимает другая копия игры, но она остановлена (процесс 4194304). Продолжите её или закройте, затем попробуйте снова."), mb::Exclamation, QStringLiteral("Сохранения заняты")},
        {"savegames/saves.cpp SaveGames::save", QStringLiteral("Пятый и шестой слоты нужны для автосохранения!"), mb::Critical, QStringLiteral("Извините")},
        {"savegames/saves.cpp SaveGames::save", QStringLiteral("Игру не сохранить: у вас скопилось слишком много ненужных комплектующих!\r\n\r\nПродайте часть из них и сохраните игру снова."), mb::Exclamation, QStringLiteral("Некуда складывать!")},
        {"savegames/saves.cpp SaveGames::refuseTaken", QStringLiteral("Такое название уже существует, либо оно - 'Пусто', 'Автосохр. 1' или 'Автосохр. 2'"), mb::Critical, QStringLiteral("Переназовите")},
        {"savegames/saves.cpp SaveGames::save", QStringLiteral("Такое название не подходит для файла сохранения. В нём не должно быть знаков " "\\ / : * ? \" < > | ^, служебных символов и букв, которых нет в русской " "кодировке Windows, и оно не может быть \".\" или \"..\"."), mb::Critical, QStringLiteral("Переназовите")},
        {"savegames/saves.cpp SaveGames::kill", QStringLiteral("Файл не найден!"), mb::Critical, QStringLiteral("Ошибка")},
        {"savegames/saves.cpp SaveGames::slotChanged", QStringLiteral("Пока это окно было открыто, другая копия игры изменила этот слот. Теперь в окне " "названия, которые записаны на диске."), mb::Exclamation, QStringLiteral("Слот изменён")},
        {"shell/cheats.cpp Cheats::continuePlaying", QStringLiteral("Настоятельно рекомендуется пройти игру на третьем уровне сложности"), mb::Information, QStringLiteral("Игра")},
        {"shell/days.cpp Days::tuitionNotPaid", QStringLiteral("Вы не смогли оплатить обучение, \rпоэтому должны отдать эти деньги банку!"), mb::Exclamation, QStringLiteral("Неуплата за обучение")},
        {"shell/days.cpp Days::loss", QStringLiteral("Вы умерли с голоду! Бе-бе-бе"), mb::Exclamation, QStringLiteral("Вы померли!")},
        {"shell/days.cpp Days::loss", QStringLiteral("Вы совершили самоубийсво из-за бесцветности жизни"), mb::Exclamation, QStringLiteral("Вы убились! Хе-хе")},
        {"shell/days.cpp Days::loss", QStringLiteral("Вы хотите сыграть заново?"), mb::YesNo | mb::Question, QStringLiteral("Новая игра?")},
        {"shell/days.cpp Days::hackerHint", QStringLiteral("Ваш друг подсказал вам icq уин одного чела из крутой хакерской группы: 13040. Попробуйте с ним поговорить."), mb::Information, QStringLiteral("Стучитесь к 13040")},
        {"shell/desktop.cpp Desktop::restartProgram", QStringLiteral("Не удалось запустить игру заново. Игра продолжается."), mb::Critical, QStringLiteral("ОШИБКА!")},
        {"shell/desktop.cpp Desktop::restartOrEnd", QStringLiteral("Не удалось запустить игру заново."), mb::Critical, QStringLiteral("ОШИБКА!")},
        {"shell/events.cpp Events::doorOpened", QStringLiteral("В дверь позвонили\rОткрыть дверь?"), mb::YesNo | mb::DefaultNo | mb::Question, QStringLiteral("Нежданно")},
        {"shell/events.cpp Events::pranksters", QStringLiteral("Это были шутники"), mb::Critical, QStringLiteral("О-о-от гхады!")},
        {"shell/events.cpp Events::politicianJoke", names::politicianJoke(), mb::Information, names::politicianSurname()},
        {"shell/events.cpp Events::strike", QStringLiteral("К вам пришёл знакомый, чтобы передать наследство от " "пятиюродного прадеда\n\nЭто 2000 рублей!"), mb::Information, QStringLiteral("Наследство!")},
        {"shell/events.cpp Events::strike", QStringLiteral("Это были мужики из управления К\n\nОни нашли у вас пиратский софт и " "заставили выплатить им через банк 1500 рублей!"), mb::Critical, QStringLiteral("Милиция")},
        {"shell/events.cpp Events::strike", QStringLiteral("Вам предложили 70000 рублей нахаляву. Не будем брать, да?"), mb::Question, QStringLiteral("Предложение")},
        {"shell/events.cpp Events::strike", QStringLiteral("А вы, уважаемый игрок, однако, совсем зажрались!\r\n" "70000 рублей нахаляву не берёте..."), mb::Exclamation, QStringLiteral("Жаль")},
        {"shell/menu.cpp MainMenu::open", QStringLiteral("Чтобы доехать до банка, вам необходимо средство передвижения.\n\nСтоимость такси - 800 рублей. Вы хотите взять такси?"), mb::YesNo | mb::Question, QStringLiteral("Взять такси?")},
        {"shell/menu.cpp MainMenu::open", QStringLiteral("У вас пока мало опыта! Вы должны иметь хотя бы 30% опыта!"), mb::Exclamation, QStringLiteral("Не хватает опыта!")},
        {"shell/menu.cpp MainMenu::open", QStringLiteral("Модем в системе не обнаружен"), mb::Exclamation, QStringLiteral("Нет модема")},
        {"shell/startmenu.cpp StartMenu::saveOrLoad", QStringLiteral("В тренировочном уровне эта опция не доступна!"), mb::Exclamation, QStringLiteral("Не трогать")},
        {"shell/startmenu.cpp StartMenu::saveOrLoad", QStringLiteral("Сохранение и загрузка игр пока недоступны."), mb::Exclamation, QStringLiteral("Шпындрик 2005")},
        {"shell/careers_rules.cpp Days::careerStep", QStringLiteral("Вас подняли по званию! Поздравляем!"), mb::Information, QStringLiteral("Сообщение")},
        {"shell/careers_rules.cpp Days::careerStep", QStringLiteral("Вас понизили по званию :("), mb::Critical, QStringLiteral("Сообщение")},
        {"shell/careers_rules.cpp Days::careerStep", QStringLiteral("Ваше настроение и сытость меньше 30%! Если это продолжится до завтра, вас понизят по званию!"), mb::Critical, QStringLiteral("Сообщение")},
        {"shell/clock.cpp GameClock::autosave", QStringLiteral("Автосохранение прошло успешно"), mb::Information, QStringLiteral("Сообщение")},
        {"shell/days.cpp Days::dayChange", QStringLiteral("Вы закончили делать макет своего сайта!"), mb::Information, QStringLiteral("Сообщение")},
        {"shell/days.cpp Days::warnings", QStringLiteral("Вам необходимо немедленно сходить в столовую и вдоволь наесться! Если состояние сытости дойдёт до 0%, то вас ждёт лютая смерть!"), mb::Critical, QStringLiteral("Сообщение")},
        {"shell/days.cpp Days::warnings", QStringLiteral("Вам необходимо немедленно развлечь себя каким-нибудь образом! Если индикатор настроения дойдёт до 0%, то вы повеситесь!"), mb::Critical, QStringLiteral("Сообщение")},
        {"shell/days.cpp Days::hostingFine", QStringLiteral("Ваш сайт чем-то не понравился хостингу, вас оштрафовали на 3000 рублей, погрозя пальчиком"), mb::Critical, QStringLiteral("Сообщение")},
        {"shell/days.cpp Days::hostingFine", QStringLiteral("Ваш сайт, по мнению захостившего вас сервера, содержит запрещённую информацию. С вас взяли штраф - 6000 рублей"), mb::Critical, QStringLiteral("Сообщение")},
        {"shell/days.cpp Days::hostingFine", QStringLiteral("Ха! Ваш сайт закрыли! И ещё штраф за запрещённые файлы - 10000 рублей! А ибо нефиг!"), mb::Critical, QStringLiteral("Сообщение")},
        {"shell/desktop.cpp Desktop::messenger", QStringLiteral("Модем в системе не обнаружен"), mb::Exclamation, QStringLiteral("Сообщение")},
        {"shell/desktop.cpp Desktop::burner", QStringLiteral("На винте у вас должно быть как минимум 5гб разных файлов (меню 'Компьютер' -> 'Другое (в мб)'). Их можно скачать из инета, можно купить некоторые диски (например, с играми или порнухой)"), mb::Exclamation, QStringLiteral("Сообщение")},
        {"shell/desktop.cpp Desktop::burner", QStringLiteral("У вас должен быть CD-RW или DVD-RW привод!"), mb::Exclamation, QStringLiteral("Сообщение")},
        {"shell/desktop.cpp Desktop::webSite", QStringLiteral("Вы либо уже сделали сайт, либо ещё делаете!"), mb::Exclamation, QStringLiteral("Сообщение")},
        {"shell/desktop.cpp Desktop::webSite", QStringLiteral("Вы начали работать над своим сайтом! Вы планируете закончить его через четыре дня!"), mb::Information, QStringLiteral("Сообщение")},
        {"shell/desktop.cpp Desktop::webSite", QStringLiteral("Вам сейчас вломак этим заниматься, потому что нет настроения"), mb::Critical, QStringLiteral("Сообщение")},
        {"shell/events.cpp Events::strike", QStringLiteral("Вы выиграли в лотерее 1000 рублей!"), mb::Information, QStringLiteral("Сообщение")},
        {"shell/events.cpp Events::strike", QStringLiteral("Подходя к дому вы споткнулись и получили открытый перелом " "ноги (т.е кровь и мясо наружу). За лечение в клинике " "заплатите 500 рублев в банк, пока не набежали проценты"), mb::Critical, QStringLiteral("Сообщение")},
        {"shell/events.cpp Events::strike", QStringLiteral("К вам пришёл старый знакомый, с которым вы душевно " "поболтали! Ваше настроение поднялось на 30%"), mb::Information, QStringLiteral("Сообщение")},
        {"shell/events.cpp Events::strike", QStringLiteral("Когда вы прогуливались по рынку, погханые хачи стырили у " "вас из кармана 300 русских рублев!"), mb::Critical, QStringLiteral("Сообщение")},
        {"shell/events.cpp Events::strike", QStringLiteral("Ваша тёща сгорела заживо в своём доме! Ваше настроение " "поднялось до 100%"), mb::Information, QStringLiteral("Сообщение")},
        {"shell/events.cpp Events::strike", QStringLiteral("Ваш друг помер, подовившись свёклой!"), mb::Information, QStringLiteral("Сообщение")},
        {"shell/events.cpp Events::strike", QStringLiteral("Вы нашли на улице кошелёк с 1500 рублей! Кошелёк вам " "удалось загнать ещё за 200 рублей... Так что вы " "заработали сегодня 1700 рублей!"), mb::Information, QStringLiteral("Сообщение")},
        {"shell/events.cpp Events::strike", QStringLiteral("Вы пропили 500 рублей, от этого ваше настроение поднялось " "до 100%"), mb::Information, QStringLiteral("Сообщение")},
        {"shell/events.cpp Events::strike", QStringLiteral("На вас напали гопники и украли все наличные деньги..."), mb::Critical, QStringLiteral("Сообщение")},
        {"shell/events.cpp Events::strike", QStringLiteral("Вам сказали, что вы дурак. Ваше настроение понизилось до " "30%"), mb::Critical, QStringLiteral("Сообщение")},
        {"shell/offers.cpp Offers::deliverEasy", QStringLiteral("Ваше настроение повысилось до 100% от такой хорошей покупки " "в интернет-магазине"), mb::Information, QStringLiteral("Сообщение")},
        {"shell/offers.cpp Offers::deliverEasy", QStringLiteral("Ваше настроение резко упало от такой некачественной покупки " "в интернет-магазине"), mb::Information, QStringLiteral("Сообщение")},
        {"shell/offers.cpp Offers::dostavka", QStringLiteral("Жена не оценила ваш подарок. Она сказала, что это больше " "подойдёт вам."), mb::Critical, QStringLiteral("Сообщение")},
        {"shell/offers.cpp Offers::dostavka", QStringLiteral("Нафиг мне это нужно? Нужно было жене дарить..."), mb::Critical, QStringLiteral("Сообщение")},
        {"shell/offers.cpp Offers::dostavka", QStringLiteral("Жена не оценила ваш подарок"), mb::Critical, QStringLiteral("Сообщение")},
        {"shell/offers.cpp Offers::dostavka", QStringLiteral("Вы не оценили собственный подарок =)"), mb::Critical, QStringLiteral("Сообщение")},
        {"shell/offers.cpp Offers::sideJobSearch", QStringLiteral("Вы нашли халтуру!"), mb::Information, QStringLiteral("Сообщение")},
        {"shell/offers.cpp Offers::sideJobSearch", QStringLiteral("Вы не нашли халтуры, ищите лучше"), mb::Critical, QStringLiteral("Сообщение")},
        {"shell/offers.cpp Offers::bannerContract", QStringLiteral("Ваш рекламодатель прервал с вами договор о баннере на вашем " "сайте"), mb::Critical, QStringLiteral("Сообщение")},
    };
}

// Every row to show: the written ones, then the job refusals, the composed rows and the recorded
// rows.
QList<BoxRow> everyBox()
{
    QList<BoxRow> rows = writtenBoxes();
    // The job board's refusals, each job's requirements at the hardest level.
    FakePlatform fake;
    Game game(fake);
    game.state().shell.settings.difficulty = 3;
    for (int job = 1; job <= JobBoard::JobCount; ++job)
        rows.append({"online/jobboard.cpp JobBoard::apply refusal",
                     QStringLiteral("Вы не можете здесь работать, потому что не удовлетворяете условиям. Для "
                                    "этого у вас должно быть, как минимум:\r\n\r\n") + JobBoard(game).requirements(job),
                     mb::Exclamation, QStringLiteral("Не работаете")});
    // The order of rows sets the shot numbers in everyBoxShowsWhole.
    rows.append(composedBoxes());
    rows.append(recordedBoxes());
    return rows;
}

// Functions that show a text their callers hand in: each call of one is a box of its own,
// and the call inside it is not. `everywhere`: called from other files too.
struct Forwarder {
    // Path relative to the core source directory, as in the row tags.
    const char *file;
    // The function name as boxSites' head pattern captures it from the definition line.
    const char *function;
    // The name a call to the forwarder uses, matched as a whole word followed by "(".
    const char *call;
    bool everywhere;
};
// writeNews counts as a box call in every file; box, news and chat count only within their own
// file.
const Forwarder Forwarders[] = {
    {"game.cpp", "Game::writeNews", "writeNews", true},
    {"city/bank.cpp", "Banking::box", "box", false},
    {"shell/tutorial.cpp", "Tutorial::news", "news", false},
    {"online/story.cpp", "Story::chat", "chat", false},
};

// Every place in the rules that opens a box, as "file function": each call of the
// platform's boxes, of a question, or of a forwarder, named by the file under src/core and
// the function whose body holds it (the last definition that starts a line above it).
QSet<QString> boxSites(const QString &coreDir)
{
    // Direct box calls: the platform's messageBox and inputBox, and calls of ask, agreed or typed
    // on some object.
    static const QRegularExpression opens(QStringLiteral("messageBox\\(|inputBox\\(|\\.ask\\(|\\.agreed\\(|\\.typed\\("));
    // Matches a definition head that starts at column 0. Optional type words come before a name
    // that may be qualified, then "(". From "void Banking::box(const QString &t)" it captures
    // "Banking::box". Indented lines never match, because the first character must be a word
    // character, "&" or "*".
    static const QRegularExpression head(QStringLiteral("^(?:[\\w:<>,&*]+\\s+)*[&*]?((?:\\w+::)*~?\\w+)\\s*\\("));
    QSet<QString> sites;
    QDirIterator it(coreDir, {QStringLiteral("*.cpp")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // The path relative to coreDir, such as "city/bank.cpp", the form the tags use.
        const QString file = QDir(coreDir).relativeFilePath(path);
        // The base pattern plus the forwarders that count in this file. The \b keeps a forwarder's
        // name from matching the tail of a longer identifier.
        QList<QRegularExpression> calls{opens};
        for (const Forwarder &f : Forwarders)
            if (f.everywhere || file == QLatin1String(f.file))
                calls << QRegularExpression(QStringLiteral("\\b%1\\(").arg(QLatin1String(f.call)));
        QFile source(path);
        // A file that cannot be opened adds no sites.
        if (!source.open(QIODevice::ReadOnly | QIODevice::Text))
            continue;
        // The last definition head seen; it holds for every following line until the next head.
        QString function;
        for (const QString &line : QString::fromUtf8(source.readAll()).split(QLatin1Char('\n'))) {
            const QRegularExpressionMatch m = head.match(line);
            // Unindented lines that start with "return" or "namespace" also fit the head pattern,
            // so they are excluded.
            if (m.hasMatch() && !line.startsWith(QLatin1String("return")) && !line.startsWith(QLatin1String("namespace")))
                function = m.captured(1);
            // Calls are searched only in indented lines that are not comments; unindented lines
            // are heads and braces.
            if (!line.startsWith(QLatin1Char(' ')) || line.trimmed().startsWith(QLatin1String("//")))
                continue;
            bool forwarding = false;
            for (const Forwarder &f : Forwarders)
                forwarding = forwarding || (file == QLatin1String(f.file) && function == QLatin1String(f.function));
            if (forwarding)
                continue;
            // Any matching pattern adds "file function". The set keeps one entry however many
            // calls the function holds.
            for (const QRegularExpression &call : calls)
                if (call.match(line).hasMatch())
                    sites << file + QLatin1Char(' ') + function;
        }
    }
    return sites;
}

// A row's site: the first two words of its tag.
QString siteOf(const BoxRow &row)
{
    // For example, "online/mail.cpp Mail::create login" gives "online/mail.cpp Mail::create".
    return QString::fromUtf8(row.where).section(QLatin1Char(' '), 0, 1);
}

// Where a label's text lies inside it, for plain text aligned as the label says.
QStringList labelFaults(const QLabel *l)
{
    QStringList faults;
    // contentsRect is the label less its frame and margins: the room the text must fit.
    const QRect room = l->contentsRect();
    const QFontMetrics fm = l->fontMetrics();
    int wide = 0;
    int high = 0;
    if (l->wordWrap()) {
        // A word wider than the room cannot fit on any line, so each word is measured on its own.
        for (const QString &word : l->text().split(QRegularExpression(QStringLiteral("\\s+"))))
            if (fm.horizontalAdvance(word) > room.width())
                faults << QStringLiteral("word \"%1\" needs %2, has %3").arg(word).arg(fm.horizontalAdvance(word)).arg(room.width());
        // The wrapped text's bounding width, no wider than the room; heightForWidth gives the
        // label's wrapped height.
        wide = std::min(room.width(), fm.boundingRect(room, Qt::TextWordWrap, l->text()).width());
        high = l->heightForWidth(room.width());
    } else {
        // Without wrapping, each "\n" line is measured. The width is the widest line's, and the
        // height is lines times lineSpacing: 3 lines at 17 px spacing need 51 px.
        const QStringList lines = l->text().split(QLatin1Char('\n'));
        for (const QString &line : lines) {
            wide = std::max(wide, fm.horizontalAdvance(line));
            if (fm.horizontalAdvance(line) > room.width())
                faults << QStringLiteral("line \"%1\" needs %2, has %3").arg(line).arg(fm.horizontalAdvance(line)).arg(room.width());
        }
        high = int(lines.size()) * fm.lineSpacing();
    }
    if (high > room.height())
        faults << QStringLiteral("text needs %1 px of height, has %2").arg(high).arg(room.height());
    // The text's rectangle starts at the room's top left, its height capped at the room. Only
    // horizontal alignment then moves it.
    QRect text(room.topLeft(), QSize(wide, std::min(high, room.height())));
    if (l->alignment() & Qt::AlignHCenter)
        text.moveLeft(room.left() + (room.width() - wide) / 2);
    else if (l->alignment() & Qt::AlignRight)
        text.moveRight(room.right());
    // The place of the text, inside every parent, the window and the screen.
    for (const QWidget *up = l->parentWidget(); up; up = up->isWindow() ? nullptr : up->parentWidget()) {
        // The parent's global rectangle, from its origin and size.
        const QRect there(up->mapToGlobal(QPoint(0, 0)), up->size());
        if (!there.contains(QRect(l->mapToGlobal(text.topLeft()), text.size())))
            faults << QStringLiteral("text at %1,%2 %3x%4 outside %5 %6,%7 %8x%9")
                          .arg(l->mapToGlobal(text.topLeft()).x()).arg(l->mapToGlobal(text.topLeft()).y())
                          .arg(text.width()).arg(text.height())
                          .arg(QString::fromLatin1(up->metaObject()->className()))
                          .arg(there.x()).arg(there.y()).arg(there.width()).arg(there.height());
    }
    return faults;
}

// Where the lines a box shows break a number of the text it was given between its digit
// groups ("Накопить 2" over "000 000 рублей"), and any line that is not the text's own:
// the lines are the text's, its line ends kept and only blanks dropped at a break.
QStringList numberCuts(const QString &shown, QString text)
{
    // "\r\n" and lone "\r" both become "\n", so the text can be compared line by line with the
    // shown text, which breaks at "\n".
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList faults;
    const QStringList lines = shown.split(QLatin1Char('\n'));
    // The position in the text where the next shown line must start.
    qsizetype at = 0;
    for (qsizetype k = 0; k < lines.size(); ++k) {
        const QString &line = lines.at(k);
        // Each shown line must be the exact next slice of the text. The first mismatch is reported
        // and ends the check.
        if (text.mid(at, line.size()) != line) {
            faults << QStringLiteral("line \"%1\" is not the text's").arg(line);
            break;
        }
        at += line.size();
        // On the last line, or at a line end of the text's own, the line end is stepped over.
        // Otherwise the break came from wrapping.
        if (k + 1 == lines.size() || (at < text.size() && text.at(at) == QLatin1Char('\n'))) {
            ++at;
            continue;
        }
        // At a wrap, the blanks it dropped are skipped. A line ending in a digit, followed after
        // at least one blank by another digit, means a number was split. In "сумма 1 000",
        // breaking after "сумма 1" is reported.
        qsizetype next = at;
        while (next < text.size() && text.at(next) == QLatin1Char(' '))
            ++next;
        if (next > at && !line.isEmpty() && line.back().isDigit() && next < text.size() && text.at(next).isDigit())
            faults << QStringLiteral("number cut after \"%1\"").arg(line);
        // The next shown line must start after the dropped blanks.
        at = next;
    }
    return faults;
}

// The width a title bar needs for `title`: the title in the application's title-bar font,
// bold as window managers draw it, and the box's allowance for the bar's icon and buttons.
int titleNeed(const QString &title)
{
    // The application's font for the QMdiSubWindowTitleBar class, made bold and measured, plus the
    // box's fixed allowance.
    QFont bold = QApplication::font("QMdiSubWindowTitleBar");
    bold.setBold(true);
    return QFontMetrics(bold).horizontalAdvance(title) + ui::GameBox::TitleBarAllowance;
}

// What a box shows cut: its texts, its field, its buttons, its title and the box on the
// screen.
QStringList boxFaults(QDialog *box)
{
    QStringList faults;
    // The available geometry leaves out the parts of the screen the desktop keeps for itself.
    const QRect screen = box->screen()->availableGeometry();
    // As wide as its title needs, or as the screen lets it be, less the frame's edges.
    const int titleWide = std::min(titleNeed(box->windowTitle()), screen.width() - 16);
    if (box->width() < titleWide)
        faults << QStringLiteral("box %1 px wide, its title needs %2").arg(box->width()).arg(titleWide);
    // Whatever titleBarFault reports for the box's title bar is added as it is.
    if (const QString fault = titleBarFault(box); !fault.isEmpty())
        faults << fault;
    // frameGeometry includes the window frame, so the whole box must lie on the available screen.
    if (!screen.contains(box->frameGeometry()))
        faults << QStringLiteral("box %1,%2 %3x%4 off the screen %5x%6")
                      .arg(box->frameGeometry().x()).arg(box->frameGeometry().y())
                      .arg(box->frameGeometry().width()).arg(box->frameGeometry().height())
                      .arg(screen.width()).arg(screen.height());
    // The widget's global rectangle must lie in both the box's and the screen's.
    auto inside = [&](QWidget *w, const QString &what) {
        const QRect r(w->mapToGlobal(QPoint(0, 0)), w->size());
        if (!QRect(box->mapToGlobal(QPoint(0, 0)), box->size()).contains(r) || !screen.contains(r))
            faults << what + QStringLiteral(" outside the box or the screen");
    };
    // Only visible labels are checked. A label holding a pixmap is the icon and is checked only
    // for its place.
    for (QLabel *l : box->findChildren<QLabel *>()) {
        if (!l->isVisible())
            continue;
        if (!l->pixmap().isNull()) {
            inside(l, QStringLiteral("icon"));
            continue;
        }
        faults << labelFaults(l);
        inside(l, QStringLiteral("text"));
    }
    // The field's room is the style's contents rectangle for a sunken line edit, less its text
    // margins and a further 2 px on each side and 1 px top and bottom.
    for (QLineEdit *e : box->findChildren<QLineEdit *>()) {
        QStyleOptionFrame opt;
        opt.initFrom(e);
        opt.rect = e->contentsRect();
        opt.lineWidth = e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, e) : 0;
        opt.state |= QStyle::State_Sunken;
        const QRect room = e->style()->subElementRect(QStyle::SE_LineEditContents, &opt, e)
                               .marginsRemoved(e->textMargins())
                               .adjusted(2, 1, -2, -1);
        // displayText is the text as the field draws it.
        const int need = e->fontMetrics().horizontalAdvance(e->displayText());
        if (need > room.width())
            faults << QStringLiteral("field \"%1\" needs %2, has %3").arg(e->displayText()).arg(need).arg(room.width());
        inside(e, QStringLiteral("field"));
    }
    // A button's room is the style's contents rectangle. An icon moves the left edge by its width
    // plus 4.
    for (QPushButton *b : box->findChildren<QPushButton *>()) {
        QStyleOptionButton opt;
        opt.initFrom(b);
        opt.text = b->text();
        QRect room = b->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, b);
        if (!b->icon().isNull())
            room.setLeft(room.left() + b->iconSize().width() + 4);
        if (b->fontMetrics().horizontalAdvance(b->text()) > room.width())
            faults << QStringLiteral("button \"%1\" cut").arg(b->text());
        inside(b, QStringLiteral("button ") + b->text());
    }
    return faults;
}

} // namespace

class TestBoxes : public WindowTest {
    Q_OBJECT
private slots:
    void init() { setUp(); }
    void cleanup() { tearDown(); }

    // Every box the game opens, at its longest, shows each of its lines whole inside it,
    // its field shows the longest answer whole, and the box lies on the screen.
    void everyBoxShowsWhole()
    {
        // Logs the screen size and ratio, so failure output tells which screen was used.
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        qInfo("screen %dx%d at ratio %g", screen.width(), screen.height(), QGuiApplication::primaryScreen()->devicePixelRatio());
        // The real Qt platform opens the game's real dialogs over the main window, unlike the
        // fake.
        ui::QtPlatform platform;
        platform.setMainWindow(windows->frmGame);
        windows->frmGame->show();
        QStringList faults;
        int shown = 0;
        for (const BoxRow &row : everyBox()) {
            // The check is handed to then before the blocking call below opens the box. It runs
            // with the box as the active modal widget, and hiding the box lets that call return.
            then([&] {
                auto *box = qobject_cast<QDialog *>(QApplication::activeModalWidget());
                QVERIFY(box);
                ++shown;
                // An input box gets the longest typed text in its field before it is measured.
                if (row.input)
                    if (auto *e = box->findChild<QLineEdit *>())
                        e->setText(row.typed);
                QStringList cut = boxFaults(box);
                // Each text label is compared with the row's own text for split numbers and lines
                // not its own.
                for (QLabel *l : box->findChildren<QLabel *>())
                    if (l->pixmap().isNull())
                        cut << numberCuts(l->text(), row.text);
                for (const QString &f : std::as_const(cut))
                    faults << QStringLiteral("%1 \"%2\": %3").arg(QString::fromLatin1(row.where), row.title, f);
                // Shots are numbered with three digits in the order shown: every-001.png,
                // every-002.png and so on.
                saveShot(box, QStringLiteral("every-%1.png").arg(shown, 3, 10, QLatin1Char('0')));
                box->hide();
            });
            if (row.input)
                platform.inputBox(row.text, row.title, row.initial);
            else
                platform.messageBox(row.text, row.style, row.title);
        }
        // More than 180 boxes must have been shown; a shrunken table fails here.
        QVERIFY(shown > 180);
        // Every fault is printed before the test fails, so one run lists all cut boxes.
        for (const QString &f : faults)
            qWarning("%s", qPrintable(f));
        QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 boxes cut").arg(faults.size())));
    }

    // The table holds every box the rules open: each call that opens one is named by a
    // row's tag, and each tag names such a call.
    void everyBoxHasARow()
    {
        // CORE_SOURCE_DIR comes from the build and names the rules' source directory.
        const QSet<QString> sites = boxSites(QStringLiteral(CORE_SOURCE_DIR));
        // A wrong directory would find few or no sites; this floor catches that.
        QVERIFY(sites.size() > 100);
        QSet<QString> tagged;
        for (const BoxRow &row : everyBox())
            tagged << siteOf(row);
        // missing: sites in the source with no row. stale: tags that name no site. Both are sorted
        // for stable messages.
        QStringList missing = (sites - tagged).values();
        QStringList stale = (tagged - sites).values();
        missing.sort();
        stale.sort();
        QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("boxes without a row: ") + missing.join(QStringLiteral("; "))));
        QVERIFY2(stale.isEmpty(), qPrintable(QStringLiteral("rows naming no box: ") + stale.join(QStringLiteral("; "))));
    }

    // Each box icon is the game's own picture, drawn from its vector source at the
    // screen's pixel ratio (twice its size at scale 2); the input box has no icon, and no
    // button of any box carries one.
    void iconsAreTheGamesOwn_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<QString>("picture");
        QTest::newRow("information") << int(mb::Information) << QStringLiteral("BoxInformation");
        QTest::newRow("question") << int(mb::Question | mb::YesNo) << QStringLiteral("BoxQuestion");
        QTest::newRow("exclamation") << int(mb::Exclamation | mb::OkCancel) << QStringLiteral("BoxExclamation");
        QTest::newRow("critical") << int(mb::Critical) << QStringLiteral("BoxCritical");
        // mb::Ok alone names no icon kind, so the box shows none.
        QTest::newRow("none") << int(mb::Ok) << QString();
        // -1 selects the input box.
        QTest::newRow("input box") << -1 << QString();
    }
    void iconsAreTheGamesOwn()
    {
        QFETCH(int, style);
        QFETCH(QString, picture);
        ui::QtPlatform platform;
        platform.setMainWindow(windows->frmGame);
        then([&] {
            auto *box = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            QVERIFY(box);
            QList<QLabel *> icons;
            for (QLabel *l : box->findChildren<QLabel *>())
                if (!l->pixmap().isNull())
                    icons << l;
            for (QPushButton *b : box->findChildren<QPushButton *>())
                QVERIFY2(b->icon().isNull(), qPrintable(b->text()));
            // The shot's name carries the style and the pixel ratio.
            const QString shot = QStringLiteral("box-%1-x%2.png").arg(style).arg(box->devicePixelRatioF());
            saveShot(box, shot);
            // Hidden before the checks, so an early return from a failed check still lets the box
            // call return.
            box->hide();
            if (picture.isEmpty()) {
                QVERIFY(icons.isEmpty());
                return;
            }
            QCOMPARE(icons.size(), 1);
            QLabel *icon = icons.first();
            // The icon label's "picture" property names the art it was drawn from.
            QCOMPARE(icon->property("picture").toString(), picture);
            QVERIFY(ui::Art::path(ui::ArtKind::Icon, picture).endsWith(QLatin1String(".svg")));
            const qreal ratio = box->devicePixelRatioF();
            const QPixmap shown = icon->pixmap();
            QCOMPARE(shown.devicePixelRatio(), ratio);
            // At ratio 2 the pixmap is 64x64 device pixels.
            QCOMPARE(shown.size(), QSize(32, 32) * ratio);
            // Pixel for pixel the same as Art::pixmap at that size and ratio.
            QCOMPARE(shown.toImage(), ui::Art::pixmap(ui::ArtKind::Icon, picture, QSize(32, 32), ratio).toImage());
        });
        if (style < 0)
            platform.inputBox(QStringLiteral("Какой у вас будет логин?"), QStringLiteral("Выбор логина"), QStringLiteral("vasya"));
        else
            platform.messageBox(QStringLiteral("У вас нет таких денег!"), style, QStringLiteral("Не хватает денег!"));
    }

    // What Enter and Esc answer in each kind of box, and the buttons it shows.
    void keysAnswerAsTheStyleSays_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<QStringList>("buttons");
        QTest::addColumn<int>("enter");
        QTest::addColumn<int>("escape");
        // A box with one OK button answers OK to both Enter and Esc.
        QTest::newRow("OK") << int(mb::Ok | mb::Information) << QStringList{QStringLiteral("ОК")} << int(mb::AnswerOk)
                            << int(mb::AnswerOk);
        QTest::newRow("OK/Cancel") << int(mb::OkCancel | mb::Question) << QStringList{QStringLiteral("ОК"), QStringLiteral("Отмена")}
                                   << int(mb::AnswerOk) << int(mb::AnswerCancel);
        // A Yes/No box takes no Esc: it stays open until a button answers (-1).
        QTest::newRow("Yes/No") << int(mb::YesNo | mb::Question) << QStringList{QStringLiteral("Да"), QStringLiteral("Нет")}
                                << int(mb::AnswerYes) << -1;
        QTest::newRow("Yes/No, No default") << int(mb::YesNo | mb::DefaultNo | mb::Question)
                                            << QStringList{QStringLiteral("Да"), QStringLiteral("Нет")} << int(mb::AnswerNo)
                                            << -1;
    }
    void keysAnswerAsTheStyleSays()
    {
        QFETCH(int, style);
        QFETCH(QStringList, buttons);
        QFETCH(int, enter);
        QFETCH(int, escape);
        ui::QtPlatform platform;
        platform.setMainWindow(windows->frmGame);
        // Each key gets a fresh box; the pair gives the key and the answer expected from it.
        for (const auto &[key, expected] : {std::pair{Qt::Key_Return, enter}, std::pair{Qt::Key_Escape, escape}}) {
            QStringList captions;
            // The init-capture copies key, because a structured binding cannot be named in a
            // lambda capture under older standards.
            then([&, key = key] {
                QWidget *box = QApplication::activeModalWidget();
                QVERIFY(box);
                for (QPushButton *b : box->findChildren<QPushButton *>())
                    captions << b->text();
                // The key goes to the focused widget, or to the box when nothing has focus.
                QTest::keyClick(box->focusWidget() ? box->focusWidget() : box, key);
                // For a box that takes no Esc, the box must stay open after Esc and after close().
                // Return then ends it, so the call returns the Enter answer.
                if (expected < 0) {
                    QVERIFY(box->isVisible());
                    box->close();   // the close box does nothing either
                    QVERIFY(box->isVisible());
                    QTest::keyClick(box->focusWidget() ? box->focusWidget() : box, Qt::Key_Return);
                }
            });
            QCOMPARE(platform.messageBox(QStringLiteral("В дверь позвонили\rОткрыть дверь?"), style, QStringLiteral("Нежданно")),
                     expected < 0 ? enter : expected);
            QCOMPARE(captions, buttons);
        }
        // Enter in an input box's field takes the text, Esc cancels.
        then([] { QTest::keyClick(QApplication::activeModalWidget()->findChild<QLineEdit *>(), Qt::Key_Return); });
        QCOMPARE(platform.inputBox(QStringLiteral("Какой у вас будет логин?"), QString(), QStringLiteral("vasya")),
                 std::optional<QString>(QStringLiteral("vasya")));
        then([] { QTest::keyClick(QApplication::activeModalWidget()->findChild<QLineEdit *>(), Qt::Key_Escape); });
        QCOMPARE(platform.inputBox(QStringLiteral("Какой у вас будет логин?"), QString(), QStringLiteral("vasya")),
                 std::nullopt);
    }

    // A box whose Esc and close box answer nothing asks for a title bar without a close
    // function, so the window manager offers no close box; the other boxes keep theirs.
    void onlyAnsweringBoxesOfferClosing_data()
    {
        QTest::addColumn<int>("style");   // -1: the input box
        QTest::addColumn<bool>("closes");
        QTest::newRow("OK") << int(mb::Ok | mb::Information) << true;
        QTest::newRow("OK/Cancel") << int(mb::OkCancel | mb::Question) << true;
        QTest::newRow("Yes/No") << int(mb::YesNo | mb::Question) << false;
        QTest::newRow("Yes/No, No default") << int(mb::YesNo | mb::DefaultNo | mb::Question) << false;
        QTest::newRow("input box") << -1 << true;
    }
    void onlyAnsweringBoxesOfferClosing()
    {
        QFETCH(int, style);
        QFETCH(bool, closes);
        ui::QtPlatform platform;
        platform.setMainWindow(windows->frmGame);
        then([&] {
            QWidget *box = QApplication::activeModalWidget();
            QVERIFY(box);
            const Qt::WindowFlags flags = box->windowFlags();
            // Hidden first, so the call below returns even if a check fails.
            box->hide();
            // The window type must be a plain dialog, with a title bar.
            QCOMPARE(flags & Qt::WindowType_Mask, Qt::Dialog);
            QVERIFY(flags & Qt::WindowTitleHint);
            QCOMPARE(bool(flags & Qt::WindowCloseButtonHint), closes);
            // Without the customize hint Qt gives a dialog its close function back.
            QCOMPARE(bool(flags & Qt::CustomizeWindowHint), !closes);
        });
        if (style < 0)
            platform.inputBox(QStringLiteral("Какой у вас будет логин?"), QStringLiteral("Выбор логина"), QStringLiteral("vasya"));
        else
            platform.messageBox(QStringLiteral("В дверь позвонили\rОткрыть дверь?"), style, QStringLiteral("Нежданно"));
    }

    // A title longer than the screen widens the box up to the screen's available width,
    // past the three quarters its text takes, and no further.
    void aLongTitleWidensTheBoxToTheScreen()
    {
        ui::QtPlatform platform;
        platform.setMainWindow(windows->frmGame);
        windows->frmGame->show();
        then([&] {
            auto *box = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            QVERIFY(box);
            const QRect screen = box->screen()->availableGeometry();
            const QRect frame = box->frameGeometry();
            box->hide();
            QVERIFY(screen.contains(frame));
            QVERIFY2(frame.width() > screen.width() * 3 / 4, qPrintable(QString::number(frame.width())));
        });
        // A title of 200 wide letters exceeds any screen. The box must widen past three quarters
        // of the screen's available width and still lie on it.
        platform.messageBox(QStringLiteral("Модем в системе не обнаружен"), mb::Exclamation, QString(200, QChar(0x0416)));
    }

    // A line longer than the room breaks between words, a word longer than the room inside
    // itself; nothing is lost but the blanks at a break.
    void linesWrapInsideTheRoom_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("letters");   // the room, in widths of "0"
        QTest::addColumn<QString>("shown");
        QTest::newRow("fits") << QStringLiteral("12 45") << 5 << QStringLiteral("12 45");
        QTest::newRow("between words") << QStringLiteral("12 45 78") << 5 << QStringLiteral("12 45\n78");
        QTest::newRow("inside a word") << QStringLiteral("1234567890") << 4 << QStringLiteral("1234\n5678\n90");
        QTest::newRow("leading blanks kept") << QStringLiteral("  12 45") << 5 << QStringLiteral("  12\n45");
        QTest::newRow("empty lines kept") << QStringLiteral("12\n\n45 78") << 5 << QStringLiteral("12\n\n45 78");
    }
    void linesWrapInsideTheRoom()
    {
        QFETCH(QString, text);
        QFETCH(int, letters);
        QFETCH(QString, shown);
        const QFontMetrics fm(ui::gameFont(12));
        // The room is "letters" widths of "0". With 5 and "12 45 78", "12 45" fits and "78" moves
        // to the next line.
        QCOMPARE(ui::GameBox::wrapped(text, fm, letters * fm.horizontalAdvance(QLatin1Char('0'))), shown);
    }

    // A blank between two digits parts a number's digit groups: the line breaks before the
    // number, and between its groups only when the number is longer than a line.
    void numbersKeepWhole_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("room");   // a text as wide as the room
        QTest::addColumn<QString>("shown");
        QTest::newRow("before the number") << QStringLiteral("Накопить 2 000 000 рублей") << QStringLiteral("Накопить 2 00")
                                           << QStringLiteral("Накопить\n2 000 000\nрублей");
        QTest::newRow("longer than a line") << QStringLiteral("Это 1 000 000 000 000") << QStringLiteral("1 000 000")
                                            << QStringLiteral("Это\n1 000 000\n000 000");
        QTest::newRow("a digit and a word") << QStringLiteral("за 5 дней") << QStringLiteral("за 5 д") << QStringLiteral("за 5\nдней");
        QTest::newRow("a word and a digit") << QStringLiteral("дней 5 за") << QStringLiteral("дней 5") << QStringLiteral("дней 5\nза");
    }
    void numbersKeepWhole()
    {
        QFETCH(QString, text);
        QFETCH(QString, room);
        QFETCH(QString, shown);
        const QFontMetrics fm(ui::gameFont(12));
        // The room is the width of the "room" text. "Накопить 2 00" lets "Накопить 2" fit but not
        // the whole number, so the line breaks before the number.
        QCOMPARE(ui::GameBox::wrapped(text, fm, fm.horizontalAdvance(room)), shown);
    }
};

QTEST_MAIN(TestBoxes)
#include "test_ui_boxes.moc"
