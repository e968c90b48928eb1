// The world of recharge gift events, daily picks, armament exchange and daily recharge, exchanges and spend rewards.
// Costs are fixed; no balance rules.
//
// The five-day recharge starts on the day of the login (its day 1) and
// moves on a day each server day, no pack bought; the
// centennial navy is on its day 1 of seven, today's gift that of its day's
// row (EventPrizeRows.h); the pick-one offer
// has three fixed rewards, its first renewal free; the lucky-box exchange
// starts with 100 points, 10 points an exchange. State under
// state["events"]["<event>"]. Result codes: a second claim answers 1, a
// pick after a pick 2 and of no offer 3, an exchange without the points 1
// and of an item it does not offer 3.

#include <algorithm>
#include <iterator>
#include <string>

#include "EventPrizeRows.h"
#include "GiftRows.h"
#include "StateKit.h"
#include "WorldParts.h"
#include "bag.pb.h"
#include "festival.pb.h"
#include "lottery.pb.h"

namespace kh::devserver {

namespace {

using nlohmann::json;
using world::Exchange;
using world::Rules;

constexpr int kNavyDays = 7;
constexpr int kNavyToday = 1;
constexpr int kBoxCost = 10;
// The lucky-box exchange's items.
constexpr int kBoxItems[] = {1001, 1002};

json& rechargeEvent(Exchange& ex, const char* name) { return ex.state()["events"][name]; }

bool rechargeListed(const json& list, long long v) {
    if (!list.is_array()) return false;
    for (const auto& e : list)
        if (world::jsonInt(e) == v) return true;
    return false;
}

// What the five-day recharge keeps under `key` ("login"; "bought" and
// "claimed" by `day`), read without adding to it (null when none is kept).
const json& rechargeLoginKept(const json& s, const char* key, const std::string& day = "") {
    static const json none;
    if (!s.is_object() || !s.contains(key)) return none;
    const json& v = s[key];
    if (day.empty()) return v;
    return v.is_object() && v.contains(day) ? v[day] : none;
}

// The five-day recharge's day records: login gifts taken, packs bought and claimed, by day.
msg::DseRechargeLoginOp rechargeLoginDays(Exchange& ex) {
    const json& s = rechargeEvent(ex, "annualRecharge");
    msg::DseRechargeLoginOp r;
    for (int day = 1; day <= 5; ++day) {
        const std::string d = std::to_string(day);
        auto* rec = r.add_day_list();
        rec->set_day(day);
        rec->set_got_login_reward(rechargeListed(rechargeLoginKept(s, "login"), day));
        for (const auto& id : rechargeLoginKept(s, "bought", d)) rec->add_buy_list(static_cast<int>(world::jsonInt(id)));
        for (const auto& id : rechargeLoginKept(s, "claimed", d))
            rec->add_reward_list(static_cast<int>(world::jsonInt(id)));
    }
    return r;
}

// The five-day recharge's event day of `ex`: its first day is the server day
// of the event's start (set at login), and each server day after it the next;
// an event not started yet stands on its day 1.
int rechargeLoginToday(Exchange& ex) {
    long long start = 0;
    const auto& rows = ex.state()["switches"]["rows"];
    if (rows.is_array())
        for (const auto& row : rows)
            if (row.is_object() && world::jsonInt(row.value("id", json(0))) == 95)
                start = world::jsonInt(row.value("start", json(0)));
    if (start <= 0 || start > ex.now()) return 1;
    return static_cast<int>((ex.dayStart() - ex.dayStartOf(start)) / 86400) + 1;
}

// Result codes: 1 claimed already, 2 a pack not bought, 3 too few gems for a
// make-up, 4 a day not begun, 5 a past day's pack not bought (lapsed) or its
// login gift claimed without a make-up, 6 the event is over.
constexpr int kRechargeLoginDays = 5;
constexpr long long kMakeUpGems = 15;

// The gift of a claim: the day's login gift (slot 0) or a bought slot's gift, of the event's table.
void rechargeLoginGrant(Exchange& ex, int day, int slot) {
    for (const auto& row : world::kRechargeLoginRows) {
        if (row.day != day) continue;
        const int gift = slot == 0 ? row.loginGift : slot <= 5 ? row.slotGifts[slot - 1] : 0;
        if (gift != 0) world::grantDrops(ex, world::giftDrops(gift));
    }
}

int rechargeLoginClaim(const msg::DceRechargeLoginOp& q, Exchange& ex, bool& paid) {
    auto& s = rechargeEvent(ex, "annualRecharge");
    const int today = rechargeLoginToday(ex);
    if (today > kRechargeLoginDays) return 6;
    if (q.day() < 1 || q.day() > today) return 4;
    const std::string d = std::to_string(q.day());
    if (q.type() == 0) {
        if (rechargeListed(rechargeLoginKept(s, "login"), q.day())) return 1;
        // A past day's login gift is made up for gems; today's is free.
        const bool makeUp = q.day() < today;
        if (makeUp && !q.is_mend()) return 5;
        if (makeUp) {
            if (world::playerFigure(ex.state(), "cash") < kMakeUpGems) return 3;
            world::spendGems(ex, kMakeUpGems);
        }
        s["login"].push_back(q.day());
        paid = makeUp;
        rechargeLoginGrant(ex, q.day(), 0);
        return 0;
    }
    if (rechargeListed(rechargeLoginKept(s, "claimed", d), q.type())) return 1;
    if (!rechargeListed(rechargeLoginKept(s, "bought", d), q.type())) return q.day() < today ? 5 : 2;
    s["claimed"][d].push_back(q.type());
    rechargeLoginGrant(ex, q.day(), q.type());
    return 0;
}

void addRechargeLoginRule(Rules& rules) {
    rules.on<msg::DceRechargeLoginOp>([](const msg::DceRechargeLoginOp& q, Exchange& ex) {
        bool paid = false;
        const int res = q.op_type() == 1 ? rechargeLoginClaim(q, ex, paid) : 0;
        auto r = rechargeLoginDays(ex);
        r.set_op_type(q.op_type());
        r.set_res(res);
        ex.reply(r);
        // The gems of a make-up: the record follows with what is left.
        if (paid) world::pushPlayer(ex);
    });
}

void addNavyRule(Rules& rules) {
    rules.on<msg::DceCentennialNavy>([](const msg::DceCentennialNavy& q, Exchange& ex) {
        const json::json_pointer at("/events/centennialNavy/claimed");
        const json& state = ex.state();
        json claimed = state.contains(at) ? state.at(at) : json::array();
        msg::DseCentennialNavy r;
        r.set_eventtype(q.eventtype());
        r.set_res(0);
        // Today's gift is claimed once and gives its day's row (the gift its screen shows).
        const auto* row = world::eventRow(world::kNavyMemorialDays, q.day());
        bool granted = false;
        if (q.eventtype() == 3) {
            if (q.day() != kNavyToday || row == nullptr)
                r.set_res(2);
            else if (rechargeListed(claimed, q.day()))
                r.set_res(1);
            else {
                claimed.push_back(q.day());
                ex.state()["events"]["centennialNavy"]["claimed"] = claimed;
                granted = true;
            }
        }
        r.set_day(kNavyToday);
        r.set_flag(rechargeListed(claimed, kNavyToday) ? 2 : 1);
        for (int day = 1; day <= kNavyDays; ++day) {
            r.add_days(day);
            r.add_flags(rechargeListed(claimed, day) ? 2 : day == kNavyToday ? 1 : 0);
        }
        ex.reply(r);
        if (granted) world::grantDrops(ex, world::giftDrops(row->gift));
    });
}

void addPickRule(Rules& rules) {
    rules.on<msg::DceYouMe>([](const msg::DceYouMe& q, Exchange& ex) {
        auto& s = rechargeEvent(ex, "pickOne");
        msg::DseYouMe r;
        r.set_type(q.type());
        r.set_res(0);
        if (q.type() == 2) {
            s["renewals"] = world::jsonInt(s["renewals"], 0) + 1;
            s["picked"] = 0;
        }
        // Three fixed offers: gold, gems and oil; the one picked joins the commander's figures.
        const int kinds[3][2] = {{3, 5000}, {4, 50}, {14, 2000}};
        const char* figures[3] = {"gold", "cash", "oil"};
        bool granted = false;
        if (q.type() == 3) {
            if (world::jsonInt(s["picked"], 0) != 0) {
                r.set_res(2);
            } else if (q.id() < 1 || q.id() > 3) {
                r.set_res(3);  // not one of the offers
            } else {
                s["picked"] = q.id();
                world::addToPlayer(ex.state(), figures[q.id() - 1], kinds[q.id() - 1][1]);
                granted = true;
            }
        }
        for (int i = 0; i < 3; ++i) {
            r.add_ids(i + 1);
            auto* d = r.mutable_droplist()->add_droplist();
            d->set_type(kinds[i][0]);
            d->set_id(0);
            d->set_count(kinds[i][1]);
        }
        r.set_ifset(static_cast<int>(world::jsonInt(s["picked"], 0)));
        r.set_freeflag(world::jsonInt(s["renewals"], 0) == 0 ? 0 : 1);
        ex.reply(r);
        if (granted) world::pushPlayer(ex);
    });
}

void addLuckBoxRules(Rules& rules) {
    const auto open = [](Exchange& ex) {
        auto& s = rechargeEvent(ex, "luckBox");
        msg::DseLuckBoxPointExchangeOpen r;
        r.set_ownpoint(static_cast<int>(world::jsonInt(s["points"], 100)));
        for (int item : kBoxItems) {
            auto* u = r.add_itemsinfo();
            u->set_itemid(item);
            u->set_times(static_cast<int>(world::jsonInt(s["times"][std::to_string(item)], 0)));
        }
        return r;
    };
    rules.on<msg::DceLuckBoxPointExchangeOpen>(
        [open](const msg::DceLuckBoxPointExchangeOpen&, Exchange& ex) { ex.reply(open(ex)); });
    rules.on<msg::DceLuckBoxPointExchange>([](const msg::DceLuckBoxPointExchange& q, Exchange& ex) {
        auto& s = rechargeEvent(ex, "luckBox");
        const long long n = q.exchangenum() > 0 ? q.exchangenum() : 1;
        const long long points = world::jsonInt(s["points"], 100);
        msg::DseLuckBoxPointExchange r;
        r.set_itemid(q.itemid());
        if (!std::count(std::begin(kBoxItems), std::end(kBoxItems), q.itemid())) {
            r.set_sucess(3);  // not an item of the exchange
            r.set_num(0);
        } else if (points < n * kBoxCost) {
            r.set_sucess(1);
            r.set_num(0);
        } else {
            // One of the item an exchange, into the bag.
            s["points"] = points - n * kBoxCost;
            auto& t = s["times"][std::to_string(q.itemid())];
            t = world::jsonInt(t, 0) + n;
            world::addBagItem(ex.state(), q.itemid(), n);
            r.set_sucess(0);
            r.set_num(static_cast<int>(n));
        }
        ex.reply(r);
        if (r.sucess() == 0) ex.reply(world::bagList(ex.state()));
    });
}

}  // namespace

void world::addEventRechargeWorld(nlohmann::json& world) {
    addEventSwitch(world, 95);
    addEventSwitch(world, 81, "1");
    addEventSwitch(world, 82);
    addEventSwitch(world, 80);
    addEventSwitch(world, 10, "0");
    addEventSwitch(world, 27);
    // Threshold 100, reward gift 5201, listed from the server's first day.
    addEventSwitch(world, 61, "100|5201|0");
    // The rebate opens only for a switch that started six days after the
    // server's opening day: a week after the standard world's opening.
    addEventSwitch(world, 48);
    world["state"]["switches"]["rows"].back()["start"] = 1690000000 + 7 * 86400;
    addEventSwitch(world, 124);
    // The ticket item 1001, at most 50 tickets a day.
    addEventSwitch(world, 125, "0|1001|0|50");
    // No pack of the five-day recharge is bought: no purchase completes
    // against the local world, so none of its packs' bonuses can be taken.
}

// The five-day recharge begins on the day of the login: today is its day 1.
void world::rechargeDaysAtLogin(Exchange& ex) {
    auto& rows = ex.state()["switches"]["rows"];
    if (rows.is_array())
        for (auto& row : rows)
            if (row.is_object() && world::jsonInt(row.value("id", json(0))) == 95 && world::jsonInt(row.value("start", json(0))) == 0)
                // A minute back, but never before the server's day began: a login in the
                // first minute after midnight still finds the event on its day 1.
                row["start"] = std::max(ex.now() - 60, ex.dayStart());
}

void world::addEventRechargeRules(Rules& rules) {
    addRechargeLoginRule(rules);
    addNavyRule(rules);
    addPickRule(rules);
    addLuckBoxRules(rules);
}

}  // namespace kh::devserver
