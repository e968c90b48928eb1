// The world of the activity bar and hub. Which activities are open, and
// when, is the account's switch schedule (ActivityModelWorld.cpp); the
// general activity data and its claims are the welfare part's
// (ActivityRewardWorld.cpp). This part answers the hub's own data requests
// and the small events the bar opens, remembering under
// state["activityEvents"] what the player took: the red packet's days, the
// limited captain's buys and score, the salutes, the offshore games' score
// and the ocean exploration's count.
//
// Costs are fixed (a limited captain 200 gems); no balance rules. Result
// codes: a second take of one thing answers 1, too few gems 2.

#include <string>

#include "StateKit.h"
#include "WorldParts.h"
#include "lottery.pb.h"

namespace kh::devserver {

namespace {

using nlohmann::json;

constexpr int kCaptainCost = 200;
constexpr int kActivityGold = 3;  // the drop type of gold

json& eventState(world::Exchange& ex) { return ex.state()["activityEvents"]; }
long long eventInt(world::Exchange& ex, const char* key) { return world::jsonInt(eventState(ex)[key]); }
void eventAdd(world::Exchange& ex, const char* key, long long by) { eventState(ex)[key] = eventInt(ex, key) + by; }

long long eventCash(world::Exchange& ex) { return world::playerFigure(ex.state(), "cash"); }
// Takes gems when the player holds them; false (and nothing taken) when not.
bool eventSpend(world::Exchange& ex, long long cost) {
    if (eventCash(ex) < cost) return false;
    world::addToPlayer(ex.state(), "cash", -cost);
    return true;
}

bool eventListHas(const json& list, long long v) {
    if (!list.is_array()) return false;
    for (const auto& e : list)
        if (world::jsonInt(e) == v) return true;
    return false;
}

msg::DropList eventGold(int count) {
    msg::DropList d;
    auto* g = d.add_droplist();
    g->set_type(kActivityGold);
    g->set_id(0);
    g->set_count(count);
    return d;
}

void addLimitCaptainRules(world::Rules& rules) {
    rules.on<msg::DceLimitCaptainData>([](const msg::DceLimitCaptainData&, world::Exchange& ex) {
        msg::DseLimitCaptainData r;
        r.set_totalscore(static_cast<int>(eventInt(ex, "captainScore")));
        r.set_rank(eventInt(ex, "captainScore") > 0 ? 1 : 0);
        r.set_lastfreetime(static_cast<int>(eventInt(ex, "captainFreeAt")));
        ex.reply(r);
    });
    rules.on<msg::DceLimitCaptain>([](const msg::DceLimitCaptain& q, world::Exchange& ex) {
        // One captain a draw (ten for mode 3), the first owned already; 10 points each.
        // Mode 1 is the free draw: its time is the state's last free time.
        msg::DseLimitCaptain r;
        r.set_mode(q.mode());
        if (q.mode() == 1) eventState(ex)["captainFreeAt"] = ex.now();
        const int n = q.mode() == 3 ? 10 : 1;
        for (int i = 0; i < n; ++i) {
            r.add_captainlist(101 + i);
            r.add_captainpiecelist(i == 0 ? 10 : 0);
            r.add_ishave(i == 0);
        }
        r.set_score(10 * n);
        eventAdd(ex, "captainScore", 10 * n);
        ex.reply(r);
    });
    rules.on<msg::DceBuyLimitCaptain>([](const msg::DceBuyLimitCaptain& q, world::Exchange& ex) {
        msg::DseBuyLimitCaptain r;
        r.set_type(q.type());
        if (!eventSpend(ex, kCaptainCost))
            r.set_res(1);  // not enough gems
        else
            eventAdd(ex, "captainScore", 10);
        ex.reply(r);
    });
}

void addBonusSaluteAndGameRules(world::Rules& rules) {
    rules.on<msg::DceBonusFlyRequest>([](const msg::DceBonusFlyRequest& q, world::Exchange& ex) {
        msg::DseBonusFlyRequest r;
        auto& days = eventState(ex)["bonusDays"];
        if (eventListHas(days, q.day())) {
            r.set_result(1);
        } else {
            days.push_back(q.day());
            r.set_cash(20);
            world::addToPlayer(ex.state(), "cash", 20);
        }
        r.mutable_data()->set_day(q.day());
        ex.reply(r);
    });
    rules.on<msg::DceSalute>([](const msg::DceSalute& q, world::Exchange& ex) {
        msg::DseSalute r;
        r.set_type(q.type());
        // One free salute a day; the rest are the VIP's.
        if (q.type() != 1 && eventInt(ex, "salutes") >= 1) {
            r.set_res(1);
        } else {
            eventAdd(ex, "salutes", 1);
            *r.mutable_mdroplist() = eventGold(500);
        }
        ex.reply(r);
    });
    rules.on<msg::DceOlympicOp>([](const msg::DceOlympicOp& q, world::Exchange& ex) {
        msg::DseOlympicOp r;
        r.set_opt(q.opt());
        r.set_type(q.type());
        r.set_value(q.value());
        if (q.opt() != 3) eventAdd(ex, "olympicScore", q.value() > 0 ? q.value() : 1);
        r.set_score(static_cast<int>(eventInt(ex, "olympicScore")));
        ex.reply(r);
    });
    rules.on<msg::DceOceanExploration>([](const msg::DceOceanExploration& q, world::Exchange& ex) {
        msg::DseOceanExploration r;
        r.set_cmd(q.cmd());
        r.set_type(q.type());
        if (q.cmd() != 0) eventAdd(ex, "oceanExplored", 1);
        r.set_explorecount(static_cast<int>(eventInt(ex, "oceanExplored")));
        ex.reply(r);
    });
}

}  // namespace

void world::addActivityWorld(nlohmann::json& world) { (void)world; }

void world::addActivityRules(Rules& rules) {
    // The red packet and the anniversary salute: nothing handed out yet.
    world::answerInForm(rules, "DceBonusFlyDataRequest", {{"DseBonusFlyDataRequest", ""}});
    world::answerInForm(rules, "DceSaluteData", {{"DseSaluteData", "result: 0 freenum: 1 vipnum: 0"}});
    addLimitCaptainRules(rules);
    addBonusSaluteAndGameRules(rules);
}

}  // namespace kh::devserver
