// The cross-server contests and the ocean battle at level 140 against the
// local server, played as a player plays them: each reached from the home
// port's versus button and the combat-mode hub by touches, what the screen
// shows read before the press and after it (the English a player reads),
// beside what the server keeps. The global arena's worship is taken once;
// the cross-server arena's lineup update enters the player's current fleet
// for the stage running; the ocean battle's scouting report names the port
// scouted, its holder and the garrison seen there.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PlayLoopE2eKit.h"
#include "app/contests/screens/CrossServerScreens.h"
#include "app/contests/screens/GlobalArenaScreens.h"
#include "app/kit/AlertFrame.h"
#include "app/mapwars/AtlanticeBattleSystem.h"
#include "app/mapwars/screens/AtlanticeBattleScene.h"
#include "app/mapwars/screens/OceanPanels.h"
#include "app/tables/OceanBattleTables.h"
#include "engine/Button.h"

using namespace kh;
using nlohmann::json;
using test::english;
using test::shownAt;

namespace {

// The OK of the confirmation dialog now up, pressed as a finger presses it.
bool confirmDialog(test::LoopRun& run) {
    if (!run.world.runUntil([] { return AlertFrame::current() != nullptr; }, 5)) return false;
    return run.tap([] { return AlertFrame::current() ? test::at(*AlertFrame::current(), "btn_ok/btn_red") : nullptr; });
}

std::vector<std::string> shipIds(const json& tactic) {
    std::vector<std::string> out;
    if (tactic.is_object() && tactic.contains("shiplist"))
        for (const auto& s : tactic["shiplist"]) out.push_back(s.value("id", "0"));
    return out;
}

}  // namespace

// The global arena's main screen offers the worship while the week's is not
// taken; the press takes it on the server, says so, and the button goes grey.
// Nothing else of the contest moves.
TEST(PlayLoopContestWarsE2e, TheGlobalArenasWorshipIsTakenOnceAndItsButtonGoesGrey) {
    test::LoopRun run;
    ASSERT_TRUE(run.homeSettled()) << run.world.status();
    ASSERT_TRUE(run.tapHubCard("global")) << run.world.status();
    ASSERT_TRUE(run.until([] { return GuardGlobalAreanPanel::isOpen(); })) << run.world.status();
    auto worship = [] {
        auto p = GuardGlobalAreanPanel::panel();
        return p ? dynamic_cast<engine::Button*>(test::at(*p, "btn_worship/btn_red")) : nullptr;
    };
    ASSERT_NE(worship(), nullptr);
    EXPECT_EQ(shownAt<GuardGlobalAreanPanel>("btn_worship/txt_name"), "Worship");
    EXPECT_TRUE(worship()->isEnabled()) << "not worshipped this week";
    const std::string score = shownAt<GuardGlobalAreanPanel>("txt_score");
    const json before = run.state()["crossServer"]["globalArena"];
    EXPECT_FALSE(before.value("worshiped", true));

    ASSERT_TRUE(run.tap([&] { return worship(); }));
    ASSERT_TRUE(run.until([] { return test::toasted(english("panel_guard_biwu_mobai_show_text_0")); })) << run.world.status();
    ASSERT_TRUE(run.until([&] { return worship() && !worship()->isEnabled(); })) << "the worship button stays pressable";
    EXPECT_EQ(shownAt<GuardGlobalAreanPanel>("txt_score"), score);
    json after = run.state()["crossServer"]["globalArena"];
    EXPECT_TRUE(after.value("worshiped", false));
    after["worshiped"] = before.value("worshiped", false);
    EXPECT_EQ(after, before) << "the worship changes nothing else of the contest";
}

// The cross-server arena's lineup update asks first; on OK the server keeps
// the player's current fleet as the lineup of the stage running (the request
// names the stage alone), and the screen's result line says so.
TEST(PlayLoopContestWarsE2e, TheCrossServerArenasLineupUpdateEntersTheCurrentFleetForTheStageRunning) {
    test::LoopRun run;
    ASSERT_TRUE(run.homeSettled()) << run.world.status();
    ASSERT_TRUE(run.tapHubCard("worldbattle")) << run.world.status();
    ASSERT_TRUE(run.until([] { return WorldBattlePanel::isOpen(); })) << run.world.status();
    EXPECT_EQ(shownAt<WorldBattlePanel>("txt_result"), "");
    EXPECT_FALSE(run.state()["crossServer"]["worldBattle"].contains("tactics"));
    const auto fleet = shipIds(run.state()["fleet"]["tactic"]["tactic"]);
    ASSERT_FALSE(fleet.empty());

    ASSERT_TRUE(run.tapOn<WorldBattlePanel>("btn_update/btn_red"));
    ASSERT_TRUE(confirmDialog(run)) << "no confirmation";
    ASSERT_TRUE(run.until([] { return shownAt<WorldBattlePanel>("txt_result") != ""; })) << run.world.status();
    EXPECT_EQ(shownAt<WorldBattlePanel>("txt_result"), english("panel_worldbattle_update_0"));
    const json tactics = run.state()["crossServer"]["worldBattle"]["tactics"];
    // The audition runs (a stage before the playoffs): the lineup of stage 1.
    ASSERT_TRUE(tactics.is_object()) << "no lineup kept";
    EXPECT_EQ(shipIds(tactics.value("1", json())), fleet);
    EXPECT_FALSE(tactics.contains("2")) << "only the stage running";
}

