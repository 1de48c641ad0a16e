/*
 * Tests the document reader window against a fake platform, through a new game built for each
 * test. A test fills the game's document list and calls notifyChanged; the window then rebuilds
 * its list, status line and description. Buttons are pressed by object name. The same CmdPrint
 * button opens the selected document and closes it again. The fake records every message box, so
 * tests can count and read them.
 */
#include "core/computer/documents.h"
#include "core/game.h"
#include "fakeplatform.h"
#include "ui/computer/frmdoc.h"
#include "uitest.h"

#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

class TestDocuments : public QObject {
    Q_OBJECT
    FakePlatform *fake = nullptr;
    // Built in init from the fake and deleted in cleanup, so each test starts from a fresh game
    // state.
    core::Game *game = nullptr;
    ui::FrmDoc *doc = nullptr;

    // A reference into the game state: assigning replaces the whole list, but the window shows it
    // only after notifyChanged.
    QStringList &documents() { return game->state().computer.documents; }
    void click(const char *name) { QTest::mouseClick(doc->findChild<QPushButton *>(name), Qt::LeftButton); }
    void select(const QString &name)
    {
        // Requires exactly one exact match, so a duplicate or missing name fails the test before
        // anything is selected.
        const auto found = doc->LstDoc->findItems(name, Qt::MatchExactly);
        QCOMPARE(found.size(), 1);
        doc->LstDoc->setCurrentItem(found[0]);
    }

private slots:
    // Built in this order because the game takes the platform and the window takes the game.
    void init()
    {
        fake = new FakePlatform;
        game = new core::Game(*fake);
        doc = new ui::FrmDoc(*game);
    }
    // Deleted in reverse order of creation, so no object outlives what it refers to.
    void cleanup()
    {
        delete doc;
        delete game;
        delete fake;
    }

    // The Russian wording changes with the count: zero gives "не найдено документов", one gives
    // "найден 1 документ", three gives "найдено 3 документа".
    void statusLineCountsTheDocuments_data()
    {
        QTest::addColumn<QStringList>("list");
        QTest::addColumn<QString>("status");
        QTest::newRow("none") << QStringList{}
                              << "На вашем компьютере не найдено документов с расширением DOC.";
        QTest::newRow("one") << QStringList{"Proxy.doc"}
                             << "На вашем компьютере найден 1 документ с расширением DOC. Для его просмотра "
                                "нажмите кнопку ОТКРЫТЬ.";
        QTest::newRow("three") << QStringList{"Proxy.doc", "anekdots.doc", "retina_log.doc"}
                               << "На вашем компьютере найдено 3 документа с расширением DOC. Выбирите, какой "
                                  "вам необходим, и нажмите кнопку ОТКРЫТЬ.";
    }
    void statusLineCountsTheDocuments()
    {
        QFETCH(QStringList, list);
        QFETCH(QString, status);
        documents() = list;
        // Without this the window would keep the previous list and status text.
        game->notifyChanged();
        QCOMPARE(doc->lblUsl->text(), status);
        QCOMPARE(doc->LstDoc->count(), list.size());
    }

    // Opening with nothing selected names no document and stays in the list.
    void openingNothingStaysInTheList()
    {
        documents() = {"Proxy.doc"};
        game->notifyChanged();
        click("CmdPrint");
        // With no selection the title is the empty name followed by " - Documents Reader".
        QCOMPARE(doc->windowTitle(), QStringLiteral(" - Documents Reader"));
        QVERIFY(!doc->LstDoc->isHidden());
        QVERIFY(doc->txtproxy->isHidden());
    }

    // The proxies of this game, each on its own line with its port; closing brings the list back.
    void proxiesShowTheGamesAddresses()
    {
        // Each address is shown with port 8080 in the order given.
        game->state().online.proxyAddress = {"1.2.3.4", "5.6.7.8", "9.10.11.12"};
        documents() = {"retina_log.doc", "Proxy.doc"};
        game->notifyChanged();
        select("Proxy.doc");
        QCOMPARE(doc->TxtCom->text(), QStringLiteral("База анонимных прокси-серверов"));
        click("CmdPrint");
        QCOMPARE(doc->windowTitle(), QStringLiteral("Proxy.doc - Documents Reader"));
        QVERIFY(doc->LstDoc->isHidden());
        QVERIFY(!doc->txtproxy->isHidden());
        QCOMPARE(doc->txtproxy->toPlainText(),
                 QStringLiteral("Анонимные прокси-сервера:\n1.2.3.4:8080\n5.6.7.8:8080\n9.10.11.12:8080"));
        // The document's own text uses CRLF line ends, while the text box shows them as LF.
        QCOMPARE(game->documents().proxyList(),
                 QStringLiteral("Анонимные прокси-сервера:\r\n1.2.3.4:8080\r\n5.6.7.8:8080\r\n9.10.11.12:8080"));
        click("CmdPrint");
        QCOMPARE(doc->windowTitle(), QStringLiteral("Documents Reader"));
        QVERIFY(!doc->LstDoc->isHidden());
        QVERIFY(doc->txtproxy->isHidden());
        QVERIFY(fake->boxes.isEmpty());
    }

