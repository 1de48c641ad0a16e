/*
 * Builds the chat page's two screens, the entry screen and the room, as widgets on one page, and
 * hands every control's action to core::Chat without touching its own widgets. refresh then
 * redraws both screens from session().browser.chat on each Game::changed, showing one screen or
 * the other by inRoom. Texts, list choices and colours all come from that state, and style sheets
 * are rewritten only when they differ.
 */
#include "chatpage.h"

#include "../art.h"
#include "../widgets.h"
#include "core/game.h"
#include "core/online/browser.h"
#include "core/online/chat.h"

#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <utility>

namespace ui {

namespace {

// The lines' own colour where the phrase box keeps the list's default.
constexpr quint32 LineDefault = 0xC0C0C0;

// Writes the low 24 bits as six hex digits, so 0xC0C0C0 gives "#c0c0c0", 0x80FF gives "#0080ff",
// and any higher bits are dropped.
QString css(quint32 rgb)
{
    return QStringLiteral("#%1").arg(rgb & 0xFFFFFF, 6, 16, QLatin1Char('0'));
}

// A list or box on black, its text in a colour.
QString onBlack(quint32 rgb)
{
    // arg fills both %1 markers, so the closed box and its drop-down list share one text colour.
    return QStringLiteral("QComboBox, QLineEdit { background: black; color: %1; border: 1px solid #606080; padding-left: 4px; }"
                          " QComboBox QAbstractItemView { background: black; color: %1;"
                          " selection-background-color: #303070; }")
        .arg(css(rgb));
}

// A transparent background lets the black of the parent frame or list show behind the text.
QLabel *label(QWidget *parent, const QString &name, const QString &text, QRect r, quint32 colour)
{
    QLabel *l = plainLabel(parent, name, text);
    l->setGeometry(r);
    l->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(css(colour)));
    return l;
}

// The sheet is scoped by the "#name" selector, so the frame's black or gradient does not spread to
// the labels placed inside it.
QFrame *shape(QWidget *parent, const QString &name, QRect r, const QString &sheet)
{
    auto *f = make<QFrame>(parent, name);
    f->setGeometry(r);
    f->setStyleSheet(QStringLiteral("#%1 { %2 }").arg(name, sheet));
    return f;
}

// A colour sample with no focus and no auto-default, so a key pressed in a nearby field never
// presses it; refresh paints its colour.
QPushButton *swatch(QWidget *parent, const QString &name, QRect r)
{
    auto *b = make<QPushButton>(parent, name);
    b->setGeometry(r);
    b->setAutoDefault(false);
    b->setFocusPolicy(Qt::NoFocus);
    setGameCursor(b, QStringLiteral("Point"));
    return b;
}

// The icon is 8 px smaller each way than the button, so a 40x36 button gets a 32x28 icon.
QPushButton *pictureButton(QWidget *parent, const QString &name, const QString &art, QRect r)
{
    auto *b = make<QPushButton>(parent, name);
    b->setGeometry(r);
    b->setAutoDefault(false);
    b->setIcon(Art::icon(art));
    b->setIconSize(QSize(r.width() - 8, r.height() - 8));
    setGameCursor(b, QStringLiteral("Point"));
    return b;
}

// refresh runs on every game change, so equal sheets are skipped rather than set again on each
// widget.
void setColour(QWidget *w, const QString &sheet)
{
    if (w->styleSheet() != sheet)
        w->setStyleSheet(sheet);
}

} // namespace

