/*
 * Shows what a build type costs and decides whether a build request goes out. The two build
 * buttons call tryBuild, as do the again buttons of the result panels, so the room and price
 * checks are the same for them. The openBuySelectPanel flag in PlaneSystem is raised once the
 * layout is built and lowered in closePanel.
 */
#include "app/fleet/screens/PlaneBuySelectPanel.h"

#include "app/fleet/PlaneSystem.h"
#include "app/base/replies/ReplyConventions.h"
#include "app/tables/CaptainPlaneTables.h"
#include "app/models/PlaneOptData.h"

namespace kh {

std::shared_ptr<PlaneBuySelectPanel> PlaneBuySelectPanel::open(int buildType) {
    close();  // a second open builds afresh: its buttons are wired once
    auto p = build(kLayout);
    if (!p) return nullptr;
    p->type_ = buildType;
    PlaneSystem::instance().openBuySelectPanel = true;
    std::weak_ptr<PlaneBuySelectPanel> weak = p;
    screen::onTap(p->layout.get(), "btn_one", [weak] {
        if (auto s = weak.lock()) tryBuild(s->type_, 1);
    });
    screen::onTap(p->layout.get(), "btn_ten", [weak] {
        if (auto s = weak.lock()) tryBuild(s->type_, 10);
    });
    p->draw();
    return p;
}

void PlaneBuySelectPanel::closePanel() {
    PlaneSystem::instance().openBuySelectPanel = false;
    ReplyScreen::closePanel();
}

// Room is checked before price, so a full hangar is reported even when the player could not pay
// either. True means the request was sent, not that anything was built yet.
bool PlaneBuySelectPanel::tryBuild(int buildType, int times) {
    const std::size_t held = PlaneOptData::instance().getPlaneList().size();
    // Filling the hangar exactly is allowed: with a maximum of 100, ten builds pass at 90 held and
    // are refused at 91.
    if (held + static_cast<std::size_t>(times) > static_cast<std::size_t>(PlaneSystem::getPlaneMax())) {
        reply::toast("panel_plane_hangar_full", {static_cast<long long>(PlaneSystem::getPlaneMax())});
        return false;
    }
    if (!PlaneSystem::canBuy(buildType, times)) {
        // A type without a gem price names its build item; the others lack gems.
        if (PlaneSystem::showBuildResTip(buildType, times)) reply::toast("panel_plane_build_cannot");
        return false;
    }
    // The request carries a mode, not a count: 2 for ten builds, 1 for any other value of times.
    PlaneSystem::requestBuild(buildType, times == 10 ? 2 : 1);
    return true;
}

void PlaneBuySelectPanel::draw() {
    auto row = PlaneBuildDataLib::getDataById(type_);
    screen::label(layout.get(), "txt_title", row && !row->name.empty() ? row->name : reply::text("panel_plane_build_title"));
    screen::label(layout.get(), "txt_have",
                  reply::text("panel_plane_build_have", {static_cast<long long>(PlaneSystem::getPlayerBuildItemNumByType(type_))}));
    screen::label(layout.get(), "txt_cost_one", PlaneSystem::getCostText(type_, 1));
    screen::label(layout.get(), "txt_cost_ten", PlaneSystem::getCostText(type_, 10));
}

}  // namespace kh
