// The five-day recharge screen drawn with the placeholder art by the SDL2
// backend (offscreen driver): day 2 of the event, today's login gift
// claimable, one pack bought and one on sale, compared with the committed
// reference in data/. KH_UPDATE_REFERENCE=1 rewrites it.

#include "ActivityEntryTaps.h"
#include "EventRechargeWorld.h"
#include "ScreenshotCompare.h"
#include "TestPaths.h"
#include "app/tables/TableEngine.h"
#include "app/events/ActivityAnnualRechargeSystem.h"
#include "app/events/screens/RechargeEventScreens.h"

namespace kh::test {
namespace {

TEST(EventRechargeScreenshot, TheFiveDayRechargeOnItsSecondDay) {
    std::string error;
    auto backend = hiddenWindow(error);
    // Skips where no window can be made. The check comes before the move, after which backend no
    // longer holds the window.
    if (!backend) GTEST_SKIP() << "no SDL2 window: " << error;
    EventRechargeWorld w(std::move(backend));
    // One row for each of the five days. The pack ids are ten times the day plus 1 and plus 2, so
    // day 2 sells packs 21 and 22.
    std::string rows;
    for (int d = 1; d <= 5; ++d)
        rows += std::to_string(d) + "\t5001\tThe day's login gift\t" + std::to_string(10 * d + 1) +
                "|5001\tFirst pack\t" + std::to_string(10 * d + 2) + "|5002\tSecond pack\t\t\t\t\t\t\t\t\n";
    w.table("RechargeLoginData.txt", rows);
    for (int d = 1; d <= 5; ++d) w.text("panel_activity_annual_recharge_day_" + std::to_string(d), "Day " + std::to_string(d));
    // The key's first number is the column of the table and the last is the day, so every day
    // needs its own three texts.
    for (int d = 1; d <= 5; ++d) {
        const std::string row = "_" + std::to_string(d);
        w.text("Config_RechargeLoginData_2" + row, "Log in today for this gift");
        w.text("Config_RechargeLoginData_4" + row, "Recharge pack: gold and gems");
        w.text("Config_RechargeLoginData_6" + row, "Recharge pack: oil");
    }
    w.nameItems();
    w.text("panel_mail_txt_porp", "Claim");
    w.text("panel_activity_trainee_already", "Claimed");
    w.text("panel_tanbao_comment_1", "Event time: ");
    w.text("panel_seven_day_comment_1", "/");
    w.text("panel_seven_day_comment_2", "");
    w.table("giftData.txt", "1\t5001\t3\t0\t20000\n2\t5001\t4\t0\t50\n3\t5002\t14\t0\t3000\n");
    // A whole multiple of 86400 seconds, so the event starts at midnight UTC and the days are easy
    // to count.
    const long long start = 1'700'006'400;
    // One full day and one hour after the start, which puts the clock inside day 2. It is fixed
    // before the entry is opened, so the picture does not depend on when the test runs.
    w.clockAt(start + 86400 + 3600);
    // Activity 95 runs from 100 seconds after the start to the end of the fifth day, so it is on
    // at the time set above.
    w.switches({{95, start + 100, start + 5 * 86400, ""}});
    test::openActivityEntry(95);
    // Day 1 has its login gift taken. Day 2 lists only pack 21 as bought and no gift taken, which
    // leaves pack 22 on sale and today's gift to claim.
    w.deliverText<msg::DseRechargeLoginOp>(
        "op_type: 0 res: 0 day_list { day: 1 got_login_reward: true } day_list { day: 2 buy_list: 21 }");
    // The picture is compared only when the reply has opened the screen; otherwise the test ends
    // here.
    ASSERT_TRUE(ActivityAnnualRechargePanel::isOpen());
    compareNextFrame(w.engine->director(), [&w] { w.frame(); }, (w.tmp.path() / "annual_recharge.png").string(),
                     std::string(kh::test::sourceDir()) + "/tests/app/events/data/annual_recharge.png");
}

}  // namespace
}  // namespace kh::test
