// The shopping festival's notice against the devserver's standard world,
// headless: from the home port the activity bar's festival entry opens the
// notice, whose recharge button closes it and opens the recharge screen.
// Nothing waits afterwards: no loading frame, no touch lock.

#include <gtest/gtest.h>

#include "../app/client/AppWorld.h"
#include "DevRun.h"
#include "DevServerProcess.h"
#include "E2eKit.h"
#include "app/base/SceneSystem.h"
#include "app/events/screens/Activity1111Panel.h"
#include "app/services/screens/PlayerServiceScreens.h"

using namespace kh;

TEST(FestivalNoticeE2e, TheBarOpensTheNoticeAndItsButtonLeadsToTheRechargeScreen) {
    test::DevRun run(test::opening({Activity1111Panel::kEntry}));
    auto& w = run.world;
    ASSERT_TRUE(run.homeSettled()) << w.status();
    ASSERT_TRUE(run.tapActivityEntry(Activity1111Panel::kEntry)) << w.status();
    ASSERT_TRUE(w.runUntil([] { return Activity1111Panel::isOpen(); }, 10)) << w.status();
    EXPECT_TRUE(Activity1111Panel::panel_open_flag());
    ASSERT_TRUE(w.runUntil([] { return test::settled(); }, 10)) << w.status();

    auto notice = Activity1111Panel::panel();
    ASSERT_TRUE(test::pressWhenReady(w, [&] { return notice->layout->findPath("btn_pay/btn_red").get(); }));
    ASSERT_TRUE(w.runUntil([] { return VipPayPanel::isOpen(); }, 10)) << w.status();
    EXPECT_FALSE(Activity1111Panel::isOpen());
    EXPECT_FALSE(Activity1111Panel::panel_open_flag());

    // The recharge screen is the services' own; once it goes nothing is left waiting.
    VipPayPanel::close();
    ASSERT_TRUE(w.runUntil([] { return !VipPayPanel::isOpen(); }, 5)) << w.status();
    EXPECT_TRUE(w.runUntil([] { return test::settled(); }, 10)) << w.status();
}
