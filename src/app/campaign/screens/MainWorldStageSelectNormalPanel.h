#pragma once
// The stages of one normal campaign: the won stages, the one to fight next
// and the next one locked; the chosen stage's information with the fight,
// sweep and buy-attempts buttons. Opened by the campaign controller with the
// campaign whose stage list it just received.

#include "app/campaign/screens/StageView.h"
#include "app/base/ReplyScreen.h"

namespace kh {

class MainWorldStageSelectNormalPanel : public ReplyScreen<MainWorldStageSelectNormalPanel> {
public:
    static constexpr const char* kLayout = "panel_stage_select";
    static std::shared_ptr<MainWorldStageSelectNormalPanel> open(int campaignId);
    // The choice goes back to the stage to fight next.
    static void setstageindex();
    // Redraws the rows and the information after a stage's counts changed.
    static void refreshItem();
    std::string panelName() const override { return "MainWorldStageSelectNormalPanel"; }

    int campaignId() const { return campaign_; }
    int selected() const { return selected_; }
    void select(int stageId);
    static StageView viewOf(int stageId);

private:
    static void wire(const std::weak_ptr<MainWorldStageSelectNormalPanel>& weak);
    void redraw();
    int campaign_ = 0;
    int selected_ = 0;
};

}  // namespace kh
