#include "EventsFake.h"

#include "app/ports/events/EventBanners.h"
#include "app/ports/events/EventRedDots.h"
#include "app/ports/events/EventShopQueries.h"
#include "app/ports/events/EventWindowPages.h"

#include "app/ports/events/EventRules.h"
#include "app/ports/events/MaterialExchange.h"
#include "app/ports/events/PickOnePackChosen.h"
#include "app/ports/events/RechargeExchange.h"
#include "ChannelStandIns.h"

namespace kh::test {

// Defined here because the header only forward-declares the contract's parts.
const char* const EventsFake::kContractName = ports::EventWindowPages::kContractName;

// The events bind every part at once, so one part tells.
bool EventsFake::ownerBound() { return ports::EventWindowPages::bound(); }

EventsFake& EventsFake::bindIn(ModuleSet& set) {
    // The qualified name reaches the base's bindIn; unqualified, this function would call itself.
    auto& fake = StandInFake::bindIn(set);
    fake.places.standIn<ports::MaterialExchange>().standIn<ports::EventRules>().standIn<ports::RechargeExchange>().standIn<ports::PickOnePackChosen>();
    return fake;
}

}  // namespace kh::test
