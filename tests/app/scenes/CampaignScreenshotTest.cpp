// The campaign drawn by the SDL2 backend (offscreen driver) with the
// placeholder art and the shipped tables: the campaign map with its head-up
// display after the cleared-stages reply, a campaign's stage screen, and a
// stage's sweep result, compared with committed references.
// KH_UPDATE_REFERENCE=1 rewrites the references.
#include <google/protobuf/text_format.h>

#include <gtest/gtest.h>

#include "SceneWorld.h"
#include "ScreenshotCompare.h"
#include "app/game/controllers/CampaignModules.h"
#include "app/game/controllers/MainWorldSystem.h"
#include "app/game/core/io/IODefines.h"
#include "app/game/events/EventDefines.h"
#include "app/game/library/ModelTableBindings.h"
#include "app/game/library/TableRegistry.h"
#include "app/game/managers/LibraryManager.h"
#include "app/ui/panel/campaign/BattleSweepResultPanel.h"
#include "engine/Director.h"
#include "engine/Sdl2Backend.h"
#include "platform/KeyValueStore.h"
#include "world.pb.h"

namespace kh::test {
namespace {

std::unique_ptr<engine::Backend> offscreen(std::string& error) {
    engine::Sdl2Options opts;
    opts.hidden = true;
    opts.audio = false;
    return engine::Sdl2Backend::create(opts, error);
}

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

void shoot(SceneWorld& w, const std::string& name) {
    w.run(0.2);
    const std::string shot = (w.tmp.path() / (name + ".png")).string();
    w.engine->director().requestScreenshot(shot);
    w.frame();
    ASSERT_TRUE(w.engine->director().lastScreenshotOk());
    compareWithReference(shot, std::string(KH_SOURCE_DIR) + "/tests/app/scenes/data/" + name + ".png");
}

TEST(CampaignScreenshot, TheCampaignMapAfterTheClearedStages) {
    std::string error;
    auto backend = offscreen(error);
    if (!backend) GTEST_SKIP() << "no SDL2 window: " << error;
    SceneWorld w(std::move(backend));
    campaignModules(w);
    enterCampaign();
    ASSERT_EQ(w.scenes().currentScene->className(), "MainWorldCampaignScene");
    ASSERT_EQ(w.scenes().currentUI->className(), "MainWorldCampaignUI");
    shoot(w, "campaign_map");
}

TEST(CampaignScreenshot, ACampaignsStageScreen) {
    std::string error;
    auto backend = offscreen(error);
    if (!backend) GTEST_SKIP() << "no SDL2 window: " << error;
    SceneWorld w(std::move(backend));
    campaignModules(w);
    enterCampaign();
    MainWorldSystem::instance().IsOpenNormalStagePanel.set();
    MainWorldSystem::instance().openCampaignPanel(parsed<msg::DseStageList>(
        "type: 1 campaignID: 1 stage { stageID: 110101 todayCount: 1 star: 3 } "
        "stage { stageID: 110102 todayCount: 5 star: 2 } stage { stageID: 110103 star: 3 }"));
    ASSERT_TRUE(w.called("MainWorldStageSelectNormalPanel.new(1)"));
    shoot(w, "campaign_stage_panel");
}

TEST(CampaignScreenshot, AStagesSweepResult) {
    std::string error;
    auto backend = offscreen(error);
    if (!backend) GTEST_SKIP() << "no SDL2 window: " << error;
    SceneWorld w(std::move(backend));
    campaignModules(w);
    enterCampaign();
    std::string fights;
    for (int i = 0; i < 3; ++i)
        fights += "battlelist { type: 1 result: 0 star: 3 gold: 200 exp: 100 droplist { droplist { type: 1 id: 1001 count: 2 } } } ";
    ASSERT_NE(BattleSweepResultPanel::open(parsed<msg::DseBattleStartBySweep>(fights)), nullptr);
    shoot(w, "campaign_sweep_result");
}

}  // namespace
}  // namespace kh::test
