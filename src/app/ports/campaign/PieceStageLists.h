#pragma once

namespace kh::ports {

// The campaign's stage lists that the fleet's blueprint-source screens read
// (the normal and the elite ones): the map is entered for its lists only.
struct PieceStageLists {
    static constexpr const char* kPlace = "PieceStageLists";
};

}  // namespace kh::ports
