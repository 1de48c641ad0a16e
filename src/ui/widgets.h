#pragma once
// Small helpers shared by the windows: named controls and the game's fonts.
#include "core/windowid.h"

#include <QFont>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QHash>
#include <algorithm>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMargins>
#include <QRect>
#include <QString>
#include <QTabBar>
#include <QTabWidget>
#include <QWidget>
#include <functional>
#include <optional>

class QComboBox;
class QDialog;
class QScreen;

namespace core {
class Game;
}

namespace ui {

// Creates a child control with its object name.
template <class W, class... Args>
W *make(QWidget *parent, const QString &name, Args &&...args)
{
    W *w = new W(std::forward<Args>(args)..., parent);
    w->setObjectName(name);
    return w;
}

// Name of an element of a control array: "cmdSpeed(0)".
inline QString item(const char *array, int index)
{
    return QString::fromLatin1(array) + QLatin1Char('(') + QString::number(index) + QLatin1Char(')');
}

// The game's interface font at a pixel size.
QFont gameFont(int pixelSize, bool bold = false);

// Registers the faces compiled into the program ("Comic Relief", regular and bold), once.
// Before the first window that names one is made.
void addGameFonts();

// The program's file name, and its application name (the folder of its data and saves).
// No title bar shows it.
inline QString programName() { return QStringLiteral("shpyndrik"); }

// Sets the text of a window's title bar. A window without a title shows a blank bar: with
// an empty title, Qt would put the application's name there.
void setTitleBar(QWidget *window, const QString &title);

// Shows a modal window over the window it is opened from: the window system keeps it above
// that one. The widget keeps its owner: a caller as its parent would lend it its look.
void execOver(QDialog *dialog, QWidget *caller);

// Room for a window manager's frame and title bar around a window's client area. The real
// frame is known only after a window's first showing, so every placement counts with this.
inline constexpr QMargins FrameGuess(8, 30, 8, 8);

// Where a window of `size` stands, as its client area: centred on `over`, lifted off
// `keepClear` (the main window's taskbar) when it would cover it from above, and with
// `frame` around it inside `room` (the screen's available area), its top and left edges
// first.
QRect placedOver(QSize size, const QRect &over, const QRect &keepClear, const QRect &room,
                 const QMargins &frame);

// The frame `placedOver` counts around a window: none for a frameless one.
QMargins frameGuess(const QWidget *window);

// Puts a top-level window's client area at `place`. A client position, unlike move()'s
// frame position, does not hang on the frame the window system reported so far, so a
// window stands at the same place on its first showing and on every later one.
void putAt(QWidget *window, const QRect &place);

// Puts a top-level window in the middle of its screen's available area.
void centreOnScreen(QWidget *window, const QScreen *screen);

// Gives a window its style sheet, on top of the game's font at a pixel size. Fonts of
// single controls go into the sheet too, since a sheet overrides setFont.
void setWindowStyle(QWidget *window, int pixelSize, const QString &sheet);

// Whether the character at `i` is a blank between two digits: it parts a number's digit
// groups ("3 000 000"), and a line breaks before the number rather than there.
bool groupBlank(const QString &text, qsizetype i);

// `text` as lines `width` wide wrap it: every blank between digit groups made non-breaking
// (U+00A0), so that the whole number goes to the next line. A number that with what clings to
// it ("3 000 000,") is wider than `width` keeps its blanks and breaks between its groups.
// Widths are fractional, as the line breaker has them.
QString wholeNumbers(const QString &text, const QFontMetricsF &fm, int width);

// The game's label of plain text. Wrapped, it draws and measures its text as `wholeNumbers`
// gives it at its width, so no line ends inside a number; text() stays the game's own.
// Otherwise it is a QLabel.
// A wrapped one with a number paints in its own palette: sheet :hover/:focus colours miss it.
class PlainLabel : public QLabel {
public:
    using QLabel::QLabel;
    // The text as drawn at the label's present width.
    QString shownText() const;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent *e) override;

private:
    // Whether it lays its text out itself: wrapped plain text holding a blank between digit
    // groups. Otherwise QLabel does.
    bool keepsNumbers() const;
    Qt::Alignment shownAlignment() const;
    // Where the text stands: the contents less the margin and the indent, as QLabel has it.
    QRect textRect() const { return textRectIn(contentsRect()); }
    QRect textRectIn(const QRect &contents) const;
    // The text as drawn in a text rect this wide.
    QString shownAt(int width) const;
    QSize sizeForWidth(int width) const;
};

