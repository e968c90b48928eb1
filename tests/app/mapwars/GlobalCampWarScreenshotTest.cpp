// The cross-server camp war's map with its head-up screen, drawn with the
// placeholder art by the SDL2 backend (offscreen driver) from the devserver's
// starting war, compared with the committed reference in data/.
// KH_UPDATE_REFERENCE=1 rewrites it.

#include "CampWarTestWorld.h"
#include "ScreenshotCompare.h"
#include "TestPaths.h"
#include "app/models/PlayerOptData.h"
#include "app/mapwars/GlobalCampBattleScene.h"
#include "app/mapwars/screens/GlobalCampPanels.h"

namespace kh::test {
namespace {

TEST(GlobalCampWarScreenshot, TheStartingWarSeenFromTheAssignedHomePort) {
    std::string error;
    auto backend = hiddenWindow(error);
    if (!backend) GTEST_SKIP() << "no SDL2 window: " << error;
    CampWarWorld w(std::move(backend));
    w.enterRunningCrossServerWar();
    if (HasFatalFailure()) return;
    GlobalCampBattleScene::moveToCurrentPosition(true);
    for (int i = 0; i < 3; ++i) w.frame();
    compareNextFrame(w.engine->director(), [&w] { w.frame(); }, (w.tmp.path() / "global_camp_war_map.png").string(),
                     std::string(kh::test::sourceDir()) + "/tests/app/mapwars/data/global_camp_war_map.png");
}

}  // namespace
}  // namespace kh::test
