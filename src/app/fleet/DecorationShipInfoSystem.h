#pragma once
// The controller of the screen that lists the medals one ship wears.

#include <functional>
#include <vector>

#include "equipment.pb.h"
#include "platform/ModuleSet.h"

namespace kh {

class DecorationShipInfoSystem : public Module<DecorationShipInfoSystem> {
public:
    struct Screen {
        std::function<void(const std::vector<msg::SoulData>&)> open;
    } screen;

    bool open = false;

    void openPanel(const std::vector<msg::SoulData>& medals) {
        open = true;
        if (screen.open) screen.open(medals);
    }
    void onClosePanel() { open = false; }
};

}  // namespace kh
