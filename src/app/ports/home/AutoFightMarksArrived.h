#pragma once

namespace kh::ports {

// The server's red-dot tips gave the wars' auto-fight marks: the camp
// battle, the cross-server camp battle, the guild battle and its preparation.
struct AutoFightMarksArrived {
    static constexpr const char* kName = "AutoFightMarksArrived";
    bool camp = false, crossCamp = false, guild = false, guildPrepared = false;
};

}  // namespace kh::ports
