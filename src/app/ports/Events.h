#pragma once
// The operations of the limited-time events, draws and minigames (not built yet)
// that other features and the layers below call. Each is a typed port (see
// platform/Port.h) named "Owner.operation", grouped by its owner; the owner
// binds it when the composition root registers the owner, and until then the
// call does its least behaviour.

#include "platform/ModuleSet.h"
#include "platform/Port.h"

namespace kh::ports {

class Events : public Module<Events> {
public:
};

inline Events& events() { return Events::instance(); }

}  // namespace kh::ports
