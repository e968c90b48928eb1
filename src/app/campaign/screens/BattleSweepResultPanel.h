#pragma once
// The result of a sweep: for each fight a head line (which fight, its gold
// and experience) over the line of its drops. Serves the normal, elite and
// world-campaign sweeps.

#include "app/base/ReplyScreen.h"
#include "battle.pb.h"

namespace kh {

class BattleSweepResultPanel : public ReplyScreen<BattleSweepResultPanel> {
public:
    static constexpr const char* kLayout = "panel_sweep_result";
    static std::shared_ptr<BattleSweepResultPanel> open(const msg::DseBattleStartBySweep& sweep);
    std::string panelName() const override { return "BattleSweepResultPanel"; }
    int fights() const { return fights_; }

private:
    int fights_ = 0;
};

}  // namespace kh
