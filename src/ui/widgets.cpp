/*
 * Shared widget helpers for the game's windows: fonts and base style sheets, dialog placement on
 * screen, and labels that keep digit-grouped numbers whole when wrapping. There are also list and
 * combo refills without signals, a list that reports each player pick once, a tab bar laid out in
 * rows, and Clicks, which turns a left press and release on one entry into a single callback.
 * PlainLabel's sizing and painting share wholeNumbers and textRectIn, so a label measures its text
 * the same way it draws it. PickList's act counter ties its signals to single player actions.
 */
#include "widgets.h"

#include <QComboBox>
#include <QDialog>
#include <QScreen>
#include <QWindow>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QStyleOptionTab>
#include <QStylePainter>

#include "core/game.h"
#include "core/text.h"

#include <QEvent>
#include <QFontDatabase>
#include <QSignalBlocker>
#include <QValidator>

namespace ui {

QFont gameFont(int pixelSize, bool bold)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    return f;
}

void addGameFonts()
{
    // The function-local static runs the lambda only once, so the two bundled fonts are registered
    // at most once however often this is called; addApplicationFont's results are not checked.
    static const bool added = [] {
        for (const char *file : {":/fonts/ComicRelief-Regular.ttf", ":/fonts/ComicRelief-Bold.ttf"})
            QFontDatabase::addApplicationFont(QString::fromLatin1(file));
        return true;
    }();
    Q_UNUSED(added);
}

void setWindowStyle(QWidget *window, int pixelSize, const QString &sheet)
{
    window->setFont(gameFont(pixelSize));
    // The base rule gives every QWidget the same family and pixel size; the caller's rules come
    // after it and can override it.
    window->setStyleSheet(QStringLiteral("QWidget { font-family: \"DejaVu Sans\"; font-size: %1px; }")
                              .arg(pixelSize)
                          + sheet);
}

void setTitleBar(QWidget *window, const QString &title)
{
    // An empty title becomes a single space.
    window->setWindowTitle(title.isEmpty() ? QStringLiteral(" ") : title);
}

void execOver(QDialog *dialog, QWidget *caller)
{
    // winId() forces the native window to exist, so windowHandle() is non-null before the
    // transient parent is set and exec() runs.
    dialog->winId();
    if (caller && caller->windowHandle())
        dialog->windowHandle()->setTransientParent(caller->windowHandle());
    dialog->exec();
}

// Centres a rectangle of the given size on over. If the framed rectangle would overlap keepClear
// while starting above its top, the rectangle moves up so its frame ends just above keepClear.
// Finally it is clamped inside room minus the frame.
QRect placedOver(QSize size, const QRect &over, const QRect &keepClear, const QRect &room,
                 const QMargins &frame)
{
    QRect r(QPoint(0, 0), size);
    r.moveCenter(over.center());
    if (!keepClear.isEmpty() && r.marginsAdded(frame).intersects(keepClear) && r.top() < keepClear.top())
        r.moveBottom(keepClear.top() - 1 - frame.bottom());
    const QRect inside = room.marginsRemoved(frame);
    // With room 800 wide and no frame, a 100 px wide rectangle at left 750 is moved to 800 − 100 =
    // 700. When the rectangle is wider than the room, the max makes the left edge win; the top is
    // clamped the same way.
    r.moveLeft(std::max(inside.left(), std::min(r.left(), inside.right() + 1 - r.width())));
    r.moveTop(std::max(inside.top(), std::min(r.top(), inside.bottom() + 1 - r.height())));
    return r;
}

QMargins frameGuess(const QWidget *window)
{
    // A frameless window has no decoration to allow for; any other window gets the fixed
    // FrameGuess margins.
    return window->windowFlags().testFlag(Qt::FramelessWindowHint) ? QMargins() : FrameGuess;
}

void putAt(QWidget *window, const QRect &place)
{
    window->setGeometry(place);
}

