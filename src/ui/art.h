#pragma once
// Pictures, icons, cursors and sounds compiled into the program, looked up by name
// without regard to case. Each kind has its own folder, since one name can be both
// a sound and an icon.
#include <QCursor>
#include <QLabel>
#include <QIcon>
#include <QPixmap>
#include <QString>

namespace ui {

enum class ArtKind { Icon, Cursor, Picture, Sound };

class Art {
public:
    // Resource path of a name, empty when there is none.
    static QString path(ArtKind kind, const QString &name);
    static bool exists(ArtKind kind, const QString &name) { return !path(kind, name).isEmpty(); }
    // A picture or icon at a logical size, sharp at the screen's pixel ratio.
    static QPixmap pixmap(ArtKind kind, const QString &name, QSize size, qreal ratio = 0);
    static QIcon icon(const QString &name);
    static QCursor cursor(const QString &name);
    // An icon used as a mouse pointer, its hot spot in the middle.
    static QCursor iconCursor(const QString &name);
};

// Sets the cursor "Point" or "Pointer" on a widget.
void setGameCursor(QWidget *w, const QString &name);

// Shows a named icon or picture on a label at the label's size, sharp at the screen's
// pixel ratio; the name stays in the label's "picture" property.
void setPicture(QLabel *label, const QString &name);
// The same for a picture file; an empty name or a file that cannot be read leaves the
// label empty.
void setFilePicture(QLabel *label, const QString &file);

} // namespace ui
