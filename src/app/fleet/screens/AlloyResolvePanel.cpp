/*
 * Lists the alloys that may be resolved, keeps the ids the player ticked and hands them to
 * AlloySystem. The selected set is keyed by server id rather than by row, so ticks survive paging
 * and redraws; row taps, the quality dialog and clearSelected all change this one set. fill()
 * trims it to what resolvable() still offers before drawing the page. The static operations reach
 * the panel through ifOpen or test isOpen first.
 */
#include "app/fleet/screens/AlloyResolvePanel.h"

#include "app/base/replies/ReplyConventions.h"
#include "app/fleet/AlloySystem.h"
#include "app/fleet/screens/AlloyQualityResolvePanel.h"
#include "app/ports/fleet/EVENT_REFRESH_ALLOY.h"
#include "engine/CheckBox.h"

namespace kh {

std::vector<AlloyOptData::EntryPtr> AlloyResolvePanel::resolvable() {
    std::vector<AlloyOptData::EntryPtr> out;
    // Null entries are dropped here, so fill() and the quality dialog can use the result without
    // testing each one.
    for (const auto& e : AlloyOptData::instance().getalloyList())
        if (e && e->isFree() && !e->serverData.islocked()) out.push_back(e);
    return out;
}

std::shared_ptr<AlloyResolvePanel> AlloyResolvePanel::open() {
    auto p = build(kLayout);
    if (!p) return nullptr;
    auto* root = p->layout.get();
    screen::label(root, "txt_title", fleetui::text("panel_alloy_resolve"));
    screen::label(root, "btn_resolve_txt", fleetui::text("panel_alloy_resolve_go"));
    screen::label(root, "txt_auto", fleetui::text("panel_alloy_auto_resolve"));
    screen::label(root, "btn_quality_txt", fleetui::text("panel_alloy_quality_open"));
    screen::onTap(root, "btn_quality", [] { AlloyQualityResolvePanel::open(); });
    std::weak_ptr<AlloyResolvePanel> weak = p;
    screen::onTap(root, "btn_resolve", [weak] {
        if (auto s = weak.lock()) s->resolve();
    });
    if (auto box = root->getChildAs<engine::CheckBox>("ckb_auto"))
        box->addEventListener([weak](engine::CheckBox&, engine::CheckBox::Event) {
            if (auto s = weak.lock()) s->switchAutoResolve();
        });
    // Pages only moves its cursor; the rows change because this callback runs fill() again.
    p->pages_.wire(root, [weak] {
        if (auto s = weak.lock()) s->fill();
    });
    listen<EventDefines::EVENT_REFRESH_ALLOY>(*p, p->redraw());
    p->fill();
    return p;
}

void AlloyResolvePanel::showFusionSucc(int point) {
    if (isOpen()) reply::toast("panel_alloy_resolve_gain", {static_cast<long long>(point)});
}

void AlloyResolvePanel::clearSelected() {
    ifOpen([](AlloyResolvePanel& p) { p.selected.clear(); });
}

void AlloyResolvePanel::refreshCheckAutoResolve(bool on) {
    ifOpen([on](AlloyResolvePanel& p) {
        if (auto box = p.layout->getChildAs<engine::CheckBox>("ckb_auto")) box->setSelected(on);
    });
}

void AlloyResolvePanel::toggle(const std::string& id) {
    // erase returns the number of ids removed, so 0 means the id was not ticked and it is added.
    // The box's own state is not consulted, which works because fill() starts each box from this
    // set.
    if (!selected.erase(id)) selected.insert(id);
}

void AlloyResolvePanel::resolve() {
    if (selected.empty()) return reply::toast("panel_alloy_resolve_none");
    // The ticks stay after sending. They go when clearSelected is called, or when fill() finds
    // that the alloys have left the list.
    AlloySystem::AlloyResolve({selected.begin(), selected.end()});
}

// No wanted state is passed on; the box is later set from refreshCheckAutoResolve or from
// getAutoResolve() in fill().
void AlloyResolvePanel::switchAutoResolve() {
    // The reply's switch state redraws the box; until then it shows the tap.
    AlloySystem::AlloyAutoResolve();
}

void AlloyResolvePanel::fill() {
    auto* root = layout.get();
    const auto all = resolvable();
    // Ticks of alloys that left the list (resolved, fitted, locked) go with them.
    std::set<std::string> still;
    // Keeps the ids that are both ticked and still offered: with A and B ticked and only B in the
    // list, B remains. Without this, resolve() could send alloys that are no longer shown. It
    // covers the whole list, not just the page, so ticks on other pages are kept.
    for (const auto& e : all)
        if (selected.count(e->serverData.id())) still.insert(e->serverData.id());
    selected.swap(still);
    // One label for each location 1-4; a location with no pool value shows 0.
    for (int location = 1; location <= 4; ++location) {
        const int pool = AlloyOptData::instance().getExpByPoolType(location).value_or(0);
        screen::label(root, "txt_pool_" + std::to_string(location),
                      fleetui::text("panel_alloy_pool", {static_cast<long long>(location), static_cast<long long>(pool)}));
    }
    if (auto box = root->getChildAs<engine::CheckBox>("ckb_auto"))
        box->setSelected(AlloyOptData::instance().getAutoResolve());
    std::size_t first = 0, last = 0;
    // begin() empties the list node and sets first and last as indexes into `all`: 14 alloys at
    // six a page give 12 and 14 on the third page.
    LayoutNode* list = pages_.begin(root, all.size(), first, last);
    if (list == nullptr) return;
    // The rows sit in this panel's own layout and keep their listeners, so a shared reference in
    // them would keep the panel alive.
    std::weak_ptr<AlloyResolvePanel> weak = std::static_pointer_cast<AlloyResolvePanel>(shared_from_this());
    for (std::size_t i = first; i < last; ++i) {
        auto r = fleetui::row(kRow);
        if (!r) return;
        const auto t = alloyui::textsOf(*all[i]);
        const std::string id = all[i]->serverData.id();
        const int location = all[i]->baseData ? all[i]->baseData->location : 0;
        alloyui::anchorLabel(r.get(), "alloy_name", t.name);
        screen::label(r.get(), "alloy_type", fleetui::text("panel_alloy_location_" + std::to_string(location)));
        screen::label(r.get(), "alloy_lvl_comment", fleetui::text("panel_alloy_level"));
        screen::label(r.get(), "alloy_lvl", t.level);
        screen::label(r.get(), "quality_comment", fleetui::text("panel_alloy_quality"));
        screen::label(r.get(), "quality", t.quality);
        fleetui::show(r.get(), "til_title", false);
        if (auto* cell = r->getNode("ckb"))
            if (auto box = cell->getChildAs<engine::CheckBox>("ckb")) {
                // The tick is restored from the set, since the rows are built anew on each fill.
                box->setSelected(selected.count(id) > 0);
                box->addEventListener([weak, id](engine::CheckBox&, engine::CheckBox::Event) {
                    if (auto s = weak.lock()) s->toggle(id);
                });
            }
        // Counts within the page, so names and positions restart on each one: index 13 on a page
        // that starts at 12 gives k = 1, named "alloy_2".
        const std::size_t k = i - first;
        r->setName("alloy_" + std::to_string(k + 1));
        r->setScale(0.9f);
        // Two columns, filled left to right, with rows 145 apart: k = 3 lands at (250, -145) and k
        // = 4 at (-250, -290).
        r->setPosition(k % 2 == 0 ? -250.0f : 250.0f, -static_cast<float>(k / 2) * 145.0f);
        list->addChild(r);
    }
}

}  // namespace kh
