// The activity framework's list screens with the production adders: the
// replies that open or feed them, which rows can be claimed, bought or
// exchanged, and what a tap sends and remembers for the result text.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "ShippedCaptions.h"

#include "../WelfareWorld.h"
#include "../../client/ProductionReplies.h"
#include "ActivityEntryTaps.h"
#include "app/ports/HomeEntryLookup.h"
#include "../WelfareWorld.h"
#include "TickRowRun.h"
#include "app/activities/ActivityHub.h"
#include "app/activities/WelfareSystem.h"
#include "app/activities/screens/ActivityListScreens.h"
#include "app/events/screens/RechargeGiftScreens.h"
#include "app/ports/Services.h"
#include "app/activities/ShopDayDayData.h"
#include "EnglishText.h"
#include "engine/Label.h"
#include "app/ports/ActivityEntries.h"
#include "app/ports/services/FirstChargeNotice.h"
#include "app/models/PlayerOptData.h"
#include "app/kit/DropNames.h"
#include "app/kit/GlobalSystem.h"
#include "TestPaths.h"
#include "ServicesFake.h"
#include "TouchPress.h"

namespace kh::test {
namespace {

// Feeds server replies in text form to the activity list screens and checks what a player would
// see and send: which rows are live, their texts, the toasts, and the name and fields of each
// request. Apart from the onlineGiftState cases, each test builds its own WelfareWorld and puts
// tables and clock in place before the reply or opening that needs them. A typical run delivers a
// reply, reads the panel's rows, taps one and inspects the request sent. Requests are cleared
// before a tap so that those sent on opening do not count. PlayerOptData, ShopDayDayData and
// ActivityHub are reached as shared instances, not through the world.
TEST(ActivityListScreens, TheRechargeAndGiftRepliesOpenOrFeedTheirScreens) {
    WelfareWorld w;
    w.text("panel_activity_lianxuchong_info", "#0# days, #1# recharged");
    // The reply fills the caption set above: day 3 goes into #0# and money 600 into #1#.
    w.deliverText<msg::DseChargeGoGoGo>("achieveid: 2 day: 3 money: 600");
    auto lx = ActivityLianxuchongPanel::panel();
    ASSERT_TRUE(lx);
    EXPECT_EQ(lx->info(), "3 days, 600 recharged");
    EXPECT_EQ(lx->rows().size(), 1u);

    w.deliverText<msg::DseActivity>("id: 7 res: 0");
    EXPECT_TRUE(SClibaoAcceptPanel::isOpen()) << "a taken first-recharge gift shows its screen";

    // The gem notice is kept for the gem gift's screen, which it does not open.
    w.deliverText<msg::DseRechargeAddGold>("nCash: 500 nAddCash: 100");
    // The data is read through the class, not a panel, so it has to be held even while no gem
    // screen exists.
    EXPECT_EQ(ActivtyGemPanel::data().ncash(), 500);
    EXPECT_FALSE(ActivtyGemPanel::isOpen());
    // The notice goes out through a port, and the fake services record it in places. The null
    // check comes first because the next line dereferences the fake.
    ASSERT_TRUE(ServicesFake::find());
    const auto notices = ServicesFake::find()->places.of<ports::FirstChargeNotice>();
    ASSERT_EQ(notices.size(), 1u) << "the gem notice shows the first-recharge notice";
    EXPECT_EQ(notices.front().id, 1);
    // Opening by hand now shows the notice kept from the earlier reply as one row, which offers
    // nothing to tap.
    auto gem = ActivtyGemPanel::show();
    ASSERT_TRUE(gem);
    ASSERT_EQ(gem->rows().size(), 1u);
    EXPECT_FALSE(gem->rows()[0].live);
}

TEST(ActivityListScreens, TheSpendingRebateOffersTheStepsReachedAndNotTaken) {
    WelfareWorld w;
    // The first column is the step's id, matched against costlist, and the second is the spending
    // it needs: 60, 300 and 0.
    w.table("costReward.txt", "1\t60\t5001\n2\t300\t5002\n3\t0\t5003\n");
    // Arms the hub before the reply arrives, because opening the rebate depends on it. The later
    // replies in this test feed the panel that is already open.
    ActivityHub::instance().setXFFLPanelOpen(true);
    w.deliverText<msg::DseActivityData>("costcount: 100");
    auto p = ActivityXFFLPanel::panel();
    ASSERT_TRUE(p) << "the armed data reply opens the rebate";
    struct Case {
        std::string data;
        std::vector<bool> live;
    };
    // The same panel takes these replies in turn. Spending 100 reaches the step of 60 but not that
    // of 300. Spending exactly 300 reaches the second step, while the first is off because
    // costlist names it. Spending 10 reaches none.
    const std::vector<Case> cases = {
        {"costcount: 100", {true, false, false}},                  // a step of no amount never
        {"costcount: 300 costlist: 1", {false, true, false}},      // taken stays taken
        {"costcount: 10", {false, false, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.data);
        w.deliverText<msg::DseActivityData>(c.data);
        const auto rows = p->rows();
        // This must stop the test on a mismatch, since the loop below indexes both lists by the
        // same position.
        ASSERT_EQ(rows.size(), c.live.size());
        for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i].live, c.live[i]) << i;
    }
    // The last case left every row off, so spending goes back to 100 to make the first step live
    // before it is tapped.
    w.deliverText<msg::DseActivityData>("costcount: 100");
    w.clearSent();
    p->rows()[0].tap();
    EXPECT_EQ(w.last<msg::DceActivity>().id(), ActivityXFFLPanel::kActivity);
    // The type carries the tapped step, here id 1 of the table.
    EXPECT_EQ(w.last<msg::DceActivity>().type(), 1);
}

TEST(ActivityListScreens, TheOnlineGiftIsDueOnceItsTimeHasPassedAndNotTakenTwice) {
    // The due time and now are in seconds. The field taken holds the id of the gift already
    // claimed, or 0 for none, and is compared with the current gift rather than used as a flag.
    struct Case {
        const char* what;
        int gift;
        long long due, now;
        int taken;
        bool none, isTaken, ready;
        const char* left;
    };
    // The gift is ready only when now is past the due second: 101 against 100 is ready, 100
    // against 100 still waits at 00:00:00. A wait of 26 * 3600 + 61 seconds reads 26:01:01, as
    // hours do not roll over into days. Gift 5 with 5 taken is claimed even though its time has
    // passed, while gift 6 with 5 taken is ready. The countdown is empty whenever there is nothing
    // to wait for.
    const std::vector<Case> cases = {
        {"no gift left", 0, 100, 50, 0, true, false, false, ""},
        {"due", 5, 100, 101, 0, false, false, true, ""},
        {"due this very second is still waiting", 5, 100, 100, 0, false, false, false, "00:00:00"},
        {"whole days count as hours", 5, 100 + 26 * 3600 + 61, 100, 0, false, false, false, "26:01:01"},
        {"claimed in this session", 5, 50, 100, 5, false, true, false, ""},
        {"the next gift after a claim", 6, 50, 100, 5, false, false, true, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The time is passed in as an argument, so the edges can be checked to the second without
        // a screen or a clock.
        const auto st = onlineGiftState(c.gift, c.due, c.now, c.taken);
        EXPECT_EQ(st.none, c.none);
        EXPECT_EQ(st.taken, c.isTaken);
        EXPECT_EQ(st.ready, c.ready);
        EXPECT_EQ(st.left, c.left);
    }
}

TEST(ActivityListScreens, TheOnlineGiftScreenClaimsTheDueGiftOnce) {
    WelfareWorld w;
    // The clock is fixed so that a due time 65 seconds ahead gives exactly 00:01:05.
    w.clockAt(10000);
    auto& player = PlayerOptData::instance();
    player.setplayergiftid(3);
    player.setplayerwealtime(10000 + 65);
    ports::openHomeEntry("onlineGift");  // the home port's online-gift button
    auto p = ZaiXianPanel::panel();
    ASSERT_TRUE(p) << "the home port's side button opens it";
    ASSERT_EQ(p->rows().size(), 1u);
    EXPECT_FALSE(p->rows()[0].live) << "not due yet";
    EXPECT_EQ(p->rows()[0].state, "00:01:05");

    // The due time is put one second into the past, because a gift due at this very second would
    // still be waiting.
    player.setplayerwealtime(10000 - 1);
    // The tick is run by hand, as the fixed clock lets no second pass by itself.
    ASSERT_TRUE(runTickRow("ZaiXianPanel.tick"));
    ASSERT_TRUE(p->rows()[0].live) << "the second's tick redraws it as due";
    w.clearSent();
    p->rows()[0].tap();
    EXPECT_EQ(w.last<msg::DceWeal>().bigtype(), 1);
    // The smalltype carries the id of the gift on show, 3 as set in the player data.
    EXPECT_EQ(w.last<msg::DceWeal>().smalltype(), 3);

    // A refusal keeps the gift claimable; a success marks it taken.
    w.deliverText<msg::DseWeal>("bigtype: 1 res: 2");
    EXPECT_TRUE(p->rows()[0].live);
    // The reply names no gift, so the one marked as taken has to be the one the client holds as
    // current.
    w.deliverText<msg::DseWeal>("bigtype: 1 res: 0");
    EXPECT_TRUE(w.toasted(english("panel_zaixian_wind_0"))) << ::testing::PrintToString(w.toasts());
    EXPECT_FALSE(p->rows()[0].live) << "taken: the next gift comes with the player data";

    // A gift id of 0 means there is none left, which gives an empty list rather than a row that
    // cannot be tapped.
    player.setplayergiftid(0);
    ZaiXianPanel::refresh();
    EXPECT_TRUE(p->rows().empty()) << "no gift left";
}

TEST(ActivityListScreens, PurchaseAndRebateResultsShowTheirTextAndTheRebateAsksAgain) {
    WelfareWorld w;
    w.table("costReward.txt", "1\t60\t5001\n");
    w.deliverText<msg::DseActivity>("id: 20 res: 0");
    EXPECT_TRUE(w.toasted(english("panel_activity_xspq_wind_0"))) << ::testing::PrintToString(w.toasts());

    struct Case {
        bool open;
        int res;
        int asks;
    };
    // Only a success with the rebate open asks for its data again. A success with the screen
    // closed and a failure with it open ask nothing, yet the result text shows in all three.
    for (const auto& c : {Case{false, 0, 0}, Case{true, 1, 0}, Case{true, 0, 1}}) {
        SCOPED_TRACE(std::to_string(c.open) + " " + std::to_string(c.res));
        // The panel is opened directly with empty data, so this test does not depend on the hub
        // being armed.
        if (c.open) ActivityXFFLPanel::open(msg::DseActivityData{});
        w.clearSent();
        w.deliverText<msg::DseActivity>("id: 10 res: " + std::to_string(c.res));
        EXPECT_TRUE(w.toasted(english("panel_activity_wind_word_" + std::to_string(c.res))));
        EXPECT_EQ(w.sentCount("DceActivityData"), c.asks);
    }
}

// A reward of a kind no table names reads as a reward the client cannot
// name, in words: not its kind and id, nor a key; a reward line of it too.
TEST(ActivityListScreens, ARewardOfADropTypeNoTableNamesReadsTheGeneralText) {
    WelfareWorld w;
    ASSERT_NE(GlobalSystem::find(), nullptr);
    const auto d = GlobalSystem::getDropDataByTypeAndId(77, 5, 3);
    // The lookup returns a variant, and std::get below would throw if it held something else, so
    // this check must stop the test.
    ASSERT_TRUE(std::holds_alternative<DropRecord>(d));
    const auto& r = std::get<DropRecord>(d);
    EXPECT_EQ(r.type, 77);
    EXPECT_EQ(r.id, 5);
    EXPECT_EQ(r.name, english("panel_bag_ten_unknown"));
    // A digit would be the kind or id showing through, a # an unfilled slot, and a _ a raw text
    // key such as the one above.
    EXPECT_EQ(r.name.find_first_of("0123456789#_"), std::string::npos) << r.name;
    EXPECT_EQ(dropLine(77, 5, 3), english("panel_bag_ten_unknown") + " x3");
}

TEST(ActivityListScreens, TheSuperExchangeSendsOneExchangeAndNamesItInTheResult) {
    WelfareWorld w;
    // Columns as used here: id, price, kind, item, pieces per exchange, limit. Entry 4 costs 50,
    // gives 20 pieces and may be made twice; entry 5 costs 500 and has limit 0.
    w.table("ConsumeExchange.txt", "4\t50\t8\t1\t20\t2\n5\t500\t8\t1\t10\t0\n");
    w.text("panel_DHtrade_wind_3", "Exchanged: #0#");
    test::openActivityEntry(9);
    // The ids and times are parallel lists, so entry 4 has been exchanged once and entry 5 not at
    // all. With 100 points entry 4 is affordable and has one exchange left.
    w.deliverText<msg::DseConsumeExchangeData>("spyscore: 100 spyexchange_ids: 4 spyexchange_ids: 5 "
                                               "spyexchange_times: 1 spyexchange_times: 0");
    auto p = SuperDHPanel::panel();
    ASSERT_TRUE(p);
    auto rows = p->rows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_TRUE(rows[0].live);
    EXPECT_FALSE(rows[1].live) << "the points do not pay for it";

    w.clearSent();
    rows[0].tap();
    EXPECT_EQ(w.last<msg::DceConsumeExchange>().id(), 4);
    EXPECT_EQ(w.last<msg::DceConsumeExchange>().exchangenum(), 1);
    // The reply carries no id, so the name in the text depends on what the tap remembered. The
    // amount follows the reply's num and not the one exchange requested: 20 pieces times 2 is 40.
    w.deliverText<msg::DseConsumeExchange>("res: 0 num: 2");
    ASSERT_FALSE(w.toasts().empty());
    EXPECT_NE(w.toasts().back().find(" X 40"), std::string::npos) << w.toasts().back();
    EXPECT_EQ(w.sentCount("DceConsumeExchangeData"), 1) << "the open screen asks its new counts";

    // At its limit an entry is no longer offered; entries the data does not name are offered too.
    w.deliverText<msg::DseConsumeExchangeData>("spyscore: 600 spyexchange_ids: 4 spyexchange_times: 2");
    // Entry 4 now stands at 2 of 2. Entry 5 is missing from this reply, costs 500 of the 600
    // points, and its limit of 0 does not restrict it.
    EXPECT_FALSE(p->rows()[0].live);
    EXPECT_TRUE(p->rows()[1].live);
}

// The captain exchange (entry 34) shares the screen: it offers every row of
// its table at the row's price, those the server's counts do not name too,
// and sends the captain exchange's own request; the result counts what the
// row gives. (The names the rows read: CaptainExchangeE2e.)
TEST(ActivityListScreens, TheCaptainExchangeOffersItsTablesRowsAndExchangesThroughItsOwnRequest) {
    WelfareWorld w;
    loadShippedTexts({"panel_activity_superdh_", "panel_DHtrade_"});
    // id price type item count limit
    w.table("captainSuperExchange.txt", "1\t40\t12\t2101\t5\t3\n2\t60\t12\t2102\t5\t1\n3\t20\t12\t2103\t10\t0\n");
    PlayerOptData::instance().setLevel(60);
    test::openActivityEntry(34);
    // With 50 points, row 1 is at 1 of 3 and costs 40, so it is live. Row 3 has no count here and
    // is treated as exchanged 0 times.
    w.deliverText<msg::DseSuperExchangeInfo>("point: 50 items { id: 1 num: 1 } items { id: 2 num: 1 }");
    auto p = SuperDHPanel::panel();
    ASSERT_TRUE(p);
    auto rows = p->rows();
    ASSERT_EQ(rows.size(), 3u) << "every row of the table";
    EXPECT_EQ(p->info(), english("panel_activity_superdh_points", {50LL}));
    // The offer text takes the price first and then the exchanges already made.
    EXPECT_EQ(rows[0].state, english("panel_activity_superdh_offer", {40LL, 1LL}));
    EXPECT_EQ(rows[2].state, english("panel_activity_superdh_offer", {20LL, 0LL})) << "a row the counts do not name";
    EXPECT_TRUE(rows[0].live);
    EXPECT_EQ(rows[0].button, "Exchange");
    // Row 2 stands at 1 of 1, and its price of 60 is also above the 50 points. It must still show
    // some state text.
    EXPECT_FALSE(rows[1].live) << "its one exchange is made";
    EXPECT_FALSE(rows[1].state.empty());
    w.clearSent();
    rows[2].tap();
    // Comparing the whole list also proves that the tap did not send the other exchange's request,
    // although both use this panel.
    EXPECT_EQ(w.sent(), std::vector<std::string>{"DceSuperExchangeItem"});
    EXPECT_EQ(w.last<msg::DceSuperExchangeItem>().id(), 3);
    EXPECT_EQ(w.last<msg::DceSuperExchangeItem>().exchangenum(), 1);
    // The result counts the row's pieces as often as exchanged.
    w.deliverText<msg::DseSuperExchangeItem>("sucess: 0 num: 2");
    ASSERT_FALSE(w.toasts().empty());
    // Row 3 gives 10 pieces and the reply counts 2 exchanges, hence 20.
    EXPECT_NE(w.toasts().back().find(" X 20"), std::string::npos) << ::testing::PrintToString(w.toasts());
    // Without the points for its price a row is not offered.
    w.deliverText<msg::DseSuperExchangeInfo>("point: 30 items { id: 1 num: 2 }");
    // Row 1 stands at 2 of 3, so only its price of 40 against 30 points turns it off. Row 3 costs
    // 20 and stays live.
    EXPECT_FALSE(p->rows()[0].live);
    EXPECT_TRUE(p->rows()[2].live);
}

TEST(ActivityListScreens, TheRechargePointsRememberTheGoodsOnceAndCloseWhenMarked) {
    WelfareWorld w;
    // id enable itemType itemId count name saleValue reqLevel countLimit order broadCast
    w.table("RechargeGiftExchange.txt", "1\t1\t8\t1\t100\tGold\t30\t1\t5\t2\t0\n2\t0\t8\t2\t5\tOff\t10\t1\t5\t1\t0\n");
    auto p = ActivityRechargePointPanel::open();
    ASSERT_TRUE(p);
    // The second column is the enable flag. Row 2 has 0 there and is left out of the list, not
    // just greyed.
    ASSERT_EQ(p->rows().size(), 1u) << "a disabled row is not offered";
    w.clearSent();
    p->rows()[0].tap();
    EXPECT_EQ(w.last<msg::DceRechargeGiftExchange>().exchangeid(), 1);
    EXPECT_EQ(w.last<msg::DceRechargeGiftExchange>().times(), 1);
    // The tap remembers the goods for the result text, and taking them empties the store, so one
    // purchase cannot be announced twice.
    EXPECT_TRUE(ActivityRechargePointPanel::takeItem().has_value());
    EXPECT_FALSE(ActivityRechargePointPanel::takeItem().has_value()) << "taken once";

    // The recharge gift's entry marks the screen; the next gift data (which
    // the events keep too) closes it.
    w.modules->add<RechargeGiftData>();
    // The mark alone does not close the screen; it waits for the next gift data.
    ActivityRechargePointPanel::markClose(true);
    w.deliverText<msg::DseRechargeGiftInfo>("");
    EXPECT_FALSE(ActivityRechargePointPanel::isOpen());
    // The mark is used up by the close. Left set, it would close the screen again at a later gift
    // reply.
    EXPECT_FALSE(ActivityRechargePointPanel::ifClose());
}

TEST(ActivityListScreens, TheLimitedShopSellsWhatItsLimitLeaves) {
    WelfareWorld w;
    // The fourth column is the purchase limit: 3 for the gold pack and 0 for the oil pack.
    w.table("limitshop.txt", "1\t5001\t100\t3\tp\tGold pack\t200\t1\t1\t0\t0\n2\t5002\t50\t0\tp\tOil pack\t80\t1\t1\t0\t0\n");
    // Counts are purchases made: 3 of 3 leaves nothing of the first good, while 9 of the second do
    // not matter under limit 0.
    w.deliverText<msg::DseLimitTimeShopInfo>("items { id: 1 count: 3 } items { id: 2 count: 9 }");
    auto p = ActivityLimitShopPanel::panel();
    ASSERT_TRUE(p) << "the shop's data opens it";
    auto rows = p->rows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].name, "Gold pack");
    EXPECT_FALSE(rows[0].live) << "sold out";
    EXPECT_TRUE(rows[1].live) << "no limit";
    w.deliverText<msg::DseLimitTimeShopInfo>("items { id: 1 count: 1 }");
    // The local rows are a copy taken before the reply, so they must be read again to see 1 of 3
    // bought.
    rows = p->rows();
    ASSERT_TRUE(rows[0].live);
    w.clearSent();
    rows[0].tap();
    EXPECT_EQ(w.last<msg::DceLimitTimeShopBuy>().id(), 1);
    EXPECT_EQ(w.last<msg::DceLimitTimeShopBuy>().num(), 1);
}

