// The map wars' battle modes (ports/BattleModes.h): the war maps take their
// battles' start replies themselves, and the ocean battle's port battles are
// a chain the battle replay plays.

#include "app/mapwars/MapWarModules.h"

#include <utility>

#include "app/ports/campaign/CloseCombatHub.h"
#include "platform/Places.h"
#include "app/base/SceneKit.h"
#include "app/mapwars/AtlanticeBattleSystem.h"
#include "app/mapwars/CampBattleSystem.h"
#include "app/mapwars/GlobalCampBattleSystem.h"
#include "app/mapwars/GuildBattleSystem.h"
#include "app/mapwars/screens/OceanPanels.h"
#include "app/ports/BattleModes.h"
#include "app/ports/BattleSides.h"
#include "app/ports/BattleEntries.h"
#include "app/ports/BattleHost.h"
#include "app/protocol/BattleTypes.h"

namespace kh {

namespace {

using T = BattleTypes;

// A war map's battle: the map shows its result over itself, no replay scene.
template <class War>
void addWarEntry(int wire) {
    ports::addBattleEntry(ports::BattleEntry{
        .key = wire, .enter = [](const msg::DseBattleStart& pkg) {
            War::instance().showBattleOver(pkg);
            return 0;
        }});
}

AtlanticeBattleSystem& ocean() { return AtlanticeBattleSystem::instance(); }

}  // namespace

void addCampWarBattleModes() {
    addWarEntry<CampBattleSystem>(T::BATTLE_TYPE_CAMP);
    addWarEntry<GlobalCampBattleSystem>(T::BATTLE_TYPE_GLOBALCAMP);
}

void addOceanWarBattleModes() {
    addWarEntry<GuildBattleSystem>(T::BATTLE_TYPE_GUILD);
    // The ocean battle's port battles, one after another over the gun backdrop.
    ports::BattleMode cannon{.key = T::BATTLE_TYPE_CANNON};
    cannon.layout = {.sides = ports::BattleSides::AttackerLeft,
                     .replay = ports::BattleReplayMark::Fresh,
                     .tally = true,
                     .keepsTeams = true};
    cannon.prepare = [](ports::BattleSetUp& s) { s.layout.field = ocean().scene; };
    cannon.closeScreens = [] {
        AtlanticeZhanBaoPanel::close();
        AtlanticePanel::close();
        places::open(ports::CloseCombatHub{});
    };
    cannon.hasNext = [] { return ocean().havOtherBattle(); };
    cannon.next = [](bool) {
        ocean().startBattle();
        return false;
    };
    cannon.clearChain = [] {
        ocean().clearAll();
    };
    cannon.result = [](const ports::BattleOutcome&) {
        return ports::BattleResult{.screen = ports::BattleOverScreen::BattleOverCannonPanel, .levelUp = false};
    };
    cannon.replayShown = false;
    cannon.replay = ports::BattleReplay::Chain;
    cannon.replayStep = [] {
        auto& o = ocean();
        o.clearAll();
        o.startBattle();
    };
    cannon.fightAgainShown = false;
    // Back on the ocean battle's map, over the hub where it was opened from.
    cannon.wayBack = [](ports::BattleHost& host) {
        auto& o = ocean();
        o.CannonBattleBackFunc = true;
        host.home();
        if (o.getShowActiviPanel())
            host.home(openOceanBattleOverHub);
        else
            o.OpenPanel();
    };
    // A port no player holds is defended by its garrison, named after the
    // port fought for. The name of the team built last (the defender's) is
    // kept for the screens of the replay.
    cannon.side = [](const msg::TacticInfo& t, bool left) {
        namespace sides = ports::battlesides;
        auto side = sides::leftIsPlayer(t, left, sides::kindByLength(t.uid()), [&] {
            if (t.uid().size() >= 10) return t.name();
            const int port = ocean().BattleFightPortID;
            return scenekit::text("panel_AtlanticeBattlePanel_name", {AtlanticeBattleSystem::portName(port)});
        });
        ocean().defTeamName = side.name;
        return side;
    };
    ports::addBattleMode(std::move(cannon));
}

}  // namespace kh
