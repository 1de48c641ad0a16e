/*
 * Connects the friend finder page to the game. The page's controls are built elsewhere and found
 * by object name. The two radio buttons pick the sex sought, the search button starts a search,
 * and eight result labels are added in two columns of four. refresh runs once here and after every
 * Game::changed. It copies the browser view's friends state into the radios and the labels. The
 * age combo's selection is not set here.
 */
#include "friendspage.h"

#include "../widgets.h"
#include "core/game.h"
#include "core/online/friends.h"
#include "core/online/state.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace ui {

FriendsPage::FriendsPage(core::Game &game, QWidget *page) : QObject(page), m_game(game)
{
    // The page must already hold widgets named cmbZn1, optZn1 and optZn2, because cmbZn1 is used
    // on the next lines without a check.
    cmbZn1 = page->findChild<QComboBox *>(QStringLiteral("cmbZn1"));
    optZn1 = page->findChild<QRadioButton *>(QStringLiteral("optZn1"));
    optZn2 = page->findChild<QRadioButton *>(QStringLiteral("optZn2"));
    // The combo is filled only while it is empty, so a second page object on the same widgets does
    // not add the bands twice.
    if (cmbZn1->count() == 0)
        for (int i = 0; i < core::Friends::BandCount; ++i)
            cmbZn1->addItem(core::Friends::bandName(i));
    for (int i = 0; i < 8; ++i) {
        const int profile = i / 4;
        const int line = i % 4;
        lblZn[i] = plainLabel(page, QStringLiteral("lblZn") + QString::number(5 + i));
        lblZn[i]->setGeometry(30 + 370 * profile, 180 + 28 * line, 350, line == 3 ? 80 : 24);
        lblZn[i]->setWordWrap(true);
        lblZn[i]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        if (line == 0)
            lblZn[i]->setProperty("heading", true);
    }
    // Each click builds a fresh core::Friends over m_game, so the page itself keeps no search
    // state.
    connect(optZn1, &QRadioButton::clicked, this, [this] { core::Friends(m_game).pickWomen(true); });
    connect(optZn2, &QRadioButton::clicked, this, [this] { core::Friends(m_game).pickWomen(false); });
    connect(page->findChild<QPushButton *>(QStringLiteral("cmdZn1")), &QPushButton::clicked, this,
            [this] { core::Friends(m_game).startSearch(); });
    connect(&game, &core::Game::changed, this, &FriendsPage::refresh);
    refresh();
}

void FriendsPage::refresh()
{
    const core::BrowserView &v = m_game.session().browser;
    (v.friends.women ? optZn1 : optZn2)->setChecked(true);
    for (int i = 0; i < 8; ++i) {
        lblZn[i]->setText(v.friends.result[size_t(i)]);
        lblZn[i]->setVisible(v.friends.resultVisible);
    }
}

} // namespace ui
