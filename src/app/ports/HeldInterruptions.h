#pragma once
// What would interrupt a sequence the player is led through (a side entry of
// the home port, the follow button, a scene picture, the come-back gift) is
// held back while a holder holds it: a feature that leads the player through
// its own sequence adds a holder, and the features whose screens would
// interrupt it ask, without knowing who holds.

#include <functional>
#include <string>


namespace kh::ports {

struct InterruptionHolder {
    // Who holds (one record per name).
    std::string key;
    // Whether it holds the interruptions now.
    std::function<bool()> holds;
};

void addInterruptionHolder(std::string key, std::function<bool()> holds);

// Whether any holder holds the interruptions now.
bool interruptionsHeld();

}  // namespace kh::ports
