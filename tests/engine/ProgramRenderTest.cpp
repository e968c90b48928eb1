// Shader programs drawn by the SDL2 backend on the GL driver (SDL's
// offscreen video driver in tests): what a program is given (texture
// coordinates, the screen position, the time, uniforms, textures on units),
// where it lands among the quads SDL draws around it, under a clip and into a
// render texture, and what a program that does not compile leaves.
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "GlWindow.h"
#include "TempDir.h"
#include "TestImages.h"
#include "engine/ClippingNode.h"
#include "engine/Engine.h"
#include "engine/LayerColor.h"
#include "engine/RenderTexture.h"
#include "engine/Scene.h"
#include "engine/ShaderProgram.h"
#include "engine/Sprite.h"
#include "engine/TextureCache.h"
#include "platform/Log.h"

namespace kh::engine::test {
namespace {

// Every fragment shows one thing the program was given, chosen by u_show.x:
// 0 the texture coordinate, 1 the screen position, 2 the time, 3 the own
// texture (unit 0) in red and the texture of unit 1 in green, 4 the colour
// of u_show's other components with half opacity.
const ProgramSource kProbe = {
    R"(attribute vec4 a_position;
attribute vec2 a_texCoord;
varying vec2 v_uv;
varying vec2 v_screen;
void main() {
    gl_Position = u_mvp * a_position;
    v_uv = a_texCoord;
    v_screen = vec2((gl_Position.x + 1.0) / 2.0, (1.0 - gl_Position.y) / 2.0);
})",
    R"(precision highp float;
varying vec2 v_uv;
varying vec2 v_screen;
uniform vec4 u_show;
uniform sampler2D u_other;
void main() {
    if (u_show.x < 0.5) gl_FragColor = vec4(v_uv, 0.5, 1.0);
    else if (u_show.x < 1.5) gl_FragColor = vec4(v_screen, 0.0, 1.0);
    else if (u_show.x < 2.5) gl_FragColor = vec4(fract(u_time), 0.0, 0.0, 1.0);
    else if (u_show.x < 3.5) gl_FragColor = vec4(texture2D(u_texture, v_uv).r, texture2D(u_other, v_uv).g, 0.0, 1.0);
    else gl_FragColor = vec4(u_show.yzw, 0.5);
})"};

constexpr int kWidth = 284, kHeight = 160;  // content scale 0.25: the 1136 x 640 design units

struct Window {
    Window() {
        backend = kh::test::glWindow(kWidth, kHeight, why);
        if (!backend) return;
        engine = std::make_unique<Engine>(std::move(backend));
        scene = Scene::create();
        scene->addChild(LayerColor::create({0, 0, 255, 255}, engine->director().getVisibleSize()));
        engine->director().runWithScene(scene);
        writePng((dir / "white.png").string(), 8, 8, 0xFFFFFFFF);
        writePng((dir / "red.png").string(), 8, 8, 0xFF0000FF);
        writePng((dir / "green.png").string(), 8, 8, 0x00FF00FF);
    }
    // A sprite of the image, its centre and size in design units.
    std::shared_ptr<Sprite> sprite(const std::string& image, Vec2 at, float size, Node* parent = nullptr) {
        auto s = Sprite::create((dir / image).string());
        s->setContentSize({size, size});
        s->setPosition(at);
        (parent != nullptr ? *parent : static_cast<Node&>(*scene)).addChild(s);
        return s;
    }
    // The probe program on a sprite of 80 x 80 pixels, x 80-159, y 40-119.
    std::shared_ptr<Sprite> probe(float show, Node* parent = nullptr) {
        auto s = sprite("white.png", {480, 320}, 320, parent);
        EXPECT_TRUE(s->setShaderProgram("probe", kProbe));
        s->setUniformVec4("u_show", show, 0, 0, 0);
        return s;
    }
    kh::test::Pixels frame(float dt = 1.0f / 30) {
        return kh::test::stepAndRead(engine->director(), dt, (dir / "frame.png").string());
    }

