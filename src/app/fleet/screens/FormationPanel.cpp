/*
 * Shows the ten line-up slots and lets the player rearrange them locally before storing. A touch
 * ends in touchEnded, which picks or swaps; swapSlots works on order_, a permutation laid over the
 * server's slots, and fill draws through it. Saving passes the result of arranged to store, which
 * drops the local moves, sends the ids and, outside the tower, asks for the line-up again. When
 * that answer comes, lineUpArrived compares it with stored_ and tells the player the outcome.
 */
#include "app/fleet/screens/FormationPanel.h"

#include "app/base/SceneKit.h"
#include "app/fleet/FleetKit.h"
#include "app/fleet/MarineSystem.h"
#include "app/fleet/ShipSystem.h"
#include "app/fleet/screens/ShipScreens.h"
#include "app/models/FormationOptData.h"
#include "app/models/ShipOptData.h"
#include "app/ports/fleet/EVENT_MARINE_REFRESH.h"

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
        // The argument is a finished copy of the ids before store runs, so clearing order_ there
        // cannot change what is sent.
        if (auto s = weak.lock()) s->store(s->fromFleet());
    });
    screen::onTap(p->layout.get(), "btn_save", [weak] {
        if (auto s = weak.lock()) s->store(s->arranged());
    });
    screen::label(p->layout.get(), "btn_flagship_txt", fleetui::text("panel_formation_flagship_btn"));
    screen::onTap(p->layout.get(), "btn_flagship", [weak] {
        if (auto s = weak.lock()) s->makeFlagship();
    });
    screen::label(p->layout.get(), "btn_upgrade_txt", fleetui::text("panel_formation_upgrade"));
    screen::onTap(p->layout.get(), "btn_upgrade", [] { FormationUpdatePanel::open(); });
    listen<EventDefines::EVENT_MARINE_REFRESH>(*p, p->redraw());
    p->fill();
    return p;
}

// Builds a list in the form store expects: a blank position becomes "0", so the ten places keep
// their numbers. positions() is indexed without a check and must hold at least ten entries.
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

std::vector<std::string> FormationPanel::arranged() const {
    const auto server = shown();
    // An order_ of another size means that no ship was moved, and the server's order stands.
    // Otherwise order_ {2, 1, 0, 3, ...} puts the server's third ship in slot 1 and its first in
    // slot 3.
    if (order_.size() != server.size()) return server;
    std::vector<std::string> ids;
    for (int i : order_) ids.push_back(server[static_cast<std::size_t>(i)]);
    return ids;
}

void FormationPanel::swapSlots(int a, int b) {
    if (a < 1 || b < 1 || a > 10 || b > 10 || a == b) return;
    // The first move starts from the identity 0 to 9; later moves build on the earlier ones.
    // Swapping slots 1 and 3 at the start gives {2, 1, 0, 3, ...}.
    if (order_.size() != 10) {
        order_.clear();
        for (int i = 0; i < 10; ++i) order_.push_back(i);
    }
    std::swap(order_[static_cast<std::size_t>(a - 1)], order_[static_cast<std::size_t>(b - 1)]);
    // The pick belongs to a slot, not to a ship, so after a swap it would mark a different ship.
    picked = 0;
    fill();
}

int FormationPanel::slotAt(engine::Vec2 world) const {
    LayoutNode* slots = layout->getNode("slots");
    if (slots == nullptr) return 0;
    for (int slot = 1; slot <= 10; ++slot) {
        // Cells are found by the names that fill gives them, so the two must agree. A cell whose
        // bg is missing or hidden takes no touch.
        auto cell = slots->getChildByName("slot_" + std::to_string(slot));
        auto bg = cell ? cell->getChildByName("bg") : nullptr;
        if (bg && bg->isVisible() && bg->hitTest(world)) return slot;
    }
    return 0;
}

void FormationPanel::tapSlot(int slot) {
    if (picked != 0 && picked != slot) {
        swapSlots(picked, slot);
        return;
    }
    // A second tap on the picked slot drops the pick.
    picked = picked == slot ? 0 : slot;
    fill();
}

void FormationPanel::touchEnded(int from, engine::Vec2 end) {
    const int to = slotAt(end);
    if (to == 0) return;  // lifted off the slots: nothing moves
    // A drag that ends in its own slot counts as a tap, so it can also complete a swap with a slot
    // picked earlier.
    if (to == from) tapSlot(from);
    else swapSlots(from, to);
}

void FormationPanel::store(const std::vector<std::string>& ids) {
    // The moves are dropped because they were relative to the old server order; laid over the
    // stored line-up, they would be applied twice.
    order_.clear();
    picked = 0;
    // The tower keeps a line-up of its own.
    if (zongHeng) {
        if (auto* s = fleet::sender()) s->SetTacticForStageTower(ids);
        fill();
        return;
    }
    // Remembered before the requests go out, so that lineUpArrived has the ids to compare when the
    // reply comes.
    stored_ = ids;
    ShipSystem::instance().SetTactic(ids);
    ShipSystem::instance().GetTactic();
    fill();
}

