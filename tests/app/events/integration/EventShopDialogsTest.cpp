// Two dialogs of the shop events: the limited blueprint draw's rate screen
// (opened by the draw screen's rate button, one row per raised blueprint
// with its rate, redrawn by a later info reply) and the plane military
// goods' card exchange by count (up to the exchanges left and the cards held).

#include <gtest/gtest.h>

#include "../EventCardWorld.h"
#include "../../client/ProductionReplies.h"
#include "../EventShopWorld.h"
#include "app/events/ActivityCSYXSystem.h"
#include "app/events/ActivitySPUPSystem.h"
#include "app/events/screens/ShopEventScreens.h"
#include "app/events/screens/SpupRateScreens.h"
#include "app/services/WarehouseSystem.h"
#include "bag.pb.h"
#include "engine/Label.h"

namespace kh::test {
namespace {

TEST(EventShopSpupRates, TheRateButtonListsTheRaisedBlueprintsAndTheNextInfoRedrawsThem) {
    EventShopWorld w;
    w.text("panel_activity_spup_rate_value", "#0#% more likely");
    ActivitySPUPSystem::instance().requestDataAndOpenPanel();
    w.deliverText<msg::DseLimitSpecialSpy>("type: 1 res: 0 uppaperids: \"3|7\" uprands: \"20|35\"");
    auto draw = ActivitySPUPPanel::panel();
    ASSERT_TRUE(draw);
    w.frame();
    ASSERT_TRUE(cardTap(draw->layout->findPath("btn_rate/btn_blue").get()));
    auto rates = ActivitySPUPRatePanel::panel();
    ASSERT_TRUE(rates);
    ASSERT_EQ(rates->shown().rows.size(), 2u);
    EXPECT_EQ(rates->shown().rows[1].state, "35% more likely");
    EXPECT_TRUE(rates->shown().rows[0].action.empty()) << "a rate is only shown";
    w.deliverText<msg::DseLimitSpecialSpy>("type: 1 res: 0 uppaperids: \"9\" uprands: \"50\"");
    ASSERT_EQ(rates->shown().rows.size(), 1u);
    EXPECT_EQ(rates->shown().rows[0].state, "50% more likely");
    // A draw changes no rate; an empty list says so.
    w.deliverText<msg::DseLimitSpecialSpy>("type: 1 res: 0 uppaperids: \"\" uprands: \"\"");
    EXPECT_TRUE(rates->shown().rows.empty());
    EXPECT_EQ(rates->shown().lines.size(), 1u);
}

TEST(EventShopCsyxExchange, TheCountStopsAtTheExchangesLeftAndTheCardsHeld) {
    struct Case {
        int held, exchanged;  // cards of item 1649 held; exchanges of row 1 made (of 3)
        int most;
    };
    for (const Case c : {Case{7, 0, 3}, Case{3, 0, 1}, Case{9, 1, 2}, Case{0, 0, 1}}) {
        SCOPED_TRACE(std::to_string(c.held) + " held, " + std::to_string(c.exchanged) + " made");
        EventShopWorld w;
        w.modules->add<WarehouseSystem>();  // the bag's list reply comes with the bag's adder
        // Row 1: five speed-ups for two cards, three times at most.
        w.table("PlaneMilitaryGoodsExchange.txt", "1\t1\t1004\t5\t\t1649\t3\t2\n");
        w.switchOn(ActivityCSYXSystem::kSwitch, "100");
        w.deliverText<msg::DsePropList>("proplist { id: 1649 count: " + std::to_string(c.held) + " }");
        ActivityCSYXSystem::instance().openActivity();
        w.deliverText<msg::DsePlaneMilitaryGoodsData>("result: 0 exchangedata { id: 1 count: " + std::to_string(c.exchanged) + " }");
        auto alert = AlertShopBuyCSYX::open(1);
        ASSERT_TRUE(alert);
        EXPECT_EQ(alert->maxCount(), c.most);
        alert->step(10);
        EXPECT_EQ(alert->quantity, c.most);
        EXPECT_EQ(std::dynamic_pointer_cast<engine::Label>(alert->layout->findPath("middle/count_1"))->getString(),
                  "X" + std::to_string(2 * c.most));
        w.clearSent();
        alert->exchange();
        EXPECT_FALSE(AlertShopBuyCSYX::isOpen());
        ASSERT_EQ(w.sent(), std::vector<std::string>{"DcePlaneMilitaryGoodsAction"});
        EXPECT_EQ(w.last<msg::DcePlaneMilitaryGoodsAction>().id(), 1);
        EXPECT_EQ(w.last<msg::DcePlaneMilitaryGoodsAction>().times(), c.most);
    }
    EventShopWorld w;
    EXPECT_FALSE(AlertShopBuyCSYX::open(1)) << "no card row before the event's data";
}

}  // namespace
}  // namespace kh::test
