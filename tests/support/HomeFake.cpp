/*
 * Turns the events the home port hears into text notes and takes over its places: the constructor
 * sets up the listening, and bindIn adds the places to the bound fake.
 */
#include "HomeFake.h"

#include "app/ports/Home.h"

#include "app/ports/activities/CursorGiftsWaiting.h"
#include "app/ports/home/ChoosePerson.h"
#include "app/ports/home/MainTicksStart.h"
#include "app/ports/services/AwardsWaitingChanged.h"
#include "app/ports/services/BattleReportsChanged.h"
#include "app/ports/services/ChatHistoryArrived.h"
#include "app/ports/StateChanges.h"
#include "platform/PlaceRegistry.h"
#include "ChannelStandIns.h"

namespace kh::test {

const char* const HomeFake::kContractName = ports::Home::kContractName;

HomeFake::HomeFake() {
    listen<ports::StateChanged>(entries_, [this](const ports::StateChanged& e) { note("StateChanged", e.state); });
    // The tuple picks the fields that become the note's arguments; the events below without one
    // carry none.
    hear<ports::CursorGiftsWaiting>([](const auto& e) { return std::tuple{e.waiting}; });
    hear<ports::AwardsWaitingChanged>([](const auto& e) { return std::tuple{e.waiting}; });
    hear<ports::ChatHistoryArrived>();
    hear<ports::BattleReportsChanged>();
}

HomeFake& HomeFake::bindIn(ModuleSet& set) {
    auto& fake = StandInFake::bindIn(set);
    if (places::Registry::find() == nullptr) return fake;  // a world without the channels
    fake.places.standIn<ports::ChoosePerson>()
        .standIn<ports::MainTicksStart>();
    return fake;
}

}  // namespace kh::test
