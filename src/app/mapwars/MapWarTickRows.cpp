// The map wars' rows of the main tick, on the shared scale of
// app/ports/TickRows.h.
#include "app/mapwars/AtlanticeBattleSystem.h"
#include "app/mapwars/CampBattleSystem.h"
#include "app/mapwars/GlobalCampBattleSystem.h"
#include "app/mapwars/GuildBattleSystem.h"
#include "app/mapwars/MapWarModules.h"
#include "app/mapwars/screens/GuildPortScreens.h"
#include "app/ports/TickRows.h"
#include "app/ports/WhileLive.h"

namespace kh {

// The first number of each row is its place on the shared scale, so the camp and guild wars at 110
// to 130 sit well apart from the guild port panel at 690 and the ocean battle at 780. The four war
// systems are reached through whileLive, while the panel's static tick is called directly.
void addMapWarTickRows() {
    ports::addTickRows({
        {110, "CampBattleSystem.update", 1,
         ports::whileLive<CampBattleSystem>([](CampBattleSystem& w) { w.update(); })},
        {120, "GlobalCampBattleSystem.update", 1,
         ports::whileLive<GlobalCampBattleSystem>([](GlobalCampBattleSystem& w) { w.update(); })},
        {130, "GuildBattleSystem.update", 1,
         ports::whileLive(&GuildBattleSystem::update)},
        {690, "GuildNewPortPanel.tick", 1, [] { GuildNewPortPanel::tick(); }},
        {780, "AtlanticeBattleSystem.Tick", 1,
         ports::whileLive(&AtlanticeBattleSystem::Tick)},
    });
}

}  // namespace kh
