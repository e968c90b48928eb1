#include "app/events/EventModules.h"

namespace kh {

// The events of this area: alloy smelting, plane military goods, the global black market, the limited discount shop, the limited blueprint draw.
void addEventShopModules(ModuleSet&) {}

}  // namespace kh
