// Every label of every window shows its whole text at the designed size: nothing cut,
// nothing running past its own box. Walks whatever windows the program has.
#include "core/city/house.h"
#include "core/city/interior.h"
#include "core/city/shops.h"
#include "core/game.h"
#include "core/names.h"
#include "core/online/search.h"
#include "core/savegames/saves.h"
#include "core/shell/careers.h"
#include "core/shell/days.h"
#include "core/shell/desktop.h"
#include "core/shell/startmenu.h"
#include "testgame.h"
#include "uitest.h"
#include "ui/city/frmbank.h"
#include "ui/city/frmthings.h"
#include "ui/shell/frmstart.h"
#include "ui/qtplatform.h"
#include "ui/widgets.h"
#include "ui/windows.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QListWidget>
#include <QMap>
#include <QScreen>
#include <QSet>
#include <QTabBar>
#include <QLabel>
#include <QLineEdit>
#include "ui/gamebox.h"
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QTabWidget>
#include <QTest>
#include <QTextDocument>
#include <QTimer>
#include <QValidator>

#include <algorithm>
#include <functional>
#include <QRegularExpression>

namespace {

// What of a label's text does not fit its box, or "" when all of it does.
QString overflow(QLabel *l)
{
    if (l->text().isEmpty() || !l->pixmap().isNull())
        return QString();
    l->ensurePolished();
    const QRect box = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
    const QFontMetrics fm = l->fontMetrics();
    QSize need;
    if (l->wordWrap()) {
        // Wrapped at the label's width: only the height can run short.
        const QRect r = fm.boundingRect(box, int(l->alignment()) | Qt::TextWordWrap, l->text());
        need = QSize(std::min(r.width(), box.width()), r.height());
    } else {
        const QStringList lines = l->text().split(QLatin1Char('\n'));
        for (const QString &line : lines)
            need.setWidth(std::max(need.width(), fm.horizontalAdvance(line)));
        need.setHeight(int(lines.size()) * fm.height());
    }
    if (need.width() <= box.width() && need.height() <= box.height())
        return QString();
    QString path = l->objectName();
    for (QWidget *w = l->parentWidget(); w; w = w->parentWidget())
        if (w->isWindow()) {
            path = w->objectName() + QLatin1Char('.') + path;
            break;
        }
    return QStringLiteral("%1 \"%2\": needs %3x%4, has %5x%6")
        .arg(path, l->text())
        .arg(need.width())
        .arg(need.height())
        .arg(box.width())
        .arg(box.height());
}

// What of a button's caption does not fit its contents, or "" when all of it does. A button
// with the property "wordWrap" breaks its caption at blanks.
QString overflow(QPushButton *b)
{
    b->ensurePolished();
    QStyleOptionButton opt;
    opt.initFrom(b);
    opt.text = b->text();
    const QRect box = b->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, b);
    const int wrap = b->property("wordWrap").toBool() ? int(Qt::TextWordWrap) : 0;
    const QRect need = b->fontMetrics().boundingRect(box, int(Qt::AlignCenter) | wrap, b->text());
    if (need.width() <= box.width() && need.height() <= box.height())
        return QString();
    return QStringLiteral("%1 \"%2\": needs %3x%4, has %5x%6")
        .arg(b->objectName(), b->text())
        .arg(need.width())
        .arg(need.height())
        .arg(box.width())
        .arg(box.height());
}

// "window.control" for a fault's line.
QString placeOf(QWidget *w)
{
    return w->window()->objectName() + QLatin1Char('.') + w->objectName();
}

QString cutLine(QWidget *w, const QString &text, QSize need, QSize room)
{
    return QStringLiteral("%1 \"%2\": needs %3x%4, has %5x%6")
        .arg(placeOf(w), text)
        .arg(need.width())
        .arg(need.height())
        .arg(room.width())
        .arg(room.height());
}

// What is cut of a text shown in a room: each line must fit the width and all lines the
// height; wrapped at blanks, no word may be wider than the room (it would be broken).
QString cutText(QWidget *w, const QFontMetrics &fm, QString text, QRect room, bool wrap)
{
    if (text.isEmpty())
        return QString();
    QSize need;
    if (wrap) {
        for (const QString &word : text.split(QRegularExpression(QStringLiteral("\\s")), Qt::SkipEmptyParts))
            need.setWidth(std::max(need.width(), fm.horizontalAdvance(word)));
        need.setHeight(fm.boundingRect(room, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text).height());
    } else {
        const QStringList lines = text.split(QLatin1Char('\n'));
        for (const QString &line : lines)
            need.setWidth(std::max(need.width(), fm.horizontalAdvance(line)));
        need.setHeight(int(lines.size()) * fm.height());
    }
    if (need.width() <= room.width() && need.height() <= room.height())
        return QString();
    return cutLine(w, text, need, room.size());
}

