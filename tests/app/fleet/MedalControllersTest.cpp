// The medal panel controllers on recorded messages through the reply table:
// which screens an exploration result reaches, the exploration view's
// first-time initialisation and its refreshes from the cache, the result
// controllers' one screen per kind, and the upgrade controller's feeding,
// whose reply comes back as a conversion.

#include "ContractFakes.h"
#include "GearTables.h"
#include "../base/ReplyFixture.h"
#include "app/ports/PortModules.h"
#include "app/fleet/AlloySystem.h"
#include "app/fleet/DecorationDataSystem.h"
#include "app/fleet/DecorationFiftyResultSystem.h"
#include "app/fleet/DecorationGenerateSystem.h"
#include "app/fleet/DecorationListSystem.h"
#include "app/fleet/DecorationQuickSystem.h"
#include "app/fleet/DecorationResultSystem.h"
#include "app/fleet/DecorationSeniorSystem.h"
#include "app/fleet/DecorationTenResultSystem.h"
#include "app/fleet/DecorationUpgradeSystem.h"
#include "app/fleet/DecorationChangeSystem.h"
#include "app/fleet/FleetModules.h"
#include "app/fleet/MedalModules.h"
#include "app/models/PlayerOptData.h"
#include "fleet.pb.h"

namespace kh::test {
namespace {

// An exploration view that notes what the controller asks of it.
struct FakeView : DecorationGenerateView {
    // Each call becomes one string with the number of medals in the list it was given, so a test
    // can check the order of calls and which list arrived: "init 3" means the view was initialised
    // from a list of three.
    void initPanel(const msg::DseSoulList& pkg) override { calls.push_back("init " + std::to_string(count(pkg))); }
    void setVisible(bool v) override { calls.push_back(v ? "visible" : "hidden"); }
    void refresh(const msg::DseSoulList& pkg, bool skip) override {
        // The suffix appears just when skip is set, so an expected "refresh 4" also states that
        // skip was false.
        calls.push_back("refresh " + std::to_string(count(pkg)) + (skip ? " skip" : ""));
    }
    void onGenerateResult(const msg::DseSoul& pkg) override { calls.push_back("result " + std::to_string(pkg.type())); }
    static int count(const msg::DseSoulList& pkg) { return pkg.soul().list_size(); }
    std::vector<std::string> calls;
};

// One test's world, tables and noted screen calls. The hooks set in the constructor capture this,
// so an instance must stay where it was built and must not be copied or moved.
struct Medals {
    Medals() : tables(w.set) {
        w.readShippedTexts();
        addFleetModules(w.set);
        w.set.add<DecorationDataSystem>();
        w.set.add<DecorationListSystem>();
        w.set.add<DecorationChangeSystem>();
        w.set.add<AlloySystem>();  // every fleet list shows the alloys' stat changes
        ports::addPortModules(w.set);
        bindContractFakes(w.set);
        addMedalModules(w.set);
        // Every screen hook notes its call instead of building a screen.
        quick().screen = {[this] { notes.push_back("quick open"); },
                          [this](const msg::DseSoul& p) { notes.push_back("quick " + std::to_string(p.type())); }};
        senior().screen = {[this] { notes.push_back("senior open"); },
                           [this](const msg::DseSoul& p) { notes.push_back("senior " + std::to_string(p.type())); }};
        auto& u = DecorationUpgradeSystem::instance();
        // The note keeps the target's id and the length of the list. The two int arguments are
        // dropped, so the tests below say nothing about their values.
        u.screen.open = [this](const DecorationDataSystem::Record& r, const msg::SoulList& l, int, int) {
            notes.push_back("upgrade open " + r.sid + " " + std::to_string(l.list_size()));
        };
        u.screen.onUpgrade = [this](const msg::DseSoulEat& p) { notes.push_back("fed " + std::to_string(p.res())); };
        u.screen.refresh = [this](const msg::SoulList& l) { notes.push_back("upgrade list " + std::to_string(l.list_size())); };
        // Requests sent during the set-up are dropped, so a test can compare sent() as a whole
        // list.
        w.clearSent();
    }
    static DecorationQuickSystem& quick() { return DecorationQuickSystem::instance(); }
    static DecorationSeniorSystem& senior() { return DecorationSeniorSystem::instance(); }
    static DecorationGenerateSystem& generate() { return DecorationGenerateSystem::instance(); }
    // Delivers a store of medals of kind 1 with ids counting up from 5001, so 3 gives 5001, 5002
    // and 5003. It goes through the reply table like a server message, which both fills the cache
    // and notifies the controllers.
    void deliverList(int medals) {
        msg::DseSoulList l;
        for (int i = 0; i < medals; ++i) {
            auto* m = l.mutable_soul()->add_list();
            m->set_id(std::to_string(5001 + i));
            m->set_soulid(1);
        }
        w.deliver(l);
    }
    // Must stay declared before tables, whose constructor takes w.set: members are built in
    // declaration order, whatever the initialiser list says.
    ReplyWorld w{families::fleet()};
    GearTables tables;
    std::vector<std::string> notes;
};

TEST(MedalControllers, AnExplorationResultReachesTheViewAndTheOpenScreenOfItsType) {
    struct Case {
        int type;
        bool quickOpen, seniorOpen;
        std::vector<std::string> notes;
    };
    // Types 2, 5 and 7 belong to the quick screen and 3, 4 and 6 to the senior one. Types 1 and 9
    // reach neither, even with both open. The last two rows close the screen that owns the type
    // and leave the other open, which must not receive the result in its place.
    const Case cases[] = {
        {1, true, true, {}},
        {2, true, true, {"quick 2"}},
        {5, true, true, {"quick 5"}},
        {7, true, true, {"quick 7"}},
        {3, true, true, {"senior 3"}},
        {4, true, true, {"senior 4"}},
        {6, true, true, {"senior 6"}},
        {9, true, true, {}},
        {2, false, true, {}},  // a closed screen gets nothing
        {6, true, false, {}},
    };
    for (const auto& c : cases) {
        // A new world for each row, so a screen opened for one type is not still open for the
        // next.
        Medals m;
        auto view = std::make_shared<FakeView>();
        // The list has to be cached before the view is opened as initialised. With an empty cache
        // the controller would ask for the lists and wait, as the test of a mark with nothing
        // cached shows.
        m.deliverList(2);
        m.generate().openPanel(view, true);
        view->calls.clear();
        if (c.quickOpen) m.quick().openPanel();
        if (c.seniorOpen) m.senior().openPanel();
        // Opening the screens left "quick open" and "senior open" here, and the rows list just
        // what the result itself causes.
        m.notes.clear();
        msg::DseSoul pkg;
        pkg.set_type(c.type);
        m.w.deliver(pkg);
        EXPECT_EQ(m.notes, c.notes) << "type " << c.type;
        EXPECT_EQ(view->calls, std::vector<std::string>{"result " + std::to_string(c.type)}) << "the view gets every result";
    }
}

TEST(MedalControllers, TheViewIsInitialisedOnTheFirstListAndRefreshedFromTheCacheOnceMarked) {
    Medals m;
    auto& g = m.generate();
    auto view = std::make_shared<FakeView>();
    g.openPanel(view);
    EXPECT_EQ(m.w.sent(), (std::vector<std::string>{"DceSoulList", "DceShipList", "DceSoldierList"}));
    EXPECT_NE(m.w.frame().shown(), LoadingFrame::Kind::None) << "the view waits under the loading frame";
    m.deliverList(3);
    // The order matters: the view is filled first and shown after, so it does not appear without
    // its medals.
    EXPECT_EQ(view->calls, (std::vector<std::string>{"init 3", "visible"}));
    EXPECT_TRUE(g.initialised());
    EXPECT_EQ(m.w.frame().shown(), LoadingFrame::Kind::None);
    m.deliverList(4);
    EXPECT_EQ(view->calls.back(), "refresh 4") << "a later list refreshes";

    // Closed: the view is forgotten, the mark stays.
    g.onClosePanel();
    view->calls.clear();
    // This list arrives while no view is held. It must still reach the cache, because the
    // reopening below refreshes with 5 medals and not with the 4 the view saw last.
    m.deliverList(5);
    msg::DseSoul result;
    m.w.deliver(result);
    EXPECT_TRUE(view->calls.empty());
    EXPECT_TRUE(g.initialised());

    // Opened again with the mark: refreshed at once from the cache, nothing asked.
    m.w.clearSent();
    // nullopt leaves the decision to the controller's own mark, which survived the closing. The
    // third argument is the skip handed on to the refresh.
    g.openPanel(view, std::nullopt, true);
    EXPECT_EQ(view->calls, std::vector<std::string>{"refresh 5 skip"});
    EXPECT_TRUE(m.w.sent().empty());
    m.deliverList(6);
    EXPECT_EQ(view->calls.back(), "refresh 6") << "the skip goes with one refresh only";

    // An opener that says the view is not initialised starts over.
    view->calls.clear();
    // An explicit false outweighs the mark, although the cache holds six medals: the lists are
    // asked for again and the next one initialises the view instead of refreshing it.
    g.openPanel(view, false);
    EXPECT_EQ(m.w.sent(), (std::vector<std::string>{"DceSoulList", "DceShipList", "DceSoldierList"}));
    m.deliverList(1);
    EXPECT_EQ(view->calls, (std::vector<std::string>{"init 1", "visible"}));
}

TEST(MedalControllers, AMarkWithNothingCachedToRefreshFromAsksForTheLists) {
    Medals m;
    auto view = std::make_shared<FakeView>();
    // The opener claims an initialised view, but no list has been delivered in this world. The
    // claim is dropped, so the list that follows brings "init 2" and not "refresh 2".
    m.generate().openPanel(view, true);
    EXPECT_EQ(m.w.sent(), (std::vector<std::string>{"DceSoulList", "DceShipList", "DceSoldierList"}));
    EXPECT_TRUE(view->calls.empty());
    m.deliverList(2);
    EXPECT_EQ(view->calls, (std::vector<std::string>{"init 2", "visible"}));
}

// The three result controllers: one screen each, refreshed by a second open.
template <class System>
void checkResultKind(const char* name) {
    // Runs the same steps on any controller that has screen.open, screen.refresh, openPanel, again
    // and onClosePanel with these signatures. The world is built anew on each call, so the three
    // kinds share no state here.
    Medals m;
    auto& s = System::instance();
    std::vector<std::string> notes;
    s.screen.open = [&](const msg::DseSoul& p, int cost) { notes.push_back("open " + std::to_string(p.count()) + "/" + std::to_string(cost)); };
    s.screen.refresh = [&](const msg::DseSoul& p, int cost) { notes.push_back("refresh " + std::to_string(p.count()) + "/" + std::to_string(cost)); };
    // The first callback adds 1 and the second 10, so the sum tells which ran: 10 is the second
    // alone, 1 would be the outdated first, and 11 both.
    int again = 0;
    msg::DseSoul pkg;
    pkg.set_count(1);
    s.openPanel(pkg, [&] { again += 1; }, 100);
    pkg.set_count(2);
    s.openPanel(pkg, [&] { again += 10; }, 200);
    EXPECT_EQ(notes, (std::vector<std::string>{"open 1/100", "refresh 2/200"})) << name;
    s.again();
    EXPECT_EQ(again, 10) << name << ": the last callback runs";
    s.onClosePanel();
    s.again();
    EXPECT_EQ(again, 10) << name << ": a closed screen's callback is forgotten";
    // After the close the controller holds no screen, so this call opens instead of refreshing,
    // and it accepts a null callback. The package still carries count 2, hence "open 2/300".
    s.openPanel(pkg, nullptr, 300);
    EXPECT_EQ(notes.back(), "open 2/300") << name;
}

TEST(MedalControllers, EachResultControllerHoldsOneScreenThatASecondOpenRefreshes) {
    checkResultKind<DecorationResultSystem>("one");
    checkResultKind<DecorationTenResultSystem>("ten");
    checkResultKind<DecorationFiftyResultSystem>("fifty");
}

// The upgrade screen open on medal 5001, with three medals cached.
DecorationUpgradeSystem& openUpgradeOn5001(Medals& m) {
    // The list must come before openPanel, which passes the cached medals to the screen. The
    // target record needs no more than its id here.
    m.deliverList(3);
    auto& u = DecorationUpgradeSystem::instance();
    DecorationDataSystem::Record target;
    target.sid = "5001";
    u.openPanel(target);
    return u;
}

TEST(MedalControllers, AFeedingsReplyGoesToTheUpgradeScreenNotToTheConversionScreens) {
    Medals m;
    auto& u = openUpgradeOn5001(m);
    EXPECT_EQ(m.notes, std::vector<std::string>{"upgrade open 5001 3"}) << "the screen gets the cached list";

    u.upgrade("5001", {});
    EXPECT_TRUE(m.w.sent().empty()) << "nothing picked, nothing sent";
    u.upgrade("5001", {"5002", "5003"});
    ASSERT_EQ(m.w.sent(), std::vector<std::string>{"DceSoulEat"});
    EXPECT_TRUE(u.feeding());

    m.notes.clear();
    msg::DseSoulEat reply;  // op_type 0: the feeding went out as a conversion into 5001
    reply.set_res(0);
    m.w.deliver(reply);
    // The reply is reported first and the list redrawn after it. The list still has 3 medals
    // because the reply removes none from the cache; the shorter list comes as its own message
    // below.
    EXPECT_EQ(m.notes, (std::vector<std::string>{"fed 0", "upgrade list 3"}));
    EXPECT_FALSE(u.feeding());
    m.deliverList(2);
    EXPECT_EQ(m.notes.back(), "upgrade list 2") << "the new list redraws the open upgrade screen";

    // Without a feeding on the way a conversion reply is the conversion screens'.
    m.notes.clear();
    // The same kind of message as before, but the first reply ended the feeding, so it is now
    // taken as a conversion's answer. Its result 3 picks the text whose key ends in 3.
    reply.set_res(3);
    m.w.deliver(reply);
    EXPECT_TRUE(m.notes.empty());
    EXPECT_EQ(m.w.toasts().back(), english("panel_Decorationzhuanhua_wind_3"));
}

TEST(MedalControllers, AFeedingWhoseWaitHasGivenUpDoesNotTakeALaterConversionReply) {
    Medals m;
    auto& u = openUpgradeOn5001(m);
    // Set before the feeding goes out, because the wait is measured from this time. The checks
    // below sit on both sides of the limit: one unit before the timeout it still holds, and at
    // exactly the timeout it is over.
    ServerClock::instance().setServerTime(1000);
    u.upgrade("5001", {"5002"});  // its reply never comes
    ServerClock::instance().setServerTime(1000 + LoadingFrame::kDefaultTimeout - 1);
    EXPECT_TRUE(u.feeding()) << "the wait is still up";
    ServerClock::instance().setServerTime(1000 + LoadingFrame::kDefaultTimeout);
    EXPECT_FALSE(u.feeding());
    m.notes.clear();
    msg::DseSoulEat reply;  // a conversion's result, sent later
    reply.set_res(3);
    m.w.deliver(reply);
    EXPECT_TRUE(m.notes.empty()) << "the upgrade screen is not told";
    EXPECT_EQ(m.w.toasts().back(), english("panel_Decorationzhuanhua_wind_3"));
}

TEST(MedalControllers, PropertyValuesAndTheQualityFourHint) {
    struct Case {
        int buff, buffValue;
        double adv;
        int level;
        const char *now, *advanced, *added;
    };
    // Each value is multiplied by the level. For buff 21 at level 3, 150 gives 450 hundredths,
    // shown as "4.5%", 250 gives 750 or "7.5%", and the added part is the difference, "3%". Buff 7
    // shows the plain product, 450. Trailing zeros are dropped, and level 0 makes all three values
    // 0.
    const Case cases[] = {
        {21, 150, 250, 3, "4.5%", "7.5%", "3%"},  // hundredths with "%"
        {22, 100, 100, 1, "1%", "1%", "0%"},
        {7, 150, 200, 3, "450", "600", "150"},
        {7, 150, 200, 0, "0", "0", "0"},
    };
    for (const auto& c : cases) {
        DecorationDataSystem::Record r;
        r.buff = c.buff;
        r.buffValue = c.buffValue;
        r.adv_update_value = c.adv;
        r.lvl = c.level;
        EXPECT_EQ(DecorationDataSystem::getPropValue(r), c.now) << c.buff << "/" << c.level;
        EXPECT_EQ(DecorationDataSystem::getNewPropValue(r), c.advanced) << c.buff << "/" << c.level;
        EXPECT_EQ(DecorationDataSystem::getAddPropNumValue(r), c.added) << c.buff << "/" << c.level;
    }

    Medals m;
    // Column 1 is the kind that a medal's soulid refers to and column 4 its quality, so kind 4 has
    // quality 4 and kind 2 has quality 2.
    m.tables.file("medalData.txt", GearTables::row(26, {{1, "4"}, {4, "4"}}) + GearTables::row(26, {{1, "2"}, {4, "2"}}));
    auto& data = DecorationDataSystem::instance();
    EXPECT_EQ(data.backQualityFourTips().first, 0) << "no store yet";
    msg::DseSoulList store;
    auto add = [&](const char* id, int kind, const char* ship) {
        auto* d = store.mutable_soul()->add_list();
        d->set_id(id);
        d->set_soulid(kind);
        d->set_equipedshipid(ship);
    };
    add("a", 4, "");
    add("b", 4, "s-1");  // fitted
    add("c", 2, "");     // quality 2
    add("d", 4, "");
    // Handed straight to the data system, since this part needs the cache and no controller.
    data.onListResponse(store);
    auto [found, records] = data.backQualityFourTips();
    // The first value is a flag and not a count: it is 1 although two medals match. Of the four, b
    // drops out as fitted and c for its quality, which leaves a and d.
    EXPECT_EQ(found, 1);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].sid, "d") << "from the end of the list";
    EXPECT_EQ(records[1].sid, "a");
}

