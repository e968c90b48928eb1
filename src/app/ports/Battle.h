#pragma once
// The operations of the battle: its controller, scene, screens and tables of scripted battles
// that other features and the layers below call. Each is a typed port (see
// platform/Port.h) named "Owner.operation", grouped by its owner; the owner
// binds it when the composition root registers the owner, and until then the
// call does its least behaviour.

#include "platform/ModuleSet.h"
#include "platform/Port.h"

namespace kh::ports {

class Battle : public Module<Battle> {
public:
};

inline Battle& battle() { return Battle::instance(); }

}  // namespace kh::ports
