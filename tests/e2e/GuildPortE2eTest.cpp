// The guild port's transport end to end against the devserver's standard
// world, headless: the commander joins the guild from the home port's guild
// building, the guild screen's port button opens the transport screen, a
// ship is taken and the waiting team joined, and the transport sets sail on
// the server and on the screen. A robbery of the rival guild's transport
// plays its two battles one after the other and leads back to the guild
// and the transport screens, with the robbery among the records.

#include <gtest/gtest.h>

#include <httplib.h>

#include "../app/client/AppWorld.h"
#include "BattleSides.h"
#include "DevServerProcess.h"
#include "E2eKit.h"
#include "app/base/SceneSystem.h"
#include "app/battle/BattleScene.h"
#include "../app/client/RunningBattle.h"
#include "app/protocol/BattleTypes.h"
#include "app/battle/screens/BattleOverPanels.h"
#include "app/connection/IODefines.h"
#include "app/models/PlayerOptData.h"
#include "app/home/BaseScene.h"
#include "app/mapwars/screens/GuildPortScreens.h"
#include "app/services/GuildTransportSystem.h"
#include "app/services/screens/GuildScreens.h"
#include "engine/Engine.h"
#include "engine/TouchDispatcher.h"
#include "world/StateKit.h"

using namespace kh;
using nlohmann::json;

namespace {

std::string portLabel(const BasePanel& p, const std::string& path) {
    auto* l = dynamic_cast<engine::Label*>(test::at(p, path));
    return l ? l->getString() : "<none>";
}

std::string portScreens() {
    std::string out = "screens:";
    for (const auto& e : PanelStack::instance().Panel_Stack) out += " " + (e.instance ? e.instance->panelName() : "?");
    if (auto p = GuildNewPortPanel::panel()) out += "; port '" + portLabel(*p, "txt_own") + "'";
    out += "; waiting " + std::to_string(!test::settled());
    return out;
}

// The client booted against a devserver of the standard world.
struct PortRun {
    PortRun() : world(true), control("127.0.0.1", server.port()) {
        world.settings(test::directConnect(server));
        world.packageTables();
        world.boot();
    }
    // The standard commander is below the guild's level: this one is of level 18.
    test::DevServerProcess server{{"--quiet", "--player-level", "18"}};
    test::AppWorld world;
    httplib::Client control;
};

// From the home port: the guild building, Iron Tide (which admits at once),
// and the guild screen's port button, which opens the transport screen.
void openPortFromHome(test::AppWorld& w) {
    ASSERT_TRUE(w.runUntil([] { return SceneSystem::find() != nullptr && test::sceneIs("BaseScene"); }, 20)) << w.status();
    ASSERT_TRUE(w.runUntil([] { return test::settled(); }, 10)) << w.status();

    // The guild building, then Iron Tide, which admits at once: the guild screen.
    const auto at = test::pressPointOf(BUILD_STAFF);
    ASSERT_TRUE(at.has_value());
    w.engine->touch().touchBegan(*at);
    w.engine->touch().touchEnded(*at);
    ASSERT_TRUE(w.runUntil([] { return GuildJoinPanel::isOpen(); }, 10)) << w.status();
    ASSERT_TRUE(test::pressWhenReady(w, [&] { return test::at(*GuildJoinPanel::panel(), "list/guild_1/btn_apply"); }));
    ASSERT_TRUE(w.runUntil(
        [] {
            auto g = GuildNewPanel::panel();
            return !GuildJoinPanel::isOpen() && g && portLabel(*g, "txt_name") == "Iron Tide" && test::at(*g, "list/member_4") != nullptr;
        },
        30))
        << portScreens();
    ASSERT_TRUE(w.runUntil([] { return test::settled(); }, 10)) << w.status();

    // The port button: the transport screen on the full refresh.
    ASSERT_TRUE(test::pressWhenReady(w, [&] { return test::at(*GuildNewPanel::panel(), "btn_port"); }));
    ASSERT_TRUE(w.runUntil([] { return GuildNewPortPanel::isOpen(); }, 10)) << portScreens();
    EXPECT_EQ(portLabel(*GuildNewPortPanel::panel(), "line_2/txt_team"), "Corsair and Gull (Storm Petrels)");
}

}  // namespace

