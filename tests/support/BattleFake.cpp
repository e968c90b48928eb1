/*
 * Stands in for the battle: its contract is bound with the least behaviour, while opened places
 * and reported fights go into one ChannelLog. The counts are worked out from that log on each
 * call, so clearing it sets them back to zero. bindIn has to run before the first open, or nothing
 * records it.
 */
#include "BattleFake.h"

#include "app/ports/Battle.h"

#include "app/ports/battle/DemoFight.h"
#include "app/ports/battle/Fight.h"
#include "app/ports/battle/FightEnd.h"
#include "app/ports/battle/FightReported.h"
#include "app/ports/battle/FightRounds.h"
#include "app/ports/battle/HomeSea.h"
#include "app/ports/battle/PeakDuelResultClose.h"
#include "app/ports/battle/StageFight.h"
#include "ChannelStandIns.h"

namespace kh::test {

const char* const BattleFake::kContractName = ports::Battle::kContractName;

BattleFake& BattleFake::bindIn(ModuleSet& set) {
    // Returns before the places are stood in for a second time.
    if (auto* bound = BattleFake::find()) return *bound;
    auto& fake = StandInFake::bindIn(set);
    fake.places.standIn<ports::Fight>()
        .standIn<ports::FightRounds>()
        .standIn<ports::FightEnd>()
        .standIn<ports::StageFight>()
        .standIn<ports::PeakDuelResultClose>()
        .standIn<ports::HomeSea>()
        .standIn<ports::DemoFight>()
        .hear<ports::FightReported>();
    return fake;
}

// Counts the fights set up, played or not: a Fight opened without FightRounds counts here but not
// in rounds().
int BattleFake::fights(ports::FightKind kind) const {
    const auto all = places.of<ports::Fight>();
    return static_cast<int>(std::count_if(all.begin(), all.end(), [kind](const auto& f) { return f.kind == kind; }));
}

int BattleFake::rounds() const { return static_cast<int>(places.of<ports::FightRounds>().size()); }

}  // namespace kh::test
