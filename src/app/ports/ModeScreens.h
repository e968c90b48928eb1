#pragma once
// The operations of the mode screens, the combat-mode hub's versus list and the
// event screens (not built yet) that other features and the layers below call.
// Each is a typed port (see platform/Port.h) named "Owner.operation", grouped
// by its owner; the owner binds it when the composition root registers the
// owner, and until then the call does its least behaviour.

#include "platform/ModuleSet.h"
#include "platform/Port.h"

namespace kh::ports {

class ModeScreens : public Module<ModeScreens> {
public:
};

inline ModeScreens& modeScreens() { return ModeScreens::instance(); }

}  // namespace kh::ports
