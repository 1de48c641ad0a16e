#pragma once
// The parts catalogue of the computer window: 81 goods by their fixed index, 0..72
// desktop parts and 73..80 notebooks. A part's name is its only identity once bought.
#include <QList>
#include <QString>

namespace core {

struct CatalogueItem {
    QString name;   // the caption of cmdP(index)
    qint64 price;   // roubles
};

class Catalogue {
public:
    static constexpr int Count = 81;
    static constexpr int DesktopParts = 73;   // 0..72; the notebooks follow

    static const QList<CatalogueItem> &items();
    // Name of the good at an index; empty outside 0..80.
    static QString name(int index);
    // Zena: the price of the good at an index; 0 outside 0..80.
    static qint64 zena(int index);
};

} // namespace core
