// The road into and out of a battle through the client's real module order:
// whatever locked the touches to start a battle, the battle's curtain gives
// them back; leaving a battle for the home port opens the curtain as soon as
// the port is up (no watchdog wait), and the mode's own return is asked for.

#include <gtest/gtest.h>

#include <algorithm>

#include <google/protobuf/text_format.h>

#include "AppWorld.h"
#include "MessageIds.h"
#include "RecordedBattle.h"
#include "app/base/AppEnvironment.h"
#include "app/base/AppNeeds.h"
#include "app/base/SceneSystem.h"
#include "app/battle/BattleSystem.h"
#include "app/campaign/DramaEncounterSystem.h"
#include "app/campaign/GuardSystem.h"
#include "app/campaign/MainWorldSystem.h"
#include "app/campaign/OceanCruiseSystem.h"
#include "app/campaign/OffshoreExerciseSystem.h"
#include "app/campaign/screens/ActiveGamePanel.h"
#include "app/campaign/screens/ChallengeShipPanel.h"
#include "app/campaign/screens/FleetRaidScreens.h"
#include "app/campaign/screens/GuardScreens.h"
#include "app/campaign/screens/OceanCruiseScreens.h"
#include "app/campaign/screens/OffshoreExerciseScreens.h"
#include "app/campaign/screens/ZonghengScreens.h"
#include "app/connection/IODefines.h"
#include "app/connection/Transport.h"
#include "app/contests/ArenaSystem.h"
#include "app/contests/WorldBattleSystem.h"
#include "app/contests/screens/ArenaPanel.h"
#include "app/contests/screens/CrossServerScreens.h"
#include "app/contests/screens/PlunderScreens.h"
#include "app/fleet/screens/MarinePanel.h"
#include "app/mapwars/AtlanticeBattleSystem.h"
#include "app/models/PlayerOptData.h"
#include "app/ports/battle/BATTLE_ENTER.h"
#include "app/protocol/ProtocolMgr.h"
#include "app/services/EmailSystem.h"
#include "app/shell/managers/EventManager.h"
#include "platform/ModuleSet.h"
#include "world.pb.h"

using namespace kh;

namespace {

struct BattleRoad {
    BattleRoad() {
        world.settings(nlohmann::json{{"update", {{"platform", ""}}}});
        world.packageTables();
        world.boot();
        // The version reply, the updater's tick and the root scene: the login scene shows.
        world.advance(0.8);
        BattleSystem::instance().init();
        PlayerOptData::instance().setLevel(140);  // every mode is open
    }
    // The recorded battle's start reply, accepted, in the form of `type`.
    void accept(int type, const std::string& target = "") {
        msg::DseBattleStart start;
        ASSERT_TRUE(google::protobuf::TextFormat::ParseFromString(devserver::world::kRecordedBattleStart, &start));
        start.set_type(type);
        start.set_result(0);
        start.set_targetid(target);
        const msg::DseBattleStart* pkg = &start;
        dispatchGameEvent(EventDefines::BATTLE_ENTER{pkg});
    }
    // Opens the game connection (nothing listens on the address): the
    // requests queue on its transport, as the server would receive them.
    void connect() {
        AppNeeds::get().openConnection(ProtocolSlot::instance().pkgMap, "127.0.0.1", 9);
    }
    bool requested(int id) const {
        auto* transport = Transport::find();
        if (transport == nullptr) return false;
        const auto ids = transport->queuedIds();
        return std::find(ids.begin(), ids.end(), id) != ids.end();
    }

    // A server reply through the client's receive path: the registry's
    // shared object filled from `text` and handed to the reply's handler.
    template <class T>
    void reply(const std::string& text) {
        std::string why;
        ASSERT_TRUE(test::AppWorld::reply(T::descriptor(), text, &why)) << why;
    }

    test::AppWorld world;
};

}  // namespace

