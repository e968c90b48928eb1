// The fleet and its equipment at level 140 against the local server, played
// as a player plays them: from the home port's fleet button each action is
// pressed through the engine's touch input, and what the screen shows is
// read before the press and after it (the English a player reads), beside
// what the server keeps. The fleet screen reads the ships at the server's
// positions; a medal the player picks goes into slot 4; formation 2 rises a
// level; the flagship's refit slot moves on; the flagship's normal skill
// rises; the quick fitting fills the second position's empty part slots;
// the whole-fleet precision upgrade raises the fitted piece alone.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "PlayLoopE2eKit.h"
#include "app/fleet/MarineSystem.h"
#include "app/fleet/screens/DecorationChangePanel.h"
#include "app/fleet/screens/FormationPanel.h"
#include "app/fleet/screens/MarinePanel.h"
#include "app/fleet/screens/MarineShipPanel.h"
#include "app/fleet/screens/PartScreens.h"
#include "app/fleet/screens/PlaneCenterPanel.h"
#include "app/home/BaseScene.h"
#include "app/fleet/screens/RefitPanel.h"
#include "app/fleet/screens/ShipChangePanel.h"
#include "app/fleet/screens/ShipScreens.h"
#include "app/tables/TalentTables.h"
#include "engine/Label.h"

using namespace kh;
using nlohmann::json;
using test::english;
using test::shownAt;

namespace {

// The fleet screen from the home port's fleet button.
::testing::AssertionResult openFleet(test::LoopRun& run) {
    if (!run.homeSettled()) return ::testing::AssertionFailure() << "no home port: " << run.world.status();
    if (!run.tap([] { return test::LoopRun::home("bottomRight", "btn_marine/btn_marine"); }))
        return ::testing::AssertionFailure() << "the fleet button takes no touch";
    if (!run.until([] { return MarinePanel::isOpen(); }))
        return ::testing::AssertionFailure() << "no fleet screen: " << run.world.status();
    return ::testing::AssertionSuccess();
}

// The formations from the fleet screen's line-up.
::testing::AssertionResult openFormations(test::LoopRun& run) {
    auto opened = openFleet(run);
    if (!opened) return opened;
    if (!run.tapOn<MarinePanel>("btn_formation") || !run.until([] { return FormationPanel::isOpen(); }))
        return ::testing::AssertionFailure() << "no line-up: " << run.world.status();
    if (!run.tapOn<FormationPanel>("btn_upgrade") || !run.until([] { return FormationUpdatePanel::isOpen(); }))
        return ::testing::AssertionFailure() << "no formations: " << run.world.status();
    return ::testing::AssertionSuccess();
}

std::string cell(int pos, const std::string& name) {
    return shownAt<MarinePanel>("middle/positions/pos_" + std::to_string(pos) + "/" + name);
}

json soldiers(test::LoopRun& run) { return run.state()["fleet"]["soldiers"]["soldierlist"]; }

}  // namespace

// What the fleet screen reads at level 140: the count of ships placed of the
// positions open at that level, and each position's cell the ship the server
// has there (an open position without one "Empty", a closed one "Locked").
TEST(PlayLoopFleetE2e, TheFleetScreenReadsTheShipsAtTheServersPositions) {
    test::LoopRun run;
    ASSERT_TRUE(openFleet(run));
    const auto list = soldiers(run);
    const auto row = UserExpDataLib::getDataBylevel(test::kLoopLevel);
    ASSERT_TRUE(row);
    int placed = 0;
    for (const auto& s : list) placed += s.value("shipid", "0") != "0" ? 1 : 0;
    ASSERT_GT(placed, 0);
    EXPECT_EQ(shownAt<MarinePanel>("txt_count"),
              english("panel_marine_count", {static_cast<long long>(placed), static_cast<long long>(row->poslevel)}));
    const json state = run.state();
    const auto& ships = state["fleet"]["ships"]["shiplist"];
    auto nameOf = [&](const std::string& id) {
        for (const auto& s : ships)
            if (s.value("id", "") == id) return s.value("name", "");
        return std::string();
    };
    for (int pos = 1; pos <= MarineSystem::kPositions; ++pos) {
        const std::string id =
            pos <= static_cast<int>(list.size()) ? list[static_cast<std::size_t>(pos - 1)].value("shipid", "0") : "0";
        const std::string expected = id != "0"          ? nameOf(id)
                                     : pos <= row->poslevel ? english("panel_marine_empty")
                                                            : english("panel_marine_locked");
        EXPECT_EQ(cell(pos, "txt_name"), expected) << "position " << pos << " (" << id << ")";
    }
}

