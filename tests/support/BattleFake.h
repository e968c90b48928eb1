#pragma once
// A small fake of the battle for the test worlds of features that start
// fights without building the battle: its contract answers as a battle that
// is not being played (unless the test answers `isStart` otherwise); it stands
// in for the battle's places and hears the fights a side mode reports (`places`).

#include <algorithm>

#include "ChannelLog.h"
#include "ContractFake.h"
#include "app/ports/Battle.h"
#include "app/ports/battle/DemoFight.h"
#include "app/ports/battle/Fight.h"
#include "app/ports/battle/FightEnd.h"
#include "app/ports/battle/FightKind.h"
#include "app/ports/battle/FightReported.h"
#include "app/ports/battle/FightRounds.h"
#include "app/ports/battle/HomeSea.h"
#include "app/ports/battle/PeakDuelResultClose.h"
#include "app/ports/battle/StageFight.h"

namespace kh::test {

class BattleFake : public StandInFake<BattleFake, ports::Battle> {
public:
    // A second binding in the same set keeps the first (and its record).
    static BattleFake& bindIn(ModuleSet& set) {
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
    // The battle's places opened and the fights reported, in order.
    ChannelLog places;
    // Its questions are answered, not noted.
    static bool noted(std::string_view) { return false; }

    // The fights of a kind set up.
    int fights(ports::FightKind kind) const {
        const auto all = places.of<ports::Fight>();
        return static_cast<int>(std::count_if(all.begin(), all.end(), [kind](const auto& f) { return f.kind == kind; }));
    }
    // The fights whose rounds were played.
    int rounds() const { return static_cast<int>(places.of<ports::FightRounds>().size()); }
};

}  // namespace kh::test
