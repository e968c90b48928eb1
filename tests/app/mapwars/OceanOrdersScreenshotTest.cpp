// The ocean battle's gathering screen over the map and the fleet screen,
// drawn with the placeholder art by the SDL2 backend (offscreen driver): the
// player's ports around Port Royal, Tortuga picked, a port with no soldiers
// and one with no route for them. KH_UPDATE_REFERENCE=1 rewrites the reference.

#include "OceanWorld.h"
#include "ScreenshotCompare.h"
#include "TestPaths.h"
#include "app/mapwars/screens/OceanFleetPanels.h"

namespace kh::test {
namespace {

TEST(OceanOrdersScreenshot, TheGatheringWithTortugaPicked) {
    std::string error;
    auto backend = hiddenWindow(error);
    if (!backend) GTEST_SKIP() << "no SDL2 window: " << error;
    OceanWorld w(std::move(backend));
    const long long now = 1780000000;
    w.enterMap(now);
    // Barbados (7) is the player's but empty; Veracruz (6) lies behind Havana and the rivals' sea.
    w.deliverText("opcode: 13 players { uid: '" + kOceanUid + "' name: 'Commander' } players { uid: '2000000001' }"
                  " ports { portid: 1 owner: '" + kOceanUid + "' soldiernum: 600 }"
                  " ports { portid: 2 owner: '" + kOceanUid + "' soldiernum: 300 }"
                  " ports { portid: 4 owner: 'npc4' soldiernum: 400 }"
                  " ports { portid: 7 owner: '" + kOceanUid + "' soldiernum: 0 }"
                  " ports { portid: 5 owner: '2000000001' soldiernum: 350 }"
                  " ports { portid: 6 owner: '" + kOceanUid + "' soldiernum: 80 }");
    w.deliverText("opcode: 7 fleets { fleetid: 1 portid: 1 ships { id: '11' soldiernum: 50 } }");
    AtlanticeJianDuiPanel::open(1);
    auto jj = AtlanticeJiJiePanel::open(1);
    ASSERT_NE(jj, nullptr);
    ASSERT_TRUE(jj->press(1, 1));  // Tortuga
    ASSERT_EQ(jj->picked, std::set<int>{2});
    w.mapFrame();
    compareNextFrame(w.engine->director(), [&w] { w.mapFrame(); }, (w.tmp.path() / "ocean_gathering.png").string(),
                     std::string(kh::test::sourceDir()) + "/tests/app/mapwars/data/ocean_gathering.png");
}

}  // namespace
}  // namespace kh::test
