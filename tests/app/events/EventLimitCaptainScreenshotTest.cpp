// The limited captains' ten-recruitment result drawn with the placeholder art
// by the SDL2 backend (offscreen driver): ten captains in draw order, the
// first three had already (their pieces), the score; compared with the
// committed reference in data/. KH_UPDATE_REFERENCE=1 rewrites it.

#include "EventGiftWorld.h"
#include "ScreenshotCompare.h"
#include "TestPaths.h"
#include "app/events/screens/LimitCaptainScreens.h"
#include "lottery.pb.h"

namespace kh::test {
namespace {

TEST(EventLimitCaptainScreenshot, TheTenRecruitmentResult) {
    std::string error;
    auto backend = hiddenWindow(error);
    if (!backend) GTEST_SKIP() << "no SDL2 window: " << error;
    EventGiftWorld w(std::move(backend));
    w.shippedTexts({"panel_limit_captain_", "panel_event_draw_ok"});
    std::string reply = "mode: 3 res: 0 score: 100";
    for (int i = 0; i < 10; ++i) {
        reply += " captainlist: " + std::to_string(101 + i);
        reply += std::string(" ishave: ") + (i < 3 ? "true" : "false");
        reply += " captainpiecelist: " + std::to_string(i < 3 ? 10 : 0);
    }
    w.deliverText<msg::DseLimitCaptain>(reply);
    ASSERT_TRUE(LimitCaptainGetTenPanel::isOpen());
    compareNextFrame(w.engine->director(), [&w] { w.frame(); }, (w.tmp.path() / "limit_captain_ten.png").string(),
                     std::string(kh::test::sourceDir()) + "/tests/app/events/data/limit_captain_ten.png");
}

}  // namespace
}  // namespace kh::test
