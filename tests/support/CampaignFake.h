#pragma once
// The campaign as a world that leaves it out sees it: the operations other
// features call on it are recorded here, and its answers are the fields a
// test sets. `addCampaignFake(set)` binds it for the life of the set.

#include <vector>

#include "app/ports/Campaign.h"
#include "platform/Contract.h"
#include "platform/ModuleSet.h"

namespace kh::test {

struct CampaignFake : Module<CampaignFake>, ports::Campaign {
    // Answers.
    int openCampaign = 0;  // campaign()
    int eliteStage = 0;    // bakeSpecialData()
    int offshoreStage = 0, raidStage = 0, planeBattle = 0;  // curstage(), nowChallengId(), lastBattleId()
    bool plotBattleLost = false;                            // getBattleLostFlag()
    // Calls, by their arguments.
    std::vector<int> openedCampaigns, oldStars, newStars, specialStages, lueduolingBuys, oilSupplyOpens;
    int stageScreenCloses = 0, hubOpens = 0, hubCloses = 0, offshoreRefreshes = 0;
    std::vector<bool> hubLists, towerBoxBuys, goldDataOnly;  // setIsPVE, isSDBuyBZ, isOpenActiveGame

    int campaign() override { return openCampaign; }
    int bakeSpecialData() override { return eliteStage; }
    void setOpenCampain(int c) override { openedCampaigns.push_back(c); }
    void setOldStar(int star) override { oldStars.push_back(star); }
    void setNewStar(int star) override { newStars.push_back(star); }
    void setSpecialStageId(int stage) override { specialStages.push_back(stage); }
    void openLueduolingBuy(int kind) override { lueduolingBuys.push_back(kind); }
    void closePanel() override { ++stageScreenCloses; }
    void openOilSupplyPanel(int from) override { oilSupplyOpens.push_back(from); }
    void openActiveGamePanel() override { ++hubOpens; }
    void closePanelOnClick() override { ++hubCloses; }
    void setIsPVE(bool pveList) override { hubLists.push_back(pveList); }
    bool getBattleLostFlag() override { return plotBattleLost; }
    void isSDBuyBZ(bool bought) override { towerBoxBuys.push_back(bought); }
    void isOpenActiveGame(bool dataOnly) override { goldDataOnly.push_back(dataOnly); }
    void RequsetData() override { ++offshoreRefreshes; }
    int curstage() override { return offshoreStage; }
    int nowChallengId() override { return raidStage; }
    int lastBattleId() override { return planeBattle; }
};

inline CampaignFake& addCampaignFake(ModuleSet& set) {
    auto& fake = set.add<CampaignFake>();
    set.bind<ports::Campaign>(fake);
    return fake;
}

}  // namespace kh::test
