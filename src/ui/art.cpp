/*
 * Finds the art compiled into the program by name and turns it into pixmaps, icons, cursors and
 * label pictures. Each kind's resource folder is scanned once into a table of lowercase base
 * names, and Art::path is the lookup that every other function goes through. Pixmaps are drawn at
 * the logical size times the pixel ratio. SVG icons get an engine that renders and caches each
 * size and mode, and cursors are cached by name with hot spots read once from a text file. The
 * label helpers record what they show in the "picture" property, so a repeated request does not
 * reload it.
 */
#include "art.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QApplication>
#include <QHash>
#include <QIconEngine>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QSvgRenderer>
#include <QWidget>

namespace ui {
namespace {

// Maps each kind to its own resource folder, so that a name used as both a sound and an icon
// resolves separately for each kind.
QString folder(ArtKind kind)
{
    switch (kind) {
    case ArtKind::Icon: return QStringLiteral(":/icons");
    case ArtKind::Cursor: return QStringLiteral(":/cursors");
    case ArtKind::Picture: return QStringLiteral(":/pictures");
    case ArtKind::Sound: return QStringLiteral(":/sounds");
    }
    // Reached only for a value outside the four enumerators; the empty folder then yields an empty
    // table.
    return QString();
}

// Scans a kind's folder on its first call and keeps the table for the rest of the run. Keys are
// lowercase complete base names, so ":/icons/Arrow1.svg" is found as "arrow1". If two files share
// a base name, the one the iterator lists last replaces the other.
const QHash<QString, QString> &index(ArtKind kind)
{
    static QHash<int, QHash<QString, QString>> all;
    auto it = all.find(int(kind));
    if (it == all.end()) {
        QHash<QString, QString> names;
        QDirIterator dir(folder(kind), QDir::Files);
        while (dir.hasNext()) {
            const QString file = dir.next();
            const QFileInfo info(file);
            // Skips text files so that hotspots.txt never becomes a cursor named "hotspots".
            if (info.suffix() == QLatin1String("txt"))
                continue;
            names.insert(info.completeBaseName().toLower(), file);
        }
        it = all.insert(int(kind), names);
    }
    return it.value();
}

// Reads lines of the form "name x y". simplified() collapses runs of blanks, lines with any other
// word count are skipped, and a number that fails to parse becomes 0. If the file is missing, the
// table is empty and every hot spot is (0,0).
QHash<QString, QPoint> hotspots()
{
    QHash<QString, QPoint> spots;
    QFile f(QStringLiteral(":/cursors/hotspots.txt"));
    if (f.open(QIODevice::ReadOnly)) {
        while (!f.atEnd()) {
            const QList<QByteArray> parts = f.readLine().simplified().split(' ');
            if (parts.size() == 3)
                spots.insert(QString::fromUtf8(parts[0]).toLower(),
                             QPoint(parts[1].toInt(), parts[2].toInt()));
        }
    }
    return spots;
}

// Draws an SVG icon at whatever size and pixel ratio it is asked for, the other modes made
// by the style, as Qt's SVG icon plugin does; the plugin itself is not looked up and
// loaded while the first window is being made.
class SvgIconEngine : public QIconEngine {
public:
    // The file is only remembered here; each uncached pixmap call opens and renders it.
    explicit SvgIconEngine(const QString &file) : m_file(file) {}

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        // Pixmaps are made in device pixels: a 16x16 rect on a ratio-2 screen asks for 32x32, then
        // it is marked ratio 2 so it draws at 16x16. A painter with no device uses ratio 1.
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        QPixmap pm = pixmap(rect.size() * ratio, mode, state);
        pm.setDevicePixelRatio(ratio);
        painter->drawPixmap(rect, pm);
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State) override
    {
        if (size.isEmpty())
            return QPixmap();
        // The state is left out of the key, so On and Off share one cached pixmap per size and
        // mode.
        const QString key = QStringLiteral("%1,%2,%3").arg(size.width()).arg(size.height()).arg(int(mode));
        if (const auto it = m_made.constFind(key); it != m_made.constEnd())
            return it.value();
        QSvgRenderer renderer(m_file);
        // Fits the SVG's own size into the request while keeping its shape: a 100x50 drawing asked
        // at 32x32 becomes 32x16.
        QSize fit = renderer.defaultSize();
        fit.scale(size, Qt::KeepAspectRatio);
        // An SVG with no default size, or one that fails to load, gives an empty fit and a null
        // pixmap, which is not cached and is retried on the next call.
        if (fit.isEmpty())
            return QPixmap();
        QImage image(fit, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter p(&image);
        renderer.render(&p);
        p.end();
        QPixmap pm = QPixmap::fromImage(std::move(image));
        // A style exists only in a widgets application; elsewhere the plain render is kept for
        // every mode.
        if (qobject_cast<QApplication *>(QCoreApplication::instance())) {
            QStyleOption option;
            option.palette = QApplication::palette();
            const QPixmap styled = QApplication::style()->generatedIconPixmap(mode, pm, &option);
            if (!styled.isNull())
                pm = styled;
        }
        m_made.insert(key, pm);
        return pm;
    }

    // Reports the requested size even when the aspect fit produced a smaller pixmap.
    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override { return size; }
    // The copy starts with an empty cache and renders anew.
    QIconEngine *clone() const override { return new SvgIconEngine(m_file); }
    QString key() const override { return QStringLiteral("shpyndrik-svg"); }

private:
    QString m_file;
    QHash<QString, QPixmap> m_made;
};

} // namespace

QString Art::path(ArtKind kind, const QString &name)
{
    return index(kind).value(name.toLower());
}

// A ratio of zero or less means the application's ratio, or 1 when no application exists. An SVG
// fills the whole requested size without keeping its shape: 20x20 at ratio 1.5 is drawn into a
// 30x30 pixmap. An invalid size falls back to the SVG's default size.
QPixmap Art::pixmap(ArtKind kind, const QString &name, QSize size, qreal ratio)
{
    const QString file = path(kind, name);
    if (file.isEmpty())
        return QPixmap();
    if (ratio <= 0)
        ratio = qApp ? qApp->devicePixelRatio() : 1.0;
    if (file.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive)) {
        QSvgRenderer renderer(file);
        if (!size.isValid())
            size = renderer.defaultSize();
        QPixmap pm(size * ratio);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        renderer.render(&p);
        p.end();
        pm.setDevicePixelRatio(ratio);
        return pm;
    }
    QPixmap pm(file);
    // A bitmap is scaled, with its shape ignored, only when its own size differs from the
    // requested size.
    if (size.isValid() && pm.size() != size)
        pm = pm.scaled(size * ratio, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    pm.setDevicePixelRatio(ratio);
    return pm;
}

QIcon Art::icon(const QString &name)
{
    const QString file = path(ArtKind::Icon, name);
    if (file.isEmpty())
        return QIcon();
    if (file.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive))
        return QIcon(new SvgIconEngine(file));
    return QIcon(file);
}

