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
#include "app/ports/Battle.h"
#include "app/ports/Contests.h"

namespace kh {

namespace {

// The hub card, the main tick and the battle flow reach the tournament
// through these; looked up when called, so a call during a teardown does nothing.
void gtBindPorts() {
    auto& c = ports::contests();
    auto& g = c.GuildBattlePVPSystem;
    g.setShowActiviPanel.bind([](long long flag) {
        if (auto* s = GuildBattlePVPSystem::find()) s->setShowActiviPanel(flag != 0);
    });
    g.getGlobalGuildBattleMoBaiCanUse.bind([] { return GuildBattlePVPSystem::find() && GuildBattlePVPSystem::find()->getGlobalGuildBattleMoBaiCanUse(); });
    c.GuildBattlePVPFightDescPanel.isOpen.bind([] { return GuildBattlePVPFightDescPanel::isOpen(); });
}

}  // namespace

// The guild tournament: its controller, its screens and the ports it owns.
void addGuildTournamentModules(ModuleSet& set) {
    set.add<GuildBattlePVPSystem>();
    gtBindPorts();
    addGuildTournamentBattleModes();
    addGuildTournamentHubRecords();
    // The attack map and its heads-up screen, built by the scene switch.
    if (SceneSystem::exists()) {
        SceneSystem::instance().classes.GuildBattlePvpScene.bind([] { return std::make_shared<GuildBattlePvpScene>(); });
        SceneSystem::instance().classes.GuildBattlePVPUI.bind([] { return std::make_shared<GuildBattlePVPUI>(); });
    }
}

}  // namespace kh