TEST(BattleRoad, EveryStartsLockEndsWithTheBattlesCurtain) {
    struct Case {
        const char* name;
        int type;
        std::function<void()> start;
    };
    const std::vector<Case> cases = {
        {"campaign stage", BattleSystem::BATTLE_TYPE_MAIN_PVE, [] { BattleSystem::instance().sendMainBattleStart(110103); }},
        {"elite stage", BattleSystem::BATTLE_TYPE_MAIN_SPECIAL, [] { BattleSystem::instance().sendMainSpecialBattleStart(1); }},
        {"arena fight again", BattleSystem::BATTLE_TYPE_ARENA,
         [] {
             msg::DseArenaData standing;  // the arena's standing as its reply leaves it: attempts left
             standing.set_remaincount(3);
             ArenaSystem::instance().onEnter(standing);
             BattleSystem::instance().battleType = BattleSystem::BATTLE_TYPE_ARENA;
             BattleSystem::instance().quickFight();
         }},
        {"pirate line again", GuardSystem::BATTLE_TYPE_GUARD,
         [] {
             GuardSystem::instance().setGuardEndId(1);
             PlayerOptData::instance().setOil(100000);
             GuardSystem::instance().ReEnterGuard();
         }},
    };
    for (const auto& c : cases) {
        BattleRoad road;
        auto& scenes = SceneSystem::instance();
        c.start();
        EXPECT_TRUE(scenes.isLock) << c.name << ": the request locks the touches";
        road.accept(c.type);
        road.world.advance(1.5);
        ASSERT_TRUE(scenes.currentScene) << c.name;
        EXPECT_EQ(scenes.currentScene->className(), "BattleScene") << c.name;
        EXPECT_FALSE(scenes.checkSceneIsLock()) << c.name;
        EXPECT_TRUE(scenes.lockOwners().empty()) << c.name << ": touches are back once the battle shows";
    }
}

TEST(BattleRoad, LeavingForTheHomePortOpensTheCurtainAndReturnsToTheMode) {
    struct Case {
        int type;
        bool hub;                        // the combat-mode hub is open beneath the mode
        std::function<bool()> shown;     // the mode's own screen or entry, where the return opens it at once
        std::vector<int> requests = {};  // what the return asks the server for (on a made connection)
    };
    const std::vector<Case> cases = {
        {BattleSystem::BATTLE_TYPE_PRESSURE, true, [] { return GuardPiratePanel::isOpen(); }},
        {BattleSystem::BATTLE_TYPE_TRANSPORT, true, [] { return GuardPiratePanel::isOpen(); }},
        // The oil field's screen armed for its reply; the stage tower's entry over the hub.
        {BattleSystem::BATTLE_TYPE_GUARD_OIL, true, [] { return GuardSystem::instance().getGuardOilPanelFlag(); }},
        {BattleSystem::BATTLE_TYPE_ZONGHENG, true, nullptr},
        // Straight into the mode's page, through the hub's gate.
        {BattleSystem::BATTLE_TYPE_OFFSHORE_EXERCISE, false, [] { return OffshoreExerciseSystem::instance().IfDirectEnter; }},
        {BattleSystem::BATTLE_TYPE_OCEAN_CRUISE, false, [] { return OceanCruiseSystem::instance().IfDirectEnter; }},
        {BattleSystem::BATTLE_TYPE_FLEET_RAID, true, nullptr},
        // The aircraft lists are asked for again.
        {BattleSystem::BATTLE_TYPE_PLANE_STAGE, true, nullptr, {ID_DceAirPlaneList}},
        {BattleSystem::BATTLE_TYPE_CHALLENGEARMADA, true, nullptr},
        {BattleSystem::BATTLE_TYPE_GOLDISLAND, false, nullptr},
    };
    for (const auto& c : cases) {
        BattleRoad road;
        auto& scenes = SceneSystem::instance();
        if (!c.requests.empty()) road.connect();
        BattleSystem::instance().battleType = c.type;
        BattleSystem::instance().existBattle();
        road.world.advance(1.5);
        ASSERT_TRUE(scenes.currentScene) << c.type;
        EXPECT_EQ(scenes.currentScene->className(), "BaseScene") << c.type;
        EXPECT_FALSE(scenes.checkSceneIsLock()) << c.type << ": the curtain is open without the watchdog";
        EXPECT_TRUE(scenes.lockOwners().empty()) << c.type;
        for (int id : c.requests) EXPECT_TRUE(road.requested(id)) << c.type << ": request " << id;
        if (c.hub) { EXPECT_TRUE(ActiveGamePanel::isOpen()) << c.type; }
        if (c.shown) { EXPECT_TRUE(c.shown()) << c.type; }
    }
}

