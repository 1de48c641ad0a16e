/*
 * Runs the training level's lessons as steps keyed by the text tag in Shell::tutorialTag. step
 * handles tags "1", "3", "5" and "7", and "8" once the second rung is earned. Each of these shows
 * its lesson as news, moves the tag on, and enables menu entries or city purchases for the next
 * lesson. Tag "6" moves on only through rungPointed; step leaves the other tags unchanged. Because
 * no day change runs on this level, step itself promotes the player and completes the first school
 * level.
 */
#include "tutorial.h"

#include "../game.h"
#include "../text.h"
#include "careers.h"

namespace core {

void Tutorial::news(const char *text, int height)
{
    // Every lesson shows with the Critical icon, and the caller gives the box height in pixels.
    m_game.writeNews(QString::fromUtf8(text), height, mb::Critical);
}

bool Tutorial::secondRungEarned() const
{
    const Figures &f = m_game.figures();
    // intellectHalves counts halves, so 10 halves means authority 5. The look and education must
    // both differ from their starting texts.
    return f.intellectHalves >= 10 && f.lookLike != QStringLiteral("60-ые года")
           && f.teech != QStringLiteral("Пока нет");
}

void Tutorial::promote()
{
    Shell &sh = m_game.shell();
    sh.figures.jobRung = 1;
    // The salary is the career's rung-1 figure, and the city's job caption copies it as plain
    // decimal text.
    sh.jobSalary = rungSalary(sh.settings.career, 1);
    m_game.state().city.job.salaryCaption = num(sh.jobSalary);
}

void Tutorial::step()
{
    Shell &sh = m_game.shell();
    City &city = m_game.state().city;
    auto &menu = sh.menuEnabled;
    // The tag is copied before the branches change it, so later checks see the tag the tick began
    // with. For example, a tick with tag "7" sets "8" and can still promote in the same tick.
    const QString s = sh.tutorialTag;

    if (s == QLatin1String("1")) {
        sh.tutorialTag = QStringLiteral("2");
        news("В вашем виртуальном трее вы можете видеть время. В тренировочном уровне оно не идёт, а при обычном игровом процессе вы можете менять его скорость (либо нажать паузу, это делается кнопками, которые находятся над менюшками). Также в меню вы можете отключить музыку и звук, если нажмёте по соответствующему значку. Сейчас нажмите по трею, чтобы получить дату, а затем верните обратно.",
             200);
    } else if (s == QLatin1String("3")) {
        sh.tutorialTag = QStringLiteral("4");
        news("В менюшке 'Игрок' вы может заметили такие понятия, как сытость, настроение, секс, отношение с женой. Последнее вам будет доступно уже не в тренировке, когда вы женитесь. Эти параметры ежедневно падают на несколько процентов, вам нужно постоянно следить за тем, чтобы ни один из не опустился до 0%, иначе вас ждёт смерть (кроме секса и отношения с женой - эти параметры при 0% лишь с удвоенной силой опускают настроение). Давайте поднимем эти параметры. Зайдите в окно 'Тратить деньги', купите поесть, развлекитесь и удовлетворитесь.",
             250);
        // Enables menu entry 1 and turns off clothes, hours, disc and blank buying and the car.
        menu[1] = true;
        city.clothesEnabled = false;
        city.hoursEnabled = false;
        city.discBuyEnabled = false;
        city.blanksEnabled = false;
        city.carBuyable = false;
    } else if (s == QLatin1String("5")) {
        news("Деньги можно и нужно тратить, но откуда их взять? Способов потратить деньги в игре огромное количество, но и для заработка денег существует много способов. Один из самых стабильных - русская работа (названа она так, потому что на ней вам придётся пахать физически, а не через инет). У вас уже есть изначально должность, но она приносит копеечный доход, поэтому вам придётся постепенно подниматься по карьерной лестнице. Зайдите в окно 'Заработать денег' и посмотрите, что нужно для перехода на вторую ступень. Про способы заработка пиратство и халтуру временно забудьте.",
             275);
        sh.tutorialTag = QStringLiteral("6");
        menu[3] = true;
    } else if (s == QLatin1String("7")) {
        news("Как только вы выполните необходимые требования и у вас будут высокие параметры настроения, сытости и секса, вас автоматически поднимут по карьерной лестнице. Не забудьте, что при постоянно низком настроении и т.д, вас могут понизить. Повышают и понижают по должности каждые сутки (после 24 часов), в это же время вы получаете зарплату и происходят основные события. Т.к это тренировка, и здесь время не идёт, вы получите новую работу почти сразу после выполнения условий. Итак, повысьте свой авторитет до 5%. Для этого купите себе что-нибудь из мебели или бытовой техники в окне 'Интерьер: мебель и техника', в окне обучения получите образование, и купите нужную одежду в окне 'Потратить деньги'.",
             325);
        // Tag "8" then waits until secondRungEarned holds; menu entries 8 and 4 open, books close
        // and clothes open again.
        sh.tutorialTag = QStringLiteral("8");
        menu[8] = true;
        menu[4] = true;
        city.studies.booksEnabled = false;
        city.clothesEnabled = true;
    } else if (s == QLatin1String("8") && secondRungEarned()) {
        news("Когда вам понадобится дополнительное место для мебели в доме, нужно пристроить к нему комнату, либо купить новый дом. Это были основы игры. Остальное вы усвоите в её процессе. Наиболее правильная стратегия состоит в том, чтобы всё делать для повышения по работе. Например, когда вам понадобиться для повышения в основной карьере интернет-работа, тогда и апгрейдите свой компьютер, покупайте модем. То есть не спешите опробовать сразу все функции. Это вы успеете всегда (без этого не пройти игру), а для начала накопите небольшой капитал.",
             250);
        m_game.sound(Sound::Applause);
        sh.tutorialTag = QStringLiteral("9");
    }

    // The day change never runs here, so the promotion comes with the tick.
    if ((s == QLatin1String("7") || s == QLatin1String("8")) && secondRungEarned())
        promote();
    // No days pass either: the evening school gives its first level at once.
    if (sh.attendSchool == 1)
        sh.figures.teech = QStringLiteral("Начальное");
    // Notifies once per tick, even when no branch ran.
    m_game.notifyChanged();
}

void Tutorial::rungPointed(int rung)
{
    Shell &sh = m_game.shell();
    // Only pointing at rung 1 while the tag is "6" counts; any other rung or tag does nothing and
    // does not notify.
    if (rung == 1 && sh.tutorialTag == QLatin1String("6")) {
        sh.tutorialTag = QStringLiteral("7");
        m_game.notifyChanged();
    }
}

} // namespace core
