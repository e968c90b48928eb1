#include "app/events/EventModules.h"

namespace kh {

// The events of this area: login and returning-player gifts, slot machine, lucky cat and lucky wheel, super supply and the Christmas gift, the anniversary gift, double reward and reward double.
void addEventGiftModules(ModuleSet&) {}

}  // namespace kh
