// The reward windows of the shop events name their event by the source
// number they are given: the alloy smelting's task claim and every plane
// goods action 26, a discount shop buy 21, the black market's sale 16 and its
// exchanged good 17.

#include <functional>

#include <gtest/gtest.h>

#include "CampaignFake.h"
#include "EventShopWorld.h"
#include "FleetFake.h"
#include "app/events/ActivityAlloySmeltSystem.h"
#include "app/events/ActivityCSYXSystem.h"
#include "app/events/ActivityGlobalBlackMarketSystem.h"
#include "app/events/ActivityLimitDiscountShopSystem.h"
#include "app/events/EventShopKit.h"

namespace kh::test {
namespace {

// Runs each case in a world of its own: the case plays its request and reply, or just its replies,
// then the calls recorded by the fleet and campaign fakes are joined into one list and searched
// for the expected window. The window must have been opened exactly once, with the source number
// as its last argument. A new shop event is covered by adding a row to the table.
TEST(EventShopRewardWindow, EachShopEventNamesItselfToItsRewardWindow) {
    struct Case {
        const char* what;
        std::function<void(EventShopWorld&)> run;
        const char* window;
        int source;
    };
    // Message text shared by the two replies that carry their own drops. Those two lambdas capture
    // it by reference, so it has to stay in the same scope as the table and the loop that runs it.
    const char* drops = "droplist { type: 1 id: 1004 count: 1 }";
    const std::vector<Case> cases = {
        {"alloy task claim",
         [&](EventShopWorld& w) {
             ActivityAlloySmeltSystem::instance().requestGetReward(2);
             w.deliverText<msg::DseAlloySmeltOpt>(std::string("cmd: 5 res: 0 drop_list { ") + drops + " }");
         },
         "Fleet.DropsWindow", 26},
        {"plane goods recharge rewards",
         [](EventShopWorld& w) {
             // Neither the request's argument nor a drop comes back in this reply; it tells only
             // the action type and the result.
             ActivityCSYXSystem::instance().RequestRechargeGift(2);
             w.deliverText<msg::DsePlaneMilitaryGoodsAction>("actiontype: 0 result: 0");
         },
         "Fleet.DropsWindow", 26},
        {"plane goods login reward",
         [](EventShopWorld& w) {
             // No claim request is made here: the data reply sets login day 1 first, and the
             // action reply then names that same day, which is also the one row of the login table
             // below.
             w.deliverText<msg::DsePlaneMilitaryGoodsData>("result: 0 loginday: 1");
             w.deliverText<msg::DsePlaneMilitaryGoodsAction>("actiontype: 1 result: 0 id: 1");
         },
         "Fleet.DropsWindow", 26},
        {"plane goods gift",
         [](EventShopWorld& w) {
             // The pack starts with one left and the action reply brings its count to 0, so the
             // pair plays as a purchase of the last one.
             w.deliverText<msg::DsePlaneMilitaryGoodsData>("result: 0 discountdata { id: 1 count: 1 }");
             w.deliverText<msg::DsePlaneMilitaryGoodsAction>("actiontype: 2 result: 0 id: 1 count: 0");
         },
         "Fleet.DropsWindow", 26},
        {"plane goods exchange",
         [](EventShopWorld& w) {
             // The exchange count goes from 0 to 1 with times 1, that is, one exchange made since
             // the data reply.
             w.deliverText<msg::DsePlaneMilitaryGoodsData>("result: 0 exchangedata { id: 1 count: 0 }");
             w.deliverText<msg::DsePlaneMilitaryGoodsAction>("actiontype: 3 result: 0 id: 1 count: 1 times: 1");
         },
         "Fleet.DropsWindow", 26},
        {"discount shop buy",
         [&](EventShopWorld& w) {
             ActivityLimitDiscountShopSystem::instance().RequestBuyGift(1);
             w.deliverText<msg::DseLimitDiscountShop>(std::string("opcode: 2 ret: 0 reward { ") + drops + " }");
         },
         "Fleet.DropsWindow", 21},
        {"black market sale",
         [](EventShopWorld& w) {
             ActivityGlobalBlackMarketSystem::instance().RequestSoldPaper({{7, 2}}, 20);
             w.deliverText<msg::DseUniversalBlackMarket>("eventtype: 2 res: 0");
         },
         "Campaign.openChest", 16},
        {"black market exchange",
         [](EventShopWorld& w) {
             // The reply names only the chosen id 5; the drop itself is handed in with the
             // request, so the request has to come before the reply.
             ActivityGlobalBlackMarketSystem::instance().RequestChoose(5, shopkit::drop(1, 1004, 1));
             w.deliverText<msg::DseUniversalBlackMarket>("eventtype: 4 res: 0 ids: [5]");
         },
         "Campaign.openChest", 17},
    };
    for (const auto& c : cases) {
        EventShopWorld w;
        // The three plane goods tables are filled for every case, though only the plane goods
        // cases are about them; each has a single row with id 1, the id their replies use.
        w.table("PlaneMilitaryGoodsLogin.txt", "1\t0\n");
        w.table("PlaneMilitaryGoodsSale.txt", "1\t0\t30\t1\t1\t0\t\n");
        w.table("PlaneMilitaryGoodsExchange.txt", "1\t1\t1004\t5\t\t1649\t3\t2\n");
        // The fakes are single instances that outlive the world of a case. Clearing them after the
        // world is built and before the case runs leaves only the calls the case itself caused.
        FleetFake::instance().calls.clear();
        CampaignFake::instance().calls.clear();
        c.run(w);
        // The opening bracket ends the name, so a longer window name with the same beginning is
        // not counted.
        const std::string open = std::string(c.window) + "(";
        // For source 26 this is ", 26)": the comma and space keep a number such as 126 from
        // passing as 26.
        const std::string tail = ", " + std::to_string(c.source) + ")";
        // The ten-drop window is the fleet's reward display, the chest window the campaign's (their fakes' calls).
        auto calls = FleetFake::instance().named();
        for (const auto& call : CampaignFake::instance().named()) calls.push_back(call);
        int shown = 0;
        for (const auto& call : calls)
            if (call.rfind(open, 0) == 0) {
                ++shown;
                // The length is compared first because the subtraction is unsigned: for a call
                // shorter than the tail it would wrap to a huge position, and compare would throw.
                EXPECT_TRUE(call.size() >= tail.size() && call.compare(call.size() - tail.size(), tail.size(), tail) == 0)
                    << c.what << ": " << call;
            }
        // Zero means the event opened no such window, two that it showed the reward twice; the
        // joined list is printed to tell which.
        EXPECT_EQ(shown, 1) << c.what << ": " << ::testing::PrintToString(calls);
    }
}

}  // namespace
}  // namespace kh::test