// A label that shows plain text only (a PlainLabel).
QLabel *plainLabel(QWidget *parent, const QString &name, const QString &text = QString());

// A list that acts on the player's picks only. Qt makes a row current by itself (focus
// coming in by Tab, a refill): that picks nothing. Windows connect `picked` for a list whose
// row the player chooses, `playerSelected` for a list of several picks, never Qt's own
// change signals. (A combo box's pick is its `activated`.)
class PickList : public QListWidget {
    Q_OBJECT
public:
    explicit PickList(QWidget *parent = nullptr);
    // Whether the list is handling a click or a key of the player's.
    bool playerActing() const { return m_acting > 0; }

signals:
    // The player picked this row: clicked it, or moved to it or selected it with a key.
    void picked(int row);
    // The player changed which rows are selected.
    void playerSelected();

protected:
    void mousePressEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void mouseDoubleClickEvent(QMouseEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void inputMethodEvent(QInputMethodEvent *e) override;

private:
    template <class Handler>
    void act(Handler handler);
    void currentPicked();
    void clickedRow(QListWidgetItem *item);
    int m_acting = 0;
    int m_act = 0;            // counts the player's acts
    int m_pickedAct = -1;     // the act and row last reported
    int m_pickedRow = -1;
    int m_pressPicked = -1;   // the row the last mouse press picked
};

// A list of the game's: a click on its blank part or a Ctrl+click keeps the selection;
// only the window clears it.
class ListBox : public PickList {
public:
    using PickList::PickList;

protected:
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex &index,
                                                         const QEvent *event = nullptr) const override;
};

// Fills a list with these texts, nothing selected, when it does not hold them already
// (a list that holds them keeps its selection). Tells no one.
void syncItems(QListWidget *list, const QStringList &texts);
// The same for a combo box: refilled, quietly, only when its entries differ; the caller
// then sets the entry (or the text) to show.
void syncItems(QComboBox *box, const QStringList &texts);

// Refuses, as they are typed or pasted, the characters a saved text cannot hold ("^" and
// control characters). For every box whose text goes into a saved game.
void refuseUnsavable(QLineEdit *box);

// Tells the game whenever a window appears or disappears.
void reportVisibility(QWidget *window, core::Game &game, core::WindowId id);

// Pictures and labels that act as buttons. An entry is one or more controls (an icon and its
// caption): a left-button press on one of them, let go over one of the same entry's
// controls, carries the entry out once. A release anywhere else, a press on a disabled
// control and the second press of a double click do nothing; the controls' left-button
// presses and releases go no further.
class Clicks : public QObject {
public:
    Clicks(QObject *parent, std::function<void(int entry)> act);
    // Makes the control a part of the entry.
    void add(QWidget *control, int entry);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool over(int entry, QPoint global) const;
    std::function<void(int)> m_act;
    QHash<QObject *, int> m_entries;
    std::optional<int> m_pressed;
};

// A tab bar that sets its tabs in rows of a given length, of equal width; the row of the
// current tab stands next to the page, the others behind it, as the classic tabbed dialog
// draws them. The rows reach across the whole tab widget. For more tabs than one row can
// hold.
class RowTabBar : public QTabBar {
public:
    explicit RowTabBar(int perRow, QWidget *parent = nullptr);
    // Where tab i stands.
    QRect tabArea(int index) const;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;

private:
    int rows() const { return (count() + m_perRow - 1) / m_perRow; }
    // How many tabs row r holds: the last row may hold fewer.
    int inRow(int row) const { return std::min(m_perRow, count() - row * m_perRow); }
    int m_perRow;
};

// A tab widget with a RowTabBar.
class RowTabWidget : public QTabWidget {
public:
    explicit RowTabWidget(int perRow, QWidget *parent = nullptr);
    RowTabBar *rowBar() const { return static_cast<RowTabBar *>(tabBar()); }
};

} // namespace ui
