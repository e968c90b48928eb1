// The campaign drawn by the SDL2 backend (offscreen driver) with the
// placeholder art and the shipped tables: the campaign map with its head-up
// display after the cleared-stages reply, a campaign's stage screen, and a
// stage's sweep result, compared with committed references.
// KH_UPDATE_REFERENCE=1 rewrites the references.
#include <google/protobuf/text_format.h>

#include <gtest/gtest.h>

#include "SceneWorld.h"
#include "app/game/controllers/CampaignModules.h"
#include "app/game/controllers/MainWorldSystem.h"
#include "app/game/core/io/IODefines.h"
#include "app/game/events/EventDefines.h"
#include "app/game/library/ModelTableBindings.h"
#include "app/game/library/TableRegistry.h"
#include "app/game/managers/LibraryManager.h"
#include "app/ui/panel/campaign/BattleSweepResultPanel.h"
#include "engine/Director.h"
#include "platform/KeyValueStore.h"
#include "world.pb.h"

namespace kh::test {
namespace {

template <class M>
M parsed(const std::string& text) {
    M m;
    EXPECT_TRUE(google::protobuf::TextFormat::ParseFromString(text, &m)) << text;
    return m;
}

// The shipped tables, the store and the campaign's modules in the scene world.
void campaignModules(SceneWorld& w) {
    w.loadTexts();
    w.set.add<library::DataTables>();
    library::registerTables(LibraryManager::instance());
    bindModelTables(ModelTables::instance());
    w.set.add<platform::KeyValueStore>(w.tmp.path() / "store.db");
    w.set.add<IODefines>().uid = "1000001";
    addCampaignModules(w.set);
    MainWorldSystem::instance().init();
    w.setPlayer(20);
}

// The cleared stages and the day's records as the standard devserver world answers them.
void enterCampaign() {
    MainStageOptData::instance().processALLData(
        parsed<msg::DseStageList>("stage { stageID: 110101 todayCount: 1 star: 3 } "
                                  "stage { stageID: 110102 todayCount: 5 star: 2 } stage { stageID: 110103 star: 3 }")
            .stage());
    const auto last = parsed<msg::DseAllLastID>(
        "stagelist: [110103] stagedatalist { stageID: 110101 star: 3 } stagedatalist { stageID: 110102 star: 2 } "
        "stagedatalist { stageID: 110103 star: 3 } laststageid: 110103");
    EventManager::instance().dispatchGameEvent(EventDefines::MAINWORLD_ENTER, static_cast<const msg::DseAllLastID*>(&last));
}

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
        w->shoot(name);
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
    ASSERT_TRUE(w->called("MainWorldStageSelectNormalPanel.new(1)"));
    shoot("campaign_stage_panel");
}

TEST_F(CampaignScreenshot, AStagesSweepResult) {
    std::string fights;
    for (int i = 0; i < 3; ++i)
        fights += "battlelist { type: 1 result: 0 star: 3 gold: 200 exp: 100 droplist { droplist { type: 1 id: 1001 count: 2 } } } ";
    ASSERT_NE(BattleSweepResultPanel::open(parsed<msg::DseBattleStartBySweep>(fights)), nullptr);
    shoot("campaign_sweep_result");
}

}  // namespace
}  // namespace kh::test
