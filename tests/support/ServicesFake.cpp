#include "ServicesFake.h"

#include "app/ports/Services.h"

#include "app/ports/activities/ShopDiscountSwitched.h"
#include "app/ports/campaign/OceanCruiseUnderWay.h"
#include "app/ports/campaign/OilFieldSweepRunning.h"
#include "app/ports/campaign/RaceShipGuessPlaced.h"
#include "app/ports/fleet/AlloysAutoResolved.h"
#include "app/ports/fleet/NextFreeAircraftBuild.h"
#include "app/ports/services/ActiveGame.h"
#include "app/ports/services/Chat.h"
#include "app/ports/services/FirstChargeNotice.h"
#include "app/ports/services/Friends.h"
#include "app/ports/services/GameShare.h"
#include "app/ports/services/GuildGivenWay.h"
#include "app/ports/services/ItemSource.h"
#include "app/ports/services/MailGivenWay.h"
#include "app/ports/services/MarchDraw.h"
#include "app/ports/services/Recharge.h"
#include "app/ports/services/RechargeGivenWay.h"
#include "app/ports/services/RechargeHint.h"
#include "app/ports/services/ShipDetail.h"
#include "app/ports/services/Shop.h"
#include "platform/PlaceRegistry.h"
#include "ChannelStandIns.h"

namespace kh::test {

// Defined here because the header only forward-declares the contract; taking the contract's own
// pointer keeps both names the same.
const char* const ServicesFake::kContractName = ports::Services::kContractName;

ServicesFake::ServicesFake() {
    hear<ports::ShopDiscountSwitched>();
    hear<ports::AlloysAutoResolved>();
    // The lambda picks what is heard with the event, here `seconds` as a one-element tuple; events
    // heard without a lambda have no field picked.
    hear<ports::OceanCruiseUnderWay>([](const auto& e) { return std::tuple{e.seconds}; });
    hear<ports::RaceShipGuessPlaced>();
    hear<ports::OilFieldSweepRunning>([](const auto& e) { return std::tuple{e.seconds}; });
    hear<ports::NextFreeAircraftBuild>([](const auto& e) { return std::tuple{e.seconds}; });
}

ServicesFake& ServicesFake::bindIn(ModuleSet& set) {
    auto& fake = StandInFake::bindIn(set);
    if (places::Registry::find() == nullptr) return fake;  // a world without the channels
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
        .standIn<ports::MarchDraw>()
        .standIn<ports::ShipDetail>()
        .standIn<ports::GameShare>()
        .standIn<ports::ItemSource>();
    return fake;
}

}  // namespace kh::test
