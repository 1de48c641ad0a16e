/*
 * Drives the computers window through its widgets to check what each of its four modes shows,
 * buying in the three shops, fitting, selling and removing parts, and tuning the processor, memory
 * and modem. Before each test, init builds a hidden game, gives it 100000 money, shows the window
 * and clears recorded sounds; cleanup tears it all down. The helpers find child widgets by object
 * name under the window, so every check depends on names such as "cmdP(n)" and "lblP(n)". Message
 * boxes go through the fake platform: a test sets expectBoxes or answer before the click that
 * raises one, then checks with VERIFY_NO_SURPRISES and reads the recorded titles.
 */
#include "core/computer/catalogue.h"
#include "core/computer/computers.h"
#include "core/game.h"
#include "fakeplatform.h"
#include "uitest.h"
#include "ui/widgets.h"
#include "ui/computer/frmcomputers.h"
#include "ui/windows.h"

#include <QApplication>
#include <QEnterEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

using core::ComputerView;

class TestComputersWindow : public WindowTest {
    Q_OBJECT
    ui::FrmComputers *w = nullptr;

    // The widget type defaults to QPushButton because most lookups here are buttons; the search is
    // always rooted at the computers window.
    template <class W = QPushButton>
    W *find(const QString &name)
    {
        return ::find<W>(w, name);
    }
    // Takes a Latin-1 C string so call sites can pass plain literals; a missing label would be a
    // null dereference, not a test failure.
    QString text(const char *name) { return find<QLabel>(QString::fromLatin1(name))->text(); }
    void click(const QString &name) { QTest::mouseClick(find(name), Qt::LeftButton); }
    void enter(QWidget *c)
    {
        // Places the hover at (2,2) inside c, mapped to window and global positions, and sends it
        // directly so hover handlers run without moving a real pointer.
        QEnterEvent e(QPointF(2, 2), c->mapTo(w, QPointF(2, 2)), c->mapToGlobal(QPointF(2, 2)));
        QApplication::sendEvent(c, &e);
    }
    // Modes are switched by clicking the labels "lbl1" to "lbl4"; the tests use only those four.
    void mode(int i) { QTest::mouseClick(find<QLabel>(QStringLiteral("lbl%1").arg(i)), Qt::LeftButton); }
    // Turns a catalogue name into its button name: if catalogueIndex gave 7, the result is
    // "cmdP(7)".
    QString good(const char *name) { return item("cmdP", core::catalogueIndex(QString::fromUtf8(name))); }
    // Builds control-array names, for example item("cmdP", 3) gives "cmdP(3)".
    static QString item(const char *a, int i) { return QString::fromLatin1(a) + QStringLiteral("(%1)").arg(i); }
    void shot(const QString &file) { saveShot(w, file); }

    void pick(const char *listName, const QString &row)
    {
        // The row must match exactly once, or QCOMPARE ends the test here.
        auto *list = find<QListWidget>(QString::fromLatin1(listName));
        const auto found = list->findItems(row, Qt::MatchExactly);
        QCOMPARE(found.size(), 1);
        // The click goes to the viewport at the item's centre, because list items receive mouse
        // events through the viewport.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(found.first()).center());
    }
    // An edited figure is flagged by the "edited" dynamic property; a label without it reads as
    // false, which the tests treat as not red.
    bool red(const char *figure) { return find<QLabel>(QString::fromLatin1(figure))->property("edited").toBool(); }

private slots:
    void init()
    {
        setUp(Hidden);
        w = windows->frmComputers;
        // A known starting sum makes the purchase arithmetic checkable: 100000 less a 4000 cash
        // price gives the 96000 checked later.
        game->figures().money = 100000;
        w->show();
        // Waits for exposure so visibility and geometry checks see laid-out widgets.
        QVERIFY(QTest::qWaitForWindowExposed(w));
        // Sounds played while the window opens are dropped so a test sees only its own.
        fake->sounds.clear();
    }
    void cleanup() { tearDown(); }

