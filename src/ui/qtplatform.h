#pragma once
// The platform layer of the running program, on Qt.
#include "core/platform.h"
#include "folders.h"

#include <QHash>
#include <QRandomGenerator>

#include <optional>

class QWidget;

namespace ui {

class QtPlatform : public core::Platform {
public:
    QtPlatform();
    ~QtPlatform() override;

    int messageBox(const QString &text, int style, const QString &title) override;
    std::optional<QString> inputBox(const QString &prompt, const QString &title,
                                    const QString &initial) override;
    void playSound(core::Sound s) override;
    void openFile(const QString &absolutePath) override;
    double random() override;
    QDateTime now() override;
    bool mainWindowBlocked() override;
    QString dataFolder() override;
    QString savesFolder() override;
    bool startNewCopy() override;
    void quit() override;

    // The main window, for telling whether a modal window blocks it.
    void setMainWindow(QWidget *w) { m_main = w; }

private:
    // What a box stands over: the active window, else the topmost modal one, else the
    // main window (a box raised while the game is behind another program, or just after
    // its window went away).
    QWidget *owner() const;
    // The data and saves folders, decided at the first call.
    const ProgramFolders &folders();

    using PlaySound = void (*)(const QString &resource);
    PlaySound m_player = nullptr;      // from the sound module, loaded at the first sound
    bool m_playerMissing = false;
    QWidget *m_main = nullptr;
    QRandomGenerator m_random;
    std::optional<ProgramFolders> m_folders;
    bool m_earlierSavesMoved = false;
};

// Line breaks of the game's texts ("\r", "\r\n") as Qt shows them.
QString displayText(QString text);

} // namespace ui
