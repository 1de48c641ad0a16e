/*
 * MailPage drives the mail site inside a browser page built elsewhere. It looks up that page's
 * existing widgets by object name and adds only the txtEmail label to the FmeSite frame. Edits and
 * clicks each build a fresh core::Mail over m_game and call it. refresh, run on Game::changed,
 * mirrors session().browser into the fields and switches the page between its logged-out and
 * mailbox views. As the page's QObject child, MailPage is deleted with the page.
 */
#include "mailpage.h"

#include "../widgets.h"
#include "core/game.h"
#include "core/online/mail.h"
#include "core/online/state.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace ui {

MailPage::MailPage(core::Game &game, QWidget *page) : QObject(page), m_game(game), m_page(page)
{
    // Each findChild result is used unchecked, so the page must already contain every named
    // widget.
    auto *fme = page->findChild<QFrame *>(QStringLiteral("FmeSite"));
    txtEmail = plainLabel(fme, QStringLiteral("txtEmail"));
    // Room for the address of the longest login, nine of the widest letters.
    txtEmail->setGeometry(90, 4, 238, 18);
    txtEmail->setStyleSheet(QStringLiteral("color: #000080; font-weight: bold;"));
    txtLetter = page->findChild<QLineEdit *>(QStringLiteral("txtLetter"));
    txtPass = page->findChild<QLineEdit *>(QStringLiteral("txtPass"));
    txtLetter->setMaxLength(core::Mail::LoginLength);
    refuseUnsavable(txtLetter);
    cmdEnter = page->findChild<QPushButton *>(QStringLiteral("cmdEnter"));
    CmdClear = page->findChild<QPushButton *>(QStringLiteral("CmdClear"));
    cmdClip = page->findChild<QPushButton *>(QStringLiteral("cmdClip"));
    txtPochta = page->findChild<QPlainTextEdit *>(QStringLiteral("txtPochta"));

    // core::Mail is built anew for each event, so nothing is kept between calls.
    connect(txtLetter, &QLineEdit::textEdited, this, [this](const QString &t) { core::Mail(m_game).typeLogin(t); });
    connect(txtPass, &QLineEdit::textEdited, this, [this](const QString &t) { core::Mail(m_game).typePassword(t); });
    connect(cmdEnter, &QPushButton::clicked, this, [this] { core::Mail(m_game).enter(); });
    connect(page->findChild<QPushButton *>(QStringLiteral("cmdNew")), &QPushButton::clicked, this,
            [this] { core::Mail(m_game).create(); });
    connect(CmdClear, &QPushButton::clicked, this, [this] { core::Mail(m_game).deleteLetter(); });
    connect(cmdClip, &QPushButton::clicked, this, [this] { core::Mail(m_game).reply(); });
    connect(&game, &core::Game::changed, this, &MailPage::refresh);
    refresh();
}

void MailPage::refresh()
{
    const core::BrowserView &v = m_game.session().browser;
    // A mailbox counts as open whenever the view's mailBox is anything but Box::None.
    const bool open = v.mailBox != core::BrowserView::Box::None;
    txtEmail->setText(core::Mail(m_game).emailCaption());
    // Comparing first keeps the user's cursor in place, since setText would otherwise move it on
    // every refresh.
    if (txtLetter->text() != v.typedLogin)
        txtLetter->setText(v.typedLogin);
    if (txtPass->text() != v.typedPassword)
        txtPass->setText(v.typedPassword);
    cmdEnter->setText(open ? QStringLiteral("Выход") : QStringLiteral("Войти"));
    CmdClear->setEnabled(open);
    cmdClip->setEnabled(open);
    // The logged-out widgets and the mailbox widgets swap visibility on the same flag.
    for (const char *name : {"lblSuper", "ShpSuper"})
        m_page->findChild<QWidget *>(QString::fromLatin1(name))->setVisible(!open);
    m_page->findChild<QWidget *>(QStringLiteral("lblPochta"))->setVisible(open);
    txtPochta->setVisible(open);
    QString letter = v.mailShown;
    // \r\n is turned into \n before a lone \r, so Windows line ends do not turn into double lines.
    letter.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    if (txtPochta->toPlainText() != letter)
        txtPochta->setPlainText(letter);
}

} // namespace ui
