#pragma once
// The training level's tutorial: a step machine that the clock's tick moves through the
// lessons and the player's moves carry on between them. The step is ImgWin's tag, "0".."9".

namespace core {

class Game;

class Tutorial {
public:
    explicit Tutorial(Game &game) : m_game(game) {}

    // The tick on the training level, in place of the hourly work and the day change.
    void step();
    // The work window's pointer over a rung's requirements: on the second rung the step
    // waiting for it moves on.
    void rungPointed(int rung);

private:
    // Authority 5 or more, new clothes and some education.
    bool secondRungEarned() const;
    void promote();
    void news(const char *text, int height);

    Game &m_game;
};

} // namespace core
