// The fleet's growth at level 140 against the local server, played as a
// player plays it: from the home port's buildings each action is pressed
// through the engine's touch input, and what the screen shows is read before
// the press and after it (the English a player reads), beside what the
// server keeps. The science centre's research-all raises every science
// studied on its list; a talent obtained is activated from its detail, then
// upgraded, and the detail reads its level; the atlas's collection set 1
// rises a level on its row; the line-up screen's "From fleet" makes the
// fleet's positions the battle line-up; the blueprint screen's purchase buys
// a piece of the row's blueprint, and its ten draw, short of draw items,
// offers them at the draw's gem prices. The science centre's medal tab opens the
// medal ladder, whose promotions the server pays for in stars and gold.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PlayLoopE2eKit.h"
#include "app/fleet/screens/AtlasMainPanel.h"
#include "app/fleet/screens/AtlasScreens.h"
#include "app/fleet/screens/FormationPanel.h"
#include "app/fleet/screens/MarinePanel.h"
#include "app/fleet/screens/MedalPanel.h"
#include "app/fleet/screens/PaperPanel.h"
#include "app/fleet/screens/ShipyardPanel.h"
#include "app/fleet/screens/ShopSpyHavOnePanel.h"
#include "app/services/screens/ShopSpyScreens.h"
#include "engine/Pressable.h"
#include "app/fleet/screens/ScienceCenterPanel.h"
#include "app/fleet/screens/TelentDescPanel.h"
#include "app/home/BaseScene.h"
#include "world/StateKit.h"

using namespace kh;
using nlohmann::json;
using test::english;
using test::shownAt;

namespace {

// Touches the home port's building `id` and waits for the screen `open` says.
::testing::AssertionResult touchBuilding(test::LoopRun& run, int id, const std::function<bool()>& open) {
    if (!run.homeSettled()) return ::testing::AssertionFailure() << "no home port: " << run.world.status();
    const auto at = test::pressPointOf(id);
    if (!at) return ::testing::AssertionFailure() << "no building " << id;
    test::tapAt(*at);
    if (!run.until(open)) return ::testing::AssertionFailure() << "building " << id << " opens nothing: " << run.world.status();
    return ::testing::AssertionSuccess();
}

// The science centre's research rows' levels, top to bottom.
std::vector<std::string> researchLevels(int rows) {
    std::vector<std::string> out;
    for (int i = 1; i <= rows; ++i) out.push_back(shownAt<ScienceCenterPanel>("row_" + std::to_string(i) + "/txt_level"));
    return out;
}

}  // namespace

// The research tab's research-all: the sciences studied (3, 2 and 1 on the
// server) each read one level up on their rows, those not studied stay at
// 0, and the server keeps the new levels.
TEST(PlayLoopGrowthE2e, ResearchAllRaisesEveryStudiedScienceOnItsRow) {
    test::LoopRun run;
    ASSERT_TRUE(touchBuilding(run, BUILD_TECH, [] { return ScienceCenterPanel::isOpen(); }));
    ASSERT_EQ(ScienceCenterPanel::panel()->tab(), 1);
    const std::vector<std::string> before = {"Lv.3", "Lv.2", "Lv.1", "Lv.0"};
    ASSERT_EQ(researchLevels(4), before);
    ASSERT_TRUE(run.tapOn<ScienceCenterPanel>("btn_auto"));
    ASSERT_TRUE(run.until([] { return test::toasted(english("panel_science_auto_res_0")); })) << run.world.status();
    const std::vector<std::string> after = {"Lv.4", "Lv.3", "Lv.2", "Lv.0"};
    EXPECT_TRUE(run.until([&] { return researchLevels(4) == after; }))
        << "the rows read " << researchLevels(4)[0] << " " << researchLevels(4)[1] << " " << researchLevels(4)[2];
    EXPECT_EQ(run.state()["gear"]["science"]["levels"], json::array({4, 3, 2, 0, 0, 0}));
}

