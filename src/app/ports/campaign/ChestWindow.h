#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/ports/Places.h"

namespace kh::msg {
class DropData;
}

namespace kh::ports {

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

}  // namespace kh::ports
