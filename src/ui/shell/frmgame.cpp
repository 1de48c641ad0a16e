/*
 * Builds the main game window and keeps it in step with the game: a fixed 665×548 frameless widget
 * with a title band, a desktop area holding four figure panels, a notification strip and a taskbar
 * with a clock and date tray. The constructor creates every widget once: taskbar, then panels,
 * then strip. It registers each figure's value label by object name in m_values and connects the
 * game's changed and stripChanged signals. refresh pulls all texts, panel geometry, button states,
 * desktop look and timers from core::Game. User input (clicks, title drag, hovering, a double
 * click on the title) goes back to the game, whose changed signal then redraws everything.
 */
#include "frmgame.h"

#include "../art.h"
#include "../widgets.h"
#include "core/shell/cheats.h"
#include "core/shell/clock.h"
#include "core/shell/desktop.h"
#include "core/game.h"
#include "core/shell/menu.h"
#include "mainmenu.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <utility>

namespace ui {

namespace {

// The window size is fixed by setFixedSize. The desktop area runs from the bottom of the title
// band down to TaskbarTop, so the taskbar is 548 - 516 = 32 pixels high.
constexpr int Width = 665;
constexpr int Height = 548;
constexpr int TitleHeight = 27;
constexpr int TaskbarTop = 516;
// Height of an open panel's caption strip; a closed panel's caption instead fills the whole tab
// (see place).
constexpr int HeaderHeight = 22;

// Sets a widget's own style sheet when it differs.
void setSheet(QWidget *w, const QString &sheet)
{
    // An equal sheet is skipped so that refresh, which calls this for many widgets on every game
    // change, does not make Qt re-polish unchanged widgets.
    if (w->styleSheet() != sheet)
        w->setStyleSheet(sheet);
}

// One caption/value pair of a panel. The names become the labels' object names, and the value
// names are the keys refresh passes to figureText.
struct Row {
    const char *caption;   // caption label's name
    const char *text;      // its text (empty: set elsewhere)
    const char *value;     // value label's name
    const char *percent;   // "%" label after the value, if any
};

// Rows of the four panels: property, player, computer, balance.
const std::vector<Row> PanelRows[4] = {
    {{"lblHouse", "Дом", "lblHouseD", nullptr},
     {"LblRooms", "Кол-во комнат", "lblRoomsD", nullptr},
     {"LblCooking", "Кухня", "lblCookingD", nullptr},
     {"LblWC", "Ванная", "lblWCD", nullptr},
     {"LblMetr", "Пустые кв. метры", "LblMetrD", nullptr},
     {"lblM2", "Занятые кв. метры", "lblM2D", nullptr},
     {"LblCar", "Автомобиль", "lblCarD", nullptr},
     {"lblWife", "", "lblWifeD", nullptr}},
    {{"LblMoney", "Деньги (наличные)", "lblMoneyD", nullptr},
     {"lblWebMoney", "Деньги (на кредитке)", "lblWebMoneyD", nullptr},
     {"LblEat", "Сытость", "lblEatD", "lblInd2"},
     {"lblOK", "Настроение", "lblOkD", "lblInd3"},
     {"lblSex", "Секс", "lblSexD", "lblInd12"},
     {"lblIntellect", "Авторитет", "lblIntellectD", "lblInd8"},
     {"lblJob1", "Русская работа", "lblJob1D", nullptr},
     {"lblJob2", "Интернет-работа", "lblJob2D", nullptr},
     {"lblStatus", "Знание ПК", "lblStatusD", "lblind11"},
     {"lblTeech", "Образование", "lblTeechD", nullptr},
     {"lblEnglish", "Английский язык", "lblEnglishD", nullptr},
     {"lblLookLike", "Стиль одежды", "lblLookLikeD", nullptr}},
    {{"lblWindows", "\xD0\x9E" "C", "lblWindowsD", nullptr},
     {"lblGrafica", "Графика", "lblGraficaD", nullptr},
     {"lblPrograms", "Прог-ование", "lblProgramsD", nullptr},
     {"LblInet", "Интернет", "lblInetD", nullptr},
     {"lblP", "Произв-ть компа", "lblPD", nullptr},
     {"lblDisc", "Свободное место на винтах в ГБ", "lblDiscD", nullptr},
     {"lblOther", "Другое (в мб)", "lblOtherD", nullptr},
     {"lblPr", "Привод", "lblPrD", nullptr},
     {"lblMod", "Модем", "lblModD", nullptr},
     {"lblB", "Пустых болванок", "lblBD", nullptr},
     {"lblOclock", "Доступ в инет", "lblOclockD", nullptr}},
    {{"lbl1", "1-ая зарплата", "lbl1d", nullptr},
     {"lbl2", "2-ая зарплата", "lbl2d", nullptr},
     {"lbl3", "Сайт (примерно)", "lbl3d", nullptr},
     {"lbl4", "Прирост долга", "lbl4d", nullptr},
     {"lbl5", "Прирост вклада", "lbl5d", nullptr},
     {"lbl6", "Обучение", "lbl6d", nullptr},
     {"lbl7", "Кредит", "lbl7d", nullptr},
     {"lbl8", "Счёт за месяц", "lbl8d", nullptr},
     {"lbl9", "В среднем за день", "lbl9d", nullptr}},
};

// Tab captions, in the same order as PanelRows and as the panel indices the game uses.
const char *const PanelCaptions[4] = {"Имущество", "Игрок", "Компьютер", "Баланс"};

} // namespace

// --- FigurePanel ---------------------------------------------------------------------------------

FigurePanel::FigurePanel(int index, const QString &caption, QRect tab, QWidget *parent)
    : QFrame(parent), m_index(index)
{
    setObjectName(item("fme", index));
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);
    m_header = plainLabel(this, objectName() + QStringLiteral("Caption"), caption);
    m_header->setAlignment(Qt::AlignCenter);
    // The panelHeader property selects the header style and keeps this label out of the
    // WA_NoMousePropagation loop in FrmGame's constructor, so a press on the caption is not
    // swallowed by the label.
    m_header->setProperty("panelHeader", true);
    setGeometry(tab);
    // The header is inset by one pixel on each side so the frame's box border stays visible around
    // it.
    m_header->setGeometry(1, 1, tab.width() - 2, tab.height() - 2);
    // The tab, its caption included, acts on a click.
    (new Clicks(this, [this](int i) { emit clicked(i); }))->add(this, index);
}

