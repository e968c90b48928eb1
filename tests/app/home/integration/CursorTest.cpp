// The floating cursor's state machine: docking, fading, hiding, taps, drags,
// the red dot and the channel rule; and the limited-war button lookup.
#include <gtest/gtest.h>

#include "SceneWorld.h"
#include "app/shell/core/Channels.h"
#include "app/shell/core/StartupGlobals.h"
#include "app/activities/ActivityHub.h"
#include "app/connection/IODefines.h"
#include "app/home/Cursor.h"
#include "app/kit/PlaceholderFrames.h"
#include "engine/Button.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/Texture.h"

namespace kh::test {
namespace {

using engine::Vec2;

// Drives the home screen's floating cursor through real scene frames and simulated touches, and
// checks its state, position and menu after each step. The fixture holds one scene world per test;
// the scene is built later, so a test can still change the channel, the player's level or a red
// dot request before the cursor exists. Touches go in at the cursor's own place on screen, and
// timed changes are reached by running the world a little past their due moment. Two plain tests
// at the end need no fixture: one checks how a direction is numbered, the other how a limited-war
// button is picked from the open list.
class CursorTest : public ::testing::Test {
protected:
    void SetUp() override {
        w.set.add<StartupGlobals>().LOGIN_CHANNEL = Channels::DRUV_LOCAL_SERVER;
        // The channel shares: the first game time is kept under the player's id.
        w.set.add<IODefines>();
        // The cursor gift's record shows the cursor; the activities' records serve its menu.
        w.addFeatureEntries();
        w.setBuildings();
        w.setPlayer(30);
    }
    // Builds the base scene and runs two frames before handing out its cursor. A test that changes
    // the level or channel for the cursor does so first, or builds again and uses the newly
    // returned reference.
    Cursor& build() {
        w.scenes().initBaseScene();
        w.frame();
        w.frame();
        return *w.ui().cursor;
    }
    // A touch on the cursor that moves by (dx, dy) and ends there.
    void drag(Cursor& c, float dx, float dy) {
        // The start point is read once, before the touch, so the cursor moving under the finger
        // does not shift the end point. With (0, 0) this is a plain tap.
        const Vec2 p = SceneWorld::worldOf(*c.cursorSpr);
        w.touch().touchBegan(p);
        w.touch().touchMoved({p.x + dx, p.y + dy});
        w.touch().touchEnded({p.x + dx, p.y + dy});
    }
    SceneWorld w;
};

TEST_F(CursorTest, DocksFadesAndHidesWhenLeftAlone) {
    Cursor& c = build();
    EXPECT_EQ(c.state(), Cursor::CURSOR_FOLD_VISIBLE_SIDE);
    EXPECT_FLOAT_EQ(c.cursorSpr->getPositionX(), c.width / 2 - 40);
    // Each wait runs 0.05 s past its limit: 3 s until the cursor fades, then 12 s more until it
    // starts to slide out.
    w.run(3.05);
    EXPECT_EQ(c.state(), Cursor::CURSOR_FOLD_UNVISIBLE_SIDE);
    EXPECT_EQ(c.cursorSpr->getOpacity(), 130);
    w.run(12.05);
    EXPECT_EQ(c.state(), Cursor::CURSOR_FOLD_HIDE_SIDE_MOVE_OUT);
    // The slide goes from width / 2 - 40 to width / 2 + 10, which is 50 units at 110 a second,
    // about 0.45 s; the 0.1 is slack.
    w.run(50.0 / 110 + 0.1);
    EXPECT_EQ(c.state(), Cursor::CURSOR_FOLD_HIDE_SIDE);
    EXPECT_NEAR(c.cursorSpr->getPositionX(), c.width / 2 + 10, 0.01);
    // Dragging a hidden cursor along the edge does nothing; inward by 1 slides it in and opens the menu.
    drag(c, 0, 30);
    EXPECT_EQ(c.state(), Cursor::CURSOR_FOLD_HIDE_SIDE);
    drag(c, -1, 0);
    EXPECT_EQ(c.state(), Cursor::CURSOR_FOLD_HIDE_SIDE_MOVE_IN_ON);
    w.run(1);
    EXPECT_EQ(c.state(), Cursor::CURSOR_UNFOLD_VISIBLE_SIDE);
    EXPECT_TRUE(c.menuNode->isVisible());
}

TEST_F(CursorTest, TapsAndDragsOfTheDockedCursor) {
    Cursor& c = build();
    // A shift of 2 on each axis still counts as a tap, while the outward 3 further down is already
    // a push.
    drag(c, 2, -2);  // a tap
    EXPECT_EQ(c.state(), Cursor::CURSOR_UNFOLD_VISIBLE_SIDE);
    ASSERT_TRUE(c.menuNode->isVisible());
    EXPECT_TRUE(c.menuNode->getChildByName("buttonsL")->isVisible());  // right half: the L group
    EXPECT_FALSE(c.menuNode->getChildByName("buttonsR")->isVisible());
    w.run(10.05);  // the menu closes by itself
    EXPECT_EQ(c.state(), Cursor::CURSOR_FOLD_VISIBLE_SIDE);
    EXPECT_FALSE(c.menuNode->isVisible());
    drag(c, 3, 0);  // pushed outward: hides itself
    EXPECT_EQ(c.state(), Cursor::CURSOR_FOLD_HIDE_SIDE_MOVE_OUT);
}

TEST_F(CursorTest, ADragAcrossTheCentreDocksOnTheOtherEdge) {
    Cursor& c = build();
    const float from = c.cursorSpr->getPositionX();
    // Subtracting the start position makes the drag end at x = -5 whatever the screen width, just
    // left of the centre, so the left edge is the one to dock on.
    drag(c, -5 - from, 0);  // to x = -5
    EXPECT_EQ(c.state(), Cursor::CURSOR_FOLD_UNVISIBLE_UNSIDE_MOVE);
    // From -5 to -(width / 2 - 40) is width / 2 - 45 units at 450 a second. A width of 900 gives
    // 405 units and 0.9 s, plus 0.1 slack.
    w.run((c.width / 2 - 45) / 450 + 0.1);
    EXPECT_EQ(c.state(), Cursor::CURSOR_FOLD_VISIBLE_SIDE);
    EXPECT_NEAR(c.cursorSpr->getPositionX(), -(c.width / 2 - 40), 0.01);
    // The drag clamp.
    EXPECT_FLOAT_EQ(c.calcMovePos(-2000, 900).x, -(c.width / 2 + 10));
    // Vertically the cursor stops 40 inside the edge, whereas sideways it may go 10 past it, to
    // where a hidden cursor rests.
    EXPECT_FLOAT_EQ(c.calcMovePos(-2000, 900).y, c.height / 2 - 40);
    EXPECT_FLOAT_EQ(c.calcMovePos(2000, -900).y, -(c.height / 2 - 40));
}

TEST_F(CursorTest, MenuEntriesAndTheirGate) {
    auto& hub = w.set.add<ActivityHub>();
    Cursor& c = build();
    drag(c, 0, 0);
    ASSERT_EQ(c.state(), Cursor::CURSOR_UNFOLD_VISIBLE_SIDE);
    auto* group = dynamic_cast<engine::Node*>(c.menuNode->getChildByName("buttonsL"));
    loadShippedTexts({"panel_activity_cursor_label_9"});
    // The level drops after the menu is open, so this shows that the gate is checked at the click,
    // not when the menu is built.
    w.setPlayer(9);
    w.clearCalls();
    SceneWorld::click(group->getChildByName("btn_1"));
    EXPECT_EQ(w.fakeCalls(), std::vector<std::string>{});
    EXPECT_TRUE(w.sent().empty());
    EXPECT_EQ(w.toasts(), std::vector<std::string>{"Gifts open at level 10"});
    // A refused click leaves the menu open; the accepted one below folds it.
    EXPECT_EQ(c.state(), Cursor::CURSOR_UNFOLD_VISIBLE_SIDE);
    w.setPlayer(10);
    w.clearCalls();
    SceneWorld::click(group->getChildByName("btn_1"));
    EXPECT_EQ(w.fakeCalls(), std::vector<std::string>{});
    EXPECT_TRUE(w.toasts().empty());
    EXPECT_EQ(w.sent(), std::vector<std::string>{"DceActivityData"});
    EXPECT_TRUE(hub.getCursorLibaoOpen()) << "the cursor data's reply opens the gift";
    EXPECT_EQ(c.state(), Cursor::CURSOR_FOLD_VISIBLE_SIDE);
}

// The development pictures: the cursor itself reads as a gift; its menu's
// entries (a gift panel and two web pages) and its arrows do not.
TEST_F(CursorTest, OnlyTheCursorItselfShowsTheGift) {
    Cursor& c = build();
    auto glyphOf = [](engine::Node* n) -> std::optional<std::uint32_t> {
        auto* button = dynamic_cast<engine::Button*>(n);
        auto* sprite = button ? button->getRenderer() : dynamic_cast<engine::Sprite*>(n);
        EXPECT_TRUE(sprite && sprite->getSpriteFrame() && sprite->getSpriteFrame()->texture);
        // The expectation above records a failure but does not stop the lambda, so this return
        // keeps the next line from following a null pointer.
        if (!sprite || !sprite->getSpriteFrame() || !sprite->getSpriteFrame()->texture) return std::nullopt;
        std::string frame = sprite->getSpriteFrame()->texture->path();
        const std::string prefix = "placeholder:";
        EXPECT_TRUE(frame.starts_with(prefix)) << frame;
        // The min keeps substr within range when the path is shorter than the prefix, where it
        // would throw. "placeholder:gift" gives "gift".
        const auto icon = PlaceholderFrames::iconOf(frame.substr(std::min(frame.size(), prefix.size())));
        // A frame without an icon gives an empty optional, which is unequal to the gift's glyph
        // and so passes the checks on the menu's entries.
        return icon ? std::optional<std::uint32_t>(static_cast<std::uint32_t>(icon->glyph)) : std::nullopt;
    };
    const auto gift = PlaceholderFrames::iconOf("gift");
    ASSERT_TRUE(gift);
    EXPECT_EQ(glyphOf(c.cursorSpr), static_cast<std::uint32_t>(gift->glyph));
    for (const char* side : {"L", "R"}) {
        SCOPED_TRACE(side);
        auto* group = c.menuNode->getChildByName(std::string("buttons") + side);
        ASSERT_NE(group, nullptr);
        for (const char* entry : {"btn_1", "btn_2", "btn_3"})
            EXPECT_NE(glyphOf(group->getChildByName(entry)), static_cast<std::uint32_t>(gift->glyph)) << entry;
        EXPECT_NE(glyphOf(c.menuNode->getChildByName(std::string("arror") + side)), static_cast<std::uint32_t>(gift->glyph));
    }
}

TEST_F(CursorTest, RedDotRequests) {
    w.setPlayer(9);
    // Requested before any cursor exists, and not repeated for the second build below, which must
    // still find it.
    BaseUI::ifCursorShowRedPot(true);
    Cursor& c = build();
    EXPECT_FALSE(c.effectiveRedPot());  // below level 10
    EXPECT_FALSE(c.redPotSpr->isVisible());
    w.setPlayer(10);
    Cursor& again = build();  // the recorded request shows on the next build
    EXPECT_TRUE(again.effectiveRedPot());
    EXPECT_TRUE(again.redPotSpr->isVisible());
    EXPECT_TRUE(again.redPotSpr->getChildByName("right")->isVisible());
}

TEST_F(CursorTest, OtherChannelsNeverShowIt) {
    // Must come before the build, replacing the channel that the fixture set.
    StartupGlobals::instance().LOGIN_CHANNEL = 0;
    Cursor& c = build();
    EXPECT_TRUE(c.hiddenForChannel());
    BaseUI::ifCursorShowRedPot(true);
    drag(c, 0, 0);
    EXPECT_FALSE(c.cursorSpr->isVisible());
    EXPECT_FALSE(c.menuNode->isVisible());
    EXPECT_FALSE(c.redPotSpr->isVisible());
}

TEST(CursorGeometry, Quadrants) {
    // Each half-axis belongs to one quadrant: 1 is upper left with the upward axis, 2 upper right
    // with the rightward, 3 lower right with the downward, 4 lower left with the leftward. The
    // origin gives 0.
    const std::tuple<float, float, int> cases[] = {{0, 1, 1}, {-1, 1, 1}, {1, 0, 2}, {1, 1, 2}, {0, -1, 3},
                                                   {1, -1, 3}, {-1, 0, 4}, {-1, -1, 4}, {0, 0, 0}};
    for (const auto& [x, y, q] : cases) EXPECT_EQ(Cursor::getNumArea(x, y), q) << x << "," << y;
}

TEST(LimitWarButton, FoundByItsIdOrTheFirstButton) {
    SceneWorld w;
    w.setBuildings();
    w.scenes().initBaseScene();
    auto& s = w.ui();
    EXPECT_EQ(BaseUI::Getlimit_active_btn_list(), nullptr);
    auto a = engine::Node::create(), b = engine::Node::create();
    s.limitButtons = {a, b};
    // The place of 999 in the open list is the index of the button: here 1, so b.
    s.yy.getOpenList = [] { return std::vector<int>{41, 999}; };
    EXPECT_EQ(BaseUI::Getlimit_active_btn_list(), b.get());
    // Without 999 in the list the first button is the answer.
    s.yy.getOpenList = [] { return std::vector<int>{41, 42}; };
    EXPECT_EQ(BaseUI::Getlimit_active_btn_list(), a.get());
    // Now 999 stands at index 2, but there are two buttons, so the result is null and not the
    // first button.
    s.yy.getOpenList = [] { return std::vector<int>{41, 42, 999}; };
    EXPECT_EQ(BaseUI::Getlimit_active_btn_list(), nullptr);  // no button at that position
    s.limitButtons.clear();
}

}  // namespace
}  // namespace kh::test
