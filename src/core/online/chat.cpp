/*
 * Runs the chat site. `fillRoom` draws a host and up to four bots into the entry labels each time
 * the page is shown. `enter` takes the player's nick and starts the chat timer. `roomTurn`,
 * `sendAction` and `leaveAction` then work on the shared `ChatRoom` and `BrowserView` state held
 * in the session. `sendAction` walks the fixed talk tree with the host in two phases: the player's
 * line first, then the host's answer and the next phrases. `botTimerTick` only marks a bot turn as
 * due; `tail` carries it out through `botTurn`, which may seat a bot (`botJoins`) or remove one
 * (`botLeaves`). Every message goes through `post`, which clears the whole log once no line is
 * free.
 */
#include "chat.h"

#include "browser.h"

#include "../game.h"
#include "../ticks.h"
#include "../text.h"

namespace core {

namespace {

// Colours are matched by exact value in the switches below, so a colour outside these seven gets
// no mapping there.
constexpr quint32 Red = 0xFF0000;
constexpr quint32 Green = 0x00FF00;
constexpr quint32 Yellow = 0xFFFF00;
constexpr quint32 White = 0xFFFFFF;
constexpr quint32 LightBlue = 0x00FFFF;
constexpr quint32 Lilac = 0xFF00FF;
constexpr quint32 Blue = 0x0000FF;

// `withNick` replaces every occurrence of this mark with the player's nick.
const QString NickMark = QStringLiteral("{nick}");
const QString Hello = QStringLiteral("Привет!");

// A bot as drawn: its nick and the colour written to its label.
struct Bot {
    const char *nick;
    quint32 colour;
};

// The host, drawn for seat 1.
const Bot Hosts[] = {{"UnderLine", Yellow}, {"Voice", Lilac}, {"TalkerMan", LightBlue},
                     {"Хоттабыч", Green}, {"~t0ss~", Red}};
// The groups of seats 2..5, each by its draws (0.5, 0.6], (0.6, 0.8] and (0.8, 1).
const Bot Groups[4][3] = {
    {{"Alice", White}, {"Мальвина", Blue}, {"Наташа", Red}},
    {{"Hacker", Yellow}, {"Brakul", Lilac}, {"Друг кряка", LightBlue}},
    {{"XPEH", Green}, {"Старичок", White}, {"Леонид_62", Blue}},
    {{"Федот", Red}, {"Жмяк", Yellow}, {"Troll", Lilac}},
};

// Who may join, by the upper bound of the draw's band; each band tests its group.
struct Join {
    // `botTurn` takes the first entry whose bound is at least its draw. For example, 0.81 passes
    // 0.808 and stops at 0.816, which tests group 0 and offers Alice.
    double high;
    int group;
    // The nick that joins when no bot of the group is present.
    const char *nick;
};
// The bounds rise in order and the last is 0.900, so every join draw in [0.8, 0.9] meets an entry.
const Join Joins[] = {
    {0.808, 0, "Мальвина"}, {0.816, 0, "Alice"},     {0.824, 0, "Наташа"},
    {0.832, 2, "Старичок"}, {0.840, 2, "Леонид_62"}, {0.848, 2, "XPEH"},
    {0.856, 1, "Друг кряка"}, {0.862, 1, "Brakul"},  {0.870, 1, "Hacker"},
    {0.878, 3, "Федот"},    {0.886, 3, "Troll"},     {0.900, 3, "Жмяк"},
};

// Phrase tables: the bands' bounds in tenths, one phrase per band, the fallback's band.
struct Phrases {
    // Must match a nick seated from `Groups` or `Joins` for `botPhraseFor` to find a phrase; an
    // unknown nick yields an empty phrase.
    const char *nick;
    int layout;     // 0 the common nine bands, 1 six, 2 eight
    int fallback;   // 1-based band whose phrase a draw outside every band takes
    // Indexed by band; only the first `LayoutBands[layout]` entries are used.
    const char *text[9];
};
// Rows are [layout][band] = {low, high} in tenths. Layout 0 jumps from {6, 7} to {8, 9}, so a draw
// between 0.7 and 0.8 falls in no band and takes the fallback.
const int Layouts[3][9][2] = {
    {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {6, 7}, {8, 9}, {9, 10}},
    {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 10}},
    {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {6, 7}, {7, 10}},
};
// The number of rows used per layout; the rows after them stay zero and are never read.
const int LayoutBands[3] = {9, 6, 8};

const Phrases Tables[] = {
    {"XPEH", 1, 4,
     {"Duzi вам!", "Но не во всех странах есть свобода слова!", "Эх, помню в советские времена... ну да ладно",
      "Оптимисты хреновы...", "Умён, однако", "Я - старый хрен!"}},
    {"Старичок", 2, 1,
     {"Здравствуйте, молодые люди", "А в наше время компьютеров не было", "Внук научил меня в чат заходить",
      "Как тут буквы побольше сделать?", "Где тут кнопка Пуск?", "Молодёжь нынче не та", "Пойду пить кефир",
      "Эх, годы мои..."}},
    {"Леонид_62", 0, 1,
     {"Доброго времени суток!", "Кто с шестьдесят второго года, отзовитесь", "Работаю сисадмином на заводе",
      "Начальство опять денег не дало", "Дача, огород, теперь вот интернет", "Раньше на перфокартах писали",
      "Как у вас с погодой?", "Жена зовёт ужинать", "Всего хорошего, я ненадолго"}},
    {"Alice", 0, 2,
     {"Всем приветики!", "Кто-нибудь любит кошек?", "Скучно тут у вас", "Мальчики, не ссорьтесь",
      "Я в Зазеркалье, не мешайте", "Ой, а я чай пролила на клаву", "Кто смотрел вчера сериал?", "Хи-хи",
      "Мне пора кролика искать"}},
    {"Мальвина", 0, 2,
     {"Где мой Пьеро?", "Приветствую, {nick}!", "Буратино, вымой руки!", "Тут кто-нибудь умеет себя вести?",
      "Ах, какие все невоспитанные", "Сегодня я в голубом", "Артемон, фу!", "Пишите без ошибок, пожалуйста",
      "Пойду полью цветочки"}},
    {"Наташа", 0, 2,
     {"Ого!", "Привет, {nick}!", "О да!", "А это...", "Погода поганая", "Классно сказано!", "Да ну...",
      "АУУУ, народ!", "кхе кхе"}},
    {"Hacker", 0, 8,
     {"Кто знает, где скачать свежий сплойт?", "У меня аптайм сорок дней!", "Ламеры, не флудите",
      "Пинг до сервака 900, жесть", "У кого есть валидные креды?", "Сканю подсетку, не отвлекайте",
      "Кто тут с диалапом сидит?", "Дык вы все ламаки!!", "Файрвол - для слабаков"}},
    // Its fallback is the Hacker's band 8, written here as a tenth band.
    {"Brakul", 0, 10,
     {"Я тут главный, если что", "Меня все здесь знают!", "Собрал ядро с третьей попытки",
      "Винда опять синим экраном порадовала", "У кого есть валидные креды?", "Линух - круто",
      "Консоль рулит, мышь для слабых", "Кто со мной в кваку?", "Меня все здесь знают!"}},
    {"Друг кряка", 0, 2,
     {"Где взять кряк к новому антивирусу?", "Серийник никому не нужен?", "Кряк ищу, срочно!",
      "Опять триал кончился", "У кого есть валидные креды?", "Линух - круто", "Кейген вирусом оказался, блин",
      "Кто за софт платит, тот лох", "Скачал варез, а там readme на китайском"}},
    {"Федот", 0, 2,
     {"Федот, да не тот", "Всем здрасьте!", "Курс доллара опять вырос", "Кто в футбол вчера смотрел?",
      "У кого есть валидные креды?", "{nick}, вы читали последний Коммерсант?", "Продам гараж",
      "Акции покупать надо, говорю вам", "Стрелец-молодец, это я"}},
    {"Жмяк", 0, 1,
     {"Жмяк!", "Жмяк-жмяк", "Мур", "Я колобок", "Кто меня звал?", "А вот и я!", "Бульк", "Ы-ы-ы", "Сам такой"}},
    {"Troll", 0, 2,
     {"Все вы тут ламеры", "Меня подташнивает", "Линух - отстой", "Винда рулит, остальное фигня",
      "Скучно, давайте ругаться", "А я вот не согласен", "Ваш чат - отстой", "Кто тут самый умный?",
      "Хочу стать космонавтом!"}},
};
// Used when a table's fallback band lies past its layout's band count.
const char *const BrakulFallback = "Дык вы все ламаки!!";

// The talk with the host: a phrase, his answer, the phrases then on offer.
struct Talk {
    // The phrase the player sends, used as the lookup key in `answerFor`.
    const char *phrase;
    // May hold the nick mark.
    const char *answer;
    // Unused slots are null and are skipped when the list is built; an empty list ends the talk.
    const char *next[3];
};
// Each phrase in a `next` list should appear as a key here, or `sendAction` finds no answer once
// it is chosen.
const Talk Tree[] = {
    {"Привет!", "День добрый!", {"Давай знакомиться!"}},
    {"Давай знакомиться!", "Ты что, дурак?", {"Нет"}},
    {"Нет", "Жаль!", {"Хочешь, я угадаю, как тебя зовут?", "Как дела?"}},
    {"Хочешь, я угадаю, как тебя зовут?", "Да я тебе сам скажу - Дмитрий", {"Как дела?"}},
    {"Как дела?", "Нормально... а у тебя?",
     {"Хочешь, я угадаю, как тебя зовут?", "У меня хорошее настроение!", "У меня плохое настроение!"}},
    {"У меня хорошее настроение!", "Хорошо, что ещё скажешь?", {"Знаешь адрес порнушного сайта?"}},
    {"У меня плохое настроение!", "Что стряслось, братан?", {"А мне не хватает денег на клёвый комп!"}},
    {"А мне не хватает денег на клёвый комп!", "Ну плохо", {"Знаешь адрес порнушного сайта?"}},
    {"Знаешь адрес порнушного сайта?", "Нет", {"Жаль"}},
    {"Жаль", "Что ещё спросишь?", {"Что скажешь?", "А ты откуда?", "А сколько тебе лет?"}},
    {"Что скажешь?", "А ты догадайся", {"Ты дурак?", "Ты дурак!"}},
    {"А ты откуда?", "Из Усть-Пердыньска", {"Ты дурак?", "Ты дурак!"}},
    {"А сколько тебе лет?", "Не помню уже", {"Ты дурак?", "Ты дурак!"}},
    {"Ты дурак?", "А ты?", {"Дай лучше инета нахаляву!", "Вот мудаки-то все!!!"}},
    {"Ты дурак!", "Сам лох", {"Дай лучше инета нахаляву!", "Вот мудаки-то все!!!"}},
    {"Дай лучше инета нахаляву!", "А чего ещё?", {"Жрать охота!", "А ещё сайт - говно!"}},
    {"Жрать охота!", "Студент! На инет хватает, а на жрачку нет", {"На самом деле я не Пётр Луноходов"}},
    {"На самом деле я не Пётр Луноходов", "Ты бредишь, {nick}?", {"Да!"}},
    {"Да!", "Понятно...", {"Всё, пока"}},
    {"Вот мудаки-то все!!!", "Ты тоже!", {"Всё, пока"}},
    {"А ещё сайт - говно!", "Говно у тебя в штанах!", {"Всё, пока"}},
    {"Всё, пока", "До встречи, {nick}!", {}},
};

// Converts UTF-8 table text and substitutes the player's nick for each mark.
QString withNick(const char *text, const QString &player)
{
    return QString::fromUtf8(text).replace(NickMark, player);
}

} // namespace

