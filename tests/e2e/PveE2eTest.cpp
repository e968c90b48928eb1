// The side modes and the task lists end to end against the devserver,
// headless: a visitor logs in and reaches the home port, opens oil-field
// defence, resets it (and gets the text of a refusal the test chose), reads
// the weekly oil-field ranking from the web side, and opens the daily tasks
// from the home port and claims one.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include <httplib.h>

#include "EnglishText.h"
#include "../app/client/AppWorld.h"
#include "E2eKit.h"
#include "TouchPress.h"
#include "DevServerProcess.h"
#include "app/client/KeelHaven.h"
#include "app/campaign/GuardSystem.h"
#include "app/login/LoginSystem.h"
#include "app/base/SceneSystem.h"
#include "app/shell/core/Alerts.h"
#include "app/models/GuardOptData.h"
#include "app/models/PlayerOptData.h"
#include "app/shell/utils/Config_LocaleText.h"
#include "app/campaign/DayMissionSystem.h"
#include "app/tables/CruiseTaskTables.h"
#include "app/base/SceneKit.h"
#include "app/campaign/screens/ActiveGamePanel.h"
#include "app/campaign/screens/DayMissionPanel.h"
#include "app/campaign/screens/GuardScreens.h"
#include "app/home/BaseUI.h"
#include "engine/Button.h"
#include "platform/KeyValueStore.h"
#include "engine/TouchDispatcher.h"
#include "TestPaths.h"

using namespace kh;
using nlohmann::json;

namespace {

struct PveRun {
    explicit PveRun(std::vector<std::string> serverArgs = {"--quiet"})
        : server(std::move(serverArgs)), world(true), control("127.0.0.1", server.port()) {
        world.settings(json{{"platform", {{"web", server.baseUrl() + "/"}, {"downloadUrl", server.url("/cdn/")}}},
                            {"update", {{"platform", ""}}},
                            {"io", {{"server_ip", "127.0.0.1"}, {"server_port", 1}, {"conectNet", false}, {"uid", ""}}}});
        // The task tables the daily task screen reads, packaged as plain text.
        std::filesystem::create_directories(world.app / "res" / "config");
        for (const char* table : {"everydayTaskReward.txt", "everydayTaskScoreGift.txt", "giftData.txt"})
            std::filesystem::copy_file(std::filesystem::path(kh::test::sourceDir()) / "res" / "config" / table,
                                       world.app / "res" / "config" / table);
        world.boot();
    }
    bool reachHomePort() {
        if (!world.runUntil([] { return KeelHaven::find() && KeelHaven::instance().starts() == 1; }, 10)) return false;
        // A fresh device is given the recommended server first.
        if (!world.runUntil([] { return platform::KeyValueStore::instance().getStringForKey(LoginSystem::REGION) == "2"; }, 10))
            return false;
        LoginSystem::instance().LoginRequest();
        return world.runUntil(
            [] {
                auto& scenes = SceneSystem::instance();
                return scenes.currentScene && scenes.currentScene->className() == "BaseScene";
            },
            20);
    }
    std::string lastToast() {
        const auto& t = Alerts::instance().toasts();
        return t.empty() ? std::string{} : t.back();
    }
    void tap(const std::string& path) {
        auto panel = GuardOilFieldPanel::panel();
        ASSERT_TRUE(panel);
        auto button = std::dynamic_pointer_cast<engine::Button>(panel->layout->findPath(path));
        ASSERT_TRUE(button) << path;
        // A touch on the button's centre, as the player gives it.
        engine::Rect r = button->getCascadeBoundingBox();
        world.engine->touch().touchBegan({r.getMidX(), r.getMidY()});
        world.engine->touch().touchEnded({r.getMidX(), r.getMidY()});
    }

    test::DevServerProcess server;
    test::AppWorld world;
    httplib::Client control;
};

}  // namespace

