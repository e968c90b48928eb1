// A frame the SDL2 backend redraws only where it changed (a sea whose
// program reads the time, under still pictures that cut its damage into
// many rectangles) against the same frame drawn whole: the pixels the
// window keeps must be the same, at any window scale, and the damaged
// frame must reach the software rasteriser without a wait for it.
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "GlWindow.h"
#include "engine/ClippingNode.h"
#include "engine/Engine.h"
#include "engine/Label.h"
#include "engine/LayerColor.h"
#include "engine/Scene.h"
#include "engine/ShaderProgram.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"
#include "engine/TextureCache.h"

namespace kh::engine::test {
namespace {

const char* kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// Two layers of a picture, one scrolling with the texture coordinates and
// one fixed to the screen, both moving with the time; opaque.
const ProgramSource kWaves = {
    R"(attribute vec4 a_position;
attribute vec2 a_texCoord;
varying vec2 v_uv;
varying vec2 v_screen;
void main() {
    gl_Position = u_mvp * a_position;
    v_uv = a_texCoord;
    v_screen = vec2((gl_Position.x / gl_Position.w + 1.0) / 2.0, (1.0 - gl_Position.y / gl_Position.w) / 2.0);
})",
    R"(precision highp float;
varying vec2 v_uv;
varying vec2 v_screen;
void main() {
    vec4 a = texture2D(u_texture, fract(v_uv * 3.0 + vec2(u_time * 0.13, 0.0)));
    vec4 b = texture2D(u_texture, fract(v_screen * 2.0 - vec2(0.0, u_time * 0.07)));
    gl_FragColor = vec4(max(a.rgb, b.grb * 0.8), 1.0);
})"};

// A picture of texels that differ from their neighbours, opaque or with a
// clear disc in its middle.
ImageData patterned(int w, int h, int seed, bool clearDisc) {
    ImageData img{w, h, std::vector<std::uint8_t>(static_cast<std::size_t>(w) * h * 4)};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            std::uint8_t* p = &img.rgba[(static_cast<std::size_t>(y) * w + x) * 4];
            p[0] = static_cast<std::uint8_t>(x * 37 + y * 11 + seed);
            p[1] = static_cast<std::uint8_t>((x ^ y) * 23 + seed * 3);
            p[2] = static_cast<std::uint8_t>(y * 29 + seed * 7);
            const float dx = static_cast<float>(x) - w / 2.0f, dy = static_cast<float>(y) - h / 2.0f;
            p[3] = clearDisc && dx * dx + dy * dy < w * h / 9.0f ? 0 : 255;
        }
    return img;
}

struct Frames {
    std::unique_ptr<Engine> engine;
    Sdl2Backend* backend = nullptr;
    std::string why;
};

// The scene: the sea over the lower half, six opaque pictures over it, and
// over those a picture with a clear middle, a faint layer, text, a turned
// picture and a clipped one, all still.
std::shared_ptr<Scene> harbour(Engine& engine) {
    auto scene = Scene::create();
    auto texture = [&](const std::string& key, int w, int h, int seed, bool disc) {
        return engine.textures().addImageData(key, patterned(w, h, seed, disc));
    };
    auto waves = texture("waves", 64, 64, 5, false);
    waves->setLinearFilter(false);
    auto sea = Sprite::createWithTexture(waves);
    sea->setContentSize({1136, 380});
    sea->setPosition(568, 190);
    EXPECT_TRUE(sea->setShaderProgram("waves", kWaves));
    sea->setBlendFunc(kBlendReplace);
    scene->addChild(sea);
    // A second, smaller sea that filters its texels.
    auto pool = Sprite::createWithTexture(texture("pool", 32, 32, 9, false));
    pool->setContentSize({210, 130});
    pool->setPosition(930, 420);
    EXPECT_TRUE(pool->setShaderProgram("waves", kWaves));
    scene->addChild(pool);
    auto still = texture("still", 60, 50, 40, false);
    for (int i = 0; i < 6; ++i) {
        auto s = Sprite::createWithTexture(still);
        s->setContentSize({97.3f + 11 * static_cast<float>(i), 71.6f});
        s->setPosition(93.5f + 181.7f * static_cast<float>(i), 80.25f + 41 * static_cast<float>(i % 3));
        scene->addChild(s);
    }
    auto ring = Sprite::createWithTexture(texture("ring", 80, 80, 90, true));
    ring->setPosition(301.4f, 247.8f);
    scene->addChild(ring);
    auto faint = LayerColor::create({255, 240, 200, 90}, {230, 60});
    faint->setPosition(610, 250);
    scene->addChild(faint);
    auto text = Label::create("Harbour at dusk", kFont, 30, {300, 50}, TextHAlign::Left, TextVAlign::Center);
    text->setPosition(520, 330);
    scene->addChild(text);
    auto turned = Sprite::createWithTexture(still);
    turned->setRotation(17);
    turned->setPosition(760.6f, 150.3f);
    scene->addChild(turned);
    auto clip = ClippingNode::create({-60, -40, 120, 80});
    clip->setPosition(1000, 200);
    auto inside = Sprite::createWithTexture(texture("inside", 90, 90, 140, true));
    inside->setPosition(25, 10);
    clip->addChild(inside);
    scene->addChild(clip);
    return scene;
}

