#pragma once
// The modules of this feature, one adder per area, each called by the
// composition root at its place in the module order; each binds the ports it
// owns.

#include "platform/ModuleSet.h"

namespace kh {

void addCampWarModules(ModuleSet& set);  // the camp battle, the cross-server camp battle, the port models and their map scenes
void addOceanWarModules(ModuleSet& set);  // the island guild battle and the ocean battle
void addMapWarHubRecords();  // the wars' hub card and jump targets (from addOceanWarModules)
// The ocean battle over the hub: its gate's text when it refuses, else the
// hub beneath and the battle's screen (its card, and its battles' way back).
void openOceanBattleOverHub();
// Their battle modes (ports/BattleModes.h), registered by those adders.
void addCampWarBattleModes();
void addOceanWarBattleModes();
// The map wars' rows of the main tick (from addCampWarModules).
void addMapWarTickRows();
// Their icons on the home port (from addCampWarModules and addOceanWarModules).
void addCampWarHomeEntries();
void addGuildWarHomeEntries();
// The guild port's screens following the transport's events (from addCampWarModules).
void addGuildPortListeners();

}  // namespace kh
