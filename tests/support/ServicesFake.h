#pragma once
// A small fake of the player services (ports::Services) for the test worlds
// of features that open the chat, the recharge screen, the friends or the
// radio without building the services: its contract's calls are recorded in
// order ("name", or "name(a, b)" with its arguments, a message by its type)
// and answer what the test set (ContractFake.h: `answer("getItemCount(110)", 5LL)`).

#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "app/ports/activities/ShopDiscountSwitched.h"
#include "app/ports/campaign/OceanCruiseUnderWay.h"
#include "app/ports/campaign/OilFieldSweepRunning.h"
#include "app/ports/campaign/RaceShipGuessPlaced.h"
#include "app/ports/fleet/AlloysAutoResolved.h"
#include "app/ports/fleet/NextFreeAircraftBuild.h"
#include "app/ports/home/AlarmSettingsClosed.h"
#include "app/ports/home/HomeScreenCleared.h"
#include "app/ports/home/MarqueeMissing.h"
#include "app/ports/home/MarqueePassEnded.h"
#include "app/ports/services/ActiveGame.h"
#include "app/ports/services/Chat.h"
#include "app/ports/services/DailyDiscountRanking.h"
#include "app/ports/services/FirstChargeNotice.h"
#include "app/ports/services/Friends.h"
#include "app/ports/services/GameShare.h"
#include "app/ports/services/GiftDrops.h"
#include "app/ports/services/GuildGivenWay.h"
#include "app/ports/services/ItemSource.h"
#include "app/ports/services/LevelUp.h"
#include "app/ports/services/MailGivenWay.h"
#include "app/ports/services/MarchDraw.h"
#include "app/ports/services/Recharge.h"
#include "app/ports/services/RechargeGivenWay.h"
#include "app/ports/services/RechargeHint.h"
#include "app/ports/services/ShipDetail.h"
#include "app/ports/services/Shop.h"
#include "ChannelLog.h"
#include "ContractFake.h"
#include "app/ports/Services.h"
#include "battle.pb.h"
#include "common.pb.h"
#include "login.pb.h"
#include "platform/ModuleSet.h"

namespace kh::test {

class ServicesFake : public StandInFake<ServicesFake, ports::Services> {
public:
    // The changes the services hear, among the calls.
    ServicesFake() {
        hear<ports::MarqueePassEnded>();
        hear<ports::MarqueeMissing>();
        hear<ports::HomeScreenCleared>();
        hear<ports::AlarmSettingsClosed>();
        hear<ports::ShopDiscountSwitched>();
        hear<ports::AlloysAutoResolved>();
        hear<ports::OceanCruiseUnderWay>([](const auto& e) { return std::tuple{e.seconds}; });
        hear<ports::RaceShipGuessPlaced>();
        hear<ports::OilFieldSweepRunning>([](const auto& e) { return std::tuple{e.seconds}; });
        hear<ports::NextFreeAircraftBuild>([](const auto& e) { return std::tuple{e.seconds}; });
    }
    // Binds the fake and stands in for the services' places (`places`).
    static ServicesFake& bindIn(ModuleSet& set) {
        auto& fake = StandInFake::bindIn(set);
        if (ports::Places::find() == nullptr) return fake;  // a world without the channels
        fake.places.standIn<ports::Recharge>()
            .standIn<ports::RechargeHint>()
            .standIn<ports::RechargeGivenWay>()
            .standIn<ports::FirstChargeNotice>()
            .standIn<ports::Chat>()
            .standIn<ports::ActiveGame>()
            .standIn<ports::MailGivenWay>()
            .standIn<ports::Friends>()
            .standIn<ports::GuildGivenWay>()
            .standIn<ports::Shop>()
            .standIn<ports::DailyDiscountRanking>()
            .standIn<ports::MarchDraw>()
            .standIn<ports::LevelUp>()
            .standIn<ports::GiftDrops>()
            .standIn<ports::ShipDetail>()
            .standIn<ports::GameShare>()
            .standIn<ports::ItemSource>();
        return fake;
    }
    // The services' places opened (the recharge screens, the chat, the
    // combat-mode hub, mail, friends, guild and shop screens, the level-up notice, an item's sources...).
    ChannelLog places;
    // Runs at each call of the contract, after it is recorded (what a screen
    // shows at that moment).
    std::function<void(const std::string& call)> whenCalled;

    // A call of the contract taken by the stand-in, noted and shown to `whenCalled`.
    void took(const std::string& call) {
        calls.push_back(call);
        if (whenCalled) whenCalled(call);
    }
};

}  // namespace kh::test