// The talent tab: talent 2 (obtained, level 0 on the server) reads not
// activated and offers its activation; activated, it reads level 1 of 3 and
// offers its upgrade, which takes it to level 2. Talent 1 stays at level 1.
TEST(PlayLoopGrowthE2e, ATalentObtainedIsActivatedThenUpgradedOnItsDetail) {
    test::LoopRun run;
    auto level = [&](int id) {
        const json state = run.state();
        for (const auto& t : state["gear"]["talents"]["talentlist"])
            if (t.value("talentID", 0) == id) return t.value("level", -9);
        return -9;
    };
    ASSERT_TRUE(touchBuilding(run, BUILD_TECH, [] { return ScienceCenterPanel::isOpen(); }));
    ASSERT_TRUE(run.tapOn<ScienceCenterPanel>("btn_tab_3"));
    ASSERT_TRUE(run.until([] { return ScienceCenterPanel::panel()->tab() == 3; }));
    EXPECT_EQ(shownAt<ScienceCenterPanel>("row_1/txt_level"), "Lv.1/3");
    EXPECT_EQ(shownAt<ScienceCenterPanel>("row_2/txt_level"), english("panel_telent_not_active"));
    ASSERT_TRUE(run.tapOn<ScienceCenterPanel>("row_2/btn_action"));
    ASSERT_TRUE(run.until([] { return TelentDescPanel::isOpen(); })) << run.world.status();
    ASSERT_EQ(TelentDescPanel::panel()->talent, 2);
    EXPECT_EQ(shownAt<TelentDescPanel>("txt_level"), english("panel_telent_not_active"));

    ASSERT_TRUE(run.tapOn<TelentDescPanel>("btn_activate"));
    ASSERT_TRUE(run.until([] { return test::toasted(english("panel_telent_actRes0")); })) << run.world.status();
    EXPECT_TRUE(run.until([] { return shownAt<TelentDescPanel>("txt_level") == "Lv.1/3"; })) << shownAt<TelentDescPanel>("txt_level");
    EXPECT_EQ(level(2), 1);

    ASSERT_TRUE(run.tapOn<TelentDescPanel>("btn_upgrade"));
    ASSERT_TRUE(run.until([] { return test::toasted(english("panel_telent_upgradeRes0")); })) << run.world.status();
    EXPECT_TRUE(run.until([] { return shownAt<TelentDescPanel>("txt_level") == "Lv.2/3"; })) << shownAt<TelentDescPanel>("txt_level");
    EXPECT_EQ(level(2), 2);
    EXPECT_EQ(level(1), 1) << "the other talent stays";
    EXPECT_EQ(shownAt<ScienceCenterPanel>("row_2/txt_level"), "Lv.2/3") << "the tab's row follows";
    EXPECT_EQ(shownAt<ScienceCenterPanel>("row_1/txt_level"), "Lv.1/3");
}

// The medal tab opens the ladder over the centre: at step 2 with 12 junior
// and 3 senior stars, the next step costs its 3 senior stars; promoted, the
// screen reads step 3; promoting as far as stars and gold go takes step 4
// alone (step 5 wants senior stars); one more promotion is refused for want
// of stars and changes nothing on the server. Closed, the centre is back.
TEST(PlayLoopGrowthE2e, TheMedalTabOpensTheLadderWhosePromotionsTheServerPays) {
    test::LoopRun run;
    auto medal = [&] { return run.state()["gear"]["medal"]; };
    auto gold = [&] { return devserver::world::playerFigure(run.state(), "gold"); };
    ASSERT_TRUE(touchBuilding(run, BUILD_TECH, [] { return ScienceCenterPanel::isOpen(); }));
    const long long goldBefore = gold();
    ASSERT_GE(goldBefore, 1000);
    ASSERT_TRUE(run.tapOn<ScienceCenterPanel>("btn_tab_2"));
    ASSERT_TRUE(run.until([] { return MedalPanel::isOpen(); })) << run.world.status();
    EXPECT_EQ(shownAt<MedalPanel>("row_level/txt_value"), "Lv.2");
    EXPECT_EQ(shownAt<MedalPanel>("row_stars/txt_value"), "Junior 12, senior 3");
    EXPECT_EQ(shownAt<MedalPanel>("row_next/txt_value"), "3 senior stars, 300 gold");
    EXPECT_EQ(shownAt<MedalPanel>("bonus_2"), "Bomb attack +20");

    ASSERT_TRUE(run.tapOn<MedalPanel>("row_next/btn_promote"));
    ASSERT_TRUE(run.until([] { return shownAt<MedalPanel>("row_level/txt_value") == "Lv.3"; })) << run.world.status();
    EXPECT_EQ(shownAt<MedalPanel>("row_stars/txt_value"), "Junior 12, senior 0");
    EXPECT_EQ(medal().value("medal", 0), 3);
    EXPECT_EQ(medal().value("seniorstar", -1), 0);
    EXPECT_EQ(gold(), goldBefore - 300) << "step 3's gold";

    ASSERT_TRUE(run.until([] { return MedalPanel::panel()->touchable(); }));
    ASSERT_TRUE(run.tapOn<MedalPanel>("row_all/btn_all"));
    ASSERT_TRUE(run.until([] { return shownAt<MedalPanel>("row_level/txt_value") == "Lv.4"; })) << run.world.status();
    EXPECT_EQ(shownAt<MedalPanel>("row_stars/txt_value"), "Junior 8, senior 0");
    EXPECT_EQ(shownAt<MedalPanel>("row_next/txt_value"), "5 senior stars, 500 gold");
    EXPECT_EQ(medal().value("medal", 0), 4);
    EXPECT_EQ(gold(), goldBefore - 700) << "step 4's gold too";

    ASSERT_TRUE(run.until([] { return MedalPanel::panel()->touchable(); }));
    ASSERT_TRUE(run.tapOn<MedalPanel>("row_next/btn_promote"));
    ASSERT_TRUE(run.until([] { return test::toasted(english("panel_medal_noStar")); })) << run.world.status();
    EXPECT_TRUE(run.until([] { return MedalPanel::panel()->touchable(); })) << "the refusal gives the buttons back";
    EXPECT_EQ(medal().value("medal", 0), 4);
    EXPECT_EQ(medal().value("juniorstar", 0), 8);
    EXPECT_EQ(gold(), goldBefore - 700) << "a refusal takes no gold";

    ASSERT_TRUE(run.tapOn<MedalPanel>("btn_close"));
    ASSERT_TRUE(run.until([] { return !MedalPanel::isOpen(); }));
    EXPECT_TRUE(ScienceCenterPanel::isOpen()) << "back on the centre";
}

