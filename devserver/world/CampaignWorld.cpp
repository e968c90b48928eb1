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
// stage's or the VIP level's sweeps), 3 not enough oil; it changes nothing.
// The battle itself is the battle world's recorded battle (BattleWorld.cpp):
// the local server plays no battle, so a fight is won with its stars; a won
// fight, like each round of a sweep, pays the stage row's gold and
// experience, and the experience raises the level by the level table. The
// day's fights, purchases and sweeps start again each server day.
//
// The world campaign (type 40) keeps its stage records the same way
// (state["campaign"]["world"]): its list shows them with the period, which
// began on the server day of the request; a fight or a sweep of a world stage
// follows its row (stageWorldData.txt) and the day's count of the stage, the
// free fights of the base row plus the attempts bought for the day. Its
// orders (DceWorldWar) buy an attempt for a stage (cmd 1: the gems of the
// day's next purchase) and take a stage's star gift (cmd 3: three stars won,
// once); a refusal is the order's res: 1 not enough gems, 2 no attempt left
// to buy today, 3 no such stage or no gift to take; it changes nothing. The
// buffs and the one-key fight answer in form.

#include <algorithm>
#include <string>

#include "CampaignRows.h"
#include "StateKit.h"
#include "WorldParts.h"
#include "battle.pb.h"
#include "world.pb.h"

