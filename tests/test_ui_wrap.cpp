// Wrapped texts keep a number's digit groups on one line: "3 000 000" goes whole to the
// next line unless it is longer than a line. The lines are read from what each label paints,
// at the texts the game gives it; the label's text stays the game's own, and the label is
// high enough for every line. ctest runs it at scale 1 and, as test_ui_wrap_scale2, at scale 2.
#include "core/game.h"
#include "core/shell/careers.h"
#include "core/shell/startmenu.h"
#include "drawnlines.h"
#include "testgame.h"
#include "uitest.h"
#include "ui/city/frmjob.h"
#include "ui/shell/frmstart.h"
#include "ui/widgets.h"

#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>

#include <cmath>

namespace {

// A grouped number of the game's texts: "50 000", "3 000 000".
const QRegularExpression GroupedNumber(QStringLiteral("(?<![\\w])\\d{1,3}(?: \\d{3})+(?![\\w])"));

QString placeOf(QWidget *w)
{
    return w->window()->objectName() + QLatin1Char('.') + w->objectName();
}

// A line's last word and the next line's first, when both are digits of one number: the
// digit groups with a blank, ordinary or non-breaking, between them, and what clings to them.
QString tailNumber(const QString &line)
{
    static const QRegularExpression tail(QStringLiteral("\\S*\\d(?:[ \\x{00A0}]\\d+)*$"));
    return tail.match(line).captured();
}
QString headNumber(const QString &line)
{
    static const QRegularExpression head(QStringLiteral("^\\d+(?:[ \\x{00A0}]\\d+)*\\S*"));
    return head.match(line).captured();
}

// Blanks of either kind as one ordinary blank, none at the ends.
QString simplified(QString text)
{
    return text.replace(QChar(QChar::Nbsp), QLatin1Char(' ')).simplified();
}

// The width a label's lines take: its contents less the margin and the indent (a framed
// label's own indent, half an "x", when it has none).
int lineWidth(QLabel *l)
{
    int indent = l->indent();
    if (indent < 0 && l->frameWidth())
        indent = l->fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 - l->margin();
    const bool side = l->alignment() & (Qt::AlignLeft | Qt::AlignRight);
    return l->contentsRect().width() - 2 * l->margin() - (side ? std::max(0, indent) : 0);
}

// Lines a label paints that are not its text: a word lost (a line wholly past the label's
// bottom is not drawn at all) or changed.
QString textFaultOf(QLabel *l, const QStringList &lines)
{
    if (simplified(lines.join(QLatin1Char(' '))) == simplified(l->text()))
        return QString();
    return QStringLiteral("%1 draws \"%2\" for \"%3\"").arg(placeOf(l), lines.join(QLatin1Char('|')), l->text());
}

// What is wrong with the lines a wrapped label paints: a line that ends inside a number
// that, with what clings to it, a line could hold; lines that are not the label's text.
QStringList faultsOf(QLabel *l, const QStringList &lines)
{
    QStringList faults;
    if (const QString f = textFaultOf(l, lines); !f.isEmpty())
        faults << f;
    const QFontMetricsF fm(l->font());
    for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
        const QString end = tailNumber(lines[i].trimmed());
        const QString start = headNumber(lines[i + 1].trimmed());
        if (end.isEmpty() || start.isEmpty())
            continue;
        const QString number = end + QLatin1Char(' ') + start;
        if (fm.horizontalAdvance(number) <= lineWidth(l))
            faults << QStringLiteral("%1: a line ends inside \"%2\" (%3 px, the line %4): \"%5\" | \"%6\"")
                          .arg(placeOf(l), number)
                          .arg(fm.horizontalAdvance(number))
                          .arg(lineWidth(l))
                          .arg(lines[i], lines[i + 1]);
    }
    return faults;
}

// A label's lines below its contents, into its frame or past its bottom.
QString overflowOf(QLabel *l)
{
    const qreal bottom = drawnBottom(l);
    const int room = l->contentsRect().bottom() + 1;
    if (bottom <= room)
        return QString();
    return QStringLiteral("%1 (%2 px high) draws its lines down to %3, its contents end at %4: \"%5\"")
        .arg(placeOf(l))
        .arg(l->height())
        .arg(bottom)
        .arg(room)
        .arg(drawnLines(l).join(QLatin1Char('|')));
}

