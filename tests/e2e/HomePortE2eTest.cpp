// The home port end to end against the devserver, headless, with every
// button pressed through the engine's touch dispatcher (a new commander of
// level 1 comes through the first-start demo: DemoE2eTest): a new military
// rank draws its pictures, and nothing there the missing-picture mark;
// the activity button's wait ends with the
// activity data; the gold button opens the supply centre; the campaign
// map's ranking button opens the ranking. No loading frame or touch lock is
// left up afterwards.

#include <gtest/gtest.h>

#include <httplib.h>

#include "../app/client/AppWorld.h"
#include "DevRun.h"
#include "DevServerProcess.h"
#include "E2eKit.h"
#include "app/activities/screens/ActivityPanel.h"
#include "app/base/CanUseSystem.h"
#include "app/base/SceneSystem.h"
#include "app/campaign/screens/MainWorldCampaignUI.h"
#include "app/campaign/screens/OilSupplyPanel.h"
#include "app/campaign/screens/QuizScreens.h"
#include "app/fleet/screens/MilitaryPanel.h"
#include "app/shell/core/LoadingFrame.h"
#include "app/models/PlayerOptData.h"
#include "app/home/BaseUI.h"
#include "app/services/screens/SystemSetingPanel.h"
#include "engine/Button.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TouchDispatcher.h"

using namespace kh;

namespace {

struct HomeRun : test::DevRun {
    using DevRun::DevRun;
    // A tap at the node's centre through the touch dispatcher, as a finger
    // gives it, once such a touch reaches the node; false when it never does.
    bool tap(engine::Node* node) {
        if (node == nullptr) return false;
        const engine::Vec2 p = test::centreOf(*node);
        if (!world.runUntil([&] { return test::takesTouchAt(node, p); }, 10)) return false;
        auto& touch = world.engine->touch();
        touch.touchBegan(p);
        touch.touchEnded(p);
        return true;
    }
    bool settled() {
        return LoadingFrame::instance().shown() == LoadingFrame::Kind::None && !LoadingFrame::instance().cloudUp() &&
               SceneSystem::instance().lockOwners().empty();
    }
    std::string state() {
        std::string locks;
        for (const auto& o : SceneSystem::instance().lockOwners()) locks += o + " ";
        return world.status() + " locks: " + locks + " frame: " +
               std::to_string(static_cast<int>(LoadingFrame::instance().shown()));
    }
};

bool atHome() { return SceneSystem::find() != nullptr && test::sceneIs("BaseScene", "BaseUI"); }

// The path of a node from the scene down, by the names it has.
std::string pathOf(const engine::Node& n) {
    std::string path = n.getName().empty() ? "?" : n.getName();
    for (const engine::Node* p = n.getParent(); p && p->getParent(); p = p->getParent())
        path = (p->getName().empty() ? "?" : p->getName()) + "/" + path;
    return path;
}

// The shown pictures below `n` that draw the missing-picture mark (the frame
// an image whose frame the atlases lack is given): a button wearing that
// frame as its own picture is a close button, not a mark.
void missingPictures(const engine::Node& n, const engine::SpriteFrame* mark, std::vector<std::string>& out) {
    if (!n.isVisible()) return;
    if (auto* s = dynamic_cast<const engine::Sprite*>(&n);
        s && s->getSpriteFrame().get() == mark && !dynamic_cast<const engine::Button*>(n.getParent()))
        out.push_back(pathOf(n));
    for (const auto& c : n.getChildren()) missingPictures(*c, mark, out);
}

}  // namespace

