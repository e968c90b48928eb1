#pragma once
// The display of a newly learnt formation, which the end of a battle opens:
// its name, a button to the line-up (the formation screen, asked for as the
// fleet screen asks for it) and OK.

#include "app/fleet/screens/FleetScreen.h"

namespace kh {

class FormationGetPanel : public FleetScreen<FormationGetPanel> {
public:
    static constexpr const char* kLayout = "formation_get_panel";
    static std::shared_ptr<FormationGetPanel> new_(int formationId);
    std::string panelName() const override { return "FormationGetPanel"; }

    int formation = 0;
    // Closes and asks for the formation screen.
    void toLineUp();
    void fill() override;
};

}  // namespace kh
