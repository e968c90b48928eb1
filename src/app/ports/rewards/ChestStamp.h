#pragma once
// The stamp the chest window shows over its drops (ports/rewards/ChestWindow.h).
// Apart from the window, as the chest screen takes it (base/BagChestOpenPanel.h):
// a source that only reads that screen does not compile the window's place.

#include <string>

namespace kh::ports {

// A stamp the chest window shows over its drops: a mark image (a frame name
// below the UI folder, without extension), a text above it, and the grade
// whose colour the text takes.
struct ChestStamp {
    std::string image;
    std::string text;
    int quality = 0;
};

}  // namespace kh::ports
