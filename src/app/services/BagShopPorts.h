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
    // ---- item use: the choice packs (the pick-one pack's screen is the events' port) ----
    struct {
        Port<void()> selectResult{"CZ98_2Select1Panel.selectResult"};
    } CZ98_2Select1Panel;
    struct {
        Port<void()> selectResult{"CZ328_2Select3Panel.selectResult"};
    } CZ328_2Select3Panel;
};

}  // namespace kh
