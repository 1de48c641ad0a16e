#pragma once
// A started game that saves and loads through the dialog's rules, the dialog "showing" by
// reporting itself visible until the rules hide it again.
#include "core/game.h"
#include "core/savegames/saves.h"
#include "testgame.h"

#include <QDir>
#include <QFile>
#include <QTest>

inline QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

struct Saving : StartedGame {
    StylesFolder styles;   // a load puts the system's look back
    explicit Saving(int level = 2, int career = 0) : StartedGame(level, career)
    {
        fake.folder = styles.path();
        QObject::connect(&game, &core::Game::windowRequested, &game, [this](core::WindowId id, bool *handled) {
            if (id != core::WindowId::SaveOpen)
                return;
            game.setVisible(id, true);
            game.saves().activated();
            *handled = true;
        });
        QObject::connect(&game, &core::Game::changed, &game, [this] {
            if (!game.saves().dialog().open)
                game.setVisible(core::WindowId::SaveOpen, false);
        });
    }
    core::SaveGames &sv() { return game.saves(); }
    QString file(const QString &name) const { return QDir(fake.saves).filePath(name); }
    QByteArray index() const { return readFile(file(QStringLiteral("saves.sva"))); }
    // Saves through the dialog into a manual slot under a name.
    bool saveAs(int slot, const QString &name)
    {
        game.openSaveDialog(core::SaveMode::Save);
        sv().clickSlot(slot);
        if (!sv().editSlot(slot, name))
            return false;
        return sv().action();
    }
    bool loadFrom(int slot)
    {
        game.openSaveDialog(core::SaveMode::Load);
        sv().clickSlot(slot);
        return sv().action();
    }
};
