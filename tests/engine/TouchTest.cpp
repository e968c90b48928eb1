#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/Node.h"
#include "engine/TouchDispatcher.h"

namespace kh::engine::test {
namespace {

class TouchTest : public EngineTest {
protected:
    // A 100 x 100 node at the origin whose listener logs and answers.
    std::shared_ptr<Node> target(const std::string& name, bool claim, bool swallow, int z = 0) {
        auto n = Node::create();
        n->setContentSize({100, 100});
        n->setName(name);
        TouchListener l;
        l.swallow = swallow;
        l.onBegan = [this, name, claim](const Touch&) {
            log.push_back(name + ":began");
            return claim;
        };
        l.onMoved = [this, name](const Touch&) { log.push_back(name + ":moved"); };
        l.onEnded = [this, name](const Touch&) { log.push_back(name + ":ended"); };
        l.onCancelled = [this, name](const Touch&) { log.push_back(name + ":cancelled"); };
        n->addTouchListener(l);
        scene->addChild(n, z);
        return n;
    }
    void tap(Vec2 p) {
        engine->touch().touchBegan(p);
        engine->touch().touchMoved(p + Vec2{1, 0});
        engine->touch().touchEnded(p);
    }
    std::vector<std::string> log;
};

TEST_F(TouchTest, ClaimDeclineAndSwallow) {
    struct Case {
        const char* name;
        bool topClaims, topSwallows, bottomClaims;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"swallowing claimer stops propagation", true, true, true,
         {"top:began", "top:moved", "top:ended"}},
        {"declined touch goes on", false, true, true,
         {"top:began", "bottom:began", "bottom:moved", "bottom:ended"}},
        {"non-swallowing claimer shares", true, false, true,
         {"top:began", "bottom:began", "top:moved", "bottom:moved", "top:ended", "bottom:ended"}},
        {"nobody claims", false, false, false, {"top:began", "bottom:began"}},
    };
    for (const auto& c : cases) {
        scene->removeAllChildren();
        log.clear();
        target("bottom", c.bottomClaims, true);
        target("top", c.topClaims, c.topSwallows);  // added later: drawn on top, asked first
        tap({50, 50});
        EXPECT_EQ(log, c.expected) << c.name;
    }
}

TEST_F(TouchTest, OrderFollowsDrawOrderAndHitAreas) {
    auto low = target("low", false, false, 5);
    target("high", false, false, 0);  // added later but lower z: drawn first
    auto outside = target("outside", true, true, 9);
    outside->setPosition(500, 500);
    auto hidden = target("hidden", true, true, 10);
    hidden->setVisible(false);
    engine->touch().touchBegan({50, 50});
    EXPECT_EQ(log, (std::vector<std::string>{"low:began", "high:began"}));
    engine->touch().touchEnded({50, 50});

    // A node's own hit area replaces its content box.
    log.clear();
    low->setHitArea(Rect{-1000, -1000, 10, 10});
    engine->touch().touchBegan({50, 50});
    EXPECT_EQ(log, (std::vector<std::string>{"high:began"}));
}

// What a tool that walks the screen sees: the nodes a touch at a point would
// be offered to, in that order (a listener without a hit area is offered
// every touch), and every node with a hit area to touch, top first; hidden
// nodes are left out of both.
TEST_F(TouchTest, TheCandidatesOfAPointAndEveryTargetComeInTheOrderTheyWouldBeAsked) {
    auto low = target("low", false, false, 5);
    auto high = target("high", false, false, 0);
    auto outside = target("outside", true, true, 9);
    outside->setPosition(500, 500);
    target("hidden", true, true, 10)->setVisible(false);
    TouchListener everywhere;
    everywhere.hitTest = false;
    everywhere.onBegan = [](const Touch&) { return false; };
    auto list = Node::create();
    list->setName("list");
    list->addTouchListener(everywhere);
    scene->addChild(list, 11);
    auto names = [](const std::vector<std::shared_ptr<Node>>& nodes) {
        std::vector<std::string> out;
        for (const auto& n : nodes) out.push_back(n->getName());
        return out;
    };
    EXPECT_EQ(names(engine->touch().candidatesAt({50, 50})), (std::vector<std::string>{"list", "low", "high"}));
    EXPECT_EQ(names(engine->touch().targets()), (std::vector<std::string>{"outside", "low", "high"}));
    engine->touch().touchBegan({50, 50});
    EXPECT_EQ(log, (std::vector<std::string>{"low:began", "high:began"})) << "offered in that order (the list declines)";
    engine->touch().touchEnded({50, 50});
}

TEST_F(TouchTest, CancelRemovalAndInjectionIntoOneHandler) {
    auto n = target("n", true, true);
    engine->touch().touchBegan({10, 10});
    engine->touch().touchCancelled({10, 10});
    EXPECT_EQ(log, (std::vector<std::string>{"n:began", "n:cancelled"}));

    // A claimer removed with cleanup mid-touch hears nothing more.
    log.clear();
    engine->touch().touchBegan({10, 10});
    n->removeFromParent();
    engine->touch().touchEnded({10, 10});
    EXPECT_EQ(log, (std::vector<std::string>{"n:began"}));

    // Synthetic drags go straight to one handler, whatever the hit area.
    log.clear();
    auto list = Node::create();
    TouchListener l;
    l.hitTest = false;
    l.onBegan = [&](const Touch& t) { log.push_back("list:began@" + std::to_string(int(t.location.y))); return true; };
    l.onMoved = [&](const Touch& t) { log.push_back("list:moved@" + std::to_string(int(t.location.y))); };
    scene->addChild(list);
    auto h = list->addTouchListener(l);
    engine->touch().deliver(h, TouchDispatcher::kBegan, {0, 0});
    engine->touch().deliver(h, TouchDispatcher::kMoved, {0, 1});
    EXPECT_EQ(log, (std::vector<std::string>{"list:began@0", "list:moved@1"}));
    // Without a hit test the listener is offered touches far outside its box.
    log.clear();
    engine->touch().touchBegan({900, 600});
    EXPECT_EQ(log, (std::vector<std::string>{"list:began@600"}));
    list->removeTouchListener(h);
    EXPECT_EQ(engine->touch().find(h), nullptr);
}

}  // namespace
}  // namespace kh::engine::test
