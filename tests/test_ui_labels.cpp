// Every label of every window shows its whole text at the designed size: nothing cut,
// nothing running past its own box. Walks whatever windows the program has.
#include "core/city/house.h"
#include "core/city/interior.h"
#include "core/game.h"
#include "testgame.h"
#include "uitest.h"
#include "ui/city/frmbank.h"
#include "ui/city/frmthings.h"
#include "ui/windows.h"

#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QMap>
#include <QSet>
#include <QTabBar>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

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
            if (top->objectName().isEmpty() || qobject_cast<QMessageBox *>(top))
                continue;
            QMessageBox box(top);
            box.setText(QStringLiteral("Файл не найден!"));
            QPushButton *ok = box.addButton(QStringLiteral("ОК"), QMessageBox::AcceptRole);
            box.ensurePolished();
            ok->ensurePolished();
            QLabel *text = box.findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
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