void FigurePanel::place(QRect r, bool open)
{
    // Nothing changes when both the state and the geometry match, so repeated refreshes do not
    // re-lay out the header.
    if (open == m_open && r == geometry())
        return;
    m_open = open;
    setGeometry(r);
    // Open: the header shrinks to the HeaderHeight strip at the top and the rows below show.
    // Closed: it covers the whole tab.
    m_header->setGeometry(1, 1, r.width() - 2, (open ? HeaderHeight : r.height()) - 2);
    // An open panel is raised above the other tabs and panels that it overlaps.
    if (open)
        raise();
}


// --- FrmGame -------------------------------------------------------------------------------------

QRect FrmGame::taskbar() const
{
    // The bottom strip, from y = 516 down, in screen coordinates. With the window's top-left at
    // screen (100, 50), this gives a 665×32 rectangle at (100, 566).
    return QRect(mapToGlobal(QPoint(0, TaskbarTop)), QSize(Width, Height - TaskbarTop));
}

FrmGame::FrmGame(core::Game &game, QWidget *parent) : QWidget(parent), m_game(game)
{
    setObjectName(QStringLiteral("frmGame"));
    setWindowTitle(QStringLiteral("Шпындрик 2005"));
    setWindowFlag(Qt::FramelessWindowHint);
    setFixedSize(Width, Height);
    // The selectors rely on object names and on the panelHeader, figureValue and menuCaption
    // dynamic properties, which are set on labels elsewhere.
    setWindowStyle(this, 11, QStringLiteral(
        "ui--FigurePanel { background: #ece9d8; border: 1px solid #404040; }"
        "QLabel[panelHeader=\"true\"] { font-size: 12px; font-weight: bold; }"
        "QLabel[figureValue=\"true\"] { color: #000080; }"
        "#lblAdv { border: 1px solid #404040; padding: 4px; color: black; }"
        "#cmdOK { border: 1px solid; border-color: #ffffff #404040 #404040 #ffffff; }"
        "#cmdOK:pressed { border-color: #404040 #ffffff #ffffff #404040; }"
        "#lblG { color: #404040; font-size: 12px; font-weight: bold; }"
        "#cmdClose, #cmdResize { font-weight: bold; background: #D7D7D7; border: 1px solid;"
        " border-color: #ffffff #404040 #404040 #ffffff; }"
        "#cmdClose:pressed, #cmdResize:pressed { border-color: #404040 #ffffff #ffffff #404040; }"
        "#lblSpeed { font-size: 12px; font-weight: bold; color: #C04000; }"
        "#ShpSpeed { background: #E0E0E0; border: 1px solid; border-color: #ffffff #808080 #808080 #ffffff; }"
        "#ImgTrey { border: 1px solid; border-color: #808080 #ffffff #ffffff #808080; }"
        "QLabel[menuCaption=\"true\"] { color: #0000C0; }"
        "QLabel[menuCaption=\"true\"]:disabled { color: #808080; }"));
    setWindowIcon(Art::icon(QStringLiteral("A")));

    // The desktop's wallpaper and the title band's picture lie under everything.
    ImgWallpapers = plainLabel(this, QStringLiteral("ImgWallpapers"));
    // The wallpaper fills the desktop area between the one-pixel edge lines that paintEvent draws
    // at x = 1 and x = 661.
    ImgWallpapers->setGeometry(2, TitleHeight, 659, TaskbarTop - TitleHeight);
    imgTitle = plainLabel(this, QStringLiteral("imgTitle"));
    imgTitle->setGeometry(0, 0, Width, TitleHeight);
    // Both pictures pass mouse events through to the window, so a press on them reaches
    // mousePressEvent as a title or desktop press.
    for (QLabel *l : {ImgWallpapers, imgTitle})
        l->setAttribute(Qt::WA_TransparentForMouseEvents);

    // The title text sits over the title band, centred in its own 149-pixel box;
    // refreshLookColours sets its colour.
    lblG = plainLabel(this, QStringLiteral("lblG"), QStringLiteral("< Шпындрик 2005 >"));
    lblG->setGeometry(336, 0, 149, 33);
    lblG->setAlignment(Qt::AlignCenter);
    // A double click on the title opens the cheat console.
    lblG->installEventFilter(this);

    cmdResize = make<QPushButton>(this, QStringLiteral("cmdResize"), QStringLiteral("_"));
    cmdResize->setGeometry(618, 5, 20, 20);
    cmdClose = make<QPushButton>(this, QStringLiteral("cmdClose"), QStringLiteral("x"));
    cmdClose->setGeometry(637, 5, 20, 20);
    // With no focus and no auto-default, the title buttons never take keyboard focus or react to
    // Enter.
    for (QPushButton *b : {cmdResize, cmdClose}) {
        b->setAutoDefault(false);
        b->setFocusPolicy(Qt::NoFocus);
    }
    // Closing asks the exit dialog instead (closeEvent).
    connect(cmdClose, &QPushButton::clicked, this, [this] {
        m_game.clickSound();
        close();
    });
    connect(cmdResize, &QPushButton::clicked, this, [this] {
        m_game.clickSound();
        showMinimized();
    });

    // Every child must exist before the label loop below and before the refresh at the end, which
    // uses every member pointer directly.
    menu = new MainMenuView(m_game, this);
    buildTaskbar();
    buildPanels();
    buildStrip();
    setMouseTracking(true);
    // A click on a label is the label's own: only the panel tabs and the desktop surface
    // fold the panels.
    for (QLabel *l : findChildren<QLabel *>()) {
        // Panel headers are left out, so a press on a tab's caption is not stopped at its label.
        if (!l->property("panelHeader").toBool())
            l->setAttribute(Qt::WA_NoMousePropagation);
    }

    // TmrTime only drives the game clock. refreshClockTimer sets its interval and whether it runs,
    // from the clock's state.
    TmrTime = new GameTimer(this);
    TmrTime->setObjectName(QStringLiteral("TmrTime"));
    connect(TmrTime, &GameTimer::timeout, this, [this] { m_game.clock().timerFired(); });

    setGameCursor(this, QStringLiteral("Pointer"));
    // The std::initializer_list spelling is needed because the braced list mixes button and panel
    // pointer types, which a plain braced list cannot deduce.
    for (QWidget *w : std::initializer_list<QWidget *>{cmdSpeed[0], cmdSpeed[1], cmdPause, fme[0], fme[1],
                                                       fme[2], fme[3], cmdClose, cmdResize, cmdOK})
        setGameCursor(w, QStringLiteral("Point"));

    // Every game change redraws the whole window; strip-only changes take the shorter refreshStrip
    // path.
    connect(&m_game, &core::Game::changed, this, &FrmGame::refresh);
    connect(&m_game, &core::Game::stripChanged, this, &FrmGame::refreshStrip);
    refresh();
}

