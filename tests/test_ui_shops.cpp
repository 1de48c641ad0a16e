/*
 * Tests the shop window with Qt Test against a fake platform that records sounds and expected
 * message boxes. Each test starts a new game through startGame, either shows the window or opens
 * it from the menu, and then clicks or hovers child widgets found by object name. It checks the
 * shop's own labels, the matching figures in the main game window, and what the fake recorded.
 * init and cleanup run setUp and tearDown around every test, and w is fetched again from the fresh
 * window set each time.
 */
#include "core/city/shops.h"
#include "core/game.h"
#include "core/shell/menu.h"
#include "fakeplatform.h"
#include "uitest.h"
#include "ui/art.h"
#include "ui/city/frmbank.h"
#include "ui/city/frmshopes.h"
#include "ui/shell/frmgame.h"
#include "ui/qtplatform.h"
#include "ui/windows.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include "ui/gamebox.h"
#include <QPushButton>
#include <QTest>
#include <QTimer>

using core::Sound;

// Test fixture whose helpers all work on the shop window w, which init sets before each test.
class TestShopsWindow : public WindowTest {
    Q_OBJECT
    ui::FrmShopes *w = nullptr;

    // Looks up a child of w by object name. The default type QPushButton lets click and
    // find("...") work on buttons without a type argument.
    template <class W = QPushButton>
    W *find(const char *name)
    {
        // Object names here are plain ASCII, such as "cmdEat(0)", so Latin-1 conversion is enough.
        return ::find<W>(w, QString::fromLatin1(name));
    }
    // Assumes the named QLabel exists, since the result is used without a check.
    QString text(const char *name) { return find<QLabel>(name)->text(); }
    // Reads a figure label from the main game window, so a test can check that a purchase shows
    // there as well as in the shop.
    QString mainFigure(const char *name)
    {
        return windows->frmGame->figure(QString::fromLatin1(name))->text();
    }
    void click(const char *name) { QTest::mouseClick(find(name), Qt::LeftButton); }
    // Sends a buttonless MouseMove at local (2,2) straight to the widget. The window's
    // pointer-tracking code runs without moving the real cursor, and the global position is mapped
    // so both positions agree.
    void hover(QWidget *c)
    {
        QMouseEvent e(QEvent::MouseMove, QPointF(2, 2), c->mapToGlobal(QPointF(2, 2)), Qt::NoButton,
                      Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(c, &e);
    }
    void hover(const char *name) { hover(find<QWidget>(name)); }
    // Every test starts its own game. The choice's name and sex matter for the captions test.
    void startGame(int level, bool male = true)
    {
        core::NewGameChoice c;
        c.name = QStringLiteral("neo");
        c.level = level;
        c.male = male;
        // A new game at level 0 expects no message box; any other level expects exactly one.
        fake->expectBoxes(level == 0 ? 0 : 1);
        QVERIFY(game->newGame(c));
        VERIFY_NO_SURPRISES(*fake);
        // Clears the start-up sounds and boxes so later comparisons see only what the test itself
        // caused.
        fake->sounds.clear();
        fake->boxes.clear();
    }

private slots:
    // setUp builds the windows, so w can only be read after it.
    void init()
    {
        setUp();
        w = windows->frmShopes;
    }
    void cleanup() { tearDown(); }

    // The seven cars and the window's own picture, and the icons of its sections and
    // buttons in both looks.
    void itsPicturesAreDrawn()
    {
        // Each car model's picture must load at 160x80 and scale 2; the failure message names the
        // missing picture.
        for (const core::CarModel &car : core::Shops::cars())
            QVERIFY2(!ui::Art::pixmap(ui::ArtKind::Picture, car.picture, QSize(160, 80), 2).isNull(),
                     qPrintable(car.picture));
        QVERIFY(!ui::Art::pixmap(ui::ArtKind::Picture, QStringLiteral("Shopes"), QSize(224, 140), 2).isNull());
        for (const char *n : {"Arrow2", "Arrow3", "Arrow4", "Camera", "CameraXP", "Car", "CarXP", "Disc"})
            QVERIFY2(!ui::Art::pixmap(ui::ArtKind::Icon, QString::fromLatin1(n), QSize(32, 32), 2).isNull(), n);
    }

    // Opening from the menu is modal, so the checks must run inside the window's own event loop.
    void theMenuOpensItModallyAndBackClosesIt()
    {
        startGame(2);
        bool wasOpen = false;
        QString title;
        // A zero-delay timer fires once the modal loop has started. It records visibility,
        // modality and the taskbar title, then clicks Back to end the loop.
        QTimer::singleShot(0, this, [&] {
            wasOpen = w->isVisible() && w->isModal() && game->isVisible(core::WindowId::Shopes);
            title = game->shell().taskbar[0].title;
            click("cmdBack");
        });
        // open(1) returns only after Back has closed the window, so the checks below see the state
        // after closing.
        game->menu().open(1);
        QVERIFY(wasOpen);
        QCOMPARE(title, QStringLiteral("Потратить деньги"));
        QVERIFY(!w->isVisible());
        QVERIFY(!game->isVisible(core::WindowId::Shopes));
        const core::TaskButton &b = game->shell().taskbar[0];
        // Back must empty the first taskbar button completely: it becomes hidden, loses its icon
        // and gets an empty title.
        QVERIFY(!b.visible && !b.iconVisible && b.title.isEmpty());
        // First visit: only the carousel's click when it is shown, and Back's.
        QCOMPARE(fake->sounds, QList<Sound>(2, Sound::Command));
        QCOMPARE(text("lblG").simplified(), QStringLiteral(":: < Потратить деньги > ::"));
        VERIFY_NO_SURPRISES(*fake);
    }

    void theCloseBoxAndEscRunBack()
    {
        startGame(2);
        // way 0 uses the close box and way 1 uses Esc. Both must take Back's path: clear the
        // taskbar and play one Command sound.
        for (int way = 0; way < 2; ++way) {
            // Fills the taskbar entry by hand, as opening through the menu would, so that clearing
            // it can be seen.
            game->shell().taskbar[0] = {true, true, QStringLiteral("Потратить деньги"), QStringLiteral("Waste"), true};
            w->show();
            QVERIFY(w->isVisible());
            fake->sounds.clear();
            if (way == 0)
                w->close();
            else
                QTest::keyClick(w, Qt::Key_Escape);
            QVERIFY(!w->isVisible());
            QVERIFY(game->shell().taskbar[0].title.isEmpty());
            QVERIFY(!game->shell().taskbar[0].visible);
            QCOMPARE(fake->sounds, QList<Sound>{Sound::Command});
        }
    }

    // A message box over a city window keeps the look of every other box: the window's
    // own background does not run into it.
    void boxesOverTheWindowKeepTheirLook()
    {
        // Builds a box, grabs it as an image and samples two pixels on the left edge, near the top
        // and near the bottom. A nullptr parent gives the reference look.
        auto background = [](QWidget *parent) {
            ui::GameBox box(parent, QString(), QStringLiteral("У вас нет таких денег!"), core::mb::Exclamation);
            box.resize(300, 120);
            const QImage shot = box.grab().toImage();
            return QList<QRgb>{shot.pixel(1, 1), shot.pixel(1, shot.height() - 2)};
        };
        const QList<QRgb> plain = background(nullptr);
        // A box parented to the shop or the bank window must match the parentless box pixel for
        // pixel.
        for (QWidget *over : std::initializer_list<QWidget *>{w, windows->frmBank})
            QCOMPARE(background(over), plain);
        // Its text has one size whichever window it stands over.
        ui::QtPlatform platform;
        QList<int> sizes;
        // Each window is shown and made active so that messageBox opens over it. The timer runs
        // inside the box's modal loop, reads the text label's pixel size and accepts the box so
        // messageBox returns.
        for (QWidget *over : std::initializer_list<QWidget *>{windows->frmGame, w, windows->frmBank}) {
            over->show();
            over->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(over));
            QTimer::singleShot(0, this, [&] {
                auto *box = qobject_cast<ui::GameBox *>(QApplication::activeModalWidget());
                QVERIFY(box);
                sizes << box->findChild<QLabel *>(QStringLiteral("boxText"))->font().pixelSize();
                box->accept();
            });
            platform.messageBox(QStringLiteral("У вас нет таких денег!"), core::mb::Exclamation, QString());
        }
        QCOMPARE(sizes, (QList<int>{12, 12, 12}));
    }

