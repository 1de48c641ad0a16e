#pragma once
// The game: its whole state and every rule the player can set off. Windows read it,
// call it and redraw when it says something changed.
#include "../gamestate.h"
#include "../platform.h"

#include <QObject>

namespace core {

struct NewGameChoice {
    QString name;
    bool male = true;
    int career = 0;
    int level = 0;
    int autosaveMode = 0;
    bool twoFiles = false;
};

class Game : public QObject {
    Q_OBJECT
public:
    explicit Game(Platform &platform, QObject *parent = nullptr);

    GameState &state() { return m_state; }
    const GameState &state() const { return m_state; }
    Shell &shell() { return m_state.shell; }
    const Shell &shell() const { return m_state.shell; }
    Figures &figures() { return m_state.shell.figures; }
    const Figures &figures() const { return m_state.shell.figures; }
    Session &session() { return m_session; }
    Platform &platform() { return m_platform; }

    // Tells the windows that something they show has changed.
    void notifyChanged() { emit changed(); }

    // --- Figures as the panels show them ---------------------------------------------
    // Text of a figure, clock or balance label by its name ("lblMoneyD", "lblDay", "lbl3d").
    QString figureText(const QString &label) const;
    static QStringList figureLabels();
    QString jobTitle() const;
    QString wifeCaption() const;   // caption of the relationship row, by the player's sex

    // --- Start window ------------------------------------------------------------------
    static QStringList levelNames();
    static QString levelDescription(int level);
    static QString careerDescription(int career);
    static QStringList autosaveEntries(int level);   // "Никогда" first
    static bool twoFilesAllowed(int level);
    static QString newGameHint();
    static QString loadHint();
    static QString introText(int level);
    static QString trainingHint();
    // Starts a new game; false (after telling the player) when the nick is empty.
    bool newGame(const NewGameChoice &choice);
    void openPlaylist();
    void openHelp();
    void exitProgram();

    // --- Saved games ---------------------------------------------------------------------
    // Names of the six slots as the load list shows them.
    QStringList saveSlotNames() const;
    // Loads a slot chosen on the start window; refuses an empty one.
    bool loadSlot(int slot);

    // --- Notification strip --------------------------------------------------------------
    void writeNews(const QString &text, int height, int icon);
    void stripTick();       // once a second while the strip counts down
    void closeStrip();      // the strip's button
    QString stripButtonCaption() const;

    // --- Panels --------------------------------------------------------------------------
    void clickPanel(int index);
    void clickDesktop();    // closes the Start menu and folds every panel
    static bool isPanelHeightOpen(int height);

    // --- Shared messages and sounds ------------------------------------------------------
    void noMoneyMsg();
    void cantBuyMsg();
    void connectionLostMsg();
    void noSpaceMsg();
    // Plays a sound unless sounds are switched off.
    void sound(Sound s);
    void clickSound() { sound(Sound::Command); }
    void setSoundOff(bool off);

signals:
    void changed();
    void stripChanged();
    void mainWindowShowRequested();
    void startWindowHideRequested();

private:
    void computeBalance();

    Platform &m_platform;
    GameState m_state;
    Session m_session;
};

} // namespace core
