// A node of no size with a tap handler (a card, a dialog's root) takes the
// touches over what it shows at the moment of the touch: a hidden child's
// area is not its, a child added after the handler was set is. A box
// spanning the whole screen is a modal root's, which blocks it, never a
// control's.

#include <string>
#include <vector>

#include "../kit/UiFixture.h"
#include "app/base/SceneKit.h"
#include "engine/Node.h"

namespace kh::test {
namespace {

class TapOverWhatItShows : public UiTest {
protected:
    // A 100 x 100 child of `parent` at (x, y).
    static std::shared_ptr<engine::Node> square(engine::Node& parent, float x, float y, float w = 100, float h = 100) {
        auto n = engine::Node::create();
        n->setContentSize({w, h});
        n->setPosition(x, y);
        parent.addChild(n);
        return n;
    }
    // Taps at p; true when the card's handler ran.
    bool tapped(engine::Vec2 p) {
        ran = false;
        engine->touch().touchBegan(p);
        engine->touch().touchEnded(p);
        return ran;
    }
    std::shared_ptr<engine::Node> card() {
        auto c = engine::Node::create();
        c->setPosition(100, 100);
        scene->addChild(c, 50);
        return c;
    }
    bool ran = false;
};

TEST_F(TapOverWhatItShows, TheBoxIsWhatTheNodeShowsAtTheTouch) {
    auto c = card();
    square(*c, 0, 0);
    auto dim = square(*c, 150, 0, 300, 100);
    dim->setVisible(false);
    scenekit::onTap(*c, [this](engine::Vec2, engine::Vec2) { ran = true; });
    frame();
    const struct {
        const char* what;
        engine::Vec2 at;
        bool takes;
    } before[] = {
        {"on the shown child", {150, 150}, true},
        {"on the hidden child", {350, 150}, false},
        {"on what is not there yet", {150, 350}, false},
    };
    for (const auto& t : before) EXPECT_EQ(tapped(t.at), t.takes) << t.what;

    square(*c, 0, 200);
    dim->setVisible(true);
    EXPECT_TRUE(tapped({150, 350})) << "a child added later";
    EXPECT_TRUE(tapped({350, 150})) << "a child shown later";
    dim->setVisible(false);
    EXPECT_FALSE(tapped({350, 150})) << "a child hidden again";
}

// A size-less node whose shown children reach the four corners of the
// screen, over a control below it: as a blocker (a modal root) it takes the
// touch and nothing below sees it; as a control it would take no touch at
// all, a fault a development build stops at (a release build logs it and
// lets the touch through to the control below).
TEST_F(TapOverWhatItShows, AScreenWideBoxBlocksAsAModalRootAndIsAFaultOfAControl) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (const bool blocker : {true, false}) {
        SCOPED_TRACE(blocker ? "a blocker" : "a control");
        auto below = engine::Node::create();
        below->setContentSize({100, 100});
        below->setPosition(400, 300);
        scene->addChild(below, 1);
        bool belowRan = false;
        scenekit::onTap(*below, [&belowRan](engine::Vec2, engine::Vec2) { belowRan = true; });
        auto anchor = engine::Node::create();
        anchor->setName("curtain");
        scene->addChild(anchor, 60);
        const auto screen = scene->getContentSize();
        square(*anchor, 0, 0, 10, 10);
        square(*anchor, screen.width - 10, screen.height - 10, 10, 10);
        if (blocker) scenekit::swallowTouches(*anchor);
        else scenekit::onTap(*anchor, [this](engine::Vec2, engine::Vec2) { ran = true; });
        frame();
        const auto tap = [this] {
            engine->touch().touchBegan({450, 350});
            engine->touch().touchEnded({450, 350});
        };
        if (blocker) {
            tap();
            EXPECT_FALSE(belowRan) << "the modal root kept the touch from the control below";
            // Only what it shows: a touch where none of its children reach,
            // once they no longer span the screen, goes below.
            anchor->getChildren().back()->setVisible(false);
            tap();
            EXPECT_TRUE(belowRan);
        } else {
            EXPECT_DEBUG_DEATH(tap(), "a control of no size spans the whole screen and takes no touch: \"curtain\"");
#ifdef NDEBUG
            EXPECT_TRUE(belowRan) << "the touch reached the control below";
            EXPECT_FALSE(ran);
#endif
        }
        below->removeFromParent();
        anchor->removeFromParent();
    }
}

}  // namespace
}  // namespace kh::test