    // Each counter by its button, as the readouts and the main window show it.
    void countersByTheirButtons_data()
    {
        // Columns: the button's object name, the shop readout it changes ("" when none), the
        // main-window figure label, the expected value and the money left.
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("readout");
        QTest::addColumn<QString>("figure");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("money");
        // Level 2, 1500 roubles; satiety, mood and sex set to 40 first.
        QTest::newRow("breakfast") << "cmdEat(0)" << "txtEat" << "lblEatD" << "60" << "1300";
        QTest::newRow("lunch") << "cmdEat(1)" << "txtEat" << "lblEatD" << "70" << "1200";
        QTest::newRow("dinner") << "cmdEat(2)" << "txtEat" << "lblEatD" << "80" << "1100";
        QTest::newRow("bar") << "cmdH(0)" << "txtH" << "lblOkD" << "60" << "1100";
        QTest::newRow("disco") << "cmdH(1)" << "txtH" << "lblOkD" << "70" << "900";
        // The computer game costs nothing and lifts mood from 40 to 100; it needs gamesLeft, which
        // the test sets to 1.
        QTest::newRow("game") << "cmdH(2)" << "txtH" << "lblOkD" << "100" << "1500";
        QTest::newRow("porn") << "cmdSex(0)" << "txtSex" << "lblSexD" << "100" << "1500";
        // The figure stays at 40 and money stays at 1500 because this purchase is refused.
        QTest::newRow("paid") << "cmdSex(1)" << "txtSex" << "lblSexD" << "40" << "1500";
        QTest::newRow("partner") << "cmdSex(2)" << "txtSex" << "lblSexD" << "100" << "1500";
        QTest::newRow("blanks") << "cmdBol" << "" << "lblBD" << "10" << "1300";
        QTest::newRow("5 hours") << "CmdI(0)" << "" << "lblOclockD" << "5" << "1300";
        QTest::newRow("10 hours") << "CmdI(1)" << "" << "lblOclockD" << "10" << "1150";
        QTest::newRow("20 hours") << "CmdI(2)" << "" << "lblOclockD" << "20" << "900";
        QTest::newRow("gift") << "cmdMon(0)" << "" << "lblWifeD" << "60" << "500";
        // Taking money adds 1000 (1500 to 2500) and lowers the wife figure from 50 to 40.
        QTest::newRow("take") << "cmdMon(1)" << "" << "lblWifeD" << "40" << "2500";
        QTest::newRow("car") << "CmdCar" << "" << "lblCarD" << "Запорожец" << "500";
        QTest::newRow("clothes") << "CmdLookLike" << "" << "lblLookLikeD" << "70-ые года" << "1000";
    }
    void countersByTheirButtons()
    {
        QFETCH(QString, button);
        QFETCH(QString, readout);
        QFETCH(QString, figure);
        QFETCH(QString, value);
        QFETCH(QString, money);
        startGame(2);
        core::Figures &f = game->figures();
        // Starting at 40 leaves room for every raise to show. The wife figure is held as a string.
        f.eat = f.ok = f.sex = 40;
        f.wife = QStringLiteral("50");
        // Gives the computer game and the porn counter one use each, so those rows can succeed.
        game->state().computer.gamesLeft = 1;
        game->state().computer.pornFilesLeft = 1;
        // Without this notification the readouts would still show the values from before these
        // edits.
        game->notifyChanged();
        w->show();
        // The paid one is refused: 1500 roubles do not pay for it.
        if (button == QLatin1String("cmdSex(1)"))
            fake->expectBoxes(1);
        // The helpers take const char *, so the QString row data is converted back to Latin-1.
        click(button.toLatin1().constData());
        VERIFY_NO_SURPRISES(*fake);
        // Rows with no shop readout check only the main window and the money.
        if (!readout.isEmpty())
            QCOMPARE(text(readout.toLatin1().constData()), value);
        QCOMPARE(mainFigure(figure.toLatin1().constData()), value);
        QCOMPARE(text("txtMoney"), money + QStringLiteral(" руб."));
        QCOMPARE(mainFigure("lblMoneyD"), money);
    }

