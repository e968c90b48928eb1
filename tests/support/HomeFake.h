#pragma once
// A stand-in for the home feature (ports::Home) in test worlds that leave
// the home port out: it keeps every call of its contract and every event the
// home port hears as text ("StateChanged(\"dailyTasks\")",
// "isAlarmSettingsOpen", "AwardsWaitingChanged(true)"), in order, and stands
// in for its places; the contract answers what the test set (ContractFake.h),
// no chat node until it does.

#include <string>
#include <vector>

#include "app/ports/Activities.h"
#include "app/ports/Fleet.h"
#include "app/ports/Home.h"
#include "app/ports/StateChanges.h"
#include "app/ports/MapWars.h"
#include "app/ports/Services.h"
#include "app/ports/Tutorial.h"
#include "app/shell/managers/EventManager.h"
#include "ChannelLog.h"
#include "ContractFake.h"

namespace kh::test {

class HomeFake final : public StandInFake<HomeFake, ports::Home> {
public:
    // The states told changed are kept among the calls, in their order:
    // "StateChanged(\"bag\")".
    HomeFake()
        : entries_(listenGameEvent<ports::StateChanged>(
              [this](const ports::StateChanged& e) { note("StateChanged", e.state); })) {
        hear<ports::CursorGiftsWaiting>([](const auto& e) { return std::tuple{e.waiting}; });
        hear<ports::AwardsWaitingChanged>([](const auto& e) { return std::tuple{e.waiting}; });
        hear<ports::ChatHistoryArrived>();
        hear<ports::BattleReportsChanged>();
        hear<ports::AlarmSettingsChanged>();
        hear<ports::CampAndPortraitChanged>();
        hear<ports::FreeAircraftBuildChanged>();
        hear<ports::DemoBattleStarting>();
    }
    // Binds the fake and stands in for the home port's places (`places`).
    static HomeFake& bindIn(ModuleSet& set) {
        auto& fake = StandInFake::bindIn(set);
        if (ports::Places::find() == nullptr) return fake;  // a world without the channels
        fake.places.standIn<ports::MarqueePass>()
            .standIn<ports::SupplyCentre>()
            .standIn<ports::ChoosePerson>()
            .standIn<ports::ReHead>()
            .standIn<ports::AlarmSettingsScreen>();
        return fake;
    }
    // The record keeps whether the notification settings are open; the panel
    // stack's question on every push and the chat node are answered, not noted.
    static bool noted(std::string_view op) { return op == "isAlarmSettingsOpen"; }
    // The home port's places opened (the marquee's passes, the supply centre,
    // the portrait screens, the notification settings).
    ChannelLog places;

private:
    Subscription entries_;
};

}  // namespace kh::test
