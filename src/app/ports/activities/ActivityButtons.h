#pragma once
// The activity bar as the home port draws it: the ids on the bar, each button
// and its red dot. A part of the activities' contract (its parts share the
// name "Activities", ports/README.md); the activities' contract object
// implements it and binds it with the other parts
// (app/activities/ActivityContract.h).

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/Contract.h"

namespace kh::ports {

// A button of the activity bar as the home port draws it.
struct ActivityButton {
    std::string name, normal, press;
    // Days, hours, minutes and seconds left.
    std::function<std::array<int, 4>()> time;
    std::function<void()> fun;
};

struct ActivityButtons : Contract<ActivityButtons> {
    static constexpr const char* kContractName = "Activities";

    // The ids on the activity bar now, in display order.
    virtual std::vector<int> getOpenList() { return unbound<std::vector<int>>("getOpenList", {}); }
    // The bar button of an id: name, images, countdown and opener.
    virtual std::optional<ActivityButton> getActivity(int id) {
        return unbound<std::optional<ActivityButton>>("getActivity", std::nullopt, id);
    }
    // The red dot of an activity, and whether any activity has one.
    virtual bool getTipList(int id) { return unbound("getTipList", false, id); }
    virtual bool getActiveFlag() { return unbound("getActiveFlag", false); }
};

}  // namespace kh::ports
