#pragma once

#include "app/ports/Places.h"
#include "app/shell/managers/EventManager.h"

namespace kh::ports {

// The camp and role choice of a new commander.
struct CampChoice {
    static constexpr const char* kPlace = "CampChoice";
};

}  // namespace kh::ports