// Keyed by the name exactly as given, so "Point" and "point" are made separately, while the
// hot-spot lookup is lowercased. A name with no art is not cached and gives the default arrow.
QCursor Art::cursor(const QString &name)
{
    // Drawn once each: a window sets the same two pointers on many controls.
    static QHash<QString, QCursor> made;
    if (const auto it = made.constFind(name); it != made.constEnd())
        return it.value();
    static const QHash<QString, QPoint> spots = hotspots();
    const QPixmap pm = pixmap(ArtKind::Cursor, name, QSize(32, 32));
    if (pm.isNull())
        return QCursor();
    const QPoint hot = spots.value(name.toLower());
    return made.insert(name, QCursor(pm, hot.x(), hot.y())).value();
}

// Not cached: the pixmap is made again on each call, with the hot spot at the centre of its 32x32
// pixels.
QCursor Art::iconCursor(const QString &name)
{
    const QPixmap pm = pixmap(ArtKind::Icon, name, QSize(32, 32));
    return pm.isNull() ? QCursor() : QCursor(pm, 16, 16);
}

void setGameCursor(QWidget *w, const QString &name)
{
    if (w)
        w->setCursor(Art::cursor(name));
}

void setPicture(QLabel *label, const QString &name)
{
    // Skips the reload when this name is already shown. The label must not be null, and it must
    // already have its final size, because the pixmap is made at that size.
    if (label->property("picture").toString() == name && !label->pixmap().isNull())
        return;
    // A name found among the icons wins over a picture with the same name.
    const ArtKind kind = Art::exists(ArtKind::Icon, name) ? ArtKind::Icon : ArtKind::Picture;
    label->setPixmap(Art::pixmap(kind, name, label->size(), label->devicePixelRatioF()));
    label->setProperty("picture", name);
}

void setFilePicture(QLabel *label, const QString &file)
{
    // The validity test lets the first call on a fresh label go through even with an empty file,
    // since a missing property also reads as an empty string.
    if (label->property("picture").toString() == file && label->property("picture").isValid())
        return;
    QPixmap pm;
    if (!file.isEmpty()) {
        // Decoded by its own format, without asking every image plugin, and scaled while
        // small, with no copy in a wider pixel format.
        QImageReader reader(file, QFileInfo(file).suffix().toLatin1());
        const qreal ratio = label->devicePixelRatioF();
        QImage image;
        if (reader.read(&image)) {
            // Images with alpha become premultiplied, and 8-bit indexed images without alpha
            // become RGB32, before the smooth scale.
            if (image.hasAlphaChannel() || image.format() == QImage::Format_Indexed8)
                image = image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                                      : QImage::Format_RGB32);
            image = image.scaled(label->size() * ratio, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            pm = QPixmap::fromImage(std::move(image));
            pm.setDevicePixelRatio(ratio);
        }
    }
    label->setPixmap(pm);
    label->setProperty("picture", file);
}

} // namespace ui
