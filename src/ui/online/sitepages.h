#pragma once
// The hosting site's page (register, upload, publish three sections) and the own site's
// admin page (its figures, banners and deletion); the job board's page.
#include <QObject>

class QLabel;
class QPushButton;
class QWidget;

namespace core {
class Game;
}

namespace ui {

class PickList;

class SitePages : public QObject {
    Q_OBJECT
public:
    // Takes over the controls the browser made on the hosting and admin pages.
    SitePages(core::Game &game, QWidget *hosting, QWidget *admin);

private:
    void refresh();

    core::Game &m_game;
    QPushButton *cmdReg[3], *cmdBan[3];
    PickList *LstOpb;
    QLabel *lblSP[3], *lblS[3][3];
};

class JobsPage : public QObject {
    Q_OBJECT
public:
    JobsPage(core::Game &game, QWidget *page);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The titles in their colour, the one under the mouse lit.
    void light(int job);

    core::Game &m_game;
    QLabel *LblJ[7] = {};
    QLabel *imgInet;   // the page's background: the pointer over it puts every title back
};

} // namespace ui
