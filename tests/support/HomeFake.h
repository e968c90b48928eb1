#pragma once
// A stand-in for the home feature (ports::Home) in test worlds that leave
// the home port out: it keeps every call and every event the home port hears
// as text ("HomeEntryChanged(\"topLeft/richang_btn\")", "isAlarmSettingsOpen",
// "AwardsWaitingChanged(true)"), in order, stands in for its places and has
// no chat node.

#include <string>
#include <vector>

#include "app/ports/Activities.h"
#include "app/ports/Fleet.h"
#include "app/ports/Home.h"
#include "app/ports/MapWars.h"
#include "app/ports/Services.h"
#include "app/ports/Tutorial.h"
#include "app/shell/managers/EventManager.h"
#include "ChannelLog.h"
#include "ContractFake.h"

namespace kh::test {

class HomeFake final : public ContractFake<HomeFake, ports::Home> {
public:
    // The entries told changed are kept among the calls, in their order:
    // "HomeEntryChanged(\"bottomRight/hav_flag_2\")".
    HomeFake()
        : entries_(listenGameEvent<ports::HomeEntryChanged>(
              [this](const ports::HomeEntryChanged& e) { note("HomeEntryChanged", e.key); })) {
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
        auto& fake = ContractFake::bindIn(set);
        if (ports::Places::find() == nullptr) return fake;  // a world without the channels
        fake.places.standIn<ports::MarqueePass>()
            .standIn<ports::SupplyCentre>()
            .standIn<ports::ChoosePerson>()
            .standIn<ports::ReHead>()
            .standIn<ports::AlarmSettingsScreen>();
        return fake;
    }
    engine::Node* chatNode() override { return nullptr; }
    bool isAlarmSettingsOpen() override {
        note("isAlarmSettingsOpen");
        return alarmSettingsOpen;
    }
    // The panel stack asks this on every push: answered, not noted.
    bool scenePictureAllowed() override { return false; }

    bool alarmSettingsOpen = false;  // isAlarmSettingsOpen
    // The home port's places opened (the marquee's passes, the supply centre,
    // the portrait screens, the notification settings).
    ChannelLog places;

private:
    Subscription entries_;
};

}  // namespace kh::test
