// The side modes end to end against the devserver, headless: a visitor logs
// in and reaches the home port, opens oil-field defence, resets it (and gets
// the text of a refusal the test chose), and reads the weekly oil-field
// ranking from the web side.

#include <gtest/gtest.h>

#include <httplib.h>

#include "AppWorld.h"
#include "DevServerProcess.h"
#include "app/KeelHaven.h"
#include "app/game/controllers/GuardSystem.h"
#include "app/game/controllers/LoginSystem.h"
#include "app/game/controllers/SceneSystem.h"
#include "app/game/core/Alerts.h"
#include "app/game/models/GuardOptData.h"
#include "app/game/utils/Config_LocaleText.h"
#include "app/ui/panel/pve/GuardScreens.h"
#include "engine/Button.h"
#include "platform/KeyValueStore.h"
#include "engine/TouchDispatcher.h"

using namespace kh;
using nlohmann::json;

namespace {

struct PveRun {
    PveRun() : server({"--quiet"}), world(true), control("127.0.0.1", server.port()) {
        world.settings(json{{"platform", {{"web", server.baseUrl() + "/"}, {"downloadUrl", server.url("/cdn/")}}},
                            {"update", {{"platform", ""}}},
                            {"io", {{"server_ip", "127.0.0.1"}, {"server_port", 1}, {"conectNet", false}, {"uid", ""}}}});
        world.boot();
    }
    bool reachHomePort() {
        if (!world.runUntil([] { return KeelHaven::exists() && KeelHaven::instance().starts() == 1; }, 10)) return false;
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
    PveRun run;
    ASSERT_TRUE(run.reachHomePort()) << run.world.status();
    auto& texts = Config_LocaleText::instance();

    // The oil field's entry (the road of the task and achievement jumps).
    GuardSystem::instance().enterOilField(false);
    ASSERT_TRUE(run.world.runUntil([] { return GuardOilFieldPanel::isOpen(); }, 10));
    ASSERT_TRUE(GuardOptData::instance().getGuardData());
    EXPECT_EQ(GuardOptData::instance().getGuardData()->data.maxstage(), 6);
    EXPECT_EQ(GuardOptData::instance().getGuardData()->resetTimes, 1);

    run.tap("btn_reset/btn_red");
    ASSERT_TRUE(run.world.runUntil([&] { return run.lastToast() == texts.lang("panel_oilfiled_reset_0"); }, 10))
        << run.lastToast();

    // A refusal the test chose: no resets for a low VIP level.
    run.control.Post("/control/result?request=DceResetGuard&code=3");
    run.tap("btn_reset/btn_red");
    ASSERT_TRUE(run.world.runUntil([&] { return run.lastToast() == texts.lang("panel_oil_txt_windword_5"); }, 10))
        << run.lastToast();

    // The weekly ranking of the web side, in rank order, and the own record.
    GuardSystem::instance().LoginRequest();
    ASSERT_TRUE(run.world.runUntil(
        [] { return GuardSystem::instance().getOilRankWeekList().size() == 3 && GuardSystem::instance().GetperserPersonData().first == 12; },
        10));
    EXPECT_EQ(GuardSystem::instance().getOilRankWeekList().front()[2], "Greywake");
    EXPECT_EQ(GuardSystem::instance().GetperserPersonData().second, 420);
}