QStringList faultsOf(QLabel *l)
{
    QStringList faults = faultsOf(l, drawnLines(l));
    if (const QString over = overflowOf(l); !over.isEmpty())
        faults << over;
    return faults;
}

// A label of the game's font at a width, with its text.
template <class Label>
Label *labelOf(QWidget *parent, const QString &text, int width)
{
    auto *l = new Label(parent);
    l->setTextFormat(Qt::PlainText);
    l->setFont(ui::gameFont(12));
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    l->setText(text);
    l->setGeometry(0, 0, width, 200);
    return l;
}

// The texts shown in boxes, which wrap them on their own (test_ui_boxes reads their lines).
QStringList boxTexts()
{
    QStringList texts;
    for (int level = 0; level < 4; ++level)
        texts << core::StartMenu::aboutText(level) << core::Game::introText(level);
    return texts;
}

// Every grouped number written in the rules' sources, with the words around it in its
// literal: "file: нужно 3 000 000, 3".
QStringList numbersInTheRules()
{
    static const QRegularExpression literal(QStringLiteral("\"((?:[^\"\\\\]|\\\\.)*)\""));
    static const QRegularExpression around(QStringLiteral("(?:\\S+ )?(?<![\\w])\\d{1,3}(?: \\d{3})+(?![\\w])(?: \\S+)?"));
    QStringList found;
    QDirIterator files(QStringLiteral(CORE_SOURCE_DIR), {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile f(files.next());
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QString source = QString::fromUtf8(f.readAll());
        for (auto lit = literal.globalMatch(source); lit.hasNext();) {
            const QString text = lit.next().captured(1);
            for (auto m = around.globalMatch(text); m.hasNext();)
                found << QDir(QStringLiteral(CORE_SOURCE_DIR)).relativeFilePath(f.fileName()) + QStringLiteral(": ")
                             + m.next().captured();
        }
    }
    return found;
}

} // namespace

class TestWrap : public WindowTest {
    Q_OBJECT

private slots:
    void cleanup() { tearDown(); }

