// Every list that acts acts on the player's pick only: focus coming into it, by the Tab key,
// by its window coming back to the front or by the control before it going away, makes a
// row current but picks, prices and enables nothing; a click and the keys pick.
#include "core/computer/computers.h"
#include "core/game.h"
#include "core/names.h"
#include "core/online/browser.h"
#include "fakeplatform.h"
#include "testgame.h"
#include "uitest.h"
#include "ui/city/frmshopes.h"
#include "ui/city/frmteech.h"
#include "ui/computer/frmcomputers.h"
#include "ui/computer/frmdoc.h"
#include "ui/online/frminternet.h"
#include "ui/windows.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QKeySequence>
#include <QTest>
#include <functional>

using core::Page;

namespace {

enum Way { ByTab, WindowBack, ControlGone };

// What a pick shows, read from the window and the game.
using Readout = std::function<QString()>;

// The control before the list in its window's Tab order.
QWidget *stopBefore(QWidget *list)
{
    QWidget *w = list;
    for (;;) {
        w = w->previousInFocusChain();
        if (w == list)
            return nullptr;
        if ((w->focusPolicy() & Qt::TabFocus) && !w->focusProxy() && w->window() == list->window()
            && w->isVisibleTo(list->window()) && w->isEnabled())
            return w;
    }
}

// Moves the keyboard's focus into the list the way given; Qt makes its first row current.
void focusInto(QListWidget *list, Way way)
{
    QWidget *window = list->window();
    QApplication::setActiveWindow(window);
    list->clearFocus();
    QWidget *before = stopBefore(list);
    QVERIFY(before);
    switch (way) {
    case ByTab:
        before->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(before, Qt::Key_Tab);
        break;
    case WindowBack: {
        QWidget other;
        other.show();
        QApplication::setActiveWindow(&other);
        list->setFocus(Qt::OtherFocusReason);   // remembered while the window is behind
        QApplication::setActiveWindow(window);
        break;
    }
    case ControlGone:
        before->setFocus(Qt::OtherFocusReason);
        before->hide();
        before->show();
        break;
    }
    QVERIFY2(list->hasFocus(), qPrintable(list->objectName()));
}

QString enabled(QWidget *w) { return w->isEnabled() ? QStringLiteral(" on") : QStringLiteral(" off"); }

} // namespace

class TestLists : public WindowTest {
    Q_OBJECT

    ui::FrmInternet *browser() { return windows->frmInternet; }
    template <class W = QPushButton>
    W *onPage(Page p, const QString &name)
    {
        return ::find<W>(browser()->page(p), name);
    }
    void load(const QString &address) { loadPage(address); }
    void startGame() { startNewGame(*game, *fake, choiceFor(2)); }
    void online(const std::function<void()> &steps)
    {
        readyToDial();
        onLine(steps);
    }
    void mode(QWidget *w, int i) { QTest::mouseClick(::find<QLabel>(w, QStringLiteral("lbl%1").arg(i)), Qt::LeftButton); }

