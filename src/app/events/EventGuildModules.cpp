#include "app/events/EventModules.h"

namespace kh {

// The events of this area: flower giving, captain exchange, guild pack, limit challenge and plane fly, battlefield aid and lanterns, guild donation and world cup.
void addEventGuildModules(ModuleSet&) {}

}  // namespace kh
