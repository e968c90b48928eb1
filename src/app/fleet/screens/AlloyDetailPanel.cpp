/*
 * Draws one alloy's detail and starts its three kinds of upgrade. The panel keeps only the alloy's
 * server id; each fill and each feed list looks the entry up again, so a redraw shows what the
 * current alloy list holds. A tap goes through AlloySystem, upgradeSuc asks for the list again,
 * and the refresh event wired in open() redraws the panel.
 */
#include "app/fleet/screens/AlloyDetailPanel.h"

#include "app/base/replies/ReplyConventions.h"
#include "app/fleet/AlloySystem.h"
#include "app/fleet/screens/AlloyScreenKit.h"
#include "app/models/AlloyOptData.h"
#include "app/ports/fleet/EVENT_REFRESH_ALLOY.h"
#include "app/requests/SocketSender.h"
#include "app/tables/AlloyTables.h"

namespace kh {

namespace {

AlloyOptData::EntryPtr alloyOf(const std::string& id) {
    return AlloyOptData::instance().GetAlloyByServerId(id);
}

}  // namespace

std::shared_ptr<AlloyDetailPanel> AlloyDetailPanel::open(const std::string& alloyId) {
    // Tested before build, so an unknown id returns nullptr without a screen being built for it.
    if (!alloyOf(alloyId)) return nullptr;
    auto p = build(kLayout);
    if (!p) return nullptr;
    p->alloyId = alloyId;
    auto* root = p->layout.get();
    screen::label(root, "txt_title", fleetui::text("panel_alloy_detail"));
    screen::label(root, "btn_pool_txt", fleetui::text("panel_alloy_upgrade_pool"));
    screen::label(root, "btn_onekey_txt", fleetui::text("panel_alloy_upgrade_onekey"));
    screen::label(root, "btn_feed_txt", fleetui::text("panel_alloy_upgrade_feed"));
    std::weak_ptr<AlloyDetailPanel> weak = p;
    // Wraps a function on the panel into a tap handler that holds only a weak reference. The panel
    // owns the layout and the layout's buttons keep the handlers, so a shared reference here would
    // let the panel keep itself alive.
    auto on = [weak](auto fn) {
        return [weak, fn] {
            if (auto s = weak.lock()) fn(*s);
        };
    };
    screen::onTap(root, "btn_pool", on([](AlloyDetailPanel& s) { s.upgradeFromPool(); }));
    screen::onTap(root, "btn_onekey", on([](AlloyDetailPanel& s) { s.upgradeOneTouch(); }));
    screen::onTap(root, "btn_feed", on([](AlloyDetailPanel& s) { s.upgradeByFeeding(); }));
    listen<EventDefines::EVENT_REFRESH_ALLOY>(*p, p->redraw());
    p->fill();
    return p;
}

void AlloyDetailPanel::upgradeSuc() {
    if (!isOpen()) return;
    reply::toast("panel_alloy_upgrade_success");
    SocketSender::instance().RequestAlloyList();
}

std::vector<std::string> AlloyDetailPanel::feedFor(const std::string& id) {
    std::vector<std::string> out;
    auto alloy = alloyOf(id);
    if (!alloy) return out;
    // The lock filter below works on what GetExpItem has already picked, so a locked alloy is left
    // out without a replacement: three picked with one locked gives two ids.
    const int location = alloy->baseData ? alloy->baseData->location : 0;
    // A locked alloy is never fed, whatever experience it holds.
    for (const auto& e : AlloyOptData::instance().GetExpItem(location, id))
        if (e && !e->serverData.islocked()) out.push_back(e->serverData.id());
    return out;
}

void AlloyDetailPanel::upgradeFromPool() { AlloySystem::AlloyUpgradeByExpPool(alloyId); }

void AlloyDetailPanel::upgradeOneTouch() { AlloySystem::OnekeyUpgradeAlloy(alloyId); }

void AlloyDetailPanel::upgradeByFeeding() {
    const auto fed = feedFor(alloyId);
    // The feed list is worked out at the tap, so a lock set since the last redraw counts. An empty
    // list ends here, before any upgrade is started.
    if (fed.empty()) return reply::toast("panel_alloy_nothing_to_feed");
    AlloySystem::UpgradeAlloy(alloyId, fed);
}

void AlloyDetailPanel::fill() {
    auto* root = layout.get();
    auto alloy = alloyOf(alloyId);
    if (!alloy) {
        // Resolved or gone from the list: nothing left to show.
        screen::label(root, "txt_name", fleetui::text("panel_alloy_gone"));
        for (const char* name : {"btn_pool", "btn_onekey", "btn_feed"}) fleetui::show(root, name, false);
        return;
    }
    const auto t = alloyui::textsOf(*alloy);
    // Location 0 stands in when the entry has no base data.
    const int location = alloy->baseData ? alloy->baseData->location : 0;
    // From the top level on, the experience line turns into the maximum text and the upgrade
    // buttons go.
    const bool top = alloy->level() >= AlloyDataLib::kMaxLevel;
    screen::label(root, "txt_name", t.name);
    screen::label(root, "txt_level", fleetui::text("panel_alloy_detail_level",
                                                   {static_cast<long long>(alloy->level()),
                                                    static_cast<long long>(AlloyDataLib::kMaxLevel)}));
    screen::label(root, "txt_quality", fleetui::text("panel_alloy_detail_quality", {static_cast<long long>(t.grade)}));
    // The experience needed comes from the base data, so an entry without it shows 0 as its
    // target.
    const int need = alloy->baseData ? alloy->baseData->upgradeexp : 0;
    screen::label(root, "txt_exp", top ? fleetui::text("panel_alloy_max")
                                       : fleetui::text("panel_alloy_detail_exp",
                                                       {static_cast<long long>(alloy->serverData.point()),
                                                        static_cast<long long>(need)}));
    screen::label(root, "txt_bonus_1", t.bonus1);
    screen::label(root, "txt_bonus_2", t.bonus2);
    // The pool belongs to the location, not to this alloy; a location with no pool value shows 0.
    const int pool = AlloyOptData::instance().getExpByPoolType(location).value_or(0);
    screen::label(root, "txt_pool", fleetui::text("panel_alloy_detail_pool", {static_cast<long long>(pool)}));
    // Visibility is set both ways on each fill, because the same layout is redrawn: buttons hidden
    // while the alloy was missing or at the top level come back when neither holds.
    for (const char* name : {"btn_pool", "btn_pool_txt", "btn_onekey", "btn_onekey_txt", "btn_feed", "btn_feed_txt"})
        fleetui::show(root, name, !top);
}

}  // namespace kh
