#pragma once
// The sides of a battle as the modes lay them out: a tactic's side record and
// the rules the modes' sides share. Apart from the modes' records
// (BattleModes.h), so that a source that reads a mode does not compile the
// kinds of ships.

#include <functional>
#include <string>

#include <common.pb.h>

#include "app/protocol/BattleShipKinds.h"

namespace kh::ports {

// One tactic's side in a battle: whether it is the left (the player's) side,
// the kind of its ships and the name shown over it.
struct BattleSide {
    bool isLeft = false;
    int kind = BattleShipKinds::TYPE_PLAYER;
    std::string name{};
};

// The rules the modes' sides share.
namespace battlesides {
// The tactic's uid as a number (a table row's id for an NPC side).
long long uidNumber(const msg::TacticInfo& t);
// An uid shorter than ten characters is an NPC's.
int kindByLength(const std::string& uid);
// The name of NPC `id`, else the fallback.
std::string npcName(long long id, const std::string& fallback);
// The NPC name of the boss of a defence stage, else the fallback.
std::string defenceBossName(int stage, const std::string& fallback);
// The player's own tactic is the left side under the player's name; the other
// side takes the given kind and name.
BattleSide ownLeft(const msg::TacticInfo& t, int otherKind, const std::function<std::string()>& otherName);
// The tactic is the player's own.
bool isOwn(const msg::TacticInfo& t);
// The name of the row of table `Table` whose id is the uid's number, else the
// report's name.
template <class Table>
std::string rowName(const msg::TacticInfo& t) {
    const auto row = Table::get(static_cast<int>(uidNumber(t)));
    return row ? row->name : t.name();
}
// The side the set-up names; the left side is the player's kind.
BattleSide named(const msg::TacticInfo& t, bool left);
// The side the set-up names, the left one the player's; the other side takes
// the given kind and name.
BattleSide leftIsPlayer(const msg::TacticInfo& t, bool left, int otherKind, const std::function<std::string()>& otherName);
}  // namespace battlesides

}  // namespace kh::ports
