// The alloy furnace's event time: its window's dates as every event screen
// shows them, on the device's own calendar, or the bar's "Permanent" for a
// window open over the whole clock.

#include <gtest/gtest.h>

#include "EnglishText.h"
#include "EventRechargeWorld.h"
#include "app/events/ActivityAlloySmeltSystem.h"
#include "app/events/screens/AlloySmeltScreens.h"
#include "app/models/ServerClock.h"
#include "engine/Label.h"
#include "lottery.pb.h"

namespace kh::test {
namespace {

constexpr long long kDay = 86400;
constexpr long long kStart = 1'700'006'400;  // a midnight (UTC, zone 0)

TEST(EventAlloyTime, TheFurnacesTimeReadsItsWindowAsEveryEventsDates) {
    struct Case {
        const char* what;
        long long start, end;
        const char* shown;
    };
    const Case cases[] = {
        // 2023-11-15 00:01:40 to 2023-11-25 00:00:00 on the server's wall clock (UTC+8), read two hours west of it.
        {"a window of ten days", kStart - 8 * 3600 + 100, kStart - 8 * 3600 + 10 * kDay,
         "Event time: 11/14 ~ 11/24 (until 23:00)"},
        {"a window over the whole clock", 0, 2147483647, "Event time: Permanent"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EventRechargeWorld w;
        loadShippedTexts({"panel_activity_zongheng_text_1", "panel_activity_time_permanent", "panel_seven_day_comment_",
                          "panel_reward_txt_comment_oil_2_4"});
        w.clockAt(kStart + 2 * kDay + 3600);
        ServerClock::instance().setTimeZone(8);
        ServerClock::instance().setDeviceOffset(ServerClock::fixedOffset(6 * 3600));
        w.switches({{ActivityAlloySmeltSystem::kSwitch, c.start, c.end, "1|10|20|180|20|180"}});
        ActivityAlloySmeltSystem::instance().requestDataAndOpenPanel();
        w.deliverText<msg::DseAlloySmeltOpt>("cmd: 1 res: 0 alloy_list { id: 101 smeltprof: 0 }");
        auto p = ActivityAlloySmeltPanel::panel();
        ASSERT_TRUE(p);
        auto* time = dynamic_cast<engine::Label*>(p->layout->findPath("left/time").get());
        ASSERT_NE(time, nullptr);
        EXPECT_EQ(time->getString(), c.shown);
    }
}

}  // namespace
}  // namespace kh::test
