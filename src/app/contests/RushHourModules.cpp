#include "app/contests/ContestModules.h"

#include "app/contests/RushHourSystem.h"

namespace kh {

// The rush-hour ladder: its controller and its battle modes.
void addRushHourModules(ModuleSet& set) {
    set.add<RushHourSystem>();
    addRushHourBattleModes();
}

}  // namespace kh
