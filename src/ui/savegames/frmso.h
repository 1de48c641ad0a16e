#pragma once
// The save and load dialog: six named slots in two columns, save or open, delete, cancel.
#include <QDialog>
#include <array>

class QButtonGroup;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace core {
class Game;
}

namespace ui {

class FrmSO : public QDialog {
    Q_OBJECT
public:
    explicit FrmSO(core::Game &game, QWidget *parent = nullptr);

    QLabel *lblG;
    QPushButton *cmdSO;
    QPushButton *cmdKill;
    QPushButton *cmdCancel;
    std::array<QRadioButton *, 6> optSlot;
    std::array<QLineEdit *, 6> txtSlot;

    void refresh();
    // Escape and the close box do what "Отмена" does.
    void reject() override;

protected:
    void showEvent(QShowEvent *e) override;
    void closeEvent(QCloseEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    void optSlotClick(int index);
    // On showing, the keyboard rests on the chosen option (the action button when none is
    // chosen), not in the name box that had it when the dialog was last closed: QDialog
    // hands the keyboard back to that control with a Tab focus event, which is no player's.
    void restFocus();

    core::Game &m_game;
    QButtonGroup *m_group;
    bool m_focusing = false;   // the dialog itself puts the keyboard into a box
};

} // namespace ui
