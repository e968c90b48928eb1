// The limited blueprint draw's rate screen: opened by the draw screen's rate
// button, one row per raised blueprint with its rate; a later info reply
// redraws it.

#include <gtest/gtest.h>

#include "EventCardWorld.h"
#include "EventShopWorld.h"
#include "app/events/ActivitySPUPSystem.h"
#include "app/events/screens/ShopEventScreens.h"
#include "app/events/screens/SpupRateScreens.h"

namespace kh::test {
namespace {

TEST(EventShopSpupRates, TheRateButtonListsTheRaisedBlueprintsAndTheNextInfoRedrawsThem) {
    EventShopWorld w;
    w.text("panel_activity_spup_rate_value", "#0#% more likely");
    ActivitySPUPSystem::instance().requestDataAndOpenPanel();
    w.deliverText<msg::DseLimitSpecialSpy>("type: 1 res: 0 uppaperids: \"3|7\" uprands: \"20|35\"");
    auto draw = ActivitySPUPPanel::panel();
    ASSERT_TRUE(draw);
    w.frame();
    ASSERT_TRUE(cardTap(draw->layout->findPath("btn_rate/btn_blue").get()));
    auto rates = ActivitySPUPRatePanel::panel();
    ASSERT_TRUE(rates);
    ASSERT_EQ(rates->shown().rows.size(), 2u);
    EXPECT_EQ(rates->shown().rows[1].state, "35% more likely");
    EXPECT_TRUE(rates->shown().rows[0].action.empty()) << "a rate is only shown";
    w.deliverText<msg::DseLimitSpecialSpy>("type: 1 res: 0 uppaperids: \"9\" uprands: \"50\"");
    ASSERT_EQ(rates->shown().rows.size(), 1u);
    EXPECT_EQ(rates->shown().rows[0].state, "50% more likely");
    // A draw changes no rate; an empty list says so.
    w.deliverText<msg::DseLimitSpecialSpy>("type: 1 res: 0 uppaperids: \"\" uprands: \"\"");
    EXPECT_TRUE(rates->shown().rows.empty());
    EXPECT_EQ(rates->shown().lines.size(), 1u);
}

}  // namespace
}  // namespace kh::test
