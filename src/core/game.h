#pragma once
// The game: its whole state and every rule the player can set off. Windows read it,
// call it and redraw when it says something changed.
#include "gamestate.h"
#include "platform.h"
#include "screenfirst.h"
#include "session.h"
#include "ticks.h"
#include "windowid.h"

#include <QObject>
#include <QRect>
#include <functional>
#include <memory>

namespace core {

struct NewGameChoice {
    QString name;
    bool male = true;
    int career = 0;
    int level = 0;
    int autosaveMode = 0;
    bool twoFiles = false;
};

class GameClock;
class MainMenu;
class Days;
class Events;
class Offers;
class Desktop;
class Shops;
class Computers;
class Tutorial;
class StartMenu;
class Cheats;
class Work;
class Study;
class House;
class Interior;
class Banking;
class Hobby;
class Race;
class Programs;
class Browser;
class Documents;
class Console;
class SaveGames;
class Messenger;
class Story;
class Trial;
enum class SaveMode;

class Game : public QObject {
    Q_OBJECT
public:
    explicit Game(Platform &platform, QObject *parent = nullptr);
    ~Game() override;

    // The rules, one part each.
    GameClock &clock() { return *m_clock; }
    MainMenu &menu() { return *m_menu; }
    Days &days() { return *m_days; }
    Events &events() { return *m_events; }
    Offers &offers() { return *m_offers; }
    Desktop &desktop() { return *m_desktop; }
    Shops &shops() { return *m_shops; }
    Computers &computers() { return *m_computers; }
    Tutorial &tutorial() { return *m_tutorial; }
    StartMenu &startMenu() { return *m_startMenu; }
    Cheats &cheats() { return *m_cheats; }
    Work &work() { return *m_work; }
    Study &study() { return *m_study; }
    House &house() { return *m_house; }
    Interior &interior() { return *m_interior; }
    Banking &bank() { return *m_bank; }
    Hobby &hobby() { return *m_hobby; }
    Race &race() { return *m_race; }
    Programs &programs() { return *m_programs; }   // discs, the disc browser, install jobs
    Browser &browser() { return *m_browser; }   // dial-up, the browser, the online clock
    Documents &documents() { return *m_documents; }   // the documents reader
    Console &console() { return *m_console; }   // the hacker console
    SaveGames &saves() { return *m_saves; }
    // The messenger and its story chats (online).
    Messenger &messenger();
    Story &story();
    Trial &trial();   // the trial after an order on the military server

    GameState &state() { return m_state; }
    const GameState &state() const { return m_state; }
    Shell &shell() { return m_state.shell; }
    const Shell &shell() const { return m_state.shell; }
    Figures &figures() { return m_state.shell.figures; }
    const Figures &figures() const { return m_state.shell.figures; }
    Session &session() { return m_session; }
    // Which tick holds the game's time (`ticks.h`); a load keeps it.
    TimeState &time() { return m_time; }
    bool timeHeld() const { return m_time.held; }
    Platform &platform() { return m_platform; }
    // The firewall's icon in the tray: shown exactly while Internet Security is installed,
    // whatever installed it (the program, the hardware code, a loaded game).
    bool firewallIcon() const { return m_state.computer.hasISecurity; }

    // Tells the windows that something they show has changed.
    void notifyChanged() { emit changed(); }
    // Brings every open window's copy of the money and needs up to date.
    void refreshMoney() { emit changed(); }

    // --- Windows -------------------------------------------------------------------------
    // Shows a window modally, every open window redrawn first; returns when it is hidden
    // again. False when the program has no such window. A tick that opens it lets go of
    // the time while it is up.
    bool showWindow(WindowId id);
    bool isVisible(WindowId id) const { return m_session.isVisible(id); }
    // The windows report when they appear and disappear.
    void setVisible(WindowId id, bool visible) { m_session.setVisible(id, visible); }
    // A rule closes a window on screen (a modal one returns from its showWindow).
    void hideWindow(WindowId id) { emit windowHideRequested(id); }
    // The Back of a city window: its sound (the click unless told otherwise), then taskbar
    // button 1 hidden and its title cleared.
    void closeCityWindow(std::optional<Sound> sound = Sound::Command);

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
    void openHelpFile();   // the help without the click
    void exitProgram();
    // Ends the program at once (a lost trial, leaving from the victory window, a restart):
    // no tick, box, window or save follows.
    void endProgram();
    // Starts a fresh copy of the program and ends this one; when no copy could be

