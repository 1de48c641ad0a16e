/*
 * Builds a modal documents reader that works in two modes. With no document open, it shows the
 * list from state().computer.documents, the selected item's description and a status line. With
 * one open, it hides those and shows the page that matches the document's name over the same area.
 * The buttons and the selection only call into documents() or refresh. Game::changed, selection
 * changes and showing all rerun refresh, which derives every widget's text and visibility from the
 * game. Escape and the close box ask documents() to close instead of closing the dialog. In this
 * code the dialog ends through done() when the game asks to hide the Doc window.
 */
#include "frmdoc.h"

#include "../art.h"
#include "../widgets.h"
#include "core/computer/documents.h"
#include "core/game.h"

#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

namespace ui {

FrmDoc::FrmDoc(core::Game &game, QWidget *parent) : QDialog(parent), m_game(game)
{
    setObjectName(QStringLiteral("frmDoc"));
    setWindowTitle(QStringLiteral("Documents Reader"));
    setModal(true);
    setFixedSize(460, 340);
    setWindowStyle(this, 12, QStringLiteral(
        "#frmDoc { background: #D4D0C8; }"
        "#TxtCom, #lblUsl { color: #000080; }"
        "#lblCom, #lblSv { font-weight: bold; }"
        "#lblNW { color: #808080; }"
        "#Shp1 { border: 1px solid #808080; }"
        "#Lne1, #Lne2, #Lne3 { background: #808080; }"
        "#lblprimary { background: white; border: 1px solid #808080; font-family: \"DejaVu Sans Mono\"; }"));

    LstDoc = make<ListBox>(this, QStringLiteral("LstDoc"));
    LstDoc->setGeometry(12, 12, 200, 150);
    Shp1 = make<QFrame>(this, QStringLiteral("Shp1"));
    Shp1->setGeometry(224, 12, 224, 150);
    lblCom = plainLabel(this, QStringLiteral("lblCom"), QStringLiteral("Комментарии автора:"));
    lblCom->setGeometry(232, 18, 210, 18);
    Lne1 = make<QFrame>(this, QStringLiteral("Lne1"));
    Lne1->setGeometry(232, 38, 208, 1);
    TxtCom = plainLabel(this, QStringLiteral("TxtCom"));
    TxtCom->setGeometry(232, 44, 208, 112);
    TxtCom->setWordWrap(true);
    TxtCom->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Lne3 = make<QFrame>(this, QStringLiteral("Lne3"));
    Lne3->setGeometry(12, 172, 436, 1);
    lblUsl = plainLabel(this, QStringLiteral("lblUsl"));
    lblUsl->setGeometry(12, 180, 436, 60);
    lblUsl->setWordWrap(true);
    lblUsl->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The attributes beside the buttons: "read only" stays there while a document is open.
    lblSv = plainLabel(this, QStringLiteral("lblSv"), QStringLiteral("Атрибуты данного документа:"));
    lblSv->setGeometry(12, 280, 236, 18);
    Lne2 = make<QFrame>(this, QStringLiteral("Lne2"));
    Lne2->setGeometry(12, 300, 236, 1);
    lblNW = plainLabel(this, QStringLiteral("lblNW"), QStringLiteral("Только чтение"));
    lblNW->setGeometry(12, 305, 236, 22);

    // The documents themselves take the window above the attributes.
    const QRect page(12, 12, 436, 258);
    // The three text pages are created alike: read-only, stacked on the same rectangle and hidden.
    // refresh shows at most one of them, chosen by the open document's name.
    for (QPlainTextEdit **t : {&txtRetina, &txtproxy, &TxtAn}) {
        *t = make<QPlainTextEdit>(this, QString());
        (*t)->setReadOnly(true);
        (*t)->setGeometry(page);
        (*t)->hide();
    }
    txtRetina->setObjectName(QStringLiteral("txtRetina"));
    txtproxy->setObjectName(QStringLiteral("txtproxy"));
    TxtAn->setObjectName(QStringLiteral("TxtAn"));
    // The retina log and the jokes are fixed texts set once here. The proxy page is filled in
    // refresh, since its text comes from the documents object.
    txtRetina->setPlainText(core::Documents::retinaLog());
    TxtAn->setPlainText(core::Documents::jokes());
    lblprimary = plainLabel(this, QStringLiteral("lblprimary"));
    lblprimary->setGeometry(page);
    lblprimary->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblprimary->setContentsMargins(8, 8, 8, 8);
    lblprimary->hide();

    CmdPrint = make<QPushButton>(this, QStringLiteral("CmdPrint"), QStringLiteral("Открыть"));
    CmdPrint->setGeometry(254, 302, 94, 28);
    cmdBack = make<QPushButton>(this, QStringLiteral("cmdBack"), QStringLiteral("Закрыть"));
    cmdBack->setGeometry(354, 302, 94, 28);
    // With auto-default off, focus does not make either button the dialog's default, so Enter does
    // not press it.
    for (QPushButton *b : {CmdPrint, cmdBack})
        b->setAutoDefault(false);

    setGameCursor(this, QStringLiteral("Pointer"));
    for (QWidget *w : std::initializer_list<QWidget *>{LstDoc, CmdPrint, cmdBack})
        setGameCursor(w, QStringLiteral("Point"));

    connect(CmdPrint, &QPushButton::clicked, this, [this] {
        const QListWidgetItem *item = LstDoc->currentItem();
        // A current item that is no longer selected counts as no choice, and open then gets an
        // empty name.
        m_game.documents().open(item && item->isSelected() ? item->text() : QString());
    });
    connect(cmdBack, &QPushButton::clicked, this, [this] { m_game.documents().close(); });
    connect(LstDoc, &QListWidget::itemSelectionChanged, this, &FrmDoc::refresh);
    // The dialog ends, with Accepted, only on a hide request for the Doc window that arrives while
    // the dialog is visible.
    connect(&m_game, &core::Game::windowHideRequested, this, [this](core::WindowId id) {
        if (id == core::WindowId::Doc && isVisible())
            done(QDialog::Accepted);
    });
    connect(&m_game, &core::Game::changed, this, &FrmDoc::refresh);
    refresh();
}

void FrmDoc::refresh()
{
    const core::Documents &docs = m_game.documents();
    const QStringList &list = m_game.state().computer.documents;
    syncItems(LstDoc, list);
    const QListWidgetItem *item = LstDoc->currentItem();
    // The description shows only for a selected item and is cleared otherwise, by the same rule
    // the open button uses.
    TxtCom->setText(item && item->isSelected() ? core::Documents::description(item->text()) : QString());
    lblUsl->setText(docs.statusLine());
    setTitleBar(this, docs.caption());

    const QString open = docs.openDocument();
    // lblNW and the two buttons are not in this list, so they stay visible in both modes.
    for (QWidget *w : std::initializer_list<QWidget *>{TxtCom, LstDoc, Lne1, Lne2, Lne3, Shp1, lblSv, lblUsl,
                                                       lblCom})
        w->setVisible(open.isEmpty());
    // The pages hold the game's own texts, open or not: a loaded game's are its own. Only a
    // changed text is written, so an open page keeps its place.
    txtRetina->setVisible(open == QLatin1String("retina_log.doc"));
    const QString proxies = docs.proxyList();
    // Line ends are brought to LF before comparing, so a text that differs from the page only in
    // CRLF versus LF is not written again.
    if (txtproxy->toPlainText() != QString(proxies).replace(QStringLiteral("\r\n"), QStringLiteral("\n")))
        txtproxy->setPlainText(proxies);
    txtproxy->setVisible(open == QLatin1String("Proxy.doc"));
    TxtAn->setVisible(open == QLatin1String("anekdots.doc"));
    lblprimary->setText(docs.primaryList());
    lblprimary->setVisible(open == QLatin1String("primary99.doc"));
}

void FrmDoc::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    refresh();
}

void FrmDoc::reject() { m_game.documents().close(); }

void FrmDoc::closeEvent(QCloseEvent *e)
{
    // The close event is refused, so the dialog stays open; what follows is left to
    // documents().close().
    e->ignore();
    m_game.documents().close();
}

} // namespace ui
