#pragma once

namespace kh::ports {

// The first player data of this run is taken and the day's recharge has been
// asked for (when the player is new): the player is at `level`. The modes
// that ask for their own first data do so now, in the order they listen.
struct FirstPlayerDataTaken {
    static constexpr const char* kName = "FirstPlayerDataTaken";
    int level = 0;
};

}  // namespace kh::ports
