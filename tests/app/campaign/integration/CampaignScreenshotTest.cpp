// The campaign drawn by the SDL2 backend (offscreen driver) with the
// placeholder art and the shipped tables: the campaign map with its head-up
// display after the cleared-stages reply, a campaign's stage screen, a
// stage's sweep result and the area's chapter awards, compared with
// committed references.
// KH_UPDATE_REFERENCE=1 rewrites the references.
#include <gtest/gtest.h>

#include "CampaignSceneWorld.h"
#include "app/campaign/screens/BattleSweepResultPanel.h"
#include "app/campaign/screens/CampaignAwardScreens.h"
#include "engine/Director.h"
#include "app/campaign/screens/MainWorldStageSelectNormalPanel.h"

namespace kh::test {
namespace {

// The scene world on the offscreen SDL2 backend with the campaign entered.
class CampaignScreenshot : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        auto backend = SceneWorld::offscreen(error);
        if (!backend) GTEST_SKIP() << "no SDL2 window: " << error;
        w = std::make_unique<SceneWorld>(std::move(backend));
        campaignModules(*w);
        enterCampaign();
    }
    // A few frames, so that actions and panel animations settle.
    void shoot(const std::string& name) {
        w->run(0.2);
        w->shoot("campaign/data/" + name);
    }
    std::unique_ptr<SceneWorld> w;
};

TEST_F(CampaignScreenshot, TheCampaignMapAfterTheClearedStages) {
    ASSERT_EQ(w->scenes().currentScene->className(), "MainWorldCampaignScene");
    ASSERT_EQ(w->scenes().currentUI->className(), "MainWorldCampaignUI");
    shoot("campaign_map");
}

TEST_F(CampaignScreenshot, ACampaignsStageScreen) {
    MainWorldSystem::instance().IsOpenNormalStagePanel.set();
    MainWorldSystem::instance().openCampaignPanel(parsed<msg::DseStageList>(
        "type: 1 campaignID: 1 stage { stageID: 110101 todayCount: 1 star: 3 } "
        "stage { stageID: 110102 todayCount: 5 star: 2 } stage { stageID: 110103 star: 3 }"));
    ASSERT_TRUE(MainWorldStageSelectNormalPanel::isOpen());
    ASSERT_EQ(MainWorldStageSelectNormalPanel::panel()->campaignId(), 1);
    shoot("campaign_stage_panel");
}

TEST_F(CampaignScreenshot, AStagesSweepResult) {
    std::string fights;
    for (int i = 0; i < 3; ++i)
        fights += "battlelist { type: 1 result: 0 star: 3 gold: 200 exp: 100 droplist { droplist { type: 1 id: 1001 count: 2 } } } ";
    ASSERT_NE(BattleSweepResultPanel::open(parsed<msg::DseBattleStartBySweep>(fights)), nullptr);
    shoot("campaign_sweep_result");
}

TEST_F(CampaignScreenshot, TheAreasChapterAwardReadyToClaim) {
    MainStageOptData::instance().processALLData(
        parsed<msg::DseStageList>("stage { stageID: 110101 todayCount: 1 star: 3 } stage { stageID: 110103 star: 3 iftakenaward: 1 }")
            .stage());
    NormalStageRewardPanel::open(11);
    ASSERT_TRUE(NormalStageRewardPanel::isOpen());
    shoot("campaign_stage_reward");
}

}  // namespace
}  // namespace kh::test
