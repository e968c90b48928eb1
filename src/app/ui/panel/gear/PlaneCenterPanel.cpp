/*
 * Draws the aircraft centre from the live models and wires its buttons to the controller and the
 * sibling screens. Opening builds the layout, attaches the taps and then runs the four draw steps,
 * which keep no copy of what they show. The static refresh calls go through ifOpen and repeat only
 * the draw steps whose data changed, so the models have to be updated before a refresh is called.
 */
#include "app/ui/panel/gear/PlaneCenterPanel.h"

#include "app/game/controllers/PlaneSystem.h"
#include "app/game/core/io/replies/ReplyConventions.h"
#include "app/game/models/PlaneOptData.h"
#include "app/game/models/PlayerOptData.h"
#include "app/ui/panel/gear/PlaneBuySelectPanel.h"
#include "app/ui/panel/gear/PlaneStarupPanel.h"
#include "app/ui/panel/gear/PlaneTexts.h"

namespace kh {

namespace {

// "hh:mm:ss" left until a free build item is due, or the ready text.
std::string waiting(long long last, long long cd) {
    const long long now = PlayerOptData::exists() ? PlayerOptData::instance().getOldServerTime() : 0;
    // With last 1000, cd 3600 and now 4000, 600 seconds are left and the text is 00:10:00; from
    // 4600 on the ready text replaces it.
    const long long left = last + cd - now;
    if (left <= 0) return reply::text("panel_plane_free_ready");
    const auto t = PlaneSystem::s2hms(left);
    return t[0] + ":" + t[1] + ":" + t[2];
}

}  // namespace

std::shared_ptr<PlaneCenterPanel> PlaneCenterPanel::open() {
    auto p = build(kLayout);
    if (!p) return nullptr;
    for (int type = 1; type <= 4; ++type) {
        screen::onTap(p->layout->getNode("build_" + std::to_string(type)), "btn_build",
                      [type] { PlaneBuySelectPanel::open(type); });
    }
    screen::onTap(p->layout.get(), "btn_formation", [] {
        if (PlaneSystem::exists()) PlaneSystem::instance().requestOpenPlaneFormation();
    });
    screen::onTap(p->layout.get(), "btn_starup", [] {
        // The empty check has to come first, because front() on an empty list is undefined.
        if (!PlaneOptData::exists() || PlaneOptData::instance().getPlaneList().empty())
            return reply::toast("panel_plane_hangar_empty");
        PlaneStarupPanel::open(PlaneOptData::instance().getPlaneList().front()->serverData.id());
    });
    p->drawCount();
    p->drawBuilds();
    p->drawFreeTimes();
    p->drawHangar();
    return p;
}

void PlaneCenterPanel::closePanel() {
    // The controller's open mark is dropped here, before the base closes the screen, so the two do
    // not disagree.
    if (PlaneSystem::exists()) PlaneSystem::instance().openCenterPanel = false;
    ReplyScreen::closePanel();
}

void PlaneCenterPanel::drawCount() {
    const std::size_t n = PlaneOptData::exists() ? PlaneOptData::instance().getPlaneList().size() : 0;
    screen::label(layout.get(), "txt_count",
                  reply::text("panel_plane_count", {static_cast<long long>(n), static_cast<long long>(PlaneSystem::getPlaneMax())}));
}

void PlaneCenterPanel::drawBuilds() {
    for (int type = 1; type <= 4; ++type)
        screen::label(layout->getNode("build_" + std::to_string(type)), "txt_cost",
                      PlaneSystem::getCostItemIcon(type) + " x" + std::to_string(PlaneSystem::getCostItemNum(type)));
}

// The waiting times are worked out once per call, so the shown countdown moves only when this runs
// again.
void PlaneCenterPanel::drawFreeTimes() {
    if (!PlaneSystem::exists()) return;
    const auto& s = PlaneSystem::instance();
    screen::label(layout.get(), "txt_free_zj", reply::text("panel_plane_free_zj") + waiting(s.lastGetZJ, PlaneSystem::timeSpendZJ()));
    screen::label(layout.get(), "txt_free_gj", reply::text("panel_plane_free_gj") + waiting(s.lastGetGJ, PlaneSystem::timeSpendGJ()));
}

void PlaneCenterPanel::drawHangar() {
    const auto* list = PlaneOptData::exists() ? &PlaneOptData::instance().getPlaneList() : nullptr;
    // All rows are written, also those past the end of the list: with three aircraft, rows 4 to 8
    // get an empty text, which wipes aircraft that have left the hangar.
    for (int i = 1; i <= kRows; ++i) {
        std::string text;
        if (list && i <= static_cast<int>(list->size())) {
            const auto& e = (*list)[static_cast<std::size_t>(i - 1)];
            text = planetext::line(e->serverData.planeid());
        }
        screen::label(layout.get(), "txt_plane_" + std::to_string(i), text);
    }
}

// The count and the rows come from the same list, so both are redrawn together.
void PlaneCenterPanel::refreshPlaneNum() {
    ifOpen([](PlaneCenterPanel& p) {
        p.drawCount();
        p.drawHangar();
    });
}

void PlaneCenterPanel::refreshBuildItems() {
    ifOpen([](PlaneCenterPanel& p) { p.drawBuilds(); });
}

void PlaneCenterPanel::refreshFreeTimeCount() {
    ifOpen([](PlaneCenterPanel& p) { p.drawFreeTimes(); });
}

void PlaneCenterPanel::refreshJikuList() {
    ifOpen([](PlaneCenterPanel& p) { p.drawHangar(); });
}

}  // namespace kh
