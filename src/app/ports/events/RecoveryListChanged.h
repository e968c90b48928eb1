#pragma once

namespace kh::ports {

// The rewards missed while away changed (their list came, or one was recovered).
struct RecoveryListChanged {
    static constexpr const char* kName = "RecoveryListChanged";
};

}  // namespace kh::ports
