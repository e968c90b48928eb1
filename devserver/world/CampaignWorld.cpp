// The standard world's part for the campaign: a commander who completed the
// first campaign (three stages, with stars and the day's fights), stands at
// the first stage of the second, holds one elite stage, and may sweep and buy
// fights; the chapter award of its first campaign waits to be claimed; a
// chapter award claimed (type 5 normal, 6 elite) stays claimed and is refused
// (1) a second time, as is one not ready.
//
// The stage records are the account's (state["campaign"]: "stages" the normal
// ones, "elite" the elite ones), kept as the stage lists show them. The lists
// answer by the request's type and campaign, the completed campaigns
// (DceAllLastID) come from the records. A fight or a sweep names its stage:
// it needs the stage open (a sweep: won), fights left today and the oil of
// its row (CampaignRows.h), and takes them; a sweep also needs the VIP
// level's sweeps of the day, and each of its rounds brings the row's gold,
// experience and item. A refusal is the battle start's result code: 1 the
// stage is not open (or, for a sweep, not won), 2 no fights left today (the
// stage's or the VIP level's sweeps), 3 not enough oil, 4 no ship in the
// line-up; it changes nothing. The fight is the account's line-up against
// the stage row's fleet (BattleWorld.cpp, BattleReport.h), won or lost by the
// two sides' power; won or lost it takes its oil and one of the day's
// fights, and a won fight, like each round of a sweep, pays the stage row's
// gold, experience and item, the experience raising the level by the level
// table. The pirate and transport lines (battle type 4, lines 1 to 6) are
// fought the same way against their stage's fleet, from its level, two
// attempts a day each, counted in the lines' list (type 3). The day's fights,
// purchases and sweeps start again each server day.
//
// The world campaign is the account's too (state["campaign"]["world"], its
// list of type 40, whose period begins on the day of the visit): a fight or
// a sweep of a world stage follows its row (stageWorldData.txt) and the
// day's count of the stage, the free fights of the base row plus the
// attacks bought for the day; a buff, an attack bought and a star gift
// change the stage the command names, at the prices of the shipped rows
// (stageWorldBaseData, stageWorldCost), and the one-key fight fights the won
// stages below its bound and is then spent. A command's refusal is its res:
// 1 not enough gems, 2 no attack left to buy today, 3 any other (no such
// stage, no gift to take); it changes nothing.

#include <algorithm>
#include <string>

#include "BattleReport.h"
#include "CampaignRows.h"
#include "StateKit.h"
#include "WorldParts.h"
#include "battle.pb.h"
#include "world.pb.h"