// --- Tables -----------------------------------------------------------------------------

QStringList Chat::colourNames()
{
    // Same order as the `colour()` table, so combo entry i names `colour(i)`; the leading spaces
    // are part of each name.
    return {QStringLiteral("      Красный"), QStringLiteral("      Зелёный"), QStringLiteral("      Жёлтый"),
            QStringLiteral("      Белый"),   QStringLiteral("      Голубой"), QStringLiteral("      Сиреневый"),
            QStringLiteral("      Синий")};
}

// Maps a combo entry 0..6 to its colour; any other entry gives 0.
quint32 Chat::colour(int entry)
{
    static const quint32 colours[] = {Red, Green, Yellow, White, LightBlue, Lilac, Blue};
    return entry >= 0 && entry < 7 ? colours[entry] : 0;
}

// The text colour used for a speaker with this nick colour. White and Blue get no value, and
// `post` then leaves the line's text colour as it was.
std::optional<quint32> Chat::partnerTextColour(quint32 nickColour)
{
    switch (nickColour) {
    case Red: return White;
    case Green: return Yellow;
    case Yellow: return Green;
    case Lilac: return Red;
    case LightBlue: return Lilac;
    }
    return std::nullopt;
}

// Adds Blue and White to the partner mapping, so each of the seven colours yields a value.
std::optional<quint32> Chat::phraseTextColour(quint32 hostColour)
{
    switch (hostColour) {
    case Blue: return Yellow;
    case White: return Red;
    }
    return partnerTextColour(hostColour);
}