void FrmGame::buildPanels()
{
    for (int i = 0; i < 4; ++i) {
        // Rows are laid out for the open geometry, while the panel itself starts at whatever
        // geometry the game gives now.
        const QRect open = core::Game::openPanelGeometry(i);
        FigurePanel *p = new FigurePanel(i, QString::fromUtf8(PanelCaptions[i]), m_game.panelGeometry(i), this);
        fme[size_t(i)] = p;
        // A tab click is only reported to the game; the panel opens or closes when refresh later
        // calls place.
        connect(p, &FigurePanel::clicked, this, [this](int index) { m_game.clickPanel(index); });

        const std::vector<Row> &rows = PanelRows[i];
        const int inner = open.width();
        // The relationship caption is set by the player's sex: room for the longer one.
        const QFontMetrics fm(font());
        // Only the measuring uses this text. The label itself is created with the table's empty
        // text and filled by refresh from wifeCaption.
        auto captionText = [](const Row &row) {
            return qstrcmp(row.caption, "lblWife") == 0 ? QStringLiteral("Отношения с мужем (в %)")
                                                        : QString::fromUtf8(row.text);
        };
        // Captions take the width of the longest one, wrapping only past 140 pixels or
        // where the value would get less than 100 ("Оборудованная", "U.S. Robotics") or
        // less than the panel's longest figure: sums run to the 64-bit ends, the daily
        // average of the balance to "> -307445734561825920р".
        int captionWidth = 0;
        // The +4 keeps a small margin past the text's advance.
        for (const Row &row : rows)
            captionWidth = std::max(captionWidth, fm.horizontalAdvance(captionText(row)) + 4);
        static const char *const Longest[4] = {"2147483647", "-9223372036854775808", "9223372036854775807",
                                               "> -9999999999999999999р"};
        // Values get at least 100 pixels, or the width of the panel's longest figure plus 4 if
        // that is more.
        const int valueNeed = std::max(100, fm.horizontalAdvance(QString::fromUtf8(Longest[i])) + 4);
        // For example, a 250-pixel panel whose longest figure measures 150 needs 154 for values,
        // so captions get min(longest caption, 140, 250 - 14 - 154 = 82) pixels.
        captionWidth = std::min({captionWidth, 140, inner - 14 - valueNeed});
        // A wrapped caption's row takes the lines it wraps into; the others share the rest.
        const int space = open.height() - HeaderHeight - 8;
        // A caption that fits on one line within the width, less the 4-pixel margin, reports 0.
        // Otherwise it reports its word-wrapped height plus 2. The space above is the height under
        // the header, less 4 pixels of margin at the top and 4 at the bottom.
        auto wrappedHeight = [&](const Row &row) {
            if (fm.horizontalAdvance(captionText(row)) <= captionWidth - 4)
                return 0;
            return fm.boundingRect(QRect(0, 0, captionWidth, 1000), Qt::TextWordWrap, captionText(row)).height() + 2;
        };
        int wrapped = 0, wrappedSpace = 0;
        for (const Row &row : rows)
            if (const int h = wrappedHeight(row)) {
                ++wrapped;
                wrappedSpace += h;
            }
        // Example: 11 rows in 220 pixels get 20 each. If one caption wraps to 34 pixels, the other
        // ten get min(20, (220 - 34) / 10 = 18).
        int plain = space / int(rows.size());
        // When no row or every row wraps, the rows share the space evenly.
        if (wrapped > 0 && wrapped < int(rows.size()))
            plain = std::min(plain, (space - wrappedSpace) / (int(rows.size()) - wrapped));
        int y = HeaderHeight + 4;
        for (const Row &row : rows) {
            const bool wraps = wrappedHeight(row) > 0;
            // A wrapped row never gets less than the plain row height.
            const int rowHeight = wraps ? std::max(plain, wrappedHeight(row)) : plain;
            QLabel *cap = plainLabel(p, QString::fromLatin1(row.caption), QString::fromUtf8(row.text));
            cap->setGeometry(6, y, captionWidth, rowHeight);
            cap->setWordWrap(wraps);
            cap->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            const int valueLeft = 8 + captionWidth;
            // Rows with a "%" label leave 20 pixels at the right for it; the others keep a 6-pixel
            // margin.
            const int valueWidth = inner - valueLeft - (row.percent ? 20 : 6);
            QLabel *val = plainLabel(p, QString::fromLatin1(row.value));
            val->setProperty("figureValue", true);
            val->setGeometry(valueLeft, y, valueWidth, rowHeight);
            val->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            // "Opera, HomeSite, ISecurity" takes two lines.
            val->setWordWrap(i == 2);
            // refresh fills each registered label from figureText under this object name, and
            // figure() looks labels up the same way.
            m_values.insert(val->objectName(), val);
            if (row.percent) {
                QLabel *pc = plainLabel(p, QString::fromLatin1(row.percent), QStringLiteral("%"));
                pc->setGeometry(inner - 20, y, 14, rowHeight);
                pc->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            }
            // The caption label is kept so refresh can set its text from wifeCaption.
            if (qstrcmp(row.caption, "lblWife") == 0)
                lblWife = cap;
            // lblEng overlays the first 12 pixels of the English value. It stays hidden until
            // refresh decides to show it.
            if (qstrcmp(row.value, "lblEnglishD") == 0) {
                // The course number stands in front of the "   курс" text.
                lblEng = plainLabel(p, QStringLiteral("lblEng"));
                lblEng->setProperty("figureValue", true);
                lblEng->setGeometry(valueLeft, y, 12, rowHeight);
                lblEng->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
                lblEng->hide();
            }
            y += rowHeight;
        }
    }
}

