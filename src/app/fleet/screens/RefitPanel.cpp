/*
 * Runs the refit screen: a paged list of ships, and the slots of the chosen one with the actions
 * each allows. shipId is the shared state; choose changes it and fill redraws both halves from the
 * models. slotView holds the rules of a slot, and fillSlots uses it to draw the buttons and act to
 * decide what a tap sends. Requests go through RefitSystem, and their results show when the screen
 * is filled again.
 */
#include "app/fleet/screens/RefitPanel.h"

#include "app/base/replies/ReplyConventions.h"
#include "app/fleet/RefitSystem.h"
#include "app/fleet/screens/RefitGaiZaoPanel.h"
#include "app/fleet/screens/RefitShipInfoPanel.h"
#include "platform/Places.h"
#include "app/ports/campaign/CombatHub.h"
#include "app/ports/fleet/EVENT_MARINE_REFRESH.h"
#include "app/tables/ShipTables.h"
#include "engine/Label.h"
#include "engine/Sprite.h"

namespace kh {

namespace {

// Null when serverData holds another type than the ship record; refittable leaves such entries
// out.
const msg::ShipData* recordOf(const ShipOptData::Entry& ship) { return std::get_if<msg::ShipData>(&ship.serverData); }

// The pointer leads into the ship's own record, so use it at once and do not keep it past a change
// of that record. Null means the record has no such slot yet.
const msg::ShipRefitSlot* slotOf(const ShipOptData::Entry& ship, int id) {
    const auto* r = recordOf(ship);
    if (r == nullptr) return nullptr;
    for (const auto& s : r->refit_slot_list())
        if (s.id() == id) return &s;
    return nullptr;
}

RefitSystem& refit() { return RefitSystem::instance(); }


}  // namespace

// Keeps the order of the ship list. open and fillShips both count pages over this result, so they
// must use the same filter.
std::vector<ShipOptData::EntryPtr> RefitPanel::refittable() {
    std::vector<ShipOptData::EntryPtr> out;
    for (const auto& e : ShipOptData::instance().getShipList()) {
        if (!e || recordOf(*e) == nullptr) continue;
        auto row = ShipDataLib::getShipDataById(e->shipid());
        if (row && row->quality >= 5) out.push_back(e);
    }
    return out;
}

RefitPanel::SlotView RefitPanel::slotView(const ShipOptData::Entry& ship, int slot) {
    SlotView v;
    const auto* s = slotOf(ship, slot);
    // -1 stands for a slot not yet unlocked, which sets it apart from an unlocked slot at star 0.
    v.star = s ? s->star() : -1;
    auto row = ShipDataLib::getShipDataById(ship.shipid());
    v.eligible = row && RefitSystem::slotEligible(row->quality, row->remouldLv, slot);
    if (v.star < 0) {
        const auto* before = slot > 1 ? slotOf(ship, slot - 1) : nullptr;
        // A slot after the first opens once the one before it has 3 stars: with slot 2 at star 2,
        // slot 3 waits and offers no action; at star 3 it offers Unlock. Slot 1 has none before it
        // and never waits.
        v.waitsForPrevious = v.eligible && slot > 1 && (before == nullptr || before->star() < 3);
        v.action = v.eligible && !v.waitsForPrevious ? SlotAction::Unlock : SlotAction::None;
        return v;
    }
    v.action = v.star < RefitSystem::kMaxStar ? SlotAction::Upgrade : SlotAction::None;
    // s is not null from here on, since a missing slot has star -1 and returned above.
    v.reroll = s->buff_unit_1_size() > 0 || s->buff_unit_2_size() > 0;
    v.confirm = s->refresh_list_size() > 0;
    return v;
}

std::shared_ptr<RefitPanel> RefitPanel::open(const std::string& shipId) {
    // Checked before the build, so without a suitable ship the player gets a message and no empty
    // screen.
    const auto ships = refittable();
    if (ships.empty()) {
        reply::toast("panel_refit_no_ship");
        return nullptr;
    }
    auto p = build(kLayout);
    if (!p) return nullptr;
    auto* root = p->layout.get();
    screen::label(root, "txt_title", fleetui::text("panel_refit_title"));
    screen::label(root, "btn_final_txt", fleetui::text("panel_refit_final"));
    screen::label(root, "btn_info_txt", fleetui::text("panel_refit_info"));
    screen::label(root, "btn_fleet_txt", fleetui::text("panel_refit_goto_fleet"));
    std::weak_ptr<RefitPanel> weak = p;
    screen::onTap(root, "btn_final", [weak] {
        if (auto s = weak.lock()) RefitGaiZaoPanel::open(s->shipId);
    });
    screen::onTap(root, "btn_info", [weak] {
        if (auto s = weak.lock()) RefitShipInfoPanel::open(s->shipId);
    });
    // The link to the fleet raid: the combat-mode hub takes the flag when it
    // builds and opens the raid. The fleet's screens under this one (the
    // fleet, the ship, the ship change) close first: the hub and the modes it
    // leads to stand on the home port, and none of them may be left over a
    // battle started from there.
    screen::onTap(root, "btn_fleet", [] {
        BasePanel::CloseAllPanel();
        places::open(ports::CombatHub{.ifGotoFleet = true});
    });
    // The first ship is the fallback when the id asked for is empty or not in the list.
    p->shipId = ships.front()->id();
    for (std::size_t i = 0; i < ships.size(); ++i)
        if (ships[i]->id() == shipId) {
            p->shipId = shipId;
            // Whole-number division turns the position into a page counted from 0, so the chosen
            // ship is in view at once.
            p->shipPages_.setPage(static_cast<int>(i) / kShipRows);  // the chosen ship's page
        }
    p->shipPages_.wire(root, [weak] {
        if (auto s = weak.lock()) s->fill();
    });
    listen<EventDefines::EVENT_MARINE_REFRESH>(*p, p->redraw());
    p->fill();
    return p;
}

void RefitPanel::choose(const std::string& id) {
    // Copied before fill: the argument may belong to the handler of a row that fill removes.
    shipId = id;
    fill();
}

void RefitPanel::act(int slot) {
    auto ship = fleetui::ownedShip(shipId);
    if (!ship) return;
    // Worked out again at the tap, so the action follows the record as it is now and not as it was
    // when drawn.
    const auto v = slotView(*ship, slot);
    if (v.action == SlotAction::Unlock) RefitSystem::RequestUnlockRefit(shipId, slot);
    if (v.action == SlotAction::Upgrade) {
        // Set before the request goes out, from the star the slot has before the upgrade.
        refit().ispromote = isPromotion(v.star);
        RefitSystem::RequestUpgradeRefit(shipId, slot);
    }
}

void RefitPanel::reroll(int slot) { RefitSystem::RequestRefreshAttr(shipId, slot); }

void RefitPanel::confirm(int slot, bool keep) {
    refit().RequestConfirmAttr(shipId, slot, keep);
}

void RefitPanel::fill() {
    fillShips();
    auto ship = fleetui::ownedShip(shipId);
    screen::label(layout.get(), "txt_ship", ship ? fleetui::shipName(*ship) : "");
    if (ship) fillSlots(*ship);
}

void RefitPanel::fillShips() {
    LayoutNode* list = layout->getNode("ships");
    if (list == nullptr) return;
    list->removeAllChildren();
    // shared_from_this gives the base type, hence the cast. It also needs a panel already held by
    // a shared pointer, so fill cannot run from a constructor.
    std::weak_ptr<RefitPanel> weak = std::static_pointer_cast<RefitPanel>(shared_from_this());
    const auto ships = refittable();
    // first is included and last is not; rows are named and placed by i - first, so each page
    // starts again at "ship_1" and y = 0.
    const auto [first, last] = shipPages_.range(ships.size());
    shipPages_.show(layout.get(), ships.size());
    for (std::size_t i = first; i < last; ++i) {
        auto r = fleetui::row(kShipRow);
        if (!r) return;
        const auto& e = ships[i];
        const std::string id = e->id();
        screen::label(r.get(), "txt_name", fleetui::shipName(*e));
        fleetui::quality(r.get(), "txt_quality", e->baseData ? e->baseData->quality : 0);
        fleetui::show(r.get(), "chosen", id == shipId);
        // The flag check takes a roster entry, so the ship is wrapped in one that lives just for
        // this pass of the loop.
        ShipOptData::RosterEntry soldier{e, {}};
        fleetui::show(r.get(), "flag", RefitSystem::CheckIfShowRedPotInMarine(&soldier));
        screen::onTap(r.get(), "btn", [weak, id] {
            if (auto s = weak.lock()) s->choose(id);
        });
        r->setName("ship_" + std::to_string(i - first + 1));
        r->setPosition(0, -static_cast<float>(i - first) * 66.0f);
        list->addChild(r);
    }
}

void RefitPanel::fillSlots(const ShipOptData::Entry& ship) {
    LayoutNode* cells = layout->getNode("slots");
    if (cells == nullptr) return;
    cells->removeAllChildren();
    std::weak_ptr<RefitPanel> weak = std::static_pointer_cast<RefitPanel>(shared_from_this());
    for (int slot = 1; slot <= kSlots; ++slot) {
        auto c = fleetui::row(kSlotCell);
        if (!c) return;
        const auto v = slotView(ship, slot);
        auto* cell = c.get();
        screen::label(cell, "txt_slot", fleetui::text("panel_refit_slot", {static_cast<long long>(slot)}));
        if (auto* anchor = cell->getNode("img_bg")) {
            // The picture is added only when its frame is found; a missing one leaves the cell
            // with its plain background.
            if (auto img = engine::Sprite::createWithSpriteFrameName(RefitSystem::GetImgStrByStar(v.star) + ".png"))
                anchor->addChild(img);
        }
        if (auto star = cell->getChildAs<engine::Label>("txt_star")) {
            star->setString(v.star < 0 ? fleetui::text("panel_refit_locked")
                                       : fleetui::text("panel_refit_star", {static_cast<long long>(v.star)}));
            star->setColor(refitColour(RefitSystem::GetCCC3ByStar(v.star)));
        }
        std::string state;
        // At most one reason is shown, and a slot that can be unlocked or upgraded leaves the text
        // empty. A waiting slot names the one before it: slot 3 points to slot 2.
        if (!v.eligible) state = fleetui::text("panel_refit_not_eligible");
        else if (v.waitsForPrevious) state = fleetui::text("panel_refit_need_previous", {static_cast<long long>(slot - 1)});
        else if (v.star == RefitSystem::kMaxStar) state = fleetui::text("panel_refit_max");
        screen::label(cell, "txt_state", state);
        const auto* s = slotOf(ship, slot);
        screen::label(cell, "txt_attr",
                      s && v.confirm ? fleetui::text("panel_refit_drawn", {static_cast<long long>(s->refresh_list_size())})
                                     : "");
        // The button and its text are separate nodes, so both must be switched together, here and
        // in the loops below.
        fleetui::show(cell, "btn_act", v.action != SlotAction::None);
        fleetui::show(cell, "btn_act_txt", v.action != SlotAction::None);
        screen::label(cell, "btn_act_txt",
                      fleetui::text(v.action == SlotAction::Unlock ? "panel_refit_unlock" : "panel_refit_upgrade"));
        // While drawn attributes await an answer, reroll gives way to keep and discard, so the
        // player settles one draw before asking for the next.
        for (const char* name : {"btn_reroll", "btn_reroll_txt"}) fleetui::show(cell, name, v.reroll && !v.confirm);
        for (const char* name : {"btn_keep", "btn_keep_txt", "btn_discard", "btn_discard_txt"})
            fleetui::show(cell, name, v.confirm);
        screen::label(cell, "btn_reroll_txt", fleetui::text("panel_refit_reroll"));
        screen::label(cell, "btn_keep_txt", fleetui::text("panel_refit_keep"));
        screen::label(cell, "btn_discard_txt", fleetui::text("panel_refit_discard"));
        // Wraps an action so that it runs on the panel only if that still exists. Each action
        // copies its slot number, as the loop has ended by the time of a tap.
        auto on = [weak](auto fn) {
            return [weak, fn] {
                if (auto p = weak.lock()) fn(*p);
            };
        };
        screen::onTap(cell, "btn_act", on([slot](RefitPanel& p) { p.act(slot); }));
        screen::onTap(cell, "btn_reroll", on([slot](RefitPanel& p) { p.reroll(slot); }));
        screen::onTap(cell, "btn_keep", on([slot](RefitPanel& p) { p.confirm(slot, true); }));
        screen::onTap(cell, "btn_discard", on([slot](RefitPanel& p) { p.confirm(slot, false); }));
        c->setName("slot_" + std::to_string(slot));
        const int col = (slot - 1) % 4, line = (slot - 1) / 4;
        c->setPosition(static_cast<float>(col) * 212.0f, -static_cast<float>(line) * 212.0f);
        cells->addChild(c);
    }
}

}  // namespace kh
