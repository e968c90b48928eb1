/*
 * Opens the upgrade dialog on one rune slot, keeps its labels current and sends the upgrade.
 * Opening stores the ship and slot before the first fill, which reads both; ship events and item
 * refreshes then ask for a redraw. The confirmation goes through the rune screen when that shows
 * the same ship, and straight to the socket sender otherwise.
 */
#include "app/fleet/screens/FuWenUpgradePanel.h"

#include "app/fleet/screens/FuWenPanel.h"
#include "app/models/EVENT_REFRESH_ITEM.h"
#include "app/ports/fleet/EVENT_MARINE_REFRESH.h"
#include "app/requests/SocketSender.h"

namespace kh {

std::shared_ptr<FuWenUpgradePanel> FuWenUpgradePanel::open(const std::string& id, int slot) {
    if (slot < 1 || slot > FuWenPanel::kSlots || !fleetui::ownedShip(id)) return nullptr;
    auto p = build(kLayout, PANELTYPE_LVL_3);
    if (!p) return nullptr;
    // A dialog just built has no ship id yet, while one already open still has its earlier one.
    // The button and the listeners are set up in the first case alone, so a second open does not
    // register them twice.
    const bool fresh = p->shipId.empty();
    p->shipId = id;
    p->slot = slot;
    if (fresh) {
        auto* root = p->layout.get();
        screen::label(root, "txt_title", fleetui::text("panel_fuwen_upgrade_title"));
        screen::label(root, "btn_ok_txt", fleetui::text("panel_fuwen_upgrade"));
        std::weak_ptr<FuWenUpgradePanel> weak = p;
        screen::onTap(root, "btn_ok", [weak] {
            if (auto s = weak.lock()) s->confirm();
        });
        listen<EventDefines::EVENT_REFRESH_ITEM>(*p, p->redraw());
        listen<EventDefines::EVENT_MARINE_REFRESH>(*p, p->redraw());
    }
    p->fill();
    return p;
}

void FuWenUpgradePanel::confirm() {
    // The rune screen records the ship's values first, so it can show the gain.
    if (auto runes = FuWenPanel::panel(); runes && runes->shipId == shipId) return runes->upgrade(slot);
    SocketSender::instance().DceRunesUpgrade(shipId, slot);
}

void FuWenUpgradePanel::fill() {
    auto* root = layout.get();
    // Slots count from 1 and the array from 0: with runes 3020100, slot 2 reads index 1, level 2,
    // and the label gets 2 and 3.
    const long long level = FuWenPanel::levelsOfShip(shipId)[static_cast<std::size_t>(slot - 1)];
    screen::label(root, "txt_name", fleetui::text("panel_fuwen_slot_" + std::to_string(slot)));
    screen::label(root, "txt_bonus", fleetui::text("panel_fuwen_bonus_" + std::to_string(slot)));
    screen::label(root, "txt_level", fleetui::text("panel_fuwen_level_next", {level, level + 1}));
}

}  // namespace kh