// Finds the table for the nick, then returns the phrase of the first band whose bounds, turned
// into text, hold the draw text. If no band holds it, the 1-based fallback is used. An unknown
// nick gives an empty string.
QString Chat::botPhraseFor(const QString &nick, const QString &draw, const QString &player)
{
    for (const Phrases &t : Tables) {
        if (nick != QString::fromUtf8(t.nick))
            continue;
        const int bands = LayoutBands[t.layout];
        for (int b = 0; b < bands; ++b) {
            const int *bound = Layouts[t.layout][b];
            // Band membership is tested on the text forms through `inTextBand`, not by numeric
            // comparison.
            if (inTextBand(draw, drawText(bound[0] / 10.0), drawText(bound[1] / 10.0)))
                return withNick(t.text[b], player);
        }
        // Only Brakul's table has a fallback beyond its band count.
        if (t.fallback > bands)
            return QString::fromUtf8(BrakulFallback);
        return withNick(t.text[t.fallback - 1], player);
    }
    return QString();
}

// On a match, fills the answer with the nick substituted and replaces `next` with the non-null
// follow-ups, then returns true. Without a match it returns false and leaves both outputs
// untouched.
bool Chat::answerFor(const QString &phrase, const QString &player, QString *answer, QStringList *next)
{
    for (const Talk &t : Tree) {
        if (phrase != QString::fromUtf8(t.phrase))
            continue;
        *answer = withNick(t.answer, player);
        next->clear();
        for (const char *n : t.next) {
            if (n)
                *next << QString::fromUtf8(n);
        }
        return true;
    }
    return false;
}

