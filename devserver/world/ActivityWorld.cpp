// The world of the activity bar and hub. Which activities are open, and
// when, is the account's switch schedule (ActivityModelWorld.cpp); the
// general activity data and its claims are the welfare part's
// (ActivityRewardWorld.cpp). This part answers the hub's own data requests
// and the small events the bar opens, remembering under
// state["activityEvents"] what the player took: the red packet's days, the
// limited captain's buys, draws and score, the salutes, the offshore games'
// score, coupons and exchanges of the day, and the ocean exploration's count.
//
// Costs are fixed (a VIP salute 50 gems, ten salutes 450; the limited
// captains' items and the Olympics' goods at their switch's and shop's
// prices); no balance rules. Result codes: a second take of one thing
// answers 1, too few gems 2 (the limited captain's purchase 1, its own code).

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "EventPrizeRows.h"
#include "StateKit.h"
#include "WorldParts.h"
#include "bag.pb.h"
#include "fleet.pb.h"
#include "lottery.pb.h"

namespace kh::devserver {

namespace {

using nlohmann::json;

// The limited captain recruitment's two bar entries (one screen).
constexpr int kCaptainModels[] = {32, 33};
constexpr long long kCaptainFreeEvery = 86400;  // a free recruitment a day
constexpr int kCaptainItem = 2104;              // the recruitment item, kept in the bag
constexpr int kLimitedCaptainRanking = 9;       // the limited captains' ranking type
constexpr int kActivityGold = 3;  // the drop type of gold
constexpr int kDropCaptainPiece = 12, kDropCaptain = 21;
constexpr long long kOlympicCoupons = 5;  // the Olympics' coupons at the start

bool captainHeld(world::Exchange& ex, int id) {
    const auto list = world::kept<msg::DseCaptainList>(ex.state(), "gear", "captains");
    for (const auto& c : list.captainlist())
        if (c.id() == id) return true;
    return false;
}

json& eventState(world::Exchange& ex) { return ex.state()["activityEvents"]; }
// What the events keep under `key`, read without adding to the state (null when nothing is kept).
const json& eventAt(world::Exchange& ex, const char* key) {
    static const json none;
    const json& state = ex.state();
    if (!state.contains("activityEvents") || !state["activityEvents"].is_object()) return none;
    const json& events = state["activityEvents"];
    return events.contains(key) ? events[key] : none;
}
long long eventInt(world::Exchange& ex, const char* key) { return world::jsonInt(eventAt(ex, key)); }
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
        // The commander's place is the limited captains' ranking's.
        r.set_rank(world::rankingPlace(ex.state(), kLimitedCaptainRanking));
        r.set_lastfreetime(static_cast<int>(eventInt(ex, "captainFreeAt")));
        return r;
    };
    rules.on<msg::DceLimitCaptainData>([captainData](const msg::DceLimitCaptainData&, world::Exchange& ex) { ex.reply(captainData(ex)); });
    // One captain a draw (ten for mode 3), 10 points each. Mode 1 is the free draw, due a day after the last one (the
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
        // The event's captains come in turn; one not held joins the account,
        // one held already turns into its pieces (the captain table's), as
        // the result screen says.
        msg::DropList got;
        std::vector<int> joined;
        for (int i = 0; i < n; ++i) {
            const long long drawn = eventInt(ex, "captainsDrawn");
            eventAdd(ex, "captainsDrawn", 1);
            const int id = world::kLimitCaptains[drawn % std::ssize(world::kLimitCaptains)];
            const auto* turn = world::eventRow(world::kCaptainTurns, id);
            const bool held = captainHeld(ex, id) || std::ranges::count(joined, id) > 0;
            const int pieces = held && turn != nullptr && turn->piece != 0 ? turn->pieces : 0;
            auto* d = got.add_droplist();
            if (held) {
                d->set_type(kDropCaptainPiece);
                d->set_id(turn != nullptr ? turn->piece : 0);
                d->set_count(pieces);
            } else {
                d->set_type(kDropCaptain);
                d->set_id(id);
                d->set_count(1);
                joined.push_back(id);
            }
            r.add_captainlist(id);
            r.add_captainpiecelist(pieces);
            r.add_ishave(held);
        }
        r.set_score(10 * n);
        eventAdd(ex, "captainScore", 10 * n);
        ex.reply(r);
        ex.reply(captainData(ex));
        world::grantDrops(ex, got);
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

// The red envelopes of days 1 to 3, today being day 3: each pays its own
// gems and gold once (state 1 to open, 2 opened), as its row reads.
struct Envelope {
    int day, gems, gold;
};
constexpr Envelope kEnvelopes[] = {{1, 20, 1000}, {2, 30, 2000}, {3, 50, 5000}};
constexpr int kEnvelopeDays = 3;

msg::BonusFlyList envelopeList(world::Exchange& ex) {
    msg::BonusFlyList list;
    list.set_day(kEnvelopeDays);
    const auto& days = eventAt(ex, "bonusDays");
    for (const auto& env : kEnvelopes) {
        auto* e = list.add_bounsdatalist();
        e->set_cash(env.gems);
        e->set_gold(std::to_string(env.gold));
        e->set_state(eventListHas(days, env.day) ? 2 : 1);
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
        if (eventListHas(eventAt(ex, "bonusDays"), q.day())) {
            r.set_result(1);
        } else if (q.day() < 1 || q.day() > kEnvelopeDays) {
            r.set_result(2);
        } else {
            const auto& env = kEnvelopes[q.day() - 1];
            eventState(ex)["bonusDays"].push_back(q.day());
            r.set_cash(env.gems);
            r.set_gold(env.gold);
            world::addToPlayer(ex.state(), "cash", env.gems);
            world::addToPlayer(ex.state(), "gold", env.gold);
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
        // score; an exchange (any other operation but the information, 3: row
        // `value` of the Olympics' shop, `buyno` of it, at least one) costs the
        // row's coupons each and gives its goods, up to the row's count a day.
        // The player starts with 5 coupons. Refused with nothing changed: 3
        // past the day's count (or a row the shop lacks), 4 too few coupons.
        msg::DseOlympicOp r;
        r.set_opt(q.opt());
        r.set_type(q.type());
        r.set_value(q.value());
        const json& kept = eventAt(ex, "olympicBought");
        const bool today = kept.is_object() && world::jsonInt(kept.value("day", json(-1)), -1) == ex.dayStart();
        const json bought = today ? kept.value("rows", json::object()) : json::object();
        const auto boughtOf = [&bought](int row) {
            const std::string id = std::to_string(row);
            return bought.contains(id) ? static_cast<int>(world::jsonInt(bought[id])) : 0;
        };
        const long long coupons = eventAt(ex, "olympicCoupons").is_null() ? kOlympicCoupons : eventInt(ex, "olympicCoupons");
        msg::DropList goods;
        if (q.opt() == 1 || q.opt() == 2) {
            eventAdd(ex, "olympicScore", q.value() > 0 ? q.value() : 1);
        } else if (q.opt() != 3) {
            const auto* row = world::eventRow(world::kOlympicShop, q.value());
            const int n = q.buyno() > 0 ? q.buyno() : 1;
            if (row == nullptr || boughtOf(row->id) + n > row->dayLimit) {
                r.set_res(3);
            } else if (coupons < static_cast<long long>(row->coupons) * n) {
                r.set_res(4);
            } else {
                json rows = bought;
                rows[std::to_string(row->id)] = boughtOf(row->id) + n;
                eventState(ex)["olympicBought"] = {{"day", ex.dayStart()}, {"rows", rows}};
                eventState(ex)["olympicCoupons"] = coupons - static_cast<long long>(row->coupons) * n;
                auto* d = goods.add_droplist();
                d->set_type(row->type);
                d->set_id(row->item);
                d->set_count(row->count * n);
            }
        }
        const json& now = eventAt(ex, "olympicBought");
        r.set_score(static_cast<int>(eventInt(ex, "olympicScore")));
        r.set_coupon(static_cast<int>(eventAt(ex, "olympicCoupons").is_null() ? kOlympicCoupons : eventInt(ex, "olympicCoupons")));
        r.set_free_shot_count(1);
        r.set_free_football_count(1);
        const json rowsToday = now.is_object() && world::jsonInt(now.value("day", json(-1)), -1) == ex.dayStart()
                                   ? now.value("rows", json::object())
                                   : json::object();
        for (const auto& [id, n] : rowsToday.items()) {
            auto* item = r.add_item_list();
            item->set_id(std::atoi(id.c_str()));
            item->set_buyno(static_cast<int>(world::jsonInt(n)));
        }
        world::grantDrops(ex, goods);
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
