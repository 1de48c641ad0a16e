#pragma once
// The chat room site: the entry screen with its bots, the room's eleven lines, bots that
// talk, join and leave, and the phrases the player trades with the host bot. Every change
// of the room runs as a site action of the browser, after the network delay.
#include "state.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace core {

class Game;

class Chat {
public:
    explicit Chat(Game &game) : m_game(game) {}

    static constexpr int NickLength = 8;   // TxtNick takes no more
    static constexpr int LineCount = 11;
    static constexpr int SilenceLimit = 8;

    // The colour list of CmbColor and CmbFore, and the colour of an entry (0 for none).
    static QStringList colourNames();
    static quint32 colour(int entry);
    // The host's answers and reminders: his text colour by his nick colour; none for a
    // colour that sets nothing.
    static std::optional<quint32> partnerTextColour(quint32 nickColour);
    // The text colour of every bot phrase, by the host's nick colour.
    static std::optional<quint32> phraseTextColour(quint32 hostColour);
    // What a bot says for a draw written as text; empty for a nick without phrases.
    static QString botPhraseFor(const QString &nick, const QString &draw, const QString &player);
    // The host's answer to a phrase and the phrases then on offer; false for a phrase the
    // talk does not know.
    static bool answerFor(const QString &phrase, const QString &player, QString *answer, QStringList *next);

    // --- The player ----------------------------------------------------------------------
    void showPage();                    // the page comes on screen: the nick proposed, the room drawn
    void editNick(const QString &text); // typed into TxtNick
    void pickNickColour(int entry);     // CmbColor
    void pickTextColour(int entry);     // CmbFore
    void pickPhrase(int index);         // TxtVvod
    void enter();                       // cmdVxod
    void leave();                       // cmdVixod
    void send();                        // cmdSend
    void botTimerTick();                // tmrBot

    // --- Site actions ----------------------------------------------------------------------
    void roomTurn();                    // the empty action word
    void leaveAction();                 // "Nick"
    bool sendAction();                  // "Send"; false when the tick ends without its tail
    // Runs after every site action: the bots' turn when one is due, then the action word
    // cleared unless an answer is awaited.
    void tail();
    // The browser's page reset.
    void reset();

    // --- The room ------------------------------------------------------------------------
    void fillRoom();                    // FillChatRoom
    int nextLine() const;               // 1-based number of the first free line, 12 when none
    void clearLines();
    void post(const QString &prefix, std::optional<quint32> prefixColour, std::optional<quint32> textColour,
              const QString &message);
    void botJoins(const QString &nick);
    void botLeaves(const QString &nick);
    void botPhrase(const QString &nick);
    void botTurn();

private:
    ChatRoom &room();
    QString timeStamp() const;
    QString currentPhrase();

    Game &m_game;
};

} // namespace core
