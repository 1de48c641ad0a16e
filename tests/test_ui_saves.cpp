#include "core/game.h"
#include "core/savegames/record.h"
#include "core/savegames/saves.h"
#include "core/savegames/slotfile.h"
#include "core/shell/startmenu.h"
#include "core/text.h"
#include "fakeplatform.h"
#include "savinggame.h"
#include "testgame.h"
#include "uitest.h"
#include "ui/savegames/frmso.h"
#include "ui/shell/frmgame.h"
#include "ui/shell/frmstart.h"
#include "ui/qtplatform.h"
#include "ui/windows.h"

#include <QAbstractButton>
#include <QApplication>
#include "ui/gamebox.h"
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <functional>

using core::SaveMode;
Q_DECLARE_METATYPE(core::SaveMode)

// How the player leaves the dialog: Escape, "Отмена", the window manager's close.
enum class Leave { Escape, Cancel, Close };
Q_DECLARE_METATYPE(Leave)

// What another copy of the game does to a slot while a load list is up.
enum class Change { Rename, Delete, Fill };
Q_DECLARE_METATYPE(Change)

class TestSaveDialog : public WindowTest {
    Q_OBJECT

    ui::FrmSO *dialog() { return windows->frmSO; }
    QString file(const QString &name) { return QDir(fake->saves).filePath(name); }
    // Opens the dialog from the Start menu's entry and runs the steps while it is up;
    // whatever the steps leave open is cancelled.
    void withDialog(SaveMode mode, const std::function<void(ui::FrmSO *)> &steps)
    {
        QTimer::singleShot(0, this, [this, steps] {
            QVERIFY(dialog()->isVisible());
            steps(dialog());
            if (dialog()->isVisible())
                QTest::mouseClick(find<QPushButton>(dialog(), "cmdCancel"), Qt::LeftButton);
        });
        game->openSaveDialog(mode);
        QVERIFY(!dialog()->isVisible());
    }
    static QLineEdit *box(ui::FrmSO *d, int i) { return find<QLineEdit>(d, QStringLiteral("txtSlot(%1)").arg(i)); }
    static void click(ui::FrmSO *d, const QString &name)
    {
        auto *w = d->findChild<QAbstractButton *>(name);
        QVERIFY2(w, qPrintable(name));
        w->click();
    }
    // A click on the slot's option, then its box emptied and the name typed.
    static void name(ui::FrmSO *d, int i, const QString &text)
    {
        click(d, QStringLiteral("optSlot(%1)").arg(i));
        QLineEdit *b = box(d, i);
        b->selectAll();
        QTest::keyClick(b, Qt::Key_Backspace);
        b->insert(text);   // typed as one edit; the test keys are Latin only
    }

private slots:
    void init()
    {
        setUp(WithStyles);
        fake->draws({0, 0, 0, 0, 0});
        windows->start();
        // The hour does not strike while a slow run (sanitizers, a busy machine) clicks
        // through the dialog: the clock's own state is what these tests look at.
        windows->frmGame->TmrTime->blockSignals(true);
    }
    void cleanup() { tearDown(); }

