// A load leaves no trace of the game before it: whatever the player picked, opened or typed
// in any window, the windows after a load show what they show when the same game is loaded
// into a program just started.
#include "core/computer/catalogue.h"
#include "core/game.h"
#include "core/names.h"
#include "core/online/browser.h"
#include "core/shell/clock.h"
#include "core/shell/startmenu.h"
#include "fakeplatform.h"
#include "testgame.h"
#include "uitest.h"
#include "ui/city/frmbank.h"
#include "ui/city/frmhobby.h"
#include "ui/city/frmhouse.h"
#include "ui/city/frmjob.h"
#include "ui/city/frmshopes.h"
#include "ui/city/frmsnow.h"
#include "ui/city/frmteech.h"
#include "ui/city/frmthings.h"
#include "ui/computer/frmcomputers.h"
#include "ui/computer/frmdisc.h"
#include "ui/computer/frmdoc.h"
#include "ui/computer/frminstall.h"
#include "ui/computer/frmprograms.h"
#include "ui/online/frmdialup.h"
#include "ui/online/frmicq.h"
#include "ui/online/frminternet.h"
#include "ui/online/frmsud.h"
#include "ui/online/frmxacker.h"
#include "ui/savegames/frmso.h"
#include "ui/shell/frmcheats.h"
#include "ui/shell/frmexit.h"
#include "ui/shell/frmgame.h"
#include "ui/shell/frmpusk.h"
#include "ui/shell/frmstart.h"
#include "ui/shell/frmvictory.h"
#include "ui/widgets.h"
#include "ui/windows.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMap>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>
#include <functional>

using core::Page;

namespace {

// What a player sees of a control: its text, whether it is on and shown, and what is picked
// in it.
QString look(QWidget *w, QWidget *window)
{
    QStringList s;
    s << (w->isEnabled() ? QStringLiteral("on") : QStringLiteral("off"))
      << (w->isVisibleTo(window) ? QStringLiteral("shown") : QStringLiteral("hidden"));
    if (auto *l = qobject_cast<QLabel *>(w))   // a picture by its file's name: each program has its folder
        s << l->text() << l->property("picture").toString().section(QLatin1Char('/'), -1);
    if (auto *b = qobject_cast<QAbstractButton *>(w)) {
        s << b->text();
        if (b->isCheckable())
            s << (b->isChecked() ? QStringLiteral("checked") : QStringLiteral("unchecked"));
    }
    if (auto *e = qobject_cast<QLineEdit *>(w))
        s << e->text();
    if (auto *e = qobject_cast<QPlainTextEdit *>(w))
        s << e->toPlainText();
    if (auto *e = qobject_cast<QTextEdit *>(w))
        s << e->toPlainText();
    if (auto *e = qobject_cast<QAbstractSpinBox *>(w))
        s << e->text();
    if (auto *c = qobject_cast<QComboBox *>(w)) {
        s << QStringLiteral("index %1").arg(c->currentIndex()) << c->currentText();
        for (int i = 0; i < c->count(); ++i)
            s << c->itemText(i);
    }
    if (auto *list = qobject_cast<QListWidget *>(w)) {
        s << QStringLiteral("row %1").arg(list->currentRow());
        for (int i = 0; i < list->count(); ++i)
            s << list->item(i)->text() + (list->item(i)->isSelected() ? QStringLiteral(" [picked]") : QString());
    }
    if (auto *t = qobject_cast<QTabWidget *>(w))
        s << QStringLiteral("tab %1").arg(t->currentIndex());
    if (auto *t = qobject_cast<QStackedWidget *>(w))
        s << QStringLiteral("page %1").arg(t->currentIndex());
    return s.join(QLatin1Char('|'));
}

// A box, option or list the player acts on: what it holds is compared even when it has no
// name. (The box inside a combo or spin box is a part of it.)
bool takesInput(const QWidget *w)
{
    if (qobject_cast<const QComboBox *>(w->parentWidget()) || qobject_cast<const QAbstractSpinBox *>(w->parentWidget()))
        return false;
    if (auto *b = qobject_cast<const QAbstractButton *>(w))
        return b->isCheckable();
    return qobject_cast<const QLineEdit *>(w) || qobject_cast<const QPlainTextEdit *>(w)
           || qobject_cast<const QTextEdit *>(w) || qobject_cast<const QAbstractSpinBox *>(w)
           || qobject_cast<const QListWidget *>(w) || qobject_cast<const QComboBox *>(w);
}

// Every named control of a window (not of the windows it owns), and every box, option and
// list without a name, by the path of its named parents.
void dumpWindow(QWidget *window, QMap<QString, QString> &into)
{
    const QString root = window->objectName();
    into.insert(root, look(window, window));
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (w->window() != window || w->objectName().startsWith(QLatin1String("qt_"))
            || (w->objectName().isEmpty() && !takesInput(w)))
            continue;
        QStringList path{w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                                   : w->objectName()};
        for (QWidget *p = w->parentWidget(); p && p != window; p = p->parentWidget())
            if (!p->objectName().isEmpty())
                path.prepend(p->objectName());
        QString key = root + QLatin1Char('/') + path.join(QLatin1Char('/'));
        while (into.contains(key))
            key += QLatin1Char('+');
        into.insert(key, look(w, window));
    }
}

} // namespace

