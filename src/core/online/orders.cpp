/*
 * Runs the console's last stages, driven by the stage number in ConsoleView: 25 checks readiness
 * and tries for administrator rights, 26 checks the target address, 27 and 28 send an order. Each
 * call to ordersStage handles the current stage and may move it on. Reaching the military server
 * reveals all four orders. giveOrder then hides them, sets stage 27 and raises hackTimer.
 */
#include "console.h"

#include "../game.h"
#include "../question.h"
#include "../text.h"
#include "story.h"

namespace core {

namespace {

// The only target that grants access at stage 26.
const QString MilitaryServer = QStringLiteral("182.178.21.3");

QString refusal(int level)
{
    const QString wife = QStringLiteral(", а также у вас должна быть жена, которая помогла бы вас отмазать, если что. "
                                        "Проверьте, чтобы все эти условия выполнялись.");
    const QString start = QStringLiteral("Прежде, чем ломать Пентагон, у вас не должно быть долга в банке, должна быть "
                                         "сумма в %1 рублей, чтобы была возможность дать взятку");
    switch (level) {
    case 1:
        return start.arg(QStringLiteral("1 000 000")) + QStringLiteral(". Проверьте, чтобы эти условия выполнялись.");
    case 2:
        return start.arg(QStringLiteral("2 000 000")) + wife;
    default:
        return start.arg(QStringLiteral("3 000 000")) + wife;
    }
}

} // namespace

bool Console::ready() const
{
    const Game &g = m_game;
    const int level = g.shell().settings.difficulty;
    // A difficulty outside 1..3 is always ready.
    if (level < 1 || level > 3)
        return true;
    const Figures &f = g.figures();
    const Bank &bank = g.state().city.bank;
    // Cash, deposit and card are summed with saturation. The sum must reach
    // Story::moneyNeeded(level), the bank debt must be zero, and from level 2 on the wife must be
    // something other than "-".
    const qint64 sum = satAdd(satAdd(f.money, bank.deposit), f.webMoney);
    return sum >= Story::moneyNeeded(level) && bank.debt == 0
           && (level == 1 || f.wife != QStringLiteral("-"));
}

void Console::ordersStage()
{
    Game &g = m_game;
    ConsoleView &v = view();
    switch (v.stage) {
    case 25:
        if (!ready()) {
            g.platform().messageBox(refusal(g.shell().settings.difficulty), mb::Critical,
                                    QStringLiteral("Надо, ") + g.shell().settings.playerName + QStringLiteral(" надо!"));
            end();
            return;
        }
        finish(QStringLiteral("Попытка получения привелегии 'Администратор'..."));
        // The firewall question comes only when the target is the player's own machine and the
        // firewall is present.
        if (v.param == QStringLiteral("127.0.0.1") && g.firewallIcon()) {
            const std::optional<int> answer = runQuestion().ask(
                QStringLiteral("Ваш файрвол засёк подключение к вашему компьютеру с адреса ") + v.myIp
                    + QStringLiteral(".\n\nБлокировать соединение?"),
                mb::YesNo | mb::Question, QStringLiteral("Отчёт InternetSecurity"));
            // With no answer, the function returns before the stage changes, so the stage stays at
            // 25.
            if (!answer)
                return;
            // Yes blocks and ends the attempt; No goes on to stage 26.
            if (answer == mb::AnswerYes) {
                finish(QStringLiteral("Соединение блокировано"));
                end();
                return;
            }
        }
        view().stage = 26;
        break;
    case 26:
        if (v.param == MilitaryServer) {
            append(QStringLiteral("Доступ получен! Что делать дальше?"));
            end();
            g.sound(Sound::Applause);
            view().ordersShown.fill(true);
        } else {
            finish(QStringLiteral("Ничего не вышло..."));
            end();
        }
        break;
    case 27:
        // Stage 27 only moves on, so the order's result shows one call later.
        v.stage = 28;
        break;
    case 28:
        finish(QStringLiteral("Приказ отдан!"));
        end();
        break;
    default:
        break;
    }
    g.notifyChanged();
}

void Console::giveOrder(int index)
{
    ConsoleView &v = view();
    // Only indices 0 to 3 whose order is currently shown are accepted.
    if (index < 0 || index > 3 || !v.ordersShown[size_t(index)])
        return;
    // Hiding every order means one access gives one order.
    v.ordersShown.fill(false);
    v.stage = 27;
    v.hackTimer = true;
    v.orderTag = num(index);
    append(QStringLiteral("Отсылка приказа..."));
}

} // namespace core
