/*
 * Runs the trial window, keeping all of its state in the session's TrialView. activate writes the
 * introduction and opens the view, and select records each frame's pick. answer takes the first
 * enabled frame as the current question: it disables that frame, shows the next one and fills in
 * its question, options and bribe offer. Depending on the pick, answer may also raise the chance.
 * bribe adds the current offer to the chance once, then answers. When frame 3 is current, verdict
 * draws a number, builds the news for the console's order tag, moves all money into cash less the
 * level's bribe, and either ends the program or resets the view and closes the window.
 */
#include "trial.h"

#include "../game.h"
#include "../shell/cheats.h"
#include "../text.h"

namespace core {

QString Trial::chanceText(int chance)
{
    return QStringLiteral("Шансы: ") + twoDigits(chance) + QLatin1Char('%');
}

QString Trial::news(const QString &order, bool victory)
{
    // Only tag "2" has different text for victory and defeat; any other tag, an empty one
    // included, gives an empty string.
    if (order == QStringLiteral("0"))
        return QStringLiteral("Вы успели приказать вывести войска Америки из Ирака. Тогда с его территории удалось "
                              "подняться пяти самолётам Аль-Каиды и добраться до США. В итоге, один из самолётов упал "
                              "на атомную электростанцию. Хвала аллаху, погибло 100 миллионов человек, а света в США "
                              "теперь не будет, как минимум, 5 лет.");
    if (order == QStringLiteral("1"))
        return QStringLiteral("Вы успели перевести все деньги со счетов американских банков на счёт наших банков. "
                              "Новости: Америка разорилась, всем гражданам России дали премию 20000 руб. На следующий "
                              "день Тройдан снёс себе полчерепа из обреза. Вот эти страшные кадры!");
    if (order == QStringLiteral("2"))
        return (victory ? QStringLiteral("Приехав домой, первым делом вы включили телевизор, чтобы посмотреть "
                                         "новости. Оказалось, что после того, как Америка объявила войну России и "
                                         "перед тем, как Россия поняла, что это подстроил русский Шпындрик, ")
                        : QStringLiteral("Оказалось, что после того, как Америка объявила войну России и перед тем, "
                                         "как Россия поняла, что это сделал русский Шпындрик, "))
               + QStringLiteral("наши учёные успели чуть-чуть подправить гравитационное поле земли, и вся Америка "
                                "оказалась под водой!");
    if (order == QStringLiteral("3"))
        return QStringLiteral("Вы успели отдать приказ о разглашении через сетевые новости и телевидение все военные и "
                              "государственные тайны США. Новости: в стране хаос, инфляция, полное разорение. Тройдан "
                              "снёс себе полчерепа из обреза прямо в прямом эфире. Вот эти страшные кадры!");
    return QString();
}

bool Trial::wins(int chance, float r)
{
    // The single-precision draw is compared with the limits as doubles: the float nearest
    // 0,65 lies below it.
    const double d = r;
    // Example: a chance of 50 falls in the 40..59 band, so a draw of 0.5 wins and 0.3 loses. A
    // chance of 80 or more always wins, and one below 20 never does.
    if (chance < 20)
        return false;
    if (chance < 40)
        return d >= 0.65;
    if (chance < 60)
        return d >= 0.4;
    if (chance < 80)
        return d >= 0.2;
    return true;
}

void Trial::activate()
{
    TrialView &t = m_game.session().trial;
    t.open = true;
    const QString start = QStringLiteral("  Итак, сразу же после отдачи приказа ламерикосы поняли, что их взломали и "
                                         "смогли вас поймать через наши спецслужбы. ");
    const QString task = QStringLiteral("Ваша задача - отмазаться от суда. Для этого нужно вовремя (!!!) дать взятку, "
                                        "а также правильно ответить на все вопросы следователя. Помните: от этого "
                                        "зависит дальнейшая ваша судьба и второго шанса повторить это нет!");
    // Only difficulty 1 gets the betrayal text; every other difficulty gets the spouse text. Both
    // versions end with the same task.
    if (m_game.shell().settings.difficulty == 1)
        t.intro = start
                  + QStringLiteral("Тот анонимный 'друг', выславший вам данные о Пентагоне, работал на одну из таких "
                                   "спецслужб и подставил вас, прислав данные о Пентагоне. До сих пор остаётся "
                                   "загадкой, откуда он знал о вашем плане заранее. ")
                  + task;
    else
        t.intro = start
                  + QStringLiteral("Но не даром вы нашли себе верную жену (мужа) - она привезла вашу заначку, а "
                                   "главное - спрятала ваш винт (удалять она не умеет)! ")
                  + task;
    m_game.notifyChanged();
}

void Trial::select(int frame, int option)
{
    TrialView &t = m_game.session().trial;
    // A frame outside 0..3, or an option beyond that frame's current options, leaves the pick
    // unchanged and sends no notification. A frame whose options are still empty therefore takes
    // no pick.
    if (frame < 0 || frame > 3 || option < 0 || option >= t.options[size_t(frame)].size())
        return;
    t.selected[size_t(frame)] = option;
    m_game.notifyChanged();
}

void Trial::bribe()
{
    TrialView &t = m_game.session().trial;
    if (!t.bribeEnabled)
        return;
    m_game.sound(Sound::Cash);
    // Clearing the flag makes this a one-time bribe. In frame 2, a cleared flag also earns the +10
    // whatever was picked.
    t.bribeEnabled = false;
    // t.bribe is the offer the last question set, so paying it also answers the question on
    // screen.
    t.chance += t.bribe;
    answer();
}

void Trial::answer()
{
    TrialView &t = m_game.session().trial;
    int q = 0;
    // Frames are disabled in order, so the first enabled one is the current question. When none is
    // enabled, nothing happens.
    while (q < 4 && !t.frameEnabled[size_t(q)])
        ++q;
    if (q == 4)
        return;
    // Frame 3 is not disabled here: its answer is the verdict.
    if (q == 3) {
        verdict();
        return;
    }
    t.frameEnabled[size_t(q)] = false;
    t.frameShown[size_t(q + 1)] = true;
    const int picked = t.selected[size_t(q)];
    const QString caption = t.options[size_t(q)][picked];
    // Fills the next frame and replaces the bribe offer, so an unpaid offer is lost once a
    // question is answered.
    auto ask = [&t, q](const QString &question, const QStringList &options, int bribe) {
        t.question[size_t(q + 1)] = question;
        t.options[size_t(q + 1)] = options;
        t.bribe = bribe;
    };
    if (q == 0) {
        // Example: pick 0 or 1 gives a 50 offer with no gain. Pick 2 adds 20 and offers 20.
        if (picked <= 1) {
            ask(QStringLiteral("Всё равно узнаю, гад! Хотя, за большую сумму готов забыть..."),
                {QStringLiteral("Нет денег"), QStringLiteral("Не знаю, где винчестер!")}, 50);
        } else {
            t.chance += 20;
            ask(QStringLiteral("Пытать будем, гад!"), {QStringLiteral("Не надо"), QStringLiteral("А может договоримся?")},
                20);
        }
    } else if (q == 1) {
        // Checking the caption as well as the index ties the +20 to the torture question's
        // options.
        if (picked == 1 && caption == QStringLiteral("А может договоримся?")) {
            t.chance += 20;
            ask(QStringLiteral("Плати, герой!"), {QStringLiteral("Я передумал"), QStringLiteral("Денег нет")}, 60);
        } else {
            ask(QStringLiteral("Так, зачем ты это сделал?"), {QStringLiteral("Я патриот"), QStringLiteral("Не твоё дело!")},
                10);
        }
    } else {
        const QStringList last{QStringLiteral("Потому что я крутой"), QStringLiteral("Ламерикосы тупые!"),
                               QStringLiteral("Какая, нах, разница?!")};
        if ((picked == 0 && caption == QStringLiteral("Я патриот")) || !t.bribeEnabled) {
            t.chance += 10;
            ask(QStringLiteral("Это хорошо. А как тебе это удалось?"), last, 20);
        } else {
            ask(QStringLiteral("Не волнует! Говори, как тебе это удалось?"), last, 10);
        }
    }
    m_game.notifyChanged();
}

void Trial::verdict()
{
    Game &g = m_game;
    TrialView &t = g.session().trial;
    // Example: a chance of 40 plus this 20 makes 60, which wins on any draw of 0.2 or more.
    if (t.selected[3] == 1)
        t.chance += 20;
    // The draw is narrowed to float before wins compares it.
    const float r = float(g.platform().random());
    QString &order = g.session().console.orderTag;
    const bool victory = wins(t.chance, r);
    // The news is built before the tag it reads is cleared.
    const QString text = news(order, victory);
    order.clear();
    // Cash, card and deposit together less the level's bribe; the debt stays.
    Figures &f = g.figures();
    Bank &bank = g.state().city.bank;
    // Example: deposit 100000, cash 20000 and card 5000 at difficulty 1 give 125000 - 1000000 =
    // -875000 in cash. Difficulty 0 costs nothing.
    f.money = satSub(satAdd(satAdd(bank.deposit, f.money), f.webMoney),
                     satMul(g.shell().settings.difficulty, 1000000));
    // The card and the deposit are emptied because their sums now sit in cash.
    f.webMoney = 0;
    bank.deposit = 0;
    g.notifyChanged();
    if (victory)
        won(text);
    else
        lost(text);
}

void Trial::lost(const QString &news)
{
    m_game.platform().messageBox(
        QStringLiteral("У вас было мало шансов, вам не удалось отмазаться и, несмотря на отсутствие улик, вас посадили "
                       "на 347 лет и 7,5 месяцев...\r\n")
            + news,
        mb::Information, QStringLiteral("Финал и поражение!"));
    // A defeat leaves the trial view as it is, because the program ends here.
    m_game.endProgram();
}

void Trial::won(const QString &news)
{
    Game &g = m_game;
    g.platform().messageBox(QStringLiteral("Хороший следователь, отсутствие улик, заранее скоплённая большая сумма "
                                           "помогли вам отмазаться. Вы победили!\r\n")
                                + news,
                            mb::Information,
                            QStringLiteral("Финал. ") + g.shell().settings.playerName + QStringLiteral(", вы победили!"));
    g.sound(Sound::Applause);
    TrialView &t = g.session().trial;
    // Puts the view back to its starting state: every frame enabled, only the first shown, and
    // chance and bribe at 0.
    t.frameEnabled = {true, true, true, true};
    t.frameShown = {true, false, false, false};
    t.bribe = 0;
    t.chance = 0;
    t.open = false;
    g.notifyChanged();
    g.hideWindow(WindowId::Sud);
    g.cheats().victory();
}

Trial &Game::trial()
{
    // One Trial is made on first use and kept in m_trial for every later call.
    if (!m_trial)
        m_trial = std::make_unique<Trial>(*this);
    return *m_trial;
}

} // namespace core
