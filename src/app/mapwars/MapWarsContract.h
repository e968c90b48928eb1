#pragma once
// The map wars' contract (ports::MapWars): what other features and the reply
// table ask of the camp battles, the island guild battle, the ocean battle
// and the guild port screens, answered by this feature's own classes.

#include "app/ports/MapWars.h"
#include "platform/ModuleSet.h"

namespace kh {

class MapWarsContract final : public Module<MapWarsContract>, public ports::MapWars {
public:
    bool isCampRankListOpen() override;
    bool isContributeRankOpen() override;
    int guildBattlePhase() override;
    bool guildSignedUp() override;
    bool isPortIntroductionOpen() override;
    bool isPortReportsOpen() override;
};

}  // namespace kh
