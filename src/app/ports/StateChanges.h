#pragma once
// A feature's own state that other screens draw a mark from (a red dot, a
// badge) has changed: its owner tells it by the state's own name
// ("dailyTasks", "bag"), naming no screen and no control. A screen that marks
// that state maps the name to its own controls and redraws them (the home
// port: HomeDots.cpp).

#include <string>

namespace kh::ports {

struct StateChanged {
    static constexpr const char* kName = "StateChanged";
    std::string state;
};

}  // namespace kh::ports
