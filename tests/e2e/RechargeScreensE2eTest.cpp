// The recharge screens end to end against the devserver's standard world,
// headless, from the home port by real taps: the gem button opens the
// recharge screen with the catalogue (and the first-recharge hint over it
// while the events say no recharge was made); the VIP button opens the
// privileges, whose recharge button leads to the same screen; closing
// leaves no loading frame or touch lock behind.

#include <gtest/gtest.h>

#include "../app/client/AppWorld.h"
#include "DevServerProcess.h"
#include "E2eKit.h"
#include "app/tables/CashDataLib.h"
#include "app/home/BaseUI.h"
#include "app/services/screens/PlayerServiceScreens.h"

using namespace kh;

namespace {

struct RechargeRun {
    RechargeRun() : server({"--quiet"}), world(true) {
        world.settings(test::directConnect(server));
        world.packageTables();
        world.boot();
    }
    bool home() {
        return world.runUntil([] { return test::sceneIs("BaseScene", "BaseUI"); }, 20) &&
               world.runUntil([] { return test::settled(); }, 15);
    }
    bool tap(engine::Node* node) {
        return test::pressWhenReady(world, [node] { return node; });
    }
    test::DevServerProcess server;
    test::AppWorld world;
};

}  // namespace

TEST(RechargeScreensE2e, TheGemAndVipButtonsOpenTheRechargeScreen) {
    RechargeRun run;
    auto& w = run.world;
    ASSERT_TRUE(run.home()) << w.status();
    auto* home = BaseUIState::instance().screen;
    ASSERT_NE(home, nullptr);

    ASSERT_TRUE(run.tap(home->find("topLeft", "gem_btn")));
    ASSERT_TRUE(w.runUntil([] { return VipPayPanel::isOpen(); }, 5)) << w.status();
    auto pay = VipPayPanel::panel();
    EXPECT_EQ(pay->shown.size(), CashDataLib::getData().size());
    if (auto hint = AlertSCtishiPanel::panel()) {
        ASSERT_TRUE(run.tap(test::at(*hint, "btn_2/btn_red")));
    }
    EXPECT_FALSE(AlertSCtishiPanel::isOpen());
    ASSERT_TRUE(run.tap(test::at(*pay, "btn_close")));
    EXPECT_FALSE(VipPayPanel::isOpen());
    EXPECT_TRUE(w.runUntil([] { return test::settled(); }, 5));

    ASSERT_TRUE(run.tap(home->find("topLeft", "btn_vip/btn_vip")));
    ASSERT_TRUE(w.runUntil([] { return VipIntroducePanel::isOpen(); }, 5)) << w.status();
    ASSERT_TRUE(run.tap(test::at(*VipIntroducePanel::panel(), "btn_pay/btn_red")));
    EXPECT_FALSE(VipIntroducePanel::isOpen());
    ASSERT_TRUE(VipPayPanel::isOpen());
    ASSERT_TRUE(run.tap(test::at(*VipPayPanel::panel(), "btn_close")));
    EXPECT_TRUE(w.runUntil([] { return test::settled(); }, 5));
    EXPECT_FALSE(VipPayPanel::isOpen());
}
