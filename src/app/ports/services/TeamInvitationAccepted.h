#pragma once

#include <string>

namespace kh::ports {

// The player accepted a team invitation mail (the mail's id): the player
// joins the inviter's team.
struct TeamInvitationAccepted {
    static constexpr const char* kName = "TeamInvitationAccepted";
    std::string mailid;
};

}  // namespace kh::ports
