// The search site and the friend finder.
#include "core/game.h"
#include "core/names.h"
#include "core/online/friends.h"
#include "core/online/search.h"
#include "onlinegame.h"

#include <QTest>

using core::Page;
using core::Search;
using core::Friends;

// Registers Page with the meta-type system so QTest data columns and QFETCH can carry it; every
// Page column below depends on this.
Q_DECLARE_METATYPE(core::Page)

class TestFinding : public QObject {
    Q_OBJECT
private slots:
    // Every category on every kind of level, with and without the group's mark, through
    // the real request: the count and the two links.
    void searchResults_data()
    {
        // Each row puts a category at index 1 of the search list, builds the game at the given
        // level and sets or clears the group mark. It then gives the expected count text and the
        // captions expected in both result slots, where Page::None means that slot must stay
        // hidden.
        QTest::addColumn<QString>("category");
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("member");
        QTest::addColumn<QString>("found");
        QTest::addColumn<Page>("first");
        QTest::addColumn<Page>("second");
        const QString one = QStringLiteral("Найдено: 1 соответствие");
        const QString two = QStringLiteral("Найдено: 2 соответствия");
        const QString none = QStringLiteral("Найдено: 0 соответствий");
        const QString talk = QStringLiteral("Общение в сети");
        const QString misc = QStringLiteral("Разное");
        const QString dating = QStringLiteral("Знакомства");
        QTest::newRow("hardware") << QStringLiteral("Железо") << 3 << false << one << Page::Hardware << Page::None;
        // Talk at level 3 without the mark shows only the mail link, in the second slot, and
        // counts one. With the mark, or at level 2, the chat link fills the first slot and the
        // count becomes two.
        QTest::newRow("talk, level 3") << talk << 3 << false << one << Page::None << Page::Mail;
        QTest::newRow("talk, level 3, member") << talk << 3 << true << two << Page::Chat << Page::Mail;
        QTest::newRow("talk, level 2") << talk << 2 << false << two << Page::Chat << Page::Mail;
        QTest::newRow("jobs") << QStringLiteral("Работа") << 0 << false << one << Page::Jobs << Page::None;
        // Misc follows the same rule as talk: hosting appears in the first slot only below level 3
        // or with the mark, while the shop link is always in the second.
        QTest::newRow("misc, level 3") << misc << 3 << false << one << Page::None << Page::Shop;
        QTest::newRow("misc, level 3, member") << misc << 3 << true << two << Page::Hosting << Page::Shop;
        QTest::newRow("misc, level 1") << misc << 1 << false << two << Page::Hosting << Page::Shop;
        QTest::newRow("files, level 3") << QStringLiteral("Файловые архивы") << 3 << false << two << Page::HackTools
                                        << Page::Warez;
        // The same category name with a trailing "!" must give the same two links as the plain
        // one.
        QTest::newRow("files, old save") << QStringLiteral("Файловые архивы!") << 1 << false << two
                                         << Page::HackTools << Page::Warez;
        // Dating is the one category whose result depends on level 1 alone: at level 1 the count
        // is zero and both slots stay hidden, while levels 0 and 3 show the friend finder.
        QTest::newRow("dating, level 1") << dating << 1 << false << none << Page::None << Page::None;
        QTest::newRow("dating, level 0") << dating << 0 << false << one << Page::Friends << Page::None;
        QTest::newRow("dating, level 3") << dating << 3 << false << one << Page::Friends << Page::None;
    }
    void searchResults()
    {
        QFETCH(QString, category);
        QFETCH(int, level);
        QFETCH(bool, member);
        QFETCH(QString, found);
        QFETCH(Page, first);
        QFETCH(Page, second);
        OnlineGame on(level);
        core::Online &o = on.game.state().online;
        // Index 0 holds a fixed entry so that pickCategory(1) below selects the row's own
        // category.
        o.searchCategories = {QStringLiteral("Работа"), category};
        o.memberTag = member ? QStringLiteral("1") : QString();
        on.load(core::names::searchAddress());
        on.game.browser().pickCategory(1);
        // Sounds are cleared after the page load so the comparison after startFind sees only what
        // the find itself plays.
        on.fake.sounds.clear();
        Search(on.game).startFind();
        QCOMPARE(on.fake.sounds, QList<core::Sound>{core::Sound::Command});
        // While the request is pending, both the find button and the address bar are disabled, and
        // the queued action is named "Find".
        QVERIFY(!on.view().findEnabled && !on.view().addressEnabled);
        QCOMPARE(on.view().pendingAction, QStringLiteral("Find"));
        // A successful request is expected to report 2 from runAction; deadModemRunsNoAction
        // expects 1 for the refused one.
        QCOMPARE(on.runAction(), 2);
        const core::SearchView &s = on.view().search;
        QVERIFY(s.foundVisible);
        QCOMPARE(s.found, found);
        // Slot visibility must match whether the row expects a page; captions are compared only
        // for visible slots.
        QCOMPARE(s.linkVisible[0], first != Page::None);
        QCOMPARE(s.linkVisible[1], second != Page::None);
        if (first != Page::None)
            QCOMPARE(s.link[0], Search::resultCaption(first));
        if (second != Page::None)
            QCOMPARE(s.link[1], Search::resultCaption(second));
        QVERIFY(on.view().findEnabled && on.view().addressEnabled);
        // The request timer's common tail empties the word while the phrase list is enabled.
        QVERIFY(on.view().pendingAction.isEmpty());
        VERIFY_NO_SURPRISES(on.fake);
    }

