#pragma once
// The main window's desktop: its loading, the looks of its pictures, the Start button,
// the taskbar with its quick-launch icons, the tray and the exit dialog.
#include "state.h"

#include <QString>
#include <QStringList>

namespace core {

class Game;
enum class Sound;

// The quick-launch icons, in the order of Shell::quickIcons.
enum class Quick { Messenger, Documents, Burner, WebSite };   // imgCM, ImgRU, ImgVC, ImgW

class Desktop {
public:
    explicit Desktop(Game &game) : m_game(game) {}

    // The main window's loading: the starting values, the classic look and the targets
    // drawn for this run.
    void load();
    // The texts that loading draws from: the victim's mailbox login and password, and the
    // proxy addresses of each hop (0..2).
    static QStringList victimLogins();
    static QStringList victimPasswords();
    static QStringList proxyAddresses(int hop);

    // --- Looks ---------------------------------------------------------------------------
    // Lays out the main menu's icons for a look ("", "XP" or "Unix"), then the rest of it.
    void buttons(const QString &style);
    // The Start menu, exit dialog, taskbar, title and tray part of a look.
    void applyMenuLook(const QString &style);
    // The whole look of an installed system (0 Win 95 .. 6 OpenBSD): its name on the
    // computer panel, wallpaper, colours and the look of its style. A wallpaper missing
    // from the styles folder is reported and the previous one stays.
    void osLook(int osCode);
    // The name the computer panel shows for a system; empty for no system.
    static constexpr int SystemCount = 7;
    static QString systemName(int osCode);
    // Full path of a file in the styles folder beside the program.
    QString stylesFile(const QString &name) const;

    // --- Start button --------------------------------------------------------------------
    enum class Face { Normal, Hover, Pressed };
    // Picture of the Start button for the installed system; empty for an unknown system.
    QString startFace(Face face) const;
    void pointerOverStart();
    void clickStart();
    // Back to the normal picture (the Start menu closing).
    void releaseStart();

    // --- Desktop surface -----------------------------------------------------------------
    // Pointer over the desktop: every hover highlight off.
    void pointerOverDesktop();

    // --- Taskbar -------------------------------------------------------------------------
    // Puts a window on a taskbar button (0 or 1); the second one puts the first behind.
    void showTaskButton(int button, const QString &title, const QString &icon);
    void clearTaskButton(int button);
    // Picture of a taskbar button's background.
    QString taskFace(int button) const;

    // --- Quick-launch icons --------------------------------------------------------------
    static QString quickName(Quick icon);            // "imgCM", ...
    QString quickPicture(Quick icon) const;          // picture it shows now
    void pointerOverQuick(Quick icon);
    void clickQuick(Quick icon);

    // --- Tray ----------------------------------------------------------------------------
    // Time and date change places; two clicks leave the tray as it was.
    void clickTray();
    // The tray laid out for its mode and the firewall's icon, as they are now.
    TrayLayout trayLayout() const;
    void clickSound();

    // --- Leaving -------------------------------------------------------------------------
    // The main window asked to close: the exit dialog instead.
    void close();
    // The exit dialog's options: start afresh, or quit. The pick stays for the next time.
    void pickExit(bool restart);
    // The exit dialog's OK: quit, or start afresh.
    void exitChosen(bool restart);
    // The exit dialog's Cancel (also its closing).
    void exitCancelled();
    // Starts a new copy of the program and ends this one; tells the player when the
    // new copy could not be started, and the game goes on.
    void restartProgram();
    // The same after a lost game, which never goes on: when no copy starts, the player
    // is told and the program ends.
    void restartOrEnd();

private:
    QString styleFileChecked(const QString &name);
    void setStartFace(Face face);
    void quietSound(Sound s);
    void messenger();
    void documents();
    void burner();
    void webSite();

    Game &m_game;
    bool m_loading = false;
    bool m_told = false;   // the missing-picture message has been shown
    bool m_inOsLook = false;
};

} // namespace core
