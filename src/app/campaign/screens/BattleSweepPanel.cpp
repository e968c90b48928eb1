/*
 * Shows what a sweep of one stage offers and starts it from one of two buttons. The elite flag
 * given to open decides at each step which stage table and which BattleSweepSystem calls are used.
 * Counts are asked from that system on each redraw and again on a tap, so the panel keeps only the
 * stage, the campaign and the flag.
 */
#include "app/campaign/screens/BattleSweepPanel.h"

#include "app/campaign/BattleSweepSystem.h"
#include "app/tables/StageTables.h"
#include "app/campaign/screens/CampaignScreenKit.h"

namespace kh {

using namespace campaignkit;

std::shared_ptr<BattleSweepPanel> BattleSweepPanel::open(int stageId, int campaignId, bool elite) {
    auto p = build(kLayout);
    if (!p) return nullptr;
    p->stage_ = stageId;
    p->campaign_ = campaignId;
    p->elite_ = elite;
    // The layout holds the tap handlers and the panel holds the layout, so the handlers take the
    // panel weakly.
    std::weak_ptr<BattleSweepPanel> weak = p;
    onTap(p->layout.get(), "btn_sweep_one/btn", [weak] {
        if (auto s = weak.lock()) s->sweep(false);
    });
    onTap(p->layout.get(), "btn_sweep_more/btn", [weak] {
        if (auto s = weak.lock()) s->sweep(true);
    });
    setText(p->layout.get(), "txt_title", numText("panel_sweep_title"));
    // Stage and flag must be set by now, as redraw reads both.
    p->redraw();
    return p;
}

void BattleSweepPanel::redraw() {
    auto& sweeps = BattleSweepSystem::instance();
    std::string name;
    int oil = 0;
    // A stage missing from its table leaves the name empty and the oil at 0; its id is then shown
    // as the name.
    if (elite_) {
        if (auto row = StageSpecialDataLib::getDataById(stage_)) name = row->name, oil = row->costOil;
    } else if (auto row = StageDataLib::getDataById(stage_)) {
        name = row->name, oil = row->costOil;
    }
    setText(layout.get(), "txt_stage_name", name.empty() ? std::to_string(stage_) : name);
    const int left = elite_ ? BattleSweepSystem::eliteAttemptsLeft(stage_) : BattleSweepSystem::attemptsLeft(stage_);
    setText(layout.get(), "txt_count", numText("panel_sweep_count_left", {left}));
    // An allowance of -1 means no limit, so no number left is shown.
    const int allowance = BattleSweepSystem::vipAllowance();
    setText(layout.get(), "txt_vip", allowance == -1 ? numText("panel_sweep_vip_unlimited")
                                                     : numText("panel_sweep_vip_left", {BattleSweepSystem::vipSweepsLeft()}));
    setText(layout.get(), "txt_oil", numText("panel_stage_cost_oil", {oil}));
    using S = BattleSweepSystem;
    // Each pair holds the button's text first and the number of fights second; sweep uses the
    // second.
    const auto one = elite_ ? sweeps.getSpeSweepCount(stage_, S::SWEEP_TYPE_ONE) : sweeps.getSweepCount(stage_, S::SWEEP_TYPE_ONE);
    const auto more =
        elite_ ? sweeps.getSpeSweepCount(stage_, S::SWEEP_TYPE_FIVE) : sweeps.getSweepCount(stage_, S::SWEEP_TYPE_FIVE);
    setText(layout.get(), "btn_sweep_one/txt_name", one.first);
    setText(layout.get(), "btn_sweep_more/txt_name", more.first);
}

// The sweep value sent is the number of fights: 1, or the multi sweep's count.
void BattleSweepPanel::sweep(bool multi) {
    auto& sweeps = BattleSweepSystem::instance();
    using S = BattleSweepSystem;
    int count = 1;
    if (multi) {
        // Asked anew at the tap, since the count may have changed after the button was drawn.
        count = (elite_ ? sweeps.getSpeSweepCount(stage_, S::SWEEP_TYPE_FIVE) : sweeps.getSweepCount(stage_, S::SWEEP_TYPE_FIVE))
                    .second;
        if (count <= 0) count = 1;  // the checks below say why no sweep is left
    }
    // A failed check ends here, before anything is sent.
    if (!(elite_ ? sweeps.SpesweepCheck(stage_, count) : sweeps.sweepCheck(stage_, count))) return;
    sweeps.getRealBattleCount(count);
    if (elite_) sweeps.sendSpeSweepBattle(stage_, count);
    else sweeps.sendNormalSweepBattle(stage_, count);
}

}  // namespace kh
