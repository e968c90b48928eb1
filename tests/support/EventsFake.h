#pragma once
// A fake of the events' contract for worlds that leave the events out: the
// calls are kept (ContractFake.h); an operation that answers gives its
// `<name>Answer`, the least behaviour until the test sets it. The feature
// worlds bind it; a world that adds the events binds the real contract over it.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "ContractFake.h"
#include "app/ports/Events.h"

namespace kh::test {

class EventsFake final : public ContractFake<EventsFake, ports::Events> {
public:
    void requestNormalData() override { note("requestNormalData"); }
    bool captainExchangeIsOpenAnswer{false};
    bool captainExchangeIsOpen() override { return captainExchangeIsOpenAnswer; }
    bool cursorGiftIfOpenAnswer{false};
    bool cursorGiftIfOpen() override { return cursorGiftIfOpenAnswer; }
    void recordLoginTime() override { note("recordLoginTime"); }
    bool dayFirstLoginAnswer{false};
    bool dayFirstLogin() override { return dayFirstLoginAnswer; }
    void setSocketRedTip(bool on) override { note("setSocketRedTip", on); }
    bool donateRewardIsOpenAnswer{false};
    bool takeGuildPackOpenAnswer{false};
    void annualRechargeNewDay() override { note("annualRechargeNewDay"); }
    void centennialNavyNewDay() override { note("centennialNavyNewDay"); }
    void guildFlowersNewDay() override { note("guildFlowersNewDay"); }
    void blackMarketNewDay() override { note("blackMarketNewDay"); }
    void limitDiscountShopNewDay() override { note("limitDiscountShopNewDay"); }
    void nxwsNewDay() override { note("nxwsNewDay"); }
    void xmasGiftNewDay() override { note("xmasGiftNewDay"); }
    void marchGachaNewDay() override { note("marchGachaNewDay"); }
    bool stormIsOpenAnswer{false};
    bool stormIsOpen() override { return stormIsOpenAnswer; }
    bool thunderIsOpenAnswer{false};
    bool thunderIsOpen() override { return thunderIsOpenAnswer; }
    bool reviewIsOpenAnswer{false};
    bool reviewIsOpen() override { return reviewIsOpenAnswer; }
    void requestThunderInfo() override { note("requestThunderInfo"); }
    void requestArmamentExchangeInfo() override { note("requestArmamentExchangeInfo"); }
    void requestDailyRechargeInfo() override { note("requestDailyRechargeInfo"); }
    bool armamentExchangeEnabledAnswer{false};
    bool armamentExchangeEnabled() override { return armamentExchangeEnabledAnswer; }
    std::vector<ports::ArmamentGoodView> exchangeListAnswer{};
    std::vector<ports::ArmamentGoodView> exchangeList() override { return exchangeListAnswer; }
    void requestGetItem(int id) override { note("requestGetItem", {id}); }
    bool dailyRechargeEnabledAnswer{false};
    bool dailyRechargeEnabled() override { return dailyRechargeEnabledAnswer; }
    std::vector<ports::ArmamentTaskView> tasksAnswer{};
    std::vector<ports::ArmamentTaskView> tasks() override { return tasksAnswer; }
    void requestChanllengeAward(int id) override { note("requestChanllengeAward", {id}); }
    std::vector<ports::RecoveryView> recoveryListAnswer{};
    std::vector<ports::RecoveryView> recoveryList() override { return recoveryListAnswer; }
    void requestRetrieve(int opt, int id) override { note("requestRetrieve", {opt, id}); }
    void luckyBagWindWords(int res) override { note("luckyBagWindWords", {res}); }
    void RefreshPanel() override { note("RefreshPanel"); }
    void askRechargeGift(long long on) override { note("askRechargeGift", {on}); }
    int pointsAnswer{0};
    int points() override {
        note("points");
        return pointsAnswer;
    }
    int exchangedAnswer = 0;
    int exchanged(int) override { return exchangedAnswer; }
    void openNewDuiHuan(long long from) override { note("openNewDuiHuan", {from}); }
    void refreshNewDuiHuan() override { note("refreshNewDuiHuan"); }
    void openDesc(long long page) override { note("openDesc", {page}); }
    int onediscountAnswer{0};
    int onediscount() override { return onediscountAnswer; }
    int tendiscountAnswer{0};
    int tendiscount() override { return tendiscountAnswer; }
    void JustForData() override { note("JustForData"); }
    bool holdsPackAnswer{false};
    bool holdsPack() override { return holdsPackAnswer; }
    bool ifFirstChapterRedPotAnswer{false};
    bool ifFirstChapterRedPot() override { return ifFirstChapterRedPotAnswer; }
    bool ifSecondChapterRedPotAnswer{false};
    bool ifSecondChapterRedPot() override { return ifSecondChapterRedPotAnswer; }
    bool GetIfAnnualDoubleOpenAnswer{false};
    bool GetIfAnnualDoubleOpen() override { return GetIfAnnualDoubleOpenAnswer; }
    bool GetIfAnnualDoubleOneOpenAnswer{false};
    bool GetIfAnnualDoubleOneOpen() override { return GetIfAnnualDoubleOneOpenAnswer; }
    bool goToSpecialAnswer{false};
    bool goToSpecial() override { return goToSpecialAnswer; }
    bool rewardDoubleIsLimitLvAnswer{true};
    bool rewardDoubleIsLimitLv() override { return rewardDoubleIsLimitLvAnswer; }
    std::string rewardDoubleSmallTitleAnswer;
    std::string rewardDoubleSmallTitle() override { return rewardDoubleSmallTitleAnswer; }
    std::vector<int> likeRechargeDaysAnswer;  // everydaystate, day 1 first
    std::optional<int> likeRechargeDayState(int day) override {
        if (day < 1 || day > static_cast<int>(likeRechargeDaysAnswer.size())) return std::nullopt;
        return likeRechargeDaysAnswer[static_cast<std::size_t>(day - 1)];
    }
    void checkedActiveTips(bool recharge, bool receive) override { note("checkedActiveTips", {recharge, receive}); }
    bool checkedCurrLoginFlagAnswer{false};
    bool checkedCurrLoginFlag() override { return checkedCurrLoginFlagAnswer; }
    bool openPickOnePackAnswer = false;
    bool openPickOnePack(int itemId) override {
        note("openPickOnePack", {itemId});
        return openPickOnePackAnswer;
    }
    void closePickOnePack() override { note("closePickOnePack"); }
    bool pickOnePackIsOpenAnswer{false};
    bool pickOnePackIsOpen() override {
        note("pickOnePackIsOpen");
        return pickOnePackIsOpenAnswer;
    }
    int pickOnePackItemIdAnswer{0};
    int pickOnePackItemId() override { return pickOnePackItemIdAnswer; }
    void openRechargeExchange() override { note("openRechargeExchange"); }
    void refreshRechargeExchange(bool ok) override { note("refreshRechargeExchange", ok); }
    bool rechargeGiftTakeAskedAnswer{false};
    bool rechargeGiftTakeAsked() override { return rechargeGiftTakeAskedAnswer; }
    bool rechargeGiftIsOpenAnswer{false};
    bool rechargeGiftIsOpen() override { return rechargeGiftIsOpenAnswer; }
    void refreshRechargeGift() override { note("refreshRechargeGift"); }
    void setRechargeGiftPage(int page) override { note("setRechargeGiftPage", {page}); }
    void openInvitationCode() override { note("openInvitationCode"); }
    bool unlockAnswer{false};
    bool unlock() override { return unlockAnswer; }
};

}  // namespace kh::test
