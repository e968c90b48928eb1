/*
 * Shows the achievements of one group at a time, with a tab for each group. The chosen group lives
 * in the panel, but the shown rows live in ChengJiuSystem: redraw has it sort that group, and the
 * row count, the row binding and the row tap then read GetDataTab. A change of group therefore has
 * to go through redraw before the rows are right. A tap on a row either claims through the system
 * or closes the panel and jumps elsewhere.
 */
#include "app/campaign/screens/ChengJiuPanel.h"
#include "app/base/SceneKit.h"

#include "app/campaign/ChengJiuSystem.h"
#include "app/campaign/PveCommon.h"
#include "app/requests/SocketSender.h"
#include "app/tables/CruiseTaskTables.h"
#include "app/campaign/screens/DayMissionPanel.h"
#include "app/campaign/screens/PveScreenKit.h"
#include "app/campaign/screens/TaskJumps.h"
#include "app/base/replies/GiftPackages.h"

namespace kh {

namespace {

ChengJiuSystem& system() { return ChengJiuSystem::instance(); }

// A group holds a claimable achievement.
bool groupClaimable(int group) {
    // Walks the whole kept list, because it is not limited to the group on screen. An entry
    // without a table row is passed over, and before the data is there no group is flagged.
    auto& s = system();
    if (!s.Data) return false;
    for (const auto& e : *s.Data) {
        auto row = achievementDataLib::getDataById(e.id());
        if (row && row->group == group && ChengJiuSystem::claimable(e)) return true;
    }
    return false;
}

}  // namespace

// The group counts only for a newly built panel: an open one is returned with the group it already
// shows and is not redrawn.
std::shared_ptr<ChengJiuPanel> ChengJiuPanel::open(int group) {
    // A second open returns the open screen, wired once.
    if (auto open = panel()) return open;
    auto p = build(kLayout);
    if (!p) return nullptr;
    p->group = group;
    for (const auto& g : achievementDataLib::GetLeftData()) p->groups.push_back(g.Data);
    // The lists belong to the panel and keep these lambdas, so capturing the shared pointer would
    // form a cycle and the panel would never be freed. Each call locks the weak pointer instead.
    std::weak_ptr<ChengJiuPanel> weak = p;
    DayMissionPanel::wireTaskTabs(p->layout.get(), 3, [] { close(); });
    p->tabs_ = pvescreen::rowList(
        p->layout.get(), "list_group", kTab, 262, 104,
        [weak] { auto self = weak.lock(); return self ? static_cast<int>(self->groups.size()) : 0; },
        [weak](LayoutNode& row, int index) {
            auto self = weak.lock();
            // List indices count from 1, so index 1 reads groups[0], and 0 must be refused before
            // the subtraction.
            if (!self || index < 1 || static_cast<std::size_t>(index) > self->groups.size()) return;
            const auto& g = self->groups[static_cast<std::size_t>(index - 1)];
            pvescreen::label(&row, "txt_name", g->groupname);
            pvescreen::show(&row, "bg_img_ac", g->group == self->group);
            pvescreen::show(&row, "flag", groupClaimable(g->group));
        });
    if (p->tabs_)
        p->tabs_->setOnTapFunc([weak](ListRow&, int index, float, float) {
            auto self = weak.lock();
            if (!self || index < 1 || static_cast<std::size_t>(index) > self->groups.size()) return;
            // The group is set before redraw, which uses it both to sort the rows and to move the
            // bg_img_ac highlight to the tapped tab.
            self->group = self->groups[static_cast<std::size_t>(index - 1)]->group;
            self->redraw();
        });
    p->list_ = pvescreen::rowList(
        p->layout.get(), "list", kRow, 651, 122,
        [] { return static_cast<int>(system().GetDataTab().size()); },
        [](LayoutNode& row, int index) {
            auto& s = system();
            if (index < 1 || static_cast<std::size_t>(index) > s.GetDataTab().size()) return;
            const auto entry = s.GetDataTab()[static_cast<std::size_t>(index - 1)];
            auto table = achievementDataLib::getDataById(entry.id());
            if (!table) return;
            pvescreen::label(&row, "txt_name", table->name);
            pvescreen::label(&row, "txt_desc", table->dec);
            const bool taken = entry.progress() == ChengJiuSystem::kTaken;
            // An isread of -1 makes the goal a single step whatever the parameter: with parameter
            // 30 and progress 0 the text is 0/1, while any other isread gives 0/30.
            const int target = table->isread == -1 ? 1 : table->parameter;
            pvescreen::label(&row, "txt_jindu",
                             taken ? pvescreen::text("panel_chengjiu_done")
                                   : std::to_string(entry.progress()) + "/" + std::to_string(target));
            // Every drop of the row's gift, by name and count, after the
            // reward caption: what the claim brings, however many drops the
            // gift holds.
            pvescreen::label(&row, "txt_count_1", giftPackageLine(table->giftid));
            const bool canClaim = ChengJiuSystem::claimable(entry);
            pvescreen::show(&row, "btn_red", canClaim);
            // An entry that is neither claimable nor taken gets the go button.
            pvescreen::show(&row, "btn_blue", !canClaim && !taken);
            pvescreen::show(&row, "lingqu_bg", taken);
            pvescreen::show(&row, "txt_lingqu", taken);
            pvescreen::label(&row, "btn_red/txt_name", pvescreen::text("panel_day_mission_btn_claim"));
            pvescreen::label(&row, "btn_blue/txt_name", pvescreen::text("panel_day_mission_btn_go"));
        });
    if (p->list_)
        p->list_->setOnTapFunc([](ListRow&, int index, float, float) {
            auto& s = system();
            if (index < 1 || static_cast<std::size_t>(index) > s.GetDataTab().size()) return;
            const auto& entry = s.GetDataTab()[static_cast<std::size_t>(index - 1)];
            // A claimable row claims its reward; an open one leads, by the
            // flag its row names, to where the achievement is made.
            if (ChengJiuSystem::claimable(entry)) {
                s.Claim(entry.id());
            } else if (entry.progress() != ChengJiuSystem::kTaken) {
                // The target is copied into a local string before close(), and the jump comes last
                // so that it starts with this panel closed. An entry without a table row passes on
                // an empty target.
                const auto table = achievementDataLib::getDataById(entry.id());
                const std::string jump = table ? table->jump : std::string{};
                close();
                taskjumps::go(taskjumps::Owner::Achievements, jump);
            }
        });
    p->redraw();
    return p;
}

void ChengJiuPanel::redraw() {
    // Has to come before the list resets, since the rows are bound from the order that Sort leaves
    // in GetDataTab.
    system().Sort(group);
    if (tabs_) tabs_->reset();
    if (list_) list_->reset();
    pvescreen::label(layout.get(), "txt_title", pvescreen::text("panel_chengjiu_title"));
    pvescreen::label(layout.get(), "txt_count",
                     pvescreen::text("panel_chengjiu_count", {static_cast<long long>(system().GetFinishCount())}));
    DayMissionPanel::drawTaskTabs(layout.get());
}

void ChengJiuPanel::redrawOpen() {
    ifOpen([](ChengJiuPanel& p) { p.redraw(); });
}

// With the screen closed, nothing is drawn and nothing is asked for. The redraw shows the list as
// kept now; the request after it brings newer data later.
void ChengJiuPanel::Refresh() {
    if (!isOpen()) return;
    redrawOpen();
    scenekit::send([](SocketSender& s) { s.DceAchievementData(); });
}

}  // namespace kh
