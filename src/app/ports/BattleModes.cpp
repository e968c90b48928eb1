/*
 * Files battle modes and start-reply entries in the shared record store under their own types, so
 * one number can key a record of each without a clash.
 */
#include "app/ports/BattleModes.h"

#include "app/ports/BattleEntries.h"

#include <utility>

#include "app/ports/Records.h"

namespace kh::ports {

void addBattleMode(BattleMode mode) { records<BattleMode>().add(std::move(mode)); }
void addBattleEntry(BattleEntry entry) { records<BattleEntry>().add(std::move(entry)); }
const BattleMode* battleMode(int type) { return records<BattleMode>().find(type); }
const BattleEntry* battleEntry(int type) { return records<BattleEntry>().find(type); }
const std::vector<BattleMode>& battleModes() { return records<BattleMode>().all(); }

}  // namespace kh::ports
