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
    bool captainExchangeIsOpen() override;
    bool cursorGiftIfOpen() override;
    void recordLoginTime() override;
    bool dayFirstLogin() override;
    void setSocketRedTip(bool on) override;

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
    void openDesc(long long page) override;
    int onediscount() override;
    int tendiscount() override;
    void JustForData() override;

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

    bool openPickOnePack(int itemId) override;
    void closePickOnePack() override;
    bool pickOnePackIsOpen() override;
    int pickOnePackItemId() override;
    void openRechargeExchange() override;
    void refreshRechargeExchange(bool ok) override;
    bool rechargeGiftTakeAsked() override;
    bool rechargeGiftIsOpen() override;
    void refreshRechargeGift() override;
    void setRechargeGiftPage(int page) override;

    void openInvitationCode() override;
    bool unlock() override;
};

}  // namespace kh
