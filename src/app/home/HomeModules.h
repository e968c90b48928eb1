#pragma once
// The home port's part of the module order: its UI state, the scene classes
// it registers with the scene system (the home port and its UI) and the
// ports it owns, which the replies, the models and the other features call.

#include "platform/ModuleSet.h"

namespace kh {

void addHomeModules(ModuleSet& set);

}  // namespace kh
