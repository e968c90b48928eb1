// The home port's limited bar and the start activity: the bar's refresh (the
// first one as the home port is built, then each second while the bar is
// unfolded) checks the start activity's recharge rewards, whose badge is the
// activity button's dot. The home port with the activity models and the hub
// of their production adders.

#include <gtest/gtest.h>

#include "../../home/integration/SceneWorld.h"
#include "TableFiles.h"
#include "app/activities/ActivityModules.h"
#include "app/base/CanUseSystem.h"
#include "app/home/BaseUI.h"
#include "app/models/ServerClock.h"
#include "bag.pb.h"

namespace kh::test {
namespace {

TEST(LimitBarRefresh, TheBarsRefreshLightsTheStartActivitysRechargeBadgeWhileItRuns) {
    constexpr long long kNow = 1767258000;  // 2026-01-01 09:00 (zone 0), outside the oil hours
    const struct {
        long long daysOpen;
        bool badge;
    } cases[] = {{3, true}, {20, false}};  // the start activity runs for the server's first fourteen days
    for (const auto& c : cases) {
        SCOPED_TRACE(c.daysOpen);
        SceneWorld w;
        TableFiles tables{w.set};
        tables.file("rechargeReward.txt", "1\t50\t0\n");  // a reward from 50 gems recharged
        addActivityModelModules(w.set);
        addActivityModules(w.set);
        w.setBuildings();
        w.setPlayer(30);
        ServerClock::instance().setTimeZone(0);
        ServerClock::instance().setServerTime(kNow);
        ServerClock::instance().setServerOpenTime(kNow - c.daysOpen * 86400);
        msg::DseActivityData activity;
        activity.set_rechargecount(100);
        CanUseSystem::instance().setActivityData(activity);
        w.scenes().initBaseScene();
        w.frame();
        BaseUI* ui = BaseUI::getInstance();
        ASSERT_NE(ui, nullptr);
        engine::Node* dot = ui->find("bottomRight", "hav_flag_1");
        ASSERT_NE(dot, nullptr);
        EXPECT_EQ(dot->isVisible(), c.badge);
    }
}

}  // namespace
}  // namespace kh::test
