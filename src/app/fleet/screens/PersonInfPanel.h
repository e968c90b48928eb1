#pragma once
// The player's profile: name, level, VIP level, camp, gold, and the fleet
// (positions taken of those the level opens, its power). The head portrait of
// the home port asks for it: the screen then asks for the fleet positions and
// opens on their reply, so the fleet lines are current; later fleet-position
// replies, the per-second tick and a portrait change redraw it while open.

#include "app/fleet/screens/FleetScreen.h"

namespace kh {

class PersonInfPanel : public FleetScreen<PersonInfPanel> {
public:
    static constexpr const char* kLayout = "person_inf_panel";
    static std::shared_ptr<PersonInfPanel> open();
    // Asked for from the home port (kept for the screen's back button).
    static void SetPersonInfPanel_baseui(bool flag);
    // true: open on the next fleet-position reply (asked for here).
    static void SetPersonInfPanel_Open(bool flag);
    // After every fleet-position reply: opens when asked for, else redraws the open screen.
    static void new_();
    static void update() { refresh(); }
    std::string panelName() const override { return "PersonInfPanel"; }

    // Whether the home port asked for the screen.
    bool fromBase = false;
    void fill() override;
};

}  // namespace kh
