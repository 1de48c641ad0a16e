#pragma once
// The row gradient behind the cheat console and the victory window: each row of the
// window's height in twips takes its colour from the row number divided per channel.
#include <QColor>
#include <QPainter>
#include <QWidget>
#include <cmath>

namespace ui {

// Colour of twip row y; each channel y / divisor rounded half to even, at most 255.
inline QColor gradientRow(int y, int redDiv, int greenDiv, int blueDiv)
{
    auto level = [y](int d) { return std::min(255, int(std::nearbyint(double(y) / d))); };
    return QColor(level(redDiv), level(greenDiv), level(blueDiv));
}

// Paints the gradient over the whole widget, one pixel row per 15 twips.
inline void paintGradient(QWidget *w, int redDiv, int greenDiv, int blueDiv)
{
    QPainter p(w);
    for (int row = 0; row < w->height(); ++row)
        p.fillRect(0, row, w->width(), 1, gradientRow(row * 15, redDiv, greenDiv, blueDiv));
}

} // namespace ui