void centreOnScreen(QWidget *window, const QScreen *screen)
{
    // Without a given screen the window's own screen is used, and with none at all nothing moves.
    if (!screen)
        screen = window->screen();
    if (!screen)
        return;
    const QRect room = screen->availableGeometry();
    // Centred on the screen's available area, with no region to keep clear and the same area as
    // bounds.
    putAt(window, placedOver(window->size(), room, QRect(), room, frameGuess(window)));
}

// True for a space with a digit on each side, as at index 2 of "12 345"; a space at either end of
// the text never counts.
bool groupBlank(const QString &text, qsizetype i)
{
    return i > 0 && i + 1 < text.size() && text.at(i) == QLatin1Char(' ') && text.at(i - 1).isDigit()
           && text.at(i + 1).isDigit();
}

// Words are runs of non-spaces in which a grouping space counts as part of the word. A word
// holding one has its spaces turned into no-break spaces when its width fits the line, so "1 000
// 000" stays on one line; a wider one is left breakable. The replacement has the same length as
// the word, so positions in out keep matching text.
QString wholeNumbers(const QString &text, const QFontMetricsF &fm, int width)
{
    QString out = text;
    // A word runs from one blank a line may break at to the next; one that holds a number's
    // groups is joined when it fits the line.
    const qsizetype n = text.size();
    qsizetype start = 0;
    while (start < n) {
        if (text.at(start).isSpace()) {
            ++start;
            continue;
        }
        qsizetype end = start;
        bool grouped = false;
        // The scan stops at the first space that is not a group blank, or at the end of the text.
        while (end < n && (!text.at(end).isSpace() || groupBlank(text, end))) {
            grouped = grouped || groupBlank(text, end);
            ++end;
        }
        if (grouped) {
            QString word = text.mid(start, end - start);
            word.replace(QLatin1Char(' '), QChar(QChar::Nbsp));
            if (fm.horizontalAdvance(word) <= width)
                out.replace(start, end - start, word);
        }
        start = end;
    }
    return out;
}

// Only word-wrapped plain text with no buddy and no text selection takes the custom path, and only
// when it holds a group blank. Every other label falls back to QLabel's own code.
bool PlainLabel::keepsNumbers() const
{
    if (!wordWrap() || textFormat() != Qt::PlainText || buddy()
        || (textInteractionFlags() & (Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard)))
        return false;
    const QString t = text();
    for (qsizetype i = 1; i + 1 < t.size(); ++i)
        if (groupBlank(t, i))
            return true;
    return false;
}

Qt::Alignment PlainLabel::shownAlignment() const
{
    return QStyle::visualAlignment(text().isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight, alignment());
}

QRect PlainLabel::textRectIn(const QRect &contents) const
{
    // The margin comes off all four sides, then the indent comes off the sides the alignment
    // names.
    QRect r = contents.adjusted(margin(), margin(), -margin(), -margin());
    const Qt::Alignment align = shownAlignment();
    int m = indent();
    // A negative indent on a framed label becomes half an x's advance minus the margin, while
    // sizeForWidth counts a whole x minus twice the margin. An unframed label gets no indent.
    if (m < 0 && frameWidth())
        m = fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 - margin();
    if (m > 0) {
        if (align & Qt::AlignLeft)
            r.setLeft(r.left() + m);
        if (align & Qt::AlignRight)
            r.setRight(r.right() - m);
        if (align & Qt::AlignTop)
            r.setTop(r.top() + m);
        if (align & Qt::AlignBottom)
            r.setBottom(r.bottom() - m);
    }
    return r;
}

QString PlainLabel::shownAt(int width) const
{
    return wholeNumbers(text(), QFontMetricsF(font()), width);
}

QString PlainLabel::shownText() const
{
    // Joins numbers for the width the text is actually drawn in; other labels show their text
    // unchanged.
    return keepsNumbers() ? shownAt(textRect().width()) : text();
}

