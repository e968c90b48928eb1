// The quit dialog of the back key: its clock to the server's day end, its
// per-second refresh and its cancel; on the UC channel the SDK's own exit.
#include <gtest/gtest.h>

#include "EnglishText.h"
#include "SceneWorld.h"
#include "TickRowRun.h"
#include "app/home/MainScene.h"
#include "app/home/screens/ExitGamePanel.h"
#include "app/models/ServerClock.h"
#include "app/shell/core/Alerts.h"
#include "app/shell/core/Channels.h"
#include "app/shell/core/StartupGlobals.h"
#include "engine/Director.h"
#include "platform/NativeBridge.h"
#include "engine/Label.h"

namespace kh::test {
namespace {

TEST(ExitGamePanel, TheClockCountsToMidnightOfTheServersZone) {
    struct Case {
        long long now;
        int zone;
        long long left;
    };
    const std::vector<Case> cases = {
        {0, 0, 86400},              // midnight itself: a whole day
        {86399, 0, 1},              // one second before midnight
        {3600, 8, 54000},           // 09:00 eight hours east
        {0, -5, 18000},             // 19:00 of the day before, five hours west
        {1700000000, 0, 86400 - 1700000000 % 86400},
    };
    for (const auto& c : cases) EXPECT_EQ(ExitGamePanel::secondsToDayEnd(c.now, c.zone), c.left) << c.now << " " << c.zone;
}

// The dialog as the player meets it: opened by the back key with the
// server eight hours east of UTC (and the device on UTC), it reads the time
// to the server's midnight, fits the screen, and its cancel is a real touch.
TEST(ExitGamePanel, TheBackKeysDialogCountsToTheServersMidnightAndFitsTheScreen) {
    SceneWorld w;
    w.setPlayer(30);
    w.models.clock.setDeviceOffset(ServerClock::fixedOffset(0));
    w.models.clock.setTimeZone(8);
    w.models.clock.setServerTime(1700000000);  // 22:13:20 UTC, 06:13:20 on the server
    ASSERT_TRUE(runTickRow("ExitGamePanel.refreshTime"));
    EXPECT_FALSE(ExitGamePanel::isOpen()) << "a closed dialog stays closed";
    MainScene::onGameExit();
    auto p = ExitGamePanel::panel();
    ASSERT_NE(p, nullptr);
    auto* label = dynamic_cast<engine::Label*>(p->layout->findPath("item_1/text_time").get());
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "17:46:40");
    EXPECT_FALSE(p->layout->findPath("item_2")->isVisible()) << "one clock only";
    w.models.clock.addServerTime();
    ASSERT_TRUE(runTickRow("ExitGamePanel.refreshTime"));
    EXPECT_EQ(label->getString(), "17:46:39");

    const engine::Size screen = w.engine->director().getVisibleSize();
    for (const char* path : {"background", "btn_ok/btn_red", "btn_cancel/btn_blue"}) {
        const engine::Rect r = p->layout->findPath(path)->getCascadeBoundingBox();
        EXPECT_GE(r.getMinY(), 0) << path;
        EXPECT_LE(r.getMaxY(), screen.height) << path;
        EXPECT_GE(r.getMinX(), 0) << path;
        EXPECT_LE(r.getMaxX(), screen.width) << path;
    }
    const engine::Rect cancel = p->layout->findPath("btn_cancel/btn_blue")->getCascadeBoundingBox();
    w.tap({cancel.getMidX(), cancel.getMidY()});
    w.frame();
    EXPECT_FALSE(ExitGamePanel::isOpen());
}

// The back key on the UC channel opens the SDK's own exit dialog, whose
// answer ends the game; without the SDK the player is still offered to quit.
TEST(ExitGamePanel, OnTheUcChannelTheBackKeyLeavesThroughTheSdkOrAsks) {
    for (const bool sdk : {true, false}) {
        SCOPED_TRACE(sdk ? "with the SDK" : "without it");
        SceneWorld w;
        w.loadTexts();
        w.setPlayer(30);
        auto& bridge = w.set.add<platform::NativeBridge>();
        StartupGlobals::instance().LOGIN_CHANNEL = Channels::UC_SERVER;
        if (sdk)
            bridge.script(platform::NativeSide::Android, "com/morrowdale/games/keelhaven/UCHelper", "ucSdkExit",
                          {{true, nullptr, ""}, std::string("any")});
        MainScene::onGameExit();
        EXPECT_FALSE(ExitGamePanel::isOpen()) << "the channel's exit, not the game's quit dialog";
        ASSERT_FALSE(bridge.calls().empty());
        EXPECT_EQ(bridge.calls().back().method, "ucSdkExit");
        if (!sdk) {
            EXPECT_FALSE(w.engine->director().isEnded());
            ASSERT_TRUE(Alerts::instance().dialogOpen());
            EXPECT_EQ(Alerts::instance().openRequest()->text, kh::test::english("system_alert_gameExit"));
            Alerts::instance().pressOk();
        }
        EXPECT_TRUE(w.engine->director().isEnded()) << "the director's loop ends: the client quits";
    }
}

}  // namespace
}  // namespace kh::test
