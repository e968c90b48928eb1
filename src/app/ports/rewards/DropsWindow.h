#pragma once
// The reward display of drops, a reward window every feature opens (places,
// platform/Places.h); base shows it (base/RewardWindows.h registers it).

namespace kh::msg {
class DropList;
}  // namespace kh::msg

namespace kh::ports {

// The reward display of drops: a sweep's or a mode's (source 0), another
// feature's reward with the source it shows, or what the batch use of a bag
// item `itemId` gave, in the display named after it (`mode` 1 for the second
// batch use, else 0). The drops are read while it opens.
struct DropsWindow {
    static constexpr const char* kPlace = "DropsWindow";
    const msg::DropList* drops = nullptr;
    int source = 0;
    int itemId = 0;
    int mode = 0;
};

}  // namespace kh::ports
