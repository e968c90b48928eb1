// The aircraft and refit family with their controllers on recorded
// messages: what each reply asks of the aircraft and refit screens, its
// toasts by code and the wait it ends; the two openings on the aircraft list;
// the build prices, star-up checks and team placement of the aircraft
// controller; the refit slots, red dot and colours of the refit controller.

#include "GearTables.h"
#include "../base/ReplyFixture.h"
#include "app/base/CanUseSystem.h"
#include "app/fleet/FleetModules.h"
#include "app/fleet/GearModules.h"
#include "app/fleet/PlaneSystem.h"
#include "app/fleet/RefitSystem.h"
#include "app/models/PlaneOptData.h"
#include "app/models/PlayerOptData.h"
#include "app/models/WarehouseOptData.h"

namespace kh::test {
namespace {

// Joins the scripted reply world, a few small config tables and the two controllers under test.
// Tests deliver message text through w or call the controllers directly, then read toasts, sent
// requests and public flags. The player, warehouse and aircraft data are singletons reached
// through instance(), so a test sets the gold, cash, level or items it depends on itself, after
// building this world.
struct PlaneWorld {
    PlaneWorld() : tables(w.set) {
        w.readShippedTexts();
        addFleetModules(w.set);
        addGearModules(w.set);
        planes = &w.set.add<PlaneSystem>();
        tables.text("Config_planeData_1_10101", "Swordfish");
        refit = &w.set.add<RefitSystem>();
        // Build types: 1 items only (item 901), 2 junior (cd 3600, free item 911),
        // 3 senior (cd 7200, gems 100 / 900, gold 30), 4 items only.
        tables.file("planeBuildData.txt",
                    "1\t\t0\t0\t901\t-1\t-1\t-1\t-1\n2\t\t0\t3600\t902\t911\t60\t500\t-1\n"
                    "3\t\t0\t7200\t903\t-1\t100\t900\t30\n4\t\t0\t0\t904\t-1\t-1\t-1\t-1\n");
        // Aircraft 10101 (quality 3) stars up to 10102 (quality 4, top star) for 5 material and 1000 gold.
        tables.file("planeData.txt", GearTables::row(18, {{1, "10101"}, {4, "3"}, {5, "5"}, {6, "1000"}, {14, "10102"}}) +
                                         GearTables::row(18, {{1, "10102"}, {4, "4"}, {14, "-1"}}) +
                                         GearTables::row(18, {{1, "20105"}, {4, "5"}, {14, "-1"}}));
    }
    // Fills the warehouse from text-format props without going through a reply. ASSERT_TRUE needs
    // a void function and leaves only this helper, so after a parse failure the calling test
    // carries on with the bag unfilled.
    void bag(const std::string& text) {
        msg::DsePropList m;
        ASSERT_TRUE(google::protobuf::TextFormat::ParseFromString(text, &m));
        WarehouseOptData::instance().processData(m.proplist());
    }
    // Must be declared before tables: members are initialised in declaration order and the
    // constructor passes w.set to tables. Destruction runs the other way, so w outlives tables.
    ReplyWorld w{families::fleet()};
    GearTables tables;
    // Not owned: it points at the controller added to w.set and is null only until the constructor
    // body assigns it.
    PlaneSystem* planes = nullptr;
    RefitSystem* refit = nullptr;
};

TEST(AircraftReplies, EachReplyShowsItsToastsAsksTheOtherFeaturesAndEndsItsWait) {
    // Each row gives the message name, its text, the calls expected on other features, the toasts
    // in order, and whether the reply ends the wait. The gold toast of a build shows how a number
    // is derived: type 3 costs 30 gold and mode 2 means ten builds, so 300 is announced although
    // randlist holds two aircraft. Type 2 has gold -1 and gives no toast.
    const std::vector<ReplyCase> cases = {
        {"DseAirPlanePieceList", "planepiecelist { id: 7 count: 2 }", {}, {}, true},
        {"DseAirPlaneData", "juniorlasttime: 5", {}, {}, true},
        // The aircraft screens' openings and redraws on these replies are
        // checked on the open screens (AircraftScreensTest). A claimed free
        // item sets the reminder of the next one that cools down (the junior's, in an hour).
        {"DseAirPlaneFreeItem", "res: 0 id: 1", {"Services.NextFreeAircraftBuild(3600)", "Home.StateChanged(\"freeAircraftBuild\")"},
         {english("panel_plane_desc_14")}, true},
        {"DseAirPlaneFreeItem", "res: 0 id: 2", {"Services.NextFreeAircraftBuild(3600)", "Home.StateChanged(\"freeAircraftBuild\")"},
         {english("panel_plane_desc_15")}, true},
        {"DseAirPlaneFreeItem", "res: 3 id: 1", {}, {}, true},
        {"DseAirPlaneRnd", "res: 0 id: 3 mode: 2 randlist: [10101, 10101]", {}, {english("alert_buy_success", {300LL})}, true},
        {"DseAirPlaneRnd", "res: 0 id: 2 mode: 1 randlist: [10101]", {}, {}, true},
        {"DseAirPlaneRnd", "res: 4 id: 3 mode: 1", {}, {}, true},
        // The atlas's notice (its text and page: FleetRepliesTest).
        {"DseAirPlanePaperAdd", "id: 10101 fight: 50", {}, {english("panel_atlas_new_plane", {std::string("Swordfish"), 50LL})}, true},
        {"DseAirPlaneRetire", "res: 0 type: 1", {}, {english("panel_plane_desc_6")}, true},
        {"DseAirPlaneRetire", "res: 0 type: 2", {}, {english("panel_plane_desc_9")}, true},
        {"DseAirPlaneRetire", "res: 0 type: 3", {}, {}, true},
        {"DseAirPlaneRetire", "res: 2 type: 1", {}, {english("panel_plane_desc_err")}, true},
        {"DseAirPlaneCompose", "res: 0", {}, {english("panel_plane_desc_5")}, true},
        {"DseAirPlaneCompose", "res: 5", {}, {english("panel_plane_desc_7")}, true},
        {"DseAirPlaneCompose", "res: 23", {}, {english("panel_plane_detailtip_10")}, true},
        {"DseAirPlaneCompose", "res: 9", {}, {english("panel_plane_desc_err")}, true},
        {"DseAirPlaneRemould", "res: 0 id: 'p1'", {}, {english("panel_plane_desc_12")}, true},
        {"DseAirPlaneRemould", "res: 3 id: 'p1'", {}, {}, true},
        // A refused placement shows its text.
        {"DseAirPlaneSetPos", "res: 0 team: 1", {}, {}, true},
        // A refused position is not told.
        {"DseAirPlaneSetPos", "res: 7 team: 1", {}, {}, true},
        {"DseAirPlaneSwitchTeam", "ret: 0 team: [1, 2]", {}, {}, true},
        {"DseUseAirPlaneGift", "sucess: true", {}, {}, true},
        // The refit screens' redraws, openings and closings on these replies are
        // checked on the open screens (integration/RefitScreensTest).
        {"DseShipRefitOp", "op_type: 1 res: 0", {}, {english("panel_refit_19")}, true},
        {"DseShipRefitOp", "op_type: 2 res: 0", {}, {english("panel_refit_20")}, true},
        {"DseShipRefitOp", "op_type: 3 res: 0 slot_id: 5", {}, {english("panel_refit_22")}, true},
        {"DseShipRefitOp", "op_type: 3 res: 0 slot_id: 7", {}, {english("panel_refit_25")}, true},
        {"DseShipRefitOp", "op_type: 3 res: 0 slot_id: 4", {}, {}, true},
        {"DseShipRefitOp", "op_type: 4 res: 9", {}, {english("panel_refit_result_9")}, true},
        {"DseShipRefitOp", "op_type: 4 res: 10", {}, {}, true},
        {"DseShipRefitOp", "op_type: 5 res: 0", {}, {}, true},
        {"DseShipRefitOp", "op_type: 5 res: 2", {}, {english("panel_refit_result_2")}, true},
        {"DseShipRefitFinalOp", "res: 0 opcode: 4", {}, {}, true},
        {"DseShipRefitFinalOp", "res: 0 opcode: 2", {}, {}, true},
        {"DseShipRefitFinalOp", "res: 0 opcode: 3", {}, {}, true},
        {"DseShipRefitFinalOp", "res: 0 opcode: 1", {}, {}, true},
        {"DseShipRefitFinalOp", "res: 11 opcode: 4", {}, {english("RefitSystem_error_11")}, true},
        {"DseShipRefitFinalOp", "res: 12 opcode: 4", {}, {english("panel_ActivityAtlanticeBattle_wind_100", {12LL})}, true},
    };
    // The lambda tells the shared runner which member is the ReplyWorld, so one runner serves
    // fixtures of different types; the captain tests pass their own in the same way.
    expectReplyCases<PlaneWorld>(cases, [](PlaneWorld& x) -> ReplyWorld& { return x.w; });
}

// The screens the list opens are checked on the open screens (AircraftScreensTest).
TEST(AircraftReplies, OneListArmsTheCentreThenTheFormationAndLaterListsOnlyStore) {
    PlaneWorld pw;
    auto& w = pw.w;
    // Both openings are asked for before any list arrives, so one list has to satisfy two pending
    // requests.
    pw.planes->requestOpenPlaneCenter();
    pw.planes->requestOpenPlaneFormation();
    // The centre sends five requests and the formation four, since only the centre asks for
    // DceAirPlaneData. In both runs the aircraft list is requested last, after the props, pieces
    // and teams.
    EXPECT_EQ(w.sent(), (std::vector<std::string>{"DceAirPlaneData", "DcePropList", "DceAirPlanePieceList",
                                                  "DceAirPlaneTeamList", "DceAirPlaneList", "DcePropList",
                                                  "DceAirPlanePieceList", "DceAirPlaneTeamList", "DceAirPlaneList"}));
    // This first list consumes the pending openings: both panels count as open and the centre's
    // flag drops, which keeps a later list from opening the centre again.
    ASSERT_TRUE(deliverText(w, "DseAirPlaneList", "planelist { id: 'p1' planeid: 10101 }"));
    EXPECT_TRUE(pw.planes->openCenterPanel);
    EXPECT_TRUE(pw.planes->openFormationPanel);
    EXPECT_FALSE(pw.planes->OpenPlaneCenterFlag) << "the list was taken";
    w.clearSent();
    // p1 is sent a second time together with p2. Appending would leave 1 + 2 = 3 entries; the
    // expected 2 shows that the stored list was replaced.
    ASSERT_TRUE(deliverText(w, "DseAirPlaneList", "planelist { id: 'p1' planeid: 10101 } planelist { id: 'p2' planeid: 10102 }"));
    EXPECT_EQ(PlaneOptData::instance().getPlaneList().size(), 2u) << "a list reply replaces the list";
}

TEST(AircraftReplies, AMissingListEndsTheWaitAndDisarmsTheOpenings) {
    PlaneWorld pw;
    auto& w = pw.w;
    pw.planes->requestOpenPlaneCenter();
    EXPECT_NE(w.frame().shown(), LoadingFrame::Kind::None);
    // Two of the five answers arrive and the aircraft list does not, so the opening stays armed
    // until the time limit passes.
    ASSERT_TRUE(deliverText(w, "DseAirPlaneData", "juniorlasttime: 5"));
    ASSERT_TRUE(deliverText(w, "DseAirPlanePieceList", ""));
    // The replies delivered above end the wait themselves. Without showing the frame again, the
    // check for None below would pass even if the timeout did nothing.
    w.frame().LoadingFrame_Show();  // the list request's own wait
    // The cast drops any fraction and the added 1 carries the clock past the limit: a limit of 2.5
    // would give tick(3).
    w.tick(static_cast<int>(GearBurst::kSeconds) + 1);
    EXPECT_EQ(w.frame().shown(), LoadingFrame::Kind::None);
    EXPECT_FALSE(pw.planes->OpenPlaneCenterFlag);
    // The flag was dropped at the timeout, so this list is handled as an ordinary one and must not
    // open the centre long after the player asked for it.
    ASSERT_TRUE(deliverText(w, "DseAirPlaneList", ""));
    EXPECT_FALSE(pw.planes->openCenterPanel) << "a late list opens nothing";
}

TEST(AircraftReplies, BuildsRefreshTheOpenScreensAndAnnounceTheGoldTenTimesForTen) {
    PlaneWorld pw;
    auto& w = pw.w;
    // Marks the screens as open by their flags alone; no panel is built, so only the toasts can be
    // compared here.
    pw.planes->openBuySelectPanel = pw.planes->openBuyOnePanel = pw.planes->openCenterPanel = true;
    // The open screens' redraws are checked on the screens (AircraftScreensTest).
    ASSERT_TRUE(deliverText(w, "DseAirPlaneRnd", "res: 0 id: 3 mode: 1 randlist: [10101]"));
    // Changing the text between two replies makes the second toast recognisable: #0# is filled
    // with the amount, giving "gold +300".
    pw.tables.text("alert_buy_success", "gold +#0#");
    // randlist has a single aircraft, yet the toast says 300. The factor ten comes from mode 2 and
    // not from the number of aircraft returned.
    ASSERT_TRUE(deliverText(w, "DseAirPlaneRnd", "res: 0 id: 3 mode: 2 randlist: [10101]"));
    ASSERT_TRUE(deliverText(w, "DseAirPlaneRnd", "res: 0 id: 2 mode: 2 randlist: [10101]"));
    EXPECT_EQ(w.toasts(), (std::vector<std::string>{english("alert_buy_success", {30LL}), "gold +300"})) << "no toast for price -1";
}

TEST(AircraftControls, BuildPricesNeverMixItemsAndGems) {
    PlaneWorld pw;
    pw.bag("proplist { id: 901 count: 3 } proplist { id: 903 count: 9 } proplist { id: 902 count: 1 } "
           "proplist { id: 911 count: 2 }");
    auto& player = PlayerOptData::instance();
    player.setCash(900);
    // Three of item 901 cover one build but not ten, and type 1 has -1 as both gem prices, so gems
    // cannot step in for the ten.
    EXPECT_TRUE(PlaneSystem::canBuy(1, 1));
    EXPECT_FALSE(PlaneSystem::canBuy(1, 10)) << "no gem price: items only";
    // Nine of item 903 are too few for ten builds, so the whole price moves to gems: 900 owned
    // against 900 asked, and equality is enough. The number and icon below follow the same choice,
    // 900 and "gem" for ten builds, but one item for a single build, which the nine items do
    // cover.
    EXPECT_TRUE(PlaneSystem::canBuy(3, 10)) << "gems equal to the ten-build price";
    EXPECT_EQ(PlaneSystem::getCostItemNum(3, 10), 900);
    EXPECT_EQ(PlaneSystem::getCostItemIcon(3, 10), "gem");
    EXPECT_EQ(PlaneSystem::getCostItemIcon(3, 1), "zzl_4_s");
    EXPECT_EQ(PlaneSystem::getCostItemNum(3, 1), 1);
    // One of item 902 plus two of the free item 911 make 3.
    EXPECT_EQ(PlaneSystem::getPlayerBuildItemNumByType(2), 3) << "the free build item counts too";
    EXPECT_EQ(PlaneSystem::getPlayerBuildItemOrCashNumByType(3, 10), 900);
    // Now neither currency is enough alone, 9 items of 10 and 899 gems of 900. The two are not
    // added together, so the build is refused.
    player.setCash(899);
    EXPECT_FALSE(PlaneSystem::canBuy(3, 10));
    EXPECT_TRUE(PlaneSystem::showBuildResTip(3, 10));
    EXPECT_FALSE(PlaneSystem::showBuildResTip(4, 1));
    // The two tip calls above leave exactly one toast between them.
    EXPECT_EQ(pw.w.toasts(), std::vector<std::string>{english("panel_plane_detailtip_16")});
}

TEST(AircraftControls, StarUpRebuildPriceAndTimes) {
    PlaneWorld pw;
    auto& player = PlayerOptData::instance();
    player.setGold(1000.0);
    // Exactly the five pieces of material the table asks for, beside exactly 1000 gold: both
    // limits are inclusive. Taking away one gold below is enough to refuse the star-up.
    pw.bag("proplist { id: 1633 count: 5 }");
    EXPECT_TRUE(PlaneSystem::canStarup(10101));
    player.setGold(999.0);
    EXPECT_TRUE(PlaneSystem::lackGoldStarup(10101));
    EXPECT_FALSE(PlaneSystem::canStarup(10101));
    // 10102 has -1 where 10101 names its successor. That marks the top star, and star-up is
    // refused whatever the player owns.
    EXPECT_TRUE(PlaneSystem::isMaxStar(10102));
    EXPECT_FALSE(PlaneSystem::canStarup(10102));
    // The price follows the quality column of the aircraft's row: quality 3 costs 50, quality 4
    // costs 100 and quality 5 costs 200.
    EXPECT_EQ(PlaneSystem::rebuildAdvCost(10101), 50);
    EXPECT_EQ(PlaneSystem::rebuildAdvCost(10102), 100);
    EXPECT_EQ(PlaneSystem::rebuildAdvCost(20105), 200);
    // 3725 = 1 x 3600 + 2 x 60 + 5, each part padded to two digits. Hours are not wrapped into
    // days, so 360000 seconds give "100", three digits wide.
    EXPECT_EQ(PlaneSystem::s2hms(3725), (std::array<std::string, 3>{"01", "02", "05"}));
    EXPECT_EQ(PlaneSystem::s2hms(360000)[0], "100");
}

TEST(AircraftControls, PlacingAnAircraftSwapsWithinItsTeamAndReplacesFromOutside) {
    // placedTeam takes slots counted from 1 and returns six of them, with "0" for an empty one.
    // Moving A to slot 3 sends C to slot 1, because A was already in the team. D comes from
    // outside, so B simply leaves. D in slot 6 pads slots 4 and 5 with "0", and placing "0" clears
    // the slot.
    const std::vector<std::string> team = {"A", "B", "C"};
    struct Row {
        std::string id;
        int index;
        std::vector<std::string> slots;
    };
    const std::vector<Row> rows = {
        {"A", 3, {"C", "B", "A", "0", "0", "0"}},
        {"D", 2, {"A", "D", "C", "0", "0", "0"}},
        {"D", 6, {"A", "B", "C", "0", "0", "D"}},
        {"0", 2, {"A", "0", "C", "0", "0", "0"}},
    };
    for (const auto& r : rows) EXPECT_EQ(PlaneSystem::placedTeam(team, r.id, r.index), r.slots) << r.id << r.index;
}

TEST(AircraftControls, TheFreeBuildDotWaitsForBothClaimTimes) {
    PlaneWorld pw;
    auto& w = pw.w;
    auto& flags = CanUseSystem::instance();
    // A fixed server time makes the due times computable: the senior item was claimed at 1 and
    // cools down for 7200 seconds, so it has been due since 7201.
    ServerClock::instance().setServerTime(100000);
    pw.planes->lastGetGJ = 1;  // the senior item is long due
    pw.planes->tickRefreshPlaneCenterCanUse();
    EXPECT_FALSE(flags.getAirplaneBuildItemFlag()) << "idle while the junior time is 0";
    // The junior item is itself not due until 99000 + 3600 = 102600. Setting its time only ends
    // the idling on 0; the dot then appears because of the senior item.
    pw.planes->lastGetZJ = 99000;
    pw.planes->tickRefreshPlaneCenterCanUse();
    EXPECT_TRUE(flags.getAirplaneBuildItemFlag());
    EXPECT_TRUE(w.home->has("StateChanged(\"freeAircraftBuild\")"));
}

TEST(AircraftControls, TheBattleAsksWhetherAnActingUnitIsAnAircraftOfEitherSide) {
    google::protobuf::RepeatedPtrField<msg::AirPlaneBattleTeam> mine, theirs;
    // One aircraft on each side, so a search that covered only the player's own teams would miss
    // "e7".
    mine.Add()->add_teamlist()->set_id("p1");
    theirs.Add()->add_teamlist()->set_id("e7");
    EXPECT_TRUE(PlaneSystem::isPlaneBattleId("p1", mine, theirs));
    EXPECT_TRUE(PlaneSystem::isPlaneBattleId("e7", mine, theirs));
    EXPECT_FALSE(PlaneSystem::isPlaneBattleId("ship9", mine, theirs));
}

TEST(RefitControls, SlotsRedDotAndColours) {
    PlaneWorld pw;
    // Ship 301: grade 5, remould 3; ship 302: grade 6, remould 0.
    pw.tables.file("shipData.txt", GearTables::row(43, {{1, "301"}, {5, "5"}, {31, "3"}}) +
                                       GearTables::row(43, {{1, "302"}, {5, "6"}, {31, "0"}}));
    // Builds a roster entry whose slot ids count from 1, so stars[0] belongs to slot 1. The
    // vector's length sets the number of slots, which lets a test make a list shorter than seven.
    auto soldier = [](int shipid, std::vector<int> stars) {
        msg::ShipData d;
        d.set_shipid(shipid);
        for (std::size_t i = 0; i < stars.size(); ++i) {
            auto* s = d.add_refit_slot_list();
            s->set_id(static_cast<int>(i) + 1);
            s->set_star(stars[i]);
        }
        ShipOptData::RosterEntry e;
        // The two leading optionals stay empty and only the server's ship data is filled. The
        // shared pointer keeps the entry alive when e is returned by value.
        e.shipdata = std::make_shared<ShipOptData::Entry>(ShipOptData::Entry{std::nullopt, std::nullopt, d});
        return e;
    };
    auto& player = PlayerOptData::instance();
    player.setLevel(130);
    const auto locked = soldier(301, {-1, -1, -1, -1, -1, -1, -1});
    // Level 130 is the lowest that allows the dot: the same ship is asked again at 129 further
    // down and is refused.
    EXPECT_TRUE(RefitSystem::CheckIfShowRedPotInMarine(&locked));
    EXPECT_FALSE(RefitSystem::CheckIfShowRedPotInMarine(nullptr));
    // The same ship 302 is tried with two and then three stars in slot 1, all other slots at -1.
    // Only the third star brings the dot.
    const auto twoStars = soldier(302, {2, -1, -1, -1, -1, -1, -1});
    EXPECT_FALSE(RefitSystem::CheckIfShowRedPotInMarine(&twoStars));
    const auto threeStars = soldier(302, {3, -1, -1, -1, -1, -1, -1});
    EXPECT_TRUE(RefitSystem::CheckIfShowRedPotInMarine(&threeStars));
    const auto shortList = soldier(302, {-1, -1, -1});
    EXPECT_FALSE(RefitSystem::CheckIfShowRedPotInMarine(&shortList)) << "a short list gives no dot";
    player.setLevel(129);
    EXPECT_FALSE(RefitSystem::CheckIfShowRedPotInMarine(&locked));

    // With three stars in slot 1, ship 302 may work on slots 1 to 4 but not on 5 to 7. Ship 301,
    // all at -1, gets slot 1 and is refused slot 4.
    for (int slot = 1; slot <= 4; ++slot) EXPECT_TRUE(RefitSystem::CheckIfTransformCanUpgrade(threeStars, slot)) << slot;
    for (int slot = 5; slot <= 7; ++slot) EXPECT_FALSE(RefitSystem::CheckIfTransformCanUpgrade(threeStars, slot)) << slot;
    EXPECT_TRUE(RefitSystem::CheckIfTransformCanUpgrade(locked, 1));
    EXPECT_FALSE(RefitSystem::CheckIfTransformCanUpgrade(locked, 4));
    EXPECT_EQ(RefitSystem::GetStarByShipItemAndId(threeStars, 1), 3);
    // The list holds three slots, so slot 6 yields an empty optional and not a star of 0 or -1.
    EXPECT_FALSE(RefitSystem::GetStarByShipItemAndId(shortList, 6));

    EXPECT_EQ(RefitSystem::GetImgStrByStar(-1), "panel_refit_bg_gray_small");
    EXPECT_EQ(RefitSystem::GetImgStrByStar(3), "panel_refit_bg_purple_small");
    EXPECT_EQ(RefitSystem::GetImgStrByStar(6), "panel_refit_bg_red_small");
    EXPECT_EQ(RefitSystem::getQualityName(1)->first, (RefitSystem::Color{8, 244, 69}));
    // Image names are checked up to star 6, while quality 6 has no name entry, so callers must
    // test the result before using it.
    EXPECT_FALSE(RefitSystem::getQualityName(6));
    EXPECT_DOUBLE_EQ(RefitSystem::CalcShipSkillByIndex(*threeStars.shipdata, 1), 0);
}

TEST(RefitControls, RequestsCarryTheirOperationAndTheConfirmIsKept) {
    PlaneWorld pw;
    auto& w = pw.w;
    pw.refit->RequestConfirmAttr("s1", 5, true);
    EXPECT_TRUE(pw.refit->ifSureAttr);
    // A reference to the request kept in the map, not a copy. That is why the checks after the
    // next request see op_type 1 through the same variable.
    const auto& m = w.map->GetPkg<msg::DceShipRefitOp>();
    EXPECT_EQ(m.op_type(), 4);
    EXPECT_EQ(m.ship_id(), "s1");
    EXPECT_TRUE(m.confirm());
    RefitSystem::RequestUnlockRefit("s2", 1);
    EXPECT_EQ(m.op_type(), 1);
    EXPECT_FALSE(m.confirm()) << "each operation clears the shared request";
    // Changes which text a successful op_type 2 shows: panel_refit_58 in place of the
    // panel_refit_20 expected in the reply table.
    pw.refit->ispromote = true;
    ASSERT_TRUE(deliverText(w, "DseShipRefitOp", "op_type: 2 res: 0"));
    EXPECT_EQ(w.toasts().back(), english("panel_refit_58"));
}

}  // namespace
}  // namespace kh::test
