// What the player does stays done, end to end against the devserver's live
// world, from the home port by taps through the engine's touch input: a ship
// built in the shipyard is in the dock, a captain's upgrade raises that
// captain (and no other) on its card, and a claimed daily task shows as
// claimed when the task list comes back, a supply collection's gold shows on
// the home port's gold bar, and the captain shop's free draw is used once. No loading frame or touch lock is
// left up after each.

#include <gtest/gtest.h>

#include <httplib.h>

#include <filesystem>

#include "../app/client/AppWorld.h"
#include "DevServerProcess.h"
#include "E2eKit.h"
#include "EnglishText.h"
#include "GameServer.h"
#include "TestPaths.h"
#include "app/base/SceneSystem.h"
#include "app/campaign/DayMissionSystem.h"
#include "app/campaign/screens/ChengJiuPanel.h"
#include "app/campaign/screens/DayMissionPanel.h"
#include "app/campaign/screens/DayMissionTaskScreens.h"
#include "app/campaign/screens/OilSupplyPanel.h"
#include "app/client/KeelHaven.h"
#include "app/fleet/FleetKit.h"
#include "app/fleet/screens/DockPanel.h"
#include "app/fleet/JianZhangSystem.h"
#include "app/fleet/screens/CaptainShopRules.h"
#include "app/fleet/screens/JianZhangOpenPanels.h"
#include "app/fleet/screens/JianZhangShopPanel.h"
#include "app/fleet/screens/JianzhangPanel.h"
#include "app/fleet/screens/ShipyardPanel.h"
#include "app/fleet/screens/ShipyardShipGet.h"
#include "app/models/JianZhangOptData.h"
#include "app/models/PlayerOptData.h"
#include "app/models/ShipOptData.h"
#include "app/home/BaseUI.h"
#include "app/login/LoginSystem.h"
#include "engine/Label.h"
#include "platform/KeyValueStore.h"

using namespace kh;
using nlohmann::json;