// A replayed bout of the cross-server arena, and a stored report of it
// reviewed from the mail, go back to the arena's screen with the sub-screen
// the replay was opened from over it.
TEST(BattleRoad, LeavingACrossServerArenaReplayReopensItsSubScreen) {
    struct Case {
        const char* name;
        int type;
        int path;
        std::function<bool()> shown;
    };
    const auto ownFights = [] { return WorldBattlePanel::isOpen() && WorldBattleMyFightPanel::isOpen(); };
    const auto secondBracket = [] {
        return WorldBattlePanel::isOpen() && WorldBattleDuiZhenPanel::isOpen() && WorldBattleDuiZhenPanel::panel()->mode == 1;
    };
    const std::vector<Case> cases = {
        {"bout, own fights", BattleSystem::BATTLE_TYPE_WORLDBATTLE_REPLAY, 1, ownFights},
        {"bout, second bracket", BattleSystem::BATTLE_TYPE_WORLDBATTLE_REPLAY, 3, secondBracket},
        {"reviewed report, own fights", BattleSystem::BATTLE_TYPE_EMAIL_REPLAY, 1, ownFights},
        {"reviewed report, second bracket", BattleSystem::BATTLE_TYPE_EMAIL_REPLAY, 3, secondBracket},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BattleRoad road;
        WorldBattleSystem::instance().PanelType = 1;  // opened from the cross-server list
        WorldBattleSystem::instance().OpenPath = c.path;
        EmailSystem::instance().SetReviewType(7);
        BattleSystem::instance().battleType = c.type;
        BattleSystem::instance().existBattle();
        road.world.advance(1.5);
        ASSERT_TRUE(SceneSystem::instance().currentScene);
        EXPECT_EQ(SceneSystem::instance().currentScene->className(), "BaseScene");
        EXPECT_TRUE(c.shown());
    }
}

TEST(BattleRoad, AModesBattleClosesTheModesScreensAndTheHub) {
    struct Case {
        int type;
        std::string target;
        std::function<void()> open;
        std::function<bool()> isOpen;
    };
    const std::vector<Case> cases = {
        {4, "2", [] { GuardPiratePanel::open(1); }, [] { return GuardPiratePanel::isOpen(); }},
        {9, "", [] { GuardOilFieldPanel::open(); }, [] { return GuardOilFieldPanel::isOpen(); }},
        {16, "1", [] { GuardZonghengPanel::open(); }, [] { return GuardZonghengPanel::isOpen(); }},
        {42, "", [] { OffshoreExercisePanel::open(); }, [] { return OffshoreExercisePanel::isOpen(); }},
        {44, "", [] { OceanCruisePanel::open(); }, [] { return OceanCruisePanel::isOpen(); }},
        {44, "", [] { OceanIslandPanel::open(1); }, [] { return OceanIslandPanel::isOpen(); }},
        {46, "", [] { FleetRaidPanel::open(); }, [] { return FleetRaidPanel::isOpen(); }},
        // The raid reached from the refit screen over the fleet's screen.
        {46, "", [] {
             MarinePanel::open();
             FleetRaidPanel::open();
         },
         [] { return MarinePanel::isOpen() || FleetRaidPanel::isOpen(); }},
        {14, "", [] { ChallengeShipPanel::open(); }, [] { return ChallengeShipPanel::isOpen(); }},
        {3, "", [] { ArenaPanel::open(); }, [] { return ArenaPanel::isOpen(); }},
        {8, "", [] { PlunderPanel::open(); }, [] { return PlunderPanel::isOpen(); }},
    };
    for (const auto& c : cases) {
        BattleRoad road;
        ActiveGamePanel::open();
        c.open();
        ASSERT_TRUE(c.isOpen()) << c.type;
        road.accept(c.type, c.target);
        road.world.advance(1.5);
        EXPECT_FALSE(c.isOpen()) << c.type << ": the mode's screen stays over its battle";
        EXPECT_FALSE(ActiveGamePanel::isOpen()) << c.type;
        EXPECT_EQ(SceneSystem::instance().currentScene->className(), "BattleScene") << c.type;
    }
}

