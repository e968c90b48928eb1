#pragma once
// The calls of the bag and shop replies into screens and controllers of
// features not built yet, each a typed port named "Owner.operation" (see
// platform/Port.h) with its least behaviour.

#include <optional>

#include "bag.pb.h"
#include "platform/ModuleSet.h"
#include "platform/Port.h"

namespace kh {

class BagShopPorts : public Module<BagShopPorts> {
public:
    // The choice packs' screens are the activities' ports (ports/Activities.h), the
    // pick-one pack's the events'; no call is left here.
};

}  // namespace kh
