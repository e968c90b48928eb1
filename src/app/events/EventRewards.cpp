#include "app/events/EventRewards.h"

#include "app/ports/Places.h"
#include "app/ports/rewards/DropsWindow.h"

namespace kh::eventrewards {

void showDrops(const msg::DropList& drops, int source) {
    ports::open(ports::DropsWindow{.drops = &drops, .source = source});
}

}  // namespace kh::eventrewards