void FrmGame::buildStrip()
{
    // lblAdv holds the notification text, and cmdOK sits right below it. Both start hidden, and
    // refreshStrip sizes and shows them.
    lblAdv = plainLabel(this, QStringLiteral("lblAdv"));
    lblAdv->setGeometry(192, 48, 281, 25);
    lblAdv->setWordWrap(true);
    lblAdv->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Its sheet's padding is its only inset: QLabel's own indent for a framed label would
    // leave 25 too low for one line.
    lblAdv->setIndent(0);
    lblAdv->hide();
    // This caption is only a starting text; refreshStrip replaces it with stripButtonCaption.
    cmdOK = make<QPushButton>(this, QStringLiteral("cmdOK"), QStringLiteral("Закрыть (8 секунд)"));
    cmdOK->setGeometry(192, 73, 281, 25);
    cmdOK->setAutoDefault(false);
    cmdOK->hide();
    tmrCMD = new GameTimer(this);
    tmrCMD->setObjectName(QStringLiteral("tmrCMD"));
    // tmrCMD ticks once a second while the strip counts down. The game keeps the count, and
    // refreshStrip starts and stops the timer.
    tmrCMD->setInterval(1000);
    connect(tmrCMD, &GameTimer::timeout, this, [this] { m_game.stripTick(); });
    connect(cmdOK, &QPushButton::clicked, this, [this] { m_game.closeStrip(); });
}

