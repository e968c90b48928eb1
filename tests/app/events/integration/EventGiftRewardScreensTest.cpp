// The second-day gift, the month card, the group buy and the seven-day
// recharge, headless: the
// activity framework's replies open and redraw them; a claim is offered only
// while the gift is ready, and a refused claim keeps what was shown.

#include "../EventGiftWorld.h"
#include "../../client/ProductionReplies.h"
#include "ActivityEntryTaps.h"
#include "ChannelLog.h"
#include "TouchPress.h"
#include "app/activities/WelfareSystem.h"
#include "app/events/ActivityJXDHSystem.h"
#include "app/events/CZFLSystem.h"
#include "app/events/screens/GiftScreens.h"
#include "app/mapwars/CampBattleSystem.h"
#include "app/mapwars/PortModels.h"
#include "app/events/screens/RechargeEventScreens.h"
#include "app/events/screens/RewardGiftScreens.h"
#include "app/events/EventDescriptorSystems.h"
#include "app/events/screens/GiftScreenKit.h"
#include "app/tables/ShopPackTables.h"
#include "app/ports/activities/RewardDisplay.h"
#include "app/ports/campaign/EliteOnNextMapEntry.h"
#include "app/ports/events/EventRules.h"
#include "app/ports/events/LikeRecharge.h"
#include "app/ports/events/MaterialExchange.h"
#include "platform/Places.h"
#include "app/models/WarehouseOptData.h"
#include "app/services/ShopSystem.h"
#include "equipment.pb.h"
#include "arena.pb.h"
#include "bag.pb.h"
#include "mapwar.pb.h"
#include "ChannelStandIns.h"