    std::string why;
    std::unique_ptr<Sdl2Backend> backend;
    std::unique_ptr<Engine> engine;
    std::shared_ptr<Scene> scene;
    kh::test::TempDir dir;
};

::testing::AssertionResult near(const kh::test::Pixels& p, int x, int y, std::vector<int> want, int tolerance = 2) {
    const auto* px = p.at(x, y);
    for (std::size_t c = 0; c < want.size(); ++c)
        if (std::abs(px[c] - want[c]) > tolerance)
            return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") is " << int(px[0]) << ", "
                                                 << int(px[1]) << ", " << int(px[2]) << "; channel " << c
                                                 << " should be " << want[c];
    return ::testing::AssertionSuccess();
}

#define NEEDS_GL(w) \
    if (!(w).engine) GTEST_SKIP() << "no GL context for shader programs here: " << (w).why

// The program's corners carry the sprite's texture coordinates (v = 0 at
// the top) and the screen position from its transform; SDL's own quads
// before and after it keep their textures and their order.
TEST(ProgramRender, AProgramSpriteDrawsBetweenPlainOnesWithWhatItIsGiven) {
    Window w;
    NEEDS_GL(w);
    w.sprite("red.png", {120, 320}, 160);
    auto uv = w.probe(0);
    w.sprite("green.png", {640, 480}, 160);  // over the probe's top-right corner: x 140-179, y 20-59
    w.sprite("green.png", {840, 320}, 160);
    auto p = w.frame();
    ASSERT_EQ(p.width, kWidth);
    EXPECT_TRUE(near(p, 30, 80, {255, 0, 0}));
    EXPECT_TRUE(near(p, 210, 80, {0, 255, 0}));
    EXPECT_TRUE(near(p, 150, 50, {0, 255, 0})) << "a sprite after the program is drawn over it";
    EXPECT_TRUE(near(p, 5, 5, {0, 0, 255}));
    for (auto [x, y] : {std::pair{80, 60}, {120, 119}, {100, 90}})
        EXPECT_TRUE(near(p, x, y, {int(std::lround((x - 80 + 0.5) / 80 * 255)), int(std::lround((y - 40 + 0.5) / 80 * 255)), 128}));

    uv->setUniformVec4("u_show", 1, 0, 0, 0);
    p = w.frame();
    for (auto [x, y] : {std::pair{80, 60}, {120, 119}, {100, 90}})
        EXPECT_TRUE(near(p, x, y, {int(std::lround((x + 0.5) / kWidth * 255)), int(std::lround((y + 0.5) / kHeight * 255)), 0}));
}

TEST(ProgramRender, ProgramsGetTheEngineTimeUniformsAndTexturesOnUnits) {
    Window w;
    NEEDS_GL(w);
    auto s = w.probe(2);
    w.frame(0.25f);
    auto p = w.frame(0.125f);  // the engine has run 0.375 s
    EXPECT_TRUE(near(p, 100, 80, {96, 0, 0}));

    s->setUniformVec4("u_show", 4, 0.2f, 0.6f, 1.0f);
    p = w.frame();
    EXPECT_TRUE(near(p, 100, 80, {26, 77, 255})) << "half of the colour over the blue behind it";

    auto green = Engine::current().textures().addImage((w.dir / "green.png").string());
    s->setUniformVec4("u_show", 3, 0, 0, 0);
    s->setUniformTexture("u_other", 1, green);
    p = w.frame();
    EXPECT_TRUE(near(p, 100, 80, {255, 255, 0})) << "the own white texture on unit 0, the green one on unit 1";
    s->setBindsOwnTexture(false);
    p = w.frame();
    EXPECT_TRUE(near(p, 100, 80, {0, 255, 0})) << "no texture on unit 0";
    s->setUniformTexture("u_texture", 0, green);
    p = w.frame();
    EXPECT_TRUE(near(p, 100, 80, {0, 255, 0})) << "the green texture on unit 0 through the uniform";
}

// The colour the probe shows for the texture coordinate at a pixel of its
// 80 x 80 square at (80, 40).
std::vector<int> uvColour(int x, int y) {
    return {int(std::lround((x - 80 + 0.5) / 80 * 255)), int(std::lround((y - 40 + 0.5) / 80 * 255)), 128};
}

TEST(ProgramRender, AProgramIsClippedAndDrawsUprightIntoARenderTexture) {
    Window w;
    NEEDS_GL(w);
    auto clip = ClippingNode::create({0, 0, 480, 640});  // the left half of the design width: x 0-119
    w.scene->addChild(clip);
    w.probe(0, clip.get());
    auto p = w.frame();
    EXPECT_TRUE(near(p, 110, 80, uvColour(110, 80))) << "inside the clip";
    EXPECT_TRUE(near(p, 125, 80, {0, 0, 255})) << "past the clip";
    clip->removeFromParent();

    // Drawn into a texture (1 design unit a texel) and shown on the probe's square.
    auto rt = RenderTexture::create(160, 160);
    ASSERT_NE(rt, nullptr);
    auto drawn = Sprite::create((w.dir / "white.png").string());
    drawn->setContentSize({160, 160});
    drawn->setPosition(80, 80);
    ASSERT_TRUE(drawn->setShaderProgram("probe", kProbe));
    drawn->setUniformVec4("u_show", 0, 0, 0, 0);
    rt->begin();
    rt->visit(*drawn);
    rt->end();
    auto shown = rt->getSprite();
    shown->setContentSize({320, 320});
    shown->setPosition(480, 320);
    w.scene->addChild(shown);
    p = w.frame();
    for (auto [x, y] : {std::pair{81, 41}, {158, 41}, {81, 118}, {100, 90}})
        EXPECT_TRUE(near(p, x, y, uvColour(x, y), 4)) << "upright in the texture";
}

// A program whose text does not compile is logged with its name and the
// driver's message; the sprite keeps drawing its texture plainly, and the
// name stays unregistered.
TEST(ProgramRender, AProgramThatDoesNotCompileIsLoggedAndTheSpriteDrawsPlainly) {
    Window w;
    NEEDS_GL(w);
    struct Case {
        const char* name;
        ProgramSource source;
        const char* stage;
    };
    const Case cases[] = {
        {"brokenfragment", {kProbe.vertex, "void main() { gl_FragColor = undeclaredColour; }"}, "fragment stage"},
        {"brokenvertex", {"void main() { gl_Position = 1.0; }", kProbe.fragment}, "vertex stage"},
        {"brokenlink", {kProbe.vertex, "precision highp float; varying vec3 v_uv; void main() { gl_FragColor = vec4(v_uv, 1.0); }"},
         "does not link"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> errors;
        kh::platform::ScopedLogSink sink([&](kh::platform::LogLevel level, std::string_view line) {
            if (level == kh::platform::LogLevel::Error) errors.emplace_back(line);
        });
        auto s = w.sprite("red.png", {480, 320}, 320);
        EXPECT_FALSE(s->setShaderProgram(c.name, c.source));
        EXPECT_EQ(s->getProgramState(), nullptr);
        EXPECT_FALSE(s->setShaderProgram(c.name)) << "registered all the same";
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find(std::string("shader program ") + c.name + ": "), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find(c.stage), std::string::npos) << errors[0];
        EXPECT_GT(errors[0].size(), std::string("shader program : the fragment stage does not compile: ").size() +
                                        std::string(c.name).size() + 5)
            << "no driver message: " << errors[0];
        auto p = w.frame();
        EXPECT_TRUE(near(p, 120, 80, {255, 0, 0}));
        s->removeFromParent();
    }
}

}  // namespace
}  // namespace kh::engine::test