    void everyModeShowsItsFrames()
    {
        const char *frames[] = {"FmeWhere", "SSTab", "fmeN", "fmeSborka", "FmeUnUsed", "fmeInst", "fmeR"};
        // Row m lists, in the order of frames, what mode m+1 shows: mode 1 shows only FmeWhere and
        // SSTab, and mode 4 shows FmeWhere and fmeN.
        const QList<QList<bool>> shown = {{true, true, false, false, false, false, false},
                                          {false, false, false, true, true, false, false},
                                          {false, false, false, false, false, true, true},
                                          {true, false, true, false, false, false, false}};
        for (int m = 0; m < 4; ++m) {
            mode(m + 1);
            for (int f = 0; f < 7; ++f)
                QCOMPARE(find<QWidget>(QString::fromLatin1(frames[f]))->isVisible(), shown[m][f]);
            // With nothing selected, in every mode both action buttons stay disabled and both
            // readouts are empty.
            QVERIFY(!find(QStringLiteral("cmd1"))->isEnabled());
            QVERIFY(!find(QStringLiteral("cmd2"))->isEnabled());
            QVERIFY(text("lblAboutD").isEmpty() && text("lblZenaD").isEmpty());
        }
        // The title has 33 spaces on each side of the caption, between the "::" marks.
        const QString blanks(33, QLatin1Char(' '));
        QCOMPARE(text("lblG"), QStringLiteral("::") + blanks + QStringLiteral("< Компьютерные дела >") + blanks
                                   + QStringLiteral("::"));
        // The start computer on the schema, the lamps dark.
        mode(2);
        // Mode 2 shows the schema: slot 0 holds the starting processor and slot 14 its bridge.
        QCOMPARE(text("lblP(0)"), QStringLiteral("486-ой"));
        QCOMPARE(text("lblP(14)"), QStringLiteral("Южный мост"));
        QCOMPARE(find<QLabel>(QStringLiteral("Img1"))->property("picture").toString(), QStringLiteral("LampOff"));
    }

    void hoverAndBuyInEveryShop()
    {
        // Car level 2 lets the player reach the other shops; refusedShopStaysInTheBasement shows
        // the box that appears without it.
        game->state().city.carLevel = 2;
        // The basement: cash.
        QVERIFY(find<QRadioButton>(QStringLiteral("Opt3"))->isChecked());
        QVERIFY(!find<QLabel>(QStringLiteral("lblNone"))->isHidden());
        QVERIFY(find(good("DVD-RW"))->isHidden());
        // Tab 5 is the page holding the 19' ЭЛТ button, so it is brought up before hovering.
        find<QTabWidget>(QStringLiteral("SSTab"))->setCurrentIndex(5);
        enter(find(good("19' ЭЛТ")));
        QCOMPARE(text("lblZenaD"), QStringLiteral("4000 рублей сразу"));
        QCOMPARE(text("lblAboutD"), QStringLiteral("Диагональ - 19 дюймов\nТип - электронно-лучевая трубка"));
        // Hovering the background picture empties the price readout.
        enter(find<QLabel>(QStringLiteral("imgPrint")));
        QVERIFY(text("lblZenaD").isEmpty());
        shot(QStringLiteral("computers-basement.png"));
        // Cash is taken at once: 100000 - 4000 = 96000, and the money readout follows.
        click(good("19' ЭЛТ"));
        QCOMPARE(game->figures().money, qint64(96000));
        QCOMPARE(text("lblMoneyD"), QStringLiteral("96000 рублей"));

        // The dear shop: cash.
        QTest::mouseClick(find<QRadioButton>(QStringLiteral("Opt1")), Qt::LeftButton, {}, QPoint(8, 8));
        QVERIFY(find<QRadioButton>(QStringLiteral("Opt1"))->isChecked());
        QVERIFY(!find(good("DVD-RW"))->isHidden());
        QVERIFY(find<QLabel>(QStringLiteral("lblNone"))->isHidden());
        enter(find(good("17' ЖК")));
        QCOMPARE(text("lblZenaD"), QStringLiteral("6000 рублей сразу"));
        find<QTabWidget>(QStringLiteral("SSTab"))->setCurrentIndex(5);
        shot(QStringLiteral("computers-world.png"));
        click(good("17' ЖК"));
        // 96000 - 6000 = 90000, the dear shop's cash price for the 17' ЖК.
        QCOMPARE(game->figures().money, qint64(90000));

        // The credit shop.
        QTest::mouseClick(find<QRadioButton>(QStringLiteral("Opt2")), Qt::LeftButton, {}, QPoint(8, 8));
        enter(find(good("17' ЖК")));
        // The credit shop quotes the same monitor as a down payment plus a daily instalment.
        QCOMPARE(text("lblZenaD"), QStringLiteral("1200 сразу + 1200/день втечение 5 дней"));
        find<QTabWidget>(QStringLiteral("SSTab"))->setCurrentIndex(0);
        shot(QStringLiteral("computers-centre.png"));
        // A credit purchase raises exactly one box.
        fake->expectBoxes(1);
        click(good("AthlonXP 3200+"));
        VERIFY_NO_SURPRISES(*fake);
        // 90000 - 1600 = 88400, and the shell records 1600 as the credit instalment.
        QCOMPARE(game->figures().money, qint64(88400));
        QCOMPARE(game->shell().shopCreditInstalment, 1600);
        // Bought goods wait in unused, in order of purchase.
        QCOMPARE(game->state().computer.unused,
                 (QStringList{QStringLiteral("19' ЭЛТ"), QStringLiteral("17' ЖК"), QStringLiteral("AthlonXP 3200+")}));

        // Shown again: the basement.
        w->hide();
        w->show();
        QVERIFY(find<QRadioButton>(QStringLiteral("Opt3"))->isChecked());
    }