class TestAfterLoad : public WindowTest {
    Q_OBJECT

    // The game every load puts back, saved by an earlier run into the autosave slot: parts
    // not fitted, discs, documents, a site with its sections to pick, money to spend, a
    // month whose bank takes the life-support box.
    void saveGameB()
    {
        StartedGame b;
        b.fake.saves = fake->saves;
        b.fake.folder = fake->folder;
        auto &st = b.game.state();
        st.shell.figures.money = 500000;
        st.shell.figures.webMoney = 50000;
        st.shell.figures.mod = QStringLiteral("U.S. Robotics ADSL");
        st.shell.figures.oclock = 10;
        st.shell.figures.status = 40;
        st.shell.figures.car = QStringLiteral("ВАЗ 2111");
        st.shell.clock.month = 6;   // the bank's life-support box can be ticked
        st.computer.parts[core::slot::Disk1] = QStringLiteral("Винт на 20 GB");
        st.computer.parts[core::slot::Modem] = QStringLiteral("U.S. Robotics ADSL");
        st.computer.unused = {QStringLiteral("DVD-RW"), QStringLiteral("17' ЖК"), QStringLiteral("19' ЭЛТ")};
        st.computer.ownedDiscs = {QStringLiteral("Игры для Unix"), QStringLiteral("ОС'и для Lan")};
        st.computer.hasRetinaLog = true;
        st.computer.browserInstalled = true;
        st.shell.figures.inet = QStringLiteral("Opera");
        st.online.hackToolBought[2] = true;
        st.online.siteRegEnabled = {false, false, true};
        st.city.visitedComputers = st.city.visitedShops = st.city.visitedJob = st.city.visitedThings = true;
        b.game.shell().autosaveDue = true;
        QVERIFY(b.game.autosave());
    }

    // A program just started loads game B from the start window.
    void loadFromStart()
    {
        windows->start();
        QWidget *start = windows->frmStart;
        auto *cmdOpen = ::find<QPushButton>(start, QStringLiteral("cmdOpen"));
        QTest::mouseClick(cmdOpen, Qt::LeftButton);
        ::find<QRadioButton>(start, QStringLiteral("optOpen(4)"))->setChecked(true);
        QTest::mouseClick(cmdOpen, Qt::LeftButton);
        QVERIFY(!start->isVisible());
        QCOMPARE(game->figures().money, qint64(500000));
    }

    // The running game loads game B through the Start menu's dialog.
    void loadFromStartMenu()
    {
        then([this] {
            ui::FrmSO *d = windows->frmSO;
            d->findChild<QAbstractButton *>(QStringLiteral("optSlot(4)"))->click();
            d->findChild<QAbstractButton *>(QStringLiteral("cmdSO"))->click();
        });
        game->startMenu().choose(3);
        QVERIFY(!windows->frmSO->isVisible());
        QCOMPARE(game->figures().money, qint64(500000));
    }

    // Every window but the start window and the saved-games dialog, the load's own tools.
    QMap<QString, QString> dump()
    {
        QMap<QString, QString> all;
        const QList<QWidget *> every{
            windows->frmGame,     windows->frmExit,     windows->frmDoc,    windows->frmShopes,
            windows->frmComputers, windows->frmBank,    windows->frmHouse,  windows->frmThings,
            windows->frmHobby,    windows->frmSnow,     windows->frmJob,    windows->frmTeech,
            windows->frmPusk,     windows->frmCheats,   windows->frmVictory, windows->frmDialup,
            windows->frmInternet, windows->frmXacker,   windows->frmICQ,    windows->frmSud,
            windows->frmPrograms, windows->frmDisc,     windows->frmInstall};
        for (QWidget *w : every)
            dumpWindow(w, all);
        return all;
    }

