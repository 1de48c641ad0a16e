/*
 * Plays the messenger story. The number in the search box picks the dating contact, the hack group
 * or a random refusal. Each contact advances through string marks kept in Online: datingTag,
 * groupTag, memberTag and consoleFlag. A conversation is one message box of joined lines, often
 * followed by a box of the player's thoughts. Each step can unlock search categories, fill the
 * login boxes, set a mail letter, start an install or add money. The dating line ends in marriage,
 * which moves the calendar two months.
 */
#include "story.h"

#include "../game.h"
#include "../names.h"
#include "../shell/offers.h"
#include "../text.h"

namespace core {

namespace {

// Caption of the boxes holding the player's thoughts.
const QString Thoughts = QStringLiteral("Размышления");

// The hosting address as a web link, quoted in the group's talk.
QString hostingWeb() { return QStringLiteral("http://") + names::hostingAddress(); }

} // namespace

// Levels 1 to 3 need level million; for example, 2 needs 2000000. Any other level gives 0. The
// cast comes before the multiplication.
qint64 Story::moneyNeeded(int level) { return level >= 1 && level <= 3 ? qint64(level) * 1000000 : 0; }

void Story::chat(const QStringList &lines, int icon)
{
    // All lines go into one box, separated by CRLF, under a single caption. Only the icon varies
    // by caller.
    m_game.platform().messageBox(lines.join(QStringLiteral("\r\n")), icon, QStringLiteral("Разговор"));
}

const QStringList &Story::addedCategories()
{
    // Order matters: entry 0 is added after the first dating talk, and entries 1 and 2 after the
    // marriage.
    static const QStringList categories{QStringLiteral("Общение в сети"), QStringLiteral("Разное"),
                                        QStringLiteral("Железо")};
    return categories;
}

void Story::addCategory(const QString &category)
{
    QStringList &list = m_game.state().online.searchCategories;
    // No duplicates, so a repeated talk never lists a category twice.
    if (!list.contains(category))
        list << category;
}

void Story::search()
{
    // Only exact matches reach a contact. notifyChanged follows every branch, refusals included.
    const QString t = m_game.state().online.icqFind;
    if (t == names::datingUin())
        dating();
    else if (t == names::groupUin())
        group();
    else
        refusal();
    m_game.notifyChanged();
}

void Story::reminderRead()
{
    Online &o = m_game.state().online;
    // After the marriage the reminder does nothing.
    if (o.datingTag == QStringLiteral("2"))
        return;
    IcqView &v = m_game.session().icq;
    // Fills the messenger's log-in boxes with the six-digit number and its password, and records
    // the same pair as stolen.
    v.pass = names::sixDigitPassword();
    v.uin = names::sixDigitUin();
    o.stolenUin = names::sixDigitUin();
    o.stolenUinPassword = names::sixDigitPassword();
}

// --- The dating contact ---------------------------------------------------------------------

void Story::dating()
{
    Game &g = m_game;
    Online &o = g.state().online;
    Platform &p = g.platform();
    // First talk: the mark goes from empty to "1", and the first added category is unlocked.
    if (o.datingTag.isEmpty()) {
        o.datingTag = QStringLiteral("1");
        const QString mail = names::mailDomain();
        chat({QStringLiteral("- Привет, я ") + g.shell().settings.playerName,
              QStringLiteral("- Привет. А ты, наверное, с сайта ") + names::friendsAddress()
                  + QStringLiteral(" узнал обо мне?"),
              QStringLiteral("- Да, а как ты догадалась? :)"),
              QStringLiteral("- Просто я именно для этих целей установила себе ICQ. Отличная вещь."),
              QStringLiteral("- Точно. Приезжай ко мне сейчас на хату!"),
              QStringLiteral("- Ну что ты, например, можешь рассказать о себе хорошего?"),
              QStringLiteral("- Я ваще чиста крутой перец! И ещё супер охренеть крутой хакер!"),
              QStringLiteral("- Хакер! Как романтично! Я слышала о шпындриках. А что ты умеешь делать?"),
              QStringLiteral("- Я умею угонять красивые шестизначные ICQ уины! Хочешь, для тебя угоню?"),
              QStringLiteral("- Как интересно! А что такое угонять?"),
              QStringLiteral("- Ну... это... короче хочешь себе такой?"),
              QStringLiteral("- Конечно!"),
              QStringLiteral("- Тогда ко мне домой поедем!"),
              QStringLiteral("У меня договорим..."),
              QStringLiteral("- Хм... посмотрим :)")});
        p.messageBox(
            QStringLiteral("Вот блин... кто вас, уважаемый игрок, за язык тянул такое сказать!? Вы вообще, как "
                           "разговариваете с девушками?! Нехорошо. Теперь для неё надо шестизнак париться тырить... "
                           "ну ничего, пригодиться!\r\n\r\nЗначит пароль от шестизнака перебирать не получиться. "
                           "Владелец всё равно сможет напомнить свой пароль на e-mail, т.к вы не сможете удалить "
                           "primary e-mail, если захватите уин перебором, он всегда будет привязан к e-mail'у. А что "
                           "если взломать сам этот primary e-mail и напомнить туда ''забытый'' пароль от его уина, "
                           "получив к нему доступ?! Хорошая идея! Идеальный вариант, если этот ящик находиться на "
                           "бесплатном сервере ")
                + mail
                + QStringLiteral(", там, как мне друг сказал, у них никакой защиты от перебора нет. Но как найти "
                                 "шестизначный уин, primary e-mail которого с доменом ")
                + mail
                + QStringLiteral("? Для этого потребуется ещё одна вещь, помимо переборщика. База primary "
                                 "e-mail'ов. Надо зайти на ")
                + names::hackToolsAddress()
                + QStringLiteral(", может там появилось что-нибудь новое? Также надо поискать новые сайты на ")
                + names::searchAddress(),
            mb::Information, Thoughts);
        addCategory(addedCategories()[0]);
    } else if (o.datingTag == QStringLiteral("1")) {
        // The second talk checks the number in the log-in box, not the password. Any other number
        // only shows the thought and leaves the mark at "1".
        if (g.session().icq.uin != names::sixDigitUin()) {
            p.messageBox(QStringLiteral("Нет, надо с ней говорить обязательно с шестизнака!"), mb::Exclamation,
                         Thoughts);
            return;
        }
        marriage();
    } else {
        // Any mark other than empty or "1", such as "2" after the marriage, answers as an unknown
        // number.
        p.messageBox(QStringLiteral("Уин не найден"), mb::Critical, QStringLiteral("Не найден"));
    }
}

void Story::marriage()
{
    Game &g = m_game;
    Online &o = g.state().online;
    chat({QStringLiteral("- Привет, это опять я!"),
          QStringLiteral("- 666666, это ты хочешь мне подарить?"),
          QStringLiteral("- Да"),
          QStringLiteral("- Ну спасибо! Мне тут сказали, что такие шестизнаки огромных денег стоят."),
          QStringLiteral("- Это да, а я тебе бесплатно дарю. Ну что, встретимся?"),
          QStringLiteral("- Давай, где?"),
          QStringLiteral("- Ну как тебе удобно?"),
          QStringLiteral("- Давай в 8.00 около метро Duzi?"),
          QStringLiteral("- До встречи")});
    g.platform().messageBox(
        QStringLiteral("Потом вы значит встретились и полюбили друг друга с первого взгляда... но я вам не "
                       "какой-нибудь там херописатель-сентименталист, чтобы всё это красиво описывать, а автор "
                       "игры. Так что с этого момента радости в вашей жизни будет намного меньше.\r\n\r\nВ общем, "
                       "прошло два месяца, вы сначала поженились, а потом только рассказали ей про свой дерзкий "
                       "план и, если что, то пусть вас оправдывает. Ну она конечно охренела, но согласилась... "
                       "Короче теперь у вас есть жена, она не будет приносить доход, на неё надо будет постоянно "
                       "тратить деньги, также ей придётся дарить подарки из онлайн-магазина (попробуйте найти "
                       "такой из запроса на ")
            + names::searchAddress()
            + QStringLiteral("), либо давать ей ДОПОЛНИТЕЛЬНЫЕ деньги, поддерживая отношения. При плохих "
                             "отношениях у вас будет ежедневно падать настроение. ПОИЩИТЕ ТАКЖЕ ДРУГИЕ сайты "
                             "через поисковик. Проверьте, не обновились ли сайты-файловые архивы?!"),
        mb::Information, QStringLiteral("Далее"));
    // The stolen number is cleared, so the group's check for a stolen 10000 fails until another
    // theft. The log-in boxes return to the player's own number.
    o.datingTag = QStringLiteral("2");
    o.stolenUin.clear();
    IcqView &v = g.session().icq;
    v.pass = names::playerPassword();
    v.uin = names::ownUin();
    g.shell().hackerHintState = 1;
    // The wife figure starts at "100".
    g.figures().wife = QStringLiteral("100");
    twoMonthsPass();
    addCategory(addedCategories()[1]);
    addCategory(addedCategories()[2]);
}

// Only the calendar moves: no salary, bill, need or event of the skipped months.
void Story::twoMonthsPass()
{
    Clock &c = m_game.shell().clock;
    // Months 11 and 12 wrap to 1 and 2 of the next year. The year is two digits, so 99 becomes 0.
    if (c.month > 10) {
        c.year = (c.year + 1) % 100;
        c.month -= 10;
    } else {
        c.month += 2;
    }
}

// --- The hack group -------------------------------------------------------------------------

void Story::group()
{
    Game &g = m_game;
    Online &o = g.state().online;
    Platform &p = g.platform();
    const QString name = g.shell().settings.playerName;
    // The group answers only at difficulty 3 and when the wife figure is not "-". Otherwise its
    // status is do-not-disturb, with no mark changed.
    if (g.shell().settings.difficulty != 3 || g.figures().wife == QStringLiteral("-")) {
        p.messageBox(QStringLiteral("Статус - не беспокоить"), mb::Critical, QStringLiteral("Не беспокоить"));
        return;
    }
    // First talk: sets the mark and returns, so the steps below wait for the next search.
    if (o.groupTag != QStringLiteral("1")) {
        chat({QStringLiteral("- Привет"),
              QStringLiteral("- Здорово, ты кто?"),
              QStringLiteral("- Я ") + name + QStringLiteral(", в вашу группу вступить реально?"),
              QStringLiteral("- Ну в общем да, реально. Что ты умеешь?"),
              QStringLiteral("- Ну вот, например, шестизначные уины угонять."),
              QStringLiteral("- А чё на девятизнаке тогда сидишь?"),
              QStringLiteral("- Я угнал один, жене подарил. Теперь собираюсь себе стырить."),
              QStringLiteral("- Ну шестизнаки купить можно. Так что угони пятизнак, тогда я тебе поверю и возьму в "
                             "нашу команду. Только зачем тебе это?"),
              QStringLiteral("- Я собираюсь взломать Пентагон! Мне нужна ваша помощь!"),
              QStringLiteral("- Парень, ты дурак?"),
              QStringLiteral("- Нет"),
              QStringLiteral("- Ладно... угонишь уин 10000, берём без разговора."),
              QStringLiteral("- Ну до встречи")});
        p.messageBox(QStringLiteral("Значит мне нужно угнать уин 10000. Пароли от пятизнаков на e-mail не "
                                    "высылаются, поэтому старый способ не прокатит, нужно взламывать перебором "
                                    "паролей.\r\n\r\nНадо зайти на ")
                         + names::hackToolsAddress()
                         + QStringLiteral(", может там для этого появились проги какие-нибудь?!"),
                     mb::Information, Thoughts);
        o.groupTag = QStringLiteral("1");
        return;
    }
    bool numeric = false;
    // The stolen number must parse as an integer equal to 10000. Text that does not parse fails
    // the same way as another number.
    const qint64 stolen = o.stolenUin.toLongLong(&numeric);
    if (!numeric || stolen != 10000) {
        chat({QStringLiteral("- Что, ты уже взломал уин 10000?"), QStringLiteral("- Нет пока"),
              QStringLiteral("- Значит ПОКА нам и не о чем разговаривать")},
             mb::Exclamation);
        return;
    }
    if (o.memberTag != QStringLiteral("1")) {
        // The stolen number must also be the one in the messenger's log-in box. Otherwise the
        // group asks for proof and membership waits.
        if (g.session().icq.uin != o.stolenUin) {
            chat({QStringLiteral("- Ну как дела?"), QStringLiteral("- Всё, я угнал пятизнак. Берёте?"),
                  QStringLiteral("- Что-то мне не верится. Ну напиши мне сейчас что-нибудь со своего пятизнака!")});
            return;
        }
        chat({QStringLiteral("- Ну что?"),
              QStringLiteral("- Да уж, ты и вправду крут. Мы тебя берём. Что ты там хотел ломать?"),
              QStringLiteral("- Пентагон. Серьёзно."),
              QStringLiteral("- Нда... Ну удачи тебе, ") + name + QStringLiteral("!"),
              QStringLiteral("- Вы мне поможете?"),
              QStringLiteral("- Мы не хотим сидеть за решёткой, так что тебе придётся самому это делать :), я могу "
                             "помочь тебе эксплоитами, которые мне достаются бесплатно, а также я могу тебе помочь с "
                             "информацией о их серверах."),
              QStringLiteral("- Ну давай, жду."),
              QStringLiteral("- Я тебе её на мыло скину, ок?"),
              QStringLiteral("- Давай: ") + o.mailLogin + QLatin1Char('@') + names::mailDomain(),
              QStringLiteral("- Ну всё пока. Просканирую и напишу. Сразу сейчас проверь ящик. И ещё: тебе нужны "
                             "левые номера кред? Если да, то стучись периодически в асю, финансовая момощь, я так "
                             "полагаю, тебе тоже пригодится, ибо поймают они тебя наверняка. Кстати, появился новый "
                             "сервер для хостинга, рекомендую посмотреть - ")
                  + hostingWeb()
                  + QStringLiteral(" вроде. Точно не помню названия, поищи в поисковике, думаю тебе он пригодится"),
              QStringLiteral("- ОК")});
        // Sets the letter the mailbox shows; memberTag then marks membership.
        o.mailLetter = QStringLiteral("Привет,") + name
                       + QStringLiteral("!\r\nЯ всё сделал, как ты просил. Результаты в аттаче.");
        o.memberTag = QStringLiteral("1");
        return;
    }
    // Once a member, a consoleFlag of "0" leads to the exploit talk. Any other value leads to the
    // monthly card.
    if (o.consoleFlag == QStringLiteral("0"))
        exploit();
    else
        card();
}

void Story::exploit()
{
    Game &g = m_game;
    // More than half a gigabyte free: the space rounds to at least one whole gigabyte.
    if (g.figures().discHalves < 2) {
        g.platform().messageBox(
            QStringLiteral("Вам бы сначала места на винте лишних пару гигабайтов, а потом эксплоит просить!"),
            mb::Exclamation, QStringLiteral("Нет места"));
        return;
    }
    chat({QStringLiteral("- Извини, нет пока новых кред."),
          QStringLiteral("- Да мне не креды... слушай, ты говорил, что можешь достать любой эксплоит..."),
          QStringLiteral("- Ну не любой... а что тебе нужно?"),
          QStringLiteral("- Там уязвимость в Windows Help!"),
          QStringLiteral("- Ты шутишь что-ли? У них что-ли Windows 95 непропатченный стоит?"),
          QStringLiteral("- Видимо да"),
          QStringLiteral("- Ну если ты не путаешь, то я тебе сейчас отправлю для него эксплоит. Тебе нужен будет "
                         "компилятор C++"),
          QStringLiteral("- Я знаю, давай")});
    // The flag becomes "3", so later group talks go to card. The install fields are set before the
    // install offer is shown and the clock advanced.
    g.state().online.consoleFlag = QStringLiteral("3");
    g.shell().installJob = 32;
    g.shell().installMinutes = 60;
    g.offers().showInstall();
    g.offers().advanceClock();
}

void Story::card()
{
    Game &g = m_game;
    Shell &sh = g.shell();
    // One card per newMonth flag. The flag is cleared before the draw, so a blocked card still
    // uses up the month.
    if (!sh.newMonth) {
        chat({QStringLiteral("- Извини, пока кред новых нет")});
        return;
    }
    sh.newMonth = false;
    chat({QStringLiteral("- Мне удалось стырить кучу новых кредиток. Вот тебе одна из них, я не жадный =)")});
    // Draws below 0.5 fail, so about half the cards are blocked.
    const float r = float(g.platform().random());
    if (r < 0.5f) {
        g.platform().messageBox(QStringLiteral("К сожалению, когда вы пытались перевести деньги с полученной "
                                               "кредитки на свою, ту кредитку заблокировали..."),
                                mb::Exclamation, QStringLiteral("Неудача"));
        return;
    }
    g.platform().messageBox(QStringLiteral("Вам удалось перевести 3000 рублей на свой счёт."), mb::Information,
                            QStringLiteral("Удача"));
    // Adds 3000 with saturation.
    g.figures().webMoney = satAdd(g.figures().webMoney, 3000);
}

void Story::refusal()
{
    Platform &p = m_game.platform();
    // Draws up to 0.35 give unavailable, up to 0.6 do-not-disturb, and above that
    // number-not-found. For example, 0.5 gives do-not-disturb.
    const float r = float(p.random());
    if (r <= 0.35f)
        p.messageBox(QStringLiteral("Недоступен"), mb::Critical, QStringLiteral("Недоступен"));
    else if (r <= 0.6f)
        p.messageBox(QStringLiteral("Статус - не беспокоить"), mb::Critical, QStringLiteral("Не беспокоить"));
    else
        p.messageBox(QStringLiteral("Уин не найден"), mb::Critical, QStringLiteral("Не найден"));
}

} // namespace core
