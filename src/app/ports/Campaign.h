#pragma once
// The operations of the campaign: the map, stages, sweeps and the world campaign
// that other features and the layers below call. Each is a typed port (see
// platform/Port.h) named "Owner.operation", grouped by its owner; the owner
// binds it when the composition root registers the owner, and until then the
// call does its least behaviour.

#include "platform/ModuleSet.h"
#include "platform/Port.h"

namespace kh::ports {

class Campaign : public Module<Campaign> {
public:
};

inline Campaign& campaign() { return Campaign::instance(); }

}  // namespace kh::ports