void FrmGame::buildTaskbar()
{
    ptrStart = plainLabel(this, QStringLiteral("ptrStart"));
    // Its vertical position and picture come from the desktop look in refreshDesktop.
    ptrStart->setGeometry(1, 520, 84, 27);
    setGameCursor(ptrStart, QStringLiteral("Point"));

    const char *const quickNames[4] = {"imgCM", "ImgRU", "ImgVC", "ImgW"};
    const char *const quickTips[4] = {"ICQ 2005", "Documents Reader", "Super CD Writer", "HomeSite"};
    // All four quick-launch icons start at x = 90 and hidden. refreshDesktop moves each one to its
    // game-given left edge and shows it.
    for (size_t i = 0; i < quick.size(); ++i) {
        QLabel *q = plainLabel(this, QString::fromLatin1(quickNames[i]));
        q->setGeometry(90, 526, 16, 16);
        q->setToolTip(QString::fromLatin1(quickTips[i]));
        setGameCursor(q, QStringLiteral("Point"));
        q->hide();
        quick[i] = q;
    }

    // These arrays of pointers to the members let one loop create both window buttons and store
    // them in the named fields.
    QLabel **backs[2] = {&cmdWin1, &cmdWin2};
    QLabel **icons[2] = {&PtrW1, &PtrW2};
    QLabel **captions[2] = {&lblW1, &lblW2};
    for (int b = 0; b < 2; ++b) {
        // The buttons start 168 pixels apart, at x = 96 and 264. refreshDesktop later shifts both
        // by the game's taskLeft.
        const int x = 96 + 168 * b;
        const QString n = QString::number(b + 1);
        *backs[b] = plainLabel(this, QStringLiteral("cmdWin") + n);
        (*backs[b])->setGeometry(x, 521, 164, 25);
        *icons[b] = plainLabel(this, QStringLiteral("PtrW") + n);
        (*icons[b])->setGeometry(x + 8, 526, 16, 16);
        *captions[b] = plainLabel(this, QStringLiteral("lblW") + n);
        (*captions[b])->setGeometry(x + 32, 526, 120, 17);
        (*captions[b])->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        // The back and the icon start hidden. The caption stays shown but has no text until
        // refreshDesktop sets a title.
        for (QLabel *l : {*backs[b], *icons[b]})
            l->hide();
    }
    lne = make<QFrame>(this, QStringLiteral("lne"));
    lne->setGeometry(431, 520, 1, 26);

    // The clock's speed and pause buttons stand on their own box above the panel tabs.
    QFrame *shpSpeed = make<QFrame>(this, QStringLiteral("ShpSpeed"));
    // This box only frames the speed controls; refreshLookColours colours it, finding it by its
    // object name.
    shpSpeed->setGeometry(420, 429, 237, 26);
    cmdSpeed[0] = make<QPushButton>(this, item("cmdSpeed", 0), QStringLiteral("<"));
    cmdSpeed[0]->setGeometry(426, 432, 22, 20);
    lblSpeed = plainLabel(this, QStringLiteral("lblSpeed"));
    lblSpeed->setGeometry(448, 432, 18, 20);
    lblSpeed->setAlignment(Qt::AlignCenter);
    cmdSpeed[1] = make<QPushButton>(this, item("cmdSpeed", 1), QStringLiteral(">"));
    cmdSpeed[1]->setGeometry(466, 432, 22, 20);
    cmdPause = make<QPushButton>(this, QStringLiteral("cmdPause"), QStringLiteral("Пауза"));
    cmdPause->setGeometry(496, 432, 155, 20);
    for (QPushButton *b : {cmdSpeed[0], cmdSpeed[1], cmdPause}) {
        b->setAutoDefault(false);
        b->setFocusPolicy(Qt::NoFocus);
    }
    // The '<' button passes 0 to clickSpeed and the '>' button passes 1.
    connect(cmdSpeed[0], &QPushButton::clicked, this, [this] { m_game.clock().clickSpeed(0); });
    connect(cmdSpeed[1], &QPushButton::clicked, this, [this] { m_game.clock().clickSpeed(1); });
    connect(cmdPause, &QPushButton::clicked, this, [this] { m_game.clock().clickPause(); });

    // The tray: a sunken box with the firewall and sound icons and the clock or the date.
    ImgTrey = plainLabel(this, QStringLiteral("ImgTrey"));
    ImgTrey->setGeometry(584, 521, 80, 25);
    // The firewall icon is moved to the layout's wallLeft and shown by refreshDesktop only when
    // the game reports it.
    ImgWall = plainLabel(this, QStringLiteral("ImgWall"));
    ImgWall->setGeometry(568, 525, 16, 16);
    ImgWall->setToolTip(QStringLiteral("Internet Security"));
    ImgWall->hide();
    ImgSnd = plainLabel(this, QStringLiteral("ImgSnd"));
    ImgSnd->setGeometry(592, 525, 16, 16);
    const struct {
        const char *name;
        const char *text;   // empty: a figure
        int x;
        int w;
        Qt::Alignment align;
    } clock[] = {{"lblTime1D", "", 608, 26, Qt::AlignRight},  {"LblInt9", ":", 634, 5, Qt::AlignHCenter},
                 {"lblTime2D", "", 639, 22, Qt::AlignLeft},   {"lblDay", "", 584, 22, Qt::AlignRight},
                 {"lblind9", "/", 606, 6, Qt::AlignHCenter},  {"lblMonth", "", 611, 16, Qt::AlignHCenter},
                 {"lblind10", "/", 627, 6, Qt::AlignHCenter}, {"lblYear", "", 633, 18, Qt::AlignLeft}};
    // The first three entries form the time group and the other five the date group, so n splits
    // them between timeLabels and dateLabels.
    int n = 0;
    for (const auto &c : clock) {
        QLabel *l = plainLabel(this, QString::fromLatin1(c.name), QString::fromLatin1(c.text));
        l->setGeometry(c.x, 522, c.w, 22);
        l->setAlignment(c.align | Qt::AlignVCenter);
        // Clicks go through to the tray box.
        l->setAttribute(Qt::WA_TransparentForMouseEvents);
        // Only entries with empty text are figures, so only they are registered for refresh to
        // fill.
        if (!*c.text)
            m_values.insert(l->objectName(), l);
        if (n < 3)
            timeLabels[size_t(n)] = l;
        else
            dateLabels[size_t(n - 3)] = l;
        ++n;
    }

    // The Start button, the quick-launch icons, the sound icon and the tray act on a click.
    const std::array<QLabel *, 7> taskbar = {ptrStart, quick[0], quick[1], quick[2], quick[3], ImgSnd, ImgTrey};
    auto *clicks = new Clicks(this, [this](int i) {
        core::Desktop &desk = m_game.desktop();
        if (i == 0) {
            desk.clickStart();
        } else if (i <= 4) {
            desk.clickQuick(core::Quick(i - 1));
        } else if (i == 5) {
            desk.clickSound();
            // The tool tip follows the new sound flag at once; refreshDesktop sets it again on
            // every refresh.
            ImgSnd->setToolTip(m_game.shell().soundOff ? QStringLiteral("Звук выключен")
                                                       : QStringLiteral("Звук включён"));
        } else {
            desk.clickTray();
        }
    });
    for (size_t i = 0; i < taskbar.size(); ++i) {
        taskbar[i]->setMouseTracking(true);
        // The event filter turns pointer movement over these widgets into the desktop's hover
        // calls (see eventFilter).
        taskbar[i]->installEventFilter(this);
        clicks->add(taskbar[i], int(i));
    }
}

