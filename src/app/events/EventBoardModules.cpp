#include "app/events/EventModules.h"

namespace kh {

// The events of this area: march gacha, lucky robbery and retrieval, the dice board, Riraru chapter stages.
void addEventBoardModules(ModuleSet&) {}

}  // namespace kh
