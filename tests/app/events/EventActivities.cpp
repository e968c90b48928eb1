#include "EventActivities.h"

#include "ActivitiesFake.h"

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
#include "ChannelStandIns.h"

namespace kh::test {

EventActivities& EventActivities::bindTo(ModuleSet& set) {
    ActivitiesFake::bindIn(set);
    auto& fake = set.add<EventActivities>();
    fake.places.standIn<ports::RewardDisplay>().standIn<ports::RewardDisplayList>().standIn<ports::RechargePoints>();
    // The invitation code's binding; without one set it does not take.
    places::add<ports::InvitationCodeBinding>([&fake](const ports::InvitationCodeBinding& b) {
        if (fake.brothersCode) return fake.brothersCode(b.code, b.done);
        // Answers false at once, so a caller waiting on done still gets its result; a binding
        // without a callback is dropped.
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

std::vector<bool> EventActivities::dotsTold(int entry) const {
    std::vector<bool> out;
    for (const auto& d : heard.of<ports::EventDotChanged>())
        if (d.entry == entry) out.push_back(d.on);
    return out;
}

}  // namespace kh::test
