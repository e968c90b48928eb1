#pragma once
// The gift display, a reward window every feature opens (places,
// platform/Places.h); base shows it (base/RewardWindows.h registers it).

namespace kh::msg {
class DropList;
}  // namespace kh::msg

namespace kh::ports {

// The gift display: what a gift holds (an opened gift pack's drops, or a
// gift a screen previews), with the pack's random table index (0 for a
// preview). The drops are read while it opens.
struct GiftWindow {
    static constexpr const char* kPlace = "GiftWindow";
    const msg::DropList* drops = nullptr;
    int randomIndex = 0;
};

}  // namespace kh::ports
