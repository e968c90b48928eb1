#pragma once
// The operations of the guild wars, arenas and cross-server contests (not built yet)
// that other features and the layers below call. Each is a typed port (see
// platform/Port.h) named "Owner.operation", grouped by its owner; the owner
// binds it when the composition root registers the owner, and until then the
// call does its least behaviour.

#include "platform/ModuleSet.h"
#include "platform/Port.h"

namespace kh::ports {

class Contests : public Module<Contests> {
public:
};

inline Contests& contests() { return Contests::instance(); }

}  // namespace kh::ports
