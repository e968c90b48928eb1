#pragma once

namespace kh::ports {

// The shipyard on a combine view, with the blueprint pieces' list asked for;
// it opens by the ship list the caller asks for.
struct Shipyard {
    static constexpr const char* kPlace = "Shipyard";
    int combine = 0;
};

}  // namespace kh::ports
