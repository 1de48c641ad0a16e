#pragma once
// Controls the house and interior windows build from: panels with a header band,
// captions, readouts and buttons, each named.
#include "../widgets.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace ui::home {

constexpr int HeaderHeight = 22;
constexpr int RowHeight = 26;

// A panel; with a header it carries a band of that text across its top.
inline QFrame *panel(QWidget *parent, const QString &name, QRect geometry, const QString &header = QString())
{
    QFrame *f = make<QFrame>(parent, name);
    f->setProperty("panel", true);
    f->setGeometry(geometry);
    if (!header.isEmpty()) {
        QLabel *h = plainLabel(f, name + QStringLiteral("Header"), header);
        h->setProperty("header", true);
        h->setGeometry(1, 1, geometry.width() - 2, HeaderHeight - 2);
        h->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }
    return f;
}

inline QLabel *caption(QWidget *parent, const QString &name, const QString &text, QRect geometry)
{
    QLabel *l = plainLabel(parent, name, text);
    l->setGeometry(geometry);
    l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return l;
}

inline QLabel *readout(QWidget *parent, const QString &name, QRect geometry)
{
    QLabel *l = caption(parent, name, QString(), geometry);
    l->setProperty("readout", true);
    return l;
}

inline QPushButton *button(QWidget *parent, const QString &name, const QString &text, QRect geometry)
{
    QPushButton *b = make<QPushButton>(parent, name, text);
    b->setGeometry(geometry);
    b->setAutoDefault(false);
    return b;
}

} // namespace ui::home
