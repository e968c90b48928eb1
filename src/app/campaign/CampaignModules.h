#pragma once
// Adds the campaign's modules (the campaign controller, the unlock show and
// talks, bought attempts, sweeps, the day-change check) and binds the names
// the scenes, the battle controller and the reply table call them by.

#include "platform/ModuleSet.h"

namespace kh {

void addCampaignModules(ModuleSet& set);
// The campaign's side of what other features ask of it: its contract, the
// places it opens and the changes it follows, added once by whichever of
// addCampaignModules and addPveModules runs first.
void addCampaignChannels(ModuleSet& set);
// The campaign's scene classes (the area map and the world campaign), which
// addCampaignModules registers with the scene system.
void registerCampaignScenes();
// The battle modes of the stages and the world campaign, which
// addCampaignModules registers (ports/BattleModes.h).
void addCampaignBattleModes();
// The campaign's rows of the main tick (added by addCampaignModules).
void addCampaignTickRows();
// The campaign's controls of the home port (added by addCampaignModules).
void addCampaignHomeEntries();

}  // namespace kh
