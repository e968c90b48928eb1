#pragma once
// The operations of the side modes and the task lists (the combat-mode hub, defence, the oil field, the quiz, stage tower, plane stages, fleet raid, offshore exercise, ocean cruise, full assault, armada, gold island, the plot board, the fleet race, daily and challenge tasks, achievements)
// that other features and the layers below call. Each is a typed port (see
// platform/Port.h) named "Owner.operation", grouped by its owner; the owner
// binds it when the composition root registers the owner, and until then the
// call does its least behaviour.

#include "platform/ModuleSet.h"
#include "platform/Port.h"

namespace kh::ports {

class Pve : public Module<Pve> {
public:
};

inline Pve& pve() { return Pve::instance(); }

}  // namespace kh::ports
