#pragma once
// A small fake of the battle for the test worlds of features that start
// fights without building the battle: its contract answers as a battle that
// is not being played (unless the test answers `isStart` otherwise); it stands
// in for the battle's places and hears the fights a side mode reports (`places`).

#include <algorithm>

#include "ChannelLog.h"
#include "ContractFake.h"

// Declared only: the fake is in every feature world, and a change to the
// kinds should recompile the tests that count them, not every world.
namespace kh::ports {
struct Battle;
enum class FightKind;
}

namespace kh::test {

class BattleFake : public StandInFake<BattleFake, ports::Battle> {
public:
    static const char* const kContractName;  // the contract's, defined with the fake
    // A second binding in the same set keeps the first (and its record).
    static BattleFake& bindIn(ModuleSet& set);
    // The battle's places opened and the fights reported, in order.
    ChannelLog places;
    // Its questions are answered, not noted.
    static bool noted(std::string_view) { return false; }

    // The fights of a kind set up.
    int fights(ports::FightKind kind) const;
    // The fights whose rounds were played.
    int rounds() const;
};

}  // namespace kh::test
