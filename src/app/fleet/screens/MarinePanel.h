#pragma once
// The fleet screen: the ships in fleet positions 1 to 14 (11-14 are support
// positions), the red dot of each open empty position, and the buttons of the
// line-up, the all-ship upgrade and the one-tap equipping of the chosen
// position. It opens on the soldier list of the fleet burst and redraws on
// every fleet event. A placed ship's picture opens the ship's own screen.

#include <optional>

#include "app/fleet/screens/FleetScreen.h"
#include "equipment.pb.h"

namespace kh {

class MarinePanel : public FleetScreen<MarinePanel> {
public:
    static constexpr const char* kLayout = "marine_panel";
    static constexpr const char* kCell = "marine_ship_item";
    static std::shared_ptr<MarinePanel> open(std::optional<int> tag = std::nullopt);
    // The result of equipping a position automatically ("panel_marine_quick_equip_res_" + code).
    static void Quick_Equip_wind(int res);
    // The red dots after a formation upgrade.
    static void updateCanUse() { refresh(); }
    // The fleet position the screen shows (1 when none was chosen).
    static int GetShipPos();
    std::string panelName() const override { return "MarinePanel"; }

    // The medal side (MarinePanelMedals.cpp): what a one-touch fitting or
    // removal of the chosen position changed, the ship id of that position
    // ("" when the screen is closed or the position empty), the fitting
    // screen of a position, and the medal buttons of a position's screen.
    static void aotudecWindWord(const msg::DseAutoEquipSoul& pkg);
    static void aotudecWindWordForUnEquip(const msg::DseUnAutoEquipSoul& pkg);
    static std::string shownShipId();
    static void openMedals(int pos);
    static void wireMedalButtons(LayoutNode* root, int pos);

    std::optional<int> tag;
    int chosenPos = 1;
    void choosePosition(int pos);
    // Where the skill slot opens the ship's screen: the chosen position, or
    // the first position whose ship has a normal skill once asked for one
    // (the chosen position itself stays).
    std::optional<int> skillSlotPos;
    // With the chosen ship without a normal skill, the skill slot opens the
    // first position whose ship has one (nothing changes when none has).
    void chooseShipWithSkill();
    // The own screen of the ship in a position.
    void openShip(int pos, const std::string& shipId);
    // The line-up-wide upgrades of the captains and of the seiko pieces.
    static void upgradeAllCaptains();
    static void upgradeAllSeiko();
    void closePanel() override;

    // Redraws from the models.
    void fill() override;
};

}  // namespace kh
