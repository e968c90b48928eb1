/*
 * Lets the player swap the alloys in the four slots of a fitted part, for one fleet position. The
 * chosen position, part and slot are the panel's whole selection; taps change it and fill()
 * redraws everything from the models. Fitting and removing only send requests through AlloySystem,
 * and the screen catches up when the alloy or part refresh events arrive. Before each request the
 * ship's stats are recorded, so that the change can be shown afterwards. One-touch runs share a
 * busy flag in AlloySystem, which this panel also has to release.
 */
#include "app/fleet/screens/AlloyChangePanel.h"

#include <algorithm>

#include "app/base/replies/ReplyConventions.h"
#include "app/fleet/AlloySystem.h"
#include "app/fleet/screens/AlloyDetailPanel.h"
#include "app/fleet/screens/AlloyResolvePanel.h"
#include "app/models/PartsOptData.h"
#include "app/ports/fleet/EVENT_REFRESH_ALLOY.h"
#include "app/ports/fleet/EVENT_REFRESH_PART_REFRESH.h"
#include "app/tables/PaperPartTables.h"
#include "engine/Engine.h"
#include "engine/Scheduler.h"

namespace kh {

namespace {

AlloySystem& alloys() { return AlloySystem::instance(); }

// Falls back to the raw id when the part is not in the model or has no table row, so a tab is
// never left without a text.
std::string partName(const std::string& id) {
    auto part = PartsOptData::instance().GetPartByServerId(id);
    if (part && part->baseData) return part->baseData->name;
    return id;
}

}  // namespace

// Empty and "0" entries are dropped, so an index here counts fitted parts, not places on the ship:
// {"0", "71", "", "85"} gives "71" then "85". An unknown position gives an empty list.
std::vector<std::string> AlloyChangePanel::partsAt(int position) {
    std::vector<std::string> out;
    const auto& list = ShipOptData::instance().getSoliderList();
    if (position < 1 || position > static_cast<int>(list.size())) return out;
    for (const auto& id : list[static_cast<std::size_t>(position - 1)].soliderdata.partslist)
        if (!id.empty() && id != "0") out.push_back(id);
    return out;
}

// Highest level first; the stable sort keeps alloys of equal level in the model's order, so rows
// don't jump about between redraws.
std::vector<AlloyOptData::EntryPtr> AlloyChangePanel::candidates(int slot) {
    auto list = AlloyOptData::instance().getUnequipAlloyListByType(slot);
    std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a->level() > b->level(); });
    return list;
}

// A position without fitted parts gets a toast and no panel, since everything below needs a part
// to work on.
std::shared_ptr<AlloyChangePanel> AlloyChangePanel::open(int position, const std::string& partId, int slot) {
    const auto parts = partsAt(position);
    if (parts.empty()) {
        reply::toast("panel_alloy_no_parts");
        return nullptr;
    }
    auto p = build(kLayout);
    if (!p) return nullptr;
    p->position = position;
    // A part that is not fitted at this position is replaced by the first one that is.
    p->partId = std::find(parts.begin(), parts.end(), partId) != parts.end() ? partId : parts.front();
    p->slot = std::clamp(slot, 1, 4);
    auto* root = p->layout.get();
    screen::label(root, "txt_title", fleetui::text("panel_alloy_title"));
    screen::label(root, "btn_onekey_up_txt", fleetui::text("panel_alloy_onekey_up"));
    screen::label(root, "btn_onekey_down_txt", fleetui::text("panel_alloy_onekey_down"));
    screen::label(root, "btn_resolve_txt", fleetui::text("panel_alloy_resolve"));
    screen::label(root, "btn_unequip_txt", fleetui::text("panel_alloy_unequip"));
    screen::label(root, "btn_detail_txt", fleetui::text("panel_alloy_detail"));
    std::weak_ptr<AlloyChangePanel> weak = p;
    // Wraps a handler so that it holds the panel weakly: buttons and listeners don't keep it
    // alive, and a late call does nothing.
    auto on = [weak](auto fn) {
        return [weak, fn] {
            if (auto s = weak.lock()) fn(*s);
        };
    };
    screen::onTap(root, "btn_onekey_up", on([](AlloyChangePanel& s) { s.oneTouch(true); }));
    screen::onTap(root, "btn_onekey_down", on([](AlloyChangePanel& s) { s.oneTouch(false); }));
    screen::onTap(root, "btn_resolve", [] { AlloyResolvePanel::open(); });
    screen::onTap(root, "btn_unequip", on([](AlloyChangePanel& s) { s.unfit(); }));
    screen::onTap(root, "btn_detail", on([](AlloyChangePanel& s) {
        const std::string fitted = alloyui::fittedIn(s.partId, s.slot);
        if (!fitted.empty()) AlloyDetailPanel::open(fitted);
    }));
    for (int i = 1; i <= 4; ++i) {
        screen::onTap(root->getNode("slot_" + std::to_string(i)), "btn", on([i](AlloyChangePanel& s) { s.chooseSlot(i); }));
    }
    for (int i = 1; i <= kParts; ++i)
        screen::onTap(root->getNode("part_" + std::to_string(i)), "btn", on([i](AlloyChangePanel& s) {
            // The parts are read again at the tap, because they may have changed since the tabs
            // were drawn; a tab past the end is ignored.
            const auto list = partsAt(s.position);
            if (i <= static_cast<int>(list.size())) s.choosePart(list[static_cast<std::size_t>(i - 1)]);
        }));
    p->pages_.wire(root, on([](AlloyChangePanel& s) { s.fill(); }));
    listen<EventDefines::EVENT_REFRESH_ALLOY>(*p, p->redraw());
    listen<EventDefines::EVENT_REFRESH_PART_REFRESH>(*p, p->redraw());
    p->fill();
    return p;
}

