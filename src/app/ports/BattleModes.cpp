#include "app/ports/BattleModes.h"

#include "app/ports/BattleEntries.h"

#include <utility>

#include "app/ports/Records.h"

namespace kh::ports {

void addBattleMode(BattleMode mode) { records<BattleMode>().add(std::move(mode)); }
void addBattleEntry(BattleEntry entry) { records<BattleEntry>().add(std::move(entry)); }

}  // namespace kh::ports
