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
    // ---- item use: the choice packs ----
    struct {
        Port<void()> close{"JTLBselect1Panel.close"};
        Port<bool()> IsOpen{"JTLBselect1Panel.IsOpen", false};
        Port<int()> getItemId{"JTLBselect1Panel.getItemId", 0};
    } JTLBselect1Panel;

    // ---- purchase results of the shops that share the purchase message ----
    struct {
        Port<void(int, int)> Wind_Words{"GuardBiwuDHPanel.Wind_Words"};
    } GuardBiwuDHPanel;
    struct {
        Port<void(int)> Wind_Words{"ActivityFDPanel.Wind_Words"};
        Port<void()> RefreshPanel{"ActivityFDPanel.RefreshPanel"};
    } ActivityFDPanel;
    struct {
        Port<void(int)> Wind_Words{"DianFengTiaozhanDHPanel.Wind_Words"};
    } DianFengTiaozhanDHPanel;
};

}  // namespace kh
