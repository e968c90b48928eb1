/*
 * Draws the ship set collection and the list of drops from opening several bags. The collection
 * view keeps no levels of its own: it reads them from AtlasSystem at each fill, sends a request on
 * a tap and then asks for the list again, so a change becomes visible only once a later fill reads
 * the new data. The bag view works the other way round, turning the reply into name and count
 * pairs once and drawing from those alone.
 */
#include "app/ui/panel/fleet/AtlasScreens.h"

#include <set>

#include "app/game/controllers/AtlasSystem.h"
#include "app/game/controllers/GlobalSystem.h"
#include "app/game/library/DiscountShopTables.h"
#include "app/ui/panel/fleet/FleetLines.h"

namespace kh {

namespace {

// Gives nullptr when the controller does not exist, so callers test the pointer before using it.
AtlasSystem* atlas() { return AtlasSystem::exists() ? &AtlasSystem::instance() : nullptr; }

// Falls back to a text with the id when the table has no row for the set or the row's name is
// empty. Sets known only from the player's list therefore still get a readable line.
std::string setName(int id) {
    auto row = CollectionSuitDataLib::getDataById(id);
    return row && !row->name.empty() ? row->name : fleetui::text("panel_atlas_set_unnamed", {static_cast<long long>(id)});
}

// The list of sets changes only through the next list reply: ask for it after each change.
void askList() {
    if (auto* a = atlas()) a->RequestOpenCollect();
}

}  // namespace

// Draws at once from the data already held, then requests the list, so the panel does not wait for
// the network to show something. Returns nullptr, with no request sent, when the layout cannot be
// built.
std::shared_ptr<AtlasCollectUpgrade> AtlasCollectUpgrade::open() {
    auto p = build(kLayout);
    if (!p) return nullptr;
    auto* root = p->layout.get();
    screen::label(root, "txt_title", fleetui::text("panel_atlas_set_title"));
    screen::label(root, "btn_reset_txt", fleetui::text("panel_atlas_set_reset"));
    // The handler is kept by the panel's own layout; a shared pointer in it would make the panel
    // hold itself alive, so it takes a weak one and does nothing once the panel is gone.
    std::weak_ptr<AtlasCollectUpgrade> weak = p;
    screen::onTap(root, "btn_reset", [weak] {
        if (auto s = weak.lock()) s->reset();
    });
    fleetui::show(root, "txt_effect", false);
    p->fill();
    // The view shows the levels of the last list; a fresh one redraws it.
    askList();
    return p;
}

// Sends only for a set that is still inactive, and upgrade only for an active one. The state is
// checked at the tap, so a button drawn before the state changed sends nothing.
void AtlasCollectUpgrade::activate(int id) {
    if (auto* a = atlas(); a && !a->checkIfActive(id)) {
        // The change goes out before the list request, so that the list is asked for after it.
        a->RequestActiveCollection(id);
        askList();
    }
}

void AtlasCollectUpgrade::upgrade(int id) {
    if (auto* a = atlas(); a && a->checkIfActive(id)) {
        a->RequestUpgradeCollection(id);
        askList();
    }
}

void AtlasCollectUpgrade::reset() {
    // Only sets above level 1 give something back.
    if (auto* a = atlas(); a && a->ifHaveCanReset) {
        a->RequestReset(kShipSets);
        askList();
    }
}

// Purely local: the choice is stored and the view redrawn, with no request sent.
void AtlasCollectUpgrade::choose(int id) {
    chosen = id;
    fill();
}

// Rebuilds the list and the detail row from scratch, and also works without the controller: the
// table's sets then show as inactive and the reset button is hidden.
void AtlasCollectUpgrade::fill() {
    auto* root = layout.get();
    auto* a = atlas();
    // Every set of the table, then the active sets the table does not name.
    listed.clear();
    // Keeps an id that is in both sources from being listed twice. With 1 and 2 in the table and 2
    // and 7 active, the list becomes 1, 2, 7.
    std::set<int> seen;
    for (const auto& [id, row] : CollectionSuitDataLib::getData())
        if (seen.insert(id).second) listed.push_back(id);
    if (a && a->atlasCollectData)
        for (const auto& [id, level] : *a->atlasCollectData)
            if (seen.insert(id).second) listed.push_back(id);
    // Picks the first set only when nothing is chosen yet, so a redraw keeps the player's choice.
    if (!chosen && !listed.empty()) chosen = listed.front();
    std::weak_ptr<AtlasCollectUpgrade> weak = std::static_pointer_cast<AtlasCollectUpgrade>(shared_from_this());
    std::vector<fleetui::Line> lines;
    for (int id : listed) {
        const bool active = a && a->checkIfActive(id);
        const long long level = a ? a->getLevelById(id) : 0;
        fleetui::Line l{setName(id) + (chosen == id ? " " + fleetui::text("panel_parts_chosen") : ""),
                        active ? fleetui::text("panel_marine_level", {level}) : fleetui::text("panel_atlas_set_inactive")};
        l.a = fleetui::text(active ? "panel_atlas_set_upgrade" : "panel_atlas_set_activate");
        // Keeps the active state as drawn, so the tap does what the button's text says; the called
        // method then checks the current state again.
        l.onA = [weak, id, active] {
            if (auto s = weak.lock()) active ? s->upgrade(id) : s->activate(id);
        };
        l.b = fleetui::text("panel_atlas_set_view");
        l.onB = [weak, id] {
            if (auto s = weak.lock()) s->choose(id);
        };
        lines.push_back(std::move(l));
    }
    fleetui::lines(root->getNode("list"), lines, "set_", 6);
    fleetui::show(root, "txt_empty", listed.empty());
    screen::label(root, "txt_empty", fleetui::text("panel_atlas_set_none"));
    fleetui::show(root, "btn_reset", a && a->ifHaveCanReset);
    fleetui::show(root, "btn_reset_txt", a && a->ifHaveCanReset);

    // The chosen set's next level: its bonuses and its cost.
    LayoutNode* detail = root->getNode("detail");
    if (!detail) return;
    // Cleared before the check for a choice, so an old row cannot remain when nothing is chosen.
    detail->removeAllChildren();
    if (!chosen) return;
    auto r = fleetui::row(kLevelRow);
    if (!r) return;
    // One above the current level: a set at level 2 shows 3. Without the controller the level
    // counts as 0 and the row shows 1.
    const int next = (a ? a->getLevelById(*chosen) : 0) + 1;
    screen::label(r.get(), "index", std::to_string(next));
    auto row = CollectionSuitDataLib::getDataById(*chosen);
    const std::string values[] = {row ? row->buff_value1 : "", row ? row->buff_value2 : "", row ? row->buff_value3 : "",
                                  row ? row->buff_value4 : ""};
    for (int i = 0; i < 4; ++i) screen::label(r.get(), "attr" + std::to_string(i + 1), values[i]);
    screen::label(r.get(), "txt_cost", fleetui::text("panel_atlas_set_cost"));
    screen::label(r.get(), "count_1", row ? row->cost_money_count : "");
    // Left blank when the set costs no item, that is, when the item id is 0 or less or the row is
    // absent.
    screen::label(r.get(), "count_2", row && row->cost_prop_id > 0 ? row->cost_prop_count : "");
    r->setName("level_row");
    detail->addChild(r);
}

// Does nothing when the panel is not open. The counter goes up before the effect is started, so it
// counts requests to play it.
void AtlasCollectUpgrade::showParticle() {
    auto p = panel();
    if (!p) return;
    ++p->effectsPlayed;
    fleetui::effect(p->layout.get(), "panel_atlas_collection_upgrade_suc", "atlas_collect_upgrade");
}

std::shared_ptr<BagTenOpenPanel> BagTenOpenPanel::new_(const msg::DropList& drops, int kind) {
    auto p = build(kLayout);
    if (!p) return nullptr;
    p->kind = kind;
    p->items.clear();
    for (const auto& d : drops.droplist()) {
        // The lookup gives one of several kinds of result: a record carries its own name, while a
        // plain number picks a locale key, so 3 gives "panel_bag_ten_resource_3". A result of
        // another kind, or an empty name, ends in the unknown text with type and id.
        auto shown = GlobalSystem::getDropDataByTypeAndId(d.type(), d.id(), d.count());
        std::string name;
        if (const auto* rec = std::get_if<DropRecord>(&shown)) name = rec->name;
        else if (const auto* resource = std::get_if<int>(&shown))
            name = fleetui::text("panel_bag_ten_resource_" + std::to_string(*resource));
        if (name.empty())
            name = fleetui::text("panel_bag_ten_unknown", {static_cast<long long>(d.type()), static_cast<long long>(d.id())});
        // Equal drops are not merged; each entry of the reply keeps its own line and count.
        p->items.emplace_back(name, d.count());
    }
    auto* root = p->layout.get();
    screen::label(root, "btn_ok_txt", fleetui::text("panel_ok"));
    screen::onTap(root, "btn_ok", [] { close(); });
    p->fill();
    return p;
}

void BagTenOpenPanel::fill() {
    auto* root = layout.get();
    screen::label(root, "txt_title", fleetui::text("panel_bag_ten_title"));
    std::vector<fleetui::Line> lines;
    for (const auto& [name, count] : items) lines.push_back({name, "x" + std::to_string(count)});
    fleetui::lines(root->getNode("list"), lines, "drop_", kLines, 40.0f);
    // Shown only for an empty reply, in place of a blank list.
    fleetui::show(root, "txt_none", items.empty());
    screen::label(root, "txt_none", fleetui::text("panel_bag_ten_none"));
}

}  // namespace kh