    // A window shown as the game shows it, its picks made, and left by its Back button.
    template <class W>
    void inWindow(W *w, const std::function<void()> &picks)
    {
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        picks();
        QTest::mouseClick(::find<QPushButton>(w, QStringLiteral("cmdBack")), Qt::LeftButton);
        QVERIFY(!w->isVisible());
    }

    // The browser on line at an address, its page loaded.
    void atPage(const QString &address, const std::function<void()> &picks)
    {
        readyToDial();
        onLine([&] {
            loadPage(address);
            picks();
        });
    }

    static void clickRow(QListWidget *list, int row)
    {
        QVERIFY(list->isEnabled() && row < list->count());
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
    }
    static void pickEntry(QComboBox *box, int index)
    {
        box->setCurrentIndex(index);
        emit box->activated(index);
    }
    // The player's hand on every control of a window that takes input: a figure typed into
    // each box, each option ticked, the last row of each list and the last entry of each
    // combo box picked.
    void touchAll(QWidget *window)
    {
        for (QWidget *w : window->findChildren<QWidget *>()) {
            if (w->window() != window || !w->isEnabled() || !takesInput(w))
                continue;
            if (auto *e = qobject_cast<QLineEdit *>(w)) {
                if (!e->isReadOnly())
                    QTest::keyClicks(e, QStringLiteral("7"));
            } else if (auto *e = qobject_cast<QPlainTextEdit *>(w)) {
                if (!e->isReadOnly())
                    QTest::keyClicks(e, QStringLiteral("7"));
            } else if (auto *e = qobject_cast<QTextEdit *>(w)) {
                if (!e->isReadOnly())
                    QTest::keyClicks(e, QStringLiteral("7"));
            } else if (auto *e = qobject_cast<QAbstractSpinBox *>(w)) {
                QTest::keyClick(e, Qt::Key_Up);
            } else if (auto *b = qobject_cast<QAbstractButton *>(w)) {
                if (!b->isChecked())
                    b->click();
            } else if (auto *l = qobject_cast<QListWidget *>(w)) {
                if (l->count() == 0)
                    continue;
                QTest::keyClick(l, Qt::Key_End);
                if (l->currentItem() && !l->currentItem()->isSelected())
                    QTest::keyClick(l, Qt::Key_Space);
            } else if (auto *c = qobject_cast<QComboBox *>(w)) {
                if (c->count() > 1)
                    pickEntry(c, c->count() - 1);
            }
        }
    }
    // A window shown, every control touched, and left by the button given (hidden when none).
    void touchWindow(QWidget *w, const char *leave = nullptr)
    {
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        touchAll(w);
        if (leave)
            QTest::mouseClick(in<QPushButton>(w, leave), Qt::LeftButton);
        else
            w->hide();
        QVERIFY(!w->isVisible());
    }

    // The computer window's tuning panel of a fitted part open, every control in it touched.
    void tuningPanel(const QString &row, const char *panel)
    {
        auto *w = windows->frmComputers;
        inWindow(w, [&] {
            QTest::mouseClick(in<QLabel>(w, "lbl3"), Qt::LeftButton);
            const auto part = w->lstInst->findItems(row, Qt::MatchExactly);
            QVERIFY(!part.isEmpty());
            clickRow(w->lstInst, w->lstInst->row(part.first()));
            QTest::mouseClick(w->cmdInst, Qt::LeftButton);
            QVERIFY(in(w, panel)->isVisible());
            touchAll(w);
        });
    }

    template <class W = QWidget>
    W *in(QWidget *window, const char *name)
    {
        return ::find<W>(window, QString::fromLatin1(name));
    }
    QWidget *page(Page p) { return windows->frmInternet->page(p); }

    // The controls that differ from a program just started, each with both looks.
    static QStringList differences(const QMap<QString, QString> &fresh, const QMap<QString, QString> &after)
    {
        QStringList differ;
        for (auto it = fresh.cbegin(); it != fresh.cend(); ++it)
            if (after.value(it.key()) != it.value())
                differ << it.key() + QStringLiteral(": ") + after.value(it.key()) + QStringLiteral("  fresh: ")
                              + it.value();
        for (auto it = after.cbegin(); it != after.cend(); ++it)
            if (!fresh.contains(it.key()))
                differ << it.key() + QStringLiteral(" only after the picks");
        return differ;
    }