    // The jokes lift the mood to 100 once a game, even from 100 and even by "Закрыть".
    void jokesLiftTheMoodOnce()
    {
        game->figures().ok = 100;
        documents() = {"anekdots.doc", "primary99.doc"};
        game->notifyChanged();
        // Opening and closing another document first shows no box, so the mood message comes only
        // from the jokes.
        select("primary99.doc");
        click("CmdPrint");
        click("CmdPrint");
        QVERIFY(fake->boxes.isEmpty());
        select("anekdots.doc");
        click("CmdPrint");
        QVERIFY(!doc->TxtAn->isHidden());
        // The box is expected when the jokes are closed with cmdBack, not when they are opened.
        fake->expectBoxes(1);
        click("cmdBack");
        QCOMPARE(fake->boxes.size(), 1);
        QCOMPARE(fake->boxes[0].text, QStringLiteral("После чтения анекдотов ваше настроение поднялось до 100%!"));
        QCOMPARE(fake->boxes[0].title, QStringLiteral("Настроение"));
        QCOMPARE(fake->boxes[0].style, 64);
        // The flag makes a second reading do nothing: with the mood at 40 it stays 40 and no
        // second box appears.
        QVERIFY(game->state().computer.jokesRead);
        game->figures().ok = 40;
        select("anekdots.doc");
        click("CmdPrint");
        click("CmdPrint");
        QCOMPARE(fake->boxes.size(), 1);
        QCOMPARE(game->figures().ok, 40);
        VERIFY_NO_SURPRISES(*fake);
    }

    // "Только чтение" stays in sight, uncovered, in the list and while any document is read.
    void readOnlyStaysInSight()
    {
        documents() = {"retina_log.doc", "Proxy.doc", "primary99.doc", "anekdots.doc"};
        doc->show();
        game->notifyChanged();
        // Lists the object names of visible direct children whose rectangles overlap lblNW; an
        // empty result means the label is uncovered.
        auto covering = [&] {
            QStringList over;
            for (QWidget *w : doc->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
                if (w != doc->lblNW && w->isVisible() && w->geometry().intersects(doc->lblNW->geometry()))
                    over << w->objectName();
            return over.join(QLatin1Char(' '));
        };
        QVERIFY(doc->lblNW->isVisible());
        QCOMPARE(covering(), QString());
        select(QStringLiteral("anekdots.doc"));
        saveShot(doc, QStringLiteral("documents-list.png"));
        // Among the four documents only anekdots.doc raises a box, since jokesRead starts unset in
        // a fresh game.
        fake->expectBoxes(1);
        for (const QString &name : documents()) {
            select(name);
            click("CmdPrint");
            QVERIFY2(doc->LstDoc->isHidden(), qPrintable(name));
            QVERIFY2(doc->lblNW->isVisible(), qPrintable(name));
            QCOMPARE(covering(), QString());
            saveShot(doc, QStringLiteral("documents-%1.png").arg(name));
            click("CmdPrint");
        }
        VERIFY_NO_SURPRISES(*fake);
    }

    // The mailbox list pairs 666666 with the victim's address.
    void primaryListHoldsTheVictim()
    {
        game->state().online.victimLogin = QStringLiteral("KLOP");
        // Split on CRLF gives nine lines; index 7 holds 666666 paired with the victim login and
        // the mail domain.
        const QStringList lines = game->documents().primaryList().split(QStringLiteral("\r\n"));
        QCOMPARE(lines.size(), 9);
        QCOMPARE(lines[7], QStringLiteral("666666   KLOP@pochtyrka.ru"));
        QVERIFY(lines[6].startsWith(QStringLiteral("100555   ")));
        const QString log = core::Documents::retinaLog();
        QVERIFY(log.startsWith(QStringLiteral("Сбор данных по компьютеру \"")));
        // The retina log closes with a line of 75 dashes and a final CRLF.
        QVERIFY(log.endsWith(QString(75, QLatin1Char('-')) + QStringLiteral("\r\n")));
        QVERIFY(log.contains(QStringLiteral("\r\nCеть класса С, найденные хосты:\r\n182.178.21.1 - 182.178.21.5\r\n")));
    }
};

QTEST_MAIN(TestDocuments)
#include "test_ui_documents.moc"
