#include "app/events/EventModules.h"

namespace kh {

// The events of this area: military goods, the power contest, urgent recruit and dispatch, navy supply.
void addEventGoodsModules(ModuleSet&) {}

}  // namespace kh
