/*
 * Shows the collection sets page by page and sends the activation, upgrade and reset requests.
 * fill() rebuilds everything from the set table and AtlasSystem: it collects the set ids, settles
 * the chosen set and the page, draws the rows through fillRow() and ends with the detail row of
 * fillLevel(). Taps on a row come back to choose(), activate() or upgrade(). The requests do not
 * touch the local levels; a new list is asked for after each, and the view changes when that list
 * arrives.
 */
#include "app/fleet/screens/AtlasScreens.h"

#include <algorithm>
#include <set>

#include "app/fleet/AtlasSystem.h"
#include "app/kit/DropNames.h"
#include "app/kit/GlobalSystem.h"
#include "app/tables/DiscountShopTables.h"
#include "app/tables/ItemDataLib.h"
#include "app/tables/PaperPartTables.h"
#include "app/base/SceneKit.h"
#include "app/fleet/screens/FleetLines.h"
#include "engine/Label.h"

namespace kh {

namespace {

AtlasSystem& atlas() { return AtlasSystem::instance(); }

// A set that is active but missing from the table, or has an empty name there, gets a generic text
// carrying its id.
std::string setName(int id) {
    auto row = CollectionSuitDataLib::getDataById(id);
    return row && !row->name.empty() ? row->name : fleetui::text("panel_atlas_set_unnamed", {static_cast<long long>(id)});
}

// The list of sets changes only through the next list reply: ask for it after each change.
void askList() {
    atlas().RequestOpenCollect();
}

}  // namespace

std::shared_ptr<AtlasCollectUpgrade> AtlasCollectUpgrade::open() {
    auto p = build(kLayout);
    if (!p) return nullptr;
    auto* root = p->layout.get();
    screen::label(root, "txt_title", fleetui::text("panel_atlas_set_title"));
    screen::label(root, "btn_reset_txt", fleetui::text("panel_atlas_set_reset"));
    // Weak for the handlers, since the layout that stores them belongs to this panel.
    std::weak_ptr<AtlasCollectUpgrade> weak = p;
    screen::onTap(root, "btn_reset", [weak] {
        if (auto s = weak.lock()) s->reset();
    });
    for (const auto& button : {std::pair{"btn_prev", -1}, std::pair{"btn_next", 1}}) {
        const int by = button.second;  // a named copy: clang 14 cannot capture a structured binding
        screen::onTap(root, button.first, [weak, by] {
            if (auto s = weak.lock()) s->turn(by);
        });
    }
    fleetui::show(root, "txt_effect", false);
    // Drawn at once from the levels already held, so the view is not blank while the list request
    // is under way.
    p->fill();
    // The view shows the levels of the last list; a fresh one redraws it.
    askList();
    return p;
}

// Splits the row's text at each "|". For "12|x|7" the pieces are "12", "x" and "7", and the result
// is {12, 7}. An unknown set gives an empty list.
std::vector<int> AtlasCollectUpgrade::members(int setId) {
    std::vector<int> out;
    auto row = CollectionSuitDataLib::getDataById(setId);
    if (!row) return out;
    std::size_t at = 0;
    const std::string& list = row->coll_list;
    while (at <= list.size()) {
        // Without a further bar find() returns npos, and min() turns that into the end of the
        // text, so the last piece is read like the others and the loop then ends.
        const auto bar = std::min(list.find('|', at), list.size());
        // Pieces are limited to nine digits, at most 999999999, so std::stoi cannot overflow an
        // int and throw.
        const std::string item = list.substr(at, bar - at);
        // A member that is not a number names nothing.
        if (!item.empty() && item.find_first_not_of("0123456789") == std::string::npos && item.size() < 10)
            out.push_back(std::stoi(item));
        at = bar + 1;
    }
    return out;
}

bool AtlasCollectUpgrade::canActivate(int setId) {
    auto& a = atlas();
    // Without the owned lists nothing can be judged as collected, so the answer is no.
    if (a.checkIfActive(setId) || !a.owned) return false;
    const auto& have = a.owned->ownedpaper();
    const auto ids = members(setId);
    // all_of() is true for an empty range, so a set without readable members has to be ruled out
    // separately.
    return !ids.empty() && std::all_of(ids.begin(), ids.end(),
                                       [&](int id) { return std::find(have.begin(), have.end(), id) != have.end(); });
}

void AtlasCollectUpgrade::activate(int id) {
    // The state is tested again at the tap, because the row may have been drawn before the latest
    // list; an active set sends nothing.
    if (auto& a = atlas(); !a.checkIfActive(id)) {
        a.RequestActiveCollection(id);
        askList();
    }
}

void AtlasCollectUpgrade::upgrade(int id) {
    // The counterpart of activate(): a set that is not active has no level to raise, so neither
    // request goes out.
    if (auto& a = atlas(); a.checkIfActive(id)) {
        a.RequestUpgradeCollection(id);
        askList();
    }
}

void AtlasCollectUpgrade::reset() {
    // Only sets above level 1 give something back.
    if (auto& a = atlas(); a.ifHaveCanReset) {
        a.RequestReset(kShipSets);
        askList();
    }
}

void AtlasCollectUpgrade::choose(int id) {
    chosen = id;
    fill();
}

void AtlasCollectUpgrade::turn(int by) {
    // Rounds up: 5 sets at 2 a page give (5 + 1) / 2 = 3 pages, numbered 0 to 2. An empty list
    // still counts as one page, which keeps the clamp's upper bound at 0 or above.
    const int pages = std::max(1, static_cast<int>((listed.size() + kPerPage - 1) / kPerPage));
    page = std::clamp(page + by, 0, pages - 1);
    fill();
}

void AtlasCollectUpgrade::fill() {
    auto* root = layout.get();
    auto& a = atlas();
    // Every set of the table, then the active sets the table does not name.
    listed.clear();
    // Keeps a set that is both in the table and active from being listed twice.
    std::set<int> seen;
    for (const auto& [id, row] : CollectionSuitDataLib::getData())
        if (seen.insert(id).second) listed.push_back(id);
    if (a.atlasCollectData)
        for (const auto& [id, level] : *a.atlasCollectData)
            if (seen.insert(id).second) listed.push_back(id);
    // The first set is the default; a choice already made survives later redraws.
    if (!chosen && !listed.empty()) chosen = listed.front();
    const int pages = std::max(1, static_cast<int>((listed.size() + kPerPage - 1) / kPerPage));
    // The number of sets can differ from the last draw, so the page is brought back into range
    // before it is used as an index.
    page = std::clamp(page, 0, pages - 1);
    screen::label(root, "txt_page", std::to_string(page + 1) + "/" + std::to_string(pages));
    fleetui::show(root, "txt_empty", listed.empty());
    screen::label(root, "txt_empty", fleetui::text("panel_atlas_set_none"));
    fleetui::show(root, "btn_reset", a.ifHaveCanReset);
    fleetui::show(root, "btn_reset_txt", a.ifHaveCanReset);
    if (LayoutNode* list = root->getNode("list")) {
        list->removeAllChildren();
        for (int i = 0; i < kPerPage; ++i) {
            // Page 2 starts at index 4; with 5 sets its second row would be index 5, so the loop
            // stops after one row.
            const std::size_t at = static_cast<std::size_t>(page * kPerPage + i);
            if (at >= listed.size()) break;
            auto r = fleetui::row(kSetRow);
            if (!r) break;
            fillRow(*r, listed[at]);
            r->setName("set_" + std::to_string(i + 1));
            r->setPosition(0, -static_cast<float>(i) * 210.0f);
            list->addChild(r);
        }
    }
    fillLevel();
}

void AtlasCollectUpgrade::fillRow(LayoutNode& r, int id) {
    auto& a = atlas();
    const bool active = a.checkIfActive(id);
    screen::label(&r, "txt_name", setName(id));
    // Members beyond the six cells are not drawn, yet canActivate() still requires them.
    const auto ids = members(id);
    const auto* have = a.owned ? &a.owned->ownedpaper() : nullptr;
    for (int i = 0; i < kMembers; ++i) {
        LayoutNode* cell = r.getNode("cap_" + std::to_string(i + 1));
        if (!cell) continue;
        // A set with fewer members than cells shows only the first cells.
        cell->setVisible(i < static_cast<int>(ids.size()));
        if (i >= static_cast<int>(ids.size())) continue;
        const int paper = ids[static_cast<std::size_t>(i)];
        auto row = PaperDataLib::getDataByPaperId(paper);
        screen::label(cell, "comment_1", row && !row->name.empty() ? row->name : std::to_string(paper));
        const bool owned = have && std::find(have->begin(), have->end(), paper) != have->end();
        // White marks a collected member, grey one still lacking. Before the owned lists arrive
        // all members are grey.
        if (auto l = cell->getChildAs<engine::Label>("comment_1")) l->setColor(owned ? engine::Color3B{255, 255, 255} : engine::Color3B{128, 128, 128});
    }
    // The bonuses stand in their unlocked places once the set is active.
    auto row = CollectionSuitDataLib::getDataById(id);
    const std::string values[] = {row ? row->buff_value1 : "", row ? row->buff_value2 : "", row ? row->buff_value3 : "",
                                  row ? row->buff_value4 : ""};
    // Both places are written each time, one with the value and the other with an empty text, so a
    // bonus never stands in both.
    for (int i = 0; i < 4; ++i) {
        const std::string n = std::to_string(i + 1);
        scenekit::anchorText(&r, "attr_txt_unlock_" + n, active ? values[i] : "");
        scenekit::anchorText(&r, "attr_txt_lock_" + n, active ? "" : values[i]);
    }
    // Needs the panel to be held by a shared_ptr, as the one from build() is; the cast restores
    // the type that shared_from_this() does not give.
    std::weak_ptr<AtlasCollectUpgrade> weak = std::static_pointer_cast<AtlasCollectUpgrade>(shared_from_this());
    const long long level = a.getLevelById(id);
    screen::label(r.getNode("attr_btn"), "txt_name",
                  active ? fleetui::text("panel_marine_level", {level}) : fleetui::text("panel_atlas_set_view"));
    screen::onTap(r.getNode("attr_btn"), "btn_blue", [weak, id] {
        if (auto s = weak.lock()) s->choose(id);
    });
    screen::label(r.getNode("upgrade_btn"), "txt_name", fleetui::text(active ? "panel_atlas_set_upgrade" : "panel_atlas_set_activate"));
    // The handler keeps the state the row was drawn with, so the action matches the button's text.
    // Should the set have changed since, the check in activate() or upgrade() drops the tap.
    screen::onTap(r.getNode("upgrade_btn"), "btn_red", [weak, id, active] {
        if (auto s = weak.lock()) active ? s->upgrade(id) : s->activate(id);
    });
    fleetui::show(&r, "collect_flag", canActivate(id));
}

void AtlasCollectUpgrade::fillLevel() {
    // The chosen set's next level: its bonuses and its cost.
    LayoutNode* detail = layout->getNode("detail");
    if (!detail) return;
    // Cleared before the early returns, so no row of an earlier choice remains when there is
    // nothing to show.
    detail->removeAllChildren();
    if (!chosen) return;
    auto r = fleetui::row(kLevelRow);
    if (!r) return;
    auto& a = atlas();
    // A set at level 3 shows "4" here.
    const int next = (a.getLevelById(*chosen)) + 1;
    screen::label(r.get(), "index", std::to_string(next));
    auto row = CollectionSuitDataLib::getDataById(*chosen);
    const std::string values[] = {row ? row->buff_value1 : "", row ? row->buff_value2 : "", row ? row->buff_value3 : "",
                                  row ? row->buff_value4 : ""};
    for (int i = 0; i < 4; ++i) scenekit::anchorText(r.get(), "attr" + std::to_string(i + 1), values[i]);
    screen::label(r.get(), "txt_cost", fleetui::text("panel_atlas_set_cost"));
    screen::label(r.get(), "count_1", row ? row->cost_money_count : "");
    // The item cost is optional: an item id of 0 or less leaves its count blank.
    screen::label(r.get(), "count_2", row && row->cost_prop_id > 0 ? row->cost_prop_count : "");
    screen::label(layout.get(), "txt_chosen", fleetui::text("panel_atlas_set_next", {setName(*chosen)}));
    r->setName("level_row");
    detail->addChild(r);
}

void AtlasCollectUpgrade::showParticle() {
    // The upgrade reply may come after the view was closed; then no effect is played or counted.
    auto p = panel();
    if (!p) return;
    ++p->effectsPlayed;
    fleetui::effect(p->layout.get(), "panel_atlas_collection_upgrade_suc", "atlas_collect_upgrade");
}

}  // namespace kh
