#pragma once
// The elite stage of one campaign: its information, its stars and the day's
// fights, with the fight and sweep buttons. Opened from the elite map and
// again after an elite battle.

#include "app/campaign/screens/StageView.h"
#include "app/base/ReplyScreen.h"

namespace kh {

class MainWorldStageSelectSpecialPanel : public ReplyScreen<MainWorldStageSelectSpecialPanel> {
public:
    static constexpr const char* kLayout = "panel_stage_select";
    static std::shared_ptr<MainWorldStageSelectSpecialPanel> open(int campaign);
    std::string panelName() const override { return "MainWorldStageSelectSpecialPanel"; }
    static StageView viewOf(int campaign);
    // Starts the elite battle after the oil and attempt checks; false when refused.
    static bool fight(int campaign);
    int eliteId() const { return elite_; }

private:
    void redraw();
    int campaign_ = 0, elite_ = 0;
};

}  // namespace kh
