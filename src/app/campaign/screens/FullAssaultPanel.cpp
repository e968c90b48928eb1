/*
 * Draws the full-assault board from the packet kept in FullAssaultSystem and the task table, and
 * hands its four buttons to that system. The packet gives the task id, progress and claim marks;
 * the table gives the name, target and gift for that id. Either may be absent, so a redraw falls
 * back to empty texts and hidden buttons. The panel holds no data of its own, and refresh()
 * redraws it after the packet changes.
 */
#include "app/campaign/screens/FullAssaultPanel.h"

#include "app/campaign/FullAssaultSystem.h"
#include "app/campaign/PveCommon.h"
#include "app/kit/DropNames.h"
#include "app/tables/FullAssaultTables.h"
#include "app/campaign/screens/PveScreenKit.h"

namespace kh {


std::shared_ptr<FullAssaultPanel> FullAssaultPanel::open() {
    if (auto open = redrawOpen()) return open;
    auto p = build(kLayout);
    if (!p) return nullptr;
    auto* root = p->layout.get();
    pvescreen::onTap(root, "btn_get/btn_red", [] {
        // The packet is looked up at the tap, so the claim names the task held now, and without a
        // packet nothing is sent.
        if (auto& b = FullAssaultSystem::instance(); b.cachePkg.has()) b.getReward(b.cachePkg->task_id());
    });
    pvescreen::onTap(root, "btn_refresh/btn_red", [] {
        FullAssaultSystem::instance().refreshAssault();
    });
    pvescreen::onTap(root, "btn_go/btn_red", [] {
        FullAssaultSystem::instance().GotoPanel();
    });
    pvescreen::onTap(root, "btn_max/btn_red", [] {
        FullAssaultSystem::instance().getMaxReward();
    });
    p->redraw();
    return p;
}

void FullAssaultPanel::redraw() {
    auto& b = FullAssaultSystem::instance();
    auto* root = layout.get();
    // Two things can be missing: s is null without a packet, and task is null also when the table
    // has no row for its id. A non-null task implies a non-null s, which the progress line relies
    // on.
    const auto* s = b.cachePkg.has() ? b.cachePkg.get() : nullptr;
    auto task = s ? FullAssaultDataLib::get(s->task_id()) : nullptr;
    pvescreen::label(root, "txt_title", pvescreen::text("panel_assault_title"));
    pvescreen::label(root, "txt_task", task ? task->taskName : std::string{});
    pvescreen::label(root, "txt_progress", task ? std::to_string(s->progress()) + "/" + std::to_string(task->parameter) : std::string{});
    // Cleared first so that the reward of an earlier task does not stay on the board when there is
    // none now.
    pvescreen::label(root, "txt_reward", std::string{});
    if (task) {
        std::string rewards;
        for (const auto& i : pve::giftItems(task->giftID))
            rewards += (rewards.empty() ? "" : ", ") + dropLine(i.type, i.item, i.count);
        pvescreen::label(root, "txt_reward", rewards);
    }
    pvescreen::label(root, "txt_today", pvescreen::text("panel_assault_today", {static_cast<long long>(s ? s->today_reward_count() : 0)}));
    // With a target of 10, progress 9 shows btn_go and progress 10 shows btn_get instead. Once the
    // reward is claimed done is false again.
    const bool done = s && task && s->progress() >= task->parameter && !s->rewarded();
    pvescreen::show(root, "btn_get", done);
    pvescreen::show(root, "btn_go", !done && task != nullptr);
    // This depends on the packet alone, so the button can show even when the task has no table
    // row.
    pvescreen::show(root, "btn_max", s && !s->got_ultimate_reward());
    for (const char* n : {"btn_get", "btn_refresh", "btn_go", "btn_max"})
        pvescreen::label(root, std::string(n) + "/txt_name", pvescreen::text(std::string("panel_assault_") + n));
}

void FullAssaultPanel::refresh() {
    ifOpen([](FullAssaultPanel& p) { p.redraw(); });
}

}  // namespace kh