    // A category the index does not know leaves the count and the links as they were, but
    // shows the first link and the count.
    void unknownCategoryKeepsResults()
    {
        OnlineGame on(2);
        core::Online &o = on.game.state().online;
        // Index 0 is a known category and index 1 one the index has no entry for.
        o.searchCategories = {QStringLiteral("Железо"), QStringLiteral("Кулинария")};
        on.load(core::names::searchAddress());
        // No category is picked for this first find, and the checks at the end require it to have
        // produced the hardware result.
        Search(on.game).startFind();
        on.runAction();
        // Reloading the page hides the count and the first link without clearing their text, which
        // is what lets the unknown category show them again below.
        on.load(core::names::searchAddress());
        QVERIFY(!on.view().search.linkVisible[0] && !on.view().search.foundVisible);
        on.game.browser().pickCategory(1);
        Search(on.game).startFind();
        on.runAction();
        const core::SearchView &s = on.view().search;
        QVERIFY(s.foundVisible && s.linkVisible[0] && !s.linkVisible[1]);
        QCOMPARE(s.found, QStringLiteral("Найдено: 1 соответствие"));
        QCOMPARE(s.link[0], Search::resultCaption(Page::Hardware));
    }

    // A caption is the address, CR LF and the description; clicked, it opens exactly the
    // site it names.
    void resultOpensItsSite_data()
    {
        // Slot 0 is the first result label and slot 1 the second; the pages below are grouped by
        // the slot searchResults shows them in.
        QTest::addColumn<int>("link");
        QTest::addColumn<Page>("page");
        for (Page p : {Page::Hardware, Page::HackTools, Page::Chat, Page::Hosting, Page::Jobs, Page::Friends})
            QTest::addRow("lbl1 %d", int(p)) << 0 << p;
        for (Page p : {Page::Mail, Page::Shop, Page::Warez})
            QTest::addRow("lbl2 %d", int(p)) << 1 << p;
    }
    void resultOpensItsSite()
    {
        QFETCH(int, link);
        QFETCH(Page, page);
        // Every caption must start with the page's address, CR LF, six spaces and a dash, so the
        // address can be read back from the caption text.
        QVERIFY(Search::resultCaption(page).startsWith(core::Browser::address(page) + QStringLiteral("\r\n      - ")));
        OnlineGame on(2);
        // The caption is written straight into the view instead of running a search, so openResult
        // is checked to work from the caption alone.
        on.view().search.link[size_t(link)] = Search::resultCaption(page);
        on.view().search.linkVisible[size_t(link)] = true;
        Search(on.game).openResult(link);
        // Opening a result starts the progress timer, puts the address in the bar and records it
        // among the visited addresses before the page itself changes.
        QVERIFY(on.view().progressTimer);
        QCOMPARE(on.view().address, core::Browser::address(page));
        QVERIFY(on.game.state().online.addresses.contains(core::Browser::address(page)));
        // At most 40 ticks are run, so a timer that never stops fails the page comparison instead
        // of hanging the test.
        for (int i = 0; i < 40 && on.view().progressTimer; ++i)
            on.game.browser().progressTick();
        QCOMPARE(on.view().page, page);
    }