namespace {

struct ProgressRun {
    // A commander of `level` (the captains' building opens at 50).
    explicit ProgressRun(int level = 60) : server({"--quiet"}), world(true), control("127.0.0.1", server.port()) {
        auto standard = devserver::standardWorld();
        devserver::setPlayerLevel(standard, level);
        control.Post("/control/state?uid=30001", standard["state"].dump(), "application/json");
        world.settings(json{{"platform", {{"web", server.baseUrl() + "/"}, {"downloadUrl", server.url("/cdn/")}}},
                            {"update", {{"platform", ""}}},
                            {"io", {{"server_ip", "127.0.0.1"}, {"server_port", 1}, {"conectNet", false}, {"uid", ""}}}});
        std::filesystem::copy(std::filesystem::path(kh::test::sourceDir()) / "res" / "config", world.app / "res" / "config",
                              std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
        world.boot();
    }
    // Logs in, waits for the home port and for nothing to be held.
    bool reachHomePort() {
        if (!world.runUntil([] { return KeelHaven::find() && KeelHaven::instance().starts() == 1; }, 10)) return false;
        if (!world.runUntil([] { return platform::KeyValueStore::instance().getStringForKey(LoginSystem::REGION) == "2"; }, 10))
            return false;
        LoginSystem::instance().LoginRequest();
        return world.runUntil([] { return test::atHomePort() && BaseUIState::instance().screen != nullptr; }, 20) &&
               world.runUntil([] { return static_cast<bool>(test::settled()); }, 15);
    }
    bool tapBuilding(int id) {
        const auto at = test::pressPointOf(id);
        if (!at) return false;
        test::tapAt(*at);
        return true;
    }
    // From the home port to the captain shop by touch: the captains' building,
    // its screen once the captain data is in, then its shop.
    ::testing::AssertionResult openCaptainShop() {
        if (!tapBuilding(BUILD_CENTER)) return ::testing::AssertionFailure() << "no captains' building";
        // The screen opens at once; the captain data (the shop's free draws) follows.
        if (!world.runUntil([] { return JianzhangPanel::isOpen() && JianZhangSystem::instance().pkgData.has_value() &&
                                        static_cast<bool>(test::settled()); }, 10))
            return ::testing::AssertionFailure() << world.status();
        if (!test::press(test::at(*JianzhangPanel::panel(), "btn_shop"))) return ::testing::AssertionFailure() << "no shop button";
        if (!world.runUntil([] { return JianZhangShopPanel::isOpen(); }, 5)) return ::testing::AssertionFailure() << world.status();
        return ::testing::AssertionSuccess();
    }

    test::DevServerProcess server;
    test::AppWorld world;
    httplib::Client control;
};

// The card of the dock's shown page that holds the ship, after turning pages.
engine::Node* dockCardOf(DockPanel& dock, const std::string& name) {
    for (int turn = 0; turn < 4; ++turn) {
        for (int i = 1; i <= 4; ++i)
            if (auto* card = test::at(dock, "cards/card_" + std::to_string(i)); card && test::shows(*card, name)) return card;
        if (!test::press(test::at(dock, "btn_next"))) break;
    }
    return nullptr;
}

int captainLevel(int id) {
    const auto* e = JianZhangOptData::instance().getDataById(id);
    return e ? e->serverData.upgradelevel() : -1;
}

}  // namespace

TEST(ProgressE2e, AShipBuiltInTheShipyardIsInTheDock) {
    ProgressRun run;
    auto& w = run.world;
    ASSERT_TRUE(run.reachHomePort()) << w.status();

    ASSERT_TRUE(run.tapBuilding(BUILD_SHIPFACTORY));
    ASSERT_TRUE(w.runUntil([] { return ShipyardPanel::isOpen(); }, 10)) << w.status();
    ASSERT_TRUE(test::press(test::at(*ShipyardPanel::panel(), "list/paper_1/btn_build")));
    ASSERT_TRUE(w.runUntil([] { return ShipOptData::instance().getShipDataByServerId("s-2001") != nullptr; }, 10)) << w.status();
    ASSERT_TRUE(w.runUntil([] { return !ShipyardShipGet::isOpen() && static_cast<bool>(test::settled()); }, 10)) << w.status();
    ASSERT_TRUE(test::press(test::at(*ShipyardPanel::panel(), "btn_close")));
    ASSERT_TRUE(w.runUntil([] { return !ShipyardPanel::isOpen(); }, 5));

    // The dock asks the server for the ships, which keeps the new one.
    ASSERT_TRUE(run.tapBuilding(BUILD_YARD));
    ASSERT_TRUE(w.runUntil([] { return DockPanel::isOpen() && static_cast<bool>(test::settled()); }, 10)) << w.status();
    ASSERT_FALSE(test::received(run.control, "DceShipList").empty());
    auto built = ShipOptData::instance().getShipDataByServerId("s-2001");
    ASSERT_NE(built, nullptr) << "the ship list after the build holds the new ship";
    EXPECT_NE(dockCardOf(*DockPanel::panel(), fleetui::shipName(*built)), nullptr) << "a card of the dock shows it";
    EXPECT_TRUE(test::settled());
}

TEST(ProgressE2e, ACaptainsUpgradeRaisesThatCaptainOnItsCard) {
    ProgressRun run;
    auto& w = run.world;
    ASSERT_TRUE(run.reachHomePort()) << w.status();

    ASSERT_TRUE(run.tapBuilding(BUILD_CENTER));
    // The screen opens at once; the captains and the captain data follow.
    ASSERT_TRUE(w.runUntil([] { return JianzhangPanel::isOpen() && JianZhangSystem::instance().pkgData.has_value() &&
                                       static_cast<bool>(test::settled()); }, 10)) << w.status();
    auto panel = JianzhangPanel::panel();
    // The second card's captain, not the first's.
    const auto& list = JianZhangOptData::instance().getDataList();
    ASSERT_GE(list.size(), 2u);
    const int first = list[0].serverData.id(), second = list[1].serverData.id();
    const int before = captainLevel(second), firstBefore = captainLevel(first);
    ASSERT_TRUE(test::press(test::at(*panel, "item_2/btn_upgrade")));
    ASSERT_TRUE(w.runUntil([&] { return captainLevel(second) == before + 1; }, 10)) << w.status();
    EXPECT_EQ(captainLevel(first), firstBefore) << "the first captain stays as it was";
    ASSERT_TRUE(w.runUntil([&] {
        auto* level = dynamic_cast<engine::Label*>(test::at(*JianzhangPanel::panel(), "item_2/txt_level"));
        return level && level->getString() == "Lv." + std::to_string(before + 1);
    }, 5)) << "the card shows the raised level";
    const auto sent = test::received(run.control, "DceUpgradeCaptain");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_NE(sent[0].find("id: " + std::to_string(second)), std::string::npos) << sent[0];
    ASSERT_TRUE(w.runUntil([] { return static_cast<bool>(test::settled()); }, 5));
}

TEST(ProgressE2e, AClaimedDailyTaskShowsClaimed) {
    ProgressRun run;
    auto& w = run.world;
    ASSERT_TRUE(run.reachHomePort()) << w.status();

    auto* home = BaseUIState::instance().screen;
    ASSERT_TRUE(test::press(home->find("topLeft", "richang_btn/btn")));
    ASSERT_TRUE(w.runUntil([] { return DayMissionPanel::isOpen() && static_cast<bool>(test::settled()); }, 10)) << w.status();
    auto panel = DayMissionPanel::panel();
    ASSERT_FALSE(panel->rows.empty());
    const int task = panel->rows.front();  // claimable tasks come first
    ASSERT_TRUE(DayMissionSystem::instance().taskClaimable(task));

    // A tap on the row claims it; the task list that comes back shows it claimed.
    const auto row = panel->list()->getItemAt(1);
    ASSERT_NE(row, nullptr);
    const auto box = row->view()->getCascadeBoundingBox();
    test::tapAt({box.origin.x + box.size.width / 2, box.origin.y + box.size.height / 2});
    ASSERT_TRUE(w.runUntil([&] { return !test::received(run.control, "DceGetTaskReward").empty(); }, 5)) << w.status();
    ASSERT_TRUE(w.runUntil([&] {
        const auto* t = DayMissionSystem::instance().task(task);
        return t && t->hasgetreward() && test::received(run.control, "DceTaskRewardData").size() >= 2;
    }, 10)) << w.status();
    EXPECT_FALSE(DayMissionSystem::instance().taskClaimable(task));
    panel = DayMissionPanel::panel();
    ASSERT_NE(panel, nullptr);
    EXPECT_NE(panel->rows.front(), task) << "the claimed row moves behind the ones still to claim";

    // Switching tabs keeps the task centre's other tabs: daily, challenge,
    // achievements, and back to daily.
    ASSERT_TRUE(test::press(test::at(*panel, "btn_tab_2/btn")));
    ASSERT_TRUE(w.runUntil([] { return DayMissionTiaoZhanPanel::isOpen() && !DayMissionPanel::isOpen(); }, 5));
    ASSERT_TRUE(test::press(test::at(*DayMissionTiaoZhanPanel::panel(), "btn_tab_3/btn")));
    ASSERT_TRUE(w.runUntil([] { return ChengJiuPanel::isOpen() && !DayMissionTiaoZhanPanel::isOpen(); }, 5));
    ASSERT_TRUE(test::press(test::at(*ChengJiuPanel::panel(), "btn_tab_1/btn")));
    ASSERT_TRUE(w.runUntil([] { return DayMissionPanel::isOpen() && !ChengJiuPanel::isOpen(); }, 5));
    EXPECT_TRUE(w.runUntil([] { return static_cast<bool>(test::settled()); }, 5));
}

TEST(ProgressE2e, ASupplyCollectionRaisesTheGoldBar) {
    ProgressRun run;
    auto& w = run.world;
    ASSERT_TRUE(run.reachHomePort()) << w.status();
    auto* home = BaseUIState::instance().screen;
    auto gold = [home] {
        auto* l = dynamic_cast<engine::Label*>(home->find("topLeft", "txt_gold"));
        return l ? l->getString() : std::string();
    };
    ASSERT_TRUE(w.runUntil([&] { return gold() == "1250K"; }, 5)) << gold();

    ASSERT_TRUE(test::press(home->find("topLeft", "gold_btn")));
    ASSERT_TRUE(w.runUntil([] { return OilSupplyPanel::isOpen(); }, 5)) << w.status();
    ASSERT_TRUE(test::press(test::at(*OilSupplyPanel::panel(), "btn_supply")));
    // The record the server pushes carries the 40,000 gold; the bar follows within its second.
    ASSERT_TRUE(w.runUntil([&] { return gold() == "1290K"; }, 5)) << gold();
    EXPECT_EQ(PlayerOptData::instance().getCentergoldcount(), 5);
    auto* stored = dynamic_cast<engine::Label*>(test::at(*OilSupplyPanel::panel(), "txt_supply"));
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->getString(), "5") << "the supply screen shows the collections left";
    EXPECT_TRUE(w.runUntil([] { return static_cast<bool>(test::settled()); }, 5));
}

