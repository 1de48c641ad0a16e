// The unfitted parts' list never outgrows the saved game: a purchase, a fitting that takes
// parts out, the notebook taken out and the hardware code are refused with a box when their
// parts would not fit the record, and every game the rules reach saves and loads back.
#include "core/city/state.h"
#include "core/computer/catalogue.h"
#include "core/computer/computers.h"
#include "core/game.h"
#include "core/online/browser.h"
#include "core/online/netshop.h"
#include "core/online/state.h"
#include "core/online/story.h"
#include "core/savegames/record.h"
#include "core/savegames/restore.h"
#include "core/savegames/saves.h"
#include "core/savegames/slotfile.h"
#include "core/shell/cheats.h"
#include "savinggame.h"

#include <QTest>

#include <functional>
#include <random>

using core::ComputerView;

namespace {

const QString NoRoom = QStringLiteral("Некуда складывать!");
const QString Filler = QStringLiteral("486-ой");
QString s(const char *text) { return QString::fromUtf8(text); }
int indexOf(const char *name) { return core::catalogueIndex(s(name)); }

// A started game with money to spare and the computer window open.
struct Room : Saving {
    Room()
    {
        game.figures().money = 10'000'000;
        game.state().city.carLevel = 3;
        pcs().activate();
    }
    core::Computers &pcs() { return game.computers(); }
    QStringList &unused() { return game.state().computer.unused; }
    // The list filled up to `size` entries, `last` the final one when given.
    void fill(qsizetype size, const QString &last = QString())
    {
        unused() = QStringList(size, Filler);
        if (!last.isEmpty())
            unused().last() = last;
    }
    // Fits the list's last entry into a slot (the label clicked).
    void fitLast(int label)
    {
        pcs().setMode(ComputerView::Assembly);
        pcs().clickSlot(label);
        pcs().selectUnused(int(unused().size() - 1));
        pcs().fit();
    }
    // Saved and loaded back: the same record, and no box on the way.
    void savesAndLoadsBack()
    {
        fake.boxes.clear();
        const QStringList before = core::saves::recordFields(game);
        QVERIFY2(saveAs(0, QStringLiteral("Игра")), qPrintable(fake.boxes.value(0).text));
        QVERIFY(loadFrom(0));
        QVERIFY2(fake.boxes.isEmpty(), qPrintable(fake.boxes.value(0).text));
        QCOMPARE(core::saves::recordFields(game), before);
    }
};

struct Action {
    const char *name;
    qsizetype added;                        // entries the list gains
    QString last;                           // the list's last entry, the part acted on
    std::function<void(Room &)> prepare;    // the state before, the list aside
    std::function<void(Room &)> act;
    int otherBoxes = 0;                     // boxes the action shows when it goes through
};

const std::vector<Action> &actions()
{
    auto buyIn = [](ComputerView::Shop shop, const char *part) {
        return [shop, part](Room &r) {
            r.pcs().chooseShop(shop);
            r.pcs().buy(indexOf(part));
        };
    };
    auto none = [](Room &) {};
    auto notebookIn = [](Room &r) {
        r.unused() << s("COMPAQ Armada 1750");
        r.fitLast(0);
        r.unused().clear();
    };
    static const std::vector<Action> rows = {
        {"basement", 1, {}, none, buyIn(ComputerView::Basement, "VIA C3-733")},
        {"market", 1, {}, none, buyIn(ComputerView::World, "Корпус ATX")},
        {"market notebook", 1, {}, none, buyIn(ComputerView::World, "Toshiba Satellite 1955-S803")},
        {"centre on credit", 1, {}, none, buyIn(ComputerView::Centre, "Корпус microATX"), 1},
        // The start computer: processor, monitor, video card, disk and memory, board and case.
        {"notebook fitted", 6, s("COMPAQ Armada 1750"), none, [](Room &r) { r.fitLast(0); }},
        {"case replaced", 6, s("Корпус ATX"), none, [](Room &r) { r.fitLast(13); }},
        {"board replaced", 5, s("Asus i430FX"), none, [](Room &r) { r.fitLast(6); }},
        {"board into its emptied slot", 4, s("Asus i430FX"),
         [](Room &r) { r.game.state().computer.parts[core::slot::Board] = core::emptySlot(core::slot::Board); },
         [](Room &r) { r.fitLast(14); }},
        {"notebook taken out", 1, {}, notebookIn, [](Room &r) { r.pcs().removeNotebook(); }},
        {"hardware code over a notebook", 1, {}, notebookIn, [](Room &r) { r.game.cheats().apply(QStringLiteral("plinto6brak")); }},
    };
    return rows;
}

} // namespace

