#pragma once
// A fake of the map wars' contract for worlds that leave the map wars out:
// the questions answer what the test set; `places` stands in for the map
// wars' places.

#include "ChannelLog.h"
#include "ContractFake.h"
#include "app/ports/MapWars.h"

namespace kh::test {

class MapWarsFake final : public ContractFake<MapWarsFake, ports::MapWars> {
public:
    // Binds the fake and stands in for the map wars' places (`places`).
    static MapWarsFake& bindIn(ModuleSet& set) {
        auto& fake = ContractFake::bindIn(set);
        if (ports::Places::find() == nullptr) return fake;  // a world without the channels
        fake.places.standIn<ports::CampChange>().standIn<ports::CombatHubOverOceanBattle>();
        return fake;
    }
    // The map wars' places opened (the camp change, the combat-mode hub over the ocean battle).
    ChannelLog places;

    bool campRankListOpen = false, contributeRankOpen = false;
    bool portIntroductionOpen = false, portReportsOpen = false;
    int guildBattlePhaseAnswer = 4;
    bool guildSignedUpAnswer = false;

    bool isCampRankListOpen() override { return campRankListOpen; }
    bool isContributeRankOpen() override { return contributeRankOpen; }
    int guildBattlePhase() override { return guildBattlePhaseAnswer; }
    bool guildSignedUp() override { return guildSignedUpAnswer; }
    bool isPortIntroductionOpen() override { return portIntroductionOpen; }
    bool isPortReportsOpen() override { return portReportsOpen; }
};

}  // namespace kh::test
