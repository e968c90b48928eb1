/*
 * Fills the refit details from the ship's server record once, at opening; the ship and its record
 * are checked first, so a failed lookup returns null before a layout is built.
 */
#include "app/fleet/screens/RefitShipInfoPanel.h"

#include "app/fleet/RefitSystem.h"
#include "app/tables/TableText.h"
#include "app/fleet/screens/FleetScreen.h"

namespace kh {

std::shared_ptr<RefitShipInfoPanel> RefitShipInfoPanel::open(const std::string& shipId) {
    auto ship = fleetui::ownedShip(shipId);
    const auto* record = ship ? std::get_if<msg::ShipData>(&ship->serverData) : nullptr;
    if (record == nullptr) return nullptr;
    auto p = build(kLayout);
    if (!p) return nullptr;
    auto* root = p->layout.get();
    screen::label(root, "txt_title", fleetui::text("panel_refit_info"));
    screen::label(root, "txt_name", fleetui::shipName(*ship));
    // The order matters: entry 0, the maximum hp, goes to txt_stat_1 and its text key, entry 3 to
    // txt_stat_4.
    const long long stats[4] = {record->maxhp(), record->attack(), record->firedefence(), record->explosiondefence()};
    for (int i = 0; i < 4; ++i)
        screen::label(root, "txt_stat_" + std::to_string(i + 1),
                      fleetui::text("panel_refit_info_stat_" + std::to_string(i + 1), {stats[i]}));
    // One number picks the label, fills the text and selects the skill value.
    for (int index : {2, 3})
        screen::label(root, "txt_skill_" + std::to_string(index),
                      fleetui::text("panel_refit_info_skill",
                                    {static_cast<long long>(index), library::numberText(RefitSystem::CalcShipSkillByIndex(*ship, index))}));
    return p;
}

}  // namespace kh
