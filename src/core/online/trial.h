#pragma once
// The trial (frmSud) after an order given on the military server: four questions, one
// bribe, the news of the order, the money settled and the verdict.
#include <QString>

namespace core {

class Game;

class Trial {
public:
    explicit Trial(Game &game) : m_game(game) {}

    // The chance figure as the window shows it ("Шансы: 00%").
    static QString chanceText(int chance);
    // The victory and defeat news of an order ("0".."3").
    static QString news(const QString &order, bool victory);
    // Whether a chance figure wins against a draw.
    static bool wins(int chance, float r);

    void activate();                    // the window comes on screen: the introduction
    void select(int frame, int option); // an option of a frame (0..3), top to bottom
    void answer();                      // cmdOK: the current question answered
    void bribe();                       // cmdNA: the bribe, then the answer

private:
    void verdict();
    void lost(const QString &news);
    void won(const QString &news);

    Game &m_game;
};

} // namespace core
