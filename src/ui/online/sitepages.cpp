/*
 * Wires the hosting and admin pages to core::Site and the job page to core::JobBoard. SitePages
 * takes three register buttons, three banner buttons, section and figure labels, and a
 * multi-select list of sections. Clicks call into Site, and every Game::changed redraws the pages
 * from the online state and the browser session. JobsPage lights the job title under the pointer
 * and sends clicks through Clicks to JobBoard.
 */
#include "sitepages.h"

#include "../widgets.h"
#include "core/game.h"
#include "core/online/jobboard.h"
#include "core/online/site.h"
#include "core/online/state.h"

#include <QEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace ui {

SitePages::SitePages(core::Game &game, QWidget *hosting, QWidget *admin) : QObject(hosting), m_game(game)
{
    for (int i = 0; i < 3; ++i) {
        cmdReg[i] = hosting->findChild<QPushButton *>(item("cmdReg", i));
        connect(cmdReg[i], &QPushButton::clicked, this, [this, i] { core::Site(m_game).clickReg(i); });
        cmdBan[i] = admin->findChild<QPushButton *>(item("cmdBan", i));
        connect(cmdBan[i], &QPushButton::clicked, this, [this, i] { core::Site(m_game).clickBanner(i); });
        lblSP[i] = admin->findChild<QLabel *>(item("lblSP", i));
        for (int j = 0; j < 3; ++j)
            lblS[i][j] = admin->findChild<QLabel *>(item(j == 0 ? "lblS1" : j == 1 ? "lblS2" : "lblS3", i));
    }
    LstOpb = hosting->findChild<PickList *>(QStringLiteral("LstOpb"));
    LstOpb->setSelectionMode(QAbstractItemView::MultiSelection);
    QStringList sections;
    for (int i = 0; i < core::Site::SectionCount; ++i)
        sections << core::Site::section(i);
    // The list is filled once here with the fixed section names. refresh only changes which rows
    // are selected, so the row count stays at SectionCount.
    syncItems(LstOpb, sections);
    // After each change by the player, the selection state of every row is sent, not just the row
    // clicked.
    connect(LstOpb, &PickList::playerSelected, this, [this] {
        core::Site site(m_game);
        for (int i = 0; i < LstOpb->count(); ++i)
            site.pickSections(i, LstOpb->item(i)->isSelected());
    });
    connect(admin->findChild<QPushButton *>(QStringLiteral("cmdBy")), &QPushButton::clicked, this,
            [this] { core::Site(m_game).deleteSite(); });
    connect(&game, &core::Game::changed, this, &SitePages::refresh);
    refresh();
}

void SitePages::refresh()
{
    const core::Online &o = m_game.state().online;
    for (int i = 0; i < 3; ++i) {
        cmdReg[i]->setEnabled(o.siteRegEnabled[size_t(i)]);
        cmdBan[i]->setEnabled(o.bannerBuyEnabled[size_t(i)]);
        lblSP[i]->setText(o.siteSection[size_t(i)]);
        for (int j = 0; j < 3; ++j)
            lblS[i][j]->setText(o.siteFigures[size_t(i)][size_t(j)]);
    }
    LstOpb->setEnabled(core::Site(m_game).sectionsEnabled());
    const auto &picked = m_game.session().browser.sectionPicked;
    // With the list's signals blocked, writing the selection back here emits nothing, so no
    // handler sends it to Site again.
    const QSignalBlocker block(LstOpb);
    for (int i = 0; i < LstOpb->count(); ++i)
        LstOpb->item(i)->setSelected(picked[size_t(i)]);
}

JobsPage::JobsPage(core::Game &game, QWidget *page) : QObject(page), m_game(game)
{
    auto *jobs = new Clicks(this, [this](int i) { core::JobBoard(m_game).click(i); });
    // Jobs are numbered 1 to 6. LblJ has seven slots so that the index matches the number, and
    // LblJ[0] stays null.
    for (int i = 1; i <= 6; ++i) {
        LblJ[i] = page->findChild<QLabel *>(item("LblJ", i));
        // Mouse tracking lets a label get MouseMove without a pressed button, so a title lights as
        // soon as the pointer moves over it.
        LblJ[i]->setMouseTracking(true);
        LblJ[i]->installEventFilter(this);
        jobs->add(LblJ[i], i);
    }
    imgInet = page->findChild<QLabel *>(QStringLiteral("imgInet"));
    imgInet->installEventFilter(this);
    // No title has number 0, so every title starts in the unlit colour.
    light(0);
}

void JobsPage::light(int job)
{
    for (int i = 1; i <= 6; ++i)
        LblJ[i]->setStyleSheet(i == job ? QStringLiteral("color: #00ffff;") : QStringLiteral("color: #0000ff;"));
}

bool JobsPage::eventFilter(QObject *watched, QEvent *event)
{
    // A move over the background puts every title back to the unlit colour.
    if (watched == imgInet && event->type() == QEvent::MouseMove)
        light(0);
    for (int i = 1; i <= 6; ++i) {
        if (watched != LblJ[i])
            continue;
        switch (event->type()) {
        case QEvent::Enter:
        case QEvent::MouseMove:
            light(i);
            break;
        case QEvent::Leave:
            light(0);
            break;
        default:
            break;
        }
    }
    // The filter never consumes an event; each one still goes on to the base handler.
    return QObject::eventFilter(watched, event);
}

} // namespace ui