    void aPurchaseUsesTheMoneyTheGameHasNow()
    {
        startGame(2);
        w->show();
        QCOMPARE(text("txtMoney"), QStringLiteral("1500 руб."));
        // The clock's day change paid a salary: the readout has not caught up yet.
        game->figures().money = 100;
        // The purchase checks the game's money (100), not the stale readout (1500), so it is
        // refused with one box.
        fake->expectBoxes(1);
        click("cmdEat(0)");
        VERIFY_NO_SURPRISES(*fake);
        QCOMPARE(fake->boxes.last().title, QStringLiteral("Не хватает денег!"));
        QCOMPARE(game->figures().money, 100LL);
        game->figures().money = 5000;
        click("cmdEat(0)");
        // 5000 - 200 for breakfast = 4800, shown at once in both the shop and the main window.
        QCOMPARE(game->figures().money, 4800LL);
        QCOMPARE(text("txtMoney"), QStringLiteral("4800 руб."));
        QCOMPARE(mainFigure("lblMoneyD"), QStringLiteral("4800"));
        // A change behind the window shows at once.
        game->figures().money = 777;
        game->figures().sex = 33;
        // A single notifyChanged refreshes the readouts without reshowing the window.
        game->notifyChanged();
        QCOMPARE(text("txtMoney"), QStringLiteral("777 руб."));
        QCOMPARE(text("txtSex"), QStringLiteral("33"));
    }

