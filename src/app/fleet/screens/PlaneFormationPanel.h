#pragma once
// The aircraft formation: the five aircraft teams (three formal, two
// reserve) of six slots each and the hangar's aircraft outside every team.
// A slot is chosen by tapping it (an empty team's first free slot by
// default); a hangar aircraft's button fits it to that slot, replacing what
// the slot holds, and the unload button empties the chosen slot. The
// aircraft controller opens the screen on the aircraft list and refreshes it
// after placements, swaps and star-ups; each refresh does nothing while the
// screen is closed.

#include <string>
#include <vector>

#include "app/fleet/screens/GearListPanel.h"

namespace kh {

class PlaneFormationPanel : public ReplyScreen<PlaneFormationPanel> {
public:
    static constexpr const char* kLayout = "plane_formation_panel";
    static constexpr int kSlots = 6;

    static std::shared_ptr<PlaneFormationPanel> open();
    static void refreshPlane();
    static void onCloseBtnClicked() { close(); }

    // The slot a hangar aircraft goes to: the chosen one, else the first
    // free one; 0 when the team is full and no slot is chosen.
    static int targetSlot(int chosen, std::size_t members);

    void showTeam(int team);
    void chooseSlot(int slot);
    // Fits the hangar aircraft of that row (1-8 on the shown page).
    void fitRow(int row);
    // Empties the chosen slot; a toast when no filled slot is chosen.
    void unload();

    int team() const { return team_; }
    int chosenSlot() const { return slot_; }
    // The instance ids of the team's aircraft in slot order.
    std::vector<std::string> members() const;
    const std::vector<std::string>& hangar() const { return hangar_; }

    void closePanel() override;
    std::string panelName() const override { return "PlaneFormationPanel"; }

private:
    void draw();
    int team_ = 1, slot_ = 0;
    std::vector<std::string> hangar_;  // instance ids of the rows, in list order
    GearRows rows_;
};

}  // namespace kh