// --- The player -------------------------------------------------------------------------

ChatRoom &Chat::room() { return m_game.session().browser.chat; }

// Built from the two clock figures shown on screen, joined by a colon.
QString Chat::timeStamp() const
{
    return m_game.figureText(QStringLiteral("lblTime1D")) + QLatin1Char(':')
        + m_game.figureText(QStringLiteral("lblTime2D"));
}

// Empty when no phrase is selected (index -1) or the index is outside the list.
QString Chat::currentPhrase()
{
    const ChatRoom &c = room();
    return c.phrase >= 0 && c.phrase < c.phrases.size() ? c.phrases[c.phrase] : QString();
}

// Refills the room with fresh draws every time the page is shown, and marks the player as not yet
// in the room.
void Chat::showPage()
{
    ChatRoom &c = room();
    const QString nick = m_game.shell().settings.playerName.left(NickLength);
    // The box's change plays the typing sound, as typing does.
    if (c.nickBox != nick) {
        c.nickBox = nick;
        // Sounds only when the capped name differs from the box, so showing the page again with
        // the same nick stays silent.
        m_game.sound(Sound::Type);
    }
    c.inRoom = false;
    fillRoom();
}

// Caps the input at `NickLength` and plays the typing sound on every edit, even when the text ends
// up unchanged.
void Chat::editNick(const QString &text)
{
    room().nickBox = text.left(NickLength);
    m_game.sound(Sound::Type);
}

