// The world of login and returning-player gifts, slot machine, lucky cat and lucky wheel, super supply and the Christmas gift, the anniversary gift, double reward and reward double.
// Costs are fixed; no balance rules. Spins and draws give from fixed lists
// in turn, so tests know what comes next; the account's state remembers
// spins, draws, flips and claims under state["events"]["<event>"]; the
// festival events (Valentine, hero paean, seize the beach) keep their scores,
// and the trade fleet its bought and claimed goods, under
// state["events"]["festival"]; the Christmas tree and treasure are the
// seasonal part's (EventSeasonalWorld.cpp).

#include <algorithm>

#include "EventPrizeRows.h"
#include "GiftRows.h"
#include "StateKit.h"
#include "WorldParts.h"
#include "bag.pb.h"
#include "festival.pb.h"
#include "login.pb.h"
#include "lottery.pb.h"

namespace kh::devserver::world {

namespace {

using nlohmann::json;

constexpr int kGiftSpinPrice = 50;
constexpr int kGiftPremiumPrice = 500;
constexpr int kGiftFreeSpins = 3;

json& giftEvent(Exchange& ex, const char* name) {
    auto& e = ex.state()["events"][name];
    if (!e.is_object()) e = json::object();
    return e;
}

bool giftHas(const json& list, long long v) {
    if (!list.is_array()) return false;
    return std::any_of(list.begin(), list.end(), [v](const json& x) { return jsonInt(x) == v; });
}

// The fixed prizes, given in turn: gold, gems, an item.
void giftPrize(msg::DropList& list, long long n) {
    auto* d = list.add_droplist();
    switch (n % 3) {
        case 0: d->set_type(3), d->set_id(0), d->set_count(1000); break;
        case 1: d->set_type(4), d->set_id(0), d->set_count(20); break;
        default: d->set_type(1), d->set_id(1004), d->set_count(1); break;
    }
}

// Charges gems; false (nothing spent) when the player has too few.
bool giftSpend(Exchange& ex, int gems) {
    if (gems <= 0) return true;
    if (playerFigure(ex.state(), "cash") < gems) return false;
    spendGems(ex, gems);
    pushPlayer(ex);
    return true;
}

msg::DseOnearmedBanditDataRequest banditData(Exchange& ex) {
    auto& e = giftEvent(ex, "onearmedbandit");
    msg::DseOnearmedBanditDataRequest r;
    r.set_score(static_cast<int>(jsonInt(e["score"])));
    r.set_cash(static_cast<int>(10000 + jsonInt(e["spins"]) * 10));
    r.set_free(static_cast<int>(std::min<long long>(kGiftFreeSpins, jsonInt(e["freeUsed"]))));
    r.set_isopen(true);
    auto* me = r.mutable_data()->add_list();
    me->set_uid(ex.uid());
    me->set_name(playerRecord(ex.state()).name());
    me->set_rank(1);
    me->set_score(r.score());
    return r;
}

// One spin of the bandit: free while free spins last (the single spin), else charged.
bool banditSpin(Exchange& ex, int type, msg::DropList& drops, bool& free) {
    auto& e = giftEvent(ex, "onearmedbandit");
    const long long used = jsonInt(e["freeUsed"]);
    free = type == 0 && used < kGiftFreeSpins;
    if (!free && !giftSpend(ex, type == 0 ? kGiftSpinPrice : kGiftPremiumPrice)) return false;
    if (free) e["freeUsed"] = used + 1;
    const long long n = jsonInt(e["spins"]);
    e["spins"] = n + 1;
    e["score"] = jsonInt(e["score"]) + (type == 1 ? 10 : 1);
    giftPrize(drops, n);
    return true;
}

msg::LuckyCatData catData(Exchange& ex) {
    auto& e = giftEvent(ex, "luckycat");
    if (!e.contains("count")) e["count"] = 3;
    msg::LuckyCatData d;
    d.set_count(static_cast<int>(jsonInt(e["count"])));
    d.set_cost(100);
    d.set_cash(static_cast<int>(playerFigure(ex.state(), "cash")));
    d.set_lastcash(static_cast<int>(jsonInt(e["lastcash"])));
    return d;
}

msg::DseSuperSupplyOp supplyState(Exchange& ex) {
    auto& e = giftEvent(ex, "supersupply");
    if (!e.contains("packs")) e["packs"] = json::array({json{{"type", 0}, {"today", 5}, {"got", json::array({1, 3})}}});
    msg::DseSuperSupplyOp r;
    for (const auto& p : e["packs"]) {
        auto* it = r.add_items();
        it->set_type(static_cast<int>(jsonInt(p["type"])));
        it->set_today_reward_id(static_cast<int>(jsonInt(p["today"])));
        for (const auto& g : p["got"]) it->add_got_ids(static_cast<int>(jsonInt(g)));
    }
    return r;
}

// The event's score and the recharge types the player has made, as the
// special gifts' rows are unlocked by them.
constexpr int kXmasScore = 500, kXmasRecharged = 1;

msg::DseXmasSpecialGift xmasState(Exchange& ex, int opcode) {
    auto& e = giftEvent(ex, "xmasspecialgift");
    msg::DseXmasSpecialGift r;
    r.set_opcode(opcode);
    r.set_ret(0);
    r.set_score(kXmasScore);
    r.add_rechargetypes(kXmasRecharged);
    if (e["taken"].is_object())
        for (const auto& [id, times] : e["taken"].items()) {
            auto* d = r.add_datas();
            d->set_id(static_cast<int>(jsonInt(json(id))));
            d->set_taketimes(static_cast<int>(jsonInt(times)));
        }
    return r;
}


// The festival events' scores, each kept under state["events"]["festival"]:
// a give, attack or draw adds a fixed score and gives the next fixed prize.
json& festival(Exchange& ex) { return giftEvent(ex, "festival"); }

long long festivalAdd(Exchange& ex, const char* key, long long by) {
    auto& f = festival(ex);
    f[key] = jsonInt(f[key], 0) + by;
    return jsonInt(f[key]);
}

long long festivalGet(Exchange& ex, const char* key, long long fallback = 0) { return jsonInt(festival(ex)[key], fallback); }

// The trade fleet: the goods of "tradeFleets.txt", each bought once for its
// price and giving its row's drop; a bought row's special reward (special
// state 1) is claimed once (2).

bool tradeFleetHas(Exchange& ex, const char* list, int id) {
    const json::json_pointer at("/events/festival/" + std::string(list));
    if (!ex.state().contains(at)) return false;
    const auto& l = ex.state().at(at);
    if (!l.is_array()) return false;
    return std::any_of(l.begin(), l.end(), [id](const json& v) { return jsonInt(v) == id; });
}

void addTradeFleetRules(Rules& rules) {
    rules.on<msg::DceTradeFleet>([](const msg::DceTradeFleet& q, Exchange& ex) {
        msg::DseTradeFleet r;
        r.set_opt(q.opt());
        r.set_index(q.index());
        const int id = q.index();
        const auto* goods = eventRow(kTradeFleetGoods, id);
        const bool known = goods != nullptr;
        msg::DropList bought;
        if (q.opt() == 2) {
            if (!known) r.set_result(7);
            else if (tradeFleetHas(ex, "tradeFleetBought", id)) r.set_result(4);
            else if (!giftSpend(ex, goods->price)) r.set_result(7);
            else {
                festival(ex)["tradeFleetBought"].push_back(id);
                auto* d = bought.add_droplist();
                d->set_type(goods->type);
                d->set_id(goods->item);
                d->set_count(goods->count);
            }
        } else if (q.opt() == 3) {
            if (!known || !tradeFleetHas(ex, "tradeFleetBought", id)) r.set_result(7);
            else if (tradeFleetHas(ex, "tradeFleetClaimed", id)) r.set_result(4);
            else festival(ex)["tradeFleetClaimed"].push_back(id);
        }
        for (const auto& row : kTradeFleetGoods) {
            const int g = row.id;
            auto* item = r.add_itemlist();
            item->set_id(g);
            item->set_hasbuy(tradeFleetHas(ex, "tradeFleetBought", g));
            item->set_specialid(g);
            item->set_specialstate(tradeFleetHas(ex, "tradeFleetClaimed", g) ? 2 : item->hasbuy() ? 1 : 0);
        }
        ex.reply(r);
        grantDrops(ex, bought);
    });
}

// The dragon-boat race under state["events"]["dragonboat"]: three boats and
// their distances, the rice dumplings a cheer spends (10 km and 10 points
// each), the day's and the total score, the tasks' counts (the types of
// dragonBoatMissionReward.txt: 1 the race days on which the player cheered,
// 2 the cheers, 3 the dumplings given, one a cheer) and the task rows claimed
// (one bit a row).
msg::DseDragonboatRace dragonBoatState(Exchange& ex, int opcode) {
    auto& d = giftEvent(ex, "dragonboat");
    msg::DseDragonboatRace r;
    r.set_opcode(opcode);
    r.set_res(0);
    r.set_nday(1);
    r.set_zongzinum(static_cast<int>(jsonInt(d["zongzi"], 5)));
    for (int boat = 1; boat <= 3; ++boat) {
        auto* b = r.add_boatdatas();
        b->set_boatid(boat);
        b->set_totalkilometre(std::to_string(jsonInt(d["km"][std::to_string(boat)], 100 * (4 - boat))));
    }
    r.set_totalscore(static_cast<int>(jsonInt(d["score"], 0)));
    r.set_todayscore(static_cast<int>(jsonInt(d["score"], 0)));
    r.set_rank(4);
    const long long counts[] = {jsonInt(d["raceDays"], 0), jsonInt(d["cheers"], 0), jsonInt(d["cheers"], 0)};
    for (int type = 1; type <= 3; ++type) {
        auto* t = r.add_taskdatas();
        t->set_type(type);
        t->set_times(static_cast<int>(counts[type - 1]));
    }
    r.set_taskreward(static_cast<int>(jsonInt(d["tasks"], 0)));
    return r;
}

void addDragonBoatRules(Rules& rules) {
    rules.on<msg::DceDragonboatRace>([](const msg::DceDragonboatRace& q, Exchange& ex) {
        auto& d = giftEvent(ex, "dragonboat");
        switch (q.opcode()) {
            case 2: {  // cheer a boat on
                const long long zongzi = jsonInt(d["zongzi"], 5);
                if (zongzi <= 0 || q.boatid() < 1 || q.boatid() > 3) {
                    msg::DseDragonboatRace r;
                    r.set_opcode(2);
                    r.set_res(1);
                    return ex.reply(r);
                }
                const std::string boat = std::to_string(q.boatid());
                d["zongzi"] = zongzi - 1;
                d["km"][boat] = jsonInt(d["km"][boat], 100 * (4 - q.boatid())) + 10;
                d["score"] = jsonInt(d["score"], 0) + 10;
                d["cheers"] = jsonInt(d["cheers"], 0) + 1;
                if (!markedToday(d, "racedDay", ex)) {
                    markToday(d, "racedDay", ex);
                    d["raceDays"] = jsonInt(d["raceDays"], 0) + 1;
                }
                auto r = dragonBoatState(ex, 2);
                r.set_boatid(q.boatid());
                r.set_addkilometre(10);
                return ex.reply(r);
            }
            case 3: {  // the ranking
                msg::DseDragonboatRace r;
                r.set_opcode(3);
                r.set_res(0);
                int rank = 0;
                for (const char* name : {"Greywake", "Tidewatch", "Saltmarsh"}) {
                    auto* e = r.add_ranklist();
                    e->set_uid(std::to_string(30001 + rank));
                    e->set_rank(++rank);
                    e->set_name(name);
                    e->set_score(200 - 40 * rank);
                }
                return ex.reply(r);
            }
            case 5: {  // a task's reward, once a row
                const int row = q.taskrewardid();
                const long long claimed = jsonInt(d["tasks"], 0);
                if (row < 1 || row > 31 || (claimed >> (row - 1) & 1)) {
                    msg::DseDragonboatRace r;
                    r.set_opcode(5);
                    r.set_res(2);
                    return ex.reply(r);
                }
                d["tasks"] = claimed | (1LL << (row - 1));
                auto r = dragonBoatState(ex, 5);
                giftPrize(*r.mutable_droplist(), row);
                grantDrops(ex, r.droplist());
                return ex.reply(r);
            }
            default: return ex.reply(dragonBoatState(ex, q.opcode()));
        }
    });
}

// The Valentine gifts (valentine.txt: id, price in roses, price in gems, the
// item given and its count, the score it earns).
struct ValentineGift {
    int id, roses, gems, item, count, score;
};
constexpr ValentineGift kValentineGifts[] = {{1, 1, 10, 1004, 1, 10}, {2, 3, 30, 1005, 1, 40}, {3, 10, 100, 1010, 2, 150}};

void addFestivalRules(Rules& rules) {
    rules.on<msg::DceValentineDataRequest>([](const msg::DceValentineDataRequest&, Exchange& ex) {
        msg::DseValentineDataRequest r;
        r.set_res(0);
        r.set_redrose(static_cast<int>(festivalGet(ex, "redrose", 10)));
        r.set_score(static_cast<int>(festivalGet(ex, "valentine")));
        ex.reply(r);
    });
    // A gift of the gift table, paid in roses while they last, else in gems;
    // its score and its item join the account, and the gifts given of each
    // kind are counted. 1: too few roses (a gift without a gem price), 2: too
    // few gems, 4: no such gift; a refusal spends nothing.
    rules.on<msg::DceValentineGiveGift>([](const msg::DceValentineGiveGift& q, Exchange& ex) {
        msg::DseValentineGiveGift r;
        const ValentineGift* gift = nullptr;
        for (const auto& g : kValentineGifts)
            if (g.id == q.type()) gift = &g;
        const long long roses = festivalGet(ex, "redrose", 10);
        if (gift == nullptr) r.set_result(4);
        else if (roses >= gift->roses) {
            festival(ex)["redrose"] = roses - gift->roses;
            r.set_result(0);
        } else if (gift->gems > 0 && giftSpend(ex, gift->gems)) r.set_result(0);
        else r.set_result(gift->gems > 0 ? 2 : 1);
        if (r.result() == 0) {
            festivalAdd(ex, "valentine", gift->score);
            auto& given = festival(ex)["valentineGiven"][std::to_string(gift->id)];
            given = jsonInt(given, 0) + 1;
            auto* d = r.mutable_droplist()->add_droplist();
            d->set_type(1);
            d->set_id(gift->item);
            d->set_count(gift->count);
            addBagItem(ex.state(), gift->item, gift->count);
        }
        r.set_redrose(static_cast<int>(festivalGet(ex, "redrose", 10)));
        r.set_score(static_cast<int>(festivalGet(ex, "valentine")));
        ex.reply(r);
        if (r.result() == 0) ex.reply(bagList(ex.state()));
    });
    rules.on<msg::DceHeroPaeanData>([](const msg::DceHeroPaeanData&, Exchange& ex) {
        msg::DseHeroPaeanData r;
        r.set_score(static_cast<int>(festivalGet(ex, "heroPaean")));
        r.set_rank(1);
        r.set_freetimes(static_cast<int>(std::max(0LL, 3 - festivalGet(ex, "heroPaeanGiven"))));
        ex.reply(r);
    });
    rules.on<msg::DceHeroPaeanAction>([](const msg::DceHeroPaeanAction& q, Exchange& ex) {
        msg::DseHeroPaeanAction r;
        const int times = q.tengive() ? 10 : 1;
        festivalAdd(ex, "heroPaeanGiven", times);
        r.set_score(static_cast<int>(festivalAdd(ex, "heroPaean", 10 * times)));
        r.set_rank(1);
        r.set_freetimes(static_cast<int>(std::max(0LL, 3 - festivalGet(ex, "heroPaeanGiven"))));
        r.set_res(0);
        r.set_flower(q.flower());
        r.set_tengive(q.tengive());
        giftPrize(*r.mutable_droplist(), festivalGet(ex, "heroPaean"));
        grantDrops(ex, r.droplist());
        ex.reply(r);
    });
    rules.on<msg::DceHeroPaeanRank>([](const msg::DceHeroPaeanRank&, Exchange& ex) {
        msg::DseHeroPaeanRank r;
        r.set_score(static_cast<int>(festivalGet(ex, "heroPaean")));
        r.set_rank(1);
        ex.reply(r);
    });
    rules.on<msg::DceSeizeBeachData>([](const msg::DceSeizeBeachData&, Exchange& ex) {
        msg::DseSeizeBeachData r;
        r.set_score(static_cast<int>(festivalGet(ex, "seizeBeach")));
        r.set_rank(1);
        r.set_freetimes(static_cast<int>(std::max(0LL, 3 - festivalGet(ex, "seizeBeachAttacks"))));
        ex.reply(r);
    });
    rules.on<msg::DceSeizeBeachAction>([](const msg::DceSeizeBeachAction& q, Exchange& ex) {
        msg::DseSeizeBeachAction r;
        const int times = q.tenattack() ? 10 : 1;
        festivalAdd(ex, "seizeBeachAttacks", times);
        r.set_score(static_cast<int>(festivalAdd(ex, "seizeBeach", 10 * times)));
        r.set_rank(1);
        r.set_freetimes(static_cast<int>(std::max(0LL, 3 - festivalGet(ex, "seizeBeachAttacks"))));
        r.set_res(0);
        r.set_target(q.target());
        r.set_tenattack(q.tenattack());
        giftPrize(*r.mutable_droplist(), festivalGet(ex, "seizeBeach"));
        grantDrops(ex, r.droplist());
        ex.reply(r);
    });
    rules.on<msg::DceSeizeBeachRank>([](const msg::DceSeizeBeachRank&, Exchange& ex) {
        msg::DseSeizeBeachRank r;
        r.set_score(static_cast<int>(festivalGet(ex, "seizeBeach")));
        r.set_rank(1);
        ex.reply(r);
    });
    addTradeFleetRules(rules);
    addDragonBoatRules(rules);
}

}  // namespace

void addEventGiftWorld(nlohmann::json& world) {
    // The slot machine, the lucky cat, the lucky wheel, the login cards, the
    // super supply (a purchase window of three days within the event's six, begun the day before the
    // login) and the Christmas gift.
    addEventSwitch(world, 31);
    addEventSwitch(world, 20);
    addEventSwitch(world, 14);
    // The login cards run only for a switch that started after the player's server opened.
    addEventSwitch(world, 26);
    world["state"]["switches"]["rows"].back()["start"] = 1690000000 + 86400;
    addEventSwitch(world, 75, "72|0|0");
    world["state"]["switches"]["rows"].back()["startBefore"] = 86400;
    addEventSwitch(world, 108);
    // The shopping festival's notice: a festival that started on 5 March 2026 at 8:00 (UTC).
    addEventSwitch(world, 15);
    world["state"]["switches"]["rows"].back()["start"] = 1772697600;
    // The anniversary double-reward notice: its dates and offers, and a red dot until it is opened that day.
    addEventSwitch(world, 94);
    world["state"]["switches"]["rows"].back()["start"] = 1797724800;  // 20 December 2026
    // The anniversary gift (its first form, a Nagato blueprint), the arena
    // double in its anniversary form and the campaign's reward double of
    // coins and experience (title 3).
    addEventSwitch(world, 101, "1|1101");
    addEventSwitch(world, 90, "1");
    addEventSwitch(world, 40, "0|0|0|0|0|1|1|0|0|0|3");
    // The festival events: Valentine's Day, seize the beach, hero paean, the
    // trade fleet and the dragon-boat race.
    for (int id : {30, 68, 71, 88, 123}) addEventSwitch(world, id);
    addEventSeasonalWorld(world);
}

void addEventGiftRules(Rules& rules) {
    rules.on<msg::DceOnearmedBanditDataRequest>(
        [](const msg::DceOnearmedBanditDataRequest&, Exchange& ex) { ex.reply(banditData(ex)); });
    rules.on<msg::DceOnearmedBanditRequest>([](const msg::DceOnearmedBanditRequest& q, Exchange& ex) {
        msg::DseOnearmedBanditRequest r;
        bool free = false;
        r.set_result(banditSpin(ex, q.type() == 1 ? 1 : 0, *r.mutable_droplist(), free) ? 0 : 4);
        r.set_isfree(free);
        if (r.result() == 0) grantDrops(ex, r.droplist());
        ex.reply(r);
    });
    rules.on<msg::DceOnearmedBanditTen>([](const msg::DceOnearmedBanditTen&, Exchange& ex) {
        msg::DseOnearmedBanditTen r;
        if (!giftSpend(ex, kGiftPremiumPrice)) {
            r.add_result(4);
            ex.reply(r);
            return;
        }
        auto& e = giftEvent(ex, "onearmedbandit");
        for (int i = 0; i < 10; ++i) {
            const long long n = jsonInt(e["spins"]);
            e["spins"] = n + 1;
            r.add_result(0);
            giftPrize(*r.add_droplist(), n);
        }
        e["score"] = jsonInt(e["score"]) + 10;
        msg::DropList won;
        for (const auto& l : r.droplist()) won.mutable_droplist()->MergeFrom(l.droplist());
        grantDrops(ex, won);
        ex.reply(r);
    });

    rules.on<msg::DceLuckyCatDataRequest>([](const msg::DceLuckyCatDataRequest&, Exchange& ex) {
        msg::DseLuckyCatDataRequest r;
        *r.mutable_data() = catData(ex);
        r.set_isopen(true);
        ex.reply(r);
    });
    rules.on<msg::DceLuckyCatRequest>([](const msg::DceLuckyCatRequest&, Exchange& ex) {
        auto& e = giftEvent(ex, "luckycat");
        msg::DseLuckyCatRequest r;
        const auto before = catData(ex);
        if (before.count() <= 0) {
            r.set_result(1);
        } else if (!giftSpend(ex, before.cost())) {
            r.set_result(2);
        } else {
            // Each spin returns twice its price.
            addToPlayer(ex.state(), "cash", 2 * before.cost());
            pushPlayer(ex);
            e["count"] = before.count() - 1;
            e["lastcash"] = 2 * before.cost();
            r.set_result(0);
        }
        *r.mutable_data() = catData(ex);
        ex.reply(r);
    });

    rules.on<msg::DceLuckyWheelActivityData>([](const msg::DceLuckyWheelActivityData&, Exchange& ex) {
        auto& e = giftEvent(ex, "luckywheel");
        msg::DseLuckyWheelActivityData r;
        r.set_rechargecounttoday("100");
        for (const auto& id : e["drawn"]) r.add_lotterylist(static_cast<int>(jsonInt(id)));
        ex.reply(r);
    });
    rules.on<msg::DceLuckyWheelActivity>([](const msg::DceLuckyWheelActivity& q, Exchange& ex) {
        auto& drawn = giftEvent(ex, "luckywheel")["drawn"];
        if (!drawn.is_array()) drawn = json::array();
        msg::DseLuckyWheelActivity r;
        if (giftHas(drawn, q.type())) {
            r.set_res(1);
        } else {
            drawn.push_back(q.type());
            r.set_res(0);
            giftPrize(*r.mutable_plist(), q.type());
            grantDrops(ex, r.plist());
        }
        ex.reply(r);
    });

    rules.on<msg::DceLoginPokerOpen>([](const msg::DceLoginPokerOpen&, Exchange& ex) {
        auto& e = giftEvent(ex, "flippoker");
        msg::DseLoginPokerOpen r;
        for (const auto& n : e["nums"]) r.add_nums(static_cast<int>(jsonInt(n)));
        // Today is the card after the turned ones, or the one turned today.
        const int turned = e["nums"].is_array() ? static_cast<int>(e["nums"].size()) : 0;
        r.set_today(std::max(1, turned + (e.value("flipped", false) ? 0 : 1)));
        r.set_todayhaspoker(e.value("flipped", false));
        r.set_cangetfinal(e["nums"].is_array() && e["nums"].size() >= 7);
        r.set_hasgetfinal(e.value("final", false));
        ex.reply(r);
    });
    rules.on<msg::DceLoginPokerAction>([](const msg::DceLoginPokerAction&, Exchange& ex) {
        auto& e = giftEvent(ex, "flippoker");
        msg::DseLoginPokerAction r;
        if (e.value("flipped", false)) {
            r.set_sucess(false);
        } else {
            auto& nums = e["nums"];
            if (!nums.is_array()) nums = json::array();
            const int num = static_cast<int>(nums.size() % 9) + 1;
            nums.push_back(num);
            e["flipped"] = true;
            r.set_sucess(true);
            r.set_num(num);
            r.set_cash(num * 10);
            // "Card N: X gems!": the card's gems join the record.
            addToPlayer(ex.state(), "cash", r.cash());
            pushPlayer(ex);
        }
        ex.reply(r);
    });
    rules.on<msg::DceLoginPokerFinal>([](const msg::DceLoginPokerFinal&, Exchange& ex) {
        auto& e = giftEvent(ex, "flippoker");
        msg::DseLoginPokerFinal r;
        const bool ready = e["nums"].is_array() && e["nums"].size() >= 7 && !e.value("final", false);
        r.set_sucess(ready ? 0 : 1);
        if (ready) {
            e["final"] = true;
            r.set_gold(5000);
            addToPlayer(ex.state(), "gold", r.gold());
            pushPlayer(ex);
        }
        ex.reply(r);
    });

    rules.on<msg::DceSuperSupplyOp>([](const msg::DceSuperSupplyOp& q, Exchange& ex) {
        auto r = supplyState(ex);
        r.set_op_type(q.op_type());
        r.set_res(0);
        if (q.op_type() != 0) {
            auto& packs = giftEvent(ex, "supersupply")["packs"];
            json* pack = nullptr;
            for (auto& p : packs)
                if (jsonInt(p["type"]) == q.type()) pack = &p;
            const long long day = q.reward_id();
            if (!pack) {
                r.set_res(1);  // the pack is not bought
            } else if (day < 1 || day > jsonInt((*pack)["today"])) {
                r.set_res(2);  // the day has not come
            } else if (giftHas((*pack)["got"], day)) {
                r.set_res(3);  // claimed already
            } else if (day == 20 && (q.param() < 1 || q.param() > 3)) {
                r.set_res(4);  // the final day needs a choice
            } else {
                (*pack)["got"].push_back(day);
                // The day's gift of the pack's column; the final day's the line chosen.
                for (const auto& row : kSuperSupplyRows) {
                    if (row.day != day) continue;
                    auto gift = giftDrops(q.type() == 1 ? row.gift1 : row.gift0);
                    if (day == 20) {
                        msg::DropList chosen;
                        if (q.param() <= gift.droplist_size()) *chosen.add_droplist() = gift.droplist(q.param() - 1);
                        gift = chosen;
                    }
                    grantDrops(ex, gift);
                }
            }
            if (r.res() == 0) {
                const auto after = supplyState(ex);
                r.clear_items();
                for (const auto& it : after.items()) *r.add_items() = it;
            }
        }
        ex.reply(r);
    });

    rules.on<msg::DceXmasSpecialGift>([](const msg::DceXmasSpecialGift& q, Exchange& ex) {
        if (q.opcode() == 2) {
            const std::string id = std::to_string(q.id());
            const json::json_pointer at("/events/xmasspecialgift/taken/" + id);
            const long long before = ex.state().contains(at) ? jsonInt(ex.state().at(at)) : 0;
            // A gift the table lacks, one taken its times already, or one whose
            // score or recharge is not reached, is refused (2) and nothing is counted.
            const auto* row = eventRow(kXmasSpecialGifts, q.id());
            if (row == nullptr || before >= row->times || kXmasScore < row->score ||
                (row->charge != 0 && row->charge != kXmasRecharged)) {
                msg::DseXmasSpecialGift refused;
                refused.set_opcode(2);
                refused.set_ret(2);
                return ex.reply(refused);
            }
            auto& taken = giftEvent(ex, "xmasspecialgift")["taken"];
            if (!taken.is_object()) taken = json::object();
            taken[id] = before + 1;
            auto r = xmasState(ex, 2);
            *r.mutable_reward() = giftDrops(row->gift);
            grantDrops(ex, r.reward());
            ex.reply(r);
            // The update of the event's state follows a claim: the client
            // takes the gifts' claim counts from it, not from the claim's
            // answer.
            ex.reply(xmasState(ex, 3));
            return;
        }
        ex.reply(xmasState(ex, q.opcode() == 3 ? 3 : 1));
    });
    addFestivalRules(rules);
    addEventSeasonalRules(rules);
}

}  // namespace kh::devserver::world
