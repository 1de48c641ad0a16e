#include "qtplatform.h"

#include "art.h"
#include "widgets.h"
#include "core/text.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QLibrary>
#include <QStandardPaths>
#include <QUrl>

namespace ui {

QString displayText(QString text)
{
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

namespace {

// A box takes the style sheet of the window it stands over; its text keeps one font.
void plainLook(QWidget *box)
{
    box->setStyleSheet(QStringLiteral("QWidget { font-family: \"DejaVu Sans\"; font-size: 12px; }"));
}

} // namespace

QtPlatform::QtPlatform() : m_random(QRandomGenerator::securelySeeded()) {}

QtPlatform::~QtPlatform() = default;

QWidget *QtPlatform::owner() const
{
    for (QWidget *w : {QApplication::activeWindow(), QApplication::activeModalWidget(), m_main})
        if (w && w->isVisible())
            return w;
    return nullptr;
}

int QtPlatform::messageBox(const QString &text, int style, const QString &title)
{
    QMessageBox box(owner());
    plainLook(&box);
    box.setWindowTitle(title);
    box.setTextFormat(Qt::PlainText);
    box.setText(displayText(text));
    switch (style & 0x70) {
    case core::mb::Critical: box.setIcon(QMessageBox::Critical); break;
    case core::mb::Question: box.setIcon(QMessageBox::Question); break;
    case core::mb::Exclamation: box.setIcon(QMessageBox::Warning); break;
    case core::mb::Information: box.setIcon(QMessageBox::Information); break;
    default: break;
    }
    setGameCursor(&box, QStringLiteral("Pointer"));
    // A line that fits the screen stays whole: the box grows to its widest line (the about
    // box's addresses) instead of breaking it at a hyphen; longer lines still wrap.
    if (auto *label = box.findChild<QLabel *>(QStringLiteral("qt_msgbox_label"))) {
        int widest = 0;
        for (const QString &line : box.text().split(QLatin1Char('\n')))
            widest = std::max(widest, label->fontMetrics().horizontalAdvance(line) + 2);
        const QScreen *screen = box.screen();
        const int room = screen ? screen->availableGeometry().width() * 3 / 4 : 600;
        label->setMinimumWidth(std::min(widest, room));
    }
    if ((style & 0x0F) == core::mb::YesNo) {
        QPushButton *yes = box.addButton(QStringLiteral("Да"), QMessageBox::YesRole);
        QPushButton *no = box.addButton(QStringLiteral("Нет"), QMessageBox::NoRole);
        box.setDefaultButton((style & core::mb::DefaultNo) ? no : yes);
        box.setEscapeButton(no);
        box.exec();
        return box.clickedButton() == yes ? core::mb::AnswerYes : core::mb::AnswerNo;
    }
    if ((style & 0x0F) == core::mb::OkCancel) {
        QPushButton *ok = box.addButton(QStringLiteral("ОК"), QMessageBox::AcceptRole);
        QPushButton *cancel = box.addButton(QStringLiteral("Отмена"), QMessageBox::RejectRole);
        box.setDefaultButton((style & core::mb::DefaultNo) ? cancel : ok);
        box.setEscapeButton(cancel);
        box.exec();
        return box.clickedButton() == ok ? core::mb::AnswerOk : core::mb::AnswerCancel;
    }
    QPushButton *ok = box.addButton(QStringLiteral("ОК"), QMessageBox::AcceptRole);
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    box.exec();
    return core::mb::AnswerOk;
}

std::optional<QString> QtPlatform::inputBox(const QString &prompt, const QString &title,
                                            const QString &initial)
{
    QInputDialog dlg(owner());
    plainLook(&dlg);
    dlg.setWindowTitle(title);
    dlg.setLabelText(displayText(prompt));
    dlg.setTextValue(initial);
    // A long prompt wraps, so the box and its buttons stay on the screen.
    if (auto *label = dlg.findChild<QLabel *>()) {
        label->setWordWrap(true);
        const QScreen *screen = dlg.screen();
        if (screen)
            label->setMaximumWidth(screen->availableGeometry().width() * 3 / 4);
    }
    // What is typed here may go into a saved game (the mail login, the messenger's e-mail).
    if (auto *box = dlg.findChild<QLineEdit *>()) {
        box->setMaxLength(core::TypedLength);
        refuseUnsavable(box);
    }
    dlg.setOkButtonText(QStringLiteral("ОК"));
    dlg.setCancelButtonText(QStringLiteral("Отмена"));
    if (dlg.exec() != QDialog::Accepted)
        return std::nullopt;
    return dlg.textValue();
}

void QtPlatform::playSound(core::Sound s)
{
    const QString file = Art::path(ArtKind::Sound, core::soundName(s));
    if (file.isEmpty())
        return;
    if (!m_player && !m_playerMissing) {
        // The player module lies beside the program, or in its library folder once installed.
        const QString here = QCoreApplication::applicationDirPath();
        for (const QString &at : {here + QStringLiteral("/shsound"),
                                  here + QStringLiteral("/../lib/shpyndrik/shsound")}) {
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

double QtPlatform::random() { return m_random.generateDouble(); }

QDateTime QtPlatform::now() { return QDateTime::currentDateTime(); }

bool QtPlatform::mainWindowBlocked()
{
    QWidget *modal = QApplication::activeModalWidget();
    return modal && modal != m_main;
}

QString QtPlatform::dataFolder()
{
    const QString here = QCoreApplication::applicationDirPath();
    if (QDir(here).exists(QStringLiteral("styles")))
        return here;
    const QString installed =
        QDir(here).absoluteFilePath(QStringLiteral("../share/shpyndrik"));
    if (QDir(installed).exists())
        return QDir(installed).canonicalPath();
    return here;
}

QString QtPlatform::savesFolder()
{
    // Beside the program when that folder is writable, else in the user's data folder.
    const QString here = QCoreApplication::applicationDirPath();
    if (QFileInfo(here).isWritable())
        return QDir(here).filePath(QStringLiteral("saves"));
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
        .filePath(QStringLiteral("saves"));
}

bool QtPlatform::startNewCopy()
{
    return QProcess::startDetached(QCoreApplication::applicationFilePath(), {});
}

void QtPlatform::quit() { QCoreApplication::exit(0); }

} // namespace ui
