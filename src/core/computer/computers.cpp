/*
 * Runs the computer window: choosing a shop, buying for cash or on credit, keeping the list of
 * unused parts, fitting and selling parts, handling notebooks, checking disk space on leaving, and
 * rating the machine. Two pieces of state are involved. Lasting state lives in the game's Computer
 * (fitted slots, the unused list, the notebook, tuning). Window state lives in the session's
 * ComputerView (shop, mode, selection, texts, button states). Fitting and selling go through
 * afterPartChange, which removes the selected unused entry and re-rates. Parts coming out of the
 * machine are appended to the unused list with putBack, so an earlier selected index stays valid
 * while they are added. Most mutating calls end with notifyChanged so the window redraws.
 */
#include "computers.h"

#include "../game.h"
#include "../question.h"
#include "../shell/clock.h"
#include "../text.h"
#include "catalogue.h"

namespace core {

namespace {

// Turns a UTF-8 literal into a QString so the Russian messages keep their characters.
QString s(const char *utf8) { return QString::fromUtf8(utf8); }

// A tag's first character is its kind letter and its last is its class digit. An empty tag yields
// a null QChar, which equals no real letter or digit, so kind checks against it fail.
QChar kindOf(const QString &tag) { return tag.isEmpty() ? QChar() : tag.front(); }
QChar classOf(const QString &tag) { return tag.isEmpty() ? QChar() : tag.back(); }

// Appended to both leave() prompts that offer moving money off the credit card.
const QString CreditWarning = s(
    "В_Н_И_М_А_Н_И_Е! Если через 6 дней вы не оплатите кредит (то есть на вашей кредитной карте "
    "останется минус), то вся минусовая сумма с кредитки будет переведена на долг в банке!");

} // namespace

// state and pc give the persistent Computer; v and view give the session's window state.
Computer &Computers::state() { return m_game.state().computer; }
const Computer &Computers::pc() const { return m_game.state().computer; }
ComputerView &Computers::v() { return m_game.session().computerView; }
const ComputerView &Computers::view() const
{
    // Casts away const on the game only to reach the session; the result is still handed out as a
    // const reference.
    return const_cast<Game &>(m_game).session().computerView;
}

// --- Shops -----------------------------------------------------------------------------------

void Computers::activate()
{
    // Entering the window, or being refused a town shop, always shows the basement.
    v().shop = ComputerView::Basement;
    m_game.notifyChanged();
}

// Fixed description text for each of the three shops.
QString Computers::shopDescription(ComputerView::Shop shop)
{
    switch (shop) {
    case ComputerView::Basement:
        return s("Соседний подвал бомжа дяди Васи, где клепают абсолютно всё. Цены на комплектующие и "
                 "мониторы значительно меньше, но их качество намного хуже.");
    case ComputerView::World:
        return s("Дорогой магазин, в котором вас никогда не обманут и вы всегда будете довольны "
                 "покупкой. Оплата на месте. Гарантия два года.");
    case ComputerView::Centre:
        return s("Хороший магазин, где всё продают в кредит: пятую часть цены платите сразу, ещё по "
                 "пятой части снимут с вашей кредитной карты в каждый из пяти следующих дней. "
                 "Выходит дороже, чем в Кампутерном мире.");
    }
    return QString();
}

// The basement needs no car. The Centre needs carLevel 1 or more and the World needs 2 or more, so
// at carLevel 1 only the World is refused. On refusal the view is put back on the basement before
// the message box appears.
void Computers::chooseShop(ComputerView::Shop shop)
{
    if (shop == ComputerView::Basement) {
        activate();
        return;
    }
    const bool world = shop == ComputerView::World;
    if (m_game.state().city.carLevel < (world ? 2 : 1)) {
        activate();
        m_game.platform().messageBox(
            world ? s("Чтобы доехать до магазина Кампутерный Мир, вам нужна хорошая машина (как минимум "
                      "ВАЗ 2111)!")
                  : s("Чтобы доехать до магазина КампутерЦентрКуй, вам нужна машина (как минимум "
                      "Запорожец)!"),
            mb::Exclamation, s("Не доехать"));
        return;
    }
    m_game.sound(Sound::Car);
    v().shop = shop;
    m_game.notifyChanged();
}

// A basement good is offered only in the basement, and a town good is offered in both town shops.
bool Computers::offered(int index) const
{
    if (index < 0 || index >= CatalogueSize)
        return false;
    const bool basement = catalogue()[index].basement;
    return (view().shop == ComputerView::Basement) == basement;
}

void Computers::hover(int index)
{
    if (index < 0 || index >= CatalogueSize)
        return;
    ComputerView &w = v();
    w.about = aboutText(index);
    const qint64 price = zena(index);
    // Price text is cash for basement goods and in the World, and credit only for town goods
    // viewed in the Centre.
    const bool cash = catalogue()[index].basement || w.shop == ComputerView::World;
    w.price = cash ? cashPriceText(price) : creditPriceText(price);
    if (w.mode == ComputerView::Notebooks) {
        // Notebooks 77 and 78 show the pictures of 75 and 76, matching notebookPicture.
        const int shown = index == 77 ? 75 : index == 78 ? 76 : index;
        w.picture = QStringLiteral("Nb") + num(shown);
    }
    m_game.notifyChanged();
}

// Descriptions and prices are cleared only in the Buy and Notebooks modes; the notebook picture
// goes back to the bare "Nb".
void Computers::hoverBackground()
{
    ComputerView &w = v();
    if (w.mode == ComputerView::Buy || w.mode == ComputerView::Notebooks) {
        w.about.clear();
        w.price.clear();
    }
    if (w.mode == ComputerView::Notebooks)
        w.picture = QStringLiteral("Nb");
    w.highlight = -1;
    m_game.notifyChanged();
}

void Computers::buy(int index)
{
    if (!offered(index))
        return;
    Figures &f = m_game.figures();
    Shell &sh = m_game.shell();
    const qint64 price = zena(index);
    const bool credit = view().shop == ComputerView::Centre;
    // On credit only the first fifth must be covered. The comparison uses double so the fraction
    // counts: price 4001 needs 800.2, and 800 in cash is refused. A cash purchase needs the whole
    // price.
    if (credit ? double(price) / 5 > double(f.money) : f.money < price) {
        m_game.cantBuyMsg();
        return;
    }
    // While an instalment is still running, a second credit is refused until shopCreditDays
    // reaches 5. An instalment of 0 means there is no credit.
    if (credit && sh.shopCreditInstalment != 0 && sh.shopCreditDays != 5) {
        m_game.platform().messageBox(s("Вам отказали в ещё одном кредите, поскольку вы не рассчитались с первым"),
                                     mb::Exclamation, s("Проблемы с оформлением кредита!"));
        return;
    }
    // The room check comes after the money checks and before any money moves, so a refusal leaves
    // the money untouched.
    if (!roomForParts(1))
        return;
    m_game.sound(Sound::Cash);
    if (!credit) {
        f.money -= price;
    } else {
        // A credit taken on the day the last one is paid off runs with its own fifth.
        sh.shopCreditInstalment = int(price / 5);
        // The day count starts over, and the first fifth is paid now with integer division.
        sh.shopCreditDays = 0;
        f.money -= price / 5;
        // The explanation is shown once, tracked by a flag in the window state. notifyChanged runs
        // before the box so the reduced money is already shown behind it.
        if (!v().creditExplained) {
            m_game.notifyChanged();
            m_game.platform().messageBox(
                s("Вы купили комплектующую (монитор/ноутбук/корпус) в кредит: теперь с вашей кредитной карты "
                  "будет сниматься ежедневно определённая сумма денег в течение пяти дней.\r\n\r\n"
                  "Если через 6 дней вы не оплатите кредит (то есть на вашей кредитной карте останется "
                  "минус), то вся минусовая сумма с кредитки будет переведена на долг в банке!"),
                mb::Information, s("Покупка в кредит"));
            v().creditExplained = true;
        }
        m_game.startOverdraftCount();   // a shop credit starts the count at once
    }
    // The part goes onto the unused list by name; putting it into the machine is a separate fit
    // step.
    state().unused.append(catalogue()[index].name);
    m_game.notifyChanged();
}

QString Computers::moneyText() const { return num(m_game.figures().money) + s(" рублей"); }

// --- Modes -----------------------------------------------------------------------------------

void Computers::setMode(ComputerView::Mode mode)
{
    // Every mode change drops the panel, the selection, the tunable row and the fit and sell
    // buttons, so nothing chosen in the previous mode carries over.
    ComputerView &w = v();
    w.mode = mode;
    resetTuneLabels();
    w.panel = ComputerView::NoPanel;
    w.tunable = -1;
    w.tuneEnabled = false;
    w.selected = -1;
    w.fitEnabled = false;
    w.sellEnabled = false;
    w.about.clear();
    w.price.clear();
    if (mode == ComputerView::Notebooks)
        w.picture = QStringLiteral("Nb");
    m_game.notifyChanged();
}

void Computers::highlight(int label)
{
    // Skips the redraw when the highlighted label does not change.
    if (v().highlight == label)
        return;
    v().highlight = label;
    m_game.notifyChanged();
}

// A single "Память" row appears if any memory slot is filled. A desktop machine then lists its
// modem and processor names when fitted. A notebook gets its processor and modem rows from the
// table below, and then "Память" regardless; an unknown notebook name gets only "Память".
QStringList Computers::tunableParts() const
{
    const Computer &c = pc();
    QStringList rows;
    for (int i = slot::Ram1; i <= slot::Ram4; ++i) {
        if (c.parts[size_t(i)] != emptySlot(i)) {
            rows << s("Память");
            break;
        }
    }
    if (c.notebook.isEmpty()) {
        if (c.parts[slot::Modem] != emptySlot(slot::Modem))
            rows << c.parts[slot::Modem];
        if (c.parts[slot::Cpu] != emptySlot(slot::Cpu))
            rows << c.parts[slot::Cpu];
        return rows;
    }
    // The notebook's processor, then its modem. The modem row has the window's own name, which
    // the firmware goes by; the main window's figure (the rating's) may name it otherwise.
    static const char *const notebookRows[8][3] = {
        {"Toshiba Satellite 1955-S803", "Pentium IV-2500", "Ст. модем 36.6"},
        {"Sony VAIO PCG-GRV550", "Pentium IV-2400", "Ст. модем 28.8"},
        {"TOSHIBA Satellite 5200-801", "Pentium IV-2000", "Ст. модем 56K"},
        {"ACER TM533LС", "Pentium IV-2000", "Ст. модем 36.6"},
        {"SONY VAIO PCG-NV200", "Pentium IV-1800", "Ст. модем 28.8"},
        {"ACER TM233LС", "Celeron-2000", "Ст. модем 14.4"},
        {"IBM ThinkPad T23", "Pentium III-1000", "Ст. модем 36.6"},
        {"COMPAQ Armada 1750", "Pentium II-366", "Ст. модем 28.8"},
    };
    for (const auto &row : notebookRows)
        if (c.notebook == s(row[0]))
            rows << s(row[1]) << s(row[2]);
    rows << s("Память");
    return rows;
}

// --- Assembly --------------------------------------------------------------------------------

void Computers::clickSlot(int label)
{
    // Labels 0..13 are slot numbers, and labels 14 and 15 both mean the board. frameSlot is the
    // target that fitDesktopPart fills.
    if (label < 0 || label > 15)
        return;
    v().frameSlot = (label == 14 || label == 15) ? slot::Board : label;
    m_game.notifyChanged();
}

// A start part sells for its own value; a catalogue good sells for half its price with integer
// division (1300 gives 650). An unknown name gives zena(-1)/2, which is 0.
qint64 Computers::saleValue(const QString &name)
{
    if (const StartPart *p = startPart(name))
        return p->value;
    return zena(catalogueIndex(name)) / 2;
}

void Computers::selectUnused(int index)
{
    const Computer &c = pc();
    if (index < 0 || index >= c.unused.size())
        return;
    ComputerView &w = v();
    const QString name = c.unused[index];
    w.selected = index;
    // Start parts always get their own description and value, in every mode.
    if (const StartPart *p = startPart(name)) {
        w.about = p->about.join(QStringLiteral("\r\n"));
        w.price = cashPriceText(p->value);
    } else {
        // In Buy mode a catalogue good only gets selected: no texts, no buttons and no redraw.
        if (w.mode == ComputerView::Buy)
            return;
        const int j = catalogueIndex(name);
        if (j >= 0)
            w.about = aboutText(j);
        // An unknown name has index -1, so its shown price is 0.
        w.price = num(zena(j) / 2) + s(" рублей сразу");
    }
    // Fitting is offered only in Assembly mode and only while no notebook is installed; selling is
    // always offered.
    if (w.mode == ComputerView::Assembly && c.notebook.isEmpty())
        w.fitEnabled = true;
    w.sellEnabled = true;
    m_game.notifyChanged();
}

// Appends with no room check, so callers check roomForParts first.
void Computers::putBack(const QString &name) { state().unused.append(name); }

bool Computers::roomForParts(qsizetype added)
{
    // Adding zero or fewer parts always fits. Otherwise the list after adding must not exceed
    // partsRoom: with 10 unused parts and room for 12, adding 3 is refused with the box.
    if (added <= 0 || pc().unused.size() + added <= m_game.partsRoom())
        return true;
    noRoomBox();
    return false;
}

void Computers::noRoomBox()
{
    m_game.platform().messageBox(s("Вам некуда складывать столько комплектующих!\r\n\r\n"
                                   "Продайте часть ненужных деталек - тогда освободится место."),
                                 mb::Exclamation, s("Некуда складывать!"));
}

void Game::noRoomBox() { computers().noRoomBox(); }

// Counts the filled slots other than board and case, which are the parts stripMotherboard would
// return to the unused list.
int Computers::strippable() const
{
    const Computer &c = pc();
    int n = 0;
    for (int i = 0; i < SlotCount; ++i)
        if (i != slot::Board && i != slot::Case && c.parts[size_t(i)] != emptySlot(i))
            ++n;
    return n;
}

// Fitting plays Cheats and selling plays Cash. The selected entry is removed here, so it must
// still point at the part being fitted or sold; later appends do not shift it.
void Computers::afterPartChange(bool fitted)
{
    m_game.sound(fitted ? Sound::Cheats : Sound::Cash);
    ComputerView &w = v();
    if (w.selected >= 0 && w.selected < pc().unused.size())
        state().unused.removeAt(w.selected);
    w.selected = -1;
    w.about.clear();
    w.price.clear();
    w.fitEnabled = false;
    w.sellEnabled = false;
    rate();
}

// The first pass returns every fitted part to the unused list, and the second clears all twelve
// slots. Board and case are left untouched, and the machine is re-rated without the removed parts.
void Computers::stripMotherboard()
{
    Computer &c = state();
    static const int order[] = {0, 1, 2, 3, 4, 5, 7, 8, 9, 10, 11, 12};
    for (int i : order)
        if (c.parts[size_t(i)] != emptySlot(i))
            putBack(c.parts[size_t(i)]);
    for (int i : order)
        c.parts[size_t(i)] = emptySlot(i);
    rate();
}

// A board's tag has four characters, and the last must match the case: AT needs '1', ATX '2' and
// microATX '3'. So "m332" needs the ATX case. An empty or unknown case refuses every board.
bool Computers::caseTakesBoard(const QString &boardTag) const
{
    const QString &box = pc().parts[slot::Case];
    QChar needed;
    if (box == s("Корпус AT"))
        needed = QLatin1Char('1');
    else if (box == s("Корпус microATX"))
        needed = QLatin1Char('3');
    else if (box == s("Корпус ATX"))
        needed = QLatin1Char('2');
    else
        return false;
    return boardTag.size() == 4 && boardTag[3] == needed;
}

void Computers::fit()
{
    const ComputerView &w = view();
    // Does nothing unless a valid unused entry is selected and fitting is enabled.
    if (!w.fitEnabled || w.selected < 0 || w.selected >= pc().unused.size())
        return;
    const QString name = pc().unused[w.selected];
    if (isNotebook(name))
        fitNotebook(name);
    else
        fitDesktopPart(name);
    m_game.notifyChanged();
}

void Computers::fitNotebook(const QString &name)
{
    Computer &c = state();
    // Room needed: all strippable parts plus a present case and board go back, minus the notebook
    // leaving the list. For the start computer this is 5 + 2 - 1 = 6.
    const int kept = (c.parts[slot::Case] != emptySlot(slot::Case)) + (c.parts[slot::Board] != emptySlot(slot::Board));
    if (!roomForParts(strippable() + kept - 1))
        return;
    defaultTuning(c);
    c.notebook = name;
    c.modemFirmware = 0;
    // afterPartChange removes the notebook from the unused list before stripMotherboard and the
    // loop below append the desktop parts.
    afterPartChange(true);
    stripMotherboard();
    for (int i : {int(slot::Case), int(slot::Board)}) {
        if (c.parts[size_t(i)] != emptySlot(i))
            putBack(c.parts[size_t(i)]);
        c.parts[size_t(i)] = emptySlot(i);
    }
    setCpuNominals();
    // Rated again with the notebook's own bus and voltage.
    rate();
}

// S is the new part's tag, T is the tag of what sits in the target slot and B is the board's tag.
// A non-empty T (a fitted part or a tagged empty caption) goes through the replace switch.
// Untagged empty slots fall through to the empty-slot checks further down.
void Computers::fitDesktopPart(const QString &name)
{
    Computer &c = state();
    const int target = view().frameSlot;
    if (target < 0 || target >= SlotCount)
        return;
    Platform &p = m_game.platform();
    auto notHere = [&p] {
        p.messageBox(s("Эта деталька сюда не подходит!"), mb::Critical, s("Не запихать!"));
    };
    auto noBoardMsg = [&p] {
        p.messageBox(s("Некуда сувать!\rСначала поставьте материнскую плату!"), mb::Exclamation,
                     s("Некуда сувать!"));
    };
    auto wrongCase = [&p] {
        p.messageBox(s("Данный корпус не подходит для этой материнской платы или у вас вообще нет корпуса"),
                     mb::Critical, s("Нельзя!"));
    };
    const QString S = tagOf(name);
    const QString T = tagOf(c.parts[size_t(target)]);
    const QString B = tagOf(c.parts[slot::Board]);
    const bool noBoard = c.parts[slot::Board] == emptySlot(slot::Board);
    // A reference into the parts array, so assigning to it changes the fitted slot directly.
    QString &into = c.parts[size_t(target)];

    if (!T.isEmpty()) {
        // A part may replace only one of the same kind letter.
        if (kindOf(S) != kindOf(T)) {
            notHere();
            return;
        }
        switch (kindOf(T).unicode()) {
        case 'x':
            // The old case, the board if present and all stripped parts come back, while the new
            // case leaves the list, so the net growth is strippable() plus one for a board.
            if (!roomForParts(strippable() + !noBoard))
                return;
            putBack(c.parts[slot::Case]);
            if (!noBoard)
                putBack(c.parts[slot::Board]);
            c.parts[slot::Case] = name;
            c.parts[slot::Board] = emptySlot(slot::Board);
            defaultTuning(c);
            setCpuNominals();
            afterPartChange(true);
            stripMotherboard();
            return;
        // The case must accept the new board. The old board comes back and the new one leaves, so
        // the net growth is just the stripped parts.
        case 'm':
            if (!caseTakesBoard(S)) {
                wrongCase();
                return;
            }
            if (!roomForParts(strippable()))
                return;
            putBack(c.parts[slot::Board]);
            c.parts[slot::Board] = name;
            afterPartChange(true);
            defaultTuning(c);
            setCpuNominals();
            stripMotherboard();
            return;
        case 'd':
            if (noBoard) {
                noBoardMsg();
                return;
            }
            // Replacing a modem does not need the board-class check. The firmware level is reset
            // after the swap.
            if (c.parts[slot::Modem] != emptySlot(slot::Modem))
                putBack(c.parts[slot::Modem]);
            c.parts[slot::Modem] = name;
            afterPartChange(true);
            c.modemFirmware = 0;
            return;
        default:
            // Here the class is compared with the part being replaced, not with the board. For
            // example, the start memory "r1" cannot be swapped for "r3" memory in this path.
            if (classOf(S) != classOf(T)) {
                p.messageBox(s("Эта комплектующая несовместима с вашей материнской платой!"), mb::Exclamation,
                             s("Несовместимость!"));
                return;
            }
            if (noBoard) {
                noBoardMsg();
                return;
            }
            // A tagged empty caption such as "Привод (нет)" is overwritten without being put on
            // the unused list.
            if (!isEmptyCaption(into))
                putBack(into);
            into = name;
            afterPartChange(true);
            if (target == slot::Cpu) {
                setCpuNominals();
                // Rated again with the new processor's own bus and voltage.
                rate();
            }
            return;
        }
    }

    // Only empty CPU, monitor, video, board, case and memory slots reach this point, because those
    // captions have no tag.
    const QChar kind = kindOf(S);
    if (target >= slot::Ram1 && target <= slot::Ram4) {
        if (kind != QLatin1Char('r'))
            notHere();
        else if (noBoard)
            noBoardMsg();
        else if (B.size() == 4 && B[2] == classOf(S)) {
            into = name;
            afterPartChange(true);
        } else {
            p.messageBox(s("Ваша материнская плата не поддерживает такой тип памяти!"), mb::Exclamation,
                         s("Несовместимость!"));
        }
        return;
    }
    switch (target) {
    case slot::Cpu:
        if (kind != QLatin1Char('p'))
            notHere();
        else if (noBoard)
            noBoardMsg();
        else if (B.size() != 4 || classOf(S) != B[1])
            p.messageBox(s("Данный процессор несовместим с вашей материнской платой!"), mb::Critical,
                         s("Несовместимость!"));
        else {
            into = name;
            afterPartChange(true);
            setCpuNominals();
            rate();
        }
        return;
    case slot::Monitor:
        if (kind != QLatin1Char('n'))
            notHere();
        else if (c.parts[slot::Video] == emptySlot(slot::Video))
            p.messageBox(s("Вам некуда присоединить монитор!\n\nСначала поставьте видяху!"), mb::Critical,
                         s("Некуда сувать!"));
        else {
            into = name;
            afterPartChange(true);
        }
        return;
    case slot::Video:
        if (kind != QLatin1Char('v'))
            notHere();
        else if (noBoard)
            noBoardMsg();
        else {
            into = name;
            afterPartChange(true);
        }
        return;
    case slot::Case:
        if (kind != QLatin1Char('x')) {
            notHere();
            return;
        }
        // The new case leaves the list, and a present board and the stripped parts come back.
        if (!roomForParts(strippable() + !noBoard - 1))
            return;
        if (!noBoard)
            putBack(c.parts[slot::Board]);
        into = name;
        afterPartChange(true);
        defaultTuning(c);
        setCpuNominals();
        stripMotherboard();
        // The board leaves only after stripMotherboard, which depends on the board and case slots
        // staying as they were.
        c.parts[slot::Board] = emptySlot(slot::Board);
        // The board is out: the rating must not count it.
        rate();
        return;
    case slot::Board:
        if (kind != QLatin1Char('m')) {
            notHere();
            return;
        }
        if (!caseTakesBoard(S)) {
            wrongCase();
            return;
        }
        // The new board leaves the list and the stripped parts come back.
        if (!roomForParts(strippable() - 1))
            return;
        into = name;
        afterPartChange(true);
        defaultTuning(c);
        setCpuNominals();
        stripMotherboard();
        return;
    default:
        return;
    }
}

void Computers::sell()
{
    const ComputerView &w = view();
    if (!w.sellEnabled || w.selected < 0 || w.selected >= pc().unused.size())
        return;
    const QString name = pc().unused[w.selected];
    // The value is taken before the question, from the name that was selected when the sale
    // started.
    const qint64 value = saleValue(name);
    if (name == s("Корпус AT")) {
        // Only the part picked when asked is sold.
        Question q(m_game, [this, &w] {
            return std::tuple(w.sellEnabled, w.selected, pc().unused.value(w.selected));
        });
        if (!q.agreed(s("Вы не сможете больше купить AT'шный корпус, если продадите этот!\r\n\r\nВсё равно продать?"),
                      mb::OkCancel | mb::Question, s("Вы уверены?")))
            return;
    }
    Figures &f = m_game.figures();
    // Saturating add, so a sale cannot overflow the money.
    f.money = satAdd(f.money, value);
    // Removes the sold entry and re-rates; nothing in the fitted slots changes.
    afterPartChange(false);
    m_game.notifyChanged();
}

void Computers::removeNotebook()
{
    // Needs room for one part, namely the notebook going back to the unused list.
    if (!pc().notebook.isEmpty() && roomForParts(1))
        takeNotebookOut();
}

// Makes no room check itself, so callers must check first.
void Computers::takeNotebookOut()
{
    Computer &c = state();
    m_game.sound(Sound::Cheats);
    putBack(c.notebook);
    c.notebook.clear();
    rate();
    m_game.notifyChanged();
}

// --- Leaving ---------------------------------------------------------------------------------

qint64 Computers::capacityHalves() const
{
    const Computer &c = pc();
    // Capacity is counted in halves: a 100 GB disk gives 200 and the 500 MB disk gives 1. A
    // notebook's capacity depends on its table index, and an unknown notebook has none.
    if (!c.notebook.isEmpty()) {
        switch (catalogueIndex(c.notebook)) {
        case 73: case 75: return 240;
        case 74: case 76: case 77: case 78: return 160;
        case 79: case 80: return 120;
        default: return 0;
        }
    }
    qint64 halves = 0;
    // The two disk slots add up; an empty caption or any other name adds nothing.
    for (int i : {int(slot::Disk1), int(slot::Disk2)}) {
        const QString &d = c.parts[size_t(i)];
        if (d == s("Винт на 100 GB")) halves += 200;
        else if (d == s("Винт на 80 GB")) halves += 160;
        else if (d == s("Винт на 50 GB")) halves += 100;
        else if (d == s("Винт на 20 GB")) halves += 40;
        else if (d == s("Винт на 5 GB")) halves += 10;
        else if (d == s("Винт на 500мб")) halves += 1;
    }
    return halves;
}

qint64 Computers::usedHalves() const
{
    const Computer &c = pc();
    const Online &o = m_game.state().online;
    // A code outside its table adds 0. For example, osCode 6, graphicsProgram 4 and
    // languageProgram 6 add 30 + 20 + 60.
    auto pick = [](int i, std::initializer_list<int> halves) {
        return i >= 0 && i < int(halves.size()) ? qint64(halves.begin()[i]) : qint64(0);
    };
    qint64 h = pick(c.osCode, {0, 2, 4, 6, 10, 20, 30});
    h += pick(c.graphicsProgram, {0, 2, 4, 10, 20});
    h += pick(c.languageProgram, {0, 2, 4, 10, 20, 30, 60});
    h += c.hasOpera ? 20 : 0;
    h += c.hasHomeSite ? 40 : 0;
    h += c.hasISecurity ? 60 : 0;
    const int porn[4] = {14, 4, 12, 10};
    for (int i = 0; i < 4; ++i)
        h += c.hasPornFile[size_t(i)] ? porn[i] : 0;
    h += c.hasTuxracer ? 40 : 0;
    h += c.hasFreeCraft ? 70 : 0;
    h += c.hasRetinaLog ? 1 : 0;
    const int warez[6] = {1, 2, 1, 2, 1, 2};
    for (int i = 0; i < 6; ++i)
        h += o.programBought[size_t(i)] ? warez[i] : 0;
    for (bool tool : o.hackToolBought)
        h += tool ? 1 : 0;
    // Console program 20 takes space only at difficulty 3.
    if (o.consoleProgram[20] && m_game.shell().settings.difficulty == 3)
        h += 2;
    if (o.consoleProgram[25])
        h += 2;
    return h;
}

void Computers::transfer(qint64 amount)
{
    Figures &f = m_game.figures();
    f.money = satAdd(f.money, amount);
    m_game.payFromCard(amount);
    m_game.startOverdraftCount();   // whatever the card has left
    m_game.notifyChanged();
}

// Both leave() prompts are built from this Question, whose lambda yields the fitted parts and
// notebook.
Question Computers::fitted()
{
    const Computer &c = pc();
    return Question(m_game, [&c] { return std::tuple(c.parts, c.notebook); });
}

bool Computers::leave()
{
    const Computer &c = pc();
    // Only a desktop must have board, processor, memory, video, monitor and at least one disk
    // before leaving; a notebook skips this check.
    if (c.notebook.isEmpty()) {
        const auto &sl = c.parts;
        bool noRam = true;
        for (int i = slot::Ram1; i <= slot::Ram4; ++i)
            noRam = noRam && sl[size_t(i)] == emptySlot(i);
        const bool missing = noRam
            || (sl[slot::Disk1] == emptySlot(slot::Disk1) && sl[slot::Disk2] == emptySlot(slot::Disk2))
            || sl[slot::Board] == emptySlot(slot::Board) || sl[slot::Video] == emptySlot(slot::Video)
            || sl[slot::Monitor] == emptySlot(slot::Monitor) || sl[slot::Cpu] == emptySlot(slot::Cpu);
        if (missing) {
            const std::optional<int> answer = fitted().ask(
                s("  Вы не сможете продолжить, пока у вас не будут установлены: мать, проц, ОЗУ, видяха, "
                  "монитор и винт!\n\n  Если вы уже продали одну из этих комплектующих, а денег на новые нет, "
                  "вы можете перевести деньги с вашей кредитной карты в наличные, не выходя из этого окна.\r\n  ")
                    + CreditWarning + s("\r\n  Взять 2000 рублей в кредит?"),
                mb::OkCancel | mb::Question, s("Нельзя продолжить"));
            // Any answer but OK, including no answer, keeps the player in the window.
            if (answer == mb::AnswerOk)
                transfer(2000);
            return false;
        }
    }
    // Leaving also requires the programs to fit; free space becomes the desktop's figure of free
    // halves.
    const qint64 free = capacityHalves() - usedHalves();
    if (free < 0) {
        const std::optional<int> answer = fitted().ask(
            s("Все программы не помещаются на новый винчестер! Вы не сможете продолжить, пока не поставите "
              "винчестер большего размера (или не купите новый ноутбук с большим объёмом винчестера)!\r\n\r\n"
              "Перевести деньги с кредитной карты в наличные на сумму в 1000 рублей для покупки "
              "винчестера?\r\n\r\n")
                + CreditWarning,
            mb::OkCancel | mb::DefaultNo | mb::Critical, s("Все программы не помещаются!"));
        if (answer == mb::AnswerOk)
            transfer(1000);
        return false;
    }
    resetTuneLabels();
    m_game.figures().discHalves = free;
    m_game.closeCityWindow(Sound::Command);
    m_game.clock().resume();
    v().highlight = -1;
    m_game.notifyChanged();
    return true;
}

// --- Rating ----------------------------------------------------------------------------------

void Computers::rate()
{
    Computer &c = state();
    const PowerRating r = core::rate(c);
    c.power = r.points;
    c.powerTotal = r.total;
    Figures &f = m_game.figures();
    if (r.drive)
        f.pr = *r.drive;
    if (r.modem)
        f.mod = *r.modem;
    m_game.notifyChanged();
}

// Width is the rating's total minus the power points converted at TwipsPerPoint each.
int Computers::barWidth() const { return pc().powerTotal - int(pc().power) * TwipsPerPoint; }

// The notebook goes back to the unused list without a room check here, and the desktop parts
// already fitted are overwritten rather than returned. The tuning is then set to fixed values and
// the machine re-rated.
void Computers::fitBestHardware()
{
    Computer &c = state();
    if (!c.notebook.isEmpty()) {
        putBack(c.notebook);
        c.notebook.clear();
    }
    static const char *const best[SlotCount] = {
        "Pentium IV-3400", "23' ЖК",   "Radeon 9800XT", "Винт на 100 GB", "Винт на 100 GB",
        "DVD-RW",          "Abit IC7-G", "1гб ОЗУ",     "1гб ОЗУ",        "1гб ОЗУ",
        "1гб ОЗУ",         "Aureon Space", "U.S. Robotics ADSL", "Корпус ATX"};
    for (int i = 0; i < SlotCount; ++i)
        c.parts[size_t(i)] = s(best[i]);
    ComputerView &w = v();
    w.about.clear();
    w.price.clear();
    c.ramTiming = {2, 3, 6, 2};
    c.cpuClock = 3560;
    c.cpuVoltage = 2.5;
    c.cpuFsb = 880;
    c.cpuFsbEdit = 880;
    rate();
}

} // namespace core