void FrmGame::refresh()
{
    // Every registered value label, including the tray's time and date figures, takes its text
    // from figureText by its object name.
    for (auto it = m_values.cbegin(); it != m_values.cend(); ++it)
        it.value()->setText(m_game.figureText(it.key()));
    const core::Figures &f = m_game.figures();
    lblEng->setText(m_game.figureText(QStringLiteral("lblEng")));
    // The course number shows only when the English figure is anything other than "Не знаю".
    lblEng->setVisible(f.english != QStringLiteral("Не знаю"));
    // The course number stands in the text's leading blanks; without them ("курс")
    // the text moves right of the number.
    QLabel *english = m_values.value(QStringLiteral("lblEnglishD"));
    const QString text = english->text();
    // blanks is the text's run of leading spaces; for example, "   курс" gives three.
    const QString blanks = text.left(int(text.size() - QStringView(text).trimmed().size()));
    const QFontMetrics fm(english->font());
    // The indent is the number's width plus a space, minus what the blanks already take. For
    // example, 7 + 3 pixels against 9 pixels of blanks gives 1. isVisibleTo is used because
    // isVisible is false for every label before the window is shown.
    english->setIndent(lblEng->isVisibleTo(this)
                           ? std::max(0, fm.horizontalAdvance(lblEng->text() + QLatin1Char(' ')) -
                                             fm.horizontalAdvance(blanks))
                           : 0);
    lblWife->setText(m_game.wifeCaption());
    lblSpeed->setText(m_game.figureText(QStringLiteral("lblSpeed")));

    const core::Shell &sh = m_game.shell();
    // Each panel is placed at its game geometry, open only when its index equals openPanel.
    for (int i = 0; i < 4; ++i)
        fme[size_t(i)]->place(m_game.panelGeometry(i), sh.openPanel == i);
    cmdPause->setEnabled(sh.clock.pauseEnabled);
    cmdSpeed[0]->setEnabled(sh.clock.speedDownEnabled);
    cmdSpeed[1]->setEnabled(sh.clock.speedUpEnabled);
    // Running and paused show in the pause button's colour.
    cmdPause->setStyleSheet(sh.clock.paused ? QStringLiteral("background: rgb(175, 175, 247);")
                                            : QStringLiteral("background: rgb(206, 206, 234);"));
    // The menu, the desktop, the clock timer and the strip are refreshed after the figures;
    // refreshStrip also runs on its own from stripChanged.
    menu->refresh();
    refreshDesktop();
    refreshClockTimer();
    refreshStrip();
}