TEST(MedalControllers, TheNeighbouringSlotsAreReadFromTheFleetPosition) {
    Medals m;
    PlayerOptData::instance().setLevel(55);
    msg::DseShipList ships;
    ships.add_shiplist()->set_id("s-1");
    ships.add_shiplist()->set_id("s-2");
    m.w.deliver(ships);
    msg::DseSoldierList fleet;
    auto* first = fleet.add_soldierlist();
    first->set_shipid("s-1");
    // Eight slots in order, where "0" stands for an empty one. Slots 1 to 4 are filled, so a
    // missing step at slot 4 comes from the player's level 55 and not from a lack of medals.
    for (const char* id : {"a", "b", "c", "d", "0", "0", "0", "0"}) first->add_soullist(id);
    fleet.add_soldierlist()->set_shipid("s-2");  // no medals
    m.w.deliver(fleet);
    auto& data = DecorationDataSystem::instance();
    // Supplies the fleet position for calls that leave out the second argument, such as the next
    // one.
    data.shownPosition = [] { return 1; };
    using Steps = DecorationDataSystem::Steps;
    // The fields are whether there is a previous and a next slot, then their numbers: from slot 2
    // these are 1 and 3.
    EXPECT_EQ(data.calOneSoliderDecorationPreAndNextChangeState(2), (Steps{true, true, 1, 3}));
    EXPECT_EQ(data.calOneSoliderDecorationPreAndNextChangeState(3, 1), (Steps{true, false, 2, std::nullopt}))
        << "slot 4 opens at level 60";
    // Slot 4 itself is still closed at this level, so it has no steps at all, not even back to the
    // filled slot 3.
    EXPECT_EQ(data.calOneSoliderDecorationPreAndNextChangeState(4), Steps{});
    EXPECT_EQ(data.calOneSoliderDecorationPreAndNextChangeState(1, 2), Steps{}) << "a position without medals";
    EXPECT_EQ(data.calOneSoliderDecorationPreAndNextChangeState(1, 9), Steps{}) << "a position without a ship";
}

}  // namespace
}  // namespace kh::test
