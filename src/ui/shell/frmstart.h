#pragma once
// The start window: new game, loading a saved game, help and exit.
#include <QDialog>
#include <array>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace core {
class Game;
}

namespace ui {

class FrmStart : public QWidget {
    Q_OBJECT
public:
    // The two frames and the description below them are hidden until a button opens one;
    // with framesLater they are made once the window has been painted (or when a button
    // needs them first), so that the window comes up sooner.
    explicit FrmStart(core::Game &game, bool framesLater = false, QWidget *parent = nullptr);

    QLabel *lblG;
    QPushButton *cmdNew;
    QPushButton *cmdOpen;
    QPushButton *cmdHelp;
    QPushButton *cmdExit;
    QGroupBox *fmeStart = nullptr;
    QGroupBox *fmeOpen = nullptr;
    QLabel *lblOp = nullptr;
    QLabel *lblName = nullptr;
    QLineEdit *txtName = nullptr;
    QLabel *lblPol = nullptr;
    QRadioButton *Opt1 = nullptr;
    QRadioButton *Opt2 = nullptr;
    QLabel *lblKar = nullptr;
    QComboBox *cmbKar = nullptr;
    QLabel *lblLevel = nullptr;
    QComboBox *cmbLevel = nullptr;
    QLabel *lblAutoSave = nullptr;
    QComboBox *cmbSave = nullptr;
    QCheckBox *chkFile = nullptr;
    std::array<QRadioButton *, 6> optOpen{};
    std::array<QLabel *, 6> lblOpt{};

    // Runs the window's loading; the program calls it once before showing the window.
    void load();
    // Makes the frames and runs their part of the loading, once.
    void makeFrames();

protected:
    void closeEvent(QCloseEvent *e) override;
    void paintEvent(QPaintEvent *e) override;

private:
    void cmbKarClick();
    void cmbLevelClick();
    void cmdNewClick();
    void cmdOpenClick();
    // lblOpt(0..5) show the load list's names as the core holds them.
    void showSlotNames();

    core::Game &m_game;
    bool m_framesLater = false;
    bool m_ready = false;   // silent list handlers while the window loads
};

} // namespace ui