void FrmGame::refreshDesktop()
{
    const core::Shell &sh = m_game.shell();
    const core::Session &session = m_game.session();
    const core::DesktopLook &look = session.look;
    core::Desktop &desk = m_game.desktop();

    setFilePicture(imgTitle, look.titlePicture);
    setFilePicture(ImgWallpapers, look.wallpaper);
    setPicture(ptrStart, look.startButton);
    // Only the vertical position comes from the look; x stays as built.
    ptrStart->move(ptrStart->x(), look.startTop);
    refreshLookColours();

    // The separator goes 6 pixels left of taskLeft, where the first window button starts.
    QLabel *const backs[2] = {cmdWin1, cmdWin2};
    QLabel *const icons[2] = {PtrW1, PtrW2};
    QLabel *const captions[2] = {lblW1, lblW2};
    // Each quick-launch icon pushes the separator and the window buttons to the right.
    lne->move(sh.taskLeft - 6, lne->y());
    for (int b = 0; b < 2; ++b) {
        const core::TaskButton &t = sh.taskbar[size_t(b)];
        // With taskLeft = 96, the buttons land at 96 and 264, where buildTaskbar first put them.
        const int x = sh.taskLeft + 168 * b;
        backs[b]->move(x, backs[b]->y());
        icons[b]->move(x + 8, icons[b]->y());
        captions[b]->move(x + 32, captions[b]->y());
        // The face picture comes from the desktop for each index, while the visibility of the back
        // and the icon follow separate flags of the task button.
        setPicture(backs[b], desk.taskFace(b));
        backs[b]->setVisible(t.visible);
        if (!t.icon.isEmpty()) {
            setPicture(icons[b], t.icon);
        } else if (!icons[b]->property("picture").toString().isEmpty()) {
            // A non-empty picture property means an icon was set before; clearing both the pixmap
            // and the property leaves the label blank.
            icons[b]->clear();   // a button of no window (a loaded game's) shows no icon
            icons[b]->setProperty("picture", QString());
        }
        icons[b]->setVisible(t.iconVisible);
        captions[b]->setText(t.title);
    }

    for (size_t i = 0; i < quick.size(); ++i) {
        setPicture(quick[i], desk.quickPicture(core::Quick(i)));
        quick[i]->move(sh.quickIcons[i].left, 526);
        quick[i]->setVisible(sh.quickIcons[i].visible);
    }

    const core::Tray &tray = session.tray;
    const core::TrayLayout trayAt = desk.trayLayout();
    // The tray box takes its left edge and width from trayLayout; its top and its height of 25
    // stay fixed.
    ImgTrey->setGeometry(trayAt.left, 521, trayAt.width, 25);
    ImgWall->move(trayAt.wallLeft, 525);
    setPicture(ImgWall, QStringLiteral("xUnix"));
    ImgWall->setVisible(m_game.firewallIcon());
    ImgSnd->move(trayAt.soundLeft, 525);
    // Picture and tool tip follow the sound flag, a loaded game's too.
    setPicture(ImgSnd, sh.soundOff ? QStringLiteral("SndOff") : QStringLiteral("SndOn"));
    ImgSnd->setToolTip(sh.soundOff ? QStringLiteral("Звук выключен") : QStringLiteral("Звук включён"));
    // The tray shows either the time group or the date group, chosen by tray.date.
    for (QLabel *l : timeLabels)
        l->setVisible(!tray.date);
    for (QLabel *l : dateLabels)
        l->setVisible(tray.date);

    // An empty taskbar text colour gives an empty sheet, so these labels fall back to the window's
    // style sheet.
    const QString text = look.taskbarText.isEmpty() ? QString()
                                                    : QStringLiteral("color: %1;").arg(look.taskbarText);
    for (QLabel *l : {lblW1, lblW2})
        setSheet(l, text);
    for (QLabel *l : timeLabels)
        setSheet(l, text);
    for (QLabel *l : dateLabels)
        setSheet(l, text);
    setSheet(lne, QStringLiteral("background: %1;").arg(look.lineColour));
    setSheet(lblAdv, QStringLiteral("background: %1;").arg(look.stripBack));
    setSheet(cmdOK, QStringLiteral("background: %1;").arg(look.stripBack));
}

void FrmGame::refreshLookColours()
{
    const core::DesktopLook &look = m_game.session().look;
    // An empty colour falls back to the palette's button text colour.
    const auto colour = [](const QString &c) { return c.isEmpty() ? QStringLiteral("palette(button-text)") : c; };
    // The key joins every look value that this method or paintEvent uses. Frame and line colours
    // are included so that the update() at the end repaints when only they change.
    const QString key = look.formBack + look.shapeBack + look.edgeLine + look.topLine1 + look.topLine4
                        + look.bottomLine + QString::number(look.topLine6) + look.titleText + look.titleButtons
                        + look.speedText + look.panelBack + look.panelText;
    if (key == m_lookKey)
        return;
    m_lookKey = key;
    setSheet(lblG, QStringLiteral("color: %1;").arg(colour(look.titleText)));
    for (QPushButton *b : {cmdClose, cmdResize})
        setSheet(b, QStringLiteral("background: %1;").arg(look.titleButtons));
    setSheet(lblSpeed, QStringLiteral("color: %1;").arg(colour(look.speedText)));
    if (QWidget *shp = findChild<QWidget *>(QStringLiteral("ShpSpeed")))
        setSheet(shp, QStringLiteral("background: %1;").arg(look.shapeBack));
    // The panel's QLabel rule would also recolour the value labels; the more specific figureValue
    // rule keeps them navy whatever panelText is.
    for (FigurePanel *p : fme)
        setSheet(p, QStringLiteral("ui--FigurePanel { background: %1; }"
                                   "QLabel { color: %2; }"
                                   "QLabel[figureValue=\"true\"] { color: #000080; }")
                        .arg(look.panelBack, colour(look.panelText)));
    // Repaints the background and lines drawn by paintEvent in the new colours.
    update();
}

void FrmGame::refreshClockTimer()
{
    core::GameClock &clock = m_game.clock();
    // When the clock is not running, the timer is stopped and nothing else is touched.
    if (!clock.timerRunning()) {
        TmrTime->stop();
        return;
    }
    // The interval and the start are only touched when they differ, so repeated refreshes leave a
    // running timer alone.
    if (TmrTime->interval() != clock.timerInterval())
        TmrTime->setInterval(clock.timerInterval());
    if (!TmrTime->isActive())
        TmrTime->start();
}

void FrmGame::refreshStrip()
{
    const core::Strip &s = m_game.shell().strip;
    // Read before the update, this tells whether the strip is just appearing.
    const bool wasVisible = cmdOK->isVisible();
    lblAdv->setText(s.text);
    // The strip is as high as the game says (25 holds one line); it grows when its text
    // needs more lines than that height holds, measured as the label draws them.
    lblAdv->ensurePolished();
    // ensurePolished above puts the sheet's padding and font in effect before measuring. For
    // example, a game height of 25 with text that wraps to three lines measuring 50 gives a strip
    // 50 high.
    const int height = std::max(s.height, lblAdv->heightForWidth(281));
    lblAdv->setGeometry(192, 48, 281, height);
    // The button top is at height + 47, one pixel above the strip's bottom edge at 48 + height, so
    // their borders overlap.
    cmdOK->setGeometry(192, height + 47, 281, 25);
    cmdOK->setText(m_game.stripButtonCaption());
    lblAdv->setVisible(s.visible);
    cmdOK->setVisible(s.visible);
    // A shown strip is raised above the panels and pictures it may cover.
    if (s.visible) {
        lblAdv->raise();
        cmdOK->raise();
    }
    // The countdown timer runs exactly while the strip's counting flag is set.
    if (s.counting && !tmrCMD->isActive())
        tmrCMD->start();
    else if (!s.counting)
        tmrCMD->stop();
    // Focus goes to the close button only when the strip newly appears and the window can take
    // input: enabled, and not blocked by the platform's main-window check.
    if (s.visible && !wasVisible && isEnabled() && !m_game.platform().mainWindowBlocked())
        cmdOK->setFocus();
}

