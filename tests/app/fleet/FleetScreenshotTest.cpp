// The fleet screen and the shipyard drawn with the placeholder art by the
// SDL2 backend (offscreen driver), filled from the devserver's standard world
// (its list answers delivered as the server sends them), and compared with
// the committed references in data/. KH_UPDATE_REFERENCE=1 rewrites them.

#include "FleetWorld.h"
#include "ScreenshotCompare.h"
#include "GameServer.h"
#include "engine/Sdl2Backend.h"
#include "app/ui/panel/fleet/MarinePanel.h"
#include "app/ui/panel/fleet/ShipyardPanel.h"
#include "app/game/controllers/GearModules.h"
#include "app/ui/panel/gear/RefitPanel.h"

namespace kh::test {
namespace {

// Delivers the standard world's answers to these requests, in order.
void answer(FleetWorld& w, std::initializer_list<const char*> requests) {
    const auto world = devserver::standardWorld();
    for (const char* request : requests)
        for (const auto& r : world.at("replies").at(request))
            ASSERT_TRUE(w.deliverText(r.at("message").get<std::string>(), r.value("text", std::string()))) << request;
}

std::unique_ptr<engine::Backend> offscreen(std::string& error) {
    engine::Sdl2Options opts;
    opts.hidden = true;
    opts.audio = false;
    return engine::Sdl2Backend::create(opts, error);
}

void shoot(FleetWorld& w, const std::string& name) {
    w.frame();
    const std::string shot = (w.tmp.path() / (name + ".png")).string();
    w.engine->director().requestScreenshot(shot);
    w.frame();
    ASSERT_TRUE(w.engine->director().lastScreenshotOk());
    compareWithReference(shot, std::string(KH_SOURCE_DIR) + "/tests/app/fleet/data/" + name + ".png");
}

#define KH_FLEET_SHOT(w)                                                    \
    std::string shotError;                                                  \
    auto shotBackend = offscreen(shotError);                                \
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

TEST(FleetScreenshot, TheShipyardWithTheStandardWorldsBlueprints) {
    KH_FLEET_SHOT(w);
    w.setPlayer(12);
    answer(w, {"DcePaperPieceList", "DcePaperChargeCount", "DcePaperChange"});
    ShipSystem::instance().SetShipSystem_Open(SHIPSYSTEM_SHIPYARD);
    answer(w, {"DcePaperList", "DceShipList"});
    ASSERT_TRUE(ShipyardPanel::isOpen());
    shoot(w, "shipyard");
}

TEST(FleetScreenshot, TheRefitScreenWithTheStandardWorldsRefittedShip) {
    KH_FLEET_SHOT(w);
    addGearModules(w.set);
    w.setPlayer(130);
    answer(w, {"DceShipList", "DceSoldierList"});
    ASSERT_NE(RefitPanel::open("s-1005"), nullptr);
    shoot(w, "refit_screen");
}

}  // namespace
}  // namespace kh::test
