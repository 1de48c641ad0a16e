#pragma once
// The dial-up window: two steps of its timer, then the browser (or the messenger, or the
// console) takes over. Cancel and the close box hang up.
#include <QDialog>
#include "../gametimer.h"

class QLabel;
class QPushButton;

namespace core {
class Game;
}

namespace ui {

class FrmDialup : public QDialog {
    Q_OBJECT
public:
    explicit FrmDialup(core::Game &game, QWidget *parent = nullptr);

    QLabel *lblG, *lblStatus, *lblStatusD, *img;
    QPushButton *cmdCancel;
    GameTimer *tmrDialup;

    void reject() override;

protected:
    void closeEvent(QCloseEvent *e) override;
    void showEvent(QShowEvent *e) override;

private:
    void refresh();

    core::Game &m_game;
};

} // namespace ui
