// The mouse pointers of every window: each wears the ones its loading gives it, the hand
// "Point" or an arrow over the controls it names, and over every other button, list and
// combo box either the hand (the windows that give it to all of them) or the window's own
// "Pointer".
#include "uitest.h"
#include "ui/art.h"
#include "ui/shell/frmstart.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QRegularExpression>

namespace {

// The name of the pointer shown over a control: "Point", "Pointer", an arrow icon's name,
// "" for the system's arrow.
QString pointerOf(QWidget *w)
{
    // A shaped pointer carries a pixmap; the system's arrow gives a null image, which is read as
    // the empty name.
    const QImage shown = w->cursor().pixmap().toImage();
    if (shown.isNull())
        return QString();
    // Named pointers are tried before the arrow icons, and the first whose image equals the shown
    // one wins. An image matching none gives ?, which equals no wanted name in the table.
    for (const char *name : {"Point", "Pointer"})
        if (shown == ui::Art::cursor(QString::fromLatin1(name)).pixmap().toImage())
            return QString::fromLatin1(name);
    // Only Arrow1 to Arrow7 are looked for.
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
    // An item view's items lie on its viewport, so the pointer is read there rather than on the
    // frame around it.
    auto *list = qobject_cast<QAbstractItemView *>(w);
    return list ? list->viewport() : w;
}

// "cmdOK(0..5) cmdBack" -> cmdOK(0), ..., cmdOK(5), cmdBack.
QStringList names(const char *controls)
{
    QStringList out;
    // Anchored at both ends, so only a whole token of the form name(a..b) is expanded and any
    // other token is kept as it stands. Being static, the expression is built once.
    static const QRegularExpression range(QStringLiteral("^(\\w+)\\((\\d+)\\.\\.(\\d+)\\)$"));
    // Tokens split on spaces with empty ones dropped, so an empty string gives an empty list.
    for (const QString &n : QString::fromLatin1(controls).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QRegularExpressionMatch m = range.match(n);
        if (!m.hasMatch()) {
            out << n;
            continue;
        }
        // Both ends are inclusive, so lbl(0..10) gives eleven names; a first number above the
        // second gives none.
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
    {"frmStart", "", "Pointer"},
    {"frmStart", "*", "Pointer"},
    {"frmStart", "cmbKar cmbLevel cmbSave Opt1 Opt2 chkFile cmdExit cmdNew cmdHelp cmdOpen", "Point"},
    {"frmGame", "", "Pointer"},
    {"frmGame", "*", "Pointer"},
    {"frmGame",
     "lbl(0..10) img(0..10) ptrStart ImgW ImgRU ImgVC imgCM cmdSpeed(0..1) cmdPause fme(0..3) cmdClose "
     "cmdResize cmdOK",
     "Point"},
    {"FrmPusk", "", "Pointer"},
    {"FrmPusk", "img(0..4) lbl(0..4)", "Point"},
    {"FrmExit", "", "Pointer"},
    {"FrmExit", "*", "Pointer"},
    {"FrmExit", "OptExit OptRes CmdExit CmdRes", "Point"},
    {"FrmVictory", "", "Pointer"},
    {"FrmVictory", "*", "Pointer"},
    {"FrmVictory", "cmdCon cmdRestart cmdExit", "Point"},
    {"FrmCheats", "", "Pointer"},
    {"FrmCheats", "*", "Pointer"},
    {"frmSnow", "", "Pointer"},
    {"frmSnow", "*", "Pointer"},
    {"frmInstall", "", "Pointer"},
    {"frmInstall", "*", "Pointer"},
    {"frmPrograms", "", "Pointer"},
    {"frmPrograms", "*", "Pointer"},
    {"frmPrograms", "cmdBack cmdOther_disc ImgPr1 ImgPr2 ImgPr3 ImgPr4 lblPr1 lblPr2 lblPr3 lblPr4 lblF1 lblF2 "
                    "lblF3 lblF4",
     "Point"},
    {"FrmDisc", "", "Pointer"},
    {"FrmDisc", "*", "Pointer"},
    {"FrmDisc", "cmdBack cmdDisc CmbDisc", "Point"},
    {"frmDoc", "", "Pointer"},
    {"frmDoc", "*", "Pointer"},
    {"frmDoc", "LstDoc CmdPrint cmdBack", "Point"},
    {"frmDialup", "", "Pointer"},
    {"frmDialup", "*", "Pointer"},
    {"frmDialup", "cmdCancel", "Point"},
    {"frmInternet", "", "Pointer"},
    {"frmInternet", "*", "Point"},
    {"frmXacker", "", "Pointer"},
    {"frmXacker", "*", "Pointer"},
    {"frmXacker", "cmdBack CmdDial cmd cmd1(0..3)", "Point"},
    {"frmSud", "", "Pointer"},
    {"frmSud", "*", "Pointer"},
    {"frmSud", "cmdOK cmdNA", "Point"},
    {"frmICQ", "", "Pointer"},
    {"frmICQ", "*", "Pointer"},
    {"frmICQ", "cmdEnter cmdSoed cmdExit cmdReg cmdForgot cmdCancel", "Point"},
    {"frmSO", "", "Pointer"},
    {"frmSO", "*", "Pointer"},
    {"frmSO", "cmdSO cmdKill cmdCancel", "Point"},
};

} // namespace

// The window of the table that a control lies in: its nearest ancestor the table names
// (the Start menu lies in the main window, the browser in the dial-up window).
QWidget *ownerOf(QWidget *w, const QStringList &windows)
{
    // The walk starts at w itself, so callers pass the parent when a widget must not count as its
    // own owner. Returns null when no ancestor is named.
    for (QWidget *p = w; p; p = p->parentWidget())
        if (windows.contains(p->objectName()))
            return p;
    return nullptr;
}

class TestPointers : public WindowTest {
    Q_OBJECT
private slots:
    void init()
    {
        setUp(Hidden);
        windows->frmStart->makeFrames();
    }
    void cleanup() { tearDown(); }