void AlloyChangePanel::ChangeSuccess() {
    if (isOpen()) reply::toast("panel_alloy_change_success");
}

void AlloyChangePanel::choosePart(const std::string& id) {
    partId = id;
    pages_.reset();
    fill();
}

void AlloyChangePanel::chooseSlot(int s) {
    // The slot stays within 1 to 4, the range of the slot tabs: 0 becomes 1 and 9 becomes 4.
    slot = std::clamp(s, 1, 4);
    pages_.reset();
    fill();
}

// Must run before the request goes out, while the ship still has its old stats to compare with.
void AlloyChangePanel::recordStats() {
    auto& a = alloys();
    a.IfShowChangeData = true;
    a.RecordShipData(position);
}

// The request names no slot; the alloy comes from the candidates listed for the chosen one.
void AlloyChangePanel::fit(const std::string& alloyId) {
    recordStats();
    AlloySystem::EquipAlloy(partId, alloyId);
}

void AlloyChangePanel::unfit() {
    const std::string fitted = alloyui::fittedIn(partId, slot);
    if (fitted.empty()) return;
    recordStats();
    AlloySystem::UnequipAlloy(partId, fitted);
}

// IfInProcess is set before the run starts, because the run itself may clear it at once; the check
// after the call depends on that order.
void AlloyChangePanel::oneTouch(bool fitting) {
    auto& a = alloys();
    if (a.IfInProcess) return;  // one run at a time
    recordStats();
    a.IfInProcess = true;
    if (fitting) a.OnekeyEquipAlloyEx(partId);
    else a.OnekeyUnequipAlloyEx(partId);
    if (!a.IfInProcess) return;  // nothing to do: refused here
    // A refused run keeps the controller's flag set; after kRunWait the
    // buttons take taps again.
    const int run = ++runs_;
    runBlocked_ = true;
    std::weak_ptr<AlloyChangePanel> weak = std::static_pointer_cast<AlloyChangePanel>(shared_from_this());
    if (auto* e = engine::Engine::currentOrNull())
        e->scheduler().scheduleOnce(
            [weak, run](float) {
                auto s = weak.lock();
                // Each started run has its own number. If run 1 ended early and run 2 has begun,
                // run 1's timer finds 2 in runs_ and leaves the flag of the newer run alone.
                if (!s || s->runs_ != run) return;
                s->runBlocked_ = false;
                AlloySystem::instance().IfInProcess = false;
            },
            kRunWait, layout.get());
}

