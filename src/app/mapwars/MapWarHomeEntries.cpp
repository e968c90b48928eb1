// The home port's icons of the map wars (app/ports/HomeEntries.h): each
// shows while its war starts soon or runs today, checks its war's day when
// the screen is built, and enters its war map.
#include "app/base/SceneKit.h"
#include "app/requests/SocketSender.h"
#include "app/mapwars/CampBattleSystem.h"
#include "app/mapwars/GlobalCampBattleSystem.h"
#include "app/mapwars/GuildBattleSystem.h"
#include "app/mapwars/MapWarModules.h"
#include "app/ports/HomeEntries.h"

namespace kh {

using namespace scenekit;
using ports::HomeRedraw;

namespace {

// An icon's record: shown while the war's controller says it starts; its
// check runs at each build of the screen.
template <class War>
ports::HomeEntry warIcon(const char* key) {
    return {.key = key,
            .visible = [] { return War::instance().isStart; },
            .redraw = HomeRedraw::EverySecond,
            .enter = [] { War::instance().checkNeedUpdate(); }};
}

}  // namespace

// The camp battle and the cross-server camp battle (addCampWarModules).
void addCampWarHomeEntries() {
    ports::addHomeEntries({
        warIcon<CampBattleSystem>("campBattleShown"),
        {.key = "campBattle",
         .open =
             [] {
                 loadingFrame(1);
                 send([](SocketSender& ss) { ss.enterCampBattle(); });
             }},
        warIcon<GlobalCampBattleSystem>("globalCampBattleShown"),
        {.key = "globalCampBattle",
         .open =
             [] {
                 loadingFrame(1);
                 send([](SocketSender& ss) { ss.enterGlobalCampBattle(); });
             }},
    });
}

// The island guild battle (addOceanWarModules): its entry opens on the
// contribution ranking.
void addGuildWarHomeEntries() {
    ports::addHomeEntries({
        warIcon<GuildBattleSystem>("guildBattleShown"),
        {.key = "guildBattle",
         .open =
             [] {
                 GuildBattleSystem::instance().isOpenContributeRank = true;
                 send([](SocketSender& ss) { ss.getGuildData(); });
                 send([](SocketSender& ss) { ss.enterGuildCampBattle(); });
                 send([](SocketSender& ss) { ss.getGuildBattleData(); });
             }},
    });
}

}  // namespace kh