    void thePointerFillsThePriceAndEffectReadouts()
    {
        // Level 3 gives different prices from level 2 and starts with 500 roubles.
        startGame(3);
        w->show();
        QCOMPARE(text("txtBuy"), QStringLiteral("0 руб."));
        const struct {
            const char *button;
            const char *buy;
            const char *plus;   // nullptr: left as it was
        } rows[] = {
            {"cmdEat(1)", "600 руб.", "30% к сытости"},
            {"cmdBol", "350 руб.", nullptr},
            {"CmdI(2)", "950 руб.", nullptr},
            {"cmdH(0)", "600 руб.", "20% к настроению"},
            {"cmdH(2)", "0 руб.", "100% к настроению"},
            {"cmdMon(0)", "2000 руб.", nullptr},
            {"cmdMon(1)", " +2000 руб.", nullptr},
            {"cmdSex(1)", "3000 руб.", "100% к сексу"},
            {"cmdSex(0)", "0 руб.", "100% к сексу"},
            {"CmdCar", "1000 руб.", nullptr},
            {"CmdLookLike", "500 руб.", nullptr},
        };
        // Rows with a nullptr plus expect txtPlus unchanged from the previous row, so the expected
        // text is carried over.
        QString plus = text("txtPlus");
        for (const auto &r : rows) {
            hover(r.button);
            QCOMPARE(text("txtBuy"), QString::fromUtf8(r.buy));
            if (r.plus)
                plus = QString::fromUtf8(r.plus);
            QCOMPARE(text("txtPlus"), plus);
            // showsWhole checks that the label shows its whole text.
            QVERIFY(showsWhole(find<QLabel>("txtBuy")));
            QVERIFY2(showsWhole(find<QLabel>("txtPlus")), qPrintable(plus));
        }
        for (const char *caption : {"lblMoney", "LblEat", "lblH", "lblSex", "lbCzena", "LblPlus"})
            QVERIFY2(showsWhole(find<QLabel>(caption)), caption);
        // Moving onto the picture resets the effect readout to "0".
        hover(find<QWidget>("ImgShopes"));
        QCOMPARE(text("txtPlus"), QStringLiteral("0"));
        QVERIFY(fake->sounds.count(Sound::Command) == 1);   // only the carousel's
        // Hovering spends nothing: the level-3 starting money is still 500.
        QCOMPARE(game->figures().money, 500LL);
    }