// A rival's port scouted from the map: the view button that then shows
// opens the report, which names the port, its holder and the garrison seen;
// no fleet lies there, so none is listed. The scouting's cost is paid once.
TEST(PlayLoopContestWarsE2e, TheOceanBattlesScoutingReportNamesThePortScouted) {
    test::LoopRun run;
    ASSERT_TRUE(run.homeSettled()) << run.world.status();
    ASSERT_TRUE(run.tapHubCard("atlantice")) << run.world.status();
    ASSERT_TRUE(run.until([] { return AtlanticePanel::isOpen(); })) << run.world.status();
    const std::string enter = english("panel_AtlanticePanel_room");
    ASSERT_TRUE(run.tap([&]() -> engine::Node* {
        auto p = AtlanticePanel::panel();
        return p ? test::rowShowing(*p->layout, "txt_line", enter, "btn_1/btn") : nullptr;
    }));
    ASSERT_TRUE(run.until([] { return test::sceneIs("AtlanticeBattleScene", "AtlanticeBattleUI") && AtlanticeBattleScene::current(); }))
        << run.world.status();
    auto* map = AtlanticeBattleScene::current();
    auto button = [map](int n) -> engine::Node* {
        auto* w = map->container->getChildByName("btnwidget");
        auto* bg = w ? w->getChildByName("btn_bg") : nullptr;
        return bg ? bg->getChildByName("btn_" + std::to_string(n)) : nullptr;
    };
    auto coins = [&run] {
        const json room = run.state()["ocean"]["room"];
        for (const auto& p : room["players"])
            if (p.value("uid", "") == IODefines::instance().uid) return p.value("coin", 0);
        return -1;
    };
    const int coinsBefore = coins();

    // Port 5, held by a rival and never scouted: the scout button alone. Its
    // holder and garrison as the server's room keeps them.
    constexpr int kPort = 5;
    std::string owner, holderName;
    long long garrison = -1;
    {
        const json room = run.state()["ocean"]["room"];
        for (const auto& p : room["ports"])
            if (p.value("portid", 0) == kPort) owner = p.value("owner", ""), garrison = p.value("soldiernum", 0LL);
        for (const auto& p : room["players"])
            if (p.value("uid", "") == owner) holderName = p.value("name", "");
    }
    ASSERT_GE(garrison, 0) << "the room has the port";
    ASSERT_FALSE(holderName.empty()) << "a player of the room holds the port";
    ASSERT_NE(owner, IODefines::instance().uid) << "a rival, not the commander";
    ASSERT_TRUE(test::restsAt(run.world, [&] { return map->portScreenPoint(kPort); }));
    test::tapAt(map->portScreenPoint(kPort));
    // The selection's buttons show over the port once the map has drawn them.
    ASSERT_TRUE(run.until([&] {
        auto* w = map->container->getChildByName("btnwidget");
        return w && w->isVisible() && button(1) && button(1)->isVisible();
    })) << run.world.status();
    EXPECT_FALSE(button(2)->isVisible()) << "no report before the scouting";

    ASSERT_TRUE(run.tap([&] { return button(1); }));
    ASSERT_TRUE(confirmDialog(run)) << "no confirmation of the cost";
    ASSERT_TRUE(run.until([&] { return button(2) && button(2)->isVisible(); })) << "no report button: " << run.world.status();
    ASSERT_TRUE(run.tap([&] { return button(2); }));
    ASSERT_TRUE(run.until([] { return AtlanticeZhenChaPanel::isOpen(); })) << run.world.status();

    const auto& lines = AtlanticeZhenChaPanel::panel()->lines;
    ASSERT_EQ(lines.size(), 1u) << "the port's line alone, no fleet lies there";
    EXPECT_EQ(lines[0].text, english("panel_AtlanticeZhenChaPanel_port",
                                     {AtlanticeBattleSystem::portName(kPort), holderName, garrison}));
    EXPECT_EQ(shownAt<AtlanticeZhenChaPanel>("txt_empty"), "");
    const auto row = oceanBattleBaseDataLib::getDataById(1);
    EXPECT_EQ(coins(), coinsBefore - (row ? row->zhenCha : 0)) << "one scouting paid";
    int scouted = 0;
    const json room = run.state()["ocean"]["room"];
    for (const auto& s : room["scouts"]) {
        if (s.value("portid", 0) != kPort) continue;
        ++scouted;
        EXPECT_EQ(s.value("soldiernum", -1LL), garrison) << "the garrison the report reads is the one the scouting saw";
    }
    EXPECT_EQ(scouted, 1);
}