// The fleet screen's power is the commander's, which the home port's top bar
// reads: the same figure before the whole line-up's upgrade, and the same
// new one after it, on both screens.
TEST(PlayLoopFleetE2e, TheFleetsPowerIsTheTopBarsAndBothFollowAnUpgrade) {
    // VIP 5, where the shipped VIP table opens the whole line-up's upgrade.
    test::LoopRun run([](json& s) { s["player"]["viplevel"] = 5; });
    ASSERT_TRUE(run.homeSettled()) << run.world.status();
    auto topBar = [] {
        auto* l = dynamic_cast<engine::Label*>(test::LoopRun::home("topLeft", "txt_fighting_capacity"));
        return l ? l->getString() : std::string("<none>");
    };
    const std::string before = topBar();
    ASSERT_EQ(before.rfind("Power ", 0), 0u) << before;
    ASSERT_NE(before, english("ui_main_power", {0LL}));
    ASSERT_TRUE(openFleet(run));
    EXPECT_EQ(shownAt<MarinePanel>("txt_power"), before);

    ASSERT_TRUE(run.tapOn<MarinePanel>("btn_upgrade_all"));
    ASSERT_TRUE(run.until([&] { return shownAt<MarinePanel>("txt_power") != before; }))
        << shownAt<MarinePanel>("txt_power") << run.world.status();
    const std::string after = shownAt<MarinePanel>("txt_power");
    // The top bar below the screen reads it within its second.
    EXPECT_TRUE(run.until([&] { return topBar() == after; })) << topBar() << " / " << after;
}

// The medal fitting of the flagship's position: the player chooses slot 4,
// picks a free medal other than the first offered, and the slot shows it
// when the fitting screen is opened again; the server keeps it in slot 4.
TEST(PlayLoopFleetE2e, AMedalThePlayerPicksGoesIntoSlotFour) {
    test::LoopRun run;
    ASSERT_TRUE(openFleet(run));
    ASSERT_TRUE(run.tapOn<MarinePanel>("middle/positions/pos_1/btn_change"));
    ASSERT_TRUE(run.until([] { return ShipChangePanel::isOpen(); }));
    ASSERT_TRUE(run.tapOn<ShipChangePanel>("btn_medals"));
    ASSERT_TRUE(run.until([] { return DecorationChangePanel::isOpen(); })) << run.world.status();

    const std::string before = shownAt<DecorationChangePanel>("slot_4/txt_name");
    EXPECT_EQ(before, english("panel_dec_slot_empty"));
    ASSERT_TRUE(run.tapOn<DecorationChangePanel>("slot_4/btn"));
    ASSERT_EQ(DecorationChangePanel::panel()->slot(), 4);
    // The medal picked: a free, unlocked one other than 5005 (the world's
    // 5004 is locked, and the server refuses to fit it), on the row it shows.
    const auto offered = DecorationChangePanel::panel()->candidates();
    int row = 0;
    for (std::size_t i = 0; i < offered.size() && i < 8 && row == 0; ++i)
        if (offered[i] == "5003") row = static_cast<int>(i) + 1;
    ASSERT_GT(row, 0) << "5003 is offered";
    const std::string picked = offered[static_cast<std::size_t>(row - 1)];
    const std::string rowText = shownAt<DecorationChangePanel>("row_" + std::to_string(row) + "/txt_name");
    ASSERT_TRUE(run.tapOn<DecorationChangePanel>("row_" + std::to_string(row) + "/btn_pick"));
    ASSERT_TRUE(run.until([] { return !DecorationChangePanel::isOpen() && test::toasted(english("panel_dec_equip_res_0")); }))
        << run.world.status();
    EXPECT_EQ(soldiers(run)[0]["soullist"][3], picked);

    ASSERT_TRUE(run.tapOn<ShipChangePanel>("btn_medals"));
    ASSERT_TRUE(run.until([] { return DecorationChangePanel::isOpen(); })) << run.world.status();
    run.until([&] { return shownAt<DecorationChangePanel>("slot_4/txt_name") != before; });
    const std::string after = shownAt<DecorationChangePanel>("slot_4/txt_name");
    // The screen opened again may come before the fleet list the fitting
    // asked for; it shows the slot once that list is back.
    EXPECT_NE(after, before) << soldiers(run)[0].dump();
    EXPECT_EQ(rowText.rfind(after, 0), 0u) << "slot 4 names the medal of the row picked: " << after << " / " << rowText;
    EXPECT_EQ(shownAt<DecorationChangePanel>("slot_3/txt_name"), english("panel_dec_slot_empty"));
}

// The line-up's formation upgrade is a dialog over the line-up, which stays
// drawn around it, and its close returns there.
TEST(PlayLoopFleetE2e, TheFormationUpgradeLeavesTheLineUpDrawnBeneath) {
    test::LoopRun run;
    ASSERT_TRUE(openFleet(run));
    ASSERT_TRUE(run.tapOn<MarinePanel>("btn_formation"));
    ASSERT_TRUE(run.until([] { return FormationPanel::isOpen(); })) << run.world.status();
    test::eachDialogLeavesItsScreenDrawn<FormationPanel>(run, {test::dialogOver<FormationUpdatePanel>("btn_upgrade")});
}