    // Opens the list's window with entries in the list and nothing picked; runs the steps.
    void withList(const QString &name, const std::function<void(QListWidget *, const Readout &)> &steps)
    {
        startGame();
        if (name == QLatin1String("LstT")) {
            online([&] {
                load(core::names::shopAddress());
                auto *list = onPage<QListWidget>(Page::Shop, name);
                steps(list, [this] {
                    return onPage<QLabel>(Page::Shop, QStringLiteral("lblZ"))->text()
                           + enabled(onPage(Page::Shop, QStringLiteral("cmdZ(0)")))
                           + enabled(onPage(Page::Shop, QStringLiteral("cmdZ(1)")));
                });
            });
        } else if (name == QLatin1String("LstOpb")) {
            game->state().online.siteRegEnabled = {false, false, true};
            online([&] {
                load(core::names::hostingAddress());
                auto *list = onPage<QListWidget>(Page::Hosting, name);
                QVERIFY(list->isEnabled());
                steps(list, [this] {
                    QString picked;
                    for (bool p : game->session().browser.sectionPicked)
                        picked += p ? QLatin1Char('1') : QLatin1Char('0');
                    return picked;
                });
            });
        } else if (name == QLatin1String("lstUnUsed") || name == QLatin1String("lstInst")
                   || name == QLatin1String("lstPr")) {
            ui::FrmComputers *w = windows->frmComputers;
            game->state().computer.unused = {QStringLiteral("Celeron-1000"), QStringLiteral("IBM ThinkPad T23"),
                                             QStringLiteral("64мб (noname)")};
            w->show();
            mode(w, name == QLatin1String("lstUnUsed") ? 2 : 3);
            if (name == QLatin1String("lstPr")) {
                core::ComputerView &v = game->session().computerView;
                v.panel = core::ComputerView::ModemPanel;
                v.firmware = {QStringLiteral("lucent.exe"), QStringLiteral("omni56K.exe")};
                v.firmwareSelected = -1;
                game->notifyChanged();
            }
            auto *list = ::find<QListWidget>(w, name);
            steps(list, [this, w] {
                const core::ComputerView &v = game->computers().view();
                return QStringLiteral("%1 %2 %3").arg(v.selected).arg(v.tunable).arg(v.firmwareSelected)
                       + enabled(::find<QPushButton>(w, QStringLiteral("cmd1")))
                       + enabled(::find<QPushButton>(w, QStringLiteral("cmd2")))
                       + enabled(::find<QPushButton>(w, QStringLiteral("cmdInst")))
                       + ::find<QLabel>(w, QStringLiteral("lblZenaD"))->text();
            });
            w->hide();
        } else if (name == QLatin1String("LstCd")) {
            ui::FrmShopes *w = windows->frmShopes;
            w->show();
            steps(::find<QListWidget>(w, name), [w] {
                return ::find<QLabel>(w, QStringLiteral("txtBuy"))->text() + ::find<QLabel>(w, QStringLiteral("lblSos"))->text();
            });
            w->hide();
        } else if (name == QLatin1String("LstBooks")) {
            ui::FrmTeech *w = windows->frmTeech;
            game->figures().status = 40;
            w->show();
            steps(::find<QListWidget>(w, name), [w] {
                return ::find<QLabel>(w, QStringLiteral("txtBuy"))->text()
                       + ::find<QLabel>(w, QStringLiteral("txtBuyD"))->text()
                       + enabled(::find<QPushButton>(w, QStringLiteral("cmdBooks")));
            });
            w->hide();
        } else if (name == QLatin1String("LstDoc")) {
            game->state().computer.documents = {QStringLiteral("retina_log.doc"), QStringLiteral("Proxy.doc"),
                                                QStringLiteral("anekdots.doc")};
            ui::FrmDoc *w = windows->frmDoc;
            w->show();
            steps(w->LstDoc, [w] { return ::find<QLabel>(w, QStringLiteral("TxtCom"))->text(); });
            w->hide();
        } else {
            QFAIL(qPrintable(name));
        }
    }

    static QStringList lists()
    {
        return {QStringLiteral("LstT"),   QStringLiteral("LstOpb"), QStringLiteral("lstUnUsed"),
                QStringLiteral("lstInst"), QStringLiteral("lstPr"), QStringLiteral("LstCd"),
                QStringLiteral("LstBooks"), QStringLiteral("LstDoc")};
    }

private slots:
    void init() { setUp(Hidden); }
    void cleanup() { tearDown(); }

