#pragma once

namespace kh::ports {

// The shop's scouting draw (kind, mode, ten draws), told for the tutorial, which sends the
// action with its guide step.
struct ScoutDrawGuided {
    static constexpr const char* kName = "ScoutDrawGuided";
    int id = 0, mode = 0;
    bool ten = false;
    int step = 0;
};

}  // namespace kh::ports
