/*
 * Builds the challenge-task screens, which keep no task data and read it from
 * DayMissionTiaoZhanSystem whenever they draw. The overview opens one of four group screens, and
 * these share one template whose Group number selects the tasks, stars and box rows. A task is
 * claimed straight from its list row, while a star box goes through nextBox to the claim dialog.
 * Claims are handed to that system and redraw nothing here, so a new state shows when Refresh runs
 * redraw.
 */
#include "app/campaign/screens/DayMissionTaskScreens.h"

#include "app/campaign/DayMissionTiaoZhanSystem.h"
#include "app/campaign/PveCommon.h"
#include "app/tables/ChallengeTaskTables.h"
#include "app/campaign/screens/DayMissionPanel.h"
#include "app/campaign/screens/PveScreenKit.h"
#include "app/base/SceneKit.h"

namespace kh {

namespace {

// Groups 2 to 4 have a second test for their star box, and either test alone sets the mark. Group
// 1 has no box, so one test decides.
bool groupMark(int g) {
    auto& s = DayMissionTiaoZhanSystem::instance();
    switch (g) {
        case 1: return s.ZHGZLCanUse();
        case 2: return s.ZYSJCanUse() || s.ZYSJBoxCanUse();
        case 3: return s.GJZBCanUse() || s.GJZBCBoxanUse();
        case 4: return s.JJZXCanUse() || s.JJZXBoxCanUse();
        default: return false;
    }
}

template <class Screen>
void openGroup() {
    Screen::open();
}

}  // namespace

std::shared_ptr<DayMissionTiaoZhanPanel> DayMissionTiaoZhanPanel::open() {
    // A second open returns the open screen, wired once.
    if (auto open = panel()) return open;
    auto p = build(kLayout);
    if (!p) return nullptr;
    // The lambda captures nothing, so it converts to the plain function pointer wireTaskTabs
    // takes; one with a capture would not compile.
    DayMissionPanel::wireTaskTabs(p->layout.get(), 2, [] { close(); });
    pvescreen::onTap(p->layout.get(), "group_1/btn", openGroup<DayMissionZHGZLPanel>);
    pvescreen::onTap(p->layout.get(), "group_2/btn", openGroup<DayMissionZYSJPanel>);
    pvescreen::onTap(p->layout.get(), "group_3/btn", openGroup<DayMissionGJZBPanel>);
    pvescreen::onTap(p->layout.get(), "group_4/btn", openGroup<DayMissionJJZXPanel>);
    p->redraw();
    return p;
}

void DayMissionTiaoZhanPanel::redraw() {
    pvescreen::label(layout.get(), "txt_title", pvescreen::text("panel_tiaozhan_title"));
    for (int g = 1; g <= 4; ++g) {
        const std::string group = "group_" + std::to_string(g);
        pvescreen::label(layout.get(), group + "/txt_name", pvescreen::text("panel_tiaozhan_group_" + std::to_string(g)));
        auto& s = DayMissionTiaoZhanSystem::instance();
        pvescreen::label(layout.get(), group + "/txt_star",
                         g == 1 ? std::string{} : pvescreen::text("panel_tiaozhan_stars", {static_cast<long long>(s.stars(g))}));
        pvescreen::show(layout.get(), group + "/flag", groupMark(g));
    }
    DayMissionPanel::drawTaskTabs(layout.get());
}

void DayMissionTiaoZhanPanel::Refresh() {
    ifOpen([](DayMissionTiaoZhanPanel& p) { p.redraw(); });
}

// Self is the concrete screen that build creates. Group is a compile-time number, so the lambdas
// below use it without a capture. The base class depends on the template parameters, so its
// members must be reached through Base:: or this->.
template <int Group, class Self>
std::shared_ptr<Self> ChallengeGroupPanel<Group, Self>::open() {
    // A second open returns the open screen, wired once.
    if (auto open = Base::panel()) return open;
    auto p = Base::build(kLayout);
    if (!p) return nullptr;
    pvescreen::onTap(p->layout.get(), "btn_box/btn_red", [] {
        if (int row = nextBox()) DayMissionAcceptPanel::open(row);
        // No star box is due: the stars of the group tell how far it is.
        else scenekit::toast(pvescreen::text("panel_day_mission_stars_locked"));
    });
    p->list_ = pvescreen::rowList(
        p->layout.get(), "list", kRow, 900, 110,
        [] { return static_cast<int>(DayMissionTiaoZhanSystem::instance().group(Group).size()); },
        [](LayoutNode& row, int index) {
            auto& s = DayMissionTiaoZhanSystem::instance();
            // List indexes start at 1 and the data at 0, so index 1 reads element 0. The test for
            // index < 1 comes first because a negative index cast to size_t would become a huge
            // number.
            if (index < 1 || static_cast<std::size_t>(index) > s.group(Group).size()) return;
            const auto& t = s.group(Group)[static_cast<std::size_t>(index - 1)];
            auto table = ChallengeTaskMasterDataLib::getDataById(t.taskid());
            pvescreen::label(&row, "txt_name", table ? table->TaskName : std::to_string(t.taskid()));
            pvescreen::label(&row, "txt_desc", table ? table->desc : std::string{});
            pvescreen::label(&row, "txt_progress", std::to_string(t.progress()) + "/" +
                                                       std::to_string(table ? table->Parameter : 0));
            // An unfinished task shows neither button nor stamp, a finished one the button, and a
            // claimed one the stamp.
            const bool canClaim = t.completed() && !t.getreward();
            pvescreen::show(&row, "btn_red", canClaim);
            pvescreen::show(&row, "txt_done", t.completed() && t.getreward());
            pvescreen::label(&row, "btn_red/txt_name", pvescreen::text("panel_day_mission_btn_claim"));
            pvescreen::label(&row, "txt_done", pvescreen::text("panel_day_mission_claimed"));
        });
    // The task is looked up again at the tap, as the data may have changed since the row was
    // bound. Rows that are unfinished or already claimed send nothing.
    if (p->list_)
        p->list_->setOnTapFunc([](ListRow&, int index, float, float) {
            auto& s = DayMissionTiaoZhanSystem::instance();
            if (index < 1 || static_cast<std::size_t>(index) > s.group(Group).size()) return;
            const auto& t = s.group(Group)[static_cast<std::size_t>(index - 1)];
            if (t.completed() && !t.getreward()) s.DceChallengeTaskData(2, false, t.taskid());
        });
    p->redraw();
    return p;
}

// Skips as many of the group's table rows as boxes were taken, then returns the first later row
// whose ReqStar is reached. With 2 taken, 16 stars and rows needing 5, 10, 15 and 20, the third
// row is found; with 12 stars the result is 0. Just the number of claims is used, so this relies
// on boxes being taken in table order.
template <int Group, class Self>
int ChallengeGroupPanel<Group, Self>::nextBox() {
    auto& s = DayMissionTiaoZhanSystem::instance();
    if (Group == 1) return 0;
    const auto* data = s.getDataByClass(Group);
    const int taken = data ? data->getreward_size() : 0;
    const int have = s.stars(Group);
    int seen = 0, found = 0;
    ChallengeTaskStarRewardDataLib::forEachRow([&](const ChallengeTaskStarRewardDataLib::Ptr& row) {
        // The lambda does not end the walk, so after a find it passes over the remaining rows;
        // otherwise a later reachable box would replace the earlier one.
        if (found != 0 || row->Module != Group) return;
        if (++seen > taken && row->ReqStar <= have) found = row->id;
    });
    return found;
}

template <int Group, class Self>
void ChallengeGroupPanel<Group, Self>::redraw() {
    if (list_) list_->reset();
    auto& s = DayMissionTiaoZhanSystem::instance();
    pvescreen::label(this->layout.get(), "txt_title", pvescreen::text("panel_tiaozhan_group_" + std::to_string(Group)));
    pvescreen::label(this->layout.get(), "txt_star",
                     Group == 1 ? std::string{} : pvescreen::text("panel_tiaozhan_stars", {static_cast<long long>(s.stars(Group))}));
    pvescreen::show(this->layout.get(), "btn_box", Group != 1);
    pvescreen::show(this->layout.get(), "btn_box/flag", nextBox() != 0);
    pvescreen::label(this->layout.get(), "btn_box/txt_name", pvescreen::text("panel_tiaozhan_box"));
}

// The template's bodies are in this file and the header declares these four extern, so a new group
// needs a line in both places to link.
template class ChallengeGroupPanel<1, DayMissionZHGZLPanel>;
template class ChallengeGroupPanel<2, DayMissionZYSJPanel>;
template class ChallengeGroupPanel<3, DayMissionGJZBPanel>;
template class ChallengeGroupPanel<4, DayMissionJJZXPanel>;

std::shared_ptr<DayMissionAcceptPanel> DayMissionAcceptPanel::open(int row) {
    // A second open returns the open screen, wired once.
    if (auto open = panel()) return open;
    auto p = build(kLayout);
    if (!p) return nullptr;
    p->row = row;
    auto box = ChallengeTaskStarRewardDataLib::getDataById(row);
    const auto items = pve::giftItems(box ? box->Reward : 0);
    // With two items, item_1 and item_2 are filled and the other two cells hidden; items past the
    // fourth are not shown.
    for (std::size_t i = 0; i < 4; ++i) {
        const std::string cell = "middle/item_" + std::to_string(i + 1);
        pvescreen::show(p->layout.get(), cell, i < items.size());
        if (i < items.size()) {
            pvescreen::label(p->layout.get(), cell + "/txt_name", pve::rewardName(items[i].type, items[i].item));
            pvescreen::label(p->layout.get(), cell + "/count", std::to_string(items[i].count));
        }
    }
    pvescreen::label(p->layout.get(), "txt_introduce", pvescreen::text("panel_tiaozhan_box"));
    pvescreen::label(p->layout.get(), "btn_red/txt_name", pvescreen::text("panel_day_mission_btn_claim"));
    // The claim names the row as the controller counts it (row + 4).
    pvescreen::onTap(p->layout.get(), "btn_red/btn_red", [row] {
        DayMissionTiaoZhanSystem::instance().Accept(row + 4);
    });
    return p;
}

}  // namespace kh