    // --- The label ----------------------------------------------------------------------------
    // A number at a line's end goes whole to the next line where a QLabel cuts it; one
    // longer than a line breaks between its groups and no line runs past the width.
    void aNumberGoesWholeToTheNextLine_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("fits");      // the width is that of this start of the text
        QTest::addColumn<QString>("whole");     // stands on one line; empty: none need
        QTest::addColumn<bool>("qlabelCuts");   // the plain QLabel cuts a number there
        QTest::newRow("one number") << QStringLiteral("Денег нужно 3 000 000, 3 промеж. цели")
                                    << QStringLiteral("Денег нужно 3 000") << QStringLiteral("3 000 000,") << true;
        QTest::newRow("first of two") << QStringLiteral("нужно 50 000 рублей и 300 000 ещё")
                                      << QStringLiteral("нужно 50") << QStringLiteral("50 000") << true;
        QTest::newRow("second of two") << QStringLiteral("нужно 50 000 рублей и 300 000 ещё")
                                       << QStringLiteral("рублей и 300") << QStringLiteral("300 000") << true;
        QTest::newRow("no number") << QStringLiteral("Старт. сумма - 500 р, многие цены завышены")
                                   << QStringLiteral("Старт. сумма - 500 р,") << QString() << false;
        QTest::newRow("longer than a line") << QStringLiteral("сумма 9 223 372 036 854 775 807 р")
                                            << QStringLiteral("9 223 372 036") << QString() << false;
    }
    void aNumberGoesWholeToTheNextLine()
    {
        QFETCH(QString, text);
        QFETCH(QString, fits);
        QFETCH(QString, whole);
        QFETCH(bool, qlabelCuts);
        QWidget host;
        const int width = QFontMetrics(ui::gameFont(12)).horizontalAdvance(fits) + 1;
        auto *plain = labelOf<QLabel>(&host, text, width);
        auto *kept = labelOf<ui::PlainLabel>(&host, text, width);
        QVERIFY2(!faultsOf(plain).isEmpty() == qlabelCuts, qPrintable(drawnLines(plain).join(QLatin1Char('|'))));
        const QStringList lines = drawnLines(kept);
        QVERIFY2(faultsOf(kept, lines).isEmpty(), qPrintable(faultsOf(kept, lines).join(QLatin1Char('\n'))));
        QVERIFY(lines.size() > 1);
        for (const QString &line : lines)
            QVERIFY2(QFontMetricsF(kept->font()).horizontalAdvance(line.trimmed()) <= width, qPrintable(line));
        if (!whole.isEmpty())
            QVERIFY2(std::any_of(lines.cbegin(), lines.cend(),
                                 [&](const QString &line) { return simplified(line).contains(whole); }),
                     qPrintable(lines.join(QLatin1Char('|'))));
        QCOMPARE(kept->text(), text);
        // As high as the lines it draws.
        QCOMPARE(kept->heightForWidth(width), int(lines.size()) * kept->fontMetrics().lineSpacing());
    }

    // A number goes whole to a line as wide as it is, to the fraction of a pixel the line
    // breaker measures: one pixel less and it breaks between its groups, never inside one.
    void aNumberJoinsAtItsFractionalWidth_data()
    {
        QTest::addColumn<int>("pixels");
        QTest::addColumn<QString>("number");
        // The width against the number's: -1 a pixel short, 0 the first whole pixel to hold
        // it, 1 one more.
        QTest::addColumn<int>("step");
        const struct {
            int pixels;
            const char *number;
        } numbers[] = {{13, "3 000 000"}, {11, "300 000"}};
        for (const auto &n : numbers)
            for (int step : {-1, 0, 1})
                QTest::addRow("%s at %dpx, step %d", n.number, n.pixels, step)
                    << n.pixels << QString::fromLatin1(n.number) << step;
    }
    void aNumberJoinsAtItsFractionalWidth()
    {
        QFETCH(int, pixels);
        QFETCH(QString, number);
        QFETCH(int, step);
        const QString text = number + QStringLiteral(" р");
        QWidget host;
        auto *l = labelOf<ui::PlainLabel>(&host, text, 100);
        l->setFont(ui::gameFont(pixels));
        const QFontMetricsF fm(l->font());
        const qreal joined = fm.horizontalAdvance(QString(number).replace(QLatin1Char(' '), QChar(QChar::Nbsp)));
        const int width = int(std::ceil(joined)) + step;
        l->resize(width, 200);
        const qsizetype last = number.lastIndexOf(QLatin1Char(' '));
        const QStringList expected = step < 0 ? QStringList{number.left(last), number.mid(last + 1) + QStringLiteral(" р")}
                                              : QStringList{number, QStringLiteral("р")};
        QStringList lines = drawnLines(l);
        for (QString &line : lines) {
            QVERIFY2(fm.horizontalAdvance(line.trimmed()) <= width, qPrintable(line));
            line = simplified(line);
        }
        QCOMPARE(lines, expected);
        QCOMPARE(ui::wholeNumbers(text, fm, width).contains(QChar(QChar::Nbsp)), step >= 0);
        l->resize(width, l->heightForWidth(width));
        QVERIFY2(overflowOf(l).isEmpty(), qPrintable(overflowOf(l)));
    }

    // At every width, a label as high as it asks for draws all its text, every line inside
    // it: framed (with QLabel's own indent), styled, with a margin.
    void itsHeightHoldsItsLinesAtEveryWidth_data()
    {
        QTest::addColumn<QString>("sheet");
        QTest::addColumn<int>("frame");
        QTest::addColumn<int>("margin");
        QTest::newRow("plain") << QString() << 0 << 0;
        QTest::newRow("box") << QString() << int(QFrame::Box) << 0;
        QTest::newRow("box, margin") << QString() << int(QFrame::Box) << 2;
        QTest::newRow("styled border")
            << QStringLiteral("QLabel { border: 1px solid #a0aac0; padding: 4px; }") << 0 << 0;
    }
    void itsHeightHoldsItsLinesAtEveryWidth()
    {
        QFETCH(QString, sheet);
        QFETCH(int, frame);
        QFETCH(int, margin);
        QWidget host;
        host.setStyleSheet(sheet);
        QStringList faults;
        for (const QString &text : {QStringLiteral("долг 3 000 000 и 3 000 000 р"), core::Game::levelDescription(3)}) {
            auto *l = labelOf<ui::PlainLabel>(&host, text, 100);
            l->setFrameStyle(frame);
            l->setMargin(margin);
            l->ensurePolished();
            for (int width = 40; width <= 400; ++width) {
                l->resize(width, l->heightForWidth(width));
                for (const QString &f : {textFaultOf(l, drawnLines(l)), overflowOf(l)})
                    if (!f.isEmpty())
                        faults << QStringLiteral("at %1: ").arg(width) + f;
            }
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // A label holding a number draws and measures as a QLabel given the text it draws,
    // framed, indented, with margins, aligned, styled or disabled; it asks for no more width
    // than its own text needs.
    void drawsAndMeasuresAsAQLabel_data()
    {
        QTest::addColumn<QString>("sheet");
        QTest::addColumn<int>("frame");
        QTest::addColumn<int>("margin");
        QTest::addColumn<int>("indent");
        QTest::addColumn<int>("alignment");
        QTest::addColumn<bool>("enabled");
        const int topLeft = int(Qt::AlignLeft | Qt::AlignTop);
        QTest::newRow("plain") << QString() << 0 << 0 << -1 << topLeft << true;
        QTest::newRow("margin") << QString() << 0 << 5 << -1 << topLeft << true;
        QTest::newRow("box, its own indent") << QString() << int(QFrame::Box) << 0 << -1 << topLeft << true;
        QTest::newRow("indent, bottom right") << QString() << 0 << 0 << 9 << int(Qt::AlignRight | Qt::AlignBottom) << true;
        QTest::newRow("centred") << QString() << int(QFrame::Panel | QFrame::Sunken) << 2 << -1 << int(Qt::AlignCenter)
                                 << true;
        QTest::newRow("styled")
            << QStringLiteral("QLabel { color: #202040; background: white; border: 1px solid #a0aac0; padding: 6px; }")
            << 0 << 0 << -1 << topLeft << true;
        QTest::newRow("disabled") << QString() << 0 << 0 << -1 << topLeft << false;
    }
    void drawsAndMeasuresAsAQLabel()
    {
        QFETCH(QString, sheet);
        QFETCH(int, frame);
        QFETCH(int, margin);
        QFETCH(int, indent);
        QFETCH(int, alignment);
        QFETCH(bool, enabled);
        const QString text = core::Game::levelDescription(3);
        QWidget host;
        host.setStyleSheet(sheet);
        host.resize(400, 400);
        auto make = [&](QLabel *l) {
            l->setFrameStyle(frame);
            l->setMargin(margin);
            l->setIndent(indent);
            l->setAlignment(Qt::Alignment(alignment));
            l->setEnabled(enabled);
            l->setGeometry(0, 0, 190, 170);
            l->ensurePolished();
        };
        auto *kept = labelOf<ui::PlainLabel>(&host, text, 190);
        make(kept);
        QVERIFY(kept->shownText() != text);
        auto *shown = labelOf<QLabel>(&host, kept->shownText(), 190);
        auto *own = labelOf<QLabel>(&host, text, 190);
        for (QLabel *l : {shown, own})
            make(l);
        QCOMPARE(kept->text(), text);
        QCOMPARE(kept->grab().toImage(), shown->grab().toImage());
        QCOMPARE(kept->sizeHint(), shown->sizeHint());
        QCOMPARE(kept->heightForWidth(190), shown->heightForWidth(190));
        QCOMPARE(kept->minimumSizeHint().width(), own->minimumSizeHint().width());
        QCOMPARE(kept->minimumSizeHint().height(), shown->minimumSizeHint().height());
        // Without a number it is a QLabel.
        kept->setText(core::Game::levelDescription(0));
        own->setText(core::Game::levelDescription(0));
        QCOMPARE(kept->shownText(), kept->text());
        QCOMPARE(kept->grab().toImage(), own->grab().toImage());
    }

    // --- The game's labels --------------------------------------------------------------------
    // Every wrapped label of every window that shows a number, with each text the game gives
    // it: no line ends inside a number. Every wrapped label is a PlainLabel, and every grouped
    // number of the rules is on a label checked here or in a box.
    void noLineEndsInsideANumber()
    {
        setUp(Hidden);
        startNewGame(*game, *fake, choiceFor(3));
        QStringList faults;
        QSet<QString> checked;   // the texts with a number laid out
        auto check = [&](QLabel *l, const QString &state) {
            if (!l->wordWrap())
                return;
            if (!dynamic_cast<ui::PlainLabel *>(l))
                faults << QStringLiteral("%1 wraps but is no PlainLabel").arg(placeOf(l));
            if (!GroupedNumber.match(l->text()).hasMatch())
                return;
            checked << l->text();
            for (const QString &f : faultsOf(l))
                faults << f + QStringLiteral("  [") + state + QLatin1Char(']');
        };
        auto walk = [&](QWidget *window, const QString &state) {
            for (QLabel *l : window->findChildren<QLabel *>())
                check(l, state);
        };
        // A label the player reads there: shown, with a text, its lines inside it (one with a
        // number is checked by the walk).
        auto shown = [&](QLabel *l, const QString &state) {
            if (!l->isVisible() || l->text().isEmpty())
                faults << QStringLiteral("%1 is not shown  [%2]").arg(placeOf(l), state);
            else if (const QString over = overflowOf(l); !over.isEmpty() && !GroupedNumber.match(l->text()).hasMatch())
                faults << over + QStringLiteral("  [") + state + QLatin1Char(']');
        };

        // The start window's descriptions of the levels and the careers.
        ui::FrmStart *start = windows->frmStart;
        start->makeFrames();
        start->show();
        QTest::mouseClick(find<QPushButton>(start, QStringLiteral("cmdNew")), Qt::LeftButton);
        auto *level = find<QComboBox>(start, QStringLiteral("cmbLevel"));
        auto *career = find<QComboBox>(start, QStringLiteral("cmbKar"));
        auto *about = find<QLabel>(start, QStringLiteral("lblOp"));
        for (int i = 0; i < level->count(); ++i) {
            level->setCurrentIndex(i);
            walk(start, level->currentText());
            shown(about, level->currentText());
            if (i == 3)
                saveShot(start, QStringLiteral("start-black-hat.png"));
        }
        for (int i = 0; i < career->count(); ++i) {
            career->setCurrentIndex(i);
            walk(start, career->currentText());
            shown(about, career->currentText());
        }
        start->hide();

        // The job window's requirements of every rung of every career, pointed at.
        windows->frmJob->show();
        for (int c = 0; c < core::CareerCount; ++c) {
            game->shell().settings.career = c;
            game->notifyChanged();
            for (int rung = 0; rung < core::RungCount; ++rung) {
                hover(find<QWidget>(windows->frmJob, ui::item("lblJob", rung)));
                const QString state = QStringLiteral("career %1, rung %2").arg(c).arg(rung);
                walk(windows->frmJob, state);
                shown(find<QLabel>(windows->frmJob, QStringLiteral("TxtRequred")), state);
            }
        }
        saveShot(windows->frmJob, QStringLiteral("job-requirements.png"));
        windows->frmJob->hide();

        // Every other window as the game stands.
        game->notifyChanged();
        for (QWidget *top : QApplication::topLevelWidgets())
            walk(top, QStringLiteral("as it stands"));

        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
        // The numbers of the rules: every one on a label checked here or in a box.
        const QStringList boxes = boxTexts();
        QStringList unseen;
        for (const QString &found : numbersInTheRules()) {
            const QString snippet = found.section(QStringLiteral(": "), 1);
            auto holds = [&](const QString &text) { return text.contains(snippet); };
            if (std::none_of(checked.cbegin(), checked.cend(), holds) && std::none_of(boxes.cbegin(), boxes.cend(), holds))
                unseen << found;
        }
        QVERIFY2(unseen.isEmpty(), qPrintable(QStringLiteral("not laid out: ") + unseen.join(QLatin1Char('\n'))));
        QVERIFY(checked.size() >= 6);
    }
};

QTEST_MAIN(TestWrap)
#include "test_ui_wrap.moc"
