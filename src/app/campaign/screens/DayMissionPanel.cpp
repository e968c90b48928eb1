/*
 * Draws the day's tasks, the five point boxes and the tabs that the three task screens share.
 * redraw stores the result of rowOrder in rows, and the list's count, binding and taps as well as
 * the one-key claim read that vector, so a row index refers to the order last drawn.
 * DayMissionSystem holds the state and takes the claims. A claim's reply reaches wind_word, which
 * names the gifts and asks for the task data again; MissionDataChange redraws the open panel.
 */
#include "app/campaign/screens/DayMissionPanel.h"

#include "app/kit/DropNames.h"

#include "app/campaign/ChengJiuSystem.h"
#include "app/campaign/DayMissionSystem.h"
#include "app/campaign/DayMissionTiaoZhanSystem.h"
#include "app/campaign/PveCommon.h"
#include "app/requests/SocketSender.h"
#include "app/base/replies/ReplyConventions.h"
#include "app/tables/CruiseTaskTables.h"
#include "app/base/SceneKit.h"
#include "app/campaign/screens/ChengJiuPanel.h"
#include "app/campaign/screens/DayMissionTaskScreens.h"
#include "app/campaign/screens/PveScreenKit.h"
#include "app/campaign/screens/TaskJumps.h"

namespace kh {

namespace {


// Decides a row's place, its button and what a tap does. The display order is set by rowOrder, not
// by the order of these values.
enum class RowState { Claim, ToDo, Idle, Taken };

// The order of the checks matters: a taken reward is ruled out first, so it can never come out as
// claimable or to do. A task the system does not know counts as Idle.
RowState stateOf(int taskId) {
    auto& s = DayMissionSystem::instance();
    const auto* t = s.task(taskId);
    if (!t) return RowState::Idle;
    if (t->hasgetreward()) return RowState::Taken;
    if (s.taskClaimable(taskId)) return RowState::Claim;
    if (s.taskToDo(taskId)) return RowState::ToDo;
    return RowState::Idle;
}

}  // namespace

std::shared_ptr<DayMissionPanel> DayMissionPanel::open() {
    // A second open returns the open screen, wired once.
    if (auto open = panel()) return open;
    auto p = build(kLayout);
    if (!p) return nullptr;
    // The handlers below are kept by the panel's own layout and list, so they hold it weakly; a
    // shared pointer would keep the panel alive through itself.
    std::weak_ptr<DayMissionPanel> weak = p;
    pvescreen::onTap(p->layout.get(), "btn_onekey/btn_red", [weak] {
        auto self = weak.lock();
        // Passes the ids of all rows on screen, not only the claimable ones.
        if (self) DayMissionSystem::instance().YiJianDceGetTaskReward(self->rows);
    });
    for (int tier = 1; tier <= 5; ++tier)
        pvescreen::onTap(p->layout.get(), "box_" + std::to_string(tier) + "/btn", [tier] {
            auto& s = DayMissionSystem::instance();
            // A claimable box ends the tap here, so the toast below is reached only by a box that
            // cannot be claimed.
            if (s.tierClaimable(tier)) return s.Accept(tier);
            // A box not earned yet says how many points open it.
            auto row = everydayTaskPointRewardDataLib::getDataById(tier);
            scenekit::toast(pvescreen::text("panel_day_mission_box_locked", {static_cast<long long>(row ? row->taskpoint : 0)}));
        });
    wireTaskTabs(p->layout.get(), 1, [] { close(); });
    p->list_ = pvescreen::rowList(
        p->layout.get(), "list", kRow, 1051, 152, [weak] { auto s = weak.lock(); return s ? static_cast<int>(s->rows.size()) : 0; },
        [weak](LayoutNode& row, int index) {
            auto s = weak.lock();
            if (s && index >= 1 && static_cast<std::size_t>(index) <= s->rows.size())
                bindRow(row, s->rows[static_cast<std::size_t>(index - 1)]);
        });
    // A tap on a row claims its reward, or leads to where the task is done.
    if (p->list_)
        p->list_->setOnTapFunc([weak](ListRow&, int index, float, float) {
            auto self = weak.lock();
            auto& s = DayMissionSystem::instance();
            if (!self || index < 1 || static_cast<std::size_t>(index) > self->rows.size()) return;
            // Rows count from 1, so index 1 reads rows[0]. The id is copied because it is still
            // needed after close() below.
            const int taskId = self->rows[static_cast<std::size_t>(index - 1)];
            switch (stateOf(taskId)) {
                case RowState::Claim: s.DceGetTaskReward(taskId); break;
                case RowState::ToDo: {
                    // The Go: the flag the task's row names takes the player
                    // to where the task is done.
                    s.IsInDayMission = true;
                    // The locked self keeps the panel alive until this handler returns, so closing
                    // it here does not pull the data from under the running code.
                    close();
                    const auto table = everydayTaskRewardDataLib::getDataById(taskId);
                    taskjumps::go(taskjumps::Owner::DailyTasks, table ? table->jump : std::string{});
                    break;
                }
                // Idle and Taken rows do not react to a tap.
                default: break;
            }
        });
    p->redraw();
    return p;
}

// Sorts the tasks into four buckets, each in table order, and joins them as claimable, to do,
// idle, taken. If task 1 is taken, 2 and 4 are to do and 3 is claimable, the result is 3, 2, 4, 1.
std::vector<int> DayMissionPanel::rowOrder() {
    std::vector<int> claim, todo, idle, taken;
    everydayTaskRewardDataLib::forEachRow([&](const everydayTaskRewardDataLib::Ptr& row) {
        auto& s = DayMissionSystem::instance();
        if (!s.task(row->id)) return;  // a reply shorter than the table leaves the rest out
        switch (stateOf(row->id)) {
            case RowState::Claim: claim.push_back(row->id); break;
            case RowState::ToDo: todo.push_back(row->id); break;
            case RowState::Idle: idle.push_back(row->id); break;
            case RowState::Taken: taken.push_back(row->id); break;
        }
    });
    std::vector<int> out = claim;
    out.insert(out.end(), todo.begin(), todo.end());
    out.insert(out.end(), idle.begin(), idle.end());
    out.insert(out.end(), taken.begin(), taken.end());
    return out;
}

void DayMissionPanel::bindRow(LayoutNode& row, int taskId) {
    auto table = everydayTaskRewardDataLib::getDataById(taskId);
    auto& s = DayMissionSystem::instance();
    const auto* t = s.task(taskId);
    // Both the table row and the day's data are needed; without either, the row keeps what it
    // showed before.
    if (!table || !t) return;
    pvescreen::label(&row, "txt_name", table->taskname);
    pvescreen::label(&row, "txt_miaoshu", table->task);
    pvescreen::label(&row, "txt_jindu",
                     pvescreen::text("panel_day_mission_progress", {static_cast<long long>(t->finishedtimes()),
                                                                     static_cast<long long>(t->maxtimes())}));
    // The row has room for one reward, so only the gift's first item is drawn; wind_word names
    // every item once it is claimed. An empty gift must not reach front(), hence the fallbacks to
    // "0" and no icon name.
    const auto rewards = pve::giftItems(table->giftid);
    // The reward's icon and count after the caption.
    pvescreen::label(&row, "txt_award", rewards.empty() ? std::string("0") : "x" + std::to_string(rewards.front().count));
    pvescreen::icon(&row, "award_img", rewards.empty() ? std::string() : dropIcon(rewards.front().type, rewards.front().item));
    pvescreen::label(&row, "txt_comment_1", pvescreen::text("panel_day_mission_reward"));
    pvescreen::label(&row, "txt_jifen", pvescreen::text("panel_day_mission_points", {static_cast<long long>(table->score)}));
    const RowState state = stateOf(taskId);
    // At most one of the two buttons and the claimed stamp shows; an Idle row has none of them.
    pvescreen::show(&row, "btn", state == RowState::Claim);
    pvescreen::show(&row, "btn_blue", state == RowState::ToDo);
    pvescreen::show(&row, "lingqu_img", state == RowState::Taken);
    pvescreen::show(&row, "txt_lingqu", state == RowState::Taken);
    pvescreen::label(&row, "btn/txt_name", pvescreen::text("panel_day_mission_btn_claim"));
    pvescreen::label(&row, "btn_blue/txt_name", pvescreen::text("panel_day_mission_btn_go"));
    pvescreen::label(&row, "txt_lingqu", pvescreen::text("panel_day_mission_claimed"));
}

void DayMissionPanel::redraw() {
    // Must come before the list reset, as the row count and the row binding both read rows.
    rows = rowOrder();
    if (list_) list_->reset();
    auto& s = DayMissionSystem::instance();
    pvescreen::label(layout.get(), "txt_title", pvescreen::text("panel_day_mission_title"));
    pvescreen::label(layout.get(), "txt_score",
                     pvescreen::text("panel_day_mission_score", {static_cast<long long>(s.score ? *s.score : 0)}));
    pvescreen::label(layout.get(), "btn_onekey/txt_name", pvescreen::text("panel_day_mission_btn_onekey"));
    drawTiers();
    drawTabs();
}

void DayMissionPanel::drawTiers() {
    auto& s = DayMissionSystem::instance();
    for (int tier = 1; tier <= 5; ++tier) {
        const std::string box = "box_" + std::to_string(tier);
        auto row = everydayTaskPointRewardDataLib::getDataById(tier);
        pvescreen::label(layout.get(), box + "/txt_point", std::to_string(row ? row->taskpoint : 0));
        // The list counts from 0, so box 3 reads entry 2. A list that is absent or too short
        // leaves the box as not taken.
        const bool taken = s.JifenList && static_cast<std::size_t>(tier) <= s.JifenList->size() &&
                           (*s.JifenList)[static_cast<std::size_t>(tier - 1)];
        pvescreen::show(layout.get(), box + "/flag", s.tierClaimable(tier));
        pvescreen::show(layout.get(), box + "/get", taken);
    }
}

void DayMissionPanel::drawTabs() { drawTaskTabs(layout.get()); }

// Serves each task screen: current is the caller's own tab number, and closeCurrent closes the
// caller. It is a plain function pointer, so the lambda passed in cannot capture anything.
void DayMissionPanel::wireTaskTabs(LayoutNode* layout, int current, void (*closeCurrent)()) {
    // Ordered as the btn_tab_ nodes are numbered, one lower: tab 3 calls opens[2], the
    // achievements. A new tab needs an entry here and a higher bound in both tab loops.
    static void (*const opens[])() = {[] { DayMissionPanel::open(); }, [] { DayMissionTiaoZhanPanel::open(); },
                                      [] { ChengJiuPanel::open(); }};
    for (int tab = 1; tab <= 3; ++tab) {
        // The current tab gets no handler, so tapping it neither closes nor reopens the screen.
        if (tab == current) continue;
        pvescreen::onTap(layout, "btn_tab_" + std::to_string(tab) + "/btn", [tab, closeCurrent] {
            // Closes first, so that the switch does not leave two task screens open.
            closeCurrent();
            opens[tab - 1]();
        });
    }
    drawTaskTabs(layout);
}

// Takes the layout as a parameter because the other task screens draw their own copies of these
// tabs. Each flag comes from its own system, whichever screen is showing. The first compares with
// kClaimable because its CanUse is a state, not a plain yes or no.
void DayMissionPanel::drawTaskTabs(LayoutNode* layout) {
    auto& s = DayMissionSystem::instance();
    pvescreen::show(layout, "btn_tab_1/flag", s.CanUse == DayMissionSystem::kClaimable);
    pvescreen::show(layout, "btn_tab_2/flag", DayMissionTiaoZhanSystem::instance().CanUseFlag);
    pvescreen::show(layout, "btn_tab_3/flag", ChengJiuSystem::instance().CanUse);
    for (int tab = 1; tab <= 3; ++tab)
        pvescreen::label(layout, "btn_tab_" + std::to_string(tab) + "/txt_name",
                         pvescreen::text("panel_day_mission_tab_" + std::to_string(tab)));
}

void DayMissionPanel::MissionDataChange() {
    ifOpen([](DayMissionPanel& p) { p.redraw(); });
}

// Lighter than redraw: only the boxes and tab flags change, while the rows, their order and the
// score stay as last drawn.
void DayMissionPanel::RefreshFlag() {
    ifOpen([](DayMissionPanel& p) {
        p.drawTiers();
        p.drawTabs();
    });
}

// A reply with a nonzero res shows its failure text and stops, without asking for new data.
// Otherwise type tells what index means: a task id for 0, unused for 2 (the one-key claim), and a
// box number for the rest.
void DayMissionPanel::wind_word(const msg::DseGetTaskReward& pkg) {
    if (pkg.res() != 0) {
        reply::toastCode("panel_day_mission_wind_fail_", pkg.res());
        return;
    }
    auto& s = DayMissionSystem::instance();
    if (pkg.type() == 2) {
        s.ShowOneKeyGift();
    } else {
        // Stays 0 when the index has no row in its table. The two tables name the gift
        // differently: giftid for a task, reward for a box.
        int gift = 0;
        if (pkg.type() == 0) {
            if (auto row = everydayTaskRewardDataLib::getDataById(pkg.index())) gift = row->giftid;
        } else if (auto row = everydayTaskPointRewardDataLib::getDataById(pkg.index())) {
            gift = row->reward;
        }
        // Gives one toast for each item, so a gift of three items shows three lines.
        for (const auto& item : pve::giftItems(gift))
            reply::toast(reply::text("panel_day_mission_wind_1") +
                         reply::text("panel_day_mission_reward_line",
                                     {pve::rewardName(item.type, item.item), static_cast<long long>(item.count)}));
    }
    // The claim changed the day's state; the task data reply redraws the screen.
    scenekit::send([](SocketSender& sender) { sender.DceTaskRewardData(); });
}

}  // namespace kh