namespace kh::devserver::world {

namespace {

using nlohmann::json;

// The stage list's kinds and the chapter award's states.
constexpr int kCampaignStages = 1, kEliteStages = 2, kLineStages = 3, kAllStages = 4, kChapterAward = 5,
              kEliteChapterAward = 6;
constexpr int kAwardNotReached = 0, kAwardReady = 1, kAwardClaimed = 2, kAwardRefused = 1;
constexpr int kFullStars = 3;
// The battle types of the campaign, and the refusals of their starts.
constexpr int kNormalBattle = kBattleCampaign, kEliteBattle = kBattleElite, kLineBattle = kBattleLines;
constexpr int kNotOpen = 1, kNoFightsLeft = 2, kNoOil = 3;
// A purchase of a fresh day's count: bought, or refused for gems, for the
// day's purchases, or because the stage sells none (or has fights left).
constexpr int kBought = 0, kNoGems = 1, kNoPurchaseLeft = 2, kSellsNone = 3;
constexpr int kItemDrop = 1;
// The world campaign: its list, its battles, its commands and their refusals;
// what each fight of the one-key fight brings.
constexpr int kWorldStages = 40, kWorldBattle = kBattleWorldCampaign;
constexpr int kWorldBuff = 0, kWorldAttack = 1, kWorldStarGift = 3, kWorldOneKey = 4;
constexpr int kWorldNoGems = 1, kWorldNoPurchase = 2, kWorldRefused = 3;
constexpr int kWorldFightGold = 200, kWorldFightExp = 100, kWorldFightItem = 1001;
// The first-start demo's stage: no row of the campaign's, its fight is the
// scripted battle the demo plays in place of a campaign battle.
constexpr int kDemoStage = 100101;

const char* kRecords =
    "stage { stageID: 110101 todayCount: 1 star: 3 } "
    "stage { stageID: 110102 todayCount: 5 todaybuyCnt: 0 star: 2 } "
    "stage { stageID: 110103 todayCount: 0 star: 3 iftakenaward: 1 } ";
const char* kEliteRecords = "stage { stageID: 100001 todayCount: 0 star: 2 }";

// The campaign of a normal stage id (two digits up to 349913, three above).
int campaignOf(int stage) { return stage <= 349913 ? stage / 100 % 100 : stage / 100 % 1000; }

// The gift of the chapter award that the normal or elite stage `stage` carries (0: none).
int awardGift(int stage, bool elite) {
    if (elite) {
        for (const auto& r : eliteStageRows())
            if (r.id == stage) return r.starReward;
        return 0;
    }
    for (const auto& r : normalStageRows())
        if (r.id == stage) return r.starReward;
    return 0;
}

// A chapter award is reached once the stage that carries it is won with
// full stars: its record, as it goes out, then says the award waits.
void markReachedAwards(msg::DseStageList& list, bool elite) {
    for (auto& s : *list.mutable_stage())
        if (s.iftakenaward() == kAwardNotReached && s.star() >= kFullStars && awardGift(s.stageid(), elite) > 0)
            s.set_iftakenaward(kAwardReady);
}

const StageRow* normalRow(int id) {
    for (const auto& r : normalStageRows())
        if (r.id == id) return &r;
    return nullptr;
}
const EliteRow* eliteRow(int id) {
    for (const auto& r : eliteStageRows())
        if (r.id == id) return &r;
    return nullptr;
}

msg::StageData* recordIn(msg::DseStageList& list, int id) {
    for (auto& s : *list.mutable_stage())
        if (s.stageid() == id) return &s;
    return nullptr;
}
bool won(const msg::DseStageList& list, int id) {
    for (const auto& s : list.stage())
        if (s.stageid() == id && s.star() > 0) return true;
    return false;
}

// The day's counts start again on a new server day: the fights and purchases
// of every stage, and the commander's sweeps.
void startCampaignDay(Exchange& ex) {
    auto& today = ex.state()["campaign"]["today"];
    if (!today.is_object()) today = json::object();
    const bool newDay = today.contains("day") && !markedToday(today, "day", ex);
    markToday(today, "day", ex);
    if (!newDay) return;
    for (const char* key : {"stages", "elite", "world", "lines"}) {
        auto list = kept<msg::DseStageList>(ex.state(), "campaign", key);
        for (auto& s : *list.mutable_stage()) {
            s.clear_todaycount();
            s.clear_todaybuycnt();
        }
        keep(ex.state(), "campaign", key, list);
    }
    ex.state()["player"]["sweepcount"] = 0;
}

// What a fight or a sweep of one stage reads: its row's figures, whether it
// is open, and the records it is kept in.
struct Stage {
    const char* key = "stages";
    int id = 0, costOil = 0, dayAtkCount = 0, exp = 0, gold = 0, item = 0, itemCount = 1;
    bool known = false, open = false;
    std::vector<int> fleet;
    // The enemy fleet's id in the report: the stage's own, or for a line the
    // stage row it fights, whose name the battle shows.
    std::string enemy = {};
};

Stage stageOf(Exchange& ex, int type, int id) {
    Stage s;
    s.id = id;
    const auto normal = kept<msg::DseStageList>(ex.state(), "campaign", "stages");
    if (type == kNormalBattle) {
        const auto& rows = normalStageRows();
        for (std::size_t i = 0; i < rows.size(); ++i) {
            if (rows[i].id != id) continue;
            const auto& r = rows[i];
            s = {"stages", id, r.costOil, r.dayAtkCount, r.exp, r.gold, r.mainItem, 1, true, false, r.fleet};
            // Open: won already, the first stage, or the one after a won stage.
            s.open = i == 0 || won(normal, id) || won(normal, rows[i - 1].id);
        }
        return s;
    }
    if (type == kWorldBattle) {
        const auto world = kept<msg::DseStageList>(ex.state(), "campaign", "world");
        const auto& rows = worldStageRows();
        for (std::size_t i = 0; i < rows.size(); ++i) {
            if (rows[i].id != id) continue;
            const auto& r = rows[i];
            int bought = 0;
            for (const auto& rec : world.stage())
                if (rec.stageid() == id) bought = rec.todaybuycnt();
            s = {"world", id, r.costOil, worldBaseRow().freeFights + bought, r.exp, r.gold, 0, 1, true, false, r.fleet};
            s.open = i == 0 || won(world, id) || won(world, rows[i - 1].id);
        }
        return s;
    }
    if (type == kLineBattle) {
        for (const auto& r : lineRows())
            if (r.line == id) {
                s = {"lines", id, r.costOil, kLineAttemptsADay, r.exp, r.gold, r.dropItem, r.dropCount, true, false, r.fleet,
                     std::to_string(r.stage)};
                s.open = playerFigure(ex.state(), "level") >= r.reqLevel;
            }
        return s;
    }
    const auto elite = kept<msg::DseStageList>(ex.state(), "campaign", "elite");
    if (const auto* r = eliteRow(id)) {
        s = {"elite", id, r->costOil, r->dayAtkCount, r->exp, r->gold, r->dropItem, r->dropCount, true, false, r->fleet};
        // Open: won already, or its normal stage won and the elite stage before it.
        const bool first = !eliteStageRows().empty() && eliteStageRows().front().id == id;
        s.open = won(elite, id) || (won(normal, r->reqStage) && (first || won(elite, id - 1)));
    }
    return s;
}

void refuseStart(Exchange& ex, int code) {
    const auto& q = ex.request<msg::DceBattleStart>();
    msg::DseBattleStart r;
    r.set_type(q.type());
    r.set_result(code);
    r.set_targetid(q.targetid());
    ex.reply(r);
}

int targetOf(const msg::DceBattleStart& q) { return static_cast<int>(jsonInt(json(q.targetid()))); }

// A fight of the stage asked for against its enemy: its oil and one of the
// day's fights taken, won or lost; won, its stars and first win kept and the
// row's gold, experience and item paid.
void fight(Exchange& ex) {
    const auto& q = ex.request<msg::DceBattleStart>();
    if (q.type() == kNormalBattle && targetOf(q) == kDemoStage) return playRecordedBattle(ex);
    startCampaignDay(ex);
    const Stage s = stageOf(ex, q.type(), targetOf(q));
    auto list = kept<msg::DseStageList>(ex.state(), "campaign", s.key);
    const auto* had = recordIn(list, s.id);
    const int fought = had ? had->todaycount() : 0;
    if (!s.known || !s.open) return refuseStart(ex, kNotOpen);
    if (fought >= s.dayAtkCount) return refuseStart(ex, kNoFightsLeft);
    if (playerFigure(ex.state(), "oil") < s.costOil) return refuseStart(ex, kNoOil);
    BattlePay pay{s.gold, s.exp, {}};
    if (s.item != 0) {
        auto* d = pay.drops.add_droplist();
        d->set_type(kItemDrop);
        d->set_id(s.item);
        d->set_count(s.itemCount);
    }
    const auto f = fightOf(ex, {s.enemy.empty() ? q.targetid() : s.enemy, "", s.fleet}, pay);
    if (f.start.result() != 0) return ex.reply(f.start);
    addToPlayer(ex.state(), "oil", -s.costOil);
    auto* record = recordIn(list, s.id);
    if (record == nullptr) {
        record = list.add_stage();
        record->set_stageid(s.id);
    }
    record->set_todaycount(fought + 1);
    record->set_star(std::max(record->star(), f.start.star()));
    keep(ex.state(), "campaign", s.key, list);
    sendFight(ex, f, pay);
    // A lost fight pays nothing; the oil it took shows in the record.
    if (f.start.star() == 0) pushPlayer(ex);
}

// A sweep of `sweep` rounds of a won stage.
void sweep(Exchange& ex) {
    const auto& q = ex.request<msg::DceBattleStart>();
    startCampaignDay(ex);
    const int rounds = q.sweep();
    const Stage s = stageOf(ex, q.type(), targetOf(q));
    auto list = kept<msg::DseStageList>(ex.state(), "campaign", s.key);
    auto* record = recordIn(list, s.id);
    if (!s.known || record == nullptr || record->star() <= 0) return refuseStart(ex, kNotOpen);
    if (s.dayAtkCount - record->todaycount() < rounds) return refuseStart(ex, kNoFightsLeft);
    const auto& vip = vipDailySweeps();
    const long long level = playerFigure(ex.state(), "viplevel");
    const int allowed = level >= 0 && level < static_cast<long long>(vip.size()) ? vip[level] : vip.back();
    const long long swept = playerFigure(ex.state(), "sweepcount");
    if (allowed != -1 && swept + rounds > allowed) return refuseStart(ex, kNoFightsLeft);
    if (playerFigure(ex.state(), "oil") < static_cast<long long>(s.costOil) * rounds) return refuseStart(ex, kNoOil);

    record->set_todaycount(record->todaycount() + rounds);
    keep(ex.state(), "campaign", s.key, list);
    addToPlayer(ex.state(), "oil", -static_cast<long long>(s.costOil) * rounds);
    addToPlayer(ex.state(), "sweepcount", rounds);
    msg::DseBattleStartBySweep r;
    msg::DropList items;
    for (int i = 0; i < rounds; ++i) {
        auto* b = r.add_battlelist();
        b->set_type(q.type());
        b->set_result(0);
        b->set_targetid(q.targetid());
        b->set_star(record->star());
        b->set_gold(s.gold);
        b->set_exp(s.exp);
        if (s.item == 0) continue;
        auto* d = b->mutable_droplist()->add_droplist();
        d->set_type(kItemDrop);
        d->set_id(s.item);
        d->set_count(s.itemCount);
        *items.add_droplist() = *d;
    }
    ex.reply(r);
    grantDrops(ex, items);
    payBattle(ex, static_cast<long long>(s.gold) * rounds, static_cast<long long>(s.exp) * rounds);
    countBattle(ex, r.battlelist(0), rounds);
    if (q.type() == kEliteBattle) countPlay(ex, Play::EliteSwept, rounds);
}


// A fresh day's count of a normal stage with no fights left, at the gems of
// the day's next purchase.
void resetCount(Exchange& ex) {
    const auto& q = ex.request<msg::DceResetStageCount>();
    startCampaignDay(ex);
    msg::DseResetStageCount r;
    r.set_stageid(q.stageid());
    const StageRow* row = normalRow(q.stageid());
    auto list = kept<msg::DseStageList>(ex.state(), "campaign", "stages");
    auto* record = recordIn(list, q.stageid());
    const int fought = record ? record->todaycount() : 0, bought = record ? record->todaybuycnt() : 0;
    const int price = row && !row->resetCost.empty()
                          ? row->resetCost[std::min<std::size_t>(bought, row->resetCost.size() - 1)]
                          : 0;
    if (row == nullptr || row->resetCount == 0 || record == nullptr || fought < row->dayAtkCount) r.set_res(kSellsNone);
    else if (bought >= row->resetCount) r.set_res(kNoPurchaseLeft);
    else if (playerFigure(ex.state(), "cash") < price) r.set_res(kNoGems);
    else r.set_res(kBought);
    if (r.res() == kBought) {
        record->set_todaycount(0);
        record->set_todaybuycnt(bought + 1);
        keep(ex.state(), "campaign", "stages", list);
        addToPlayer(ex.state(), "cash", -price);
    }
    ex.reply(r);
    if (r.res() == kBought) pushPlayer(ex);
}

// The world campaign as the account keeps it, as its list (type 40) shows
// it: open, its period begun at the start of the server day.
msg::DseStageList worldList(Exchange& ex) {
    auto list = kept<msg::DseStageList>(ex.state(), "campaign", "world");
    list.set_type(kWorldStages);
    list.set_res(0);
    list.set_time((ex.now() - ex.now() % 86400) * 1000);
    return list;
}

const WorldStageRow* worldRow(int id) {
    for (const auto& r : worldStageRows())
        if (r.id == id) return &r;
    return nullptr;
}

// The stage the player may enter: a won stage, or the first one not won.
bool worldStageOpen(const msg::DseStageList& list, int id) {
    for (const auto& s : list.stage()) {
        if (s.stageid() == id) return true;
        if (s.star() == 0) return false;
    }
    return false;
}

// The gems of the paid buff after `bought` buffs (0 while free ones are left).
int worldBuffCost(int bought) {
    const auto& base = worldBaseRow();
    if (bought < base.freeBuffs || base.buffCost.empty()) return 0;
    const auto n = std::min<std::size_t>(static_cast<std::size_t>(bought - base.freeBuffs), base.buffCost.size() - 1);
    return base.buffCost[n];
}

// The one-key fight: every stage below the bound, won, fought for each of
// its fights left today (each won with three stars and the sweep's spoils);
// then it is spent until the next period.
void worldOneKey(Exchange& ex, msg::DseStageList& list, msg::DseWorldWar& r) {
    const long long vip = playerFigure(ex.state(), "viplevel");
    const auto& quick = vipWorldQuickSweep();
    const bool vipAllows = vip >= 0 && vip < static_cast<long long>(quick.size()) && quick[static_cast<std::size_t>(vip)];
    if (!vipAllows || list.quick_sweep() != 0 || !list.worldwar_history() || list.nobuff_stage_max() == 0)
        return r.set_res(kWorldRefused);
    msg::DseBattleStartBySweep sweep;
    msg::DropList items;
    for (auto& s : *list.mutable_stage()) {
        if (s.stageid() >= list.nobuff_stage_max() || s.star() == 0) continue;
        const int left = worldBaseRow().freeFights + s.todaybuycnt() - s.todaycount();
        for (int i = 0; i < left; ++i) {
            auto* b = sweep.add_battlelist();
            b->set_type(kWorldBattle);
            b->set_result(0);
            b->set_targetid(std::to_string(s.stageid()));
            b->set_star(3);
            b->set_gold(kWorldFightGold);
            b->set_exp(kWorldFightExp);
            auto* d = b->mutable_droplist()->add_droplist();
            d->set_type(kItemDrop);
            d->set_id(kWorldFightItem);
            d->set_count(1);
            *items.add_droplist() = *d;
        }
        s.set_todaycount(s.todaycount() + std::max(left, 0));
    }
    if (sweep.battlelist_size() == 0) return r.set_res(kWorldRefused);
    list.set_quick_sweep(1);
    keep(ex.state(), "campaign", "world", list);
    ex.reply(r);
    ex.reply(sweep);
    grantDrops(ex, items);
    payBattle(ex, static_cast<long long>(kWorldFightGold) * sweep.battlelist_size(),
              static_cast<long long>(kWorldFightExp) * sweep.battlelist_size());
    countBattle(ex, sweep.battlelist(0), sweep.battlelist_size());
}

// A world campaign command on the stage it names: a buff (0: attack, 1:
// damage reduction) at the day's price, an attack bought at the day's next
// price while purchases are left, the star gift of a stage of three stars
// taken once (its items join the account), the one-key fight (4). A refusal
// changes nothing: 1 not enough gems, 2 no purchase left today, 3 any other.
void worldWar(const msg::DceWorldWar& q, Exchange& ex) {
    startCampaignDay(ex);
    msg::DseWorldWar r;
    r.set_cmd(q.cmd());
    r.set_stageid(q.stageid());
    r.set_param(q.param());
    auto list = kept<msg::DseStageList>(ex.state(), "campaign", "world");
    if (q.cmd() == kWorldOneKey) {
        worldOneKey(ex, list, r);
        if (r.res() != 0) ex.reply(r);
        return;
    }
    auto* stage = recordIn(list, q.stageid());
    const bool open = worldRow(q.stageid()) != nullptr && stage != nullptr && worldStageOpen(list, q.stageid());
    long long gems = 0;
    if (!open) {
        r.set_res(kWorldRefused);
    } else if (q.cmd() == kWorldBuff && (q.param() == 0 || q.param() == 1)) {
        gems = worldBuffCost(list.buff_buy());
        if (playerFigure(ex.state(), "cash") < gems) {
            r.set_res(kWorldNoGems);
        } else if (q.param() == 0) {
            stage->set_add_attack(stage->add_attack() + 1);
        } else {
            stage->set_reduce_hurt(stage->reduce_hurt() + 1);
        }
        if (r.res() == 0) list.set_buff_buy(list.buff_buy() + 1);
    } else if (q.cmd() == kWorldAttack) {
        const auto& costs = worldAttackCosts();
        const int bought = stage->todaybuycnt();
        gems = bought < static_cast<int>(costs.size()) ? costs[static_cast<std::size_t>(bought)] : 0;
        if (bought >= static_cast<int>(costs.size())) r.set_res(kWorldNoPurchase);
        else if (playerFigure(ex.state(), "cash") < gems) r.set_res(kWorldNoGems);
        else stage->set_todaybuycnt(bought + 1);
    } else if (q.cmd() == kWorldStarGift && stage->star() == 3 && stage->getreward() == 0) {
        stage->set_getreward(1);
    } else {
        r.set_res(kWorldRefused);
    }
    ex.reply(r);
    if (r.res() != 0) return;
    keep(ex.state(), "campaign", "world", list);
    if (gems > 0) {
        spendGems(ex, gems);
        pushPlayer(ex);
    }
    if (q.cmd() == kWorldStarGift) grantDrops(ex, giftDrops(worldRow(q.stageid())->starGift));
}

// The completed campaigns from the records: the last stage of each campaign
// whose every stage is won, the stars of the won stages, the furthest won.
msg::DseAllLastID lastIds(const msg::DseStageList& records) {
    msg::DseAllLastID r;
    int last = 0;
    for (const auto& s : records.stage())
        if (s.star() > 0) {
            auto* d = r.add_stagedatalist();
            d->set_stageid(s.stageid());
            d->set_star(s.star());
            last = std::max(last, s.stageid());
        }
    const auto& rows = normalStageRows();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const bool ends = i + 1 == rows.size() || campaignOf(rows[i + 1].id) != campaignOf(rows[i].id);
        if (!ends) continue;
        bool all = true;
        for (const auto& row : rows)
            if (campaignOf(row.id) == campaignOf(rows[i].id)) all = all && won(records, row.id);
        if (all) r.add_stagelist(rows[i].id);
    }
    if (last > 0) r.set_laststageid(last);
    return r;
}

}  // namespace

