/*
 * Shows one fleet tactic and lets the player apply or reset it. open closes a panel that is
 * already there, builds a new one for the index and wires both buttons. The panel stores just the
 * index; use, reuse and draw look the tactic up in ScienceSystem again, so they act on its present
 * state.
 */
#include "app/fleet/screens/ZhanshuOtherPanel.h"

#include "app/fleet/ScienceSystem.h"
#include "app/base/replies/ReplyConventions.h"

namespace kh {

namespace {

const ScienceSystem::Tactic* tactic(int index) {
    // An index with no entry gives null, and each caller has to handle that.
    const auto& all = ScienceSystem::instance().getZhanshuData();
    auto it = all.find(index);
    return it == all.end() ? nullptr : &it->second;
}

std::string tacticName(int base) { return reply::text("panel_science_tactic_" + std::to_string(base)); }

}  // namespace

std::shared_ptr<ZhanshuOtherPanel> ZhanshuOtherPanel::open(int index) {
    close();  // a second open builds afresh: its buttons are wired once
    auto p = build(kLayout);
    if (!p) return nullptr;
    p->index_ = index;
    std::weak_ptr<ZhanshuOtherPanel> weak = p;
    screen::onTap(p->layout.get(), "btn_use", [weak] {
        if (auto s = weak.lock()) s->use();
    });
    screen::onTap(p->layout.get(), "btn_reuse", [weak] {
        if (auto s = weak.lock()) s->reuse();
    });
    p->draw();
    return p;
}

void ZhanshuOtherPanel::use() {
    const auto* t = tactic(index_);
    if (!t) return;
    // Locked is tested before applied, so a locked tactic gets the locked message in any case.
    if (!t->open) return reply::toast("panel_science_tactic_locked");
    if (t->apply) return reply::toast("panel_science_tactic_already");
    ScienceSystem::useZhanshu(index_);
}

void ZhanshuOtherPanel::reuse() {
    const auto* t = tactic(index_);
    if (!t) return;
    const auto spent = ScienceSystem::instance().getReGetItem(index_);
    // One amount above zero is enough to allow the reset; the refusal needs all three to be zero.
    if (spent[0] == 0 && spent[1] == 0 && spent[2] == 0) return reply::toast("panel_science_tactic_nothing");
    ScienceSystem::reuseZhanshu(index_);
}

void ZhanshuOtherPanel::draw() {
    const auto* t = tactic(index_);
    auto* root = layout.get();
    screen::label(root, "txt_name", t ? tacticName(t->data) : "");
    screen::label(root, "txt_level", t ? std::to_string(t->curLevel) + "/" + std::to_string(t->maxLevel) : "");
    // Applied is tested before open, so a tactic that is both reads as applied.
    screen::label(root, "txt_state", reply::text(!t ? "panel_science_tactic_none"
                                                 : t->apply ? "panel_science_tactic_applied"
                                                 : t->open ? "panel_science_tactic_open"
                                                           : "panel_science_tactic_locked"));
    for (int i = 1; i <= kPositions; ++i) {
        LayoutNode* row = root->getNode("pos_" + std::to_string(i));
        if (row == nullptr) continue;
        const std::size_t at = static_cast<std::size_t>(i - 1);
        // Rows beyond the tactic's position list are hidden, as are all of them when the tactic is
        // unknown.
        const bool shown = t && at < t->posData.size();
        row->setVisible(shown);
        if (!shown) continue;
        const auto& p = t->posData[at];
        // The id packs tactic and level together. If kTacticBlock were 100, soloid 305 would split
        // into base 300 and level 5: the integer division cuts the level off, and the remainder
        // below gives it back.
        const int base = p.soloid / ScienceSystem::kTacticBlock * ScienceSystem::kTacticBlock;
        screen::label(row, "txt_name", reply::text("panel_science_tactic_pos", {tacticName(base), static_cast<long long>(p.soldierpos)}));
        screen::label(row, "txt_level", "Lv." + std::to_string(p.soloid % ScienceSystem::kTacticBlock));
    }
    const auto spent = t ? ScienceSystem::instance().getReGetItem(index_) : std::array<long long, 3>{0, 0, 0};
    screen::label(root, "txt_spent", reply::text("panel_science_tactic_spent", {spent[0], spent[1], spent[2]}));
}

void ZhanshuOtherPanel::refresh() {
    ifOpen([](ZhanshuOtherPanel& p) { p.draw(); });
}

}  // namespace kh