ChatPage::ChatPage(core::Game &game, QWidget *page) : QObject(page), m_game(game)
{
    setObjectName(QStringLiteral("chatPage"));
    // The shared black box look of the seat list, the line frame and the room's seat frame.
    const QString black = QStringLiteral("background: black; border: 1px solid #606080;");

    // The entry screen.
    lblfon = shape(page, QStringLiteral("lblfon"), {16, 12, 728, 420},
                   QStringLiteral("background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #202060, stop:1 #080820);"
                                  " border: 1px solid #404080;"));
    lblList = plainLabel(page, QStringLiteral("lblList"));
    lblList->setGeometry(40, 36, 240, 170);
    lblList->setStyleSheet(QStringLiteral("#lblList { %1 }").arg(black));
    // Geometries of the caption and seats are relative to lblList, which they are children of.
    lblC = label(lblList, QStringLiteral("lblC"), QStringLiteral("В чате:"), {10, 6, 200, 20}, 0xFF80FF);
    // Five seats named lblNick1 to lblNick5, one every 26 px from y 34.
    for (int i = 0; i < 5; ++i)
        lblNick[size_t(i)] = label(lblList, QStringLiteral("lblNick") + QString::number(i + 1), QString(),
                                   {18, 34 + 26 * i, 210, 22}, 0x00C000);
    TxtNick = make<QLineEdit>(page, QStringLiteral("TxtNick"));
    TxtNick->setGeometry(40, 226, 150, 26);
    // The field can hold no more than core::Chat::NickLength characters.
    TxtNick->setMaxLength(core::Chat::NickLength);
    refuseUnsavable(TxtNick);
    CmbColor = make<QComboBox>(page, QStringLiteral("CmbColor"));
    CmbColor->addItems(core::Chat::colourNames());
    // No colour shows until refresh copies the chosen entry from the chat state.
    CmbColor->setCurrentIndex(-1);
    CmbColor->setGeometry(200, 226, 150, 26);
    setGameCursor(CmbColor, QStringLiteral("Point"));
    shpColor = swatch(page, QStringLiteral("shpColor"), {358, 229, 20, 20});
    cmdVxod = label(page, QStringLiteral("cmdVxod"), QStringLiteral("Зайти в чат!"), {40, 266, 160, 26}, 0xFFFF80);
    cmdVxod->setStyleSheet(QStringLiteral("#cmdVxod { color: #ffff80; font-weight: bold; text-decoration: underline;"
                                          " background: transparent; }"));
    // The label works as a link: a click on it goes to the chat's enter().
    setGameCursor(cmdVxod, QStringLiteral("Point"));
    (new Clicks(this, [&game](int) { game.browser().chat().enter(); }))->add(cmdVxod, 0);

    // The room.
    fmeLines = shape(page, QStringLiteral("fmeLines"), {16, 12, 548, 374}, black);
    // The lines stack from the top, each one wrapping, and the closing stretch takes up any height
    // left below them.
    auto *rows = new QVBoxLayout(fmeLines);
    rows->setContentsMargins(8, 6, 8, 6);
    rows->setSpacing(3);
    for (int i = 0; i < core::Chat::LineCount; ++i) {
        QLabel *text = plainLabel(fmeLines, item("LblSkazano", i));
        text->setWordWrap(true);
        text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        rows->addWidget(text);
        // The prefix lies over the start of its line, on the line's own black.
        QLabel *prefix = plainLabel(text, item("lblSN", i));
        // As a child of its line label, the prefix stays at that label's top-left corner wherever
        // the layout puts the line.
        prefix->move(0, 0);
        LblSkazano[size_t(i)] = text;
        lblSN[size_t(i)] = prefix;
    }
    rows->addStretch(1);
    ShpNick = shape(page, QStringLiteral("ShpNick"), {574, 12, 170, 196}, black);
    lblNAll = label(ShpNick, QStringLiteral("lblNAll"), QStringLiteral("В чате:"), {10, 6, 150, 20}, 0xFF80FF);
    // Six room seats named lblN0 to lblN5, one every 26 px from y 32.
    for (int i = 0; i < 6; ++i)
        lblN[size_t(i)] = label(ShpNick, QStringLiteral("lblN") + QString::number(i), QString(),
                                {14, 32 + 26 * i, 150, 22}, 0xFFC0C0);
    ImgChat = make<QLabel>(page, QStringLiteral("ImgChat"));
    ImgChat->setGeometry(594, 224, 128, 128);
    setPicture(ImgChat, QStringLiteral("ChatRoom"));
    Lne1 = make<QFrame>(page, QStringLiteral("Lne1"));
    Lne1->setFrameShape(QFrame::HLine);
    Lne1->setGeometry(16, 392, 728, 2);
    TxtVvod = make<QComboBox>(page, QStringLiteral("TxtVvod"));
    TxtVvod->setGeometry(16, 404, 340, 28);
    setGameCursor(TxtVvod, QStringLiteral("Point"));
    cmdSend = pictureButton(page, QStringLiteral("cmdSend"), QStringLiteral("ChatSend"), {362, 400, 40, 36});
    CmbFore = make<QComboBox>(page, QStringLiteral("CmbFore"));
    CmbFore->addItems(core::Chat::colourNames());
    CmbFore->setCurrentIndex(-1);
    CmbFore->setGeometry(420, 404, 150, 28);
    setGameCursor(CmbFore, QStringLiteral("Point"));
    cmdColor = swatch(page, QStringLiteral("cmdColor"), {578, 408, 20, 20});
    cmdVixod = pictureButton(page, QStringLiteral("cmdVixod"), QStringLiteral("ChatExit"), {700, 400, 44, 36});
    // The three lists start in the default line colour until refresh recolours them.
    for (QWidget *w : std::initializer_list<QWidget *>{CmbColor, CmbFore, TxtVvod})
        w->setStyleSheet(onBlack(LineDefault));

    // The chat is taken by reference once; the lambdas call it directly, and the results come back
    // only through Game::changed and refresh.
    core::Chat &chat = game.browser().chat();
    connect(TxtNick, &QLineEdit::textEdited, this, [&chat](const QString &t) { chat.editNick(t); });
    connect(CmbColor, qOverload<int>(&QComboBox::activated), this, [&chat](int i) { chat.pickNickColour(i); });
    connect(CmbFore, qOverload<int>(&QComboBox::activated), this, [&chat](int i) { chat.pickTextColour(i); });
    connect(TxtVvod, qOverload<int>(&QComboBox::activated), this, [&chat](int i) { chat.pickPhrase(i); });
    connect(cmdSend, &QPushButton::clicked, this, [&chat] { chat.send(); });
    connect(cmdVixod, &QPushButton::clicked, this, [&chat] { chat.leave(); });
    connect(&game, &core::Game::changed, this, &ChatPage::refresh);
    // The first refresh shows the current state before any change is signalled.
    refresh();
}