void Chat::pickNickColour(int entry)
{
    // Entries outside the seven colours are ignored; the stored entry and colour stay as they
    // were.
    if (entry < 0 || entry >= 7)
        return;
    ChatRoom &c = room();
    c.nickColourEntry = entry;
    c.nickColour = colour(entry);
    m_game.notifyChanged();
}

void Chat::pickTextColour(int entry)
{
    if (entry < 0 || entry >= 7)
        return;
    ChatRoom &c = room();
    c.textColourEntry = entry;
    c.textColour = colour(entry);
    m_game.notifyChanged();
}

void Chat::pickPhrase(int index)
{
    ChatRoom &c = room();
    // Ignored while the phrases are disabled, i.e. between sending a phrase and receiving the
    // host's answer.
    if (!c.phrasesEnabled || index < 0 || index >= c.phrases.size())
        return;
    c.phrase = index;
    m_game.notifyChanged();
}

void Chat::enter()
{
    ChatRoom &c = room();
    BrowserView &v = m_game.session().browser;
    // Copies the nick even when it is empty, so an empty box also clears the stored chat nick
    // before the message box.
    c.chatNick = c.nickBox;
    if (c.chatNick.isEmpty()) {
        m_game.platform().messageBox(QStringLiteral("Чтобы зайти в наш чат вы должны ввести свой ник или имя!"),
                                     mb::Information, QStringLiteral("Введите свой ник"));
        return;
    }
    m_game.clickSound();
    // Locks the address bar and search while the chat timer runs. `chatJustEntered` makes the next
    // `roomTurn` write the welcome line.
    v.addressEnabled = false;
    v.findEnabled = false;
    v.chatTimer = true;
    v.chatJustEntered = true;
    m_game.notifyChanged();
}

void Chat::leave()
{
    // Leaving is refused while the host's answer is owed.
    if (!room().phrasesEnabled)
        return;
    m_game.clickSound();
    // The word is stored for the browser's action timer; the room is left only when that delayed
    // action runs.
    m_game.browser().startAction(QStringLiteral("Nick"));
}

void Chat::send()
{
    if (!room().phrasesEnabled)
        return;
    m_game.clickSound();
    m_game.browser().startAction(QStringLiteral("Send"));
}

void Chat::botTimerTick()
{
    BrowserView &v = m_game.session().browser;
    if (!v.botTimer)
        return;
    // When the hold for `Tick::Bots` converts to false, this tick does nothing.
    const TimeHold hold(m_game, Tick::Bots);
    if (!hold)
        return;
    // Only marks the turn as due and starts the shared chat timer; `tail` runs `botTurn` once the
    // action delay is over.
    v.botTurnDue = true;
    v.chatTimer = true;
    v.addressEnabled = false;
    v.findEnabled = false;
    m_game.notifyChanged();
}

// --- Site actions -----------------------------------------------------------------------