namespace kh::test {
namespace {

// Drives gift, exchange and rule screens through their panels, with no player at the controls: a
// test builds an EventGiftWorld, feeds it server replies through deliverText or deliver, and then
// reads the panel's shown() view, the requests sent and the toasts. A claim for the whole screen
// shows up as an entry in the view's actions, which is what this probe looks at, while an offer on
// a single row is read from that row's action text. Requests pile up until clearSent(), so it is
// called just before a tap whose requests are compared as a whole. Some tests first add further
// controllers to w.modules, because the replies they deliver reach those too.
bool offers(const GuildEventView& v) { return !v.actions.empty(); }

TEST(EventGiftSecondDay, TheStateOpensTheScreenAndAClaimComesBackTaken) {
    EventGiftWorld w;
    // The gift's package, 301: 100 gems and 5000 gold.
    w.table("giftData.txt", "1\t301\t4\t0\t100\n2\t301\t3\t0\t5000\n");
    // state is the res of the query reply, and claim says whether the view must then hold an
    // action.
    struct Case {
        int state;
        bool claim;
    };
    // Only state 0 makes the gift ready. It has to stay last, because the steps after the loop
    // press actions[0] on the panel this round leaves behind; with 2 or 1 last there would be no
    // action to press.
    for (const Case c : {Case{2, false}, Case{1, false}, Case{0, true}}) {
        w.deliverText<msg::DseRegSecondDayGift>("id: 1 res: " + std::to_string(c.state));
        auto p = ActivityNextDayPanel::panel();
        ASSERT_TRUE(p) << c.state;
        EXPECT_EQ(offers(p->shown()), c.claim) << c.state;
        EXPECT_TRUE(w.toasts().empty()) << "a query shows no text";
    }
    // The screen lists what the gift holds.
    EXPECT_EQ(ActivityNextDayPanel::panel()->shown().lines,
              (std::vector<std::string>{"Your second-day gift is ready.", "In the gift: Gems x100, Gold x5000"}));
    w.clearSent();
    ActivityNextDayPanel::panel()->shown().actions[0].tap();
    // Calling claim() directly goes past the button, so the guard against a second request is
    // tested in the claim itself. The whole list of sent names is compared next, and a second
    // request would make it two entries long.
    ActivityNextDayPanel::claim();  // a second tap before the reply sends nothing
    EXPECT_EQ(w.sent(), std::vector<std::string>{"DceRegSecondDayGift"});
    EXPECT_EQ(w.last<msg::DceRegSecondDayGift>().id(), ActivityNextDayPanel::kClaimId);

    // Refused: still ready.
    w.deliverText<msg::DseRegSecondDayGift>("id: 2 res: 2");
    EXPECT_TRUE(offers(ActivityNextDayPanel::panel()->shown()));
    EXPECT_TRUE(w.toasted("panel_next_day_activity_show_wind_2"));
    ActivityNextDayPanel::claim();
    // The meaning of res depends on id. With id 1, res 0 meant that the gift is ready; with id 2
    // it means that the claim was granted, so the offer goes away and nextDayFlag becomes 1.
    w.deliverText<msg::DseRegSecondDayGift>("id: 2 res: 0");
    EXPECT_FALSE(offers(ActivityNextDayPanel::panel()->shown()));
    EXPECT_EQ(RewardGiftScreenData::instance().nextDayFlag, 1);
    EXPECT_TRUE(w.toasted("panel_next_day_activity_show_wind_0"));
    EXPECT_FALSE(w.waiting());
}

// The rebate's enter reply always opens its screen: its result is not the
// player's to read (what can be claimed comes with the data reply).
TEST(EventGiftRebate, TheScreenOpensOnEveryEnterReply) {
    for (int res : {0, 2, -1}) {
        SCOPED_TRACE(res);
        // The world is built inside the loop, so each result code starts from its own world and
        // not from the one in which the previous code opened the screen.
        EventGiftWorld w;
        w.modules->add<CZFLSystem>();  // the rebate's controller comes with the recharge events' adder
        // No request is sent in this test, so the wait is raised by hand. Without it, the check
        // that nothing is waiting after the reply would prove nothing.
        LoadingFrame::instance().LoadingFrame_NoImg_Show();
        msg::DseRechargeBackGiftEnter pkg;
        pkg.set_res(res);
        w.deliver(pkg);
        EXPECT_FALSE(w.waiting());
        EXPECT_TRUE(CZFLPanel::isOpen());
        // The message after the macro is evaluated only when the check fails, that is when there
        // is at least one toast, so front() is not called on an empty list.
        EXPECT_TRUE(w.toasts().empty()) << w.toasts().front();
    }
}

// The armament exchange's reply shows one text for every failure and ends its wait.
TEST(EventGiftArmamentExchange, OneTextForEveryFailure) {
    // 0 is the success, 1 and 9 are two different failures. Both must give the same text, which
    // shows that the code does not pick the wording.
    for (int res : {0, 1, 9}) {
        SCOPED_TRACE(res);
        EventGiftWorld w;
        w.modules->add<ActivityJXDHSystem>();  // the exchange's controller, of the recharge area
        loadShippedTexts({"panel_plane_desc_err"});
        LoadingFrame::instance().LoadingFrame_Show();
        msg::DseArmamentExchange pkg;
        pkg.set_res(res);
        w.deliver(pkg);
        EXPECT_FALSE(w.waiting());
        // Comparing two booleans covers both directions: codes 1 and 9 must show the text, and
        // code 0 must not.
        EXPECT_EQ(w.toasted("panel_plane_desc_err"), res != 0);
    }
}

// Two player values decide the offer: the card date, where 0 counts as no card, and the flag for
// today's gems. The test changes them one after the other and follows the same screen through no
// card, ready, refused and taken.
TEST(EventGiftMonthCard, TodaysGemsAreOfferedOnceWhileACardRuns) {
    EventGiftWorld w;
    auto& p = PlayerOptData::instance();
    p.setMonthCardDate(0);
    MonthCardPanel::new_();
    ASSERT_TRUE(MonthCardPanel::isOpen());
    EXPECT_FALSE(offers(MonthCardPanel::panel()->shown())) << "no card";

    p.setMonthCardDate(12);
    p.setMonthCardGet(false);
    // The setters above change the player's data, and this call brings the screen that is already
    // open in line with it.
    MonthCardPanel::refresMonthCardPanel();
    ASSERT_TRUE(offers(MonthCardPanel::panel()->shown()));
    w.clearSent();
    MonthCardPanel::panel()->shown().actions[0].tap();
    EXPECT_EQ(w.sent(), std::vector<std::string>{"DceMonthCard"});
    // Here res 1 is the refusal. It must leave the taken flag false, since a flag set too early
    // would remove the offer although no gems were given; only the res 0 below sets it.
    w.deliverText<msg::DseMonthCard>("res: 1");
    EXPECT_TRUE(offers(MonthCardPanel::panel()->shown())) << "refused: still offered";
    EXPECT_FALSE(p.getMonthCardGet());
    w.deliverText<msg::DseMonthCard>("res: 0");
    EXPECT_TRUE(p.getMonthCardGet());
    EXPECT_FALSE(offers(MonthCardPanel::panel()->shown()));
    EXPECT_TRUE(w.toasted("panel_month_card_gotten"));
}

// The one message DceTuanGouOpt serves three purposes, told apart by opt_type: 1 asks for the
// group buy on entry, 0 joins, and 2 buys goods. The state itself comes in a separate
// DseTuanGouInfo, which redraws the open screen.
TEST(EventGiftGroupBuy, JoiningOffersTheGoodsUpToTheirTimes) {
    EventGiftWorld w;
    // Goods 1 may be bought 3 times and goods 2 twice, by the times column. The first two lines
    // are the column names and their types.
    w.files["config/groupBuyGoods.txt"] =
        "id\tname\tgiftid\tprice\ttimes\tremarks\tOriginalprice\tlevel\ticon\tconfirmAgain\n"
        "int\tloc\tint\tint\tint\tstring\tint\tint\tstring\tint\n"
        "1\t\t5001\t100\t3\t\t200\t1\tgroupbuy_icon_1\t0\n"
        "2\t\t5002\t300\t2\t\t600\t10\tgroupbuy_icon_2\t1\n";
    // The bar entry asks for the group buy.
    w.clearSent();
    test::openActivityEntry(ActivityTuanGouPanel::kEntry);
    ASSERT_EQ(w.sentCount("DceTuanGouOpt"), 1);
    EXPECT_EQ(w.last<msg::DceTuanGouOpt>().opt_type(), 1);
    w.deliverText<msg::DseTuanGouInfo>("status: 1 isjoin: 0 join_num: 12");
    EXPECT_FALSE(ActivityTuanGouPanel::isOpen()) << "the state alone opens nothing";
    // The order of the two replies matters: the state has come in already, and this answer to
    // opt_type 1 is what opens the screen, so it has the state to draw from at once.
    w.deliverText<msg::DseTuanGouOpt>("opt_type: 1 result: 0");
    auto p = ActivityTuanGouPanel::panel();
    ASSERT_TRUE(p);
    // Guards the loop below, which would pass without checking anything if there were no rows.
    ASSERT_FALSE(p->shown().rows.empty());
    for (const auto& r : p->shown().rows) EXPECT_TRUE(r.action.empty()) << r.name << ": not joined";
    ASSERT_TRUE(offers(p->shown()));
    w.clearSent();
    p->shown().actions[0].tap();
    EXPECT_EQ(w.sent(), std::vector<std::string>{"DceTuanGouOpt"});
    EXPECT_EQ(w.last<msg::DceTuanGouOpt>().opt_type(), 0);

    const auto first = GroupBuyGoodsDataLib::all().begin()->second;
    ASSERT_TRUE(first);
    // Goods with times 0 would make the later check for bought to its times meaningless, so the
    // table row must have a real limit.
    ASSERT_GT(first->times, 0);
    // buy_item and buy_nums are parallel lists: the count at a position belongs to the goods id at
    // the same position. For goods 1 the reply says 3 bought out of 3, so its row loses the action
    // while the other row gains one from joining.
    w.deliverText<msg::DseTuanGouInfo>("status: 1 isjoin: 1 join_num: 13 buy_item: [" + std::to_string(first->id) +
                                       "] buy_nums: [" + std::to_string(first->times) + "]");
    EXPECT_FALSE(offers(p->shown())) << "joined";
    EXPECT_EQ(ActivityTuanGouPanel::bought(first->id), first->times);
    EXPECT_TRUE(p->shown().rows[0].action.empty()) << "bought to its times";
    for (std::size_t i = 1; i < p->shown().rows.size(); ++i) EXPECT_FALSE(p->shown().rows[i].action.empty()) << i;
    w.clearSent();
    p->shown().rows.back().tap();
    EXPECT_EQ(w.last<msg::DceTuanGouOpt>().opt_type(), 2);
    w.deliverText<msg::DseTuanGouOpt>("opt_type: 0 result: 3");
    // The result code is the last part of the text's key, so result 3 shows the text ending in 3.
    // A failed reply must end the wait as well.
    EXPECT_TRUE(w.toasted("panel_activity_tuangou_show_text_3"));
    EXPECT_FALSE(w.waiting());
}

TEST(EventGiftSevenDayRecharge, AReadyDayIsTakenOnceAndARefusalKeepsTheDays) {
    EventGiftWorld w;
    w.modules->add<WelfareSystem>();  // the activities' welfare, which the data reaches too
    // Days 1 and 2 get the gift packages 501 and 502; the second one is the gift expected to be
    // shown after the claim below.
    w.table("rechargeEveryday.txt", "1\t1\t501\n2\t1\t502\n");
    // everydaystate holds one entry per day, starting with day 1: 2 is taken, 1 is ready and 0 is
    // not ready. Of the seven rows only the second may therefore offer a claim.
    w.deliverText<msg::DseRechargeSevenDayRequestData>(
        "data { everydaystate: [2, 1, 0, 0, 0, 0, 0] isultimatetake: false } continueday: 2");
    places::open(ports::LikeRecharge{});
    auto p = ActivityLikeRecharge::panel();
    ASSERT_TRUE(p);
    ASSERT_EQ(p->shown().rows.size(), 7u);
    for (std::size_t i = 0; i < 7; ++i) EXPECT_EQ(p->shown().rows[i].action.empty(), i != 1) << "day " << i + 1;
    EXPECT_EQ(RewardGiftScreenData::instance().likeRechargeDays, 2);
    w.clearSent();
    p->shown().rows[1].tap();
    EXPECT_EQ(w.sent(), std::vector<std::string>{"DceRechargeSevenDayRequest"});
    // Rows count from 0 and days from 1, so row 1 asks for day 2.
    EXPECT_EQ(w.last<msg::DceRechargeSevenDayRequest>().day(), 2);
    // This is a reference to the live record of opened places, not a copy. Clearing it here drops
    // the opening of the screen itself, and what follows shows only what the claim replies open.
    auto& shown = EventActivities::instance().places;
    shown.clear();

    // The refusal carries no day data, so the screen has to keep the states it had, with day 2
    // still ready.
    w.deliverText<msg::DseRechargeSevenDayRequest>("result: 3");
    EXPECT_TRUE(w.toasted("panel_activity_like_recharge_show_txt_3"));
    EXPECT_FALSE(p->shown().rows[1].action.empty()) << "refused: the days as they were";
    EXPECT_TRUE(shown.names().empty()) << "refused: no gift shown";
    w.deliverText<msg::DseRechargeSevenDayRequest>("result: 0 data { everydaystate: [2, 2, 0, 0, 0, 0, 0] }");
    for (const auto& r : p->shown().rows) EXPECT_TRUE(r.action.empty()) << r.name;
    EXPECT_EQ(shown.of<ports::RewardDisplay>(), (std::vector<ports::RewardDisplay>{{1000, 502, 1}}))
        << "the day's gift is shown once granted";
    // The same grant arrives again with no request in between. The count stays at 1 from the first
    // grant, so a repeated reply cannot show the gift twice.
    w.deliverText<msg::DseRechargeSevenDayRequest>("result: 0 data { everydaystate: [2, 2, 0, 0, 0, 0, 0] }");
    EXPECT_EQ(shown.of<ports::RewardDisplay>().size(), 1u) << "a grant nobody claimed shows nothing";
    EXPECT_FALSE(w.waiting());
}

TEST(EventGiftMaterialExchange, AnOfferIsTakenOnlyWithTheItemsItNeeds) {
    EventGiftWorld w;
    w.modules->add<ShopSystem>();  // the shop's data reply comes with the bag's adder
    // The camp war's data reply below reaches the war's own controller too.
    w.modules->add<CampBattlePortOptData>();
    w.modules->add<CampBattleSystem>();
    // Offer 1 needs 5 of item 1001 and offer 2 needs 1 of item 1002. The bag below holds 3 of item
    // 1002 and nothing else, so only the second row can be taken.
    w.files["config/MaterialexchangeData.txt"] =
        "id\titemid\ttype\tneedcount\tgetcount\tdesc\ticon\tdesc_l\n"
        "int\tint\tint\tint\tint\ttext\ttext\tloc\n"
        "1\t1001\t1\t5\t1\ta\ta\t\n"
        "2\t1002\t1\t1\t2\ta\ta\t\n";
    google::protobuf::RepeatedPtrField<msg::PropData> bag;
    auto* held = bag.Add();
    held->set_id(1002);
    held->set_count(3);
    WarehouseOptData::instance().processData(bag);
    places::open(ports::MaterialExchange{0});
    auto p = NewDuiHuanPanel::panel();
    ASSERT_TRUE(p);
    ASSERT_EQ(p->shown().rows.size(), 2u);
    EXPECT_TRUE(p->shown().rows[0].action.empty()) << "none of item 1001 held";
    ASSERT_FALSE(p->shown().rows[1].action.empty());
    w.clearSent();
    p->shown().rows[1].tap();
    EXPECT_EQ(w.sent(), std::vector<std::string>{"DceMaterialExchange"});
    EXPECT_EQ(w.last<msg::DceMaterialExchange>().id(), 2);
    w.deliverText<msg::DseMaterialExchange>("res: 1");
    EXPECT_TRUE(w.toasted("panel_new_dh_exchange_show_txt_1"));

    // The open screen follows the bag after a granted exchange and after the
    // data replies of the shop, the arena and the camp war; a refusal keeps it.
    const auto offered = [&p] { return !p->shown().rows[1].action.empty(); };
    // held points into bag, so this changes the count and loads the bag again without any server
    // reply. The open screen is not redrawn by it, which lets the checks below tell a redraw from
    // an old view.
    auto hold = [&bag, held](int count) {
        held->set_count(count);
        WarehouseOptData::instance().processData(bag);
    };
    // The bag is empty of item 1002 from here on, yet the row must still be offered after the
    // refusal: the outdated view is the proof that nothing was redrawn.
    hold(0);
    w.deliverText<msg::DseMaterialExchange>("res: 1");
    EXPECT_TRUE(offered()) << "a refusal redraws nothing";
    w.deliverText<msg::DseMaterialExchange>("res: 0");
    EXPECT_FALSE(offered()) << "granted: none of item 1002 left";
    const std::vector<std::function<void()>> followed = {
        [&w] { w.deliverText<msg::DseShopData>(""); },
        [&w] { w.deliverText<msg::DseArenaData>(""); },
        [&w] { w.deliverText<msg::DseCampBattleData>(""); },
    };
    for (std::size_t i = 0; i < followed.size(); ++i) {
        // The count alternates 3, 0, 3, and the screen starts with the row not offered. Each round
        // thus expects the opposite of what is on screen, and a reply that failed to redraw would
        // be caught.
        hold(i % 2 == 0 ? 3 : 0);
        followed[i]();
        EXPECT_EQ(offered(), i % 2 == 0) << "reply " << i;
    }
}

TEST(EventGiftBoxExchange, TheScoreAndTheTimesLeftDecideWhatIsOffered) {
    EventGiftWorld w;
    w.files["config/seikoExchange.txt"] =
        "id\tcostscore\titemtype\titemid\titemcount\ttimeslimit\tname\tisflash\n"
        "int\tint\tint\tint\tint\tint\ttext\tint\n"
        "1\t50\t1\t1\t1\t2\t\t0\n"
        "2\t50\t1\t1\t1\t0\t\t0\n"
        "3\t500\t1\t1\t1\t0\t\t0\n";
    // itemnums gives the exchanges made so far, in table order, and a timeslimit of 0 means no
    // limit. With score 120, row 1 has used 2 of 2, row 2 costs 50 and has no limit, and row 3
    // costs 500.
    w.deliverText<msg::DseSeiKoExchangeDataSync>("itemnums: [2, 5, 0] score: 120");
    EXPECT_FALSE(ActivityJGBXPanel::isOpen()) << "the data alone opens nothing";
    w.deliverText<msg::DseSeiKoScore>("score: 120");
    auto p = ActivityJGBXPanel::panel();
    ASSERT_TRUE(p);
    ASSERT_EQ(p->shown().rows.size(), 3u);
    EXPECT_TRUE(p->shown().rows[0].action.empty()) << "exchanged to its limit";
    EXPECT_FALSE(p->shown().rows[1].action.empty()) << "no limit";
    EXPECT_TRUE(p->shown().rows[2].action.empty()) << "costs more than the score";
    w.clearSent();
    p->shown().rows[1].tap();
    // The request's type carries 2, the id of the tapped row, and not the itemtype column, which
    // is 1.
    EXPECT_EQ(w.last<msg::DceSeiKoExchange>().type(), 2);
    // The score falls to 20, below the 50 of the cheapest row, so even the row without a limit is
    // no longer offered.
    w.deliverText<msg::DseSeiKoExchangeDataSync>("itemnums: [2, 6, 0] score: 20");
    for (const auto& r : p->shown().rows) EXPECT_TRUE(r.action.empty()) << r.name << ": the score is spent";
    EXPECT_FALSE(w.waiting());
}

TEST(EventGiftRules, APageWithoutItsOwnTextShowsTheGeneralRules) {
    EventGiftWorld w;
    w.text("panel_rules_desc_80", "furnace rules");
    w.text("panel_rules_desc", "general rules");
    // Page 80 has a text under its own key. Page 10 has none, so the lookup falls back to the key
    // without a number.
    const std::pair<long long, const char*> pages[] = {{80, "furnace rules"}, {10, "general rules"}};
    for (const auto& [page, shown] : pages) {
        places::open(ports::EventRules{page});
        auto p = ActivityYaoQingDescPanel::panel();
        ASSERT_TRUE(p) << page;
        EXPECT_EQ(giftui::labelText(p->layout.get(), "txt_desc"), shown) << page;
        // Closing between the pages makes the next round open the screen anew, so panel() cannot
        // return the one left from page 80.
        ActivityYaoQingDescPanel::close();
        EXPECT_FALSE(ActivityYaoQingDescPanel::isOpen());
    }
}

// The reward double's two ways to the campaign, pressed on its screen: both
// ask for the map; the special one, from its level, leaves the map the mark
// that it goes on to the elite campaign; below its level a toast, and nothing.
TEST(EventGiftRewardDouble, TheSpecialWayMarksTheEliteCampaignFromItsLevel) {
    EventGiftWorld w;
    ChannelLog elite;
    elite.standIn<ports::EliteOnNextMapEntry>();
    struct Case {
        int level;
        const char* button;
        std::vector<std::string> sent;
        std::size_t marked;
    };
    const std::vector<std::string> map = {"DceStageList", "DceAllLastID"};
    // btn_2/btn_blue is the special way and btn_ok/btn_red the plain one. The last case sits one
    // level under the limit, and its empty request list also tells the toast check that a refusal
    // is expected.
    const Case cases[] = {
        {30, "btn_2/btn_blue", map, 1},
        {30, "btn_ok/btn_red", map, 0},
        {RewardDoubleSystem::kSpecialLv - 1, "btn_2/btn_blue", {}, 0},
    };
    const std::string below =
        kh::test::english("ui_main_function_scientific", {static_cast<long long>(RewardDoubleSystem::kSpecialLv)});
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.button) + " at level " + std::to_string(c.level));
        w.level(c.level);
        // One world and one log serve all cases, so both records are emptied before each press;
        // otherwise the mark of the first case would be counted in the second.
        elite.clear();
        w.clearSent();
        auto p = RewardDoublePanel::open();
        ASSERT_TRUE(p);
        ASSERT_TRUE(pressButton(p->layout->findPath(c.button).get()));
        EXPECT_EQ(w.sent(), c.sent);
        EXPECT_EQ(elite.of<ports::EliteOnNextMapEntry>().size(), c.marked);
        // Keeping the list in a variable gives begin() and end() the same container. The loop does
        // not clear the toasts itself, so the refused case should stay last: a case after it could
        // still count its toast.
        const auto toasts = w.toasts();
        EXPECT_EQ(std::count(toasts.begin(), toasts.end(), below), c.sent.empty() ? 1 : 0) << "below its level";
        RewardDoublePanel::close();
    }
}

}  // namespace
}  // namespace kh::test
