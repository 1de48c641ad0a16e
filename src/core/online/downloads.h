#pragma once
// The download shops: the hacking-tool shop (CmdHack), the warez portal (cmdProga) and the
// modem firmware of the hardware site (cmdModem). Every purchase is a download that takes
// game time in the progress window.
#include <QString>

namespace core {

class Game;

class Downloads {
public:
    explicit Downloads(Game &game) : m_game(game) {}

    static constexpr int ToolCount = 6;
    static constexpr int WarezCount = 6;
    static constexpr int FirmwareCount = 3;

    static QString toolName(int i);        // CmdHack captions
    static qint64 toolPrice(int i);
    static QString toolText(int i);        // TxtPod
    static QString warezName(int i);       // cmdProga captions
    static qint64 warezPrice(int i);
    static QString warezText(int i);       // txtPodPr
    static QString firmwareName(int i);    // cmdModem captions
    static qint64 firmwarePrice(int i);

    // The pointer over an offer shows its price and description; over the page's
    // background they are cleared.
    void hoverTool(int i);
    void hoverWarez(int i);
    void hoverNone();

    void buyTool(int i);         // CmdHack
    void buyWarez(int i);        // cmdProga
    void buyFirmware(int i);     // cmdModem

private:
    // One tick of the online clock at once; false when it hung up.
    bool onlineHour();
    void noRoomMsg();
    void showInfo(QString &price, const QString &newPrice, QString &text, const QString &newText);
    void download(int minutes);

    Game &m_game;
};

} // namespace core
