#pragma once
// The computer window's rules: the three parts shops and their credit, the hover texts,
// the modes, fitting and selling parts, the notebook, the power rating and leaving.
// The configuration is in Computer (the saved game), the window's passing state in
// Session::computerView; the window only shows them.
#include "rating.h"
#include "state.h"

#include <QString>
#include <QStringList>

namespace core {

class Game;
class Question;

class Computers {
public:
    explicit Computers(Game &game) : m_game(game) {}

    const Computer &pc() const;
    const ComputerView &view() const;

    // --- Shops --------------------------------------------------------------------------------
    // The window is shown, or "Соседний подвал" is clicked: the basement shop.
    void activate();
    // "Кампутерный мир" (World) or "КампутерЦентрКуй" (Centre): drives there, or refuses
    // and stays in the basement when the car is too small.
    void chooseShop(ComputerView::Shop shop);
    static QString shopDescription(ComputerView::Shop shop);
    // Whether the current shop shows cmdP(index), and lblNone.
    bool offered(int index) const;
    bool noCasesShown() const { return view().shop == ComputerView::Basement; }
    // The pointer over cmdP(index): its description and price (and the notebook's picture).
    void hover(int index);
    // The pointer over the window's background.
    void hoverBackground();
    // cmdP(index) clicked.
    void buy(int index);
    QString moneyText() const;   // lblMoneyD: the cash and " рублей"

    // --- Modes ----------------------------------------------------------------------------------
    void setMode(ComputerView::Mode mode);
    void highlight(int label);   // 0..3 for lbl1..lbl4, -1 none
    // Rows of lstInst: the parts that can be tuned.
    QStringList tunableParts() const;

    // --- Overclocking ----------------------------------------------------------------------------
    // lbl3: the tuning mode, no panel open; a fitted notebook is warned about once.
    void enterOverclock();
    // An entry of lstInst clicked: cmdInst enabled.
    void selectTunable(int row);
    // cmdInst "Мучить": the panel of the selected part (processor, memory or modem).
    void openPanel();
    // The bus (with the clock) and the voltage of the processor panel, up and down.
    void busUp();
    void busDown();
    void voltageUp();
    void voltageDown();
    // The memory panel's timings, i = 0..3.
    void timingUp(int i);
    void timingDown(int i);
    // "Применить": the computer boots with the edited settings, refuses to, or burns.
    void applyProcessor();
    void applyMemory();
    // The modem panel: a downloaded file selected, and "Запустить".
    void selectFirmware(int row);
    void flashFirmware();
    // The panels' figures: "448 MHz", "2041 MHz", "1,35 V", and a timing.
    QString busText() const;
    QString clockText() const;
    QString voltageText() const;
    QString timingText(int i) const;
    // The model the limits go by: the notebook, or the processor in its slot.
    QString tunedModel() const;
    // The fitted model's nominal bus and clock, at 1.35 V.
    void setCpuNominals();

    // --- Assembly -------------------------------------------------------------------------------
    // A label of the schema clicked (0..15): the frame moves there (6, 14 and 15: the board).
    void clickSlot(int label);
    // An entry of the unfitted list clicked: its texts, and cmd1/cmd2 enabled.
    void selectUnused(int index);
    // cmd1 "Поставить/Заменить": the selected entry into the framed slot.
    void fit();
    // cmd2 "Продать за 1/2 цены".
    void sell();
    // cmdComp "Убрать ноутбук".
    void removeNotebook();
    // What a part in the unfitted list sells for.
    static qint64 saleValue(const QString &name);

    // --- Leaving --------------------------------------------------------------------------------
    // cmdBack or the close box: true when the window may go; otherwise the player was told
    // why and may have taken money from the card.
    bool leave();
    // Disk capacity, the room the software takes and what is left, in halves of a GB.
    qint64 capacityHalves() const;
    qint64 usedHalves() const;

    // --- Rating ---------------------------------------------------------------------------------
    // Moch: rates the computer and writes the points and the main window's drive and modem.
    void rate();
    int barWidth() const;          // shp2, twips: the part of the total above whole points
    bool lampOn(int i) const { return i < pc().power; }   // Img1..img8, i = 0..7

    // The hardware cheat's computer: the best desktop, tuned, in place of whatever was there.
    void fitBestHardware();
    // Whether the unfitted list takes `added` more entries and stays savable; when it does
    // not, the player is told and nothing changes. An action that adds nothing always may.
    bool roomForParts(qsizetype added);
    // The box that tells the player the saved lists have no room left (Game::noRoomBox).
    void noRoomBox();

private:
    // A question about the parts fitted: its answer acts while they are the same.
    Question fitted();
    Computer &state();
    ComputerView &v();
    void afterPartChange(bool fitted);
    void stripMotherboard();
    void resetTuneLabels();
    void closePanel();
    void putBack(const QString &name);   // a name taken out goes to the end of the list
    int strippable() const;              // parts a strip takes out of the slots
    void takeNotebookOut();              // cmdComp's work, the list's room left aside
    void fitNotebook(const QString &name);
    void fitDesktopPart(const QString &name);
    bool caseTakesBoard(const QString &boardTag) const;
    void transfer(qint64 amount);

    Game &m_game;
};

} // namespace core
