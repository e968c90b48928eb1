/*
 * Passes the drop list by address, without copying it, so the list must outlive the call.
 */
#include "app/events/EventRewards.h"

#include "platform/Places.h"
#include "app/ports/rewards/DropsWindow.h"

namespace kh::eventrewards {

void showDrops(const msg::DropList& drops, int source) {
    places::open(ports::DropsWindow{.drops = &drops, .source = source});
}

}  // namespace kh::eventrewards
