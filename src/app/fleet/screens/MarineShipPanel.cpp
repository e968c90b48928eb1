#include "app/fleet/screens/MarineShipPanel.h"

#include "app/base/ScreenPaths.h"
#include "app/base/replies/FleetPorts.h"
#include "app/fleet/FleetKit.h"
#include "app/fleet/ShipSystem.h"
#include "app/fleet/screens/PartScreens.h"
#include "app/fleet/screens/RefitGaiZaoPanel.h"
#include "app/fleet/screens/ShipChangePanel.h"
#include "app/fleet/screens/ShipScreens.h"
#include "app/game/events/EventDefines.h"

namespace kh {

std::shared_ptr<MarineShipPanel> MarineShipPanel::open(int pos, const std::string& shipId) {
    if (shipId.empty() || !fleetui::ownedShip(shipId)) return nullptr;
    auto p = build(kLayout);
    if (!p) return nullptr;
    p->pos = pos;
    p->shipId = shipId;
    auto* root = p->layout.get();
    std::weak_ptr<MarineShipPanel> weak = p;
    const auto withShip = [weak](auto fn) {
        return [weak, fn] {
            if (auto s = weak.lock()) fn(*s);
        };
    };
    screen::onTap(root, "back", [] { MarineShipPanel::close(); });
    screen::label(root, "btn_red2_txt", fleetui::text("panel_marine_ship_upgrade_view"));
    screen::onTap(root, "btn_red2", withShip([](MarineShipPanel& s) { s.showUpgradeView(); }));
    screen::label(root, "btn_red_txt", fleetui::text("panel_marine_ship_upgrade"));
    screen::onTap(root, "btn_red", withShip([](MarineShipPanel& s) { s.upgrade(); }));
    screen::label(root, "btn_red1_txt", fleetui::text("panel_marine_ship_refit"));
    screen::onTap(root, "btn_red1", withShip([](MarineShipPanel& s) { RefitGaiZaoPanel::open(s.shipId); }));
    screen::label(root, "btn_blue2_txt", fleetui::text("panel_marine_ship_train"));
    screen::onTap(root, "btn_blue2", withShip([](MarineShipPanel& s) { TrainPanel::open(s.shipId); }));
    screen::label(root, "btn_blue_txt", fleetui::text("panel_marine_change"));
    screen::onTap(root, "btn_blue", withShip([](MarineShipPanel& s) { ShipChangePanel::open(s.pos); }));
    screenpath::onTap(root, "up/weapon/bg", withShip([](MarineShipPanel& s) { PartsChangePanel::open(s.pos); }));
    screenpath::onTap(root, "bottom/normal_skill/bg", withShip([](MarineShipPanel& s) { SkillPanel::open(s.shipId); }));
    p->follow({EventDefines::EVENT_MARINE_REFRESH, EventDefines::EVENT_REFRESH_ITEM});
    p->fill();
    // While the guided tutorial runs, its next step points into this screen.
    if (fleet::tutorialRunning()) FleetPorts::instance().TutorialManager.RunStep();
    return p;
}

void MarineShipPanel::showUpgradeView() {
    upgradeView = true;
    fill();
    if (fleet::tutorialRunning()) FleetPorts::instance().TutorialManager.RunStep();
}

void MarineShipPanel::upgrade() {
    if (ShipSystem::exists()) ShipSystem::instance().UpgradeShipByid(shipId, false);
}

void MarineShipPanel::fill() {
    auto ship = fleetui::ownedShip(shipId);
    LayoutNode* middle = layout->getNode("middle");
    if (!ship || !middle) return;
    screen::label(middle, "txt_name", fleetui::shipName(*ship));
    screen::label(middle, "txt_level", fleetui::text("panel_marine_level", {static_cast<long long>(ship->level())}));
    fleetui::quality(middle, "txt_quality", ship->baseData ? ship->baseData->quality : 0);
    long long power = 0;
    if (const auto* rec = std::get_if<msg::ShipData>(&ship->serverData)) power = ShipOptData::CalcShipPower(*rec);
    screen::label(middle, "txt_power", fleetui::text("panel_marine_power", {power}));
    screen::label(layout.get(), "txt_upgrade",
                  upgradeView ? fleetui::text("panel_marine_ship_upgrade_line",
                                              {static_cast<long long>(ship->level()), static_cast<long long>(ship->level() + 1)})
                              : "");
    screen::label(layout.get(), "txt_weapon", fleetui::text("panel_marine_parts"));
    screen::label(layout.get(), "txt_skill", fleetui::text("panel_marine_ship_skill"));
}

}  // namespace kh
