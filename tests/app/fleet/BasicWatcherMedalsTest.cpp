// The medal, rune and alloy family with their controllers on recorded
// messages: what each reply asks of the screens, its toasts by code and the
// wait it ends; the medal cache and its fitting patches, the medal rules;
// the alloy one-touch runs, their counts and the stat-change numbers.

#include "GearTables.h"
#include "../base/ReplyFixture.h"
#include "app/fleet/AlloySystem.h"
#include "app/fleet/DecorationChangeSystem.h"
#include "app/fleet/FleetModules.h"
#include "app/fleet/GearModules.h"
#include "app/fleet/DecorationDataSystem.h"
#include "app/fleet/DecorationListSystem.h"
#include "app/models/AlloyOptData.h"
#include "app/models/PartsOptData.h"
#include "app/models/PlayerOptData.h"

namespace kh::test {
namespace {

// Feeds reply text into a world built from the real medal and alloy modules, then compares what
// was sent, toasted, asked of other features and cached with what is expected. MedalWorld
// registers those modules over small invented tables, and AlloyWorld adds one part on top of it.
// deliverText carries a reply to its handler, which updates the systems and the model singletons,
// while the rule tests call the static functions directly. Those rules read the player level and
// the alloy lists from the singletons, so a test must fill these before it asks.
struct MedalWorld {
    MedalWorld() : tables(w.set) {
        w.readShippedTexts();
        // The atlas notice names a medal by this text, so the first reply case expects "Anchor
        // Cross" in its toast for paper 30601.
        tables.text("Config_medalData_1_30601", "Anchor Cross");
        addFleetModules(w.set);
        addGearModules(w.set);
        data = &w.set.add<DecorationDataSystem>();
        list = &w.set.add<DecorationListSystem>();
        change = &w.set.add<DecorationChangeSystem>();
        alloys = &w.set.add<AlloySystem>();
        // The auto-fitting reply names medals but no ship. The patch takes the ship from this
        // hook, which is why a newly fitted medal ends up on "ship-7" below.
        data->shownShipId = [] { return std::string("ship-7"); };
        // Two medals that differ in columns 5 and 6, so that the level cap can be seen to depend
        // on the medal's row: at the levels tested 30601 reaches 50, while 30701 stays at 1.
        tables.file("medalData.txt", GearTables::row(26, {{1, "30601"}, {4, "4"}, {5, "1"}, {6, "21"}, {7, "150"}}) +
                                         GearTables::row(26, {{1, "30701"}, {4, "4"}, {5, "9"}, {6, "7"}, {7, "150"}}));
        // Alloys for location 1: levels 2 and 5; location 3: level 4.
        tables.file("alloyData.txt", GearTables::row(13, {{1, "11"}, {4, "2"}, {13, "1"}}) +
                                         GearTables::row(13, {{1, "12"}, {4, "5"}, {13, "1"}}) +
                                         GearTables::row(13, {{1, "31"}, {4, "4"}, {13, "3"}}));
    }
    // Must stay declared before tables: members are built in declaration order, and tables is
    // constructed from w.set.
    ReplyWorld w{families::fleet()};
    GearTables tables;
    // These four point at modules registered in w.set and are filled by the constructor. They are
    // not owned here and are valid only as long as w.
    DecorationDataSystem* data = nullptr;
    DecorationListSystem* list = nullptr;
    DecorationChangeSystem* change = nullptr;
    AlloySystem* alloys = nullptr;
};

// Lets the generic case runner reach the ReplyWorld inside this fixture.
ReplyWorld& medalReplies(MedalWorld& x) { return x.w; }

// The medal screens these replies open, close and redraw are checked on the
// open screens (MedalStoreScreensTest, MedalScreensTest).
TEST(MedalReplies, EachReplyShowsItsToastsAsksTheOtherFeaturesAndEndsItsWait) {
    // Each row gives the message, its text, the calls expected on other features, the toasts in
    // order, and whether the wait ends. The number in a toast key is often not the reply's code:
    // DseAutoEquipSoul 5 shows text 6 and 9 shows text 5, and DseRunesUpgrade 5 shows text 6. A
    // new code therefore needs its own row rather than a guess from its neighbours.
    const std::vector<ReplyCase> cases = {
        // The atlas's notice (its text and page: FleetRepliesTest).
        {"DseAddSoulOwnedPaper", "paperid: 30601 newpower: 12", {}, {english("panel_atlas_new_medal", {std::string("Anchor Cross"), 12LL})}, false},
        {"DseSoulList", "soul { }", {"Home.StateChanged(\"medals\")"}, {}, true},
        {"DseSoul", "type: 4 res: 0", {}, {}, true},
        {"DseSoul", "type: 5 res: 0", {}, {}, true},
        {"DseSoulEat", "op_type: 0 res: 0", {}, {}, true},
        {"DseSoulEat", "op_type: 0 res: 3", {}, {english("panel_Decorationzhuanhua_wind_3")}, true},
        {"DseSoulEat", "op_type: 0 res: 6", {}, {english("login_txt_error_2", {6LL})}, true},
        {"DseSoulEat", "op_type: 1 res: 0", {}, {english("panel_dec_upgrade_wind_0")}, true},
        {"DseSoulEat", "op_type: 2 res: 2", {}, {english("panel_dec_quality_wind_2")}, true},
        {"DseEquipSoul", "res: 5", {}, {english("DecEquipPanel_txt_tips_5")}, true},
        {"DseUnEquipSoul", "res: 3", {}, {}, true},
        {"DseSoulLockOpt", "sucess: 1", {}, {english("panel_dec_lock_wind_1")}, true},
        {"DseSoulDecompose", "result: 0", {}, {english("panel_dec_resolve_wind_0")}, true},
        {"DseSoulRestore", "result: 0", {}, {english("panel_dec_restore_done", {0LL, 0LL})}, true},
        {"DseAutoEquipSoul", "res: 0 newlist: '9'", {}, {english("panel_marine_auto_dec_done", {1LL, 0LL})}, true},
        {"DseAutoEquipSoul", "res: 3", {}, {english("panel_autoEquipSoul_res_3")}, true},
        {"DseAutoEquipSoul", "res: 5", {}, {english("panel_autoEquipSoul_res_6")}, true},
        {"DseAutoEquipSoul", "res: 9", {}, {english("panel_autoEquipSoul_res_5")}, true},
        {"DseUnAutoEquipSoul", "res: 1", {}, {english("panel_autoEquipSoul_res_2")}, true},
        {"DseUnAutoEquipSoul", "res: 2", {}, {english("panel_autoEquipSoul_res_5")}, true},
        {"DseUnAutoEquipSoul", "res: 6", {}, {english("panel_autoEquipSoul_res_7")}, true},
        {"DseUseSoulGift", "res: true", {}, {}, true},
        // The rune and alloy screens' redraws are checked on the open screens (RuneScreensTest, AlloyScreensTest).
        {"DseRunesUpgrade", "error: 0", {}, {}, true},
        {"DseRunesUpgrade", "error: 5", {}, {english("panel_fuwen_wind_6")}, true},
        {"DseRunesUpgradeOnekey", "error: 8", {}, {english("panel_fuwen_wind_14")}, true},
        {"DseRunesUpgradeOnekey", "error: 9", {}, {}, true},
        {"DseRunesUpgradeOnekey", "error: 0", {}, {english("panel_fuwen_wind_12")}, true},
        {"DseAlloyPartsList", "autoexp: 1", {}, {}, true},
        // The detail screen's upgrade text shows on the open screen only.
        {"DseAlloyPartsOpt", "cmd: 2 res: 0", {}, {}, true},
        {"DseAlloyPartsOpt", "cmd: 6 res: 0", {}, {english("panel_alloy_fushion_success")}, true},
        {"DseAlloyPartsOpt", "cmd: 7 res: 0 point: 40", {}, {}, true},
        {"DseAlloyPartsOpt", "cmd: 2 res: 4", {}, {english("panel_alloy_alloy_opt_result_4")}, true},
        // A refusal without its own text shows nothing.
        {"DseAlloyPartsOpt", "cmd: 2 res: 8", {}, {}, true},
        {"DseAlloyPartsOpt", "cmd: 12 res: 0", {}, {}, true},
        {"DseAlloyPointList", "pointlist { location: 2 point: 30 }", {}, {}, true},
        {"DseAlloyAutoPoint", "pointlist { location: 2 point: 30 }", {"Services.AlloysAutoResolved"}, {}, false},
        {"DseAlloyAutoPoint", "pointlist { location: 2 point: 0 }", {}, {}, false},
    };
    expectReplyCases<MedalWorld>(cases, medalReplies);
}

TEST(MedalReplies, AnAutoResolveThatGainedPointsShowsTheBagsText) {
    struct Case {
        const char* text;
        std::vector<std::string> services;  // what the bag was asked
    };
    // The bag is asked once per reply, not once per location: gains of 10 and 5 at two locations
    // still give a single call. A location with 0 points, or no location at all, gives none.
    const std::vector<Case> cases = {
        {"pointlist { location: 2 point: 30 }", {"AlloysAutoResolved"}},
        {"pointlist { location: 2 point: 10 } pointlist { location: 3 point: 5 }", {"AlloysAutoResolved"}},
        {"pointlist { location: 2 point: 0 }", {}},
        {"", {}},
    };
    for (const auto& c : cases) {
        // A new world for each case, so that the recorded calls start empty and can be compared
        // whole.
        MedalWorld mw;
        ASSERT_TRUE(deliverText(mw.w, "DseAlloyAutoPoint", c.text));
        EXPECT_EQ(mw.w.services->calls, c.services) << c.text;
    }
}

TEST(MedalReplies, FittingRepliesPatchTheCachedListUntilTheNextList) {
    MedalWorld mw;
    auto& w = mw.w;
    // Medal 1 sits on ship-1, medal 2 is free and medal 3 sits on ship-2, so each later reply has
    // a visible effect on a different medal.
    ASSERT_TRUE(deliverText(w, "DseSoulList",
                            "soul { list { id: '1' soulid: 30601 equipedshipid: 'ship-1' } list { id: '2' soulid: 30601 } "
                            "list { id: '3' soulid: 30601 equipedshipid: 'ship-2' } }"));
    ASSERT_EQ(mw.data->Count(), 3);
    // oldlist names the medals taken off and newlist those put on: 3 loses ship-2 and 2 gains
    // ship-7. The "0" entries stand for no medal, and medal 1, named in neither list, must keep
    // its ship.
    ASSERT_TRUE(deliverText(w, "DseAutoEquipSoul", "res: 0 oldlist: ['3', '0'] newlist: ['0', '2']"));
    // Dereferences the lookup unchecked, so it may be used only for ids in the cached list. An id
    // that is not there gives an empty result, as the last check shows.
    auto ship = [&](const char* id) { return mw.data->getDecDataBySid(id)->equipedshipid; };
    EXPECT_EQ(ship("2"), "ship-7");
    EXPECT_EQ(ship("3"), "");
    EXPECT_EQ(ship("1"), "ship-1") << "a \"0\" entry matches nothing";
    ASSERT_TRUE(deliverText(w, "DseUnAutoEquipSoul", "res: 0 soullist: ['1']"));
    EXPECT_EQ(ship("1"), "");
    // Medal 1 was freed just above, so a patch wrongly applied here would show as "ship-7".
    ASSERT_TRUE(deliverText(w, "DseAutoEquipSoul", "res: 2 newlist: ['1']"));
    EXPECT_EQ(ship("1"), "") << "a failure patches nothing";
    ASSERT_TRUE(deliverText(w, "DseSoulList", "soul { list { id: '9' soulid: 30601 } }"));
    EXPECT_EQ(mw.data->Count(), 1) << "a list replaces the cache";
    EXPECT_FALSE(mw.data->getDecDataBySid("1"));
}

TEST(MedalReplies, AFittingRefusedWithFiveKeepsItsScreenAndCallback) {
    MedalWorld mw;
    auto& w = mw.w;
    ASSERT_TRUE(deliverText(w, "DseSoulList", "soul { list { id: '1' soulid: 30601 } list { id: '2' soulid: 30601 equipedshipid: 'ship-4' } }"));
    int called = 0;
    // The callback counts its calls through a reference to the local, which outlives every
    // delivery in this test.
    mw.change->openPanel(2, 3, [&called](const msg::DseEquipSoul&) { ++called; }, "ship-4");
    // Code 5 is the one refusal that leaves the fitting pending: the screen stays open and the
    // callback is kept for a later reply. Code 3, next, closes the screen and calls back even
    // though the fitting failed.
    ASSERT_TRUE(deliverText(w, "DseEquipSoul", "res: 5 soulid: '1'"));
    EXPECT_EQ(called, 0);
    EXPECT_TRUE(mw.change->open);
    ASSERT_TRUE(deliverText(w, "DseEquipSoul", "res: 3 soulid: '1'"));
    EXPECT_EQ(called, 1);
    EXPECT_FALSE(mw.change->open);
    EXPECT_EQ(mw.data->getDecDataBySid("1")->equipedshipid, "") << "a failure patches nothing";
    ASSERT_TRUE(deliverText(w, "DseEquipSoul", "res: 0 soulid: '1' oldsoulid: '2'"));
    EXPECT_EQ(called, 1) << "the callback is called once and forgotten";

    // Opened again without a callback: the reply must still patch the cache when there is nobody
    // to call. Medal 1 takes the ship given here, and medal 2, named as oldsoulid, is taken off
    // it.
    mw.change->openPanel(2, 3, nullptr, "ship-4");
    ASSERT_TRUE(deliverText(w, "DseEquipSoul", "res: 0 soulid: '1' oldsoulid: '2'"));
    EXPECT_EQ(mw.data->getDecDataBySid("1")->equipedshipid, "ship-4");
    EXPECT_EQ(mw.data->getDecDataBySid("2")->equipedshipid, "");
}

// The list screen's opening on the list is checked on the open screen (MedalStoreScreensTest).
TEST(MedalReplies, TheListScreensOpenerAsksForTheShipsTheSoldiersAndTheMedals) {
    MedalWorld mw;
    mw.list->openPanel(false, 3);
    // Comparing the whole vector fixes the order of the three requests and also that nothing else
    // is sent.
    EXPECT_EQ(mw.w.sent(), (std::vector<std::string>{"DceShipList", "DceSoldierList", "DceSoulList"}));
}

TEST(MedalControls, LevelCapLimitAndPropertyValues) {
    MedalWorld mw;
    auto& player = PlayerOptData::instance();
    struct Row {
        int level, kind, cap;
    };
    // With id 1, which has no row in the table, the cap is 5 for each full ten levels and 0 below
    // level 40: 49 counts as 40 and gives 20, 110 gives 55. Medal 30601 stops at 50 even at level
    // 120, where that sum would give 60.
    for (const auto& r : std::vector<Row>{{39, 1, 0}, {40, 1, 20}, {49, 1, 20}, {50, 1, 25}, {100, 1, 50},
                                          {120, 30601, 50}, {80, 30701, 1}, {110, 1, 55}}) {
        player.setLevel(r.level);
        EXPECT_EQ(DecorationDataSystem::getDecMaxLVL(r.kind), r.cap) << r.level << " " << r.kind;
    }
    DecorationDataSystem::Record r;
    r.buff = 21;
    r.buffValue = 150;
    // The value grows with the medal's level: 150 x 3 = 450. Buff 21 is shown as a percentage in
    // hundredths, hence 4.5%, while buff 7 shows the plain number.
    EXPECT_EQ(DecorationDataSystem::getPropValue(r, 3), "4.5%");
    r.buff = 7;
    EXPECT_EQ(DecorationDataSystem::getPropValue(r, 3), "450");

    msg::DseSoulList full;
    // The cache is full at exactly 500 medals; removing one and sending the list again must clear
    // that state.
    for (int i = 0; i < 500; ++i) full.mutable_soul()->add_list()->set_id(std::to_string(i));
    mw.data->onListResponse(full);
    EXPECT_TRUE(mw.data->isFull());
    full.mutable_soul()->mutable_list()->RemoveLast();
    mw.data->onListResponse(full);
    EXPECT_FALSE(mw.data->isFull());
}

TEST(MedalControls, SlotNeighboursSkipEmptyAndLockedSlots) {
    using S = DecorationDataSystem::Steps;
    const std::vector<std::string> slots = {"a", "b", "c", "d", "0", "0", "0", "0"};
    // Slots count from 1, and the player level is the last argument. The result tells whether
    // there is a previous and a next slot, then which ones: from slot 2 these are 1 and 3.
    EXPECT_EQ(DecorationDataSystem::slotSteps(slots, 2, 55), (S{true, true, 1, 3}));
    EXPECT_EQ(DecorationDataSystem::slotSteps(slots, 3, 55), (S{true, false, 2, std::nullopt})) << "slot 4 opens at 60";
    // Slot 4 holds "d" but is still locked at level 55, so stepping from it gives nothing. Slot 5
    // below gives nothing either, because it is empty, whatever the level.
    EXPECT_EQ(DecorationDataSystem::slotSteps(slots, 4, 55), S{});
    EXPECT_EQ(DecorationDataSystem::slotSteps(slots, 5, 90), S{});
}

// The base constructor has already set up modules and tables when the part is added here. An empty
// alloy id marks an empty slot, and slots past the end of the list count as empty too: location 3
// gets an alloy below although only two entries exist.
struct AlloyWorld : MedalWorld {
    // Part "p1" with slot 1 holding alloy "a1" (level 2) and the other slots empty.
    AlloyWorld() {
        msg::PartsList parts;
        auto* part = parts.add_list();
        part->set_id("p1");
        part->add_alloypartslist()->set_id("a1");
        part->add_alloypartslist()->set_id("");
        PartsOptData::instance().processData(parts.list());
    }
    // Replaces the player's alloys. ASSERT_TRUE returns only from this helper, so after text that
    // does not parse the test records the failure but runs on with the old list.
    void alloyList(const std::string& text) {
        msg::DseAlloyPartsList m;
        ASSERT_TRUE(google::protobuf::TextFormat::ParseFromString(text, &m));
        AlloyOptData::instance().processData(m.datalist());
    }
};

TEST(AlloyControls, OneTouchFittingSendsOnlyForBetterAlloysAndCountsTheReplies) {
    AlloyWorld aw;
    auto& w = aw.w;
    auto& a = *aw.alloys;
    // By the tables, a2 is a free level 5 alloy for location 1, where a1 has level 2, and a3 is a
    // free level 4 alloy for location 3. Nothing fits location 2. A partsid of '0' means the alloy
    // is on no part.
    aw.alloyList("datalist { id: 'a1' alloypartsid: 11 partsid: 'p1' } datalist { id: 'a2' alloypartsid: 12 partsid: '0' } "
                 "datalist { id: 'a3' alloypartsid: 31 partsid: '0' } datalist { id: 'a4' alloypartsid: 12 partsid: 'p9' }");
    EXPECT_TRUE(AlloySystem::IfHaveBetterAlloy(1, std::string("a1")));
    EXPECT_TRUE(AlloySystem::IfHaveBetterAlloy(3, std::nullopt)) << "any free alloy beats an empty slot";
    EXPECT_FALSE(AlloySystem::IfHaveBetterAlloy(2, std::nullopt));
    a.IfInProcess = true;
    a.OnekeyEquipAlloy("p1");
    // One request for location 1 (level 2 to 5) and one for the empty location 3. DealCounts holds
    // the replies still awaited, so the first leaves the run in process and the second ends it.
    EXPECT_EQ(w.sent(), (std::vector<std::string>{"DceAlloyPartsOpt", "DceAlloyPartsOpt"}));
    EXPECT_EQ(a.DealCounts, 2);
    ASSERT_TRUE(deliverText(w, "DseAlloyPartsOpt", "cmd: 0 res: 0"));
    EXPECT_TRUE(a.IfInProcess);
    ASSERT_TRUE(deliverText(w, "DseAlloyPartsOpt", "cmd: 0 res: 0"));
    EXPECT_FALSE(a.IfInProcess);

    // The same level does not count as better.
    aw.alloyList("datalist { id: 'a1' alloypartsid: 12 partsid: 'p1' } datalist { id: 'a2' alloypartsid: 12 partsid: '0' }");
    // The two requests of the first run would otherwise still be in the record and hide whether
    // this run sends anything.
    w.clearSent();
    a.IfInProcess = a.IfShowChangeData = true;
    // With nothing to send, no reply will come to end the run, so the call itself must clear both
    // flags and tell the player. Both are set beforehand to make that visible.
    a.OnekeyEquipAlloyEx("p1");
    EXPECT_TRUE(w.sent().empty());
    EXPECT_FALSE(a.IfInProcess);
    EXPECT_FALSE(a.IfShowChangeData);
    EXPECT_EQ(w.toasts().back(), english("panel_alloy_no_onekey_up_alloy"));
}

TEST(AlloyControls, StatChangesRoundTowardsZeroAndSkipZeros) {
    ModuleSet set;
    set.add<Config_LocaleText>();  // the steps' captions
    // The differences are 120.7 and -15.2. Cutting the fraction gives +120 and -15, where rounding
    // would give 121 and rounding down would give -16. The two unchanged stats produce no step.
    const auto steps = AlloySystem::changeSteps({1000, 300, 50, 50}, {1120.7, 284.8, 50, 50}, true);
    ASSERT_EQ(steps.size(), 2u);
    // Gains are green and losses red. No texts are loaded here, so a caption shows as its key.
    EXPECT_EQ(steps[0], (AlloySystem::Step{"panel_parts_change_txt_wind_1+120", {0, 255, 0}}));
    EXPECT_EQ(steps[1], (AlloySystem::Step{"panel_parts_change_txt_wind_2-15", {255, 0, 0}}));
    EXPECT_EQ(AlloySystem::changeSteps({1, 2, 3, 4}, {1, 2, 3, 4}, false).size(), 0u);
    // The last argument chooses the captions: the second stat uses text 2 when it is true, as
    // above, and text 3 when it is false.
    EXPECT_EQ(AlloySystem::changeSteps({0, 0, 0, 0}, {0, 5, 0, 0}, false)[0].text, "panel_parts_change_txt_wind_3+5");
}

TEST(AlloyControls, TheAutoResolveSwitchFollowsItsReply) {
    AlloyWorld aw;
    ASSERT_TRUE(deliverText(aw.w, "DseAlloyPartsOpt", "cmd: 8 res: 0 autoexp: 1"));
    EXPECT_TRUE(AlloyOptData::instance().getAutoResolve());
    ASSERT_TRUE(deliverText(aw.w, "DseAlloyPartsOpt", "cmd: 8 res: 0 autoexp: 0"));
    EXPECT_FALSE(AlloyOptData::instance().getAutoResolve());
    // The switch is off at this point, so a refused reply that carries autoexp 1 would show at
    // once if it were applied.
    ASSERT_TRUE(deliverText(aw.w, "DseAlloyPartsOpt", "cmd: 8 res: 3 autoexp: 1"));
    EXPECT_FALSE(AlloyOptData::instance().getAutoResolve()) << "a failure keeps the switch";
}

}  // namespace
}  // namespace kh::test