void Chat::roomTurn()
{
    ChatRoom &c = room();
    BrowserView &v = m_game.session().browser;
    c.inRoom = true;
    v.botTimer = true;

    // Seat 0 is the player and seats 1..5 mirror entries 0..4, so seat 1 is the host.
    c.room[0] = ChatSeat{c.chatNick, c.nickColour};
    for (int i = 1; i <= 5; ++i)
        c.room[size_t(i)] = c.entry[size_t(i - 1)];

    // Idle talk: the host never speaks here.
    const double r = m_game.platform().random();
    // r ≤ 0.2 leaves everyone quiet; (0.2, 0.5] picks seat 2, (0.5, 0.7] seat 3, (0.7, 0.9] seat 4
    // and above 0.9 seat 5. For example, r = 0.65 lets seat 3 speak if it is occupied.
    int seat = 0;
    if (r > 0.9)
        seat = 5;
    else if (r > 0.7)
        seat = 4;
    else if (r > 0.5)
        seat = 3;
    else if (r > 0.2)
        seat = 2;
    if (seat != 0 && !c.room[size_t(seat)].nick.isEmpty())
        botPhrase(c.room[size_t(seat)].nick);

    // Counts turns without a player message; `sendAction` resets the count, so the host prompts
    // the player after `SilenceLimit` quiet turns.
    if (++c.silenceTicks >= SilenceLimit) {
        const ChatSeat &host = c.room[1];
        post(host.nick + QStringLiteral("->"), host.colour, partnerTextColour(host.colour),
             QStringLiteral("Чего молчишь, ") + c.room[0].nick + QLatin1Char('?'));
        c.silenceTicks = 0;
    }

    if (v.chatJustEntered) {
        // The welcome takes line 0 whatever it holds.
        ChatLine &l = c.lines[0];
        l.prefix = timeStamp();
        l.prefixColour = White;
        l.textColour = White;
        l.text = l.prefix + QStringLiteral(" К нам пришёл ") + c.room[0].nick;
        v.chatJustEntered = false;
    }
    m_game.notifyChanged();
}

void Chat::leaveAction()
{
    ChatRoom &c = room();
    BrowserView &v = m_game.session().browser;
    // Unlike `reset`, this keeps the drawn entry nicks, so the same bots are offered on re-entry.
    v.chatJustEntered = false;
    c.silenceTicks = 0;
    v.botTimer = false;
    c.inRoom = false;
    clearLines();
    c.phrases = QStringList{Hello};
    c.phrase = 0;
    m_game.notifyChanged();
}

// Two phases share one word. With phrases enabled, it posts the selected phrase and disables the
// list. On the next call, it re-enables the list and answers the same still-selected phrase. For
// example, "Привет!" draws "День добрый!" and offers one follow-up, which is selected.
bool Chat::sendAction()
{
    ChatRoom &c = room();
    if (c.phrasesEnabled) {
        const QString phrase = currentPhrase();
        // With no phrase selected, nothing is posted and the phrases stay enabled, so no answer
        // phase follows.
        if (!phrase.isEmpty()) {
            const ChatSeat &me = c.room[0];
            post(me.nick + QStringLiteral("->"), me.colour, c.textColour, phrase);
            c.phrasesEnabled = false;
        }
        c.silenceTicks = 0;
        m_game.notifyChanged();
        return true;
    }
    c.phrasesEnabled = true;
    const QString phrase = currentPhrase();
    // The list is emptied before the lookup, so an unknown phrase leaves nothing to pick.
    c.phrases.clear();
    c.phrase = -1;
    QString answer;
    QStringList next;
    if (!answerFor(phrase, c.room[0].nick, &answer, &next)) {
        m_game.notifyChanged();
        return false;
    }
    c.phrases = next;
    // After the final answer the list is empty and the selection stays -1.
    if (!c.phrases.isEmpty())
        c.phrase = 0;
    const ChatSeat &host = c.room[1];
    post(host.nick + QStringLiteral("->"), host.colour, partnerTextColour(host.colour), answer);
    m_game.notifyChanged();
    return true;
}