// The atlas from the home port's drawer, its collection sets: set 1 (active
// at level 1 on the server) reads its level on its row and rises to level 2
// with its upgrade; set 2, not active, still offers its view, and the
// server keeps set 1 at level 2 alone.
TEST(PlayLoopGrowthE2e, TheAtlasCollectionSetUpgradeRaisesSetOneOnItsRow) {
    test::LoopRun run;
    ASSERT_TRUE(run.homeSettled()) << run.world.status();
    auto* closed = test::LoopRun::home("bottomRight", "sys_btn/open_btn/img");
    if (closed && closed->isVisible()) {
        ASSERT_TRUE(run.tap([] { return test::LoopRun::home("bottomRight", "sys_btn/open_btn/btn"); })) << "the drawer opens";
    }
    ASSERT_TRUE(run.tap([] { return test::LoopRun::home("bottomRight", "sys_btn/tj_btn/atlen"); }));
    ASSERT_TRUE(run.until([] { return AtlasMainPanel::isOpen(); })) << run.world.status();
    ASSERT_TRUE(run.tapOn<AtlasMainPanel>("btn_collect"));
    ASSERT_TRUE(run.until([] { return AtlasCollectUpgrade::isOpen(); })) << run.world.status();
    const std::string one = "list/set_1/", two = "list/set_2/";
    ASSERT_TRUE(run.until([&] { return shownAt<AtlasCollectUpgrade>(one + "attr_btn/txt_name") == english("panel_marine_level", {1LL}); }))
        << shownAt<AtlasCollectUpgrade>(one + "attr_btn/txt_name");
    EXPECT_EQ(shownAt<AtlasCollectUpgrade>(one + "upgrade_btn/txt_name"), english("panel_atlas_set_upgrade"));
    EXPECT_EQ(shownAt<AtlasCollectUpgrade>(two + "attr_btn/txt_name"), english("panel_atlas_set_view"));

    const long long gold = devserver::world::playerFigure(run.state(), "gold");
    ASSERT_TRUE(run.tapOn<AtlasCollectUpgrade>(one + "upgrade_btn/btn_red"));
    ASSERT_TRUE(run.until([] { return test::toasted(english("panel_atlas_collection_upgrade_suc")); })) << run.world.status();
    EXPECT_TRUE(run.until([&] { return shownAt<AtlasCollectUpgrade>(one + "attr_btn/txt_name") == english("panel_marine_level", {2LL}); }))
        << shownAt<AtlasCollectUpgrade>(one + "attr_btn/txt_name");
    EXPECT_EQ(shownAt<AtlasCollectUpgrade>(two + "attr_btn/txt_name"), english("panel_atlas_set_view")) << "set 2 stays";
    const json suits = run.state()["fleet"]["suits"];
    EXPECT_EQ(suits["ship_suits"], json::parse(R"([{"id": 1, "level": 2}])")) << suits.dump();
    EXPECT_FALSE(suits.contains("captain_suits")) << suits.dump();
    EXPECT_EQ(devserver::world::playerFigure(run.state(), "gold"), gold - 5000) << "the level's fixed gold";
}

