// Every label of every window shows its whole text at the designed size: nothing cut,
// nothing running past its own box. Walks whatever windows the program has.
#include "core/game.h"
#include "testgame.h"
#include "ui/windows.h"

#include <QApplication>
#include <QLabel>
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
};

QTEST_MAIN(TestLabels)
#include "test_ui_labels.moc"
