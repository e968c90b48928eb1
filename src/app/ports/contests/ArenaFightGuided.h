#pragma once

#include <string>

namespace kh::ports {

// The arena's fight (battle type, opponent, its rank, the player's rank), told for the tutorial, which sends the
// action with its guide step.
struct ArenaFightGuided {
    static constexpr const char* kName = "ArenaFightGuided";
    int type = 0;
    std::string target;
    int rank = 0, selfRank = 0, step = 0;
};

}  // namespace kh::ports