void FrmGame::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const core::DesktopLook &look = m_game.session().look;
    // The look's form colour covers the whole window first; the lines below are drawn over it.
    p.fillRect(rect(), QColor(look.formBack));
    // Edges of the desktop area.
    p.fillRect(1, TitleHeight, 1, TaskbarTop - TitleHeight, QColor(look.edgeLine));
    // The one-pixel edge lines at x = 1 and x = 661 frame the desktop area from the title band
    // down to the taskbar.
    p.fillRect(661, TitleHeight, 1, TaskbarTop - TitleHeight, QColor(look.edgeLine));
    // Top and bottom of the taskbar.
    p.fillRect(0, TaskbarTop, Width, 1, QColor(look.topLine4));
    p.fillRect(0, TaskbarTop + 1, Width, 1, QColor(look.topLine1));
    // The optional third line repeats the topLine4 colour one pixel further down.
    if (look.topLine6)
        p.fillRect(0, TaskbarTop + 2, Width, 1, QColor(look.topLine4));
    p.fillRect(0, Height - 1, Width, 1, QColor(look.bottomLine));
}

void FrmGame::closeEvent(QCloseEvent *e)
{
    // The program never ends from here: the exit dialog decides.
    e->ignore();
    // The desktop handles the request to close.
    m_game.desktop().close();
}

bool FrmGame::eventFilter(QObject *watched, QEvent *event)
{
    // On the title label, only a left double click is consumed; every other event goes on as
    // usual.
    if (watched == lblG) {
        if (event->type() == QEvent::MouseButtonDblClick
            && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
            m_game.cheats().openConsole();
            return true;
        }
        return false;
    }
    // For the taskbar widgets, only mouse moves are handled; presses go on to their click
    // handling.
    if (event->type() != QEvent::MouseMove)
        return false;
    core::Desktop &desk = m_game.desktop();
    if (watched == ptrStart) {
        desk.pointerOverStart();
        return true;
    }
    for (size_t i = 0; i < quick.size(); ++i) {
        if (watched == quick[i]) {
            desk.pointerOverQuick(core::Quick(i));
            return true;
        }
    }
    // Moves over the sound icon and the tray are consumed with no hover call.
    return watched == ImgSnd || watched == ImgTrey;
}

void FrmGame::mousePressEvent(QMouseEvent *e)
{
    // Cleared first, so a right press or a title press cancels any desktop click still pending.
    m_desktopPressed = false;
    if (e->button() != Qt::LeftButton)
        return;
    // A press in the title band starts a drag, storing its offset from the frame's top-left. For
    // example, a press at screen (150, 60) on a window at (100, 50) stores (50, 10). Every other
    // left press is a desktop press.
    if (e->position().y() < TitleHeight) {
        m_dragging = true;
        m_dragFrom = e->globalPosition().toPoint() - frameGeometry().topLeft();
        return;
    }
    // Everywhere else the window is the desktop surface, which acts on a click.
    m_desktopPressed = true;
}

void FrmGame::mouseReleaseEvent(QMouseEvent *e)
{
    // std::exchange clears the flag and tests its old value in one step. A press thus gives at
    // most one click, and only when the release point is still on the desktop.
    if (e->button() == Qt::LeftButton && std::exchange(m_desktopPressed, false)
        && onDesktop(e->position().toPoint()))
        m_game.clickDesktop();
}

bool FrmGame::onDesktop(QPoint p) const
{
    // Points outside the window or in the title band are never the desktop. The loop walks from
    // the deepest child under the point up to the window.
    if (!rect().contains(p) || p.y() < TitleHeight)
        return false;
    // Controls, panels and the Start menu take their own clicks; pictures and frames that
    // let a press through are the desktop.
    for (const QWidget *w = childAt(p); w && w != this; w = w->parentWidget())
        if (w->testAttribute(Qt::WA_NoMousePropagation) || qobject_cast<const QAbstractButton *>(w)
            || w->inherits("ui::FigurePanel") || w->inherits("ui::FrmPusk"))
            return false;
    return true;
}

void FrmGame::mouseMoveEvent(QMouseEvent *e)
{
    // While the left button is held after a title press, the window follows the pointer, keeping
    // the stored offset.
    if (m_dragging && (e->buttons() & Qt::LeftButton)) {
        move(e->globalPosition().toPoint() - m_dragFrom);
        return;
    }
    // Any other move ends the drag and reports hovering over the desktop. Mouse tracking, set in
    // the constructor, delivers moves even with no button held.
    m_dragging = false;
    m_game.desktop().pointerOverDesktop();
}

} // namespace ui
