/*
 * Settles a tactic's side, ship kind and shown name for a battle. ownLeft finds the side by
 * comparing uids, while named and leftIsPlayer take it from the caller. The player's uid and name
 * are read afresh on each call.
 */
#include "app/connection/IODefines.h"
#include "app/tables/ShipTables.h"
#include "app/tables/StageModeTables.h"
#include "app/models/PlayerOptData.h"
#include "app/kit/GlobalSystem.h"
#include "app/ports/BattleSides.h"

namespace kh::ports::battlesides {

namespace {
std::string ownUid() { return IODefines::instance().uid; }
std::string roleName() { return PlayerOptData::instance().getName(); }
}  // namespace

long long uidNumber(const msg::TacticInfo& t) { return toint(t.uid()); }

// Nine characters give TYPE_NPC, ten give TYPE_PLAYER; an empty uid counts as an NPC.
int kindByLength(const std::string& uid) {
    return uid.size() < 10 ? BattleShipKinds::TYPE_NPC : BattleShipKinds::TYPE_PLAYER;
}

std::string npcName(long long id, const std::string& fallback) {
    const auto row = NpcDataLib::getDataById(static_cast<int>(id));
    return row ? row->name : fallback;
}

std::string defenceBossName(int stage, const std::string& fallback) {
    const auto row = DefenceStageData::getDataById(stage);
    // The fallback also serves when the stage has a row but its boss has none.
    return row ? npcName(row->boss, fallback) : fallback;
}

// Without the empty check, a tactic lacking a uid would match an empty own uid.
bool isOwn(const msg::TacticInfo& t) { return !t.uid().empty() && t.uid() == ownUid(); }

BattleSide ownLeft(const msg::TacticInfo& t, int otherKind, const std::function<std::string()>& otherName) {
    if (isOwn(t)) return BattleSide{true, BattleShipKinds::TYPE_PLAYER, roleName()};
    // otherName runs only here, so its work is skipped for the player's own tactic.
    return BattleSide{false, otherKind, otherName()};
}

BattleSide named(const msg::TacticInfo& t, bool left) { return BattleSide{left, BattleShipKinds::TYPE_PLAYER, t.name()}; }

BattleSide leftIsPlayer(const msg::TacticInfo& t, bool left, int otherKind, const std::function<std::string()>& otherName) {
    if (left) return BattleSide{true, BattleShipKinds::TYPE_PLAYER, t.name()};
    return BattleSide{false, otherKind, otherName()};
}

}  // namespace kh::ports::battlesides
