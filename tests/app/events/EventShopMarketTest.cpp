// The black market and the limited discount shop on recorded messages: the
// requests their entries send, the state each successful reply leaves
// (renewal counts, offers, exchange marks, slots), the screens and texts of
// each operation, the discount shop's outcome mark, and failures that store
// nothing.

#include <gtest/gtest.h>

#include "CampaignFake.h"
#include "EventActivities.h"
#include "EventShopWorld.h"
#include "FleetFake.h"
#include "app/events/ActivityGlobalBlackMarketSystem.h"
#include "app/events/ActivityLimitDiscountShopSystem.h"
#include "app/events/screens/ShopEventScreens.h"
#include "app/ports/campaign/ServerDayBegan.h"
#include "app/shell/managers/EventManager.h"

namespace kh::test {
namespace {

TEST(EventShopMarket, TheBlackMarketKeepsItsOffersMarksAndRenewalCount) {
    EventShopWorld w;
    auto& m = ActivityGlobalBlackMarketSystem::instance();
    m.OpenPanel();
    EXPECT_EQ(w.sent(), (std::vector<std::string>{"DcePaperList", "DceUniversalBlackMarket"}));
    w.deliverText<msg::DseUniversalBlackMarket>("eventtype: 1 res: 0 refreshnum: 2 ids: [5, 6, 7] bought_ids: [0, 0]");
    EXPECT_TRUE(ActivityGlobalBlackMarketPanel::isOpen());
    EXPECT_EQ(m.refreshCount, 2);
    EXPECT_EQ(m.offers, (std::vector<int>{5, 6, 7}));
    EXPECT_EQ(m.exchanged, (std::vector<bool>{false, false, false})) << "zeros mark nothing";

    w.deliverText<msg::DseUniversalBlackMarket>("eventtype: 4 res: 0 ids: [0, 9, 0] bought_ids: [9]");
    EXPECT_EQ(m.offers, (std::vector<int>{5, 9, 7})) << "a 0 keeps the offer at its place";
    EXPECT_EQ(m.exchanged, (std::vector<bool>{false, true, false}));
    w.deliverText<msg::DseUniversalBlackMarket>("eventtype: 1 res: 0 refreshnum: 2");
    EXPECT_TRUE(m.exchanged[1]) << "a state reply keeps the marks";
    // Two renewals that report no count: two more than the state's.
    w.clearSent();
    for (int i = 0; i < 2; ++i) w.deliverText<msg::DseUniversalBlackMarket>("eventtype: 3 res: 0 refreshnum: 0");
    EXPECT_EQ(m.refreshCount, 4);
    EXPECT_FALSE(m.exchanged[1]) << "a renewal clears the marks";
    EXPECT_EQ(w.toasts().size(), 2u);
    // Failures store nothing; codes past 9 say nothing.
    w.deliverText<msg::DseUniversalBlackMarket>("eventtype: 1 res: 3 refreshnum: 40 ids: [1, 1, 1]");
    w.deliverText<msg::DseUniversalBlackMarket>("eventtype: 1 res: 10");
    EXPECT_EQ(m.refreshCount, 4);
    EXPECT_EQ(m.offers, (std::vector<int>{5, 9, 7}));
    EXPECT_EQ(w.toasts().back(), english("panel_activity_global_black_market_res_3"));
    EXPECT_EQ(w.toasts().size(), 3u);
    // A sale shows the coins the screen counted and asks for the blueprints again.
    w.clearSent();
    m.RequestSoldPaper({{7, 2}}, 20);
    w.deliverText<msg::DseUniversalBlackMarket>("eventtype: 2 res: 0");
    EXPECT_EQ(w.sent(), (std::vector<std::string>{"DceUniversalBlackMarket", "DcePaperList"}));
    EXPECT_TRUE(CampaignFake::instance().has("openChest"));
    EXPECT_FALSE(w.waiting());
}

TEST(EventShopMarket, ANewDayRefreshesTheOpenMarketOnly) {
    EventShopWorld w;
    auto& m = ActivityGlobalBlackMarketSystem::instance();
    // Every new day asks for the daily spend's data, before the screens' requests.
    const std::vector<std::string> daily = {"DceDailyConsume"};
    dispatchGameEvent(ports::ServerDayBegan{});
    EXPECT_EQ(w.sent(), daily) << "the market is closed";
    m.OpenPanel();
    w.deliverText<msg::DseUniversalBlackMarket>("eventtype: 1 res: 0 refreshnum: 3 ids: [1, 2, 3, 4]");
    w.clearSent();
    dispatchGameEvent(ports::ServerDayBegan{});
    EXPECT_EQ(w.sent(), (std::vector<std::string>{"DceDailyConsume", "DceUniversalBlackMarket"}));
    EXPECT_EQ(m.refreshCount, 0) << "the day's renewals start over";
}

TEST(EventShopMarket, TheDiscountShopKeepsItsSlotsAndAnswersEachOperation) {
    EventShopWorld w;
    auto& d = ActivityLimitDiscountShopSystem::instance();
    d.RequestOpenData();
    w.deliverText<msg::DseLimitDiscountShop>(
        "ret: 0 opcode: 1 malldata { mode: 1 itemids: [4, 5] buyed: [2, 4, 0] todayrefreshtimes: 9 endtime: 777 }");
    EXPECT_TRUE(ActivityLimitDiscountShopPanel::isOpen());
    EXPECT_EQ(d.slots[0].offer, 4);
    EXPECT_EQ(d.slots[2].offer, 0) << "two offers leave slot 3 empty";
    EXPECT_FALSE(d.slots[0].bought);
    EXPECT_TRUE(d.slots[1].bought) << "0 and 4 are no slots";
    EXPECT_FALSE(d.slots[2].bought);
    EXPECT_TRUE(EventActivities::instance().dotsTold(102).empty()) << "the ninth re-roll keeps the dot";

    d.RequestBuyGift(1);
    EXPECT_EQ(d.preBuyType, 1);
    w.deliverText<msg::DseLimitDiscountShop>("ret: 0 opcode: 2 reward { droplist { type: 1 id: 1004 count: 1 } }");
    EXPECT_TRUE(w.fleet->has("DropsWindow"));
    EXPECT_EQ(d.preOptType, 2);
    // The state the outcome asked for: a change of mode since the buy is told.
    w.deliverText<msg::DseLimitDiscountShop>("ret: 0 opcode: 1 malldata { mode: 2 itemids: [4, 5, 6] buyed: [1, 2] todayrefreshtimes: 10 }");
    EXPECT_TRUE(d.slots[0].bought);
    EXPECT_EQ(d.slots[2].offer, 6);
    EXPECT_EQ(w.toasts(), std::vector<std::string>{english("activity_limit_discount_shop_19")});
    EXPECT_EQ(EventActivities::instance().dotsTold(102), std::vector<bool>{false}) << "the tenth re-roll takes the dot off";

    w.deliverText<msg::DseLimitDiscountShop>("ret: 0 opcode: 4");
    w.deliverText<msg::DseLimitDiscountShop>("ret: 5 opcode: 1 malldata { mode: 1 }");
    w.deliverText<msg::DseLimitDiscountShop>("ret: 8 opcode: 1");
    EXPECT_EQ(w.toasts(), (std::vector<std::string>{english("activity_limit_discount_shop_19"),
                                                    english("activity_limit_discount_shop_13"),
                                                    english("activity_limit_discount_shop_res_5")}));
    EXPECT_EQ(d.mode, 2) << "a failure stores nothing";
    EXPECT_FALSE(w.waiting());
}

// The outcome mark of a buy or a re-roll was never cleared, so every later
// state reply, the day change's too, left the open shop as it was.
TEST(EventShopMarket, TheStateAfterAnOutcomeClearsItsMarkSoLaterStatesRedrawTheShop) {
    EventShopWorld w;
    auto& d = ActivityLimitDiscountShopSystem::instance();
    d.RequestOpenData();
    w.deliverText<msg::DseLimitDiscountShop>("ret: 0 opcode: 1 malldata { mode: 1 itemids: [1, 2, 3] }");
    ASSERT_TRUE(ActivityLimitDiscountShopPanel::isOpen());
    w.clearSent();
    w.deliverText<msg::DseLimitDiscountShop>("ret: 0 opcode: 3");
    EXPECT_EQ(d.preOptType, 3);
    EXPECT_TRUE(w.sent().empty()) << "the re-roll animation runs first";
    w.frame(0.7f);
    EXPECT_EQ(w.sent(), std::vector<std::string>{"DceLimitDiscountShop"}) << "then the new offers are asked for";
    w.deliverText<msg::DseLimitDiscountShop>("ret: 0 opcode: 1 malldata { mode: 1 itemids: [4, 5, 6] }");
    EXPECT_FALSE(d.preOptType);
    // The day change while the shop is open redraws it with the new state
    // (every day asks for the daily spend's data first).
    w.clearSent();
    dispatchGameEvent(ports::ServerDayBegan{});
    EXPECT_EQ(w.sent(), (std::vector<std::string>{"DceDailyConsume", "DceLimitDiscountShop"}));
    w.deliverText<msg::DseLimitDiscountShop>("ret: 0 opcode: 1 malldata { mode: 1 itemids: [7, 8, 9] }");
    EXPECT_EQ(d.slots[0].offer, 7);
    auto* name = dynamic_cast<engine::Label*>(ActivityLimitDiscountShopPanel::panel()->layout->findPath("goods_1/txt_name").get());
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->getString(), "7") << "the shop shows the day's offers";
}

}  // namespace
}  // namespace kh::test
