// The hardware cheat's computer: OpenBSD on the best parts, every program and disc.
#include "../game.h"
#include "../shell/desktop.h"

namespace core {

void Game::bestComputer()
{
    Figures &f = figures();
    Computer &pc = m_state.computer;
    f.windows = QStringLiteral("OpenBSD");
    m_desktop->buttons(QStringLiteral("Unix"));
    f.grafica = QStringLiteral("Gimp");
    f.programs = QStringLiteral("Kylix");
    f.inet = QStringLiteral("Opera, HomeSite, ISecurity");
    f.discHalves = 20;
    pc.browserInstalled = true;
    // Twice: the tray keeps its mode and is laid out again.
    m_desktop->clickTray();
    m_desktop->clickTray();
    f.other = 85000;
    f.pr = QStringLiteral("DVD-RW");
    f.mod = QStringLiteral("U.S. Robotics ADSL");
    pc.ownedDiscs = {QStringLiteral("OC'и для домашних ПК"),   QStringLiteral("Internet шаг за шагом"),
                     QStringLiteral("ОС'и для Lan"),           QStringLiteral("Лучшая OC для сервера"),
                     QStringLiteral("Графические программы"),  QStringLiteral("Языки 'I часть Windows'"),
                     QStringLiteral("Языки 'II часть Unix'"), QStringLiteral("Лучшие порнофильмы")};
    pc.ramTiming = {2, 3, 6, 2};
    pc.cpuClock = 3560;
    pc.cpuVoltage = 2.5;
    pc.cpuFsb = 880;
    pc.cpuFsbEdit = 880;
    pc.power = 8;
    pc.osCode = 6;
    m_state.city.discsOnSale.clear();
    notifyChanged();
}

} // namespace core
