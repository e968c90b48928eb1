#pragma once
// The chest window, a reward window every feature opens (places,
// platform/Places.h); base shows it (base/RewardWindows.h registers it).

#include <optional>
#include <vector>

#include "app/ports/rewards/ChestStamp.h"

namespace kh::msg {
class DropData;
}  // namespace kh::msg

namespace kh::ports {

// The chest window: the drops a claim, an opened chest or a purchase gave;
// `style` is where they came from (the window's title and effect), and a
// stamp, if any, is shown over the drops (a grade obtained, say).
struct ChestWindow {
    static constexpr const char* kPlace = "ChestWindow";
    std::vector<msg::DropData> drops;
    int style = 0;
    std::optional<ChestStamp> stamp = std::nullopt;
};

}  // namespace kh::ports
