#pragma once

#include <functional>
#include <vector>

namespace kh::ports {

// The result screen of the shop's single or ten blueprint draw of kind
// `kind`: its blueprints (a ten draw's newly owned ones marked). `again`
// makes the same draw again where it is not the kind's plain draw (the march
// draw, bought at its own price); left empty, again draws the kind plainly.
// `drawItems` are the bag items the kind draws with, whose count the ten
// draw's screen shows (empty for a kind drawn without them).
struct BlueprintDraw {
    static constexpr const char* kPlace = "BlueprintDraw";
    std::vector<int> papers;
    bool ten = false;
    int kind = 0;
    std::function<void()> again{};
    std::vector<int> drawItems{};
};

}  // namespace kh::ports