    void discsAreBoughtOnlyWhenSelected()
    {
        startGame(2);
        w->show();
        auto *list = find<QListWidget>("LstCd");
        QCOMPARE(list->count(), 9);
        QCOMPARE(list->item(0)->text(), QStringLiteral("OC'и для домашних ПК"));
        // Nothing selected: nothing happens.
        fake->sounds.clear();
        // With nothing selected, Buy plays no sound and takes no money.
        click("cmdBuy");
        QVERIFY(fake->sounds.isEmpty());
        QCOMPARE(game->figures().money, 1500LL);

        auto select = [&](int row) {
            QListWidgetItem *it = list->item(row);
            // Clicks the item's centre inside the viewport, as a user would, so the window's
            // selection handling runs.
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(it).center());
        };
        select(2);
        // Selecting a disc fills the price and lists its contents in lblSos, one per line.
        QCOMPARE(text("txtBuy"), QStringLiteral("200 руб."));
        QCOMPARE(text("lblSos"), QStringLiteral("Opera\nInternet Security\nHomeSite"));
        // Moving to another counter clears the selection and the contents.
        hover("cmdEat(0)");
        QVERIFY(list->selectedItems().isEmpty());
        QCOMPARE(text("lblSos"), QString());
        click("cmdBuy");
        QVERIFY(fake->sounds.isEmpty());
        QCOMPARE(game->figures().money, 1500LL);
        QVERIFY(game->state().computer.ownedDiscs.isEmpty());

