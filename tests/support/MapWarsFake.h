#pragma once
// A fake of the map wars for worlds that leave the map wars out: the
// contract's questions answer what the test set (ContractFake.h:
// `answer("guildBattlePhase", 1)`); `places` stands in for the map wars' places.

#include "ChannelLog.h"
#include "ContractFake.h"

namespace kh::ports {
struct MapWars;
}  // namespace kh::ports

namespace kh::test {

class MapWarsFake final : public StandInFake<MapWarsFake, ports::MapWars> {
public:
    static const char* const kContractName;  // the contract's, defined with the fake
    // Binds the fake and stands in for the map wars' places (`places`).
    static MapWarsFake& bindIn(ModuleSet& set);
    // The map wars' places opened (the camp change, the combat-mode hub over the ocean battle).
    ChannelLog places;
    // Its questions are answered, not noted.
    static bool noted(std::string_view) { return false; }
};

}  // namespace kh::test
