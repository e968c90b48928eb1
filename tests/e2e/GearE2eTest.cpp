// The captain screen end to end against the devserver, headless: after the
// login the command centre's call opens the captain screen on the captain
// data, the cards show the world's captains, an upgrade shows the raised
// level in the list, and a refused upgrade shows its text and changes nothing.

#include <gtest/gtest.h>

#include <httplib.h>

#include <filesystem>

#include "AppWorld.h"
#include "DevServerProcess.h"
#include "app/KeelHaven.h"
#include "app/game/controllers/JianZhangSystem.h"
#include "app/game/controllers/LoginSystem.h"
#include "app/game/controllers/SceneSystem.h"
#include "app/game/core/Alerts.h"
#include "app/game/models/JianZhangOptData.h"
#include "app/game/utils/Config_LocaleText.h"
#include "app/scenes/SceneKit.h"
#include "app/ui/panel/gear/JianzhangPanel.h"
#include "engine/Label.h"

using namespace kh;
using nlohmann::json;

namespace {

struct GearRun {
    GearRun() : server({"--quiet"}), world(true), control("127.0.0.1", server.port()) {
        world.settings(json{{"platform", {{"web", server.baseUrl() + "/"}, {"downloadUrl", server.url("/cdn/")}}},
                            {"update", {{"platform", ""}}},
                            {"io", {{"server_ip", "127.0.0.1"}, {"server_port", 1}, {"conectNet", false}, {"uid", ""}}}});
        // The build's enciphered data tables, so the cards show the captains' names.
        std::filesystem::copy(std::filesystem::path(KH_BINARY_DIR) / "package" / "res" / "config",
                              world.app / "res" / "config", std::filesystem::copy_options::recursive);
        world.boot();
    }
    // Logs in and waits for the home port.
    bool reachHomePort() {
        if (!world.runUntil([] { return KeelHaven::exists() && KeelHaven::instance().starts() == 1; }, 10)) return false;
        LoginSystem::instance().LoginRequest();
        return world.runUntil(
            [] {
                auto& scenes = SceneSystem::instance();
                return scenes.currentScene && scenes.currentScene->className() == "BaseScene";
            },
            20);
    }
    int levelOf(int captainId) {
        const auto* e = JianZhangOptData::instance().getDataById(captainId);
        return e ? e->serverData.upgradelevel() : -1;
    }
    // The level label of the card that shows the captain, or "".
    std::string cardLevel(const std::string& name) {
        auto p = JianzhangPanel::panel();
        if (!p) return {};
        for (int i = 1; i <= JianzhangPanel::kCardsPerPage; ++i) {
            auto* card = p->layout->getNode("item_" + std::to_string(i));
            auto n = card ? card->getChildAs<engine::Label>("txt_name") : nullptr;
            if (n && n->getString() == name) return card->getChildAs<engine::Label>("txt_level")->getString();
        }
        return {};
    }

    test::DevServerProcess server;
    test::AppWorld world;
    httplib::Client control;
};

}  // namespace

TEST(GearE2e, ACaptainUpgradeShowsInTheCaptainList) {
    GearRun run;
    auto& w = run.world;
    ASSERT_TRUE(run.reachHomePort()) << w.status();

    scenekit::port("JianZhangSystem.OpenPanelSocket");  // the command centre
    ASSERT_TRUE(w.runUntil([] { return JianzhangPanel::isOpen() && !JianZhangSystem::instance().Open; }, 10))
        << w.status();
    EXPECT_EQ(JianZhangOptData::instance().getDataList().size(), 6u);
    ASSERT_TRUE(JianZhangSystem::instance().pkgData.has_value());
    EXPECT_EQ(JianZhangSystem::instance().pkgData->hasexchangetimes(), 3);
    ASSERT_TRUE(w.runUntil([&] { return run.cardLevel("Admiral Hale") == "Lv.12"; }, 5));

    // A refused training (the server sends no record) shows its text and changes nothing.
    const json refusal = {{"request", "DceUpgradeCaptain"},
                          {"replies", {{{"message", "DseUpgradeCaptain"}, {"text", "id: 101 res: 2"}}}}};
    run.control.Post("/control/script", refusal.dump(), "application/json");
    std::size_t before = Alerts::instance().toasts().size();
    JianZhangSystem::instance().DceUpgradeCaptain(101, false);
    ASSERT_TRUE(w.runUntil([&] { return Alerts::instance().toasts().size() > before; }, 10));
    EXPECT_EQ(Alerts::instance().toasts().back(), Config_LocaleText::instance().lang("panel_jianzhang_upgrade_wind_2"));
    EXPECT_EQ(run.levelOf(101), 12);
    run.control.Get("/control/unscript");

    // The training succeeds: the pushed record raises the level on the card.
    before = Alerts::instance().toasts().size();
    JianZhangSystem::instance().DceUpgradeCaptain(101, false);
    ASSERT_TRUE(w.runUntil([&] { return run.levelOf(101) == 13 && Alerts::instance().toasts().size() > before; }, 10))
        << w.status();
    EXPECT_EQ(run.cardLevel("Admiral Hale"), "Lv.13");
    EXPECT_EQ(Alerts::instance().toasts().back(), Config_LocaleText::instance().lang("panel_jianzhang_upgrade_wind_0"));
}
