/*
 * Runs the screens for fitting ship parts and for viewing, upgrading, remoulding and revolving a
 * single part. They keep just a fleet position or a part id and look the rest up in the models on
 * each draw, so a part that has vanished shows up as a failed lookup. Actions check what can be
 * known locally and then go to PartsSystem; the static result handlers show a toast and, where the
 * screen stays open, redraw it. The one-part screens share openFor() for building and wiring and
 * header() for their common lines, and the fleetui helpers here answer which parts are carried and
 * where.
 */
#include "app/fleet/screens/PartScreens.h"

#include <algorithm>
#include <set>

#include "app/fleet/MarineSystem.h"
#include "app/fleet/PartsSystem.h"
#include "app/fleet/screens/FleetLines.h"
#include "app/models/EVENT_REFRESH_ITEM.h"
#include "app/models/PartsOptData.h"
#include "app/models/PlayerOptData.h"
#include "app/ports/fleet/FleetScreenShown.h"
#include "app/ports/fleet/EVENT_MARINE_REFRESH.h"
#include "app/ports/fleet/EVENT_REFRESH_PART_REFRESH.h"
#include "app/ports/fleet/PartFitted.h"
#include "app/tables/PaperPartTables.h"

namespace kh {

// A part without a template row, or with an unnamed one, is shown by its template id, not its
// server id.
std::string fleetui::partName(const PartsOptData::Entry& p) {
    auto row = PartDataLib::getPartById(p.serverData.partsid());
    return row && !row->name.empty() ? row->name : fleetui::text("panel_parts_unnamed", {static_cast<long long>(p.serverData.partsid())});
}

namespace {

// The shared lookup of this file: an empty id gives null without asking the model, and callers
// treat null as a part that is gone.
PartsOptData::EntryPtr part(const std::string& id) {
    return !id.empty() ? PartsOptData::instance().GetPartByServerId(id) : nullptr;
}

PartDataLib::Ptr rowOf(const PartsOptData::Entry& p) { return PartDataLib::getPartById(p.serverData.partsid()); }

using fleetui::partName;

// The ship id in a fleet position ("" when empty).
// The part ids of the slots of the ship in a fleet position ("0" for an empty slot).
std::vector<std::string> slotsAt(int pos) {
    // Starts with "0" in every slot, so the result has kSlots entries even for an empty position
    // or an unknown ship. A shorter list from the server leaves the later slots at "0"; surplus
    // entries are ignored.
    std::vector<std::string> out(PartsChangePanel::kSlots, "0");
    const std::string ship = MarineSystem::shipAt(pos);
    if (ship.empty()) return out;
    if (const auto* s = ShipOptData::instance().getSoliderDataByShipServerId(ship))
        for (std::size_t i = 0; i < out.size() && i < s->soliderdata.partslist.size(); ++i) out[i] = s->soliderdata.partslist[i];
    return out;
}

// Widens a number to the long long that the text arguments take, keeping the calls below short.
long long n(long long v) { return v; }

}  // namespace

namespace fleetui {

// Searches positions from 1 up and returns the first that carries the part; 0 means that none
// does, so callers can test the result against 0.
int partPosition(const std::string& partId) {
    // "0" has to be refused here because slotsAt() uses it for an empty slot: searching for it
    // would report the first position with a free slot.
    if (partId.empty() || partId == "0") return 0;
    for (int pos = 1; pos <= MarineSystem::kPositions; ++pos) {
        const auto slots = slotsAt(pos);
        if (std::find(slots.begin(), slots.end(), partId) != slots.end()) return pos;
    }
    return 0;
}

// Gathers the ids carried at any fleet position first, then passes over the owned parts once. A
// part fitted to another ship of the fleet is therefore not offered.
std::vector<std::string> freePartsFor(int shipType) {
    std::vector<std::string> out;
    std::set<std::string> carried;
    for (int pos = 1; pos <= MarineSystem::kPositions; ++pos)
        for (const auto& id : slotsAt(pos)) carried.insert(id);
    for (const auto& p : PartsOptData::instance().getPartsList()) {
        if (!p || carried.count(p->serverData.id())) continue;
        auto row = rowOf(*p);
        // Parts without a template row are dropped too, since there is no `equipfor` to test
        // against the ship type.
        if (row && PartsSystem::fits(row->equipfor, shipType)) out.push_back(p->serverData.id());
    }
    return out;
}

// Takes the lowest filled slot. An empty text means that the position has no ship or its ship
// carries no parts.
std::string firstPartAt(int pos) {
    for (const auto& id : slotsAt(pos))
        if (id != "0" && !id.empty()) return id;
    return "";
}

// An id that no longer resolves gives an empty text, so the line can be shown without checking the
// part first.
std::string partLine(const std::string& partId) {
    auto p = part(partId);
    return p ? fleetui::text("panel_marine_ship_part_line", {partName(*p), n(p->serverData.upgradelevel())}) : "";
}

}  // namespace fleetui

// ---- fitting ----

std::shared_ptr<PartsChangePanel> PartsChangePanel::open(int pos) {
    // The position is stored ahead of fill(), which reads the ship and slots from it. The shown
    // event goes out last, when the list is already drawn for whoever reacts to it.
    auto p = build(kLayout);
    if (!p) return nullptr;
    p->pos = pos;
    screen::label(p->layout.get(), "txt_title", fleetui::text("panel_parts_change_title"));
    std::weak_ptr<PartsChangePanel> weak = p;
    screen::label(p->layout.get(), "btn_recollect_txt", fleetui::text("panel_parts_recollect"));
    screen::onTap(p->layout.get(), "btn_recollect", [weak] {
        if (auto s = weak.lock()) s->recollect();
    });
    listen<EventDefines::EVENT_REFRESH_PART_REFRESH>(*p, p->redraw());
    listen<EventDefines::EVENT_MARINE_REFRESH>(*p, p->redraw());
    p->fill();
    dispatchGameEvent(ports::FleetScreenShown{ports::FleetScreenShown::Screen::PartsList});
    return p;
}

void PartsChangePanel::fit(const std::string& partId) {
    // A scouted player's fleet is only looked at.
    if (MarineSystem::isOtherPlayerFlag()) return;
    // Position and part are looked up again at the tap, as the ship may have left or the part gone
    // since the row was drawn. Nothing is sent if either is missing.
    if (!MarineSystem::shipAt(pos).empty() && part(partId)) PartsSystem::instance().EquipParts(partId, pos);
}

// Both the empty text and "0" stand for an empty slot and are left out, so the result can be sent
// as it is and its emptiness tells whether there is anything to take off.
std::vector<std::string> PartsChangePanel::fitted() const {
    std::vector<std::string> out;
    for (const auto& id : slotsAt(pos))
        if (!id.empty() && id != "0") out.push_back(id);
    return out;
}

// Takes off the whole ship's parts in one request, built from the slots as they are now; with no
// fitted parts nothing is sent.
void PartsChangePanel::recollect() {
    if (MarineSystem::isOtherPlayerFlag()) return;
    const auto ids = fitted();
    if (!ids.empty()) PartsSystem::instance().RecollectParts(ids);
}

// Draws two lists: the ship's slots, where empty ones still get a line, and the free parts that
// suit its type. Without a ship the slots all read empty and nothing is offered.
void PartsChangePanel::fill() {
    auto* root = layout.get();
    auto ship = fleetui::ownedShip(MarineSystem::shipAt(pos));
    screen::label(root, "txt_ship",
                  ship ? fleetui::text("panel_parts_change_ship", {n(pos), fleetui::shipName(*ship)})
                       : fleetui::text("panel_parts_change_no_ship", {n(pos)}));
    std::weak_ptr<PartsChangePanel> weak = std::static_pointer_cast<PartsChangePanel>(shared_from_this());
    std::vector<fleetui::Line> slots;
    const auto ids = slotsAt(pos);
    for (std::size_t i = 0; i < ids.size(); ++i) {
        auto fitted = part(ids[i]);
        fleetui::Line l{fleetui::text("panel_parts_slot", {n(static_cast<long long>(i + 1))}),
                        fitted ? partName(*fitted) : fleetui::text("panel_parts_slot_empty")};
        if (fitted) {
            l.a = fleetui::text("panel_parts_detail");
            // The id is copied into the tap because `ids` is a local of this draw.
            l.onA = [id = ids[i]] { PartsDetailPanel::open(id); };
        }
        slots.push_back(std::move(l));
    }
    fleetui::lines(root->getNode("slots"), slots, "slot_", kSlots);
    // The button follows the same two conditions that recollect() checks, so it isn't shown where
    // a tap would do nothing.
    const bool any = !fitted().empty() && !MarineSystem::isOtherPlayerFlag();
    fleetui::show(root, "btn_recollect", any);
    fleetui::show(root, "btn_recollect_txt", any);
    // The ship type comes from the ship's base data; when that is missing, no parts are offered,
    // since their fit can't be judged.
    offered = ship && ship->baseData ? fleetui::freePartsFor(ship->baseData->shipType) : std::vector<std::string>{};
    std::vector<fleetui::Line> free;
    for (const auto& id : offered) {
        auto p = part(id);
        if (!p) continue;
        free.push_back({partName(*p), fleetui::text("panel_marine_level", {n(p->serverData.upgradelevel())}),
                        fleetui::text("panel_parts_fit"), [weak, id] {
                            if (auto s = weak.lock()) s->fit(id);
                        }});
    }
    fleetui::lines(root->getNode("list"), free, "part_", 4);
    // Tests the lines actually built, not `offered`, so the notice also appears when the offered
    // ids no longer resolve.
    fleetui::show(root, "txt_empty", free.empty());
    screen::label(root, "txt_empty", fleetui::text("panel_parts_change_none"));
}

// Success is shown as result code 0 of the same text family that Wind_Words() uses for refusals.
void PartsChangePanel::ChangeSuccess() {
    screen::toastCode("panel_parts_equip_res_", 0);
    // One who hears of the fitting may close the list (a guided step goes on
    // on the screen below it); one still open shows the fitted part.
    dispatchGameEvent(ports::PartFitted{isOpen()});
    refresh();
}

void PartsChangePanel::Wind_Words(int res) { screen::toastCode("panel_parts_equip_res_", res); }

// ---- shared by the one-part screens ----

template <class Self>
std::shared_ptr<Self> PartScreen<Self>::openFor(const std::string& layoutName, const std::string& id,
                                                const std::string& titleKey, std::initializer_list<Action> actions) {
    auto p = FleetScreen<Self>::build(layoutName);
    if (!p) return nullptr;
    p->partId = id;
    auto* root = p->layout.get();
    screen::label(root, "txt_title", fleetui::text(titleKey));
    std::weak_ptr<Self> weak = p;
    for (const auto& a : actions) {
        screen::label(root, std::string(a.button) + "_txt", fleetui::text(a.captionKey));
        // The member pointer is copied out of the action, since the initializer list ends with the
        // call to open. The weak pointer turns a tap on a destroyed screen into nothing.
        screen::onTap(root, a.button, [weak, fn = a.fn] {
            if (auto s = weak.lock()) ((*s).*fn)();
        });
    }
    listen<EventDefines::EVENT_REFRESH_PART_REFRESH>(*p, p->redraw());
    listen<EventDefines::EVENT_REFRESH_ITEM>(*p, p->redraw());
    p->fill();
    return p;
}

// Draws the lines common to the one-part screens and returns whether the part still exists. A
// caller that gets true may use part(partId) without a null check in the same draw. When the part
// is gone, the name and level are blank, the quality is 0 and the "gone" notice appears.
template <class Self>
bool PartScreen<Self>::header() {
    auto* root = this->layout.get();
    auto p = part(partId);
    fleetui::show(root, "txt_gone", !p);
    screen::label(root, "txt_gone", fleetui::text("panel_parts_gone"));
    auto row = p ? rowOf(*p) : nullptr;
    screen::label(root, "txt_name", p ? partName(*p) : "");
    fleetui::quality(root, "txt_quality", row ? row->quality : 0);
    screen::label(root, "txt_level", p ? fleetui::text("panel_marine_level", {n(p->serverData.upgradelevel())}) : "");
    return p != nullptr;
}

// ---- detail ----

std::shared_ptr<PartsDetailPanel> PartsDetailPanel::open(const std::string& id) {
    return openFor(kLayout, id, "panel_parts_detail_title",
                   {{"btn_upgrade", "panel_parts_upgrade", &PartsDetailPanel::openUpgrade},
                    {"btn_transform", "panel_parts_transform", &PartsDetailPanel::openTransform},
                    {"btn_revolve", "panel_parts_revolve", &PartsDetailPanel::openRevolve},
                    {"btn_unequip", "panel_parts_unequip", &PartsDetailPanel::unequip}});
}

void PartsDetailPanel::openUpgrade() { PartsUpgradePanel::open(partId); }
void PartsDetailPanel::openTransform() { PartsTransformPanel::open(partId); }
void PartsDetailPanel::openRevolve() { PartsRevolvePanel::open(partId); }

// The position is searched for at the tap and not remembered, because the part may have moved
// since the draw. A part that no ship in the fleet carries sends nothing.
void PartsDetailPanel::unequip() {
    if (MarineSystem::isOtherPlayerFlag()) return;
    const int pos = fleetui::partPosition(partId);
    if (pos != 0) PartsSystem::instance().UnEquipParts(partId, pos);
}

// The part may be gone here, so each text has its own null check. The upgrade, remould and revolve
// buttons need an existing part, and the unequip button needs one that is carried in the fleet.
void PartsDetailPanel::fill() {
    auto* root = layout.get();
    const bool here = header();
    auto p = part(partId);
    auto row = p ? rowOf(*p) : nullptr;
    screen::label(root, "txt_remould", p ? fleetui::text("panel_parts_remould_level", {n(p->serverData.remouldlevel())}) : "");
    screen::label(root, "txt_point", p ? fleetui::text("panel_parts_points", {n(p->serverData.point())}) : "");
    screen::label(root, "txt_equipfor",
                  row ? fleetui::text("panel_parts_fits", {PartsSystem::getEquipList(row->equipfor).second.value_or("")}) : "");
    const int pos = here ? fleetui::partPosition(partId) : 0;
    auto ship = fleetui::ownedShip(MarineSystem::shipAt(pos));
    screen::label(root, "txt_ship",
                  ship ? fleetui::text("panel_parts_on_ship", {fleetui::shipName(*ship), n(pos)}) : fleetui::text("panel_parts_free"));
    for (const char* b : {"btn_upgrade", "btn_upgrade_txt", "btn_transform", "btn_transform_txt", "btn_revolve", "btn_revolve_txt"})
        fleetui::show(root, b, here);
    fleetui::show(root, "btn_unequip", pos != 0);
    fleetui::show(root, "btn_unequip_txt", pos != 0);
}

// An empty id in the reply counts as this part. If the reply names a different part, the toast
// still appears but the screen stays open.
void PartsDetailPanel::UnequipSuccess(const msg::DseUnEquipParts& pkg) {
    screen::toastCode("panel_parts_unequip_res_", 0);
    if (auto p = panel(); p && (pkg.partsid().empty() || pkg.partsid() == p->partId)) close();
}

void PartsDetailPanel::Wind_Words(int res) { screen::toastCode("panel_parts_unequip_res_", res); }

// ---- upgrade ----

std::shared_ptr<PartsUpgradePanel> PartsUpgradePanel::open(const std::string& id) {
    return openFor(kLayout, id, "panel_parts_upgrade_title",
                   {{"btn_a", "panel_parts_upgrade", &PartsUpgradePanel::upgradeOnce},
                    {"btn_b", "panel_parts_upgrade_all", &PartsUpgradePanel::upgradeAll}});
}

// The highest upgrade level grows with the player: at player level 20 a part can reach 60.
int PartsUpgradePanel::limit() { return 3 * PlayerOptData::instance().getLevel(); }

// A missing part counts as being at the limit, so one test both hides the buttons and stops the
// request. The level equal to the limit is already full: at a limit of 60, level 59 may still rise
// and 60 may not.
bool PartsUpgradePanel::atLimit(const std::string& id) {
    auto p = part(id);
    return !p || p->serverData.upgradelevel() >= limit();
}

// Repeats the limit test just before sending, since the level may have changed after the buttons
// were drawn.
void PartsUpgradePanel::upgradePart(const std::string& id, bool all) {
    if (!atLimit(id)) PartsSystem::instance().UpgradeParts(id, all);
}

namespace {

// The gold of the part's next level: the upgrade table's price of that level
// for the part's quality and slot type ("" for a part of no known template).
std::string nextLevelGold(const PartsOptData::Entry& p) {
    auto row = rowOf(p);
    if (!row) return "";
    // The price is looked up for the level to be reached: a part at level 14 asks for level 15. A
    // level without a price gives an empty text.
    return PartsUpgradeDataLib::getUpCostByLevelAndQuiality(p.serverData.upgradelevel() + 1, row->quality, row->type).value_or("");
}

}  // namespace

void PartsUpgradePanel::fill() {
    auto* root = layout.get();
    const bool here = header();
    auto p = part(partId);
    const bool full = atLimit();
    screen::label(root, "txt_line_1", fleetui::text("panel_parts_upgrade_limit", {n(limit())}));
    // Three cases: below the limit the next price, at the limit the full notice, and blank for a
    // missing part. The part is dereferenced only in the first, where `here` proves that it
    // exists.
    screen::label(root, "txt_line_2", here && !full ? fleetui::text("panel_parts_upgrade_cost", {nextLevelGold(*p)})
                                    : here        ? fleetui::text("panel_parts_upgrade_max")
                                                  : "");
    for (const char* b : {"btn_a", "btn_a_txt", "btn_b", "btn_b_txt"}) fleetui::show(root, b, !full);
}

// The code picks the toast's text. The redraw that follows brings the level, price and buttons in
// line with the model.
void PartsUpgradePanel::Wind_Words(int res) {
    screen::toastCode("panel_parts_upgrade_res_", res);
    refresh();
}

// ---- remould ----

std::shared_ptr<PartsTransformPanel> PartsTransformPanel::open(const std::string& id) {
    return openFor(kLayout, id, "panel_parts_transform_title", {{"btn_a", "panel_parts_transform", &PartsTransformPanel::transform}});
}

// Requires just that the part still exists; whether the remould can be afforded isn't checked here
// and is left to the call and its result.
void PartsTransformPanel::transformPart(const std::string& id) {
    if (part(id)) PartsSystem::instance().TransformParts(id, false);
}

// Uses the two-button layout names with one action, so "btn_b" and its caption are hidden on each
// draw, and "btn_a" is shown while the part exists.
void PartsTransformPanel::fill() {
    auto* root = layout.get();
    const bool here = header();
    auto p = part(partId);
    screen::label(root, "txt_line_1", here ? fleetui::text("panel_parts_remould_level", {n(p->serverData.remouldlevel())}) : "");
    screen::label(root, "txt_line_2", here ? fleetui::text("panel_parts_points", {n(p->serverData.point())}) : "");
    for (const char* b : {"btn_b", "btn_b_txt"}) fleetui::show(root, b, false);
    for (const char* b : {"btn_a", "btn_a_txt"}) fleetui::show(root, b, here);
}

void PartsTransformPanel::Wind_Words(int res) {
    screen::toastCode("panel_parts_transform_res_", res);
    refresh();
}

// ---- revolve ----

std::shared_ptr<PartsRevolvePanel> PartsRevolvePanel::open(const std::string& id) {
    return openFor(kLayout, id, "panel_parts_revolve_title", {{"btn_a", "panel_parts_revolve", &PartsRevolvePanel::revolve}});
}

// Checks the lock in the model at the tap, so a part locked after the last draw is refused even if
// its button is still showing.
void PartsRevolvePanel::revolve() {
    auto p = part(partId);
    // A locked part is kept as it is.
    if (p && !p->serverData.islocked()) PartsSystem::instance().RevolveParts(partId);
}

void PartsRevolvePanel::fill() {
    auto* root = layout.get();
    const bool here = header();
    auto p = part(partId);
    // `here` must come first: it guards the read of the lock when the part is gone. A locked part
    // shows the lock notice and hides the button; a missing one hides the button without the
    // notice.
    const bool locked = here && p->serverData.islocked();
    screen::label(root, "txt_line_1", fleetui::text("panel_parts_revolve_hint"));
    screen::label(root, "txt_line_2", locked ? fleetui::text("panel_parts_locked") : "");
    for (const char* b : {"btn_b", "btn_b_txt"}) fleetui::show(root, b, false);
    for (const char* b : {"btn_a", "btn_a_txt"}) fleetui::show(root, b, here && !locked);
}

// Redraws after the toast whatever the code was. If the part is no longer in the model, header()
// then shows the "gone" notice and the button disappears.
void PartsRevolvePanel::Wind_Words_Revolve(int res) {
    screen::toastCode("panel_parts_revolve_res_", res);
    refresh();
}

}  // namespace kh
