#pragma once
// The side modes and the task lists as the module order adds them: their
// controllers, and the ports they own.

#include "platform/ModuleSet.h"

namespace kh {

// Adds the controllers of the task lists and the side modes.
void addPveModules(ModuleSet& set);
// The battle modes of the side modes, which addPveModules registers
// (ports/BattleModes.h).
void addPveBattleModes();
// Their rows of the main tick (from addPveModules).
void addPveTickRows();
// Their controls of the home port (from addPveModules).
void addPveHomeEntries();
// Binds the ports of these controllers that the home port, the main tick and
// the battle call (the ports modules are in the set).
void bindPvePorts();
// Binds the start-up hooks and the screens' ports these controllers own.
void bindPveHooks();

}  // namespace kh
