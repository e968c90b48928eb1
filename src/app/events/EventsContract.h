#pragma once
// The events' side of ports::Events: each operation calls the event's own
// controller or screen. Each area may be absent from a test world, so an
// operation whose controller is missing does nothing and answers as the
// contract's least behaviour does, without reporting it.

#include <vector>

#include "app/ports/Events.h"
#include "platform/ModuleSet.h"

namespace kh {

class EventsContract final : public Module<EventsContract>, public ports::Events {
public:
    void requestNormalData() override;
    void openCaptainExchange() override;
    bool captainExchangeIsOpen() override;
    void openAlloyActivity(const msg::DseAlloyActivityOpt& pkg) override;
    void refreshAlloyActivity(const msg::DseAlloyActivityOpt& pkg) override;
    void openValentinesDay(const msg::DseValentineDataRequest& pkg) override;
    void addRankList(const std::vector<msg::RankPlayer>& ranks) override;
    void openSalute(const msg::DseSaluteData& pkg) override;
    void updateLastCount(const msg::DseSaluteData& pkg) override;
    void openRedBag(const msg::BonusFlyList& list) override;
    void openHeroPaean(const msg::DseHeroPaeanData& pkg) override;
    void refreshHeroPaean(const msg::DseHeroPaeanData& pkg) override;
    void openSeizeBeach(const msg::DseSeizeBeachData& pkg) override;
    void refreshSeizeBeach(const msg::DseSeizeBeachData& pkg) override;
    bool cursorGiftIfOpen() override;
    void refreshCursorGift(const msg::DseActivityData& pkg) override;

    void setCaptainExchangeData(const msg::DseCaptainExchange& pkg) override;
    void UpdatePanelMMZM() override;
    void UpdatePanelHQJH() override;
    void showMMZMResult() override;
    void CleanJGTab() override;
    void showCaptainExchangeResult(const msg::DseCaptainExchange& pkg) override;
    void recordLoginTime() override;
    bool dayFirstLogin() override;
    void setSocketRedTip(bool on) override;

    void setDonateRewardData(const msg::DseGuildDonateRewardOp& pkg) override;
    bool donateRewardIsOpen() override;
    void openDonateReward() override;
    void updateDonateReward() override;
    void ShowItem() override;
    void setGuildPackData(const msg::DseGuildPackOp& pkg) override;
    bool takeGuildPackOpen() override;
    void openGuildPack() override;
    void updateGuildPack() override;

    void annualRechargeNewDay() override;
    void centennialNavyNewDay() override;
    void guildFlowersNewDay() override;
    void blackMarketNewDay() override;
    void limitDiscountShopNewDay() override;
    void nxwsNewDay() override;
    void xmasGiftNewDay() override;
    void marchGachaNewDay() override;
    bool stormIsOpen() override;
    bool thunderIsOpen() override;
    bool reviewIsOpen() override;
    void requestThunderInfo() override;
    void requestArmamentExchangeInfo() override;
    void requestDailyRechargeInfo() override;

    bool armamentExchangeEnabled() override;
    std::vector<ports::ArmamentGoodView> exchangeList() override;
    void requestGetItem(int id) override;
    bool dailyRechargeEnabled() override;
    std::vector<ports::ArmamentTaskView> tasks() override;
    void requestChanllengeAward(int id) override;
    std::vector<ports::RecoveryView> recoveryList() override;
    void requestRetrieve(int opt, int id) override;

    void luckyBagWindWords(int res) override;
    void RefreshPanel() override;
    void askRechargeGift(long long on) override;
    int points() override;
    int exchanged(int id) override;
    void openNewDuiHuan(long long from) override;
    void refreshNewDuiHuan() override;
    void openJGBX() override;
    void setJGBXData(const msg::DseSeiKoExchangeDataSync& pkg) override;
    void openDesc(long long page) override;
    int onediscount() override;
    int tendiscount() override;
    void JustForData() override;
    void dealDailySpend(const msg::DseDailyConsume& pkg) override;
    void processData(const msg::DseSevenDaysExchangeData& pkg) override;
    void openTowerEvent(const msg::DseStageTowerAcityData& pkg) override;
    void setTowerEventData(const msg::DseStageTowerAcityHandle& pkg) override;

    bool holdsPack() override;
    bool ifFirstChapterRedPot() override;
    bool ifSecondChapterRedPot() override;
    bool GetIfAnnualDoubleOpen() override;
    bool GetIfAnnualDoubleOneOpen() override;
    bool goToSpecial() override;
    bool rewardDoubleIsLimitLv() override;
    std::string rewardDoubleSmallTitle() override;
    std::optional<int> likeRechargeDayState(int day) override;
    void checkedActiveTips(bool recharge, bool receive) override;
    bool checkedCurrLoginFlag() override;

    void setTanbaoRank(const msg::DseRankList& pkg) override;
    void setXianshizhanjianRank(const msg::DseRankList& pkg) override;
    void setLimitCaptainRank(const msg::DseRankList& pkg) override;
    void openPowerContestRank(const msg::DseRankList& pkg) override;
    void openRiraruRank(const msg::DseRankList& pkg) override;

    bool openPickOnePack(int itemId) override;
    void closePickOnePack() override;
    bool pickOnePackIsOpen() override;
    int pickOnePackItemId() override;

    void setNextDayButton(int res) override;
    void openNextDay() override;
    void dealFestivalGift(const msg::DseHolidayPackOp& pkg) override;
    void dealRetrieve(const msg::DseLogOffRecoveryOp& pkg) override;
    void threeYearsWin() override;
    void refreshThreeYears() override;
    void monthCardGotten() override;
    void setTuanGouData(const msg::DseTuanGouInfo& pkg) override;
    void openTuanGou() override;
    void showCursorGiftResult(const msg::DseActivity& pkg) override;
    void openRechargeExchange() override;
    void refreshRechargeExchange(bool ok) override;
    void openSevenDay(bool on) override;
    void sevenDayResult(int res) override;
    void setArmamentExchangeData(const msg::DseArmamentExchange& pkg) override;
    void setDailyRechargeData(const msg::DseArmamentDailyRecharge& pkg) override;
    void setLikeRechargeData(const msg::RechargeSevenDayData& data) override;
    void setLikeRechargeDays(int days) override;
    void openLikeRecharge() override;
    void setRechargeBackData(const msg::DseRechargeBackGiftData& pkg) override;
    void openRechargeBack() override;
    void rechargeBackResult(const msg::DseRechargeBackGift& pkg) override;
    void keepRechargeGift(const msg::DseRechargeGiftInfo& pkg) override;
    bool rechargeGiftTakeAsked() override;
    bool rechargeGiftIsOpen() override;
    void refreshRechargeGift() override;
    void setRechargeGiftPage(int page) override;
    void dealAnnualRecharge(const msg::DseRechargeLoginOp& pkg) override;

    void openInvitationCode() override;
    bool unlock() override;
};

}  // namespace kh
