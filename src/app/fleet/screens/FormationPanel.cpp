#include "app/fleet/screens/FormationPanel.h"

#include "app/fleet/FleetKit.h"
#include "app/fleet/MarineSystem.h"
#include "app/fleet/ShipSystem.h"
#include "app/shell/events/EventDefines.h"
#include "app/models/FormationOptData.h"
#include "app/models/ShipOptData.h"
#include "app/fleet/screens/ShipScreens.h"

namespace kh {

std::shared_ptr<FormationPanel> FormationPanel::open(bool zongHeng) {
    auto p = build(kLayout);
    if (!p) return nullptr;
    p->zongHeng = zongHeng;
    std::weak_ptr<FormationPanel> weak = p;
    screen::label(p->layout.get(), "txt_title", fleetui::text("panel_formation_title"));
    screen::label(p->layout.get(), "btn_auto_txt", fleetui::text("panel_formation_from_fleet"));
    screen::label(p->layout.get(), "btn_save_txt", fleetui::text("panel_formation_save"));
    screen::onTap(p->layout.get(), "btn_auto", [weak] {
        if (auto s = weak.lock()) s->store(s->fromFleet());
    });
    screen::onTap(p->layout.get(), "btn_save", [weak] {
        if (auto s = weak.lock()) s->store(s->shown());
    });
    screen::label(p->layout.get(), "btn_upgrade_txt", fleetui::text("panel_formation_upgrade"));
    screen::onTap(p->layout.get(), "btn_upgrade", [] { FormationUpdatePanel::open(); });
    p->follow<EventDefines::EVENT_MARINE_REFRESH>();
    p->fill();
    return p;
}

std::vector<std::string> FormationPanel::fromFleet() const {
    std::vector<std::string> ids(10, "0");
    const auto& pos = MarineSystem::instance().positions();
    for (std::size_t i = 0; i < 10; ++i) ids[i] = pos[i].empty() ? "0" : pos[i];
    return ids;
}

std::vector<std::string> FormationPanel::shown() const {
    std::vector<std::string> ids(10, "0");
    const auto& slots = ShipOptData::instance().getActiveShipList();
    for (std::size_t i = 0; i < 10; ++i)
        if (slots[i]) ids[i] = slots[i]->id();
    return ids;
}

void FormationPanel::store(const std::vector<std::string>& ids) {
    // The tower keeps a line-up of its own.
    if (zongHeng) {
        if (auto* s = fleet::sender()) s->SetTacticForStageTower(ids);
        return;
    }
    ShipSystem::instance().SetTactic(ids);
    ShipSystem::instance().GetTactic();
}

void FormationPanel::fill() {
    LayoutNode* slots = layout->getNode("slots");
    if (slots == nullptr) return;
    slots->removeAllChildren();
    for (int slot = 1; slot <= 10; ++slot) {
        auto cell = fleetui::row(kSlot);
        if (!cell) return;
        ShipOptData::EntryPtr ship;
        ship = ShipOptData::instance().getActiveShipList()[static_cast<std::size_t>(slot - 1)];
        // The line-up's records carry little: the name and level are the ship list's.
        if (ship)
            if (auto owned = fleetui::ownedShip(ship->id())) ship = owned;
        screen::label(cell.get(), "txt_slot", slot <= 8 ? std::to_string(slot) : fleetui::text("panel_marine_bench2"));
        screen::label(cell.get(), "txt_name", ship ? fleetui::shipName(*ship)
                                                   : fleetui::text("panel_marine_empty"));
        screen::label(cell.get(), "txt_level",
                      ship ? fleetui::text("panel_marine_level", {static_cast<long long>(ship->level())}) : "");
        cell->setName("slot_" + std::to_string(slot));
        // Battle slots in two rows of four, the reserve beside them.
        const int i = slot - 1;
        const float x = slot <= 8 ? static_cast<float>(i % 4) * 120.0f : 620.0f + static_cast<float>(slot - 9) * 120.0f;
        const float y = slot <= 8 ? (i < 4 ? 80.0f : -90.0f) : 0.0f;
        cell->setPosition(x, y);
        slots->addChild(cell);
    }
    const auto& f = FormationOptData::instance();
    const long long learnt = static_cast<long long>(f.getFormationList().size());
    const long long chosen = f.getSelectFormation().value_or(0);
    screen::label(layout.get(), "txt_formation", fleetui::text("panel_formation_learnt", {learnt, chosen}));
    screen::label(layout.get(), "txt_star", fleetui::text("panel_formation_star", {static_cast<long long>(f.getStarLevel())}));
    fleetui::show(layout.get(), "flag", f.getNewFormation() != 0);
}

}  // namespace kh
