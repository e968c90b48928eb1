// The cursor's gifts: the activity data the cursor's button asked for opens
// the screen with each gift's state, a ready gift's claim sends its id, and
// the claim's result is told and the data asked again, whose reply shows
// the gift taken.

#include <gtest/gtest.h>

#include "HubGiftWorld.h"
#include "app/activities/ActivityHub.h"
#include "app/events/screens/CursorGiftScreens.h"
#include "app/ports/events/EventRedDots.h"
#include "bag.pb.h"

namespace kh::test {
namespace {

TEST(EventCursorGift, TheAskedDataOpensTheGiftsAndAClaimComesBackTaken) {
    HubGiftWorld w;
    w.text("panel_activity_cursor_get_ok", "Claimed!");
    w.text("panel_activity_cursor_get_1", "Taken already");
    ASSERT_TRUE(ports::EventRedDots::get().cursorGiftIfOpen()) << "the cursor gift is on";
    w.deliverText<msg::DseActivityData>("daygiftenable: 0 weekgiftenable: 1");
    EXPECT_FALSE(ActivityCursorLibaoPanel::isOpen()) << "nobody asked";

    ActivityHub::instance().setCursorLibaoOpen(true);  // the cursor's gift button asked for the data
    w.deliverText<msg::DseActivityData>("daygiftenable: 0 weekgiftenable: 1");
    auto p = ActivityCursorLibaoPanel::panel();
    ASSERT_TRUE(p);
    ASSERT_EQ(p->shown().rows.size(), 2u);
    EXPECT_FALSE(p->shown().rows[0].action.empty()) << "the day gift is ready";
    EXPECT_TRUE(p->shown().rows[1].action.empty()) << "the week gift was taken";

    w.clearSent();
    p->shown().rows[0].tap();
    ASSERT_EQ(w.sentCount("DceActivity"), 1);
    EXPECT_EQ(w.last<msg::DceActivity>().id(), ActivityCursorLibaoPanel::kDayGift);
    w.clearSent();
    w.deliverText<msg::DseActivity>("id: 15 res: 0");
    ASSERT_FALSE(w.toasts().empty());
    EXPECT_EQ(w.toasts().back(), "Claimed!");
    EXPECT_EQ(w.sentCount("DceActivityData"), 1) << "the data is asked again";
    w.deliverText<msg::DseActivityData>("daygiftenable: 1 weekgiftenable: 1");
    EXPECT_TRUE(p->shown().rows[0].action.empty()) << "the new data shows it taken";
    w.deliverText<msg::DseActivity>("id: 16 res: 1");
    EXPECT_EQ(w.toasts().back(), "Taken already");
}

}  // namespace
}  // namespace kh::test