namespace kh::devserver::world {

namespace {

using nlohmann::json;

// The stage list's kinds and the chapter award's states.
constexpr int kCampaignStages = 1, kEliteStages = 2, kAllStages = 4, kChapterAward = 5, kEliteChapterAward = 6;
constexpr int kWorldStages = 40;
// The world campaign's orders read here, and their refusals.
constexpr int kBuyAttempt = 1, kTakeStarGift = 3;
constexpr int kOrderNoGems = 1, kNoAttemptLeft = 2, kNoSuchOrder = 3;
constexpr int kAwardReady = 1, kAwardClaimed = 2, kAwardRefused = 1;
// The battle types of the campaign, and the refusals of their starts.
constexpr int kNormalBattle = 1, kEliteBattle = 2, kWorldBattle = 40;
constexpr int kNotOpen = 1, kNoFightsLeft = 2, kNoOil = 3;
// A purchase of a fresh day's count: bought, or refused for gems, for the
// day's purchases, or because the stage sells none (or has fights left).
constexpr int kBought = 0, kNoGems = 1, kNoPurchaseLeft = 2, kSellsNone = 3;
constexpr int kItemDrop = 1;
// The first-start demo's stage: no row of the campaign's, its fight is the
// scripted battle the demo plays in place of a campaign battle.
constexpr int kDemoStage = 100101;

const char* kRecords =
    "stage { stageID: 110101 todayCount: 1 star: 3 } "
    "stage { stageID: 110102 todayCount: 5 todaybuyCnt: 0 star: 2 } "
    "stage { stageID: 110103 todayCount: 0 star: 3 iftakenaward: 1 } ";
const char* kEliteRecords = "stage { stageID: 100001 todayCount: 0 star: 2 }";
// The world campaign's period: the first stage won, the second with its boss
// waiting, the third locked behind it; its one-key fight covers the first.
const char* kWorldRecords =
    "stage { stageID: 10001 todayCount: 1 star: 3 bossindex: 1 getreward: 0 } "
    "stage { stageID: 10002 todayCount: 0 star: 0 bossindex: 2 } "
    "stage { stageID: 10003 todayCount: 0 star: 0 bossindex: 3 }";
constexpr int kWorldOneKeyBelow = 10002;

// The campaign of a normal stage id (two digits up to 349913, three above).
int campaignOf(int stage) { return stage <= 349913 ? stage / 100 % 100 : stage / 100 % 1000; }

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
    for (const char* key : {"stages", "elite", "world"}) {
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
    int id = 0, costOil = 0, dayAtkCount = 0, exp = 0, gold = 0, item = 0;
    bool known = false, open = false;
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
            s = {"stages", id, r.costOil, r.dayAtkCount, r.exp, r.gold, r.mainItem, true, false};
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
            s = {"world", id, r.costOil, worldFreeFights() + bought, r.exp, r.gold, 0, true, false};
            s.open = i == 0 || won(world, id) || won(world, rows[i - 1].id);
        }
        return s;
    }
    const auto elite = kept<msg::DseStageList>(ex.state(), "campaign", "elite");
    if (const auto* r = eliteRow(id)) {
        s = {"elite", id, r->costOil, r->dayAtkCount, r->exp, r->gold, 0, true, false};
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

// A fight: the recorded battle against the stage asked for; its oil and one
// of the day's fights taken, its stars and first win kept.
void fight(Exchange& ex, const Rule& battle) {
    const auto& q = ex.request<msg::DceBattleStart>();
    if (q.type() == kNormalBattle && targetOf(q) == kDemoStage) return battle ? battle(ex) : void();
    startCampaignDay(ex);
    const Stage s = stageOf(ex, q.type(), targetOf(q));
    auto list = kept<msg::DseStageList>(ex.state(), "campaign", s.key);
    const auto* had = recordIn(list, s.id);
    const int fought = had ? had->todaycount() : 0;
    if (!s.known || !s.open) return refuseStart(ex, kNotOpen);
    if (fought >= s.dayAtkCount) return refuseStart(ex, kNoFightsLeft);
    if (playerFigure(ex.state(), "oil") < s.costOil) return refuseStart(ex, kNoOil);
    addToPlayer(ex.state(), "oil", -s.costOil);
    const BattlePay pay{s.gold, s.exp};
    const auto start = playRecordedBattle(ex, &pay);
    const int stars = start.result() == 0 ? start.star() : 0;
    auto* record = recordIn(list, s.id);
    if (record == nullptr && stars > 0) {
        record = list.add_stage();
        record->set_stageid(s.id);
    }
    if (record != nullptr) {
        record->set_todaycount(fought + 1);
        record->set_star(std::max(record->star(), stars));
    }
    keep(ex.state(), "campaign", s.key, list);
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
        d->set_count(1);
        *items.add_droplist() = *d;
    }
    ex.reply(r);
    grantDrops(ex, items);
    payBattle(ex, static_cast<long long>(s.gold) * rounds, static_cast<long long>(s.exp) * rounds);
}

// A world campaign order on one stage: an attempt bought, or its star gift taken.
void worldOrder(Exchange& ex) {
    const auto& q = ex.request<msg::DceWorldWar>();
    startCampaignDay(ex);
    msg::DseWorldWar r;
    r.set_cmd(q.cmd());
    r.set_stageid(q.stageid());
    r.set_param(q.param());
    auto list = kept<msg::DseStageList>(ex.state(), "campaign", "world");
    auto* record = recordIn(list, q.stageid());
    const bool known = std::any_of(worldStageRows().begin(), worldStageRows().end(),
                                   [&q](const WorldStageRow& row) { return row.id == q.stageid(); });
    const auto& costs = worldAttemptCosts();
    long long price = 0;
    if (!known || record == nullptr) {
        r.set_res(kNoSuchOrder);
    } else if (q.cmd() == kTakeStarGift) {
        r.set_res(record->star() >= 3 && record->getreward() == 0 ? 0 : kNoSuchOrder);
    } else if (record->todaybuycnt() >= static_cast<int>(costs.size())) {
        r.set_res(kNoAttemptLeft);
    } else {
        price = costs[record->todaybuycnt()];
        r.set_res(playerFigure(ex.state(), "cash") < price ? kOrderNoGems : 0);
    }
    if (r.res() == 0) {
        if (q.cmd() == kTakeStarGift) record->set_getreward(1);
        else record->set_todaybuycnt(record->todaybuycnt() + 1);
        keep(ex.state(), "campaign", "world", list);
        if (price > 0) spendGems(ex, price);
    }
    ex.reply(r);
    if (price > 0 && r.res() == 0) pushPlayer(ex);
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
    auto& r = world["replies"];
    // The stage records are the account's: a fight, a sweep, a purchase and
    // a chapter award claimed stay.
    world["state"]["campaign"]["stages"] = textToJson<msg::DseStageList>(kRecords);
    world["state"]["campaign"]["elite"] = textToJson<msg::DseStageList>(kEliteRecords);
    world["state"]["campaign"]["world"] = textToJson<msg::DseStageList>(kWorldRecords);
    r["DceDayLimitFightData"] = {reply("DseDayLimitFightData", "daylimitfight: [1] daylimitfight_received: []")};
    r["DceGetDayLimitFight"] = {reply("DseGetDayLimitFight", "res: 0")};
}

}  // namespace kh::devserver::world

