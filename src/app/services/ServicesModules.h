#pragma once
// The player services' modules, one adder per area, each called by the
// composition root at its place in the module order; each binds the ports of
// ports::Services it owns.

#include "platform/ModuleSet.h"

namespace kh {

void addBagModules(ModuleSet& set);     // bag, shops, warehouse, military rank
void addMailModules(ModuleSet& set);    // mail, battle reports, award centre, notifications, supply, names, adviser
void addSocialModules(ModuleSet& set);  // chat, radio, friends, block list
void addGuildModules(ModuleSet& set);   // guilds
// The battle modes of mail, chat and the guilds (ports/BattleModes.h),
// registered by their adders.
void addMailBattleModes();
void addSocialBattleModes();
void addGuildBattleModes();
// The services' rows of the main tick (added by addMailModules).
void addServiceTickRows();
// The services' controls of the home port, one list per area (each added by its area's adder).
void addBagHomeEntries();
void addMailHomeEntries();
void addSocialHomeEntries();
void addGuildHomeEntries();

}  // namespace kh