void Chat::tail()
{
    BrowserView &v = m_game.session().browser;
    if (v.botTurnDue)
        botTurn();
    // While the host's answer is owed, the phrases are disabled and the pending action is kept, so
    // the answer phase still runs on a later tick.
    if (room().phrasesEnabled)
        v.pendingAction.clear();
    v.botTurnDue = false;
    m_game.notifyChanged();
}

// Full reset: also clears the drawn entry nicks and stops every chat timer. It does not call
// `notifyChanged` itself.
void Chat::reset()
{
    ChatRoom &c = room();
    BrowserView &v = m_game.session().browser;
    c.phrasesEnabled = true;
    c.phrases = QStringList{Hello};
    c.phrase = 0;
    clearLines();
    for (ChatSeat &s : c.entry)
        s.nick.clear();
    c.inRoom = false;
    v.chatJustEntered = false;
    v.botTurnDue = false;
    v.botTimer = false;
    v.chatTimer = false;
}

// --- The room ---------------------------------------------------------------------------

void Chat::fillRoom()
{
    ChatRoom &c = room();
    Platform &p = m_game.platform();
    QString slot[5];
    const double first = p.random();
    // Five equal bands: for example, first = 0.55 falls in (0.4, 0.6] and draws Hosts[2].
    const Bot &host = first <= 0.2 ? Hosts[0] : first <= 0.4 ? Hosts[1] : first <= 0.6 ? Hosts[2]
                    : first <= 0.8 ? Hosts[3] : Hosts[4];
    slot[0] = QString::fromUtf8(host.nick);
    c.entry[0].colour = host.colour;
    for (int k = 1; k < 5; ++k) {
        const double r = p.random();
        if (r <= 0.5)
            continue;   // an empty seat keeps its label's colour
        // Labels 1..4 each draw from their own group: (0.5, 0.6] the first bot, (0.6, 0.8] the
        // second, above 0.8 the third. For example, r = 0.7 on label 2 seats Brakul.
        const Bot &b = Groups[k - 1][r <= 0.6 ? 0 : r <= 0.8 ? 1 : 2];
        slot[k] = QString::fromUtf8(b.nick);
        c.entry[size_t(k)].colour = b.colour;
    }
    // The nicks close up: each goes to the first free label up to its own.
    for (ChatSeat &s : c.entry)
        s.nick.clear();
    c.entry[0].nick = slot[0];
    // Only nicks move; colours stay on the labels where the draw wrote them. For example, slots
    // {host, "", Hacker, "", Troll} end as Hacker on label 1 and Troll on label 2.
    for (int k = 1; k < 5; ++k) {
        if (slot[k].isEmpty())
            continue;
        for (int i = 1; i <= k; ++i) {
            if (c.entry[size_t(i)].nick.isEmpty()) {
                c.entry[size_t(i)].nick = slot[k];
                break;
            }
        }
    }
}

// Returns the 1-based number of the first empty line, or 12 when every line holds text.
int Chat::nextLine() const
{
    const ChatRoom &c = m_game.session().browser.chat;
    for (int i = 0; i < LineCount; ++i) {
        if (c.lines[size_t(i)].text.isEmpty())
            return i + 1;
    }
    return 12;
}

void Chat::clearLines()
{
    for (ChatLine &l : room().lines) {
        l.prefix.clear();
        l.text.clear();
    }
}

void Chat::post(const QString &prefix, std::optional<quint32> prefixColour, std::optional<quint32> textColour,
                const QString &message)
{
    int n = nextLine();
    // A full log is wiped and writing restarts at the first line.
    if (n == 12) {
        clearLines();
        n = 1;
    }
    ChatLine &l = room().lines[size_t(n - 1)];
    l.prefix = prefix;
    // An absent colour leaves that line's previous colour in place.
    if (prefixColour)
        l.prefixColour = *prefixColour;
    if (textColour)
        l.textColour = *textColour;
    // The prefix is repeated in the text, so the text line carries the whole message.
    l.text = prefix + message;
}

