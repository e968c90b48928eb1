// The welfare window's monthly sign-in drawn with the placeholder art by the
// SDL2 backend (offscreen driver): four days taken, today's sign-in open,
// compared with the committed reference in data/. KH_UPDATE_REFERENCE=1
// rewrites it.

#include "app/ports/HomeEntryLookup.h"
#include "ScreenshotCompare.h"
#include "TestPaths.h"
#include "WelfareWorld.h"
#include "app/activities/screens/ActivityListScreens.h"
#include "app/activities/screens/ActivityPanel.h"
#include "app/models/PlayerOptData.h"

namespace kh::test {
namespace {

TEST(WelfareScreenshot, TheMonthlySignInWithTodayOpen) {
    std::string error;
    auto backend = hiddenWindow(error);
    if (!backend) GTEST_SKIP() << "no SDL2 window: " << error;
    WelfareWorld w(std::move(backend));
    w.text("panel_monthSignIn_day", "Day #0#");
    w.text("panel_monthSignIn_count", "Signed in #0# days this month");
    w.text("panel_monthSignIn_btn", "Sign in");
    w.text("panel_activity_title", "Events");
    w.text("panel_activity_page_monthsign", "Monthly sign-in");
    w.text("panel_activity_page_signin", "Daily sign-in");
    w.text("panel_activity_page_oil", "Free oil");
    w.text("panel_activity_claimed", "Claimed");
    ActivityHub::instance().setActivityPanelFlag(true);
    w.deliverText<msg::DseActivityData>("monthsigntake: 4 monthsign_cantake: 1");
    ASSERT_TRUE(ActivityPanel::isOpen());
    compareNextFrame(w.engine->director(), [&w] { w.frame(); }, (w.tmp.path() / "welfare_sign_in.png").string(),
                     std::string(kh::test::sourceDir()) + "/tests/app/activities/data/welfare_sign_in.png");
}

// The online gift screen while the next gift is an hour and a half away.
TEST(WelfareScreenshot, TheOnlineGiftCountingDown) {
    std::string error;
    auto backend = hiddenWindow(error);
    if (!backend) GTEST_SKIP() << "no SDL2 window: " << error;
    WelfareWorld w(std::move(backend));
    w.text("btn_zaixian", "Online gift");
    w.text("panel_zaixian_wait", "Next online gift in #0#");
    w.text("panel_activity_claim", "Claim");
    w.clockAt(50000);
    PlayerOptData::instance().setplayergiftid(2);
    PlayerOptData::instance().setplayerwealtime(50000 + 5400);
    ports::openHomeEntry("onlineGift");  // the home port's online-gift button
    ASSERT_TRUE(ZaiXianPanel::isOpen());
    compareNextFrame(w.engine->director(), [&w] { w.frame(); }, (w.tmp.path() / "online_gift.png").string(),
                     std::string(kh::test::sourceDir()) + "/tests/app/activities/data/online_gift.png");
}

}  // namespace
}  // namespace kh::test