    void refusedShopStaysInTheBasement()
    {
        // Without car level 2, choosing the dear shop raises a box titled "Не доехать" and the
        // choice falls back to Opt3.
        fake->expectBoxes(1);
        QTest::mouseClick(find<QRadioButton>(QStringLiteral("Opt1")), Qt::LeftButton, {}, QPoint(8, 8));
        VERIFY_NO_SURPRISES(*fake);
        QCOMPARE(fake->boxes.first().title, QStringLiteral("Не доехать"));
        QVERIFY(find<QRadioButton>(QStringLiteral("Opt3"))->isChecked());
        QVERIFY(!find<QRadioButton>(QStringLiteral("Opt1"))->isChecked());
    }

    void notebookPictureOnHover()
    {
        game->state().city.carLevel = 2;
        // Mode 4 is the notebook page; ptrN shows the generic "Nb" picture until a notebook is
        // hovered.
        mode(4);
        QCOMPARE(find<QLabel>(QStringLiteral("ptrN"))->property("picture").toString(), QStringLiteral("Nb"));
        enter(find(good("COMPAQ Armada 1750")));
        // Hovering a notebook swaps in that notebook's own picture.
        QCOMPARE(find<QLabel>(QStringLiteral("ptrN"))->property("picture").toString(), QStringLiteral("Nb80"));
        shot(QStringLiteral("computers-notebooks.png"));
    }

