#include "app/mapwars/MapWarsContract.h"

#include "app/mapwars/GuildBattleSystem.h"
#include "app/mapwars/screens/CampWarPanels.h"
#include "app/mapwars/screens/GuildPortScreens.h"
#include "app/mapwars/screens/GuildWarPanels.h"
#include "platform/Contract.h"

namespace kh {

bool MapWarsContract::isCampRankListOpen() { return CampBattleRankListPanel::isOpen(); }

bool MapWarsContract::isContributeRankOpen() { return GuildBattleContributeRankPanel::isOpen(); }

// The island guild battle's controller comes with the ocean wars' adder,
// after this contract, and goes before it at teardown: a set without it (one
// built with the camp wars alone, a teardown) reads as no battle, closed.
int MapWarsContract::guildBattlePhase() {
    auto* w = GuildBattleSystem::find();
    return w ? w->phaseStep() : 4;
}

bool MapWarsContract::guildSignedUp() {
    auto* w = GuildBattleSystem::find();
    return w != nullptr && w->guildSignedUp();
}

bool MapWarsContract::isPortIntroductionOpen() { return GuildNewPortIntroductionPanel::isOpen(); }
bool MapWarsContract::isPortReportsOpen() { return GuildNewPortZhanBaoPanel::isOpen(); }

}  // namespace kh