    void deadModemRunsNoAction()
    {
        OnlineGame on(2);
        on.load(core::names::searchAddress());
        // The modem firmware is set to 3 after the page loads, so only the run of the queued Find
        // meets it.
        on.game.state().computer.modemFirmware = 3;
        Search(on.game).startFind();
        // The box is expected before runAction because the refusal comes from running the action,
        // not from startFind. No results, no page and re-enabled controls follow.
        on.fake.expectBoxes(1);
        QCOMPARE(on.runAction(), 1);
        QCOMPARE(on.fake.boxes.size(), 1);
        QCOMPARE(on.fake.boxes[0].title, QStringLiteral("Сообщение Opera"));
        QVERIFY(!on.view().search.foundVisible);
        QVERIFY(on.view().pendingAction.isEmpty());
        QCOMPARE(on.view().page, Page::None);
        QVERIFY(on.view().findEnabled && on.view().addressEnabled);
    }

    // The contact's mark: only band 2, only for the opposite sex, only when not set yet.
    void friendMark_data()
    {
        QTest::addColumn<bool>("male");
        QTest::addColumn<bool>("women");
        QTest::addColumn<int>("band");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("name");
        const QString ivan = QStringLiteral("Иван Трофимов");
        const QString maria = QStringLiteral("Мария Николаевна");
        // The mark becomes "1" only when the sex sought is the opposite one: a male player seeking
        // women or a female player seeking men. The first result is a woman's name when women are
        // sought and a man's otherwise.
        QTest::newRow("man seeks women") << true << true << 2 << QString() << "1" << maria;
        QTest::newRow("man seeks men") << true << false << 2 << QString() << QString() << ivan;
        QTest::newRow("woman seeks men") << false << false << 2 << QString() << "1" << ivan;
        QTest::newRow("woman seeks women") << false << true << 2 << QString() << QString() << maria;
        // Band 3 never sets the mark, even for the opposite sex, and shows its own first profile.
        QTest::newRow("other band") << true << true << 3 << QString() << QString() << QStringLiteral("Ulyana");
        // A mark already at "1" or "2" is left as it is, whatever the search.
        QTest::newRow("found before") << true << true << 2 << "1" << "1" << maria;
        QTest::newRow("handed over") << false << false << 2 << "2" << "2" << ivan;
    }
    void friendMark()
    {
        QFETCH(bool, male);
        QFETCH(bool, women);
        QFETCH(int, band);
        QFETCH(QString, before);
        QFETCH(QString, after);
        QFETCH(QString, name);
        OnlineGame on(2);
        on.game.shell().settings.playerSex = male;
        on.load(core::names::friendsAddress());
        on.game.state().online.friendTag = before;
        // The friends page opens with the first result selected, before any band is picked.
        QCOMPARE(on.view().friendIndex, 0);
        on.game.browser().pickAge(band);
        Friends(on.game).pickWomen(women);
        on.fake.sounds.clear();
        Friends(on.game).startSearch();
        QCOMPARE(on.fake.sounds, QList<core::Sound>{core::Sound::Command});
        QCOMPARE(on.view().pendingAction, QStringLiteral("FindFriend"));
        on.runAction();
        QCOMPARE(on.game.state().online.friendTag, after);
        QVERIFY(on.view().friends.resultVisible);
        QCOMPARE(on.view().friends.result[0], name);
        VERIFY_NO_SURPRISES(on.fake);
    }

