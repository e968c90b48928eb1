// The shop's blueprint draws: kinds 1 and 4 go out as they are; kinds 2 and
// 3 use their draw tickets and pay with gems what the tickets do not cover
// (the draw-item purchase just before the draw); the march draw is priced
// by its switch; short of gems the pay alert shows and nothing is sent.

#include "BagTestWorld.h"
#include "app/models/SpyOptData.h"

#include "app/services/screens/PlayerServiceScreens.h"
#include "app/services/screens/ShopPanel.h"

namespace kh::test {
namespace {

struct DrawCase {
    int kind;
    bool ten, march;
    const char* bag;  // the bag list
    int cash;
    std::vector<std::string> sent;
    bool alert;
};

TEST(ShopDraw, TicketsAndGemsDecideWhatADrawSends) {
    const std::vector<DrawCase> cases = {
        {1, true, false, "", 0, {"DceSpy"}, false},
        {4, false, false, "", 0, {"DceSpy"}, false},
        {2, true, false, "proplist { id: 1007 count: 10 }", 0, {"DceSpy"}, false},
        {2, true, false, "proplist { id: 1007 count: 5 } proplist { id: 1259 count: 4 }", 1800, {"DceBuySpyItem", "DceSpy"}, false},
        {2, true, false, "proplist { id: 1007 count: 9 }", 1799, {}, true},
        {2, false, false, "", 200, {"DceBuySpyItem", "DceSpy"}, false},
        {2, false, false, "", 199, {}, true},
        {3, false, false, "proplist { id: 1260 count: 1 }", 0, {"DceSpy"}, false},
        {3, true, false, "", 7200, {"DceBuySpyItem", "DceSpy"}, false},
        {3, false, true, "proplist { id: 1260 count: 5 }", 300, {"DceBuySpyItem", "DceSpy"}, false},
        {3, true, true, "", 2999, {}, true},
        {5, true, false, "", 99999, {}, false},
    };
    for (const auto& c : cases) {
        BagTestWorld w;
        w.deliverText("DseSpyData", "midprice: 200 seniorprice: 800 tenprice: 7200 mid_ten_price: 1800");
        w.deliverText("DsePropList", c.bag);
        w.deliverText("DseFuncSwich", "index: [78] enable: [true] start_time: [0] end_time: [2147483647] day: ['-1'] "
                                      "channel: ['-1'] nid: ['-1'] plat: ['-1'] para: ['300|3000\\n|250|2500']");
        PlayerOptData::instance().setCash(c.cash);
        w.clearSent();
        const auto dialogs = Alerts::instance().dialogs().size();
        ShopSystem::instance().Spy2Ship(c.kind, 1, c.ten, true, c.march);
        const std::string what = std::to_string(c.kind) + (c.ten ? " ten " : " one ") + c.bag + " " + std::to_string(c.cash);
        EXPECT_EQ(w.sent(), c.sent) << what;
        EXPECT_EQ(Alerts::instance().dialogs().size() > dialogs, c.alert) << what;
    }
}

// The pay alert's OK leads to the recharge screen alone: the shop beneath it closes.
TEST(ShopDraw, ThePayAlertLeadsToTheRechargeScreenInPlaceOfTheShop) {
    BagTestWorld w;
    w.deliverText("DseSpyData", "midprice: 200 seniorprice: 800 tenprice: 7200 mid_ten_price: 1800");
    PlayerOptData::instance().setCash(0);
    ASSERT_TRUE(ShopPanel::open());
    ShopSystem::instance().Spy2Ship(2, 1, false, true, false);
    ASSERT_TRUE(Alerts::instance().dialogOpen());
    Alerts::instance().pressOk();
    EXPECT_TRUE(VipPayPanel::isOpen());
    EXPECT_FALSE(ShopPanel::isOpen());
}

TEST(ShopDraw, TheMarchDrawTakesTheDiscountedPriceWhileTheEventGivesOne) {
    BagTestWorld w;
    EXPECT_EQ(ShopSystem::marchPrices().ten, 0) << "no switch, no price";
    w.deliverText("DseFuncSwich", "index: [78] enable: [true] start_time: [0] end_time: [2147483647] day: ['-1'] "
                                  "channel: ['-1'] nid: ['-1'] plat: ['-1'] para: ['300|3000\\n|250|2500']");
    const auto prices = ShopSystem::marchPrices();
    EXPECT_EQ(prices.ten, 3000);
    EXPECT_EQ(prices.tenDiscounted, 2500);
    w.events->answer("tendiscount", 1);
    PlayerOptData::instance().setCash(2500);
    w.clearSent();
    ShopSystem::instance().Spy2Ship(3, 1, true, true, true);
    EXPECT_EQ(w.sent(), (std::vector<std::string>{"DceBuySpyItem", "DceSpy"}));
    EXPECT_TRUE(ShopSystem::instance().tenDrawFlag);
}

}  // namespace
}  // namespace kh::test
