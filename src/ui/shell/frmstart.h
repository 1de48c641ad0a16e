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
    explicit FrmStart(core::Game &game, QWidget *parent = nullptr);

    QLabel *lblG;
    QPushButton *cmdNew;
    QPushButton *cmdOpen;
    QPushButton *cmdHelp;
    QPushButton *cmdExit;
    QGroupBox *fmeStart;
    QGroupBox *fmeOpen;
    QLabel *lblOp;
    QLabel *lblName;
    QLineEdit *txtName;
    QLabel *lblPol;
    QRadioButton *Opt1;
    QRadioButton *Opt2;
    QLabel *lblKar;
    QComboBox *cmbKar;
    QLabel *lblLevel;
    QComboBox *cmbLevel;
    QLabel *lblAutoSave;
    QComboBox *cmbSave;
    QCheckBox *chkFile;
    std::array<QRadioButton *, 6> optOpen;
    std::array<QLabel *, 6> lblOpt;

    // Runs the window's loading; the program calls it once before showing the window.
    void load();

protected:
    void closeEvent(QCloseEvent *e) override;
    void paintEvent(QPaintEvent *e) override;

private:
    void cmbKarClick();
    void cmbLevelClick();
    void cmdNewClick();
    void cmdOpenClick();

    core::Game &m_game;
    bool m_ready = false;   // silent list handlers while the window loads
};

} // namespace ui
