#pragma once
// The operations of the map wars: camp battle, cross-server camp battle, island guild battle and ocean battle (not built yet)
// that other features and the layers below call. Each is a typed port (see
// platform/Port.h) named "Owner.operation", grouped by its owner; the owner
// binds it when the composition root registers the owner, and until then the
// call does its least behaviour.

#include "platform/ModuleSet.h"
#include "platform/Port.h"

namespace kh::ports {

class MapWars : public Module<MapWars> {
public:
};

inline MapWars& mapWars() { return MapWars::instance(); }

}  // namespace kh::ports
