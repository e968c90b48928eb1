#pragma once
// The operations of the tutorial and the first-start demo (not built yet) that
// other features and the layers below call. Each is a typed port (see
// platform/Port.h) named "Owner.operation", grouped by its owner; the owner
// binds it when the composition root registers the owner, and until then the
// call does its least behaviour.

#include "platform/ModuleSet.h"
#include "platform/Port.h"

namespace kh::ports {

class Tutorial : public Module<Tutorial> {
public:
};

inline Tutorial& tutorial() { return Tutorial::instance(); }

}  // namespace kh::ports
