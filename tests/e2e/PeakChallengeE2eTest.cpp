// The peak challenge end to end against the devserver's standard world,
// headless: from the home port's PvP button to the combat-mode hub and its
// peak-challenge card, pressed through the engine's touch input; with this
// week's results out (the world's state), the contest's main screen opens on
// its results page whatever the weekday, and its ranking button brings the
// ranking, with no wait or touch lock left.

#include <gtest/gtest.h>

#include <httplib.h>

#include "AppWorld.h"
#include "DevServerProcess.h"
#include "E2eKit.h"
#include "app/base/SceneSystem.h"
#include "app/campaign/screens/ActiveGamePanel.h"
#include "app/contests/DianFengTiaoZhanSystem.h"
#include "app/contests/screens/DianFengScreens.h"
#include "app/game/core/io/IODefines.h"
#include "app/game/core/LoadingFrame.h"
#include "app/game/models/PlayerOptData.h"
#include "app/home/BaseUI.h"
#include "engine/Engine.h"
#include "engine/TouchDispatcher.h"

using namespace kh;

namespace {

bool peakTouch(test::AppWorld& w, engine::Node* node) {
    if (node == nullptr || !node->isVisible()) return false;
    const engine::Rect r = node->getCascadeBoundingBox();
    w.engine->touch().touchBegan({r.getMidX(), r.getMidY()});
    w.engine->touch().touchEnded({r.getMidX(), r.getMidY()});
    return true;
}

std::string peakLeftUp() {
    std::string out;
    auto& frame = LoadingFrame::instance();
    if (frame.shown() != LoadingFrame::Kind::None) out += "loading frame; ";
    if (frame.cloudUp()) out += "cloud; ";
    for (const auto& owner : SceneSystem::instance().lockOwners()) out += "touch lock of " + owner + "; ";
    return out;
}

}  // namespace

TEST(PeakChallengeE2e, TheHubCardOpensTheResultsAndTheRanking) {
    test::DevServerProcess server({"--quiet"});
    test::AppWorld w(true);
    httplib::Client control("127.0.0.1", server.port());
    w.settings(test::directConnect(server));
    w.packageTables();
    w.boot();
    ASSERT_TRUE(w.runUntil([] { return SceneSystem::exists() && test::sceneIs("BaseScene", "BaseUI"); }, 20)) << w.status();
    ASSERT_TRUE(w.runUntil([] { return peakLeftUp().empty(); }, 10)) << peakLeftUp();
    PlayerOptData::instance().setLevel(60);
    // This week's results are out and the commander leads a team.
    auto state = nlohmann::json::parse(control.Get("/control/state?uid=" + IODefines::instance().uid)->body);
    state["peak"]["results"] = true;
    state["peak"]["team"] = true;
    ASSERT_TRUE(control.Post("/control/state?uid=" + IODefines::instance().uid, state.dump(), "application/json"));

    auto* home = BaseUIState::instance().screen;
    ASSERT_NE(home, nullptr);
    ASSERT_TRUE(peakTouch(w, home->find("bottomRight", "btn_ship/btn")));
    ASSERT_TRUE(w.runUntil([] { return ActiveGamePanel::isOpen(); }, 10)) << w.status();
    ASSERT_TRUE(w.runUntil([] { return peakLeftUp().empty(); }, 10)) << peakLeftUp();
    w.advance(0.1);
    ASSERT_TRUE(peakTouch(w, test::at(*ActiveGamePanel::panel(), "cards/dianfengtiaozhan/btn_card")));
    ASSERT_TRUE(w.runUntil([] { return DianFengTiaozhanPanel::isOpen(); }, 10)) << w.status();
    EXPECT_EQ(DianFengTiaoZhanSystem::instance().GetPanelType(), 3);
    EXPECT_FALSE(test::received(control, "DceTeamOperation").empty());
    ASSERT_TRUE(w.runUntil([] { return peakLeftUp().empty(); }, 10)) << peakLeftUp();

    w.advance(0.1);
    ASSERT_TRUE(peakTouch(w, test::at(*DianFengTiaozhanPanel::panel(), "btn_rank")));
    ASSERT_TRUE(w.runUntil([] { return DianFengTiaozhanRankPanel::isOpen(); }, 10)) << w.status();
    ASSERT_TRUE(DianFengTiaoZhanSystem::instance().RankInfoData.has());
    EXPECT_EQ(DianFengTiaoZhanSystem::instance().RankInfoData->rankdata_size(), 5);
    ASSERT_TRUE(w.runUntil([] { return peakLeftUp().empty(); }, 10)) << peakLeftUp();
    EXPECT_TRUE(w.engine->touch().isEnabled());
}