// What a label, a button or a line edit does not show of its text, or "" when it shows all.
QString cutOf(QWidget *w)
{
    w->ensurePolished();
    const QFontMetrics fm = w->fontMetrics();
    if (auto *l = qobject_cast<QLabel *>(w)) {
        if (!l->pixmap().isNull())
            return QString();
        // A wrapped label of the game's draws its numbers whole.
        auto *plain = dynamic_cast<ui::PlainLabel *>(l);
        QString text = plain ? plain->shownText() : l->text();
        if (l->textFormat() == Qt::RichText || (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(text))) {
            QTextDocument doc;
            doc.setHtml(text);
            text = doc.toPlainText();
        }
        const int m = l->margin() + (l->indent() > 0 ? l->indent() : 0);
        return cutText(l, fm, text, l->contentsRect().adjusted(m, l->margin(), -m, -l->margin()), l->wordWrap());
    }
    if (auto *b = qobject_cast<QPushButton *>(w)) {
        QStyleOptionButton opt;
        opt.initFrom(b);
        opt.text = b->text();
        QRect room = b->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, b);
        if (!b->icon().isNull() && !b->text().isEmpty())
            room.setLeft(room.left() + b->iconSize().width() + 4);
        return cutText(b, fm, b->text(), room, b->property("wordWrap").toBool());
    }
    if (qobject_cast<QRadioButton *>(w) || qobject_cast<QCheckBox *>(w)) {
        auto *b = static_cast<QAbstractButton *>(w);
        QStyleOptionButton opt;
        opt.initFrom(b);
        opt.text = b->text();
        const auto element = qobject_cast<QRadioButton *>(w) ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents;
        const QRect room = b->style()->subElementRect(element, &opt, b);
        // The text stands centred in the height the style gives it.
        return cutText(b, fm, b->text(), room, false);
    }
    if (auto *e = qobject_cast<QLineEdit *>(w)) {
        QStyleOptionFrame opt;
        opt.initFrom(e);
        opt.rect = e->contentsRect();
        opt.lineWidth = e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, e) : 0;
        opt.midLineWidth = 0;
        opt.state |= QStyle::State_Sunken;
        // The box keeps two pixels either side of its text and one above and below.
        const QRect room = e->style()->subElementRect(QStyle::SE_LineEditContents, &opt, e)
                               .marginsRemoved(e->textMargins())
                               .adjusted(2, 1, -2, -1);
        return cutText(e, fm, e->displayText(), room, false);
    }
    return QString();
}

// The longest text a box that takes typing can hold: its length of the widest letter it
// accepts.
QString widestTyping(QLineEdit *e)
{
    QString widest;
    int width = -1;
    for (QChar c : QStringLiteral("ЖШЩЮWM@8")) {
        QString text(e->maxLength(), c);
        int pos = 0;
        if (e->validator() && e->validator()->validate(text, pos) == QValidator::Invalid)
            continue;
        const int w = e->fontMetrics().horizontalAdvance(text);
        if (w > width) {
            width = w;
            widest = text;
        }
    }
    return widest;
}

// What a window shows cut of any of its texts: every label, button and line edit that is
// on screen with it, the boxes inside lists and spin boxes aside.
// A picture stacked over a box that shows text hides part of it: any part of a box that
// wraps its text (a longer text fills it) or takes typing; of a one-line label (a caption
// band with its icon), the text's own place.
QString coveredOf(QWidget *w)
{
    QWidget *parent = w->parentWidget();
    if (!parent || !(qobject_cast<QLabel *>(w) || qobject_cast<QLineEdit *>(w) || qobject_cast<QAbstractButton *>(w)))
        return QString();
    QRect shown = w->geometry();
    if (auto *l = qobject_cast<QLabel *>(w)) {
        if (!l->pixmap().isNull() || l->text().isEmpty())
            return QString();
        if (!l->wordWrap())
            shown = l->fontMetrics()
                        .boundingRect(l->contentsRect(), int(l->alignment()), l->text())
                        .translated(l->pos());
    }
    const QObjectList &stack = parent->children();
    for (qsizetype i = stack.indexOf(w) + 1; i < stack.size(); ++i) {
        auto *pic = qobject_cast<QLabel *>(stack[i]);
        if (pic && pic->isVisibleTo(parent) && !pic->pixmap().isNull() && pic->geometry().intersects(shown))
            return QStringLiteral("%1: the picture %2 lies over it").arg(placeOf(w), pic->objectName());
    }
    return QString();
}

