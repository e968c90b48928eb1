// The ocean battle's port information over the map, drawn with the
// placeholder art by the SDL2 backend (offscreen driver): Port Royal held by
// the player, its garrison and fleets, two buildings, an upgrade under way
// and the automatic upgrade on. KH_UPDATE_REFERENCE=1 rewrites the reference.

#include "OceanWorld.h"
#include "ScreenshotCompare.h"
#include "TestPaths.h"

namespace kh::test {
namespace {

TEST(OceanPortInfoScreenshot, PortRoyalWithAnUpgradeUnderWay) {
    std::string error;
    auto backend = hiddenWindow(error);
    if (!backend) GTEST_SKIP() << "no SDL2 window: " << error;
    OceanWorld w(std::move(backend));
    const long long now = 1780000000;
    w.enterMap(now);
    w.deliverText("opcode: 13 players { uid: '" + kOceanUid + "' name: 'Commander' }"
                  " ports { portid: 1 owner: '" + kOceanUid + "' soldiernum: 600 fleetsnum: 2 fleetssoldiernum: 300"
                  " builds { buildtype: 1 level: 3 productrate: 40 } builds { buildtype: 2 level: 1 productrate: 10 }"
                  " buildtype: 2 buildupgradestarttime: " + std::to_string(now - 100) +
                  " buildupgradeduration: 400 autoupgradebuild: 1 }");
    auto p = AtlanticePortInFoPanel::open(1);
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(p->lines.size(), 7u);
    w.mapFrame();
    compareNextFrame(w.engine->director(), [&w] { w.mapFrame(); }, (w.tmp.path() / "ocean_port_info.png").string(),
                     std::string(kh::test::sourceDir()) + "/tests/app/mapwars/data/ocean_port_info.png");
}

}  // namespace
}  // namespace kh::test