// The line-up's formation upgrade: formation 2's line reads its level one up.
TEST(PlayLoopFleetE2e, FormationTwosUpgradeRaisesItsLevelOnItsLine) {
    test::LoopRun run;
    ASSERT_TRUE(openFormations(run));
    const std::string line = "list/formation_2/";
    ASSERT_EQ(shownAt<FormationUpdatePanel>(line + "txt_name"), english("panel_formation_name_2"));
    EXPECT_EQ(shownAt<FormationUpdatePanel>(line + "txt_value"), english("panel_marine_level", {1LL}));
    const std::string stars = shownAt<FormationUpdatePanel>("txt_star");
    ASSERT_TRUE(run.tapOn<FormationUpdatePanel>(line + "btn_a"));
    ASSERT_TRUE(run.until([&] { return shownAt<FormationUpdatePanel>(line + "txt_value") != english("panel_marine_level", {1LL}); }))
        << run.world.status();
    EXPECT_EQ(shownAt<FormationUpdatePanel>(line + "txt_value"), english("panel_marine_level", {2LL}));
    EXPECT_EQ(shownAt<FormationUpdatePanel>("list/formation_1/txt_value"), english("panel_marine_level", {2LL}))
        << "formation 1 stays";
    EXPECT_NE(shownAt<FormationUpdatePanel>("txt_star"), stars) << "the star level rises with it";
    EXPECT_EQ(run.state()["fleet"]["formations"]["data"][1]["level"], 2);
}

// Formation 2 chosen from its line: the player reads that it was chosen, its
// line reads it in use and offers no choice, formation 1's offers it, and
// the server keeps formation 2 in use.
TEST(PlayLoopFleetE2e, FormationTwoChosenFromItsLineIsInUse) {
    test::LoopRun run;
    ASSERT_TRUE(openFormations(run));
    const std::string one = "list/formation_1/", two = "list/formation_2/";
    const std::string inUse = " " + english("panel_formation_in_use");
    EXPECT_EQ(shownAt<FormationUpdatePanel>(one + "txt_name"), english("panel_formation_name_1") + inUse);
    EXPECT_EQ(shownAt<FormationUpdatePanel>(two + "btn_b_txt"), english("panel_formation_use"));
    ASSERT_EQ(run.state()["fleet"]["formations"]["selectformation"], 1);

    ASSERT_TRUE(run.tapOn<FormationUpdatePanel>(two + "btn_b"));
    ASSERT_TRUE(run.until([&] {
        return test::toasted(english("panel_formation_windWord1")) &&
               shownAt<FormationUpdatePanel>(two + "txt_name") == english("panel_formation_name_2") + inUse;
    })) << run.world.status();
    EXPECT_EQ(shownAt<FormationUpdatePanel>(one + "txt_name"), english("panel_formation_name_1"));
    EXPECT_EQ(shownAt<FormationUpdatePanel>(one + "btn_b_txt"), english("panel_formation_use"));
    EXPECT_FALSE(test::at(*FormationUpdatePanel::panel(), two + "btn_b")->isVisible()) << "the formation in use offers no choice";
    EXPECT_EQ(run.state()["fleet"]["formations"]["selectformation"], 2);
}

// The line-up's flagship: the screen names it; slot 2's ship picked and made
// the flagship, the server keeps it as the flagship and the screen names it;
// with no slot picked the press says what to do and nothing is sent.
TEST(PlayLoopFleetE2e, TheLineUpMakesThePickedShipTheFlagship) {
    test::LoopRun run;
    ASSERT_TRUE(openFleet(run));
    ASSERT_TRUE(run.tapOn<MarinePanel>("btn_formation"));
    ASSERT_TRUE(run.until([] { return FormationPanel::isOpen(); })) << run.world.status();
    const auto server = FormationPanel::panel()->shown();
    ASSERT_NE(server[1], "0") << "slot 2 holds a ship";
    const std::string second = shownAt<FormationPanel>("slots/slot_2/txt_name");
    ASSERT_NE(run.state()["fleet"]["tactic"]["tactic"].value("captionid", ""), server[1]);

    ASSERT_TRUE(run.tapOn<FormationPanel>("btn_flagship"));
    ASSERT_TRUE(run.until([] { return test::toasted(english("panel_formation_flagship_pick")); }));
    EXPECT_TRUE(test::received(run.control, "DceSetCaption").empty());

    ASSERT_TRUE(test::touchNode(test::at(*FormationPanel::panel(), "slots/slot_2/bg")));
    ASSERT_TRUE(run.tapOn<FormationPanel>("btn_flagship"));
    ASSERT_TRUE(run.until([&] { return shownAt<FormationPanel>("txt_flagship") == english("panel_formation_flagship", {second}); }))
        << shownAt<FormationPanel>("txt_flagship") << run.world.status();
    EXPECT_EQ(run.state()["fleet"]["tactic"]["tactic"].value("captionid", ""), server[1]);
    EXPECT_EQ(run.state()["fleet"]["soldiers"].value("captionid", ""), server[1]);
}