void Chat::botJoins(const QString &nick)
{
    ChatRoom &c = room();
    // Takes the first empty seat among 2..5 and mirrors it in the entry labels; the seat keeps
    // whatever colour it held. `botTurn` calls this only when seat 5 is empty, so a seat is found.
    for (int i = 2; i <= 5; ++i) {
        if (c.room[size_t(i)].nick.isEmpty()) {
            c.room[size_t(i)].nick = nick;
            c.entry[size_t(i - 1)].nick = nick;
            break;
        }
    }
    // Posted whether or not a seat was found.
    post(timeStamp(), White, White, QStringLiteral(" К нам пришёл ") + nick);
}

void Chat::botLeaves(const QString &nick)
{
    ChatRoom &c = room();
    post(timeStamp(), White, White, QStringLiteral(" От нас уходит ") + nick);
    // One pass closes one gap; a free seat in front of two others stays.
    for (int i = 2; i <= 4; ++i) {
        ChatSeat &a = c.room[size_t(i)];
        ChatSeat &b = c.room[size_t(i + 1)];
        if (a.nick.isEmpty() && !b.nick.isEmpty()) {
            a = b;
            b.nick.clear();
        }
    }
    // Unlike `fillRoom`'s close-up, seats are copied whole here, so colours move with the nicks.
    for (int i = 1; i <= 5; ++i)
        c.entry[size_t(i - 1)] = c.room[size_t(i)];
}

void Chat::botPhrase(const QString &nick)
{
    ChatRoom &c = room();
    // The speaker's phrase substitutes the player's nick from seat 0.
    const QString phrase = botPhraseFor(nick, drawText(m_game.platform().random()), c.room[0].nick);
    std::optional<quint32> nickColour;
    QString prefix;
    // When the nick is in no seat 2..5, the prefix stays empty and the nick colour is unset.
    for (int i = 2; i <= 5; ++i) {
        if (c.room[size_t(i)].nick == nick) {
            nickColour = c.room[size_t(i)].colour;
            prefix = nick + QStringLiteral("->");
        }
    }
    // The text colour comes from the host's colour, not from the speaker's.
    post(prefix, nickColour, phraseTextColour(c.room[1].colour), phrase);
}

void Chat::botTurn()
{
    ChatRoom &c = room();
    const double r = m_game.platform().random();
    // Below 0.8 nothing happens; [0.8, 0.9] tries a join and above 0.9 a departure.
    if (r < 0.8)
        return;
    if (r <= 0.9) {
        for (const Join &j : Joins) {
            if (r > j.high)
                continue;
            bool present = false;
            for (const Bot &b : Groups[j.group]) {
                for (int i = 2; i <= 5; ++i)
                    present = present || c.room[size_t(i)].nick == QString::fromUtf8(b.nick);
            }
            // A join needs no member of the band's group already seated and seat 5 free; otherwise
            // the draw is spent without effect.
            if (!present && c.room[5].nick.isEmpty())
                botJoins(QString::fromUtf8(j.nick));
            return;
        }
        return;
    }
    // Four bands of 0.025: for example, r = 0.96 falls in (0.95, 0.975] and empties seat 4. An
    // empty seat means nobody leaves.
    const int seat = r <= 0.925 ? 2 : r <= 0.95 ? 3 : r <= 0.975 ? 4 : 5;
    const QString nick = c.room[size_t(seat)].nick;
    if (nick.isEmpty())
        return;
    // The seat is cleared before `botLeaves`, so its pass can close the new gap.
    c.room[size_t(seat)].nick.clear();
    c.entry[size_t(seat - 1)].nick.clear();
    botLeaves(nick);
}

} // namespace core
