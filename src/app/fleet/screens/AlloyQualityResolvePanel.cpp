/*
 * Lets the player pick alloys by level and adds them to the resolve screen's selection. The ticks
 * array holds the state: each tap on a box writes to it, and show() copies it back to the boxes,
 * select-all included. confirm() turns the ticks into ids through chosenAlloys, which filters
 * AlloyResolvePanel::resolvable(), puts them into that panel's selected set and refreshes it. The
 * resolve itself is started from that screen, not here.
 */
#include "app/fleet/screens/AlloyQualityResolvePanel.h"

#include <algorithm>

#include "app/base/replies/ReplyConventions.h"
#include "app/fleet/screens/AlloyResolvePanel.h"
#include "engine/CheckBox.h"

namespace kh {

namespace {

// Gives nullptr when the root, the group or its "ckb" is missing, so callers test the result and a
// layout without one of the groups still works.
std::shared_ptr<engine::CheckBox> boxOf(LayoutNode* root, const std::string& group) {
    LayoutNode* g = root ? root->getNode(group) : nullptr;
    return g ? g->getChildAs<engine::CheckBox>("ckb") : nullptr;
}

std::string groupOf(int box) { return "quality_" + std::to_string(box); }
constexpr const char* kAll = "quality_a";

}  // namespace

std::vector<std::string> AlloyQualityResolvePanel::chosenAlloys(const Ticks& ticks) {
    std::vector<std::string> out;
    for (const auto& e : AlloyResolvePanel::resolvable()) {
        const int level = e->level();
        // Level N reads ticks[N - 1], so the range test has to come first: level 3 reads ticks[2],
        // while level 0 or 8 would index outside the seven entries and is skipped.
        if (level >= 1 && level <= kBoxes && ticks[static_cast<std::size_t>(level - 1)]) out.push_back(e->serverData.id());
    }
    return out;
}

std::shared_ptr<AlloyQualityResolvePanel> AlloyQualityResolvePanel::open() {
    // Read before build, which may itself change the answer. A dialog that was already open skips
    // the setup below, so its boxes do not get a second listener.
    const bool wasOpen = isOpen();
    auto p = build(kLayout, PANELTYPE_LVL_3);
    if (!p || wasOpen) return p;
    auto* root = p->layout.get();
    screen::label(root, "txt_introduce", screen::text("panel_alloy_quality_title"));
    screen::label(root->getNode("btn_confirm"), "txt_name", screen::text("panel_alloy_quality_confirm"));
    screen::label(root->getNode("btn_cancel"), "txt_name", screen::text("panel_alloy_quality_cancel"));
    std::weak_ptr<AlloyQualityResolvePanel> weak = p;
    screen::onTap(root->getNode("btn_confirm"), "btn_red", [weak] {
        if (auto s = weak.lock()) s->confirm();
    });
    screen::onTap(root->getNode("btn_cancel"), "btn_blue", [] { close(); });
    // Each group's caption names the level it takes; the grade star goes.
    for (int box = 1; box <= kBoxes; ++box) {
        LayoutNode* g = root->getNode("mid") ? root->getNode("mid")->getNode(groupOf(box)) : nullptr;
        if (g == nullptr) continue;
        screen::label(g, "txt_type", reply::text("panel_alloy_quality_level", {static_cast<long long>(box)}));
        if (auto star = g->getChild("type")) star->setVisible(false);
        // The box number is captured by value, so each listener keeps its own after the loop moves
        // on.
        if (auto b = boxOf(root->getNode("mid"), groupOf(box)))
            b->addEventListener([weak, box](engine::CheckBox& c, engine::CheckBox::Event) {
                if (auto s = weak.lock()) s->tick(box, c.isSelected());
            });
    }
    if (LayoutNode* all = root->getNode("mid") ? root->getNode("mid")->getNode(kAll) : nullptr) {
        screen::label(all, "txt_type", screen::text("panel_alloy_quality_all"));
        if (auto b = all->getChildAs<engine::CheckBox>("ckb"))
            b->addEventListener([weak](engine::CheckBox& c, engine::CheckBox::Event) {
                if (auto s = weak.lock()) s->tickAll(c.isSelected());
            });
    }
    p->show();
    return p;
}

void AlloyQualityResolvePanel::tick(int box, bool on) {
    if (box < 1 || box > kBoxes) return;
    ticks[static_cast<std::size_t>(box - 1)] = on;
    show();
}

void AlloyQualityResolvePanel::tickAll(bool on) {
    ticks.fill(on);
    show();
}

void AlloyQualityResolvePanel::confirm() {
    const auto chosen = chosenAlloys(ticks);
    if (chosen.empty()) return reply::toast("panel_alloy_quality_none");
    // The ids join a set: alloys ticked by hand stay ticked, and one chosen twice is held once.
    AlloyResolvePanel::ifOpen([&chosen](AlloyResolvePanel& r) { r.selected.insert(chosen.begin(), chosen.end()); });
    close();
    // The refresh comes after the insert, because the redraw sets each row's tick from the
    // selected set.
    AlloyResolvePanel::refresh();
}

void AlloyQualityResolvePanel::show() {
    LayoutNode* mid = layout ? layout->getNode("mid") : nullptr;
    for (int box = 1; box <= kBoxes; ++box)
        if (auto b = boxOf(mid, groupOf(box))) b->setSelected(ticks[static_cast<std::size_t>(box - 1)]);
    // Select-all is derived from the seven ticks and not stored: with six on it shows clear, and
    // ticking the seventh sets it.
    if (auto b = boxOf(mid, kAll)) b->setSelected(std::all_of(ticks.begin(), ticks.end(), [](bool t) { return t; }));
}

}  // namespace kh