// The line-up rearranged by touch: a ship dragged from slot 1 onto slot 3
// changes places with slot 3's, a tap on slot 2 and then on slot 1 swaps
// those two, and nothing reaches the server until Save, which stores the
// order shown and says so once the server's line-up is back.
TEST(PlayLoopFleetE2e, TheLineUpTakesADragAndTwoTapsAndSavesTheOrderShown) {
    test::LoopRun run;
    ASSERT_TRUE(openFleet(run));
    ASSERT_TRUE(run.tapOn<MarinePanel>("btn_formation"));
    ASSERT_TRUE(run.until([] { return FormationPanel::isOpen(); })) << run.world.status();
    auto name = [](int slot) { return shownAt<FormationPanel>("slots/slot_" + std::to_string(slot) + "/txt_name"); };
    auto bg = [](int slot) { return test::at(*FormationPanel::panel(), "slots/slot_" + std::to_string(slot) + "/bg"); };
    const auto server = FormationPanel::panel()->shown();
    const std::string first = name(1), second = name(2), third = name(3);
    ASSERT_NE(first, third) << "the world's line-up holds two ships in slots 1 and 3";
    ASSERT_NE(first, second);

    test::dragFinger(run.world, test::fingerPoint(*bg(1)), test::fingerPoint(*bg(3)));
    EXPECT_EQ(name(1), third);
    EXPECT_EQ(name(3), first);
    ASSERT_TRUE(test::touchNode(bg(2)));
    EXPECT_EQ(name(2), second) << "one tap only picks the slot";
    ASSERT_TRUE(test::touchNode(bg(1)));
    EXPECT_EQ(name(1), second);
    EXPECT_EQ(name(2), third);
    EXPECT_TRUE(test::received(run.control, "DceSetTactic").empty()) << "moves on the screen store nothing";

    ASSERT_TRUE(run.tapOn<FormationPanel>("btn_save"));
    ASSERT_TRUE(run.until([] { return test::toasted("The line-up is stored"); })) << run.world.status();
    const json slots = run.state()["fleet"]["tactic"]["tactic"]["shiplist"];
    ASSERT_GE(slots.size(), 3u) << slots.dump();
    EXPECT_EQ(slots[0]["id"], server[1]);
    EXPECT_EQ(slots[1]["id"], server[2]);
    EXPECT_EQ(slots[2]["id"], server[0]);
    EXPECT_EQ(name(1), second) << "the screen shows the server's line-up, which holds the order stored";
    EXPECT_EQ(name(3), first);
}

// The refit from the flagship's position: the flagship (s-1001, a grade the
// refit does not take) reads why its slots stay shut; the player's refitted
// ship (Mutsu, s-1005) is chosen on the screen's ship list and its second
// slot rises from one star to two.
TEST(PlayLoopFleetE2e, TheRefitScreenRaisesMutsusSecondSlot) {
    test::LoopRun run;
    ASSERT_TRUE(openFleet(run));
    ASSERT_TRUE(run.tapOn<MarinePanel>("middle/positions/pos_1/btn_change"));
    ASSERT_TRUE(run.until([] { return ShipChangePanel::isOpen(); }));
    ASSERT_TRUE(run.tapOn<ShipChangePanel>("btn_refit"));
    ASSERT_TRUE(run.until([] { return RefitPanel::isOpen(); })) << run.world.status();
    ASSERT_EQ(RefitPanel::panel()->shipId, "s-1001");
    EXPECT_EQ(shownAt<RefitPanel>("slots/slot_1/txt_star"), english("panel_refit_locked"));
    EXPECT_EQ(shownAt<RefitPanel>("slots/slot_1/txt_state"), english("panel_refit_not_eligible"));

    std::string tab;
    for (int i = 1; i <= 7 && tab.empty(); ++i)
        if (shownAt<RefitPanel>("ships/ship_" + std::to_string(i) + "/txt_name") == "Mutsu") tab = "ships/ship_" + std::to_string(i);
    ASSERT_FALSE(tab.empty()) << "Mutsu is on the refit screen's ship list";
    ASSERT_TRUE(run.tapOn<RefitPanel>(tab + "/btn"));
    ASSERT_TRUE(run.until([] { return RefitPanel::panel()->shipId == "s-1005"; }));
    const std::string before = shownAt<RefitPanel>("slots/slot_2/txt_star");
    EXPECT_EQ(before, english("panel_refit_star", {1LL}));
    ASSERT_TRUE(run.tapOn<RefitPanel>("slots/slot_2/btn_act"));
    ASSERT_TRUE(run.until([&] { return shownAt<RefitPanel>("slots/slot_2/txt_star") != before; })) << run.world.status();
    EXPECT_EQ(shownAt<RefitPanel>("slots/slot_2/txt_star"), english("panel_refit_star", {2LL}));
    EXPECT_EQ(shownAt<RefitPanel>("slots/slot_1/txt_star"), english("panel_refit_star", {3LL})) << "slot 1 stays";
}

