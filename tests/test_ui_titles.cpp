// No title bar shows the program's file name: every window and box has its caption, and one
// the game gives none shows a blank bar, where Qt would put the application's name.
#include "core/shell/offers.h"
#include "ui/computer/frminstall.h"
#include "uitest.h"

class TestTitles : public WindowTest {
    Q_OBJECT
private slots:
    void init() { setUp(Hidden); }
    void cleanup() { tearDown(); }

    // Every window the program makes, the start window with the rest. (The boxes are checked
    // with their texts, in the boxes' test.)
    void everyWindowHasATitleBarOfItsOwn()
    {
        QStringList faults;
        int seen = 0;
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (w->windowType() == Qt::Popup || w->windowType() == Qt::ToolTip)
                continue;
            ++seen;
            if (const QString fault = titleBarFault(w); !fault.isEmpty())
                faults << fault;
        }
        QVERIFY(seen >= 24);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // The progress window: blank over an install from a disc, its caption over a download.
    void progressWindow_data()
    {
        QTest::addColumn<bool>("fromDisc");
        QTest::addColumn<QString>("title");
        QTest::newRow("install from a disc") << true << QStringLiteral(" ");
        QTest::newRow("download") << false << QStringLiteral("Перекачка файлов");
    }
    void progressWindow()
    {
        QFETCH(bool, fromDisc);
        QFETCH(QString, title);
        game->setVisible(core::WindowId::Programs, fromDisc);
        ui::FrmInstall *progress = windows->frmInstall;
        QString shown, fault;
        bool ran = false;
        then([&] {
            ran = true;
            shown = progress->windowHandle()->title();
            fault = titleBarFault(progress);
            progress->hide();
        });
        game->offers().showInstall();
        QVERIFY(ran);
        QCOMPARE(shown, title);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }
};

QTEST_MAIN(TestTitles)
#include "test_ui_titles.moc"