void FormationPanel::makeFlagship() {
    const auto ids = arranged();
    // Only battle slots 1 to 8 can give a flagship. A picked reserve slot, no pick and an empty
    // slot all end as "0" and lead to the hint. The ship is read through arranged, so it is the
    // one the player sees, even after unsaved moves.
    const std::string ship = picked >= 1 && picked <= 8 ? ids[static_cast<std::size_t>(picked - 1)] : "0";
    if (ship.empty() || ship == "0") return scenekit::toast(fleetui::text("panel_formation_flagship_pick"));
    picked = 0;
    ShipSystem::instance().SetCaption(ship);
    // The answer tells nothing: the line-up comes again with the flagship.
    ShipSystem::instance().GetTactic();
    fill();
}

void FormationPanel::lineUpArrived() {
    auto p = panel();
    if (!p) return;
    if (p->stored_) {
        const bool kept = p->shown() == *p->stored_;
        // Cleared so that a later line-up reply, such as the one after a flagship change, brings
        // no second message.
        p->stored_.reset();
        scenekit::toast(fleetui::text(kept ? "panel_formation_saved" : "panel_formation_set_tactic_res_default"));
    }
    p->fill();
}

void FormationPanel::fill() {
    LayoutNode* slots = layout->getNode("slots");
    if (slots == nullptr) return;
    slots->removeAllChildren();
    for (int slot = 1; slot <= 10; ++slot) {
        auto cell = fleetui::row(kSlot);
        if (!cell) return;
        // The ship shown here: the server's slot the player's moves put here.
        const std::size_t from = order_.size() == 10 ? static_cast<std::size_t>(order_[static_cast<std::size_t>(slot - 1)])
                                                     : static_cast<std::size_t>(slot - 1);
        // The entry may be null for an empty slot; the list itself is indexed directly and needs
        // ten places.
        ShipOptData::EntryPtr ship = ShipOptData::instance().getActiveShipList()[from];
        // The line-up's records carry little: the name and level are the ship list's.
        if (ship)
            if (auto owned = fleetui::ownedShip(ship->id())) ship = owned;
        screen::label(cell.get(), "txt_slot", slot <= 8 ? std::to_string(slot) : fleetui::text("panel_marine_bench2"));
        screen::label(cell.get(), "txt_name", ship ? fleetui::shipName(*ship)
                                                   : fleetui::text("panel_marine_empty"));
        screen::label(cell.get(), "txt_level",
                      ship ? fleetui::text("panel_marine_level", {static_cast<long long>(ship->level())}) : "");
        cell->setName("slot_" + std::to_string(slot));
        // A touch on the cell: a tap picks it, a drag onto another slot swaps the two.
        if (auto bg = cell->getChildByName("bg")) {
            // The cell belongs to this screen's layout, so a shared pointer in its handler would
            // form a cycle and keep the screen alive.
            std::weak_ptr<FormationPanel> weak = std::static_pointer_cast<FormationPanel>(shared_from_this());
            scenekit::onTap(*bg, [weak, slot](engine::Vec2 end, engine::Vec2) {
                if (auto s = weak.lock()) s->touchEnded(slot, end);
            });
        }
        cell->setScale(slot == picked ? 1.08f : 1.0f);
        // Battle slots in two rows of four, the reserve beside them.
        const int i = slot - 1;
        // Slot 6 has i = 5 and lands at x 120, y -90, second in the lower row; slots 9 and 10 land
        // at x 620 and 740, y 0.
        const float x = slot <= 8 ? static_cast<float>(i % 4) * 120.0f : 620.0f + static_cast<float>(slot - 9) * 120.0f;
        const float y = slot <= 8 ? (i < 4 ? 80.0f : -90.0f) : 0.0f;
        cell->setPosition(x, y);
        slots->addChild(cell);
    }
    const auto flagship = ShipOptData::instance().getOwnCaptionid();
    // Without a flagship id, or when that ship is not in the ship list, the label is blanked
    // rather than left with an old name.
    auto named = flagship ? fleetui::ownedShip(*flagship) : nullptr;
    screen::label(layout.get(), "txt_flagship", named ? fleetui::text("panel_formation_flagship", {fleetui::shipName(*named)}) : "");
    const auto& f = FormationOptData::instance();
    const long long learnt = static_cast<long long>(f.getFormationList().size());
    const long long chosen = f.getSelectFormation().value_or(0);
    screen::label(layout.get(), "txt_formation", fleetui::text("panel_formation_learnt", {learnt, chosen}));
    screen::label(layout.get(), "txt_star", fleetui::text("panel_formation_star", {static_cast<long long>(f.getStarLevel())}));
    fleetui::show(layout.get(), "flag", f.getNewFormation() != 0);
}

}  // namespace kh