// The campaign's battles go back to a map the server's reply builds: the map
// opens the curtain itself as soon as it shows, so the touches are free again
// before the curtain's watchdog would have had to step in.
TEST(BattleRoad, LeavingACampaignBattleOpensTheCurtainOnceTheMapShows) {
    struct Case {
        const char* name;
        int type;
        const char* scene;
        std::function<void(BattleRoad&)> answer;  // the reply to the way back's request
    };
    const std::vector<Case> cases = {
        {"campaign stage", BattleSystem::BATTLE_TYPE_MAIN_PVE, "MainWorldCampaignScene",
         [](BattleRoad& r) {
             r.reply<msg::DseAllLastID>("stagelist: [110103] stagedatalist { stageID: 110101 star: 3 } "
                                        "stagedatalist { stageID: 110103 star: 3 } laststageid: 110103");
         }},
        {"elite stage", BattleSystem::BATTLE_TYPE_MAIN_SPECIAL, "MainWorldCampaignScene",
         [](BattleRoad& r) { r.reply<msg::DseStageList>("type: 2 stage { stageID: 100001 star: 3 }"); }},
        {"world campaign", BattleSystem::BATTLE_TYPE_WORLD_CAMPAIGN, "WorldCampaignScene",
         [](BattleRoad& r) { r.reply<msg::DseStageList>("type: 40 res: 0"); }},
    };
    for (const auto& c : cases) {
        BattleRoad road;
        MainWorldSystem::instance().init();  // the game's start-up, as for the battle
        auto& scenes = SceneSystem::instance();
        road.connect();
        BattleSystem::instance().battleType = c.type;
        BattleSystem::instance().existBattle();
        // The curtain closes and the way back asks the server for the map.
        road.world.advance(1.2);
        EXPECT_TRUE(road.requested(ID_DceStageList)) << c.name;
        c.answer(road);
        road.world.advance(1.5);
        ASSERT_TRUE(scenes.currentScene) << c.name;
        EXPECT_EQ(scenes.currentScene->className(), c.scene) << c.name;
        EXPECT_FALSE(scenes.checkSceneIsLock()) << c.name << ": the curtain waits for its watchdog";
        EXPECT_TRUE(scenes.lockOwners().empty()) << c.name;
    }
}

// The fight again of a result screen asks for the battle just fought: the
// plane stages name the mission, which the result screen does not pass.
TEST(BattleRoad, TheFightAgainOfAPlaneStageAsksForTheMissionJustFought) {
    BattleRoad road;
    road.connect();
    road.accept(BattleSystem::BATTLE_TYPE_PLANE_STAGE, "4603");
    road.world.advance(1.5);
    ASSERT_EQ(SceneSystem::instance().currentScene->className(), "BattleScene");
    auto registry = ProtocolSlot::instance().pkgMap;
    registry->GetPkg<msg::DceBattleStart>().Clear();
    BattleSystem::instance().quickFight();
    EXPECT_TRUE(road.requested(ID_DceBattleStart));
    const auto& asked = registry->GetPkg<msg::DceBattleStart>();
    EXPECT_EQ(asked.type(), BattleSystem::BATTLE_TYPE_PLANE_STAGE);
    EXPECT_EQ(asked.targetid(), "4603");
}

// The plot board names the other fleet by its plot row (fleets from 50000)
// and keeps that name and the fleet's power.
TEST(BattleRoad, ThePlotFleetIsNamedByItsPlotRow) {
    msg::DseBattleStart recorded;
    ASSERT_TRUE(google::protobuf::TextFormat::ParseFromString(devserver::world::kRecordedBattleStart, &recorded));
    BattleRoad road;
    IODefines::instance().uid = recorded.atktac().uid();  // the recorded attacker is the player
    auto def = recorded.deftac();
    def.set_uid("50003");
    def.set_power(4321);
    BattleSystem::instance().initPoltBattleInit(recorded.atktac(), def, 3, {});
    ASSERT_TRUE(BattleSystem::instance().enemy);
    // The shipped name of plot fleet 3.
    EXPECT_EQ(BattleSystem::instance().enemy->name, "Midway Guard");
    EXPECT_EQ(DramaEncounterSystem::instance().getValue(), std::make_pair(std::string("Midway Guard"), 4321));
}

// A port battle of the ocean battle: a port no player holds is defended by
// its garrison, named after the port fought for; a player's fleet keeps its
// name. The defender's name, built last, stays with the ocean battle.
TEST(BattleRoad, APortBattlesDefenderIsNamedAfterThePortOrItsPlayer) {
    msg::DseBattleStart recorded;
    ASSERT_TRUE(google::protobuf::TextFormat::ParseFromString(devserver::world::kRecordedBattleStart, &recorded));
    struct Case {
        const char* uid;
        const char* name;
        const char* shown;
    };
    for (const Case c : {Case{"7", "fleet 7", "Tortuga defender"},
                         Case{"u000123456789", "Ironbeard", "Ironbeard"}}) {
        SCOPED_TRACE(c.uid);
        BattleRoad road;
        auto* ocean = AtlanticeBattleSystem::find();
        ASSERT_NE(ocean, nullptr);
        ocean->BattleFightPortID = 2;  // the port of the battle the map started
        auto def = recorded.deftac();
        def.set_uid(c.uid);
        def.set_name(c.name);
        BattleSystem::instance().initCannonBattleInit(recorded.atktac(), def, 0);
        ASSERT_TRUE(BattleSystem::instance().enemy);
        EXPECT_EQ(BattleSystem::instance().enemy->name, c.shown);
        EXPECT_EQ(ocean->defTeamName, c.shown);
    }
}