// The shop opened as its bar entry asks for it: the entry's tap asks for the
// shop, whose reply opens it.
std::shared_ptr<ActivityTJPanel> openDailyDiscount(WelfareWorld& w, const std::string& reply) {
    const auto* entry = ports::activityEntry(54);
    // A missing entry, or one without an open action, returns null, which the callers' assertion
    // on the panel then reports.
    if (!entry || !entry->open) return nullptr;
    w.clearSent();
    // The tap has to come before the reply, because the same reply without a request only stores
    // its data and opens no screen.
    entry->open();
    EXPECT_EQ(w.sent(), std::vector<std::string>{"DceDayDayOpen"});
    w.deliverText<msg::DseDayDayOpen>(reply);
    return ActivityTJPanel::panel();
}

TEST(ActivityListScreens, TheDailyDiscountShopShowsTheShopRecordAndBuysItsGoods) {
    WelfareWorld w;
    // The count is an optional, so a closed screen can be told apart from a discount of zero.
    EXPECT_FALSE(ActivityTJPanel::getMRCount().has_value()) << "no discount in force while the screen is closed";
    auto p = openDailyDiscount(w, "idlist: [11, 12] idtimes: [0, 2] discount: 3 point: 120 rank: 7 lastdiscountfreetime: 1");
    ASSERT_TRUE(p);
    EXPECT_EQ(ActivityTJPanel::getMRCount(), 3);
    auto rows = p->rows();
    // Rows 0 and 1 are the discount and goods refreshes, and the goods follow in the reply's
    // order: row 2 is good 11 and row 3 is good 12. The taps below rely on these positions.
    ASSERT_EQ(rows.size(), 4u) << "the two refreshes, then the goods";
    w.clearSent();
    rows[0].tap();
    rows[1].tap();
    rows[3].tap();
    EXPECT_EQ(w.sent(), (std::vector<std::string>{"DceDayDayDiscountRefresh", "DceDayDayGoodsRefresh", "DceDayDayExchange"}));
    EXPECT_EQ(w.last<msg::DceDayDayExchange>().id(), 12);

    // A refresh reply redraws the open screen; the ranking opens with the
    // reply its button asked for.
    w.deliverText<msg::DseDayDayGoodsRefresh>("res: 0 idlist: [13] idtimes: [0] point: 130 rank: 6");
    // The new list replaces the old one: two refresh rows plus good 13.
    EXPECT_EQ(p->rows().size(), 3u);
    // The cast gives null both when the node is missing and when it is not a label.
    auto* info = dynamic_cast<engine::Label*>(p->layout->findPath("txt_info").get());
    ASSERT_NE(info, nullptr);
    // Points 130 and place 6 come from the refresh reply. The discount of 3 is kept from the
    // opening reply, as the refresh does not carry one.
    EXPECT_EQ(info->getString(), english("panel_activity_tttj_info", {130LL, 6LL, 3LL})) << "the points and place the reply gave";
    loadShippedTexts({"panel_activity_tttj_score"});
    w.clearSent();
    ASSERT_TRUE(pressButton(p->layout->findPath("btn_action/btn_red").get()));
    EXPECT_EQ(w.sent(), std::vector<std::string>{"DceDayDayRank"});
    w.deliverText<msg::DseDayDayRank>("rank: 7 ranklist { list { name: 'Ada' score: 1 } }");
    auto r = ActivityTjRankPanel::panel();
    ASSERT_TRUE(r);
    ASSERT_EQ(r->rows().size(), 1u);
    EXPECT_NE(r->rows()[0].name.find("Ada"), std::string::npos);
    EXPECT_EQ(r->rows()[0].state, "Score: 1") << "a count of one reads as English";
}

