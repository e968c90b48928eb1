// The black market and the limited discount shop on recorded messages: the
// requests their entries send, the state each successful reply
// leaves (refresh counts, offers, exchange marks, slots), the screens and
// texts of each operation, and failures that store nothing.

#include "BagTestWorld.h"
#include "app/services/ActivityGlobalBlackMarketSystem.h"
#include "app/services/ActivityLimitDiscountShopSystem.h"

namespace kh::test {
namespace {

TEST(ShopMarket, TheBlackMarketKeepsItsOffersMarksAndRefreshCount) {
    BagTestWorld w;
    auto& m = ActivityGlobalBlackMarketSystem::instance();
    m.OpenPanel();
    EXPECT_EQ(w.sent(), (std::vector<std::string>{"DcePaperList", "DceUniversalBlackMarket"}));
    w.deliverText("DseUniversalBlackMarket", "eventtype: 1 res: 0 refreshnum: 2 ids: [5, 6, 7] bought_ids: [0, 0]");
    EXPECT_TRUE(w.called("ActivityGlobalBlackMarketPanel.new"));
    EXPECT_EQ(m.refreshCount, 2);
    EXPECT_EQ(m.offers, (std::vector<int>{5, 6, 7}));
    EXPECT_EQ(m.exchanged, (std::vector<bool>{false, false, false})) << "zeros mark nothing";

    w.deliverText("DseUniversalBlackMarket", "eventtype: 4 res: 0 ids: [0, 9, 0] bought_ids: [9]");
    EXPECT_EQ(m.offers, (std::vector<int>{5, 9, 7})) << "a 0 keeps the offer at its place";
    EXPECT_EQ(m.exchanged, (std::vector<bool>{false, true, false}));
    w.deliverText("DseUniversalBlackMarket", "eventtype: 1 res: 0 refreshnum: 2");
    EXPECT_TRUE(m.exchanged[1]) << "a state reply keeps the marks";
    // Two refreshes that report no count: two more than the state's.
    w.clearSent();
    for (int i = 0; i < 2; ++i) w.deliverText("DseUniversalBlackMarket", "eventtype: 3 res: 0 refreshnum: 0");
    EXPECT_EQ(m.refreshCount, 4);
    EXPECT_FALSE(m.exchanged[1]) << "a refresh clears the marks";
    EXPECT_EQ(w.toasts().size(), 2u);
    // Failures store nothing; codes past 9 say nothing.
    w.clearSent();
    w.deliverText("DseUniversalBlackMarket", "eventtype: 1 res: 3 refreshnum: 40 ids: [1, 1, 1]");
    w.deliverText("DseUniversalBlackMarket", "eventtype: 1 res: 10");
    EXPECT_EQ(m.refreshCount, 4);
    EXPECT_EQ(m.offers, (std::vector<int>{5, 9, 7}));
    EXPECT_EQ(w.toasts(), std::vector<std::string>{"panel_activity_global_black_market_res_3"});
    // A sale shows the coins the screen counted and asks for the blueprints again.
    w.clearSent();
    m.RequestSoldPaper({{7, 2}}, 20);
    w.deliverText("DseUniversalBlackMarket", "eventtype: 2 res: 0");
    EXPECT_EQ(w.sent(), (std::vector<std::string>{"DceUniversalBlackMarket", "DcePaperList"}));
    ASSERT_TRUE(BagChestOpenPanel::isOpen());
    EXPECT_EQ(BagChestOpenPanel::panel()->entries[0].count, 20);
    EXPECT_TRUE(w.called("ActivityGlobalBlackMarketPanel.clearSelect"));
}

TEST(ShopMarket, TheDiscountShopKeepsItsSlotsAndAnswersEachOperation) {
    BagTestWorld w;
    auto& d = ActivityLimitDiscountShopSystem::instance();
    d.RequestOpenData();
    w.deliverText("DseLimitDiscountShop", "ret: 0 opcode: 1 malldata { mode: 1 itemids: [4, 5] buyed: [2, 5] todayrefreshtimes: 9 endtime: 777 }");
    EXPECT_TRUE(w.called("ActivityLimitDiscountShopPanel.new"));
    EXPECT_EQ(d.slots[0].offer, 4);
    EXPECT_EQ(d.slots[2].offer, 0) << "two offers leave slot 3 empty";
    EXPECT_FALSE(d.slots[0].bought);
    EXPECT_TRUE(d.slots[1].bought) << "5 is no slot";
    EXPECT_FALSE(w.called("YYActivitySystem.LimitDiscountShopFlag"));

    d.RequestBuyGift(1);
    w.deliverText("DseLimitDiscountShop", "ret: 0 opcode: 2 reward { droplist { type: 1 id: 1004 count: 1 } }");
    EXPECT_TRUE(BagTenOpenPanel::isOpen());
    // The state after a purchase is kept too, and a change of mode since the purchase is told.
    w.clearSent();
    w.deliverText("DseLimitDiscountShop", "ret: 0 opcode: 1 malldata { mode: 2 itemids: [4, 5, 6] buyed: [1, 2] todayrefreshtimes: 10 }");
    EXPECT_TRUE(d.slots[0].bought);
    EXPECT_EQ(d.slots[2].offer, 6);
    EXPECT_EQ(w.toasts(), std::vector<std::string>{"The lucky discount is open!"});
    EXPECT_TRUE(w.called("YYActivitySystem.LimitDiscountShopFlag(false)"));
    EXPECT_TRUE(w.called("ActivityLimitDiscountShopPanel.refresh"));

    w.clearSent();
    w.deliverText("DseLimitDiscountShop", "ret: 0 opcode: 3");
    w.deliverText("DseLimitDiscountShop", "ret: 0 opcode: 4");
    w.deliverText("DseLimitDiscountShop", "ret: 5 opcode: 1 malldata { mode: 1 }");
    w.deliverText("DseLimitDiscountShop", "ret: 8 opcode: 1");
    EXPECT_TRUE(w.called("ActivityLimitDiscountShopPanel.refreshAnimation"));
    EXPECT_EQ(w.toasts(), (std::vector<std::string>{"You left the lucky discount.", "activity_limit_discount_shop_res_5"}));
    EXPECT_EQ(d.mode, 2) << "a failure stores nothing";
}

}  // namespace
}  // namespace kh::test
