/*
 * Maps a firmware file and a modem name to an outcome from 1 to 3 through a fixed table, and
 * stores that outcome as the computer's modem firmware when flashing.
 */
#include "firmware.h"

#include "../game.h"

namespace core {

// Looks up the row by file name, then the column by modem name. For example, omni56K.exe with the
// Zyxel Omni 56K Pro gives 1, and lucent_st-0.9.2.exe with the Lucent Win 36.6 gives 1. An unknown
// file or modem falls through to 0.
int firmwareOutcome(const QString &file, const QString &modem)
{
    static const char *const Modems[9] = {"Ст. модем 14.4",      "Ст. модем 28.8",      "Ст. модем 36.6",
                                          "Ст. модем 56K",       "Modem 28.8 (Noname)", "Modem 14.4 (Noname)",
                                          "Lucent Win 36.6",     "Zyxel Omni 56K Pro",  "U.S. Robotics ADSL"};
    static const struct {
        const char *file;
        int outcome[9];
    } Files[3] = {
        {"lucent_st-0.9.2.exe", {2, 1, 2, 1, 3, 3, 1, 2, 2}},
        {"standart-2-1-2.exe", {1, 1, 1, 1, 2, 2, 3, 3, 2}},
        {"omni56K.exe", {2, 2, 2, 2, 1, 1, 3, 1, 3}},
    };
    for (const auto &row : Files) {
        if (file != QString::fromLatin1(row.file))
            continue;
        for (int m = 0; m < 9; ++m)
            if (modem == QString::fromUtf8(Modems[m]))
                return row.outcome[m];
    }
    return 0;
}

void flashModem(Game &game, const QString &file, const QString &modem)
{
    if (file.isEmpty())
        return;
    // An outcome of 0 leaves the stored firmware as it was, yet the success message below still
    // shows.
    if (const int outcome = firmwareOutcome(file, modem))
        game.state().computer.modemFirmware = outcome;
    game.platform().messageBox(QStringLiteral("Модем перепрошит, проверьте качество связи"), mb::Information,
                               QStringLiteral("Модем успешно перепрошит"));
    game.notifyChanged();
}

} // namespace core
