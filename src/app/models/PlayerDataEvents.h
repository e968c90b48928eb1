#pragma once
// What the player's model tells as the server's data of the player is taken:
// facts of the session, which any feature may hear.

namespace kh {

// The player's data has come for the first time in this run (the first
// DseUserData): the login's once-only steps run, in their order, this among them.
struct FirstPlayerDataArrived {
    static constexpr const char* kName = "FirstPlayerDataArrived";
};

// The first player data of this run is taken and the day's recharge has been
// asked for (when the player is new): the player is at `level`. The modes
// that ask for their own first data do so now, in the order they listen.
struct FirstPlayerDataTaken {
    static constexpr const char* kName = "FirstPlayerDataTaken";
    int level = 0;
};

// The server took the portrait and name of a new commander (DseSetRole): the
// player's model holds them.
struct RoleCreated {
    static constexpr const char* kName = "RoleCreated";
};

}  // namespace kh
