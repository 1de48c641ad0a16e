#pragma once
// The hacker console (frmXacker): going on line through the dial-up, the six programs with
// their gates, the command line, the stage machine one tick of tmrHack at a time, the
// online clock and the fine for being caught. Game::xackerOffline() takes it off line.
#include "state.h"

#include <QString>

namespace core {

class Game;
class Question;

class Console {
public:
    explicit Console(Game &game) : m_game(game) {}

    static constexpr int HackInterval = 5000;    // tmrHack
    static constexpr int ClockInterval = 5000;   // TmrOclock
    // The program buttons' indexes, in the order of ConsoleView::captions.
    static constexpr int Programs[6] = {1, 5, 10, 15, 20, 25};
    static int slotOf(int program);   // position in Programs, -1 for none
    static QString programCaption(int program);
    // The console program a tool of the hacking-tool shop (CmdHack index) unlocks; -1 for the
    // two documents.
    static int programOfTool(int tool);
    // The provider addresses a fresh connection shows; a visible address among them is
    // unprotected.
    static const QStringList &providers();
    static const QStringList &militaryServers();
    // Every password Assault can find for the number it steals.
    static QStringList assaultPasswords();

    ConsoleView &view();
    bool owns(int program) const;

    // --- Events of the window --------------------------------------------------------------
    void activate();                 // the console comes on screen: IP drawn, buttons laid out
    void back();                     // cmdBack and the close box
    void dial();                     // CmdDial
    void startProgram(int program);  // cmdProga(Index)
    // The player typed into the command line; false when the text is refused ("^" and
    // control characters never enter it: proxy addresses typed there are saved).
    bool editCommand(const QString &text);
    void submit();                   // cmd and Enter in txtCmd
    void hackTimerFired();           // tmrHack, unless its previous tick still runs
    void clockTimerFired();          // TmrOclock, unless its previous tick still runs

    // cmd1(index): an order on the military server, sent at the next ticks.
    void giveOrder(int index);
    // Money, debt and wife as the level asks before the military server can be broken.
    bool ready() const;

    // The dial-up has connected the console.
    void connected();

    // --- The read-out, for the stages --------------------------------------------------------
    void append(const QString &line);   // CR LF and the line at the end
    void finish(const QString &line);   // " > " in front (idle), then the line appended
    void end();                         // HackStage 0, tmrHack off
    bool waiting() const;               // a program waits for input
    bool unprotected() const;           // the visible address is a provider's

private:
    void stageTick();
    void clockTick();
    void detected(int fine);
    // Stages 25..28: the military server's orders.
    void ordersStage();
    // A question about the program running: its answer acts while it still runs on line.
    Question runQuestion();
    QString passwordOf(const QString &drawn, bool assault) const;

    Game &m_game;
};

} // namespace core
