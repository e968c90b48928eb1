// The fleet screen, a ship's own screen, the shipyard, the training screen, the refit screen and the rune screen drawn with the placeholder art by the
// SDL2 backend (offscreen driver), filled from the devserver's standard world
// (its list answers delivered as the server sends them), and compared with
// the committed references in data/. KH_UPDATE_REFERENCE=1 rewrites them.

#include "app/ports/Fleet.h"
#include "app/ports/HomeEntryLookup.h"
#include "FleetWorld.h"
#include "ScreenshotCompare.h"
#include "GameServer.h"
#include "app/fleet/screens/DockPanel.h"
#include "app/fleet/screens/MarinePanel.h"
#include "app/fleet/screens/MarineShipPanel.h"
#include "app/fleet/screens/ShipScreens.h"
#include "app/fleet/screens/ShipyardPanel.h"
#include "app/fleet/GearModules.h"
#include "app/fleet/MilitarySystem.h"
#include "app/fleet/screens/FuWenPanel.h"
#include "app/fleet/screens/MilitaryPanel.h"
#include "app/fleet/screens/RefitPanel.h"
#include "TestPaths.h"

namespace kh::test {
namespace {

// Delivers the standard world's answers to these requests, in order.
void answer(FleetWorld& w, std::initializer_list<const char*> requests) {
    for (const char* request : requests)
        for (const auto& r : devserver::standardReplies(request))
            ASSERT_TRUE(w.deliverText(r.at("message").get<std::string>(), r.value("text", std::string()))) << request;
}


void shoot(FleetWorld& w, const std::string& name) {
    compareNextFrame(w.engine->director(), [&w] { w.frame(); }, (w.tmp.path() / (name + ".png")).string(),
                     std::string(kh::test::sourceDir()) + "/tests/app/fleet/data/" + name + ".png");
}

#define KH_FLEET_SHOT(w)                                                    \
    std::string shotError;                                                  \
    auto shotBackend = hiddenWindow(shotError);                               \
    if (!shotBackend) GTEST_SKIP() << "no SDL2 window: " << shotError;      \
    FleetWorld w(std::move(shotBackend))

TEST(FleetScreenshot, TheFleetScreenWithTheStandardWorldsFleet) {
    KH_FLEET_SHOT(w);
    w.setPlayer(12);
    MarineSystem::instance().SetMarineSystem_Open(true);
    answer(w, {"DceShipList", "DcePartsList", "DcePaperList", "DceGetTactic", "DceSoldierList"});
    ASSERT_TRUE(MarinePanel::isOpen());
    shoot(w, "fleet_screen");
}

// The flagship's own screen, opened from its fleet cell, in its upgrade view.
TEST(FleetScreenshot, TheStandardWorldsFlagshipOnItsOwnScreen) {
    KH_FLEET_SHOT(w);
    w.setPlayer(12);
    MarineSystem::instance().SetMarineSystem_Open(true);
    answer(w, {"DceShipList", "DcePartsList", "DcePaperList", "DceGetTactic", "DceSoldierList"});
    auto fleet = MarinePanel::panel();
    ASSERT_NE(fleet, nullptr);
    press(fleet, "positions/pos_1/btn_ship");
    auto ship = MarineShipPanel::panel();
    ASSERT_NE(ship, nullptr);
    ASSERT_EQ(ship->shipId, "s-1001");
    press(ship, "btn_red2");
    shoot(w, "ship_screen");
}

TEST(FleetScreenshot, TheShipyardWithTheStandardWorldsBlueprints) {
    KH_FLEET_SHOT(w);
    w.setPlayer(12);
    answer(w, {"DcePaperPieceList", "DcePaperChargeCount", "DcePaperChange mode=3"});
    ShipSystem::instance().SetShipSystem_Open(SHIPSYSTEM_SHIPYARD);
    answer(w, {"DcePaperList", "DceShipList"});
    ASSERT_TRUE(ShipyardPanel::isOpen());
    shoot(w, "shipyard");
}

// The rank screen of a player at the second rank, with the standard world's
// rank record (today's reward waits, no promotion yet).
TEST(FleetScreenshot, TheMilitaryRankScreenWithTheStandardWorldsRecord) {
    KH_FLEET_SHOT(w);
    w.setPlayer(40, "5000");
    PlayerOptData::instance().setMilitaryranktype(12);
    PlayerOptData::instance().setMilitaryrankhon(150);
    ports::openHomeEntry("militaryRank");  // the home port's rank area
    answer(w, {"DceMilitaryRankInfo"});
    ASSERT_TRUE(MilitaryPanel::isOpen());
    ASSERT_TRUE(MilitaryPanel::panel()->canReward);
    shoot(w, "military_rank");
}

// The flagship's training over the dock, with the offer that the standard
// world's answer to a training leaves.
TEST(FleetScreenshot, TheTrainingOfTheStandardWorldsFlagshipWithAnOffer) {
    KH_FLEET_SHOT(w);
    w.setPlayer(12);
    ShipSystem::instance().SetShipSystem_Open(SHIPSYSTEM_DOCK);
    answer(w, {"DceShipList", "DceSoldierList"});
    auto dock = DockPanel::panel();
    ASSERT_NE(dock, nullptr);
    dock->choose("s-1001");
    press(dock, "btn_train");
    auto train = TrainPanel::panel();
    ASSERT_NE(train, nullptr);
    ASSERT_EQ(train->shipId, "s-1001");
    answer(w, {"DceTrain shipid=s-1001"});
    ASSERT_TRUE(train->hasOffer());
    w.run(4);  // the result's toast has gone
    shoot(w, "train_screen");
}

TEST(FleetScreenshot, TheRefitScreenWithTheStandardWorldsRefittedShip) {
    KH_FLEET_SHOT(w);
    w.setPlayer(130);
    answer(w, {"DceShipList", "DceSoldierList"});
    ASSERT_NE(RefitPanel::open("s-1005"), nullptr);
    shoot(w, "refit_screen");
}

TEST(FleetScreenshot, TheRuneScreenOfTheStandardWorldsSecondShip) {
    KH_FLEET_SHOT(w);
    w.setPlayer(12);
    answer(w, {"DceShipList", "DceSoldierList"});
    ASSERT_NE(FuWenPanel::open("s-1002"), nullptr);
    shoot(w, "rune_screen");
}

}  // namespace
}  // namespace kh::test
