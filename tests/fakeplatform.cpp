/*
 * Answers the game's message boxes, input prompts and random draws from the scripted queues the
 * header fills, taking each answer from the front of its queue. Any request the script did not
 * provide for is noted in surprises and given a harmless default. StylesFolder fills a temporary
 * folder with the styles picture files the game looks for.
 */
#include "fakeplatform.h"

#include <QDir>
#include <QFile>

int FakePlatform::messageBox(const QString &text, int style, const QString &title)
{
    // The box is recorded before duringBox runs, so code run "while it is open" already sees it in
    // boxes.
    boxes.append({text, style, title});
    if (duringBox)
        duringBox();
    // An unscripted box still gets OK, so the run goes on and the test fails only at
    // VERIFY_NO_SURPRISES.
    if (answers.empty()) {
        surprises << QStringLiteral("unexpected box: ") + title + QStringLiteral(" / ") + text;
        return core::mb::AnswerOk;
    }
    const int a = answers.front();
    answers.pop_front();
    return a;
}

std::optional<QString> FakePlatform::inputBox(const QString &prompt, const QString &title,
                                              const QString &)
{
    inputs.append(prompt);
    if (duringBox)
        duringBox();
    if (inputAnswers.empty()) {
        surprises << QStringLiteral("unexpected input box: ") + title;
        return std::nullopt;
    }
    const QString a = inputAnswers.front();
    inputAnswers.pop_front();
    // The Cancel marker stands for the cancel button, which the platform reports as no answer.
    if (a == Cancel)
        return std::nullopt;
    return a;
}

double FakePlatform::random()
{
    // With no scripted draw, 0.5 is returned so the rules keep running while the surprise is
    // noted.
    if (pendingDraws.empty()) {
        surprises << QStringLiteral("unexpected random draw");
        return 0.5;
    }
    const double d = pendingDraws.front();
    pendingDraws.pop_front();
    return d;
}

StylesFolder::StylesFolder(const QStringList &missing)
{
    // A one-pixel picture stands for each file.
    static const unsigned char Gif[] = {
        0x47, 0x49, 0x46, 0x38, 0x39, 0x61, 0x01, 0x00, 0x01, 0x00, 0x80, 0x00,
        0x00, 0xff, 0xff, 0xff, 0x00, 0x00, 0x00, 0x21, 0xf9, 0x04, 0x01, 0x00,
        0x00, 0x00, 0x00, 0x2c, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x01, 0x00,
        0x00, 0x02, 0x02, 0x44, 0x01, 0x00, 0x3b,
    };
    QDir(dir.path()).mkdir(QStringLiteral("styles"));
    for (const char *name : {"title1.gif", "title2.gif", "title3.gif", "w95.gif", "w98.jpg", "wNT.jpg", "wXP.jpg",
                             "wLonghorn.jpg", "Linux.jpg", "OpenBSD.jpg"}) {
        const QString file = QString::fromLatin1(name);
        // Files named in missing are left out, so a test can see how the game copes without them.
        if (missing.contains(file))
            continue;
        QFile f(dir.filePath(QStringLiteral("styles/") + file));
        // A file that cannot be opened is silently skipped.
        if (f.open(QIODevice::WriteOnly))
            f.write(reinterpret_cast<const char *>(Gif), sizeof Gif);
    }
}
