#pragma once
// A fake of the events' contract for worlds that leave the events out: the
// calls are kept (ContractFake.h); an operation that answers gives its
// `<name>Answer`, the least behaviour until the test sets it. The feature
// worlds bind it; a world that adds the events binds the real contract over it.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "ChannelLog.h"
#include "ContractFake.h"
#include "app/ports/Events.h"

namespace kh::test {

class EventsFake final : public ContractFake<EventsFake, ports::Events> {
public:
    // Binds the fake and stands in for the events' places (`places`).
    static EventsFake& bindIn(ModuleSet& set) {
        auto& fake = ContractFake::bindIn(set);
        fake.places.standIn<ports::MaterialExchange>().standIn<ports::EventRules>().standIn<ports::InvitationCode>().standIn<ports::RechargeExchange>().standIn<ports::PickOnePackChosen>();
        return fake;
    }
    // The events' places opened (the material exchange, a rules page, the
    // invitation code, the recharge exchange, the pick-one pack's choice made).
    ChannelLog places;

    bool cursorGiftIfOpenAnswer{false};
    bool cursorGiftIfOpen() override { return cursorGiftIfOpenAnswer; }
    bool dayFirstLoginAnswer{false};
    bool dayFirstLogin() override { return dayFirstLoginAnswer; }
    bool armamentExchangeEnabledAnswer{false};
    bool armamentExchangeEnabled() override { return armamentExchangeEnabledAnswer; }
    std::vector<ports::ArmamentGoodView> exchangeListAnswer{};
    std::vector<ports::ArmamentGoodView> exchangeList() override { return exchangeListAnswer; }
    bool dailyRechargeEnabledAnswer{false};
    bool dailyRechargeEnabled() override { return dailyRechargeEnabledAnswer; }
    std::vector<ports::ArmamentTaskView> tasksAnswer{};
    std::vector<ports::ArmamentTaskView> tasks() override { return tasksAnswer; }
    std::vector<ports::RecoveryView> recoveryListAnswer{};
    std::vector<ports::RecoveryView> recoveryList() override { return recoveryListAnswer; }
    int pointsAnswer{0};
    int points() override {
        note("points");
        return pointsAnswer;
    }
    int exchangedAnswer = 0;
    int exchanged(int) override { return exchangedAnswer; }
    int onediscountAnswer{0};
    int onediscount() override { return onediscountAnswer; }
    int tendiscountAnswer{0};
    int tendiscount() override { return tendiscountAnswer; }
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
    bool rewardDoubleIsLimitLvAnswer{true};
    bool rewardDoubleIsLimitLv() override { return rewardDoubleIsLimitLvAnswer; }
    std::string rewardDoubleSmallTitleAnswer;
    std::string rewardDoubleSmallTitle() override { return rewardDoubleSmallTitleAnswer; }
    std::vector<int> likeRechargeDaysAnswer;  // everydaystate, day 1 first
    std::optional<int> likeRechargeDayState(int day) override {
        if (day < 1 || day > static_cast<int>(likeRechargeDaysAnswer.size())) return std::nullopt;
        return likeRechargeDaysAnswer[static_cast<std::size_t>(day - 1)];
    }
    bool checkedCurrLoginFlagAnswer{false};
    bool checkedCurrLoginFlag() override { return checkedCurrLoginFlagAnswer; }
    bool pickOnePackIsOpenAnswer{false};
    bool pickOnePackIsOpen() override {
        note("pickOnePackIsOpen");
        return pickOnePackIsOpenAnswer;
    }
    int pickOnePackItemIdAnswer{0};
    int pickOnePackItemId() override { return pickOnePackItemIdAnswer; }
    bool rechargeGiftIsOpenAnswer{false};
    bool rechargeGiftIsOpen() override { return rechargeGiftIsOpenAnswer; }
    bool unlockAnswer{false};
    bool unlock() override { return unlockAnswer; }
};

}  // namespace kh::test
