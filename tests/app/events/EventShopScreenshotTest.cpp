// Event shop screens drawn with the placeholder art by the SDL2 backend
// (offscreen driver), compared with the committed references in data/
// (KH_UPDATE_REFERENCE=1 rewrites them): the limited discount shop with
// three offers with their old and new prices, the second one bought, the
// lucky mode on; one alloy's attributes with a single bonus.

#include "EventShopWorld.h"
#include "ScreenshotCompare.h"
#include "TestPaths.h"
#include "app/events/ActivityLimitDiscountShopSystem.h"
#include "app/events/screens/AlloySmeltScreens.h"
#include "app/events/screens/ShopEventScreens.h"

namespace kh::test {
namespace {

// The frame has to come out the same on each run, so everything it shows is set here: the offers,
// the texts, the clock and the reply. The test is skipped where no SDL2 window can be made.
TEST(EventShopScreenshot, TheDiscountShopWithOneOfferBoughtInTheLuckyMode) {
    std::string error;
    auto backend = hiddenWindow(error);
    if (!backend) GTEST_SKIP() << "no SDL2 window: " << error;
    // The world takes over the backend, so the check for a missing one has to come before this
    // line.
    EventShopWorld w(std::move(backend));
    // The prices agree with the labels set below: 100 to 50 is 50% off, 200 to 80 is 60% off and
    // 300 to 150 is 50% off.
    w.table("LimitDiscountShop.txt", "1\t1\t1\t1001\t2\t100\t50\t10\tdiscount_5\t\t\n2\t1\t1\t1004\t1\t200\t80\t10\tdiscount_4\t\t\n"
                                     "3\t1\t1\t1006\t3\t300\t150\t10\tdiscount_5\t\t\n");
    w.text("activity_limit_discount_shop_1", "Discount Shop");
    w.text("activity_limit_discount_shop_buy", "Buy");
    w.text("activity_limit_discount_shop_bought", "Bought");
    w.text("activity_limit_discount_shop_lucky", "Lucky discount!");
    w.text("activity_limit_discount_shop_refresh", "Re-roll");
    w.text("activity_limit_discount_shop_quit", "Leave lucky");
    w.text("activity_limit_discount_shop_refreshes", "Re-rolls today: #0#");
    w.text("activity_limit_discount_shop_time", "Offer ends in #0#");
    // The last number of each key is the id of the offer in the table, from 1 to 3.
    w.text("Config_LimitDiscountShop_10_1", "50% off");
    w.text("Config_LimitDiscountShop_10_2", "60% off");
    w.text("Config_LimitDiscountShop_10_3", "50% off");
    // The clock is set 3600 seconds before the reply's end time, so the countdown starts from one
    // hour whatever the time of the machine.
    w.clockAt(1'700'000'000);
    ActivityLimitDiscountShopSystem::instance().RequestOpenData();
    // The ids in the reply refer to the table rows above, and the bought list holds only offer 2,
    // leaving 1 and 3 for sale.
    w.deliverText<msg::DseLimitDiscountShop>(
        "ret: 0 opcode: 1 malldata { mode: 2 itemids: [1, 2, 3] buyed: [2] todayrefreshtimes: 4 endtime: 1700003600 }");
    ASSERT_TRUE(ActivityLimitDiscountShopPanel::isOpen());
    // The lambda draws the frame to be compared. The new picture goes to the world's temporary
    // folder, while the reference is read from the source tree.
    compareNextFrame(w.engine->director(), [&w] { w.frame(); }, (w.tmp.path() / "limit_discount_shop.png").string(),
                     std::string(kh::test::sourceDir()) + "/tests/app/events/data/limit_discount_shop.png");
}

// This screen needs no request or reply: the alloy's id is enough, and its attributes come from
// the one table row.
TEST(EventShopScreenshot, OneAlloysAttributesWithASingleBonus) {
    std::string error;
    auto backend = hiddenWindow(error);
    if (!backend) GTEST_SKIP() << "no SDL2 window: " << error;
    EventShopWorld w(std::move(backend));
    // The row has to be in place before the panel is made, since the panel is given only the id
    // 103.
    w.table("alloyData.txt", "103\tSteel Plate Lv3\t2\t3\t1\t60\t0\t0\talloy_1\t2\t100\t200\t1\n");
    w.text("panel_alloy_detail_quality", "Grade #0#");
    w.text("panel_alloy_detail_level", "Level #0#/#1#");
    w.text("panel_alloy_location_1", "Slot 1");
    w.text("panel_alloy_buff_1", "Hit points +#0#");
    AlloyAttrShowPanel::new_(103);
    // The panel made above is not kept in a variable, so the check goes through the class; without
    // an open panel the comparison would be of the wrong picture.
    ASSERT_TRUE(AlloyAttrShowPanel::isOpen());
    compareNextFrame(w.engine->director(), [&w] { w.frame(); }, (w.tmp.path() / "alloy_attr_show.png").string(),
                     std::string(kh::test::sourceDir()) + "/tests/app/events/data/alloy_attr_show.png");
}

}  // namespace
}  // namespace kh::test
