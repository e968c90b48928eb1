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

#include "ActivitiesFake.h"
#include "ChannelLog.h"
#include "app/ports/activities/InvitationCodeBinding.h"
#include "app/ports/activities/RechargePoints.h"
#include "app/ports/activities/RewardDisplay.h"
#include "app/ports/activities/RewardDisplayList.h"
#include "app/ports/events/AnnualDoubleMarked.h"
#include "app/ports/events/ArmamentListsChanged.h"
#include "app/ports/events/EventDotChanged.h"
#include "app/ports/events/LimitChallengeSeen.h"
#include "app/ports/events/RechargeGiftScreenAsked.h"
#include "app/ports/events/RecoveryListChanged.h"
#include "platform/ModuleSet.h"

namespace kh::test {

class EventActivities : public Module<EventActivities> {
public:
    // Adds the fake to `set`, with the activities' contract fake.
    static EventActivities& bindTo(ModuleSet& set) {
        ActivitiesFake::bindIn(set);
        auto& fake = set.add<EventActivities>();
        fake.places.standIn<ports::RewardDisplay>().standIn<ports::RewardDisplayList>().standIn<ports::RechargePoints>();
        // The invitation code's binding; without one set it does not take.
        ports::addPlace<ports::InvitationCodeBinding>([&fake](const ports::InvitationCodeBinding& b) {
            if (fake.brothersCode) return fake.brothersCode(b.code, b.done);
            if (b.done) b.done(false);
        });
        fake.heard.hear<ports::EventDotChanged>()
            .hear<ports::LimitChallengeSeen>()
            .hear<ports::AnnualDoubleMarked>()
            .hear<ports::ArmamentListsChanged>()
            .hear<ports::RecoveryListChanged>()
            .hear<ports::RechargeGiftScreenAsked>();
        return fake;
    }

    // The activities' places the events open (the reward display, the points screen).
    ChannelLog places;
    // The changes the events tell the activities.
    ChannelLog heard;
    // The catalogue dots told for `entry`, in order (true: lit).
    std::vector<bool> dotsTold(int entry) const {
        std::vector<bool> out;
        for (const auto& d : heard.of<ports::EventDotChanged>())
            if (d.entry == entry) out.push_back(d.on);
        return out;
    }

    // The invitation code's binding; without one it does not take.
    std::function<void(const std::string&, std::function<void(bool)>)> brothersCode;
};

}  // namespace kh::test
