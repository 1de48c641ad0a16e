#pragma once
// The only way the core reaches the world outside it: boxes, sounds, the desktop's
// file opener, the random source, the clock, and starting a new copy of the program.
// The application implements it with Qt; tests use a scripted fake.
#include <QDateTime>
#include <QString>
#include <optional>

namespace core {

enum class Sound { Notify, Cash, Applause, Bim, Cheats, Type, Niam, Command, Car };
QString soundName(Sound s);

// Message box styles and answers, as the game's texts use them.
namespace mb {
constexpr int Ok = 0;
constexpr int OkCancel = 1;
constexpr int YesNo = 4;
constexpr int DefaultNo = 256;
constexpr int Critical = 16;
constexpr int Question = 32;
constexpr int Exclamation = 48;
constexpr int Information = 64;
constexpr int AnswerOk = 1;
constexpr int AnswerCancel = 2;
constexpr int AnswerYes = 6;
constexpr int AnswerNo = 7;
} // namespace mb

class Platform {
public:
    virtual ~Platform() = default;

    // Modal box; style = buttons (0 OK, 1 OK/Cancel, 4 Yes/No, +256 second button default) + icon (16, 32, 48, 64).
    // Returns mb::AnswerOk, mb::AnswerCancel, mb::AnswerYes or mb::AnswerNo.
    virtual int messageBox(const QString &text, int style, const QString &title) = 0;
    // Modal input box; empty optional when cancelled.
    virtual std::optional<QString> inputBox(const QString &prompt, const QString &title,
                                            const QString &initial) = 0;
    // Starts a sound at once; a sound still playing is cut off.
    virtual void playSound(Sound s) = 0;
    // Opens a file with the desktop's program; a missing file or program is ignored.
    virtual void openFile(const QString &absolutePath) = 0;
    // Uniform draw in [0, 1).
    virtual double random() = 0;
    virtual QDateTime now() = 0;
    // True while a modal window other than the main window blocks the main window.
    virtual bool mainWindowBlocked() = 0;
    // Folder of the data that lies beside the program (styles, help, music).
    virtual QString dataFolder() = 0;
    // Folder of the saved games; it may not exist yet. Empty: the program keeps none.
    virtual QString savesFolder() = 0;
    // Starts a fresh copy of the program; false when it could not be started.
    virtual bool startNewCopy() = 0;
    // Ends the program at once.
    virtual void quit() = 0;
};

} // namespace core