// The flagship's normal skill from its own screen and its skills screen:
// the upgrade adds its proficiency, which the skill's line reads. (The
// sample skill table gives no skill a higher level, so the level stays.)
TEST(PlayLoopFleetE2e, TheFlagshipsSkillUpgradeAddsProficiencyOnItsLine) {
    test::LoopRun run;
    ASSERT_TRUE(openFleet(run));
    ASSERT_TRUE(run.tapOn<MarinePanel>("middle/positions/pos_1/btn_ship"));
    ASSERT_TRUE(run.until([] { return MarineShipPanel::isOpen(); }));
    ASSERT_TRUE(run.tapOn<MarineShipPanel>("bottom/normal_skill/bg"));
    EXPECT_EQ(shownAt<MarineShipPanel>("txt_upgrade"), "Full Broadside, level 1, proficiency 20/40");
    ASSERT_TRUE(run.tapOn<MarineShipPanel>("btn_red2"));
    ASSERT_TRUE(run.until([] { return SkillPanel::isOpen(); }));
    const std::string line = "list/skill_1/";
    auto reads = [&](const std::string& want) { return run.until([&] { return shownAt<SkillPanel>(line + "txt_value") == want; }); };
    EXPECT_EQ(shownAt<SkillPanel>(line + "txt_value"), english("panel_skill_level", {1LL, 20LL, 40LL}));
    ASSERT_TRUE(run.tapOn<SkillPanel>(line + "btn_a"));
    ASSERT_TRUE(reads(english("panel_skill_level", {1LL, 30LL, 40LL}))) << shownAt<SkillPanel>(line + "txt_value") << run.world.status();
    EXPECT_EQ(run.state()["fleet"]["ships"]["shiplist"][0]["skilldata"]["skillprof"], 30);
    EXPECT_EQ(shownAt<SkillPanel>("list/skill_2/txt_value"), english("panel_skill_level", {1LL, 5LL, 40LL})) << "the active skill stays";
    // The press that reaches the ceiling raises the level: the line reads
    // level 2 with its own ceiling, and the ship screen names the new level.
    ASSERT_TRUE(run.tapOn<SkillPanel>(line + "btn_a"));
    ASSERT_TRUE(reads(english("panel_skill_level", {2LL, 0LL, 60LL}))) << shownAt<SkillPanel>(line + "txt_value") << run.world.status();
    EXPECT_EQ(shownAt<SkillPanel>(line + "txt_name"), english("panel_skill_kind_1") + " Full Broadside");
    EXPECT_EQ(run.state()["fleet"]["ships"]["shiplist"][0]["skillid"], 7);
    EXPECT_EQ(shownAt<SkillPanel>("list/skill_2/txt_value"), english("panel_skill_level", {1LL, 5LL, 40LL})) << "the active skill stays";
    ASSERT_TRUE(run.tapOn<SkillPanel>("btn_close"));
    ASSERT_TRUE(run.until([] { return !SkillPanel::isOpen(); }));
    ASSERT_TRUE(run.until([] { return shownAt<MarineShipPanel>("txt_upgrade") == "Full Broadside, level 2, proficiency 0/60"; }))
        << shownAt<MarineShipPanel>("txt_upgrade");
}

// Every ship of the line-up holds its template's skills, not the flagship
// alone: the ship's own screen reads the normal skill, and its upgrade adds
// to that skill's proficiency on the server, which the line reads.
TEST(PlayLoopFleetE2e, EveryShipOfTheLineUpShowsAndTrainsItsNormalSkill) {
    struct Case {
        const char* position;
        int shipIndex;  // in the server's ship list
        const char* line;
        const char* upgraded;  // the line after one upgrade
    };
    const Case cases[] = {
        {"pos_2", 1, "Armour Piercing, level 1, proficiency 0/40", "Armour Piercing, level 1, proficiency 10/40"},
        {"pos_3", 2, "Full Broadside, level 1, proficiency 0/40", "Full Broadside, level 1, proficiency 10/40"},
    };
    test::LoopRun run;
    ASSERT_TRUE(openFleet(run));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.position);
        ASSERT_TRUE(run.tapOn<MarinePanel>(std::string("middle/positions/") + c.position + "/btn_ship"));
        ASSERT_TRUE(run.until([] { return MarineShipPanel::isOpen(); }));
        ASSERT_TRUE(run.tapOn<MarineShipPanel>("bottom/normal_skill/bg"));
        EXPECT_EQ(shownAt<MarineShipPanel>("txt_upgrade"), c.line);
        EXPECT_EQ(shownAt<MarineShipPanel>("btn_red_txt"), english("panel_marine_ship_skill_upgrade"));
        ASSERT_TRUE(run.tapOn<MarineShipPanel>("btn_red"));
        ASSERT_TRUE(run.until([&] {
            const auto ship = run.state()["fleet"]["ships"]["shiplist"][c.shipIndex];
            return ship.value(nlohmann::json::json_pointer("/skilldata/skillprof"), 0) == 10;
        })) << run.world.status();
        EXPECT_TRUE(run.until([&] { return shownAt<MarineShipPanel>("txt_upgrade") == c.upgraded; }))
            << shownAt<MarineShipPanel>("txt_upgrade");
        ASSERT_TRUE(run.tapOn<MarineShipPanel>("back"));
        ASSERT_TRUE(run.until([] { return !MarineShipPanel::isOpen() && MarinePanel::isOpen(); }));
    }
}

