#pragma once
// The campaign's award and purchase screens: the chapter awards of an area
// (normal and elite), and the world campaign's buff purchase, attempt
// purchase and star-gift display.

#include <memory>
#include <vector>

#include "app/kit/List.h"
#include "app/campaign/PveCommon.h"
#include "app/base/ReplyScreen.h"

namespace kh {

// One chapter award of an area: the campaign it belongs to, the stage that
// carries it, its gift and state (0 not reached, 1 claimable, 2 claimed).
struct ChapterAward {
    int campaign = 0, stageId = 0, giftId = 0, state = 0;
};

// The chapter awards of one area, normal or elite; a claim sends the stage
// list request of kind 5 (normal) or 6 (elite) with the award's stage.
template <class Self, bool Normal>
class StageRewardScreen : public ReplyScreen<Self> {
public:
    static constexpr const char* kLayout = "panel_stage_reward";
    static constexpr const char* kRow = "stage_reward_item";
    static std::shared_ptr<Self> open(int area);
    // A claim's reply named the award's stage: the rows are drawn again.
    static void refreshPanel(int stageId);
    // The claim button of the first shown award that can be claimed, if any.
    engine::Node* firstClaim() const;
    // The awards of an area, in campaign order.
    static std::vector<ChapterAward> awardsOf(int area);
    int area = 0;
    std::vector<ChapterAward> awards;

protected:
    void redraw();
    std::shared_ptr<List> list_;
};

class NormalStageRewardPanel : public StageRewardScreen<NormalStageRewardPanel, true> {
public:
    std::string panelName() const override { return "NormalStageRewardPanel"; }
};

class SpecialStageRewardPanel : public StageRewardScreen<SpecialStageRewardPanel, false> {
public:
    std::string panelName() const override { return "SpecialStageRewardPanel"; }
};

// The two buffs of a world stage with their price; free while the free buffs
// of the period are not used up.
class WorldCampaignBuyBuffPanel : public ReplyScreen<WorldCampaignBuyBuffPanel> {
public:
    static constexpr const char* kLayout = "alert_world_campaign_buff";
    static std::shared_ptr<WorldCampaignBuyBuffPanel> open(int stageId);
    static void refreshPage();
    // The gem price of the next buff (0 while free buffs are left).
    static int nextBuffCost();
    int stage = 0;
    std::string panelName() const override { return "WorldCampaignBuyBuffPanel"; }

private:
    void redraw();
};

// The purchase of one more attempt at a world stage; opened by a fight
// again (reEnter: the bought attempt is fought at once) or by the stage
// screen's buy button.
class WorldCampaignBuyTimesPanel : public ReplyScreen<WorldCampaignBuyTimesPanel> {
public:
    static constexpr const char* kLayout = "alert_world_campaign_times";
    static std::shared_ptr<WorldCampaignBuyTimesPanel> open(int stageId, bool reEnter);
    static void closePanelByPkg() { close(); }
    static void refreshByPkg();
    int stage = 0;
    bool reEnter = false;
    std::string panelName() const override { return "WorldCampaignBuyTimesPanel"; }

private:
    void redraw();
};

// The items of a world stage's star gift.
class WorldCampaignAwardShowPanel : public ReplyScreen<WorldCampaignAwardShowPanel> {
public:
    static constexpr const char* kLayout = "alert_world_campaign_award";
    static constexpr std::size_t kCells = 4;
    static std::shared_ptr<WorldCampaignAwardShowPanel> open(const std::vector<pve::RewardEntry>& items);
    std::vector<pve::RewardEntry> items;
    std::string panelName() const override { return "WorldCampaignAwardShowPanel"; }
};

}  // namespace kh

