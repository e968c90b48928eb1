#pragma once

namespace kh::ports {

// The server answered an action sent from the ship's own screen while that
// screen stands (for a part's upgrade and a training: showing that part or
// that training, redrawn with the answer).
struct ShipScreenAnswered {
    static constexpr const char* kName = "ShipScreenAnswered";
    enum class Action { ShipUpgrade, PartUpgrade, Training };
    Action action = Action::ShipUpgrade;
    int res = 0;
};

}  // namespace kh::ports
