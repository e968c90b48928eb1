// The side modes' smaller operations on the account: the oil field (its
// state, ranking, resets, purchases and sweeps), the stage tower (its state,
// enemies, sweep, purchases and line-up), the armada (its state and its
// challenges, armadaBattle), the ocean
// cruise (its islands, dispatches, hauls and achievements), the quiz's list
// and ranking, the campaign's day goals, the plot encounter board (its
// attempts, rolls, moves, enemies and sweeps) and the gold islands' search,
// guards and invitations. The oil field's and the stage tower's battles
// (oilFieldBattle, stageTowerBattle) and the board's fleet are the
// line-up's own fights (BattleReport.h).
// Each answers from the account's state and keeps what it changed; a day's
// counts start again each server day.

#include <algorithm>
#include <string>
#include <vector>

#include "BattleReport.h"
#include "CampaignRows.h"
#include "ModeFleetRows.h"
#include "StateKit.h"
#include "WorldParts.h"
#include "bag.pb.h"
#include "battle.pb.h"
#include "festival.pb.h"
#include "fleet.pb.h"
#include "login.pb.h"
#include "lottery.pb.h"
#include "social.pb.h"
#include "world.pb.h"

namespace kh::devserver::world {

namespace {

using nlohmann::json;

// ---- the oil field ----

// The attempts and resets of a day (two of each) and what the purchases
// cost: another battle 20 gems, another reset 50, a sweep finished at once
// 10; two purchases of each a day. A sweep clears a stage every 18 seconds.
constexpr int kGuardDaily = 2, kGuardBuysADay = 2;
constexpr long long kGuardBattleGems = 20, kGuardResetGems = 50, kGuardFinishGems = 10;
constexpr long long kGuardStageSeconds = 18;

json& guardRecord(Exchange& ex) {
    auto& g = ex.state()["guard"]["data"];
    startDay(g, ex, {"changecnt", "buychangecnt", "costbuychangecnt", "resetcount", "buyresetcount"});
    return g;
}

msg::DseEnterGuard guardData(Exchange& ex) {
    auto& g = guardRecord(ex);
    auto d = fromJson<msg::DseEnterGuard>(g);
    // A sweep whose time has run out has cleared its stages.
    if (d.sweeptime() > 0 && ex.now() >= d.sweeptime() + (d.sweepend() - d.sweepstart() + 1) * kGuardStageSeconds) {
        d.set_curstage(d.sweepend());
        d.set_sweepstart(0), d.set_sweepend(0), d.set_sweeptime(0);
        keepDayRecord(g, d);
    }
    return d;
}

void keepGuard(Exchange& ex, const msg::DseEnterGuard& d) { keepDayRecord(ex.state()["guard"]["data"], d); }

bool guardSweeping(const msg::DseEnterGuard& d) { return d.sweeptime() > 0; }

void addGuardRules(Rules& rules) {
    rules.on<msg::DceEnterGuard>([](const msg::DceEnterGuard&, Exchange& ex) { ex.reply(guardData(ex)); });
    rules.on<msg::DceGetGuardRank>([](const msg::DceGetGuardRank&, Exchange& ex) {
        msg::DseGetGuardRank r;
        r.set_rank(static_cast<int>(stateInt(ex.state(), "/guard/rank", 0)));
        ex.reply(r);
    });
    // A reset puts the run back before its first stage: 1 none left today, 4 a sweep runs.
    rules.on<msg::DceResetGuard>([](const msg::DceResetGuard&, Exchange& ex) {
        auto d = guardData(ex);
        msg::DseResetGuard r;
        if (guardSweeping(d)) r.set_res(4);
        else if (kGuardDaily + d.buyresetcount() - d.resetcount() <= 0) r.set_res(1);
        ex.reply(r);
        if (r.res() != 0) return;
        d.set_curstage(0);
        d.set_resetcount(d.resetcount() + 1);
        keepGuard(ex, d);
        ex.reply(d);
    });
    // A purchase: 1 another battle, 2 another reset, 3 the running sweep
    // finished at once. Refused: 2 too few gems, 3 none left to buy today, 4
    // a sweep runs, 5 nothing to buy (the battles are all there, no sweep runs).
    rules.on<msg::DceBuyGuard>([](const msg::DceBuyGuard& q, Exchange& ex) {
        auto d = guardData(ex);
        msg::DseBuyGuard r;
        r.set_type(q.type());
        long long price = 0;
        if (q.type() == 1) {
            price = kGuardBattleGems;
            if (guardSweeping(d)) r.set_res(4);
            else if (kGuardDaily + d.buychangecnt() - d.changecnt() - d.costbuychangecnt() >= kGuardDaily) r.set_res(5);
            else if (d.buychangecnt() >= kGuardBuysADay) r.set_res(3);
        } else if (q.type() == 2) {
            price = kGuardResetGems;
            if (guardSweeping(d)) r.set_res(4);
            else if (d.buyresetcount() >= kGuardBuysADay) r.set_res(3);
        } else if (q.type() == 3) {
            price = kGuardFinishGems;
            if (!guardSweeping(d)) r.set_res(5);
        } else {
            r.set_res(5);
        }
        if (r.res() == 0 && playerFigure(ex.state(), "cash") < price) r.set_res(2);
        if (r.res() != 0) return ex.reply(r);
        spendGems(ex, price);
        if (q.type() == 1) d.set_buychangecnt(d.buychangecnt() + 1);
        if (q.type() == 2) d.set_buyresetcount(d.buyresetcount() + 1);
        if (q.type() == 3) {
            d.set_curstage(d.sweepend());
            d.set_sweepstart(0), d.set_sweepend(0), d.set_sweeptime(0);
        }
        keepGuard(ex, d);
        pushPlayer(ex);
        ex.reply(r);
        ex.reply(d);
    });
    // A sweep from the stage after the current one up to `endID` (at most
    // the best stage) starts now; the end stage 0 (the client's "the sweep
    // is over") closes a sweep whose time has run out. 1 for any other.
    rules.on<msg::DceGuardStage>([](const msg::DceGuardStage& q, Exchange& ex) {
        auto d = guardData(ex);
        msg::DseGuardStage r;
        r.set_endid(q.endid());
        r.set_sweep(q.sweep());
        if (q.sweep()) {
            if (guardSweeping(d) || q.endid() > d.maxstage() || q.endid() < d.curstage() + 1) {
                r.set_res(1);
                return ex.reply(r);
            }
            d.set_sweepstart(d.curstage() + 1);
            d.set_sweepend(q.endid());
            d.set_sweeptime(static_cast<int>(ex.now()));
            keepGuard(ex, d);
        }
        ex.reply(r);
        ex.reply(d);
    });
}

}  // namespace

// The oil field: a battle is on the stage after the current one, the
// line-up against the stage's boss (defenceStageData.txt); it uses one of
// the day's battles (two, those bought, less those used), won or lost, and a
// won one reaches the stage and pays its gold (defenceStageRewardData.txt).
// Refused (1): no battle left, or a stage past the table's last.
void oilFieldBattle(Exchange& ex) {
    constexpr int kOilRefused = 1;
    auto d = guardData(ex);
    const int stage = d.curstage() + 1;
    const auto boss = fleetOfRow(oilFieldStageRows(), stage);
    const int left = kGuardDaily + d.buychangecnt() - d.changecnt() - d.costbuychangecnt();
    if (left <= 0 || boss.empty()) {
        msg::DseBattleStart refused;
        refused.set_type(kBattleOilField);
        refused.set_result(kOilRefused);
        return ex.reply(refused);
    }
    BattlePay pay;
    pay.gold = oilFieldStageGold(stage);
    const auto fight = fightOf(ex, {std::to_string(stage), "", boss}, pay);
    if (fight.start.result() != 0) return ex.reply(fight.start);
    d.set_changecnt(d.changecnt() + 1);
    if (fight.start.star() > 0) {
        d.set_curstage(stage);
        d.set_maxstage(std::max(d.maxstage(), stage));
    }
    keepGuard(ex, d);
    sendFight(ex, fight, pay);
}

namespace {

// ---- the stage tower ----

// A sweep's haul a stage (5000 gold, a speed-up and 200 oil), a box's (800 gold);
// a revival 50 gems, a buff the gems of its row, a treasure box the gems
// of its box row.
constexpr long long kTowerStageGold = 5000, kTowerBoxGold = 800;
constexpr int kTowerStageItem = 1004;
constexpr int kTowerStageOil = 200;
constexpr long long kTowerReviveGems = 50;

// The gems of a stage's `time`-th box (-1 where the table prices none).
long long towerBoxGems(int time, int stage) {
    for (const auto& row : kTowerBoxPrices)
        if (row.time == time && stage >= 1 && stage <= static_cast<int>(row.byStage.size()))
            return row.byStage[static_cast<std::size_t>(stage - 1)];
    return -1;
}

// The stage whose boxes a purchase opens: the one it names (a purchase
// from the sweep's result), else the first on the treasure list, the odd
// stages with boxes left; 0 for none.
int towerBoxStage(const msg::DseStageTowerData& d, int named) {
    if (named > 0) return named;
    for (int i = 1; i <= d.stagelist_size(); i += 2)
        if (d.stagelist(i - 1).boxtimes() > d.stagelist(i - 1).openboxtimes()) return i;
    return 0;
}

// The gems of the buff `id`; -1 for a buff the tower does not have.
long long towerBuffGems(int id) {
    for (const auto& b : kTowerBuffs)
        if (b.id == id) return b.cost;
    return -1;
}

json& towerRecord(Exchange& ex) {
    auto& t = ex.state()["pve"]["tower"];
    startDay(t["data"], ex, {"challenged"});
    return t;
}

msg::DseStageTowerData towerData(Exchange& ex) {
    auto& t = towerRecord(ex);
    auto d = fromJson<msg::DseStageTowerData>(t["data"]);
    d.set_canchallengetime(static_cast<int>(std::max<long long>(0, 3 - jsonInt(t["data"].value("challenged", json(0))))));
    return d;
}

void gold(msg::DropList& list, long long count) {
    auto* d = list.add_droplist();
    d->set_type(3), d->set_id(0), d->set_count(static_cast<int>(count));
}

void addTowerRules(Rules& rules) {
    rules.on<msg::DceEnterStageTower>([](const msg::DceEnterStageTower&, Exchange& ex) {
        ex.reply(towerData(ex));
        msg::DseEnterStageTower r;
        r.set_result(0);
        ex.reply(r);
    });
    // The enemies of the next stage; 1 with no challenge left today.
    rules.on<msg::DceFindEnemyForStageTower>([](const msg::DceFindEnemyForStageTower&, Exchange& ex) {
        const auto d = towerData(ex);
        msg::DseFindEnemyForStageTower r;
        if (d.canchallengetime() <= 0) {
            r.set_res(1);
            return ex.reply(r);
        }
        // Each shown at the power of its fleet, the fleet of its level it fights with.
        for (const auto& e : towerRecord(ex)["enemies"]) {
            auto* enemy = r.add_enemylist();
            *enemy = fromJson<msg::EnemyInfo>(e);
            enemy->set_power(static_cast<int>(powerOfLevel(enemy->level())));
        }
        r.set_nowstagepos(d.finishedstage() + 1);
        ex.reply(r);
    });
    // A sweep clears the stages after those finished up to the best swept
    // stage, each with its haul, and the free boxes on the way; 1 with none to sweep.
    rules.on<msg::DceStageTowerSweep>([](const msg::DceStageTowerSweep&, Exchange& ex) {
        auto d = towerData(ex);
        msg::DseStageTowerSweep r;
        if (d.sweepmaxstage() <= d.finishedstage()) {
            r.set_res(1);
            return ex.reply(r);
        }
        for (int stage = d.finishedstage() + 1; stage <= d.sweepmaxstage(); ++stage) {
            gold(*r.mutable_stagelist(), kTowerStageGold);
            auto* i = r.mutable_stagelist()->add_droplist();
            i->set_type(1), i->set_id(kTowerStageItem), i->set_count(1);
            auto* oil = r.mutable_stagelist()->add_droplist();
            oil->set_type(14), oil->set_id(0), oil->set_count(kTowerStageOil);
        }
        for (int box = 0; box < d.remainfreeboxnum(); ++box) gold(*r.mutable_freeboxlist(), kTowerBoxGold);
        d.set_finishedstage(d.sweepmaxstage());
        d.set_remainfreeboxnum(0);
        keepDayRecord(towerRecord(ex)["data"], d, {"challenged"});
        msg::DropList all = r.stagelist();
        all.MergeFrom(r.freeboxlist());
        grantDrops(ex, all);
        r.set_res(0);
        ex.reply(r);
        // The tower data follows, at the stage the sweep reached.
        ex.reply(d);
    });
    // A purchase in the tower: 1 and 6 treasure boxes (`boxnum`, one at
    // least) of a stage (towerBoxStage), each for the gems its box row
    // gives that opening at that stage and with its gold; 2-4 a buff the
    // stage `stagenum` offers (`buffindex`, for the gems of its row), once a
    // stage; 5 the fleet revived. 1 an unknown purchase, boxes beyond those
    // the stage has left, a buff the stage does not offer or one bought
    // there already, 2 too few gems.
    rules.on<msg::DceStageTowerPurchaseAndResurr>([](const msg::DceStageTowerPurchaseAndResurr& q, Exchange& ex) {
        auto d = towerData(ex);
        msg::DseStageTowerPurchaseAndResurr r;
        r.set_type(q.type());
        r.set_batbuy(q.batbuy());
        const int boxes = std::max(1, q.boxnum());
        const bool buff = q.type() >= 2 && q.type() <= 4;
        msg::StageTowerSceneData* stage =
            q.stagenum() >= 1 && q.stagenum() <= d.stagelist_size() ? d.mutable_stagelist(q.stagenum() - 1) : nullptr;
        const bool offered = stage != nullptr && !stage->hadbuy() &&
                             std::find(stage->randbuffindexlist().begin(), stage->randbuffindexlist().end(), q.buffindex()) !=
                                 stage->randbuffindexlist().end();
        long long price = 0;
        msg::StageTowerSceneData* boxStage = nullptr;
        if (q.type() == 1 || q.type() == 6) {
            const int at = towerBoxStage(d, q.stagenum());
            boxStage = at >= 1 && at <= d.stagelist_size() && at % 2 == 1 ? d.mutable_stagelist(at - 1) : nullptr;
            price = boxStage != nullptr && boxStage->boxtimes() - boxStage->openboxtimes() >= boxes ? 0 : -1;
            for (int b = 1; price >= 0 && b <= boxes; ++b) {
                const long long gems = towerBoxGems(boxStage->openboxtimes() + b, at);
                price = gems < 0 ? -1 : price + gems;
            }
        } else if (buff) price = offered ? towerBuffGems(q.buffindex()) : -1;
        else if (q.type() == 5) price = kTowerReviveGems;
        else price = -1;
        if (price < 0) r.set_res(1);
        else if (playerFigure(ex.state(), "cash") < price) r.set_res(2);
        if (r.res() != 0) return ex.reply(r);
        spendGems(ex, price);
        pushPlayer(ex);
        if (q.type() == 1 || q.type() == 6) {
            for (int b = 0; b < boxes; ++b) gold(*r.mutable_list(), kTowerBoxGold);
            boxStage->set_openboxtimes(boxStage->openboxtimes() + boxes);
            d.set_openboxtimes(d.openboxtimes() + boxes);
            grantDrops(ex, r.list());
        } else if (buff) {
            stage->set_hadbuy(true);
            d.set_hasbuybuff(true);
        }
        keepDayRecord(towerRecord(ex)["data"], d, {"challenged"});
        ex.reply(r);
        // The tower data follows, with the boxes opened or the buff bought.
        ex.reply(towerData(ex));
    });
    // The tower's own line-up, with the fleet's formations.
    rules.on<msg::DceGetTacticForStageTower>([](const msg::DceGetTacticForStageTower&, Exchange& ex) {
        msg::DseGetTacticForStageTower r;
        *r.mutable_tactic() = fromJson<msg::TacticInfo>(towerRecord(ex)["tactic"]);
        r.mutable_tactic()->set_uid(ex.uid());
        const auto formations = kept<msg::DseShipFormationInfo>(ex.state(), "fleet", "formations");
        *r.mutable_data() = formations.data();
        r.set_starlevel(formations.starlevel());
        r.set_selectformation(formations.selectformation());
        ex.reply(r);
    });
    // The tower's line-up stored: the ships named in their places ("0" an
    // empty place), the first eight the line, the ninth and tenth its
    // reserve; 1 for a ship the account does not hold.
    rules.on<msg::DceSetTacticForStageTower>([](const msg::DceSetTacticForStageTower& q, Exchange& ex) {
        const auto ships = kept<msg::DseShipList>(ex.state(), "fleet", "ships");
        msg::DseSetTacticForStageTower r;
        msg::TacticInfo tactic;
        tactic.set_uid(ex.uid());
        for (int i = 0; i < q.shipids_size(); ++i) {
            const auto& id = q.shipids(i);
            auto* b = i < 8 ? tactic.add_shiplist() : tactic.add_reserveshiplist();
            b->set_id(id);
            if (id == "0" || id.empty()) continue;
            const auto held = std::find_if(ships.shiplist().begin(), ships.shiplist().end(),
                                           [&id](const msg::ShipData& s) { return s.id() == id; });
            if (held == ships.shiplist().end()) {
                r.set_result(1);
                return ex.reply(r);
            }
            b->set_shipid(held->shipid());
            b->set_name(held->name());
            b->set_level(held->level());
            if (tactic.captionid().empty()) tactic.set_captionid(id);
        }
        towerRecord(ex)["tactic"] = toJson(tactic);
        r.set_result(0);
        ex.reply(r);
    });
}

}  // namespace

// A tower battle is on the enemy at the position the start names (from 1),
// fought by the tower's own line-up against the fleet of the enemy's level;
// it uses one of the day's challenges, won or lost, and a won one climbs a
// stage and adds its stars. Refused: 1 for no enemy at that position, 2
// with no challenge left.
void stageTowerBattle(Exchange& ex) {
    constexpr int kTowerNoSuchEnemy = 1, kTowerNoChallengeLeft = 2;
    const auto& q = ex.request<msg::DceBattleStart>();
    auto& t = towerRecord(ex);
    auto d = towerData(ex);
    const auto& enemies = t["enemies"];
    const long long pos = jsonInt(json(q.targetid()), 0);
    msg::DseBattleStart refused;
    refused.set_type(kBattleStageTower);
    refused.set_targetid(q.targetid());
    if (d.canchallengetime() <= 0) {
        refused.set_result(kTowerNoChallengeLeft);
        return ex.reply(refused);
    }
    if (!enemies.is_array() || pos < 1 || pos > static_cast<long long>(enemies.size())) {
        refused.set_result(kTowerNoSuchEnemy);
        return ex.reply(refused);
    }
    const auto enemy = fromJson<msg::EnemyInfo>(enemies[static_cast<std::size_t>(pos - 1)]);
    const auto fight = fightOf(ex, lineUpSide(ex.state(), ex.uid(), fromJson<msg::TacticInfo>(t["tactic"])),
                               playerSide(enemy.uid(), enemy.name(), enemy.level()), {});
    if (fight.start.result() != 0) return ex.reply(fight.start);
    t["data"]["challenged"] = jsonInt(t["data"].value("challenged", json(0))) + 1;
    d.set_canchallengetime(d.canchallengetime() - 1);
    d.set_hadbattle(true);
    if (fight.start.star() > 0) {
        d.set_finishedstage(d.finishedstage() + 1);
        d.set_totalstarnum(d.totalstarnum() + fight.start.star());
    }
    keepDayRecord(t["data"], d, {"challenged"});
    sendFight(ex, fight, {});
    ex.reply(d);
}

namespace {

// ---- the armada and the quiz ----

// The armada comes into port on the weekdays of its table, at its hour, and
// stays until the server day ends. A day gives the table's attempts, the
// first of them free (as many as it names), the others at the gems of the
// price table by their number. A challenge is the line-up against the
// armada's fleet: it always strikes the armada, for damage of ten times the
// line-up's power, and pays the table's gold for it; the damage and gold
// add to the account's totals. Refused: not in port (1), no attempt left
// today (2), too few gems for a paid one (3), each changing nothing.
constexpr int kArmadaNotInPort = 1, kArmadaNoAttempts = 2, kArmadaNoGems = 3;
constexpr long long kArmadaDamagePerPower = 10;
// The armada: six flagships of the NPC table (the client names it "Armada").
constexpr int kArmadaFlagship = 9002;
constexpr int kArmadaRanking = 11;  // the armada ranking's type

// The server day's weekday, 1 Monday to 7 Sunday, and the seconds since its start.
int armadaWeekday(const Exchange& ex) {
    const long long day = (ex.dayStart() + ex.zone() * 3600LL) / 86400;
    return static_cast<int>((day % 7 + 7 + 3) % 7) + 1;
}

bool armadaInPort(const Exchange& ex) {
    const auto& r = armadaRules();
    const bool today = std::find(r.openDays.begin(), r.openDays.end(), armadaWeekday(ex)) != r.openDays.end();
    return today && ex.now() - ex.dayStart() >= r.openHour * 3600LL + r.openMinute * 60LL;
}

json& armadaDay(Exchange& ex) {
    auto& a = ex.state()["pve"]["armada"];
    startDay(a, ex, {"used"});
    return a;
}

long long armadaPrice(int attempt) {
    const auto& prices = armadaAttemptPrices();
    if (attempt <= armadaRules().freeAttempts) return 0;
    return attempt >= 1 && attempt <= static_cast<int>(prices.size()) ? prices[static_cast<std::size_t>(attempt - 1)]
                                                                       : prices.empty() ? 0 : prices.back();
}

// The account's armada as its screen shows it: the attempts and free ones
// left today, the next attempt's gems, the totals and the rank (the days it
// is in port are its card's; a challenge outside them is refused).
msg::DseArmadaData armadaData(Exchange& ex) {
    auto& a = armadaDay(ex);
    auto r = fromJson<msg::DseArmadaData>(a);
    const int used = static_cast<int>(jsonInt(a.value("used", json(0))));
    const auto& rules = armadaRules();
    r.set_canchallengetimes(std::max(0, rules.attempts - used));
    r.set_canfreetimes(std::max(0, rules.freeAttempts - used));
    r.set_usecash(static_cast<int>(used < rules.attempts ? armadaPrice(used + 1) : 0));
    // The commander's place is the armada ranking's, by the damage he dealt.
    r.set_rank(rankingPlace(ex.state(), kArmadaRanking));
    r.set_res(0);
    return r;
}

}  // namespace

void armadaBattle(Exchange& ex) {
    const auto& q = ex.request<msg::DceBattleStart>();
    auto refuse = [&](int code) {
        msg::DseBattleStart r;
        r.set_type(q.type());
        r.set_targetid(q.targetid());
        r.set_result(code);
        ex.reply(r);
    };
    // The day's attempts as they stand; the day's record starts only with a challenge made.
    const json& kept = ex.state()["pve"]["armada"];
    const int used = markedToday(kept, "day", ex) ? static_cast<int>(jsonInt(kept.value("used", json(0)))) : 0;
    const long long price = armadaPrice(used + 1);
    if (!armadaInPort(ex)) return refuse(kArmadaNotInPort);
    if (used >= armadaRules().attempts) return refuse(kArmadaNoAttempts);
    if (playerFigure(ex.state(), "cash") < price) return refuse(kArmadaNoGems);
    const auto& rules = armadaRules();
    const auto mine = lineUpSide(ex);
    const long long damage = kArmadaDamagePerPower * fleetPower(mine);
    const long long counted = rules.damageLimit > 0 ? std::min(damage, rules.damageLimit) : damage;
    BattlePay pay{rules.basicGold + counted * rules.goldRatio / std::max(1LL, rules.goldRatioOver), 0, {}};
    auto fight = fightOf(ex, mine, npcSide({"armada", "", std::vector<int>(6, kArmadaFlagship)}), pay);
    if (fight.start.result() != 0) return ex.reply(fight.start);
    // Every challenge strikes the armada: it is shown won, with its damage and pay.
    fight.start.set_star(std::max(1, fight.start.star()));
    fight.start.set_gold(static_cast<int>(pay.gold));
    fight.start.set_dmg(std::to_string(damage));
    spendGems(ex, price);
    auto& a = armadaDay(ex);
    a["used"] = used + 1;
    a["totaldmgnum"] = std::to_string(jsonInt(a.value("totaldmgnum", json("0"))) + damage);
    a["totalgold"] = std::to_string(jsonInt(a.value("totalgold", json("0"))) + pay.gold);
    sendFight(ex, fight, pay);
}

const ArmadaRules& armadaRules() {
    static const ArmadaRules rules{{1, 3, 5, 6, 7}, 20, 0, 3, 1, 1, 2000000, 5000, 100};
    return rules;
}

const std::vector<int>& armadaAttemptPrices() {
    static const std::vector<int> prices = {0, 10, 20, 40, 60, 80, 100, 150, 200, 300};
    return prices;
}

namespace {

void addArmadaAndQuizRules(Rules& rules) {
    rules.on<msg::DceArmadaData>([](const msg::DceArmadaData&, Exchange& ex) { ex.reply(armadaData(ex)); });
    rules.on<msg::DceQuestionList>([](const msg::DceQuestionList&, Exchange& ex) {
        ex.reply(fromJson<msg::DseQuestionList>(ex.state()["pve"]["quiz"]["list"]));
    });
    // The ranking: the commander's score among the kept rivals', ranked by score.
    rules.on<msg::DceQuestionRank>([](const msg::DceQuestionRank&, Exchange& ex) {
        const auto& quiz = ex.state()["pve"]["quiz"];
        msg::DseQuestionRank r;
        r.set_score(static_cast<int>(jsonInt(quiz.value("score", json(0)))));
        r.set_answernum(static_cast<int>(jsonInt(quiz.value("answered", json(0)))));
        r.set_finishnum(static_cast<int>(jsonInt(quiz["list"].value("finishnum", json(0)))));
        std::vector<msg::RankPlayer> players;
        for (const auto& p : quiz["rivals"]) players.push_back(fromJson<msg::RankPlayer>(p));
        msg::RankPlayer me;
        me.set_uid(ex.uid());
        me.set_name(playerRecord(ex.state()).name());
        me.set_level(playerRecord(ex.state()).level());
        me.set_score(r.score());
        players.push_back(me);
        std::stable_sort(players.begin(), players.end(), [](const auto& a, const auto& b) { return a.score() > b.score(); });
        for (std::size_t i = 0; i < players.size(); ++i) {
            players[i].set_rank(static_cast<int>(i + 1));
            if (players[i].uid() == ex.uid()) r.set_rank(players[i].rank());
            *r.mutable_ranklist()->add_list() = players[i];
        }
        ex.reply(r);
    });
}

// ---- the ocean cruise ----

// A cruise brings what the cruise tables give for its island, its kind and
// hours, and what it sent (a ship's blueprint pieces and its captain's
// pieces, or more of the item sent); an achievement of the cruise table
// (its hours of cruising) gives its row's gift once.
// The island that sends an item of the bag; the others send ships.
constexpr int kItemCruiseIsland = 5;

// The haul of the island's cruise under way or finished, in the three lists
// its island screen shows; empty lists for an idle island.
msg::NOceanCruiseDropList cruiseHaul(const msg::NOceanCruisePortData& p) {
    msg::NOceanCruiseDropList out;
    out.set_portid(p.portid());
    out.mutable_droplist();
    out.mutable_piecelist();
    out.mutable_captainpiecelist();
    if (p.starttime() <= 0 || p.cruiseduration() <= 0) return out;
    const CruiseTypeRow* kind = nullptr;
    for (const auto& t : kCruiseTypes)
        if (t.id == p.cruisetype()) kind = &t;
    if (kind == nullptr) return out;
    const auto at = std::find(kind->hours.begin(), kind->hours.end(), p.cruiseduration());
    if (at == kind->hours.end()) return out;
    const auto i = static_cast<std::size_t>(at - kind->hours.begin());
    const bool senior = kind->id == 2;
    const auto add = [](msg::DropList& list, int type, int id, int count) {
        if (count <= 0) return;
        auto* d = list.add_droplist();
        d->set_type(type), d->set_id(id), d->set_count(count);
    };
    const auto countOf = [&](const CruiseHaulRow& row) {
        const auto& counts = senior ? row.senior : row.normal;
        return i < counts.size() ? counts[i] : 0;
    };
    for (const auto& island : kCruiseIslands)
        if (island.id == p.portid()) *out.mutable_droplist() = giftDrops(senior ? island.dropSenior : island.dropNormal);
    constexpr int kItem = 1, kPaperPiece = 7, kCaptainPiece = 12;
    if (p.portid() == kItemCruiseIsland) {
        for (const auto& row : kCruiseItems)
            if (row.id == p.itemid()) add(*out.mutable_piecelist(), kItem, row.id, countOf(row));
        return out;
    }
    for (const auto& row : kCruiseShips)
        if (row.id == p.itemid()) add(*out.mutable_piecelist(), kPaperPiece, row.piece, countOf(row));
    for (const auto& row : kCruiseCaptains)
        if (row.id == p.captainid()) add(*out.mutable_captainpiecelist(), kCaptainPiece, row.piece, countOf(row));
    return out;
}

msg::DseOceanCruisePortData cruisePorts(Exchange& ex) { return fromJson<msg::DseOceanCruisePortData>(ex.state()["pve"]["cruise"]["ports"]); }
msg::DseOceanCruiseAchievementData cruiseFeats(Exchange& ex) {
    return fromJson<msg::DseOceanCruiseAchievementData>(ex.state()["pve"]["cruise"]["achievements"]);
}

void addCruiseRules(Rules& rules) {
    rules.on<msg::DceOceanCruisePortData>([](const msg::DceOceanCruisePortData&, Exchange& ex) { ex.reply(cruisePorts(ex)); });
    rules.on<msg::DceOceanCruiseAchievementData>(
        [](const msg::DceOceanCruiseAchievementData&, Exchange& ex) { ex.reply(cruiseFeats(ex)); });
    // Cruises sent from the islands held that are idle: each starts now with
    // its duration, kind, item and captain, paid at its kind's cost for its
    // hours; the item island's cruise takes one of the item it sends out of
    // the bag; the islands and the bag follow. Nothing is sent when one of them cannot go:
    // 1 for an island not held or still cruising, 35 for hours its kind does
    // not offer, 36 for a kind above the commander's VIP level, 37 for a cost
    // the commander cannot pay, 38 for a ship, captain or item not held or
    // already at sea, or an item the item island takes no cruise of.
    rules.on<msg::DceOceanCruisePort>([](const msg::DceOceanCruisePort& q, Exchange& ex) {
        auto ports = cruisePorts(ex);
        msg::DseOceanCruisePort r;
        const auto ships = kept<msg::DseShipList>(ex.state(), "fleet", "ships");
        const auto captains = kept<msg::DseCaptainList>(ex.state(), "gear", "captains");
        long long gold = 0, gems = 0;
        int itemSent = 0;
        const auto refuse = [&](int code) {
            r.set_ret(code);
            ex.reply(r);
        };
        if (q.data_size() == 0) return refuse(1);
        for (const auto& c : q.data()) {
            msg::NOceanCruisePortData* p = nullptr;
            for (auto& d : *ports.mutable_datas())
                if (d.portid() == c.portid()) p = &d;
            if (p == nullptr || !p->occupy() || p->starttime() > 0 || c.cruiseduration() <= 0) return refuse(1);
            const CruiseTypeRow* kind = nullptr;
            for (const auto& t : kCruiseTypes)
                if (t.id == c.cruisetype()) kind = &t;
            if (kind == nullptr) return refuse(35);
            const auto at = std::find(kind->hours.begin(), kind->hours.end(), c.cruiseduration());
            if (at == kind->hours.end()) return refuse(35);
            if (playerFigure(ex.state(), "viplevel") < kind->vipLimit) return refuse(36);
            const auto i = static_cast<std::size_t>(at - kind->hours.begin());
            (kind->costType == 4 ? gems : gold) += i < kind->costs.size() ? kind->costs[i] : 0;
            // What sails: an item of the bag from the item island, a ship of
            // the fleet (and a captain held) from the others, none already at sea.
            const auto atSea = [&ports, &c](auto field) {
                for (const auto& d : ports.datas())
                    if (d.portid() != kItemCruiseIsland && d.portid() != c.portid() && d.starttime() > 0 && field(d)) return true;
                return false;
            };
            bool held = false;
            if (c.portid() == kItemCruiseIsland) {
                const bool sails = std::any_of(kCruiseItems.begin(), kCruiseItems.end(),
                                               [&c](const CruiseHaulRow& row) { return row.id == c.itemid(); });
                held = sails && bagHeld(ex.state(), c.itemid()) > 0;
                if (held) itemSent = c.itemid();
            } else {
                for (const auto& s : ships.shiplist()) held = held || s.shipid() == c.itemid();
                held = held && !atSea([&c](const auto& d) { return d.itemid() == c.itemid(); });
                if (c.captainid() > 0) {
                    bool captain = false;
                    for (const auto& k : captains.captainlist()) captain = captain || k.id() == c.captainid();
                    held = held && captain && !atSea([&c](const auto& d) { return d.captainid() == c.captainid(); });
                }
            }
            if (!held) return refuse(38);
            p->set_starttime(static_cast<int>(ex.now()));
            p->set_cruiseduration(c.cruiseduration());
            p->set_cruisetype(c.cruisetype());
            p->set_itemid(c.itemid());
            p->set_captainid(c.captainid());
        }
        if (playerFigure(ex.state(), "gold") < gold || playerFigure(ex.state(), "cash") < gems) return refuse(37);
        addToPlayer(ex.state(), "gold", -gold);
        if (gems > 0) spendGems(ex, gems);
        if (itemSent != 0) addBagItem(ex.state(), itemSent, -1);
        ex.state()["pve"]["cruise"]["ports"] = toJson(ports);
        pushPlayer(ex);
        if (itemSent != 0) ex.reply(bagList(ex.state()));
        // The islands as they sail first, so that the island screen the
        // answer refreshes shows them.
        ex.reply(ports);
        ex.reply(r);
    });
    // An island's rewards: the haul its cruise under way or finished brings.
    rules.on<msg::DceOceanCruiseRefreshReward>([](const msg::DceOceanCruiseRefreshReward& q, Exchange& ex) {
        msg::DseOceanCruiseRefreshReward r;
        r.set_ret(0);
        r.mutable_rewards()->set_portid(q.portid());
        const auto ports = cruisePorts(ex);
        for (const auto& p : ports.datas())
            if (p.portid() == q.portid()) *r.mutable_rewards() = cruiseHaul(p);
        ex.reply(r);
    });
    // The hauls of finished cruises (the island named, or all of them):
    // their gold given, the islands idle again and the hours counted for the
    // achievements; 1 when none has finished.
    rules.on<msg::DceOceanCruiseGetReward>([](const msg::DceOceanCruiseGetReward& q, Exchange& ex) {
        auto ports = cruisePorts(ex);
        auto feats = cruiseFeats(ex);
        msg::DseOceanCruiseGetReward r;
        int collected = 0;
        for (auto& p : *ports.mutable_datas()) {
            if (!q.all() && p.portid() != q.portid()) continue;
            if (p.starttime() <= 0 || ex.now() < p.starttime() + p.cruiseduration() * 3600LL) continue;
            const auto haul = cruiseHaul(p);
            for (const auto* list : {&haul.droplist(), &haul.piecelist(), &haul.captainpiecelist()})
                for (const auto& d : list->droplist()) *r.mutable_rewards()->add_droplist() = d;
            auto& a = *feats.mutable_achievementdata();
            a.set_totalcruisetime(a.totalcruisetime() + p.cruiseduration());
            a.set_weekcruisetime(a.weekcruisetime() + p.cruiseduration());
            p.clear_starttime(), p.clear_cruiseduration(), p.clear_cruisetype(), p.clear_itemid(), p.clear_captainid();
            ++collected;
        }
        r.set_ret(collected > 0 ? 0 : 1);
        if (collected == 0) return ex.reply(r);
        ex.state()["pve"]["cruise"]["ports"] = toJson(ports);
        ex.state()["pve"]["cruise"]["achievements"] = toJson(feats);
        grantDrops(ex, r.rewards());
        // The islands idle again first, so that the island screen the answer
        // refreshes offers the next cruise.
        ex.reply(ports);
        ex.reply(r);
    });
    // An achievement's gift, once its hours are cruised: 1 not reached or
    // no such achievement, 2 taken already.
    rules.on<msg::DceOceanCruiseGetAchievementReward>([](const msg::DceOceanCruiseGetAchievementReward& q, Exchange& ex) {
        auto feats = cruiseFeats(ex);
        msg::DseOceanCruiseGetAchievementReward r;
        const CruiseAchievementRow* row = nullptr;
        for (const auto& a : kCruiseAchievements)
            if (a.id == q.id()) row = &a;
        const auto& got = feats.achievementdata().achievement();
        if (row == nullptr || feats.achievementdata().totalcruisetime() < row->hours) r.set_ret(1);
        else if (std::find(got.begin(), got.end(), q.id()) != got.end()) r.set_ret(2);
        if (r.ret() != 0) return ex.reply(r);
        feats.mutable_achievementdata()->add_achievement(q.id());
        ex.state()["pve"]["cruise"]["achievements"] = toJson(feats);
        *r.mutable_rewards() = giftDrops(row->gift);
        grantDrops(ex, r.rewards());
        ex.reply(r);
        ex.reply(feats);
    });
}

// ---- the campaign's day goals ----

void addDayGoalRules(Rules& rules) {
    rules.on<msg::DceDayLimitFightData>([](const msg::DceDayLimitFightData&, Exchange& ex) {
        ex.reply(fromJson<msg::DseDayLimitFightData>(ex.state()["campaign"]["dayGoals"]));
    });
    // A goal's reward, once it is completed: 1 not completed, 2 received already.
    rules.on<msg::DceGetDayLimitFight>([](const msg::DceGetDayLimitFight& q, Exchange& ex) {
        auto goals = fromJson<msg::DseDayLimitFightData>(ex.state()["campaign"]["dayGoals"]);
        msg::DseGetDayLimitFight r;
        const auto& done = goals.daylimitfight();
        const auto& received = goals.daylimitfight_received();
        if (std::find(done.begin(), done.end(), q.id()) == done.end()) r.set_res(1);
        else if (std::find(received.begin(), received.end(), q.id()) != received.end()) r.set_res(2);
        if (r.res() == 0) {
            goals.add_daylimitfight_received(q.id());
            ex.state()["campaign"]["dayGoals"] = toJson(goals);
        }
        ex.reply(r);
        ex.reply(goals);
        // A goal's reward is the gift its row names.
        if (r.res() == 0)
            for (const auto& g : kLimitWarGoals)
                if (g.id == q.id()) grantDrops(ex, giftDrops(g.gift));
    });
}

// ---- the plot encounter board ----

// Three attempts a day; an entry puts the player on the board's first
// point with three free rolls; a roll gives four steps; the chest of point
// 2 holds 5000 gold once; point 3 is a computer fleet, the NPC fleet of its
// map row (plotInstanceMap.txt: point 3 of plot 1 is a fleet point of NPC
// row 1), which the line-up fights in a battle graded by its stars, a won
// one bringing three tenths of the plot's 1000 experience as the client
// shows it; point 5 a raider, too strong to fight. A sweep of a plot passed
// brings 300 experience and 2000 gold for an attempt.
constexpr int kPlotAttempts = 3, kPlotFreeRolls = 3, kPlotRollSteps = 4;
constexpr long long kPlotChestGold = 5000, kPlotSweepGold = 2000, kPlotSweepExp = 300;
constexpr int kPlotFleetNpc = 1, kPlotStarBattle = 2;
constexpr long long kPlotBattleExp = 300;
// An NPC fleet of the plot NPC table is named by its row plus 50000.
constexpr int kPlotNpcUid = 50000;

EnemyFleet plotFleet() {
    return {std::to_string(kPlotNpcUid + kPlotFleetNpc), "", fleetOfRow(plotNpcRows(), kPlotFleetNpc)};
}

json& plotRecord(Exchange& ex) {
    auto& p = ex.state()["pve"]["plot"];
    startDay(p, ex, {"entered"});
    return p;
}

int plotAttemptsLeft(const json& p) { return static_cast<int>(std::max<long long>(0, kPlotAttempts - jsonInt(p.value("entered", json(0))))); }

msg::DsePlotCopyWarData plotBoard(const json& p) {
    msg::DsePlotCopyWarData d;
    d.set_id(static_cast<int>(jsonInt(p.value("id", json(1)))));
    d.set_nowpos(static_cast<int>(jsonInt(p.value("nowpos", json(1)))));
    d.set_laststeps(static_cast<int>(jsonInt(p.value("steps", json(0)))));
    d.set_lastroll(static_cast<int>(jsonInt(p.value("freeRolls", json(kPlotFreeRolls)))));
    d.set_diarolltimes(0);
    d.set_buffers(0);
    d.set_onetimesbuffer(0);
    auto* chest = d.add_allpoints();
    chest->set_point_id(2), chest->set_event_type(1), chest->set_event_id(1), chest->set_ispass(p.value("chest", false));
    auto* raider = d.add_allpoints();
    raider->set_point_id(5), raider->set_event_type(2), raider->set_event_id(2);
    auto* fleet = d.add_allpoints();
    fleet->set_point_id(3), fleet->set_movenpc(0);
    return d;
}

void addPlotRules(Rules& rules) {
    rules.on<msg::DcePlotCopyWarOpen>([](const msg::DcePlotCopyWarOpen&, Exchange& ex) {
        msg::DsePlotCopyWarOpen r;
        r.set_lasttimes(plotAttemptsLeft(plotRecord(ex)));
        ex.reply(r);
    });
    // An entry takes an attempt and starts the plot on its first point; 1 with none left today.
    rules.on<msg::DcePlotCopyWarEnter>([](const msg::DcePlotCopyWarEnter& q, Exchange& ex) {
        auto& p = plotRecord(ex);
        msg::DsePlotCopyWarEnter r;
        r.set_id(q.id());
        if (plotAttemptsLeft(p) <= 0) {
            r.set_errorcode(1);
            return ex.reply(r);
        }
        p["entered"] = jsonInt(p.value("entered", json(0))) + 1;
        p["id"] = q.id() > 0 ? q.id() : 1;
        p["nowpos"] = 1, p["steps"] = 0, p["freeRolls"] = kPlotFreeRolls, p["chest"] = false;
        ex.reply(plotBoard(p));
        r.set_errorcode(0);
        ex.reply(r);
    });
    // A free roll gives its steps; 1 with no free roll left.
    rules.on<msg::DcePlotCopyWarRollStep>([](const msg::DcePlotCopyWarRollStep&, Exchange& ex) {
        auto& p = plotRecord(ex);
        msg::DsePlotCopyWarRollStep r;
        const long long free = jsonInt(p.value("freeRolls", json(kPlotFreeRolls)));
        if (free <= 0) {
            r.set_errorcode(1);
            return ex.reply(r);
        }
        p["freeRolls"] = free - 1;
        p["steps"] = kPlotRollSteps;
        r.set_lastfree(static_cast<int>(free - 1));
        r.set_nowstep(kPlotRollSteps);
        ex.reply(r);
    });
    // A move onto a point within the steps rolled: the chest's gold (once),
    // the computer fleet's battle; 3 out of reach, 5 the raider's point
    // (too strong: its warning comes first).
    rules.on<msg::DcePlotCopyWarMove>([](const msg::DcePlotCopyWarMove& q, Exchange& ex) {
        auto& p = plotRecord(ex);
        msg::DsePlotCopyWarMove r;
        r.set_pos(q.pos());
        const long long at = jsonInt(p.value("nowpos", json(1))), steps = jsonInt(p.value("steps", json(0)));
        if (q.pos() != 2 && q.pos() != 3) {
            r.set_sucess(3);
            return ex.reply(r);
        }
        if (q.pos() <= at || q.pos() - at > steps) {
            r.set_sucess(3);
            return ex.reply(r);
        }
        p["steps"] = steps - (q.pos() - at);
        p["nowpos"] = q.pos();
        r.set_times(static_cast<int>(jsonInt(p.value("entered", json(0)))));
        bool won = false;
        if (q.pos() == 2) {
            r.set_eventtype(1);
            r.set_eventid(1);
            if (!p.value("chest", false)) {
                p["chest"] = true;
                gold(*r.mutable_drops(), kPlotChestGold);
                grantDrops(ex, r.drops());
            }
        } else {
            // The line-up against the point's fleet: its stars grade the battle.
            const auto fight = duel(lineUpSide(ex), npcSide(plotFleet()));
            r.set_hasbattle(kPlotStarBattle);
            r.set_stars(fight.outcome.stars);
            *r.mutable_attc() = fight.attacker;
            *r.mutable_defs()->mutable_def() = fight.defender;
            *r.mutable_defs()->mutable_battle() = fight.rounds;
            won = fight.outcome.won;
        }
        r.set_sucess(0);
        ex.reply(r);
        ex.reply(plotBoard(p));
        if (won) {
            payBattle(ex, 0, kPlotBattleExp);
            countPlay(ex, Play::PlotBattleWon);
            countPlay(ex, Play::BattleWon);
        }
    });
    // The enemy of a point: the computer fleet of point 3, the raider of point 5; 1 for a point without one.
    rules.on<msg::DcePlotCopyWarBattleInfo>([](const msg::DcePlotCopyWarBattleInfo& q, Exchange& ex) {
        msg::DsePlotCopyWarBattleInfo r;
        r.set_pos(q.pos());
        if (q.pos() == 3) {
            r.set_name("Patrol Squadron");
            r.set_power(static_cast<int>(fleetPower(npcSide(plotFleet()))));
        } else if (q.pos() == 5) {
            r.set_name("Raider");
            r.set_power(99000);
        } else {
            r.set_errorcode(1);
        }
        ex.reply(r);
    });
    // A sweep of the plot takes an attempt and brings its experience and gold; 1 with none left today.
    rules.on<msg::DcePlotCopyWarSweep>([](const msg::DcePlotCopyWarSweep&, Exchange& ex) {
        auto& p = plotRecord(ex);
        msg::DsePlotCopyWarSweep r;
        if (plotAttemptsLeft(p) <= 0) {
            r.set_res(1);
            return ex.reply(r);
        }
        p["entered"] = jsonInt(p.value("entered", json(0))) + 1;
        r.set_exp(static_cast<int>(kPlotSweepExp));
        gold(*r.mutable_droplist(), kPlotSweepGold);
        grantDrops(ex, r.droplist());
        payBattle(ex, 0, kPlotSweepExp);
        r.set_res(0);
        ex.reply(r);
    });
}

// ---- the gold islands ----

// The account's islands: the one held (state["pve"]["goldIsland"]["occupied"],
// 20105 at the start; 0 for none), the one guarded, the invitations sent and
// the guard asked for. A search finds the rival's island without a guard on
// the page after the one held; an occupation is the line-up's fight
// against the island's helper and owner (goldIslandOccupy, PveWorld.cpp).
json& goldIslandRecord(Exchange& ex) {
    auto& g = ex.state()["pve"]["goldIsland"];
    if (!g.is_object()) g = json::object();
    if (!g.contains("occupied")) g["occupied"] = 20105;
    return g;
}

// The rival islands a page holds (goldPage, PveWorld.cpp): 2 with a helper, 4 without.
bool rivalIsland(int island, bool* guarded) {
    const int sea = island / 10000, page = island / 100 % 100, at = island % 100;
    if (sea < 1 || sea > 3 || page < 1 || page > 5 || (at != 2 && at != 4)) return false;
    if (guarded) *guarded = at == 2;
    return true;
}

void addGoldIslandRules(Rules& rules) {
    rules.on<msg::DceGoldIslandSearch>([](const msg::DceGoldIslandSearch&, Exchange& ex) {
        const long long held = jsonInt(goldIslandRecord(ex)["occupied"]);
        const int sea = held > 0 ? static_cast<int>(held / 10000) : 2;
        const int page = held > 0 ? static_cast<int>(held / 100 % 100) % 5 + 1 : 1;
        msg::DseGoldIslandSearch r;
        r.set_islandid(sea * 10000 + page * 100 + 4);
        ex.reply(r);
    });
    // The guild's members who may be invited to guard the island held.
    rules.on<msg::DceGoldIslandInviteMemberlist>([](const msg::DceGoldIslandInviteMemberlist&, Exchange& ex) {
        msg::DseGoldIslandInviteMemberlist r;
        for (const auto& m : goldIslandRecord(ex)["members"]) *r.add_list() = fromJson<msg::GuildMemberData>(m);
        ex.reply(r);
    });
    // An invitation to a member of that list to guard the island held; 1
    // for one not on it, or no island held.
    rules.on<msg::DceGoldIslandInviteHelp>([](const msg::DceGoldIslandInviteHelp& q, Exchange& ex) {
        auto& g = goldIslandRecord(ex);
        msg::DseGoldIslandInviteHelp r;
        r.set_type(q.type());
        bool listed = false;
        for (const auto& m : g["members"]) listed = listed || m.value("uid", "") == q.useid();
        r.set_suecss(listed && jsonInt(g["occupied"]) > 0 ? 0 : 1);
        if (r.suecss() == 0) g["invited"].push_back(q.useid());
        ex.reply(r);
    });
    // The island held kept an hour longer, once; 1 with no island or once done.
    rules.on<msg::DceGoldIslandDelayTime>([](const msg::DceGoldIslandDelayTime&, Exchange& ex) {
        auto& g = goldIslandRecord(ex);
        msg::DseGoldIslandDelayTime r;
        r.set_sucess(jsonInt(g["occupied"]) > 0 && !g.value("delayed", false) ? 0 : 1);
        if (r.sucess() == 0) g["delayed"] = true;
        ex.reply(r);
    });
    // The island held given up (1 for another island); its guard goes with it.
    rules.on<msg::DceGoldIslandCancel>([](const msg::DceGoldIslandCancel& q, Exchange& ex) {
        auto& g = goldIslandRecord(ex);
        msg::DseGoldIslandCancel r;
        r.set_sucess(q.islandid() > 0 && jsonInt(g["occupied"]) == q.islandid() ? 0 : 1);
        if (r.sucess() == 0) {
            g["occupied"] = 0;
            g.erase("guard");
        }
        ex.reply(r);
    });
    // The guarding of another's island given up (1 for one not guarded).
    rules.on<msg::DceGoldIslandCancelHelped>([](const msg::DceGoldIslandCancelHelped& q, Exchange& ex) {
        auto& g = goldIslandRecord(ex);
        msg::DseGoldIslandCancelHelped r;
        r.set_sucess(q.islandid() > 0 && jsonInt(g.value("helpislandid", json(-1)), -1) == q.islandid() ? 0 : 1);
        if (r.sucess() == 0) g["helpislandid"] = -1;
        ex.reply(r);
    });
    // An offer to guard a rival's island without a guard (1 for the island
    // held, one guarded already or no rival's island), kept until its owner answers.
    rules.on<msg::DceGoldIslandApplyHelp>([](const msg::DceGoldIslandApplyHelp& q, Exchange& ex) {
        auto& g = goldIslandRecord(ex);
        msg::DseGoldIslandApplyHelp r;
        bool guarded = true;
        r.set_sucess(jsonInt(g["occupied"]) != q.islandid() && rivalIsland(q.islandid(), &guarded) && !guarded ? 0 : 1);
        if (r.sucess() == 0) g["applied"] = q.islandid();
        ex.reply(r);
    });
}

}  // namespace

void cruisePirateBattle(Exchange& ex) {
    const auto& q = ex.request<msg::DceBattleStart>();
    const auto start = playBattle(ex, patrolFleet(q.targetid()), {});
    const long long island = jsonInt(json(q.targetid()), 0);
    if (start.result() != 0 || start.star() <= 0 || island < 1 || island > 5) return;
    auto ports = cruisePorts(ex);
    msg::NOceanCruisePortData* held = nullptr;
    for (auto& d : *ports.mutable_datas())
        if (d.portid() == island) held = &d;
    if (held == nullptr) {
        held = ports.add_datas();
        held->set_portid(static_cast<int>(island));
    }
    if (held->occupy()) return;
    held->set_occupy(true);
    ex.state()["pve"]["cruise"]["ports"] = toJson(ports);
}

void addSideModeWorld(nlohmann::json& world) {
    auto& state = world["state"];
    // The oil field: stage 4 of a best 6, one of the day's two resets used; 12th in its ranking.
    state["guard"]["data"] = textToJson<msg::DseEnterGuard>("curstage: 4 maxstage: 6 resetcount: 1");
    state["guard"]["rank"] = 12;
    // The stage tower: stage 5 climbed of a best sweep 8, three challenges a
    // day, two free boxes on the way, two enemies on offer; its own line-up.
    // Of its eight stages, stage 1 keeps its two boxes and stage 2 its buffs;
    // stages 3 to 5 are spent, and of the stages a sweep clears (6 to 8)
    // stage 7 holds two boxes and stages 6 and 8 offer no buff.
    state["pve"]["tower"]["data"] = textToJson<msg::DseStageTowerData>(
        "finishedstage: 5 totalstarnum: 12 hadbattle: true mutistarlist: [1, 2, 3] remainfreeboxnum: 2 "
        "sweepmaxstage: 8 stagelist { openboxtimes: 0 boxtimes: 2 } stagelist { hadbuy: false randbuffindexlist: [1, 2] } "
        "stagelist { openboxtimes: 2 boxtimes: 2 } stagelist { hadbuy: true } stagelist { openboxtimes: 2 boxtimes: 2 } "
        "stagelist { hadbuy: true } stagelist { openboxtimes: 0 boxtimes: 2 } stagelist { hadbuy: true }");
    state["pve"]["tower"]["enemies"] = json::array(
        {textToJson<msg::EnemyInfo>("uid: \"30002\" name: \"Tidewatch\" level: 41 power: 18200"),
         textToJson<msg::EnemyInfo>("uid: \"1001\" name: \"Iron Corsair\" level: 40 power: 16000")});
    state["pve"]["tower"]["tactic"] = textToJson<msg::TacticInfo>(
        "captionid: \"s-1001\" shiplist { id: \"s-1001\" shipid: 110100 name: \"Nagato\" level: 11 } "
        "shiplist { id: \"s-1002\" shipid: 120100 name: \"Kongo\" level: 11 } "
        "reserveshiplist { id: \"s-1004\" shipid: 130100 name: \"Shirayuki\" level: 8 }");
    // The armada: the totals so far (the day's attempts are the table's, the
    // place the armada ranking's).
    state["pve"]["armada"] = textToJson<msg::DseArmadaData>("totaldmgnum: \"1520000\" totalgold: \"86000\" exploit: 0");
    // The ocean cruise: islands 1 and 5 held, island 1 cruising Nagato for 4
    // hours since long ago (its haul waits), 12 hours cruised, achievement 1 taken.
    state["pve"]["cruise"]["ports"] = textToJson<msg::DseOceanCruisePortData>(
        "datas { portid: 1 occupy: true itemid: 110100 starttime: 1700000000 cruiseduration: 4 cruisetype: 1 } "
        "datas { portid: 5 occupy: true }");
    state["pve"]["cruise"]["achievements"] =
        textToJson<msg::DseOceanCruiseAchievementData>("achievementdata { totalcruisetime: 12 achievement: [1] }");
    // The quiz: three questions of 20 seconds, 30 points so far, a rival ahead.
    state["pve"]["quiz"]["list"] = textToJson<msg::DseQuestionList>("questionlist: [1, 2, 3] second: 20 finishnum: 0");
    state["pve"]["quiz"]["score"] = 30;
    state["pve"]["quiz"]["answered"] = 3;
    state["pve"]["quiz"]["rivals"] =
        json::array({textToJson<msg::RankPlayer>("uid: \"30003\" name: \"Greywake\" level: 44 score: 40")});
    // The campaign's day goals: goal 1 completed, none received.
    state["campaign"]["dayGoals"] = textToJson<msg::DseDayLimitFightData>("daylimitfight: [1]");
    // The gold islands: island 20105 held; two of the guild to invite.
    state["pve"]["goldIsland"]["occupied"] = 20105;
    state["pve"]["goldIsland"]["members"] = json::array(
        {textToJson<msg::GuildMemberData>("uid: \"30002\" name: \"Tidewatch\" level: 41 pos: 2 totalcontribute: 1200 goldislandstate: 0"),
         textToJson<msg::GuildMemberData>("uid: \"30003\" name: \"Greywake\" level: 44 pos: 3 totalcontribute: 800 goldislandstate: 1")});
    // The plot board: plot 1, no attempt used today.
    state["pve"]["plot"] = {{"id", 1}, {"nowpos", 1}, {"steps", 0}, {"freeRolls", kPlotFreeRolls}, {"chest", false}};
}

void addSideModeRules(Rules& rules) {
    addGuardRules(rules);
    addTowerRules(rules);
    addArmadaAndQuizRules(rules);
    addCruiseRules(rules);
    addDayGoalRules(rules);
    addPlotRules(rules);
    addGoldIslandRules(rules);
}

}  // namespace kh::devserver::world
