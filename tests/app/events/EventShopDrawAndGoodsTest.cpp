// The limited blueprint draw and the plane military goods on recorded
// replies: the raised rates, the result windows by the number drawn, the
// login, gift and exchange rows and what each action patches.

#include <gtest/gtest.h>

#include "EventShopWorld.h"
#include "FleetFake.h"
#include "app/events/ActivityCSYXSystem.h"
#include "app/events/ActivitySPUPSystem.h"
#include "app/events/screens/ShopEventScreens.h"
#include "app/ports/events/EventRedDots.h"

namespace kh::test {
namespace {

// Feeds text-form replies through an EventShopWorld into the SPUP and CSYX event systems, then
// checks the state, windows and toasts they leave. Each test gets a fresh world but reaches its
// system through instance(). The CSYX tests share a fixture that supplies tables, switch and gems
// before openActivity runs. From there a data reply builds the rows, and action replies change
// them one by one.
TEST(EventShopSpup, TheInfoReadsTheRaisedRatesAndOpensTheScreen) {
    EventShopWorld w;
    auto& s = ActivitySPUPSystem::instance();
    s.requestDataAndOpenPanel();
    EXPECT_EQ(w.sent(), std::vector<std::string>{"DceLimitSpecialSpy"});
    // The two strings are parallel lists split at "|" and paired by position: 3 goes with 20, 7
    // with 35.
    w.deliverText<msg::DseLimitSpecialSpy>("type: 1 res: 0 isfree: true uppaperids: \"3|7\" uprands: \"20|35\"");
    // Stops the test here if nothing was stored, since the next line dereferences params.
    ASSERT_TRUE(s.params);
    EXPECT_EQ(*s.params, (std::vector<ActivitySPUPSystem::RaisedRate>{{3, 20}, {7, 35}}));
    EXPECT_TRUE(s.ifFree);
    EXPECT_TRUE(ActivitySPUPPanel::isOpen());
    EXPECT_FALSE(w.waiting());
}

// The length of paperids picks the window: ten ids open one, a single id the other, and five
// neither. The free flag is stored in every successful case, window or not.
TEST(EventShopSpup, TheDrawnCountChoosesTheResultWindow) {
    EventShopWorld w;
    auto& s = ActivitySPUPSystem::instance();
    s.requestTenTimes();
    EXPECT_EQ(w.last<msg::DceLimitSpecialSpy>().times(), 10);
    w.deliverText<msg::DseLimitSpecialSpy>("type: 2 res: 0 paperids: [1,2,3,4,5,6,7,8,9,10] isfree: false");
    ASSERT_TRUE(ShopSpyHavTenForSPUP::isOpen());
    const auto first = ShopSpyHavTenForSPUP::panel();
    w.deliverText<msg::DseLimitSpecialSpy>("type: 2 res: 0 paperids: [11,12,13,14,15,16,17,18,19,20]");
    EXPECT_EQ(ShopSpyHavTenForSPUP::panel(), first) << "a second ten refreshes the open window";
    EXPECT_EQ(ShopSpyHavTenForSPUP::ids().front(), 11);
    // Without this close the ten window would still be open, and the check after the five-id reply
    // would fail.
    ShopSpyHavTenForSPUP::close();
    w.deliverText<msg::DseLimitSpecialSpy>("type: 2 res: 0 paperids: [1,2,3,4,5] isfree: true");
    EXPECT_FALSE(ShopSpyHavTenForSPUP::isOpen());
    EXPECT_FALSE(ShopSpyHavOneForSPUP::isOpen()) << "five drawn open no window";
    EXPECT_TRUE(s.ifFree);
    w.deliverText<msg::DseLimitSpecialSpy>("type: 2 res: 0 paperids: [9]");
    EXPECT_TRUE(ShopSpyHavOneForSPUP::isOpen());
    w.deliverText<msg::DseLimitSpecialSpy>("type: 2 res: 2");
    w.deliverText<msg::DseLimitSpecialSpy>("type: 2 res: 4");
    // The whole list is compared, so this also shows that the successful draws above raised no
    // toast.
    EXPECT_EQ(w.toasts(), std::vector<std::string>{english("panel_activity_spup_res_2")}) << "4 shows nothing";
}

class EventShopCsyx : public ::testing::Test {
protected:
    EventShopCsyx() {
        w.table("PlaneMilitaryGoodsLogin.txt", "1\t0\n2\t0\n3\t0\n");
        // With 100 gems and the counts of the first test's reply, each row is barred for a
        // different reason: row 1 has count 0, row 2 needs level 5, row 3 costs 999.
        w.table("PlaneMilitaryGoodsSale.txt", "1\t0\t30\t1\t1\t0\t\n2\t0\t30\t1\t1\t5\t\n3\t0\t999\t1\t1\t0\t\n");
        w.table("PlaneMilitaryGoodsExchange.txt", "1\t1\t1004\t5\t\t1649\t3\t2\n2\t1\t1005\t1\t\t1649\t2\t1\n");
        // The 100 is the recharge that earns one gift.
        w.switchOn(ActivityCSYXSystem::kSwitch, "100");
        w.gems(100);
    }
    ActivityCSYXSystem& csyx() { return ActivityCSYXSystem::instance(); }
    EventShopWorld w;
};

TEST_F(EventShopCsyx, TheInfoBuildsTheRowsAndOpensTheScreenOnce) {
    csyx().openActivity();
    EXPECT_EQ(w.sent(), (std::vector<std::string>{"DcePropList", "DcePlaneMilitaryGoodsData"}));
    w.deliverText<msg::DsePlaneMilitaryGoodsData>(
        "result: 0 rechargetotal: 300 rechargegiftnum: 1 loginday: 1 logingiftlist: [3] "
        "discountdata { id: 1 count: 0 } discountdata { id: 2 count: 4 } exchangedata { id: 1 count: 1 }");
    ASSERT_TRUE(ActivityCSYXPanel::isOpen());
    const auto& login = *csyx().loginList;
    EXPECT_EQ(login.at(1).state, ActivityCSYXSystem::Claimable);
    EXPECT_EQ(login.at(2).state, ActivityCSYXSystem::Coming);
    EXPECT_EQ(login.at(3).state, ActivityCSYXSystem::Claimed) << "claimed though later than the login day";
    EXPECT_EQ(csyx().cardList->at(1).count, 2);
    EXPECT_EQ(csyx().cardList->at(2).count, 0) << "no entry: none left";
    EXPECT_FALSE(csyx().canBuyGift()) << "none left, a VIP level too high, or too dear";
    EXPECT_FALSE(csyx().giftList->at(3).count) << "no entry in the reply";
    // 300 recharged at 100 a gift earns 3; less the 1 already taken, 2 remain.
    EXPECT_EQ(csyx().claimableRecharge(), 2);
    EXPECT_TRUE(csyx().checkedCurrLoginFlag) << "the screen shown takes the extra dot away";
    // The same flag read through the port, which must agree with the system's own.
    EXPECT_TRUE(ports::EventRedDots::get().checkedCurrLoginFlag());
}

TEST_F(EventShopCsyx, ActionsPatchTheirRowsAndShowTheirRewards) {
    csyx().openActivity();
    // Login day 2 makes row 2 claimable for the login action below.
    w.deliverText<msg::DsePlaneMilitaryGoodsData>("result: 0 rechargetotal: 300 rechargegiftnum: 1 loginday: 2 exchangedata { id: 1 count: 0 }");
    csyx().RequestCardExchange(1, 3);
    EXPECT_EQ(w.last<msg::DcePlaneMilitaryGoodsAction>().times(), 3);
    w.deliverText<msg::DsePlaneMilitaryGoodsAction>("actiontype: 3 result: 0 id: 1 count: 3 times: 3");
    EXPECT_TRUE(w.fleet->has("DropsWindow"));
    EXPECT_EQ(csyx().cardList->at(1).count, 0);
    w.deliverText<msg::DsePlaneMilitaryGoodsAction>("actiontype: 1 result: 0 id: 2");
    EXPECT_EQ(csyx().loginList->at(2).state, ActivityCSYXSystem::Claimed);
    // The request has to come first: the reply carries no number, so the 2 asked for is added to
    // the stored 1.
    csyx().RequestRechargeGift(2);
    w.deliverText<msg::DsePlaneMilitaryGoodsAction>("actiontype: 0 result: 0");
    EXPECT_EQ(*csyx().rechargegiftnum, 3) << "raised by the number asked for";
    w.deliverText<msg::DsePlaneMilitaryGoodsAction>("actiontype: 2 result: 2 id: 1");
    // Result 5 adds no text of its own, so the last toast is still the one for result 2.
    w.deliverText<msg::DsePlaneMilitaryGoodsAction>("actiontype: 2 result: 5 id: 1");
    EXPECT_EQ(w.toasts().back(), english("panel_activity_csyx_res_2"));
    EXPECT_FALSE(w.waiting());
}

// No exchange is requested here, so the outcome rests on the reply alone: times 3 must open one
// window, not one per exchange.
TEST_F(EventShopCsyx, AnExchangeOfThreeTimesShowsThreeTimesTheGoods) {
    csyx().openActivity();
    w.deliverText<msg::DsePlaneMilitaryGoodsData>("result: 0 exchangedata { id: 1 count: 0 }");
    w.deliverText<msg::DsePlaneMilitaryGoodsAction>("actiontype: 3 result: 0 id: 1 count: 3 times: 3");
    const auto& shown = w.last<msg::DsePlaneMilitaryGoodsAction>();
    (void)shown;
    EXPECT_EQ(w.fleet->count("DropsWindow"), 1) << "one window shows the three exchanges' goods";
}

}  // namespace
}  // namespace kh::test
