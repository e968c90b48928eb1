#pragma once
// One stage of the world campaign: its boss, stars and fights left today,
// the buffs bought for it, and the fight, sweep, buy-attempts, buff and
// star-gift buttons.

#include "app/base/ReplyScreen.h"

namespace kh {

class WorldCampaignPanel : public ReplyScreen<WorldCampaignPanel> {
public:
    static constexpr const char* kLayout = "panel_world_campaign_stage";
    static std::shared_ptr<WorldCampaignPanel> open(int stageId);
    static void refreshPage();
    static void refreshBuff() { refreshPage(); }
    static void closePanelByBattleSystem() { close(); }
    std::string panelName() const override { return "WorldCampaignPanel"; }
    int stage() const { return stage_; }

private:
    void redraw();
    int stage_ = 0;
};

}  // namespace kh
