#include "app/events/EventModules.h"

namespace kh {

// The events of this area: legendary captain and warship draws, the lucky goddess, token exploration draws with rank lists.
void addEventDrawModules(ModuleSet&) {}

}  // namespace kh
