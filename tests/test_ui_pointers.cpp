// The mouse pointers of the city windows and the computer window: each wears the ones its
// loading gives it, the hand "Point" or an arrow over the controls it names, and over every
// other button and list either the hand (the windows that give it to all of them) or the
// window's own "Pointer".
#include "uitest.h"
#include "ui/art.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QRegularExpression>

namespace {

// The name of the pointer shown over a control: "Point", "Pointer", an arrow icon's name,
// "" for the system's arrow.
QString pointerOf(QWidget *w)
{
    const QImage shown = w->cursor().pixmap().toImage();
    if (shown.isNull())
        return QString();
    for (const char *name : {"Point", "Pointer"})
        if (shown == ui::Art::cursor(QString::fromLatin1(name)).pixmap().toImage())
            return QString::fromLatin1(name);
    for (int i = 1; i <= 7; ++i) {
        const QString arrow = QStringLiteral("Arrow%1").arg(i);
        if (shown == ui::Art::iconCursor(arrow).pixmap().toImage())
            return arrow;
    }
    return QStringLiteral("?");
}

// Where the pointer rests on a control: a list's items, or the control itself.
QWidget *surface(QWidget *w)
{
    auto *list = qobject_cast<QAbstractItemView *>(w);
    return list ? list->viewport() : w;
}

// "cmdOK(0..5) cmdBack" -> cmdOK(0), ..., cmdOK(5), cmdBack.
QStringList names(const char *controls)
{
    QStringList out;
    static const QRegularExpression range(QStringLiteral("^(\\w+)\\((\\d+)\\.\\.(\\d+)\\)$"));
    for (const QString &n : QString::fromLatin1(controls).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QRegularExpressionMatch m = range.match(n);
        if (!m.hasMatch()) {
            out << n;
            continue;
        }
        for (int i = m.captured(2).toInt(); i <= m.captured(3).toInt(); ++i)
            out << QStringLiteral("%1(%2)").arg(m.captured(1)).arg(i);
    }
    return out;
}

// A window's pointers: "" is the window itself, "*" every button and list not named.
const struct {
    const char *window;
    const char *controls;
    const char *pointer;
} Pointers[] = {
    {"frmShopes", "", "Pointer"},
    {"frmShopes", "*", "Point"},
    {"frmShopes", "cmdBack", "Arrow4"},
    {"frmShopes", "cmdN", "Arrow2"},
    {"frmShopes", "cmdB", "Arrow3"},
    {"frmJob", "", "Pointer"},
    {"frmJob", "*", "Point"},
    {"frmJob", "cmdBack", "Arrow4"},
    {"frmTeech", "", "Pointer"},
    {"frmTeech", "*", "Point"},
    {"frmTeech", "cmdBack", "Arrow4"},
    {"frmBank", "", "Pointer"},
    {"frmBank", "*", "Pointer"},
    {"frmBank", "cmdBack cmdOK(0..5) cmdMax(0..5)", "Point"},
    {"frmHouse", "", "Pointer"},
    {"frmHouse", "*", "Pointer"},
    {"frmHouse", "cmdB cmdN cmdBack CmdBuyHouse CmdWC CmdCooking CmdRoom", "Point"},
    {"frmThings", "", "Pointer"},
    {"frmThings", "*", "Pointer"},
    {"frmThings", "CmbShopes", "Pointer"},
    {"frmThings", "cmdBuy cmdBack CmdBackD CmdForward", "Point"},
    {"frmHobby", "", "Pointer"},
    {"frmHobby", "*", "Pointer"},
    {"frmHobby", "cmdBack cmdStart cmdS cmdSost", "Point"},
    {"frmComputers", "", "Pointer"},
    {"frmComputers", "*", "Pointer"},
    {"frmComputers",
     "cmdP(0..80) lblP(0..15) cmdBack Opt1 Opt2 Opt3 lbl1 lbl2 lbl3 lbl4 cmd1 cmd2 cmdComp cmdUPproc1 cmdUPproc2 "
     "cmdDOWNproc1 cmdDOWNproc2 cmdApplyProc cmdApplyRAM cmdApplyModem cmdUPRAM1 cmdUPRAM2 cmdUPRAM3 cmdUPRAM4 "
     "cmdDOWNRAM1 cmdDOWNRAM2 cmdDOWNRAM3 cmdDOWNRAM4 cmdInst lstInst lstUnUsed",
     "Point"},
};

} // namespace

class TestPointers : public WindowTest {
    Q_OBJECT
private slots:
    void init() { setUp(Hidden); }
    void cleanup() { tearDown(); }

    void everyWindowWearsItsPointers()
    {
        QStringList windowsSeen;
        QStringList faults;
        for (const auto &row : Pointers) {
            const QString name = QString::fromLatin1(row.window);
            QWidget *window = nullptr;
            for (QWidget *top : QApplication::topLevelWidgets())
                if (top->objectName() == name)
                    window = top;
            QVERIFY2(window, row.window);
            if (!windowsSeen.contains(name)) {
                windowsSeen << name;
                window->show();
                window->hide();
            }
            const QString want = QString::fromLatin1(row.pointer);
            auto check = [&](QWidget *w, const QString &control) {
                const QString shown = pointerOf(surface(w));
                if (shown != want)
                    faults << QStringLiteral("%1.%2: %3, not %4").arg(name, control, shown, want);
            };
            if (QByteArray(row.controls).isEmpty()) {
                check(window, QStringLiteral("(window)"));
            } else if (QByteArray(row.controls) == "*") {
                // Every button and list the other rows of this window do not name.
                QStringList named;
                for (const auto &other : Pointers)
                    if (name == QLatin1String(other.window))
                        named << names(other.controls);
                QList<QWidget *> all;
                for (QAbstractButton *b : window->findChildren<QAbstractButton *>())
                    all << b;
                for (QAbstractItemView *v : window->findChildren<QAbstractItemView *>())
                    if (v->window() == window)
                        all << v;
                for (QWidget *w : all)
                    if (!named.contains(w->objectName()))
                        check(w, w->objectName());
            } else {
                for (const QString &control : names(row.controls))
                    check(find<QWidget>(window, control), control);
            }
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(TestPointers)
#include "test_ui_pointers.moc"