TEST(HomePortE2e, TheHomePortButtonsEndTheirWaits) {
    // The account's military rank on the server, which the login's record carries.
    HomeRun run([](nlohmann::json& s) { s["player"]["militaryranktype"] = 12; });
    auto& w = run.world;
    ASSERT_TRUE(w.runUntil(atHome, 20)) << run.state();
    ASSERT_TRUE(w.runUntil([&] { return run.settled(); }, 15)) << run.state();
    auto* home = BaseUIState::instance().screen;
    ASSERT_NE(home, nullptr);

    // The server's military rank draws the pictures of its row.
    EXPECT_EQ(PlayerOptData::instance().getMilitaryranktype(), 12);
    EXPECT_FALSE(home->find("topLeft", "military")->getChildren().empty());
    EXPECT_FALSE(home->find("topLeft", "btn_junxian/txt_name")->getChildren().empty());
    // Nothing at the home port draws the missing-picture mark, the rank's pictures included.
    const auto mark = w.engine->frames().getSpriteFrameByName("Close-button_03.png");
    ASSERT_NE(mark, nullptr) << "the missing-picture mark is in the development atlas";
    std::vector<std::string> missing;
    missingPictures(*w.engine->director().getRunningScene(), mark.get(), missing);
    EXPECT_EQ(missing, std::vector<std::string>{});

    // The activity button waits for the activity data, which the server answers.
    ASSERT_TRUE(run.tap(home->find("bottomRight", "btn_huodong/btn")));
    ASSERT_TRUE(w.runUntil([&] { return !test::received(run.control, "DceActivityData").empty(); }, 10)) << run.state();
    ASSERT_TRUE(w.runUntil([] { return CanUseSystem::instance().getActivityData() != nullptr; }, 10)) << run.state();
    EXPECT_TRUE(w.runUntil([&] { return run.settled(); }, 5)) << run.state();
    // It opens the welfare window, whose close button brings the home port back.
    ASSERT_TRUE(ActivityPanel::isOpen()) << run.state();
    ASSERT_TRUE(run.tap(ActivityPanel::panel()->layout->findPath("btn_close").get()));
    EXPECT_FALSE(ActivityPanel::isOpen());

    // The settings button opens the settings, whose music switch turns the music off.
    ASSERT_TRUE(run.tap(home->find("bottomRight", "config_btn/btn")));
    ASSERT_TRUE(w.runUntil([] { return SystemSetingPanel::isOpen(); }, 5)) << run.state();
    ASSERT_TRUE(run.tap(SystemSetingPanel::panel()->layout->findPath("btn_music").get()));
    EXPECT_FALSE(SystemSetingPanel::getbgVolume());
    ASSERT_TRUE(run.tap(SystemSetingPanel::panel()->layout->findPath("btn_music").get()));
    EXPECT_TRUE(SystemSetingPanel::getbgVolume());
    ASSERT_TRUE(run.tap(SystemSetingPanel::panel()->layout->findPath("btn_close").get()));
    EXPECT_FALSE(SystemSetingPanel::isOpen());
    EXPECT_TRUE(run.settled()) << run.state();

    // The gold button opens the supply centre.
    ASSERT_TRUE(run.tap(home->find("topLeft", "gold_btn")));
    ASSERT_TRUE(w.runUntil([] { return OilSupplyPanel::isOpen(); }, 5)) << run.state();
    EXPECT_TRUE(run.settled()) << run.state();
    OilSupplyPanel::panel()->closePanel();

    // The campaign map's ranking button opens the campaign ranking.
    ASSERT_TRUE(run.tap(home->find("bottomRight", "btn_campaign/btn_campaign")));
    ASSERT_TRUE(w.runUntil([] { return test::sceneIs("MainWorldCampaignScene", "MainWorldCampaignUI"); }, 10))
        << run.state();
    ASSERT_TRUE(w.runUntil([&] { return run.settled(); }, 15)) << run.state();
    auto* ui = dynamic_cast<MainWorldCampaignUI*>(SceneSystem::instance().currentUI.get());
    ASSERT_NE(ui, nullptr);
    ASSERT_TRUE(run.tap(ui->root()->findPath("bottom/btn_rank").get()));
    ASSERT_TRUE(w.runUntil([] { return MainWorldRankPanel::isOpen(); }, 10)) << run.state();
    EXPECT_TRUE(w.runUntil([&] { return run.settled(); }, 5)) << run.state();
}

// A commander of the server's world starts at the lowest rank: the rank area
// opens the rank screen, which names the next rank and what it costs, and the
// server holds the same rank.
TEST(HomePortE2e, ACommanderOfTheWorldReadsTheNextRankAndItsCost) {
    HomeRun run;
    auto& w = run.world;
    ASSERT_TRUE(run.homeSettled()) << run.state();
    ASSERT_TRUE(run.tap(BaseUIState::instance().screen->find("topLeft", "trans")));
    ASSERT_TRUE(w.runUntil([] { return MilitaryPanel::isOpen(); }, 10)) << run.state();
    ASSERT_TRUE(w.runUntil([&] { return !test::received(run.control, "DceMilitaryRankInfo").empty(); }, 10)) << run.state();
    auto* root = MilitaryPanel::panel()->layout.get();
    for (const auto& [at, text] : {std::pair{"txt_next", "Next: Lieutenant"}, std::pair{"txt_honour", "Honour 0 / 100"},
                                   std::pair{"txt_gold", "Gold 1250000 / 1000"}}) {
        auto* node = root->findPath(at).get();
        ASSERT_NE(node, nullptr) << at;
        EXPECT_TRUE(test::shows(*node, text)) << at << " should read " << text;
    }
    EXPECT_EQ(run.DevRun::state()["player"].value("militaryranktype", -1), 10);
}
