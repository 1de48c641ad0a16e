// Every control draws its whole text in the one face its font names: the face is there,
// and it holds every character of the text, so no line falls back to a second face.
#include "core/savegames/saves.h"
#include "core/shell/cheats.h"
#include "core/shell/offers.h"
#include "uitest.h"
#include "ui/computer/frminstall.h"
#include "ui/online/frmicq.h"
#include "ui/online/frmsud.h"
#include "ui/savegames/frmso.h"
#include "ui/shell/frmcheats.h"
#include "ui/shell/frmexit.h"
#include "ui/shell/frmvictory.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRawFont>
#include <QScrollBar>
#include <QTextDocumentFragment>
#include <QTextEdit>

namespace {

// The text a control shows, as plain text.
QString shownText(QWidget *w)
{
    if (auto *l = qobject_cast<QLabel *>(w)) {
        const bool rich = l->textFormat() == Qt::RichText
                          || (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(l->text()));
        return rich ? QTextDocumentFragment::fromHtml(l->text()).toPlainText() : l->text();
    }
    if (auto *b = qobject_cast<QAbstractButton *>(w))
        return b->text();
    if (auto *e = qobject_cast<QLineEdit *>(w))
        return e->text();
    if (auto *e = qobject_cast<QPlainTextEdit *>(w))
        return e->toPlainText();
    if (auto *e = qobject_cast<QTextEdit *>(w))
        return e->toPlainText();
    if (auto *g = qobject_cast<QGroupBox *>(w))
        return g->title();
    QStringList texts;
    if (auto *c = qobject_cast<QComboBox *>(w))
        for (int i = 0; i < c->count(); ++i)
            texts << c->itemText(i);
    if (auto *l = qobject_cast<QListWidget *>(w))
        for (int i = 0; i < l->count(); ++i)
            texts << l->item(i)->text();
    return texts.join(QLatin1Char('\n'));
}

QString path(QWidget *w)
{
    return w->window()->objectName() + QLatin1Char('.') + w->objectName();
}

} // namespace

class TestFonts : public WindowTest {
    Q_OBJECT

    QStringList faults;
    QSet<QString> comic;   // the controls seen in the comic face

    // The control's face is the one its font names and holds every character of the text.
    void check(QWidget *w, const QString &text)
    {
        w->ensurePolished();
        const QFont font = w->font();
        if (font.family().startsWith(QLatin1String("Comic")))
            comic << path(w);
        // The face Qt draws the font's first characters in; QFontMetrics::inFontUcs4 would
        // also count the faces Qt falls back to.
        const QRawFont raw = QRawFont::fromFont(font);
        const QString face = raw.familyName();
        if (face != font.family()) {
            faults << QStringLiteral("%1: asks for %2, gets %3").arg(path(w), font.family(), face);
            return;
        }
        QString missing;
        for (char32_t c : text.toUcs4())
            if (c >= 0x20 && !raw.supportsCharacter(c) && !missing.contains(QString::fromUcs4(&c, 1)))
                missing += QString::fromUcs4(&c, 1);
        if (!missing.isEmpty())
            faults << QStringLiteral("%1 \"%2\": %3 has no \"%4\"").arg(path(w), text, face, missing);
    }

    void checkAll()
    {
        for (QWidget *top : QApplication::topLevelWidgets())
            for (QWidget *w : top->findChildren<QWidget *>()) {
                const QString text = shownText(w);
                if (!text.isEmpty())
                    check(w, text);
            }
    }

private slots:
    void init()
    {
        setUp();
        faults.clear();
        comic.clear();
    }
    void cleanup() { tearDown(); }

    // Every window after a new game.
    void everyControl_data()
    {
        QTest::addColumn<int>("level");
        QTest::newRow("training") << 0;
        QTest::newRow("normal") << 2;
    }
    void everyControl()
    {
        QFETCH(int, level);
        core::NewGameChoice c;
        c.name = QStringLiteral("neo");
        c.level = level;
        fake->expectBoxes(level == 0 ? 0 : 1);
        QVERIFY(game->newGame(c));
        game->notifyChanged();
        checkAll();
        // The exit dialog, the cheat console, the victory window, the save dialog, the
        // progress window, the messenger and the trial each have one.
        QVERIFY2(comic.size() >= 7, qPrintable(QStringList(comic.values()).join(QLatin1Char(' '))));
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
        for (QWidget *w : std::initializer_list<QWidget *>{windows->frmExit, windows->frmCheats, windows->frmSO,
                                                         windows->frmICQ, windows->frmSud})
            saveShot(w, QStringLiteral("comic-%1-%2.png").arg(QTest::currentDataTag(), w->objectName()));
    }

    // The texts the game puts into the comic controls later: the codes of each level, the
    // save dialog's two actions, the progress window's install and download.
    void changingTexts()
    {
        core::NewGameChoice c;
        c.name = QStringLiteral("neo");
        c.level = 1;
        fake->expectBoxes(1);
        QVERIFY(game->newGame(c));
        auto *codes = find<QPlainTextEdit>(windows->frmVictory, QStringLiteral("txtCod"));
        for (int level = 1; level <= 3; ++level) {
            game->shell().settings.difficulty = level;
            windows->frmVictory->show();
            QCOMPARE(codes->toPlainText(), core::Cheats::codeList(level).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
            check(codes, codes->toPlainText());
            // All six lines in sight, in the face's own line height.
            QCOMPARE(codes->verticalScrollBar()->maximum(), 0);
            saveShot(windows->frmVictory, QStringLiteral("comic-victory-%1.png").arg(level));
            windows->frmVictory->hide();
        }
        for (core::SaveMode mode : {core::SaveMode::Save, core::SaveMode::Load})
            check(find<QPushButton>(windows->frmSO, QStringLiteral("cmdSO")), core::SaveGames::actionCaption(mode));
        game->shell().installMinutes = 125;
        for (bool fromPrograms : {true, false}) {
            game->setVisible(core::WindowId::Programs, fromPrograms);
            QStringList seen;
            then([&] {
                for (const char *name : {"LblInstall", "LblT", "LblH"}) {
                    QLabel *l = find(windows->frmInstall, QLatin1String(name));
                    seen << l->text();
                    check(l, l->text());
                }
                saveShot(windows->frmInstall, QStringLiteral("comic-install-%1.png").arg(fromPrograms));
                windows->frmInstall->hide();
            });
            game->offers().showInstall();
            QCOMPARE(seen.size(), 3);
            QVERIFY2(seen[1].contains(QStringLiteral("125")), qPrintable(seen[1]));
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(TestFonts)
#include "test_ui_fonts.moc"
