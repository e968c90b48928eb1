#pragma once
// The home port's part of the module order: its UI state, the scene classes
// it registers with the scene system (the home port and its UI) and the
// ports it owns, which the replies, the models and the other features call.

#include "platform/ModuleSet.h"

namespace kh {

void addHomeModules(ModuleSet& set);
// What the feature switches are judged with: the server clock, the player's
// channels and the server-open times (bound by addHomeModules).
void bindSwitchEnvironment(ModuleSet& set);

}  // namespace kh
