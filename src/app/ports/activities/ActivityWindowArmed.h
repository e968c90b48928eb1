#pragma once

namespace kh::ports {

// The general activity window is to open on the activity data its opener
// asks for next: the events ask for the data of their pages in it (the
// offline recovery, the daily recharge's tasks, the armament exchange).
struct ActivityWindowArmed {
    static constexpr const char* kName = "ActivityWindowArmed";
};

}  // namespace kh::ports
