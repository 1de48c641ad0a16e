#pragma once
// Finding a window's control by its name in window tests, and pointing at it.
#include <QApplication>
#include <QEnterEvent>
#include <QLabel>
#include <QWidget>

// The control named so under root; the test stops when there is none.
template <class W = QLabel>
W *find(QWidget *root, const QString &name)
{
    W *w = root->findChild<W *>(name);
    if (!w)
        qFatal("no control %s", qPrintable(name));
    return w;
}

// The pointer comes over a control.
inline void hover(QWidget *w)
{
    QEnterEvent e(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
    QApplication::sendEvent(w, &e);
}
