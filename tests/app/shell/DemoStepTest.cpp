// The first-start steps of a new commander in the client's production module
// order: until the scripted first battle exists, the title video (on a phone)
// or nothing (on the desktop) leads into the home port, with the main tick
// started and the loading frame down.

#include <gtest/gtest.h>

#include "AppWorld.h"
#include "app/game/core/LoadingFrame.h"
#include "app/game/events/EventDefines.h"
#include "app/game/managers/EventManager.h"
#include "app/home/DemoSystem.h"
#include "app/home/MainSystem.h"

using namespace kh;

TEST(DemoStep, TheTitleVideoOrItsAbsenceLeadsANewCommanderIntoTheHomePort) {
    struct Case {
        const char* what;
        TargetPlatform platform;
        bool video;
    } cases[] = {
        {"desktop: no video", TargetPlatform::Linux, false},
        {"phone: the title video, then its end", TargetPlatform::Android, true},
    };
    for (const auto& c : cases) {
        test::AppWorld world;
        world.options.platform = c.platform;
        world.boot();
        auto& demo = DemoSystem::instance();
        std::vector<std::string> played;
        demo.playVideo = [&](const std::string& file) { played.push_back(file); };
        int entered = 0;
        auto l = makeListener([&](const EventData&) { ++entered; });
        EventManager::instance().addEventListener(EventDefines::BASE_ENTER, l);
        LoadingFrame::instance().LoadingFrame_Show();

        EventManager::instance().dispatchGameEvent(EventDefines::DEMO_STEP, DemoSystem::DEMO_VIDEO);
        EXPECT_EQ(LoadingFrame::instance().shown(), LoadingFrame::Kind::None) << c.what;
        EXPECT_EQ(played, c.video ? std::vector<std::string>{DemoSystem::kTitleVideo} : std::vector<std::string>{})
            << c.what;
        if (c.video) {
            EXPECT_EQ(entered, 0) << c.what << ": the video plays first";
            demo.movieCallBack();
        }
        EXPECT_EQ(entered, 1) << c.what;
        EXPECT_TRUE(MainSystem::instance().started()) << c.what;
    }
}
