#include "app/contests/ContestModules.h"

namespace kh {

// The championship and the peak challenge.
void addChampionshipModules(ModuleSet& set) { (void)set; }

}  // namespace kh
