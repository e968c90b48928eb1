#pragma once

namespace kh::ports {

// The channel SDKs' report that the player's role is complete (camp and
// portrait chosen).
struct RoleCompleteReport {
    static constexpr const char* kPlace = "RoleCompleteReport";
};

}  // namespace kh::ports