    void focusComingInPicksNothing_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<int>("way");
        for (const QString &l : lists()) {
            QTest::newRow(qPrintable(l + QStringLiteral(", Tab"))) << l << int(ByTab);
            QTest::newRow(qPrintable(l + QStringLiteral(", window back"))) << l << int(WindowBack);
            QTest::newRow(qPrintable(l + QStringLiteral(", control gone"))) << l << int(ControlGone);
        }
    }
    void focusComingInPicksNothing()
    {
        QFETCH(QString, list);
        QFETCH(int, way);
        withList(list, [&](QListWidget *l, const Readout &readout) {
            QVERIFY(l->count() > 1);
            QVERIFY(l->selectedItems().isEmpty());
            const QString before = readout();
            focusInto(l, Way(way));
            QCOMPARE(l->currentRow(), 0);   // what Qt does by itself
            QVERIFY(l->selectedItems().isEmpty());
            QCOMPARE(readout(), before);
        });
        VERIFY_NO_SURPRISES(*fake);
    }

    // After the focus came in, the keys pick (down, then the space bar for a list of
    // several picks) and so does a click, on the current row too.
    void clicksAndKeysPick_data()
    {
        QTest::addColumn<QString>("list");
        for (const QString &l : lists())
            QTest::newRow(qPrintable(l)) << l;
    }
    void clicksAndKeysPick()
    {
        QFETCH(QString, list);
        withList(list, [&](QListWidget *l, const Readout &readout) {
            const QString none = readout();
            focusInto(l, ByTab);
            QTest::keyClick(l, Qt::Key_Down);
            QTest::keyClick(l, Qt::Key_Space);
            QCOMPARE(l->currentRow(), 1);
            QVERIFY(l->item(1)->isSelected());
            const QString byKey = readout();
            QVERIFY2(byKey != none, qPrintable(byKey));
            QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(0)).center());
            QVERIFY(l->item(0)->isSelected());
            const QString byClick = readout();
            QVERIFY2(byClick != byKey && byClick != none, qPrintable(byClick));
        });
        VERIFY_NO_SURPRISES(*fake);
    }

    // Home, End, Up, Down, PgUp and PgDn pick the row they name, as a click on it picks it,
    // whatever row was current: none (a hover over another counter or a load cleared the
    // list), or the very row named, current but not picked (the focus came in). From no row
    // every key but End counts from before the first row, PgDn from the first. A list of
    // several picks moves its current row only; the space bar picks there.
    void keysPickTheRowTheyName_data()
    {
        QTest::addColumn<QString>("list");
        for (const QString &l : lists())
            QTest::newRow(qPrintable(l)) << l;
    }
    void keysPickTheRowTheyName()
    {
        QFETCH(QString, list);
        withList(list, [&](QListWidget *l, const Readout &readout) {
            const int last = l->count() - 1;
            QVERIFY(last > 0);
            const bool several = l->selectionMode() == QAbstractItemView::MultiSelection;
            auto forget = [l](int current) {
                const QSignalBlocker quiet(l);
                l->clearSelection();
                l->setCurrentRow(-1);
                if (current >= 0)
                    l->selectionModel()->setCurrentIndex(l->model()->index(current, 0), QItemSelectionModel::NoUpdate);
            };
            // Where PgDn goes from the first row.
            forget(0);
            QTest::keyClick(l, Qt::Key_PageDown);
            const int pageDown = l->currentRow();
            QVERIFY(pageDown > 0);
            const struct {
                Qt::Key key;
                int fromNone;
            } keys[] = {{Qt::Key_Home, 0}, {Qt::Key_End, last}, {Qt::Key_Up, 0},
                        {Qt::Key_Down, 0}, {Qt::Key_PageUp, 0}, {Qt::Key_PageDown, pageDown}};
            for (const auto &k : keys) {
                for (const bool fromNone : {true, false}) {
                    const int named = k.key == Qt::Key_Home || k.key == Qt::Key_Up || k.key == Qt::Key_PageUp ? 0
                                      : k.key == Qt::Key_End || k.key == Qt::Key_Down                         ? last
                                      : fromNone ? pageDown : last;
                    const int expected = fromNone ? k.fromNone : named;
                    const QString what = QStringLiteral("%1 from %2").arg(QKeySequence(k.key).toString(),
                                                                           fromNone ? QStringLiteral("none") : QStringLiteral("its row"));
                    forget(-1);
                    QString byClick;
                    if (!several) {
                        QTest::mouseClick(l->viewport(), Qt::LeftButton, {},
                                          l->visualItemRect(l->item(expected)).center());
                        byClick = readout();
                    }
                    forget(fromNone ? -1 : named);
                    QTest::keyClick(l, k.key);
                    QVERIFY2(l->currentRow() == expected, qPrintable(what + QStringLiteral(": row %1").arg(l->currentRow())));
                    if (several)
                        continue;
                    QVERIFY2(l->item(expected)->isSelected(), qPrintable(what));
                    QCOMPARE(readout(), byClick);
                }
            }
        });
    }

    // The space bar picks the row Qt made current as the focus came in: the keyboard alone
    // reaches every row, the first one too.
    void theSpaceBarPicksTheRowTheFocusCameTo()
    {
        withList(QStringLiteral("LstT"), [&](QListWidget *l, const Readout &readout) {
            const QString none = readout();
            focusInto(l, ByTab);
            QCOMPARE(readout(), none);
            QTest::keyClick(l, Qt::Key_Space);
            QVERIFY(l->item(0)->isSelected());
            QCOMPARE(readout(), QStringLiteral("2000 рублей стоит on on"));
        });
    }
};

QTEST_MAIN(TestLists)
#include "test_ui_lists.moc"
