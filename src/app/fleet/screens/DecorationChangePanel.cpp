/*
 * Runs the medal fitting screen of one fleet position. open() stores the target ship, position and
 * slot, wires the taps, loads the medals on offer and only then draws. Taps either move the chosen
 * slot, which redraws at once, or send a request; no request changes the local lists, so the
 * screen shows the outcome when refresh() or the fleet list event redraws it. Slots are worked out
 * anew from the fleet list at each use, while the medals on offer stay a snapshot until take()
 * runs again.
 */
#include "app/fleet/screens/DecorationChangePanel.h"

#include <algorithm>

#include "app/base/replies/ReplyConventions.h"
#include "app/fleet/DecorationChangeSystem.h"
#include "app/fleet/screens/DecorationScreenKit.h"
#include "app/fleet/screens/FleetScreen.h"
#include "app/models/PlayerOptData.h"
#include "app/models/ShipOptData.h"
#include "app/ports/fleet/EVENT_MARINE_REFRESH.h"
#include "app/requests/SocketSender.h"

namespace kh {

namespace {

int playerLevel() { return PlayerOptData::instance().getLevel(); }

// The name falls back in two steps: an id the medal data does not hold gives the "unknown" text,
// and a record with an empty name gives the name of its kind.
std::string medalName(const std::string& sid) {
    auto r = DecorationDataSystem::instance().getDecDataBySid(sid);
    if (!r) return reply::text("panel_dec_unknown");
    return r->name.empty() ? medalui::kindName(r->soulid) : r->name;
}

}  // namespace

std::shared_ptr<DecorationChangePanel> DecorationChangePanel::open(const msg::SoulList& list, int position, int slot,
                                                                   const std::string& source,
                                                                   const std::string& shipId, bool emptySlot) {
    auto p = build(kLayout);
    if (!p) return nullptr;
    p->position_ = position;
    p->slot_ = slot;
    p->source_ = source;
    p->shipId_ = shipId;
    p->emptySlot_ = emptySlot;
    // The tap handlers hang on the panel's own layout and rows, so they hold it weakly; a shared
    // pointer in them would make the panel keep itself alive after closing.
    std::weak_ptr<DecorationChangePanel> weak = p;
    LayoutNode* root = p->layout.get();
    p->rows_.wire(root, [weak] {
        if (auto s = weak.lock()) s->draw();
    });
    for (int i = 1; i <= kRows; ++i) {
        if (LayoutNode* row = root->getNode("row_" + std::to_string(i)))
            screen::onTap(row, "btn_pick", [weak, i] {
                if (auto s = weak.lock()) s->fit(i);
            });
        if (LayoutNode* cell = root->getNode("slot_" + std::to_string(i)))
            screen::onTap(cell, "btn", [weak, i] {
                if (auto s = weak.lock()) s->chooseSlot(i);
            });
    }
    screen::onTap(root, "btn_unequip", [weak] {
        if (auto s = weak.lock()) s->takeOff();
    });
    screen::label(root, "txt_unequip", reply::text("panel_dec_btn_unequip"));
    // The candidates must be in place before draw(), which lists them, counts them and decides
    // from them whether the "none" text shows.
    p->take(list);
    listen<EventDefines::EVENT_MARINE_REFRESH>(*p, p->redraw());
    p->draw();
    return p;
}

std::vector<medalui::SlotView> DecorationChangePanel::slots() const {
    std::vector<std::string> soullist;
    // A ship missing from the fleet list leaves soullist empty, and slotViews() still returns
    // eight entries. Callers rely on that fixed size when they index with slot - 1.
    if (const auto* r = ShipOptData::instance().getSoliderDataByShipServerId(shipId_)) soullist = r->soliderdata.soullist;
    return medalui::slotViews(soullist, playerLevel());
}

void DecorationChangePanel::take(const msg::SoulList& list) {
    // The whole list is kept beside the candidate ids because draw() looks up each medal's lock in
    // it. Replace both together, or a lock could be read from a different list than the ids.
    list_ = list;
    candidates_ = medalui::offered(medalui::Use::Fit, list_);
}

void DecorationChangePanel::draw() {
    LayoutNode* root = layout.get();
    auto ship = fleetui::ownedShip(shipId_);
    const std::string shipName = ship ? fleetui::shipName(*ship) : shipId_;
    screen::label(root, "txt_title", reply::text(emptySlot_ ? "panel_dec_change_title_fit" : "panel_dec_change_title"));
    screen::label(root, "txt_ship", reply::text("panel_dec_change_ship", {shipName, static_cast<long long>(position_)}));
    const auto views = slots();
    // Stays empty when the chosen slot holds no medal, which hides the take-off button and its
    // caption below.
    std::string chosenMedal;
    for (const auto& v : views) {
        LayoutNode* cell = root->getNode("slot_" + std::to_string(v.slot));
        if (cell == nullptr) continue;
        screen::label(cell, "txt_slot", reply::text("panel_dec_slot", {static_cast<long long>(v.slot)}));
        std::string state;
        if (!v.open) state = reply::text("panel_dec_slot_opens", {static_cast<long long>(v.openLevel)});
        else if (v.medalId.empty()) state = reply::text("panel_dec_slot_empty");
        else state = medalName(v.medalId);
        screen::label(cell, "txt_name", state);
        fleetui::show(cell, "img_chosen", v.slot == slot_);
        if (v.slot == slot_) chosenMedal = v.medalId;
    }
    fleetui::show(root, "btn_unequip", !chosenMedal.empty());
    fleetui::show(root, "txt_unequip", !chosenMedal.empty());
    const auto& data = DecorationDataSystem::instance();
    std::vector<GearRow> rows;
    for (const auto& id : candidates_) {
        auto m = data.getDecDataBySid(id);
        if (!m) {
            // An id without a record still gets a row. fit() turns a row number straight into an
            // index of candidates_, so skipping one here would shift the later rows onto the wrong
            // medals.
            rows.push_back({reply::text("panel_dec_unknown"), "", reply::text("panel_dec_btn_fit")});
            continue;
        }
        // A locked medal reads its lock where the others offer the fitting.
        const bool locked = std::any_of(list_.list().begin(), list_.list().end(),
                                        [&id](const msg::SoulData& d) { return d.id() == id && d.islocked(); });
        rows.push_back({(m->name.empty() ? medalui::kindName(m->soulid) : m->name) + "  " + medalui::propertyText(*m),
                        medalui::levelText(*m), reply::text(locked ? "panel_dec_locked" : "panel_dec_btn_fit")});
    }
    rows_.show(root, rows, reply::text("panel_dec_change_free", {static_cast<long long>(candidates_.size())}));
    fleetui::show(root, "txt_empty", candidates_.empty());
    screen::label(root, "txt_empty", reply::text("panel_dec_change_none"));
}

void DecorationChangePanel::chooseSlot(int slot) {
    // The range test comes before the lookup: slot 8 reads views[7], the last entry. A slot that
    // is not open yet only raises a toast with its level, and the earlier choice stands.
    if (slot < 1 || slot > 8) return;
    const auto views = slots();
    const auto& v = views[static_cast<std::size_t>(slot - 1)];
    if (!v.open) return reply::toast("panel_dec_slot_locked", {static_cast<long long>(v.openLevel)});
    slot_ = slot;
    draw();
}

void DecorationChangePanel::fit(int row) {
    // Pages count from 0 and rows from 1: with eight rows a page, row 3 of page 1 gives 1 * 8 + 3
    // - 1 = 10, the eleventh candidate. On a part-filled last page the rows past the end are
    // dropped by the size test.
    const std::size_t at = static_cast<std::size_t>(rows_.page() * kRows + row - 1);
    if (row < 1 || row > kRows || at >= candidates_.size()) return;
    const auto views = slots();
    const auto& v = views[static_cast<std::size_t>(slot_ - 1)];
    // chooseSlot() refuses a locked slot, but open() takes its slot as given, so the level is
    // tested again before anything is sent.
    if (!v.open) return reply::toast("panel_dec_slot_locked", {static_cast<long long>(v.openLevel)});
    DecorationChangeSystem::equip(candidates_[at], position_, slot_);
}

void DecorationChangePanel::takeOff() {
    const auto views = slots();
    const auto& v = views[static_cast<std::size_t>(slot_ - 1)];
    if (v.medalId.empty()) return;
    auto& s = SocketSender::instance();
    // The removal goes out ahead of the two list requests, so both lists are asked for after it.
    s.DecUnEquip(v.medalId, slot_);
    // The reply amends nothing: the store and the fleet list catch up.
    s.DecList();
    s.getSoliderList();
}

void DecorationChangePanel::showPage(int page) {
    rows_.setPage(page);
    draw();
}

void DecorationChangePanel::refresh() {
    ifOpen([](DecorationChangePanel& p) {
        // Without a cached package the old candidates stay and only the drawing is renewed. With
        // one, a medal that has since gained a ship drops out of the offer.
        if (const auto* pkg = DecorationDataSystem::instance().getPkgData()) p.take(pkg->soul());
        p.draw();
    });
}

void DecorationChangePanel::closePanel() {
    DecorationChangeSystem::instance().onClosePanel();
    EventScreen::closePanel();
}

}  // namespace kh
