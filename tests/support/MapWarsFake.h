#pragma once
// A fake of the map wars for worlds that leave the map wars out: the
// contract's questions answer what the test set (ContractFake.h:
// `answer("guildBattlePhase", 1)`); `places` notes the map wars' places a test stands in for.

#include "ChannelLog.h"
#include "ContractFake.h"

namespace kh::ports {
struct MapWars;
}  // namespace kh::ports

namespace kh::test {

class MapWarsFake final : public StandInFake<MapWarsFake, ports::MapWars> {
public:
    static const char* const kContractName;  // the contract's, defined with the fake
    // Binds the fake.
    static MapWarsFake& bindIn(ModuleSet& set);
    // The map wars' places opened, where a test stands in for them.
    ChannelLog places;
    // Its questions are answered, not noted.
    static bool noted(std::string_view) { return false; }
};

}  // namespace kh::test
