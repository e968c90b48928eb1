#pragma once
// The operations of the fleet: ships, dock and shipyard, line-up and formations, parts, blueprints and the atlas
// that other features and the layers below call. Each is a typed port (see
// platform/Port.h) named "Owner.operation", grouped by its owner; the owner
// binds it when the composition root registers the owner, and until then the
// call does its least behaviour.

#include "platform/ModuleSet.h"
#include "platform/Port.h"

namespace kh::ports {

class Fleet : public Module<Fleet> {
public:
};

inline Fleet& fleet() { return Fleet::instance(); }

}  // namespace kh::ports
