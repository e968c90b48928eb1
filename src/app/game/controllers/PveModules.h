#pragma once
// The side modes and the task lists as the module order adds them: their
// controllers, and the scene-port names and reply-port stand-ins they own.

#include "platform/ModuleSet.h"

namespace kh {

class ScenePorts;
class ReplyPorts;

// Adds the controllers of the task lists and the side modes.
void addPveModules(ModuleSet& set);
// Binds the "Module.operation" names the home port and the main tick call.
void bindPveScenePorts(ScenePorts& ports);
// Binds the reply-port stand-ins these controllers own.
void bindPveReplyPorts(ReplyPorts& ports);

}  // namespace kh