    void saveRenameLoadDeleteThroughTheWindow()
    {
        fake->expectBoxes(1);
        game->newGame(choiceFor(2));
        game->figures().money = 31337;

        withDialog(SaveMode::Save, [&](ui::FrmSO *d) {
            QCOMPARE(find<QLabel>(d, "lblG")->text(), QStringLiteral("::             < Сохранение игры >             ::"));
            QCOMPARE(find<QPushButton>(d, "cmdSO")->text(), QStringLiteral("Сохранить"));
            for (int i = 0; i < 6; ++i) {
                QCOMPARE(box(d, i)->text(), QStringLiteral("Пусто"));
                QVERIFY(box(d, i)->isReadOnly());
            }
            name(d, 1, QStringLiteral("Игра"));
            QTest::keyClicks(box(d, 1), QStringLiteral("^"));   // refused as it is typed
            QCOMPARE(box(d, 1)->text(), QStringLiteral("Игра"));
            QCOMPARE(box(d, 1)->palette().color(QPalette::Text), QColor(192, 0, 0));
            QCOMPARE(box(d, 0)->palette().color(QPalette::Text), QColor(Qt::black));
            // Enter in the box presses nothing.
            QTest::keyClick(box(d, 1), Qt::Key_Return);
            QVERIFY(d->isVisible());
            QVERIFY(!QFile::exists(file(QStringLiteral("Игра.svh"))));
            click(d, "cmdSO");
            QVERIFY(!d->isVisible());
        });
        QVERIFY(QFile::exists(file(QStringLiteral("Игра.svh"))));

        withDialog(SaveMode::Save, [&](ui::FrmSO *d) {
            QCOMPARE(box(d, 1)->text(), QStringLiteral("Игра"));
            name(d, 1, QStringLiteral("Игра два"));
            click(d, "cmdSO");
        });
        QVERIFY(!QFile::exists(file(QStringLiteral("Игра.svh"))));
        QVERIFY(QFile::exists(file(QStringLiteral("Игра два.svh"))));

        game->figures().money = 5;
        withDialog(SaveMode::Load, [&](ui::FrmSO *d) {
            QCOMPARE(find<QLabel>(d, "lblG")->text(), QStringLiteral("::               < Загрузка игры >               ::"));
            QCOMPARE(find<QPushButton>(d, "cmdSO")->text(), QStringLiteral("Открыть"));
            click(d, "optSlot(1)");
            QVERIFY(box(d, 1)->isReadOnly());
            QTest::keyClicks(box(d, 1), QStringLiteral("x"));
            QCOMPARE(box(d, 1)->text(), QStringLiteral("Игра два"));   // locked while loading
            click(d, "cmdSO");
            QVERIFY(!d->isVisible());
        });
        QCOMPARE(game->figures().money, 31337);

        withDialog(SaveMode::Save, [&](ui::FrmSO *d) {
            click(d, "optSlot(1)");
            click(d, "cmdKill");
            QCOMPARE(box(d, 1)->text(), QStringLiteral("Пусто"));
            QVERIFY(d->isVisible());
            // Escape does what "Отмена" does.
            game->shell().clock.enabled = false;
            QTest::keyClick(d, Qt::Key_Escape);
            QVERIFY(!d->isVisible());
            QVERIFY(game->shell().clock.enabled);
        });
        QVERIFY(!QFile::exists(file(QStringLiteral("Игра два.svh"))));
        VERIFY_NO_SURPRISES(*fake);
    }

    // The player picks slot 4, so that its box takes the keyboard, marks its text and leaves
    // with Escape, "Отмена" or the window manager's close. The dialog opened again picks
    // slot 1 as "Отмена" left it: the focus the window hands back on showing is no click into
    // a box. The keyboard rests on the chosen option, and no box shows marked text; a click
    // into a box and Tab still pick the box's slot.
    void reopenedDialogPicksTheFirstSlot_data()
    {
        QTest::addColumn<SaveMode>("mode");
        QTest::addColumn<Leave>("leave");
        for (const SaveMode mode : {SaveMode::Save, SaveMode::Load}) {
            const char *m = mode == SaveMode::Save ? "save" : "load";
            QTest::addRow("%s, Escape", m) << mode << Leave::Escape;
            QTest::addRow("%s, Отмена", m) << mode << Leave::Cancel;
            QTest::addRow("%s, closed", m) << mode << Leave::Close;
        }
    }