void addCampaignWorld(nlohmann::json& world) {
    // The stage records are the account's: a fight, a sweep, a purchase and
    // a chapter award claimed stay.
    world["state"]["campaign"]["stages"] = textToJson<msg::DseStageList>(kRecords);
    world["state"]["campaign"]["elite"] = textToJson<msg::DseStageList>(kEliteRecords);
    // The world campaign, the account's (its period begins on the day of the
    // visit): the first stage won, its star gift waiting, the second with its
    // boss waiting, the third locked behind it; the one-key fight covers the first.
    world["state"]["campaign"]["world"] = textToJson<msg::DseStageList>(
        "worldwar_history: true nobuff_stage_max: 10002 "
        "stage { stageID: 10001 todayCount: 1 star: 3 bossindex: 1 getreward: 0 } "
        "stage { stageID: 10002 todayCount: 0 star: 0 bossindex: 2 } "
        "stage { stageID: 10003 todayCount: 0 star: 0 bossindex: 3 }");
}

}  // namespace kh::devserver::world

namespace kh::devserver::world {

void campaignDayAtLogin(Exchange& ex) { startCampaignDay(ex); }

void campaignBattle(Exchange& ex) {
    const auto& q = ex.request<msg::DceBattleStart>();
    if (q.sweep() > 0 && q.type() != kLineBattle) return sweep(ex);
    fight(ex);
}

// The lists and operations no scripted key above names answer in their
// own form: an empty stage list of the type and campaign asked for, a world
// campaign operation on the stage asked for.
void addCampaignRules(Rules& rules) {
    rules.on("DceStageList", [](Exchange& ex) {
        const auto& q = ex.request<msg::DceStageList>();
        startCampaignDay(ex);
        auto records = kept<msg::DseStageList>(ex.state(), "campaign", "stages");
        if (q.type() == kWorldStages) return ex.reply(worldList(ex));
        if (q.type() == kLineStages) {
            auto lines = kept<msg::DseStageList>(ex.state(), "campaign", "lines");
            lines.set_type(q.type());
            return ex.reply(lines);
        }
        if (q.type() == kAllStages || q.type() == kEliteStages) {
            if (q.type() == kEliteStages) records = kept<msg::DseStageList>(ex.state(), "campaign", "elite");
            markReachedAwards(records, q.type() == kEliteStages);
            records.set_type(q.type());
            return ex.reply(records);
        }
        if (q.type() == kCampaignStages) {
            msg::DseStageList r;
            r.set_type(q.type());
            r.set_campaignid(q.campaignid());
            for (const auto& s : records.stage())
                if (campaignOf(s.stageid()) == q.campaignid()) *r.add_stage() = s;
            markReachedAwards(r, false);
            return ex.reply(r);
        }
        if (q.type() != kChapterAward && q.type() != kEliteChapterAward) {
            msg::DseStageList other;
            copyForm(q, other);
            other.set_res(0);
            return ex.reply(other);
        }
        // A chapter award: `campaignID` names the stage (normal or elite)
        // that carries it; one whose stars are reached and not yet claimed
        // is claimed (2) and its gift granted, anything else is refused.
        const bool elite = q.type() == kEliteChapterAward;
        const char* key = elite ? "elite" : "stages";
        if (elite) records = kept<msg::DseStageList>(ex.state(), "campaign", key);
        msg::DseStageList r;
        r.set_type(q.type());
        r.set_campaignid(q.campaignid());
        r.set_res(kAwardRefused);
        const int gift = awardGift(q.campaignid(), elite);
        for (auto& stage : *records.mutable_stage())
            if (stage.stageid() == q.campaignid() && gift > 0 && stage.star() >= kFullStars &&
                stage.iftakenaward() != kAwardClaimed) {
                stage.set_iftakenaward(kAwardClaimed);
                r.set_res(0);
            }
        if (r.res() == 0) {
            keep(ex.state(), "campaign", key, records);
            grantDrops(ex, giftDrops(gift));
        }
        ex.reply(r);
    });
    rules.on("DceAllLastID", [](Exchange& ex) {
        startCampaignDay(ex);
        ex.reply(lastIds(kept<msg::DseStageList>(ex.state(), "campaign", "stages")));
    });
    rules.on("DceResetStageCount", resetCount);
    rules.on<msg::DceWorldWar>(worldWar);
    answerInForm(rules, "DceUpdateEnemyForStageTower", {{"DseUpdateEnemyForStageTower", ""}});
    addPveRules(rules);
}

// The shipped rows (CampaignRows.h).
const std::vector<StageRow>& normalStageRows() {
    static const std::vector<StageRow> rows = {
        {110101, 6, 5, 100, 200, 1001, 0, {}, {9001, 9001}},
        {110102, 6, 5, 100, 200, 1003, 2, {20, 40}, {9001, 9003, 9001}},
        {110103, 6, 5, 100, 200, 1003, 0, {}, {9003, 9001, 9003}, 5001},
        {110201, 6, 5, 100, 200, 1001, 0, {}, {9003, 9003, 9001}},
        {110202, 6, 5, 100, 200, 1003, 0, {}, {9002, 9003, 9001}},
        {120301, 6, 5, 100, 200, 1001, 0, {}, {9002, 9003, 9003}, 5003},
        {120302, 6, 5, 100, 200, 1003, 0, {}, {9002, 9002, 9003}},
        {120401, 6, 5, 100, 200, 1001, 0, {}, {9003, 9002, 9003}},
        {120402, 6, 5, 100, 200, 1003, 0, {}, {9002, 9003, 9002}, 5002},
    };
    return rows;
}

const std::vector<EliteRow>& eliteStageRows() {
    static const std::vector<EliteRow> rows = {
        {100001, 110103, 10, 1, 1, 1, {9003, 9002, 9003}, 0, 1004, 1},
        {100002, 110202, 10, 1, 1, 1, {9002, 9003, 9003}, 0, 1004, 1},
        {100003, 120302, 10, 1, 1, 1, {9003, 9001, 9002}, 0, 1004, 1},
        {100004, 120402, 10, 1, 1, 1, {9001, 9003, 9002}, 5002, 1004, 1},
    };
    return rows;
}

const std::vector<LineRow>& lineRows() {
    // Each line's first stage: the pirate lines 1-3, the transport lines 4-6.
    static const std::vector<LineRow> rows = {
        {1, 200001, 20, 8, 1000, 6000, {9001, 9003, 9001}, 1004, 1},
        {2, 200003, 30, 12, 1500, 9000, {9003, 9001, 9002, 9003}, 1004, 1},
        {3, 200005, 40, 16, 2000, 12000, {9001, 9002, 9003, 9001, 9002}, 1004, 1},
        {4, 200101, 20, 8, 1000, 6000, {9002, 9003, 9001}, 1003, 1},
        {5, 200103, 30, 12, 1500, 9000, {9003, 9001, 9002, 9003}, 1003, 1},
        {6, 200105, 40, 16, 2000, 12000, {9001, 9002, 9003, 9001, 9002}, 1003, 1},
    };
    return rows;
}


const std::vector<int>& vipDailySweeps() {
    static const std::vector<int> sweeps = {0, 10, 20, 30, 40, 50, 60, 70, 80, 90, -1, -1, -1, -1, -1, -1};
    return sweeps;
}

const WorldBaseRow& worldBaseRow() {
    static const WorldBaseRow row = {3, 1, {0}};
    return row;
}

const std::vector<int>& worldAttackCosts() {
    static const std::vector<int> costs = {10, 20, 30};
    return costs;
}

const std::vector<WorldStageRow>& worldStageRows() {
    static const std::vector<WorldStageRow> rows = {{10001, 10, 1, 1, 5001, {9001, 9001, 9001}},
                                                    {10002, 10, 1, 1, 5001, {9003, 9001, 9003}},
                                                    {10003, 10, 1, 1, 5001, {9002, 9003, 9003}}};
    return rows;
}

const std::vector<FullAssaultTaskRow>& fullAssaultTaskRows() {
    static const std::vector<FullAssaultTaskRow> rows = {{1, 5001, 1, 3}, {2, 5002, 14, 2}, {3, 5003, 19, 1}, {4, 5004, 35, 1},
                                                          {5, 5002, 3, 1}, {6, 5003, 34, 1}};
    return rows;
}

int fullAssaultFinalGift() { return 5001; }

int fleetRaidDailyAttacks() { return 3; }

const std::vector<FleetRaidStageRow>& fleetRaidStageRows() {
    static const std::vector<FleetRaidStageRow> rows = {{1, 5001, {9001, 9002}}, {2, 5002, {9001, 9002, 9003}}, {3, 5003, {9001, 9002, 9003, 9001, 9002, 9003}}};
    return rows;
}

const std::vector<bool>& vipWorldQuickSweep() {
    static const std::vector<bool> quick = {false, false, false, false, false, false, false, true,
                                            true,  true,  true,  true,  true,  true,  true,  true};
    return quick;
}

}  // namespace kh::devserver::world
