// The events' and activities' rules answer the request they get, not a fixed
// one: each request is sent twice on one account, naming two different days,
// kinds, rows, boats or goods, and each answer must name what its request
// asked for, and the account's state (what the next data request or the
// account's figures show) must have changed for that item alone. A rule that
// answers from fixed text fails the second send at the latest.
//
// Requests whose answer rightly ignores what they name are listed with the
// reason at the end of AnswersNameTheRequestTest.cpp, in the events' block.

#include <algorithm>
#include <functional>
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ShippedTable.h"
#include "StandardAccount.h"
#include "world/StateKit.h"
#include "arena.pb.h"
#include "bag.pb.h"
#include "crossserver.pb.h"
#include "festival.pb.h"
#include "fleet.pb.h"
#include "login.pb.h"
#include "lottery.pb.h"
#include "mapwar.pb.h"
#include "battle.pb.h"
#include "world.pb.h"

namespace kh::test::events {

namespace msg = kh::msg;
using kh::test::shippedTable;

// The limited recruitment's item, which the bag holds.
constexpr int kRecruitItem = 2104;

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

// The activity bar's small events: three red envelopes, each of its own gems
// and gold (20 and 1000, 30 and 2000, 50 and 5000), today being the third
// day; one free salute; five Olympic coupons; the first ocean exploration free.
const std::vector<Case>& activityCases() {
    static const std::vector<Case> all = {
        {"DceBonusFlyRequest",  // the envelopes of days 1 and 2, each once, each paying what its row reads
         [](Account& a, int v) {
             const long long c = gems(a), g = gold(a);
             const auto shown = a.answer<msg::DseBonusFlyDataRequest>(msg::DceBonusFlyDataRequest()).bonuslist();
             ASSERT_EQ(shown.bounsdatalist_size(), 3);
             const auto& row = shown.bounsdatalist(v);
             EXPECT_EQ(row.cash(), v == 0 ? 20 : 30);
             EXPECT_EQ(row.gold(), v == 0 ? "1000" : "2000");
             msg::DceBonusFlyRequest q;
             q.set_day(v + 1);
             const auto r = a.answer<msg::DseBonusFlyRequest>(q);
             EXPECT_EQ(r.result(), 0);
             EXPECT_EQ(r.cash(), row.cash());
             EXPECT_EQ(std::to_string(r.gold()), row.gold());
             EXPECT_EQ(gems(a), c + row.cash());
             EXPECT_EQ(gold(a), g + r.gold());
             const auto list = a.answer<msg::DseBonusFlyDataRequest>(msg::DceBonusFlyDataRequest()).bonuslist();
             ASSERT_EQ(list.bounsdatalist_size(), 3);
             for (int day = 1; day <= 3; ++day)
                 EXPECT_EQ(list.bounsdatalist(day - 1).state(), day <= v + 1 ? 2 : 1) << "day " << day;
             const auto opened = a.state;
             EXPECT_EQ(a.answer<msg::DseBonusFlyRequest>(q).result(), 1) << "opened already";
             EXPECT_EQ(a.state, opened);
         }},
        {"DceLimitCaptain",  // one recruitment, then ten, each scored
         [](Account& a, int v) {
             a.state["switches"]["everyActivity"] = true;  // the recruitment (32) on the schedule
             devserver::world::addBagItem(a.state, kRecruitItem, 10);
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
        {"DceBuyLimitCaptain",  // one recruitment item for 200 gems, then ten for 1800 (the switch's prices)
         [](Account& a, int v) {
             a.state["switches"]["everyActivity"] = true;  // the recruitment (32) on the schedule
             if (v == 1) a.state["player"]["cash"] = 1799;
             const auto before = a.state;
             msg::DceBuyLimitCaptain q;
             q.set_type(v == 0 ? 1 : 2);
             const long long price = v == 0 ? 200 : 1800;
             if (v == 1) {
                 EXPECT_EQ(a.answer<msg::DseBuyLimitCaptain>(q).res(), 1) << "1799 gems";
                 EXPECT_EQ(a.state, before) << "a refused purchase takes nothing";
                 a.state["player"]["cash"] = 2000;
             }
             const long long c = gems(a), items = devserver::world::bagHeld(a.state, kRecruitItem);
             const auto r = a.answer<msg::DseBuyLimitCaptain>(q);
             EXPECT_EQ(r.res(), 0);
             EXPECT_EQ(r.type(), q.type());
             EXPECT_EQ(gems(a), c - price);
             EXPECT_EQ(devserver::world::bagHeld(a.state, kRecruitItem), items + (v == 0 ? 1 : 10));
             EXPECT_EQ(a.answer<msg::DseLimitCaptainData>(msg::DceLimitCaptainData()).totalscore(), 0) << "no draw";
             if (v == 1) {
                 a.state["switches"]["everyActivity"] = false;
                 const auto after = a.state;
                 EXPECT_EQ(a.answer<msg::DseBuyLimitCaptain>(q).res(), 3) << "the event is over";
                 EXPECT_EQ(a.state, after);
             }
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
        {"DceOlympicOp",  // exchange rows 3 (five 1003) and 1 (two 1004) of the shop, a coupon each, once a row a day
         [](Account& a, int v) {
             msg::DceOlympicOp q;
             q.set_opt(4);
             q.set_value(v == 0 ? 3 : 1);
             q.set_buyno(1);
             const int goods = v == 0 ? 1003 : 1004;
             const long long held = devserver::world::bagHeld(a.state, goods);
             const auto r = a.answer<msg::DseOlympicOp>(q);
             EXPECT_EQ(r.res(), 0);
             EXPECT_EQ(r.value(), q.value());
             EXPECT_EQ(r.coupon(), 4 - v);
             EXPECT_EQ(devserver::world::bagHeld(a.state, goods), held + (v == 0 ? 5 : 2));
             ASSERT_EQ(r.item_list_size(), v + 1);
             const auto after = a.state;
             const auto again = a.answer<msg::DseOlympicOp>(q);
             EXPECT_EQ(again.res(), 3) << "bought already today";
             EXPECT_EQ(again.coupon(), 4 - v);
             EXPECT_EQ(a.state, after);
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
             const long long c = gems(a), items = devserver::world::bagHeld(a.state, 1004),
                             cards = devserver::world::bagHeld(a.state, 1028);
             const auto r = a.answer<msg::DseRegSecondDayGift>(q);
             EXPECT_EQ(r.id(), q.id());
             EXPECT_EQ(r.res(), 0);
             // The gift its screen lists (package 301): 100 gems, 3 of item 1004, a rename card 1028.
             EXPECT_EQ(gems(a), c + (v == 1 ? 100 : 0));
             EXPECT_EQ(devserver::world::bagHeld(a.state, 1004), items + (v == 1 ? 3 : 0));
             EXPECT_EQ(devserver::world::bagHeld(a.state, 1028), cards + (v == 1 ? 1 : 0));
             if (v == 1) {
                 const auto taken = a.state;
                 EXPECT_EQ(a.answer<msg::DseRegSecondDayGift>(q).res(), 1) << "taken already";
                 EXPECT_EQ(a.state, taken) << "a second claim gives nothing";
                 q.set_id(1);
                 EXPECT_EQ(a.answer<msg::DseRegSecondDayGift>(q).res(), 1) << "the gift shows as taken";
             }
         }},
        {"DceTuanGouOpt",  // the group buy joined, then goods 1 bought; the state comes before the answer
         [](Account& a, int v) {
             msg::DceTuanGouOpt q;
             q.set_opt_type(v == 0 ? 0 : 2);
             q.set_opt_value(v == 0 ? 0 : 1);
             const auto out = a.send(q);
             const msg::DseTuanGouInfo* info = nullptr;
             const msg::DseTuanGouOpt* r = nullptr;
             for (const auto& m : out) {
                 if (const auto* i = dynamic_cast<const msg::DseTuanGouInfo*>(m.get())) info = i;
                 if (const auto* o = dynamic_cast<const msg::DseTuanGouOpt*>(m.get())) r = o;
             }
             ASSERT_NE(info, nullptr);
             ASSERT_NE(r, nullptr);
             EXPECT_TRUE(dynamic_cast<const msg::DseTuanGouOpt*>(out.back().get()) != nullptr);
             EXPECT_EQ(r->result(), 0);
             EXPECT_EQ(r->opt_type(), q.opt_type());
             EXPECT_EQ(r->opt_value(), q.opt_value());
             EXPECT_EQ(info->isjoin(), 1);
             EXPECT_EQ(std::vector<int>(info->buy_item().begin(), info->buy_item().end()),
                       v == 0 ? std::vector<int>() : std::vector<int>({1}));
         }},
    };
    return all;
}

TEST(AnswersNameTheRequestEvents, ActivityBarEventsAnswerTheDayKindOrRowAsked) { sendEachTwice(activityCases()); }

// A limited-captain draw uses one recruitment item (ten for ten draws) and
// the free draw comes a day after the last one; a draw the commander cannot
// make is refused and changes nothing. A draw made is followed by the new
// state, so the open screen shows when the next free draw comes.
TEST(AnswersNameTheRequestEvents, ALimitedCaptainDrawUsesItsItemsAndTheFreeDrawComesDaily) {
    Account a;
    a.state["switches"]["everyActivity"] = true;  // the recruitment (32) on the schedule
    devserver::world::addBagItem(a.state, kRecruitItem, 9);
    const auto draw = [&a](int mode, long long now) {
        msg::DceLimitCaptain q;
        q.set_mode(mode);
        devserver::world::Exchange ex(q, a.state, "30001", now);
        (*devserver::world::standardRules()->find(q.GetDescriptor()->name()))(ex);
        return ex.out();
    };
    const auto items = [&a] { return devserver::world::bagHeld(a.state, kRecruitItem); };
    // The message of type M among what the draw sent.
    const auto sent = []<class M>(const std::vector<devserver::world::Exchange::Out>& out, const M*) -> const M* {
        for (const auto& o : out)
            if (const auto* m = dynamic_cast<const M*>(o.message.get())) return m;
        return nullptr;
    };
    const auto res = [&sent](const std::vector<devserver::world::Exchange::Out>& out) {
        const auto* r = sent(out, static_cast<const msg::DseLimitCaptain*>(nullptr));
        return r ? r->res() : -1;
    };
    const auto state = [&sent](const std::vector<devserver::world::Exchange::Out>& out) {
        const auto* d = sent(out, static_cast<const msg::DseLimitCaptainData*>(nullptr));
        return d ? *d : msg::DseLimitCaptainData();
    };
    // The bag the draw pushed: the recruitment items it holds then (-1: none pushed).
    const auto pushed = [&sent](const std::vector<devserver::world::Exchange::Out>& out) {
        const auto* b = sent(out, static_cast<const msg::DsePropList*>(nullptr));
        if (!b) return -1LL;
        long long n = 0;
        for (const auto& p : b->proplist())
            if (p.id() == kRecruitItem) n += p.count();
        return n;
    };

    auto out = draw(1, kNow);
    EXPECT_EQ(res(out), 0) << "the first free draw";
    EXPECT_EQ(state(out).lastfreetime(), kNow) << "the state follows the draw";
    EXPECT_EQ(items(), 9) << "a free draw uses no item";
    EXPECT_EQ(pushed(out), -1) << "nor changes the bag";
    out = draw(2, kNow);
    EXPECT_EQ(res(out), 0);
    EXPECT_EQ(items(), 8);
    EXPECT_EQ(pushed(out), 8) << "the bag as the draw left it";
    EXPECT_EQ(state(out).totalscore(), 20);

    struct Refused {
        const char* what;
        int mode;
        long long now;
        int code;
    };
    for (const auto& c : std::vector<Refused>{{"a free draw a second short of a day", 1, kNow + 86399, 3},
                                              {"ten draws on eight items", 3, kNow, 1}}) {
        SCOPED_TRACE(c.what);
        const auto before = a.state;
        out = draw(c.mode, c.now);
        EXPECT_EQ(res(out), c.code);
        EXPECT_EQ(out.size(), 1u) << "the refusal alone";
        EXPECT_EQ(a.state, before) << "a refusal changes nothing";
    }
    EXPECT_EQ(res(draw(1, kNow + 86400)), 0) << "a day later the free draw is due again";
    devserver::world::addBagItem(a.state, kRecruitItem, -items());
    const auto before = a.state;
    EXPECT_EQ(res(draw(2, kNow + 86400)), 1) << "no item left";
    EXPECT_EQ(a.state, before);
    a.state["switches"]["everyActivity"] = false;
    EXPECT_EQ(res(draw(1, kNow + 3 * 86400)), 2) << "the recruitment is not on the schedule";
}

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
             ASSERT_EQ(r.droplist().droplist_size(), 1);
             // The prize shown is given: the second spin's is gems.
             const auto& prize = r.droplist().droplist(0);
             EXPECT_EQ(gems(a), c - (v == 0 ? 0 : 500) + (prize.type() == 4 ? prize.count() : 0));
             if (prize.type() == 3) {
                 EXPECT_EQ(gold(a), 1250000 + prize.count());
             }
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
             // The claim's answer, then the update of the event's state
             // with the claim counted.
             std::vector<msg::DseXmasSpecialGift> answers;
             for (const auto& m : a.send(q))
                 if (const auto* r = dynamic_cast<const msg::DseXmasSpecialGift*>(m.get())) answers.push_back(*r);
             ASSERT_EQ(answers.size(), 2u);
             const auto& r = answers[0];
             EXPECT_EQ(r.ret(), 0);
             EXPECT_EQ(r.opcode(), 2);
             EXPECT_EQ(r.reward().droplist_size(), 2) << "its row's gift: gems and an item";
             EXPECT_EQ(answers[1].ret(), 0);
             EXPECT_EQ(answers[1].opcode(), 3);
             ASSERT_EQ(answers[1].datas_size(), v + 1);
             EXPECT_EQ(answers[1].datas(v).id(), q.id());
             EXPECT_EQ(answers[1].datas(v).taketimes(), 1);
             msg::DceXmasSpecialGift look;
             look.set_opcode(1);
             const auto d = a.answer<msg::DseXmasSpecialGift>(look);
             ASSERT_EQ(d.datas_size(), v + 1);
             for (const auto& g : d.datas()) EXPECT_EQ(g.taketimes(), 1) << "gift " << g.id();
             EXPECT_EQ(d.datas(v).id(), q.id());
             // Each gift is taken once; the table has no gift 4.
             for (int id : {q.id(), 4}) {
                 q.set_id(id);
                 const auto again = a.answer<msg::DseXmasSpecialGift>(q);
                 EXPECT_EQ(again.ret(), 2) << "gift " << id;
                 EXPECT_EQ(again.reward().droplist_size(), 0) << "gift " << id;
             }
             const auto after = a.answer<msg::DseXmasSpecialGift>(look);
             ASSERT_EQ(after.datas_size(), v + 1);
             for (const auto& g : after.datas()) EXPECT_EQ(g.taketimes(), 1) << "gift " << g.id();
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
        {"DceValentineGiveGift",  // gift 1 (a speed-up of 1 h), then gift 2 (one of 8 h), each for its roses
         [](Account& a, int v) {
             const int item = v == 0 ? 1004 : 1005;
             const long long held = devserver::world::bagHeld(a.state, item);
             const long long other = devserver::world::bagHeld(a.state, v == 0 ? 1005 : 1004);
             const auto before = a.answer<msg::DseValentineDataRequest>(msg::DceValentineDataRequest());
             msg::DceValentineGiveGift q;
             q.set_type(v + 1);
             const auto r = a.answer<msg::DseValentineGiveGift>(q);
             EXPECT_EQ(r.result(), 0);
             EXPECT_EQ(r.redrose(), before.redrose() - (v == 0 ? 1 : 3));
             EXPECT_EQ(r.score(), before.score() + (v == 0 ? 10 : 40));
             ASSERT_EQ(r.droplist().droplist_size(), 1);
             EXPECT_EQ(r.droplist().droplist(0).id(), item);
             EXPECT_EQ(devserver::world::bagHeld(a.state, item), held + 1);
             EXPECT_EQ(devserver::world::bagHeld(a.state, v == 0 ? 1005 : 1004), other);
             EXPECT_EQ(a.state["events"]["festival"]["valentineGiven"][std::to_string(v + 1)], 1);
             const auto after = a.answer<msg::DseValentineDataRequest>(msg::DceValentineDataRequest());
             EXPECT_EQ(after.redrose(), r.redrose());
             EXPECT_EQ(after.score(), r.score());
         }},
    };
    return all;
}

TEST(AnswersNameTheRequestEvents, GiftEventsAnswerTheSpinDayGoodsOrBoatAsked) { sendEachTwice(giftCases()); }

// Each Valentine gift of the table the screen lists is given at its prices:
// its roses while the commander holds them, else its gems; it earns its
// score and its items. Too few of both is refused (2: too few gems) and
// spends nothing; a gift the table lacks is refused (4).
TEST(AnswersNameTheRequestEvents, TheValentineGiftsAreTheTablesRows) {
    const auto gifts = shippedTable("valentine.txt");  // id, costRose, costGem, dropId, dropNum, ..., score
    ASSERT_FALSE(gifts.empty());
    const auto give = [](Account& a, int id) {
        msg::DceValentineGiveGift q;
        q.set_type(id);
        return a.answer<msg::DseValentineGiveGift>(q);
    };
    for (const auto& g : gifts) {
        SCOPED_TRACE(::testing::Message() << "gift " << g[0]);
        ASSERT_GE(g.size(), 9u);
        Account a;
        auto& festival = a.state["events"]["festival"];
        festival["redrose"] = g[1];
        festival["valentine"] = 0;
        const long long held = devserver::world::bagHeld(a.state, g[3]);
        auto r = give(a, g[0]);
        EXPECT_EQ(r.result(), 0);
        EXPECT_EQ(r.redrose(), 0) << "paid in roses";
        EXPECT_EQ(r.score(), g[8]);
        ASSERT_EQ(r.droplist().droplist_size(), 1);
        EXPECT_EQ(r.droplist().droplist(0).id(), g[3]);
        EXPECT_EQ(r.droplist().droplist(0).count(), g[4]);
        EXPECT_EQ(devserver::world::bagHeld(a.state, g[3]), held + g[4]);
        // Without roses the gems pay.
        a.state["player"]["cash"] = g[2];
        r = give(a, g[0]);
        EXPECT_EQ(r.result(), 0);
        EXPECT_EQ(gems(a), 0);
        EXPECT_EQ(r.score(), 2 * g[8]);
        // Neither: refused, nothing spent or given.
        a.state["player"]["cash"] = g[2] - 1;
        r = give(a, g[0]);
        EXPECT_EQ(r.result(), 2);
        EXPECT_EQ(gems(a), g[2] - 1);
        EXPECT_EQ(r.score(), 2 * g[8]);
        EXPECT_EQ(devserver::world::bagHeld(a.state, g[3]), held + 2 * g[4]);
    }
    Account a;
    EXPECT_EQ(give(a, 99).result(), 4) << "no such gift";
}

// The token draws: every draw gives the next of the scripted results; no
// tokens or orders in the bag at the start; each legendary draw one free
// draw; the goddess's token 100 gems, ten 900; the ghost ship 3 tokens held,
// its first exploration free; the gold leader's instances 39 and 49, each
// with its own free order, orders 20 gems, ten 180; the limited warship one
// free blue draw, a red draw 900 gems.
long long held(Account& a, int item) { return devserver::world::bagHeld(a.state, item); }

template <class Request, class Reply>
Case legendaryCase(const char* name) {
    return {name, [](Account& a, int v) {  // one draw for 100 gems, then ten for 900; the free one once
                if (v == 0) a.state["player"]["cash"] = 1500;
                const long long c = gems(a);
                Request q;
                q.set_op_type(v + 1);
                const auto r = a.template answer<Reply>(q);
                EXPECT_EQ(r.res(), 0);
                EXPECT_EQ(r.op_type(), q.op_type());
                EXPECT_EQ(r.drop_list().droplist_size(), v == 0 ? 1 : 10);
                EXPECT_EQ(r.score(), v == 0 ? 10 : 120) << "after the free draw's 10";
                // The draws' gems shown are given on top of the price taken.
                long long won = 0;
                for (const auto& d : r.drop_list().droplist()) won += d.type() == 4 ? d.count() : 0;
                EXPECT_EQ(gems(a), c - (v == 0 ? 100 : 900) + won);
                if (v == 0) {
                    q.set_op_type(3);
                    const auto free = a.template answer<Reply>(q);
                    EXPECT_EQ(free.res(), 0);
                    EXPECT_EQ(free.free_explore_count(), 0);
                    EXPECT_EQ(a.template answer<Reply>(q).res(), 2) << "no free draw left";
                    EXPECT_EQ(gems(a), c - 100);
                }
            }};
}

const std::vector<Case>& drawCases() {
    static const std::vector<Case> all = {
        legendaryCase<msg::DceLegendaryCaptainOp, msg::DseLegendaryCaptainOp>("DceLegendaryCaptainOp"),
        legendaryCase<msg::DceLegendaryShipOp, msg::DseLegendaryShipOp>("DceLegendaryShipOp"),
        {"DceLuckyGodBuyItem",  // the free token, then ten paid ones for 900 gems
         [](Account& a, int v) {
             if (v == 0) a.state["player"]["cash"] = 1500;
             const long long c = gems(a);
             msg::DceLuckyGodBuyItem q;
             q.set_mode(v + 1);
             q.set_id(v + 1);
             const auto r = a.answer<msg::DseLuckyGodBuyItem>(q);
             EXPECT_EQ(r.res(), 0);
             EXPECT_EQ(r.id(), q.id());
             EXPECT_EQ(r.mode(), q.mode());
             EXPECT_EQ(held(a, 2101), 1);
             EXPECT_EQ(held(a, 2102), v == 0 ? 0 : 10);
             EXPECT_EQ(gems(a), c - (v == 0 ? 0 : 900));
             EXPECT_EQ(a.answer<msg::DseLuckyGoddessData>(msg::DceLuckyGoddessData()).propnum(), v == 0 ? 1 : 11);
             if (v == 0) {
                 EXPECT_EQ(a.answer<msg::DseLuckyGodBuyItem>(q).res(), 2) << "the free token once";
             }
         }},
        {"DceLuckyGoddnessForCharge",  // one token's draw, then ten tokens' draw
         [](Account& a, int v) {
             if (v == 0) a.state["bag"]["items"].push_back({{"id", 2102}, {"count", 12}});
             msg::DceLuckyGoddnessForCharge q;
             q.set_type(v);
             const auto r = a.answer<msg::DseLuckyGoddnessForCharge>(q);
             EXPECT_EQ(r.result(), 0);
             EXPECT_EQ(r.type(), v);
             EXPECT_EQ(r.droplist().droplist_size(), v == 0 ? 1 : 10);
             EXPECT_EQ(held(a, 2102), v == 0 ? 11 : 1);
             EXPECT_EQ(a.answer<msg::DseGoddessRewardData>(msg::DceGoddessRewardData()).points(), v == 0 ? 10 : 110);
             if (v == 1) {
                 EXPECT_EQ(a.answer<msg::DseLuckyGoddnessForCharge>(q).result(), 1) << "one token left";
             }
         }},
        {"DceGoddessReward",  // the rewards of 50 and 100 points, each once; one beyond the points refused
         [](Account& a, int v) {
             if (v == 0) a.state["events"]["luckgirl"]["points"] = 120;
             msg::DceGoddessReward q;
             q.set_index(v + 1);
             EXPECT_EQ(a.answer<msg::DseGoddessReward>(q).res(), 0);
             const auto d = a.answer<msg::DseGoddessRewardData>(msg::DceGoddessRewardData());
             EXPECT_EQ(std::vector<int>(d.rewardlist().begin(), d.rewardlist().end()),
                       v == 0 ? std::vector<int>({1}) : std::vector<int>({1, 2}));
             EXPECT_EQ(a.answer<msg::DseGoddessReward>(q).res(), 2) << "claimed";
             q.set_index(3);
             EXPECT_EQ(a.answer<msg::DseGoddessReward>(q).res(), 1) << "150 points not reached";
         }},
        {"DceBuyGhostShip",  // one token for 50 gems, then ten for 450
         [](Account& a, int v) {
             const long long c = gems(a);
             msg::DceBuyGhostShip q;
             q.set_type(v + 1);
             const auto r = a.answer<msg::DseBuyGhostShip>(q);
             EXPECT_EQ(r.res(), 0);
             EXPECT_EQ(r.type(), q.type());
             EXPECT_EQ(gems(a), c - (v == 0 ? 50 : 450));
             EXPECT_EQ(a.answer<msg::DseGhostShipData>(msg::DceGhostShipData()).totalcount(), v == 0 ? 4 : 14);
         }},
        {"DceGhostShip",  // the free exploration, then one for a token
         [](Account& a, int v) {
             msg::DceGhostShip q;
             q.set_id(v == 0 ? 3 : 1);
             const auto r = a.answer<msg::DseGhostShip>(q);
             EXPECT_EQ(r.res(), 0);
             EXPECT_EQ(r.reqid(), q.id());
             EXPECT_EQ(r.droplist().droplist_size(), 1);
             const auto d = a.answer<msg::DseGhostShipData>(msg::DceGhostShipData());
             EXPECT_EQ(d.totalcount(), v == 0 ? 3 : 2);
             EXPECT_FALSE(d.canfree());
             if (v == 0) {
                 EXPECT_EQ(a.answer<msg::DseGhostShip>(q).res(), 3) << "the free one once";
             }
             q.set_id(2);
             EXPECT_EQ(a.answer<msg::DseGhostShip>(q).res(), 1) << "ten tokens wanted";
         }},
        {"DceGoldLeaderGetOrder",  // instance 39's free order, then 49's: each instance its own
         [](Account& a, int v) {
             const int funcid = v == 0 ? 39 : 49;
             msg::DceGoldLeaderGetOrder q;
             q.set_funcid(funcid);
             const auto r = a.answer<msg::DseGoldLeaderGetOrder>(q);
             EXPECT_EQ(r.sucess(), 0);
             EXPECT_EQ(r.funcid(), funcid);
             EXPECT_EQ(held(a, 2103), v + 1);
             msg::DceGoldLeaderInfo info;
             for (int id : {39, 49}) {
                 info.set_funcid(id);
                 EXPECT_EQ(a.answer<msg::DseGoldLeaderInfo>(info).lasttime(), id <= funcid ? 0 : 1) << id;
             }
             EXPECT_EQ(a.answer<msg::DseGoldLeaderGetOrder>(q).sucess(), 2) << "claimed";
             q.set_funcid(50);
             EXPECT_EQ(a.answer<msg::DseGoldLeaderGetOrder>(q).sucess(), 1) << "no instance 50";
             EXPECT_EQ(held(a, 2103), v + 1);
         }},
        {"DceGoldLeaderInfo",  // instance 39 with 30 points, then instance 49 with none; no instance 50
         [](Account& a, int v) {
             a.state["events"]["goldleader"]["points"] = 30;
             msg::DceGoldLeaderInfo q;
             q.set_funcid(v == 0 ? 39 : 49);
             const auto r = a.answer<msg::DseGoldLeaderInfo>(q);
             EXPECT_EQ(r.sucess(), 0);
             EXPECT_EQ(r.funcid(), q.funcid());
             EXPECT_EQ(r.point(), v == 0 ? 30 : 0);
             EXPECT_EQ(r.rank().list_size(), 2);
             q.set_funcid(50);
             EXPECT_EQ(a.answer<msg::DseGoldLeaderInfo>(q).sucess(), 1) << "not started";
         }},
        {"DceGoldLeaderBuyOrder",  // one order for 20 gems, then ten for 180
         [](Account& a, int v) {
             const long long c = gems(a);
             msg::DceGoldLeaderBuyOrder q;
             q.set_num(v == 0 ? 1 : 10);
             q.set_funcid(39);
             const auto r = a.answer<msg::DseGoldLeaderBuyOrder>(q);
             EXPECT_EQ(r.sucess(), 0);
             EXPECT_EQ(r.num(), q.num());
             EXPECT_EQ(held(a, 2103), v == 0 ? 1 : 11);
             EXPECT_EQ(gems(a), c - (v == 0 ? 20 : 180));
             q.set_num(7);
             EXPECT_EQ(a.answer<msg::DseGoldLeaderBuyOrder>(q).sucess(), 2) << "no pack of 7";
             EXPECT_EQ(gems(a), c - (v == 0 ? 20 : 180));
         }},
        {"DceGoldLeaderExplore",  // one exploration in instance 39, then ten in 49: points to the instance explored
         [](Account& a, int v) {
             if (v == 0) a.state["bag"]["items"].push_back({{"id", 2103}, {"count", 12}});
             const int funcid = v == 0 ? 39 : 49;
             msg::DceGoldLeaderExplore q;
             q.set_times(v == 0 ? 1 : 10);
             q.set_funcid(funcid);
             const auto r = a.answer<msg::DseGoldLeaderExplore>(q);
             EXPECT_EQ(r.sucess(), 0);
             EXPECT_EQ(r.funcid(), funcid);
             EXPECT_EQ(r.points(), 10 * q.times()) << "this exploration's points";
             EXPECT_EQ(r.items().droplist_size(), q.times());
             EXPECT_EQ(held(a, 2103), v == 0 ? 11 : 1);
             msg::DceGoldLeaderInfo info;
             info.set_funcid(39);
             EXPECT_EQ(a.answer<msg::DseGoldLeaderInfo>(info).point(), 10);
             info.set_funcid(49);
             EXPECT_EQ(a.answer<msg::DseGoldLeaderInfo>(info).point(), v == 0 ? 0 : 100);
             if (v == 1) {
                 EXPECT_EQ(a.answer<msg::DseGoldLeaderExplore>(q).sucess(), 4) << "one order left";
             }
         }},
        {"DceLimitShipBuyItem",  // item 31 one at a time, then item 32 by ten: the world sells none, each is refused
         [](Account& a, int v) {
             const auto before = a.state;
             msg::DceLimitShipBuyItem q;
             q.set_id(31 + v);
             q.set_mode(v + 1);
             const auto r = a.answer<msg::DseLimitShipBuyItem>(q);
             EXPECT_EQ(r.res(), 2);
             EXPECT_EQ(r.id(), q.id());
             EXPECT_EQ(r.mode(), q.mode());
             EXPECT_EQ(a.state, before) << "nothing taken, nothing given";
         }},
        {"DceLimitShip",  // the free blue draw, then a red one of ten for 900 gems
         [](Account& a, int v) {
             if (v == 0) a.state["player"]["cash"] = 1500;
             const long long c = gems(a);
             msg::DceLimitShip q;
             q.set_mode(v + 1);
             const auto r = a.answer<msg::DseLimitShip>(q);
             EXPECT_EQ(r.res(), 0);
             EXPECT_EQ(r.mode(), q.mode());
             EXPECT_EQ(r.paperlist_size(), v == 0 ? 1 : 10);
             EXPECT_EQ(r.score(), v == 0 ? 10 : 110);
             EXPECT_EQ(gems(a), c - (v == 0 ? 0 : 900));
             const auto d = a.answer<msg::DseLimitShipData>(msg::DceLimitShipData());
             EXPECT_EQ(d.freetimes(), 0);
             EXPECT_EQ(d.totalscore(), r.score());
         }},
    };
    return all;
}

TEST(AnswersNameTheRequestEvents, TokenDrawsAnswerTheDrawPackOrInstanceAsked) { sendEachTwice(drawCases()); }

// The board events: the march rolls 2, 5, 3, 6, 1, 4 in turn; the dice board
// five dice rolling 3, 4, 2, 6, 1, 5 with a marker on cells 3 and 5 among
// others; the lucky robbery ten tickets, a gem draw 50 gems; Riraru stage
// fights 10 oil each.
const std::vector<Case>& boardCases() {
    static const std::vector<Case> all = {
        {"DceMarch",  // one roll, then ten: the fleet moves by what was rolled
         [](Account& a, int v) {
             msg::DceMarch q;
             q.set_iften(v);
             const auto r = a.answer<msg::DseMarch>(q);
             EXPECT_EQ(r.res(), 0);
             EXPECT_EQ(r.iften(), v);
             ASSERT_EQ(r.rolls_size(), v == 0 ? 1 : 10);
             EXPECT_EQ(r.step(), v == 0 ? 2 : 5 + 3 + 6 + 1 + 4 + 2 + 5 + 3 + 6 + 1);
             EXPECT_EQ(r.droplist().droplist_size(), r.rolls_size());
             EXPECT_EQ(a.answer<msg::DseMarchOpen>(msg::DceMarchOpen()).position(), v == 0 ? 2 : 38);
         }},
        {"DceMillionaire",  // one die, then eight at once for the four rewards on show, each a die of the five
         [](Account& a, int v) {
             msg::DceMillionaire q;
             q.set_cmd(0);
             q.set_type(v);
             if (v == 1) {
                 // Without the rewards on show the eight dice are refused and nothing changes.
                 EXPECT_EQ(a.answer<msg::DseMillionaire>(q).res(), 4);
                 for (int id : {0, 1004, 1005, 0}) {
                     q.add_itemids(id);
                     q.add_multiple(1);
                 }
             }
             const auto r = a.answer<msg::DseMillionaire>(q);
             EXPECT_EQ(r.res(), 0);
             EXPECT_EQ(r.type(), v);
             EXPECT_EQ(r.steplist_size(), v == 0 ? 1 : 0);
             EXPECT_EQ(r.mulstep_size(), v == 0 ? 0 : 8);
             EXPECT_EQ(r.count(), 4 - v);
             EXPECT_EQ(r.currpos(), v == 0 ? 3 : (3 + 4 + 2 + 6 + 1 + 5 + 3 + 4 + 2) % 30);
             EXPECT_EQ(r.circle(), v);
             const auto d = a.answer<msg::DseMillionaireData>(msg::DceMillionaireData());
             EXPECT_EQ(d.currpos(), r.currpos());
             EXPECT_EQ(d.score(), v == 0 ? 30 : 300);
         }},
        {"DceLuckyRobbery",  // a ticket draw of page 1, then five gem draws of page 2
         [](Account& a, int v) {
             const long long c = gems(a);
             msg::DceLuckyRobbery q;
             q.set_opcode(2);
             q.set_index(v + 1);
             q.set_times(v == 0 ? 1 : 5);
             const auto r = a.answer<msg::DseLuckyRobbery>(q);
             EXPECT_EQ(r.ret(), 0);
             EXPECT_EQ(r.index(), q.index());
             EXPECT_EQ(r.rewardid_size(), q.times());
             EXPECT_EQ(r.ticketnum(), 9);
             EXPECT_EQ(gems(a), c - (v == 0 ? 0 : 250));
             for (const auto& t : r.typedata())
                 EXPECT_EQ(t.totaltimes(), t.index() == 1 ? 1 : 5 * v) << "page " << t.index();
             q.set_index(3);
             EXPECT_EQ(a.answer<msg::DseLuckyRobbery>(q).ret(), 1) << "no page 3";
         }},
        {"DceLuckyRobberyShop",  // one of offer 1 for 5 silver keys, then two of offer 3 for 18 gold keys
         [](Account& a, int v) {
             constexpr int kSilver = 1577, kGold = 1578;
             if (v == 0) {
                 msg::DceLuckyRobberyShop bare;
                 bare.set_opcode(2);
                 bare.set_index(1);
                 bare.set_count(1);
                 EXPECT_EQ(a.answer<msg::DseLuckyRobberyShop>(bare).ret(), 6) << "no keys yet";
                 // Ten silver keys and twenty gold.
                 devserver::world::addBagItem(a.state, kSilver, 10);
                 devserver::world::addBagItem(a.state, kGold, 20);
             }
             const int key = v == 0 ? kSilver : kGold, item = v == 0 ? 1004 : 1006;
             const long long keys = held(a, key), items = held(a, item), g = gold(a), c = gems(a);
             msg::DceLuckyRobberyShop q;
             q.set_opcode(2);
             q.set_index(v == 0 ? 1 : 3);
             q.set_count(v + 1);
             const auto r = a.answer<msg::DseLuckyRobberyShop>(q);
             EXPECT_EQ(r.ret(), 0);
             ASSERT_EQ(r.data_size(), v + 1);
             for (const auto& d : r.data()) EXPECT_EQ(d.buytimes(), d.index() == 1 ? 1 : 2) << "offer " << d.index();
             EXPECT_EQ(held(a, key), keys - (v == 0 ? 5 : 18));
             EXPECT_EQ(held(a, item), items + (v == 0 ? 2 : 2));
             EXPECT_EQ(gold(a), g + (v == 0 ? 20000 : 0));
             EXPECT_EQ(gems(a), c + (v == 0 ? 0 : 100));
             // Refused, with nothing paid or counted: offer 2 costs 8 of the 5 silver keys
             // left; offer 3 allows two, offer 1 three; the shop has no offer 4.
             struct Refusal {
                 int index, count, ret;
             };
             const std::vector<Refusal> refusals = v == 0 ? std::vector<Refusal>{{2, 1, 6}, {1, 3, 7}, {4, 1, 7}}
                                                          : std::vector<Refusal>{{3, 1, 7}, {2, 2, 7}};
             for (const auto& x : refusals) {
                 q.set_index(x.index);
                 q.set_count(x.count);
                 EXPECT_EQ(a.answer<msg::DseLuckyRobberyShop>(q).ret(), x.ret) << "offer " << x.index;
             }
             EXPECT_EQ(held(a, kSilver), v == 0 ? keys - 5 : 5);
             EXPECT_EQ(held(a, key), keys - (v == 0 ? 5 : 18));
             msg::DceLuckyRobberyShop list;
             list.set_opcode(1);
             const auto counts = a.answer<msg::DseLuckyRobberyShop>(list);
             ASSERT_EQ(counts.data_size(), v + 1);
             for (const auto& d : counts.data()) EXPECT_EQ(d.buytimes(), d.index() == 1 ? 1 : 2) << "offer " << d.index();
         }},
        {"DceSndWorldOpt",  // stage 101's comic seen, then stage 102 fought for 10 oil
         [](Account& a, int v) {
             const long long oil = devserver::world::playerFigure(a.state, "oil");
             msg::DceSndWorldOpt q;
             q.set_opt(v == 0 ? 2 : 3);
             q.set_stage(101 + v);
             const auto r = a.answer<msg::DseSndWorldOpt>(q);
             EXPECT_EQ(r.result(), 0);
             EXPECT_EQ(r.opt(), q.opt());
             EXPECT_EQ(r.stage(), q.stage());
             EXPECT_EQ(devserver::world::playerFigure(a.state, "oil"), oil - 10 * v);
             if (v == 0) {
                 ASSERT_EQ(r.sndworldinfo().cartoonplayed_size(), 1);
                 EXPECT_EQ(r.sndworldinfo().cartoonplayed(0), 101);
                 return;
             }
             EXPECT_EQ(r.win(), 1);
             msg::DceSndWorldOpt claim;  // stage 102's box is ready, stage 101's not
             claim.set_opt(4);
             claim.set_stage(102);
             const long long gold = devserver::world::playerFigure(a.state, "gold");
             const auto box = a.answer<msg::DseSndWorldOpt>(claim);
             EXPECT_EQ(devserver::world::playerFigure(a.state, "gold"), gold + 20000) << "the box's gift 5001";
             EXPECT_EQ(box.result(), 0);
             ASSERT_EQ(box.sndworldinfo().stagelist_size(), 1);
             EXPECT_EQ(box.sndworldinfo().stagelist(0).stageindex(), 102);
             EXPECT_EQ(box.sndworldinfo().stagelist(0).boxaccepted(), 2);
             claim.set_stage(101);
             EXPECT_EQ(a.answer<msg::DseSndWorldOpt>(claim).result(), 6);
         }},
    };
    return all;
}

TEST(AnswersNameTheRequestEvents, BoardEventsAnswerTheRollPageRowOrStageAsked) { sendEachTwice(boardCases()); }

// The recharge events: the centennial navy on its day 1 of seven; the pick
// of one of three offers (5000 gold, 50 gems, 2000 oil); the lucky-box
// exchange of items 1001 and 1002 at 10 of its 100 points each.
const std::vector<Case>& rechargeEventCases() {
    static const std::vector<Case> all = {
        {"DceCentennialNavy",  // today's gift (day 1) taken; day 2's has not come
         [](Account& a, int v) {
             msg::DceCentennialNavy q;
             q.set_eventtype(3);
             q.set_day(v + 1);
             const auto r = a.answer<msg::DseCentennialNavy>(q);
             EXPECT_EQ(r.eventtype(), 3);
             EXPECT_EQ(r.res(), v == 0 ? 0 : 2);
             ASSERT_EQ(r.flags_size(), 7);
             EXPECT_EQ(r.flags(0), 2);
             EXPECT_EQ(r.flags(1), 0);
             q.set_day(1);
             EXPECT_EQ(a.answer<msg::DseCentennialNavy>(q).res(), 1) << "taken";
         }},
        {"DceYouMe",  // the gems offered picked, or after a renewal the oil: the pick joins the commander's figures
         [](Account& a, int v) {
             if (v == 1) {
                 msg::DceYouMe renew;
                 renew.set_type(2);
                 EXPECT_EQ(a.answer<msg::DseYouMe>(renew).ifset(), 0) << "a renewal clears the pick";
             }
             const long long c = gems(a), oil = devserver::world::playerFigure(a.state, "oil");
             msg::DceYouMe q;
             q.set_type(3);
             q.set_id(v == 0 ? 2 : 3);
             const auto r = a.answer<msg::DseYouMe>(q);
             EXPECT_EQ(r.res(), 0);
             EXPECT_EQ(r.type(), 3);
             EXPECT_EQ(r.ifset(), q.id());
             EXPECT_EQ(gems(a), c + (v == 0 ? 50 : 0));
             EXPECT_EQ(devserver::world::playerFigure(a.state, "oil"), oil + (v == 0 ? 0 : 2000));
             EXPECT_EQ(a.answer<msg::DseYouMe>(q).res(), 2) << "picked already";
             if (v == 0) {
                 msg::DceYouMe renew;
                 renew.set_type(2);
                 a.send(renew);
                 q.set_id(4);
                 EXPECT_EQ(a.answer<msg::DseYouMe>(q).res(), 3) << "no offer 4";
                 EXPECT_EQ(gems(a), c + 50);
             }
         }},
        {"DceLuckBoxPointExchange",  // three of item 1001, then two of 1002, into the bag
         [](Account& a, int v) {
             const int item = v == 0 ? 1001 : 1002;
             const long long had = held(a, item);
             msg::DceLuckBoxPointExchange q;
             q.set_itemid(item);
             q.set_exchangenum(v == 0 ? 3 : 2);
             const auto r = a.answer<msg::DseLuckBoxPointExchange>(q);
             EXPECT_EQ(r.sucess(), 0);
             EXPECT_EQ(r.itemid(), item);
             EXPECT_EQ(r.num(), q.exchangenum());
             EXPECT_EQ(held(a, item), had + q.exchangenum());
             const auto open = a.answer<msg::DseLuckBoxPointExchangeOpen>(msg::DceLuckBoxPointExchangeOpen());
             EXPECT_EQ(open.ownpoint(), v == 0 ? 70 : 50);
             for (const auto& u : open.itemsinfo())
                 EXPECT_EQ(u.times(), u.itemid() == 1001 ? 3 : 2 * v) << u.itemid();
             q.set_itemid(1003);
             EXPECT_EQ(a.answer<msg::DseLuckBoxPointExchange>(q).sucess(), 3) << "not offered";
             q.set_itemid(item);
             q.set_exchangenum(8);
             EXPECT_EQ(a.answer<msg::DseLuckBoxPointExchange>(q).sucess(), 1) << "80 points wanted";
             EXPECT_EQ(held(a, item), had + (v == 0 ? 3 : 2));
         }},
    };
    return all;
}

TEST(AnswersNameTheRequestEvents, RechargeEventsAnswerTheDayOfferOrItemAsked) { sendEachTwice(rechargeEventCases()); }

// The guild events: the flower giving's three free givings (one 20 gems, ten
// 180; 500 and 5000 gold); captains 101-103 on offer; the limit challenge's
// day 1 with task 101 and day 2 with offer 3001; the battlefield aid's fields
// at 15, 40 and 0 points (20 of field 1's claimed), free aids 3, 1 and 0, an
// aid of kind 0, 1, 2 scoring 1, 10, 50 and bringing 100, 1000, 5000 gold; the
// lanterns' score 150, no team chosen.
const std::vector<Case>& guildEventCases() {
    static const std::vector<Case> all = {
        {"DceShineTimesAction",  // one free giving of flower 1, then ten of flower 2 for 180 gems
         [](Account& a, int v) {
             const long long c = gems(a), g = gold(a);
             msg::DceShineTimesAction q;
             q.set_opt(2);
             q.set_flower(v + 1);
             q.set_tengive(v == 1);
             const auto r = a.answer<msg::DseShineTimesAction>(q);
             EXPECT_EQ(r.res(), 0);
             EXPECT_EQ(r.flower(), q.flower());
             EXPECT_EQ(r.tengive(), q.tengive());
             EXPECT_EQ(r.score(), v == 0 ? 10 : 110);
             EXPECT_EQ(r.freetimes(), 2);
             EXPECT_EQ(gems(a), c - (v == 0 ? 0 : 180));
             EXPECT_EQ(gold(a), g + (v == 0 ? 500 : 5000));
             if (v == 1) {
                 a.state["player"]["cash"] = 179;
                 const auto refused = a.answer<msg::DseShineTimesAction>(q);
                 EXPECT_EQ(refused.res(), 2) << "too few gems";
                 EXPECT_EQ(refused.score(), 110);
                 EXPECT_EQ(gold(a), g + 5000);
             }
         }},
        {"DceCaptainExchange",  // captain 101 taken for its 50 pieces, then 103 for its 60: each leaves the offer for the exchanged
         [](Account& a, int v) {
             // The account holds neither captain, and the pieces each is made of.
             const int captain = v == 0 ? 101 : 103;
             auto& held = a.state["gear"]["captains"]["captainlist"];
             for (auto it = held.begin(); it != held.end(); ++it)
                 if (it->value("id", 0) == captain) {
                     held.erase(it);
                     break;
                 }
             auto& stacks = a.state["gear"]["captainPieces"]["captainpiecelist"];
             const auto stack = std::find_if(stacks.begin(), stacks.end(),
                                             [captain](const auto& p) { return p.value("id", 0) == captain + 2000; });
             if (stack != stacks.end()) (*stack)["count"] = 70;
             else stacks.push_back({{"id", captain + 2000}, {"count", 70}});
             const auto pieces = [&a, captain] {
                 long long n = 0;
                 for (const auto& p : a.state["gear"]["captainPieces"]["captainpiecelist"])
                     if (p.value("id", 0) == captain + 2000) n += p.value("count", 0LL);
                 return n;
             };
             const long long had = pieces();
             msg::DceCaptainExchange q;
             q.set_mode(4);
             q.set_leftid(captain);
             const auto r = a.answer<msg::DseCaptainExchange>(q);
             EXPECT_EQ(r.res(), 0);
             EXPECT_EQ(pieces(), had - (v == 0 ? 50 : 60)) << "the pieces the captain is made of";
             bool joined = false;
             for (const auto& c : a.state["gear"]["captains"]["captainlist"]) joined = joined || c.value("id", 0) == captain;
             EXPECT_TRUE(joined);
             EXPECT_EQ(r.rightid(), q.leftid());
             EXPECT_EQ(std::vector<int>(r.cap_list().begin(), r.cap_list().end()),
                       v == 0 ? std::vector<int>({102, 103}) : std::vector<int>({102}));
             EXPECT_EQ(std::vector<int>(r.ehg_cap_list().begin(), r.ehg_cap_list().end()),
                       v == 0 ? std::vector<int>({101}) : std::vector<int>({101, 103}));
             EXPECT_EQ(a.answer<msg::DseCaptainExchange>(q).res(), 1) << "not on offer any more";
         }},
        {"DceLimitChallenge",  // day 1's task 101 claimed, then day 2's offer 3001
         [](Account& a, int v) {
             msg::DceLimitChallenge q;
             q.set_opcode(v == 0 ? 3 : 4);
             q.set_daynum(v + 1);
             q.set_reward_task_id(v == 0 ? 101 : 3001);
             const auto r = a.answer<msg::DseLimitChallenge>(q);
             EXPECT_EQ(r.errorcode(), 0);
             EXPECT_EQ(r.opcode(), q.opcode());
             ASSERT_EQ(r.data_size(), 2);
             EXPECT_TRUE(r.data(0).day_taskdata(0).taskdata(0).hasbeenget());
             EXPECT_EQ(r.data(1).specialofferdata(0).times(), v == 0 ? 1 : 0);
             EXPECT_EQ(a.answer<msg::DseLimitChallenge>(q).errorcode(), 3) << "claimed";
             q.set_daynum(3);
             EXPECT_EQ(a.answer<msg::DseLimitChallenge>(q).errorcode(), 2) << "no day 3";
         }},
        {"DceBattlefieldAidOp",  // an aid of kind 0 to field 0, then of kind 1 to field 1
         [](Account& a, int v) {
             const long long g = gold(a);
             msg::DceBattlefieldAidOp q;
             q.set_op_type(1);
             q.set_field(v);
             q.set_type(v);
             const auto r = a.answer<msg::DseBattlefieldAidOp>(q);
             EXPECT_EQ(r.res(), 0);
             EXPECT_EQ(r.field(), v);
             EXPECT_EQ(r.type(), v);
             EXPECT_EQ(std::vector<int>(r.score_list().begin(), r.score_list().end()),
                       v == 0 ? std::vector<int>({16, 40, 0}) : std::vector<int>({16, 50, 0}));
             EXPECT_EQ(r.free_one_count(), 2);
             EXPECT_EQ(r.free_ten_count(), 1 - v);
             EXPECT_EQ(gold(a), g + (v == 0 ? 100 : 1000)) << "the aid's gold";
             q.set_field(3);
             EXPECT_EQ(a.answer<msg::DseBattlefieldAidOp>(q).res(), 1) << "no field 3";
             EXPECT_EQ(gold(a), g + (v == 0 ? 100 : 1000));
         }},
        {"DceLanternFestivalOp",  // team 2 chosen, then award 1 claimed; award 2 wants 200 points
         [](Account& a, int v) {
             msg::DceLanternFestivalOp q;
             q.set_opt(v == 0 ? 1 : 3);
             q.set_team(v == 0 ? 2 : 0);
             q.set_gift_index(v == 0 ? 0 : 1);
             const auto r = a.answer<msg::DseLanternFestivalOp>(q);
             EXPECT_EQ(r.res(), 0);
             EXPECT_EQ(r.opt(), q.opt());
             EXPECT_EQ(r.self_info().team(), 2);
             EXPECT_EQ(r.self_info().gift_list_size(), v);
             EXPECT_EQ(a.answer<msg::DseLanternFestivalOp>(q).res(), 1) << (v == 0 ? "chosen" : "claimed");
             if (v == 1) {
                 q.set_gift_index(2);
                 EXPECT_EQ(a.answer<msg::DseLanternFestivalOp>(q).res(), 2) << "150 points";
             }
         }},
    };
    return all;
}

TEST(AnswersNameTheRequestEvents, GuildEventsAnswerTheFlowerCaptainDayFieldOrAwardAsked) {
    sendEachTwice(guildEventCases());
}

// The card and attack events: a deal is nine prizes of 1 to 9 gold chests,
// the k-th card turned showing the k-th; the refit flip three free turns,
// the lucky flip five tickets; the coastal storm and the thunder bombing
// three free fires and one free bomb, a paid shot 50 gems, ten 450, 10 points
// a shot; the review one free low challenge, books 20 gems.
template <class Request, class Reply>
Case attackCase(const char* name, int first, int second, long long secondGems, int secondScore) {
    return {name, [=](Account& a, int v) {  // two attacks of two kinds: each spends its own free count or gems
                if (v == 0) a.state["player"]["cash"] = 1000;
                const long long c = gems(a);
                Request q;
                q.set_opt(2);
                q.set_sub_type(v == 0 ? first : second);
                const auto r = a.template answer<Reply>(q);
                EXPECT_EQ(r.res(), 0);
                EXPECT_EQ(r.sub_type(), q.sub_type());
                EXPECT_EQ(r.self_info().score(), v == 0 ? 10 : 10 + secondScore);
                EXPECT_EQ(gems(a), c - (v == 0 ? 0 : secondGems));
                EXPECT_EQ(r.drop_list().droplist_size(), (v == 0 ? 10 : secondScore) / 10);
            }};
}

// A storm's first score reward (gift 5101: 10000 gold and item 1004) asked
// for before its score is reached, then once it is: refused and granted;
// asked for again, and one the table does not hold, refused. A refusal
// changes nothing.
template <class Request, class Reply>
Case scoreRewardCase(const char* name, const char* event, int reached) {
    return {name, [=](Account& a, int v) {
                const long long g = gold(a), items = devserver::world::bagHeld(a.state, 1004);
                if (v == 1) a.state["events"][event]["score"] = reached;
                Request q;
                q.set_opt(1);
                q.set_gift_score(1);
                const auto r = a.template answer<Reply>(q);
                EXPECT_EQ(r.opt(), 1);
                EXPECT_EQ(r.gift_score(), 1);
                EXPECT_EQ(r.res(), v == 0 ? 3 : 0) << (v == 0 ? "the score is not reached" : "reached");
                EXPECT_EQ(r.self_info().gift_list_size(), v);
                EXPECT_EQ(gold(a), g + (v == 0 ? 0 : 10000));
                EXPECT_EQ(devserver::world::bagHeld(a.state, 1004), items + v);
                if (v == 0) return;
                EXPECT_EQ(a.template answer<Reply>(q).res(), 4) << "claimed already";
                q.set_gift_score(9);
                EXPECT_EQ(a.template answer<Reply>(q).res(), 5) << "no such reward";
                EXPECT_EQ(gold(a), g + 10000);
                EXPECT_EQ(devserver::world::bagHeld(a.state, 1004), items + 1);
            }};
}

const std::vector<Case>& cardCases() {
    static const std::vector<Case> all = {
        {"DceModernMod",  // blueprint 11 put in a new deal, then card 5 turned free
         [](Account& a, int v) {
             msg::DceModernMod q;
             q.set_opcode(v == 0 ? 2 : 3);
             q.set_paperid(v == 0 ? 11 : 0);
             q.set_pos(v == 0 ? 0 : 5);
             const auto r = a.answer<msg::DseModernMod>(q);
             EXPECT_EQ(r.ret(), 0);
             EXPECT_EQ(r.opcode(), q.opcode());
             EXPECT_EQ(r.data().paperid(), 11);
             EXPECT_EQ(r.opentimes(), 3 - v);
             EXPECT_EQ(std::vector<int>(r.data().openedpos().begin(), r.data().openedpos().end()),
                       v == 0 ? std::vector<int>() : std::vector<int>({5}));
             if (v == 1) {
                 EXPECT_EQ(a.answer<msg::DseModernMod>(q).ret(), 3) << "card 5 turned";
                 EXPECT_EQ(a.answer<msg::DseModernMod>(q).opentimes(), 2);
             }
         }},
        {"DceCenterLuckyCard",  // card 2 turned, then card 7: the first and second prizes, a ticket each
         [](Account& a, int v) {
             if (v == 0) {
                 msg::DceCenterLuckyCard deal;
                 deal.set_opcode(2);
                 a.send(deal);
             }
             msg::DceCenterLuckyCard q;
             q.set_opcode(3);
             q.set_pos(v == 0 ? 2 : 7);
             const auto r = a.answer<msg::DseCenterLuckyCard>(q);
             EXPECT_EQ(r.ret(), 0);
             EXPECT_EQ(r.ticketcount(), 4 - v);
             EXPECT_EQ(std::vector<int>(r.openedpos().begin(), r.openedpos().end()),
                       v == 0 ? std::vector<int>({2}) : std::vector<int>({2, 7}));
             ASSERT_EQ(r.openedreward().droplist_size(), v + 1);
             EXPECT_EQ(r.openedreward().droplist(v).count(), v + 1);
             const auto again = a.answer<msg::DseCenterLuckyCard>(q);
             EXPECT_EQ(again.ret(), 3) << "turned";
             EXPECT_EQ(again.ticketcount(), 4 - v);
         }},
        attackCase<msg::DceCoastalStormOp, msg::DseCoastalStormOp>("DceCoastalStormOp", 1, 2, 0, 10),
        attackCase<msg::DceThunderBombingOp, msg::DseThunderBombingOp>("DceThunderBombingOp", 2, 3, 450, 100),
        scoreRewardCase<msg::DceCoastalStormOp, msg::DseCoastalStormOp>("DceCoastalStormOp", "coastalStorm", 10),
        scoreRewardCase<msg::DceThunderBombingOp, msg::DseThunderBombingOp>("DceThunderBombingOp", "thunderBombing", 20),
        {"DceAnniversaryReview",  // a stage 2 book bought, then stage 2 fought with it
         [](Account& a, int v) {
             const long long c = gems(a);
             msg::DceAnniversaryReview q;
             q.set_opt(v == 0 ? 4 : 2);
             q.set_stage(2);
             const auto r = a.answer<msg::DseAnniversaryReview>(q);
             EXPECT_EQ(r.result(), 0);
             EXPECT_EQ(r.opt(), q.opt());
             EXPECT_EQ(r.stage(), 2);
             const auto& info = r.act_info();
             EXPECT_EQ(info.challenge_books().mid_buyed_no(), 1 - v);
             EXPECT_EQ(info.challenge_books().free_low_challenge(), 1);
             EXPECT_EQ(gems(a), c - (v == 0 ? 20 : 0));
             EXPECT_EQ(info.stage_win_list_size(), v);
             ASSERT_EQ(info.itemlist_size(), v);
             if (v == 1) {
                 EXPECT_EQ(info.itemlist(0).id(), 18) << "stage 2's item";
                 EXPECT_EQ(a.answer<msg::DseAnniversaryReview>(q).result(), 3) << "no book left";
             }
         }},
    };
    return all;
}

TEST(AnswersNameTheRequestEvents, CardAndAttackEventsAnswerTheCardShotOrStageAsked) { sendEachTwice(cardCases()); }

// The seasonal events: the Christmas tree's free wish (a paid one 50 gems,
// 10 points a wish), its score rewards at 30, 60 and 100 points, three mines
// of five digs each; the alloy activity's normal reward and first extra
// reward ready; the rush hour's shop rows 1 and 3 (items 1001 and 1010 for 100
// and 150 of the commander's 500 honour) and two welfare gifts, 1 and 2.
const std::vector<Case>& seasonalCases() {
    static const std::vector<Case> all = {
        {"DceChritmasLotteryStart",  // the free wish, then ten for 500 gems
         [](Account& a, int v) {
             const long long c = gems(a);
             msg::DceChritmasLotteryStart q;
             q.set_lotterytype(v + 1);
             const auto r = a.answer<msg::DseChritmasLotteryStart>(q);
             EXPECT_EQ(r.result(), 0);
             EXPECT_EQ(r.droplist().droplist_size(), v == 0 ? 1 : 10);
             EXPECT_EQ(r.diamond(), v == 0 ? 10 : 110);
             EXPECT_FALSE(r.canfree());
             EXPECT_EQ(gems(a), c - (v == 0 ? 0 : 500));
         }},
        {"DceChristmasScroeExchange",  // the 30-point reward, then the 60-point one, each once
         [](Account& a, int v) {
             if (v == 0) a.state["events"]["christmas"]["score"] = 100;
             msg::DceChristmasScroeExchange q;
             q.set_type(v + 1);
             const auto r = a.answer<msg::DseChristmasScroeExchange>(q);
             EXPECT_TRUE(r.result());
             EXPECT_EQ(r.score(), v == 0 ? 70 : 10);
             EXPECT_EQ(std::vector<bool>(r.exchanged().begin(), r.exchanged().end()),
                       std::vector<bool>({true, v == 1, false}));
             EXPECT_FALSE(a.answer<msg::DseChristmasScroeExchange>(q).result()) << "taken";
             q.set_type(3);
             EXPECT_FALSE(a.answer<msg::DseChristmasScroeExchange>(q).result()) << "100 points wanted";
         }},
        {"DceChristmasMineralStart",  // one dig of mine 1, then three of mine 2
         [](Account& a, int v) {
             msg::DceChristmasMineralStart q;
             q.set_type(v + 1);
             q.set_number(v == 0 ? 1 : 3);
             const auto r = a.answer<msg::DseChristmasMineralStart>(q);
             EXPECT_EQ(r.result(), 0);
             EXPECT_EQ(r.droplist().droplist_size(), q.number());
             const auto m = a.answer<msg::DseChristmasMineral>(msg::DceChristmasMineral());
             EXPECT_EQ(std::vector<int>(m.surpluscount().begin(), m.surpluscount().end()),
                       v == 0 ? std::vector<int>({4, 5, 5}) : std::vector<int>({4, 2, 5}));
             q.set_number(5);
             EXPECT_EQ(a.answer<msg::DseChristmasMineralStart>(q).result(), 8) << "fewer digs left";
         }},
        {"DceAlloyActivityOpt",  // the normal reward, then extra reward 1; extra reward 2 not reached
         [](Account& a, int v) {
             msg::DceAlloyActivityOpt q;
             q.set_cmd(v + 1);
             q.set_param1(v == 0 ? 0 : 1);
             const auto r = a.answer<msg::DseAlloyActivityOpt>(q);
             EXPECT_EQ(r.res(), 0);
             EXPECT_EQ(r.cmd(), q.cmd());
             EXPECT_EQ(r.drop().droplist_size(), 1);
             EXPECT_EQ(r.normalreward(), 2);
             EXPECT_EQ(std::vector<int>(r.externreward().begin(), r.externreward().end()),
                       v == 0 ? std::vector<int>({1, 0, 0}) : std::vector<int>({2, 0, 0}));
             EXPECT_EQ(a.answer<msg::DseAlloyActivityOpt>(q).res(), 1) << "taken";
             if (v == 1) {
                 q.set_param1(2);
                 EXPECT_EQ(a.answer<msg::DseAlloyActivityOpt>(q).res(), 1) << "not reached";
             }
         }},
        {"DceRushHourOp",  // shop row 1, then row 3, each for its honour into the bag
         [](Account& a, int v) {
             const int item = v == 0 ? 1001 : 1010;
             const long long had = held(a, item);
             const long long honour = devserver::world::playerFigure(a.state, "rush_honor");
             msg::DceRushHourOp q;
             q.set_op_type(7);
             q.set_param(v == 0 ? 1 : 3);
             const auto r = a.answer<msg::DseRushHourOp>(q);
             EXPECT_EQ(r.res(), 0);
             EXPECT_EQ(r.op_type(), 7);
             EXPECT_EQ(held(a, item), had + 1);
             EXPECT_EQ(devserver::world::playerFigure(a.state, "rush_honor"), honour - (v == 0 ? 100 : 150));
             q.set_param(4);
             EXPECT_EQ(a.answer<msg::DseRushHourOp>(q).res(), 14) << "no row 4";
         }},
        {"DceRushHourOp",  // grade reward 1 held at grade 1, then fight reward 1 after three fights
         [](Account& a, int v) {
             msg::DceRushHourOp state;
             auto claimed = [&] {
                 const auto s = a.answer<msg::DseRushHourOp>(state);
                 return std::vector<std::vector<int>>{{s.got_grade_rewards().begin(), s.got_grade_rewards().end()},
                                                      {s.got_challenge_rewards().begin(), s.got_challenge_rewards().end()},
                                                      {s.got_period_rewards().begin(), s.got_period_rewards().end()}};
             };
             msg::DceRushHourOp q;
             q.set_op_type(3);
             q.set_type(v == 0 ? 1 : 2);
             q.set_param(1);
             if (v == 1) {
                 EXPECT_EQ(a.answer<msg::DseRushHourOp>(q).res(), 8) << "no fight yet";
                 msg::DceRushHourOp fight;
                 fight.set_op_type(1);
                 fight.set_uid("40000500");
                 for (int i = 0; i < 3; ++i) EXPECT_EQ(a.answer<msg::DseRushHourOp>(fight).res(), 0);
             }
             const auto r = a.answer<msg::DseRushHourOp>(q);
             EXPECT_EQ(r.res(), 0);
             EXPECT_EQ(r.op_type(), 3);
             const std::vector<std::vector<int>> got = {{1}, v == 0 ? std::vector<int>{} : std::vector<int>{1}, {}};
             EXPECT_EQ(claimed(), got);
             // Not earned (8) and taken (7), each leaving the claims as they were: grade 2
             // is not reached, fight reward 2 needs six fights, no season grade is held.
             struct Refusal {
                 int type, param, res;
             };
             for (const auto& x : std::vector<Refusal>{{1, 2, 8}, {1, 17, 8}, {2, 2, 8}, {2, 4, 8}, {3, 1, 8}, {q.type(), 1, 7}}) {
                 q.set_type(x.type);
                 q.set_param(x.param);
                 EXPECT_EQ(a.answer<msg::DseRushHourOp>(q).res(), x.res) << "kind " << x.type << " reward " << x.param;
             }
             EXPECT_EQ(claimed(), got);
         }},
        {"DceRushHourWelfareOp",  // welfare gift 1 taken, then gift 2; each leaves the list once and brings its package
         [](Account& a, int v) {
             msg::DceRushHourWelfareOp q;
             q.set_op_type(2);
             q.set_id(v + 1);
             // The packages of the two gifts: 10000 gold and one 1004, 20000 gold and two.
             const long long goldBefore = gold(a), heldBefore = devserver::world::bagHeld(a.state, 1004);
             const auto r = a.answer<msg::DseRushHourWelfareOp>(q);
             EXPECT_EQ(r.res(), 0);
             EXPECT_EQ(gold(a), goldBefore + 10000 * (v + 1));
             EXPECT_EQ(devserver::world::bagHeld(a.state, 1004), heldBefore + v + 1);
             EXPECT_EQ(r.welfare_list_size(), 1 - v);
             if (v == 0) {
                 EXPECT_EQ(r.welfare_list(0).id(), 2);
             }
             EXPECT_EQ(r.welfare_state(), v == 0);
             const long long goldTaken = gold(a);
             EXPECT_EQ(a.answer<msg::DseRushHourWelfareOp>(q).res(), 1) << "taken";
             EXPECT_EQ(gold(a), goldTaken) << "a refused claim brings nothing";
         }},
    };
    return all;
}

TEST(AnswersNameTheRequestEvents, SeasonalEventsAnswerTheWishRewardMineOrRowAsked) { sendEachTwice(seasonalCases()); }

// The first start's role: a name, a portrait and a camp go into the
// commander's record; a name too long or a camp out of range is refused.
TEST(AnswersNameTheRequestEvents, TheRoleSetIsTheOneNamed) {
    sendEachTwice({{"DceSetRole", [](Account& a, int v) {
                        msg::DceSetRole q;
                        q.set_name(v == 0 ? "Ironside" : "Greywater");
                        q.set_head(v == 0 ? 2 : 5);
                        q.set_camp(v == 0 ? 1 : 3);
                        const auto r = a.answer<msg::DseSetRole>(q);
                        EXPECT_EQ(r.res(), 0);
                        EXPECT_EQ(r.name(), q.name());
                        const auto& player = a.state["player"];
                        EXPECT_EQ(player["name"], q.name());
                        EXPECT_EQ(devserver::world::jsonInt(player["head"]), q.head());
                        EXPECT_EQ(devserver::world::jsonInt(player["camp"]), q.camp());
                        msg::DceSetRole bad = q;
                        bad.set_name(v == 0 ? std::string(25, 'x') : "Stormwake");
                        bad.set_camp(v == 0 ? 1 : 4);
                        EXPECT_EQ(a.answer<msg::DseSetRole>(bad).res(), v == 0 ? 2 : 1);
                        EXPECT_EQ(a.state["player"]["name"], q.name()) << "a refused role changes nothing";
                    }}});
}

// The military goods and their Riraru twin, each its own: discount row 1 with
// three left, 20 of each token; an exchange of row 1 takes its row's tokens
// (the exchange's own costs are checked row by row in the request table).
template <class Request, class Reply, class Data, class DataRequest, class TwinData, class TwinRequest>
Case militaryGoodsCase(const char* name) {
    return {name, [](Account& a, int v) {  // a discount bought, then two exchanges of row 1
                Request q;
                q.set_actiontype(v == 0 ? 2 : 3);
                q.set_id(1);
                q.set_times(v == 0 ? 1 : 2);
                const auto r = a.template answer<Reply>(q);
                EXPECT_EQ(r.result(), 0);
                EXPECT_EQ(r.actiontype(), q.actiontype());
                EXPECT_EQ(r.id(), q.id());
                EXPECT_EQ(r.count(), 2) << (v == 0 ? "two discounts left" : "two exchanged");
                if (v == 0) EXPECT_EQ(r.itmenum1(), 20) << "a discount takes no tokens";
                else EXPECT_LT(r.itmenum1(), 20) << "an exchange takes its row's tokens";
                const auto d = a.template answer<Data>(DataRequest());
                EXPECT_EQ(d.discountdata(0).count(), 2);
                int exchanged = 0;
                for (const auto& e : d.exchangedata())
                    if (e.id() == 1) exchanged = e.count();
                EXPECT_EQ(exchanged, 2 * v);
                EXPECT_EQ(a.template answer<TwinData>(TwinRequest()).discountdata(0).count(), 3) << "the twin untouched";
                q.set_times(v == 0 ? 3 : 19);
                EXPECT_EQ(a.template answer<Reply>(q).result(), v == 0 ? 4 : 2) << "too few left, or past the row's limit";
            }};
}

TEST(AnswersNameTheRequestEvents, MilitaryGoodsAnswerTheRowAskedInTheirOwnEvent) {
    sendEachTwice({militaryGoodsCase<msg::DceMilitaryGoodsAction, msg::DseMilitaryGoodsAction, msg::DseMilitaryGoodsData,
                                     msg::DceMilitaryGoodsData, msg::DseSndWorldMilitaryGoodsData,
                                     msg::DceSndWorldMilitaryGoodsData>("DceMilitaryGoodsAction"),
                   militaryGoodsCase<msg::DceSndWorldMilitaryGoodsAction, msg::DseSndWorldMilitaryGoodsAction,
                                     msg::DseSndWorldMilitaryGoodsData, msg::DceSndWorldMilitaryGoodsData,
                                     msg::DseMilitaryGoodsData, msg::DceMilitaryGoodsData>("DceSndWorldMilitaryGoodsAction")});
}

// The guild tournament: the commander in Iron Tide (7001, with 40002 and
// 40003) against Coral Reef's five positions (three captains, guards 1001 and
// 1002), two attacks a day, each winning the stars of its outcome.
void joinIronTide(Account& a) { a.state["guild"]["joined"] = "7001"; }
msg::NewGuildBattleGuildJoiner coralReef(Account& a) {
    const auto r = a.answer<msg::DseNewGuildBattleGuildRankInfo>(msg::DceNewGuildBattleGuildRankInfo());
    for (const auto& g : r.guildlist())
        if (g.guildid() == "7102") return g;
    return {};
}

const std::vector<Case>& tournamentCases() {
    static const std::vector<Case> all = {
        {"DceNewGuildBattleSignup",  // the commander and 40002 signed up, then 40003 alone
         [](Account& a, int v) {
             joinIronTide(a);
             msg::DceNewGuildBattleSignup q;
             q.set_signup(true);
             for (const char* uid : v == 0 ? std::vector<const char*>{"30001", "40002"} : std::vector<const char*>{"40003"})
                 q.add_members(uid);
             EXPECT_EQ(a.answer<msg::DseNewGuildBattleSignup>(q).result(), 4);
             const auto info = a.answer<msg::DseNewGuildBattlePlayerInfo>(msg::DceNewGuildBattlePlayerInfo());
             EXPECT_EQ(std::vector<std::string>(info.members().begin(), info.members().end()),
                       std::vector<std::string>(q.members().begin(), q.members().end()));
             EXPECT_EQ(info.signup(), v == 0);
             a.state["guildTournament"]["phase"] = 2;
             EXPECT_EQ(a.answer<msg::DseNewGuildBattleSignup>(q).result(), 22) << "the sign-up is over";
             a.state["guildTournament"]["phase"] = 1;
         }},
        {"DceNewGuildBattleAttack",  // captain 4000710201, then guard 1002: the stars of the one attacked
         [](Account& a, int v) {
             joinIronTide(a);
             if (v == 0) a.lineUpOfPower("s-1001", 8000);  // three stars on either position
             a.state["guildTournament"]["phase"] = 2;
             msg::DceNewGuildBattleAttack q;
             q.set_targetplayer(v == 0 ? "4000710201" : "2");
             q.set_targetnpc(v == 0 ? 0 : 1002);
             q.set_showstar(0);
             const auto start = a.answer<msg::DseBattleStart>(q);
             EXPECT_EQ(start.type(), 17);
             EXPECT_EQ(start.targetid(), q.targetplayer());
             const auto reef = coralReef(a);
             EXPECT_EQ(reef.star(), 3 * (v + 1));
             for (const auto& m : reef.playerlist()) {
                 const bool hit = m.uid() == "4000710201" || (v == 1 && m.npcidx() == 1002);
                 EXPECT_EQ(m.defendinfo().star(), hit ? 3 : 0) << m.uid();
             }
             msg::DceNewGuildBattleBattleInfo look;
             look.set_attack(true);
             look.set_index(v + 1);
             const auto battle = a.answer<msg::DseNewGuildBattleBattleInfo>(look).battleinfo();
             EXPECT_EQ(battle.defender().uid(), q.targetplayer());
             EXPECT_EQ(battle.npcidx(), q.targetnpc());
             EXPECT_EQ(a.answer<msg::DseNewGuildBattleAttack>(q).error(), v == 0 ? 17 : 16)
                 << (v == 0 ? "its stars changed" : "no attacks left");
             if (v == 0) {
                 q.set_targetplayer("4000799999");
                 EXPECT_EQ(a.answer<msg::DseNewGuildBattleAttack>(q).error(), 1) << "no such position";
                 EXPECT_EQ(coralReef(a).star(), 3);
                 a.state["guild"]["joined"] = "";
                 q.set_targetplayer("4000710202");
                 EXPECT_EQ(a.answer<msg::DseNewGuildBattleAttack>(q).error(), 11) << "no guild";
                 EXPECT_EQ(a.state["guildTournament"]["attacks"].size(), 1u);
             }
         }},
        {"DceNewGuildBattleBattleInfo",  // of two attacks made (captain 4000710201, guard 1002), the first, then the second
         [](Account& a, int v) {
             joinIronTide(a);
             a.state["guildTournament"]["phase"] = 2;
             if (v == 0)
                 for (const auto& [player, npc] : std::vector<std::pair<std::string, int>>{{"4000710201", 0}, {"2", 1002}}) {
                     msg::DceNewGuildBattleAttack attack;
                     attack.set_targetplayer(player);
                     attack.set_targetnpc(npc);
                     ASSERT_EQ(a.answer<msg::DseBattleStart>(attack).targetid(), player);
                 }
             const auto before = a.state;
             msg::DceNewGuildBattleBattleInfo q;
             q.set_attack(true);
             q.set_index(v + 1);
             const auto battle = a.answer<msg::DseNewGuildBattleBattleInfo>(q).battleinfo();
             EXPECT_EQ(battle.attacker().uid(), "30001");
             EXPECT_EQ(battle.defender().uid(), v == 0 ? "4000710201" : "2");
             EXPECT_EQ(battle.npcidx(), v == 0 ? 0 : 1002);
             q.set_index(3);
             EXPECT_EQ(a.answer<msg::DseNewGuildBattleBattleInfo>(q).battleinfo().attacker().uid(), "") << "no third attack";
             q.set_index(v + 1);
             q.set_attack(false);
             EXPECT_EQ(a.answer<msg::DseNewGuildBattleBattleInfo>(q).battleinfo().attacker().uid(), "")
                 << "no defence was fought";
             EXPECT_EQ(a.state, before) << "a look changes nothing";
         }},
        {"DceNewGuildBattleSupport",  // Coral Reef supported; a second support, for Golden Fleet, refused
         [](Account& a, int v) {
             msg::DceNewGuildBattleSupport q;
             q.set_guildid(v == 0 ? "7102" : "7103");
             EXPECT_EQ(a.answer<msg::DseNewGuildBattleSupport>(q).result(), v == 0 ? 7 : 9);
             EXPECT_EQ(a.answer<msg::DseNewGuildBattleSupportInfo>(msg::DceNewGuildBattleSupportInfo()).guild(), "7102");
         }},
        {"DceNewGuildBattleChampionMember",  // the first season's champion, then the second's: each its own members
         [](Account& a, int v) {
             const auto list = a.answer<msg::DseNewGuildBattleChampionList>(msg::DceNewGuildBattleChampionList());
             ASSERT_EQ(list.championlist_size(), 2) << "two past seasons";
             msg::DceNewGuildBattleChampionMember q;
             q.set_season(v + 1);
             const auto r = a.answer<msg::DseNewGuildBattleChampionMember>(q);
             EXPECT_EQ(r.season(), v + 1);
             const std::vector<std::string> members[] = {{"Commodore Vell", "Harrow"}, {"Admiral Rook"}};
             std::vector<std::string> names;
             for (const auto& m : r.memberlist()) {
                 names.push_back(m.name());
                 EXPECT_EQ(m.guildname(), list.championlist(v).name());
             }
             EXPECT_EQ(names, members[v]);
             q.set_season(3);
             EXPECT_EQ(a.answer<msg::DseNewGuildBattleChampionMember>(q).memberlist_size(), 0) << "no third season";
         }},
    };
    return all;
}

TEST(AnswersNameTheRequestEvents, GuildTournamentAnswersTheMembersPositionOrGuildAsked) { sendEachTwice(tournamentCases()); }

// The cross-server camp war of centre 101: the commander is given camp 2 at
// his first entry and starts at its home port 2; port 6 is camp 2's, port 7
// camp 3's (next to 6); the war runs all day.
msg::DseCenterCampBattleData centreWar(Account& a) {
    return a.answer<msg::DseCenterCampBattleData>(msg::DceCenterCampBattleData());
}
int centreHolding(const msg::DseCenterCampBattleData& d, int port) {
    for (const auto& c : d.camplist())
        for (const auto& p : c.portlist())
            if (p.portid() == port) return c.campid();
    return 0;
}

const std::vector<Case>& centreWarCases() {
    static const std::vector<Case> all = {
        {"DceCenterCampBattleMove",  // onto the own port 6, then, the cool-down over, an attack on camp 3's port 7
         [](Account& a, int v) {
             if (v == 0) EXPECT_EQ(a.answer<msg::DseEnterCenterCampBattle>(msg::DceEnterCenterCampBattle()).camp(), 2);
             else a.state["globalCampWar"]["cd"] = 0;
             msg::DceCenterCampBattleMove q;
             q.set_target(v == 0 ? 6 : 7);
             const auto out = a.exchange(q);
             ASSERT_FALSE(out.empty());
             const auto& r = dynamic_cast<const msg::DseCenterCampBattleMove&>(*out[0].message);
             EXPECT_EQ(r.res(), 0);
             EXPECT_EQ(r.actiontype(), v);
             // The battle, its notice and the map's new state come with the reply.
             for (const auto& o : out) EXPECT_EQ(o.delay, 0) << o.message->GetTypeName();
             for (const auto& o : out)
                 if (auto* b = dynamic_cast<const msg::DseBattleStart*>(o.message.get())) {
                     // The port's defender is a commander of the server, named as one.
                     EXPECT_FALSE(std::regex_match(b->deftac().name(), std::regex(R"(.* \d+$)"))) << b->deftac().name();
                     EXPECT_EQ(b->atktac().name(), kh::devserver::world::playerRecord(a.state).name());
                 }
             const auto d = centreWar(a);
             EXPECT_EQ(d.portid(), q.target());
             EXPECT_EQ(centreHolding(d, 7), v == 0 ? 3 : 2);
             EXPECT_EQ(d.morale(), v == 0 ? 100 : 90);
             q.set_target(1);  // not a neighbour
             EXPECT_EQ(a.answer<msg::DseCenterCampBattleMove>(q).res(), 1);
             EXPECT_EQ(centreWar(a).portid(), v == 0 ? 6 : 7);
         }},
        {"DceCenterCampBattleBuy",  // scouting for 20 gems, then repairs for 50
         [](Account& a, int v) {
             const long long c = gems(a);
             msg::DceCenterCampBattleBuy q;
             q.set_type(v + 1);
             const auto r = a.answer<msg::DseCenterCampBattleBuy>(q);
             EXPECT_EQ(r.res(), 0);
             EXPECT_EQ(r.type(), q.type());
             EXPECT_EQ(gems(a), c - (v == 0 ? 20 : 50));
             const auto d = centreWar(a);
             EXPECT_EQ(d.detecttime(), kNow + 300);
             EXPECT_EQ(d.bloodtimes(), v == 0 ? 0 : 3);
         }},
        {"DceCenterCampBattleSetTrustee",  // on, then off
         [](Account& a, int v) {
             msg::DceCenterCampBattleSetTrustee q;
             q.set_isopen(v == 0);
             const auto r = a.answer<msg::DseCenterCampBattleSetTrustee>(q);
             EXPECT_EQ(r.issucess(), 0);
             EXPECT_EQ(r.setorcancel(), q.isopen());
             EXPECT_EQ(a.answer<msg::DseEnterCenterCampBattle>(msg::DceEnterCenterCampBattle()).trusee(), q.isopen());
         }},
        {"DceCenterCampBattleCampRank",  // centre 101's three camps; centre 102 holds none here
         [](Account& a, int v) {
             msg::DceCenterCampBattleCampRank q;
             q.set_centerid(101 + v);
             const auto r = a.answer<msg::DseCenterCampBattleCampRank>(q);
             EXPECT_EQ(r.camplist_size(), v == 0 ? 3 : 0);
         }},
    };
    return all;
}

TEST(AnswersNameTheRequestEvents, CrossServerCampWarAnswersThePortPurchaseOrCentreAsked) { sendEachTwice(centreWarCases()); }

// The ocean war's room: the commander holds ports 1 (600 soldiers) and 2
// (300); soldiers sent between his ports leave the port they come from at
// once and are at sea until they arrive.
int oceanSoldiers(Account& a, int port) {
    msg::DceOceanBattle look;
    look.set_opcode(4);
    const auto room = a.answer<msg::DseOceanBattle>(look);
    for (const auto& p : room.ports())
        if (p.portid() == port) return p.soldiernum();
    return -1;
}

TEST(AnswersNameTheRequestEvents, OceanWarSendsTheSoldiersAskedFromThePortAsked) {
    sendEachTwice({{"DceOceanBattle", [](Account& a, int v) {  // 100 from port 1 to 2, then 50 from 2 to 1
                        msg::DceOceanBattle q;
                        q.set_opcode(6);
                        q.set_srcport(v == 0 ? 1 : 2);
                        q.set_dstport(v == 0 ? 2 : 1);
                        q.set_soldiernum(v == 0 ? 100 : 50);
                        EXPECT_EQ(a.answer<msg::DseOceanBattle>(q).ret(), 0);
                        EXPECT_EQ(oceanSoldiers(a, 1), 500);
                        EXPECT_EQ(oceanSoldiers(a, 2), v == 0 ? 300 : 250);
                        q.set_soldiernum(v == 0 ? 501 : 251);
                        EXPECT_EQ(a.answer<msg::DseOceanBattle>(q).ret(), 4) << "more than the port holds";
                        q.set_soldiernum(10);
                        q.set_dstport(5);
                        EXPECT_EQ(a.answer<msg::DseOceanBattle>(q).ret(), 1) << "port 5 is a rival's";
                        EXPECT_EQ(oceanSoldiers(a, v == 0 ? 1 : 2), v == 0 ? 500 : 250);
                    }}});
}

// The peak challenge: teams 601 to 603 open to join (603 behind a password);
// a worship once a day, of kind 1 for 100000 gold or kind 2 for 200 gems.
const std::vector<Case>& peakCases() {
    static const std::vector<Case> all = {
        {"DceTeamDataList",  // team 601 searched for, then 602; 603 asks for its password, 609 is none
         [](Account& a, int v) {
             msg::DceTeamDataList q;
             q.set_teamid(601 + v);
             const auto r = a.answer<msg::DseTeamDataList>(q);
             EXPECT_EQ(r.res(), 0);
             ASSERT_EQ(r.teamlist_size(), 1);
             EXPECT_EQ(r.teamlist(0).teamid(), q.teamid());
             q.set_teamid(603);
             EXPECT_EQ(a.answer<msg::DseTeamDataList>(q).res(), 2);
             q.set_teamid(609);
             EXPECT_EQ(a.answer<msg::DseTeamDataList>(q).res(), 1);
         }},
        {"DceTeamOperation",  // the team of 41001 joined from the list, then that of 41002 by its number 602
         [](Account& a, int v) {
             msg::DceTeamOperation state;
             state.set_opetype(7);
             const std::string leader = v == 0 ? "41001" : "41002";
             msg::DceTeamOperation q;
             q.set_opetype(2);
             // Refused while the player has no team, nothing changed: no team of 41009, the
             // number of another leader's team, team 603 without its password.
             struct Refusal {
                 const char* leader;
                 int team, result;
             };
             for (const auto& x : std::vector<Refusal>{{"41009", 0, 1}, {"41001", 602, 1}, {"41003", 0, 5}}) {
                 q.set_memid(x.leader);
                 q.set_teamid(x.team);
                 EXPECT_EQ(a.answer<msg::DseTeamOperation>(q).result(), x.result) << "leader " << x.leader;
             }
             EXPECT_EQ(a.answer<msg::DseTeamOperation>(state).leader(), "0");
             q.set_memid(leader);
             q.set_teamid(v == 0 ? 0 : 602);
             const auto r = a.answer<msg::DseTeamOperation>(q);
             EXPECT_EQ(r.result(), 0);
             EXPECT_EQ(r.opetype(), 2);
             EXPECT_EQ(r.leader(), leader);
             EXPECT_EQ(r.teamid(), 601 + v);
             ASSERT_EQ(r.memlist_size(), 2);
             EXPECT_EQ(r.memlist(1).uid(), "30001");
             // A player with a team joins no other: not "That team no longer exists." (1)
             // but a code the client shows as it stands, the team kept.
             q.set_memid(v == 0 ? "41002" : "41001");
             q.set_teamid(0);
             EXPECT_EQ(a.answer<msg::DseTeamOperation>(q).result(), 6);
             const auto kept = a.answer<msg::DseTeamOperation>(state);
             EXPECT_EQ(kept.leader(), leader);
             EXPECT_EQ(kept.teamid(), 601 + v);
             state.set_opetype(4);
             EXPECT_EQ(a.answer<msg::DseTeamOperation>(state).result(), 0) << "left";
         }},
        {"DceTeamMailRespond",  // the invitation of 601's leader accepted, then, out of it, that of 602's
         [](Account& a, int v) {
             if (v == 0)
                 for (const auto& [id, team] : {std::pair{"inv1", 601}, std::pair{"inv2", 602}, std::pair{"inv3", 700}})
                     a.state["mail"]["system"].push_back({{"id", id}, {"mailid", 5}, {"team", team}});
             msg::DceTeamOperation state;
             state.set_opetype(7);
             msg::DceTeamMailRespond q;
             // No such invitation (4), its team not open (1): refused, no team.
             for (const auto& [mail, result] : {std::pair{"inv9", 4}, std::pair{"inv3", 1}}) {
                 q.set_mailid(mail);
                 EXPECT_EQ(a.answer<msg::DseTeamMailRespond>(q).result(), result) << mail;
             }
             EXPECT_EQ(a.answer<msg::DseTeamOperation>(state).leader(), "0");
             q.set_mailid(v == 0 ? "inv1" : "inv2");
             EXPECT_EQ(a.answer<msg::DseTeamMailRespond>(q).result(), 0);
             const auto r = a.answer<msg::DseTeamOperation>(state);
             EXPECT_EQ(r.leader(), v == 0 ? "41001" : "41002");
             EXPECT_EQ(r.teamid(), 601 + v);
             EXPECT_EQ(a.answer<msg::DseTeamMailRespond>(q).result(), 5) << "in a team";
             EXPECT_EQ(a.answer<msg::DseTeamOperation>(state).teamid(), 601 + v);
             state.set_opetype(4);
             EXPECT_EQ(a.answer<msg::DseTeamOperation>(state).result(), 0) << "left";
         }},
        {"DceTeamRankWorship",  // kind 1 for gold; on the next day kind 2 for gems
         [](Account& a, int v) {
             a.state["peak"]["worship"] = false;  // the day's worship is open again
             const long long c = gems(a), g = gold(a);
             msg::DceTeamRankWorship q;
             q.set_type(v + 1);
             EXPECT_EQ(a.answer<msg::DseTeamRankWorship>(q).result(), 0);
             EXPECT_EQ(gold(a), g - (v == 0 ? 100000 : 0));
             EXPECT_EQ(gems(a), c - (v == 0 ? 0 : 200));
             EXPECT_EQ(a.answer<msg::DseTeamRankWorship>(q).result(), 1) << "once a day";
         }},
        {"DceTeamLock",  // the team locked, then opened again
         [](Account& a, int v) {
             a.state["peak"]["team"] = true;
             msg::DceTeamLock q;
             q.set_lock(v == 0);
             EXPECT_EQ(a.answer<msg::DseTeamLock>(q).result(), 0);
             EXPECT_EQ(a.answer<msg::DseTeamData>(msg::DceTeamData()).islock(), q.lock());
         }},
        {"DceTeamBattleRecord",  // the list of the records of two battles fought, then the second one's duels
         [](Account& a, int v) {
             if (v == 0)
                 for (int match = 0; match < 2; ++match)
                     for (int op : {1, 5, 8}) {  // a team (once), ready, matched and fought
                         msg::DceTeamOperation t;
                         t.set_opetype(op);
                         a.send(t);
                     }
             msg::DceTeamBattleRecord q;
             q.set_type(v);
             q.set_id(v == 0 ? "" : "t2");
             const auto r = a.answer<msg::DseTeamBattleRecord>(q);
             EXPECT_EQ(r.res(), 0);
             EXPECT_EQ(r.type(), v);
             EXPECT_EQ(r.records_size(), v == 0 ? 2 : 0);
             if (v == 0) {
                 EXPECT_EQ(r.records(0).rds_battle_id(), "t2") << "the newest first";
             }
             EXPECT_EQ(r.id(), q.id());
             EXPECT_EQ(r.battles_size() > 0, v == 1);
             q.set_id("t9");
             if (v == 1) {
                 EXPECT_EQ(a.answer<msg::DseTeamBattleRecord>(q).res(), 1) << "no such battle";
             }
         }},
        {"DceGroupArenaData",  // the hall of fame's first champion (server 7), then its second (server 3)
         [](Account& a, int v) {
             msg::DceGroupArenaData q;
             q.set_type(4);
             q.set_honor_index(v + 1);
             const auto r = a.answer<msg::DseGroupArenaData>(q);
             EXPECT_EQ(r.res(), 0);
             EXPECT_EQ(r.type(), 4);
             ASSERT_EQ(r.honor_list_size(), 1);
             EXPECT_EQ(r.honor_list(0).region(), v == 0 ? 7 : 3);
         }},
        {"DceGroupArenaOpt",  // a cheer for server 12, then for server 3: the contest shows the one cheered
         [](Account& a, int v) {
             msg::DceGroupArenaOpt q;
             q.set_type(2);
             q.set_encourage_server(v == 0 ? 12 : 3);
             const auto r = a.answer<msg::DseGroupArenaOpt>(q);
             EXPECT_EQ(r.res(), 0);
             EXPECT_EQ(r.encourage_server(), q.encourage_server());
             msg::DceGroupArenaData look;
             look.set_type(1);
             EXPECT_EQ(a.answer<msg::DseGroupArenaData>(look).encourage_server(), q.encourage_server());
         }},
    };
    return all;
}

TEST(AnswersNameTheRequestEvents, PeakChallengeAnswersTheTeamKindOrRecordAsked) { sendEachTwice(peakCases()); }

// The cross-server guild battle: the commander's guild Iron Tide (7001), not
// signed up; the guard's guild and the past champion Salt Lions (8101) are
// known to every server.
std::vector<std::string> signedMembers(Account& a) {
    const auto r = a.answer<msg::DseGlobalGuildBattleSeeMember>(msg::DceGlobalGuildBattleSeeMember());
    return {r.memberlist().begin(), r.memberlist().end()};
}

const std::vector<Case>& globalGuildBattleCases() {
    static const std::vector<Case> all = {
        {"DceGlobalGuildBattleSign",  // the commander and 40002 signed up; a second sign-up refused
         [](Account& a, int v) {
             joinIronTide(a);
             msg::DceGlobalGuildBattleSign q;
             q.add_members(v == 0 ? "30001" : "40003");
             if (v == 0) q.add_members("40002");
             EXPECT_EQ(a.answer<msg::DseGlobalGuildBattleSign>(q).res(), v == 0 ? 0 : 2);
             EXPECT_EQ(signedMembers(a), std::vector<std::string>({"30001", "40002"}));
         }},
        {"DceGlobalGuildBattleAdjust",  // the roster changed to 40002, then to the commander and 40003
         [](Account& a, int v) {
             if (v == 0) {
                 joinIronTide(a);
                 msg::DceGlobalGuildBattleSign sign;
                 sign.add_members("30001");
                 a.send(sign);
             }
             msg::DceGlobalGuildBattleAdjust q;
             for (const char* uid : v == 0 ? std::vector<const char*>{"40002"} : std::vector<const char*>{"30001", "40003"})
                 q.add_members(uid);
             EXPECT_EQ(a.answer<msg::DseGlobalGuildBattleAdjust>(q).res(), 0);
             EXPECT_EQ(signedMembers(a), std::vector<std::string>(q.members().begin(), q.members().end()));
         }},
        {"DceGlobalGuildBattleEncourage",  // a cheer for Salt Lions; a second, for the guard's guild, refused
         [](Account& a, int v) {
             msg::DceGlobalGuildBattleEncourage q;
             q.set_guildid(v == 0 ? "8101" : "g-guard");
             EXPECT_EQ(a.answer<msg::DseGlobalGuildBattleEncourage>(q).res(), v);
             EXPECT_EQ(a.answer<msg::DseGlobalGuildBattleData>(msg::DceGlobalGuildBattleData()).encourageuid(), "8101");
         }},
        {"DceScoutGuild",  // Salt Lions scouted, then the commander's own Iron Tide; an unknown guild is not found
         [](Account& a, int v) {
             msg::DceScoutGuild q;
             q.set_guildid(v == 0 ? "8101" : "7001");
             const auto r = a.answer<msg::DseScoutGuild>(q);
             EXPECT_EQ(r.res(), 0);
             EXPECT_EQ(r.guildid(), q.guildid());
             EXPECT_EQ(r.name(), v == 0 ? "Salt Lions" : "Iron Tide");
             q.set_guildid("9999");
             EXPECT_EQ(a.answer<msg::DseScoutGuild>(q).res(), 1);
         }},
        {"DceGlobalGuildBattleGuildVs",  // Iron Tide against the guard's guild, then the other way round; no other pair met
         [](Account& a, int v) {
             joinIronTide(a);
             msg::DceGlobalGuildBattleGuildVs q;
             q.set_guildidleft(v == 0 ? "7001" : "g-guard");
             q.set_guildidright(v == 0 ? "g-guard" : "7001");
             const auto r = a.answer<msg::DseGlobalGuildBattleGuildVs>(q);
             // Iron Tide won groups 1 and 3: 1 when it stands on the left, 2 on the right.
             const std::vector<int> won = v == 0 ? std::vector<int>{1, 2, 1} : std::vector<int>{2, 1, 2};
             EXPECT_EQ(std::vector<int>(r.result().begin(), r.result().end()), won);
             q.set_guildidright("8101");
             EXPECT_EQ(a.answer<msg::DseGlobalGuildBattleGuildVs>(q).result_size(), 0) << "never met";
             msg::DceGlobalGuildBattleGuildGroupVs group;
             group.set_guildidleft(q.guildidleft());
             group.set_guildidright(v == 0 ? "g-guard" : "8101");
             group.set_groupid(1);
             EXPECT_EQ(a.answer<msg::DseGlobalGuildBattleGuildGroupVs>(group).vslist_size(), 1 - v);
         }},
        {"DceGlobalGuildBattleGuildGroupVs",  // group 1 (won) from Iron Tide's side, group 2 (lost) from the guard's
         [](Account& a, int v) {
             joinIronTide(a);
             const auto before = a.state;
             msg::DceGlobalGuildBattleGuildGroupVs q;
             q.set_guildidleft(v == 0 ? "7001" : "g-guard");
             q.set_guildidright(v == 0 ? "g-guard" : "7001");
             q.set_groupid(v + 1);
             const auto r = a.answer<msg::DseGlobalGuildBattleGuildGroupVs>(q);
             ASSERT_EQ(r.vslist_size(), 1);
             const auto& duel = r.vslist(0);
             const std::string guard = v == 0 ? "90001" : "90002";
             EXPECT_EQ(duel.uidleft(), v == 0 ? "30001" : guard);
             EXPECT_EQ(duel.uidright(), v == 0 ? guard : "30001");
             EXPECT_EQ(duel.nameright(), v == 0 ? "Harbour Guard" : "Commander");
             msg::DceGlobalGuildBattleGuildVs match;
             match.set_guildidleft(q.guildidleft());
             match.set_guildidright(q.guildidright());
             EXPECT_EQ(duel.result(), a.answer<msg::DseGlobalGuildBattleGuildVs>(match).result(v)) << "the group's result";
             EXPECT_EQ(duel.result(), 1) << "the left won: Iron Tide group 1, the guard group 2";
             msg::DceGlobalGuildBattleVsBattle bout;
             bout.set_guildidleft(q.guildidleft());
             bout.set_guildidright(q.guildidright());
             bout.set_groupid(q.groupid());
             bout.set_uidleft(duel.uidleft());
             bout.set_uidright(duel.uidright());
             EXPECT_TRUE(a.answer<msg::DseGlobalGuildBattleVsBattle>(bout).attackerwin()) << "the bout's winner is the group's";
             bout.set_guildidleft(q.guildidright());
             bout.set_guildidright(q.guildidleft());
             bout.set_uidleft(duel.uidright());
             bout.set_uidright(duel.uidleft());
             EXPECT_FALSE(a.answer<msg::DseGlobalGuildBattleVsBattle>(bout).attackerwin()) << "seen from the other side";
             q.set_groupid(4);
             EXPECT_EQ(a.answer<msg::DseGlobalGuildBattleGuildGroupVs>(q).vslist_size(), 0) << "the match had three groups";
             EXPECT_EQ(a.state, before) << "a look changes nothing";
         }},
        {"DceGlobalGuildBattleVsBattle",  // group 1's bout named by both sides is replayed; one side missing is no bout
         [](Account& a, int v) {
             joinIronTide(a);
             msg::DceGlobalGuildBattleVsBattle q;
             q.set_guildidleft("7001");
             q.set_guildidright("g-guard");
             q.set_groupid(1);
             q.set_uidleft("30001");
             q.set_uidright(v == 0 ? "90001" : "");
             const auto r = a.answer<msg::DseGlobalGuildBattleVsBattle>(q);
             EXPECT_EQ(r.res(), v);
             EXPECT_EQ(r.has_atktac(), v == 0);
             if (v == 0) {
                 EXPECT_EQ(r.atktac().uid(), "30001") << "the commander's line-up on the left";
                 EXPECT_EQ(r.deftac().uid(), "90001") << "the guard's fleet";
                 q.set_groupid(4);
                 EXPECT_EQ(a.answer<msg::DseGlobalGuildBattleVsBattle>(q).res(), 1) << "the match had three groups";
             }
         }},
    };
    return all;
}

TEST(AnswersNameTheRequestEvents, CrossServerGuildBattleAnswersTheMembersOrGuildAsked) {
    sendEachTwice(globalGuildBattleCases());
}

// The resource contest: 100 resource at rank 50 with five attempts; the
// sciences 1 (40 experience, three donations) and 2 (10, none), 10
// experience a donation.
const std::vector<Case>& resourceCases() {
    static const std::vector<Case> all = {
        {"DceResourceAttack",  // Gull Reef (level 24) attacked and beaten, then Storm Petrel (34), who wins: each report names the one attacked
         [](Account& a, int v) {
             msg::DceResourceAttack q;
             q.set_defenduid(v == 0 ? "90101" : "90102");
             const auto r = a.answer<msg::DseResourceAttack>(q);
             EXPECT_EQ(r.res(), v) << "0 won, 1 lost";
             EXPECT_EQ(r.resourceget(), v == 0 ? 10 : 0);
             EXPECT_EQ(r.deftac().uid(), q.defenduid());
             EXPECT_GT(r.battleinfo().roundlist_size(), 0);
             const auto d = a.answer<msg::DseResourceData>(msg::DceResourceData());
             EXPECT_EQ(d.resourcenum(), 110) << "only the won attack takes resource";
             EXPECT_EQ(d.challengnum(), 4 - v) << "won or lost, an attempt";
             const auto reports = a.answer<msg::DseResourceReport>(msg::DceResourceReport());
             ASSERT_EQ(reports.reportlist_size(), v + 1);
             EXPECT_EQ(reports.reportlist(v).uid(), q.defenduid());
             q.set_defenduid("90103");
             EXPECT_EQ(a.answer<msg::DseResourceAttack>(q).res(), 5) << "not on offer";
             EXPECT_EQ(a.answer<msg::DseResourceReport>(msg::DceResourceReport()).reportlist_size(), v + 1);
         }},
        {"DceResourceUpscience",  // a donation to science 1, then to science 2
         [](Account& a, int v) {
             msg::DceResourceUpscience q;
             q.set_id(v + 1);
             const auto r = a.answer<msg::DseResourceUpscience>(q);
             EXPECT_EQ(r.res(), 0);
             EXPECT_EQ(r.addexp(), 10);
             const auto sc = a.answer<msg::DseResourceScience>(msg::DceResourceScience());
             ASSERT_EQ(sc.playerscience_size(), 2);
             EXPECT_EQ(sc.playerscience(0).scienceexp(), 50);
             EXPECT_EQ(sc.playerscience(1).scienceexp(), v == 0 ? 10 : 20);
             q.set_id(9);
             EXPECT_EQ(a.answer<msg::DseResourceUpscience>(q).res(), 1) << "no science 9";
         }},
    };
    return all;
}

TEST(AnswersNameTheRequestEvents, ResourceContestAnswersTheDefenderOrScienceAsked) { sendEachTwice(resourceCases()); }

// The cross-server arena's play-off: Tidewatch (40001) and Harbourmaster
// (40002); one cheer a contest, for a play-off player.
const std::vector<Case>& globalArenaCases() {
    static const std::vector<Case> all = {
        {"DceGlobalArenaEncourage",  // a cheer for 40002 taken; a second, for 40001, refused; 40003 is no player of it
         [](Account& a, int v) {
             msg::DceGlobalArenaEncourage q;
             q.set_uid(v == 0 ? "40003" : "40001");
             EXPECT_EQ(a.answer<msg::DseGlobalArenaEncourage>(q).res(), 1);
             if (v == 0) {
                 EXPECT_FALSE(a.answer<msg::DseGlobalArenaCheckEncourage>(msg::DceGlobalArenaCheckEncourage()).isencourage());
                 q.set_uid("40002");
                 EXPECT_EQ(a.answer<msg::DseGlobalArenaEncourage>(q).res(), 0);
             }
             EXPECT_TRUE(a.answer<msg::DseGlobalArenaCheckEncourage>(msg::DceGlobalArenaCheckEncourage()).isencourage());
             EXPECT_EQ(a.state["crossServer"]["worldBattle"]["cheered"], "40002");
         }},
        {"DceGlobalArenaBattleProgress",  // the pair 40001 against 40002, then the other way round
         [](Account& a, int v) {
             msg::DceGlobalArenaBattleProgress q;
             q.set_uidone(v == 0 ? "40001" : "40002");
             q.set_uidsecond(v == 0 ? "40002" : "40001");
             const auto r = a.answer<msg::DseGlobalArenaBattleProgress>(q);
             EXPECT_EQ(r.memberleft().uid(), q.uidone());
             EXPECT_EQ(r.memberright().uid(), q.uidsecond());
             EXPECT_EQ(r.iswin_size(), 3);
             q.set_uidsecond("40003");
             EXPECT_EQ(a.answer<msg::DseGlobalArenaBattleProgress>(q).iswin_size(), 0) << "no such pair";
         }},
    };
    return all;
}

TEST(AnswersNameTheRequestEvents, CrossServerArenaAnswersThePlayersAsked) { sendEachTwice(globalArenaCases()); }

// The gold-robbery area's exchange of goods 1 and 2 (none and one taken) for
// the resource their rows price (100 and 200 of its 300), giving their rows'
// goods, and its chat.
TEST(AnswersNameTheRequestEvents, RobberyAreaAnswersTheGoodOrLineAsked) {
    sendEachTwice({
        {"DceResourceExchange",  // one of good 1 (five speed-ups), then one of good 2 (two); good 7 is not offered
         [](Account& a, int v) {
             const int item = v == 0 ? 1004 : 1005;
             const long long held = kh::devserver::world::bagHeld(a.state, item);
             msg::DceResourceExchange q;
             q.set_id(v + 1);
             q.set_count(1);
             const auto r = a.answer<msg::DseResourceExchange>(q);
             EXPECT_EQ(r.res(), 0);
             EXPECT_EQ(r.resourcenum(), v == 0 ? 200 : 0);
             EXPECT_EQ(kh::devserver::world::bagHeld(a.state, item), held + (v == 0 ? 5 : 2)) << "the row's goods";
             const auto rows = a.answer<msg::DseResourceExchangeenter>(msg::DceResourceExchangeenter());
             ASSERT_EQ(rows.info_size(), 2);
             EXPECT_EQ(rows.info(0).num(), 1);
             EXPECT_EQ(rows.info(1).num(), 1 + v);
             q.set_id(7);
             const auto refused = a.answer<msg::DseResourceExchange>(q);
             EXPECT_EQ(refused.res(), 2) << "no good 7";
             EXPECT_EQ(refused.resourcenum(), r.resourcenum()) << "nothing spent";
             EXPECT_EQ(a.answer<msg::DseResourceExchangeenter>(msg::DceResourceExchangeenter()).info_size(), 2);
         }},
        {"DceRobGoldOp",  // Tidewatch's island 102 (level 32, 800 gold) holds, then Harbourmaster's 201 (level 28, 600 gold) is taken
         [](Account& a, int v) {
             const int island = v == 0 ? 102 : 201, page = v + 1;
             const bool won = v == 1;
             const long long g = gold(a);
             msg::DceRobGoldOp q;
             q.set_op_type(5);
             q.set_page(page);
             q.set_island_id(island);
             const auto r = a.answer<msg::DseRobGoldOp>(q);
             EXPECT_EQ(r.res(), 0);
             EXPECT_EQ(r.attack_win(), won) << "the line-up against the holder's fleet";
             EXPECT_EQ(r.def_tactic().uid(), v == 0 ? "40001" : "40002");
             EXPECT_EQ(r.add_gold(), won ? 300 : 0);
             EXPECT_EQ(r.rob_count(), 4 - v) << "won or lost, an attempt";
             EXPECT_EQ(gold(a), g + r.add_gold());
             EXPECT_EQ(r.page(), page);
             // The commander's own island and the empty 103 are no attack; nothing changes.
             for (int other : {101, 103}) {
                 q.set_island_id(other);
                 EXPECT_EQ(a.answer<msg::DseRobGoldOp>(q).res(), 1) << "island " << other;
             }
             msg::DceRobGoldOp look;
             look.set_op_type(1);
             look.set_page(page);
             const auto shown = a.answer<msg::DseRobGoldOp>(look);
             EXPECT_EQ(shown.rob_count(), 4 - v);
             for (const auto& is : shown.islands())
                 if (is.id() == island) {
                     EXPECT_EQ(is.uid(), won ? "30001" : "40001");
                     EXPECT_EQ(is.cur_gold(), won ? 300 : 800);
                 }
             EXPECT_EQ(gold(a), g + r.add_gold());
         }},
        {"DceRobGoldChatOp",  // a line to all, then a line of kind 3; an empty line refused
         [](Account& a, int v) {
             msg::DceRobGoldChatOp q;
             q.set_op_type(v == 0 ? 1 : 3);
             q.set_content(v == 0 ? "Ahoy" : "All hands");
             const auto r = a.answer<msg::DseRobGoldChatOp>(q);
             EXPECT_EQ(r.res(), 0);
             ASSERT_GT(r.chat_list_size(), 0);
             const auto& last = r.chat_list(r.chat_list_size() - 1);
             EXPECT_EQ(last.content(), q.content());
             EXPECT_EQ(last.type(), v == 0 ? 1 : 2);
             const int lines = r.chat_list_size();
             q.set_content("");
             EXPECT_EQ(a.answer<msg::DseRobGoldChatOp>(q).res(), 1);
             q.set_op_type(2);
             EXPECT_EQ(a.answer<msg::DseRobGoldChatOp>(q).chat_list_size(), lines);
         }},
    });
}

// The guild port of Iron Tide (7001): a transport of another member (t-1,
// Harbourmaster) waits for a partner; the Storm Petrels' t-9 sails with two
// ships; a record of a robbery (m-1) by their Corsair.
TEST(AnswersNameTheRequestEvents, GuildPortAnswersTheShipTeamOrRecordAsked) {
    auto joinGuild = [](Account& a) { a.state["guild"]["joined"] = "7001"; };
    sendEachTwice({
        {"DceGuildTransformation",  // ship 2 taken and a team formed, then ship 3 taken and t-1 joined
         [&](Account& a, int v) {
             msg::DceGuildTransformation q;
             q.set_cmd(4);
             q.set_param1(v == 0 ? "2" : "3");
             if (v == 0) {
                 EXPECT_EQ(a.answer<msg::DseGuildTransformation>(q).res(), 2) << "no guild";
             }
             joinGuild(a);
             const auto took = a.answer<msg::DseGuildTransformation>(q);
             EXPECT_EQ(took.res(), 0);
             EXPECT_EQ(took.curracceptshiptype(), v == 0 ? 2 : 3);
             q.set_cmd(2);
             q.set_param1("t-404");
             EXPECT_EQ(a.answer<msg::DseGuildTransformation>(q).res(), 3) << "no such team";
             q.set_cmd(v == 0 ? 1 : 2);
             q.set_param1(v == 0 ? "" : "t-1");
             const auto r = a.answer<msg::DseGuildTransformation>(q);
             EXPECT_EQ(r.res(), 0);
             EXPECT_EQ(r.currteamid(), v == 0 ? "t-30001" : "t-1");
             if (v == 0) {
                 ASSERT_EQ(r.waitlist_size(), 2);
                 EXPECT_EQ(r.waitlist(1).leaderuid(), "30001");
                 EXPECT_EQ(r.waitlist(1).lshiptype(), 2);
             } else {
                 const auto& sailed = r.transformlist(r.transformlist_size() - 1);
                 EXPECT_EQ(sailed.teamid(), "t-1");
                 EXPECT_EQ(sailed.followeruid(), "30001");
                 EXPECT_EQ(sailed.fshiptype(), 3);
                 EXPECT_EQ(r.transformcount(), 1);
             }
             q.set_cmd(4);
             q.set_param1("1");
             EXPECT_EQ(a.answer<msg::DseGuildTransformation>(q).res(), 1) << "in a team";
             q.set_cmd(8);
             const auto left = a.answer<msg::DseGuildTransformation>(q);
             EXPECT_EQ(left.currteamid(), "");
             EXPECT_EQ(left.waitlist_size(), v == 0 ? 1 : 0);
         }},
        {"DceGuildTransformRobbery",  // the Petrels' t-9 robbed, then the new record and m-1 shown again
         [&](Account& a, int v) {
             msg::DceGuildTransformRobbery q;
             if (v == 0) {
                 q.set_cmd(1);
                 q.set_teamid("t-9");
                 EXPECT_EQ(a.answer<msg::DseGuildTransformRobbery>(q).res(), 2) << "no guild";
                 joinGuild(a);
                 q.set_teamid("t-404");
                 EXPECT_EQ(a.answer<msg::DseGuildTransformRobbery>(q).res(), 3) << "no such transport";
                 q.set_teamid("t-9");
                 const auto r = a.answer<msg::DseGuildTransformRobbery>(q);
                 EXPECT_EQ(r.res(), 0);
                 EXPECT_EQ(r.teamid(), "t-9");
                 ASSERT_EQ(r.battleinfo_size(), 2);
                 EXPECT_EQ(r.battleinfo(0).attc().uid(), "40101");
                 EXPECT_EQ(r.battleinfo(0).gold(), 1200);
                 EXPECT_EQ(r.battleinfo(1).attc().uid(), "40102");
                 EXPECT_EQ(r.battleinfo(1).gold(), 800);
                 EXPECT_EQ(a.answer<msg::DseGuildTransformRobbery>(q).res(), 6) << "robbed once";
                 return;
             }
             q.set_cmd(2);
             struct Shown {
                 const char* record;
                 const char* robber;
                 int battles;
             };
             for (const auto& x : std::vector<Shown>{{"m-2", "30001", 2}, {"m-1", "40101", 1}}) {
                 q.set_param2(x.record);
                 const auto r = a.answer<msg::DseGuildTransformRobbery>(q);
                 EXPECT_EQ(r.res(), 0) << x.record;
                 EXPECT_EQ(r.attacker().uid(), x.robber) << x.record;
                 ASSERT_EQ(r.battleinfo_size(), x.battles) << x.record;
                 EXPECT_EQ(r.battleinfo(0).recordid(), x.record);
             }
             q.set_param2("m-9");
             EXPECT_EQ(a.answer<msg::DseGuildTransformRobbery>(q).res(), 3) << "no such record";
         }},
    });
}

}  // namespace kh::test::events
