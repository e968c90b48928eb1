#include "app/base/SceneKit.h"
#include "app/base/SceneSystem.h"
#include "app/contests/ContestModules.h"
#include "app/contests/ContestHubCards.h"
#include "app/contests/GuildBattlePVPSystem.h"
#include "app/contests/screens/GuildBattlePVPUI.h"
#include "app/contests/screens/GuildBattlePvpScene.h"
#include "app/contests/screens/GuildTournamentBracket.h"
#include "app/contests/screens/GuildTournamentScreens.h"
#include "app/shell/core/Alerts.h"
#include "app/connection/IODefines.h"
#include "app/tables/NewGuildBattleTables.h"
#include "app/models/GuildOptData.h"
#include "app/models/PlayerOptData.h"
#include "app/models/ServerClock.h"

namespace kh {

// The guild tournament: its controller and its screens.
void addGuildTournamentModules(ModuleSet& set) {
    set.add<GuildBattlePVPSystem>();
    addGuildTournamentBattleModes();
    addGuildTournamentHubRecords();
    // The attack map and its heads-up screen, built by the scene switch.
    addSceneMakers({sceneMaker<GuildBattlePvpScene>(SceneClass::GuildBattlePvpScene),
                    sceneMaker<GuildBattlePVPUI>(SceneClass::GuildBattlePVPUI)});
}

}  // namespace kh