namespace kh::devserver::world {

// The lists and operations no scripted key above names answer in their
// own form: an empty stage list of the type and campaign asked for, a world
// campaign operation on the stage asked for.
void addCampaignRules(Rules& rules) {
    answerInForm(rules, "DceStageList", {{"DseStageList", "res: 0"}});
    const Rule* found = rules.find("DceStageList");
    const Rule inForm = found ? *found : Rule{};
    rules.on("DceStageList", [inForm](Exchange& ex) {
        const auto& q = ex.request<msg::DceStageList>();
        startCampaignDay(ex);
        auto records = kept<msg::DseStageList>(ex.state(), "campaign", "stages");
        if (q.type() == kWorldStages) {
            // The world campaign's period began on this server day.
            records = kept<msg::DseStageList>(ex.state(), "campaign", "world");
            records.set_type(kWorldStages);
            records.set_res(0);
            records.set_time(ex.dayStart() * 1000);
            records.set_worldwar_history(true);
            records.set_nobuff_stage_max(kWorldOneKeyBelow);
            return ex.reply(records);
        }
        if (q.type() == kAllStages || q.type() == kEliteStages) {
            if (q.type() == kEliteStages) records = kept<msg::DseStageList>(ex.state(), "campaign", "elite");
            records.set_type(q.type());
            return ex.reply(records);
        }
        if (q.type() == kCampaignStages) {
            msg::DseStageList r;
            r.set_type(q.type());
            r.set_campaignid(q.campaignid());
            for (const auto& s : records.stage())
                if (campaignOf(s.stageid()) == q.campaignid()) *r.add_stage() = s;
            return ex.reply(r);
        }
        if (q.type() != kChapterAward && q.type() != kEliteChapterAward) return inForm ? inForm(ex) : void();
        // A chapter award: `campaignID` names the stage (normal or elite)
        // that carries it; one ready to claim (1) is claimed (2), anything
        // else is refused.
        const char* key = q.type() == kEliteChapterAward ? "elite" : "stages";
        if (q.type() == kEliteChapterAward) records = kept<msg::DseStageList>(ex.state(), "campaign", key);
        msg::DseStageList r;
        r.set_type(q.type());
        r.set_campaignid(q.campaignid());
        r.set_res(kAwardRefused);
        for (auto& stage : *records.mutable_stage())
            if (stage.stageid() == q.campaignid() && stage.iftakenaward() == kAwardReady) {
                stage.set_iftakenaward(kAwardClaimed);
                r.set_res(0);
            }
        if (r.res() == 0) keep(ex.state(), "campaign", key, records);
        ex.reply(r);
    });
    rules.on("DceAllLastID", [](Exchange& ex) {
        startCampaignDay(ex);
        ex.reply(lastIds(kept<msg::DseStageList>(ex.state(), "campaign", "stages")));
    });
    for (int type : {kNormalBattle, kEliteBattle, kWorldBattle})
        onBattleType(rules, type, [](Exchange& ex, const Rule& battle) {
            if (ex.request<msg::DceBattleStart>().sweep() > 0) return sweep(ex);
            fight(ex, battle);
        });
    rules.on("DceResetStageCount", resetCount);
    // The login's record carries the day's sweeps, started again on a new day.
    const Rule* player = rules.find("DceUserData");
    const Rule login = player ? *player : Rule{};
    rules.on("DceUserData", [login](Exchange& ex) {
        startCampaignDay(ex);
        if (login) login(ex);
    });
    answerInForm(rules, "DceWorldWar", {{"DseWorldWar", "res: 0"}});
    const Rule* order = rules.find("DceWorldWar");
    rules.on("DceWorldWar", [inForm = order ? *order : Rule{}](Exchange& ex) {
        const auto& q = ex.request<msg::DceWorldWar>();
        if (q.cmd() != kBuyAttempt && q.cmd() != kTakeStarGift) return inForm ? inForm(ex) : void();
        worldOrder(ex);
    });
    answerInForm(rules, "DceUpdateEnemyForStageTower", {{"DseUpdateEnemyForStageTower", ""}});
    addPveRules(rules);
}

// The shipped rows (CampaignRows.h).
const std::vector<StageRow>& normalStageRows() {
    static const std::vector<StageRow> rows = {
        {110101, 6, 5, 100, 200, 1001, 0, {}},
        {110102, 6, 5, 100, 200, 1003, 2, {20, 40}},
        {110103, 6, 5, 100, 200, 1003, 0, {}},
        {110201, 6, 5, 100, 200, 1001, 0, {}},
        {110202, 6, 5, 100, 200, 1003, 0, {}},
        {120301, 6, 5, 100, 200, 1001, 0, {}},
        {120302, 6, 5, 100, 200, 1003, 0, {}},
    };
    return rows;
}

const std::vector<EliteRow>& eliteStageRows() {
    static const std::vector<EliteRow> rows = {
        {100001, 110103, 10, 1, 1, 1},
        {100002, 110202, 10, 1, 1, 1},
    };
    return rows;
}

const std::vector<WorldStageRow>& worldStageRows() {
    static const std::vector<WorldStageRow> rows = {
        {10001, 10, 1, 1},
        {10002, 10, 1, 1},
        {10003, 10, 1, 1},
    };
    return rows;
}

int worldFreeFights() { return 3; }

const std::vector<int>& worldAttemptCosts() {
    static const std::vector<int> costs = {10, 20, 30};
    return costs;
}

const std::vector<int>& vipDailySweeps() {
    static const std::vector<int> sweeps = {0, 10, 20, 30, 40, 50, 60, 70, 80, 90, -1, -1, -1, -1, -1, -1};
    return sweeps;
}

}  // namespace kh::devserver::world
