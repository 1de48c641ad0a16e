#pragma once
// The cheat console (FrmCheats) with the codes of each level, and the victory window
// (FrmVictory), which reveals the codes of the level just won.
#include <QString>

namespace core {

class Game;

class Cheats {
public:
    explicit Cheats(Game &game) : m_game(game) {}

    // The six lines the victory window lists for a level ("Tulk7 - Порносайт", ...),
    // joined by CR LF; empty for a level without codes.
    static QString codeList(int level);

    // --- Console ---------------------------------------------------------------------------
    // A double click on the main window's title.
    void openConsole();
    // The typed text applied: the code's effect on its own level, else the refusal sound.
    // The console's box is emptied.
    void apply(const QString &typed);
    // The player typed in the console: the box holds this text now.
    void typed(const QString &text);
    const QString &typedText() const;
    void closeConsole();

    // --- Victory ---------------------------------------------------------------------------
    // The court has decided for the player (the game clock is already stopped).
    void victory();
    void continuePlaying();
    void restart();
    void exit();

private:
    void pornSite();
    void money();
    void education();
    void hardware();
    void bank();

    Game &m_game;
};

} // namespace core