// The quick fitting of the second position (Kongo, one part of four): its
// empty part slots read the free parts the server fitted.
TEST(PlayLoopFleetE2e, TheQuickFittingFillsTheSecondPositionsEmptyPartSlots) {
    test::LoopRun run;
    ASSERT_TRUE(openFleet(run));
    // The second position chosen, its choice closed again.
    ASSERT_TRUE(run.tapOn<MarinePanel>("middle/positions/pos_2/btn_change"));
    ASSERT_TRUE(run.until([] { return ShipChangePanel::isOpen(); }));
    ASSERT_TRUE(run.tapOn<ShipChangePanel>("btn_close"));
    ASSERT_TRUE(run.until([] { return !ShipChangePanel::isOpen(); }));
    ASSERT_TRUE(run.tapOn<MarinePanel>("btn_parts"));
    ASSERT_TRUE(run.until([] { return PartsChangePanel::isOpen(); }));
    std::vector<std::string> before;
    for (int s = 1; s <= 4; ++s) before.push_back(shownAt<PartsChangePanel>("slots/slot_" + std::to_string(s) + "/txt_value"));
    EXPECT_EQ(before[1], english("panel_parts_slot_empty"));
    ASSERT_TRUE(run.tapOn<PartsChangePanel>("btn_close"));
    ASSERT_TRUE(run.until([] { return !PartsChangePanel::isOpen(); }));

    ASSERT_TRUE(run.tapOn<MarinePanel>("btn_quick_equip"));
    ASSERT_TRUE(run.until([&] { return soldiers(run)[1]["partslist"][1] != "0"; })) << run.world.status();
    ASSERT_TRUE(run.tapOn<MarinePanel>("btn_parts"));
    ASSERT_TRUE(run.until([] { return PartsChangePanel::isOpen(); }));
    ASSERT_TRUE(run.until([] { return shownAt<PartsChangePanel>("slots/slot_2/txt_value") != english("panel_parts_slot_empty"); }))
        << run.world.status();
    EXPECT_EQ(shownAt<PartsChangePanel>("slots/slot_1/txt_value"), before[0]) << "the part fitted before stays";
}

// A ship placed in the first support position (11) from its cell: the
// dialog closes, the cell reads the ship, and the server keeps it in
// position 11 and in no other.
TEST(PlayLoopFleetE2e, AShipPlacedInTheFirstSupportPositionStandsThere) {
    test::LoopRun run;
    ASSERT_TRUE(openFleet(run));
    ASSERT_TRUE(run.tapOn<MarinePanel>("middle/positions/pos_11/btn_change"));
    ASSERT_TRUE(run.until([] { return ShipChangePanel::isOpen(); })) << run.world.status();
    ASSERT_FALSE(ShipChangePanel::panel()->offered.empty()) << "a ship stands in no position";
    const std::string ship = ShipChangePanel::panel()->offered.front();
    const std::string name = shownAt<ShipChangePanel>("list/ship_1/txt_name");
    ASSERT_TRUE(run.tapOn<ShipChangePanel>("list/ship_1/btn_choose"));
    ASSERT_TRUE(run.until([] { return !ShipChangePanel::isOpen(); })) << run.world.status();
    // The support request placed it, not the line's own request.
    const auto assists = test::received(run.control, "DceAssistShip");
    ASSERT_EQ(assists.size(), 1u);
    EXPECT_NE(assists.front().find(ship), std::string::npos) << assists.front();
    EXPECT_TRUE(test::received(run.control, "DceSetSoldier").empty());
    const json list = soldiers(run);
    ASSERT_GT(list.size(), 10u);
    EXPECT_EQ(list[10]["shipid"], ship);
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (i != 10) {
            EXPECT_NE(list[i]["shipid"], ship) << "position " << i + 1;
        }
    }
    ASSERT_TRUE(run.until([&] { return test::shows(*test::at(*MarinePanel::panel(), "middle/positions/pos_11"), name); }))
        << name;
}

// Below the precision equipment's level the fleet screen's precision
// fitting says from which level it opens, and nothing is fitted.
TEST(PlayLoopFleetE2e, BelowItsLevelThePrecisionFittingSaysWhenItOpens) {
    test::LoopRun run([](json& s) { s["player"]["level"] = 30; });
    ASSERT_TRUE(run.seeded);
    ASSERT_TRUE(openFleet(run));
    const json before = soldiers(run);
    ASSERT_TRUE(run.tapOn<MarinePanel>("btn_auto_seiko"));
    ASSERT_TRUE(run.until([] { return test::toasted(english("ui_main_function_scientific", {70LL})); })) << run.world.status();
    EXPECT_TRUE(test::received(run.control, "DceAutoEquipSeikoSoldier").empty());
    EXPECT_EQ(soldiers(run), before);
}

