// A frame that would draw exactly what is on screen already is not drawn
// again: the scheduler and actions still run, but the backend gets nothing
// and the last frame stays. Every kind of change must still reach the screen
// on the next frame.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Director.h"
#include "engine/Engine.h"
#include "engine/HeadlessBackend.h"
#include "engine/Scene.h"
#include "engine/ClippingNode.h"
#include "engine/IntervalActions.h"
#include "engine/Label.h"
#include "engine/RenderTexture.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/Texture.h"

namespace kh::engine::test {
namespace {

// A headless engine showing a sprite in a clip and a label; everything is on
// screen and nothing moves when the constructor returns.
struct Harbour {
    Harbour() {
        auto b = std::make_unique<HeadlessBackend>();
        backend = b.get();
        engine = std::make_unique<Engine>(std::move(b));
        scene = Scene::create();
        engine->director().runWithScene(scene);
        clip = ClippingNode::create({0, 0, 400, 300});
        scene->addChild(clip);
        sprite = Sprite::createWithTexture(texture());
        sprite->setPosition(50, 60);
        clip->addChild(sprite);
        label = Label::create("Harbour", "", 20);
        label->setPosition(100, 100);
        scene->addChild(label);
        settle();
    }

    std::shared_ptr<Texture> texture() {
        return std::make_shared<Texture>("t", Size{8, 8}, backend->createTexture(ImageData{8, 8, {}}));
    }

    // Two frames, so that whatever the set-up started is on screen.
    void settle() {
        frame();
        frame();
    }

    // Whether the next frame reached the backend.
    bool nextFrameDrawn() {
        const auto before = backend->framesDrawn();
        frame();
        return backend->framesDrawn() == before + 1;
    }

    void frame() { engine->director().step(1.0f / 30); }