    // The hardware cheat: the best computer with every program and disc (home computer),
    // with the cash sound; refused with a box when a fitted notebook finds no room in the
    // unfitted list.
    void bestComputer();
    // --- Rules of higher subsystems that lower ones run ------------------------------------
    // The parts catalogue's prices of a desktop part's name, summed (computer).
    qint64 desktopPartPrice(const QString &part) const;
    // Dial-up (online): the internet entry starts dialling; hanging up closes every
    // online window and starts the game clock again unless the console keeps its time.
    void startDialling();
    void dropConnection();
    // The browser's address list gains an address (Browser::remember); false when it is
    // not in the list, the saved lists having no room left for it.
    bool rememberAddress(const QString &address);
    // The hacker console goes off line and closes (unless a download covers it); the trial
    // follows when an order is pending, else the game clock runs again.
    void xackerOffline();
    // Saved games: the unfitted parts the record has room for, beside what the other saved
    // lists hold and can still gain by the rules; and whether the four lists fill the record.
    int partsRoom() const;
    bool savedListsFull() const;
    // The box of the purchases that find no room in the saved lists, "Некуда складывать!"
    // (computer).
    void noRoomBox();

    // --- The card ------------------------------------------------------------------------
    // Every payment from the card: it may leave the card in the minus, which starts the
    // count of day changes after which the minus becomes bank debt.
    void payFromCard(qint64 amount);
    // Starts that count unless it runs already; some rules start it whatever the card holds.
    void startOverdraftCount();

    // --- Saved games ---------------------------------------------------------------------
    // The Start menu's Save and Load entries: the save and load dialog in that mode.
    void openSaveDialog(SaveMode mode);
    // Names of the six slots as the start window's load list shows them, read anew.
    QStringList saveSlotNames();
    // The names that list shows now, without reading: a load that found its slot changed
    // by another copy of the game puts the index's names there.
    QStringList listedSlotNames() const;
    // Loads a slot chosen on the start window; refuses an empty one, and one whose name on
    // disk is no longer the one listed.
    bool loadSlot(int slot);
    // Saves into the autosave slot; false when it failed (the player was told).
    bool autosave();

    // --- Notification strip --------------------------------------------------------------
    void writeNews(const QString &text, int height, int icon);
    void stripTick();       // once a second while the strip counts down
    void closeStrip();      // the strip's button
    QString stripButtonCaption() const;

    // --- Panels --------------------------------------------------------------------------
    void clickPanel(int index);
    void clickDesktop();    // closes the Start menu and folds every panel
    // Fills the balance panel's nine rows from the game as it stands.
    void computeBalance();
    static bool isPanelHeightOpen(int height);
    // Where a panel stands now: open, as its designed tab, or folded to 113 × 25 by the
    // desktop.
    QRect panelGeometry(int index) const;
    static QRect openPanelGeometry(int index);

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
    // A window is to be shown modally; the handler sets handled when it showed it.
    void windowRequested(core::WindowId id, bool *handled);
    void windowHideRequested(core::WindowId id);
    void stripChanged();
    void mainWindowShowRequested();
    void startWindowHideRequested();
    // A saved game has taken the running game's place: the windows forget what the player
    // picked in them (the redraw that follows shows the loaded game's own picks).
    void gameLoaded();

private:
    ScreenFirst m_platform;   // every box redraws the windows first
    GameState m_state;
    Session m_session;
    TimeState m_time;
    std::unique_ptr<GameClock> m_clock;
    std::unique_ptr<MainMenu> m_menu;
    std::unique_ptr<Days> m_days;
    std::unique_ptr<Events> m_events;
    std::unique_ptr<Offers> m_offers;
    std::unique_ptr<Desktop> m_desktop;
    std::unique_ptr<Shops> m_shops;
    std::unique_ptr<Computers> m_computers;
    std::unique_ptr<Tutorial> m_tutorial;
    std::unique_ptr<StartMenu> m_startMenu;
    std::unique_ptr<Cheats> m_cheats;
    std::unique_ptr<Work> m_work;
    std::unique_ptr<Study> m_study;
    std::unique_ptr<House> m_house;
    std::unique_ptr<Interior> m_interior;
    std::unique_ptr<Banking> m_bank;
    std::unique_ptr<Hobby> m_hobby;
    std::unique_ptr<Race> m_race;
    std::unique_ptr<Programs> m_programs;
    std::unique_ptr<Browser> m_browser;
    std::unique_ptr<Documents> m_documents;
    std::unique_ptr<Console> m_console;
    std::unique_ptr<SaveGames> m_saves;
    std::unique_ptr<Messenger> m_messenger;
    std::unique_ptr<Story> m_story;
    std::unique_ptr<Trial> m_trial;
};

} // namespace core