// The line-up from the fleet screen, with Mutsu (s-1005) placed at the
// fleet's fourth position: the line-up reads Nagato, Kongo and Fubuki with
// Shirayuki in reserve; "From fleet" stores the fleet's positions, and the
// line-up read again has Mutsu fourth and no reserve, as the server keeps it.
TEST(PlayLoopGrowthE2e, FromFleetMakesTheFleetsPositionsTheLineUp) {
    test::LoopRun run([](json& s) { s["fleet"]["soldiers"]["soldierlist"][3]["shipid"] = "s-1005"; });
    ASSERT_TRUE(run.seeded);
    ASSERT_TRUE(run.homeSettled()) << run.world.status();
    ASSERT_TRUE(run.tap([] { return test::LoopRun::home("bottomRight", "btn_marine/btn_marine"); }));
    ASSERT_TRUE(run.until([] { return MarinePanel::isOpen(); })) << run.world.status();
    ASSERT_TRUE(run.tapOn<MarinePanel>("btn_formation"));
    ASSERT_TRUE(run.until([] { return FormationPanel::isOpen(); })) << run.world.status();
    auto slot = [](int n) { return shownAt<FormationPanel>("slots/slot_" + std::to_string(n) + "/txt_name"); };
    auto slots = [&] {
        std::vector<std::string> out;
        for (int n : {1, 2, 3, 4, 9}) out.push_back(slot(n));
        return out;
    };
    const std::vector<std::string> before = {"Nagato", "Kongo", "Fubuki", english("panel_marine_empty"), "Shirayuki"};
    ASSERT_TRUE(run.until([&] { return slots() == before; })) << slot(1) << "|" << slot(4) << "|" << slot(9);

    ASSERT_TRUE(run.tapOn<FormationPanel>("btn_auto"));
    const std::vector<std::string> after = {"Nagato", "Kongo", "Fubuki", "Mutsu", english("panel_marine_empty")};
    EXPECT_TRUE(run.until([&] { return slots() == after; })) << slot(1) << "|" << slot(4) << "|" << slot(9);
    EXPECT_EQ(shownAt<FormationPanel>("slots/slot_4/txt_level"), english("panel_marine_level", {6LL}));
    const json tactic = run.state()["fleet"]["tactic"]["tactic"];
    std::vector<std::string> line, reserve;
    for (const auto& sh : tactic.value("shiplist", json::array())) line.push_back(sh.value("id", ""));
    for (const auto& sh : tactic.value("reserveshiplist", json::array())) reserve.push_back(sh.value("id", ""));
    EXPECT_EQ(line, (std::vector<std::string>{"s-1001", "s-1002", "s-1003", "s-1005", "0", "0", "0", "0"})) << tactic.dump();
    EXPECT_EQ(reserve, (std::vector<std::string>{"0", "0"})) << tactic.dump();
}

