/*
 * Converts the server's battle messages into the records that the replay and the result screens
 * read. For one side, processDataByTacticInfo asks the current battle mode which side, ship kind
 * and name apply, then runs each occupied slot through makeShip, which joins the entry with its
 * static row from lookUpBase. The battle type must therefore be set in BattleSystem before a side
 * is built. Round lists and drops are converted separately and do not depend on the type.
 */
#include "app/battle/BattleRecords.h"

#include "app/battle/BattleSystem.h"
#include "app/ports/BattleModes.h"
#include "app/ports/BattleSides.h"
#include "app/kit/DropNames.h"
#include "app/kit/GlobalSystem.h"
#include "app/connection/IODefines.h"
#include "app/tables/ArenaTables.h"
#include "app/tables/CampaignTables.h"
#include "app/tables/CruiseTaskTables.h"
#include "app/tables/GuildContestTables.h"
#include "app/tables/RankRobTables.h"
#include "app/tables/ShipTables.h"
#include "app/tables/StageModeTables.h"
#include "app/tables/TowerPlotTables.h"
#include "app/tables/StageTables.h"
#include "app/tables/VirtualBattleTables.h"
#include "app/models/GuardOptData.h"
#include "app/models/PlayerOptData.h"
#include "app/base/SceneKit.h"
#include "app/tables/ShipTables.h"
#include "app/tables/VirtualBattleTables.h"
#include "app/protocol/ServerValues.h"
#include "platform/Log.h"

