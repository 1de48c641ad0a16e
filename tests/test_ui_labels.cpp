// Every label of every window shows its whole text at the designed size: nothing cut,
// nothing running past its own box. Walks whatever windows the program has.
#include "core/game.h"
#include "testgame.h"
#include "ui/windows.h"

#include <QApplication>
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
            QCOMPARE(w->font().family(), QStringLiteral("Comic Neue"));
        }
    }
};

QTEST_MAIN(TestLabels)
#include "test_ui_labels.moc"