TEST(GuildPortE2e, TheGuildScreensPortButtonLeadsToATransportThatSetsSail) {
    PortRun run;
    auto& w = run.world;
    auto& control = run.control;
    openPortFromHome(w);
    if (HasFatalFailure()) return;
    auto port = GuildNewPortPanel::panel();

    // A ship, then the waiting team: the transport sails.
    ASSERT_TRUE(test::pressWhenReady(w, [&] { return test::at(*port, "btn_accept/btn"); }));
    ASSERT_TRUE(w.runUntil([] { return GuildNewPortJieShouPanel::isOpen(); }, 10)) << portScreens();
    ASSERT_TRUE(test::pressWhenReady(w, [&] {
        return test::at(*GuildNewPortJieShouPanel::panel(), "ship_1/btn/btn_red");
    }));
    ASSERT_TRUE(w.runUntil([] { return !GuildNewPortJieShouPanel::isOpen(); }, 10)) << portScreens();
    ASSERT_TRUE(test::pressWhenReady(w, [&] { return test::at(*port, "btn_team/btn"); }));
    ASSERT_TRUE(w.runUntil([] { return GuildNewPortZuDuiPanel::isOpen(); }, 10)) << portScreens();
    ASSERT_TRUE(test::pressWhenReady(w, [&] {
        return test::at(*GuildNewPortZuDuiPanel::panel(), "list/team_1/btn/btn_red");
    }));
    ASSERT_TRUE(w.runUntil([] { return !GuildNewPortZuDuiPanel::isOpen(); }, 10)) << portScreens();
    w.runUntil([&] { return portLabel(*port, "txt_own") == "Your transport is under way."; }, 10);
    EXPECT_EQ(portLabel(*port, "txt_own"), "Your transport is under way.");

    auto state = control.Get(("/control/state?uid=" + IODefines::instance().uid).c_str());
    ASSERT_TRUE(state);
    const auto s = json::parse(state->body);
    EXPECT_EQ(s["guildPort"]["transformcount"], 1);
    EXPECT_TRUE(s["guildPort"]["waitlist"].empty());
    EXPECT_TRUE(test::settled());
}

TEST(GuildPortE2e, ARobberyOfTheRivalTransportPlaysItsBattlesAndReturnsToThePort) {
    PortRun run;
    auto& w = run.world;
    auto& control = run.control;
    openPortFromHome(w);
    if (HasFatalFailure()) return;

    // The Storm Petrels' transport on line 2: its detail, then Rob.
    ASSERT_TRUE(test::pressWhenReady(w, [&] { return test::at(*GuildNewPortPanel::panel(), "line_2/btn/btn"); }));
    ASSERT_TRUE(w.runUntil([] { return GuildNewPortIntroductionPanel::isOpen(); }, 10)) << portScreens();
    const auto before = json::parse(control.Get(("/control/state?uid=" + IODefines::instance().uid).c_str())->body);
    ASSERT_TRUE(test::pressWhenReady(w, [&] {
        return test::at(*GuildNewPortIntroductionPanel::panel(), "btn_rob/btn_red");
    }));

    // The first battle, against the leader's ship; the follower's waits for it.
    ASSERT_TRUE(w.runUntil([] { return test::sceneIs("BattleScene", "BattleUI") && BattleScene::current() &&
                                       !BattleScene::current()->units.empty(); },
                           20))
        << w.status();
    EXPECT_FALSE(GuildNewPortIntroductionPanel::isOpen()) << "the battle closes the transport's detail";
    EXPECT_EQ(test::battleType(), BattleTypes::BATTLE_TYPE_JTYS);
    // The line-up robs: against the leader's fleet, of its level 28 (three Smuggler Escorts).
    const auto sides = test::battleSides();
    EXPECT_EQ(sides.mine, test::kStandardLineUp);
    EXPECT_EQ(sides.enemyShips, (std::vector<int>{9003, 9003, 9003}));

    EXPECT_EQ(GuildTransportSystem::instance().nextBattle(), 2);
    test::hurryBattle();
    // The second battle follows, then the win screen.
    ASSERT_TRUE(w.runUntil([] { return GuildTransportSystem::instance().nextBattle() == 3; }, 90)) << w.status();
    ASSERT_TRUE(w.runUntil([] { return !battleover::openName().empty(); }, 90)) << w.status();
    EXPECT_EQ(battleover::openName(), "BattleOverPvpWinPanel");
    auto result = BattleOverPanel::panel();
    ASSERT_NE(result, nullptr);
    ASSERT_TRUE(test::press(result->layout->findPath("btn_ok").get()));

    // Back at the home port with the guild screen and the transport screen again.
    ASSERT_TRUE(w.runUntil([] { return test::sceneIs("BaseScene") && GuildNewPortPanel::isOpen(); }, 30)) << portScreens();
    EXPECT_TRUE(GuildNewPanel::isOpen());
    ASSERT_TRUE(w.runUntil([] { return test::settled(); }, 15)) << portScreens();
    EXPECT_TRUE(w.engine->touch().isEnabled());
    auto state = control.Get(("/control/state?uid=" + IODefines::instance().uid).c_str());
    ASSERT_TRUE(state);
    const auto s = json::parse(state->body);
    EXPECT_EQ(s["guildPort"]["robberycount"], 1);
    ASSERT_EQ(s["guildPort"]["records"].size(), 2u);
    EXPECT_EQ(s["guildPort"]["records"][0]["robname"], PlayerOptData::instance().getName());
    EXPECT_TRUE(s["guildPort"]["records"][0].value("win", false));
    EXPECT_EQ(devserver::world::playerFigure(s, "gold"), devserver::world::playerFigure(before, "gold") + 600)
        << "half the leader's gold, as the result screen shows it";
}
