#pragma once
// The computer window: the three parts shops with their catalogue, the notebooks, the
// schema of the computer with its unfitted parts, the tuning mode, the power bar and
// the description and price of what the pointer is over.
#include "../city/citywindow.h"

#include <QHash>
#include <array>

class QFrame;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace ui {

class PickList;

class FrmComputers : public CityWindow {
    Q_OBJECT
public:
    explicit FrmComputers(core::Game &game, QWidget *parent = nullptr);

    // Back and the close box: the window goes only when the computer is usable.
    void reject() override;
    void forgetPicks() override;

    QLabel *lblG, *imgPrint;
    std::array<QLabel *, 4> lblMode;          // lbl1..lbl4
    QFrame *FmeWhere;
    QRadioButton *Opt1, *Opt2, *Opt3;
    QLabel *lblShope, *lblNone;
    QTabWidget *SSTab;
    std::array<QPushButton *, 81> cmdP;
    QFrame *fmeN;
    QLabel *ptrN, *lblN, *lblNoyt;
    QFrame *fmeSborka;
    std::array<QLabel *, 16> lblP;
    QFrame *Shp3;
    QLabel *ptrNb, *lblNb;
    QPushButton *cmdComp;
    QFrame *FmeUnUsed;
    PickList *lstUnUsed;
    QPushButton *cmd1, *cmd2;
    QFrame *fmeInst, *fmeR;
    PickList *lstInst;
    QPushButton *cmdInst;
    QLabel *lblRazgon;
    // The tuning panels inside fmeR.
    QFrame *fmeProc, *fmeRAM, *fmeModem;
    QLabel *lblFSBD, *lblSpeed2D, *lblVoltD, *lblDangerProc;
    QPushButton *cmdUPproc1, *cmdDOWNproc1, *cmdUPproc2, *cmdDOWNproc2, *cmdApplyProc;
    std::array<QLabel *, 4> lblTiming;        // lblCASD, lblActDelayD, lblDRAMD, lblDRAMPD
    std::array<QPushButton *, 4> cmdUPRAM, cmdDOWNRAM;   // cmdUPRAM1..4, cmdDOWNRAM1..4
    QPushButton *cmdApplyRAM;
    PickList *lstPr;
    QLabel *lblDanger2;
    QPushButton *cmdApplyModem;
    QFrame *fmeP, *shp2;
    std::array<QLabel *, 8> lamps;            // Img1, img2..img8
    QLabel *lblMoneyD, *lblAboutD, *lblZenaD;
    QPushButton *cmdBack;

protected:
    void activated() override;
    void refresh() override;
    void closeEvent(QCloseEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void leave();
    QFrame *frame(QWidget *parent, const char *name, const QString &title, QRect geometry);
    void layOutCatalogue();
    void syncList(QListWidget *list, const QStringList &rows, int selected);
    void buildTuning();
    static void markEdited(QLabel *figure, bool edited);

    QList<QFrame *> m_lines;
    QHash<QObject *, int> m_goods;      // cmdP buttons by index
};

} // namespace ui