// The ranking asked from the shop's button: when it closes, the shop, on top
// again, asks for the player's points and place afresh; another screen above
// the shop asks nothing.
TEST(ActivityListScreens, TheDailyDiscountShopAsksItsPlaceAgainAfterTheRanking) {
    WelfareWorld w;
    auto p = openDailyDiscount(w, "discount: 3 point: 120 rank: 7 lastdiscountfreetime: 1");
    ASSERT_TRUE(p);
    msg::DseDayDayRank rank;

    w.clearSent();
    // The ranking is opened directly, without the shop's button, so closing it must not trigger a
    // request.
    ActivityTjRankPanel::open(rank);  // a ranking the shop did not ask for
    ActivityTjRankPanel::close();
    EXPECT_TRUE(ActivityTJPanel::isOpen());
    EXPECT_TRUE(w.sent().empty()) << "a ranking the shop did not ask for";

    w.clearSent();
    ASSERT_TRUE(pressButton(p->layout->findPath("btn_action/btn_red").get()));
    w.deliverText<msg::DseDayDayRank>("rank: 7");
    ASSERT_TRUE(ActivityTjRankPanel::isOpen());
    // The emptiness test comes first because back() on an empty list is undefined.
    EXPECT_TRUE(w.sent().empty() || w.sent().back() != "DceDayDayPointAndRank") << "not while the ranking shows";
    // Cleared while the ranking is still open, so that the request checked below can only come
    // from closing it.
    w.clearSent();
    ActivityTjRankPanel::close();
    EXPECT_EQ(w.sent(), std::vector<std::string>{"DceDayDayPointAndRank"});
}

