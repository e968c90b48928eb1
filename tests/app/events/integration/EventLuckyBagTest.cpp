// The lucky-bag shop: its offers are the enabled rows of the lucky-bag kind
// in order, a day's limit sells them out, a purchase is the ordinary shop
// purchase of one, its result names the offer, and the shop data that
// follows redraws the open screen.

#include <gtest/gtest.h>

#include "../EventGiftWorld.h"
#include "../../client/ProductionReplies.h"
#include "ActivityEntryTaps.h"
#include "app/events/screens/LuckyBagScreens.h"
#include "app/models/ShopOptData.h"
#include "app/services/ShopSystem.h"
#include "bag.pb.h"

namespace kh::test {
namespace {

TEST(EventLuckyBag, TheOffersAreTheLuckyBagRowsAndADaysLimitSellsThemOut) {
    EventGiftWorld w;
    w.modules->add<ShopSystem>();  // the shop's data reply comes with the bag's adder
    // id enable itemType itemId name type saleValue costType order reqLevel reqVIPLevel countLimit countLimitWeek discount enterAgain itemCount
    w.table("shopData.txt", "1\t1\t1\t1004\tBag B\t6\t80\t2\t2\t1\t0\t2\t0\t80\t1\t1\n"
                            "2\t1\t1\t1005\tBag A\t6\t50\t2\t1\t1\t0\t0\t0\t50\t1\t3\n"
                            "3\t0\t1\t1006\tOff\t6\t10\t2\t0\t1\t0\t0\t0\t0\t1\t1\n"
                            "4\t1\t1\t1007\tGeneral\t1\t10\t2\t0\t1\t0\t0\t0\t0\t1\t1\n");
    w.text("panel_fudai_ac_bought", "Bought: #0#");
    test::openActivityEntry(ActivityFDPanel::kId);
    auto p = ActivityFDPanel::panel();
    ASSERT_TRUE(p) << "the bar entry opens the shop at once";
    ASSERT_EQ(p->shown().size(), 2u) << "a disabled row and another shop's row are not offered";
    EXPECT_EQ(p->shown()[0].row->name, "Bag A") << "by order";
    EXPECT_EQ(p->shown()[0].listPrice(), 100) << "half price";
    EXPECT_EQ(p->shown()[1].listPrice(), 100);

    w.clearSent();
    p->buy(2);
    ASSERT_EQ(w.sentCount("DceBuy"), 1);
    EXPECT_EQ(w.last<msg::DceBuy>().id(), 1);
    EXPECT_EQ(w.last<msg::DceBuy>().count(), 1);
    w.deliverText<msg::DseBuy>("id: 1 count: 1 res: 0");
    ASSERT_FALSE(w.toasts().empty());
    EXPECT_EQ(w.toasts().back(), "Bought: Bag B");

    // The shop data after the second purchase counts today's two: sold out.
    w.deliverText<msg::DseShopData>("shopdata { todaybuylist { id: 1 count: 2 } }");
    ASSERT_TRUE(p->shown()[1].soldOut());
    EXPECT_FALSE(p->shown()[0].soldOut()) << "no limit";
    w.clearSent();
    p->buy(2);
    EXPECT_EQ(w.sentCount("DceBuy"), 0);
}

}  // namespace
}  // namespace kh::test
