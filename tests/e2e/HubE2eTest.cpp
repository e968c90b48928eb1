// The combat-mode hub end to end against the devserver's standard world,
// headless: from the home port's PvE button to the hub and its ocean-cruise
// card, pressed through the engine's touch input as a player presses them,
// to the cruise screen on the island reply, with no wait or touch lock left.

#include <gtest/gtest.h>

#include <algorithm>

#include <httplib.h>

#include "../app/client/AppWorld.h"
#include "DevRun.h"
#include "DevServerProcess.h"
#include "E2eKit.h"
#include "app/base/SceneSystem.h"
#include "app/campaign/OceanCruiseSystem.h"
#include "app/campaign/screens/ActiveGamePanel.h"
#include "app/campaign/screens/OceanCruiseScreens.h"
#include "app/shell/core/LoadingFrame.h"
#include "app/models/PlayerOptData.h"
#include "app/home/BaseUI.h"
#include "engine/Engine.h"
#include "engine/TouchDispatcher.h"

using namespace kh;

namespace {

struct HubRun : test::DevRun {
    // Nothing waits on the screen and every touch reaches the game.
    static std::string leftUp() {
        std::string out;
        auto& frame = LoadingFrame::instance();
        if (frame.shown() != LoadingFrame::Kind::None) out += "loading frame; ";
        if (frame.cloudUp()) out += "cloud; ";
        auto& scenes = SceneSystem::instance();
        for (const auto& owner : scenes.lockOwners()) out += "touch lock of " + owner + "; ";
        return out;
    }
};

}  // namespace

TEST(HubE2e, ThePvEButtonOpensTheHubAndTheCruiseCardItsScreen) {
    HubRun run;
    auto& w = run.world;
    ASSERT_TRUE(w.runUntil([] { return SceneSystem::find() != nullptr && test::sceneIs("BaseScene", "BaseUI"); }, 20)) << w.status();
    ASSERT_TRUE(w.runUntil([] { return HubRun::leftUp().empty(); }, 10)) << HubRun::leftUp();
    PlayerOptData::instance().setLevel(140);

    auto* home = BaseUIState::instance().screen;
    ASSERT_NE(home, nullptr);
    ASSERT_TRUE(test::touchCentre(home->find("bottomRight", "btn_challenge/btn")));
    ASSERT_TRUE(w.runUntil([] { return ActiveGamePanel::isOpen(); }, 10)) << w.status();
    ASSERT_TRUE(w.runUntil([] { return HubRun::leftUp().empty(); }, 10)) << HubRun::leftUp();

    // Every side mode has its card; the cruise, open from level 11, comes first.
    auto hub = ActiveGamePanel::panel();
    std::vector<std::string> modes;
    for (const auto& c : hub->cards()) modes.push_back(c.card.key);
    for (const char* mode : {"cruise", "offshore", "raid", "leyte", "tower"})
        EXPECT_NE(std::find(modes.begin(), modes.end(), mode), modes.end()) << mode;
    ASSERT_EQ(modes.front(), "cruise");

    ASSERT_TRUE(test::touchCentre(test::at(*hub, "cards/cruise/btn_card")));
    ASSERT_TRUE(w.runUntil([] { return OceanCruisePanel::isOpen(); }, 10)) << w.status();
    EXPECT_TRUE(ActiveGamePanel::isOpen()) << "the hub stays beneath the mode";
    EXPECT_FALSE(test::received(run.control, "DceOceanCruisePortData").empty());
    ASSERT_TRUE(w.runUntil([] { return HubRun::leftUp().empty(); }, 10)) << HubRun::leftUp();
    EXPECT_TRUE(w.engine->touch().isEnabled());
}
