#include "gamebox.h"

#include "art.h"
#include "core/platform.h"
#include "widgets.h"

#include <QApplication>
#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

namespace ui {

namespace {

constexpr int IconSize = 32;
constexpr int ButtonWidth = 75;
// An answer field holds this many of the widest letters whole (a nick, a mail address).
constexpr int FieldLetters = 24;

} // namespace

GameBox::GameBox(QWidget *owner, const QString &title, const QString &text, int icon)
    : QDialog(owner), m_source(text)
{
    setTitleBar(this, title);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    // A box takes the style sheet of the window it stands over; its text keeps one font.
    setStyleSheet(QStringLiteral("QWidget { font-family: \"DejaVu Sans\"; font-size: 12px; }"));
    setGameCursor(this, QStringLiteral("Pointer"));

    auto *outer = new QVBoxLayout(this);
    outer->setSizeConstraint(QLayout::SetFixedSize);
    outer->setContentsMargins(12, 12, 12, 12);
    outer->setSpacing(14);
    auto *top = new QHBoxLayout;
    top->setSpacing(12);
    outer->addLayout(top);
    if (const QString name = iconName(icon); !name.isEmpty()) {
        m_icon = new QLabel(this);
        m_icon->setObjectName(QStringLiteral("boxIcon"));
        m_icon->setFixedSize(IconSize, IconSize);
        setPicture(m_icon, name);
        top->addWidget(m_icon, 0, Qt::AlignTop);
    }
    m_column = new QVBoxLayout;
    m_column->setSpacing(8);
    top->addLayout(m_column, 1);
    m_text = new QLabel(this);
    m_text->setObjectName(QStringLiteral("boxText"));
    m_text->setTextFormat(Qt::PlainText);
    m_text->setText(text);
    m_text->setTextInteractionFlags(Qt::NoTextInteraction);
    m_column->addWidget(m_text, 0, Qt::AlignLeft | Qt::AlignVCenter);
    m_buttons = new QHBoxLayout;
    m_buttons->setSpacing(8);
    m_buttons->addStretch(1);
    m_buttons->addStretch(1);
    outer->addLayout(m_buttons);
    // Keeps the box as wide as its title bar needs; empty, it adds no spacing.
    m_titleRoom = new QSpacerItem(0, 0, QSizePolicy::Fixed, QSizePolicy::Fixed);
    outer->addItem(m_titleRoom);
}

QString GameBox::iconName(int icon)
{
    switch (icon & 0x70) {
    case core::mb::Critical: return QStringLiteral("BoxCritical");
    case core::mb::Question: return QStringLiteral("BoxQuestion");
    case core::mb::Exclamation: return QStringLiteral("BoxExclamation");
    case core::mb::Information: return QStringLiteral("BoxInformation");
    default: return QString();
    }
}

QPushButton *GameBox::addButton(const QString &caption, int answer)
{
    auto *b = new QPushButton(caption, this);
    b->setObjectName(QStringLiteral("boxButton(%1)").arg(m_buttonList.size()));
    b->setMinimumWidth(ButtonWidth);
    m_buttons->insertWidget(m_buttons->count() - 1, b);
    m_buttonList << b;
    connect(b, &QPushButton::clicked, this, [this, answer] {
        m_answer = answer;
        if (m_field && answer == m_escape)
            QDialog::reject();
        else
            QDialog::accept();
    });
    return b;
}

void GameBox::setDefaultButton(QPushButton *b)
{
    for (QPushButton *other : std::as_const(m_buttonList))
        other->setDefault(other == b);
    if (!m_field)
        b->setFocus();
}

QLineEdit *GameBox::addField(const QString &initial)
{
    m_field = new QLineEdit(this);
    m_field->setObjectName(QStringLiteral("boxField"));
    m_field->setText(initial);
    m_field->selectAll();
    m_field->setFocus();
    m_column->addWidget(m_field);
    return m_field;
}

void GameBox::setEscapeAnswer(int answer)
{
    m_escape = answer;
    // With nothing to answer, the box asks for a title bar without a close function: the
    // close hint cleared alone leaves an X11 window manager free to offer every function.
    Qt::WindowFlags flags = windowFlags();
    if (answer == NoEscape)
        flags = (flags | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
                & ~(Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint);
    else
        flags = (flags & ~Qt::CustomizeWindowHint) | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                | Qt::WindowCloseButtonHint;
    setWindowFlags(flags);
}

void GameBox::reject()
{
    // A Yes/No box waits for one of its buttons, as Esc and the close box answer nothing.
    if (m_escape == NoEscape)
        return;
    m_answer = m_escape;
    QDialog::reject();
}

int GameBox::titleBarWidth(const QString &title)
{
    QFont font = QApplication::font("QMdiSubWindowTitleBar");
    font.setBold(true);
    return QFontMetrics(font).horizontalAdvance(title) + TitleBarAllowance;
}

QString GameBox::wrapped(const QString &text, const QFontMetrics &fm, int width)
{
    QStringList out;
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        QString rest = line;
        while (fm.horizontalAdvance(rest) > width) {
            // The longest start of the rest that fits, at least one letter.
            int fits = 1;
            while (fits < rest.size() && fm.horizontalAdvance(rest.left(fits + 1)) <= width)
                ++fits;
            if (fits < rest.size() && rest.at(fits).isLowSurrogate() && fits > 1)
                --fits;
            // Broken at its last blank past the leading ones, else inside the word. A blank
            // between two digits parts a number's digit groups ("2 000 000"): the line
            // breaks before the number, and inside it only when the number is longer than
            // a line.
            int lead = 0;
            while (lead < rest.size() && rest.at(lead) == QLatin1Char(' '))
                ++lead;
            int cut = 0;
            int group = 0;   // the last blank between digit groups that fits
            for (int i = fits; i > lead && !cut; --i) {
                if (rest.at(i) != QLatin1Char(' '))
                    continue;
                if (groupBlank(rest, i))
                    group = group ? group : i;
                else
                    cut = i;
            }
            if (!cut)
                cut = group ? group : fits;
            QString head = rest.left(cut);
            while (head.size() > lead && head.endsWith(QLatin1Char(' ')))
                head.chop(1);
            out << head;
            rest = rest.mid(cut);
            while (rest.startsWith(QLatin1Char(' ')))
                rest.remove(0, 1);
            if (rest.isEmpty())
                break;
        }
        if (!rest.isEmpty() || line.isEmpty())
            out << rest;
    }
    return out.join(QLatin1Char('\n'));
}

void GameBox::fit()
{
    ensurePolished();
    m_text->ensurePolished();
    const QScreen *screen = parentWidget() ? parentWidget()->screen() : this->screen();
    if (!screen)
        screen = QApplication::primaryScreen();
    const QRect room = screen ? screen->availableGeometry().marginsRemoved(FrameGuess) : QRect(0, 0, 800, 560);
    const QMargins m = layout()->contentsMargins();
    const int beside = m_icon ? IconSize + 12 : 0;
    // A box takes at most three quarters of the screen's width, so a paragraph reads as one.
    const int boxRoom = std::min(room.width() - m.left() - m.right(), room.width() * 3 / 4);
    const int textRoom = std::max(IconSize, boxRoom - beside);
    const QFontMetrics fm = m_text->fontMetrics();
    m_text->setText(wrapped(m_source, fm, textRoom));
    // Wide enough for each line with its blanks, which the label's own measure leaves out.
    int widest = 0;
    for (const QString &line : m_text->text().split(QLatin1Char('\n')))
        widest = std::max(widest, fm.horizontalAdvance(line));
    m_text->setMinimumWidth(std::min(widest, textRoom));
    // As wide as the title bar needs, past the text's three quarters if need be.
    m_titleRoom->changeSize(std::min(titleBarWidth(windowTitle()), room.width()) - m.left() - m.right(), 0,
                            QSizePolicy::Fixed, QSizePolicy::Fixed);
    layout()->invalidate();
    if (m_field) {
        // The field's frame and margins take a few pixels either side of the text.
        const QFontMetrics ffm = m_field->fontMetrics();
        const int want = std::max(ffm.horizontalAdvance(QString(FieldLetters, QChar(0x0428))),
                                  ffm.horizontalAdvance(m_field->text()));
        m_field->setMinimumWidth(std::min(textRoom, want + 12));
    }
    adjustSize();

    // Over the middle of the window it belongs to, inside the screen's available area.
    const QWidget *over = parentWidget() ? parentWidget()->window() : nullptr;
    QPoint centre = over && over->isVisible() ? over->frameGeometry().center() : room.center();
    QRect r(QPoint(0, 0), size());
    r.moveCenter(centre);
    r.moveLeft(std::clamp(r.left(), room.left(), std::max(room.left(), room.right() + 1 - r.width())));
    r.moveTop(std::clamp(r.top(), room.top(), std::max(room.top(), room.bottom() + 1 - r.height())));
    // By its client area: move() of a box not shown yet would place its frame there.
    putAt(this, r);
}

int GameBox::exec()
{
    fit();
    return QDialog::exec();
}

} // namespace ui
