#pragma once
// The messenger's contact search: the scripted chats with the dating contact and the hack
// group, and what each step of them changes.
#include <QString>
#include <QStringList>

namespace core {

class Game;

class Story {
public:
    explicit Story(Game &game) : m_game(game) {}

    // cmdSoed: one step of the chat with the number in the search box.
    void search();
    // The victim box's reminder letter was read: its number and password go to the
    // messenger, unless the number was already given away at the wedding.
    void reminderRead();
    // The money the end needs at a level (cash, deposit and card together); 0: no gate.
    static qint64 moneyNeeded(int level);
    // The search categories the chats add: after the first chat with the contact, then
    // two at the wedding.
    static const QStringList &addedCategories();

private:
    void dating();
    void marriage();
    void group();
    void exploit();
    void card();
    void refusal();
    void chat(const QStringList &lines, int icon = 64);
    void addCategory(const QString &category);
    void twoMonthsPass();

    Game &m_game;
};

} // namespace core
