#pragma once
// The camp war's resource count: the three camps in ranking order with their
// resources, each camp's share of all of them and its ports, the player's
// own camp marked, and the player's war points. A tap on the camp table of
// the war screen sets `ifOpen` and asks for the war state; the state reply
// opens the count (clearing the flag) and redraws it once the state is taken.

#include <memory>
#include <string>

#include "app/base/ReplyScreen.h"

namespace kh {

class ResourceCountPanel : public ReplyScreen<ResourceCountPanel> {
public:
    static constexpr const char* kLayout = "panel_campBattleResourceCount";
    static constexpr int kRows = 3;
    std::string panelName() const override { return "ResourceCountPanel"; }
    // Set to have the next camp-war state reply open the count.
    static inline bool ifOpen = false;
    static std::shared_ptr<ResourceCountPanel> open();
    static void update() { redrawOpen(); }
    // The war screen's tap: the flag, the loading frame and the state request.
    static void ask();
    void redraw();
};

}  // namespace kh
