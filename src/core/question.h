#pragma once
// A question box whose answer acts only on what it asked about. Timers run on while a box
// is open: a page request ends, the online clocks drop the line or move the hour, the game
// clock ticks, a delivery comes. So a question takes a picture of its subject (the box on
// screen, the line, the page, the pick...) before its box opens and looks again after each
// box closes; when the picture changed, or the program is ending, the answer stands for
// nothing and the caller does nothing. What the step did before its box is finished by the
// answer; the picture holds only what the answer would act on.
#include "game.h"

#include <functional>
#include <optional>

namespace core {

class Question {
public:
    // A question about nothing the timers move (the messenger's account needs no line):
    // only the program ending voids its answer.
    explicit Question(Game &game) : m_game(game), m_same([] { return true; }) {}
    // `subject` gives a picture that compares with ==; a std::tuple of what matters does.
    template <class Subject>
    Question(Game &game, Subject subject)
        : m_game(game), m_same([subject, before = subject()] { return subject() == before; })
    {
    }

    // The button pressed, or nothing when the subject moved while the box was open.
    std::optional<int> ask(const QString &text, int style, const QString &title)
    {
        const int answer = m_game.platform().messageBox(text, style, title);
        if (!holds())
            return std::nullopt;
        return answer;
    }
    // Yes or OK pressed over a subject that still holds.
    bool agreed(const QString &text, int style, const QString &title)
    {
        const std::optional<int> a = ask(text, style, title);
        return a == mb::AnswerYes || a == mb::AnswerOk;
    }
    // The text typed (empty when cancelled), or nothing when the subject moved.
    std::optional<QString> typed(const QString &prompt, const QString &title, const QString &initial)
    {
        const std::optional<QString> text = m_game.platform().inputBox(prompt, title, initial);
        if (!holds())
            return std::nullopt;
        return text.value_or(QString());
    }
    // What the question was asked about is still so.
    bool holds() const { return !m_game.session().ended && m_same(); }

private:
    Game &m_game;
    std::function<bool()> m_same;
};

} // namespace core