void ChatPage::refresh()
{
    const core::ChatRoom &c = m_game.session().browser.chat;
    const bool in = c.inRoom;

    // Each widget of the two screens is shown by inRoom, the entry widgets when outside the room
    // and the room's when inside.
    for (QWidget *w : std::initializer_list<QWidget *>{lblfon, lblList, CmbColor, shpColor, TxtNick, cmdVxod})
        w->setVisible(!in);
    for (QWidget *w : std::initializer_list<QWidget *>{fmeLines, ShpNick, ImgChat, Lne1, TxtVvod, cmdSend, CmbFore,
                                                       cmdColor, cmdVixod})
        w->setVisible(in);

    // The entry screen.
    if (TxtNick->text() != c.nickBox)
        TxtNick->setText(c.nickBox);
    // The nick field's text takes the nick colour on its black box.
    setColour(TxtNick, onBlack(c.nickColour));
    for (int i = 0; i < 5; ++i) {
        const core::ChatSeat &s = c.entry[size_t(i)];
        lblNick[size_t(i)]->setText(s.nick);
        setColour(lblNick[size_t(i)], QStringLiteral("color: %1; background: transparent;").arg(css(s.colour)));
    }
    // An entry of -1 clears the list's choice; the list and its sample are recoloured only once a
    // colour is chosen, and until then they keep their last sheets.
    if (CmbColor->currentIndex() != c.nickColourEntry)
        CmbColor->setCurrentIndex(c.nickColourEntry);
    if (c.nickColourEntry >= 0) {
        setColour(CmbColor, onBlack(c.nickColour));
        setColour(shpColor, QStringLiteral("background: %1; border: 1px solid #808080;").arg(css(c.nickColour)));
    }

    // The room.
    for (int i = 0; i < 6; ++i) {
        const core::ChatSeat &s = c.room[size_t(i)];
        lblN[size_t(i)]->setText(s.nick);
        setColour(lblN[size_t(i)], QStringLiteral("color: %1; background: transparent;").arg(css(s.colour)));
    }
    // Every line is rewritten on each refresh, including empty ones, so lines that scroll out are
    // cleared.
    for (int i = 0; i < core::Chat::LineCount; ++i) {
        const core::ChatLine &l = c.lines[size_t(i)];
        QLabel *text = LblSkazano[size_t(i)];
        QLabel *prefix = lblSN[size_t(i)];
        // ChatDefaultColour stands for the line default, so such text is drawn in #c0c0c0.
        const quint32 colour = l.textColour == core::ChatDefaultColour ? LineDefault : l.textColour;
        text->setText(l.text);
        setColour(text, QStringLiteral("color: %1; background: black;").arg(css(colour)));
        prefix->setText(l.prefix);
        setColour(prefix, QStringLiteral("color: %1; background: black;").arg(css(l.prefixColour)));
        // The prefix is sized to its own text so it covers only the start of its line, and an
        // empty prefix is hidden.
        prefix->adjustSize();
        prefix->setVisible(!l.prefix.isEmpty());
    }
    if (CmbFore->currentIndex() != c.textColourEntry)
        CmbFore->setCurrentIndex(c.textColourEntry);
    if (c.textColourEntry >= 0) {
        setColour(CmbFore, onBlack(c.textColour));
        setColour(cmdColor, QStringLiteral("background: %1; border: 1px solid #808080;").arg(css(c.textColour)));
    }
    // The phrase list follows the chosen text colour, with the same mapping of the default colour
    // as the lines.
    const quint32 phraseColour = c.textColour == core::ChatDefaultColour ? LineDefault : c.textColour;
    setColour(TxtVvod, onBlack(phraseColour));
    syncItems(TxtVvod, c.phrases);
    // The index is set after the items are synced, so it picks an entry from the current phrase
    // list.
    if (TxtVvod->currentIndex() != c.phrase)
        TxtVvod->setCurrentIndex(c.phrase);
    // While phrases are disabled, the list can neither be opened nor chosen from.
    TxtVvod->setEnabled(c.phrasesEnabled);
}

} // namespace ui
