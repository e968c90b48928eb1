// The camp war's resource count over the war map, drawn with the placeholder
// art by the SDL2 backend (offscreen driver) from the devserver's starting
// war: the camps with their resources, shares and ports, the player's camp
// marked. KH_UPDATE_REFERENCE=1 rewrites the reference.

#include "CampWarTestWorld.h"
#include "ScreenshotCompare.h"
#include "TestPaths.h"
#include "app/models/PlayerOptData.h"
#include "app/mapwars/screens/CampResourcePanel.h"

namespace kh::test {
namespace {

TEST(CampResourceScreenshot, TheCountOfTheStartingWar) {
    std::string error;
    auto backend = hiddenWindow(error);
    if (!backend) GTEST_SKIP() << "no SDL2 window: " << error;
    CampWarWorld w(std::move(backend));
    w.enterStartingCampWar();
    ResourceCountPanel::ask();
    w.answer("DceCampBattleData", "", w.kStartingCampWarAt);
    ASSERT_TRUE(ResourceCountPanel::isOpen());
    for (int i = 0; i < 3; ++i) w.frame();
    compareNextFrame(w.engine->director(), [&w] { w.frame(); }, (w.tmp.path() / "camp_resource_count.png").string(),
                     std::string(kh::test::sourceDir()) + "/tests/app/mapwars/data/camp_resource_count.png");
}

}  // namespace
}  // namespace kh::test
