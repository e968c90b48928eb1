// The loading frame's time-out and the scene's touch locks, in the client's
// production module order: a wait that nobody answers gives back the locks
// it took (those taken while it was up and those taken in the step that
// raised it), and only those.

#include <gtest/gtest.h>

#include "AppWorld.h"
#include "app/base/AppEnvironment.h"
#include "app/base/SceneSystem.h"
#include "app/shell/core/LoadingFrame.h"

using namespace kh;

namespace {

enum class When { StepBefore, EarlierStep, WhileUp };

// A client whose system clock moves with its frames, so the time-out comes.
struct TimedWorld {
    TimedWorld() {
        auto configure = world.options.configure;
        world.options.configure = [this, configure](AppEnvironment& env) {
            if (configure) configure(env);
            env.now = [this] { return static_cast<long long>(clock); };
        };
        world.boot();
    }
    void advance(double seconds) {
        for (double t = 0; t < seconds; t += 0.5) {
            clock += 0.5;
            world.advance(0.5);
        }
    }
    double clock = 1700000000;
    test::AppWorld world;
};

}  // namespace

TEST(WaitLock, ATimedOutWaitGivesBackTheTouchLocksItTook) {
    struct Case {
        const char* what;
        When when;
        const char* owner;
        bool freeAfterTimeout;
    } cases[] = {
        {"a screen locks, then sends in the same step", When::StepBefore, "ShipyardShipGet", true},
        {"a lock taken while the wait is up", When::WhileUp, "ShipyardShipGet", true},
        {"a lock of an earlier step is the screen's own", When::EarlierStep, "ShipyardShipGet", false},
        {"the curtain keeps its own watchdog", When::StepBefore, SceneSystem::kTransitionOwner, false},
    };
    for (const auto& c : cases) {
        TimedWorld world;
        auto& scenes = SceneSystem::instance();
        auto& frame = LoadingFrame::instance();
        ASSERT_TRUE(scenes.lockOwners().empty()) << c.what;
        if (c.when == When::StepBefore || c.when == When::EarlierStep) scenes.setAllTouchEnable(false, c.owner);
        if (c.when == When::EarlierStep) scenes.rendScene();
        frame.LoadingFrame_Show();
        if (c.when == When::WhileUp) scenes.setAllTouchEnable(false, c.owner);
        world.advance(LoadingFrame::kDefaultTimeout + 1.0);
        EXPECT_EQ(frame.shown(), LoadingFrame::Kind::None) << c.what;
        EXPECT_EQ(scenes.lockOwners().contains(c.owner), !c.freeAfterTimeout) << c.what;
        EXPECT_EQ(scenes.isLock, !c.freeAfterTimeout) << c.what;
    }
}

TEST(WaitLock, AnAnsweredWaitLeavesTheLockToItsHandler) {
    TimedWorld world;
    auto& scenes = SceneSystem::instance();
    auto& frame = LoadingFrame::instance();
    scenes.setAllTouchEnable(false, "ShipyardShipGet");
    frame.LoadingFrame_Show();
    frame.LoadingFrame_Hide();
    // A later wait that times out does not take back a lock the first one took.
    scenes.rendScene();
    frame.LoadingFrame_NoImg_Show();
    world.advance(LoadingFrame::kDefaultTimeout + 1.0);
    EXPECT_TRUE(scenes.lockOwners().contains("ShipyardShipGet"));
}
