// The recharge gift screen drawn with the placeholder art by the SDL2
// backend (offscreen driver): the first product's page with one gift
// claimed, one ready and one still locked, compared with the committed
// reference in data/. KH_UPDATE_REFERENCE=1 rewrites it.

#include "ActivityEntryTaps.h"
#include "EventRechargeWorld.h"
#include "ScreenshotCompare.h"
#include "TestPaths.h"
#include "app/events/screens/RechargeGiftScreens.h"
#include "app/tables/TableEngine.h"

namespace kh::test {
namespace {

TEST(EventRechargeScreenshot, TheRechargeGiftsOfTheFirstProduct) {
    std::string error;
    // Without a window there is nothing to draw, so the test is skipped with the reason left in
    // error. This has to be checked before the backend is moved into the world.
    auto backend = hiddenWindow(error);
    if (!backend) GTEST_SKIP() << "no SDL2 window: " << error;
    EventRechargeWorld w(std::move(backend));
    // Product 2 has three gifts, one for each state in the picture. Product 4 adds the second
    // page.
    w.table("RechargeGift.txt", "1\t2\t5001\t300\t1\n2\t2\t5002\t300\t2\n3\t2\t5003\t300\t3\n4\t4\t5002\t1300\t1\n");
    // Rows that share the second column make up one gift, so gift 5001 shows two items and gift
    // 5003 three.
    w.table("giftData.txt", "1\t5001\t3\t0\t20000\n2\t5001\t4\t0\t50\n3\t5002\t14\t0\t3000\n4\t5002\t3\t0\t50000\n"
                            "5\t5003\t4\t0\t300\n6\t5003\t14\t0\t8000\n7\t5003\t3\t0\t90000\n");
    w.table("cashData.txt", "1\t\t0.99\t60\t60\t0\tcash_1\t0\t0\t0\t0\t0\t0\t|-1\t\t0\t\t\t\n"
                            "2\t\t4.99\t300\t300\t0\tcash_2\t0\t0\t0\t0\t0\t0\t|-1\t\t0\t\t\t\n"
                            "3\t\t9.99\t680\t680\t0\tcash_3\t0\t0\t0\t0\t0\t0\t|-1\t\t0\t\t\t\n"
                            "4\t\t19.99\t1300\t1300\t0\tcash_4\t0\t0\t0\t0\t0\t0\t|-1\t\t0\t\t\t\n");
    w.nameItems();
    w.text("panel_activity_recharge_gift", "Recharge gifts");
    w.text("panel_activity_recharge_gift_tab", "#0# gems");
    w.text("panel_activity_recharge_gift_desc", "Every recharge of a product unlocks its next gift and earns points.");
    w.text("panel_activity_recharge_gift_points", "Points: #0#");
    w.text("panel_activity_recharge_gift_points_btn", "Points shop");
    w.text("panel_activity_recharge_gift_times", "Recharge #0#");
    w.text("panel_activity_recharge_gift_get", "Claim");
    w.text("panel_activity_recharge_gift_lock", "Recharge first");
    w.text("panel_activity_trainee_already", "Claimed");
    w.text("panel_activity1111_btn_pay", "Recharge");
    // The entry has to come before the data: it is the asked-for reply that opens the screen.
    test::openActivityEntry(ActivityRechargeGiftPanel::kId);
    // Each cashid goes with the retimes and get that follow it. Product 2 has 2 recharges and 1
    // claim, so its gifts are claimed, ready and locked in turn.
    w.deliverText<msg::DseRechargeGiftInfo>("points: 600 cashid: 2 retimes: 2 get: 1 cashid: 4 retimes: 0 get: 0");
    // Stops here if the screen did not open, so a missing screen is not reported as a difference
    // between pictures.
    ASSERT_TRUE(ActivityRechargeGiftPanel::isOpen());
    // The new picture goes into the world's temporary folder, and the reference is read from the
    // source tree.
    compareNextFrame(w.engine->director(), [&w] { w.frame(); }, (w.tmp.path() / "recharge_gift.png").string(),
                     std::string(kh::test::sourceDir()) + "/tests/app/events/data/recharge_gift.png");
}

}  // namespace
}  // namespace kh::test
