#pragma once

namespace kh::ports {

// Whether a free aircraft build is due has changed (the buildings' marks read it).
struct FreeAircraftBuildChanged {
    static constexpr const char* kName = "FreeAircraftBuildChanged";
};

}  // namespace kh::ports
