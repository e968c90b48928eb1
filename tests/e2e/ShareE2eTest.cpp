// The share rewards end to end against the devserver, headless, on a build of
// the share channel: the activity bar lists the share while the first share
// waits, its screen's share button claims the reward (the gems it names),
// the server keeps the share made, and the card goes to the share helper
// (which the desktop does not have, as the player is told).

#include <gtest/gtest.h>

#include "ActivityBarRun.h"
#include "DevRun.h"
#include "E2eKit.h"
#include "app/login/FenXiangSystem.h"
#include "app/login/screens/SharePanel.h"
#include "app/shell/core/StartupGlobals.h"
#include "app/base/CanUseSystem.h"
#include "app/home/BaseUI.h"
#include "app/models/PlayerOptData.h"
#include "app/kit/BasePanel.h"

using namespace kh;
using nlohmann::json;


TEST(ShareE2e, TheBarsShareScreenClaimsTheFirstShareAndTheServerKeepsIt) {
    test::DevRun run([](json& state) {
        state["switches"]["rows"] = json::array(
            {{{"id", FenXiangSystem::kShareModel}, {"enable", true}, {"start", 0}, {"end", 2147483647}, {"para", "1|1|1|1|1"}}});
        state["player"]["level"] = 30;
    });
    ASSERT_TRUE(run.seeded);
    auto& w = run.world;
    ASSERT_TRUE(run.homeSettled()) << w.status();
    // The share channel's build (its login channel is a build setting).
    StartupGlobals::instance().LOGIN_CHANNEL = 44;

    // The bar asks for the activity data (which shares are made) when it
    // lists its entries; the share is listed once it has come.
    const long long gems = run.state()["player"].value("cash", 0LL);
    ASSERT_TRUE(run.tapActivityEntry(SharePanel::kActivityId)) << w.status();
    ASSERT_TRUE(w.runUntil([] { return SharePanel::isOpen(); }, 5)) << w.status();
    EXPECT_TRUE(test::shows(*SharePanel::panel()->layout, "Share the game for the first time and earn 100 gems."));
    ASSERT_TRUE(test::touchWhenReady(w, [] () -> engine::Node* {
        auto p = SharePanel::panel();
        return p ? test::at(*p, "btn_share") : nullptr;
    }));
    ASSERT_TRUE(w.runUntil([] { return test::toasted("Sharing is not available on this device."); }, 10)) << w.status();
    EXPECT_FALSE(SharePanel::isOpen());
    EXPECT_TRUE(test::settled());
    const json state = run.state();
    EXPECT_EQ(state["welfare"]["sharedFirst"], 1) << state["welfare"].dump();
    EXPECT_EQ(state["player"].value("cash", 0LL), gems + 100) << "the gems the screen named";
    ASSERT_TRUE(w.runUntil([&] { return PlayerOptData::instance().getCash() == gems + 100; }, 5)) << "the client holds them";
    // The first share is made; the daily one waits now.
    ASSERT_TRUE(w.runUntil([] { return SharePanel::waitingType() == FenXiangSystem::SHARE_TYPE_EVERYDAY; }, 5));
}
