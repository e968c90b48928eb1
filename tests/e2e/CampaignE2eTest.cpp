// The campaign end to end against the devserver's standard world, headless:
// from the home port's campaign button to the campaign map, a campaign's
// stage screen, the fight of a stage and the stars its battle reply brings.

#include <gtest/gtest.h>

#include <filesystem>

#include <httplib.h>

#include "AppWorld.h"
#include "DevServerProcess.h"
#include "app/KeelHaven.h"
#include "app/game/controllers/MainWorldSystem.h"
#include "app/game/controllers/SceneSystem.h"
#include "app/game/controllers/UnlockSystem.h"
#include "app/scenes/MainWorldCampaignScene.h"
#include "app/scenes/ui/BaseUI.h"
#include "app/ui/panel/campaign/MainWorldStageSelectNormalPanel.h"
#include "engine/Button.h"

using namespace kh;
using nlohmann::json;

namespace {

// Presses a button through its own touch handling.
bool press(engine::Node* node) {
    auto* b = dynamic_cast<engine::Button*>(node);
    if (!b) return false;
    const engine::Vec2 p = b->convertToWorldSpace({b->getContentSize().width / 2, b->getContentSize().height / 2});
    if (!b->onTouchBegan(p)) return false;
    b->onTouchEnded(p);
    return true;
}

bool sceneIs(const std::string& scene, const std::string& ui) {
    auto& s = SceneSystem::instance();
    return s.currentScene && s.currentScene->className() == scene && s.currentUI && s.currentUI->className() == ui;
}

struct CampaignRun {
    CampaignRun() : server({"--quiet"}), world(true), control("127.0.0.1", server.port()) {
        // The packaged config tables (enciphered with the build's development key).
        std::filesystem::copy(std::filesystem::path(KH_BINARY_DIR) / "package" / "res" / "config", world.app / "res" / "config",
                              std::filesystem::copy_options::recursive);
        world.settings(test::directConnect(server));
        world.boot();
    }
    // The text forms of the requests the server received under a name.
    std::vector<std::string> received(const std::string& name) {
        std::vector<std::string> out;
        auto r = control.Get("/control/received");
        const json all = r ? json::parse(r->body, nullptr, false) : json::array();
        for (const auto& m : all)
            if (m.value("name", "") == name) out.push_back(m.value("text", ""));
        return out;
    }

    test::DevServerProcess server;
    test::AppWorld world;
    httplib::Client control;
};

}  // namespace

TEST(CampaignE2e, FromTheHomePortToAStageFightAndItsStars) {
    CampaignRun run;
    auto& w = run.world;
    ASSERT_TRUE(w.runUntil([] { return SceneSystem::exists() && sceneIs("BaseScene", "BaseUI"); }, 20)) << w.status();

    // The home port's campaign button: the cleared stages build the map.
    auto* home = BaseUIState::instance().screen;
    ASSERT_NE(home, nullptr);
    ASSERT_TRUE(press(home->find("bottomRight", "btn_campaign/btn_campaign")));
    ASSERT_TRUE(w.runUntil([] { return sceneIs("MainWorldCampaignScene", "MainWorldCampaignUI"); }, 10)) << w.status();
    auto& campaign = MainWorldSystem::instance();
    EXPECT_EQ(campaign.getLastStagaID(), 110103);
    EXPECT_EQ(campaign.getCurrentCampaign(), 2);
    EXPECT_EQ(campaign.getLookArea(), 11);
    EXPECT_FALSE(run.received("DceAllLastID").empty());

    // A tap on the first campaign opens its stages.
    auto* map = dynamic_cast<MainWorldCampaignScene*>(SceneSystem::instance().currentScene.get());
    ASSERT_NE(map, nullptr);
    w.advance(0.1);
    ASSERT_TRUE(press(map->elements->getChildByName("icon_1")));
    ASSERT_TRUE(w.runUntil([] { return MainWorldStageSelectNormalPanel::isOpen(); }, 10)) << w.status();
    auto panel = MainWorldStageSelectNormalPanel::panel();
    EXPECT_EQ(panel->campaignId(), 1);
    EXPECT_EQ(panel->selected(), 110103);  // the stage of the day with fights left

    // The fight: the battle request names the stage, and its reply brings the stars.
    const json battle = {{"request", "DceBattleStart type=1"},
                         {"replies",
                          {{{"message", "DseBattleStart"},
                            {"text", "type: 1 result: 0 targetID: \"110103\" star: 3 gold: 200 exp: 100 "
                                     "atkTac { uid: \"10001\" shiplist { id: \"1\" hp: 100 maxhp: 100 } } "
                                     "defTac { uid: \"npc\" shiplist { id: \"2\" hp: 100 maxhp: 100 } }"}}}}};
    ASSERT_TRUE(run.control.Post("/control/script", battle.dump(), "application/json"));
    ASSERT_TRUE(press(panel->layout->findPath("btn_fight/btn").get()));
    ASSERT_TRUE(w.runUntil([&] { return !run.received("DceBattleStart").empty(); }, 10)) << w.status();
    EXPECT_NE(run.received("DceBattleStart").front().find("110103"), std::string::npos);
    ASSERT_TRUE(w.runUntil([&] { return campaign.newStar == 3; }, 10)) << w.status();
    EXPECT_EQ(campaign.getNormalStageData(), 110103);
    EXPECT_EQ(campaign.oldStar, 3);
    EXPECT_TRUE(UnlockSystem::instance().BattleWin);
}