QStringList cutTexts(QWidget *window)
{
    QStringList faults;
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (!w->isVisibleTo(window) || w->window() != window)
            continue;
        if (qobject_cast<QComboBox *>(w->parentWidget()) || qobject_cast<QAbstractSpinBox *>(w->parentWidget()))
            continue;
        for (const QString &fault : {cutOf(w), coveredOf(w)})
            if (!fault.isEmpty())
                faults << fault;
    }
    return faults;
}

} // namespace

class TestLabels : public QObject {
    Q_OBJECT
private slots:
    void everyLabelFits_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("male");
        QTest::newRow("training") << 0 << true;
        QTest::newRow("easy, male") << 2 << true;
        QTest::newRow("normal, female") << 3 << false;
    }
    void everyLabelFits()
    {
        QFETCH(int, level);
        QFETCH(bool, male);
        FakePlatform fake;
        core::Game game(fake);
        ui::Windows windows(game);
        core::NewGameChoice c = choiceFor(level);
        c.male = male;
        fake.expectBoxes(level == 0 ? 0 : 1);
        QVERIFY(game.newGame(c));
        game.notifyChanged();
        QStringList faults;
        int walked = 0;
        for (QWidget *top : QApplication::topLevelWidgets()) {
            for (QLabel *l : top->findChildren<QLabel *>()) {
                ++walked;
                const QString fault = overflow(l);
                if (!fault.isEmpty())
                    faults << fault;
            }
        }
        QVERIFY(walked > 100);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1String("\n"))));
    }

    // --- The bank's balances and the interior shop's readouts at their longest ---------------
    // The saturated balances, every kitchen and bathroom grade, every catalogue item and
    // the largest and the most negative cash.
    void longestFiguresFit()
    {
        FakePlatform fake;
        core::Game game(fake);
        ui::Windows windows(game);
        fake.expectBoxes(1);
        QVERIFY(game.newGame(choiceFor(2)));
        constexpr qint64 most = std::numeric_limits<qint64>::max(), least = std::numeric_limits<qint64>::min();
        core::Bank &bank = game.state().city.bank;
        bank.deposit = bank.debt = bank.depositGrowth = bank.debtGrowth = most;
        core::Figures &f = game.figures();
        QStringList faults;
        auto walk = [&](QWidget *window) {
            game.notifyChanged();
            for (QLabel *l : window->findChildren<QLabel *>()) {
                const QString fault = overflow(l);
                if (!fault.isEmpty() && !faults.contains(fault))
                    faults << fault;
            }
        };
        for (qint64 money : {most, least}) {
            f.money = f.webMoney = money;
            walk(windows.frmBank);
        }
        f.intellectHalves = 399;
        f.metr = 9999;
        f.m2 = 184;
        for (int grade = 0; grade < 5; ++grade) {
            f.cooking = core::House::kitchenGrades().at(grade);
            f.wc = core::House::bathGrades().at(grade);
            for (qint64 money : {most, least, qint64(99999999)}) {
                f.money = money;
                walk(windows.frmThings);
            }
        }
        core::InteriorView &shown = game.session().interior;
        for (auto shop : {core::InteriorShop::Furniture, core::InteriorShop::Appliances})
            for (int n = 1; n <= core::Interior::count(shop); ++n) {
                shown.shownAppliance = shop == core::InteriorShop::Appliances;
                shown.shownNumber = n;
                walk(windows.frmThings);
            }
        // To be looked at: the bank with a saturated debt, the shop with the top kitchen
        // and an eight-digit sum.
        f.money = 99999999;
        f.webMoney = least;
        f.cooking = core::House::kitchenGrades().at(2);
        shown.appliances = true;
        shown.shownNumber = 31;
        game.notifyChanged();
        saveShot(windows.frmBank, QStringLiteral("bank-longest.png"));
        saveShot(windows.frmThings, QStringLiteral("things-longest.png"));
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1String("\n"))));
    }

    // --- Every window at the longest values the game can reach ---------------------------------
    // A game with every figure at an end of its range (the cash and the card at both 64-bit
    // ends, the largest debt and deposit, every job title, house, car, grade and style, a
    // nine-letter mail login), every window opened as the game opens it, every page, panel
    // and tab of it shown, every box that takes typing filled to its length with the
    // widest letter it takes: no label, button or line edit on screen shows less than its
    // whole text. The test runs at scale 1 and, as its own ctest entry, at scale 2.
    void everyTextShowsWholeAtItsLongest()
    {
        FakePlatform fake;
        core::Game game(fake);
        ui::Windows windows(game);
        core::NewGameChoice c = choiceFor(3);
        c.male = false;   // "Отношения с мужем (в %)", the longer caption
        fake.expectBoxes(1);
        QVERIFY(game.newGame(c));
        windows.frmGame->show();

        QStringList faults;
        int walked = 0;
        auto note = [&](QWidget *window, const QString &state) {
            ++walked;
            for (const QString &f : cutTexts(window)) {
                const QString line = f + QStringLiteral("  [") + state + QLatin1Char(']');
                if (!faults.contains(f) && std::none_of(faults.cbegin(), faults.cend(), [&](const QString &x) {
                        return x.startsWith(f + QStringLiteral("  ["));
                    }))
                    faults << line;
            }
        };
        // A window as it stands, then every tab of its tab widgets, then every box that takes
        // typing filled to its length.
        auto walk = [&](QWidget *window, const QString &state) {
            game.notifyChanged();
            note(window, state);
            for (QTabWidget *tabs : window->findChildren<QTabWidget *>()) {
                if (!tabs->isVisibleTo(window))
                    continue;
                const int was = tabs->currentIndex();
                for (int i = 0; i < tabs->count(); ++i) {
                    tabs->setCurrentIndex(i);
                    note(window, state + QStringLiteral(", tab ") + tabs->tabText(i));
                }
                tabs->setCurrentIndex(was);
            }
            for (QLineEdit *e : window->findChildren<QLineEdit *>()) {
                if (!e->isVisibleTo(window) || e->isReadOnly() || e->maxLength() >= 1000
                    || qobject_cast<QComboBox *>(e->parentWidget()))
                    continue;
                const QString was = e->text();
                e->setText(widestTyping(e));
                note(window, state + QStringLiteral(", typed into ") + e->objectName());
                e->setText(was);
            }
        };

        // The figures at their ends.
        constexpr qint64 most = std::numeric_limits<qint64>::max(), least = std::numeric_limits<qint64>::min();
        core::Figures &f = game.figures();
        core::Bank &bank = game.state().city.bank;
        auto sums = [&](bool cashOnTop) {
            f.money = cashOnTop ? most : least;
            f.webMoney = cashOnTop ? least : most;
            bank.debt = bank.debtGrowth = cashOnTop ? most : 0;
            bank.deposit = bank.depositGrowth = cashOnTop ? 0 : most;
        };
        sums(true);
        f.intellectHalves = 2 * 255;   // every race score
        for (core::InteriorShop shop : {core::InteriorShop::Furniture, core::InteriorShop::Appliances})
            for (const core::CatalogueItem &it : core::Interior::catalogue(shop))
                f.intellectHalves += it.area;
        f.intellectHalves += 1 - f.intellectHalves % 2;   // and a half
        f.metr = f.m2 = std::numeric_limits<int>::max();
        f.blanks = f.oclock = f.other = most;
        game.state().city.job.recordedDiscs = most;
        f.discHalves = 2 * qint64(1e15) - 1;
        f.inet = QStringLiteral("Opera, HomeSite, ISecurity");
        f.wife = QStringLiteral("100");
        game.state().online.mailLogin = QString(9, QChar(u'Ж'));

        // Every text of the figures' lists, in turn.
        QStringList houses, cars, styles;
        for (const auto &h : core::House::types())
            houses << h.name;
        for (const auto &car : core::Shops::cars())
            cars << car.name;
        for (const auto &st : core::Shops::clothesLadder())
            styles << st.style;
        const int turns = core::CareerCount * (core::RungCount + 1);
        for (int turn = 0; turn < turns; ++turn) {
            auto pick = [turn](const QStringList &list) { return list.at(turn % list.size()); };
            game.shell().settings.career = turn / (core::RungCount + 1);
            f.jobRung = turn % (core::RungCount + 1);
            f.house = pick(houses);
            f.car = pick(cars);
            f.lookLike = pick(styles);
            f.cooking = pick(core::House::kitchenGrades());
            f.wc = pick(core::House::bathGrades());
            f.teech = pick(core::Days::educationLadder());
            sums(turn % 2 == 0);
            for (int panel = 0; panel < 4; ++panel) {
                game.clickPanel(panel);
                note(windows.frmGame, QStringLiteral("panel %1, turn %2").arg(panel).arg(turn));
            }
            game.clickDesktop();
        }
        f.jobRung = core::PirateRung;
        for (bool cashOnTop : {true, false}) {
            sums(cashOnTop);
            for (int panel = 0; panel < 4; ++panel) {
                game.clickPanel(panel);
                note(windows.frmGame, QStringLiteral("panel %1, pirate").arg(panel));
            }
            game.clickDesktop();
        }
        f.jobRung = 8;

        // The Start menu.
        game.desktop().clickStart();
        walk(windows.frmGame, QStringLiteral("Start menu"));
        game.clickDesktop();

        // Every window the game opens, with its pages and panels.
        using core::WindowId;
        auto named = [](const char *name) {
            for (QWidget *top : QApplication::topLevelWidgets())
                if (top->objectName() == QLatin1String(name))
                    return top;
            qFatal("no window %s", name);
            return static_cast<QWidget *>(nullptr);
        };
        struct Opening {
            WindowId id;
            QWidget *window;
            std::function<void(QWidget *)> states;   // shows each page in turn; null: as it opens
        };
        const std::vector<Opening> openings = {
            {WindowId::Computers, named("frmComputers"),
             [&](QWidget *w) {
                 core::ComputerView &v = game.session().computerView;
                 for (auto shop : {core::ComputerView::Basement, core::ComputerView::World, core::ComputerView::Centre}) {
                     v.mode = core::ComputerView::Buy;
                     v.shop = shop;
                     walk(w, QStringLiteral("shop %1").arg(int(shop)));
                 }
                 v.mode = core::ComputerView::Assembly;
                 walk(w, QStringLiteral("assembly"));
                 v.mode = core::ComputerView::Overclock;
                 for (auto panel : {core::ComputerView::NoPanel, core::ComputerView::ProcPanel,
                                    core::ComputerView::RamPanel, core::ComputerView::ModemPanel}) {
                     v.panel = panel;
                     walk(w, QStringLiteral("tuning panel %1").arg(int(panel)));
                 }
                 v.panel = core::ComputerView::NoPanel;
                 v.mode = core::ComputerView::Notebooks;
                 walk(w, QStringLiteral("notebooks"));
                 v.mode = core::ComputerView::Buy;
             }},
            {WindowId::Shopes, named("frmShopes"),
             [&](QWidget *w) {
                 for (int car = 0; car < core::Shops::cars().size(); ++car) {
                     game.session().carIndex = car;
                     walk(w, QStringLiteral("car %1").arg(car));
                 }
             }},
            {WindowId::Programs, named("frmPrograms"), nullptr},
            {WindowId::Disc, named("FrmDisc"), nullptr},
            {WindowId::Job, named("frmJob"), nullptr},
            {WindowId::Teech, named("frmTeech"), nullptr},
            {WindowId::Bank, named("frmBank"), nullptr},
            {WindowId::House, named("frmHouse"),
             [&](QWidget *w) {
                 for (int page = 1; page <= 5; ++page) {
                     game.session().house.page = page;
                     walk(w, QStringLiteral("house %1").arg(page));
                 }
                 saveShot(w, QStringLiteral("longest-house.png"));
             }},
            {WindowId::Things, named("frmThings"), nullptr},
            {WindowId::Hobby, named("frmHobby"), nullptr},
            {WindowId::Xacker, named("frmXacker"), nullptr},
            {WindowId::Icq, named("frmICQ"), nullptr},
            {WindowId::Install, named("frmInstall"), nullptr},
            {WindowId::Doc, named("frmDoc"), nullptr},
            {WindowId::SaveOpen, named("frmSO"), nullptr},
            {WindowId::Exit, named("FrmExit"), nullptr},
            {WindowId::Victory, named("FrmVictory"), nullptr},
            {WindowId::Sud, named("frmSud"), nullptr},
            {WindowId::Cheats, named("FrmCheats"), nullptr},
        };
        for (bool cashOnTop : {true, false}) {
            sums(cashOnTop);
            for (const Opening &o : openings) {
                // The steps run once the window is on screen, inside its own loop.
                bool opened = false;
                QTimer poll;
                poll.setInterval(0);
                QObject::connect(&poll, &QTimer::timeout, [&] {
                    // A window its opening shows over it closes first.
                    if (QWidget *over = QApplication::activeModalWidget(); over && over != o.window) {
                        over->hide();
                        return;
                    }
                    if (!o.window->isVisible())
                        return;
                    if (!opened) {
                        opened = true;
                        if (o.states)
                            o.states(o.window);
                        else
                            walk(o.window, QStringLiteral("as opened"));
                    }
                    o.window->hide();
                });
                poll.start();
                game.showWindow(o.id);
                poll.stop();
                // A window the game opens only over a line (the messenger) is walked where it stands.
                if (!opened) {
                    if (o.states)
                        o.states(o.window);
                    else
                        walk(o.window, QStringLiteral("unopened"));
                }
            }
        }

        // The browser with every page, walked where it stands: its opening needs a line.
        auto browserPages = [&](QWidget *w) {
                 core::BrowserView &v = game.session().browser;
                 for (int page = 0; page < core::PageCount; ++page) {
                     v.page = core::Page(page);
                     walk(w, QStringLiteral("page %1").arg(page));
                 }
                 v.page = core::Page::Search;
                 for (int page = 0; page < core::PageCount; ++page) {
                     const QString caption = core::Search::resultCaption(core::Page(page));
                     if (caption.isEmpty())
                         continue;
                     v.search.link = {caption, caption};
                     v.search.linkVisible = {true, true};
                     walk(w, QStringLiteral("search result %1").arg(page));
                 }
                 v.search.linkVisible = {false, false};
                 v.page = core::Page::Mail;
                 v.mailBox = core::BrowserView::Box::Own;
                 walk(w, QStringLiteral("own mailbox"));
                 v.mailBox = core::BrowserView::Box::None;
                 v.page = core::Page::None;
             };
        browserPages(named("frmInternet"));
        // The race, as it stands before its start.
        walk(named("frmSnow"), QStringLiteral("before the start"));
        // The start window with both its frames.
        windows.frmStart->makeFrames();
        windows.frmStart->show();
        for (QWidget *frame : {static_cast<QWidget *>(windows.frmStart->fmeStart),
                               static_cast<QWidget *>(windows.frmStart->fmeOpen)}) {
            windows.frmStart->fmeStart->setVisible(frame == windows.frmStart->fmeStart);
            windows.frmStart->fmeOpen->setVisible(frame == windows.frmStart->fmeOpen);
            walk(windows.frmStart, frame->objectName());
        }
        windows.frmStart->hide();

        // The about box of every level, as the Start menu shows it.
        // The about box of every level, as the Start menu shows it: besides every word whole,
        // each of its lines that three quarters of the screen can hold stands on one line.
        ui::QtPlatform platform;
        const int screenRoom = QGuiApplication::primaryScreen()->availableGeometry().width() * 3 / 4;
        for (int level = 0; level < 4; ++level) {
            QTimer::singleShot(0, [&] {
                QWidget *box = QApplication::activeModalWidget();
                if (!box)
                    return;
                note(box, QStringLiteral("about box, level %1").arg(level));
                auto *label = box->findChild<QLabel *>(QStringLiteral("boxText"));
                for (const QString &line : label->text().split(QLatin1Char('\n'))) {
                    const int need = label->fontMetrics().horizontalAdvance(line);
                    if (need <= screenRoom && need > label->contentsRect().width())
                        faults << QStringLiteral("about box \"%1\": needs %2, has %3 [level %4]")
                                      .arg(line)
                                      .arg(need)
                                      .arg(label->contentsRect().width())
                                      .arg(level);
                }
                box->hide();
            });
            platform.messageBox(core::StartMenu::aboutText(level), core::mb::Information, QStringLiteral("Шпындрик 2005"));
        }

        // To be looked at: the three windows of the saved game the issue names.
        sums(true);
        game.clickPanel(1);
        saveShot(windows.frmGame, QStringLiteral("longest-player.png"));
        game.clickPanel(3);
        saveShot(windows.frmGame, QStringLiteral("longest-balance.png"));
        game.clickDesktop();
        game.notifyChanged();
        saveShot(named("frmShopes"), QStringLiteral("longest-shops.png"));
        saveShot(named("frmComputers"), QStringLiteral("longest-computer.png"));
        saveShot(named("frmInternet"), QStringLiteral("longest-browser.png"));
        QVERIFY(walked > 300);
        for (const QString &f : faults)
            qWarning("%s", qPrintable(f));
        QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 texts cut").arg(faults.size())));
    }

    // --- Frame captions -------------------------------------------------------------------------
    // A frame's caption band is named after its frame, "<frame>Caption", in every window;
    // only the bands the design names itself keep their names. A caption is a header band,
    // or any label named after the frame it lies in.
    void frameCaptionsAreNamedAfterTheirFrames()
    {
        FakePlatform fake;
        core::Game game(fake);
        ui::Windows windows(game);
        const QStringList designed = {QStringLiteral("LblStyle"), QStringLiteral("LblCookinng"),
                                      QStringLiteral("LblCar"),   QStringLiteral("LblInet"),
                                      QStringLiteral("lblCdD"),   QStringLiteral("lblPod")};
        QStringList faults;
        int bands = 0;
        for (QWidget *top : QApplication::topLevelWidgets())
            for (QLabel *l : top->findChildren<QLabel *>()) {
                const QString frame = l->parentWidget()->objectName();
                const bool band = l->property("header").toBool() || l->property("panelHeader").toBool()
                                  || (!frame.isEmpty() && l->objectName().contains(frame, Qt::CaseInsensitive));
                if (l->window() != top || !band)
                    continue;
                ++bands;
                if (l->objectName() != l->parentWidget()->objectName() + QStringLiteral("Caption")
                    && !designed.contains(l->objectName()))
                    faults << top->objectName() + QLatin1Char('.') + l->objectName();
            }
        QVERIFY(bands > 20);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1String("\n"))));
    }

    // Buttons with long captions for their width show them whole.
    void buttonCaptionsFit_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("button");
        for (int i = 0; i < 4; ++i)   // the console's orders
            QTest::newRow(qPrintable(QStringLiteral("cmd1(%1)").arg(i))) << "frmXacker" << QStringLiteral("cmd1(%1)").arg(i);
    }
    void buttonCaptionsFit()
    {
        QFETCH(QString, window);
        QFETCH(QString, button);
        FakePlatform fake;
        core::Game game(fake);
        ui::Windows windows(game);
        QPushButton *b = nullptr;
        for (QWidget *top : QApplication::topLevelWidgets())
            if (top->objectName() == window)
                b = top->findChild<QPushButton *>(button);
        QVERIFY(b);
        QVERIFY(!b->text().isEmpty());
        const QString fault = overflow(b);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }

    // --- The mail page's log-in frame -----------------------------------------------------------
    // It keeps the page's margins, measured on what is drawn (a label's text, the address at
    // its longest): its contents stand 8 px inside its edge, as in the page's other frames,
    // and neighbours 10 px apart, the frame and the letter beside it too. The captions share
    // one left edge, the boxes and the button below them another, and each box and the
    // address stand level with their captions.
    void mailFrameKeepsThePageMargins()
    {
        FakePlatform fake;
        core::Game game(fake);
        ui::Windows windows(game);
        fake.expectBoxes(1);
        QVERIFY(game.newGame(choiceFor(2)));
        game.state().online.mailLogin = QString(9, QChar(u'Ж'));
        game.notifyChanged();
        constexpr int Inset = 8, Gap = 10;
        QWidget *page = windows.frmInternet->page(core::Page::Mail);
        auto *fme = find<QFrame>(page, QStringLiteral("FmeSite"));
        auto shown = [](QWidget *w) {
            w->ensurePolished();
            if (auto *l = qobject_cast<QLabel *>(w))
                return l->fontMetrics()
                    .boundingRect(l->contentsRect(), int(l->alignment()), l->text())
                    .translated(l->pos());
            return w->geometry();
        };
        auto at = [&](const char *name) { return shown(find<QWidget>(page, QLatin1String(name))); };
        QStringList faults;

        const QRect inner = fme->contentsRect();
        const int room = Inset - fme->frameWidth();   // inside the frame's line
        int inside = 0;
        for (QWidget *w : fme->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            ++inside;
            const QRect r = shown(w);
            const int left = r.left() - inner.left(), right = inner.right() - r.right();
            const int bottom = inner.bottom() - r.bottom();
            if (left < room || right < room || bottom < room)
                faults << QStringLiteral("%1: %2 px to the frame's line on the left, %3 on the right, %4 below")
                              .arg(w->objectName()).arg(left).arg(right).arg(bottom);
        }
        QVERIFY(inside >= 9);

        const std::pair<const char *, const char *> neighbours[] = {
            {"FmeSiteCaption", "txtEmail"}, {"lblMail", "txtLetter"}, {"txtLetter", "txtDomen"},
            {"lblPass", "txtPass"},         {"cmdEnter", "cmdNew"},   {"FmeSite", "lblPochta"},
            {"FmeSite", "txtPochta"},
        };
        for (const auto &[left, right] : neighbours) {
            const int gap = at(right).left() - at(left).right() - 1;
            if (gap < Gap)
                faults << QStringLiteral("%1 to %2: %3 px").arg(QLatin1String(left), QLatin1String(right)).arg(gap);
        }

        const std::pair<const char *, const char *> columns[] = {
            {"txtLetter", "txtPass"}, {"txtLetter", "cmdEnter"}, {"FmeSiteCaption", "lblMail"}, {"FmeSiteCaption", "lblPass"},
        };
        for (const auto &[first, other] : columns)
            if (at(other).left() != at(first).left())
                faults << QStringLiteral("%1 starts at %2, %3 at %4")
                              .arg(QLatin1String(other)).arg(at(other).left())
                              .arg(QLatin1String(first)).arg(at(first).left());
        for (const auto &[caption, box] : {std::pair{"FmeSiteCaption", "txtEmail"}, std::pair{"lblMail", "txtLetter"},
                                           std::pair{"lblPass", "txtPass"}}) {
            const QRect c = at(caption), b = at(box);
            // Middles compared in half pixels.
            const int off = (c.top() + c.bottom()) - (b.top() + b.bottom());
            if (std::abs(off) > 1)
                faults << QStringLiteral("%1 stands %2 half pixels off the middle of %3")
                              .arg(QLatin1String(caption)).arg(off).arg(QLatin1String(box));
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1String("\n"))));
    }

    // --- Tool tips ---------------------------------------------------------------------------
    // Only the main window's quick-launch icons, the firewall icon and the sound icon carry a
    // tool tip, with their own texts; no other control of any window has one, nor a tab or an
    // entry of a list.
    void onlyTheNamedControlsHaveToolTips()
    {
        FakePlatform fake;
        core::Game game(fake);
        ui::Windows windows(game);
        fake.expectBoxes(1);
        QVERIFY(game.newGame(choiceFor(2)));
        game.notifyChanged();
        const QMap<QString, QStringList> allowed = {
            {QStringLiteral("imgCM"), {QStringLiteral("ICQ 2005")}},
            {QStringLiteral("ImgRU"), {QStringLiteral("Documents Reader")}},
            {QStringLiteral("ImgVC"), {QStringLiteral("Super CD Writer")}},
            {QStringLiteral("ImgW"), {QStringLiteral("HomeSite")}},
            {QStringLiteral("ImgWall"), {QStringLiteral("Internet Security")}},
            {QStringLiteral("ImgSnd"), {QStringLiteral("Звук включён"), QStringLiteral("Звук выключен")}},
        };
        QStringList faults;
        QSet<QString> seen;
        int walked = 0;
        for (QWidget *top : QApplication::topLevelWidgets()) {
            QList<QWidget *> all = top->findChildren<QWidget *>();
            all.prepend(top);
            for (QWidget *w : all) {
                ++walked;
                const QString where = top->objectName() + QLatin1Char('.') + w->objectName();
                if (!w->toolTip().isEmpty()) {
                    if (w->window() == windows.frmGame && allowed.value(w->objectName()).contains(w->toolTip()))
                        seen << w->objectName();
                    else
                        faults << where + QStringLiteral(": ") + w->toolTip();
                }
                if (auto *tabs = qobject_cast<QTabBar *>(w))
                    for (int i = 0; i < tabs->count(); ++i)
                        if (!tabs->tabToolTip(i).isEmpty())
                            faults << where + QStringLiteral(" tab ") + tabs->tabText(i);
                if (auto *list = qobject_cast<QListWidget *>(w))
                    for (int i = 0; i < list->count(); ++i)
                        if (!list->item(i)->toolTip().isEmpty())
                            faults << where + QStringLiteral(" entry ") + list->item(i)->text();
                if (auto *box = qobject_cast<QComboBox *>(w))
                    for (int i = 0; i < box->count(); ++i)
                        if (!box->itemData(i, Qt::ToolTipRole).toString().isEmpty())
                            faults << where + QStringLiteral(" entry ") + box->itemText(i);
            }
        }
        QVERIFY(walked > 500);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1String("\n"))));
        seen.remove(QStringLiteral("ImgSnd"));   // the sound icon's comes with the sound's state
        QCOMPARE(seen.size(), allowed.size() - 1);
    }

    // A message box over any window writes its text and its button in the game's plain
    // font, whatever the window's own controls wear.
    void boxesOverWindowsKeepThePlainFont()
    {
        FakePlatform fake;
        core::Game game(fake);
        ui::Windows windows(game);
        QStringList faults;
        for (QWidget *top : QApplication::topLevelWidgets()) {
            if (top->objectName().isEmpty() || qobject_cast<ui::GameBox *>(top))
                continue;
            ui::GameBox box(top, QStringLiteral("Ошибка"), QStringLiteral("Файл не найден!"), core::mb::Critical);
            QPushButton *ok = box.addButton(QStringLiteral("ОК"), core::mb::AnswerOk);
            box.ensurePolished();
            ok->ensurePolished();
            QLabel *text = box.findChild<QLabel *>(QStringLiteral("boxText"));
            QVERIFY(text);
            text->ensurePolished();
            for (QWidget *w : {static_cast<QWidget *>(text), static_cast<QWidget *>(ok)})
                if (w->font().family() != QLatin1String("DejaVu Sans") || w->font().bold())
                    faults << top->objectName() + QLatin1Char(' ') + w->metaObject()->className() + QLatin1Char(' ')
                                  + w->font().family();
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1String("\n"))));
        // The windows' own controls keep their looks.
        for (const auto &[window, control] : {std::pair{"frmSO", "cmdSO"}, std::pair{"frmInstall", "LblH"}}) {
            QWidget *w = nullptr;
            for (QWidget *top : QApplication::topLevelWidgets())
                if (top->objectName() == QLatin1String(window))
                    w = top->findChild<QWidget *>(QLatin1String(control));
            QVERIFY2(w, control);
            w->ensurePolished();
            QCOMPARE(w->font().family(), QStringLiteral("Comic Relief"));
        }
    }
};

QTEST_MAIN(TestLabels)
#include "test_ui_labels.moc"
