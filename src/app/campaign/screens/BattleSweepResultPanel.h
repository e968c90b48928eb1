#pragma once
// The result of a sweep: for each fight a head line (which fight, its gold
// and experience) over the line of its drops. The normal, elite and
// world-campaign sweeps show it on BattleSweepResultPanel, a pirate line's on
// PirateBattleSweepResultPanel.

#include <functional>

#include "app/base/ReplyScreen.h"
#include "battle.pb.h"

namespace kh {

class List;

// Draws the sweep's fights into the result layout below root, a list of one
// row a fight that scrolls; its OK button runs close. The list, which the
// screen keeps.
std::shared_ptr<List> drawSweepResult(LayoutNode* root, const msg::DseBattleStartBySweep& sweep, std::function<void()> close);

template <class Self>
class SweepResultScreen : public ReplyScreen<Self> {
public:
    static constexpr const char* kLayout = "panel_sweep_result";
    static std::shared_ptr<Self> open(const msg::DseBattleStartBySweep& sweep) {
        auto p = ReplyScreen<Self>::build(kLayout);
        if (!p) return nullptr;
        p->fights_ = sweep.battlelist_size();
        p->list_ = drawSweepResult(p->layout.get(), sweep, [] { ReplyScreen<Self>::close(); });
        return p;
    }
    int fights() const { return fights_; }
    const std::shared_ptr<List>& list() const { return list_; }

private:
    int fights_ = 0;
    std::shared_ptr<List> list_;
};

class BattleSweepResultPanel final : public SweepResultScreen<BattleSweepResultPanel> {
public:
    std::string panelName() const override { return "BattleSweepResultPanel"; }
};

// The result of a pirate line's sweep, opened with its battle list.
class PirateBattleSweepResultPanel final : public SweepResultScreen<PirateBattleSweepResultPanel> {
public:
    static std::shared_ptr<PirateBattleSweepResultPanel> new_(const msg::DseBattleStartBySweep& sweep) {
        return open(sweep);
    }
    std::string panelName() const override { return "PirateBattleSweepResultPanel"; }
};

}  // namespace kh
