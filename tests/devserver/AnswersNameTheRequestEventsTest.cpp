// The events' and activities' rules answer the request they get, not a fixed
// one: each request is sent twice on one account, naming two different days,
// kinds, rows, boats or goods, and each answer must name what its request
// asked for, and the account's state (what the next data request or the
// account's figures show) must have changed for that item alone. A rule that
// answers from fixed text fails the second send at the latest.
//
// Requests whose answer rightly ignores what they name are listed with the
// reason at the end of AnswersNameTheRequestTest.cpp, in the events' block.

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "StandardAccount.h"
#include "world/StateKit.h"
#include "bag.pb.h"
#include "festival.pb.h"
#include "login.pb.h"
#include "lottery.pb.h"

namespace kh::test::events {

namespace msg = kh::msg;

// The standard account holds 880 gems and 1,250,000 gold.
long long gems(Account& a) { return devserver::world::playerFigure(a.state, "cash"); }
long long gold(Account& a) { return devserver::world::playerFigure(a.state, "gold"); }

struct Case {
    const char* request;
    // One send of the request naming variant 0 or 1, with its checks.
    std::function<void(Account&, int)> send;
};

// Each case on a fresh account: its first send, then its second.
void sendEachTwice(const std::vector<Case>& table) {
    for (const auto& c : table) {
        SCOPED_TRACE(c.request);
        Account a;
        c.send(a, 0);
        c.send(a, 1);
    }
}

// The activity bar's small events: three red envelopes of 20 gems and 1000
// gold, today being the third day; one free salute; five Olympic coupons; the
// first ocean exploration free.
const std::vector<Case>& activityCases() {
    static const std::vector<Case> all = {
        {"DceBonusFlyRequest",  // the envelopes of days 1 and 2, each once
         [](Account& a, int v) {
             const long long c = gems(a), g = gold(a);
             msg::DceBonusFlyRequest q;
             q.set_day(v + 1);
             const auto r = a.answer<msg::DseBonusFlyRequest>(q);
             EXPECT_EQ(r.result(), 0);
             EXPECT_EQ(gems(a), c + 20);
             EXPECT_EQ(gold(a), g + 1000);
             const auto list = a.answer<msg::DseBonusFlyDataRequest>(msg::DceBonusFlyDataRequest()).bonuslist();
             ASSERT_EQ(list.bounsdatalist_size(), 3);
             for (int day = 1; day <= 3; ++day)
                 EXPECT_EQ(list.bounsdatalist(day - 1).state(), day <= v + 1 ? 2 : 1) << "day " << day;
             EXPECT_EQ(a.answer<msg::DseBonusFlyRequest>(q).result(), 1) << "opened already";
             EXPECT_EQ(gems(a), c + 20);
         }},
        {"DceLimitCaptain",  // one recruitment, then ten, each scored
         [](Account& a, int v) {
             msg::DceLimitCaptain q;
             q.set_mode(v + 2);
             const auto r = a.answer<msg::DseLimitCaptain>(q);
             EXPECT_EQ(r.res(), 0);
             EXPECT_EQ(r.mode(), q.mode());
             EXPECT_EQ(r.captainlist_size(), v == 0 ? 1 : 10);
             EXPECT_EQ(r.ishave_size(), r.captainlist_size());
             EXPECT_EQ(r.score(), v == 0 ? 10 : 100);
             EXPECT_EQ(a.answer<msg::DseLimitCaptainData>(msg::DceLimitCaptainData()).totalscore(),
                       v == 0 ? 10 : 110);
         }},
        {"DceSalute",  // the free salute, then a VIP salute for 50 gems
         [](Account& a, int v) {
             const long long c = gems(a);
             msg::DceSalute q;
             q.set_type(v);
             const auto r = a.answer<msg::DseSalute>(q);
             EXPECT_EQ(r.res(), 0);
             EXPECT_EQ(r.type(), v);
             EXPECT_EQ(r.mdroplist().droplist_size(), 1);
             EXPECT_EQ(gems(a), c - (v == 0 ? 0 : 50));
             EXPECT_EQ(a.answer<msg::DseSaluteData>(msg::DceSaluteData()).freenum(), 0);
             if (v == 0) {
                 EXPECT_EQ(a.answer<msg::DseSalute>(q).res(), 1) << "one free salute";
                 EXPECT_EQ(gems(a), c);
             }
         }},
        {"DceOlympicOp",  // exchange rows 3 and 5, a coupon each, once a row
         [](Account& a, int v) {
             msg::DceOlympicOp q;
             q.set_opt(4);
             q.set_value(v == 0 ? 3 : 5);
             q.set_buyno(1);
             const auto r = a.answer<msg::DseOlympicOp>(q);
             EXPECT_EQ(r.res(), 0);
             EXPECT_EQ(r.value(), q.value());
             EXPECT_EQ(r.coupon(), 4 - v);
             ASSERT_EQ(r.item_list_size(), v + 1);
             EXPECT_EQ(r.item_list(v).id(), q.value());
             const auto again = a.answer<msg::DseOlympicOp>(q);
             EXPECT_EQ(again.res(), 3) << "bought already";
             EXPECT_EQ(again.coupon(), 4 - v);
         }},
        {"DceOceanExploration",  // one exploration (free), then ten at 10 gems each
         [](Account& a, int v) {
             const long long c = gems(a);
             msg::DceOceanExploration q;
             q.set_cmd(1);
             q.set_type(v == 0 ? 1 : 10);
             const auto r = a.answer<msg::DseOceanExploration>(q);
             EXPECT_EQ(r.res(), 0);
             EXPECT_EQ(r.type(), q.type());
             EXPECT_EQ(r.explorecount(), v == 0 ? 1 : 11);
             EXPECT_EQ(r.usefreecount(), 1);
             EXPECT_EQ(gems(a), c - (v == 0 ? 0 : 100));
             ASSERT_EQ(r.droplist().droplist_size(), 1);
             EXPECT_EQ(r.droplist().droplist(0).count(), v == 0 ? 100 : 1000);
         }},
        {"DceRegSecondDayGift",  // the second day's gift asked about (1), then taken (2), once
         [](Account& a, int v) {
             msg::DceRegSecondDayGift q;
             q.set_id(v + 1);
             const auto r = a.answer<msg::DseRegSecondDayGift>(q);
             EXPECT_EQ(r.id(), q.id());
             EXPECT_EQ(r.res(), 0);
             if (v == 1) {
                 EXPECT_EQ(a.answer<msg::DseRegSecondDayGift>(q).res(), 1) << "taken already";
                 q.set_id(1);
                 EXPECT_EQ(a.answer<msg::DseRegSecondDayGift>(q).res(), 1) << "the gift shows as taken";
             }
         }},
        {"DceTuanGouOpt",  // the group buy joined, then item 3 bought
         [](Account& a, int v) {
             msg::DceTuanGouOpt q;
             q.set_opt_type(v == 0 ? 0 : 2);
             q.set_opt_value(v == 0 ? 0 : 3);
             const auto out = a.send(q);
             ASSERT_EQ(out.size(), 2u);
             const auto* info = dynamic_cast<const msg::DseTuanGouInfo*>(out[0].get());
             const auto* r = dynamic_cast<const msg::DseTuanGouOpt*>(out[1].get());
             ASSERT_NE(info, nullptr);
             ASSERT_NE(r, nullptr);
             EXPECT_EQ(r->result(), 0);
             EXPECT_EQ(r->opt_type(), q.opt_type());
             EXPECT_EQ(r->opt_value(), q.opt_value());
             EXPECT_EQ(info->isjoin(), 1);
             EXPECT_EQ(std::vector<int>(info->buy_item().begin(), info->buy_item().end()),
                       v == 0 ? std::vector<int>() : std::vector<int>({3}));
         }},
    };
    return all;
}

TEST(AnswersNameTheRequestEvents, ActivityBarEventsAnswerTheDayKindOrRowAsked) { sendEachTwice(activityCases()); }

// The gift events: the slot machine's three free spins (a premium spin 500
// gems); the lucky wheel's rows; the super supply's pack 0 at its fifth day
// with days 1 and 3 claimed; the trade fleet's goods 1 to 3 at 10 gems each;
// the dragon-boat race's boats 1 to 3 at 300, 200 and 100 km with five rice
// dumplings; the hero paean's and the beach's free gifts and attacks.
const std::vector<Case>& giftCases() {
    static const std::vector<Case> all = {
        {"DceOnearmedBanditRequest",  // a free spin, then a premium one for 500 gems
         [](Account& a, int v) {
             const long long c = gems(a);
             msg::DceOnearmedBanditRequest q;
             q.set_type(v);
             const auto r = a.answer<msg::DseOnearmedBanditRequest>(q);
             EXPECT_EQ(r.result(), 0);
             EXPECT_EQ(r.isfree(), v == 0);
             EXPECT_EQ(r.droplist().droplist_size(), 1);
             EXPECT_EQ(gems(a), c - (v == 0 ? 0 : 500));
             const auto d = a.answer<msg::DseOnearmedBanditDataRequest>(msg::DceOnearmedBanditDataRequest());
             EXPECT_EQ(d.score(), v == 0 ? 1 : 11);
             EXPECT_EQ(d.free(), 1) << "the premium spin is never free";
         }},
        {"DceLuckyWheelActivity",  // rows 1 and 2, each drawn once
         [](Account& a, int v) {
             msg::DceLuckyWheelActivity q;
             q.set_type(v + 1);
             const auto r = a.answer<msg::DseLuckyWheelActivity>(q);
             EXPECT_EQ(r.res(), 0);
             EXPECT_EQ(r.plist().droplist_size(), 1);
             const auto d = a.answer<msg::DseLuckyWheelActivityData>(msg::DceLuckyWheelActivityData());
             EXPECT_EQ(std::vector<int>(d.lotterylist().begin(), d.lotterylist().end()),
                       v == 0 ? std::vector<int>({1}) : std::vector<int>({1, 2}));
             EXPECT_EQ(a.answer<msg::DseLuckyWheelActivity>(q).res(), 1) << "drawn already";
         }},
        {"DceSuperSupplyOp",  // days 2 and 4 of pack 0 claimed; a claimed day, a day to come and no pack refused
         [](Account& a, int v) {
             msg::DceSuperSupplyOp q;
             q.set_op_type(1);
             q.set_type(0);
             q.set_reward_id(v == 0 ? 2 : 4);
             const auto r = a.answer<msg::DseSuperSupplyOp>(q);
             EXPECT_EQ(r.res(), 0);
             EXPECT_EQ(r.op_type(), 1);
             ASSERT_EQ(r.items_size(), 1);
             const auto& got = r.items(0).got_ids();
             EXPECT_EQ(std::vector<int>(got.begin(), got.end()),
                       v == 0 ? std::vector<int>({1, 3, 2}) : std::vector<int>({1, 3, 2, 4}));
             EXPECT_EQ(a.answer<msg::DseSuperSupplyOp>(q).res(), 3) << "claimed";
             q.set_reward_id(6);
             EXPECT_EQ(a.answer<msg::DseSuperSupplyOp>(q).res(), 2) << "day 6 has not come";
             q.set_type(1);
             q.set_reward_id(5);
             EXPECT_EQ(a.answer<msg::DseSuperSupplyOp>(q).res(), 1) << "pack 1 not bought";
         }},
        {"DceXmasSpecialGift",  // gifts 1 and 2 taken, each counted for itself
         [](Account& a, int v) {
             msg::DceXmasSpecialGift q;
             q.set_opcode(2);
             q.set_id(v + 1);
             const auto r = a.answer<msg::DseXmasSpecialGift>(q);
             EXPECT_EQ(r.ret(), 0);
             EXPECT_EQ(r.opcode(), 2);
             EXPECT_EQ(r.reward().droplist_size(), 1);
             msg::DceXmasSpecialGift look;
             look.set_opcode(1);
             const auto d = a.answer<msg::DseXmasSpecialGift>(look);
             ASSERT_EQ(d.datas_size(), v + 1);
             for (const auto& g : d.datas()) EXPECT_EQ(g.taketimes(), 1) << "gift " << g.id();
             EXPECT_EQ(d.datas(v).id(), q.id());
         }},
        {"DceTradeFleet",  // goods 1 bought, then goods 2 bought and its special reward claimed
         [](Account& a, int v) {
             const long long c = gems(a);
             msg::DceTradeFleet q;
             q.set_opt(2);
             q.set_index(v + 1);
             const auto r = a.answer<msg::DseTradeFleet>(q);
             EXPECT_EQ(r.result(), 0);
             EXPECT_EQ(r.index(), q.index());
             EXPECT_EQ(gems(a), c - 10);
             ASSERT_EQ(r.itemlist_size(), 3);
             for (int g = 1; g <= 3; ++g) EXPECT_EQ(r.itemlist(g - 1).hasbuy(), g <= v + 1) << "goods " << g;
             EXPECT_EQ(a.answer<msg::DseTradeFleet>(q).result(), 4) << "bought already";
             EXPECT_EQ(gems(a), c - 10);
             if (v == 1) {
                 q.set_opt(3);
                 const auto claim = a.answer<msg::DseTradeFleet>(q);
                 EXPECT_EQ(claim.result(), 0);
                 EXPECT_EQ(claim.itemlist(1).specialstate(), 2);
                 EXPECT_EQ(claim.itemlist(0).specialstate(), 1) << "goods 1's not claimed";
                 q.set_index(3);
                 EXPECT_EQ(a.answer<msg::DseTradeFleet>(q).result(), 7) << "goods 3 not bought";
             }
         }},
        {"DceDragonboatRace",  // boat 1 cheered on, then boat 2: 10 km to the one cheered
         [](Account& a, int v) {
             msg::DceDragonboatRace q;
             q.set_opcode(2);
             q.set_boatid(v + 1);
             const auto r = a.answer<msg::DseDragonboatRace>(q);
             EXPECT_EQ(r.res(), 0);
             EXPECT_EQ(r.boatid(), q.boatid());
             EXPECT_EQ(r.zongzinum(), 4 - v);
             ASSERT_EQ(r.boatdatas_size(), 3);
             const std::vector<std::string> km = v == 0 ? std::vector<std::string>({"310", "200", "100"})
                                                        : std::vector<std::string>({"310", "210", "100"});
             for (int b = 0; b < 3; ++b) EXPECT_EQ(r.boatdatas(b).totalkilometre(), km[b]) << "boat " << b + 1;
             EXPECT_EQ(r.totalscore(), 10 * (v + 1));
             q.set_boatid(4);
             EXPECT_EQ(a.answer<msg::DseDragonboatRace>(q).res(), 1) << "no boat 4";
         }},
        {"DceHeroPaeanAction",  // one flower of kind 1, then ten of kind 2
         [](Account& a, int v) {
             msg::DceHeroPaeanAction q;
             q.set_flower(v + 1);
             q.set_tengive(v == 1);
             const auto r = a.answer<msg::DseHeroPaeanAction>(q);
             EXPECT_EQ(r.res(), 0);
             EXPECT_EQ(r.flower(), q.flower());
             EXPECT_EQ(r.tengive(), q.tengive());
             EXPECT_EQ(r.score(), v == 0 ? 10 : 110);
             EXPECT_EQ(a.answer<msg::DseHeroPaeanData>(msg::DceHeroPaeanData()).score(), r.score());
         }},
        {"DceSeizeBeachAction",  // one attack on target 1, then ten on target 2
         [](Account& a, int v) {
             msg::DceSeizeBeachAction q;
             q.set_target(v + 1);
             q.set_tenattack(v == 1);
             const auto r = a.answer<msg::DseSeizeBeachAction>(q);
             EXPECT_EQ(r.res(), 0);
             EXPECT_EQ(r.target(), q.target());
             EXPECT_EQ(r.tenattack(), q.tenattack());
             EXPECT_EQ(r.score(), v == 0 ? 10 : 110);
             EXPECT_EQ(a.answer<msg::DseSeizeBeachData>(msg::DceSeizeBeachData()).score(), r.score());
         }},
    };
    return all;
}

TEST(AnswersNameTheRequestEvents, GiftEventsAnswerTheSpinDayGoodsOrBoatAsked) { sendEachTwice(giftCases()); }

}  // namespace kh::test::events
