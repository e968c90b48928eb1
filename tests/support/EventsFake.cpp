#include "EventsFake.h"

#include "app/ports/Events.h"

#include "app/ports/events/EventRules.h"
#include "app/ports/events/MaterialExchange.h"
#include "app/ports/events/PickOnePackChosen.h"
#include "app/ports/events/RechargeExchange.h"
#include "ChannelStandIns.h"

namespace kh::test {

const char* const EventsFake::kContractName = ports::Events::kContractName;

EventsFake& EventsFake::bindIn(ModuleSet& set) {
    auto& fake = StandInFake::bindIn(set);
    fake.places.standIn<ports::MaterialExchange>().standIn<ports::EventRules>().standIn<ports::RechargeExchange>().standIn<ports::PickOnePackChosen>();
    return fake;
}

}  // namespace kh::test
