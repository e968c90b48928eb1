// The medal fitting screen of the standard world's flagship drawn with the
// placeholder art by the SDL2 backend (offscreen driver), filled from the
// devserver's answers to the fleet and medal lists, and compared with the
// committed reference data/decoration_change.png. KH_UPDATE_REFERENCE=1
// rewrites it.

#include "GameServer.h"
#include "GearFleetWorld.h"
#include "ScreenshotCompare.h"
#include "app/fleet/screens/MarinePanel.h"
#include "app/fleet/screens/DecorationChangePanel.h"
#include "TestPaths.h"

namespace kh::test {
namespace {

TEST(MedalFitScreenshot, TheFittingOfTheStandardWorldsFlagship) {
    std::string error;
    auto backend = hiddenWindow(error);
    if (!backend) GTEST_SKIP() << "no SDL2 window: " << error;
    GearFleetWorld w(std::move(backend));
    w.setPlayer(60);  // four of the eight slots open
    for (const char* request : {"DceShipList", "DceSoldierList", "DceSoulList"})
        for (const auto& r : devserver::standardReplies(request))
            ASSERT_TRUE(w.deliverText(r.at("message").get<std::string>(), r.value("text", std::string()))) << request;
    MarinePanel::openMedals(1);
    ASSERT_TRUE(DecorationChangePanel::isOpen());
    compareNextFrame(w.engine->director(), [&w] { w.frame(); }, (w.tmp.path() / "decoration_change.png").string(),
                     std::string(kh::test::sourceDir()) + "/tests/app/fleet/data/decoration_change.png");
}

}  // namespace
}  // namespace kh::test