    // Faults are gathered over the whole table and reported in one failure, so a single run lists
    // every wrong pointer.
    void everyWindowWearsItsPointers()
    {
        // Window names in table order, each once.
        QStringList windowNames;
        for (const auto &row : Pointers)
            if (!windowNames.contains(QLatin1String(row.window)))
                windowNames << QString::fromLatin1(row.window);
        QHash<QString, QWidget *> windowOf;
        // The first widget found with a table name stands for that window.
        for (QWidget *w : QApplication::allWidgets())
            if (windowNames.contains(w->objectName()) && !windowOf.contains(w->objectName()))
                windowOf[w->objectName()] = w;
        // The controls each window holds itself, by name.
        QHash<QWidget *, QList<QWidget *>> controlsOf;
        // Each widget goes to its nearest named ancestor. Starting from the parent keeps a window
        // out of its own list. A named window inside another, such as the Start menu in the main
        // window, lands in the outer window's list while its own controls stay with it.
        for (QWidget *w : QApplication::allWidgets())
            if (QWidget *owner = ownerOf(w->parentWidget(), windowNames))
                controlsOf[owner] << w;

        QStringList faults;
        // Every table window must exist. Each is shown and hidden once before any pointer is read,
        // so pointers a window sets when shown are in place.
        for (const QString &name : windowNames) {
            QWidget *window = windowOf.value(name);
            QVERIFY2(window, qPrintable(name));
            window->show();
            window->hide();
        }
        for (const auto &row : Pointers) {
            const QString name = QString::fromLatin1(row.window);
            QWidget *window = windowOf.value(name);
            const QList<QWidget *> &own = controlsOf[window];
            const QString want = QString::fromLatin1(row.pointer);
            auto check = [&](QWidget *w, const QString &control) {
                const QString shown = pointerOf(surface(w));
                if (shown != want)
                    faults << QStringLiteral("%1.%2: %3, not %4").arg(name, control, shown, want);
            };
            // An empty controls field checks the window itself.
            if (QByteArray(row.controls).isEmpty()) {
                check(window, QStringLiteral("(window)"));
            } else if (QByteArray(row.controls) == "*") {
                // Every button, list and combo box the other rows of this window do not name.
                QStringList named;
                // Names from every row of this window count, the * row's own * among them, which
                // matches no control.
                for (const auto &other : Pointers)
                    if (name == QLatin1String(other.window))
                        named << names(other.controls);
                for (QWidget *w : own) {
                    // Item views are taken only when they share the table window's top-level
                    // window, which leaves out lists in popups such as a combo box's drop-down.
                    const bool control = qobject_cast<QAbstractButton *>(w) || qobject_cast<QComboBox *>(w)
                        || (qobject_cast<QAbstractItemView *>(w) && w->window() == window->window());
                    if (control && !named.contains(w->objectName()))
                        check(w, w->objectName());
                }
            } else {
                // Each named control must be among the window's own, else a fault is noted; when
                // two share a name, the last one found is checked.
                for (const QString &control : names(row.controls)) {
                    QWidget *w = nullptr;
                    for (QWidget *c : own)
                        if (c->objectName() == control)
                            w = c;
                    if (w)
                        check(w, control);
                    else
                        faults << QStringLiteral("%1.%2: no such control").arg(name, control);
                }
            }
        }
        // Each fault is one line naming window.control and the pointer shown against the one
        // wanted.
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(TestPointers)
#include "test_ui_pointers.moc"
