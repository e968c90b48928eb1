// The super supply's main screen drawn with the placeholder art by the SDL2
// backend (offscreen driver): the 98 pack bought, today day 5, days 1 and 3
// claimed, days 2 and 4 open to a make-up claim; compared with the committed
// reference in data/. KH_UPDATE_REFERENCE=1 rewrites it.

#include "EventActivities.h"
#include "EventGiftWorld.h"
#include "ScreenshotCompare.h"
#include "TestPaths.h"
#include "ActivityEntryTaps.h"
#include "app/events/screens/Activity1111Panel.h"
#include "app/events/screens/ActivityAnnualDoublePanel.h"
#include "app/events/screens/SuperSupplyScreens.h"
#include "festival.pb.h"
#include "ActivitiesFake.h"

namespace kh::test {
namespace {

TEST(EventGiftScreenshot, TheSuperSupplyDayListOfABoughtPack) {
    std::string error;
    auto backend = hiddenWindow(error);
    if (!backend) GTEST_SKIP() << "no SDL2 window: " << error;
    EventGiftWorld w(std::move(backend));
    w.shippedTexts({"CJBJ_", "panel_zhuanpan_comment_"});
    std::string days, gifts;
    for (int d = 1; d <= 20; ++d) {
        days += std::to_string(d) + "\t" + std::to_string(100 + d) + "\t" + std::to_string(200 + d) + "\n";
        gifts += std::to_string(d) + "\t" + std::to_string(100 + d) + "\t3\t0\t" + std::to_string(1000 * d) + "\n";
    }
    w.table("SuperSupply.txt", days);
    w.table("giftData.txt", gifts);
    w.clockAt(1767225600);
    // The purchase window ran out; the event runs two more days.
    EventGiftWorld::switchOn(75, "24|0|0", 1767225600 + 2 * 86400 + 3 * 3600 + 40);
    test::openActivityEntry(75);
    w.deliverText<msg::DseSuperSupplyOp>("op_type: 0 res: 0 items { type: 0 today_reward_id: 5 got_ids: 1 got_ids: 3 }");
    ASSERT_TRUE(ActivityCJBJPanel::isOpen());
    compareNextFrame(w.engine->director(), [&w] { w.frame(); }, (w.tmp.path() / "super_supply_days.png").string(),
                     std::string(kh::test::sourceDir()) + "/tests/app/events/data/super_supply_days.png");
}

// The shopping festival's notice with the shipped texts: the start line, the
// coloured offer, the grey note and the recharge button.
TEST(EventGiftScreenshot, TheShoppingFestivalNotice) {
    std::string error;
    auto backend = hiddenWindow(error);
    if (!backend) GTEST_SKIP() << "no SDL2 window: " << error;
    EventGiftWorld w(std::move(backend));
    w.shippedTexts({"panel_activity1111_"});
    EventGiftWorld::switchOn(Activity1111Panel::kEntry, "");
    test::openActivityEntry(Activity1111Panel::kEntry);
    ASSERT_TRUE(Activity1111Panel::isOpen());
    compareNextFrame(w.engine->director(), [&w] { w.frame(); }, (w.tmp.path() / "festival_notice.png").string(),
                     std::string(kh::test::sourceDir()) + "/tests/app/events/data/festival_notice.png");
}

// The anniversary double-reward notice with the shipped texts: the date line,
// the three coloured offers and their buttons.
TEST(EventGiftScreenshot, TheAnniversaryDoubleNotice) {
    std::string error;
    auto backend = hiddenWindow(error);
    if (!backend) GTEST_SKIP() << "no SDL2 window: " << error;
    EventGiftWorld w(std::move(backend));
    w.shippedTexts({"panel_activity_annual_double_", "panel_activity_zongheng_", "panel_yy_activite_money_rank_3"});
    ActivitiesFake::instance().answer("getActivityDateString(" + std::to_string(ActivityAnnualDoublePanel::kEntry) + ")",
                                      std::string("12/20 ~ 1/10 24:00"));
    EventGiftWorld::switchOn(ActivityAnnualDoublePanel::kEntry, "");
    test::openActivityEntry(ActivityAnnualDoublePanel::kEntry);
    ASSERT_TRUE(ActivityAnnualDoublePanel::isOpen());
    compareNextFrame(w.engine->director(), [&w] { w.frame(); }, (w.tmp.path() / "anniversary_double_notice.png").string(),
                     std::string(kh::test::sourceDir()) + "/tests/app/events/data/anniversary_double_notice.png");
}

}  // namespace
}  // namespace kh::test
