/*
 * Checks the rules of timed callbacks by running engine frames and counting calls. Tests register
 * lambdas that raise local counters, move time on with advance (seconds) or frame (one step), then
 * compare the counts. The lambdas refer to those locals, so no frame may run them once the locals
 * are gone.
 */
#include "engine/Scheduler.h"

#include <vector>

#include "EngineFixture.h"
#include "engine/Node.h"

namespace kh::engine::test {
namespace {

using SchedulerTest = EngineTest;

TEST_F(SchedulerTest, IntervalsLongerThanAFrameKeepTheirRemainderAndDoNotDrift) {
    int calls = 0;
    engine->scheduler().schedule([&](float) { ++calls; }, 1.0f);
    advance(10.0);  // 300 frames of 1/30 s
    EXPECT_EQ(calls, 10);
}

TEST_F(SchedulerTest, CatchUpRule) {
    struct Case {
        float interval;
        float frame;
        int frames;
        int expected;
    };
    // An interval of 0.01 s fits three times in a 1/30 s frame, as 1 s does in a 3 s frame, yet
    // the first expects one call per frame and the second three, so that ratio alone does not
    // decide the catching up.
    const Case cases[] = {
        {0.01f, 1.0f / 30, 30, 30},   // shorter than a frame: once per frame
        {0.016f, 1.0f / 30, 10, 10},
        {0.1f, 1.0f / 30, 30, 10},    // three frames per call
        {1.0f, 3.0f, 1, 3},           // a 3 s stall: three calls at once
        {1.0f, 20.0f, 1, Scheduler::kMaxCatchUp},  // a long stall: bounded
    };
    for (const auto& c : cases) {
        int calls = 0;
        auto h = engine->scheduler().schedule([&](float) { ++calls; }, c.interval);
        for (int i = 0; i < c.frames; ++i) frame(c.frame);
        // Ends this timer before the next case, as its lambda refers to a counter local to this
        // pass.
        engine->scheduler().unschedule(h);
        EXPECT_EQ(calls, c.expected) << "interval " << c.interval << " frame " << c.frame;
    }
}

TEST_F(SchedulerTest, OnceAndPerFrameCallbacks) {
    std::vector<float> deltas;
    int once = 0;
    engine->scheduler().scheduleUpdate([&](float dt) { deltas.push_back(dt); });
    // A repeating 0.5 s timer would come due twice in the second that follows.
    engine->scheduler().scheduleOnce([&](float) { ++once; }, 0.5f);
    advance(1.0);
    EXPECT_EQ(once, 1);
    ASSERT_EQ(deltas.size(), 30u);
    EXPECT_FLOAT_EQ(deltas[0], 1.0f / 30);
}

TEST_F(SchedulerTest, CallbacksMayUnscheduleThemselvesAndOthersDuringATick) {
    Scheduler& s = engine->scheduler();
    int a = 0, b = 0, late = 0;
    Scheduler::Handle ha = 0, hb = 0;
    ha = s.scheduleUpdate([&](float) {
        ++a;
        s.unschedule(ha);
        s.unschedule(hb);
        s.scheduleUpdate([&](float) { ++late; });
    });
    hb = s.scheduleUpdate([&](float) { ++b; });
    frame();
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 0);     // unscheduled before its turn in the same tick
    EXPECT_EQ(late, 0);  // scheduled during the tick: runs from the next frame
    frame();
    EXPECT_EQ(a, 1);
    EXPECT_EQ(late, 1);
}

TEST_F(SchedulerTest, NodeTimersPauseOffStageAndStopWithCleanup) {
    auto n = Node::create();
    int calls = 0;
    n->schedule([&](float) { ++calls; }, 0.1f);
    advance(0.5);
    EXPECT_EQ(calls, 0);  // not in the running scene
    scene->addChild(n);
    advance(0.5);
    EXPECT_EQ(calls, 5);
    n->removeFromParent();  // with cleanup
    scene->addChild(n);
    advance(0.5);
    // Adding the node again does not revive its timer; otherwise five more calls would make this
    // 10.
    EXPECT_EQ(calls, 5);
}

TEST_F(SchedulerTest, AFailingCallbackDoesNotStopTheOthers) {
    int ok = 0;
    engine->scheduler().scheduleUpdate([](float) { throw std::runtime_error("boom"); });
    engine->scheduler().scheduleUpdate([&](float) { ++ok; });
    frame();
    frame();
    EXPECT_EQ(ok, 2);
}

}  // namespace
}  // namespace kh::engine::test
