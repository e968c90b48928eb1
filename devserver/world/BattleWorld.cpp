// The standard world's part for battles: the one rule of the battle start,
// which hands each start to the mode of its type, and the fight every mode
// plays: the player's line-up against the mode's enemy fleet, its outcome
// the two sides' power (BattleReport.h). A won fight's gold and experience
// go into the commander's record, the experience raising the level by the
// level table (LevelRows.h), and its drops join the account; every fight is
// counted for the tasks.

#include <iterator>
#include <string>

#include <google/protobuf/text_format.h>

#include "BattleReport.h"
#include "CampaignRows.h"
#include "LevelRows.h"
#include "RecordedBattle.h"
#include "StateKit.h"
#include "WorldParts.h"
#include "login.pb.h"

namespace kh::devserver::world {

namespace {

// The experience that takes a commander of `level` to the next level; 0 at
// the top level (or a level the table does not hold).
long long nextLevelExp(long long level) {
    const long long rows = static_cast<long long>(std::size(kLevelExp));
    return level >= 1 && level < rows ? kLevelExp[level] : 0;
}

// Who answers a battle start, by its type: the campaign's stages and lines,
// the arena, plunder, the guild boss, the plane stages, the stage tower, the
// oil field and the armada each check and keep their own counts before they
// fight, and a cruise island's pirate gives up its island; every other type
// fights a patrol (patrolFleet), for no pay.
void battleStart(Exchange& ex) {
    const auto& q = ex.request<msg::DceBattleStart>();
    switch (q.type()) {
    case kBattleCampaign:
    case kBattleElite:
    case kBattleLines:
    case kBattleWorldCampaign: return campaignBattle(ex);
    case kBattleArena: return arenaBattle(ex);
    case kBattlePlunder: return plunderBattle(ex);
    case kBattleGuildBoss: return guildBossBattle(ex);
    case kBattlePlaneStage: return planeStageBattle(ex);
    case kBattleStageTower: return stageTowerBattle(ex);
    case kBattleOilField: return oilFieldBattle(ex);
    case kBattleOceanCruise: return cruisePirateBattle(ex);
    case kBattleArmada: return armadaBattle(ex);
    default: playBattle(ex, patrolFleet(q.targetid()), {});
    }
}

}  // namespace

void addBattleWorld(nlohmann::json&) {}

void payBattle(Exchange& ex, long long gold, long long exp) {
    addToPlayer(ex.state(), "gold", gold);
    addToPlayer(ex.state(), "exp", exp);
    const long long was = playerFigure(ex.state(), "level");
    long long level = was, held = playerFigure(ex.state(), "exp");
    for (long long need = nextLevelExp(level); need > 0 && held >= need; need = nextLevelExp(level)) {
        held -= need;
        ++level;
    }
    ex.state()["player"]["level"] = level;
    ex.state()["player"]["exp"] = held;
    pushPlayer(ex);
    // The features that open on the way announce themselves.
    announceLevelsReached(ex, was, level);
}

Fight fightOf(Exchange& ex, const EnemyFleet& enemy, const BattlePay& pay) {
    return fightOf(ex, lineUpSide(ex), npcSide(enemy), pay);
}

Fight fightOf(Exchange& ex, const msg::TacticInfo& mine, msg::TacticInfo theirs, const BattlePay& pay) {
    keepShipsApart(mine, theirs);
    const auto& q = ex.request<msg::DceBattleStart>();
    Fight f;
    auto& start = f.start;
    start.set_type(q.type() == 0 ? kBattleCampaign : q.type());
    start.set_targetid(q.targetid());
    if (q.has_rank()) start.set_rank(q.rank());
    if (fleetPower(mine) <= 0) {
        start.set_result(kNoShipsReady);
        return f;
    }
    const auto outcome = battleOutcome(fleetPower(mine), fleetPower(theirs));
    start.set_result(0);
    start.set_star(outcome.stars);
    *start.mutable_atktac() = mine;
    *start.mutable_deftac() = theirs;
    if (outcome.won) {
        start.set_gold(static_cast<int>(pay.gold));
        start.set_exp(static_cast<int>(pay.exp));
        if (pay.drops.droplist_size() > 0) *start.mutable_droplist() = pay.drops;
    }
    *f.info.mutable_info() = battleRounds(mine, theirs, outcome);
    return f;
}

void sendFight(Exchange& ex, const Fight& fight, const BattlePay& pay) {
    ex.reply(fight.start);
    if (fight.start.result() != 0) return;
    ex.reply(fight.info);
    if (fight.start.star() > 0) {
        if (pay.gold != 0 || pay.exp != 0) payBattle(ex, pay.gold, pay.exp);
        grantDrops(ex, pay.drops);
        teachFormationsDue(ex);
    }
    countBattle(ex, fight.start);
}

msg::DseBattleStart playBattle(Exchange& ex, const EnemyFleet& enemy, const BattlePay& pay) {
    const auto fight = fightOf(ex, enemy, pay);
    sendFight(ex, fight, pay);
    return fight.start;
}

void playRecordedBattle(Exchange& ex) {
    const auto& q = ex.request<msg::DceBattleStart>();
    msg::DseBattleStart start;
    google::protobuf::TextFormat::ParseFromString(kRecordedBattleStart, &start);
    start.mutable_atktac()->set_uid(ex.uid());
    if (q.has_targetid()) start.set_targetid(q.targetid());
    ex.reply(start);
    ex.reply("DseBattleInfo", kRecordedBattleInfo);
    payBattle(ex, start.gold(), start.exp());
}

OperationFight::OperationFight(Exchange& ex, int type, const std::string& target, const EnemyFleet& enemy,
                               BattlePay pay)
    : ex_(ex), pay_(std::move(pay)) {
    request_.set_type(type);
    request_.set_targetid(target);
    Exchange fight(request_, ex.state(), ex.uid(), ex.now(), ex.zone());
    fight_ = fightOf(fight, enemy, pay_);
}

void OperationFight::send() {
    Exchange fight(request_, ex_.state(), ex_.uid(), ex_.now(), ex_.zone());
    sendFight(fight, fight_, pay_);
    for (auto& o : fight.out()) ex_.out().push_back(std::move(o));
}

void addBattleRules(Rules& rules) { rules.on("DceBattleStart", battleStart); }

void pushPowerChanges(Rules& rules) {
    rules.wrapEach([](const std::string&, Rule rule) -> Rule {
        return [rule = std::move(rule)](Exchange& ex) {
            const long long before = lineUpPower(ex.state());
            rule(ex);
            if (ex.refused()) return;
            const long long now = lineUpPower(ex.state());
            if (now == before) return;
            for (auto it = ex.out().rbegin(); it != ex.out().rend(); ++it)
                if (const auto* record = dynamic_cast<const msg::DseUserData*>(it->message.get()))
                    if (record->power() == now) return;
            pushPlayer(ex);
        };
    });
}

}  // namespace kh::devserver::world
