#pragma once
// The modules of this feature, one adder per area, each called by the
// composition root at its place in the module order; each binds the ports it
// owns.

#include "platform/ModuleSet.h"

namespace kh {

void addActivityModelModules(ModuleSet& set);  // activity models, switches, open flags, countdowns, the server-open clock, red dots
void addActivityModules(ModuleSet& set);  // the activity bar, its catalogue and the activity hub
void addActivityRewardModules(ModuleSet& set);  // welfare, gifts, exchanges and recharge events
// The activities' rows of the main tick, one list for each adder above.
enum class ActivityArea { Models, Hub, Rewards };
void addActivityTickRows(ActivityArea area);
// Their controls of the home port, likewise.
void addActivityHomeEntries(ActivityArea area);

class WelfareSystem;
// The activity bar's entries of the hub's pages and of the newcomer windows,
// and those of the welfare part (ActivityBarEntries.cpp).
void addActivityHubEntries();
void addActivityRewardEntries(WelfareSystem& welfare);

}  // namespace kh