TEST(ActivityListScreens, TheDailyShopKeepsItsStateAndNeverShowsANegativeBalance) {
    WelfareWorld w;
    auto& d = ShopDayDayData::instance();
    auto& player = PlayerOptData::instance();
    player.setCash(880);
    // A good without its bought count is not on offer.
    w.deliverText<msg::DseDayDayOpen>(
        "idlist: [1, 2, 5] idtimes: [0, 1] discount: 8 point: 5 rank: 9 lastdiscountfreetime: 1 lastgoodsfreetime: 0");
    // Three ids come with two counts, so id 5 is dropped. The map holds the bought count by good
    // id.
    EXPECT_EQ(d.goods, (std::map<int, int>{{1, 0}, {2, 1}}));
    EXPECT_EQ(d.discountRefreshes, 1);
    EXPECT_FALSE(ActivityTJPanel::isOpen()) << "nobody asked for the screen";

    // Each case carries its own deliver function, so one ordered table can mix three reply types.
    struct Case {
        std::function<void(const std::string&)> deliver;
        const char* reply;
        int cash, discountRefreshes, goodsRefreshes, point;
        const char* toast;
    };
    auto discount = [&w](const std::string& t) { w.deliverText<msg::DseDayDayDiscountRefresh>(t); };
    auto goods = [&w](const std::string& t) { w.deliverText<msg::DseDayDayGoodsRefresh>(t); };
    auto exchange = [&w](const std::string& t) { w.deliverText<msg::DseDayDayExchange>(t); };
    // The order matters, since each case starts from the state the previous one left. Cash goes
    // from 880 to 860 and 840, then stops at 0 when 5000 is charged. A success adds one to its own
    // refresh counter only. Refusals, such as res 1 with point 99, change no cash, counter or
    // points. Buying id 42, which is not on sale, still takes the reply's points.
    const std::vector<Case> cases = {
        {discount, "res: 0 discount: 7 costcash: 20 point: 6 rank: 8", 860, 2, 0, 6, "Refreshed."},
        {discount, "res: 1 discount: 1 costcash: 20 point: 99", 860, 2, 0, 6, "Not enough gems to refresh."},
        {goods, "res: 0 costcash: 20 idlist: [3, 4] idtimes: [0, 0] point: 7 rank: 8", 840, 2, 1, 7, "Refreshed."},
        // A cost above what the client knows of the balance stops at zero.
        {goods, "res: 0 costcash: 5000 idlist: [3, 4] idtimes: [0, 0] point: 7", 0, 2, 2, 7, "Refreshed."},
        {exchange, "id: 3 res: 0 point: 17 rank: 2", 0, 2, 2, 17, "Bought."},
        {exchange, "id: 42 res: 0 point: 27 rank: 1", 0, 2, 2, 27, "Bought."},
        {exchange, "id: 3 res: 2 point: 99", 0, 2, 2, 27, "Not enough gems."},
    };
    for (const auto& c : cases) {
        // The count is taken before each delivery so that exactly one new toast per reply can be
        // proved, even where two cases show the same words.
        const auto toasts = w.toasts().size();
        c.deliver(c.reply);
        EXPECT_EQ(player.getCash(), c.cash) << c.reply;
        EXPECT_EQ(d.discountRefreshes, c.discountRefreshes) << c.reply;
        EXPECT_EQ(d.goodsRefreshes, c.goodsRefreshes) << c.reply;
        EXPECT_EQ(d.point, c.point) << c.reply;
        ASSERT_EQ(w.toasts().size(), toasts + 1) << c.reply;
        EXPECT_EQ(w.toasts().back(), c.toast) << c.reply;
    }
    // The 7 comes from the accepted refresh; the refused one carried 1 and must not overwrite it.
    EXPECT_EQ(d.discount, 7);
    // The last refresh listed 3 and 4 with no purchases. The accepted purchase of 3 raises its
    // count to 1, the refused one does not, and 42 is not added.
    EXPECT_EQ(d.goods, (std::map<int, int>{{3, 1}, {4, 0}})) << "an id not on sale changes no count";

    // The flag stands for the entry's request, and without a shop screen open the ranking reply
    // relies on it.
    d.openRankPanel.set();
    w.deliverText<msg::DseDayDayRank>("score: 40 rank: 3");
    EXPECT_TRUE(ActivityTjRankPanel::isOpen()) << "the ranking its entry asked for";
    w.deliverText<msg::DseDayDayPointAndRank>("point: 41 rank: 2");
    EXPECT_EQ(d.point, 41);
    EXPECT_EQ(d.rank, 2);
    // Each is replaced only where the reply gives it.
    const struct {
        const char* reply;
        int point, rank;
    } partial[] = {{"point: 45", 45, 2}, {"rank: 1", 45, 1}, {"", 45, 1}};
    // The values carry over from 41 and 2: first only the points change, then only the rank, then
    // neither. An absent number field reads as 0 in protobuf, so storing it without checking that
    // it is present would wipe the kept value.
    for (const auto& c : partial) {
        w.deliverText<msg::DseDayDayPointAndRank>(c.reply);
        EXPECT_EQ(d.point, c.point) << c.reply;
        EXPECT_EQ(d.rank, c.rank) << c.reply;
    }
    w.deliverText<msg::DseDayDayExchange>("id: 3 res: 0 point: 50");
    EXPECT_EQ(d.rank, 1) << "a purchase's answer without a rank keeps it";
}

}  // namespace
}  // namespace kh::test
