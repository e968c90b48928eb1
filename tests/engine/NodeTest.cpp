/*
 * Checks the node tree against a headless backend: draw order, inherited opacity, what detaching
 * stops, hooks, lookups, coordinate conversion, stored properties and the text dump. Tests about
 * drawing attach nodes to the fixture's scene, run frame() or advance(), then read what the
 * backend recorded for the latest frame, so a change to a node needs another frame before it shows
 * in draws(). The hook, lookup and geometry tests read the nodes directly, with no frame in
 * between.
 */
#include "engine/Node.h"

#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/HeadlessBackend.h"
#include "engine/IntervalActions.h"
#include "engine/LayerColor.h"
#include "engine/NodeDump.h"
#include "engine/Sprite.h"
#include "engine/TouchDispatcher.h"

namespace kh::engine::test {
namespace {

using NodeTest = EngineTest;

// The name is what identifies the box later, both in getChildByName and in the backend's draw
// records.
std::shared_ptr<LayerColor> box(const std::string& name, float x, float y, float w = 10, float h = 10) {
    auto n = LayerColor::create({255, 255, 255, 255}, {w, h});
    n->setName(name);
    n->setPosition(x, y);
    return n;
}

std::vector<std::string> drawnNames(const HeadlessBackend& b) {
    std::vector<std::string> out;
    for (const auto& d : b.draws()) out.push_back(d.name);
    return out;
}

TEST_F(NodeTest, DrawOrderIsZThenInsertionAndNegativeZGoesBelowTheParent) {
    auto parent = box("parent", 0, 0);
    parent->addChild(box("a", 0, 0), 1);
    parent->addChild(box("b", 0, 0), 0);
    parent->addChild(box("c", 0, 0), 1);
    parent->addChild(box("under", 0, 0), -1);
    parent->addChild(box("d", 0, 0), 0);
    scene->addChild(parent);
    frame();
    // The parent's own quad falls between its negative children and the rest. Equal z keeps
    // insertion order, so b comes before d at 0 and a before c at 1.
    EXPECT_EQ(drawnNames(*backend), (std::vector<std::string>{"under", "parent", "b", "d", "a", "c"}));
    // Raising z later moves a child up without disturbing the ties.
    parent->getChildByName("b")->setLocalZOrder(2);
    frame();
    EXPECT_EQ(drawnNames(*backend), (std::vector<std::string>{"under", "parent", "d", "a", "c", "b"}));
}

TEST_F(NodeTest, CascadeOpacityFadesTheSubtreeOnlyWhenEnabled) {
    auto container = Node::create();
    auto child = box("child", 0, 0);
    child->setOpacity(200);
    container->addChild(child);
    container->setOpacity(128);
    scene->addChild(container);
    frame();
    // The plain Node container records no draw, so index 0 is the child, still at its own 200
    // although its parent is at 128.
    EXPECT_EQ(backend->draws().at(0).opacity, 200);
    container->setCascadeOpacityEnabled(true);
    frame();
    // Integer arithmetic: 200 * 128 = 25600, and 25600 / 255 truncates to 100.
    EXPECT_EQ(backend->draws().at(0).opacity, 200 * 128 / 255);
    EXPECT_EQ(child->getDisplayedOpacity(), 200 * 128 / 255);
    // A fade of the container shows in the child.
    container->runAction(FadeTo::create(1.0f, 0));
    advance(1.0);
    // The child's own opacity is still 200, but its displayed opacity is now 0, and a quad that
    // faint is not recorded at all.
    EXPECT_TRUE(backend->draws().empty());
}

TEST_F(NodeTest, RemovalWithCleanupStopsActionsTimersAndListeners) {
    auto parent = Node::create();
    auto child = box("child", 0, 0);
    parent->addChild(child);
    scene->addChild(parent);
    int ticks = 0;
    child->schedule([&](float) { ++ticks; }, 0.1f);
    child->runAction(MoveBy::create(1.0f, {100, 0}));
    TouchListener listener;
    listener.onBegan = [](const Touch&) { return true; };
    child->addTouchListener(listener);
    EXPECT_EQ(engine->touch().count(), 1u);

    // Without cleanup: kept, paused while detached, resumed after re-adding.
    child->removeFromParent(false);
    advance(0.5);
    EXPECT_EQ(ticks, 0);
    EXPECT_EQ(child->getPositionX(), 0);
    parent->addChild(child);
    advance(0.5);
    // Only attached time counts: 0.5 s at a 0.1 s interval gives 5 ticks, and half of the 1 s move
    // covers 50 of its 100 units.
    EXPECT_EQ(ticks, 5);
    EXPECT_NEAR(child->getPositionX(), 50, 0.01);

    parent->removeFromParent();  // cleanup reaches the whole subtree
    EXPECT_EQ(child->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(engine->touch().count(), 0u);
    // The child is still held by its parent, so re-adding the parent brings it back too; anything
    // merely paused would resume and change the values below.
    scene->addChild(parent);
    advance(1.0);
    EXPECT_EQ(ticks, 5);
    EXPECT_NEAR(child->getPositionX(), 50, 0.01);
}

TEST_F(NodeTest, HooksRunForEnterExitRemovalAndRemoveAll) {
    std::vector<std::string> seen;
    auto container = Node::create();
    container->setHook(NodeHook::Enter, [&] { seen.push_back("enter"); });
    container->setHook(NodeHook::Exit, [&] { seen.push_back("exit"); });
    container->setHook(NodeHook::RemoveAllChildren, [&] { seen.push_back("removeAll"); });
    container->setHook(NodeHook::RemovedFromParent, [&] { seen.push_back("removed"); });
    scene->addChild(container);
    container->addChild(Node::create());
    container->removeAllChildren();
    EXPECT_EQ(container->getChildrenCount(), 0u);
    container->removeFromParent();
    // Exit comes before the removed hook, and enter has already run inside addChild because no
    // frame is stepped here.
    EXPECT_EQ(seen, (std::vector<std::string>{"enter", "removeAll", "exit", "removed"}));
}

TEST_F(NodeTest, ChildrenByTagAndNameAndParent) {
    auto p = Node::create();
    auto a = Node::create();
    p->addChild(a, 3, 42);
    auto b = Node::create();
    p->addChild(b, 0, std::string("bee"));
    EXPECT_EQ(p->getChildByTag(42), a.get());
    EXPECT_EQ(p->getChildByName("bee"), b.get());
    EXPECT_EQ(p->getChildByTag(7), nullptr);
    EXPECT_EQ(a->getParent(), p.get());
    EXPECT_EQ(a->getLocalZOrder(), 3);
    // A detached node stays alive while held and can be re-attached elsewhere.
    a->removeFromParent();
    EXPECT_EQ(a->getParent(), nullptr);
    auto q = Node::create();
    q->addChild(a);
    EXPECT_EQ(a->getParent(), q.get());
}

TEST_F(NodeTest, GeometryAnchorsScalesMirrorsAndConverts) {
    auto parent = Node::create();
    parent->setPosition(100, 50);
    parent->setScale(2);
    auto s = Sprite::create(Size{20, 10});  // anchored at its centre
    s->setPosition(10, 10);
    parent->addChild(s);
    // The anchor is 10 right and 5 up in the 20 x 10 box, so placing it at (10, 10) puts the lower
    // left corner at (0, 5).
    EXPECT_EQ(s->getBoundingBox(), Rect(0, 5, 20, 10));
    // The corner (0, 5) is doubled by the parent's scale and shifted by (100, 50), giving (100,
    // 60).
    EXPECT_EQ(s->convertToWorldSpace({0, 0}), Vec2(100, 60));
    Vec2 local = s->convertToNodeSpace({120, 70});
    EXPECT_NEAR(local.x, 10, 1e-4);
    EXPECT_NEAR(local.y, 5, 1e-4);
    Rect cascade = parent->getCascadeBoundingBox();
    // The sizeless parent adds nothing to the union; including its origin would have pulled the
    // lower edge down to y 50.
    EXPECT_EQ(cascade, Rect(100, 60, 40, 20));
    s->setScaleX(-1);  // mirrored about its anchor: same box
    EXPECT_EQ(s->getBoundingBox(), Rect(0, 5, 20, 10));
    s->setRotation(90);  // clockwise
    Vec2 right = s->convertToWorldSpace({20, 5});  // the right middle of the box
    EXPECT_NEAR(right.x, 120, 1e-3);
    // The point lies 10 right of the anchor; mirroring makes that 10 left, the clockwise quarter
    // turn 10 up, and the parent's scale 20 up from the anchor's world place (120, 70).
    EXPECT_NEAR(right.y, 70 + 2 * 10, 1e-3);  // mirrored, then turned clockwise: above the anchor
}

TEST_F(NodeTest, PropertyBagAndDump) {
    auto s = Sprite::create(Size{30, 20});
    s->setName("bg");
    s->setProperty("maxw", 300.0);
    s->setProperty("clippingRegion", Rect(-5, -5, 10, 10));
    EXPECT_EQ(s->getNumberProperty("maxw"), 300.0);
    // The second argument is returned when the property was never set.
    EXPECT_EQ(s->getNumberProperty("maxh", -1), -1);
    EXPECT_EQ(s->getRectProperty("clippingRegion"), Rect(-5, -5, 10, 10));
    auto hidden = Node::create();
    hidden->setVisible(false);
    s->addChild(hidden);
    scene->addChild(s, 4);
    std::string dump = dumpNodeTree(*scene);
    EXPECT_NE(dump.find("  Sprite name=bg pos=(0,0) size=(30,20) z=4 visible=1 opacity=255"), std::string::npos);
    // By default the dump leaves out invisible nodes; passing false as the second argument, as
    // below, lists them.
    EXPECT_EQ(dump.find("visible=0"), std::string::npos);
    EXPECT_NE(dumpNodeTree(*scene, false).find("visible=0"), std::string::npos);
}

}  // namespace
}  // namespace kh::engine::test
