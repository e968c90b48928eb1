#pragma once

namespace kh::ports {

// The campaign map's next entry opens on its elite campaign (the adviser's,
// the reward double's and a goods event's links to the elite stages; the map
// takes it once built).
struct EliteOnNextMapEntry {
    static constexpr const char* kPlace = "EliteOnNextMapEntry";
};

}  // namespace kh::ports
