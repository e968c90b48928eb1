#pragma once

namespace kh::ports {

// A campaign battle's start (battle type, stage, rank), told for the tutorial, which sends the
// action with its guide step.
struct StageFightGuided {
    static constexpr const char* kName = "StageFightGuided";
    int type = 0, stage = 0, rank = 0, step = 0;
};

}  // namespace kh::ports
