/*
 * Lets the player put together a cruise for one island: type, hours, ship or item, and captain.
 * gather fills the lists of what is allowed now, step moves an index within one of them, and
 * redraw shows the entries the indexes point at. choice turns the same indexes into the values
 * that the start and plan buttons hand to OceanCruiseSystem. The lists must be gathered before
 * they are drawn, and an index past the end of its list reads as 0, meaning nothing chosen. The
 * item island differs from the others: it offers bag items and takes no captain.
 */
#include "app/campaign/screens/OceanCruiseChoosePanel.h"

#include <algorithm>

#include "app/base/SceneKit.h"
#include "app/campaign/OceanCruiseSystem.h"
#include "app/campaign/PveCommon.h"
#include "app/campaign/screens/PveScreenKit.h"
#include "app/models/EVENT_REFRESH_ITEM.h"
#include "app/models/JianZhangOptData.h"
#include "app/models/PlayerOptData.h"
#include "app/models/ShipOptData.h"
#include "app/models/WarehouseOptData.h"
#include "app/requests/SocketSender.h"
#include "app/shell/utils/String.h"
#include "app/tables/CruiseTaskTables.h"
#include "app/tables/ItemDataLib.h"

namespace kh {

using pvescreen::ll;

namespace {

int vipLevel() { return PlayerOptData::instance().getViplevel(); }

int bagCount(int item) { return pve::bagCount(item); }

// Candidates are ship type ids, so the name is taken from the first owned ship of that type whose
// name is not empty. If there is none, the id itself is shown.
std::string shipName(int shipTypeId) {
    for (const auto& s : ShipOptData::instance().getShipList())
        if (s && s->shipid() == shipTypeId && !s->name().empty()) return s->name();
    return std::to_string(shipTypeId);
}

std::string captainName(int id) {
    if (id == 0) return pvescreen::text("panel_ocean_cruise_no_captain");
    const auto* e = JianZhangOptData::instance().getDataById(id);
    return e && e->baseData && !e->baseData->name.empty() ? e->baseData->name : std::to_string(id);
}

// Reading past the end gives an empty value instead of failing; for the int lists here that is 0.
// choice and redraw rely on this for empty lists and for indexes left over from a longer list.
template <class T>
T at(const std::vector<T>& v, std::size_t i) {
    return i < v.size() ? v[i] : T{};
}

}  // namespace

namespace {

// The numbers of a "|a|b|c" cell, in order; an entry keeps its place
// whatever it holds (a free hour's cost of 0 stays beside its hour).
std::vector<int> numbersOf(const std::string& cell) {
    // A cell "|2|4|8" gives 2, 4, 8: the empty piece before the first bar is dropped, and a piece
    // holding "0" is kept.
    std::vector<int> out;
    for (const auto& part : String::split(cell, "|"))
        if (!part.empty()) out.push_back(static_cast<int>(library::toint(part)));
    return out;
}

}  // namespace

std::vector<int> OceanCruiseChoosePanel::hoursOf(int type) {
    const auto row = oceanCruiseTypeDataLib::getDataById(type);
    return row ? numbersOf(row->time) : std::vector<int>{};
}

std::shared_ptr<OceanCruiseChoosePanel> OceanCruiseChoosePanel::open(int island) {
    // A panel that is already open is used again, so its handlers and its listener are attached
    // just once. They read the island at the time of the tap or event, which lets the same
    // handlers serve another island.
    auto p = panel();
    if (!p) {
        p = build(kLayout);
        if (!p) return nullptr;
        std::weak_ptr<OceanCruiseChoosePanel> weak = p;
        for (const char* what : {"type", "hours", "item", "captain"}) {
            const std::string w = what;
            // Capturing the bare pointer is sound because it refers to a string literal, which
            // lives as long as the program.
            pvescreen::onTap(p->layout.get(), "btn_" + w + "_prev/btn", [weak, what] {
                if (auto s = weak.lock()) s->step(what, -1);
            });
            pvescreen::onTap(p->layout.get(), "btn_" + w + "_next/btn", [weak, what] {
                if (auto s = weak.lock()) s->step(what, 1);
            });
        }
        pvescreen::onTap(p->layout.get(), "btn_start/btn_red", [weak] {
            auto s = weak.lock();
            auto& c = OceanCruiseSystem::instance();
            if (!s) return;
            const auto ch = s->choice();
            if (!ch) return scenekit::toast(pvescreen::text("panel_ocean_cruise_choose_missing"));
            // Captain 0 means none and goes to the start request as an empty optional, while the
            // plan below is given the plain 0.
            std::optional<int> captain;
            if (ch->captain > 0) captain = ch->captain;
            c.RequesStartCruise(s->island, ch->hours, ch->type, ch->item, captain);
        });
        pvescreen::onTap(p->layout.get(), "btn_plan/btn_blue", [weak] {
            auto s = weak.lock();
            auto& c = OceanCruiseSystem::instance();
            if (!s) return;
            const auto ch = s->choice();
            if (!ch) return scenekit::toast(pvescreen::text("panel_ocean_cruise_choose_missing"));
            c.setOnekeySendData(s->island, ch->type, ch->hours, ch->item, ch->captain);
            scenekit::toast(pvescreen::text("panel_ocean_cruise_plan_kept"));
        });
        // Just the item island lists bag items, so the others ignore the event. The indexes are
        // kept across the new gather; one that now lies past the end reads as nothing chosen until
        // the player steps.
        listen<EventDefines::EVENT_REFRESH_ITEM>(p->bagRead_, [weak](const EventDefines::EVENT_REFRESH_ITEM&) {
            auto s = weak.lock();
            if (!s || s->island != OceanCruiseSystem::kItemIsland) return;
            s->gather();
            s->redraw();
        });
    }
    p->island = island;
    // The indexes belong to the former island's lists, so they go back to the first entries before
    // the new lists are gathered.
    p->type = p->hours = p->candidate = p->captain = 0;
    p->gather();
    p->redraw();
    // What the item island may send is in the bag, which may not have been
    // read yet this session.
    if (island == OceanCruiseSystem::kItemIsland) scenekit::send([](SocketSender& s) { s.getBagItemData(); });
    return p;
}

// The choices the island allows now.
void OceanCruiseChoosePanel::gather() {
    types.clear();
    candidates.clear();
    // Entry 0, no captain, is put first, so the list is never empty and a freshly opened panel
    // starts without a captain.
    captains.assign(1, 0);
    auto& c = OceanCruiseSystem::instance();
    for (const auto& [id, row] : oceanCruiseTypeDataLib::getData())
        if (row && vipLevel() >= row->vipLimit) types.push_back(id);
    if (island == OceanCruiseSystem::kItemIsland) {
        for (const auto& [id, row] : oceanCruiseItemDataLib::getData())
            if (bagCount(id) > 0 && (c.IfItemCanCruise(id))) candidates.push_back(id);
        // Leaves before the ships and captains are read, so on the item island captains holds just
        // the 0 entry.
        return;
    }
    // Several ships may share a type id, and the search keeps each id once: owned ships of types
    // 11, 11 and 12 give the candidates 11 and 12.
    for (const auto& s : ShipOptData::instance().getShipList())
        if (s && (c.IfShipCanCruise(s->shipid())) &&
            std::find(candidates.begin(), candidates.end(), s->shipid()) == candidates.end())
            candidates.push_back(s->shipid());
    for (const auto& e : JianZhangOptData::instance().getDataList())
        if (c.IfCaptainCanCruise(e.serverData.id())) captains.push_back(e.serverData.id());
}

// Resolves the indexes to ids, the type first because the list of hours depends on it. A missing
// type, hours or item gives no choice at all, and the buttons then show a notice. A missing
// captain is allowed.
std::optional<OceanCruiseChoosePanel::Choice> OceanCruiseChoosePanel::choice() const {
    Choice ch;
    ch.type = at(types, type);
    ch.hours = at(hoursOf(ch.type), hours);
    ch.item = at(candidates, candidate);
    ch.captain = island == OceanCruiseSystem::kItemIsland ? 0 : at(captains, captain);
    if (ch.type == 0 || ch.hours == 0 || ch.item == 0) return std::nullopt;
    return ch;
}

void OceanCruiseChoosePanel::step(const char* what, int by) {
    const std::string w = what;
    auto wrap = [by](std::size_t& i, std::size_t n) {
        if (n == 0) return;
        // The list length is added to the step while it is still a signed number, so a step back
        // never becomes a huge unsigned value. With 3 entries, -1 from index 0 gives (0 + 3 + 2) %
        // 3 = 2, and +1 from index 2 gives (2 + 3 + 4) % 3 = 0. An empty list has returned above,
        // before the division by n.
        i = (i + n + static_cast<std::size_t>(by + static_cast<int>(n))) % n;
    };
    if (w == "type") {
        wrap(type, types.size());
        // Each type has its own hours, so the old index would point into another list; the first
        // entry is taken instead.
        hours = 0;
    } else if (w == "hours") {
        wrap(hours, hoursOf(at(types, type)).size());
    } else if (w == "item") {
        wrap(candidate, candidates.size());
    } else {
        wrap(captain, captains.size());
    }
    redraw();
}

void OceanCruiseChoosePanel::redraw() {
    auto* root = layout.get();
    const bool itemIsland = island == OceanCruiseSystem::kItemIsland;
    const int t = at(types, type);
    const auto typeRow = oceanCruiseTypeDataLib::getDataById(t);
    const int h = at(hoursOf(t), hours);
    const int item = at(candidates, candidate);
    pvescreen::label(root, "txt_title", pvescreen::text("panel_ocean_cruise_choose_title"));
    pvescreen::label(root, "txt_island", OceanCruiseSystem::islandName(island));
    pvescreen::label(root, "txt_type_caption", pvescreen::text("panel_ocean_cruise_choose_type"));
    pvescreen::label(root, "txt_hours_caption", pvescreen::text("panel_ocean_cruise_choose_hours"));
    pvescreen::label(root, "txt_item_caption", pvescreen::text(itemIsland ? "panel_ocean_cruise_choose_item" : "panel_ocean_cruise_choose_ship"));
    pvescreen::label(root, "txt_captain_caption", pvescreen::text("panel_ocean_cruise_choose_captain"));
    // A type without a name is shown by its number, and "none" appears when no type is open to the
    // player.
    pvescreen::label(root, "txt_type", typeRow && !typeRow->typeName.empty() ? typeRow->typeName
                                       : t ? pvescreen::text("panel_ocean_cruise_type", {ll(t)})
                                           : pvescreen::text("panel_ocean_cruise_none"));
    pvescreen::label(root, "txt_hours", h ? pvescreen::text("panel_ocean_cruise_hours_n", {ll(h)}) : pvescreen::text("panel_ocean_cruise_none"));
    std::string itemName = pvescreen::text("panel_ocean_cruise_none");
    if (item && itemIsland) {
        const auto row = ItemDataLib::getItemById(item);
        // Items also show how many are in the bag, and one without a table row is shown by its id.
        itemName = (row ? row->name : std::to_string(item)) + " x" + std::to_string(bagCount(item));
    } else if (item) {
        itemName = shipName(item);
    }
    pvescreen::label(root, "txt_item", itemName);
    for (const char* n : {"txt_captain_caption", "txt_captain"}) pvescreen::show(root, n, !itemIsland);
    // A list's arrows show only where there is another choice to step to.
    const std::pair<const char*, bool> arrows[] = {{"type", types.size() > 1},
                                                   {"hours", hoursOf(t).size() > 1},
                                                   {"item", candidates.size() > 1},
                                                   {"captain", !itemIsland && captains.size() > 1}};
    for (const auto& [what, more] : arrows)
        for (const char* end : {"_prev", "_next"}) pvescreen::show(root, std::string("btn_") + what + end, more);
    pvescreen::label(root, "txt_captain", captainName(at(captains, captain)));
    // The cost of the hours chosen: the type's costs stand in the order of its hours.
    const int cost = typeRow ? at(numbersOf(typeRow->costValue), hours) : 0;
    // Hours "|2|4|8" with costs "|0|50|120" and index 1 give 4 hours at a cost of 50. A cost of 0,
    // or a cost list too short for the index, leaves the label empty.
    pvescreen::label(root, "txt_cost", cost > 0 ? pvescreen::text("panel_ocean_cruise_cost", {ll(cost)}) : std::string{});
    pvescreen::label(root, "btn_start/txt_name", pvescreen::text("panel_ocean_cruise_btn_start"));
    pvescreen::label(root, "btn_plan/txt_name", pvescreen::text("panel_ocean_cruise_btn_plan"));
}

}  // namespace kh
