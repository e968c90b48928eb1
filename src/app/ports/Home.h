#pragma once
// The operations of the home port, the scenes and the main tick, the login road, the player screens and the platform integration
// that other features and the layers below call. Each is a typed port (see
// platform/Port.h) named "Owner.operation", grouped by its owner; the owner
// binds it when the composition root registers the owner, and until then the
// call does its least behaviour.

#include "platform/ModuleSet.h"
#include "platform/Port.h"

namespace kh::ports {

class Home : public Module<Home> {
public:
};

inline Home& home() { return Home::instance(); }

}  // namespace kh::ports