// QLabel's measure of a text label, made on the text as drawn.
QSize PlainLabel::sizeForWidth(int width) const
{
    // The width asked for is never below the label's minimum width.
    if (minimumWidth() > 0)
        width = std::max(width, minimumWidth());
    const QMargins cm = contentsMargins();
    const QFontMetrics fm = fontMetrics();
    const Qt::Alignment align = shownAlignment();
    int hextra = 2 * margin();
    int vextra = hextra;
    int m = indent();
    if (m < 0 && frameWidth())
        m = fm.horizontalAdvance(QLatin1Char('x')) - margin() * 2;
    if (m > 0) {
        if (align & (Qt::AlignLeft | Qt::AlignRight))
            hextra += m;
        if (align & (Qt::AlignTop | Qt::AlignBottom))
            vextra += m;
    }
    // Centring left out: only the size counts.
    const int flags = int(align & ~(Qt::AlignVCenter | Qt::AlignHCenter)) | Qt::TextWordWrap | Qt::TextExpandTabs;
    // A negative width asks for a natural size. It starts from 80 average characters, capped at
    // maximumWidth; with 7 px characters that is 560 px before the extras are taken off.
    const bool tryWidth = width < 0;
    if (tryWidth)
        width = std::min(fm.averageCharWidth() * 80, maximumWidth());
    width -= hextra + cm.left() + cm.right();
    // Laid out at QLabel's measuring width w, the numbers joined as they are drawn in a label
    // of that width, whose text rect may be wider.
    auto bounds = [&](int w) {
        // drawn is the text rect's width in a label of this measuring width, so numbers are joined
        // for the width at which paintEvent will join them.
        const int drawn = textRectIn(QRect(0, 0, w + hextra, 2000)).width();
        return fm.boundingRect(0, 0, w, 2000, flags, shownAt(drawn));
    };
    QRect br = bounds(width);
    // A result under four lines but wider than half the width is retried at half. A result under
    // two lines but wider than a quarter is then retried at a quarter, so short texts do not
    // stretch to the full width.
    if (tryWidth && br.height() < 4 * fm.lineSpacing() && br.width() > width / 2)
        br = bounds(width / 2);
    if (tryWidth && br.height() < 2 * fm.lineSpacing() && br.width() > width / 4)
        br = bounds(width / 4);
    // Margins, indent and contents margins are added back, and the result never falls below
    // minimumSize.
    return QSize(br.width() + hextra + cm.left() + cm.right(), br.height() + vextra + cm.top() + cm.bottom())
        .expandedTo(minimumSize());
}

QSize PlainLabel::sizeHint() const
{
    if (!keepsNumbers())
        return QLabel::sizeHint();
    // Polishing first applies any style-sheet font before fontMetrics is read.
    ensurePolished();
    return sizeForWidth(-1);
}

QSize PlainLabel::minimumSizeHint() const
{
    if (!keepsNumbers())
        return QLabel::minimumSizeHint();
    ensurePolished();
    // sizeForWidth(0) lays out each word on its own line, which gives the widest word's width.
    // QWIDGETSIZE_MAX lays out the shortest text, one line where possible.
    const QSize hint = sizeForWidth(-1);
    // One line's height at most, the widest word's width (a number too long for it breaks).
    return QSize(sizeForWidth(0).width(), std::min(hint.height(), sizeForWidth(QWIDGETSIZE_MAX).height()));
}

int PlainLabel::heightForWidth(int width) const
{
    return keepsNumbers() ? sizeForWidth(width).height() : QLabel::heightForWidth(width);
}

void PlainLabel::paintEvent(QPaintEvent *e)
{
    if (!keepsNumbers()) {
        QLabel::paintEvent(e);
        return;
    }
    QPainter painter(this);
    drawFrame(&painter);
    QStyleOption opt;
    opt.initFrom(this);
    // textRect is the width that shownAt joins for, the same one sizeForWidth derives through
    // textRectIn.
    const QRect r = textRect();
    const int flags = int(shownAlignment()) | Qt::TextWordWrap | Qt::TextExpandTabs
                      | (text().isRightToLeft() ? Qt::TextForceRightToLeft : Qt::TextForceLeftToRight);
    // Drawn with the joined text and the label's palette and enabled state, so the painting
    // matches the measure.
    style()->drawItemText(&painter, r, flags, opt.palette, isEnabled(), shownAt(r.width()), foregroundRole());
}

