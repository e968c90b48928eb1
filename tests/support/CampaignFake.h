#pragma once
// The campaign as a world that leaves it out sees it: the operations other
// features call on it are recorded here (the older ones by their arguments,
// the others as calls, ContractFake.h), and its answers are the fields a
// test sets. `addCampaignFake(set)` binds it for the life of the set, with
// the fake of what the models ask of the campaign (ModelNeedsFakes.h).

#include <optional>
#include <string>
#include <vector>

#include "ContractFake.h"
#include "common.pb.h"
#include "ModelNeedsFakes.h"
#include "app/ports/Campaign.h"
#include "platform/Contract.h"
#include "platform/ModuleSet.h"

namespace kh::test {

struct CampaignFake : ContractFake<CampaignFake, ports::Campaign> {
    // Answers.
    bool plotBattleLost = false;  // getBattleLostFlag()
    // Calls, by their arguments.
    std::vector<int> openedCampaigns, oldStars, newStars, specialStages, lueduolingBuys, oilSupplyOpens;
    int stageScreenCloses = 0, hubOpens = 0, hubCloses = 0, offshoreRefreshes = 0;
    std::vector<bool> hubLists, towerBoxBuys, goldDataOnly;  // setIsPVE, isSDBuyBZ, isOpenActiveGame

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

    // The calls as a case table lists them beside the port calls ("Campaign.requestInfo").
    std::vector<std::string> named() const {
        std::vector<std::string> out;
        for (const auto& c : calls) out.push_back(std::string(kPrefix) + c);
        return out;
    }
    static constexpr const char* kPrefix = "Campaign.";

    // Answers of the later operations.
    bool fleetRaidOpen = false;    // FleetRaidCanUse()
    int planeStageLevel = 140;     // enterLevel()
    int plotCopy = 0;              // getCurPolt()
    bool dayMissionWaits = false;  // Open()
    int starReward = 0;            // accpettype()
    int lastCleared = 0;           // lastClearedId()
    std::optional<int> attempts;   // clearedAttempts()
    void setPieceOpenFlag(bool on) override { note("setPieceOpenFlag", {on}); }
    void sendEnterCampaign(int c, int kind) override { note("sendEnterCampaign", {c, kind}); }
    void sendEnterNormal() override { note("sendEnterNormal"); }
    void sendEnterSpecial() override { note("sendEnterSpecial"); }
    int lastClearedId(bool elite) override {
        note("lastClearedId", {elite});
        return lastCleared;
    }
    std::optional<int> clearedAttempts(int stageId) override {
        note("clearedAttempts", {stageId});
        return attempts;
    }
    void refreshSweepOil() override { note("refreshSweepOil"); }
    void refreshWorldSweepOil() override { note("refreshWorldSweepOil"); }
    void Wind_Words(int res) override { note("Wind_Words", {res}); }
    void Supply_Wind_Words(int result) override { note("Supply_Wind_Words", {result}); }
    void fun_NewAdd_update() override { note("fun_NewAdd_update"); }
    void createLite_Defence_update() override { note("createLite_Defence_update"); }
    void fun_jjc_update() override { note("fun_jjc_update"); }
    void SetAutoFlag(bool camp, bool crossCamp, bool guild, bool guildPrepared) override {
        note("SetAutoFlag", {camp, crossCamp, guild, guildPrepared});
    }
    void requestRefresh() override { note("requestRefresh"); }
    void RequsetIslandData() override { note("RequsetIslandData"); }
    void RequestAchievement() override { note("RequestAchievement"); }
    bool FleetRaidCanUse() override { return fleetRaidOpen; }
    void RequestFleetRaidRedPotData() override { note("RequestFleetRaidRedPotData"); }
    void RequestNormalData() override { note("RequestNormalData"); }
    int enterLevel() override { return planeStageLevel; }
    void requestInfo() override { note("requestInfo"); }
    void scoutPlayer(const std::string& uid, int level) override { note("scoutPlayer", uid, level); }
    void isGuessed(bool guessed) override { note("isGuessed", {guessed}); }
    int getCurPolt() override { return plotCopy; }
    // "openChest([2], 26)": the number of drops and the style.
    void openChest(const std::vector<msg::DropData>& drops, int style) override {
        note(callText("openChest", drops, style));
    }
    // "openStampedChest([1], 23, "Top", 5)": the drops, the style, the stamp's text and grade.
    void openStampedChest(const std::vector<msg::DropData>& drops, int style, const ports::ChestStamp& stamp) override {
        note(callText("openStampedChest", drops, style, stamp.text, stamp.quality));
        stampedChests.push_back(stamp);
    }
    std::vector<ports::ChestStamp> stampedChests;
    void openCountAsk(const ports::CountAsk& ask) override { note("openCountAsk", {ask.max}); }
};

// Adds and binds the fake once; a world that has it already gets that one.
inline CampaignFake& addCampaignFake(ModuleSet& set) {
    if (auto* existing = set.find<CampaignFake>()) return *existing;
    auto& fake = set.add<CampaignFake>();
    set.bind<ports::Campaign>(fake);
    // What the models ask of the campaign, recorded likewise.
    if (!modelneeds::Campaign::bound()) CampaignNeedsFake::bindIn(set);
    return fake;
}

}  // namespace kh::test