    QMap<QString, QString> m_fresh;

private slots:
    void initTestCase()
    {
        setUp(WithStyles);
        saveGameB();
        loadFromStart();
        m_fresh = dump();
        QVERIFY(m_fresh.size() > 500);
        tearDown();
    }

    void init() { setUp(WithStyles); }
    void cleanup() { tearDown(); }

    void everyWindowAsInAFreshProgram_data()
    {
        QTest::addColumn<int>("row");
        for (int i = 0; i < int(m_picks.size()); ++i)
            QTest::newRow(m_picks[size_t(i)].first) << i;
    }

    // The game played before the load is game B itself, so every list has the rows it had: a
    // row picked stays picked unless the load drops it.
    void everyWindowAsInAFreshProgram()
    {
        QFETCH(int, row);
        saveGameB();
        loadFromStart();
        m_picks[size_t(row)].second(this);
        loadFromStartMenu();
        const QStringList differ = differences(m_fresh, dump());
        QVERIFY2(differ.isEmpty(), qPrintable(differ.join(QLatin1Char('\n'))));
    }

    // The balance panel open across a load stays open and shows the loaded game's rows, as
    // a program just started shows them when it loads the game and opens the panel.
    void balancePanelShowsTheLoadedGame()
    {
        saveGameB();
        loadFromStart();
        game->clickPanel(3);
        const QMap<QString, QString> fresh = dump();
        tearDown();
        setUp(WithStyles);
        saveGameB();
        loadFromStart();
        game->shell().jobSalary = 777;
        game->state().online.netJobSalary = 55;
        game->clickPanel(3);
        QCOMPARE(::find<QLabel>(windows->frmGame, QStringLiteral("lbl1d"))->text(), QStringLiteral("777р"));
        loadFromStartMenu();
        const QStringList differ = differences(fresh, dump());
        QVERIFY2(differ.isEmpty(), qPrintable(differ.join(QLatin1Char('\n'))));
    }