QLabel *plainLabel(QWidget *parent, const QString &name, const QString &text)
{
    QLabel *l = make<PlainLabel>(parent, name, text);
    // Plain text shows markup as written and lets keepsNumbers apply once the label wraps.
    l->setTextFormat(Qt::PlainText);
    return l;
}

// Refills only when the texts differ, with signals blocked, and afterwards leaves no row current.
// An identical list keeps its current row and selection.
void syncItems(QListWidget *list, const QStringList &texts)
{
    QStringList listed;
    for (int i = 0; i < list->count(); ++i)
        listed << list->item(i)->text();
    if (listed == texts)
        return;
    const QSignalBlocker quiet(list);
    list->clear();
    list->addItems(texts);
    list->setCurrentRow(-1);
}

void syncItems(QComboBox *box, const QStringList &texts)
{
    QStringList listed;
    for (int i = 0; i < box->count(); ++i)
        listed << box->itemText(i);
    if (listed == texts)
        return;
    // Blocked signals keep the refill from running the box's index handlers, even though adding
    // items to the emptied box makes index 0 current.
    const QSignalBlocker quiet(box);
    box->clear();
    box->addItems(texts);
}

// currentRowChanged and itemSelectionChanged both run currentPicked, which emits picked at most
// once per act. itemClicked covers a click on a row that was already current, which changes
// neither of them.
PickList::PickList(QWidget *parent) : QListWidget(parent)
{
    connect(this, &QListWidget::currentRowChanged, this, &PickList::currentPicked);
    connect(this, &QListWidget::itemSelectionChanged, this, [this] {
        if (playerActing())
            emit playerSelected();
        currentPicked();
    });
    connect(this, &QListWidget::itemClicked, this, &PickList::clickedRow);
}

template <class Handler>
void PickList::act(Handler handler)
{
    // Nested acts share one number: m_act only advances when no act is running, and m_acting
    // counts the depth, so every signal raised inside one player event belongs to one act.
    if (m_acting == 0)
        ++m_act;
    ++m_acting;
    handler();
    --m_acting;
}

void PickList::mousePressEvent(QMouseEvent *e)
{
    // Notes whether the press itself picked a row in this act, so the itemClicked that follows on
    // release does not pick it a second time.
    m_pressPicked = -1;
    act([&] { QListWidget::mousePressEvent(e); });
    if (m_pickedAct == m_act)
        m_pressPicked = m_pickedRow;
}
void PickList::mouseMoveEvent(QMouseEvent *e) { act([&] { QListWidget::mouseMoveEvent(e); }); }
void PickList::mouseReleaseEvent(QMouseEvent *e) { act([&] { QListWidget::mouseReleaseEvent(e); }); }
void PickList::mouseDoubleClickEvent(QMouseEvent *e) { act([&] { QListWidget::mouseDoubleClickEvent(e); }); }
// Home, End, the arrows and the page keys pick the row they name, whatever row was current.
// Qt takes every key to the first row when none is current, and picks nothing when the key
// names the current row.
void PickList::keyPressEvent(QKeyEvent *e)
{
    act([&] {
        std::optional<CursorAction> move;
        switch (e->key()) {
        case Qt::Key_Home: move = MoveHome; break;
        case Qt::Key_End: move = MoveEnd; break;
        case Qt::Key_Up: move = MoveUp; break;
        case Qt::Key_Down: move = MoveDown; break;
        case Qt::Key_PageUp: move = MovePageUp; break;
        case Qt::Key_PageDown: move = MovePageDown; break;
        default: break;
        }
        if (!move || count() == 0) {
            QListWidget::keyPressEvent(e);
            return;
        }
        QModelIndex target;
        if (!currentIndex().isValid()) {
            // Before the first row: End goes to the last, a page down counts from the first,
            // every other key names the first.
            const QModelIndex first = model()->index(0, 0, rootIndex());
            target = first;
            if (*move == MoveEnd || *move == MovePageDown) {
                // NoUpdate makes row 0 current without selecting it, so moveCursor counts End or a
                // page down from there.
                selectionModel()->setCurrentIndex(first, QItemSelectionModel::NoUpdate);
                target = moveCursor(*move, e->modifiers());
            }
        } else {
            target = moveCursor(*move, e->modifiers());
            // Qt's own handling runs unless the key lands on the current row while that row is
            // unselected; only that case is picked here.
            if (target != currentIndex() || selectionModel()->isSelected(target)) {
                QListWidget::keyPressEvent(e);
                return;
            }
        }
        // A move that finds no row leaves everything as it was.
        if (!target.isValid())
            return;
        // selectionCommand decides, from the key and its modifiers, how the target row is
        // selected.
        selectionModel()->setCurrentIndex(target, selectionCommand(target, e));
        scrollTo(target);
        e->accept();
    });
}
void PickList::inputMethodEvent(QInputMethodEvent *e) { act([&] { QListWidget::inputMethodEvent(e); }); }

