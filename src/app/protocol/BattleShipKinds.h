#pragma once
// The kinds of a side's ships, as the server's battle messages number them
// and the battle controller names them. Apart from the battle types
// (BattleTypes.h): the modes' side records name a kind, and a source that
// reads those records does not compile every battle type.

namespace kh {

// The kinds of a side's ships: where their static rows come from (the ship
// table, the NPC table, the scripted ships of the first-start demo).
struct BattleShipKinds {
    static constexpr int TYPE_PLAYER = 1;
    static constexpr int TYPE_NPC = 2;
    static constexpr int TYPE_VIRTUAL = 3;
};

}  // namespace kh
