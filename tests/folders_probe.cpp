// Copied into an installed program's folder and started from there, it decides the data
// and saves folders through the game's own platform layer, as the game does, names the
// playlist the start window hands on, reads its list of saved games, loads the main window, starts a new game and
// autosaves it, printing what it found. It opens no window: a box the rules raise is
// printed and answered.
#include "core/game.h"
#include "core/shell/clock.h"
#include "core/shell/desktop.h"
#include "ui/qtplatform.h"
#include "ui/widgets.h"

#include <QCoreApplication>
#include <QTextStream>

namespace {

class NoWindows : public ui::QtPlatform {
public:
    int messageBox(const QString &text, int, const QString &title) override
    {
        QTextStream(stderr) << "box " << title << ": " << text << '\n';
        return core::mb::AnswerOk;
    }
    std::optional<QString> inputBox(const QString &, const QString &, const QString &) override
    {
        return std::nullopt;
    }
    void playSound(core::Sound) override {}
    void openFile(const QString &path) override { QTextStream(stdout) << "open " << path << '\n'; }
};

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(ui::programName());
    NoWindows platform;
    core::Game game(platform);
    QTextStream out(stdout);
    out << "data " << platform.dataFolder() << '\n' << "saves " << platform.savesFolder() << '\n';
    out.flush();
    game.setVisible(core::WindowId::Start, true);
    game.openPlaylist();
    for (const QString &name : game.saveSlotNames())
        out << "slot " << name << '\n';
    game.setVisible(core::WindowId::Start, false);
    game.desktop().load();
    core::NewGameChoice choice;
    choice.name = QStringLiteral("probe");
    choice.level = 2;
    game.newGame(choice);
    game.shell().autosaveDue = true;
    out << (game.autosave() ? "autosaved" : "not saved") << '\n';
    return 0;
}