// The current row, once per act, when the player's act leaves it selected.
void PickList::currentPicked()
{
    const QListWidgetItem *current = currentItem();
    // Nothing is reported outside a player act, or when the current row is missing or unselected.
    if (!playerActing() || !current || !current->isSelected())
        return;
    const int row = this->row(current);
    // The same row in the same act has already been reported by the other signal.
    if (m_pickedAct == m_act && m_pickedRow == row)
        return;
    m_pickedAct = m_act;
    m_pickedRow = row;
    emit picked(row);
}

// A click picks its row, the current one too, unless its press has just picked it.
void PickList::clickedRow(QListWidgetItem *item)
{
    const int row = this->row(item);
    // The press's record is used once and cleared, so a later click on the same row picks it
    // again.
    const bool pickedByPress = row == m_pressPicked;
    m_pressPicked = -1;
    if (pickedByPress)
        return;
    m_pickedAct = m_act;
    m_pickedRow = row;
    emit picked(row);
}

QItemSelectionModel::SelectionFlags ListBox::selectionCommand(const QModelIndex &index,
                                                              const QEvent *event) const
{
    // An invalid index, such as a click below the last row, changes nothing.
    if (!index.isValid())
        return QItemSelectionModel::NoUpdate;
    const QItemSelectionModel::SelectionFlags f = QListWidget::selectionCommand(index, event);
    // Deselect and toggle commands become NoUpdate, so a click or Ctrl-click never clears a
    // selected row.
    if (f & (QItemSelectionModel::Deselect | QItemSelectionModel::Toggle))
        return QItemSelectionModel::NoUpdate;
    return f;
}

namespace {

class SavableValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString &input, int &) const override
    {
        // Returning Invalid makes the line edit refuse the whole keystroke or paste, rather than
        // accept it partly.
        return core::savableText(input) ? Acceptable : Invalid;
    }
};

} // namespace

void refuseUnsavable(QLineEdit *box) { box->setValidator(new SavableValidator(box)); }

namespace {

class VisibilityReporter : public QObject {
public:
    VisibilityReporter(QWidget *window, core::Game &game, core::WindowId id)
        : QObject(window), m_game(game), m_id(id)
    {
    }

protected:
    bool eventFilter(QObject *, QEvent *e) override
    {
        // Only Show and Hide events the program causes itself reach the core; ones the window
        // system sends on its own are skipped. The event is never consumed.
        if (!e->spontaneous() && (e->type() == QEvent::Show || e->type() == QEvent::Hide))
            m_game.setVisible(m_id, e->type() == QEvent::Show);
        return false;
    }

private:
    core::Game &m_game;
    core::WindowId m_id;
};

} // namespace

void reportVisibility(QWidget *window, core::Game &game, core::WindowId id)
{
    // The reporter is a child of the window, so it is destroyed with it.
    window->installEventFilter(new VisibilityReporter(window, game, id));
}

