/*
 * Implements the game's platform calls on Qt. Message and input boxes are built from GameBox and
 * placed over whichever window is showing. Sounds are played through a function loaded from a
 * separate module at the first sound. Random numbers come from a securely seeded generator, and
 * the data and saves folders are worked out once and kept. setMainWindow must be called before
 * owner and mainWindowBlocked can take the main window into account.
 */
#include "qtplatform.h"

#include "art.h"
#include "folders.h"
#include "gamebox.h"
#include "widgets.h"
#include "core/text.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QLibrary>
#include <QStandardPaths>
#include <QUrl>

namespace ui {

QString displayText(QString text)
{
    // "\r\n" pairs are replaced first, because replacing the lone "\r" first would turn each pair
    // into two breaks. For example, "a\r\nb\rc" becomes "a\nb\nc".
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

QtPlatform::QtPlatform() : m_random(QRandomGenerator::securelySeeded()) {}

QtPlatform::~QtPlatform() = default;

QWidget *QtPlatform::owner() const
{
    // The candidates are tried in order, and the first visible one wins; when none is visible, the
    // box gets no parent.
    for (QWidget *w : {QApplication::activeWindow(), QApplication::activeModalWidget(), m_main})
        if (w && w->isVisible())
            return w;
    return nullptr;
}

int QtPlatform::messageBox(const QString &text, int style, const QString &title)
{
    // The low four bits of style choose the buttons, and the bits within 0x70 go on to GameBox.
    // DefaultNo is tested as a flag of its own.
    GameBox box(owner(), title, displayText(text), style & 0x70);
    const bool yesNo = (style & 0x0F) == core::mb::YesNo;
    if (yesNo || (style & 0x0F) == core::mb::OkCancel) {
        QPushButton *first = box.addButton(yesNo ? QStringLiteral("Да") : QStringLiteral("ОК"),
                                           yesNo ? core::mb::AnswerYes : core::mb::AnswerOk);
        const int second = yesNo ? core::mb::AnswerNo : core::mb::AnswerCancel;
        QPushButton *other = box.addButton(yesNo ? QStringLiteral("Нет") : QStringLiteral("Отмена"), second);
        box.setDefaultButton((style & core::mb::DefaultNo) ? other : first);
        // A yes/no box cannot be escaped; an OK/Cancel box escapes with the second button's
        // answer.
        box.setEscapeAnswer(yesNo ? GameBox::NoEscape : second);
    } else {
        // Any other button style falls back to a single OK button, which Escape also answers.
        box.setDefaultButton(box.addButton(QStringLiteral("ОК"), core::mb::AnswerOk));
        box.setEscapeAnswer(core::mb::AnswerOk);
    }
    box.exec();
    return box.answer();
}

std::optional<QString> QtPlatform::inputBox(const QString &prompt, const QString &title,
                                            const QString &initial)
{
    GameBox box(owner(), title, displayText(prompt), 0);
    // What is typed here may go into a saved game (the mail login, the messenger's e-mail).
    QLineEdit *field = box.addField(initial);
    field->setMaxLength(core::TypedLength);
    refuseUnsavable(field);
    box.setDefaultButton(box.addButton(QStringLiteral("ОК"), core::mb::AnswerOk));
    box.addButton(QStringLiteral("Отмена"), core::mb::AnswerCancel);
    box.setEscapeAnswer(core::mb::AnswerCancel);
    // Unless the box is accepted, the result is nullopt, so a caller can tell cancelling apart
    // from typing nothing.
    if (box.exec() != QDialog::Accepted)
        return std::nullopt;
    return field->text();
}

void QtPlatform::playSound(core::Sound s)
{
    const QString file = Art::path(ArtKind::Sound, core::soundName(s));
    // A sound with no file found is skipped without a message.
    if (file.isEmpty())
        return;
    // Loading is tried only once: after a failure, m_playerMissing keeps every later sound from
    // searching again.
    if (!m_player && !m_playerMissing) {
        // The player module lies beside the program, or in its library folder once installed.
        const QString here = QCoreApplication::applicationDirPath();
        for (const QString &at : {here + QStringLiteral("/shsound"),
                                  here + QStringLiteral("/../lib/shpyndrik/shsound")}) {
            // Destroying a QLibrary object does not unload the module, so the resolved function
            // stays callable after lib goes out of scope.
            QLibrary lib(at);
            if (lib.load()) {
                m_player = reinterpret_cast<PlaySound>(lib.resolve("shpyndrik_play_sound"));
                if (m_player)
                    break;
            }
        }
        m_playerMissing = !m_player;
    }
    if (m_player)
        m_player(file);
}

void QtPlatform::openFile(const QString &absolutePath)
{
    if (QFileInfo::exists(absolutePath))
        QDesktopServices::openUrl(QUrl::fromLocalFile(absolutePath));
}

// generateDouble returns a value in [0, 1).
double QtPlatform::random() { return m_random.generateDouble(); }

QDateTime QtPlatform::now() { return QDateTime::currentDateTime(); }

bool QtPlatform::mainWindowBlocked()
{
    QWidget *modal = QApplication::activeModalWidget();
    // Only a modal window other than the main window counts as blocking; the main window being
    // modal itself does not.
    return modal && modal != m_main;
}

const ProgramFolders &QtPlatform::folders()
{
    // Computed on the first call and kept in m_folders for every later one.
    if (!m_folders)
        m_folders = programFolders(QCoreApplication::applicationDirPath(),
                                   QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    return *m_folders;
}

QString QtPlatform::dataFolder() { return folders().data; }

// The flag is set for every outcome of moveSaves except HeldBack, so only a held-back move is
// tried again on a later call.
QString QtPlatform::savesFolder()
{
    // Saves an earlier copy kept beside the program move into the folder used now, once,
    // before the game first looks for its saves; while a stopped copy holds that folder, the
    // next look tries again.
    if (!m_earlierSavesMoved)
        m_earlierSavesMoved = moveSaves(folders().earlierSaves, folders().saves) != MoveOutcome::HeldBack;
    return folders().saves;
}

bool QtPlatform::startNewCopy()
{
    // Starts the same program again with no arguments, detached so that it outlives this one. The
    // result tells only whether the start succeeded.
    return QProcess::startDetached(QCoreApplication::applicationFilePath(), {});
}

// Leaves the event loop with code 0 rather than ending the process on the spot.
void QtPlatform::quit() { QCoreApplication::exit(0); }

} // namespace ui