class TestPartsRoom : public QObject {
    Q_OBJECT
private slots:
    // A new game keeps room for every address, category and good the rules can still add.
    void roomLeavesTheOtherListsTheirs()
    {
        Room r;
        const int ceiling = (core::PageCount - 1) + 6 + 7 + core::NetShop::restockRows(1) + core::NetShop::restockRows(2);
        QCOMPARE(r.game.partsRoom(), core::saves::FieldCapacity - core::saves::FixedFieldCount - ceiling);
        // Goods sold out leave the parts their places; an address visited takes none more.
        r.game.state().online.shopGoods.removeFirst();
        r.game.state().online.addresses << core::Browser::address(core::Page::Mail);
        QCOMPARE(r.game.partsRoom(), core::saves::FieldCapacity - core::saves::FixedFieldCount - ceiling + 1);
    }

    void fullListRefuses_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("fits");
        for (int i = 0; i < int(actions().size()); ++i) {
            QTest::addRow("%s, one too many", actions()[size_t(i)].name) << i << false;
            QTest::addRow("%s, fills the room", actions()[size_t(i)].name) << i << true;
        }
    }

    // From a list as full as the action allows, and one entry fuller: the action fills the
    // room exactly, or is refused with the box and changes nothing; either way the game saves.
    void fullListRefuses()
    {
        QFETCH(int, row);
        QFETCH(bool, fits);
        const Action &a = actions()[size_t(row)];
        Room r;
        a.prepare(r);
        const int room = r.game.partsRoom();
        r.fill(room - a.added + (fits ? 0 : 1), a.last);
        r.fake.boxes.clear();
        r.fake.sounds.clear();
        r.fake.expectBoxes(fits ? a.otherBoxes : 1);
        const QStringList before = core::saves::recordFields(r.game);
        const qint64 money = r.game.figures().money;
        a.act(r);
        VERIFY_NO_SURPRISES(r.fake);
        if (fits) {
            QCOMPARE(r.unused().size(), qsizetype(room));
            QCOMPARE(r.fake.boxes.size(), a.otherBoxes);
        } else {
            QCOMPARE(r.fake.boxes.size(), 1);
            QCOMPARE(r.fake.boxes[0].title, NoRoom);
            QCOMPARE(r.fake.boxes[0].style, core::mb::Exclamation);
            QCOMPARE(r.game.figures().money, money);
            // Not a sound of a deal either.
            QVERIFY(!r.fake.sounds.contains(core::Sound::Cash) && !r.fake.sounds.contains(core::Sound::Cheats));
            QCOMPARE(core::saves::recordFields(r.game), before);
        }
        r.savesAndLoadsBack();
    }

    // With the parts filling their room, every address, category and good the rules add
    // still fits: the address list, the chats' categories and both of the shop's extensions.
    void otherListsStillFit()
    {
        Room r;
        r.fill(r.game.partsRoom());
        core::Online &o = r.game.state().online;
        for (int i = 1; i < core::PageCount; ++i)
            r.game.rememberAddress(core::Browser::address(core::Page(i)));
        for (const QString &c : core::Story::addedCategories())
            if (!o.searchCategories.contains(c))
                o.searchCategories << c;
        core::NetShop(r.game).restock(1);
        core::NetShop(r.game).restock(2);
        QCOMPARE(o.addresses.size(), qsizetype(core::PageCount - 1));
        QCOMPARE(r.game.partsRoom(), r.unused().size());
        r.savesAndLoadsBack();
    }

    // A game from before the room was kept, its parts past it: nothing adds parts, the
    // address list stops where the record is full, and selling makes room again.
    void overfullGameFromBefore()
    {
        Room r;
        const core::Online &o = r.game.state().online;
        const qsizetype listRoom = core::saves::FieldCapacity - core::saves::FixedFieldCount;
        r.fill(listRoom - o.addresses.size() - o.searchCategories.size() - o.shopGoods.size());
        r.fake.expectBoxes(1);
        r.pcs().buy(indexOf("VIA C3-733"));
        QCOMPARE(r.fake.boxes.value(0).title, NoRoom);
        const qsizetype addresses = o.addresses.size();
        r.game.rememberAddress(core::Browser::address(core::Page::Warez));
        QCOMPARE(o.addresses.size(), addresses);
        r.savesAndLoadsBack();
        r.pcs().setMode(ComputerView::Assembly);
        r.pcs().selectUnused(0);
        r.pcs().sell();
        r.game.rememberAddress(core::Browser::address(core::Page::Warez));
        QCOMPARE(o.addresses.size(), addresses + 1);
        r.savesAndLoadsBack();
        // The shop's goods come whatever the parts: the save then says what helps.
        core::NetShop(r.game).restock(1);
        r.fake.boxes.clear();
        r.fake.expectBoxes(1);
        QVERIFY(!r.saveAs(0, QStringLiteral("Игра")));
        QCOMPARE(r.fake.boxes.value(0).title, NoRoom);
        QVERIFY(r.fake.boxes.value(0).text.contains(QStringLiteral("Продайте")));
        for (int i = 0; i < core::NetShop::restockRows(1); ++i) {
            r.pcs().selectUnused(0);
            r.pcs().sell();
        }
        r.savesAndLoadsBack();
    }

    // Buying, fitting into any slot, taking the notebook out and now and then selling, at
    // random and without end: every game on the way reads back from its record.
    void randomPlayAlwaysSaves()
    {
        Room r;
        std::mt19937 rnd(48);
        auto pick = [&rnd](int n) { return int(std::uniform_int_distribution<int>(0, n - 1)(rnd)); };
        const ComputerView::Shop shops[] = {ComputerView::Basement, ComputerView::World, ComputerView::Centre};
        int refused = 0;
        for (int step = 0; step < 6000; ++step) {
            r.game.figures().money = 10'000'000;
            r.game.shell().shopCreditInstalment = 0;
            r.fake.answers.assign(4, core::mb::AnswerOk);
            const int what = pick(20);
            if (what < 9) {
                r.pcs().setMode(ComputerView::Buy);
                r.pcs().chooseShop(shops[pick(3)]);
                r.pcs().buy(pick(core::CatalogueSize));
            } else if (what < 18 && !r.unused().isEmpty()) {
                r.pcs().setMode(ComputerView::Assembly);
                r.pcs().clickSlot(pick(16));
                r.pcs().selectUnused(pick(int(r.unused().size())));
                r.pcs().fit();
            } else if (what == 18) {
                r.pcs().removeNotebook();
            } else if (!r.unused().isEmpty() && pick(4) == 0) {
                r.pcs().setMode(ComputerView::Assembly);
                r.pcs().selectUnused(pick(int(r.unused().size())));
                r.pcs().sell();
            }
            for (const ShownBox &b : std::as_const(r.fake.boxes))
                refused += b.title == NoRoom;
            r.fake.boxes.clear();
            QVERIFY(r.unused().size() <= r.game.partsRoom());
            if (step % 50 == 0) {
                core::GameState read = core::saves::freshState(r.game.state());
                const QStringList fields = core::saves::recordFields(r.game);
                QVERIFY(fields.size() <= core::saves::FieldCapacity);
                QVERIFY2(core::saves::readRecord(fields, read), qPrintable(QString::number(step)));
            }
        }
        QVERIFY2(refused > 0, "the list never reached its room");
        r.savesAndLoadsBack();
    }
};

QTEST_GUILESS_MAIN(TestPartsRoom)
#include "test_core_partsroom.moc"
