/*
 * Plays touches and typed text into a button, a check box and an edit box and checks the events,
 * state and pictures that come back, then checks clipping and drawing into a texture through the
 * draws the backend recorded. The fixture registers one small atlas for each test, because the
 * controls name their pictures by frame. Input goes through the engine's own touch and text
 * handlers, so hit areas, claims and keyboard focus take part. Listeners append to local lists,
 * and the order of those entries is part of what is checked.
 */
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "TempDir.h"
#include "TestImages.h"
#include "engine/Button.h"
#include "engine/CheckBox.h"
#include "engine/ClippingNode.h"
#include "engine/EditBox.h"
#include "engine/Label.h"
#include "engine/LayerColor.h"
#include "engine/RenderTexture.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextInput.h"
#include "engine/TouchDispatcher.h"

namespace kh::engine::test {
namespace {

class WidgetTest : public EngineTest {
protected:
    // The base fixture and `dir` are built before this body runs, so the engine and the folder
    // exist when the atlas is written and loaded.
    WidgetTest() {
        const std::string plist = (dir / "w.plist").string();
        writeAtlas(plist, "w.png", 128, 64,
                   {{"up.png", 0, 0, 40, 20, 0xFF0000FF}, {"down.png", 40, 0, 40, 20, 0x00FF00FF},
                    {"on.png", 0, 20, 20, 20, 0xFFFFFFFF}, {"off.png", 20, 20, 20, 20, 0x000000FF},
                    {"dis.png", 40, 20, 20, 20, 0x888888FF}, {"field.png", 60, 20, 30, 30, 0xFFFFFFFF}});
        engine->frames().addSpriteFramesWithFile(plist);
    }
    // The move goes straight to the lifting point, so a control learns that the finger has left it
    // before the touch ends.
    void tap(Vec2 down, Vec2 up) {
        engine->touch().touchBegan(down);
        engine->touch().touchMoved(up);
        engine->touch().touchEnded(up);
    }
    kh::test::TempDir dir;
};

TEST_F(WidgetTest, ButtonPressedLookEventsAndDisable) {
    auto b = Button::create("up.png", "down.png");
    b->setPosition(100, 100);  // centred: covers 80..120 x 90..110
    scene->addChild(b);
    std::vector<std::string> events;
    b->addEventListener([&](Button&, Button::Event e) {
        // Indexed by the event's value, so the names must stay in the order of Button::Event.
        const char* names[] = {"press", "release", "click", "cancel"};
        events.push_back(names[static_cast<int>(e)]);
    });
    engine->touch().touchBegan({100, 100});
    EXPECT_TRUE(b->isHighlighted());
    EXPECT_EQ(b->getRenderer()->getSpriteFrame()->name, "down.png");
    engine->touch().touchMoved({300, 300});
    EXPECT_FALSE(b->isHighlighted());  // slid off
    engine->touch().touchEnded({300, 300});
    EXPECT_EQ(events, (std::vector<std::string>{"press", "release"}));  // no click outside

    events.clear();
    // 105,95 is still within 80..120 x 90..110, so this small slide counts as a click, reported
    // after the release.
    tap({100, 100}, {105, 95});
    EXPECT_EQ(events, (std::vector<std::string>{"press", "release", "click"}));

    events.clear();
    b->setEnabled(false);
    tap({100, 100}, {100, 100});
    EXPECT_TRUE(events.empty());
    // Enabled again first, so that the silence below comes from the removed listener and not from
    // the disabled state.
    b->setEnabled(true);
    b->removeAllEventListeners();
    tap({100, 100}, {100, 100});
    EXPECT_TRUE(events.empty());

    // Removed with cleanup and added again, the button takes touches again.
    int clicks = 0;
    b->addEventListener([&](Button&, Button::Event e) { clicks += e == Button::Event::Click; });
    // `b` still holds the button while it is out of the scene.
    b->removeFromParent();
    scene->addChild(b);
    tap({100, 100}, {100, 100});
    EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetTest, CheckBoxTogglesOnATapThatEndsOnIt) {
    CheckBoxImages img;
    img.selected = "on.png";
    img.unselected = "off.png";
    // Both disabled looks share one picture, so the picture shows only that the box is disabled;
    // isSelected() has to tell the rest.
    img.selectedDisabled = img.unselectedDisabled = "dis.png";
    auto c = CheckBox::create(img);
    c->setPosition(50, 50);
    scene->addChild(c);
    std::vector<bool> states;
    c->addEventListener([&](CheckBox&, CheckBox::Event e) { states.push_back(e == CheckBox::Event::Selected); });
    EXPECT_FALSE(c->isSelected());
    tap({50, 50}, {52, 52});
    EXPECT_TRUE(c->isSelected());
    EXPECT_EQ(c->currentImage(), "on.png");
    tap({50, 50}, {500, 500});  // ends off it: no toggle
    EXPECT_TRUE(c->isSelected());
    tap({50, 50}, {50, 50});
    EXPECT_FALSE(c->isSelected());
    // Three taps but two entries: the one that ended off the box reported nothing.
    EXPECT_EQ(states, (std::vector<bool>{true, false}));
    c->setSelected(true);  // no event
    EXPECT_EQ(states.size(), 2u);
    c->setEnabled(false);
    EXPECT_EQ(c->currentImage(), "dis.png");
    tap({50, 50}, {50, 50});
    EXPECT_TRUE(c->isSelected());
}

TEST_F(WidgetTest, EditBoxTypingLimitsSensitiveAndEvents) {
    auto e = EditBox::create({200, 40}, "field.png");
    e->setPosition(300, 300);
    e->setPlaceHolder("name");
    // The limit counts characters, not bytes: "abc", one three-byte character and "x" make 5
    // characters in 7 bytes.
    e->setMaxLength(5);
    scene->addChild(e);
    std::vector<std::string> events;
    e->addEventListener([&](EditBox&, EditBox::Event ev) {
        const char* names[] = {"began", "changed", "return", "ended"};
        events.push_back(names[static_cast<int>(ev)]);
    });
    EXPECT_EQ(e->getLabel()->getString(), "name");
    tap({300, 300}, {300, 300});
    EXPECT_TRUE(e->isEditing());
    EXPECT_TRUE(backend->textInputActive());
    engine->textInput().insertText("abc\xE4\xB8\x80xyz");  // stops at 5 characters
    EXPECT_EQ(e->getText(), "abc\xE4\xB8\x80x");
    engine->textInput().deleteBackward();
    EXPECT_EQ(e->getText(), "abc\xE4\xB8\x80");
    e->setSensitive(true);
    // One mask character for each of the four left; getText() still gives the plain text.
    EXPECT_EQ(e->getLabel()->getString(), "\xE2\x80\xA2\xE2\x80\xA2\xE2\x80\xA2\xE2\x80\xA2");
    engine->textInput().pressReturn();
    EXPECT_FALSE(e->isEditing());
    // The insertion that was cut short reports one change and the deletion the other; turning the
    // mask on reports none.
    EXPECT_EQ(events, (std::vector<std::string>{"began", "changed", "changed", "return", "ended"}));
    engine->textInput().insertText("zz");  // nobody has the keyboard
    EXPECT_EQ(e->getText(), "abc\xE4\xB8\x80");
    // Empty text brings the placeholder back readable, though the box is still sensitive.
    e->setText("");
    EXPECT_EQ(e->getLabel()->getString(), "name");
}

// A clipping node limits what is drawn and where its content takes touches:
// a control scrolled out of its list's view takes none there.
TEST_F(WidgetTest, ClippingLimitsDrawingAndTouches) {
    // The rectangle is in the node's own coordinates: at 200,200 its corner -50,-25 lands on
    // 150,175, and the size stays 100 x 50.
    auto clip = ClippingNode::create({-50, -25, 100, 50});
    clip->setPosition(200, 200);
    auto inside = LayerColor::create({255, 0, 0, 255}, {300, 300});
    inside->setName("content");
    clip->addChild(inside);
    scene->addChild(clip);
    scene->addChild(LayerColor::create({0, 0, 0, 255}, {10, 10}));
    frame();
    ASSERT_EQ(backend->draws().size(), 2u);
    EXPECT_EQ(backend->draws()[0].name, "content");
    EXPECT_EQ(backend->draws()[0].clip, Rect(150, 175, 100, 50));
    EXPECT_FALSE(backend->draws()[1].clip.has_value());  // the clip ends with the node
    bool touched = false;
    TouchListener l;
    // The assignment's value is returned, so the listener notes the touch and claims it at once.
    l.onBegan = [&](const Touch&) { return touched = true; };
    inside->addTouchListener(l);
    engine->touch().touchBegan({400, 400});  // outside the clip, inside the content
    engine->touch().touchEnded({400, 400});
    EXPECT_FALSE(touched);
    engine->touch().touchBegan({240, 220});  // inside both
    EXPECT_TRUE(touched);
}

TEST_F(WidgetTest, RenderTextureGivesAnUprightSpriteOfItsSize) {
    auto rt = RenderTexture::create(300, 60);
    ASSERT_NE(rt, nullptr);
    auto label = Label::create("outline", "", 20);
    label->setPosition(150, 30);
    rt->begin();
    // The label is never added to the scene, so the one draw recorded below comes from this visit.
    rt->visit(*label);
    rt->end();
    rt->setAliasTexParameters();
    auto sprite = rt->getSprite();
    EXPECT_EQ(sprite->getContentSize(), Size(300, 60));
    EXPECT_FALSE(sprite->isFlippedY());
    ASSERT_EQ(backend->draws().size(), 1u);
    EXPECT_TRUE(backend->draws()[0].offscreen);
    EXPECT_EQ(RenderTexture::create(0, 10), nullptr);
}

}  // namespace
}  // namespace kh::engine::test