// The busy flag belongs to the AlloySystem singleton and outlives the panel. Closing during the
// wait clears it here, otherwise one-touch could stay refused when the panel is opened again.
void AlloyChangePanel::closePanel() {
    if (runBlocked_) AlloySystem::instance().IfInProcess = false;
    runBlocked_ = false;
    FleetScreen<AlloyChangePanel>::closePanel();
}

void AlloyChangePanel::fill() {
    auto* root = layout.get();
    const auto parts = partsAt(position);
    for (int i = 1; i <= kParts; ++i) {
        auto* tab = root->getNode("part_" + std::to_string(i));
        const bool has = i <= static_cast<int>(parts.size());
        // Tabs beyond the fitted parts are hidden, and their labels are left untouched.
        if (tab) tab->setVisible(has);
        if (!has) continue;
        const auto& id = parts[static_cast<std::size_t>(i - 1)];
        screen::label(tab, "txt_name", partName(id));
        fleetui::show(tab, "chosen", id == partId);
    }
    for (int i = 1; i <= 4; ++i) {
        auto* tab = root->getNode("slot_" + std::to_string(i));
        const std::string fitted = alloyui::fittedIn(partId, i);
        auto entry = !fitted.empty() ? AlloyOptData::instance().GetAlloyByServerId(fitted) : nullptr;
        screen::label(tab, "txt_name", entry ? alloyui::textsOf(*entry).name : fleetui::text("panel_alloy_slot_empty"));
        fleetui::show(tab, "chosen", i == slot);
        // An empty slot is passed as nullopt, not as an empty id, so the comparison can tell that
        // nothing is fitted there.
        fleetui::show(tab, "flag", AlloySystem::IfHaveBetterAlloy(i, fitted.empty() ? std::nullopt : std::optional<std::string>(fitted)));
    }
    // Removing and viewing details need a fitted alloy, so both buttons and their texts go away
    // for an empty slot.
    const bool fitted = !alloyui::fittedIn(partId, slot).empty();
    for (const char* name : {"btn_unequip", "btn_unequip_txt", "btn_detail", "btn_detail_txt"}) fleetui::show(root, name, fitted);

    const auto all = candidates(slot);
    std::size_t first = 0, last = 0;
    // The pager picks the part of the list to show, from first up to but not including last;
    // without a list node no rows are built.
    LayoutNode* list = pages_.begin(root, all.size(), first, last);
    if (list == nullptr) return;
    std::weak_ptr<AlloyChangePanel> weak = std::static_pointer_cast<AlloyChangePanel>(shared_from_this());
    for (std::size_t i = first; i < last; ++i) {
        auto r = fleetui::row(kRow);
        if (!r) return;
        const auto& e = all[i];
        const auto t = alloyui::textsOf(*e);
        alloyui::anchorLabel(r.get(), "parts_name", t.name);
        screen::label(r.get(), "parts_type", fleetui::text("panel_alloy_location_" + std::to_string(slot)));
        screen::label(r.get(), "parts_lvl_comment", fleetui::text("panel_alloy_level"));
        screen::label(r.get(), "parts_lvl", t.level);
        screen::label(r.get(), "quality_comment", fleetui::text("panel_alloy_quality"));
        screen::label(r.get(), "quality", t.quality);
        // The whole bonus text goes into the comment label, so the value label beside it is
        // blanked.
        screen::label(r.get(), "property1_comment", t.bonus1);
        screen::label(r.get(), "property1", "");
        screen::label(r.get(), "property2_comment", t.bonus2);
        screen::label(r.get(), "property2", "");
        fleetui::show(r.get(), "til_title", false);
        fleetui::show(r.get(), "shangzhen", false);
        auto* button = r->getNode("btn_red");
        screen::label(button, "txt_name", fleetui::text("panel_alloy_fit"));
        // The tap keeps a copy of the id rather than an index, which would point at another alloy
        // once the list changes.
        const std::string id = e->serverData.id();
        screen::onTap(button, "btn_red", [weak, id] {
            if (auto s = weak.lock()) s->fit(id);
        });
        // Names and offsets count from the top of the page, not of the whole list: the third row
        // shown is alloy_3 at -264, whatever the page.
        r->setName("alloy_" + std::to_string(i - first + 1));
        r->setScale(0.85f);
        r->setPosition(0, -static_cast<float>(i - first) * 132.0f);
        list->addChild(r);
    }
}

}  // namespace kh
