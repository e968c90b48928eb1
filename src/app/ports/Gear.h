#pragma once
// The operations of the equipment progression: science and tactics, captains, aircraft, refits, precision equipment, medals, alloys, runes, military rank and talents
// that other features and the layers below call. Each is a typed port (see
// platform/Port.h) named "Owner.operation", grouped by its owner; the owner
// binds it when the composition root registers the owner, and until then the
// call does its least behaviour.

#include "platform/ModuleSet.h"
#include "platform/Port.h"

namespace kh::ports {

class Gear : public Module<Gear> {
public:
};

inline Gear& gear() { return Gear::instance(); }

}  // namespace kh::ports
