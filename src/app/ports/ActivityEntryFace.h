#pragma once
// The face of an activity-bar entry that its event chooses (ActivityEntries.h:
// the entry's `face`): the name under the button, shown as it is, and the
// two sprite frames. Apart from the entries, so that an event that only
// chooses a face does not read the bar's records.

#include <string>

namespace kh::ports {

struct ActivityEntryFace {
    std::string name, normal, press;
};

}  // namespace kh::ports
