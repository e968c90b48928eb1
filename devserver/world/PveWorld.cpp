// The standard world's part for the side modes: the oil-field guard's
// first-win rewards, the fleet raid, the offshore exercise, the plane
// stages, the full assault, the gold islands' pages and occupation, the
// ocean cruise's refresh and the quiz's answers (the rest of the side modes
// is SideModeWorld.cpp's); plus the weekly oil-field ranking that the account web side answers.
// The modes' fights are the account's line-up against the mode's fleet
// (BattleWorld.cpp). The task lists are TaskWorld.cpp's.

#include <algorithm>
#include <array>
#include <functional>
#include <iterator>
#include <string>

#include "BattleReport.h"
#include "CampaignRows.h"
#include "ModeFleetRows.h"
#include "StateKit.h"
#include "WorldParts.h"
#include "fleet.pb.h"
#include "login.pb.h"
#include "lottery.pb.h"
#include "festival.pb.h"
#include "fleet.pb.h"
#include "world.pb.h"
#include "battle.pb.h"

namespace kh::devserver::world {

namespace {

// The enemy of a mode's row `id` of its fleet table (ModeFleetRows.h),
// named `uid`; a row the shipped table does not hold fights a patrol.
EnemyFleet tableFleet(const std::vector<FleetRow>& rows, int id, const std::string& uid) {
    auto fleet = fleetOfRow(rows, id);
    if (fleet.empty()) return patrolFleet(uid);
    return {uid, "", std::move(fleet)};
}

// The hold of an island just taken (the seconds the page shows, as the commander's own island's).
constexpr int kGoldHoldSeconds = 5400;

// A page of gold islands: island 2 held by a rival with a helper; on sea 2,
// page 1 also island 5, held by the player (uid 30001); the others free.
std::string goldPage(int sea, int page) {
    const int base = sea * 10000 + page * 100;
    std::string text = "seatype: " + std::to_string(sea) + " subtype: " + std::to_string(page) +
                       " occupyislandid: 20105 helpislandid: -1 lasttime: 5400 helptime: 0 ";
    text += "occupyinfo { islandid: " + std::to_string(base + 2) +
            " username: \"Tidewatch\" isoccupy: true ishelp: true helpername: \"Greywake\" lasttime: 3725 "
            "ownerlevel: 41 helperlevel: 44 } ";
    // A rival without a guard, whom the player may offer to help.
    text += "occupyinfo { islandid: " + std::to_string(base + 4) +
            " username: \"Saltmere\" isoccupy: true ishelp: false lasttime: 1800 ownerlevel: 39 } ";
    if (sea == 2 && page == 1)
        text += "occupyinfo { islandid: 20105 username: \"Commander\" isoccupy: true lasttime: 5400 ownerlevel: 40 } ";
    return text;
}

// A page of gold islands as the account's answers to the guard requests
// (MailWorld.cpp, state["pve"]["goldIsland"]) left it: the commander's island
// with the guard it accepted, and the island the commander guards with the
// commander as its helper.
msg::DseGoldIslandOpen goldIslandPage(Exchange& ex, int sea, int page) {
    auto r = fromJson<msg::DseGoldIslandOpen>(textToJson<msg::DseGoldIslandOpen>(goldPage(sea, page)));
    const auto& pve = ex.state()["pve"];
    const auto g = pve.is_object() && pve.contains("goldIsland") && pve["goldIsland"].is_object()
                       ? pve["goldIsland"]
                       : nlohmann::json::object();
    const int helped = static_cast<int>(jsonInt(g.value("helpislandid", nlohmann::json(-1)), -1));
    r.set_helpislandid(helped);
    // The island held (the occupations won, SideModeWorld.cpp's cancels) is
    // the commander's on its page, one just taken for the hold the page
    // shows, with no guard yet; the one held before is free again.
    const int held = static_cast<int>(jsonInt(g.value("occupied", nlohmann::json(r.occupyislandid()))));
    if (held != r.occupyislandid()) {
        auto& list = *r.mutable_occupyinfo();
        for (int i = 0; i < list.size(); ++i)
            if (list.Get(i).islandid() == r.occupyislandid() || list.Get(i).islandid() == held) list.DeleteSubrange(i--, 1);
        r.set_occupyislandid(held);
        if (held / 10000 == sea && held / 100 % 100 == page) {
            auto* own = r.add_occupyinfo();
            own->set_islandid(held);
            own->set_username(playerRecord(ex.state()).name());
            own->set_isoccupy(true);
            own->set_lasttime(kGoldHoldSeconds);
            own->set_ownerlevel(playerRecord(ex.state()).level());
        }
    }
    const auto island = [&r](int id) -> msg::OccupyIslandUserInfo* {
        for (auto& info : *r.mutable_occupyinfo())
            if (info.islandid() == id) return &info;
        return nullptr;
    };
    if (g.contains("guard") && g["guard"].is_object())
        if (auto* own = island(r.occupyislandid())) {
            own->set_ishelp(true);
            own->set_helpername(g["guard"].value("name", ""));
            own->set_helperlevel(static_cast<int>(jsonInt(g["guard"].value("level", nlohmann::json(0)))));
        }
    if (helped / 10000 == sea && helped / 100 % 100 == page) {
        auto* info = island(helped);
        if (info == nullptr) {
            info = r.add_occupyinfo();
            info->set_islandid(helped);
            info->set_isoccupy(true);
            info->set_username(g.value("helpowner", ""));
            info->set_ownerlevel(static_cast<int>(jsonInt(g.value("helpownerlevel", nlohmann::json(0)))));
        }
        const auto me = playerRecord(ex.state());
        info->set_ishelp(true);
        info->set_helpername(me.name());
        info->set_helperlevel(me.level());
    }
    return r;
}

// An attack on a gold island (island id: sea * 10000 + page * 100 + place):
// the line-up fights the island's helper, then its owner, each the fleet of
// the player's level (BattleReport.h); both won (or none there), the island
// is the commander's (0), else the attack failed (1). Refused (2): an island
// of no page, or the commander's own.
constexpr int kGoldIslandRefused = 2;
void goldIslandOccupy(const msg::DceGoldIslandOccupy& q, Exchange& ex) {
    msg::DseGoldIslandOccupy r;
    const int id = q.islandid(), sea = id / 10000, page = id / 100 % 100;
    const bool known = sea >= 1 && sea <= 3 && page >= 1 && page <= 5 && id % 100 >= 1;
    const auto shown = known ? goldIslandPage(ex, sea, page) : msg::DseGoldIslandOpen();
    if (!known || id == shown.occupyislandid()) {
        r.set_sucess(kGoldIslandRefused);
        return ex.reply(r);
    }
    const msg::OccupyIslandUserInfo* held = nullptr;
    for (const auto& info : shown.occupyinfo())
        if (info.islandid() == id && info.isoccupy()) held = &info;
    const auto mine = lineUpSide(ex);
    *r.mutable_attacker() = mine;
    bool won = true;
    auto fight = [&](const std::string& uid, const std::string& name, int level) {
        const auto d = duel(mine, playerSide(uid, name, level));
        auto* b = r.add_info();
        *b->mutable_battle() = d.rounds;
        *b->mutable_attc() = d.defender;
        won = won && d.outcome.won;
    };
    if (held != nullptr) {
        // Players' ids of ten digits: the helper's and the owner's of this island.
        if (held->ishelp()) fight("41000" + std::to_string(id), held->helpername(), held->helperlevel());
        fight("40000" + std::to_string(id), held->username(), held->ownerlevel());
    }
    r.set_sucess(won ? 0 : 1);
    if (won) {
        // The island taken is held without a guard: the last one's goes with the island left.
        ex.state()["pve"]["goldIsland"]["occupied"] = id;
        ex.state()["pve"]["goldIsland"].erase("guard");
        countPlay(ex, Play::BattleWon);
    }
    ex.reply(r);
}

}  // namespace

bool holdsGoldIsland(Exchange& ex) { return goldIslandPage(ex, 2, 1).occupyislandid() > 0; }

void addPveWorld(nlohmann::json& world) {
    // The oil field's first-win rewards: stage 5's taken; stages up to the best 6 may be claimed.
    world["state"]["guard"]["firstwin"] =
        textToJson<msg::DseTakeGuardFirstReward>("maxstage: 6 takedfirstwinreward: [5]");

    // The plane stages: chapter 1 under way, part 11 cleared with every
    // star, part 12 up to mission 5 (1205 without its rounds star); eight of
    // the day's attacks made, no reset used (addPveRules plays it).
    {
        auto& planes = world["state"]["pve"]["planeStages"];
        planes = {{"stage", 1205}, {"attackcnt", 8}, {"freeresetcnt", 0}, {"buyresetcnt", 0}, {"reward", 0}};
        for (int m = 1; m <= 10; ++m) planes["missions"][std::to_string(1100 + m)] = nlohmann::json::array({1, 1, 1});
        for (int m = 1; m <= 5; ++m)
            planes["missions"][std::to_string(1200 + m)] = nlohmann::json::array({1, m == 5 ? 0 : 1, 1});
    }

    // The fleet raid: stages 1 and 2 finished, the best, one of the day's
    // three attacks used (addPveRules plays its data and its fights).
    world["state"]["pve"]["fleetRaid"] = textToJson<msg::FleetRaidData>(
        "finished: 2 maxhistory: 2 attacktimes: 2 buyattacktimes: 0 canfreeattack: 1 soldiermaxnum: 6 "
        "shipids: [\"0\"] sweep_times: 1");

    // The offshore exercise: a run under way, stage 2 cleared, the best
    // reached; no reset used or bought today (addPveRules plays it).
    world["state"]["pve"]["alloyTower"] = textToJson<msg::DseAlloyTowerOpt>(
        "curstage: 2 maxstage: 2 changecnt: 0 resetcount: 0 buyresetcount: 0 flag: 1");

    // Full assault: task 1 dealt, under way.
    world["state"]["pve"]["fullAssault"] = textToJson<msg::DseFullAssaultOp>(
        "task_id: 1 progress: 1 rewarded: false today_reward_count: 0 got_ultimate_reward: false red_point: true");

    // The weekly oil-field ranking of the web side: records ended by ";",
    // fields ended by ","; field 2 is the rank, field 10 of the own record the score.
    world["oilRank"] = {
        {"week", "30002,2,Tidewatch,41,3,Harbour Watch,,,,880,;30003,1,Greywake,44,5,Iron Gulls,,,,910,;"
                 "30004,3,Saltmarsh,39,2,Harbour Watch,,,,760,;"},
        {"personal", "30001,12,Commander,12,1,,,,,420,"}};

    addPveBoardWorld(world);
    addSideModeWorld(world);
}

namespace {

// The battle types of the modes' fights.
constexpr int kAlloyTowerBattle = 42;
constexpr int kFleetRaidBattle = 46;

// The fleet raid's data (type 1) and its fight (3) play the account's raid
// (state["pve"]["fleetRaid"], its FleetRaidData): the attacks of a day
// (FleetRaidBaseData's) and those bought, less those used today
// (sweep_times); a fight is of the stage after those finished, against its
// fleet (FleetRaidStage.txt), uses an attack, won or lost, and, won, finishes
// the stage, its first clear giving the stage's first-kill gift. Refusals
// (res): 1 no attack left, 2 the last stage finished; with an empty line-up
// the raid answers as it stands and the battle start is refused.
constexpr int kRaidNoAttack = 1, kRaidLastStage = 2;

// A copy of the raid as the account keeps it, the day's figures the server day's.
nlohmann::json raidRecord(Exchange& ex) {
    auto rec = ex.state()["pve"]["fleetRaid"];
    startDay(rec, ex, {"sweep_times", "buyattacktimes"});
    return rec;
}

msg::FleetRaidData raidData(const nlohmann::json& rec) {
    auto d = fromJson<msg::FleetRaidData>(rec);
    d.set_attacktimes(std::max(0, fleetRaidDailyAttacks() + d.buyattacktimes() - d.sweep_times()));
    return d;
}

// The raid kept as its record, the server day's mark kept with it.
void keepRaid(Exchange& ex, nlohmann::json rec, const msg::FleetRaidData& d) {
    keepDayRecord(rec, d);
    ex.state()["pve"]["fleetRaid"] = rec;
}

// The raid's other operations: 2 the raid fleet saved (ten places, ships
// held or "0"; 3 for a ship not held), 4 a sweep of the stages cleared
// before (after those finished, up to the best), an attack for it and each
// stage's haul (1 without an attack, 4 with none to sweep), 5 an attack
// bought (the base table's price, the second and later dearer; 5 too few
// gems), 6 the ranking, 7 the stages finished started over.
constexpr long long kRaidSweepGold = 1200;
constexpr int kRaidSweepItem = 1004;
constexpr long long kRaidFirstBuyGems = 50, kRaidLaterBuyGems = 100;  // FleetRaidBaseData's buyattackcost1 and 2

void raidOtherOperation(Exchange& ex, nlohmann::json rec, msg::FleetRaidData d, msg::DseFleetRaidOpt& r) {
    const auto& q = ex.request<msg::DceFleetRaidOpt>();
    switch (q.type()) {
    case 2: {
        const auto ships = kept<msg::DseShipList>(ex.state(), "fleet", "ships");
        d.clear_shipids();
        for (const auto& id : q.shipid()) {
            const bool held = id == "0" || std::any_of(ships.shiplist().begin(), ships.shiplist().end(),
                                                         [&id](const msg::ShipData& s) { return s.id() == id; });
            if (!held) return r.set_res(3);
            d.add_shipids(id);
        }
        break;
    }
    case 4: {
        if (d.attacktimes() <= 0) return r.set_res(kRaidNoAttack);
        if (d.maxhistory() <= d.finished()) return r.set_res(4);
        msg::DropList all;
        for (int stage = d.finished() + 1; stage <= d.maxhistory(); ++stage) {
            auto& haul = *r.add_droplist();
            auto* g = haul.add_droplist();
            g->set_type(3), g->set_id(0), g->set_count(static_cast<int>(kRaidSweepGold));
            auto* i = haul.add_droplist();
            i->set_type(1), i->set_id(kRaidSweepItem), i->set_count(1);
            all.MergeFrom(haul);
        }
        d.set_finished(d.maxhistory());
        d.set_sweep_times(d.sweep_times() + 1);
        grantDrops(ex, all);
        break;
    }
    case 5: {
        const long long price = d.buyattacktimes() == 0 ? kRaidFirstBuyGems : kRaidLaterBuyGems;
        if (playerFigure(ex.state(), "cash") < price) return r.set_res(5);
        spendGems(ex, price);
        pushPlayer(ex);
        d.set_buyattacktimes(d.buyattacktimes() + 1);
        break;
    }
    case 6: {
        auto& list = *r.mutable_ranklist();
        list.set_type(6);
        list.set_score(d.maxhistory());
        auto* rival = list.mutable_data()->add_list();
        rival->set_uid("30003"), rival->set_name("Greywake"), rival->set_level(44), rival->set_score(12);
        rival->set_rank(1);
        auto* me = list.mutable_data()->add_list();
        me->set_uid(ex.uid()), me->set_name(playerRecord(ex.state()).name()), me->set_level(playerRecord(ex.state()).level());
        me->set_score(d.maxhistory());
        me->set_rank(d.maxhistory() > 12 ? 1 : 2);
        if (d.maxhistory() > 12) rival->set_rank(2);
        list.set_rank(me->rank());
        return r.set_res(0);
    }
    case 7: d.set_finished(0); break;
    default: return r.set_res(kRaidLastStage);
    }
    keepRaid(ex, rec, d);
    *r.mutable_fleetdata() = raidData(ex.state()["pve"]["fleetRaid"]);
    r.set_res(0);
}

void raidOperation(Exchange& ex) {
    const int type = ex.request<msg::DceFleetRaidOpt>().type();
    auto rec = raidRecord(ex);
    auto d = raidData(rec);
    msg::DseFleetRaidOpt r;
    r.set_type(type);
    if (type == 1) {
        *r.mutable_fleetdata() = d;
        return ex.reply(r);
    }
    if (type != 3) {
        raidOtherOperation(ex, rec, d, r);
        return ex.reply(r);
    }
    const auto& stages = fleetRaidStageRows();
    const int stage = d.finished() + 1;
    const FleetRaidStageRow* row = nullptr;
    for (const auto& s : stages)
        if (s.id == stage) row = &s;
    if (d.attacktimes() <= 0 || row == nullptr) {
        r.set_res(d.attacktimes() <= 0 ? kRaidNoAttack : kRaidLastStage);
        return ex.reply(r);
    }
    OperationFight fight(ex, kFleetRaidBattle, std::to_string(stage), {std::to_string(stage), "", row->fleet});
    if (fight.start().result() != 0) {
        // The raid as it stands, then the refused start says why.
        *r.mutable_fleetdata() = d;
        ex.reply(r);
        return fight.send();
    }
    const bool won = fight.start().star() > 0;
    const bool first = won && stage > d.maxhistory();
    if (won) {
        d.set_finished(stage);
        d.set_maxhistory(std::max(d.maxhistory(), stage));
    }
    d.set_sweep_times(d.sweep_times() + 1);
    d.set_attacktimes(d.attacktimes() - 1);
    const auto day = rec["day"];
    rec = toJson(d);
    rec["day"] = day;
    ex.state()["pve"]["fleetRaid"] = rec;
    *r.mutable_fleetdata() = raidData(rec);
    r.set_isfirstkill(first);
    const auto gift = first ? giftDrops(row->firstGift) : msg::DropList();
    if (first) *r.mutable_firstkilllist() = gift;
    ex.reply(r);
    fight.send();
    grantDrops(ex, gift);
}

// The offshore exercise's operations (cmd): 0 the state, 1 a run started,
// 2 a reset bought, 3 the next stage fought, 4 a sweep up to the best stage,
// 5 the run reset. Its rows are the shipped tables' (OffshoredrillData,
// OffshoredrillresetData, the VIP table's offshoredrilltimes), which
// TheOffshoreExercisePlaysItsShippedTables holds them to.
struct AlloyStage {
    int id;
    int gold;  // goldreward: what a sweep of the stage brings
};
constexpr AlloyStage kAlloyStages[] = {{1, 2000},   {2, 4000},   {3, 6000},   {4, 8000},   {5, 10000},  {6, 12000},
                                       {7, 14000},  {8, 16000},  {9, 18000},  {10, 20000}, {11, 22000}, {12, 24000}};
// The gems of the n-th reset bought in a day (n from 1); no more are sold.
constexpr long long kAlloyResetCosts[] = {20, 50, 100, 200, 400};
// The resets a day of each VIP level allows (level 0 first).
constexpr int kAlloyVipResets[] = {0, 0, 0, 1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4, 5};
// Why an operation is refused (the reply's res).
constexpr int kAlloyNoRun = 1, kAlloyNoResetLeft = 2, kAlloyGemsShort = 3, kAlloyLastStage = 4, kAlloyNothingToSweep = 5;
constexpr int kAlloyLastStageId = kAlloyStages[std::size(kAlloyStages) - 1].id;

// The resets the day has left: those bought and those of the VIP level, less those used.
int alloyResetsLeft(Exchange& ex, const msg::DseAlloyTowerOpt& d) {
    const long long top = static_cast<long long>(std::size(kAlloyVipResets)) - 1;
    const long long vip = std::clamp<long long>(playerFigure(ex.state(), "viplevel"), 0, top);
    return d.buyresetcount() + kAlloyVipResets[vip] - d.resetcount();
}

void addAlloyTowerRules(Rules& rules) {
    rules.on("DceAlloyTowerOpt", [](Exchange& ex) {
        const int cmd = ex.request<msg::DceAlloyTowerOpt>().cmd();
        // The exercise as the account keeps it; the resets are the server day's.
        // (a copy, kept again only by what succeeds)
        auto rec = ex.state()["pve"]["alloyTower"];
        startDay(rec, ex, {"resetcount", "buyresetcount"});
        auto d = fromJson<msg::DseAlloyTowerOpt>(rec);
        d.set_cmd(cmd);
        d.set_res(0);
        auto refuse = [&](int res) {
            msg::DseAlloyTowerOpt r;
            r.set_cmd(cmd);
            r.set_res(res);
            ex.reply(r);
        };
        auto keepIt = [&] {
            const auto day = rec["day"];
            auto stored = d;
            stored.clear_cmd();
            stored.clear_res();
            rec = toJson(stored);
            rec["day"] = day;
            ex.state()["pve"]["alloyTower"] = rec;
        };
        switch (cmd) {
            case 1:  // a run: from the first stage when none was under way
                if (d.flag() == 0) d.set_curstage(0);
                d.set_flag(1);
                break;
            case 2: {  // a reset bought, at the day's next price
                const int n = d.buyresetcount();
                if (n >= static_cast<int>(std::size(kAlloyResetCosts))) return refuse(kAlloyNoResetLeft);
                const long long cost = kAlloyResetCosts[n];
                if (playerFigure(ex.state(), "cash") < cost) return refuse(kAlloyGemsShort);
                spendGems(ex, cost);
                d.set_buyresetcount(n + 1);
                keepIt();
                ex.reply(d);
                return pushPlayer(ex);
            }
            case 3: {  // the next stage: the state as it stood, then its battle; won, the stage reached
                if (d.flag() == 0) return refuse(kAlloyNoRun);
                if (d.curstage() >= kAlloyLastStageId) return refuse(kAlloyLastStage);
                const int stage = d.curstage() + 1;
                OperationFight fight(ex, kAlloyTowerBattle, std::to_string(stage),
                                     tableFleet(offshoreStageRows(), stage, std::to_string(stage)));
                ex.reply(d);
                if (fight.start().result() == 0 && fight.start().star() > 0) {
                    d.set_curstage(stage);
                    d.set_maxstage(std::max(d.maxstage(), stage));
                    keepIt();
                }
                return fight.send();
            }
            case 4: {  // the stages after the one reached, up to the best, each with its gold
                if (d.maxstage() <= d.curstage()) return refuse(kAlloyNothingToSweep);
                msg::DseBattleStartBySweep sweep;
                long long gold = 0;
                for (const auto& row : kAlloyStages) {
                    if (row.id <= d.curstage() || row.id > d.maxstage()) continue;
                    auto* b = sweep.add_battlelist();
                    b->set_type(kAlloyTowerBattle);
                    b->set_result(0);
                    b->set_targetid(std::to_string(row.id));
                    auto* g = b->mutable_droplist()->add_droplist();
                    g->set_type(3);
                    g->set_id(0);
                    g->set_count(row.gold);
                    gold += row.gold;
                }
                d.set_curstage(d.maxstage());
                d.set_flag(1);
                keepIt();
                ex.reply(d);
                ex.reply(sweep);
                addToPlayer(ex.state(), "gold", gold);
                return pushPlayer(ex);
            }
            case 5:  // the run reset, one of the day's resets used
                if (alloyResetsLeft(ex, d) <= 0) return refuse(kAlloyNoResetLeft);
                d.set_resetcount(d.resetcount() + 1);
                d.set_curstage(0);
                d.set_flag(0);
                break;
            default:  // 0: the state as it stands
                return ex.reply(d);
        }
        keepIt();
        ex.reply(d);
    });
}

// The plane stages: 4 chapters of 6 parts of 10 missions (mission id
// chapter*1000 + part*100 + m, part id chapter*10 + part). The account keeps
// the best mission cleared, each mission's three stars, the day's attacks and
// resets, and whether the sweep award was taken since the last reset.
constexpr int kPlaneChapters = 4, kPlaneParts = 6, kPlaneMissions = 10;
constexpr int kPlaneBattle = 47;
// The attacks a day (the world's own figure: no table gives it).
constexpr int kPlaneAttacksADay = 10;
// The sweep award: gold.
constexpr int kPlaneAwardGold = 3000;
// The free resets a day: 1 below VIP level 7, 2 from it; a bought one costs
// 200 gems while none was bought, then 300.
constexpr int kPlaneFreeResetVip = 7;
constexpr long long kPlaneFirstResetPrice = 200, kPlaneResetPrice = 300;
// Refusals: an operation that failed (1); a battle start without attacks left (2).
constexpr int kPlaneFailed = 1, kPlaneNoAttacks = 2;

bool planePart(int part) {
    return part / 10 >= 1 && part / 10 <= kPlaneChapters && part % 10 >= 1 && part % 10 <= kPlaneParts;
}
bool planeMission(int id) { return planePart(id / 100) && id % 100 >= 1 && id % 100 <= kPlaneMissions; }

// The mission after `id` (4610 stays 4610); 1101 when none is cleared.
int planeNext(int id) {
    if (id <= 0) return 1101;
    if (id % 100 < kPlaneMissions) return id + 1;
    if (id / 100 % 10 < kPlaneParts) return (id / 100 + 1) * 100 + 1;
    if (id / 1000 < kPlaneChapters) return (id / 1000 + 1) * 1000 + 101;
    return id;
}

// A copy of the mode as the account keeps it, the attacks and resets the
// server day's; kept again (planeKeep) only by what succeeds.
nlohmann::json planeRecord(Exchange& ex) {
    auto rec = ex.state()["pve"]["planeStages"];
    startDay(rec, ex, {"attackcnt", "freeresetcnt", "buyresetcnt"});
    return rec;
}
void planeKeep(Exchange& ex, const nlohmann::json& rec) { ex.state()["pve"]["planeStages"] = rec; }

int planeFigure(const nlohmann::json& rec, const char* key) { return static_cast<int>(jsonInt(rec.value(key, nlohmann::json(0)))); }

// The stars of one mission: win, rounds, ship losses (0 each when not fought).
std::array<int, 3> planeStars(const nlohmann::json& rec, int id) {
    std::array<int, 3> out{0, 0, 0};
    const std::string key = std::to_string(id);
    if (!rec.contains("missions") || !rec["missions"].contains(key)) return out;
    const auto& m = rec["missions"][key];
    for (std::size_t i = 0; i < out.size() && i < m.size(); ++i) out[i] = static_cast<int>(jsonInt(m[i]));
    return out;
}

// The figures every answer carries, in the request's type.
msg::DseAirPlaneStageOpt planeAnswer(const nlohmann::json& rec, int type) {
    msg::DseAirPlaneStageOpt r;
    r.set_type(type);
    r.set_result(0);
    r.set_attackcnt(planeFigure(rec, "attackcnt"));
    r.set_freeresetcnt(planeFigure(rec, "freeresetcnt"));
    r.set_buyresetcnt(planeFigure(rec, "buyresetcnt"));
    r.set_reward(planeFigure(rec, "reward"));
    return r;
}

void planeOperation(const msg::DceAirPlaneStageOpt& q, Exchange& ex) {
    auto rec = planeRecord(ex);
    auto r = planeAnswer(rec, q.type());
    auto refuse = [&] {
        msg::DseAirPlaneStageOpt no;
        no.set_type(q.type());
        no.set_result(kPlaneFailed);
        ex.reply(no);
    };
    switch (q.type()) {
        case 1:  // the chapters: the stars of every part, and the best mission
            r.set_stage(planeFigure(rec, "stage"));
            for (int c = 1; c <= kPlaneChapters; ++c) {
                auto* chapter = r.add_chapterlist();
                chapter->set_chapterid(c);
                for (int p = 1; p <= kPlaneParts; ++p) {
                    int stars = 0;
                    for (int m = 1; m <= kPlaneMissions; ++m)
                        for (int s : planeStars(rec, c * 1000 + p * 100 + m)) stars += s;
                    auto* part = chapter->add_partlist();
                    part->set_partid(p);
                    part->set_star(stars);
                }
            }
            return ex.reply(r);
        case 2: {  // the ten missions of the part named
            if (!planePart(q.value())) return refuse();
            r.set_value(q.value());
            for (int m = 1; m <= kPlaneMissions; ++m) {
                const int id = q.value() * 100 + m;
                const auto stars = planeStars(rec, id);
                auto* s = r.add_stagelist();
                s->set_stageid(id);
                s->set_winstar(stars[0]);
                s->set_roundstar(stars[1]);
                s->set_deadshipstar(stars[2]);
            }
            return ex.reply(r);
        }
        case 3: {  // the sweep award, once until the next reset
            if (planeFigure(rec, "reward") == 1 || planeFigure(rec, "stage") <= 0) return refuse();
            rec["reward"] = 1;
            planeKeep(ex, rec);
            r.set_reward(1);
            auto* d = r.add_rewardlist()->mutable_droplist()->add_droplist();
            d->set_type(3);
            d->set_id(0);
            d->set_count(kPlaneAwardGold);
            ex.reply(r);
            addToPlayer(ex.state(), "gold", kPlaneAwardGold);
            return pushPlayer(ex);
        }
        case 4: {  // a reset: a free one while the VIP level allows, else bought
            const int free = playerFigure(ex.state(), "viplevel") >= kPlaneFreeResetVip ? 2 : 1;
            bool bought = false;
            if (planeFigure(rec, "freeresetcnt") < free) {
                rec["freeresetcnt"] = planeFigure(rec, "freeresetcnt") + 1;
            } else {
                const long long price = planeFigure(rec, "buyresetcnt") == 0 ? kPlaneFirstResetPrice : kPlaneResetPrice;
                if (playerFigure(ex.state(), "cash") < price) return refuse();
                spendGems(ex, price);
                rec["buyresetcnt"] = planeFigure(rec, "buyresetcnt") + 1;
                bought = true;
            }
            rec["attackcnt"] = 0;
            rec["reward"] = 0;
            planeKeep(ex, rec);
            ex.reply(planeAnswer(rec, 4));
            if (bought) pushPlayer(ex);
            return;
        }
        default:
            return refuse();
    }
}

}  // namespace

// A mission's battle: refused (2) without attacks left, (1) for a mission
// not yet open; else the line-up against the mission's fleet of
// leyteBayStageData.txt, one attack used. The
// mission's stars are those the battle's result gives (its `star`: the
// win's, then the rounds', then the ship losses'), kept where they beat the
// mission's best; a lost battle (no stars) uses its attack and clears
// nothing, a refused one uses nothing.
void planeStageBattle(Exchange& ex) {
    const auto& q = ex.request<msg::DceBattleStart>();
    auto rec = planeRecord(ex);
    const int id = static_cast<int>(jsonInt(nlohmann::json(q.targetid()), 0));
    const int open = planeNext(planeFigure(rec, "stage"));
    msg::DseBattleStart refused;
    refused.set_type(kPlaneBattle);
    refused.set_targetid(q.targetid());
    if (planeFigure(rec, "attackcnt") >= kPlaneAttacksADay) {
        refused.set_result(kPlaneNoAttacks);
        return ex.reply(refused);
    }
    if (!planeMission(id) || id > open) {
        refused.set_result(kPlaneFailed);
        return ex.reply(refused);
    }
    const auto start = playBattle(ex, tableFleet(planeMissionRows(), id, q.targetid()), {});
    const int stars = std::clamp(start.star(), 0, 3);
    if (start.result() != 0) return;  // the battle refused: nothing is used
    rec["attackcnt"] = planeFigure(rec, "attackcnt") + 1;
    if (stars > 0) {
        auto best = planeStars(rec, id);
        for (int i = 0; i < 3; ++i) best[i] = std::max(best[i], stars > i ? 1 : 0);
        rec["missions"][std::to_string(id)] = nlohmann::json::array({best[0], best[1], best[2]});
        rec["stage"] = std::max(planeFigure(rec, "stage"), id);
    }
    planeKeep(ex, rec);
}


// What each full assault task type counts.
struct AssaultCount {
    int type;
    Play play;
};
// Kind 3 sends the player to where an item is got (the item sources: the shop
// and the campaign's stages), and counts an item got there.
constexpr AssaultCount kAssaultCounts[] = {{1, Play::BattleWon},    {3, Play::ItemBought},
                                           {3, Play::CampaignWon},  {14, Play::ShipUpgraded},
                                           {34, Play::SeikoTrained}, {35, Play::ShipRefitted}};

const FullAssaultTaskRow* fullAssaultRow(int id) {
    for (const auto& t : fullAssaultTaskRows())
        if (t.id == id) return &t;
    return nullptr;
}

void countFullAssault(Exchange& ex, Play what, int times) {
    auto& record = ex.state()["pve"]["fullAssault"];
    if (!record.is_object()) return;
    auto data = fromJson<msg::DseFullAssaultOp>(record);
    const auto* row = fullAssaultRow(data.task_id());
    if (row == nullptr || data.rewarded()) return;
    const bool counts = std::any_of(std::begin(kAssaultCounts), std::end(kAssaultCounts),
                                    [&](const AssaultCount& c) { return c.type == row->type && c.play == what; });
    if (!counts) return;
    data.set_progress(std::min(row->parameter, data.progress() + times));
    if (data.progress() >= row->parameter) data.set_red_point(true);
    keep(ex.state(), "pve", "fullAssault", data);
}

// The side modes whose operations (cmd, type, op_type) each answer in their
// own form: the mode's state as it stands, with the operation named.
void addPveFormRules(Rules& rules) {
    rules.on<msg::DceAirPlaneStageOpt>(planeOperation);
    rules.on("DceFleetRaidOpt", raidOperation);
    addAlloyTowerRules(rules);
    // Full assault: the board (0), a new task dealt (1), the task's reward
    // (2), once the task's progress reached its row's count, and the ultimate
    // reward (3), each the gift its row names; a reward taken stays taken, so
    // it is not offered again, and a second claim is refused. The task's
    // progress counts the deeds of its type (countFullAssault).
    rules.on<msg::DceFullAssaultOp>([](const msg::DceFullAssaultOp& q, Exchange& ex) {
        auto data = kept<msg::DseFullAssaultOp>(ex.state(), "pve", "fullAssault");
        data.set_op_type(q.op_type());
        data.set_res(0);
        bool changed = false;
        int gift = 0;
        if (q.op_type() == 1) {
            data.set_task_id(data.task_id() + 1);
            data.set_progress(0);
            data.set_rewarded(false);
            changed = true;
        } else if (q.op_type() == 2) {
            const auto* row = fullAssaultRow(data.task_id());
            if (q.task_id() != data.task_id() || data.rewarded() || row == nullptr || data.progress() < row->parameter) {
                data.set_res(1);
            } else {
                data.set_rewarded(true);
                data.set_today_reward_count(data.today_reward_count() + 1);
                data.set_red_point(false);
                changed = true;
                gift = row->gift;
            }
        } else if (q.op_type() == 3) {
            if (data.got_ultimate_reward()) data.set_res(1);
            else data.set_got_ultimate_reward(true), data.set_red_point(false), changed = true;
            if (changed) gift = fullAssaultFinalGift();
        }
        if (changed) keep(ex.state(), "pve", "fullAssault", data);
        ex.reply(data);
        if (gift != 0) grantDrops(ex, giftDrops(gift));
    });
}

void addPveRules(Rules& rules) {
    addPveFormRules(rules);
    addSideModeRules(rules);
    // The gold islands' pages of seas 1-3, five pages each (sea 2's first
    // for one out of range), as the guard answers left them.
    rules.on<msg::DceGoldIslandOccupy>(goldIslandOccupy);
    rules.on<msg::DceGoldIslandOpen>([](const msg::DceGoldIslandOpen& q, Exchange& ex) {
        const bool known = q.seatype() >= 1 && q.seatype() <= 3 && q.subtype() >= 1 && q.subtype() <= 5;
        ex.reply(goldIslandPage(ex, known ? q.seatype() : 2, known ? q.subtype() : 1));
    });
    // The guard's first-win rewards: the list (opcode 1) and the claim of a
    // stage's reward (2), granted once for a stage reached that has one: the
    // stage's first-win gift, which the reply's drops list.
    rules.on<msg::DceTakeGuardFirstReward>([](const msg::DceTakeGuardFirstReward& q, Exchange& ex) {
        auto data = kept<msg::DseTakeGuardFirstReward>(ex.state(), "guard", "firstwin");
        data.set_opcode(q.opcode());
        data.set_ret(0);
        if (q.opcode() == 2) {
            const auto& taken = data.takedfirstwinreward();
            const bool reached = q.stageid() >= 1 && q.stageid() <= data.maxstage();
            const int gift = oilFieldFirstReward(q.stageid());
            data.set_stageid(q.stageid());
            if (!reached || gift <= 0 || std::find(taken.begin(), taken.end(), q.stageid()) != taken.end()) {
                data.set_ret(1);
                return ex.reply(data);
            }
            data.add_takedfirstwinreward(q.stageid());
            keep(ex.state(), "guard", "firstwin", data);
            *data.mutable_droplist() = giftDrops(gift);
            grantDrops(ex, data.droplist());
            ex.reply(data);
            return;
        }
        ex.reply(data);
    });
    // A question's right answer is one of its three choices by its number
    // (question 1 choice 1, 2 choice 2, 3 choice 3, 4 choice 1 again); an
    // answer is right only when it is that choice (0, time out, never is).
    rules.on<msg::DceQuestionAnswer>([](const msg::DceQuestionAnswer& q, Exchange& ex) {
        msg::DseQuestionAnswer r;
        r.set_rightanswer((std::max(q.id(), 1) - 1) % 3 + 1);
        r.set_result(q.answer() == r.rightanswer());
        ex.reply(r);
    });
    // The fleet race: the info (opcode 1) shows the bet kept; a bet (2) on
    // one of the five fleets is kept, one a day: a second one is refused.
    constexpr long long kRaceShotsADay = 5;  // FleetsGuessBase.txt's fireTimes
    rules.on<msg::DceFleetGuess>([](const msg::DceFleetGuess& q, Exchange& ex) {
        auto data = kept<msg::DseFleetGuess>(ex.state(), "pve", "fleetGuess");
        if (q.opcode() == 2) {
            msg::DseFleetGuess r;
            r.set_opcode(2);
            r.set_fleetid(q.fleetid());
            const bool open = data.fleetid() == 0 && q.fleetid() >= 1 && q.fleetid() <= data.fleetsdata_size();
            r.set_ret(open ? 0 : 1);
            if (open) {
                data.set_fleetid(q.fleetid());
                keep(ex.state(), "pve", "fleetGuess", data);
            }
            return ex.reply(r);
        }
        // A shot (opcode 3) at one of the fleets, as many a day as the race
        // table's fireTimes: it loses 500 hit points; 1 once they are fired.
        if (q.opcode() == 3) {
            auto& day = ex.state()["pve"]["fleetGuessShots"];
            startDay(day, ex, {"shots"});
            const long long shots = jsonInt(day.value("shots", nlohmann::json(0)));
            const bool open = shots < kRaceShotsADay && q.fleetid() >= 1 && q.fleetid() <= data.fleetsdata_size();
            if (!open) {
                msg::DseFleetGuess r;
                r.set_opcode(3);
                r.set_ret(1);
                return ex.reply(r);
            }
            day["shots"] = shots + 1;
            auto* shot = data.mutable_fleetsdata(q.fleetid() - 1);
            shot->set_hp(std::max(0, shot->hp() - 500));
            data.set_firetimes(static_cast<int>(shots + 1));
            data.set_lastfiretime(static_cast<int>(ex.now()));
            keep(ex.state(), "pve", "fleetGuess", data);
        }
        data.set_opcode(q.opcode());
        data.set_ret(0);
        ex.reply(data);
    });
}

}  // namespace kh::devserver::world