// A captain drawn that the commander holds already: its result card reads
// the pieces it turned into, and the server's account holds that many more
// of them. The free junior draw brings Captain 103, held.
TEST(ProgressE2e, ACaptainDrawnAgainReadsAndGivesItsPieces) {
    ProgressRun run;
    auto& w = run.world;
    ASSERT_TRUE(run.reachHomePort()) << w.status();
    ASSERT_TRUE(run.openCaptainShop());
    const auto pieces = [](const json& s) {
        for (const auto& p : s.value("/gear/captainPieces/captainpiecelist"_json_pointer, json::array()))
            if (p.value("id", 0) == 2103) return p.value("count", 0LL);
        return 0LL;
    };
    auto state = [&] {
        auto got = run.control.Get("/control/state?uid=30001");
        return got && got->status == 200 ? json::parse(got->body) : json{};
    };
    const auto before = state();
    ASSERT_TRUE(test::press(test::at(*JianZhangShopPanel::panel(), "kind_1/btn_one")));
    ASSERT_TRUE(w.runUntil([] { return JianZhangOpenOnePanel::isOpen() && static_cast<bool>(test::settled()); }, 10)) << w.status();
    auto* have = dynamic_cast<engine::Label*>(test::at(*JianZhangOpenOnePanel::panel(), "item_1/txt_have"));
    ASSERT_NE(have, nullptr);
    const long long gained = pieces(state()) - pieces(before);
    EXPECT_EQ(gained, 40) << "captainData.txt: 103 turns into 40 of piece 2103";
    EXPECT_EQ(have->getString(), test::english("panel_jianzhang_open_owned",
                                               {test::english("Config_captainPieceData_1_2103") + " x" + std::to_string(gained)}));
}

TEST(ProgressE2e, TheFreeRecruitIsUsedOnce) {
    ProgressRun run;
    auto& w = run.world;
    ASSERT_TRUE(run.reachHomePort()) << w.status();
    ASSERT_TRUE(run.openCaptainShop());
    ASSERT_EQ(captainshop::freeIn(captainshop::kJunior), 0) << "the junior draw is free";
    const std::string freeNow = captainshop::costText(captainshop::kJunior, 1);

    ASSERT_TRUE(test::press(test::at(*JianZhangShopPanel::panel(), "kind_1/btn_one")));
    ASSERT_TRUE(w.runUntil([] { return captainshop::freeIn(captainshop::kJunior).value_or(0) > 0; }, 10))
        << "the captain data after the draw starts the free draw's clock";
    EXPECT_NE(captainshop::costText(captainshop::kJunior, 1), freeNow) << "the next draw is no longer offered free";
    const auto sent = test::received(run.control, "DceRecruitCaptain");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_TRUE(w.runUntil([] { return static_cast<bool>(test::settled()); }, 5));
}
