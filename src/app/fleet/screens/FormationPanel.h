#pragma once
// The line-up screen: battle slots 1-8 and reserve slots 9-10 of the stored
// line-up, the formations learnt and the star level. "From fleet" stores the
// ships of fleet positions 1-10 as the line-up; the line-up shown is always
// the server's (it is asked for again after every store).

#include "app/fleet/screens/FleetScreen.h"

namespace kh {

class FormationPanel : public FleetScreen<FormationPanel> {
public:
    static constexpr const char* kLayout = "formation_panel";
    static constexpr const char* kSlot = "formation_slot_item";
    // zongHeng: opened for the stage tower.
    static std::shared_ptr<FormationPanel> open(bool zongHeng = false);
    static void updateUI() { refresh(); }
    static void refreshFlag() { refresh(); }
    std::string panelName() const override { return "FormationPanel"; }

    bool zongHeng = false;
    // Stores these ten ids (slot order, "0" for an empty slot) and asks for the line-up again.
    void store(const std::vector<std::string>& ids);
    std::vector<std::string> fromFleet() const;
    std::vector<std::string> shown() const;

    // Redraws from the models.
    void fill() override;
};

}  // namespace kh
