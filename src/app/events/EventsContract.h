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
    bool cursorGiftIfOpen() override;
    bool dayFirstLogin() override;

    bool armamentExchangeEnabled() override;
    std::vector<ports::ArmamentGoodView> exchangeList() override;
    bool dailyRechargeEnabled() override;
    std::vector<ports::ArmamentTaskView> tasks() override;
    std::vector<ports::RecoveryView> recoveryList() override;
    int points() override;
    int exchanged(int id) override;
    int onediscount() override;
    int tendiscount() override;

    bool holdsPack() override;
    bool ifFirstChapterRedPot() override;
    bool ifSecondChapterRedPot() override;
    bool GetIfAnnualDoubleOpen() override;
    bool GetIfAnnualDoubleOneOpen() override;
    bool rewardDoubleIsLimitLv() override;
    std::string rewardDoubleSmallTitle() override;
    std::optional<int> likeRechargeDayState(int day) override;
    bool checkedCurrLoginFlag() override;

    bool pickOnePackIsOpen() override;
    int pickOnePackItemId() override;
    bool rechargeGiftIsOpen() override;

};

}  // namespace kh