    // Ten kinds of parts stand in two rows of tabs, each tab's picture and name whole; a
    // click on a tab of the back row chooses it and brings its row to the page.
    void everyCatalogueTabShowsWhole()
    {
        // SSTab must be the custom RowTabWidget; otherwise dynamic_cast gives null and QVERIFY
        // stops the test.
        auto *tabs = dynamic_cast<ui::RowTabWidget *>(find<QTabWidget>(QStringLiteral("SSTab")));
        QVERIFY(tabs);
        ui::RowTabBar *bar = tabs->rowBar();
        QCOMPARE(bar->count(), 10);
        for (int i = 0; i < 10; ++i) {
            // After a click, the chosen tab's row must sit against the bar's bottom edge, which is
            // the front row.
            QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabArea(i).center());
            QCOMPARE(tabs->currentIndex(), i);
            QCOMPARE(bar->tabArea(i).bottom(), bar->rect().bottom());
            for (int j = 0; j < 10; ++j) {
                const QRect a = bar->tabArea(j);
                QVERIFY(bar->rect().contains(a));
                // A tab needs icon width, a 4 px gap, its text advance and 4 px more: a 16 px icon
                // and 60 px of text need a tab at least 84 px wide.
                const int label = bar->iconSize().width() + 4 + bar->fontMetrics().horizontalAdvance(bar->tabText(j));
                QVERIFY2(label + 4 <= a.width(), qPrintable(bar->tabText(j)));
                // Each pair of tabs is checked once, j before k, for overlap.
                for (int k = j + 1; k < 10; ++k)
                    QVERIFY(!a.intersects(bar->tabArea(k)));
            }
        }
        // The bar must end within 4 px above the top of the current page.
        QVERIFY(bar->geometry().bottom() < tabs->currentWidget()->mapTo(tabs, QPoint(0, 0)).y() + 4);
    }

    // The readouts stay while the pointer crosses a catalogue page between two goods; only
    // the background under the pages empties them.
    void readoutsStayBetweenTheGoods()
    {
        auto *tabs = find<QTabWidget>(QStringLiteral("SSTab"));
        tabs->setCurrentIndex(5);
        enter(find(good("19' ЭЛТ")));
        QCOMPARE(text("lblZenaD"), QStringLiteral("4000 рублей сразу"));
        QWidget *page = tabs->currentWidget();
        // A point 2 px past the button's bottom-right corner, checked to hold no child, stands for
        // the gap between goods.
        const QPoint gap = find(good("19' ЭЛТ"))->geometry().bottomRight() + QPoint(2, 2);
        QVERIFY(!page->childAt(gap));
        // The pointer enters the page and then moves to the gap; neither step may empty the
        // readouts.
        enter(page);
        QMouseEvent move(QEvent::MouseMove, gap, page->mapToGlobal(gap), Qt::NoButton, {}, {});
        QApplication::sendEvent(page, &move);
        QCOMPARE(text("lblZenaD"), QStringLiteral("4000 рублей сразу"));
        QVERIFY(!text("lblAboutD").isEmpty());
        shot(QStringLiteral("computers-readouts.png"));
        // Only the background picture clears both price and description.
        enter(find<QLabel>(QStringLiteral("imgPrint")));
        QVERIFY(text("lblZenaD").isEmpty() && text("lblAboutD").isEmpty());
    }

    // Both rows of tabs reach across the whole page.
    void tabRowsSpanThePage()
    {
        auto *tabs = find<QTabWidget>(QStringLiteral("SSTab"));
        const QWidget *bar = tabs->tabBar();
        // The page rectangle is taken in the tab widget's coordinates, the same ones as the bar
        // geometry.
        const QRect page(tabs->currentWidget()->mapTo(tabs, QPoint(0, 0)), tabs->currentWidget()->size());
        // Requires a full-size page, so the span check is not made against a collapsed one.
        QVERIFY(page.width() > 500);
        QVERIFY2(bar->geometry().left() <= page.left() && bar->geometry().right() >= page.right(),
                 qPrintable(QStringLiteral("bar %1..%2, page %3..%4")
                                .arg(bar->geometry().left())
                                .arg(bar->geometry().right())
                                .arg(page.left())
                                .arg(page.right())));
        // The bar may span the page but must stay inside the tab widget.
        QVERIFY(tabs->rect().contains(bar->geometry()));
    }

    // Every part's and notebook's name fits its button, in every shop.
    void everyCatalogueNameShowsWhole()
    {
        game->state().city.carLevel = 2;
        QStringList cut;
        // Every shop is checked in mode 1 for parts and mode 4 for notebooks, six combinations in
        // all.
        for (const char *shop : {"Opt3", "Opt1", "Opt2"}) {
            for (int m : {1, 4}) {
                mode(m);
                QTest::mouseClick(find<QRadioButton>(QString::fromLatin1(shop)), Qt::LeftButton, {}, QPoint(8, 8));
                for (int i = 0; i < core::CatalogueSize; ++i) {
                    auto *b = find<QPushButton>(item("cmdP", i));
                    // Hidden buttons are skipped; a button counts as cut when its size hint is
                    // wider than it or it sticks out of its parent.
                    if (!b->isHidden() && (b->sizeHint().width() > b->width()
                                           || !b->parentWidget()->rect().contains(b->geometry())))
                        cut << QStringLiteral("%1 (%2 > %3)").arg(b->text()).arg(b->sizeHint().width()).arg(b->width());
                }
            }
        }
        // Collects all cut names first so one failure lists every offender as "text (hint >
        // width)".
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral(", "))));
        mode(1);
        QTest::mouseClick(find<QRadioButton>(QStringLiteral("Opt3")), Qt::LeftButton, {}, QPoint(8, 8));
        find<QTabWidget>(QStringLiteral("SSTab"))->setCurrentIndex(4);
        shot(QStringLiteral("computers-video.png"));
        // Each shop's notebooks from the top row on.
        mode(4);
        // The smallest y among visible notebook buttons; if none is visible it stays INT_MAX.
        auto topRow = [&] {
            int top = INT_MAX;
            for (int i = core::FirstNotebook; i < core::CatalogueSize; ++i)
                if (!find(item("cmdP", i))->isHidden())
                    top = std::min(top, find(item("cmdP", i))->y());
            return top;
        };
        QTest::mouseClick(find<QRadioButton>(QStringLiteral("Opt3")), Qt::LeftButton, {}, QPoint(8, 8));
        const int basement = topRow();
        QTest::mouseClick(find<QRadioButton>(QStringLiteral("Opt1")), Qt::LeftButton, {}, QPoint(8, 8));
        // Both shops must start their notebooks on the same row, whatever each sells.
        QCOMPARE(basement, topRow());
        shot(QStringLiteral("computers-notebooks-world.png"));
    }

    void fitSellAndRemoveThroughTheWindow()
    {
        // Three goods: a processor at index 0, a notebook at 1, and memory at 2.
        game->state().computer.unused = {QStringLiteral("Celeron-1000"), QStringLiteral("IBM ThinkPad T23"),
                                         QStringLiteral("64мб (noname)")};
        mode(2);
        auto *list = find<QListWidget>(QStringLiteral("lstUnUsed"));
        QCOMPARE(list->count(), 3);
        // The processor into its slot.
        QTest::mouseClick(find<QLabel>(QStringLiteral("lblP(0)")), Qt::LeftButton);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
        QCOMPARE(text("lblZenaD"), QStringLiteral("1500 рублей сразу"));
        QVERIFY(find(QStringLiteral("cmd1"))->isEnabled());
        click(QStringLiteral("cmd1"));
        QCOMPARE(text("lblP(0)"), QStringLiteral("Celeron-1000"));
        // Fitting swaps: the list [Celeron, ThinkPad, 64мб] becomes [ThinkPad, 64мб, 486-ой], so
        // the count stays 3.
        QCOMPARE(list->count(), 3);
        QCOMPARE(list->item(2)->text(), QStringLiteral("486-ой"));
        // Memory into the third slot.
        QTest::mouseClick(find<QLabel>(QStringLiteral("lblP(9)")), Qt::LeftButton);
        // After the swap, item 1 is the 64мб memory.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(1)).center());
        click(QStringLiteral("cmd1"));
        QCOMPARE(text("lblP(9)"), QStringLiteral("64мб (noname)"));
        shot(QStringLiteral("computers-assembly.png"));
        // Sell the old processor.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(1)).center());
        click(QStringLiteral("cmd2"));
        // The sale adds 100 to the untouched 100000; fitting costs nothing.
        QCOMPARE(game->figures().money, qint64(100100));
        QCOMPARE(list->count(), 1);
        // The notebook in, then out.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
        click(QStringLiteral("cmd1"));
        QVERIFY(find<QLabel>(QStringLiteral("ptrNb"))->isVisible());
        QVERIFY(!find<QLabel>(QStringLiteral("lblP(0)"))->isVisible());
        QCOMPARE(find<QLabel>(QStringLiteral("ptrNb"))->property("picture").toString(), QStringLiteral("Nb79"));
        QCOMPARE(find<QLabel>(QStringLiteral("img3"))->property("picture").toString(), QStringLiteral("LampOn"));
        shot(QStringLiteral("computers-notebook.png"));
        // cmdComp takes the notebook out, appending it to the end of the list, and hides itself.
        click(QStringLiteral("cmdComp"));
        QVERIFY(!find(QStringLiteral("cmdComp"))->isVisible());
        QCOMPARE(list->item(list->count() - 1)->text(), QStringLiteral("IBM ThinkPad T23"));
        // Nothing to leave with: the box, and the window stays.
        fake->answer(core::mb::AnswerCancel);
        click(QStringLiteral("cmdBack"));
        VERIFY_NO_SURPRISES(*fake);
        QVERIFY(w->isVisible());
        QCOMPARE(fake->boxes.last().title, QStringLiteral("Нельзя продолжить"));
    }

    void fullAssemblyLeaves()
    {
        // With the best hardware fitted, all eight lamps are lit; the first lamp is named "Img1",
        // the rest "img2" to "img8".
        game->computers().fitBestHardware();
        mode(2);
        shot(QStringLiteral("computers-best.png"));
        for (int i = 0; i < 8; ++i)
            QCOMPARE(find<QLabel>(i == 0 ? QStringLiteral("Img1") : QStringLiteral("img%1").arg(i + 1))
                         ->property("picture").toString(),
                     QStringLiteral("LampOn"));
        // Escape closes a complete assembly, and the disc figure then reads "200".
        QTest::keyClick(w, Qt::Key_Escape);
        QVERIFY(!w->isVisible());
        QCOMPARE(game->figureText(QStringLiteral("lblDiscD")), QStringLiteral("200"));
    }

    // --- Tuning ----------------------------------------------------------------------------------

    // The bus up to the limit applies; the voltage past it burns the processor.
    void overclockTheProcessor()
    {
        core::Computer &pc = game->state().computer;
        pc.parts[core::slot::Cpu] = QStringLiteral("AthlonXP 2000+");
        // The nominal figures are reset after swapping the processor, so the panel starts from
        // this part's own bus and voltage.
        game->computers().setCpuNominals();
        mode(3);
        // The tune button stays disabled until a row of lstInst is picked.
        QVERIFY(!find(QStringLiteral("cmdInst"))->isEnabled());
        pick("lstInst", QStringLiteral("AthlonXP 2000+"));
        QVERIFY(find(QStringLiteral("cmdInst"))->isEnabled());
        click(QStringLiteral("cmdInst"));
        QVERIFY(find<QWidget>(QStringLiteral("fmeProc"))->isVisible());
        QCOMPARE(text("fmeProcCaption"), QStringLiteral("AthlonXP 2000+"));
        QCOMPARE(text("lblFSBD"), QStringLiteral("266 MHz"));
        QCOMPARE(text("lblVoltD"), QStringLiteral("1,35 V"));
        QVERIFY(!red("lblFSBD"));
        // Seven presses lift the bus from 266 to 448 MHz, 26 MHz each: 266 + 7 × 26 = 448.
        for (int i = 0; i < 7; ++i)
            click(QStringLiteral("cmdUPproc1"));
        QCOMPARE(text("lblFSBD"), QStringLiteral("448 MHz"));
        QCOMPARE(text("lblSpeed2D"), QStringLiteral("2041 MHz"));
        // Changed figures are red until applied; the untouched voltage stays plain.
        QVERIFY(red("lblFSBD") && red("lblSpeed2D") && !red("lblVoltD"));
        shot(QStringLiteral("computers-processor.png"));
        fake->expectBoxes(1);
        // Applying within the limit shows "Удачно!", closes the panel and stores the new bus.
        click(QStringLiteral("cmdApplyProc"));
        VERIFY_NO_SURPRISES(*fake);
        QCOMPARE(fake->boxes.last().title, QStringLiteral("Удачно!"));
        QVERIFY(!find<QWidget>(QStringLiteral("fmeProc"))->isVisible());
        QVERIFY(!red("lblFSBD"));
        QCOMPARE(pc.cpuFsb, 448);
        QCOMPARE(pc.powerTotal, 15 + 2100);

        // 44 steps make 2,67 V, over the 2,65 it stands.
        click(QStringLiteral("cmdInst"));
        // Each press adds 0,03 V: 1,35 + 44 × 0,03 = 2,67.
        for (int i = 0; i < 44; ++i)
            click(QStringLiteral("cmdUPproc2"));
        QCOMPARE(text("lblVoltD"), QStringLiteral("2,67 V"));
        QVERIFY(red("lblVoltD"));
        fake->expectBoxes(1);
        click(QStringLiteral("cmdApplyProc"));
        VERIFY_NO_SURPRISES(*fake);
        QCOMPARE(fake->boxes.last().title, QStringLiteral("Проц сгорел :("));
        // A burned processor leaves lstInst, the tune button turns off again, and slot 0 shows it
        // empty.
        QVERIFY(find<QListWidget>(QStringLiteral("lstInst"))->findItems(QStringLiteral("AthlonXP 2000+"),
                                                                       Qt::MatchExactly).isEmpty());
        QVERIFY(!find(QStringLiteral("cmdInst"))->isEnabled());
        mode(2);
        QCOMPARE(text("lblP(0)"), QStringLiteral("Процессор (нет)"));
    }

    // The memory panel explains itself once; a lowered timing is red until applied.
    void tuneTheMemory()
    {
        mode(3);
        pick("lstInst", QStringLiteral("Память"));
        // The first opening of the memory panel raises one explanatory box titled "Тайминги".
        fake->expectBoxes(1);
        click(QStringLiteral("cmdInst"));
        VERIFY_NO_SURPRISES(*fake);
        QCOMPARE(fake->boxes.last().title, QStringLiteral("Тайминги"));
        QVERIFY(find<QWidget>(QStringLiteral("fmeRAM"))->isVisible());
        QCOMPARE(text("lblDRAMD"), QStringLiteral("8"));
        // Two presses down on DRAM take it from 8 to 6, and one up on CAS takes it from 3 to 4.
        click(QStringLiteral("cmdDOWNRAM3"));
        click(QStringLiteral("cmdDOWNRAM3"));
        click(QStringLiteral("cmdUPRAM1"));
        QCOMPARE(text("lblDRAMD"), QStringLiteral("6"));
        QCOMPARE(text("lblCASD"), QStringLiteral("4"));
        QVERIFY(red("lblDRAMD") && red("lblCASD") && !red("lblActDelayD"));
        shot(QStringLiteral("computers-memory.png"));
        click(QStringLiteral("cmdApplyRAM"));
        // Applying stores all four timings together.
        QCOMPARE(game->state().computer.ramTiming, (std::array<int, 4>{4, 3, 6, 3}));
        QVERIFY(!find<QWidget>(QStringLiteral("fmeRAM"))->isVisible());
        QVERIFY(!red("lblDRAMD"));
    }

    // A notebook's modem is flashed under its row's name, not the main window's.
    void flashTheModem()
    {
        core::Computer &pc = game->state().computer;
        pc.notebook = QStringLiteral("IBM ThinkPad T23");
        // All slots are emptied, so every tunable device comes from the notebook.
        for (int i = 0; i < core::SlotCount; ++i)
            pc.parts[size_t(i)] = core::emptySlot(i);
        game->computers().setCpuNominals();
        game->computers().rate();
        // Flags one and three mark firmware as bought; lstPr then lists two files.
        game->state().online.firmwareBought = {true, false, true};
        // Entering tuning mode with this setup raises a box titled "Внимание!".
        fake->expectBoxes(1);
        mode(3);
        VERIFY_NO_SURPRISES(*fake);
        QCOMPARE(fake->boxes.last().title, QStringLiteral("Внимание!"));
        auto *inst = find<QListWidget>(QStringLiteral("lstInst"));
        QCOMPARE(inst->count(), 3);
        QCOMPARE(inst->item(1)->text(), QStringLiteral("Ст. модем 36.6"));
        pick("lstInst", QStringLiteral("Ст. модем 36.6"));
        click(QStringLiteral("cmdInst"));
        QVERIFY(find<QWidget>(QStringLiteral("fmeModem"))->isVisible());
        QCOMPARE(text("fmeModemCaption"), QStringLiteral("Ст. модем 36.6"));
        // The lblModD figure keeps the main window's modem name even while the notebook's modem is
        // in the panel.
        QCOMPARE(game->figureText(QStringLiteral("lblModD")), QStringLiteral("Lucent Win 36.6"));
        auto *files = find<QListWidget>(QStringLiteral("lstPr"));
        QCOMPARE(files->count(), 2);
        QCOMPARE(files->item(1)->text(), QStringLiteral("omni56K.exe"));
        click(QStringLiteral("cmdApplyModem"));   // nothing selected: nothing happens
        // The only box so far is the one from entering mode 3.
        QVERIFY(fake->boxes.size() == 1);
        pick("lstPr", QStringLiteral("omni56K.exe"));
        shot(QStringLiteral("computers-modem.png"));
        fake->expectBoxes(1);
        click(QStringLiteral("cmdApplyModem"));
        VERIFY_NO_SURPRISES(*fake);
        QCOMPARE(fake->boxes.last().title, QStringLiteral("Модем успешно перепрошит"));
        QCOMPARE(pc.modemFirmware, 2);   // "Lucent Win 36.6" would die (3)
        // Unlike the processor and memory panels, the modem panel stays open after success.
        QVERIFY(find<QWidget>(QStringLiteral("fmeModem"))->isVisible());
    }
};

// QTEST_MAIN builds the application and runs each private slot between init and cleanup.
QTEST_MAIN(TestComputersWindow)
#include "test_ui_computers.moc"
