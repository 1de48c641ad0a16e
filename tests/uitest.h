#pragma once
// Finding a window's control by its name in window tests.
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
