/*
 * Binds the contests' contract with its least behaviour and, where the world has a place registry,
 * records the opening of their places in a ChannelLog.
 */
#include "ContestsFake.h"

#include "app/ports/Contests.h"

#include "app/ports/contests/CombatHubOverContests.h"
#include "app/ports/contests/CrossServerActivity.h"
#include "app/ports/contests/GlobalArenaWayBack.h"
#include "app/ports/contests/RushHourLadder.h"
#include "app/ports/contests/WorldBattleWhereLeft.h"
#include "platform/PlaceRegistry.h"
#include "ChannelStandIns.h"

namespace kh::test {

const char* const ContestsFake::kContractName = ports::Contests::kContractName;

ContestsFake& ContestsFake::bindIn(ModuleSet& set) {
    auto& fake = StandInFake::bindIn(set);
    // standIn registers its openers in that registry, so without one the fake returns with the
    // contract bound and its log empty.
    if (places::Registry::find() == nullptr) return fake;  // a world without the channels
    fake.places.standIn<ports::RushHourLadder>()
        .standIn<ports::WorldBattleWhereLeft>()
        .standIn<ports::CombatHubOverContests>()
        .standIn<ports::CrossServerActivity>()
        .standIn<ports::GlobalArenaWayBack>();
    return fake;
}

}  // namespace kh::test