    // The exit dialog is the program's, not the game's: its choice stays across a load, as a
    // program just started shows it when it loads the game and makes the same choice.
    void exitChoiceStaysAcrossTheLoad()
    {
        saveGameB();
        loadFromStart();
        ui::FrmExit *exit = windows->frmExit;
        exit->show();
        QVERIFY(QTest::qWaitForWindowExposed(exit));
        QTest::mouseClick(exit->OptRes, Qt::LeftButton);
        QTest::mouseClick(exit->CmdRes, Qt::LeftButton);
        QVERIFY(!exit->isVisible());
        const QMap<QString, QString> fresh = dump();
        QVERIFY(fresh.value(QStringLiteral("FrmExit/OptRes")).endsWith(QLatin1String("|checked")));
        tearDown();
        setUp(WithStyles);
        saveGameB();
        loadFromStart();
        touchWindow(windows->frmExit, "CmdRes");   // every option ticked, the last is "Ребутнуть игру"
        loadFromStartMenu();
        const QStringList differ = differences(fresh, dump());
        QVERIFY2(differ.isEmpty(), qPrintable(differ.join(QLatin1Char('\n'))));
    }

private:
    using Picks = std::function<void(TestAfterLoad *)>;
    // In game B loaded, each window's picks before game B is loaded again.
    const std::vector<std::pair<const char *, Picks>> m_picks{
        {"computer window: a part picked, a shop and a tab",
         [](TestAfterLoad *t) {
             auto *w = t->windows->frmComputers;
             t->inWindow(w, [&] {
                 QTest::mouseClick(t->in<QRadioButton>(w, "Opt1"), Qt::LeftButton, {}, QPoint(8, 8));
                 t->in<QTabWidget>(w, "SSTab")->setCurrentIndex(5);
                 QTest::mouseClick(t->in<QLabel>(w, "lbl2"), Qt::LeftButton);
                 t->clickRow(w->lstUnUsed, 1);
                 QVERIFY(w->cmd1->isEnabled() && w->cmd2->isEnabled());
             });
         }},
        {"computer window: the processor's panel open",
         [](TestAfterLoad *t) { t->tuningPanel(t->game->state().computer.parts[core::slot::Cpu], "fmeProc"); }},
        {"computer window: the memory's panel open, every box touched",
         [](TestAfterLoad *t) { t->tuningPanel(QStringLiteral("Память"), "fmeRAM"); }},
        {"computer window: the modem's panel open, every box touched",
         [](TestAfterLoad *t) { t->tuningPanel(QStringLiteral("U.S. Robotics ADSL"), "fmeModem"); }},
        {"shops: a disc picked, the next car",
         [](TestAfterLoad *t) {
             auto *w = t->windows->frmShopes;
             t->inWindow(w, [&] {
                 t->clickRow(t->in<QListWidget>(w, "LstCd"), 1);
                 QTest::mouseClick(t->in<QPushButton>(w, "cmdN"), Qt::LeftButton);
             });
         }},
        {"studies: a book picked",
         [](TestAfterLoad *t) {
             auto *w = t->windows->frmTeech;
             t->inWindow(w, [&] { t->clickRow(t->in<QListWidget>(w, "LstBooks"), 2); });
         }},
        {"bank: amounts typed",
         [](TestAfterLoad *t) {
             auto *w = t->windows->frmBank;
             t->inWindow(w, [&] {
                 auto *box = t->in<QLineEdit>(w, "txtInt(0)");
                 box->selectAll();
                 QTest::keyClicks(box, QStringLiteral("123"));
             });
         }},
        {"real estate: the next house",
         [](TestAfterLoad *t) {
             auto *w = t->windows->frmHouse;
             t->inWindow(w, [&] { QTest::mouseClick(w->cmdN, Qt::LeftButton); });
         }},
        {"interior: the appliances, the next one",
         [](TestAfterLoad *t) {
             auto *w = t->windows->frmThings;
             t->inWindow(w, [&] {
                 t->pickEntry(w->CmbShopes, 1);
                 QTest::mouseClick(t->in<QPushButton>(w, "CmdForward"), Qt::LeftButton);
             });
         }},
        {"documents: a document picked",
         [](TestAfterLoad *t) {
             auto *w = t->windows->frmDoc;
             w->show();
             QVERIFY(QTest::qWaitForWindowExposed(w));
             t->clickRow(t->in<QListWidget>(w, "LstDoc"), 1);
             QVERIFY(!t->in<QLabel>(w, "TxtCom")->text().isEmpty());
             w->hide();
         }},
        {"documents: the proxy list open",
         [](TestAfterLoad *t) {
             auto *w = t->windows->frmDoc;
             w->show();
             QVERIFY(QTest::qWaitForWindowExposed(w));
             auto *list = t->in<QListWidget>(w, "LstDoc");
             t->clickRow(list, list->row(list->findItems(QStringLiteral("Proxy.doc"), Qt::MatchExactly).value(0)));
             QTest::mouseClick(t->in<QPushButton>(w, "CmdPrint"), Qt::LeftButton);
             QVERIFY(t->in<QPlainTextEdit>(w, "txtproxy")->isVisible());
             QTest::mouseClick(t->in<QPushButton>(w, "cmdBack"), Qt::LeftButton);
             w->hide();
         }},
        {"hosting: three sections picked",
         [](TestAfterLoad *t) {
             t->atPage(core::names::hostingAddress(), [&] {
                 auto *list = t->in<QListWidget>(t->page(Page::Hosting), "LstOpb");
                 for (int row : {0, 2, 3})
                     t->clickRow(list, row);
                 QCOMPARE(list->selectedItems().size(), 3);
             });
         }},
        {"online shop: goods picked",
         [](TestAfterLoad *t) {
             t->atPage(core::names::shopAddress(), [&] {
                 t->clickRow(t->in<QListWidget>(t->page(Page::Shop), "LstT"), 2);
                 QVERIFY(t->in<QPushButton>(t->page(Page::Shop), "cmdZ(1)")->isEnabled());
             });
         }},
        {"search: a category picked",
         [](TestAfterLoad *t) {
             t->atPage(core::names::searchAddress(),
                       [&] { t->pickEntry(t->in<QComboBox>(t->page(Page::Search), "cmbFind"), 2); });
         }},
        {"friend finder: men of an age",
         [](TestAfterLoad *t) {
             t->atPage(core::names::friendsAddress(), [&] {
                 QTest::mouseClick(t->in<QRadioButton>(t->page(Page::Friends), "optZn2"), Qt::LeftButton, {},
                                   QPoint(8, 8));
                 t->pickEntry(t->in<QComboBox>(t->page(Page::Friends), "cmbZn1"), 2);
             });
         }},
        {"chat: a colour picked, a nick typed",
         [](TestAfterLoad *t) {
             t->atPage(core::names::chatAddress(), [&] {
                 t->pickEntry(t->in<QComboBox>(t->page(Page::Chat), "CmbColor"), 2);
                 QTest::keyClicks(t->in<QLineEdit>(t->page(Page::Chat), "TxtNick"), QStringLiteral("Vasya"));
             });
         }},
        {"mail: a login typed",
         [](TestAfterLoad *t) {
             t->atPage(core::names::freeMailAddress(), [&] {
                 QTest::keyClicks(t->in<QLineEdit>(t->page(Page::Mail), "txtLetter"), QStringLiteral("vasya"));
             });
         }},
        {"disc dialog: another disc",
         [](TestAfterLoad *t) {
             auto *w = t->windows->frmDisc;
             t->inWindow(w, [&] {
                 QCOMPARE(w->CmbDisc->count(), 2);
                 t->pickEntry(w->CmbDisc, 1);
             });
         }},
        {"console: a command typed",
         [](TestAfterLoad *t) {
             auto *w = t->windows->frmXacker;
             w->show();
             QTest::keyClicks(t->in<QLineEdit>(w, "txtCmd"), QStringLiteral("scan"));
             w->hide();
         }},
        {"messenger: a number typed",
         [](TestAfterLoad *t) {
             auto *w = t->windows->frmICQ;
             w->show();
             QTest::keyClicks(t->in<QLineEdit>(w, "txtUin"), QStringLiteral("123"));
             w->hide();
         }},
        // Every box typed into, every option ticked, every list and combo box picked.
        {"every control: main window", [](TestAfterLoad *t) { t->touchAll(t->windows->frmGame); }},
        {"every control: cheat console", [](TestAfterLoad *t) { t->touchWindow(t->windows->frmCheats, "cmdBack"); }},
        {"every control: victory", [](TestAfterLoad *t) { t->touchWindow(t->windows->frmVictory); }},
        {"every control: documents", [](TestAfterLoad *t) { t->touchWindow(t->windows->frmDoc, "cmdBack"); }},
        {"every control: shops", [](TestAfterLoad *t) { t->touchWindow(t->windows->frmShopes, "cmdBack"); }},
        {"every control: computer window", [](TestAfterLoad *t) { t->touchWindow(t->windows->frmComputers, "cmdBack"); }},
        {"every control: bank", [](TestAfterLoad *t) { t->touchWindow(t->windows->frmBank, "cmdBack"); }},
        {"every control: real estate", [](TestAfterLoad *t) { t->touchWindow(t->windows->frmHouse, "cmdBack"); }},
        {"every control: interior", [](TestAfterLoad *t) { t->touchWindow(t->windows->frmThings, "cmdBack"); }},
        {"every control: garage", [](TestAfterLoad *t) { t->touchWindow(t->windows->frmHobby, "cmdBack"); }},
        {"every control: work", [](TestAfterLoad *t) { t->touchWindow(t->windows->frmJob, "cmdBack"); }},
        {"every control: studies", [](TestAfterLoad *t) { t->touchWindow(t->windows->frmTeech, "cmdBack"); }},
        {"every control: trial", [](TestAfterLoad *t) { t->touchWindow(t->windows->frmSud); }},
        {"every control: disc dialog", [](TestAfterLoad *t) { t->touchWindow(t->windows->frmDisc, "cmdBack"); }},
        {"every control: console", [](TestAfterLoad *t) { t->touchWindow(t->windows->frmXacker); }},
        {"every control: messenger",   // off line it goes as soon as it has greeted
         [](TestAfterLoad *t) {
             t->windows->frmICQ->show();
             t->touchAll(t->windows->frmICQ);
             t->windows->frmICQ->hide();
         }},
        {"every control: browser",
         [](TestAfterLoad *t) {
             t->atPage(core::names::chatAddress(), [&] { t->touchAll(t->windows->frmInternet); });
         }},
        {"main window: the balance panel opened and folded again",
         [](TestAfterLoad *t) {
             t->game->shell().jobSalary = 777;
             t->game->clickPanel(3);
             t->game->clickPanel(3);
             QCOMPARE(t->game->shell().openPanel, -1);
         }},
    };
};

QTEST_MAIN(TestAfterLoad)
#include "test_ui_afterload.moc"
