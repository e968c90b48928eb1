#pragma once
// The activity framework as the events meet it in a world without the
// activities: it stands in for the places it owns (`places`: the reward
// display, the points screen; the invitation code's binding answers through
// `brothersCode`) and hears the changes the events tell it (`heard`: the
// catalogue's dots, the general window's lists). The contract's questions are
// the world's ActivitiesFake's: they answer what a test sets
// (`ActivitiesFake::instance().answer("getActivityDateString(40)", range)`),
// else the least behaviour (no dot, no date, every window closed).

#include <functional>
#include <string>
#include <vector>

#include "ChannelLog.h"
#include "platform/ModuleSet.h"

namespace kh::test {

class EventActivities : public Module<EventActivities> {
public:
    // Adds the fake to `set`, with the activities' contract fake.
    static EventActivities& bindTo(ModuleSet& set);

    // The activities' places the events open (the reward display, the points screen).
    ChannelLog places;
    // The changes the events tell the activities.
    ChannelLog heard;
    // The catalogue dots told for `entry`, in order (true: lit).
    std::vector<bool> dotsTold(int entry) const;

    // The invitation code's binding; without one it does not take.
    std::function<void(const std::string&, std::function<void(bool)>)> brothersCode;
};

}  // namespace kh::test
