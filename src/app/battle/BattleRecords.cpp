#include "app/battle/BattleRecords.h"

#include "app/battle/BattleSystem.h"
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
#include "app/ports/Campaign.h"
#include "app/ports/Contests.h"
#include "app/ports/Events.h"
#include "app/ports/Home.h"
#include "app/ports/Services.h"
#include "platform/Log.h"

namespace kh {

namespace {

template <class Row>
BattleShipBase baseOf(const Row& r) {
    return BattleShipBase{r.id, r.name, r.quality, r.shipType, r.modelId, r.damageCof};
}

std::string ownUid() { return IODefines::exists() ? IODefines::instance().uid : std::string(); }
std::string roleName() { return PlayerOptData::exists() ? PlayerOptData::instance().getName() : std::string(); }

long long uidNumber(const std::string& uid) { return toint(uid); }

// The name of the row of table T whose id is the uid's number, else the report name.
template <class T>
std::string rowName(const msg::TacticInfo& t) {
    const auto row = T::get(static_cast<int>(uidNumber(t.uid())));
    return row ? row->name : t.name();
}

std::string npcName(long long id, const std::string& fallback) {
    const auto row = NpcDataLib::getDataById(static_cast<int>(id));
    return row ? row->name : fallback;
}

int kindByLength(const std::string& uid) {
    return uid.size() < 10 ? BattleShipOptData::TYPE_NPC : BattleShipOptData::TYPE_PLAYER;
}

struct SideRule {
    bool isLeft = false;
    int kind = BattleShipOptData::TYPE_PLAYER;
    std::string name;
};

// The NPC name of the boss of a defence stage (none: the fallback).
std::string defenceBossName(int stage, const std::string& fallback) {
    const auto row = DefenceStageData::getDataById(stage);
    return row ? npcName(row->boss, fallback) : fallback;
}

// A stored report shown again: by the review kind and where it was opened
// from; a mail report shows the player's own side on the right.
SideRule reviewRule(const msg::TacticInfo& t, bool left, bool own) {
    const int npc = BattleShipOptData::TYPE_NPC, player = BattleShipOptData::TYPE_PLAYER;
    const long long review = ports::services().EmailSystem.GetReviewType();
    if (review == 2) {
        switch (ports::services().EmailSystem.GetBroadCastId()) {
            case 94: case 95: return SideRule{left, player, t.name()};
            case 97: case 98: return SideRule{left, left || t.uid().size() > 8 ? player : npc, t.name()};
            case 99: case 100: case 101:
                if (left) return SideRule{true, player, t.name()};
                return SideRule{false, npc, defenceBossName(static_cast<int>(uidNumber(t.uid())), t.name())};
            default: return SideRule{};
        }
    }
    if (review == 7 || ports::home().ChatOptData.chatbattle()) return SideRule{left, player, t.name()};
    if (ports::contests().RushHourSystem.battleFlag()) {
        if (left) return SideRule{true, player, t.name()};
        return SideRule{false, kindByLength(t.uid()), rowName<rankNpcDataLib>(t)};
    }
    if (own) return SideRule{false, player, roleName()};
    return SideRule{true, player, t.name()};
}

// The side, ship kind and name of one tactic under the current battle type.
SideRule sideRule(const msg::TacticInfo& t, std::optional<bool> flag) {
    using B = BattleSystem;
    const int type = B::exists() ? B::instance().getBattleType() : B::BATTLE_TYPE_MAIN_PVE;
    const bool own = !t.uid().empty() && t.uid() == ownUid();
    const bool left = flag.value_or(false);
    const int npc = BattleShipOptData::TYPE_NPC, player = BattleShipOptData::TYPE_PLAYER;
    // Rule O: the own tactic is the left side under the role name; the other
    // side takes the given kind and name.
    auto ruleO = [&](int kind, const std::function<std::string()>& name) {
        if (own) return SideRule{true, player, roleName()};
        return SideRule{false, kind, name()};
    };
    auto report = [&] { return t.name(); };
    switch (type) {
        case B::BATTLE_TYPE_MAIN_PVE:
            return ruleO(npc, [&] {
                const auto row = CampaignDataLib::getDataById(ports::Campaign::get().campaign());
                return row ? row->team : t.name();
            });
        case B::BATTLE_TYPE_MAIN_SPECIAL:
            return ruleO(npc, [] {
                const int stage = ports::Campaign::get().bakeSpecialData();
                const auto row = stage > 0 ? StageSpecialDataLib::getDataById(stage) : nullptr;
                return row ? row->name : std::string();
            });
        case B::BATTLE_TYPE_CHALLENGEARMADA:
            return ruleO(npc, report);
        case B::BATTLE_TYPE_ARENA:
        case B::BATTLE_TYPE_ZONGHENG:
        case B::BATTLE_TYPE_QIECUO:
            return ruleO(kindByLength(t.uid()), [&] { return rowName<ArenaNPCDataLib>(t); });
        case B::BATTLE_TYPE_PRESSURE:
        case B::BATTLE_TYPE_TRANSPORT:
            return ruleO(npc, [&] {
                const auto row = StageSpecialDataLib::getDataById(static_cast<int>(uidNumber(t.uid())));
                return row ? row->name : t.name();
            });
        case B::BATTLE_TYPE_ROBBERY:
            return ruleO(kindByLength(t.uid()), [&] { return rowName<robNPCDataLib>(t); });
        case B::BATTLE_TYPE_GUARD_OIL:
            return ruleO(npc, [&] {
                const auto* g = GuardOptData::exists() ? GuardOptData::instance().getGuardData() : nullptr;
                return g ? defenceBossName(g->data.curstage() + 1, t.name()) : t.name();
            });
        case B::BATTLE_TYPE_OFFSHORE_EXERCISE:
            return ruleO(npc, [&] {
                const auto row = OffshoreExerciseDataLib::getDataById(ports::Campaign::get().curstage() + 1);
                return row ? npcName(row->position1, t.name()) : t.name();
            });
        case B::BATTLE_TYPE_FLEET_RAID:
            return ruleO(npc, [&] {
                const auto row = FleetRaidStageDataLib::getDataById(ports::Campaign::get().nowChallengId());
                return row ? npcName(row->clientshow, t.name()) : t.name();
            });
        case B::BATTLE_TYPE_PLANE_STAGE:
            return ruleO(npc, [&] {
                const auto row = leyteBayStageDataLib::getDataById(ports::Campaign::get().lastBattleId());
                return row ? row->npcname : t.name();
            });
        case B::BATTLE_TYPE_OCEAN_CRUISE:
            // The names of this mode's stages come from its controller's
            // state; the report's name stands in until it is built.
            return ruleO(npc, report);
        case B::BATTLE_TYPE_ANNIVERSARY_REVIEW:
            // The edition's enemy fleet that the event screen chose; the
            // report's name for an edition without enemy names.
            return ruleO(npc, [&] {
                const auto name = ports::Events::exists() ? ports::events().ActivitySZNHGSystem.enemyName() : "";
                return name.empty() ? t.name() : name;
            });
        case B::BATTLE_TYPE_RIRARU:
            return ruleO(npc, [] { return std::string("npcName"); });
        case B::BATTLE_TYPE_GLOBALARENA:
            return ruleO(player, report);
        case B::BATTLE_TYPE_NEWGUILDBATTLE_YXS:
            return ruleO(kindByLength(t.uid()), [&] {
                return t.uid().size() < 10 ? scenekit::text("panel_GuildBattlePVPPanel_yxs_comment_21") : t.name();
            });
        case B::BATTLE_TYPE_GUILD_BOSS:
            return ruleO(npc, [&] {
                const auto row = guildBossInfoDataLib::get(static_cast<int>(uidNumber(t.uid())));
                return row ? row->bossName : t.name();
            });
        case B::BATTLE_TYPE_GOLDISLAND:
        case B::BATTLE_TYPE_POLT:
        case B::BATTLE_TYPE_DAXIYANG:
        case B::BATTLE_TYPE_WORLD_CAMPAIGN:
            return ruleO(kindByLength(t.uid()), [&] {
                return type == B::BATTLE_TYPE_GOLDISLAND ? npcName(uidNumber(t.uid()), t.name()) : t.name();
            });
        case B::BATTLE_TYPE_WORLDBATTLE_REPLAY:
        case B::BATTLE_TYPE_JTYS:
        case B::BATTLE_TYPE_GLOBAL_GUILD:
            return SideRule{left, player, t.name()};
        case B::BATTLE_TYPE_EMAIL_REPLAY:
            return reviewRule(t, left, own);
        case B::BATTLE_TYPE_NEWGUILDBATTLE_YXS_REPLAY:
            if (left) return SideRule{true, player, t.name()};
            return SideRule{false, kindByLength(t.uid()),
                            t.uid().size() < 10 ? scenekit::text("panel_GuildBattlePVPPanel_yxs_comment_21") : t.name()};
        case B::BATTLE_TYPE_RUSHHOUR:
            if (left) return SideRule{true, player, t.name()};
            return SideRule{false, kindByLength(t.uid()), rowName<rankNpcDataLib>(t)};
        case B::BATTLE_TYPE_CANNON:
            if (left) return SideRule{true, player, t.name()};
            if (t.uid().size() < 10) return SideRule{false, npc, scenekit::text("panel_AtlanticeBattlePanel_name")};
            return SideRule{false, player, t.name()};
        case B::BATTLE_TYPE_DFTZ:
            if (left) return SideRule{true, player, t.name()};
            return SideRule{false, kindByLength(t.uid()), npcName(uidNumber(t.uid()), t.name())};
        case B::BATTLE_TYPE_VIRTUAL:
            if (own) return SideRule{true, BattleShipOptData::TYPE_VIRTUAL, scenekit::text("virtualBattleTitleLeft")};
            return SideRule{false, BattleShipOptData::TYPE_VIRTUAL, scenekit::text("virtualBattleTitleRight")};
        default:
            platform::logError("BattleTeamOptData not Init !!!");
            return SideRule{};
    }
}

BattleShipPtr makeShip(const msg::BattleShip& entry, bool isMine, bool isCaptain, int kind, int pos, bool bench,
                       bool cannon) {
    auto s = std::make_shared<BattleShipOptData>();
    s->serverData = entry;
    s->baseData = BattleShipOptData::lookUpBase(entry, kind);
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
        return BattleShipBase{entry.shipid(), entry.name(), 0, 0, 0, std::nullopt};
    }
    if (kind == TYPE_NPC) {
        if (const auto row = NpcDataLib::getDataById(entry.shipid())) return baseOf(*row);
        return std::nullopt;
    }
    if (const auto row = ShipDataLib::getShipDataById(entry.shipid())) return baseOf(*row);
    return std::nullopt;
}

bool BattleTeamOptData::isMinePlane(const std::string& planeId) const {
    for (const auto& team : PlaneData.team)
        for (const auto& p : team)
            if (p.id() == planeId) return true;
    return false;
}

std::shared_ptr<BattleTeamOptData> BattleTeamOptData::processDataByTacticInfo(const msg::TacticInfo& t,
                                                                              std::optional<bool> sideFlag) {
    auto team = std::make_shared<BattleTeamOptData>();
    const SideRule rule = sideRule(t, sideFlag);
    team->uid = t.uid();
    team->name = rule.name;
    team->isLeft = rule.isLeft;
    team->zzData.assistopen = t.assistopen();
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
        ++i;
        if (e.id() == "0") continue;
        const bool captain = e.id() == t.captionid();
        auto s = makeShip(e, rule.isLeft, captain, rule.kind, i, false, false);
        if (captain) team->captainOptData = s;
        if (e.hp() > 0) team->speed += e.speed();
        team->list.push_back(std::move(s));
    }
    i = 0;
    for (const auto& e : t.reserveshiplist()) {
        ++i;
        if (e.id() == "0") continue;
        if (e.hp() > 0) team->speed += e.speed();
        team->list.push_back(makeShip(e, rule.isLeft, false, rule.kind, i, true, false));
    }
    i = 0;
    for (const auto& e : t.cannon_list()) {
        ++i;
        if (e.id() == "0") continue;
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
        for (const auto& a : r.actionlist()) rec.actionlist.push_back(std::make_shared<const msg::BattleAction>(a));
        out.roundlist.push_back(std::move(rec));
    }
    return out;
}

std::vector<DropOptData> DropOptData::processData(const std::vector<msg::DropData>& drops) {
    std::vector<DropOptData> out;
    for (const auto& d : drops) {
        const DropDisplay shown = GlobalSystem::getDropDataByTypeAndId(d.type(), d.id(), d.count());
        if (std::holds_alternative<std::monostate>(shown)) continue;
        DropOptData rec;
        rec.serverData = d;
        if (const auto* r = std::get_if<DropRecord>(&shown)) {
            rec.name = r->name;
            rec.icon = r->icon;
            rec.quality = r->quality;
        }
        out.push_back(std::move(rec));
    }
    return out;
}

}  // namespace kh
