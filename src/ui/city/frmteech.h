#pragma once
// The study window: the book shop with the reading progress and the PC knowledge, and
// enrolling in or leaving the evening school and the English course.
#include "citywindow.h"

class QFrame;
class QLabel;
class QListWidgetItem;
class QPushButton;

namespace ui {

class ListBox;

class FrmTeech : public CityWindow {
    Q_OBJECT
public:
    explicit FrmTeech(core::Game &game, QWidget *parent = nullptr);

    QLabel *lblG;
    // Books.
    QFrame *fmeBooks;
    ListBox *LstBooks;
    QPushButton *cmdBooks;
    QLabel *lblDeviz2;
    // What studying costs and how far it got.
    QLabel *LblMoney, *lblPK, *lblBookD, *txtBuy, *txtBuyD;
    // Evening school and the English course.
    QLabel *Img1, *lblLekar;
    QFrame *Fme1, *Fme2;
    QLabel *lbl1, *lbl2;
    QPushButton *CmdHi1, *Cmdby1, *CmdHi2, *Cmdby2;
    QPushButton *cmdBack;

    void forgetPicks() override;

protected:
    void refresh() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void pickBook(QListWidgetItem *item);
    void buyBook();
    // The pointer over a course: the list's selection goes, the course's price shows.
    void pointCourse(const QString &price, const QString &term);
};

} // namespace ui
