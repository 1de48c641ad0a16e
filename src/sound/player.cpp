// The game's sound player, a module the program loads when it plays its first sound, so
// that the multimedia stack costs nothing at start-up. One effect per sound, made once;
// a new sound stops the one playing. Without an audio device it stays silent.
#include <QCoreApplication>
#include <QHash>
#include <QSoundEffect>
#include <QUrl>

extern "C" Q_DECL_EXPORT void shpyndrik_play_sound(const QString &resource)
{
    static QHash<QString, QSoundEffect *> effects;
    static QSoundEffect *playing = nullptr;
    QSoundEffect *&effect = effects[resource];
    if (!effect) {
        effect = new QSoundEffect(qApp);
        effect->setSource(QUrl(QStringLiteral("qrc") + resource));
    }
    if (playing && playing != effect)
        playing->stop();
    effect->stop();
    effect->play();
    playing = effect;
}
