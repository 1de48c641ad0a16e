#include "searchpage.h"

#include "../widgets.h"
#include "core/game.h"
#include "core/online/search.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace ui {

SearchPage::SearchPage(core::Game &game, QWidget *page) : QObject(page), m_game(game)
{
    cmdFind = page->findChild<QPushButton *>(QStringLiteral("cmdFind"));
    lblFinded = page->findChild<QLabel *>(QStringLiteral("lblFinded"));
    lbl1 = page->findChild<QLabel *>(QStringLiteral("lbl1"));
    lbl2 = page->findChild<QLabel *>(QStringLiteral("lbl2"));
    // A result is the address on its line and the description below it, wrapped onto a
    // second line when it is longer than the page is wide.
    lbl1->setGeometry(lbl1->x(), 200, lbl1->width(), 56);
    lbl2->setGeometry(lbl2->x(), 262, lbl2->width(), 56);
    auto *links = new Clicks(this, [this](int i) { core::Search(m_game).openResult(i); });
    for (QLabel *l : {lbl1, lbl2}) {
        l->setWordWrap(true);
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        l->setFocusPolicy(Qt::TabFocus);
        l->installEventFilter(this);
        links->add(l, l == lbl1 ? 0 : 1);
    }
    connect(cmdFind, &QPushButton::clicked, this, [this] { core::Search(m_game).startFind(); });
    connect(&game, &core::Game::changed, this, &SearchPage::refresh);
    refresh();
}

bool SearchPage::eventFilter(QObject *watched, QEvent *event)
{
    // A click is the links' own (Clicks); the keyboard opens a link too.
    const bool key = event->type() == QEvent::KeyPress
                     && (static_cast<QKeyEvent *>(event)->key() == Qt::Key_Return
                         || static_cast<QKeyEvent *>(event)->key() == Qt::Key_Space);
    if (key) {
        core::Search(m_game).openResult(watched == lbl1 ? 0 : 1);
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void SearchPage::refresh()
{
    const core::SearchView &s = m_game.session().browser.search;
    lblFinded->setText(s.found);
    lblFinded->setVisible(s.foundVisible);
    QLabel *links[] = {lbl1, lbl2};
    for (int i = 0; i < 2; ++i) {
        QString caption = s.link[size_t(i)];
        caption.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        links[i]->setText(caption);
        links[i]->setVisible(s.linkVisible[size_t(i)]);
    }
}

} // namespace ui
