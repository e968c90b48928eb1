#pragma once

#include "app/shell/managers/EventManager.h"

namespace kh::ports {

// The player's role was found complete (camp and portrait chosen).
struct RoleFoundComplete {
    static constexpr const char* kName = "RoleFoundComplete";
};

}  // namespace kh::ports