    void reopenedDialogPicksTheFirstSlot()
    {
        QFETCH(SaveMode, mode);
        QFETCH(Leave, leave);
        fake->expectBoxes(1);
        game->newGame(choiceFor(2));
        // The window manager makes each dialog the active window as it comes up. (Offscreen, a
        // dialog closed by its window's close stays the platform's active window and is not
        // announced again.)
        const auto comesUp = [](ui::FrmSO *d) {
            QVERIFY(QTest::qWaitForWindowActive(d));
            QApplication::setActiveWindow(d);
        };
        withDialog(mode, [&](ui::FrmSO *d) {
            comesUp(d);
            QTest::mouseClick(find<QRadioButton>(d, "optSlot(3)"), Qt::LeftButton);
            QCOMPARE(QApplication::focusWidget(), box(d, 3));
            QTest::mouseDClick(box(d, 3), Qt::LeftButton);
            QVERIFY(box(d, 3)->hasSelectedText());
            QCOMPARE(game->saves().dialog().selected, 3);
            switch (leave) {
            case Leave::Escape: QTest::keyClick(box(d, 3), Qt::Key_Escape); break;
            case Leave::Cancel: QTest::mouseClick(find<QPushButton>(d, "cmdCancel"), Qt::LeftButton); break;
            case Leave::Close: d->windowHandle()->close(); break;
            }
            QVERIFY(!d->isVisible());
        });
        withDialog(mode, [&](ui::FrmSO *d) {
            comesUp(d);
            const core::SaveDialog &rules = game->saves().dialog();
            QVERIFY(find<QRadioButton>(d, "optSlot(0)")->isChecked());
            QVERIFY(!find<QRadioButton>(d, "optSlot(3)")->isChecked());
            QCOMPARE(rules.selected, 0);
            QCOMPARE(box(d, 0)->palette().color(QPalette::Text), QColor(192, 0, 0));
            QCOMPARE(box(d, 3)->palette().color(QPalette::Text), QColor(Qt::black));
            QVERIFY(box(d, 3)->isReadOnly());
            QCOMPARE(QApplication::focusWidget(), find<QRadioButton>(d, "optSlot(0)"));
            for (int i = 0; i < 6; ++i)
                QVERIFY2(!box(d, i)->hasSelectedText(), qPrintable(box(d, i)->objectName()));

            QTest::mouseClick(box(d, 2), Qt::LeftButton);
            QCOMPARE(rules.selected, 2);
            QCOMPARE(box(d, 2)->palette().color(QPalette::Text), QColor(192, 0, 0));
            QCOMPARE(box(d, 2)->isReadOnly(), mode == SaveMode::Load);
            QTest::keyClick(box(d, 2), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), box(d, 3));
            QCOMPARE(rules.selected, 3);
            QVERIFY(find<QRadioButton>(d, "optSlot(3)")->isChecked());
            QCOMPARE(box(d, 3)->isReadOnly(), mode == SaveMode::Load);
            QVERIFY(box(d, 2)->isReadOnly());
        });
        VERIFY_NO_SURPRISES(*fake);
    }

    // Every box whose text reaches a saved game takes no more than its length, and a longer
    // paste is cut to it: the nick, the console's command line, the messenger's boxes, the
    // chat's nick, the slot names and the input box (the mail login, the primary e-mail).
    void typedBoxesTakeTheirLengthOnly()
    {
        fake->expectBoxes(1);
        game->newGame(choiceFor(2));
        const QString paste(core::saves::MaxRecordLength + 100, QChar(0x0416));   // "ЖЖЖ..."
        const struct {
            const char *window, *box;
            int length;
        } boxes[] = {
            {"frmStart", "txtName", core::NameLength},
            {"frmXacker", "txtCmd", core::CommandLength},
            {"frmICQ", "txtUin", 9},
            {"frmICQ", "txtPass", 8},
            {"frmICQ", "txtfind", 9},
            {"frmInternet", "TxtNick", 8},
        };
        for (const auto &b : boxes) {
            QLineEdit *line = nullptr;
            for (QWidget *top : QApplication::topLevelWidgets())
                if (top->objectName() == QLatin1String(b.window))
                    line = top->findChild<QLineEdit *>(QLatin1String(b.box));
            QVERIFY2(line, b.box);
            QVERIFY2(line->maxLength() == b.length, b.box);
            line->selectAll();
            line->insert(paste);
            QVERIFY2(line->text() == paste.left(b.length), b.box);
        }
        withDialog(SaveMode::Save, [&](ui::FrmSO *d) {
            for (int i = 0; i < core::saves::FirstAutosaveSlot; ++i) {
                click(d, QStringLiteral("optSlot(%1)").arg(i));
                box(d, i)->selectAll();
                box(d, i)->insert(paste);
                QCOMPARE(box(d, i)->text(), paste.left(core::saves::MaxNameLength));
            }
        });
        ui::QtPlatform platform;
        platform.setMainWindow(windows->frmGame);
        then([&] {
            auto *dialog = qobject_cast<ui::GameBox *>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            QLineEdit *line = dialog->findChild<QLineEdit *>();
            QVERIFY(line);
            QCOMPARE(line->maxLength(), core::TypedLength);
            line->selectAll();
            line->insert(paste);
            dialog->accept();
        });
        const std::optional<QString> typed =
            platform.inputBox(QStringLiteral("Какой у вас будет логин?"), QStringLiteral("Выбор логина"), QString());
        QCOMPARE(typed.value_or(QString()), paste.left(core::TypedLength));
        VERIFY_NO_SURPRISES(*fake);
    }

    void refusalsKeepTheDialog()
    {
        fake->expectBoxes(1);
        game->newGame(choiceFor(2));
        withDialog(SaveMode::Save, [&](ui::FrmSO *d) {
            fake->expectBoxes(3);
            name(d, 4, QStringLiteral("Моё"));
            click(d, "cmdSO");
            QCOMPARE(fake->boxes.last().title, QStringLiteral("Извините"));
            name(d, 2, QStringLiteral("a/b"));
            click(d, "cmdSO");
            QCOMPARE(fake->boxes.last().title, QStringLiteral("Переназовите"));
            name(d, 2, QStringLiteral("Пусто"));
            click(d, "cmdSO");
            QCOMPARE(fake->boxes.last().text,
                     QStringLiteral("Такое название уже существует, либо оно - 'Пусто', 'Автосохр. 1' или 'Автосохр. 2'"));
            QVERIFY(d->isVisible());
            // The close box too does what "Отмена" does.
            d->close();
            QVERIFY(!d->isVisible());
        });
        QCOMPARE(QDir(fake->saves).entryList(QDir::Files), QStringList{"saves.sva"});
        VERIFY_NO_SURPRISES(*fake);
    }

    // Another copy saves slot 1 while this copy's dialog is open. A save into another slot
    // goes ahead and the index names both games; where this copy's own slot changed, or
    // its name is now taken, it is refused with the box that says which, the boxes show the
    // index, and the next save where they show room goes ahead.
    void anotherCopysSaveIsKept_data()
    {
        QTest::addColumn<int>("slot");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("refusal");   // the refusing box's title, or none
        QTest::newRow("other name, other slot") << 1 << QStringLiteral("Вторая") << QString();
        QTest::newRow("same name, other slot") << 1 << QStringLiteral("Общая") << QStringLiteral("Переназовите");
        QTest::newRow("other name, same slot") << 0 << QStringLiteral("Вторая") << QStringLiteral("Слот изменён");
    }

    void anotherCopysSaveIsKept()
    {
        QFETCH(int, slot);
        QFETCH(QString, typed);
        QFETCH(QString, refusal);
        fake->expectBoxes(1);
        game->newGame(choiceFor(2));
        Saving other;
        other.fake.saves = fake->saves;
        QByteArray othersGame;
        withDialog(SaveMode::Save, [&](ui::FrmSO *d) {
            for (int i = 0; i < 6; ++i)
                QCOMPARE(box(d, i)->text(), QStringLiteral("Пусто"));
            QVERIFY(other.saveAs(0, QStringLiteral("Общая")));
            othersGame = readFile(file(QStringLiteral("Общая.svh")));
            name(d, slot, typed);
            if (!refusal.isEmpty()) {
                fake->expectBoxes(1);
                click(d, "cmdSO");
                QCOMPARE(fake->boxes.last().title, refusal);
                QVERIFY(d->isVisible());
                QCOMPARE(box(d, 0)->text(), QStringLiteral("Общая"));
                // A taken name stays in its box, to be changed.
                QCOMPARE(box(d, 1)->text(), slot == 1 ? typed : QStringLiteral("Пусто"));
                QCOMPARE(readFile(file(QStringLiteral("Общая.svh"))), othersGame);
                name(d, 1, QStringLiteral("Вторая"));
            }
            click(d, "cmdSO");
            QVERIFY(!d->isVisible());
        });
        core::saves::SlotNames names;
        names.fill(QStringLiteral("Пусто"));
        names[0] = QStringLiteral("Общая");
        names[1] = QStringLiteral("Вторая");
        QCOMPARE(readFile(file(QStringLiteral("saves.sva"))), core::saves::indexBytes(names));
        QCOMPARE(readFile(file(QStringLiteral("Общая.svh"))), othersGame);
        QVERIFY(QFile::exists(file(QStringLiteral("Вторая.svh"))));
        VERIFY_NO_SURPRISES(*fake);
        VERIFY_NO_SURPRISES(other.fake);
    }

    // The other copy saves slot 1 "Первый" under another name, deletes it, or saves into
    // slot 2, shown "Пусто", while this copy's load list (the dialog's, or the start
    // window's) is up. Loading that slot says the slot changed, loads nothing, and the list
    // shows the names on disk already behind the box; the next try loads what is there now.
    void loadFromAListAnotherCopyChanged_data()
    {
        QTest::addColumn<bool>("startWindow");
        QTest::addColumn<Change>("change");
        for (const bool startWindow : {false, true}) {
            const char *list = startWindow ? "start window" : "dialog";
            QTest::addRow("%s, renamed", list) << startWindow << Change::Rename;
            QTest::addRow("%s, deleted", list) << startWindow << Change::Delete;
            QTest::addRow("%s, filled", list) << startWindow << Change::Fill;
        }
    }

    void loadFromAListAnotherCopyChanged()
    {
        QFETCH(bool, startWindow);
        QFETCH(Change, change);
        Saving other;
        other.fake.saves = fake->saves;
        other.game.figures().money = 1111;
        QVERIFY(other.saveAs(0, QStringLiteral("Первый")));
        other.game.figures().money = 2222;
        const int slot = change == Change::Fill ? 1 : 0;
        QStringList before(6, QStringLiteral("Пусто"));
        before[0] = QStringLiteral("Первый");
        QStringList after = before;
        switch (change) {
        case Change::Rename:
            after[0] = QStringLiteral("Другой");
            break;
        case Change::Delete:
            after[0] = QStringLiteral("Пусто");
            break;
        case Change::Fill:
            after[1] = QStringLiteral("Второй");
            break;
        }
        auto changeSlot = [&] {
            if (change == Change::Delete) {
                other.game.openSaveDialog(SaveMode::Save);
                other.sv().clickSlot(0);
                other.sv().kill();
            } else {
                QVERIFY(other.saveAs(slot, after[slot]));
            }
            const auto onDisk = core::saves::readIndex(readFile(file(QStringLiteral("saves.sva"))));
            QVERIFY(onDisk);
            QCOMPARE(QStringList(onDisk->begin(), onDisk->end()), after);
        };

        QWidget *start = windows->frmStart;
        auto listed = [&] {
            QStringList names;
            for (int i = 0; i < 6; ++i)
                names << (startWindow ? find<QLabel>(start, QStringLiteral("lblOpt(%1)").arg(i))->text()
                                      : box(dialog(), i)->text());
            return names;
        };
        QStringList behindTheBox;
        // Presses the list's action: the dialog's "Открыть", the start window's "Начать!".
        auto tryLoad = [&] {
            fake->duringBox = [&] { behindTheBox = listed(); };
            if (startWindow)
                QTest::mouseClick(find<QPushButton>(start, "cmdOpen"), Qt::LeftButton);
            else
                click(dialog(), "cmdSO");
            fake->duringBox = nullptr;
        };
        auto refusedAndRelisted = [&](const QStringList &running) {
            QCOMPARE(fake->boxes.size(), 1);
            QCOMPARE(fake->boxes.last().text,
                     QStringLiteral("Пока это окно было открыто, другая копия игры изменила этот слот. Теперь в окне "
                                    "названия, которые записаны на диске."));
            QCOMPARE(fake->boxes.last().title, QStringLiteral("Слот изменён"));
            QCOMPARE(fake->boxes.last().style, core::mb::Exclamation);
            QCOMPARE(core::saves::recordFields(*game), running);
            QCOMPARE(behindTheBox, after);
            QCOMPARE(listed(), after);
        };
        // The next try: the game now in the slot, or the box of an empty one.
        auto nextTryLoads = [&] {
            fake->boxes.clear();
            if (change == Change::Delete) {
                fake->expectBoxes(1);
                tryLoad();
                QCOMPARE(fake->boxes.size(), 1);
                QCOMPARE(fake->boxes.last().text, QStringLiteral("В этом слоту у вас нет сохранения!"));
                QCOMPARE(fake->boxes.last().title, QStringLiteral("Пусто"));
                QCOMPARE(listed(), after);
            } else {
                tryLoad();
                QVERIFY(fake->boxes.isEmpty());
                QCOMPARE(game->figures().money, 2222);
            }
        };

        if (startWindow) {
            QTest::mouseClick(find<QPushButton>(start, "cmdOpen"), Qt::LeftButton);
            QCOMPARE(listed(), before);
            changeSlot();
            find<QRadioButton>(start, QStringLiteral("optOpen(%1)").arg(slot))->setChecked(true);
            const QStringList running = core::saves::recordFields(*game);
            fake->expectBoxes(1);
            tryLoad();
            refusedAndRelisted(running);
            QVERIFY(start->isVisible());
            QVERIFY(!windows->frmGame->isVisible());
            nextTryLoads();
            QCOMPARE(start->isVisible(), change == Change::Delete);
            QCOMPARE(windows->frmGame->isVisible(), change != Change::Delete);
        } else {
            fake->expectBoxes(1);
            game->newGame(choiceFor(2));
            fake->boxes.clear();
            game->figures().money = 5555;
            withDialog(SaveMode::Load, [&](ui::FrmSO *d) {
                QCOMPARE(listed(), before);
                changeSlot();
                click(d, QStringLiteral("optSlot(%1)").arg(slot));
                const QStringList running = core::saves::recordFields(*game);
                fake->expectBoxes(1);
                tryLoad();
                refusedAndRelisted(running);
                QCOMPARE(game->figures().money, 5555);
                QVERIFY(d->isVisible());
                nextTryLoads();
                QCOMPARE(d->isVisible(), change == Change::Delete);
            });
        }
        VERIFY_NO_SURPRISES(*fake);
        VERIFY_NO_SURPRISES(other.fake);
    }

    void startMenuEntriesOpenTheDialogInTheirMode()
    {
        fake->expectBoxes(1);
        game->newGame(choiceFor(2));
        for (const bool save : {true, false}) {
            QString title;
            QTimer::singleShot(0, this, [&] {
                title = find<QLabel>(dialog(), "lblG")->text();
                QCOMPARE(box(dialog(), 0)->text(), QStringLiteral("Пусто"));
                click(dialog(), "cmdCancel");
            });
            game->startMenu().choose(save ? 2 : 3);
            QCOMPARE(title, core::SaveGames::title(save ? SaveMode::Save : SaveMode::Load));
            QVERIFY(!dialog()->isVisible());
        }
        VERIFY_NO_SURPRISES(*fake);
    }

    // An empty index, or one whose first line is empty, is made again as a missing one: a
    // save from the Start menu goes through and the index names its slot; the slot file
    // already there stays.
    void saveOverAnIndexNamingNoSlot_data()
    {
        QTest::addColumn<QByteArray>("index");
        QTest::newRow("no bytes") << QByteArray();
        QTest::newRow("first line empty") << QByteArray("\r\n\"Old\",\"Older\"\r\n");
    }

    void saveOverAnIndexNamingNoSlot()
    {
        QFETCH(QByteArray, index);
        fake->expectBoxes(1);
        game->newGame(choiceFor(2));
        QVERIFY(QDir().mkpath(fake->saves));
        writeFile(file(QStringLiteral("saves.sva")), index);
        writeFile(file(QStringLiteral("Old.svh")), "kept");
        bool shown = false;
        QTimer::singleShot(0, this, [&] {
            shown = dialog()->isVisible();
            if (!shown)
                return;
            name(dialog(), 1, QStringLiteral("Новая"));
            click(dialog(), "cmdSO");
        });
        game->startMenu().choose(2);
        QVERIFY(shown);
        QVERIFY(!dialog()->isVisible());
        const auto names = core::saves::readIndex(readFile(file(QStringLiteral("saves.sva"))));
        QVERIFY(names);
        core::saves::SlotNames expected;
        expected.fill(QStringLiteral("Пусто"));
        expected[1] = QStringLiteral("Новая");
        QCOMPARE(*names, expected);
        QVERIFY(QFile::exists(file(QStringLiteral("Новая.svh"))));
        QCOMPARE(readFile(file(QStringLiteral("Old.svh"))), QByteArray("kept"));
        VERIFY_NO_SURPRISES(*fake);
    }

    // A name longer than a box takes, written into the index by hand: the box shows its
    // first twelve characters, and a save into that slot names the slot so.
    void overlongNameIsSavedAsShown()
    {
        fake->expectBoxes(1);
        game->newGame(choiceFor(2));
        QVERIFY(QDir().mkpath(fake->saves));
        const QString longName = QStringLiteral("Очень длинное название, вписанное в файл рукой");
        QCOMPARE(longName.size(), 46);
        core::saves::SlotNames names;
        names.fill(QStringLiteral("Пусто"));
        names[1] = longName;
        writeFile(file(QStringLiteral("saves.sva")), core::saves::indexBytes(names));
        QString shown;
        withDialog(SaveMode::Save, [&](ui::FrmSO *d) {
            shown = box(d, 1)->text();
            click(d, "optSlot(1)");
            click(d, "cmdSO");
            QVERIFY(!d->isVisible());
        });
        QCOMPARE(shown, longName.left(12));
        names[1] = shown;
        QCOMPARE(readFile(file(QStringLiteral("saves.sva"))), core::saves::indexBytes(names));
        QVERIFY(QFile::exists(file(shown + QStringLiteral(".svh"))));
        VERIFY_NO_SURPRISES(*fake);
    }

    // A blank name is no slot's: a blank entry in the index shows as an empty slot, in the
    // dialog and in the start window, and a save under an empty or blank name is refused
    // with the box of the names no file can have.
    void blankNamesAreNoSlots()
    {
        QVERIFY(QDir().mkpath(fake->saves));
        core::saves::SlotNames names;
        names.fill(QStringLiteral("Пусто"));
        names[1] = QString();
        names[2] = QStringLiteral("   ");
        writeFile(file(QStringLiteral("saves.sva")), core::saves::indexBytes(names));
        QWidget *start = windows->frmStart;
        QTest::mouseClick(find<QPushButton>(start, "cmdOpen"), Qt::LeftButton);
        QCOMPARE(find<QLabel>(start, "lblOpt(1)")->text(), QStringLiteral("Пусто"));
        QCOMPARE(find<QLabel>(start, "lblOpt(2)")->text(), QStringLiteral("Пусто"));

        fake->expectBoxes(1);
        game->newGame(choiceFor(2));
        const QByteArray index = readFile(file(QStringLiteral("saves.sva")));
        withDialog(SaveMode::Save, [&](ui::FrmSO *d) {
            QCOMPARE(box(d, 1)->text(), QStringLiteral("Пусто"));
            QCOMPARE(box(d, 2)->text(), QStringLiteral("Пусто"));
            for (const QString &blank : {QString(), QStringLiteral("  ")}) {
                fake->expectBoxes(1);
                name(d, 3, blank);
                click(d, "cmdSO");
                QVERIFY(fake->boxes.last().text.startsWith(QStringLiteral("Такое название не подходит для файла сохранения.")));
                QCOMPARE(fake->boxes.last().title, QStringLiteral("Переназовите"));
                QVERIFY(d->isVisible());
            }
        });
        QCOMPARE(QDir(fake->saves).entryList(QDir::Files | QDir::Hidden), QStringList{"saves.sva"});
        QCOMPARE(readFile(file(QStringLiteral("saves.sva"))), index);
        VERIFY_NO_SURPRISES(*fake);
    }

    void startWindowLoadsTheChosenSlot()
    {
        // A save made by an earlier run of the game.
        {
            StartedGame other;
            other.fake.saves = fake->saves;
            other.game.figures().money = 4444;
            other.game.shell().clock.speed = 5;
            other.game.shell().autosaveDue = true;
            QVERIFY(other.game.autosave());
        }
        QWidget *start = windows->frmStart;
        auto *cmdOpen = find<QPushButton>(start, "cmdOpen");
        QTest::mouseClick(cmdOpen, Qt::LeftButton);
        QCOMPARE(find<QLabel>(start, "lblOpt(4)")->text(), QStringLiteral("Автосохр. 1"));
        QCOMPARE(find<QLabel>(start, "lblOpt(0)")->text(), QStringLiteral("Пусто"));
        find<QRadioButton>(start, "optOpen(4)")->setChecked(true);
        QTest::mouseClick(cmdOpen, Qt::LeftButton);
        QVERIFY(!start->isVisible());
        QVERIFY(windows->frmGame->isVisible());
        QCOMPARE(game->figures().money, 4444);
        QCOMPARE(game->shell().clock.intervalMs, 700);
        QVERIFY(game->shell().clock.enabled);
        VERIFY_NO_SURPRISES(*fake);
    }
};

QTEST_MAIN(TestSaveDialog)
#include "test_ui_saves.moc"
