#pragma once

namespace kh::ports {

// The screen where the player enters a friend's invitation code.
struct InvitationCode {
    static constexpr const char* kPlace = "InvitationCode";
};

}  // namespace kh::ports
