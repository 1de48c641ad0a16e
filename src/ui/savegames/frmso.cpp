/*
 * Builds the save and load dialog in code and keeps it as a view of the game's save rules. Every
 * player action goes to m_game.saves(). Every Game::changed redraws the names, locks, highlight,
 * chosen slot and action caption from saves().dialog(). The dialog finishes itself only in
 * refresh, once the rules report it closed. When the player's hand moves focus into a name box, it
 * is reported as focusSlot. Focus the dialog moves itself is marked by m_focusing and is not
 * reported.
 */
#include "frmso.h"

#include "../art.h"
#include "../widgets.h"
#include "core/game.h"
#include "core/savegames/saves.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace ui {

FrmSO::FrmSO(core::Game &game, QWidget *parent) : QDialog(parent), m_game(game)
{
    setObjectName(QStringLiteral("frmSO"));
    setWindowTitle(QStringLiteral("Шпындрик 2005"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setModal(true);
    setFixedSize(420, 178);
    setWindowStyle(this, 12, QStringLiteral(
        "#frmSO { background: #D4D0C8; border: 1px solid; border-color: #ffffff #404040 #404040 #ffffff; }"
        "#lblG { background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #0a246a, stop:1 #3a6ea5);"
        " color: white; font-weight: bold; }"
        "QLineEdit { background: white; border: 1px solid; border-color: #808080 #ffffff #ffffff #808080;"
        " padding: 1px 3px; }"
        "#frmSO > QPushButton { font-family: \"Comic Relief\"; font-size: 14px; font-weight: bold; }"));

    lblG = plainLabel(this, QStringLiteral("lblG"));
    lblG->setGeometry(2, 2, 416, 22);
    lblG->setAlignment(Qt::AlignCenter);

    m_group = new QButtonGroup(this);
    for (int i = 0; i < 6; ++i) {
        // Slots 0 to 2 form the left column at x 16 and slots 3 to 5 the right one at x 216. For
        // example, slot 4 sits at x 216, y 38 + 32*1 = 70.
        const int left = i < 3 ? 16 : 216;
        const int top = 38 + 32 * (i % 3);
        optSlot[size_t(i)] = make<QRadioButton>(this, item("optSlot", i));
        optSlot[size_t(i)]->setGeometry(left, top + 2, 20, 20);
        m_group->addButton(optSlot[size_t(i)], i);
        QLineEdit *box = make<QLineEdit>(this, item("txtSlot", i));
        box->setGeometry(left + 24, top, 164, 24);
        box->setMaxLength(core::saves::MaxNameLength);
        refuseUnsavable(box);
        box->installEventFilter(this);
        txtSlot[size_t(i)] = box;
        connect(optSlot[size_t(i)], &QRadioButton::clicked, this, [this, i] { optSlotClick(i); });
        // textEdited fires for the player's typing, not for setText in refresh. When editSlot
        // refuses the text, refresh writes the stored names back over it.
        connect(box, &QLineEdit::textEdited, this, [this, i](const QString &text) {
            if (!m_game.saves().editSlot(i, text))
                refresh();
        });
    }

    cmdSO = make<QPushButton>(this, QStringLiteral("cmdSO"));
    cmdKill = make<QPushButton>(this, QStringLiteral("cmdKill"), QStringLiteral("Удалить"));
    cmdCancel = make<QPushButton>(this, QStringLiteral("cmdCancel"), QStringLiteral("Отмена"));
    int left = 100;
    for (QPushButton *b : {cmdSO, cmdKill, cmdCancel}) {
        b->setGeometry(left, 138, 100, 28);
        // With no default or auto-default button, Enter in a name box presses nothing.
        b->setAutoDefault(false);
        b->setDefault(false);
        left += 106;
    }

    setGameCursor(this, QStringLiteral("Pointer"));
    for (QWidget *w : std::initializer_list<QWidget *>{cmdSO, cmdKill, cmdCancel})
        setGameCursor(w, QStringLiteral("Point"));

    connect(cmdSO, &QPushButton::clicked, this, [this] { m_game.saves().action(); });
    connect(cmdKill, &QPushButton::clicked, this, [this] { m_game.saves().kill(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { m_game.saves().cancel(); });
    connect(&m_game, &core::Game::changed, this, &FrmSO::refresh);
    refresh();
}

void FrmSO::refresh()
{
    const core::SaveDialog &d = m_game.saves().dialog();
    lblG->setText(d.title);
    cmdSO->setText(core::SaveGames::actionCaption(d.mode));
    for (int i = 0; i < 6; ++i) {
        QLineEdit *box = txtSlot[size_t(i)];
        // Writing only a changed name keeps the caret where the player is typing.
        if (box->text() != d.names[size_t(i)])
            box->setText(d.names[size_t(i)]);
        box->setReadOnly(d.locked[size_t(i)]);
        QPalette p = box->palette();
        // The highlighted slot's name is drawn in dark red and the others in black; a highlighted
        // value outside 0 to 5 leaves every name black.
        p.setColor(QPalette::Text, i == d.highlighted ? QColor(192, 0, 0) : QColor(Qt::black));
        box->setPalette(p);
    }
    // No option is selected when the rules hold none.
    m_group->setExclusive(false);
    for (int i = 0; i < 6; ++i)
        optSlot[size_t(i)]->setChecked(i == d.selected);
    m_group->setExclusive(true);
    // Only a visible dialog is finished, so a refresh while it is hidden never calls done.
    if (!d.open && isVisible())
        done(QDialog::Accepted);
}

void FrmSO::optSlotClick(int index)
{
    m_game.saves().clickSlot(index);
    if (isVisible()) {
        // m_focusing marks this focus move as the dialog's own, so eventFilter does not report it
        // as the player's.
        m_focusing = true;
        txtSlot[size_t(index)]->setFocus(Qt::OtherFocusReason);
        m_focusing = false;
    }
}

bool FrmSO::eventFilter(QObject *watched, QEvent *e)
{
    if (e->type() == QEvent::FocusIn && !m_focusing) {
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(e)->reason();
        // Only mouse, Tab, Backtab and shortcut focus count as the player's. OtherFocusReason,
        // which restFocus and optSlotClick use, is not reported.
        const bool player = reason == Qt::MouseFocusReason || reason == Qt::TabFocusReason
                            || reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason;
        for (int i = 0; i < 6 && player; ++i)
            if (watched == txtSlot[size_t(i)])
                m_game.saves().focusSlot(i);
    }
    return QDialog::eventFilter(watched, e);
}

void FrmSO::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    // A spontaneous show comes from the window system. Only a show started by the program counts
    // as opening the dialog and resets the focus.
    if (!e->spontaneous()) {
        m_game.saves().activated();
        restFocus();
    }
    // refresh runs on every show, spontaneous or not.
    refresh();
}

void FrmSO::restFocus()
{
    const int selected = m_game.saves().dialog().selected;
    QWidget *rest = cmdSO;
    // If selected is -1 or beyond the six options, the focus stays on the action button.
    if (selected >= 0 && selected < int(optSlot.size()))
        rest = optSlot[size_t(selected)];
    rest->setFocus(Qt::OtherFocusReason);
}

// reject does not close the dialog; it goes only when refresh finds that the rules report it
// closed.
void FrmSO::reject() { m_game.saves().cancel(); }

void FrmSO::closeEvent(QCloseEvent *e)
{
    // The close is refused, so the window stays until the rules close it through refresh.
    e->ignore();
    m_game.saves().cancel();
}

} // namespace ui