// The blueprint screen from the shipyard's Blueprints button: Nagato's row
// (blueprint 1101) reads 12 of its 20 pieces; its purchase buys one, the row
// reads 13, Kongo's row (1201) stays, and the server keeps the piece and
// the purchase count.
TEST(PlayLoopGrowthE2e, TheBlueprintPurchaseBuysAPieceOfTheRowsBlueprint) {
    test::LoopRun run;
    ASSERT_TRUE(touchBuilding(run, BUILD_SHIPFACTORY, [] { return ShipyardPanel::isOpen(); }));
    ASSERT_TRUE(run.tapOn<ShipyardPanel>("btn_paper"));
    ASSERT_TRUE(run.until([] { return PaperPanel::isOpen(); })) << run.world.status();
    const auto& listed = PaperPanel::panel()->listed;
    ASSERT_GE(listed.size(), 2u);
    ASSERT_EQ(listed[0], 1101);
    ASSERT_EQ(listed[1], 1201);
    auto pieces = [](int row) { return shownAt<PaperPanel>("list/piece_" + std::to_string(row) + "/txt_pieces"); };
    ASSERT_TRUE(run.until([&] { return pieces(1) == english("panel_shipyard_pieces", {12LL, 20LL}); })) << pieces(1);
    const std::string kongo = pieces(2);
    EXPECT_EQ(kongo, english("panel_shipyard_pieces", {10LL, 10LL}));

    ASSERT_TRUE(run.tapOn<PaperPanel>("list/piece_1/btn_buy"));
    ASSERT_TRUE(run.until([] { return test::toasted(english("panel_paper_buy_res_0")); })) << run.world.status();
    EXPECT_TRUE(run.until([&] { return pieces(1) == english("panel_shipyard_pieces", {13LL, 20LL}); })) << pieces(1);
    EXPECT_EQ(pieces(2), kongo) << "the other blueprint's pieces stay";
    json state = run.state();  // a key missing reads null
    EXPECT_EQ(state["fleet"]["paperPieces"]["paperpiecelist"],
              json::parse(R"([{"id": 110101, "count": 13}, {"id": 120101, "count": 10}])"));
    EXPECT_EQ(state["fleet"]["paperCharges"]["paperchargecountdata"], json::parse(R"([{"id": 1101, "count": 2}])"));
}

// The blueprint screen's ten draw with 2 draw items held: refused, it offers
// the draw items at the draw state's gem prices (200 for one, 1800 for ten);
// its ten card buys ten and draws them, and the ten draw's screen reads the 2
// draw items left. Its hundred draw is refused for want of items and gives
// its buttons back. The server took the gems and the items.
TEST(PlayLoopGrowthE2e, TheBlueprintScreensTenDrawOffersItsDrawItemsAtTheirPriceThenDraws) {
    test::LoopRun run([](json& s) { s["player"]["cash"] = 5000; });
    auto held = [&](int item) { return devserver::world::bagHeld(run.state(), item); };
    ASSERT_TRUE(touchBuilding(run, BUILD_SHIPFACTORY, [] { return ShipyardPanel::isOpen(); }));
    ASSERT_TRUE(run.tapOn<ShipyardPanel>("btn_paper"));
    ASSERT_TRUE(run.until([] { return PaperPanel::isOpen(); })) << run.world.status();
    ASSERT_TRUE(run.tapOn<PaperPanel>("btn_draw_ten"));
    ASSERT_TRUE(run.until([] { return ShopBuySpyForType3Panel::isOpen(); })) << run.world.status();
    EXPECT_EQ(shownAt<ShopBuySpyForType3Panel>("panel_one/txt_price"), english("ShopBuySpyForType3Panel_price", {200LL}));
    EXPECT_EQ(shownAt<ShopBuySpyForType3Panel>("panel_ten/txt_price"), english("ShopBuySpyForType3Panel_price", {1800LL}));

    ASSERT_TRUE(run.tapOn<ShopBuySpyForType3Panel>("spy_ten/touch"));
    ASSERT_TRUE(run.until([] { return ShopSpyHavTenForType3Panel::isOpen(); })) << run.world.status();
    EXPECT_TRUE(run.until([] { return shownAt<ShopSpyHavTenForType3Panel>("txt_dj") == english("panel_paper_draw_items", {2LL}); }))
        << shownAt<ShopSpyHavTenForType3Panel>("txt_dj");
    EXPECT_EQ(devserver::world::playerFigure(run.state(), "cash"), 5000 - 1800);
    EXPECT_EQ(held(1007), 2);

    ASSERT_TRUE(run.tapOn<ShopSpyHavTenForType3Panel>("btn_hundred"));
    ASSERT_TRUE(run.until([] { return ShopBuySpyForType3Panel::isOpen(); })) << "refused: the draw items are offered";
    auto enabled = [](const char* name) {
        auto p = ShopSpyHavTenForType3Panel::panel();
        auto* b = p ? dynamic_cast<engine::Pressable*>(p->layout->findPath(name).get()) : nullptr;
        return b != nullptr && b->isEnabled();
    };
    EXPECT_TRUE(run.until([&] { return enabled("btn_again") && enabled("btn_hundred"); })) << "the buttons come back";
    EXPECT_EQ(held(1007), 2) << "a refusal takes nothing";
}
