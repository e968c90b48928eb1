#include "app/events/EventModules.h"

namespace kh {

// The events of this area: card flips, coastal storm and thunder bombing, the anniversary review.
void addEventCardModules(ModuleSet&) {}

}  // namespace kh
