// The world of the activity bar and hub. Which activities are open, and
// when, is the account's switch schedule (ActivityModelWorld.cpp); the
// general activity data and its claims are the welfare part's
// (ActivityRewardWorld.cpp). This part answers the hub's own data requests
// and the small events the bar opens, remembering under
// state["activityEvents"] what the player took: the red packet's days, the
// limited captain's buys and score, the salutes, the offshore games' score
// and the ocean exploration's count.
//
// Costs are fixed (a limited captain 200 gems, a VIP salute 50, ten salutes
// 450); no balance rules. Result codes: a second take of one thing answers 1,
// too few gems 2 (the limited captain's purchase 1, its own code).

#include <string>

#include "StateKit.h"
#include "WorldParts.h"
#include "lottery.pb.h"

namespace kh::devserver {

namespace {

using nlohmann::json;

// The limited captain recruitment's two bar entries (one screen).
constexpr int kCaptainModels[] = {32, 33};
constexpr long long kCaptainFreeEvery = 86400;  // a free recruitment a day
constexpr int kCaptainItem = 2104;              // the recruitment item, kept in the bag
constexpr int kActivityGold = 3;  // the drop type of gold

json& eventState(world::Exchange& ex) { return ex.state()["activityEvents"]; }
long long eventInt(world::Exchange& ex, const char* key) { return world::jsonInt(eventState(ex)[key]); }
void eventAdd(world::Exchange& ex, const char* key, long long by) { eventState(ex)[key] = eventInt(ex, key) + by; }

long long eventCash(world::Exchange& ex) { return world::playerFigure(ex.state(), "cash"); }
// Takes gems when the player holds them; false (and nothing taken) when not.
bool eventSpend(world::Exchange& ex, long long cost) {
    if (eventCash(ex) < cost) return false;
    world::spendGems(ex, cost);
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
    const auto captainData = [](world::Exchange& ex) {
        msg::DseLimitCaptainData r;
        r.set_totalscore(static_cast<int>(eventInt(ex, "captainScore")));
        r.set_rank(eventInt(ex, "captainScore") > 0 ? 1 : 0);
        r.set_lastfreetime(static_cast<int>(eventInt(ex, "captainFreeAt")));
        return r;
    };
    rules.on<msg::DceLimitCaptainData>([captainData](const msg::DceLimitCaptainData&, world::Exchange& ex) { ex.reply(captainData(ex)); });
    // One captain a draw (ten for mode 3), the first owned already; 10 points
    // each. Mode 1 is the free draw, due a day after the last one (the
    // state's last free time); modes 2 and 3 use one or ten recruitment
    // items of the bag. Refused, with nothing changed: 2 when neither entry
    // is on the schedule, 1 when the items are short, 3 for a free draw not
    // yet due. The bag the items left comes first; a draw made is followed
    // by the new state, which the open screen shows.
    rules.on<msg::DceLimitCaptain>([captainData](const msg::DceLimitCaptain& q, world::Exchange& ex) {
        msg::DseLimitCaptain r;
        r.set_mode(q.mode());
        const int n = q.mode() == 3 ? 10 : 1;
        const bool free = q.mode() == 1;
        const long long lastFree = eventInt(ex, "captainFreeAt");
        if (!world::switchListed(ex.state(), kCaptainModels[0]) && !world::switchListed(ex.state(), kCaptainModels[1])) r.set_res(2);
        else if (free && lastFree > 0 && ex.now() < lastFree + kCaptainFreeEvery) r.set_res(3);
        else if (!free && world::bagHeld(ex.state(), kCaptainItem) < n) r.set_res(1);
        if (r.res() != 0) return ex.reply(r);
        if (free) {
            eventState(ex)["captainFreeAt"] = ex.now();
        } else {
            world::addBagItem(ex.state(), kCaptainItem, -n);
            ex.reply(world::bagList(ex.state()));
        }
        for (int i = 0; i < n; ++i) {
            r.add_captainlist(101 + i);
            r.add_captainpiecelist(i == 0 ? 10 : 0);
            r.add_ishave(i == 0);
        }
        r.set_score(10 * n);
        eventAdd(ex, "captainScore", 10 * n);
        ex.reply(r);
        ex.reply(captainData(ex));
    });
    // Recruitment items bought, one (any type) or ten (type 2), at the price
    // the screen shows: the event switch's parameter 1 or 2 (entry 32, else
    // 33). Refused: 3 when neither entry is on the schedule, 2 when the
    // switch sets no price, 1 when the gems are short. The items bought go
    // to the bag, which is pushed before the answer (so the screen's count
    // is the bag's); a purchase earns no score.
    rules.on<msg::DceBuyLimitCaptain>([](const msg::DceBuyLimitCaptain& q, world::Exchange& ex) {
        msg::DseBuyLimitCaptain r;
        r.set_type(q.type());
        const bool ten = q.type() == 2;
        const int model = world::switchListed(ex.state(), kCaptainModels[0]) ? kCaptainModels[0] : kCaptainModels[1];
        const long long price = world::switchParam(ex.state(), model, ten ? 2 : 1);
        if (!world::switchListed(ex.state(), model)) r.set_res(3);
        else if (price <= 0) r.set_res(2);
        else if (!eventSpend(ex, price)) r.set_res(1);
        else {
            r.set_res(0);
            world::addBagItem(ex.state(), kCaptainItem, ten ? 10 : 1);
            ex.reply(world::bagList(ex.state()));
        }
        ex.reply(r);
        if (r.res() == 0) world::pushPlayer(ex);
    });
}

// The red envelopes of days 1 to 3, today being day 3: each pays 20 gems and
// 1000 gold once (state 1 to open, 2 opened).
constexpr int kEnvelopeDays = 3;

msg::BonusFlyList envelopeList(world::Exchange& ex) {
    msg::BonusFlyList list;
    list.set_day(kEnvelopeDays);
    const auto& days = eventState(ex)["bonusDays"];
    for (int day = 1; day <= kEnvelopeDays; ++day) {
        auto* e = list.add_bounsdatalist();
        e->set_cash(20);
        e->set_gold("1000");
        e->set_state(eventListHas(days, day) ? 2 : 1);
    }
    return list;
}

msg::DseSaluteData saluteData(world::Exchange& ex) {
    msg::DseSaluteData r;
    r.set_freenum(eventInt(ex, "salutes") >= 1 ? 0 : 1);
    r.set_vipnum(0);
    auto* w = r.add_winnerlist();
    w->set_name("Harbour Master");
    w->set_proptype(kActivityGold);
    w->set_propitem(0);
    return r;
}

void addBonusSaluteAndGameRules(world::Rules& rules) {
    rules.on<msg::DceBonusFlyDataRequest>([](const msg::DceBonusFlyDataRequest&, world::Exchange& ex) {
        msg::DseBonusFlyDataRequest r;
        *r.mutable_bonuslist() = envelopeList(ex);
        ex.reply(r);
    });
    rules.on<msg::DceBonusFlyRequest>([](const msg::DceBonusFlyRequest& q, world::Exchange& ex) {
        msg::DseBonusFlyRequest r;
        auto& days = eventState(ex)["bonusDays"];
        if (eventListHas(days, q.day())) {
            r.set_result(1);
        } else if (q.day() < 1 || q.day() > kEnvelopeDays) {
            r.set_result(2);
        } else {
            days.push_back(q.day());
            r.set_cash(20);
            r.set_gold(1000);
            world::addToPlayer(ex.state(), "cash", 20);
            world::addToPlayer(ex.state(), "gold", 1000);
            world::pushPlayer(ex);
        }
        *r.mutable_data() = envelopeList(ex);
        ex.reply(r);
    });
    rules.on<msg::DceSaluteData>([](const msg::DceSaluteData&, world::Exchange& ex) { ex.reply(saluteData(ex)); });
    rules.on<msg::DceSalute>([](const msg::DceSalute& q, world::Exchange& ex) {
        msg::DseSalute r;
        r.set_type(q.type());
        // One free salute (kind 0); a VIP salute (1) costs 50 gems, ten salutes (2) 450.
        if (q.type() == 1 || q.type() == 2) {
            const bool ten = q.type() == 2;
            if (!eventSpend(ex, ten ? 450 : 50)) {
                r.set_res(2);
            } else {
                for (int i = 0; i < (ten ? 10 : 1); ++i) *r.mutable_mdroplist()->add_droplist() = eventGold(500).droplist(0);
            }
        } else if (eventInt(ex, "salutes") >= 1) {
            r.set_res(1);
        } else {
            eventAdd(ex, "salutes", 1);
            *r.mutable_mdroplist() = eventGold(500);
        }
        if (r.res() == 0) world::grantDrops(ex, r.mdroplist());
        ex.reply(r);
    });
    rules.on<msg::DceOlympicOp>([](const msg::DceOlympicOp& q, world::Exchange& ex) {
        // Games (1 shooting, 2 football) add their value (at least 1) to the
        // score; an exchange (4: row `value`, count `buyno`) costs a coupon
        // each, once a row (3 when bought already, 4 without coupons); the
        // player starts with 5 coupons.
        msg::DseOlympicOp r;
        r.set_opt(q.opt());
        r.set_type(q.type());
        r.set_value(q.value());
        auto& bought = eventState(ex)["olympicBought"];
        const long long coupons = 5 - (bought.is_array() ? static_cast<long long>(bought.size()) : 0);
        if (q.opt() == 1 || q.opt() == 2) {
            eventAdd(ex, "olympicScore", q.value() > 0 ? q.value() : 1);
        } else if (q.opt() != 3) {
            if (eventListHas(bought, q.value())) r.set_res(3);
            else if (coupons < 1) r.set_res(4);
            else bought.push_back(q.value());
        }
        r.set_score(static_cast<int>(eventInt(ex, "olympicScore")));
        r.set_coupon(static_cast<int>(5 - (bought.is_array() ? static_cast<long long>(bought.size()) : 0)));
        r.set_free_shot_count(1);
        r.set_free_football_count(1);
        if (bought.is_array())
            for (const auto& id : bought) {
                auto* item = r.add_item_list();
                item->set_id(static_cast<int>(world::jsonInt(id)));
                item->set_buyno(1);
            }
        ex.reply(r);
    });
    rules.on<msg::DceOceanExploration>([](const msg::DceOceanExploration& q, world::Exchange& ex) {
        // Operation 1 explores (type 10: ten at once, else once; the first is
        // free, the rest cost 10 gems each, and each brings 100 gold); 2 asks
        // for the ranking, where the player stands first once explored.
        msg::DseOceanExploration r;
        r.set_cmd(q.cmd());
        r.set_type(q.type());
        if (q.cmd() == 1) {
            const int times = q.type() == 10 ? 10 : 1;
            const bool free = eventInt(ex, "oceanFreeUsed") == 0;
            const int paid = free ? times - 1 : times;
            if (!eventSpend(ex, 10LL * paid)) {
                r.set_res(1);
            } else {
                if (free) eventAdd(ex, "oceanFreeUsed", 1);
                eventAdd(ex, "oceanExplored", times);
                *r.mutable_droplist() = eventGold(100 * times);
                world::grantDrops(ex, r.droplist());
            }
        }
        const long long explored = eventInt(ex, "oceanExplored");
        r.set_explorecount(static_cast<int>(explored));
        r.set_usefreecount(static_cast<int>(eventInt(ex, "oceanFreeUsed")));
        r.set_rank(explored > 0 ? 1 : 0);
        if (q.cmd() == 2 && explored > 0) {
            auto* me = r.mutable_data()->add_list();
            me->set_rank(1);
            me->set_name("Captain");
            me->set_score(static_cast<int>(explored));
        }
        ex.reply(r);
    });
}

}  // namespace

// The bar's small events of this part on the schedule: the salute (38), the
// ocean exploration (64), the Olympics (93); the red envelopes (25) and the
// limited captains (32) began after the server's opening days, as they must
// to be listed.
void world::addActivityWorld(nlohmann::json& world) {
    for (int id : {38, 64, 93}) addEventSwitch(world, id);
    for (int id : {25, 32}) {
        // The recruitment's items: 200 gems for one, 1800 for ten.
        addEventSwitch(world, id, id == 32 ? "200|1800" : "");
        world["state"]["switches"]["rows"].back()["start"] = 1700000000;
    }
}

void world::addActivityRules(Rules& rules) {
    addLimitCaptainRules(rules);
    addBonusSaluteAndGameRules(rules);
}

}  // namespace kh::devserver
