#pragma once
// The campaign's side of ports::Campaign: each operation calls the campaign's
// own controller or screen. A call while that controller is not in the set
// (a teardown, a restart) does nothing and answers zero.

#include "app/ports/Campaign.h"
#include "platform/ModuleSet.h"

namespace kh {

class CampaignContract final : public Module<CampaignContract>, public ports::Campaign {
public:
    void setOpenCampain(int campaign) override;
    void setOldStar(int star) override;
    void setNewStar(int star) override;
    void setSpecialStageId(int stage) override;
    void openLueduolingBuy(int kind) override;
    void closePanel() override;
    void openOilSupplyPanel(int from) override;
    void openActiveGamePanel() override;
    void closePanelOnClick() override;
    void setIsPVE(bool pveList) override;
    bool getBattleLostFlag() override;
    void isSDBuyBZ(bool bought) override;
    void isOpenActiveGame(bool dataOnly) override;
    void RequsetData() override;
    void addFightTimes() override;
    void setPieceOpenFlag(bool on) override;
    void sendEnterCampaign(int campaign, int kind) override;
    void sendEnterNormal() override;
    void sendEnterSpecial() override;
    int lastClearedId(bool elite) override;
    std::optional<int> clearedAttempts(int stageId) override;
    void refreshSweepOil() override;
    void refreshWorldSweepOil() override;
    void Wind_Words(int res) override;
    void Supply_Wind_Words(int result) override;
    void fun_NewAdd_update() override;
    void createLite_Defence_update() override;
    void fun_jjc_update() override;
    void SetAutoFlag(bool camp, bool crossCamp, bool guild, bool guildPrepared) override;
    std::array<bool, 4> getAutoFlags() override;
    void requestRefresh() override;
    void RequsetIslandData() override;
    void RequestAchievement() override;
    bool FleetRaidCanUse() override;
    void RequestFleetRaidRedPotData() override;
    void RequestNormalData() override;
    int enterLevel() override;
    void requestInfo() override;
    void fleetRaidBattleStarted(bool won) override;
    void setOtherDataList(const msg::DseScoutSoldier& pkg) override;
    void scoutPlayer(const std::string& uid, int level) override;
    void openMainWorldTop10Panel() override;
    void isGuessed(bool guessed) override;
    int getCurPolt() override;
    void setFightShipData(const msg::DseGetTactic& pkg) override;
    void setTaskData(const msg::DseTaskRewardData& pkg) override;
    void setJifenListData(const msg::DseTaskRewardData& pkg) override;
    void setscoreData(const msg::DseTaskRewardData& pkg) override;
    void MissionDataChange() override;
    bool Open() override;
    void setOpen(bool open) override;
    void openDayMission() override;
    void wind_word(const msg::DseGetTaskReward& pkg) override;
    void setAchievementData(const msg::DseAchievementData& pkg) override;
    void refreshAchievements() override;
    void setChallengeTaskData(const msg::DseChallengeTaskData& pkg) override;
    int accpettype() override;
    void closeTaskAccept() override;
    void refreshChallengeTaskScreens() override;
    void setShopData(const msg::DseSeikoShopData& pkg) override;
    void showZonghengShop(const msg::DseSeikoShopData& pkg) override;
    void openChest(const std::vector<msg::DropData>& drops, int style) override;
    void openStampedChest(const std::vector<msg::DropData>& drops, int style, const ports::ChestStamp& stamp) override;
    void openCountAsk(const ports::CountAsk& ask) override;
};

}  // namespace kh
