/*
 * Builds the browser dialog: an address bar, a clock and card readout, a progress bar and a stack
 * of pages, one per core::Page value. buildPages creates the pages and their static widgets by
 * object name. Helper objects such as SearchPage, FriendsPage and MailPage then look those widgets
 * up, so they must be built afterwards. refresh runs after every Game::changed. It sets the
 * current page, enables and shows the widgets of each site, and starts or stops five timers whose
 * ticks call Browser, Mail and Chat methods. Esc, the close box and Disconnect all route to
 * Browser::disconnect, and the window hides only once the view reports it closed.
 */
#include "frminternet.h"

#include "../art.h"
#include "../widgets.h"
#include "downloadpages.h"
#include "friendspage.h"
#include "netshoppage.h"
#include "searchpage.h"
#include "mailpage.h"
#include "sitepages.h"
#include "chatpage.h"
#include "core/computer/state.h"
#include "core/game.h"
#include "core/names.h"
#include "core/online/browser.h"
#include "core/online/mail.h"
#include "core/online/chat.h"
#include "core/text.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>

namespace ui {

using core::Page;

namespace {

// These are the page area's inner size. The dialog size, the progress bar's full width and the
// full-page background shapes are all derived from them.
constexpr int PageWidth = 760;
constexpr int PageHeight = 440;

// Top-left aligned and, by default, word-wrapped: the common look of page text. Callers pass
// wrap=false for captions that must stay on one line beside a box.
QLabel *text(QWidget *page, const QString &name, const QString &t, QRect r, bool wrap = true)
{
    QLabel *l = plainLabel(page, name, t);
    l->setWordWrap(wrap);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    l->setGeometry(r);
    return l;
}

// Tags the label with the heading property that the dialog's style sheet matches to draw it as a
// large bold title.
QLabel *title(QWidget *page, const QString &name, const QString &t, QRect r)
{
    QLabel *l = text(page, name, t, r);
    l->setProperty("heading", true);
    return l;
}

// Browser buttons never become the dialog default, so Enter in the address bar or a page field
// reaches only its own handler.
QPushButton *button(QWidget *page, const QString &name, const QString &t, QRect r)
{
    auto *b = make<QPushButton>(page, name, t);
    b->setGeometry(r);
    b->setAutoDefault(false);
    setGameCursor(b, QStringLiteral("Point"));
    return b;
}

// The rule is horizontal by default; callers can switch a returned frame to QFrame::VLine for an
// upright divider.
QFrame *line(QWidget *page, const QString &name, QRect r)
{
    auto *f = make<QFrame>(page, name);
    f->setFrameShape(QFrame::HLine);
    f->setGeometry(r);
    return f;
}

// lower() sends the coloured block behind its earlier siblings, so a shape made after a page's
// text still sits under it. The colour is spliced into the style sheet as given.
QFrame *shape(QWidget *page, const QString &name, QRect r, const QString &colour)
{
    auto *f = make<QFrame>(page, name);
    f->setGeometry(r);
    f->setStyleSheet(QStringLiteral("background: %1; border: 1px solid #808080;").arg(colour));
    f->lower();
    return f;
}

// The combo starts with the given entries. The search and age lists here are created empty and are
// filled later.
QComboBox *list(QWidget *page, const QString &name, const QStringList &entries, QRect r)
{
    auto *c = make<QComboBox>(page, name);
    c->addItems(entries);
    c->setGeometry(r);
    setGameCursor(c, QStringLiteral("Point"));
    return c;
}

QLabel *picture(QWidget *page, const QString &name, const QString &art, QRect r)
{
    QLabel *l = make<QLabel>(page, name);
    l->setGeometry(r);
    setPicture(l, art);
    return l;
}

} // namespace

// The constructor has an order that matters. Pages are built before the page helper objects that
// find their widgets. The timers and connections are set up before the first refresh, which may
// start the timers.
FrmInternet::FrmInternet(core::Game &game, QWidget *parent) : QDialog(parent), m_game(game)
{
    setObjectName(QStringLiteral("frmInternet"));
    setWindowTitle(QStringLiteral("Браузер Opera"));
    // The dialog is 780x532: the 760x440 page area plus margins, the 20 px extra of the page stack
    // and the toolbar above it.
    setFixedSize(PageWidth + 20, PageHeight + 92);
    setGameCursor(this, QStringLiteral("Pointer"));
    setWindowStyle(this, 12, QStringLiteral(
        "QDialog { background: #d4d0c8; }"
        "#pages { background: white; border: 2px inset #808080; }"
        "#pages > QWidget { background: white; }"
        "QLabel[heading=\"true\"] { color: #000080; font-size: 16px; font-weight: bold; }"
        "QLabel[link=\"true\"] { color: #0000ee; text-decoration: underline; }"
        "#shp1 { background: #0a246a; border: none; }"
        "#fmeBar { background: white; border: 1px inset #808080; }"
        "#lblOclockD, #LblWebD { color: #000080; font-weight: bold; }"));

    ImgGiper = make<QLabel>(this, QStringLiteral("ImgGiper"));
    ImgGiper->setGeometry(10, 8, 32, 32);
    CmbAdress = make<QComboBox>(this, QStringLiteral("CmbAdress"));
    CmbAdress->setEditable(true);
    // NoInsert keeps Enter from adding typed text as a new entry. The list is owned by o.addresses
    // and synced in refresh.
    CmbAdress->setInsertPolicy(QComboBox::NoInsert);
    CmbAdress->setCompleter(nullptr);   // the bar takes what is typed, letter for letter
    CmbAdress->setGeometry(50, 12, 320, 24);
    setGameCursor(CmbAdress, QStringLiteral("Point"));
    cmdGo = button(this, QStringLiteral("cmdGo"), QStringLiteral("Go!"), {378, 11, 56, 26});
    // Despite its label, this button does not leave the dialog itself. It calls the browser's
    // disconnect, and the window hides on the refresh that follows.
    cmdBack = button(this, QStringLiteral("cmdBack"), QStringLiteral("Disconnect"), {440, 11, 96, 26});
    auto *lblOclock = make<QLabel>(this, QStringLiteral("lblOclock"), QStringLiteral("Часы:"));
    lblOclock->setGeometry(546, 6, 50, 18);
    lblOclockD = plainLabel(this, QStringLiteral("lblOclockD"));
    // Room for the hours and the card at their 64-bit ends.
    lblOclockD->setGeometry(596, 6, 176, 18);
    auto *lblWeb = make<QLabel>(this, QStringLiteral("lblWeb"), QStringLiteral("Карта:"));
    lblWeb->setGeometry(546, 24, 50, 18);
    LblWebD = plainLabel(this, QStringLiteral("LblWebD"));
    LblWebD->setGeometry(596, 24, 176, 18);

    auto *bar = make<QFrame>(this, QStringLiteral("fmeBar"));
    bar->setGeometry(10, 44, PageWidth, 10);
    // shp1 is the progress bar's fill. It starts 1 px wide, and refresh resizes it from the view's
    // barWidth.
    shp1 = make<QFrame>(bar, QStringLiteral("shp1"));
    shp1->setGeometry(0, 0, 1, 10);

    pages = make<QStackedWidget>(this, QStringLiteral("pages"));
    pages->setGeometry(10, 60, PageWidth, PageHeight + 20);
    // All pages must exist before the page helper objects below and before refresh, which indexes
    // them through page().
    buildPages();

    // Each timer only forwards ticks to the core. Whether a timer runs is decided by the session
    // view in refresh, never here.
    TmrProgress = new GameTimer(this);
    TmrProgress->setObjectName(QStringLiteral("TmrProgress"));
    TmrProgress->setInterval(core::Browser::ProgressInterval);
    connect(TmrProgress, &GameTimer::timeout, this, [this] { m_game.browser().progressTick(); });
    TmrOclock = new GameTimer(this);
    TmrOclock->setObjectName(QStringLiteral("TmrOclock"));
    TmrOclock->setInterval(core::Browser::ClockInterval);
    connect(TmrOclock, &GameTimer::timeout, this, [this] { m_game.browser().clockTimerFired(); });
    TmrChat = new GameTimer(this);
    TmrChat->setObjectName(QStringLiteral("TmrChat"));
    TmrChat->setInterval(core::Browser::ChatInterval);
    connect(TmrChat, &GameTimer::timeout, this, [this] { m_game.browser().actionTick(); });

    // Pages with rules of their own.
    new SearchPage(game, page(Page::Search));
    // One helper serves three pages, and receives them in the order HackTools, Warez, Hardware.
    new DownloadPages(game, page(Page::HackTools), page(Page::Warez), page(Page::Hardware));
    new NetShopPage(game, page(Page::Shop));
    // FriendsPage fills the empty cmbZn1 made in buildPages and adds its own result labels to that
    // page.
    new FriendsPage(game, page(Page::Friends));
    TmrMail = new GameTimer(this);
    TmrMail->setObjectName(QStringLiteral("TmrMail"));
    TmrMail->setInterval(core::Browser::MailInterval);
    // Each mail tick builds a fresh core::Mail over the game; nothing mail-related is held by the
    // dialog.
    connect(TmrMail, &GameTimer::timeout, this, [this] { core::Mail(m_game).tick(); });

    // Pages with rules of their own.
    new MailPage(game, page(Page::Mail));
    new SitePages(game, page(Page::Hosting), page(Page::Admin));
    new JobsPage(game, page(Page::Jobs));
    tmrBot = new GameTimer(this);
    tmrBot->setObjectName(QStringLiteral("tmrBot"));
    tmrBot->setInterval(core::Browser::BotInterval);
    connect(tmrBot, &GameTimer::timeout, this, [this] { m_game.browser().chat().botTimerTick(); });

    connect(cmdGo, &QPushButton::clicked, this, [this] { m_game.browser().go(); });
    connect(cmdBack, &QPushButton::clicked, this, [this] { m_game.browser().disconnect(); });
    // textEdited fires only for the player's typing, so refresh's setEditText is not reported back
    // as an address edit.
    connect(CmbAdress->lineEdit(), &QLineEdit::textEdited, this,
            [this](const QString &t) { m_game.browser().editAddress(t); });
    // Enter in the bar does the same as Go!.
    connect(CmbAdress->lineEdit(), &QLineEdit::returnPressed, this, [this] { m_game.browser().go(); });
    // activated fires only on a user pick, not on refresh's syncItems or setEditText, so refresh
    // cannot trigger a navigation.
    connect(CmbAdress, qOverload<int>(&QComboBox::activated), this,
            [this](int i) { m_game.browser().pickAddress(i); });

    reportVisibility(this, game, core::WindowId::Internet);
    connect(&game, &core::Game::changed, this, &FrmInternet::refresh);
    refresh();
}

// The Page enum value is used directly as the stack index. This holds because buildPages adds the
// pages in order 0..PageCount-1. QStackedWidget::widget returns null for an index outside that
// range.
QWidget *FrmInternet::page(Page p) const { return pages->widget(int(p)); }

// Creates every page and all of its fixed widgets. Logic-bearing widgets are named so that refresh
// and the helper pages can find them with findChild. Only the gallery's paging and the two lists'
// picks are wired here; the rest is connected by the helper objects.
void FrmInternet::buildPages()
{
    // The links to other sites act on a click.
    auto *links = new Clicks(this, [this](int i) { m_game.browser().clickLinkB(i); });
    using namespace core::names;
    // The pages are added empty first, in enum order, so page(p) works for any page filled below
    // regardless of fill order.
    for (int i = 0; i < core::PageCount; ++i) {
        auto *w = new QWidget(pages);
        w->setObjectName(QStringLiteral("page") + QString::number(i));
        pages->addWidget(w);
    }
    // W is 720, the width of full-width text, leaving a 20 px margin on each side of the 760 px
    // page.
    const int W = PageWidth - 40;

    // Search site.
    QWidget *p = page(Page::Search);
    text(p, QStringLiteral("lblindex"), searchSite() + QStringLiteral(" - найдётся всё!"), {20, 20, W, 30})
        ->setProperty("heading", true);
    text(p, QStringLiteral("lblfind"),
         QStringLiteral("Добро пожаловать в поисковую систему ") + searchSite()
             + QStringLiteral("! Выберите, по какому критерию нужно искать:"),
         {20, 70, W, 40});
    list(p, QStringLiteral("cmbFind"), {}, {20, 120, 260, 24});
    button(p, QStringLiteral("cmdFind"), QStringLiteral("Найти"), {290, 119, 90, 26});
    text(p, QStringLiteral("lblFinded"), QString(), {20, 170, W, 20});
    for (const char *n : {"lbl1", "lbl2"}) {
        // n[3] is the digit in the name: "lbl1" sits at y 200 and "lbl2" at y 230. Both start
        // empty and are styled as links.
        QLabel *l = text(p, QString::fromLatin1(n), QString(), {20, n[3] == '1' ? 200 : 230, W, 22});
        l->setProperty("link", true);
        setGameCursor(l, QStringLiteral("Point"));
    }

    // Free mail.
    p = page(Page::Mail);
    // The shape is 728 px wide (W+8) starting at x 16, so it frames the 720 px text inside with 4
    // px to spare on each side.
    shape(p, QStringLiteral("ShpSuper"), {16, 12, W + 8, 92}, QStringLiteral("#fff8dc"));
    text(p, QStringLiteral("lblSuper"),
         QStringLiteral("Добро пожаловать на сервер ") + freeMailSite()
             + QStringLiteral(" - лучший в мире почтовый сервер! Мы отличаемся от других своей супер охренеть "
                              "безопасностью: ящики наших клиентов невозможно взломать! Кроме того, мы выделяем "
                              "огромное пространство для каждого ящика - одновременно вы можете хранить не более "
                              "одного письма!!! Так что немедленно заводите себе здесь e-mail!"),
         {22, 16, W - 4, 86});
    title(p, QStringLiteral("lblLetter"), freeMailSite() + QStringLiteral(" - лучший почтовый домен! Безопасность гарантирована! "),
          {20, 112, W, 24});
    // The log-in frame keeps the page's margins: its contents 8 px inside its edge, neighbours
    // 10 px apart; each caption stands level with its box.
    auto *fme = make<QFrame>(p, QStringLiteral("FmeSite"));
    fme->setGeometry(20, 144, 386, 120);
    fme->setFrameShape(QFrame::Box);
    text(fme, QStringLiteral("FmeSiteCaption"), QStringLiteral("Ваш e-mail:"), {8, 4, 76, 18})
        ->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    text(fme, QStringLiteral("lblMail"), QStringLiteral("Ваш почтовый ящик:"), {8, 26, 136, 22}, false)
        ->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    make<QLineEdit>(fme, QStringLiteral("txtLetter"))->setGeometry(152, 26, 126, 22);
    // The domain suffix is a plain label beside the box, so the player types only the part before
    // the @.
    text(fme, QStringLiteral("txtDomen"), QLatin1Char('@') + mailDomain(), {288, 26, 88, 22}, false)
        ->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    text(fme, QStringLiteral("lblPass"), QStringLiteral("Ваш пароль:"), {8, 56, 136, 22}, false)
        ->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    auto *pass = make<QLineEdit>(fme, QStringLiteral("txtPass"));
    pass->setEchoMode(QLineEdit::Password);
    pass->setGeometry(152, 56, 90, 22);
    button(fme, QStringLiteral("cmdEnter"), QStringLiteral("Войти"), {152, 86, 90, 26});
    button(fme, QStringLiteral("cmdNew"), QStringLiteral("Новый"), {252, 86, 86, 26});
    // The message caption and the read-only letter view start hidden. They are shown once there is
    // a letter to read.
    text(p, QStringLiteral("lblPochta"), QStringLiteral("Почтовое сообщение:"), {416, 144, 300, 18})->hide();
    auto *letter = make<QPlainTextEdit>(p, QStringLiteral("txtPochta"));
    letter->setReadOnly(true);
    letter->setGeometry(416, 166, 324, 180);
    letter->hide();
    // Delete and reply start disabled; the letter-related controls are switched by the mail page's
    // own code.
    button(p, QStringLiteral("CmdClear"), QStringLiteral("УДАЛИТЬ письмо"), {416, 356, 150, 26})->setEnabled(false);
    button(p, QStringLiteral("cmdClip"), QStringLiteral("ОТВЕТИТЬ"), {576, 356, 120, 26})->setEnabled(false);

    // Hardware and modem firmware.
    p = page(Page::Hardware);
    shape(p, QStringLiteral("shpBest1"), {16, 12, W + 8, 36}, QStringLiteral("#e0e8ff"));
    title(p, QStringLiteral("lblBest1"), hardwareAddress() + QStringLiteral(" - производительность компа до предела!"),
          {24, 18, W - 8, 26});
    line(p, QStringLiteral("lneBest1"), {20, 56, W, 2});
    text(p, QStringLiteral("lblBest2"), QStringLiteral("Прошивки для модемов"), {20, 64, 230, 20});
    const char *firmware[] = {"lucent_st-0.9.2.exe", "standart-2-1-2.exe", "omni56K.exe"};
    for (int i = 0; i < 3; ++i)
        button(p, item("cmdModem", i), QString::fromLatin1(firmware[i]), {20, 90 + 32 * i, 200, 26});
    // The helper draws a horizontal rule, so the shape is overridden here to turn this 2x130 frame
    // into a vertical divider between the columns.
    line(p, QStringLiteral("lneBest2"), {250, 64, 2, 130})->setFrameShape(QFrame::VLine);
    text(p, QStringLiteral("lblBest3"), QStringLiteral("Советы по разгону процессора"), {270, 64, 230, 20});
    text(p, QStringLiteral("lblBest4"), QStringLiteral("Советы по выбору комплектующих"), {510, 64, 230, 20});
    text(p, QStringLiteral("lblBest6"),
         QStringLiteral("По возможности не покупайте ноутбуки, они слишком дороги и малопроизводительны. Собирайте "
                        "компьютер на процессоре AMD, он намного дешевле, чем Pentium и не уступает ему в "
                        "производительности, если его хорошо разогнать."),
         {510, 88, 230, 140});
    text(p, QStringLiteral("lblBest7"),
         QStringLiteral("При изменении напряжения на проц он может сгореть. Поэтому мы привели список какое "
                        "напряжение могут выдержать некоторые процессоры."),
         {270, 88, 230, 80});
    line(p, QStringLiteral("lneBest3"), {20, 236, W, 2});
    text(p, QStringLiteral("lblBest8"),
         QStringLiteral("Pentium IV-2600 - 3400: 2.3 - 2.5В; AthlonXP 2000+ - 3200+: 2.65 - 2.8В; AthlonXP 1700+ - "
                        "1900+: 2.5 - 2.6В; 486-ой: 1.45В; Duron-1000, VIA C3-733, Pentium III-500: 1.6В; "
                        "Celeron-1000: 1.8В; Pentium IV-1700: 1.9В; Duron-1800: 1,8В; Celeron-2800: 2В"),
         {20, 244, W, 70});
    line(p, QStringLiteral("lneBest4"), {20, 322, W, 2});
    text(p, QStringLiteral("lblBest5"), QStringLiteral("Сайт не несёт ответственности за испорченные модемы и сгоревшие процессоры!"),
         {20, 330, W, 20});

    // Hosting.
    p = page(Page::Hosting);
    title(p, QStringLiteral("lblSuperHost"),
          QStringLiteral("Сервер регистрации и хостинга сайтов. Добро пожаловать! Эти действия нужно выполнять "
                         "последовательно:"),
          {20, 16, W, 48});
    const char *reg[] = {"Зарегистрировать сайт", "Закачать сайт", "Залить на сайт"};
    for (int i = 0; i < 3; ++i)
        button(p, item("cmdReg", i), QString::fromUtf8(reg[i]), {20, 80 + 60 * i, 190, 28});
    text(p, QStringLiteral("lblReg"),
         QStringLiteral(" - стоимость регистрации сайта - 1000 руб., поддержка сайта после закачки на сервер - 500 руб. в месяц"),
         {220, 80, 520, 40});
    line(p, QStringLiteral("lneHost1"), {20, 126, W, 2});
    text(p, QStringLiteral("lblZk"),
         QStringLiteral(" - до этого вы должны создать сайт, который можно создать, к примеру, с помощью программы HomeSite"),
         {220, 140, 520, 40});
    line(p, QStringLiteral("lneHost2"), {20, 186, W, 2});
    text(p, QStringLiteral("lblOpbD"),
         QStringLiteral(" - выберите в списке, какие программы и какую информацию вы опубликуете на собственном сайте"),
         {220, 200, 520, 40});
    line(p, QStringLiteral("lneHost3"), {20, 246, W, 2});
    // The caption asks for three picks, and the PickList below lets clicks toggle entries on and
    // off.
    text(p, QStringLiteral("lblOpb"), QStringLiteral("На вашем компьютере найдено (выберите 3):"), {20, 256, 400, 20});
    // Three sections are picked by clicks that toggle them.
    auto *opb = make<PickList>(p, QStringLiteral("LstOpb"));
    opb->setGeometry(20, 280, 300, 120);
    setGameCursor(opb, QStringLiteral("Point"));

    // Online shop.
    p = page(Page::Shop);
    // A full-page coloured backdrop, lowered behind the page's other widgets. Several pages reuse
    // the name ShpSex, which is harmless because lookups search one page at a time.
    shape(p, QStringLiteral("ShpSex"), {0, 0, PageWidth - 4, PageHeight + 16}, QStringLiteral("#c0ffc0"));
    title(p, QStringLiteral("lblShop"), QStringLiteral("Онлайн магазин всякой всячины (дребедени)"), {20, 14, W, 26});
    text(p, QStringLiteral("lblShop1"),
         QStringLiteral("Покупайте нашу дребедень! Вы ни где больше не найдёте такой большой выбор этой сраной "
                        "дребедени. Покупайте её и дарите знакомым. Впрочем, вы и для себя здесь найдёте кучу всего "
                        "полезного. Например, купите наши засраные штаны, помойте их и получаться они, как новые! "),
         {20, 44, W, 60});
    make<ListBox>(p, QStringLiteral("LstT"))->setGeometry(20, 112, 320, 200);
    text(p, QStringLiteral("lblZ"), QStringLiteral("0 рублей стоит"), {20, 320, 200, 20});
    button(p, item("cmdZ", 0), QStringLiteral("Немедленно!"), {20, 346, 140, 28});
    button(p, item("cmdZ", 1), QStringLiteral("Заказать"), {170, 346, 140, 28});
    text(p, QStringLiteral("lblTX3"), QStringLiteral("Реклама:"), {380, 112, 200, 20});
    picture(p, QStringLiteral("imgBan"), QStringLiteral("BooksUnix"), {380, 140, 32, 32});
    // These two advert labels are registered with the shared Clicks object as links 0 and 1. Link
    // 2 is the banner on the admin page.
    QLabel *b0 = text(p, item("lblB", 0), freeMailSite() + QStringLiteral(" - ваша почта"), {420, 146, 300, 20});
    QLabel *b1 = text(p, item("lblB", 1), QStringLiteral(" Сайт про железо -    ") + hardwareAddress(), {380, 186, 360, 20});
    for (QLabel *l : {b0, b1}) {
        l->setProperty("link", true);
        setGameCursor(l, QStringLiteral("Point"));
    }
    links->add(b0, 0);
    links->add(b1, 1);
    text(p, QStringLiteral("lblNoF"), QStringLiteral("Не забывайте посещать наш сайт! Товары постоянно обновляются!"),
         {380, 230, 360, 40});

    // Warez.
    p = page(Page::Warez);
    picture(p, QStringLiteral("imgOpera"), QStringLiteral("Opera"), {20, 14, 32, 32});
    title(p, QStringLiteral("lblPrograms"), warezSite() + QStringLiteral(" - портал бесплатных и пиратских программ за 1/4 цены"),
          {62, 18, W - 44, 26});
    text(p, QStringLiteral("lblProg"), QStringLiteral("Последние поступления в наш сборник программ и документов:"), {20, 60, W, 20});
    const char *warez[] = {"ICQ 2005", "Documents Reader", "anekdots.doc", "Super CD Writer", "AudioClass", "VideoClass"};
    // Six buttons 34 px apart from y 88 to 258. refresh decides for each one whether it is visible
    // and whether it is enabled.
    for (int i = 0; i < 6; ++i)
        button(p, item("cmdProga", i), QString::fromUtf8(warez[i]), {20, 88 + 34 * i, 200, 28});
    text(p, QStringLiteral("lblPodPr"), QStringLiteral("Описание программы/документа:"), {250, 88, 300, 20});
    auto *podPr = make<QPlainTextEdit>(p, QStringLiteral("txtPodPr"));
    podPr->setReadOnly(true);
    podPr->setGeometry(250, 112, 480, 160);
    text(p, QStringLiteral("lblBuyD"), QStringLiteral("Цена:"), {250, 284, 60, 20});
    text(p, QStringLiteral("txtBuy"), QStringLiteral("0 руб."), {310, 284, 200, 20});

    // Job board.
    p = page(Page::Jobs);
    picture(p, QStringLiteral("imgOpera"), QStringLiteral("Opera"), {20, 14, 32, 32});
    shape(p, QStringLiteral("ShpJob1"), {16, 54, 300, 240}, QStringLiteral("#eef4ff"));
    shape(p, QStringLiteral("ShpJob2"), {330, 54, 410, 240}, QStringLiteral("#f8f8f8"));
    title(p, QStringLiteral("lblJob"), QStringLiteral("Доступные работы на сегодняшний день:"), {62, 18, W - 44, 26});
    const char *jobs[] = {"Бета-тестер", "Web-дизайнер", "Программист", "Web-мастер", "Сисадмин", "Спец по роутерам"};
    // The loop counts 1..6 so the labels are numbered from 1. jobs[i - 1] maps back to the array,
    // and y = 30 + 36i places them from 66 to 246.
    for (int i = 1; i <= 6; ++i) {
        QLabel *l = text(p, item("LblJ", i), QString::fromUtf8(jobs[i - 1]), {30, 30 + 36 * i, 260, 22});
        l->setProperty("link", true);
        setGameCursor(l, QStringLiteral("Point"));
    }
    // The job description area starts empty.
    text(p, QStringLiteral("LblJobs"), QString(), {340, 64, 390, 220});

    // Gallery: five pictures of its own, one shown at a time.
    p = page(Page::Gallery);
    shape(p, QStringLiteral("ShpSex"), {0, 0, PageWidth - 4, PageHeight + 16}, QStringLiteral("#ffc0c0"));
    title(p, QStringLiteral("LblHome"), galleryAddress(), {20, 14, W, 26});
    text(p, QStringLiteral("lblHom"), QStringLiteral("Лицам после 18 лет"), {20, 42, W, 20});
    text(p, QStringLiteral("lblSt"), QStringLiteral("Крутой (прямо-таки охуенный) сайт порнухи!"), {20, 64, W, 20});
    line(p, QStringLiteral("LneBorder"), {20, 90, W, 2});
    // All five pictures lie on the same rectangle. refresh shows only the one whose index equals
    // the view's galleryPage.
    for (int i = 0; i < 5; ++i)
        picture(p, item("ptrPorno", i), QStringLiteral("Gallery") + QString::number(i + 1), {230, 100, 300, 280});
    button(p, QStringLiteral("cmdB"), QStringLiteral("Назад"), {230, 392, 140, 28});
    button(p, QStringLiteral("cmdNext"), QStringLiteral("Вперёд"), {390, 392, 140, 28});

    // Hacking tools.
    p = page(Page::HackTools);
    picture(p, QStringLiteral("imgOpera"), QStringLiteral("Opera"), {20, 14, 32, 32});
    title(p, QStringLiteral("LblSite"), QStringLiteral("Сайт хакерских инструментов"), {62, 18, W - 44, 26});
    text(p, QStringLiteral("lblArsenal"), QStringLiteral("Арсенал программ:"), {20, 60, 200, 20});
    const char *tools[] = {"XSpider 9.30", "DudavIvudu r3.1", "Proxy.doc", "Assault", "Ririze", "primary99.doc"};
    for (int i = 0; i < 6; ++i)
        button(p, item("CmdHack", i), QString::fromLatin1(tools[i]), {20, 88 + 34 * i, 200, 28});
    text(p, QStringLiteral("lblPod"), QStringLiteral("Описание кряка:"), {250, 60, 300, 20});
    auto *pod = make<QPlainTextEdit>(p, QStringLiteral("TxtPod"));
    pod->setReadOnly(true);
    pod->setGeometry(250, 84, 480, 160);
    text(p, QStringLiteral("LblBuy"), QStringLiteral("Цена:"), {250, 254, 60, 20});
    text(p, QStringLiteral("txtBuyD"), QStringLiteral("0 рублей"), {310, 254, 200, 20});
    text(p, QStringLiteral("LblWarning"), QStringLiteral("Внимание:"), {20, 310, 100, 20});
    text(p, QStringLiteral("lblWarningD"),
         QStringLiteral("сайт не несёт ответственности за ущерб, причинённый какому-либо лицу, вследствие "
                        "использования ниших программ"),
         {120, 310, 620, 40});

    // Chat room.
    chat = new ChatPage(m_game, page(Page::Chat));

    // Friend finder.
    p = page(Page::Friends);
    shape(p, QStringLiteral("ShpSex"), {0, 0, PageWidth - 4, PageHeight + 16}, QStringLiteral("#ffe0c0"));
    title(p, QStringLiteral("lblZn1"), QStringLiteral("Сайт интернет-знакомств ") + friendsAddress(), {20, 14, W, 26});
    line(p, QStringLiteral("lneZn1"), {20, 46, W, 2});
    text(p, QStringLiteral("lblZn2"), QStringLiteral("Пол искаемого:"), {20, 60, 160, 20});
    make<QRadioButton>(p, QStringLiteral("optZn1"), QStringLiteral("Женский"))->setGeometry(190, 58, 100, 22);
    make<QRadioButton>(p, QStringLiteral("optZn2"), QStringLiteral("Мужской"))->setGeometry(300, 58, 100, 22);
    // The radio buttons are looked up by name because make's result was used only for setGeometry.
    for (const char *name : {"optZn1", "optZn2"})
        setGameCursor(p->findChild<QWidget *>(QString::fromLatin1(name)), QStringLiteral("Point"));
    line(p, QStringLiteral("lneZn2"), {20, 90, W, 2});
    text(p, QStringLiteral("lblZn3"), QStringLiteral("Возраст искаемого:"), {20, 104, 160, 20});
    // cmbZn1 is created empty. FriendsPage fills it with the age bands because it only adds items
    // when the count is 0.
    list(p, QStringLiteral("cmbZn1"), {}, {190, 100, 140, 24});
    button(p, QStringLiteral("cmdZn1"), QStringLiteral("Искать!"), {350, 99, 100, 26});
    line(p, QStringLiteral("lneZn3"), {20, 136, W, 2});
    text(p, QStringLiteral("lblZn4"), QStringLiteral("Результаты:"), {20, 148, 160, 20});

    // The own site's admin page.
    p = page(Page::Admin);
    title(p, QStringLiteral("lblHSite"),
          QStringLiteral("Статистика вашего сайта ") + ownSite() + QStringLiteral(". Найдено:"), {20, 14, W, 26});
    for (int i = 0; i < 3; ++i) {
        // The three section blocks are 68 px high at y 50, 126 and 202, so the last ends at 270,
        // above the totals row at 284.
        const int y = 50 + 76 * i;
        shape(p, QStringLiteral("shpSH") + QString::number(i + 1), {16, y, W + 8, 68}, QStringLiteral("#f0f0ff"));
        // The section name and its three figure labels start as placeholders. The totals row is
        // filled by refresh from o.siteTotals.
        text(p, item("lblSP", i), QString(), {24, y + 8, 300, 20})->setStyleSheet(QStringLiteral("font-weight: bold;"));
        text(p, item("lblS1", i), QStringLiteral("Прибыль: 0 руб./день"), {24, y + 38, 200, 20});
        text(p, item("lblS2", i), QStringLiteral("Посещаемость: 0%"), {230, y + 38, 210, 20});
        text(p, item("lblS3", i), QStringLiteral("Риск: 0%"), {450, y + 38, 110, 20});
        button(p, item("cmdBan", i), QStringLiteral("Купить баннер"), {600, y + 20, 130, 28});
    }
    // The whole site's figures, in one row under the sections.
    const QRect totals[3] = {{24, 284, 216, 20}, {244, 284, 288, 20}, {540, 284, 190, 20}};
    for (int i = 0; i < 3; ++i)
        text(p, item("lblObs", i), QString(), totals[i])->setStyleSheet(QStringLiteral("color: #000080;"));
    text(p, QStringLiteral("lblBan"),
         QStringLiteral("Стоимость 10000 баннерых показов - 1500 рублей. Реклама повысит посещаемость вашего сайта."),
         {20, 320, 560, 40});
    button(p, QStringLiteral("cmdBy"), QStringLiteral("Удалить сайт"), {600, 322, 130, 28});
    picture(p, QStringLiteral("imgB"), QStringLiteral("BooksUnix"), {20, 380, 24, 24});
    // The banner link's text is empty here. refresh fills it from o.bannerCaption and shows it
    // only while the view's bannerShown is set.
    QLabel *b2 = text(p, item("lblB", 2), QString(), {50, 384, 400, 20});
    b2->setProperty("link", true);
    setGameCursor(b2, QStringLiteral("Point"));
    links->add(b2, 2);

    // The shops' and the job board's background: the pointer moving over it clears their
    // readouts.
    for (Page bg : {Page::Warez, Page::Jobs, Page::HackTools}) {
        // A page-sized, mouse-tracked label lowered behind everything, so pointer moves over blank
        // page areas reach it.
        QLabel *l = make<QLabel>(page(bg), QStringLiteral("imgInet"));
        l->setGeometry(0, 0, PageWidth, PageHeight + 20);
        l->setMouseTracking(true);
        l->lower();
    }

    // The lists keep the player's pick through every redraw.
    connect(page(Page::Search)->findChild<QComboBox *>(QStringLiteral("cmbFind")), qOverload<int>(&QComboBox::activated),
            this, [this](int i) { m_game.browser().pickCategory(i); });
    // The age pick is reported to the browser, and refresh writes the stored friendIndex back on
    // each change.
    connect(page(Page::Friends)->findChild<QComboBox *>(QStringLiteral("cmbZn1")), qOverload<int>(&QComboBox::activated),
            this, [this](int i) { m_game.browser().pickAge(i); });

    // The gallery's paging.
    connect(page(Page::Gallery)->findChild<QPushButton *>(QStringLiteral("cmdNext")), &QPushButton::clicked, this,
            [this] { m_game.browser().galleryNext(); });
    connect(page(Page::Gallery)->findChild<QPushButton *>(QStringLiteral("cmdB")), &QPushButton::clicked, this,
            [this] { m_game.browser().galleryBack(); });
}

// Pulls the session's browser view, the saved online state and the browser's rules into the
// widgets. This is done after every change, so each step is written to be harmless when nothing
// changed.
void FrmInternet::refresh()
{
    const core::BrowserView &v = m_game.session().browser;
    const core::Online &o = m_game.state().online;
    const core::Browser &b = m_game.browser();

    syncItems(CmbAdress, o.addresses);
    // The text is compared first so the edit field's cursor stays put while the player types. The
    // blocker silences the combo's signals during the programmatic change.
    if (CmbAdress->currentText() != v.address) {
        const QSignalBlocker block(CmbAdress);
        CmbAdress->setEditText(v.address);
    }
    CmbAdress->setEnabled(v.addressEnabled);
    // The browser icon's art name is built from the current OS code, so the icon follows the
    // installed system.
    setPicture(ImgGiper, QStringLiteral("Opera") + core::lookOfOs(m_game.state().computer.osCode));
    lblOclockD->setText(core::num(m_game.figures().oclock));
    LblWebD->setText(core::num(m_game.figures().webMoney));
    // The fill scales barWidth against BarFull: a barWidth of half BarFull gives 380 px. min caps
    // the fill at 760 px should barWidth pass BarFull. Multiplying before dividing keeps integer
    // precision.
    shp1->setGeometry(0, 0, std::min(PageWidth, v.barWidth * PageWidth / core::Browser::BarFull), 10);

    // The view's Page value is the stack index, matching the order set up in buildPages.
    pages->setCurrentIndex(int(v.page));
    if (auto *find = page(Page::Search)->findChild<QPushButton *>(QStringLiteral("cmdFind")))
        find->setEnabled(v.findEnabled);
    if (auto *cmb = page(Page::Search)->findChild<QComboBox *>(QStringLiteral("cmbFind"))) {
        syncItems(cmb, o.searchCategories);
        // The index is set after syncItems so it refers to the current item list.
        cmb->setCurrentIndex(v.findIndex);
    }
    page(Page::Friends)->findChild<QComboBox *>(QStringLiteral("cmbZn1"))->setCurrentIndex(v.friendIndex);
    for (int i = 0; i < 3; ++i)
        page(Page::Hardware)->findChild<QPushButton *>(item("cmdModem", i))->setEnabled(b.firmwareEnabled(i));
    // Each warez and hack button has separate visible and enabled rules, so an item can stay on
    // the page but be greyed out.
    for (int i = 0; i < 6; ++i) {
        QPushButton *w = page(Page::Warez)->findChild<QPushButton *>(item("cmdProga", i));
        w->setVisible(b.warezShown(i));
        w->setEnabled(b.warezEnabled(i));
        QPushButton *h = page(Page::HackTools)->findChild<QPushButton *>(item("CmdHack", i));
        h->setVisible(b.hackShown(i));
        h->setEnabled(b.hackEnabled(i));
    }
    QWidget *gallery = page(Page::Gallery);
    // Exactly one picture shows while galleryPage is 0..4; a value outside that range shows none.
    for (int i = 0; i < 5; ++i)
        gallery->findChild<QLabel *>(item("ptrPorno", i))->setVisible(i == v.galleryPage);
    // Back is off on the first picture and Next on the last (index 4), so paging cannot leave the
    // five pictures.
    gallery->findChild<QPushButton *>(QStringLiteral("cmdB"))->setEnabled(v.galleryPage > 0);
    gallery->findChild<QPushButton *>(QStringLiteral("cmdNext"))->setEnabled(v.galleryPage < 4);
    QWidget *admin = page(Page::Admin);
    QLabel *banner = admin->findChild<QLabel *>(item("lblB", 2));
    banner->setVisible(v.bannerShown);
    banner->setText(o.bannerCaption);
    QLabel *imgB = admin->findChild<QLabel *>(QStringLiteral("imgB"));
    // The picture needs both the banner flag and its own image flag.
    imgB->setVisible(v.bannerShown && o.bannerImageVisible);
    // An empty image name leaves the previous picture in place rather than clearing it.
    if (!o.bannerImage.isEmpty())
        setPicture(imgB, o.bannerImage);
    for (int i = 0; i < 3; ++i)
        admin->findChild<QLabel *>(item("lblObs", i))->setText(o.siteTotals[size_t(i)]);

    // A timer is started or stopped only when the view's wish differs from its current state, so
    // refreshes never restart a running timer. Each timer follows its own flag.
    if (v.progressTimer != TmrProgress->isActive())
        v.progressTimer ? TmrProgress->start() : TmrProgress->stop();
    if (v.clockTimer != TmrOclock->isActive())
        v.clockTimer ? TmrOclock->start() : TmrOclock->stop();
    if (v.chatTimer != TmrChat->isActive())
        v.chatTimer ? TmrChat->start() : TmrChat->stop();
    if (v.mailTimer != TmrMail->isActive())
        v.mailTimer ? TmrMail->start() : TmrMail->stop();
    if (v.botTimer != tmrBot->isActive())
        v.botTimer ? tmrBot->start() : tmrBot->stop();
    // Closing from any path only changes the view; the window hides here once the view reports it
    // closed.
    if (!v.open && isVisible())
        hide();
}

void FrmInternet::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    // Only application-driven shows activate the browser; window-system shows such as a restore
    // from minimised are skipped.
    if (!e->spontaneous())
        m_game.browser().activate();
}

// Esc disconnects instead of plainly rejecting, and the hide follows through refresh.
void FrmInternet::reject() { m_game.browser().disconnect(); }

void FrmInternet::closeEvent(QCloseEvent *e)
{
    // Ignoring the close keeps the window up until refresh sees the browser closed after the
    // disconnect.
    e->ignore();
    m_game.browser().disconnect();
}

} // namespace ui
