#pragma once
// The job board: six internet jobs; the first is given at once, the others after a quiz
// letter answered from the own mailbox.
#include <QString>

namespace core {

class Game;

class JobBoard {
public:
    explicit JobBoard(Game &game) : m_game(game) {}

    static constexpr int JobCount = 6;
    static QString title(int job);      // 1..6
    static qint64 salary(int job);
    static qint64 topSalary();
    // Jobs 2 to 6 hire by a quiz of three statements.
    static bool hasQuiz(int job) { return job >= 2 && job <= 6; }
    static QString statement(int job, int index);       // index 0..2
    static bool expectedAnswer(int job, int index);     // true for Yes

    // Whether the player meets a job's requirements, and what the refusal names.
    bool qualifies(int job) const;
    QString requirements(int job) const;
    // The quiz letter as the own box gets it.
    static QString quizLetter(int job);
    // The input box's prompt for the address the letter goes to.
    static QString addressPrompt();
    // The box that tells the player the job is theirs.
    static QString hiredText(qint64 salary);

    void click(int job);    // LblJ(1..6): the application goes out after the delay
    void apply();           // action "Job"
    void hire();            // action "JobYes"

private:
    Game &m_game;
};

} // namespace core