    HeadlessBackend* backend = nullptr;
    std::unique_ptr<Engine> engine;
    std::shared_ptr<Scene> scene;
    std::shared_ptr<ClippingNode> clip;
    std::shared_ptr<Sprite> sprite;
    std::shared_ptr<Label> label;
};

TEST(IdleFrame, AnUnchangedFrameIsSkippedAndKeepsWhatTheLastOneDrew) {
    Harbour t;
    auto* backend = t.backend;
    auto nextFrameDrawn = [&t] { return t.nextFrameDrawn(); };
    const auto draws = backend->draws().size();
    const auto batches = backend->batchCount();
    const auto skipped = backend->framesSkipped();
    EXPECT_FALSE(nextFrameDrawn());
    EXPECT_FALSE(nextFrameDrawn());
    EXPECT_EQ(backend->framesSkipped(), skipped + 2);
    // What a test reads of the screen is still the last frame's.
    EXPECT_EQ(backend->draws().size(), draws);
    EXPECT_EQ(backend->batchCount(), batches);
}

TEST(IdleFrame, EveryKindOfChangeIsDrawnOnTheNextFrame) {
    struct Case {
        const char* change;
        std::function<void(Harbour&)> make;
    };
    const std::vector<Case> cases = {
        {"a position", [](Harbour& t) { t.sprite->setPosition(51, 60); }},
        {"a scale", [](Harbour& t) { t.sprite->setScale(2); }},
        {"a rotation", [](Harbour& t) { t.sprite->setRotation(10); }},
        {"the opacity", [](Harbour& t) { t.sprite->setOpacity(100); }},
        {"the colour", [](Harbour& t) { t.sprite->setColor({255, 0, 0}); }},
        {"hidden", [](Harbour& t) { t.sprite->setVisible(false); }},
        {"a label's text", [](Harbour& t) { t.label->setString("Dock"); }},
        {"another texture", [](Harbour& t) { t.sprite->setSpriteFrame(SpriteFrame::fromTexture(t.texture())); }},
        {"a node added", [](Harbour& t) { t.scene->addChild(Sprite::createWithTexture(t.texture())); }},
        {"a node removed", [](Harbour& t) { t.label->removeFromParent(); }},
        {"the clip", [](Harbour& t) { t.clip->setStencilRect({0, 0, 200, 300}); }},
        {"an action step", [](Harbour& t) { t.sprite->runAction(MoveBy::create(1, {30, 0})); }},
        {"a scene switch", [](Harbour& t) { t.engine->director().replaceScene(Scene::create()); }},
        {"a redraw asked for", [](Harbour& t) { t.backend->requestRedraw(); }},
        {"a screenshot", [](Harbour& t) { t.engine->director().requestScreenshot("unused.png"); }},
        {"a texture drawn outside the frame",
         [](Harbour& t) {
             auto rt = RenderTexture::create(16, 16);
             ASSERT_NE(rt, nullptr);
             rt->begin();
             rt->visit(*t.label);
             rt->end();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        Harbour t;
        ASSERT_FALSE(t.nextFrameDrawn()) << "the set-up left something moving";
        c.make(t);
        EXPECT_TRUE(t.nextFrameDrawn());
    }
}

TEST(IdleFrame, ARunningActionDrawsEveryFrameUntilItEnds) {
    Harbour t;
    t.sprite->runAction(MoveBy::create(0.1f, {30, 0}));
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(t.nextFrameDrawn()) << "frame " << i;
    for (int i = 0; i < 3; ++i) t.frame();
    EXPECT_FALSE(t.nextFrameDrawn());
}

// Under a backend that keeps its last frame, as the SDL window's canvas
// does, a changed frame is drawn again only where it changed.
struct KeptHarbour : Harbour {
    KeptHarbour() {
        backend->setKeepsLastFrame(true);
        backend->requestRedraw();
        settle();
    }
    // The world box the last frame drew the named quad in.
    std::optional<Rect> drawnBox(const std::string& name) const {
        for (const auto& d : backend->draws())
            if (d.name == name && !d.offscreen) return d.bounds;
        return std::nullopt;
    }
};

bool inside(const Rect& inner, const Rect& outer) {
    return inner.getMinX() >= outer.getMinX() && inner.getMaxX() <= outer.getMaxX() &&
           inner.getMinY() >= outer.getMinY() && inner.getMaxY() <= outer.getMaxY();
}

TEST(IdleFrame, AFrameWithNothingChangedHandsNoQuadToTheBackend) {
    KeptHarbour t;
    const auto handed = t.backend->quadsHandedOver();
    for (int i = 0; i < 5; ++i) t.frame();
    EXPECT_EQ(t.backend->quadsHandedOver(), handed);
}

TEST(IdleFrame, AChangeRedrawsOnlyTheRectangleItCovers) {
    struct Case {
        const char* change;
        std::function<void(KeptHarbour&)> make;
        const char* changed;    // the quad that changed: its old and new boxes are redrawn
        const char* untouched;  // a quad away from it, not drawn again
    };
    const std::vector<Case> cases = {
        {"a label's text", [](KeptHarbour& t) { t.label->setString("Dock"); }, "label", "sprite"},
        {"a label's text grown", [](KeptHarbour& t) { t.label->setString("Harbour of the Isles"); }, "label",
         "sprite"},
        {"a sprite moved", [](KeptHarbour& t) { t.sprite->setPosition(70, 60); }, "sprite", "label"},
        {"a sprite hidden", [](KeptHarbour& t) { t.sprite->setVisible(false); }, "sprite", "label"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        KeptHarbour t;
        t.label->setName("label");
        t.sprite->setName("sprite");
        t.backend->requestRedraw();
        t.settle();
        const auto before = t.drawnBox(c.changed);
        ASSERT_TRUE(before);
        ASSERT_TRUE(t.drawnBox(c.untouched));
        c.make(t);
        ASSERT_TRUE(t.nextFrameDrawn());
        const auto& damage = t.backend->lastDamage();
        ASSERT_TRUE(damage) << "the whole frame was drawn";
        // What the change uncovered and what it now covers are drawn again.
        EXPECT_TRUE(inside(*before, *damage));
        if (const auto after = t.drawnBox(c.changed)) {
            EXPECT_TRUE(inside(*after, *damage));
        }
        EXPECT_FALSE(t.drawnBox(c.untouched)) << "a quad away from the change was drawn again";
        for (const auto& d : t.backend->draws()) EXPECT_EQ(d.clip, damage);
        // Nothing changes after it: nothing more is drawn.
        const auto handed = t.backend->quadsHandedOver();
        t.frame();
        EXPECT_EQ(t.backend->quadsHandedOver(), handed);
    }
}

// A sprite whose program reads the engine's time changes every frame, where
// it lies; a program that does not read it is as still as any sprite, until
// a uniform changes.
TEST(IdleFrame, ASpriteWhoseProgramReadsTheTimeIsDrawnAgainEveryFrame) {
    struct Case {
        const char* program;
        ProgramSource source;
        bool everyFrame;
    };
    const std::vector<Case> cases = {
        {"timed", {"void main() { gl_Position = vec4(u_time); }", "void main() {}"}, true},
        {"still", {"void main() {}", "void main() {}"}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.program);
        KeptHarbour t;
        t.backend->setAcceptsPrograms(true);
        t.sprite->setName("sea");
        t.label->setName("label");
        ASSERT_TRUE(t.sprite->setShaderProgram(c.program, c.source));
        t.sprite->setUniformVec2("u_rate", {1, 1});
        ASSERT_TRUE(t.nextFrameDrawn());
        for (int i = 0; i < 3; ++i) {
            ASSERT_EQ(t.nextFrameDrawn(), c.everyFrame) << "frame " << i;
            if (!c.everyFrame) continue;
            ASSERT_TRUE(t.backend->lastDamage());
            EXPECT_TRUE(t.drawnBox("sea"));
            EXPECT_FALSE(t.drawnBox("label")) << "a quad away from the program's was drawn again";
            EXPECT_EQ(t.backend->draws().front().program, c.program);
        }
        t.sprite->setUniformVec2("u_rate", {1, 1});
        EXPECT_EQ(t.nextFrameDrawn(), c.everyFrame) << "a uniform set to its value";
        t.sprite->setUniformVec2("u_rate", {2, 1});
        EXPECT_TRUE(t.nextFrameDrawn()) << "a uniform changed";
    }
}

TEST(IdleFrame, WhatCannotBeBoundedRedrawsTheWholeFrame) {
    struct Case {
        const char* change;
        std::function<void(KeptHarbour&)> make;
    };
    const std::vector<Case> cases = {
        {"a redraw asked for", [](KeptHarbour& t) { t.backend->requestRedraw(); }},
        {"a screenshot", [](KeptHarbour& t) { t.engine->director().requestScreenshot("unused.png"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        KeptHarbour t;
        c.make(t);
        ASSERT_TRUE(t.nextFrameDrawn());
        EXPECT_FALSE(t.backend->lastDamage());
        EXPECT_TRUE(t.drawnBox("")) << "the frame's quads were not all drawn";
    }
}

}  // namespace
}  // namespace kh::engine::test