// The precision fitting of a chosen position that holds no ship (the fourth)
// says so, and nothing is asked of the server.
TEST(PlayLoopFleetE2e, ThePrecisionFittingOfAnEmptyPositionSaysItHasNoShip) {
    test::LoopRun run;
    ASSERT_TRUE(openFleet(run));
    ASSERT_TRUE(run.tapOn<MarinePanel>("middle/positions/pos_4/btn_change"));
    ASSERT_TRUE(run.until([] { return ShipChangePanel::isOpen(); })) << run.world.status();
    ASSERT_TRUE(run.tapOn<ShipChangePanel>("btn_close"));
    ASSERT_TRUE(run.until([] { return !ShipChangePanel::isOpen(); })) << run.world.status();
    const json before = soldiers(run);
    ASSERT_TRUE(run.tapOn<MarinePanel>("btn_auto_seiko"));
    ASSERT_TRUE(run.until([] { return test::toasted("This position has no ship."); })) << run.world.status();
    EXPECT_FALSE(test::toasted(english("panel_jinggong_fit_no_ship")));
    EXPECT_TRUE(test::received(run.control, "DceAutoEquipSeikoSoldier").empty());
    EXPECT_EQ(soldiers(run), before);
}

// The flagship's parts (p-1, p-2) taken off at once on its fitting screen:
// its slots read empty, the server keeps them off every ship, and both
// parts are still held, now offered for fitting.
TEST(PlayLoopFleetE2e, TheFlagshipsPartsAreTakenOffAtOnce) {
    test::LoopRun run;
    ASSERT_TRUE(openFleet(run));
    ASSERT_TRUE(run.tapOn<MarinePanel>("btn_parts"));
    ASSERT_TRUE(run.until([] { return PartsChangePanel::isOpen(); })) << run.world.status();
    ASSERT_EQ(soldiers(run)[0]["partslist"], json::array({"p-1", "p-2", "0", "0"}));
    const auto held = run.state()["fleet"]["parts"]["parts"]["list"].size();
    EXPECT_NE(shownAt<PartsChangePanel>("slots/slot_1/txt_value"), english("panel_parts_slot_empty"));

    ASSERT_TRUE(run.tapOn<PartsChangePanel>("btn_recollect"));
    ASSERT_TRUE(run.until([] {
        return shownAt<PartsChangePanel>("slots/slot_1/txt_value") == english("panel_parts_slot_empty") &&
               shownAt<PartsChangePanel>("slots/slot_2/txt_value") == english("panel_parts_slot_empty");
    })) << run.world.status();
    EXPECT_EQ(soldiers(run)[0]["partslist"], json::array({"0", "0", "0", "0"}));
    EXPECT_EQ(run.state()["fleet"]["parts"]["parts"]["list"].size(), held) << "the parts are still held";
    const auto offered = PartsChangePanel::panel()->offered;
    EXPECT_NE(std::find(offered.begin(), offered.end(), "p-1"), offered.end()) << "p-1 is free again";
    EXPECT_FALSE(test::at(*PartsChangePanel::panel(), "btn_recollect")->isVisible()) << "nothing left to take off";
}

// The whole line-up's precision upgrade, for a commander at VIP 7, where
// the upgrade opens, after the fleet screen's precision fitting put the four
// free pieces on the flagship: the server fitted each into its slot; the
// result lists them at their new levels, and the server raised each by one.
TEST(PlayLoopFleetE2e, TheWholeFleetPrecisionUpgradeRaisesThePiecesFittedOnTheFleetScreen) {
    test::LoopRun run([](json& s) { s["player"]["viplevel"] = 7; });
    ASSERT_TRUE(run.seeded);
    auto levels = [&] {
        std::map<std::string, int> out;
        const json state = run.state();
        for (const auto& p : state["gear"]["seiko"]["Seiko"]["list"]) out[p.value("id", "")] = p.value("upgradelevel", 0);
        return out;
    };
    ASSERT_TRUE(openFleet(run));
    const auto before = levels();
    const json worn = json::array({"7001", "7002", "7003", "7004"});
    ASSERT_EQ(soldiers(run)[0]["seikolist"], json::array({"0", "0", "0", "0"}));
    ASSERT_TRUE(run.tapOn<MarinePanel>("btn_auto_seiko"));
    ASSERT_TRUE(run.until([&] { return soldiers(run)[0]["seikolist"] == worn; })) << soldiers(run)[0].dump();
    ASSERT_TRUE(run.tapOn<MarinePanel>("btn_upgrade_seiko"));
    ASSERT_TRUE(run.until([] { return MarineAllUpgradeResultPanel::isOpen(); })) << run.world.status();
    const auto after = levels();
    for (const auto& [id, level] : before) EXPECT_EQ(after.at(id), level + 1) << id;
    for (int row = 1; row <= 4; ++row) {
        const std::string id = worn[static_cast<std::size_t>(row - 1)];
        EXPECT_EQ(shownAt<MarineAllUpgradeResultPanel>("list/item_" + std::to_string(row) + "/txt_value"),
                  english("panel_marine_level", {static_cast<long long>(after.at(id))}))
            << id;
    }
    EXPECT_EQ(shownAt<MarineAllUpgradeResultPanel>("list/item_5/txt_value"), "<none>") << "four pieces rose";
}

