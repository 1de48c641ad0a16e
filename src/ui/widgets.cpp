#include "widgets.h"

namespace ui {

QFont gameFont(int pixelSize, bool bold)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    return f;
}

void setWindowStyle(QWidget *window, int pixelSize, const QString &sheet)
{
    window->setFont(gameFont(pixelSize));
    window->setStyleSheet(QStringLiteral("QWidget { font-family: \"DejaVu Sans\"; font-size: %1px; }")
                              .arg(pixelSize)
                          + sheet);
}

QLabel *plainLabel(QWidget *parent, const QString &name, const QString &text)
{
    QLabel *l = make<QLabel>(parent, name, text);
    l->setTextFormat(Qt::PlainText);
    return l;
}

} // namespace ui
