#pragma once

namespace kh::ports {

// The bag's pick-one pack: its choice screen for the pack item (its use reply
// closes it, PickOnePackChosen); answers false when the pack has no choices
// (the bag then uses it as it is).
struct PickOnePack {
    static constexpr const char* kPlace = "PickOnePack";
    using Answer = bool;
    int itemId = 0;
};

}  // namespace kh::ports