// At VIP 1 the whole line-up's precision upgrade is not open yet: the press
// says from which VIP level it is, nothing goes to the server, no piece rises.
TEST(PlayLoopFleetE2e, BelowItsVipLevelTheWholeFleetPrecisionUpgradeIsRefusedOnTheClient) {
    test::LoopRun run([](json& s) { s["fleet"]["soldiers"]["soldierlist"][1]["seikolist"][0] = "7003"; });
    ASSERT_TRUE(run.seeded);
    ASSERT_TRUE(openFleet(run));
    const json before = run.state()["gear"]["seiko"];
    ASSERT_TRUE(run.tapOn<MarinePanel>("btn_upgrade_seiko"));
    ASSERT_TRUE(run.until([] { return test::toasted("Opens at VIP 7."); }));
    EXPECT_FALSE(MarineAllUpgradeResultPanel::isOpen());
    EXPECT_TRUE(test::settled());
    EXPECT_EQ(run.state()["gear"]["seiko"], before);
}

// The airport, touched on the home port: the senior free build that is due
// is claimed, the centre no longer offers it and the server's senior timer
// starts again (the junior one stays as it was).
TEST(PlayLoopFleetE2e, TheAirportsSeniorFreeBuildStartsItsTimerAgain) {
    test::LoopRun run;
    ASSERT_TRUE(run.homeSettled()) << run.world.status();
    const auto at = test::pressPointOf(BUILD_AIRPORT);
    ASSERT_TRUE(at.has_value());
    test::tapAt(*at);
    ASSERT_TRUE(run.until([] { return PlaneCenterPanel::isOpen(); })) << run.world.status();
    const auto timers = run.state()["gear"]["planeTimers"];
    auto centre = PlaneCenterPanel::panel();
    ASSERT_TRUE(test::shows(*centre->layout, "Free senior build: ready"));
    ASSERT_TRUE(run.tapOn<PlaneCenterPanel>("btn_claim_gj"));
    ASSERT_TRUE(run.until([] { return test::toasted("You received a free senior build"); })) << run.world.status();
    EXPECT_TRUE(run.until([&] { return !test::shows(*centre->layout, "Free senior build: ready"); }));
    const auto after = run.state()["gear"]["planeTimers"];
    EXPECT_GT(after["seniorlasttime"], timers["seniorlasttime"]);
    EXPECT_EQ(after["juniorlasttime"], timers["juniorlasttime"]);
    EXPECT_TRUE(test::shows(*centre->layout, "Free junior build: ready"));
}

// The automatic upgrade of the flagship's normal skill, from its skills
// screen: the result names the proficiency the server gave the skill, and
// names items used only where items left the account (the skill table names
// none, so nothing but the ship's skill changes).
TEST(PlayLoopFleetE2e, TheAutomaticSkillUpgradeShowsWhatTheAccountGave) {
    test::LoopRun run;
    ASSERT_TRUE(openFleet(run));
    ASSERT_TRUE(run.tapOn<MarinePanel>("middle/positions/pos_1/btn_ship"));
    ASSERT_TRUE(run.until([] { return MarineShipPanel::isOpen(); }));
    ASSERT_TRUE(run.tapOn<MarineShipPanel>("bottom/normal_skill/bg"));
    ASSERT_TRUE(run.tapOn<MarineShipPanel>("btn_red2"));
    ASSERT_TRUE(run.until([] { return SkillPanel::isOpen(); }));
    json before = run.state();
    const json ship = before["fleet"]["ships"]["shiplist"][0];
    ASSERT_TRUE(run.tapOn<SkillPanel>("list/skill_1/btn_b"));
    ASSERT_TRUE(run.until([] { return SkillUpResultPanel::isOpen(); })) << run.world.status();
    json after = run.state();
    const json raised = after["fleet"]["ships"]["shiplist"][0];
    // 20 of 40 and 40 more: the skill reaches its next level (7) with the 20 left over.
    EXPECT_EQ(raised["skillid"], 7);
    EXPECT_EQ(raised["skilldata"]["skillprof"], 20);
    EXPECT_EQ(ship["skillid"], 1);
    EXPECT_EQ(shownAt<SkillUpResultPanel>("txt_prof"), english("panel_skill_auto_prof", {40LL}));
    auto* cost = test::at(*SkillUpResultPanel::panel(), "txt_cost");
    ASSERT_NE(cost, nullptr);
    EXPECT_FALSE(cost->isVisible()) << "it reads \"" << shownAt<SkillUpResultPanel>("txt_cost") << "\"";
    before["fleet"].erase("ships");
    after["fleet"].erase("ships");
    EXPECT_EQ(after, before) << "nothing but the ship's skill changed";
}