namespace kh {

namespace {

// Serves both the ship table and the non-player table, whose rows share these field names.
// Scripted rows lack damageCof and are filled in by hand in lookUpBase.
template <class Row>
BattleShipBase baseOf(const Row& r) {
    return BattleShipBase{r.id, r.name, r.quality, r.shipType, r.modelId, r.damageCof};
}

// The side, ship kind and name of one tactic: the rule of the current battle
// type's mode.
ports::BattleSide sideRule(const msg::TacticInfo& t, std::optional<bool> flag) {
    using B = BattleSystem;
    const int type = B::instance().getBattleType();
    // An absent flag reaches the mode as false. A type without a side rule is logged and gets a
    // default BattleSide, so the team is still built.
    if (const auto* mode = B::modeOf(type); mode != nullptr && mode->side) return mode->side(t, flag.value_or(false));
    platform::logError("BattleTeamOptData not Init !!!");
    return ports::BattleSide{};
}

BattleShipPtr makeShip(const msg::BattleShip& entry, bool isMine, bool isCaptain, int kind, int pos, bool bench,
                       bool cannon) {
    auto s = std::make_shared<BattleShipOptData>();
    s->serverData = entry;
    s->baseData = BattleShipOptData::lookUpBase(entry, kind);
    // A ship without a static row is kept, with baseData empty, so code that reads baseData has to
    // check it first.
    if (!s->baseData)
        platform::logWarning("ShipDataLib is not exist, id:" + std::to_string(entry.shipid()) +
                             ",dataType:" + std::to_string(kind));
    s->isMine = isMine;
    s->isCaptain = isCaptain;
    s->dataType = kind;
    s->pos = pos;
    s->Bench = bench;
    s->Cannon = cannon;
    return s;
}

}  // namespace

std::optional<BattleShipBase> BattleShipOptData::lookUpBase(const msg::BattleShip& entry, int kind) {
    if (kind == TYPE_VIRTUAL) {
        // A scripted ship's static row is its row of the scripted ship table,
        // which has no balancing coefficient.
        if (const auto row = VirtualBattleShipDataLib::getDataById(entry.shipid()))
            return BattleShipBase{row->id, row->name, row->quality, row->shipType, row->modelId, std::nullopt};
        // A scripted ship missing from its table still gets a base made from the report's id and
        // name, so this kind never returns nullopt, unlike the other two.
        return BattleShipBase{entry.shipid(), entry.name(), 0, 0, 0, std::nullopt};
    }
    if (kind == TYPE_NPC) {
        if (const auto row = NpcDataLib::getDataById(entry.shipid())) return baseOf(*row);
        return std::nullopt;
    }
    // Any kind other than virtual and NPC ends up here and is looked up as a player's ship.
    if (const auto row = ShipDataLib::getShipDataById(entry.shipid())) return baseOf(*row);
    return std::nullopt;
}

bool BattleTeamOptData::isMinePlane(const std::string& planeId) const {
    for (const auto& team : PlaneData.team)
        for (const auto& p : team)
            if (p.id() == planeId) return true;
    return false;
}

// The three ship lists go into one list in a fixed order, told apart by the Bench and Cannon
// flags.
std::shared_ptr<BattleTeamOptData> BattleTeamOptData::processDataByTacticInfo(const msg::TacticInfo& t,
                                                                              std::optional<bool> sideFlag) {
    auto team = std::make_shared<BattleTeamOptData>();
    const ports::BattleSide rule = sideRule(t, sideFlag);
    team->uid = t.uid();
    team->name = rule.name;
    team->isLeft = rule.isLeft;
    team->zzData.assistopen = t.assistopen();
    // While support is closed, both lists stay empty even if the message carries entries.
    if (t.assistopen()) {
        team->zzData.zzShiplist.assign(t.assistlist().begin(), t.assistlist().end());
        team->zzData.zzBuff.assign(t.assistattr().begin(), t.assistattr().end());
    }
    team->Cannonlist.assign(t.cannon_list().begin(), t.cannon_list().end());
    for (const auto& pt : t.plane_team_list())
        team->PlaneData.team.emplace_back(pt.teamlist().begin(), pt.teamlist().end());
    // Formation, then the bench, then the coastal guns.
    int i = 0;
    for (const auto& e : t.shiplist()) {
        // Counted before the empty slot \"0\" is skipped, so pos is the slot and not the index in
        // list: with ids \"0\" and \"7\", ship 7 gets pos 2.
        ++i;
        if (e.id() == "0") continue;
        const bool captain = e.id() == t.captionid();
        auto s = makeShip(e, rule.isLeft, captain, rule.kind, i, false, false);
        // The flagship is the same shared object as its entry in list, so a change through one
        // shows in the other. It stays null when captionid matches no occupied slot.
        if (captain) team->captainOptData = s;
        // Ships with no hp left add nothing to the side's speed. Bench ships count below by the
        // same rule, while coastal guns do not count.
        if (e.hp() > 0) team->speed = servervalue::addUpTo(team->speed, e.speed());
        team->list.push_back(std::move(s));
    }
    // Bench slots start again at 1, so a bench ship and a formation ship can share a pos and only
    // the Bench flag separates them.
    i = 0;
    for (const auto& e : t.reserveshiplist()) {
        ++i;
        if (e.id() == "0") continue;
        if (e.hp() > 0) team->speed = servervalue::addUpTo(team->speed, e.speed());
        team->list.push_back(makeShip(e, rule.isLeft, false, rule.kind, i, true, false));
    }
    i = 0;
    for (const auto& e : t.cannon_list()) {
        ++i;
        if (e.id() == "0") continue;
        // Guns are looked up as NPC ships whatever kind the rule gave the side. The offset of 10
        // puts the first gun slot at pos 11.
        team->list.push_back(makeShip(e, rule.isLeft, false, BattleShipOptData::TYPE_NPC, 10 + i, false, true));
    }
    return team;
}

BattleRoundList BattleRoundList::from(const msg::BattleInfo& info) {
    BattleRoundList out;
    out.roundlist.reserve(info.roundlist_size());
    for (const auto& r : info.roundlist()) {
        BattleRoundRecord rec;
        rec.roundid = r.roundid();
        rec.actionlist.reserve(r.actionlist_size());
        // Each action is copied out of the message once, into a const record, so copying the round
        // list later costs pointers and no holder can alter an action for another.
        for (const auto& a : r.actionlist()) rec.actionlist.push_back(std::make_shared<const msg::BattleAction>(a));
        out.roundlist.push_back(std::move(rec));
    }
    return out;
}

std::vector<DropOptData> DropOptData::processData(const std::vector<msg::DropData>& drops) {
    std::vector<DropOptData> out;
    for (const auto& d : drops) {
        const DropDisplay shown = GlobalSystem::getDropDataByTypeAndId(d.type(), d.id(), d.count());
        // A drop the static data cannot resolve is left out without a log entry, so the result may
        // be shorter than the input and its indices need not match.
        if (std::holds_alternative<std::monostate>(shown)) continue;
        DropOptData rec;
        rec.serverData = d;
        // An amount (gold, oil) has no row: the kit names it and gives its icon.
        rec.name = dropName(d.type(), d.id());
        rec.icon = dropIcon(d.type(), d.id());
        rec.quality = dropQuality(d.type(), d.id());
        out.push_back(std::move(rec));
    }
    return out;
}

}  // namespace kh