// perRow is at least 1, so the divisions by m_perRow below never divide by zero.
RowTabBar::RowTabBar(int perRow, QWidget *parent) : QTabBar(parent), m_perRow(std::max(1, perRow))
{
    setUsesScrollButtons(false);
    setElideMode(Qt::ElideNone);
    setExpanding(false);
    setDrawBase(false);
}

QRect RowTabBar::tabArea(int index) const
{
    if (index < 0 || index >= count())
        return QRect();
    const int all = rows();
    const int row = index / m_perRow;
    // With no current tab, front is the last row, so every row keeps its own line.
    const int front = currentIndex() < 0 ? all - 1 : currentIndex() / m_perRow;
    // The current tab's row comes last, next to the page; the others keep their order.
    const int line = row == front ? all - 1 : (row < front ? row : row - 1);
    const int k = index - row * m_perRow;
    // All rows take tab 0's hinted height.
    const int h = QTabBar::tabSizeHint(0).height();
    const int w = width() / inRow(row);
    const int x = k * w;
    // Tabs share the bar's width evenly, and the last one in a row takes the rest: at 301 px with
    // three tabs, the widths are 100, 100 and 101.
    return QRect(x, line * h, k == inRow(row) - 1 ? width() - x : w, h);
}

QSize RowTabBar::sizeHint() const
{
    // The rows stand across the whole width of their tab widget.
    QSize hint = minimumSizeHint();
    if (const auto *tabs = qobject_cast<const QTabWidget *>(parentWidget()))
        hint.setWidth(std::max(hint.width(), tabs->width()));
    return hint;
}

// The width is the widest row's sum of hinted tab widths, and the height is one tab height per
// row.
QSize RowTabBar::minimumSizeHint() const
{
    if (count() == 0)
        return QTabBar::minimumSizeHint();
    int widest = 0;
    for (int row = 0; row < rows(); ++row) {
        int sum = 0;
        for (int i = row * m_perRow; i < row * m_perRow + inRow(row); ++i)
            sum += QTabBar::tabSizeHint(i).width();
        widest = std::max(widest, sum);
    }
    return QSize(widest, rows() * QTabBar::tabSizeHint(0).height());
}

void RowTabBar::paintEvent(QPaintEvent *)
{
    QStylePainter p(this);
    const int current = currentIndex();
    const int front = current < 0 ? -1 : current / m_perRow;
    auto draw = [&](int i) {
        QStyleOptionTab opt;
        initStyleOption(&opt, i);
        opt.rect = tabArea(i);
        // Hover is cleared, so no tab is drawn as hovered.
        opt.state &= ~QStyle::State_MouseOver;
        const int row = i / m_perRow;
        const int k = i - row * m_perRow;
        const int length = inRow(row);
        opt.position = length == 1 ? QStyleOptionTab::OnlyOneTab
                       : k == 0    ? QStyleOptionTab::Beginning
                       : k == length - 1 ? QStyleOptionTab::End
                                         : QStyleOptionTab::Middle;
        opt.selectedPosition = QStyleOptionTab::NotAdjacent;
        // Only neighbours in the current tab's row are marked as adjacent to the selected tab.
        if (row == front && i == current - 1)
            opt.selectedPosition = QStyleOptionTab::NextIsSelected;
        else if (row == front && i == current + 1)
            opt.selectedPosition = QStyleOptionTab::PreviousIsSelected;
        p.drawControl(QStyle::CE_TabBarTabShape, opt);
        // The label, with less room around it than the style leaves, so that a row's tabs
        // hold theirs.
        const QSize icon = opt.icon.isNull() ? QSize() : opt.iconSize;
        const int gap = icon.isEmpty() ? 0 : 4;
        const int whole = icon.width() + gap + fontMetrics().horizontalAdvance(opt.text);
        // The icon and text are centred as a unit, at least 2 px from the tab's left; tabs other
        // than the current one sit 1 px lower.
        int x = opt.rect.x() + std::max(2, (opt.rect.width() - whole) / 2);
        const int middle = opt.rect.center().y() + (i == current ? 0 : 1);
        if (!icon.isEmpty()) {
            const QIcon::Mode mode = isTabEnabled(i) ? QIcon::Normal : QIcon::Disabled;
            p.drawPixmap(x, middle - icon.height() / 2, opt.icon.pixmap(icon, devicePixelRatio(), mode));
            x += icon.width() + gap;
        }
        const QRect text(x, middle - opt.rect.height() / 2, opt.rect.right() - x, opt.rect.height());
        style()->drawItemText(&p, text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, opt.palette,
                              isTabEnabled(i), opt.text, QPalette::WindowText);
    };
    // The current tab is drawn last, so its shape lies over its neighbours.
    for (int i = 0; i < count(); ++i)
        if (i != current)
            draw(i);
    if (current >= 0)
        draw(current);
}

