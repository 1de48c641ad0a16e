#pragma once
// Runs a scripted bit of the rules twice: with the notification strip free, to read the
// news's height, and with the main window blocked, where the news comes as a box that shows
// its icon. The script sets up a fresh game, its draws and the answers of the other boxes.
#include "core/game.h"
#include "fakeplatform.h"

#include <functional>

struct Posted {
    QString news;          // text of the news on the strip, "" for none
    int height = 0;
    int icon = 0;
    QStringList boxes;     // the other boxes, "title|style|text"
    QStringList surprises;
};

inline QString boxLine(const ShownBox &b)
{
    return b.title + QLatin1Char('|') + QString::number(b.style) + QLatin1Char('|') + b.text;
}

// The news always comes after the other boxes of the script.
inline Posted capture(const std::function<void(core::Game &, FakePlatform &)> &script)
{
    Posted p;
    {
        FakePlatform fake;
        core::Game game(fake);
        script(game, fake);
        const core::Strip &s = game.shell().strip;
        if (s.visible) {
            p.news = s.text;
            p.height = s.height;
        }
        for (const ShownBox &b : fake.boxes)
            p.boxes << boxLine(b);
        p.surprises = fake.surprises;
    }
    FakePlatform fake;
    fake.blocked = true;
    core::Game game(fake);
    script(game, fake);   // the news box finds no answer left; that run's surprises are not kept
    for (const ShownBox &b : fake.boxes) {
        if (b.title == QStringLiteral("Сообщение") && b.text == p.news)
            p.icon = b.style;
    }
    return p;
}
