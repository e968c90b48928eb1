#include "app/events/EventModules.h"

namespace kh {

// The events of this area: recharge gift events, daily picks, armament exchange and daily recharge, exchanges and spend rewards.
void addEventRechargeModules(ModuleSet&) {}

}  // namespace kh
