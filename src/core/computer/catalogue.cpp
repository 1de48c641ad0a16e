#include "catalogue.h"

#include "../game.h"
#include "../text.h"

namespace core {

const QList<Good> &catalogue()
{
    // "ACER TM533LС" and "ACER TM233LС" end in a Cyrillic С.
    static const QList<Good> table = {
        {QStringLiteral("Pentium IV-1700"), 4000},
        {QStringLiteral("Celeron-1000"), 3000},
        {QStringLiteral("Pentium III-500"), 1400},
        {QStringLiteral("VIA C3-733"), 1000},
        {QStringLiteral("AthlonXP 1900+"), 3000},
        {QStringLiteral("AthlonXP 1800+"), 2500},
        {QStringLiteral("AthlonXP 1700+"), 2000},
        {QStringLiteral("Duron-1000"), 1200},
        {QStringLiteral("Asus i430FX"), 1100},
        {QStringLiteral("Gigabyte GA-7VAXP"), 2000},
        {QStringLiteral("Винт на 20 GB"), 2000},
        {QStringLiteral("Винт на 5 GB"), 900},
        {QStringLiteral("Radeon 9200 SE (noname)"), 2500},
        {QStringLiteral("GeForce 5200SE (noname)"), 2000},
        {QStringLiteral("GeForce 2MX (noname)"), 1000},
        {QStringLiteral("23' ЭЛТ"), 5000},
        {QStringLiteral("19' ЭЛТ"), 4000},
        {QStringLiteral("17' ЭЛТ"), 3000},
        {QStringLiteral("15' ЭЛТ"), 2000},
        {QStringLiteral("64мб (noname)"), 2000},
        {QStringLiteral("32мб (noname)"), 1000},
        {QStringLiteral("16мб (noname)"), 750},
        {QStringLiteral("44КГЦ (noname)"), 1300},
        {QStringLiteral("22КГЦ (noname)"), 1000},
        {QStringLiteral("Mono 16КГЦ (noname)"), 800},
        {QStringLiteral("Modem 28.8 (Noname)"), 2500},
        {QStringLiteral("Modem 14.4 (Noname)"), 1300},
        {QStringLiteral("CD-Rom 36x"), 2000},
        {QStringLiteral("CD-Rom 20x"), 1100},
        {QStringLiteral("CD-Rom 5x"), 700},
        {QStringLiteral("Pentium IV-3400"), 11000},
        {QStringLiteral("Pentium IV-3000"), 9000},
        {QStringLiteral("Pentium IV-2600"), 7000},
        {QStringLiteral("Celeron-2800"), 5000},
        {QStringLiteral("AthlonXP 3200+"), 8000},
        {QStringLiteral("AthlonXP 2600+"), 6500},
        {QStringLiteral("AthlonXP 2000+"), 5000},
        {QStringLiteral("Duron-1800"), 4300},
        {QStringLiteral("Abit IC7-G"), 6000},
        {QStringLiteral("Gigabyte GA-8SIMLH"), 4500},
        {QStringLiteral("Asus P4P800"), 5000},
        {QStringLiteral("DFI NS36-TL"), 4500},
        {QStringLiteral("Chaintech CT-7NJS"), 4000},
        {QStringLiteral("Epox EP-8K9A"), 3500},
        {QStringLiteral("Iwill K7S3-N"), 3000},
        {QStringLiteral("Albatron LX400-8X"), 3500},
        {QStringLiteral("Корпус ATX"), 4000},
        {QStringLiteral("Корпус microATX"), 3000},
        {QStringLiteral("Винт на 100 GB"), 4000},
        {QStringLiteral("Винт на 80 GB"), 3500},
        {QStringLiteral("Винт на 50 GB"), 3000},
        {QStringLiteral("Radeon 9800XT"), 11000},
        {QStringLiteral("GeForce 5950 Ultra"), 6000},
        {QStringLiteral("Matrox Parhelia"), 4000},
        {QStringLiteral("Xabre 600"), 3000},
        {QStringLiteral("23' ЖК"), 9000},
        {QStringLiteral("19' ЖК"), 7500},
        {QStringLiteral("17' ЖК"), 6000},
        {QStringLiteral("15' ЖК"), 4500},
        {QStringLiteral("1гб ОЗУ"), 5500},
        {QStringLiteral("512мб ОЗУ"), 4500},
        {QStringLiteral("256мб ОЗУ"), 3000},
        {QStringLiteral("128мб ОЗУ"), 2500},
        {QStringLiteral("Aureon Space"), 4000},
        {QStringLiteral("Creative Audigy 2"), 3300},
        {QStringLiteral("M-Audio Sonica"), 2500},
        {QStringLiteral("ST Audio Media"), 2000},
        {QStringLiteral("U.S. Robotics ADSL"), 16000},
        {QStringLiteral("Zyxel Omni 56K Pro"), 7000},
        {QStringLiteral("Lucent Win 36.6"), 4000},
        {QStringLiteral("DVD-RW"), 7000},
        {QStringLiteral("DVD-Rom 52x"), 3000},
        {QStringLiteral("CD-Rom 52x"), 2500},
        {QStringLiteral("Toshiba Satellite 1955-S803"), 51000},
        {QStringLiteral("Sony VAIO PCG-GRV550"), 36000},
        {QStringLiteral("TOSHIBA Satellite 5200-801"), 31000},
        {QStringLiteral("ACER TM533LС"), 26000},
        {QStringLiteral("SONY VAIO PCG-NV200"), 26000},
        {QStringLiteral("ACER TM233LС"), 21000},
        {QStringLiteral("IBM ThinkPad T23"), 11000},
        {QStringLiteral("COMPAQ Armada 1750"), 6000},
    };
    return table;
}

qint64 zena(int index)
{
    return index >= 0 && index < catalogue().size() ? catalogue()[index].price : 0;
}

qint64 Game::desktopPartPrice(const QString &part) const
{
    qint64 value = 0;
    for (int j = 0; j < FirstNotebook; ++j)
        if (part == catalogue()[j].name)
            value = satAdd(value, zena(j));
    return value;
}

std::array<QString, SlotCount> startSlots()
{
    return {QStringLiteral("486-ой"),        QStringLiteral("13' ЭЛТ"),
            QStringLiteral("Неизв. видяха"), QStringLiteral("Винт на 500мб"),
            QStringLiteral("Винт (нет)"),    QStringLiteral("Привод (нет)"),
            QStringLiteral("Неизв. мать"),   QStringLiteral("8мб (noname)"),
            QStringLiteral("Память (нет)"),  QStringLiteral("Память (нет)"),
            QStringLiteral("Память (нет)"),  QStringLiteral("Аудио (нет)"),
            QStringLiteral("Модем (нет)"),   QStringLiteral("Корпус AT")};
}

} // namespace core
