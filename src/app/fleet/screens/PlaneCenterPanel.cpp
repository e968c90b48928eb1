/*
 * Runs the aircraft centre, from build costs and free item timers to destroying and rebuilding
 * hangar aircraft. Ticking a row stores the aircraft's id in picked_, and the destroy and rebuild
 * buttons send those ids through PlaneSystem. The hangar list comes from PlaneOptData and the
 * claim times from PlaneSystem. The static refresh methods redraw parts of the open screen from
 * that data. Rows are matched to the list by position, so drawHangar has to run after the list
 * changes.
 */
#include "app/shell/managers/EventManager.h"
#include "app/ports/fleet/NextFreeAircraftBuild.h"
#include "app/fleet/screens/PlaneCenterPanel.h"

#include <algorithm>

#include "app/fleet/DrawPrice.h"
#include "app/fleet/PlaneSystem.h"
#include "app/base/replies/ReplyConventions.h"
#include "app/models/PlaneOptData.h"
#include "app/models/PlayerOptData.h"
#include "app/fleet/screens/PlaneBuySelectPanel.h"
#include "app/fleet/screens/PlaneStarupPanel.h"
#include "app/fleet/screens/PlaneTexts.h"
#include "engine/CheckBox.h"

namespace kh {

namespace {

// The free build items the claims ask for, and the marker of an advanced rebuild.
constexpr int kJuniorFree = 1, kSeniorFree = 2;
constexpr int kAdvancedRebuild = 1;

// Negative once the wait is over, so callers test for <= 0. With last 1000 and cd 600, a server
// time of 1200 leaves 400 and 1700 gives -100. Server time is used because last is compared with
// it; the device clock may differ.
long long secondsLeft(long long last, long long cd) {
    const long long now = PlayerOptData::instance().getOldServerTime();
    return last + cd - now;
}

// "hh:mm:ss" left until a free build item is due, or the ready text.
std::string waiting(long long last, long long cd) {
    // The text is worked out once per call and does not count down by itself; refreshFreeTimeCount
    // has to be called to move it on.
    const long long left = secondsLeft(last, cd);
    if (left <= 0) return reply::text("panel_plane_free_ready");
    const auto t = PlaneSystem::s2hms(left);
    return t[0] + ":" + t[1] + ":" + t[2];
}

}  // namespace

std::shared_ptr<PlaneCenterPanel> PlaneCenterPanel::open() {
    // The open screen is redrawn without wiring its buttons again and keeps its picks, apart from
    // aircraft that have left the hangar.
    if (auto open = panel()) {  // a second open shows the open screen
        open->drawCount();
        open->drawBuilds();
        open->drawFreeTimes();
        open->drawHangar();
        return open;
    }
    auto p = build(kLayout);
    if (!p) return nullptr;
    for (int type = 1; type <= 4; ++type) {
        screen::onTap(p->layout->getNode("build_" + std::to_string(type)), "btn_build",
                      [type] { PlaneBuySelectPanel::open(type); });
    }
    // The handlers live in the layout the panel owns, so they hold the panel weakly to avoid a
    // cycle that would keep it alive.
    std::weak_ptr<PlaneCenterPanel> weak = p;
    for (int i = 1; i <= kRows; ++i) {
        if (auto box = p->layout->getChildAs<engine::CheckBox>("ckb_plane_" + std::to_string(i)))
            box->addEventListener([weak, i](engine::CheckBox&, engine::CheckBox::Event e) {
                // The row number is fixed here but the aircraft is not: pick looks it up in the
                // hangar list at the time of the tap.
                if (auto s = weak.lock()) s->pick(i, e == engine::CheckBox::Event::Selected);
            });
    }
    screen::onTap(p->layout.get(), "btn_destroy", [weak] {
        if (auto s = weak.lock()) s->destroyPicked();
    });
    screen::onTap(p->layout.get(), "btn_rebuild", [weak] {
        if (auto s = weak.lock()) s->rebuildPicked(false);
    });
    screen::onTap(p->layout.get(), "btn_rebuild_adv", [weak] {
        if (auto s = weak.lock()) s->rebuildPicked(true);
    });
    screen::onTap(p->layout.get(), "btn_compose", [] { PlaneSystem::requestCombine(0, true); });
    screen::onTap(p->layout.get(), "btn_claim_zj", [] { claimFree(kJuniorFree); });
    screen::onTap(p->layout.get(), "btn_claim_gj", [] { claimFree(kSeniorFree); });
    screen::onTap(p->layout.get(), "btn_formation", [] {
        PlaneSystem::instance().requestOpenPlaneFormation();
    });
    screen::onTap(p->layout.get(), "btn_starup", [] {
        // Star-up opens on the first aircraft of the hangar, whatever is picked. The empty check
        // must come first because front() on an empty list is undefined.
        if (PlaneOptData::instance().getPlaneList().empty())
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
    PlaneSystem::instance().openCenterPanel = false;
    ReplyScreen::closePanel();
}

void PlaneCenterPanel::drawCount() {
    const std::size_t n = PlaneOptData::instance().getPlaneList().size();
    screen::label(layout.get(), "txt_count",
                  reply::text("panel_plane_count", {static_cast<long long>(n), static_cast<long long>(PlaneSystem::getPlaneMax())}));
}

void PlaneCenterPanel::drawBuilds() {
    for (int type = 1; type <= 4; ++type)
        screen::label(layout->getNode("build_" + std::to_string(type)), "txt_cost",
                      PlaneSystem::getCostText(type));
}

void PlaneCenterPanel::drawFreeTimes() {
    const auto& s = PlaneSystem::instance();
    screen::label(layout.get(), "txt_free_zj", reply::text("panel_plane_free_zj") + waiting(s.lastGetZJ, PlaneSystem::timeSpendZJ()));
    screen::label(layout.get(), "txt_free_gj", reply::text("panel_plane_free_gj") + waiting(s.lastGetGJ, PlaneSystem::timeSpendGJ()));
}

// Brings the picks and the rows into line with the current list. Picks are kept by id, so a tick
// follows its aircraft: if row 1 is destroyed while row 2 is picked, the picked aircraft moves to
// row 1 and is ticked there.
void PlaneCenterPanel::drawHangar() {
    const auto& list = PlaneOptData::instance().getPlaneList();
    // An aircraft that has left the hangar is no longer picked.
    std::erase_if(picked_, [&list](const std::string& id) {
        return std::none_of(list.begin(), list.end(), [&id](const auto& e) { return e->serverData.id() == id; });
    });
    for (int i = 1; i <= kRows; ++i) {
        std::string text, id;
        // Rows past the end of the list keep an empty id, which blanks their text and hides and
        // clears their checkbox.
        if (i <= static_cast<int>(list.size())) {
            const auto& e = list[static_cast<std::size_t>(i - 1)];
            text = planetext::line(e->serverData.planeid());
            id = e->serverData.id();
        }
        screen::label(layout.get(), "txt_plane_" + std::to_string(i), text);
        if (auto box = layout->getChildAs<engine::CheckBox>("ckb_plane_" + std::to_string(i))) {
            box->setVisible(!id.empty());
            box->setSelected(!id.empty() && std::find(picked_.begin(), picked_.end(), id) != picked_.end());
        }
    }
}

void PlaneCenterPanel::pick(int row, bool on) {
    const auto& list = PlaneOptData::instance().getPlaneList();
    // A row without an aircraft is ignored, which also keeps the index below in range.
    if (row < 1 || row > static_cast<int>(list.size())) return;
    const std::string id = list[static_cast<std::size_t>(row - 1)]->serverData.id();
    // Erasing first means a repeated tick cannot store an id twice, which would send it twice and
    // count its gem cost twice. An aircraft ticked again moves to the end of the order.
    std::erase(picked_, id);
    if (on) picked_.push_back(id);
}

bool PlaneCenterPanel::destroyPicked() {
    if (picked_.empty()) {
        reply::toast("panel_plane_pick_first");
        return false;
    }
    // The picks stay in place after sending. They go when resetFenjieSelected is called, or when
    // drawHangar finds the aircraft gone.
    PlaneSystem::requestDestroy(picked_);
    return true;
}

// A plain rebuild needs only a pick. An advanced one is priced over all picks first and is sent
// whole or not at all.
bool PlaneCenterPanel::rebuildPicked(bool advanced) {
    if (picked_.empty()) {
        reply::toast("panel_plane_pick_first");
        return false;
    }
    if (advanced) {
        long long gems = 0;
        for (const auto& id : picked_) {
            auto e = PlaneOptData::instance().getDataByPlaneId(id);
            // An aircraft missing from the model is treated like one without an advanced price:
            // either refuses the whole request, even if the other picks have a price.
            const auto cost = e ? PlaneSystem::rebuildAdvCost(e->serverData.planeid()) : std::nullopt;
            if (!cost) {
                reply::toast("panel_plane_rebuild_adv_none");
                return false;
            }
            gems += *cost;
        }
        // Having exactly the total is enough: picks costing 30 and 50 need 80 gems, so 79 is
        // refused and 80 goes through. The toast names the full total, not the shortfall.
        if (playerGems() < gems) {
            reply::toast("panel_plane_rebuild_adv_gem", {gems});
            return false;
        }
    }
    PlaneSystem::requestRebuild(picked_, advanced ? kAdvancedRebuild : 0);
    return true;
}

bool PlaneCenterPanel::claimFree(int id) {
    const auto& s = PlaneSystem::instance();
    // Any id other than kJuniorFree is checked against the senior timer.
    const bool due = id == kJuniorFree ? secondsLeft(s.lastGetZJ, PlaneSystem::timeSpendZJ()) <= 0
                                       : secondsLeft(s.lastGetGJ, PlaneSystem::timeSpendGJ()) <= 0;
    if (!due) {
        reply::toast("panel_plane_free_wait");
        return false;
    }
    // The claim times are not changed here, so the waiting texts stay as they are until the data
    // changes and drawFreeTimes runs.
    PlaneSystem::requestGetFreeItem(id);
    return true;
}

void PlaneCenterPanel::resetFenjieSelected() {
    // The picks are cleared before drawing because drawHangar sets the checkboxes from them.
    ifOpen([](PlaneCenterPanel& p) {
        p.picked_.clear();
        p.drawHangar();
    });
}

void PlaneCenterPanel::refreshDestorySelectStatus() {
    // Unlike resetFenjieSelected, this keeps the picks of aircraft still in the hangar.
    ifOpen([](PlaneCenterPanel& p) { p.drawHangar(); });
}

void PlaneCenterPanel::refreshPlaneNum() {
    ifOpen([](PlaneCenterPanel& p) {
        // Count and rows come from the same list, so they are redrawn together.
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

long long PlaneCenterPanel::nextFreeIn() {
    auto& s = PlaneSystem::instance();
    const long long junior = secondsLeft(s.lastGetZJ, PlaneSystem::timeSpendZJ());
    const long long senior = secondsLeft(s.lastGetGJ, PlaneSystem::timeSpendGJ());
    // Only an item still cooling down is worth a reminder.
    long long next = 0;
    // Takes the smaller of the waits still running, with 0 standing for none found yet. Waits of
    // 120 and 300 give 120, -20 and 300 give 300, and two finished waits give 0.
    for (long long left : {junior, senior})
        if (left > 0 && (next == 0 || left < next)) next = left;
    return next;
}

void PlaneCenterPanel::setAlarm() {
    const long long next = nextFreeIn();
    // Nothing is dispatched when no item is cooling down, since 0 means there is no wait to
    // report. The event carries seconds from now, not a clock time.
    if (next > 0) dispatchGameEvent(ports::NextFreeAircraftBuild{next});
}

void PlaneCenterPanel::refreshJikuList() {
    ifOpen([](PlaneCenterPanel& p) { p.drawHangar(); });
}

}  // namespace kh
