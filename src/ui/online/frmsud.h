#pragma once
// The trial: four questions two by two, the bribe and the chance figure. The close box and
// Esc do nothing: only the verdict ends it.
#include <QDialog>
#include <array>

class QButtonGroup;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace core {
class Game;
}

namespace ui {

class FrmSud : public QDialog {
    Q_OBJECT
public:
    explicit FrmSud(core::Game &game, QWidget *parent = nullptr);

    QFrame *ShpG;
    QLabel *lblG, *imgSvoboda, *lblSud, *lblSH;
    std::array<QGroupBox *, 4> frames{};             // Frame1..Frame4
    std::array<QLabel *, 4> questions{};             // lblVopr1..lblVopr4
    std::array<std::array<QRadioButton *, 4>, 4> options{};   // by frame, top to bottom
    QPushButton *cmdOK, *cmdNA;

    void reject() override;

protected:
    void showEvent(QShowEvent *e) override;
    void closeEvent(QCloseEvent *e) override;

private:
    void refresh();

    core::Game &m_game;
    std::array<QButtonGroup *, 4> m_groups{};
};

} // namespace ui
