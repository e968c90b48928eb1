#pragma once

namespace kh::ports {

// The activity framework's start-up step ran (base's YYActivitySystem, once,
// before any switch message can arrive).
struct ActivityFrameworkStarted {
    static constexpr const char* kName = "ActivityFrameworkStarted";
};

}  // namespace kh::ports