        select(2);
        click("cmdBuy");
        // 1500 - 200 = 1300. The bought disc leaves the list (9 to 8), joins ownedDiscs and plays
        // one Cash sound.
        QCOMPARE(game->figures().money, 1300LL);
        QCOMPARE(game->state().computer.ownedDiscs, QStringList{QStringLiteral("Internet шаг за шагом")});
        QCOMPARE(list->count(), 8);
        QVERIFY(list->findItems(QStringLiteral("Internet шаг за шагом"), Qt::MatchExactly).isEmpty());
        QCOMPARE(text("txtBuy"), QStringLiteral("0 руб."));
        QCOMPARE(text("lblSos"), QString());
        QCOMPARE(text("txtMoney"), QStringLiteral("1300 руб."));
        QCOMPARE(fake->sounds, QList<Sound>{Sound::Cash});
        // Too dear: refused, both lists stay.
        select(4);
        QCOMPARE(list->selectedItems().first()->text(), QStringLiteral("Графические программы"));
        fake->expectBoxes(1);
        click("cmdBuy");
        VERIFY_NO_SURPRISES(*fake);
        QCOMPARE(list->count(), 8);
        QCOMPARE(game->state().computer.ownedDiscs.size(), 1);
        // Back clears the selection too.
        click("cmdBack");
        QVERIFY(list->selectedItems().isEmpty());
        QCOMPARE(text("lblSos"), QString());
    }

    void theCarouselOpensOnTheCheapestCar()
    {
        startGame(2);
        w->show();
        auto *next = find("cmdN");
        auto *prev = find("cmdB");
        auto *picture = find<QLabel>("ImgCar");
        // The carousel starts on C1, so only the "next" arrow is visible.
        QVERIFY(!prev->isVisible() && next->isVisible());
        QCOMPARE(picture->property("picture").toString(), QStringLiteral("C1"));
        QVERIFY(!picture->pixmap().isNull());
        // Six clicks move from the first to the seventh of the seven cars; "next" then hides and
        // "prev" appears.
        for (int i = 0; i < 6; ++i)
            QTest::mouseClick(next, Qt::LeftButton);
        QVERIFY(!next->isVisible() && prev->isVisible());
        QCOMPARE(picture->property("picture").toString(), QStringLiteral("C7"));
        QCOMPARE(text("txtCar"), QStringLiteral("Lamborghini Diablo прочнее, чем другие автомобили, авторитет за гонку +20%"));
        // A refusal leaves the carousel where it was.
        fake->expectBoxes(1);
        click("CmdCar");
        VERIFY_NO_SURPRISES(*fake);
        QCOMPARE(picture->property("picture").toString(), QStringLiteral("C7"));
        click("cmdBack");
        // Reopening after Back puts the carousel back on C1 with its caption.
        w->show();
        QCOMPARE(picture->property("picture").toString(), QStringLiteral("C1"));
        QVERIFY(!prev->isVisible());
        QCOMPARE(text("txtCar"), QStringLiteral("Запорожец пригодится для езды в банк и в магазин КампутерЦентрКуй"));
    }

    void theBestCarAndTheLastStyleTurnTheirButtonsOff()
    {
        startGame(2);
        // 200000 covers the best car and every clothing style.
        game->figures().money = 200000;
        w->show();
        for (int i = 0; i < 6; ++i)
            click("cmdN");
        click("CmdCar");
        QVERIFY(!find("CmdCar")->isEnabled());
        QCOMPARE(mainFigure("lblCarD"), QStringLiteral("Lamborghini"));
        // Once the best car is bought, the garage's engine becomes buyable.
        QVERIFY(game->state().city.garage.engineBuyable());
        // Six clicks buy the remaining styles; after the last one the button is disabled and the
        // caption changes.
        for (int i = 0; i < 6; ++i)
            click("CmdLookLike");
        QVERIFY(!find("CmdLookLike")->isEnabled());
        QCOMPARE(text("TxtLooklike"), QStringLiteral("Вы купили все стили одежды!"));
        QCOMPARE(mainFigure("lblLookLikeD"), QStringLiteral("Эксклюзивная"));
        // The asserted split is 100000 for the car and 32500 for the styles.
        QCOMPARE(game->figures().money, 200000LL - 100000 - 32500);
    }

    void captionsAndPicturesFollowThePlayerAndTheSystem()
    {
        // A female player at level 3 gets captions for her side and a different CmdI(1) tag.
        startGame(3, false);
        w->show();
        QCOMPARE(find("cmdSex(1)")->text(), QStringLiteral("Найти мужика"));
        QCOMPARE(find("cmdSex(2)")->text(), QStringLiteral("С мужем"));
        QCOMPARE(find("cmdMon(0)")->text(), QStringLiteral("Дать денег мужу"));
        QCOMPARE(find("cmdMon(1)")->text(), QStringLiteral("Отнять у него деньги"));
        QCOMPARE(find("CmdI(1)")->property("Tag").toString(), QStringLiteral("10550"));
        QCOMPARE(find("cmdBol")->text(), QStringLiteral("Купить10 болванок"));
        for (const char *pic : {"imgEat2", "imgCarIco", "imgCD", "ImgShopes"})
            QVERIFY2(!find<QLabel>(pic)->pixmap().isNull(), pic);
        for (const char *b : {"cmdBack", "cmdN", "cmdB"})
            QVERIFY2(!find(b)->icon().isNull(), b);
        // Both the window and its buttons use bitmap cursors.
        QCOMPARE(w->cursor().shape(), Qt::BitmapCursor);
        QCOMPARE(find("cmdEat(0)")->cursor().shape(), Qt::BitmapCursor);
        // autoDefault is off, so Enter does not press a counter button.
        QVERIFY(!find("cmdEat(0)")->autoDefault());
    }

    // Back and the carousel arrows have the arrow icons as their mouse pointers.
    void arrowsArePointers()
    {
        startGame(2);
        w->show();
        const struct {
            const char *button;
            const char *icon;
        } cases[] = {{"cmdBack", "Arrow4"}, {"cmdN", "Arrow2"}, {"cmdB", "Arrow3"}};
        for (const auto &c : cases) {
            // Compares the cursor's image with the one ui::Art::iconCursor builds for the named
            // icon.
            const QImage shown = find(c.button)->cursor().pixmap().toImage();
            const QImage icon = ui::Art::iconCursor(QString::fromLatin1(c.icon)).pixmap().toImage();
            QVERIFY2(!shown.isNull() && shown == icon, c.button);
        }
    }

    // The readouts follow the pointer's movement: after a purchase the next move over the
    // same button shows the new price.
    void readoutsFollowThePointer()
    {
        startGame(2);
        game->figures().money = 100000;
        w->show();
        // Hovers before and after the purchase. The second move must show the next style's price,
        // which shops().readout gives for the clothes counter.
        hover("CmdLookLike");
        const QString first = text("txtBuy");
        click("CmdLookLike");
        hover("CmdLookLike");
        QVERIFY(text("txtBuy") != first);
        QCOMPARE(text("txtBuy"), game->shops().readout(core::Counter::Clothes, 0).buy.value());
    }

    // A click on the list's blank part or a Ctrl+click on the chosen disc keeps it chosen,
    // so "Купить" still buys what the readouts show.
    void theDiscStaysChosen()
    {
        startGame(2);
        game->figures().money = 100000;
        w->show();
        auto *list = find<QListWidget>("LstCd");
        // Clicks a row's centre, optionally with modifiers such as Ctrl.
        auto pick = [&](int row, Qt::KeyboardModifiers mods = {}) {
            QTest::mouseClick(list->viewport(), Qt::LeftButton, mods,
                              list->visualItemRect(list->item(row)).center());
        };
        for (int i = 0; i < 4; ++i) {   // room below the entries
            pick(0);
            click("cmdBuy");
        }
        pick(1);
        const QString chosen = list->item(1)->text();
        // A Ctrl+click would normally deselect the item; here exactly one item must stay selected.
        pick(1, Qt::ControlModifier);
        QCOMPARE(list->selectedItems().size(), 1);
        const QRect last = list->visualItemRect(list->item(list->count() - 1));
        // Makes sure there are more than 10 px of blank viewport below the last row, so the next
        // click lands on empty space.
        QVERIFY(last.bottom() + 10 < list->viewport()->height());
        // Clicks 8 px below the last row; the selection and the contents label must stay.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(20, last.bottom() + 8));
        QCOMPARE(list->selectedItems().size(), 1);
        QVERIFY(!text("lblSos").isEmpty());
        click("cmdBuy");
        QVERIFY(game->state().computer.ownedDiscs.contains(chosen));
    }

    void theTrainingStepMovesOnFromTheShop()
    {
        // Level 0 starts with no box and is where the training steps run.
        startGame(0);
        game->shell().tutorialTag = QStringLiteral("4");
        // Breakfast adds 20: satiety goes from 45 to 65, and the training tag then moves from "4"
        // to "5".
        game->figures().eat = 45;   // mood 50 and sex 100
        game->figures().ok = 51;
        w->show();
        click("cmdEat(0)");
        QCOMPARE(mainFigure("lblEatD"), QStringLiteral("65"));
        QCOMPARE(game->shell().tutorialTag, QStringLiteral("5"));
    }
};

// Creates the QApplication the widget tests need and runs every private slot as a test.
QTEST_MAIN(TestShopsWindow)
#include "test_ui_shops.moc"
