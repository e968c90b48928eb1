#pragma once
// The reward windows every feature opens with what a claim, a purchase, a
// sweep or a use gave (places, ports/Places.h). They belong to no feature:
// base shows them (base/RewardWindows.h) and the client registers them.

#include <optional>
#include <string>
#include <vector>

namespace kh::msg {
class DropData;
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

// A stamp the chest window shows over its drops: a mark image (a frame name
// below the UI folder, without extension), a text above it, and the grade
// whose colour the text takes.
struct ChestStamp {
    std::string image;
    std::string text;
    int quality = 0;
};

// The chest window: the drops a claim, an opened chest or a purchase gave;
// `style` is where they came from (the window's title and effect), and a
// stamp, if any, is shown over the drops (a grade obtained, say).
struct ChestWindow {
    static constexpr const char* kPlace = "ChestWindow";
    std::vector<msg::DropData> drops;
    int style = 0;
    std::optional<ChestStamp> stamp = std::nullopt;
};

// The gift display: what a gift holds (an opened gift pack's drops, or a
// gift a screen previews), with the pack's random table index (0 for a
// preview). The drops are read while it opens.
struct GiftWindow {
    static constexpr const char* kPlace = "GiftWindow";
    const msg::DropList* drops = nullptr;
    int randomIndex = 0;
};

}  // namespace kh::ports