TEST(PveE2e, TheOilFieldOpensResetsAndShowsTheWeeksRanking) {
    // A level-30 commander of the server's world (the oil field opens from level 25 on).
    PveRun run({"--quiet", "--player-level", "30"});
    ASSERT_TRUE(run.reachHomePort()) << run.world.status();
    ASSERT_TRUE(run.world.runUntil([] { return PlayerOptData::instance().getLevel() == 30; }, 10));

    // The home port's PvE button opens the combat hub; a finger on its oil-field card.
    ASSERT_TRUE(test::pressWhenReady(run.world, [] { return BaseUIState::instance().screen->find("bottomRight", "btn_challenge/btn"); }));
    ASSERT_TRUE(run.world.runUntil([] { return ActiveGamePanel::isOpen(); }, 10)) << run.world.status();
    ASSERT_TRUE(run.world.runUntil([] { return test::settled(); }, 10)) << test::settled().message();
    ASSERT_TRUE(test::touchNode(test::at(*ActiveGamePanel::panel(), "cards/defence/btn_card")));
    ASSERT_TRUE(run.world.runUntil([] { return GuardOilFieldPanel::isOpen(); }, 10));
    ASSERT_TRUE(GuardOptData::instance().getGuardData());
    EXPECT_EQ(GuardOptData::instance().getGuardData()->data.maxstage(), 6);
    EXPECT_EQ(GuardOptData::instance().getGuardData()->resetTimes, 1);

    run.tap("btn_reset/btn_red");
    ASSERT_TRUE(run.world.runUntil([&] { return run.lastToast() == kh::test::english("panel_oilfiled_reset_0"); }, 10))
        << run.lastToast();

    // A refusal the test chose: no resets for a low VIP level.
    run.control.Post("/control/result?request=DceResetGuard&code=3");
    run.tap("btn_reset/btn_red");
    ASSERT_TRUE(run.world.runUntil([&] { return run.lastToast() == kh::test::english("panel_oil_txt_windword_5"); }, 10))
        << run.lastToast();

    // The weekly ranking of the web side, in rank order, and the own record.
    GuardSystem::instance().LoginRequest();
    ASSERT_TRUE(run.world.runUntil(
        [] { return GuardSystem::instance().getOilRankWeekList().size() == 3 && GuardSystem::instance().GetperserPersonData().first == 12; },
        10));
    EXPECT_EQ(GuardSystem::instance().getOilRankWeekList().front()[2], "Greywake");
    EXPECT_EQ(GuardSystem::instance().GetperserPersonData().second, 420);
}

TEST(PveE2e, TheHomePortOpensTheDailyTasksAndAClaimShowsItsReward) {
    PveRun run;
    ASSERT_TRUE(run.reachHomePort()) << run.world.status();
    // The home port's daily button.
    // Pressed once it takes a touch: the home port may still be opening over it.
    ASSERT_TRUE(test::pressWhenReady(run.world, [] { return BaseUIState::instance().screen->find("topLeft", "richang_btn/btn"); }));
    ASSERT_TRUE(run.world.runUntil([] { return DayMissionPanel::isOpen(); }, 10));
    auto panel = DayMissionPanel::panel();
    // Task 2 waits to be claimed and leads the list; task 3 is claimed.
    ASSERT_TRUE(DayMissionSystem::instance().Data);
    std::size_t tasks = 0;
    everydayTaskRewardDataLib::forEachRow([&](const everydayTaskRewardDataLib::Ptr&) { ++tasks; });
    EXPECT_EQ(DayMissionSystem::instance().Data->size(), tasks) << "one a task of the table";
    ASSERT_GE(panel->rows.size(), 3u);
    EXPECT_EQ(panel->rows[0], 2);
    EXPECT_EQ(panel->rows.back(), 3);
    EXPECT_EQ(DayMissionSystem::instance().score.value_or(0), 30);

    // A tap on the first row's claim button claims task 2; the reply's
    // reward is announced and the task data is asked for again.
    auto list = panel->layout->getChild("list");
    ASSERT_TRUE(list);
    const std::size_t before = Alerts::instance().toasts().size();
    ASSERT_TRUE(test::touchWhenReady(run.world, [&]() -> engine::Node* {
        if (list->getChildren().empty()) return nullptr;
        auto* row = dynamic_cast<LayoutNode*>(list->getChildren().front().get());
        return row ? row->findPath("btn/btn_red").get() : nullptr;
    })) << "the first row's claim button takes no touch";
    ASSERT_TRUE(run.world.runUntil([&] { return Alerts::instance().toasts().size() > before; }, 10));
    EXPECT_EQ(Alerts::instance().toasts().back().rfind(kh::test::english("panel_day_mission_wind_1"), 0), 0u)
        << Alerts::instance().toasts().back();
    json received = json::parse(run.control.Get("/control/received")->body);
    bool claimed = false;
    for (const auto& m : received)
        claimed = claimed || m.dump().find("DceGetTaskReward") != std::string::npos;
    EXPECT_TRUE(claimed) << received.dump();
}
