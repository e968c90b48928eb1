#pragma once

namespace kh::ports {

// The server took the portrait and name of a new commander (DseSetRole).
struct RoleCreated {
    static constexpr const char* kName = "RoleCreated";
};

}  // namespace kh::ports
