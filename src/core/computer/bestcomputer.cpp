// The hardware cheat's computer: OpenBSD on the best parts, every program and disc.
#include "../game.h"
#include "../shell/desktop.h"
#include "computers.h"
#include "programs.h"

namespace core {

void Game::bestComputer()
{
    Figures &f = figures();
    Computer &pc = m_state.computer;
    // A fitted notebook goes back to the unfitted list, which must have room for it.
    if (!computers().roomForParts(pc.notebook.isEmpty() ? 0 : 1))
        return;
    sound(Sound::Cash);
    m_desktop->osLook(6);
    f.grafica = Programs::graphicsName(4);
    f.programs = Programs::languageName(5);
    f.inet = Programs::internetCaption(true, true, true);
    f.discHalves = 20;
    pc.browserInstalled = true;
    // Twice: the tray keeps its mode and is laid out again.
    m_desktop->clickTray();
    m_desktop->clickTray();
    f.other = 85000;
    pc.ownedDiscs = {QStringLiteral("OC'и для домашних ПК"),   QStringLiteral("Internet шаг за шагом"),
                     QStringLiteral("ОС'и для Lan"),           QStringLiteral("Лучшая OC для сервера"),
                     QStringLiteral("Графические программы"),  QStringLiteral("Языки 'I часть Windows'"),
                     QStringLiteral("Языки 'II часть Unix'"), QStringLiteral("Лучшие порнофильмы")};
    // The parts and their tuning, rated: a fitted notebook goes back to the unfitted list.
    computers().fitBestHardware();
    pc.hasOpera = pc.hasHomeSite = pc.hasISecurity = pc.hasTuxracer = pc.hasFreeCraft = true;
    pc.hasPornFile.fill(true);
    pc.osCode = 6;
    pc.graphicsProgram = 4;
    pc.languageProgram = 6;
    m_state.city.discsOnSale.clear();
    notifyChanged();
}

} // namespace core
