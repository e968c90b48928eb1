// The seasonal events of the standard world: the Christmas tree and
// treasure (switches 18 and 19), the tower event (46, from level 30), the
// alloy activity's rewards and the bag's pick-one pack (item 2201, the
// tree's first score reward; its choices are the rows of gift 5201). Prizes
// go into the account, and the bag and player record follow the reply. The Christmas state lives under
// state["events"]["christmas"], the tower event's under ["tower"], the
// alloy activity's under ["alloyActivity"]; costs and prizes are fixed.

#include <algorithm>
#include <memory>

#include "EventPrizeRows.h"
#include "StateKit.h"
#include "WorldParts.h"
#include "bag.pb.h"
#include "festival.pb.h"
#include "world.pb.h"

namespace kh::devserver::world {

namespace {

using nlohmann::json;

constexpr int kWishPrice = 50;                       // gems per paid wish
constexpr int kWishScore = 10;                       // tree score per wish
// The tree's score rewards: kTreeRewards (EventPrizeRows.h).
constexpr int kMines = 3, kDigsPerMine = 5;
constexpr int kDropItem = 1, kDropGold = 3;
// The pick-one pack, the first score reward of the tree.
constexpr int kChoicePack = 2201;
// The pack's choices, by position: {item, count} (gift 5201 of the item table).
constexpr int kChoicePackRows[][2] = {{1004, 5}, {1005, 2}, {1010, 3}};
constexpr int kTowerTimes = 3;

json& seasonal(Exchange& ex, const char* name) {
    auto& e = ex.state()["events"][name];
    if (!e.is_object()) e = json::object();
    return e;
}

json& christmas(Exchange& ex) {
    auto& c = seasonal(ex, "christmas");
    if (!c.contains("taken")) c["taken"] = json::array({false, false, false});
    if (!c.contains("found")) c["found"] = json::array({0, 0, 0});
    if (!c.contains("left")) c["left"] = json::array({kDigsPerMine, kDigsPerMine, kDigsPerMine});
    return c;
}

// The fixed prizes, given in turn: a speed-up, gold, a repair kit; each goes
// into the account (the bag or the gold) as it is listed.
void seasonalGive(Exchange& ex, msg::DropList& list, int type, int id, int count) {
    auto* d = list.add_droplist();
    d->set_type(type), d->set_id(id), d->set_count(count);
    if (type == kDropItem) addBagItem(ex.state(), id, count);
    if (type == kDropGold) addToPlayer(ex.state(), "gold", count);
}
void seasonalPrize(Exchange& ex, msg::DropList& list, long long n) {
    switch (n % 3) {
        case 0: seasonalGive(ex, list, kDropItem, 1004, 1); break;
        case 1: seasonalGive(ex, list, kDropGold, 0, 1000); break;
        default: seasonalGive(ex, list, kDropItem, 1010, 1); break;
    }
}
// After a reply that gave prizes: the bag and the player record as they are now.
void seasonalPushGains(Exchange& ex) {
    ex.reply(bagList(ex.state()));
    pushPlayer(ex);
}

template <class M>
void treeState(Exchange& ex, M& r) {
    auto& c = christmas(ex);
    r.set_canfree(!c.value("freeUsed", false));
    r.set_lastfree(0);
    r.set_diamond(c.value("score", 0));
}

void wish(const msg::DceChritmasLotteryStart& q, Exchange& ex) {
    auto& c = christmas(ex);
    msg::DseChritmasLotteryStart r;
    const int n = q.lotterytype() == 2 ? 10 : 1;
    const bool free = n == 1 && !c.value("freeUsed", false);
    const int price = free ? 0 : kWishPrice * n;
    if (price > 0 && playerFigure(ex.state(), "cash") < price) {
        r.set_result(1);
        treeState(ex, r);
        return ex.reply(r);
    }
    if (price > 0) spendGems(ex, price);
    if (free) c["freeUsed"] = true;
    c["score"] = c.value("score", 0) + kWishScore * n;
    for (int i = 0; i < n; ++i) {
        const long long k = c.value("wishes", 0LL);
        c["wishes"] = k + 1;
        seasonalPrize(ex, *r.mutable_droplist(), k);
    }
    r.set_result(0);
    treeState(ex, r);
    ex.reply(r);
    seasonalPushGains(ex);
}

void treeExchange(const msg::DceChristmasScroeExchange& q, Exchange& ex) {
    auto& c = christmas(ex);
    msg::DseChristmasScroeExchange r;
    const int k = q.type();
    const int score = c.value("score", 0);
    const bool known = k >= 1 && k <= static_cast<int>(std::size(kTreeRewards));
    if (known && !c["taken"][k - 1].get<bool>() && score >= kTreeRewards[k - 1].need) {
        const auto& reward = kTreeRewards[k - 1];
        c["taken"][k - 1] = true;
        c["score"] = score - reward.need;
        seasonalGive(ex, *r.mutable_droplist(), reward.type, reward.item, reward.count);
        r.set_result(true);
    } else {
        r.set_result(false);
    }
    r.set_score(c.value("score", 0));
    for (const auto& t : c["taken"]) r.add_exchanged(t.get<bool>());
    ex.reply(r);
    if (r.result()) seasonalPushGains(ex);
}

void mines(Exchange& ex) {
    auto& c = christmas(ex);
    msg::DseChristmasMineral r;
    for (const auto& f : c["found"]) r.add_mineralcount(f.get<int>());
    for (const auto& l : c["left"]) r.add_surpluscount(l.get<int>());
    ex.reply(r);
}

// 0 a dig; 7 a mine with nothing left; 8 a mine that is not there or has fewer digs left.
void dig(const msg::DceChristmasMineralStart& q, Exchange& ex) {
    auto& c = christmas(ex);
    msg::DseChristmasMineralStart r;
    const int k = q.type(), n = std::max(1, q.number());
    if (k < 1 || k > kMines) {
        r.set_result(8);
    } else if (c["left"][k - 1].get<int>() == 0) {
        r.set_result(7);
    } else if (c["left"][k - 1].get<int>() < n) {
        r.set_result(8);
    } else {
        c["left"][k - 1] = c["left"][k - 1].get<int>() - n;
        c["found"][k - 1] = c["found"][k - 1].get<int>() + n;
        for (int i = 0; i < n; ++i) seasonalPrize(ex, *r.mutable_droplist(), k + i);
        r.set_result(0);
    }
    ex.reply(r);
    if (r.result() == 0) seasonalPushGains(ex);
}

template <class M>
void towerState(Exchange& ex, M& r) {
    auto& t = seasonal(ex, "tower");
    r.set_remaintimes(t.value("remaintimes", kTowerTimes));
    r.set_finishednum(t.value("finishednum", 0));
}

void towerHandle(Exchange& ex) {
    auto& t = seasonal(ex, "tower");
    msg::DseStageTowerAcityHandle r;
    const int left = t.value("remaintimes", kTowerTimes);
    if (left <= 0) {
        r.set_res(1);
    } else {
        t["remaintimes"] = left - 1;
        t["finishednum"] = t.value("finishednum", 0) + 1;
        r.set_res(0);
    }
    towerState(ex, r);
    ex.reply(r);
}

// The normal reward and three extra rewards: 0 not reached, 1 ready, 2 taken.
json& alloyActivity(Exchange& ex) {
    auto& a = seasonal(ex, "alloyActivity");
    if (!a.contains("normal")) a["normal"] = 1;
    if (!a.contains("extra")) a["extra"] = json::array({1, 0, 0});
    return a;
}

void alloyOpt(const msg::DceAlloyActivityOpt& q, Exchange& ex) {
    auto& a = alloyActivity(ex);
    msg::DseAlloyActivityOpt r;
    r.set_cmd(q.cmd());
    if (q.has_param1()) r.set_param1(q.param1());
    int res = 0;
    if (q.cmd() == 1 || q.cmd() == 2) {
        json* slot = nullptr;
        if (q.cmd() == 1) slot = &a["normal"];
        else if (q.param1() >= 1 && q.param1() <= static_cast<int>(a["extra"].size())) slot = &a["extra"][q.param1() - 1];
        if (slot && slot->get<int>() == 1) {
            *slot = 2;
            seasonalPrize(ex, *r.mutable_drop(), q.cmd() + q.param1());
        } else {
            res = 1;
        }
    } else if (q.cmd() != 0) {
        res = 2;
    }
    r.set_res(res);
    r.set_recharge(300);
    r.set_normalreward(a["normal"].get<int>());
    for (const auto& e : a["extra"]) r.add_externreward(e.get<int>());
    ex.reply(r);
    if (r.drop().droplist_size() > 0) seasonalPushGains(ex);
}

}  // namespace

void addEventSeasonalWorld(json& world) {
    addEventSwitch(world, 18);
    addEventSwitch(world, 19);
    addEventSwitch(world, 46, "30");
}

void addEventSeasonalRules(Rules& rules) {
    rules.on<msg::DceChritmasLottery>([](const msg::DceChritmasLottery&, Exchange& ex) {
        msg::DseChritmasLottery r;
        treeState(ex, r);
        r.set_isstart(true);
        for (const auto& t : christmas(ex)["taken"]) r.add_exchanged(t.get<bool>());
        ex.reply(r);
    });
    rules.on<msg::DceChritmasLotteryStart>(wish);
    rules.on<msg::DceChristmasScroeExchange>(treeExchange);
    rules.on<msg::DceChristmasMineral>([](const msg::DceChristmasMineral&, Exchange& ex) { mines(ex); });
    rules.on<msg::DceChristmasMineralStart>(dig);
    rules.on<msg::DceStageTowerAcityData>([](const msg::DceStageTowerAcityData&, Exchange& ex) {
        msg::DseStageTowerAcityData r;
        r.set_res(0);
        towerState(ex, r);
        ex.reply(r);
    });
    rules.on<msg::DceStageTowerAcityHandle>([](const msg::DceStageTowerAcityHandle&, Exchange& ex) { towerHandle(ex); });
    rules.on<msg::DceAlloyActivityOpt>(alloyOpt);
}

// The pick-one pack: its choice by position (param1) goes into the bag and
// the reply carries no drops, as for a choice made on a screen; any other
// item is the bag's.
bool usePickOnePack(const msg::DceUseProp& q, Exchange& ex) {
    if (q.id() != kChoicePack) return false;
    msg::DseUseProp r;
    r.set_id(q.id());
    const int at = q.param1();
    if (bagHeld(ex.state(), kChoicePack) < 1) {
        r.set_res(1);
    } else if (at < 1 || at > static_cast<int>(std::size(kChoicePackRows))) {
        r.set_res(2);
    } else {
        addBagItem(ex.state(), kChoicePack, -1);
        addBagItem(ex.state(), kChoicePackRows[at - 1][0], kChoicePackRows[at - 1][1]);
        r.set_res(0);
    }
    ex.reply(r);
    if (r.res() == 0) ex.reply(bagList(ex.state()));
    return true;
}

}  // namespace kh::devserver::world