    // The profiles of each band: the contact's number in band 2, the empty second result
    // of bands 2 and 4, the lines' beginnings.
    void profiles()
    {
        // Band 2 with the flag set carries the contact's icq number at index 1 and an e-mail line
        // with text after its prefix at index 2.
        const auto contact = Friends::profiles(2, true);
        QCOMPARE(contact[1], QStringLiteral("icq: 153847230"));
        QVERIFY(contact[2].startsWith(QStringLiteral("e-mail: ")) && contact[2].size() > 8);
        // Indices 4 to 7 are empty for bands 2 and 4 when the flag is clear, so only the first
        // result of those bands has content.
        for (int band : {2, 4})
            for (int i = 4; i < 8; ++i)
                QVERIFY(Friends::profiles(band, false)[size_t(i)].isEmpty());
        const auto town = Friends::profiles(3, false);
        QCOMPARE(town[4], QStringLiteral("Тихомиров Андрей Петрович"));
        QCOMPARE(town[5].mid(5), town[6].mid(8));
        // Band 1's first line does not depend on the flag.
        QCOMPARE(Friends::profiles(1, true)[0], Friends::profiles(1, false)[0]);
        QCOMPARE(Friends::bandName(2), QStringLiteral("26- 35 лет"));
    }

    // Leaving the page after the find: one box by the player's sex, the number handed to
    // the messenger; a second leave says nothing.
    void handOver_data()
    {
        QTest::addColumn<bool>("male");
        QTest::addColumn<QString>("text");
        const QString site = core::names::warezAddress();
        // The two texts differ only in the gendered words and both name the warez site. The site
        // is taken from names so the message follows that address.
        QTest::newRow("male") << true
                              << QStringLiteral("Кажется одна тут мне подходит...\r\n\r\nНадо бы icq скачать с ") + site
                                     + QStringLiteral(" и пообщаться с ней");
        QTest::newRow("female") << false
                                << QStringLiteral("Кажется один тут мне подходит...\r\n\r\nНадо бы icq скачать с ")
                                       + site + QStringLiteral(" и пообщаться с ним");
    }
    void handOver()
    {
        QFETCH(bool, male);
        QFETCH(QString, text);
        OnlineGame on(2);
        on.game.shell().settings.playerSex = male;
        on.load(core::names::friendsAddress());
        on.game.browser().pickAge(2);
        // Seeking the opposite sex from the player's is what sets the mark to "1" after the
        // search, as friendMark shows.
        Friends(on.game).pickWomen(male);
        Friends(on.game).startSearch();
        on.runAction();
        QCOMPARE(on.game.state().online.friendTag, QStringLiteral("1"));
        // The box is expected before loading another page because leaving the friends page after a
        // successful find is what shows it.
        on.fake.expectBoxes(1);
        on.load(core::names::searchAddress());
        QCOMPARE(on.fake.boxes.size(), 1);
        QCOMPARE(on.fake.boxes[0].text, text);
        QCOMPARE(on.fake.boxes[0].title, QStringLiteral("Кажется"));
        QCOMPARE(on.fake.boxes[0].style, core::mb::Information);
        // Leaving moves the mark from "1" to "2", stores the contact's number in icqFind and hides
        // the result, which keeps the box from being shown again.
        QCOMPARE(on.game.state().online.friendTag, QStringLiteral("2"));
        QCOMPARE(on.game.state().online.icqFind, QStringLiteral("153847230"));
        QVERIFY(!on.view().friends.resultVisible);
        // With the mark at "2", returning to the friends page and leaving the search page raises
        // no further box.
        on.load(core::names::friendsAddress());
        QCOMPARE(on.fake.boxes.size(), 1);
        VERIFY_NO_SURPRISES(on.fake);
    }
};

QTEST_GUILESS_MAIN(TestFinding)
#include "test_core_finding.moc"
