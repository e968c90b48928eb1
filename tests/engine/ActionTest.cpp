/*
 * Runs actions on nodes in the fixture's scene and checks node properties, callback order and the
 * number of actions left after set amounts of simulated time. Nothing waits for real time:
 * runAction registers an action, and advance or frame moves it on, so each expected value follows
 * from the seconds advanced so far. The easing curves are also checked as bare functions, and one
 * of those values returns in an eased move. Callbacks write to locals captured by reference, so a
 * test must finish stepping while those locals live.
 */
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/ActionManager.h"
#include "engine/Animation.h"
#include "engine/CompositeActions.h"
#include "engine/EaseActions.h"
#include "engine/InstantActions.h"
#include "engine/IntervalActions.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"

namespace kh::engine::test {
namespace {

using ActionTest = EngineTest;

TEST_F(ActionTest, IntervalActionsFollowTheManualClock) {
    auto n = Node::create();
    scene->addChild(n);
    n->runAction(MoveTo::create(1.0f, {300, 0}));
    n->runAction(ScaleTo::create(2.0f, 3.0f, 5.0f));
    // A quarter of the two-second scale has passed: x goes 1 + (3 - 1) * 0.25 = 1.5 and y goes 1 +
    // (5 - 1) * 0.25 = 2. The move is half done, 300 * 0.5 = 150.
    advance(0.5);
    EXPECT_NEAR(n->getPositionX(), 150, 0.01);
    EXPECT_NEAR(n->getScaleX(), 1.5, 0.01);
    EXPECT_NEAR(n->getScaleY(), 2.0, 0.01);
    // The total is now 2.0 s, exactly the length of the longer action. Both must land on their
    // targets and leave the node's list by themselves.
    advance(1.5);
    EXPECT_NEAR(n->getPositionX(), 300, 1e-4);
    EXPECT_NEAR(n->getScaleY(), 5.0, 1e-4);
    EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, SequenceSpawnAndCallFuncTiming) {
    auto n = Node::create();
    scene->addChild(n);
    std::vector<std::string> log;
    // Timeline: the delay ends at 1.5 s and the first callback runs there. The spawn starts at 1.5
    // s, its move ends at 2.0 s and its fade at 2.5 s. A spawn lasts as long as its longest
    // member, so "end" waits for the fade.
    n->runAction(Sequence::create({
        DelayTime::create(1.5f),
        CallFunc::create([&] { log.push_back("after delay"); }),
        Spawn::create({MoveBy::create(0.5f, {10, 0}), FadeOut::create(1.0f)}),
        CallFunc::create([&] { log.push_back("end"); }),
    }));
    advance(1.4);
    EXPECT_TRUE(log.empty());
    advance(0.2);
    EXPECT_EQ(log, std::vector<std::string>{"after delay"});
    // At 2.0 s the move is complete while the fade is half way, which shows that the two run side
    // by side and not in turn.
    advance(0.4);
    EXPECT_NEAR(n->getPositionX(), 10, 1e-4);
    EXPECT_GT(n->getOpacity(), 0);
    advance(0.6);
    EXPECT_EQ(n->getOpacity(), 0);
    EXPECT_EQ(log.back(), "end");
}

TEST_F(ActionTest, OneLargeDeltaCompletesEverySubActionInOrder) {
    auto n = Node::create();
    scene->addChild(n);
    std::vector<int> order;
    n->runAction(Sequence::create({CallFunc::create([&] { order.push_back(1); }), DelayTime::create(1),
                                   CallFunc::create([&] { order.push_back(2); }), MoveTo::create(1, {5, 5}),
                                   CallFunc::create([&] { order.push_back(3); })}));
    // A single step of ten seconds over a sequence of two. The time left when one part ends must
    // pass on to the next within the same step, or the later callbacks would still be waiting.
    frame(10.0f);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(n->getPosition(), Vec2(5, 5));
}

TEST_F(ActionTest, RepeatAndRepeatForever) {
    auto n = Node::create();
    scene->addChild(n);
    int calls = 0, forever = 0;
    n->runAction(Repeat::create(Sequence::create({DelayTime::create(0.5f), CallFunc::create([&] { ++calls; })}), 3));
    n->runAction(RepeatForever::create(
        Sequence::create({DelayTime::create(1.0f), CallFunc::create([&] { ++forever; })})));
    // Three rounds of 0.5 s finish after 1.5 s. The tenth endless round ends right at the 10 s
    // mark, so time lost between rounds would leave the count at 9.
    advance(10.0);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(forever, 10);
    // The finished Repeat has gone from the list; the endless action is the one that remains.
    EXPECT_EQ(n->getNumberOfRunningActions(), 1u);
}

TEST_F(ActionTest, StoppedOrRemovedNodesNeverFireTheirPendingDelays) {
    auto a = Node::create();
    auto b = Node::create();
    scene->addChild(a);
    scene->addChild(b);
    int fired = 0;
    // Builds a new sequence on each call, so the two nodes do not share one action and its
    // progress.
    auto delayed = [&] { return Sequence::create({DelayTime::create(1), CallFunc::create([&] { ++fired; })}); };
    Action* running = a->runAction(delayed());
    b->runAction(delayed());
    // Half way through the one-second delay, so both callbacks are still pending when the nodes
    // are stopped and removed.
    advance(0.5);
    a->stopAction(running);
    // The local b still holds the node, so a count of zero means that removal stopped the action,
    // not that the node was destroyed.
    b->removeFromParent();
    advance(2.0);
    EXPECT_EQ(fired, 0);
}

TEST_F(ActionTest, RemoveSelfShowHideAndStopAll) {
    auto n = Node::create();
    scene->addChild(n);
    // RemoveSelf ends the sequence it belongs to: cleaning up the node drops its actions, so the
    // step behind it must not run even though no time separates the two.
    n->runAction(Sequence::create({Hide::create(), DelayTime::create(0.5f), Show::create(), RemoveSelf::create(),
                                   CallFunc::create([] { FAIL() << "ran after RemoveSelf cleaned the node up"; })}));
    frame();
    EXPECT_FALSE(n->isVisible());
    advance(1.0);
    // The local n keeps the removed node alive, so its state can still be read. Visible again
    // means that Show ran before the removal.
    EXPECT_TRUE(n->isVisible());
    EXPECT_EQ(n->getParent(), nullptr);
    EXPECT_EQ(engine->actions().count(), 0u);
}

TEST_F(ActionTest, RotateTintAndFade) {
    auto n = Node::create();
    scene->addChild(n);
    // Set before RotateTo is run, because the turn starts from the node's current angle: 350 to 10
    // is +20 across zero, not -340.
    n->setRotation(350);
    n->runAction(RotateTo::create(1, 10));  // the short way: +20 degrees
    n->runAction(TintTo::create(1, {0, 100, 200}));
    n->setOpacity(0);
    n->runAction(FadeIn::create(1));
    advance(0.5);
    EXPECT_NEAR(n->getRotation(), 360 - 10 + 10, 0.01);  // 350 + 10
    // Half way from the default white, rounded to nearest: 255 to 0 gives 127.5, so 128; 255 to
    // 100 gives 177.5, so 178; 255 to 200 gives 227.5, so 228.
    EXPECT_EQ(n->getColor(), (Color3B{128, 178, 228}));
    advance(0.5);
    // The angle may end as 370 or as 10, both the same direction, so it is compared modulo a full
    // turn.
    EXPECT_NEAR(std::fmod(n->getRotation(), 360.0f), 10, 0.01);
    EXPECT_EQ(n->getOpacity(), 255);
}

TEST(EaseCurves, ValuesAtAFewPoints) {
    struct Case {
        const char* name;
        float t;
        float expected;
        float value;
    };
    // The expected numbers can be worked by hand. backOut at 0.5 with the usual 1.70158 is 1 -
    // 2.70158 * 0.125 + 1.70158 * 0.25 = 1.0876975. elasticOut with period 0.3 swings around 1 by
    // 2^(-10t): at 0.15 the sine is 1, giving 1 + 0.35355, and at 0.3 it is -1, giving 1 - 0.125.
    // The rate curves are 0.5 squared and the square root of 0.25.
    const Case cases[] = {
        {"backOut 0", 0, 0, ease::backOut(0)},
        {"backOut 1", 1, 1, ease::backOut(1)},
        {"backOut 0.5", 0.5f, 1.0876975f, ease::backOut(0.5f)},  // overshoots
        {"elasticOut 0", 0, 0, ease::elasticOut(0, 0.3f)},
        {"elasticOut 1", 1, 1, ease::elasticOut(1, 0.3f)},
        {"elasticOut 0.3", 0.3f, 0.875f, ease::elasticOut(0.3f, 0.3f)},  // swings back below
        {"elasticOut 0.15", 0.15f, 1.0f + 0.35355f, ease::elasticOut(0.15f, 0.3f)},
        {"in 0.5 rate 2", 0.5f, 0.25f, ease::in(0.5f, 2)},
        {"out 0.25 rate 2", 0.25f, 0.5f, ease::out(0.25f, 2)},
    };
    for (const auto& c : cases) EXPECT_NEAR(c.value, c.expected, 1e-4) << c.name;
}

TEST_F(ActionTest, EasedMoveOvershootsAndSettles) {
    auto n = Node::create();
    scene->addChild(n);
    n->runAction(EaseBackOut::create(MoveTo::create(1.0f, {100, 0})));
    advance(0.5);
    // The backOut value at 0.5 applied to the distance: 100 * 1.0877 = 108.77, past the target
    // before it settles back.
    EXPECT_NEAR(n->getPositionX(), 108.77, 0.05);
    advance(0.5);
    EXPECT_NEAR(n->getPositionX(), 100, 1e-3);
}

// Both moves drive one node's position at once, so each has to add its own share to where the node
// is. Writing a remembered start plus its progress would wipe out the other's movement.
TEST_F(ActionTest, ConcurrentMovesAddUp) {
    auto n = Node::create();
    scene->addChild(n);
    n->runAction(MoveBy::create(1, {100, 0}));
    n->runAction(MoveBy::create(1, {0, 50}));
    advance(1.0);
    EXPECT_NEAR(n->getPositionX(), 100, 1e-3);
    EXPECT_NEAR(n->getPositionY(), 50, 1e-3);
}

TEST_F(ActionTest, FrameAnimationShowsOneFramePerDelay) {
    std::vector<std::string> names;
    // A 40 x 10 strip cut into four 10 x 10 frames. It gets no backend handle, since the test
    // compares frame names and not pixels.
    auto tex = std::make_shared<Texture>("t.png", Size{40, 10}, nullptr);
    for (int i = 0; i < 4; ++i) {
        auto f = std::make_shared<SpriteFrame>();
        f->texture = tex;
        f->rect = {static_cast<float>(i * 10), 0, 10, 10};
        f->originalSize = {10, 10};
        names.push_back("f" + std::to_string(i) + ".png");
        // Registration comes before the animation is built, because createWithFrameNames finds its
        // frames by these keys.
        engine->frames().addSpriteFrame(f, names.back());
    }
    auto anim = Animation::createWithFrameNames(names, 1.2f / 12 * 3);  // 0.3 s per frame
    ASSERT_NE(anim, nullptr);
    EXPECT_NEAR(anim->duration(), 1.2, 1e-5);
    auto sprite = Sprite::createWithSpriteFrame(anim->frames[0]);
    scene->addChild(sprite);
    sprite->runAction(RepeatForever::create(Animate::create(anim)));
    // 0.35 s lies in the second 0.3 s slot, so f1 shows. After 1.2 s more, one whole loop, the
    // total of 1.55 s falls in the same slot again.
    advance(0.35);
    EXPECT_EQ(sprite->getSpriteFrame()->name, "f1.png");
    advance(1.2);
    EXPECT_EQ(sprite->getSpriteFrame()->name, "f1.png");  // looped round once
    // One unknown name spoils the whole animation, although f0.png is registered; no shortened
    // animation is returned.
    EXPECT_EQ(Animation::createWithFrameNames({"f0.png", "nope.png"}, 0.1f), nullptr);
}

}  // namespace
}  // namespace kh::engine::test
