// A frame that would draw exactly what is on screen already is not drawn
// again: the scheduler and actions still run, but the backend gets nothing
// and the last frame stays. Every kind of change must still reach the screen
// on the next frame.
#include <algorithm>
#include <cmath>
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
#include "engine/TexelCoverage.h"
#include "engine/Texture.h"

namespace kh::engine::test {
namespace {

// A headless engine showing a sprite in a clip and a label; everything is on
// screen and nothing moves when the constructor returns.
struct Harbour {
    explicit Harbour(Size window = Director::kDesignSize) {
        auto b = std::make_unique<HeadlessBackend>(window);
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
    // An animated sea over the whole window (its program reads the time),
    // replacing what lies under it.
    void addSea() {
        backend->setAcceptsPrograms(true);
        ImageData white{8, 8, std::vector<std::uint8_t>(8 * 8 * 4, 255)};
        auto sea = Sprite::createWithTexture(std::make_shared<Texture>("s", Size{8, 8}, backend->createTexture(white)));
        sea->setName("sea");
        sea->setPosition(568, 320);
        sea->setScale(142, 80);
        sea->setBlendFunc(kBlendReplace);
        const ProgramSource timed{"void main() { gl_Position = vec4(u_time); }", "void main() {}"};
        EXPECT_TRUE(sea->setShaderProgram("sea", timed));
        scene->addChild(sea, -1);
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

// Inside one of the damage rectangles.
bool inside(const Rect& inner, const std::vector<Rect>& damage) {
    return std::any_of(damage.begin(), damage.end(), [&](const Rect& r) { return inside(inner, r); });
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
        for (const auto& d : t.backend->draws()) {
            ASSERT_TRUE(d.clip);
            EXPECT_TRUE(inside(*d.clip, *damage)) << "a quad drawn outside the damage";
        }
        // Nothing changes after it: nothing more is drawn.
        const auto handed = t.backend->quadsHandedOver();
        t.frame();
        EXPECT_EQ(t.backend->quadsHandedOver(), handed);
    }
}

// Changes far apart are redrawn apart: what lies between them (and is
// touched by neither) is not drawn again, however the frame orders them.
TEST(IdleFrame, ChangesFarApartAreRedrawnEachInItsOwnRectangle) {
    KeptHarbour t;
    t.label->setName("label");
    t.sprite->setName("sprite");
    // A sprite drawn before the label, another after it, both far from it.
    auto first = Sprite::createWithTexture(t.texture());
    first->setName("first");
    first->setPosition(900, 500);
    t.scene->addChild(first, -1);
    auto last = Sprite::createWithTexture(t.texture());
    last->setName("last");
    last->setPosition(1000, 80);
    t.scene->addChild(last, 1);
    t.backend->requestRedraw();
    t.settle();
    first->setScale(1.5f);
    last->setPositionX(1010);
    ASSERT_TRUE(t.nextFrameDrawn());
    const auto& damage = t.backend->lastDamage();
    ASSERT_TRUE(damage) << "the whole frame was drawn";
    EXPECT_EQ(damage->size(), 2u);
    EXPECT_TRUE(t.drawnBox("first"));
    EXPECT_TRUE(t.drawnBox("last"));
    EXPECT_FALSE(t.drawnBox("label")) << "the still label between the changes was drawn again";
    EXPECT_FALSE(t.drawnBox("sprite"));
}

// Only what the window shows counts: a quad moving wholly past its edges
// (a marquee scrolled out of view) draws nothing, on any backend; one that
// moves into view is drawn.
// Past the scene's top edge: above the window, or over the bar above the
// scene in a window taller than the scene's aspect (1600 x 1000 shows the
// world up to y 675, the scene up to 640).
TEST(IdleFrame, AChangeWhollyOutsideTheWindowDrawsNothing) {
    for (const auto& [window, y] : {std::pair{Director::kDesignSize, 700.f}, {Size{1600, 1000}, 660.f}})
    for (const bool kept : {false, true}) {
        SCOPED_TRACE(kept ? "a backend that keeps its last frame" : "a backend that draws whole frames");
        SCOPED_TRACE(testing::Message() << window.width << "x" << window.height);
        Harbour t(window);
        t.backend->setKeepsLastFrame(kept);
        auto above = Sprite::createWithTexture(t.texture());
        above->setPosition(300, y);
        t.scene->addChild(above);
        t.backend->requestRedraw();
        t.settle();
        above->runAction(MoveBy::create(1, {-200, 0}));
        for (int i = 0; i < 5; ++i) EXPECT_FALSE(t.nextFrameDrawn()) << "frame " << i;
        above->stopAllActions();
        above->setPosition(300, 636);
        EXPECT_TRUE(t.nextFrameDrawn()) << "a quad that came into view";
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

// A program whose time moves on in steps reads the start of the step each
// frame is in: a frame in the same step as the last one drawn is that frame
// again and is not drawn; one in the next step is, its program given the
// step's start.
TEST(IdleFrame, AProgramWhoseTimeMovesInStepsIsDrawnWhenAStepBegins) {
    struct Case {
        const char* what;
        float step;
        int drawnOfTwelve;  // frames a thirtieth of a second apart
    };
    const std::vector<Case> cases = {
        {"every frame", 0, 12},
        {"a fifteenth of a second", 1.0f / 15, 6},
        {"a tenth of a second", 0.1f, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        KeptHarbour t;
        t.addSea();
        auto* sea = static_cast<Sprite*>(t.scene->getChildByName("sea"));
        ASSERT_NE(sea, nullptr);
        sea->setProgramTimeStep(c.step);
        t.settle();
        int drawn = 0;
        for (int i = 0; i < 12; ++i) {
            if (!t.nextFrameDrawn()) continue;
            ++drawn;
            const auto& draws = t.backend->draws();
            const auto it = std::find_if(draws.begin(), draws.end(), [](const auto& d) { return d.name == "sea"; });
            ASSERT_NE(it, draws.end());
            const double now = t.engine->director().getTotalTime();
            const double start = c.step > 0 ? std::floor(now / c.step + 1e-4) * c.step : now;
            EXPECT_NEAR(it->time, start, 1e-4) << "the time given at " << now;
        }
        EXPECT_EQ(drawn, c.drawnOfTwelve);
    }
}

// Under an animated sea, what an opaque panel hides is not drawn again: the
// damage leaves out the panel (and the sea under it), unless the panel lets
// the sea show through or something above it changed. Where the sea itself
// replaces every pixel, what lies under it is not drawn either.
TEST(IdleFrame, WhatAStillOpaqueQuadHidesIsNotDrawnAgain) {
    struct Case {
        const char* panel;
        bool opaque;
        bool labelChanges;  // a label over the panel changes every frame
        bool panelDrawn;
    };
    const std::vector<Case> cases = {
        {"an opaque panel", true, false, false},
        {"a panel the sea shows through", false, false, true},
        {"an opaque panel under a changing label", true, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.panel);
        KeptHarbour t;
        t.sprite->setVisible(false);
        auto image = [&](std::uint8_t alpha) {
            ImageData data{8, 8, std::vector<std::uint8_t>(8 * 8 * 4, 255)};
            for (std::size_t i = 3; i < data.rgba.size(); i += 4) data.rgba[i] = alpha;
            return std::make_shared<Texture>("t", Size{8, 8}, t.backend->createTexture(data));
        };
        auto ground = Sprite::createWithTexture(image(255));
        ground->setName("ground");
        ground->setPosition(568, 320);
        ground->setScale(142, 80);  // the window, under the sea
        t.scene->addChild(ground, -2);
        t.addSea();
        auto panel = Sprite::createWithTexture(image(c.opaque ? 255 : 128));
        panel->setName("panel");
        panel->setPosition(300, 150);
        panel->setScale(25, 12.5f);  // 200 x 100
        t.scene->addChild(panel, 0);
        t.label->setPosition(300, 150);
        t.label->setName("label");
        t.label->setLocalZOrder(1);
        t.backend->requestRedraw();
        t.settle();
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE("frame " + std::to_string(i));
            if (c.labelChanges) t.label->setString(i % 2 ? "Harbour" : "Dock");
            ASSERT_TRUE(t.nextFrameDrawn());
            const auto& damage = t.backend->lastDamage();
            ASSERT_TRUE(damage) << "the whole frame was drawn";
            EXPECT_TRUE(t.drawnBox("sea"));
            EXPECT_FALSE(t.drawnBox("ground")) << "what the sea replaces was drawn";
            EXPECT_EQ(t.drawnBox("panel").has_value(), c.panelDrawn);
            const Rect inside{210, 110, 180, 80};  // well within the panel
            const bool damaged = std::any_of(damage->begin(), damage->end(), [&](const Rect& r) {
                const Rect both = r.intersection(inside);
                return both.size.width > 0 && both.size.height > 0;
            });
            EXPECT_EQ(damaged, c.panelDrawn);
        }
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


// A 64 x 64 picture: opaque texels, then half-transparent ones from column
// 24, then clear ones from column 40. Its cells of 16 texels, each judged
// with the ring around it: the left quarter opaque, the right quarter clear.
ImageData quarters() {
    ImageData data{64, 64, std::vector<std::uint8_t>(64 * 64 * 4, 255)};
    for (int y = 0; y < 64; ++y)
        for (int x = 24; x < 64; ++x) data.rgba[(y * 64 + x) * 4 + 3] = x < 40 ? 128 : 0;
    return data;
}

bool damagedIn(const std::vector<Rect>& damage, const Rect& area) {
    return std::any_of(damage.begin(), damage.end(), [&](const Rect& r) {
        const Rect both = r.intersection(area);
        return both.size.width > 0 && both.size.height > 0;
    });
}

// A cell of texels is opaque or clear only with the ring of texels around it
// (what a filtered sample at its edge reads); opaque cells join into
// rectangles.
TEST(TexelCoverage, ACellIsJudgedWithTheTexelsAroundIt) {
    ImageData data{48, 32, std::vector<std::uint8_t>(48 * 32 * 4, 0)};
    for (int y = 0; y < 32; ++y)
        for (int x = 16; x < 48; ++x) data.rgba[(y * 48 + x) * 4 + 3] = 255;
    const auto c = TexelCoverage::of(data);
    ASSERT_TRUE(c);
    // Columns 0..15 are clear, but the ring of the first cell reads column 16.
    EXPECT_FALSE(c->clearIn(0, 0, 16, 32));
    ASSERT_EQ(c->opaque().size(), 1u);
    const TexelBox& o = c->opaque().front();
    EXPECT_EQ(std::vector<int>({o.x0, o.y0, o.x1, o.y1}), std::vector<int>({32, 0, 48, 32}));
    EXPECT_EQ(TexelCoverage::of(ImageData{48, 32, {}}), nullptr) << "a size without pixels";
}

// Under an animated sea, a still picture hides the sea where its texels are
// opaque: that part is not drawn again, however the picture lays its
// texture on the window (mirrored, or its frame stored turned in the atlas).
// Where its texels let the sea show, the sea is drawn again.
TEST(IdleFrame, WhereAStillPictureIsOpaqueTheSeaUnderItIsNotDrawnAgain) {
    struct Case {
        const char* picture;
        bool flipX;
        bool turned;
        Rect opaque;  // world, well within the picture's opaque part
        Rect shows;   // world, within the part the sea shows through
    };
    // The picture is 256 x 256 at (272, 192): a texel is 4 units.
    const std::vector<Case> cases = {
        {"upright", false, false, {280, 200, 50, 240}, {470, 200, 50, 240}},
        {"mirrored", true, false, {470, 200, 50, 240}, {280, 200, 50, 240}},
        // Stored turned clockwise: the stored left columns are the picture's bottom rows.
        {"turned in its atlas", false, true, {280, 200, 240, 50}, {280, 390, 240, 50}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.picture);
        KeptHarbour t;
        t.sprite->setVisible(false);
        t.label->setVisible(false);
        t.addSea();
        auto texture = std::make_shared<Texture>("p", Size{64, 64}, t.backend->createTexture(quarters()));
        auto frame = SpriteFrame::fromTexture(texture);
        frame->rotated = c.turned;
        auto picture = Sprite::createWithSpriteFrame(frame);
        picture->setName("picture");
        picture->setFlippedX(c.flipX);
        picture->setPosition(400, 320);
        picture->setScale(4);
        t.scene->addChild(picture, 0);
        t.backend->requestRedraw();
        t.settle();
        ASSERT_TRUE(t.nextFrameDrawn());
        const auto& damage = t.backend->lastDamage();
        ASSERT_TRUE(damage) << "the whole frame was drawn";
        EXPECT_TRUE(t.drawnBox("sea"));
        EXPECT_FALSE(damagedIn(*damage, c.opaque)) << "the sea under the opaque texels was drawn again";
        EXPECT_TRUE(damagedIn(*damage, c.shows)) << "the sea showing through the picture was not drawn";
    }
}

// Where a still picture's texels are clear it changes no pixel: a change
// there draws what lies under it again, not the picture; where the picture
// shows, it is drawn again over the change, and only there.
TEST(IdleFrame, AStillPictureIsNotDrawnWhereItsTexelsAreClear) {
    struct Case {
        const char* where;
        Vec2 at;  // where a small sprite under the picture moves
        bool frameDrawn;
        bool pictureDrawn;
    };
    // The picture is 256 x 256 at (272, 192): its left quarter opaque, its right quarter clear.
    const std::vector<Case> cases = {
        {"under its clear part", {500, 320}, true, false},
        {"under its half-transparent part", {400, 320}, true, true},
        {"across the edge of its clear part", {464, 320}, true, true},
        {"under its opaque part, where nothing shows", {300, 320}, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        KeptHarbour t;
        t.label->setVisible(false);
        t.sprite->setVisible(false);
        auto under = Sprite::createWithTexture(t.texture());
        under->setName("under");
        under->setPosition(c.at.x, c.at.y);
        t.scene->addChild(under, -1);
        auto picture =
            Sprite::createWithTexture(std::make_shared<Texture>("p", Size{64, 64}, t.backend->createTexture(quarters())));
        picture->setName("picture");
        picture->setPosition(400, 320);
        picture->setScale(4);
        t.scene->addChild(picture, 0);
        t.backend->requestRedraw();
        t.settle();
        under->setPositionY(c.at.y + 3);
        ASSERT_EQ(t.nextFrameDrawn(), c.frameDrawn);
        if (!c.frameDrawn) continue;
        ASSERT_TRUE(t.backend->lastDamage()) << "the whole frame was drawn";
        EXPECT_TRUE(t.drawnBox("under"));
        EXPECT_EQ(t.drawnBox("picture").has_value(), c.pictureDrawn);
        for (const auto& d : t.backend->draws())
            if (d.name == "picture") {
                ASSERT_TRUE(d.clip);
                EXPECT_LE(d.clip->getMaxX(), 464.5f) << "the picture was drawn over its clear part";
            }
    }
}

}  // namespace
}  // namespace kh::engine::test