TEST(DamagedFrame, ShowsThePixelsOfTheWholeFrameAtAnyWindowScale) {
    // A design unit half a pixel, a scale of neither with bars beside the
    // scene, one pixel.
    const std::pair<int, int> windows[] = {{568, 320}, {800, 470}, {1136, 640}};
    for (const auto& [width, height] : windows) {
        SCOPED_TRACE("window " + std::to_string(width) + " x " + std::to_string(height));
        std::string why;
        auto made = kh::test::glWindow(width, height, why);
        if (!made) GTEST_SKIP() << "no GL context for shader programs here: " << why;
        Sdl2Backend* backend = made.get();
        Engine engine(std::move(made));
        engine.director().runWithScene(harbour(engine));
        for (int i = 0; i < 3; ++i) engine.director().step(1.0f / 30);
        const auto& damage = backend->lastDamage();
        ASSERT_TRUE(damage.has_value()) << "the frame was drawn whole";
        ASSERT_GE(damage->size(), 6u) << "the still pictures cut the sea's damage";
        ImageData redrawn, whole;
        ASSERT_TRUE(backend->readKeptFrame(redrawn));
        // The same moment drawn whole.
        backend->requestRedraw();
        engine.director().step(0);
        ASSERT_FALSE(backend->lastDamage().has_value());
        ASSERT_TRUE(backend->readKeptFrame(whole));
        ASSERT_EQ(redrawn.rgba.size(), whole.rgba.size());
        std::size_t differ = 0, first = 0;
        for (std::size_t p = 0; p < whole.rgba.size(); p += 4)
            for (std::size_t c = 0; c < 3; ++c)
                if (redrawn.rgba[p + c] != whole.rgba[p + c]) {
                    if (differ++ == 0) first = p / 4;
                    break;
                }
        EXPECT_EQ(differ, 0u) << differ << " pixels differ, the first at " << first % static_cast<std::size_t>(width) << ", "
                              << first / static_cast<std::size_t>(width);
    }
}

// Every batch of the frame is drawn in each of its damage rectangles, under
// a clip to it; on the software rasteriser each such draw would store a copy
// of its state, and the backend would wait for the scene every few of them.
TEST(DamagedFrame, ReachesTheRasteriserWithoutAWaitForIt) {
    std::string why;
    auto made = kh::test::glWindow(1136, 640, why);
    if (!made) GTEST_SKIP() << "no GL context for shader programs here: " << why;
    Sdl2Backend* backend = made.get();
    if (!backend->drawsInScenes()) GTEST_SKIP() << "not drawn by the software rasteriser here";
    Engine engine(std::move(made));
    engine.director().runWithScene(harbour(engine));
    for (int i = 0; i < 3; ++i) engine.director().step(1.0f / 30);
    ASSERT_TRUE(backend->lastDamage().has_value());
    const std::size_t before = backend->scenesWaitedFor();
    for (int i = 0; i < 10; ++i) engine.director().step(1.0f / 30);
    ASSERT_TRUE(backend->lastDamage().has_value());
    EXPECT_EQ(backend->scenesWaitedFor(), before) << "waits for the rasteriser in ten frames of "
                                                  << backend->lastDamage()->size() << " damage rectangles";
}

}  // namespace
}  // namespace kh::engine::test
