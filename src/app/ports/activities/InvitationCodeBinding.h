#pragma once

#include <functional>
#include <string>

namespace kh::ports {

// The binding of a friend's invitation code to the account: `done` is told
// whether it took (not when no binding could be asked for: then at once, false).
struct InvitationCodeBinding {
    static constexpr const char* kPlace = "InvitationCodeBinding";
    std::string code;
    std::function<void(bool)> done;
};

}  // namespace kh::ports