void RowTabBar::mousePressEvent(QMouseEvent *e)
{
    // Any button other than the left one is ignored and left for the parent.
    if (e->button() != Qt::LeftButton) {
        e->ignore();
        return;
    }
    // The first enabled tab under the point becomes current. The press is accepted even when it
    // lands on no tab.
    for (int i = 0; i < count(); ++i)
        if (isTabEnabled(i) && tabArea(i).contains(e->position().toPoint())) {
            setCurrentIndex(i);
            break;
        }
    e->accept();
}

// No dragging of tabs and no press-and-slide between them.
void RowTabBar::mouseMoveEvent(QMouseEvent *e) { e->accept(); }
void RowTabBar::mouseReleaseEvent(QMouseEvent *e) { e->accept(); }

RowTabWidget::RowTabWidget(int perRow, QWidget *parent) : QTabWidget(parent)
{
    // The tab widget takes ownership of the new bar.
    setTabBar(new RowTabBar(perRow, this));
}

// --- Clicks ----------------------------------------------------------------------------------------

Clicks::Clicks(QObject *parent, std::function<void(int)> act) : QObject(parent), m_act(std::move(act)) {}

void Clicks::add(QWidget *control, int entry)
{
    // Several controls may share one entry. Destroyed controls drop out of the map, so no stale
    // pointer is left in it.
    m_entries.insert(control, entry);
    control->installEventFilter(this);
    connect(control, &QObject::destroyed, this, [this](QObject *o) { m_entries.remove(o); });
}

// Any visible, enabled control of the entry under the global point counts, so a press on the icon
// released over its caption still acts.
bool Clicks::over(int entry, QPoint global) const
{
    for (auto it = m_entries.cbegin(); it != m_entries.cend(); ++it) {
        auto *w = static_cast<QWidget *>(it.key());
        if (it.value() == entry && w->isVisibleTo(w->window()) && w->isEnabled()
            && w->rect().contains(w->mapFromGlobal(global)))
            return true;
    }
    return false;
}

bool Clicks::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type t = event->type();
    // Only press, release and double-click events are handled; every other type passes on.
    if (t != QEvent::MouseButtonPress && t != QEvent::MouseButtonRelease && t != QEvent::MouseButtonDblClick)
        return false;
    const auto it = m_entries.constFind(watched);
    auto *e = static_cast<QMouseEvent *>(event);
    // Unregistered objects and buttons other than the left one pass on untouched.
    if (it == m_entries.cend() || e->button() != Qt::LeftButton)
        return false;
    const int entry = it.value();
    if (t == QEvent::MouseButtonPress) {
        // A press arms its entry only on an enabled control; any press first clears the previous
        // one.
        m_pressed.reset();
        if (static_cast<QWidget *>(watched)->isEnabled())
            m_pressed = entry;
    } else if (t == QEvent::MouseButtonDblClick) {
        // A double-click disarms the entry, so its second release does nothing and a double-click
        // acts only once.
        m_pressed.reset();
    } else if (std::exchange(m_pressed, std::nullopt) == entry && over(entry, e->globalPosition().toPoint())) {
        m_act(entry);
    }
    return true;
}

} // namespace ui
