/*
 * Runs the sweep dialog and the reward preview, both for the current plot of the shared
 * DramaEncounterSystem. In the dialog, ticking a box goes through choose, which keeps the option
 * in `chosen`, and confirm turns that into stars and sends the sweep. The preview first collects
 * its data in rows(), then open() lays it out in the fixed rows and slots.
 */
#include "app/campaign/screens/DramaEncounterSweepScreens.h"

#include "app/campaign/DramaEncounterSystem.h"
#include "app/campaign/PveCommon.h"
#include "app/kit/DropNames.h"
#include "app/requests/SocketSender.h"
#include "app/tables/TowerPlotTables.h"
#include "app/base/SceneKit.h"
#include "app/campaign/screens/PveScreenKit.h"
#include "engine/CheckBox.h"

namespace kh {

using pvescreen::label;
using pvescreen::show;
using pvescreen::text;

namespace {

constexpr int kBossKind = 3;

DramaEncounterSystem& sweepBoard() { return DramaEncounterSystem::instance(); }

// Gives null when the node is not a check box, so callers test the result.
engine::CheckBox* optionBox(const LayoutNode* root, int option) {
    return dynamic_cast<engine::CheckBox*>(root->findPath("btn_ck_" + std::to_string(option) + "/btn").get());
}

}  // namespace

// ---- sweep ----

std::shared_ptr<GuardDramaEncounterQkPanel> GuardDramaEncounterQkPanel::open() {
    if (auto open = panel()) return open;
    auto p = build(kLayout);
    if (!p) return nullptr;
    auto* root = p->layout.get();
    // The listeners belong to nodes of this panel's own layout; a shared pointer in them would
    // form a cycle and keep the panel alive.
    std::weak_ptr<GuardDramaEncounterQkPanel> weak = p;
    label(root, "txt_title", text("panel_guard_drama_qk_title"));
    for (int n = 1; n <= kOptions; ++n) {
        scenekit::anchorText(root, "txt_" + std::to_string(n), text("panel_guard_drama_qk_option", {static_cast<long long>(starsOf(n))}), 22);
        if (auto* box = optionBox(root, n))
            box->addEventListener([weak, n](engine::CheckBox&, engine::CheckBox::Event) {
                // A tap on the ticked option leaves it ticked: one grade is always chosen.
                if (auto self = weak.lock()) self->choose(n);
            });
    }
    label(root, "btn_1/txt_name", text("panel_guard_drama_qk_cancel"));
    label(root, "btn_2/txt_name", text("panel_guard_drama_qk_ok"));
    pvescreen::onTap(root, "btn_1/btn_blue", [] { close(); });
    pvescreen::onTap(root, "close", [] { close(); });
    pvescreen::onTap(root, "btn_2/btn_red", [weak] {
        if (auto self = weak.lock()) self->confirm();
    });
    p->choose(1);
    return p;
}

void GuardDramaEncounterQkPanel::choose(int option) {
    // A value out of range keeps the earlier choice, so starsOf(chosen) stays within 1 to 3:
    // option 1 gives 3 stars, option 3 gives 1.
    if (option < 1 || option > kOptions) return;
    chosen = option;
    for (int n = 1; n <= kOptions; ++n)
        if (auto* box = optionBox(layout.get(), n)) box->setSelected(n == option);
}

// Plot, position and stars are copied before close(), so the request reads nothing from the closed
// panel. Without server data for the plot, position 0 is sent.
void GuardDramaEncounterQkPanel::confirm() {
    auto& b = sweepBoard();
    const int plot = b.getCurPolt();
    const auto* state = b.getCurPoltSerData();
    const int pos = state ? state->nowpos() : 0;
    const int stars = starsOf(chosen);
    close();
    scenekit::send([plot, pos, stars](SocketSender& s) { s.PlotCopyWarSweep(plot, pos, stars); });
}

// ---- reward preview ----

int GuardDramaEncounterYLPanel::expOfKind(int kind, int expAll) {
    // The cast cuts off the fraction: an expAll of 101 gives 40 for kind 3 and 30 for the other
    // kinds.
    return static_cast<int>(expAll * (kind == kBossKind ? 0.4 : 0.3));
}

std::vector<GuardDramaEncounterYLPanel::Row> GuardDramaEncounterYLPanel::rows() {
    std::vector<Row> out;
    auto& b = sweepBoard();
    const auto plot = b.getCurPoltBaseData();
    const int expAll = plot ? plot->expAll : 0;
    for (const auto& [kind, row] : PlotInstanceRewardDataLib::getItemListByPolt(b.getCurPolt())) {
        // A null row ends the list instead of being skipped, so kinds after it are not shown
        // either.
        if (!row || static_cast<int>(out.size()) == kRows) break;
        Row r{kind, row->name, expOfKind(kind, expAll), {}};
        for (const auto& item : pve::giftItems(row->reward)) {
            if (static_cast<int>(r.rewards.size()) == kSlots) break;
            r.rewards.push_back(dropLine(item.type, item.item, item.count));
        }
        out.push_back(std::move(r));
    }
    return out;
}

std::shared_ptr<GuardDramaEncounterYLPanel> GuardDramaEncounterYLPanel::open() {
    auto p = build(kLayout);
    if (!p) return nullptr;
    auto* root = p->layout.get();
    label(root, "txt_title", text("panel_guard_drama_yl_title"));
    const auto all = rows();
    // Goes through all kRows so that unused rows get hidden: with two kinds, item_3 is hidden and
    // skipped before all[2] could be read.
    for (int i = 1; i <= kRows; ++i) {
        const std::string g = "item_" + std::to_string(i);
        const bool used = i <= static_cast<int>(all.size());
        show(root, g, used);
        if (!used) continue;
        const auto& r = all[static_cast<std::size_t>(i - 1)];
        // The fallback name goes by the reward kind, not by the row's position.
        label(root, g + "/comment_1", r.name.empty() ? text("panel_guard_drama_yl_kind_" + std::to_string(r.kind)) : r.name);
        label(root, g + "/exp/txt_1", text("panel_guard_drama_yl_exp"));
        label(root, g + "/exp/txt_2", std::to_string(r.exp));
        // Slots work the same way: slot s shows rewards[s - 1], and slots beyond the rewards are
        // hidden.
        for (int s = 1; s <= kSlots; ++s) {
            const std::string slot = g + "/item_" + std::to_string(s);
            const bool filled = s <= static_cast<int>(r.rewards.size());
            show(root, slot, filled);
            if (filled) label(root, slot + "/name", r.rewards[static_cast<std::size_t>(s - 1)]);
        }
    }
    return p;
}


}  // namespace kh
