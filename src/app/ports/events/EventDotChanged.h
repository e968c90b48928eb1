#pragma once

namespace kh::ports {

// An event's dot in the activity catalogue changed: the military goods
// twins' (77, 98), the daily spend's (61), the limited discount shop's (102).
struct EventDotChanged {
    static constexpr const char* kName = "EventDotChanged";
    int entry = 0;
    bool on = false;
    bool operator==(const EventDotChanged&) const = default;
};

}  // namespace kh::ports
