// The recharge gift: a gift's state from the recharges counted and the
// claims recorded, the bar entry's road to the screen (closing the points
// screen on the way), claims sent only for a ready gift, the page chosen by
// a recharge notice, and the points screen reading the gift data.

#include <gtest/gtest.h>

#include "ActivityEntryTaps.h"
#include "EventRechargeWorld.h"
#include "app/activities/screens/ActivityListScreens.h"
#include "app/events/screens/RechargeGiftScreens.h"
#include "app/ports/activities/RechargePoints.h"
#include "platform/Places.h"
#include "app/shell/core/Alerts.h"
#include "bag.pb.h"

namespace kh::test {
namespace {

using State = RechargeGiftRow::State;

// Product 2 with three gifts, product 4 with two.
void giftTable(EventRechargeWorld& w) {
    // The last column is the gift's place within its product, and the number of recharges is
    // measured against it. The products appear as pages in this order: 2, then 4.
    w.table("RechargeGift.txt", "1\t2\t5001\t300\t1\n2\t2\t5002\t300\t2\n3\t2\t5003\t300\t3\n"
                                "4\t4\t5002\t1300\t1\n5\t4\t5003\t1300\t2\n");
    w.table("giftData.txt", "1\t5001\t3\t0\t20000\n2\t5002\t4\t0\t50\n3\t5003\t14\t0\t3000\n");
}

// Gift n is Claimed when n is at most the claims, else Ready when n is at most the recharges, else
// Locked. With two recharges and one claim that gives Claimed, Ready, Locked.
TEST(EventRechargeGift, AGiftsStateFollowsTheRechargesAndTheClaims) {
    EventRechargeWorld w;
    giftTable(w);
    struct Case {
        const char* what;
        int recharges, claimed;
        std::vector<State> states;
    } cases[] = {
        {"nothing recharged", 0, 0, {State::Locked, State::Locked, State::Locked}},
        {"two recharges, none claimed", 2, 0, {State::Ready, State::Ready, State::Locked}},
        {"two recharges, one claimed", 2, 1, {State::Claimed, State::Ready, State::Locked}},
        {"all claimed", 3, 3, {State::Claimed, State::Claimed, State::Claimed}},
        {"more recharges than gifts", 9, 0, {State::Ready, State::Ready, State::Ready}},
    };
    for (const auto& c : cases) {
        RechargeGiftData d;
        // The message holds three parallel lists, so each product has to add its id, recharges and
        // claims together. Product 4 goes in first with 5 and 5: reading index 0 for product 2
        // would make every gift Claimed.
        d.info.emplace();
        d.info->add_cashid(4);  // the other product's figures do not leak
        d.info->add_retimes(5);
        d.info->add_get(5);
        d.info->add_cashid(2);
        d.info->add_retimes(c.recharges);
        d.info->add_get(c.claimed);
        std::vector<State> got;
        for (const auto& g : ActivityRechargeGiftPanel::gifts(2, d)) got.push_back(g.state);
        EXPECT_EQ(got, c.states) << c.what;
    }
    // Here info stays unset, the situation before any reply has arrived.
    RechargeGiftData none;
    EXPECT_EQ(ActivityRechargeGiftPanel::gifts(4, none).size(), 2u) << "without data every gift is listed, locked";
    // Pages count from 1 and follow the products in the gift table, so page 2 is product 4 and not
    // product 2.
    EXPECT_EQ(ActivityRechargeGiftPanel::cashIdOfPage(1), 2);
    EXPECT_EQ(ActivityRechargeGiftPanel::cashIdOfPage(2), 4);
}

TEST(EventRechargeGift, TheBarEntryClosesThePointsScreenAndOpensTheGifts) {
    EventRechargeWorld w;
    giftTable(w);
    // The points screen is opened first so that the entry has something to close.
    ActivityRechargePointPanel::open();
    ASSERT_TRUE(ActivityRechargePointPanel::isOpen());
    w.clearSent();
    test::openActivityEntry(ActivityRechargeGiftPanel::kId);
    EXPECT_EQ(w.sentCount("DceRechargeGiftInfo"), 1);
    // The entry only marks the points screen for closing. It goes away when the reply arrives, as
    // the next check shows.
    EXPECT_TRUE(ActivityRechargePointPanel::ifClose());
    w.deliverText<msg::DseRechargeGiftInfo>("points: 40 cashid: 2 retimes: 2 get: 1 cashid: 4 retimes: 0 get: 0");
    EXPECT_FALSE(ActivityRechargePointPanel::isOpen());
    auto p = ActivityRechargeGiftPanel::panel();
    ASSERT_TRUE(p) << "the asked-for data opens the gift screen";
    EXPECT_EQ(p->page(), 1);
    ASSERT_EQ(p->shownGifts().size(), 3u);
    EXPECT_EQ(p->shownGifts()[1].state, State::Ready);
    // The same message also serves as a recharge notice, which raises an offer. A reply that was
    // asked for must not be taken for one.
    EXPECT_TRUE(w.toasts().empty()) << "no offer dialog or toast for an asked-for reply";

    // Data arriving while the screen is open (after a claim) redraws it in place.
    w.deliverText<msg::DseRechargeGiftInfo>("points: 40 cashid: 2 retimes: 2 get: 2");
    // The same panel must still be there. With claims up from 1 to 2, its second gift turns from
    // Ready to Claimed.
    EXPECT_EQ(ActivityRechargeGiftPanel::panel(), p);
    EXPECT_EQ(p->shownGifts()[1].state, State::Claimed);
}

TEST(EventRechargeGift, OnlyAReadyGiftIsClaimed) {
    EventRechargeWorld w;
    giftTable(w);
    w.deliverText<msg::DseRechargeGiftInfo>("cashid: 2 retimes: 2 get: 1");
    // The data was delivered without a request and opened nothing by itself, so the test brings
    // the screen up directly.
    auto p = ActivityRechargeGiftPanel::refresh();
    ASSERT_TRUE(p);
    w.clearSent();
    // With 2 recharges and 1 claim only gift 2 is ready. The three calls cover a claimed gift, a
    // locked one and a number past the end, and none may send a request.
    p->claim(1);  // claimed already
    p->claim(3);  // not recharged yet
    p->claim(7);  // no such gift
    EXPECT_EQ(w.sentCount("DceRechargeGiftGain"), 0);
    p->claim(2);
    ASSERT_EQ(w.sentCount("DceRechargeGiftGain"), 1);
    EXPECT_EQ(w.last<msg::DceRechargeGiftGain>().cashid(), 2);
    // The request names the gift by its place within the product, not by its id in the gift table.
    EXPECT_EQ(w.last<msg::DceRechargeGiftGain>().times(), 2);

    p->showPage(2);
    ASSERT_EQ(p->shownGifts().size(), 2u);
    EXPECT_EQ(p->shownGifts()[0].cashId, 4);
    EXPECT_EQ(p->shownGifts()[0].state, State::Locked) << "the data names no recharge of product 4";
}

TEST(EventRechargeGift, ARechargeNoticesOfferOpensTheScreenOnTheProductsPage) {
    EventRechargeWorld w;
    giftTable(w);
    // The reply was not asked for and names the product just recharged in lastcashid, which makes
    // it a notice. That product is remembered for choosing the page later.
    w.deliverText<msg::DseRechargeGiftInfo>("cashid: 4 retimes: 1 get: 0 lastcashid: 4");
    EXPECT_FALSE(ActivityRechargeGiftPanel::isOpen()) << "a notice offers the screen; it does not open it";
    // The offer is not up as soon as the message is handled; a tick has to pass before the dialog
    // shows.
    w.tick(1);
    ASSERT_TRUE(Alerts::instance().dialogOpen());
    w.clearSent();
    // Accepting the offer asks for the data afresh, and the screen opens only on that answer.
    Alerts::instance().pressOk();
    ASSERT_EQ(w.sentCount("DceRechargeGiftInfo"), 1);
    w.deliverText<msg::DseRechargeGiftInfo>("cashid: 4 retimes: 1 get: 0");
    auto p = ActivityRechargeGiftPanel::panel();
    ASSERT_TRUE(p) << "the offer's answer shows the gift screen";
    // The second reply has no lastcashid, so page 2 must come from the notice, which named product
    // 4.
    EXPECT_EQ(p->page(), 2);
    ASSERT_FALSE(p->shownGifts().empty());
    EXPECT_EQ(p->shownGifts()[0].state, State::Ready);
}

TEST(EventRechargeGift, ThePointsScreenShowsThePointsAndWhatALimitLeaves) {
    EventRechargeWorld w;
    w.text("panel_activity_recharge_gift_points", "Points: #0#");
    w.text("panel_activity_czddh_txt_12", "Sold out");
    // id enable itemType itemId count name saleValue reqLevel countLimit order broadCast
    w.table("RechargeGiftExchange.txt", "1\t1\t8\t1\t100\tGold\t30\t1\t2\t1\t0\n2\t1\t8\t2\t5\tOil\t10\t1\t0\t2\t0\n");
    // Each exchangeid goes with the extimes after it. Offer 1 has used 2 of its limit of 2; offer
    // 2 has a limit of 0, which means none, so 9 exchanges do not close it.
    w.deliverText<msg::DseRechargeGiftInfo>("points: 75 exchangeid: 1 extimes: 2 exchangeid: 2 extimes: 9");
    // Opens the screen through its port, the way another screen reaches it without knowing the
    // panel class.
    places::open(ports::RechargePoints{});
    auto p = ActivityRechargePointPanel::panel();
    ASSERT_TRUE(p) << "the gift screen's points button opens it";
    EXPECT_NE(p->info().find("Points: 75"), std::string::npos) << p->info();
    const auto rows = p->rows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_FALSE(rows[0].live) << "two of two exchanged";
    EXPECT_EQ(rows[0].button, "Sold out");
    EXPECT_TRUE(rows[1].live) << "no limit";
    w.clearSent();
    // A sold-out row can still be tapped, but the tap must send nothing. The same tap on the open
    // row sends one exchange.
    rows[0].tap();
    EXPECT_EQ(w.sentCount("DceRechargeGiftExchange"), 0);
    rows[1].tap();
    EXPECT_EQ(w.sentCount("DceRechargeGiftExchange"), 1);
}

}  // namespace
}  // namespace kh::test
