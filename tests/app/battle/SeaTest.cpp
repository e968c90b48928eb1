// The animated sea and the ship shadow drawn by the GL driver (SDL's
// offscreen video driver in tests), pixel by pixel against the same formulas
// worked out here on the CPU: a back image that covers the window exactly
// over a red backdrop, at several engine times, for both program sets; the
// defaults of a record without speed and rate; setSize's edge cases; a sea
// whose program cannot be set; a ship shadow over a known backdrop.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "GlWindow.h"
#include "TempDir.h"
#include "TestPaths.h"
#include "app/battle/BattleFieldSystem.h"
#include "app/battle/BattleSeaback.h"
#include "app/battle/BattleSystem.h"
#include "app/shell/core/StartupGlobals.h"
#include "engine/Engine.h"
#include "engine/LayerColor.h"
#include "engine/Scene.h"
#include "engine/ShaderProgram.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/ModuleSet.h"

namespace kh::test {
namespace {

using Variant = BattleSeaback::Variant;
constexpr double kPi = 3.14159265358979323846;
// The window shows the design size exactly: 284 x 160 pixels, a quarter of a pixel a design unit.
constexpr int kWidth = 284, kHeight = 160;
constexpr float kDesignW = 1136, kDesignH = 640;

// An image of RGBA values 0..1, sampled as the GL driver samples a texture:
// bilinear between texel centres, clamped at the edges.
struct Picture {
    int width, height;
    std::vector<std::array<double, 4>> texels;
    Picture(int w, int h) : width(w), height(h), texels(static_cast<std::size_t>(w) * h) {}
    std::array<double, 4>& at(int x, int y) { return texels[static_cast<std::size_t>(y) * width + x]; }
    std::array<double, 4> sample(double u, double v) const {
        const double x = u * width - 0.5, y = v * height - 0.5;
        const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
        const double fx = x - x0, fy = y - y0;
        auto texel = [&](int i, int j) {
            i = std::clamp(i, 0, width - 1);
            j = std::clamp(j, 0, height - 1);
            return texels[static_cast<std::size_t>(j) * width + i];
        };
        std::array<double, 4> out{};
        for (int c = 0; c < 4; ++c)
            out[c] = (texel(x0, y0)[c] * (1 - fx) + texel(x0 + 1, y0)[c] * fx) * (1 - fy) +
                     (texel(x0, y0 + 1)[c] * (1 - fx) + texel(x0 + 1, y0 + 1)[c] * fx) * fy;
        return out;
    }
    bool save(const std::string& path) const {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
        auto* p = static_cast<Uint8*>(s->pixels);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                for (int c = 0; c < 4; ++c)
                    p[y * s->pitch + x * 4 + c] =
                        static_cast<Uint8>(std::lround(texels[static_cast<std::size_t>(y) * width + x][c] * 255));
        const bool ok = IMG_SavePNG(s, path.c_str()) == 0;
        SDL_FreeSurface(s);
        return ok;
    }
};

double level(double v) { return std::lround(v) / 255.0; }  // as stored in 8 bits

// A back image of 64 x 128, far from the window's shape, so the tiled
// base's two displacements (0.2 / sy and 0.2 / sx) differ by three and a
// half times: the colour on the left half, the wave map on the right. Every
// part repeats smoothly where the program wraps its coordinates, and the two
// halves meet at the same values, so a pixel that the GPU and the CPU put on
// either side of a wrap differs by no more than its neighbours do. The
// crests are strong enough in places to pass 1, where the output clamps.
constexpr int kBackW = 64, kBackH = 128, kHalf = kBackW / 2;
Picture backImage() {
    Picture p(kBackW, kBackH);
    for (int y = 0; y < kBackH; ++y)
        for (int x = 0; x < kHalf; ++x) {
            const double u = (x + 0.5) / kHalf, v = (y + 0.5) / kBackH;
            const double s = std::pow(std::sin(2 * kPi * u), 2) * std::pow(std::sin(6 * kPi * v), 2);
            p.at(x, y) = {level(128 - 100 * s), level(128 + 110 * s * std::cos(2 * kPi * u)), level(40 + 180 * s), 1};
            const double q = std::pow(std::sin(kPi * u), 2), q2 = std::pow(std::sin(2 * kPi * u), 2);
            p.at(kHalf + x, y) = {level(128 + 110 * q * std::cos(2 * kPi * v)),
                                  level(128 + 110 * q2 * std::cos(4 * kPi * v)),
                                  level(40 + 170 * q * (0.5 + 0.5 * std::cos(6 * kPi * v))), 1};
        }
    return p;
}

double overlay(double a, double b) { return a < 0.5 ? 2 * a * b : 1 - 2 * (1 - a) * (1 - b); }
double fract(double v) { return v - std::floor(v); }

struct SeaUniforms {
    std::array<double, 4> scale;  // k1, k2, k3, k4
    std::array<double, 4> speed;
    std::array<double, 2> rate;
};

// The sea's colour at a pixel centre, worked out as the program does.
std::array<double, 3> seaPixel(const Picture& b, const SeaUniforms& s, double t, double u, double v, double qx,
                               double qy) {
    const double p1x = u * s.scale[0] + t * s.speed[0], p1y = v * s.scale[1] + t * s.speed[1];
    const double p2x = u * s.scale[0] + t * s.speed[2], p2y = v * s.scale[1] + t * s.speed[3];
    const double g1x = fract(p1x * s.rate[0]), g1y = fract(p1y * s.rate[0]);
    const double g2x = fract(p2x * s.rate[1]), g2y = fract(p2y * s.rate[1]);
    const auto w1 = b.sample(0.5 + g1x / 2, g1y), w2 = b.sample(0.5 + g2x / 2, g2y);
    const double dx = overlay(w1[0], w2[0]) * 2 - 1, dy = overlay(w1[1], w2[1]) * 2 - 1;
    const auto c = b.sample(fract(qx + 0.05 * dx) * 0.5, qy + 0.05 * dy);
    const double w = std::min(2 * overlay(w1[2], w2[2]), 1.0);
    const auto tiled = b.sample(fract(u + dx * s.scale[2]) * 0.5, fract(v + dy * s.scale[3]) * 0.5);
    std::array<double, 3> out{};
    for (int k = 0; k < 3; ++k) out[k] = std::clamp(std::max(tiled[k] + w, c[k] + 0.5 * w), 0.0, 1.0);
    return out;
}

// A back image of the same size whose neighbouring texels differ by at most
// two levels in either half: gentle waves such as painted sea art has.
Picture smoothBackImage() {
    Picture p(kBackW, kBackH);
    for (int y = 0; y < kBackH; ++y)
        for (int x = 0; x < kHalf; ++x) {
            const double u = (x + 0.5) / kHalf, v = (y + 0.5) / kBackH;
            p.at(x, y) = {level(60 + 9 * std::sin(2 * kPi * u)), level(110 + 30 * std::cos(2 * kPi * v)),
                          level(160 + 9 * std::cos(2 * kPi * u)), 1};
            p.at(kHalf + x, y) = {level(128 + 9 * std::sin(2 * kPi * u)), level(128 + 30 * std::sin(2 * kPi * v)),
                                  level(120 + 9 * std::cos(2 * kPi * u)), 1};
        }
    return p;
}

// A window whose resources are the test's own folder.
struct SeaWindow {
    explicit SeaWindow(const Picture& art = backImage()) {
        auto& files = set.add<platform::Files>(dir.path(), dir.path());
        files.addSearchPath(dir.path());
        std::filesystem::create_directories(dir / "normal/sea/back");
        std::filesystem::create_directories(dir / "normal/sea/build");
        back = art;
        back.save((dir / "normal/sea/back/test.png").string());
        auto backend = glWindow(kWidth, kHeight, why);
        if (!backend) return;
        engine = std::make_unique<engine::Engine>(std::move(backend));
        scene = engine::Scene::create();
        // Red behind the sea: any pixel the sea left less than opaque shows it.
        scene->addChild(engine::LayerColor::create({255, 0, 0, 255}, engine->director().getVisibleSize()));
        container = engine::Node::create();
        container->setPosition(kDesignW / 2, kDesignH / 2);
        scene->addChild(container);
        engine->director().runWithScene(scene);
    }
    // One frame that takes the engine's time to t, read back; t becomes the
    // time a program whose time moves in steps of `step` seconds was given
    // (the start of the step; the time itself without one).
    Pixels frameAt(double& t, float step = 0) {
        auto p = stepAndRead(engine->director(), static_cast<float>(t - engine->director().getTotalTime()),
                             (dir / "frame.png").string());
        const float now = static_cast<float>(engine->director().getTotalTime());
        t = step > 0 ? std::floor(now / step) * step : now;
        return p;
    }
    // The largest difference of a channel, 0..255, between the frame and the formulas.
    int largestSeaDifference(const Pixels& p, const SeaUniforms& s, double t) const {
        int worst = 0;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                const double u = (x + 0.5) / kWidth, v = (y + 0.5) / kHeight;
                const auto want = seaPixel(back, s, t, u, v, u, v);
                for (int c = 0; c < 3; ++c)
                    worst = std::max(worst, std::abs(int(p.at(x, y)[c]) - int(std::lround(want[c] * 255))));
            }
        return worst;
    }

    TempDir dir;
    ModuleSet set;
    Picture back{1, 1};
    std::string why;
    std::unique_ptr<engine::Engine> engine;
    std::shared_ptr<engine::Scene> scene;
    std::shared_ptr<engine::Node> container;
};

#define NEEDS_GL(w) \
    if (!(w).engine) GTEST_SKIP() << "no GL context for shader programs here: " << (w).why

// At the design size the tiling is (5, 10 x height / width) and the
// displacement of the tiled base (0.2 / sy, 0.2 / sx).
SeaUniforms designUniforms(std::array<double, 4> speed, std::array<double, 2> rate) {
    const double sx = kDesignW / kBackW, sy = kDesignH / kBackH;
    return {{5, 10.0 * kDesignH / kDesignW, 0.2 / sy, 0.2 / sx}, speed, rate};
}

// Tolerance of the comparison, in levels of 255: the driver filters a
// texture in 8 bits, so a sample may be a level off, and the crest doubles
// the overlay of two samples before it is added.
constexpr int kTolerance = 6;

TEST(SeaPixels, TheSeaIsTheFormulasAtEveryTimeForBothProgramSets) {
    struct Case {
        const char* what;
        Variant variant;
        SeaRecord record;
        std::array<double, 4> speed;
        std::array<double, 2> rate;
    };
    const std::vector<Case> cases = {
        {"the defaults (phone builds)", Variant::Ios, {"test.png", {}, {}, {}}, {0.02, -0.02, 0.05, -0.05}, {0.4, 0.6}},
        {"the defaults", Variant::Android, {"test.png", {}, {}, {}}, {0.02, -0.02, 0.05, -0.05}, {0.4, 0.6}},
        {"the record's speed and rate", Variant::Android,
         {"test.png", std::array<float, 4>{0.03f, 0.01f, -0.06f, 0.04f}, std::array<float, 2>{0.7f, 0.3f}, {}},
         {0.03, 0.01, -0.06, 0.04}, {0.7, 0.3}},
        {"the record's speed and rate (phone builds)", Variant::Ios,
         {"test.png", std::array<float, 4>{0.03f, 0.01f, -0.06f, 0.04f}, std::array<float, 2>{0.7f, 0.3f}, {}},
         {0.03, 0.01, -0.06, 0.04}, {0.7, 0.3}},
    };
    int worst = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SeaWindow w;
        NEEDS_GL(w);
        auto sea = BattleSeaback::create(c.record, *w.container, 1, c.variant);
        ASSERT_TRUE(sea->isvalid);
        const SeaUniforms u = designUniforms(c.speed, c.rate);
        for (double t : {0.5, 7.25, 93.75}) {
            const auto p = w.frameAt(t, BattleSeaback::kTimeStep);
            ASSERT_EQ(p.width, kWidth);
            const int diff = w.largestSeaDifference(p, u, t);
            worst = std::max(worst, diff);
            EXPECT_LE(diff, kTolerance) << "at t = " << t;
        }
    }
    std::cout << "largest difference from the formulas: " << worst << " of 255\n";
}

// Smooth art is sampled nearest, which draws within the tolerance of the
// filtered formulas at a fraction of a software rasterizer's cost; art with
// sharp detail keeps the filtering.
TEST(SeaPixels, SmoothArtIsSampledNearestAndDrawsTheSamePicture) {
    struct Case {
        const char* what;
        Picture art;
        bool nearest;
    };
    const std::vector<Case> cases = {{"smooth art", smoothBackImage(), true}, {"sharp art", backImage(), false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SeaWindow w(c.art);
        NEEDS_GL(w);
        auto sea = BattleSeaback::create({"test.png", {}, {}, {}}, *w.container, 1, Variant::Android);
        ASSERT_TRUE(sea->isvalid);
        ASSERT_NE(sea->back->getTexture(), nullptr);
        EXPECT_EQ(sea->back->getTexture()->linearFilter(), !c.nearest);
        const SeaUniforms u = designUniforms({0.02, -0.02, 0.05, -0.05}, {0.4, 0.6});
        for (double t : {0.5, 41.25}) {
            const auto p = w.frameAt(t, BattleSeaback::kTimeStep);
            EXPECT_LE(w.largestSeaDifference(p, u, t), kTolerance) << "at t = " << t;
        }
    }
}

// The sea's waves move about a pixel in a fifteenth of a second: its time
// moves on in such steps, so of frames a thirtieth of a second apart every
// other one shows a new sea and the others are not drawn at all.
TEST(SeaPixels, TheSeaIsDrawnAgainAtEachStepOfItsTime) {
    SeaWindow w;
    NEEDS_GL(w);
    auto sea = BattleSeaback::create({"test.png", {}, {}, {}}, *w.container, 1, Variant::Android);
    ASSERT_TRUE(sea->isvalid);
    auto& backend = w.engine->backend();
    for (int i = 0; i < 3; ++i) w.engine->director().step(1.0f / 30);
    const std::size_t before = backend.framesDrawn();
    for (int i = 0; i < 30; ++i) w.engine->director().step(1.0f / 30);
    EXPECT_EQ(backend.framesDrawn() - before, 15u) << "frames drawn in a second";
}

// The uniforms each program set gets from a record and from setSize.
struct Uniforms {
    const engine::ProgramState* state;
    std::vector<float> operator()(const std::string& name) const {
        const auto* u = state != nullptr ? state->find(name) : nullptr;
        if (u == nullptr) return {};
        const int n = u->kind == engine::UniformValue::Kind::Vec2 ? 2 : 4;
        return std::vector<float>(u->v, u->v + n);
    }
};

void expectNear(const std::vector<float>& got, const std::vector<float>& want, const char* what) {
    ASSERT_EQ(got.size(), want.size()) << what;
    for (std::size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], want[i], 1e-5) << what << " [" << i << "]";
}

TEST(SeaUniforms, DefaultsAndTheScaleOfEverySize) {
    const float imgW = kBackW, imgH = kBackH;
    struct Size {
        const char* what;
        float width, height;
        std::optional<float> per;
        std::vector<float> scale;  // k1, k2, k3, k4
    };
    const std::vector<Size> sizes = {
        {"the design size", kDesignW, kDesignH, {}, {5, 10 * kDesignH / kDesignW, 0.2f * imgH / kDesignH, 0.2f * imgW / kDesignW}},
        {"twice the design height, as the home port's",
         kDesignW, 2 * kDesignH, {}, {5, 20 * kDesignH / kDesignW, 0.1f * imgH / kDesignH, 0.2f * imgW / kDesignW}},
        {"sx = 2 and sy = 1", 2 * imgW, imgH, {}, {5, 10 * imgH / (2 * imgW), 0.2f, 0.1f}},
        {"an aspect given", kDesignW, kDesignH + 1, 0.25f, {5, 2.5f, 0.2f * imgH / (kDesignH + 1), 0.2f * imgW / kDesignW}},
    };
    for (Variant variant : {Variant::Ios, Variant::Android}) {
        SeaWindow w;  // each program set's engine registers its own sea1
        NEEDS_GL(w);
        auto sea = BattleSeaback::create({"test.png", {}, {}, {}}, *w.container, 1, variant);
        ASSERT_TRUE(sea->isvalid);
        const Uniforms u{sea->back->getProgramState()};
        expectNear(u("u_speed"), {0.02f, -0.02f, 0.05f, -0.05f}, "u_speed");
        expectNear(u("u_rate"), {0.4f, 0.6f}, "u_rate");
        EXPECT_EQ(sea->size, engine::Size(imgW, imgH));
        EXPECT_EQ(sea->width, kDesignW);
        EXPECT_EQ(sea->height, kDesignH);
        ASSERT_EQ(sea->blayer->getChildrenCount(), 0u) << "no builds, an empty decoration layer";
        EXPECT_EQ(sea->getChildren().front(), sea->back);
        EXPECT_EQ(sea->back->getProgramState()->bindsOwnTexture, variant == Variant::Ios);
        for (const Size& s : sizes) {
            SCOPED_TRACE(s.what);
            sea->setSize(s.width, s.height, s.per);
            EXPECT_FLOAT_EQ(sea->back->getScaleX(), s.width / imgW);
            EXPECT_FLOAT_EQ(sea->back->getScaleY(), s.height / imgH);
            const Uniforms now{sea->back->getProgramState()};
            if (variant == Variant::Ios) {
                expectNear(now("u_scale"), s.scale, "u_scale");
            } else {
                expectNear(now("u_scale1"), {s.scale[0], s.scale[1]}, "u_scale1");
                expectNear(now("u_scale2"), {s.scale[2], s.scale[3]}, "u_scale2");
            }
            // The same size again changes nothing, whatever the aspect.
            const auto* before = sea->back->getProgramState();
            sea->setSize(s.width, s.height, 3.0f);
            EXPECT_EQ(sea->back->getProgramState(), before);
            EXPECT_FLOAT_EQ(sea->back->getScaleX(), s.width / imgW);
        }
    }
}

// Where the sea program cannot be set (the driver refused it under that
// name earlier), the node is not valid: no uniform, the whole back image
// shown plainly, and setSize only scales.
TEST(SeaPixels, ASeaWhoseProgramDoesNotCompileShowsItsWholeImagePlainly) {
    SeaWindow w;
    NEEDS_GL(w);
    std::vector<std::string> lines;
    platform::ScopedLogSink sink([&](platform::LogLevel, std::string_view line) { lines.emplace_back(line); });
    auto refused = engine::Sprite::create((w.dir / "normal/sea/back/test.png").string());
    ASSERT_FALSE(refused->setShaderProgram("sea1", {"void main() { gl_Position = nothing; }", "void main() {}"}));
    auto sea = BattleSeaback::create({"test.png", {}, {}, {}}, *w.container, 1, Variant::Android);
    EXPECT_FALSE(sea->isvalid);
    EXPECT_EQ(sea->back->getProgramState(), nullptr);
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& l) {
        return l.find("the program sea1 could not be set") != std::string::npos;
    }));
    sea->setSize(kDesignW, kDesignH / 2);
    EXPECT_FLOAT_EQ(sea->back->getScaleY(), kDesignH / 2 / kBackH);
    sea->setSize(kDesignW, kDesignH);
    double t = 1;
    const auto p = w.frameAt(t);
    int worst = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const auto want = w.back.sample((x + 0.5) / kWidth, (y + 0.5) / kHeight);
            for (int c = 0; c < 3; ++c)
                worst = std::max(worst, std::abs(int(p.at(x, y)[c]) - int(std::lround(want[c] * 255))));
        }
    EXPECT_LE(worst, kTolerance) << "the back image stretched over the window, both halves";
}

// The ship shadow ripples a sprite where it is opaque and keeps its shape
// and transparency: worked out on the CPU over a known backdrop.
TEST(SeaPixels, TheShipShadowRipplesTheSpriteAndKeepsItsTransparency) {
    SeaWindow w;
    NEEDS_GL(w);
    // The wave texture and a ship: a gradient inside an ellipse, opaque in
    // its middle, half transparent in a ring, clear outside.
    Picture waves(64, 64), ship(96, 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            const double u = (x + 0.5) / 64, v = (y + 0.5) / 64;
            waves.at(x, y) = {level(128 + 120 * std::cos(2 * kPi * u) * std::cos(2 * kPi * v)),
                              level(128 + 120 * std::sin(2 * kPi * (u + v))), 0, 1};
        }
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 96; ++x) {
            const double nx = (x + 0.5) / 48 - 1, ny = (y + 0.5) / 32 - 1, r = std::hypot(nx, ny);
            const double a = r < 0.6 ? 1 : r < 0.9 ? 0.5 : 0;
            ship.at(x, y) = {level(255.0 * x / 95), level(255.0 * y / 63), level(200), a};
        }
    waves.save((w.dir / "normal/sea/waves.png").string());
    ship.save((w.dir / "ship.png").string());
    auto sprite = engine::Sprite::create((w.dir / "ship.png").string());
    sprite->setScale(2);  // 96 x 64 texels on 48 x 32 pixels: 192 x 128 design units
    sprite->setPosition(0, 0);
    w.container->addChild(sprite);
    ASSERT_EQ(BattleSeaback::createShipShadow(sprite), sprite);
    const Uniforms u{sprite->getProgramState()};
    ASSERT_NE(u.state, nullptr);
    const double bx = 96 / kDesignW, by = 64 / kDesignH;
    expectNear(u("u_speed"), {float(0.03 * bx), float(-0.03 * by), float(0.075 * bx), float(-0.075 * by)}, "u_speed");
    expectNear(u("u_rate"), {1, 1}, "u_rate");
    EXPECT_FALSE(u.state->bindsOwnTexture);

    int worst = 0;
    for (double t : {0.5, 40.0}) {
        const auto p = w.frameAt(t);
        // The sprite lies on pixels x 118-165, y 64-95.
        for (int y = 60; y < 100; ++y)
            for (int x = 112; x < 172; ++x) {
                const double su = (x + 0.5 - 118) / 48, sv = (y + 0.5 - 64) / 32;
                std::array<double, 4> drawn{1, 0, 0, 1};  // the red backdrop
                if (su >= 0 && su <= 1 && sv >= 0 && sv <= 1) {
                    const double a = ship.sample(su, sv)[3];
                    const auto v1 = waves.sample(fract((su + t * 0.03 * bx) * 1), fract((sv - t * 0.03 * by) * 1));
                    const auto v2 = waves.sample(fract(su + t * 0.075 * bx), fract(sv - t * 0.075 * by));
                    const double nr = overlay(v1[0], v2[0]), ng = overlay(v1[1], v2[1]);
                    const auto s = ship.sample(su + nr * (nr - 0.5) * a * 0.025, sv + ng * (ng - 0.5) * a * 0.025);
                    for (int c = 0; c < 3; ++c) drawn[c] = s[c] * s[3] + drawn[c] * (1 - s[3]);
                }
                for (int c = 0; c < 3; ++c)
                    worst = std::max(worst, std::abs(int(p.at(x, y)[c]) - int(std::lround(drawn[c] * 255))));
            }
        EXPECT_TRUE(p.at(120, 66)[0] == 255 && p.at(120, 66)[1] == 0) << "clear corners show the backdrop";
    }
    EXPECT_LE(worst, kTolerance);
    std::cout << "ship shadow: largest difference from the formulas: " << worst << " of 255\n";
}

// A field drawn where the engine has programs: the sea of its record in the
// table, field 1's for an id without one; a decoration whose image is
// missing is left out; the log names the way taken.
TEST(SeaFields, AFieldIsTheSeaOfItsRecordWhereTheEngineHasPrograms) {
    SeaWindow w;
    NEEDS_GL(w);
    w.back.save((w.dir / "normal/sea/back/three.png").string());
    Picture rock(16, 16);
    rock.save((w.dir / "normal/sea/build/rock.png").string());
    w.dir.write("normal/sea/SeabackInfo.json", R"({
      "battle": [ { "back": "test.png" }, { "back": "test.png" },
                  { "back": "three.png", "builds": [ { "tex": "rock.png", "x": 10, "y": 20 },
                                                     { "tex": "gone.png", "x": 0, "y": 0 },
                                                     { "tex": "rock.png", "x": -30, "y": 5 } ] } ],
      "main": { "back": "three.png" } })");
    w.set.add<StartupGlobals>().CONFIG_USE_SHADER = true;
    w.set.add<BattleSystem>();
    auto& fields = w.set.add<BattleFieldSystem>();
    std::vector<std::string> lines;
    platform::ScopedLogSink sink([&](platform::LogLevel, std::string_view line) { lines.emplace_back(line); });
    struct Case {
        std::optional<int> field;
        const char* back;
        std::size_t builds;
        const char* logged;
    };
    const Case cases[] = {
        {3, "three.png", 2, "battle field 3: the animated sea"},
        {0, "test.png", 0, "battle field 1: the animated sea"},
        {9, "test.png", 0, "battle field 1: the animated sea"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.back);
        lines.clear();
        fields.setBattleField(c.field);
        auto node = std::dynamic_pointer_cast<BattleSeaback>(fields.initBattleField(*w.container));
        ASSERT_NE(node, nullptr);
        EXPECT_TRUE(node->isvalid);
        EXPECT_TRUE(node->back->getTexture()->path().ends_with(std::string("/normal/sea/back/") + c.back));
        ASSERT_EQ(node->blayer->getChildrenCount(), c.builds);
        if (c.builds > 0) {
            EXPECT_EQ(node->blayer->getChildren()[1]->getPosition(), engine::Vec2(-30, 5));
        }
        EXPECT_NE(std::find(lines.begin(), lines.end(), c.logged), lines.end());
        node->removeFromParent();
    }
    auto direct = std::dynamic_pointer_cast<BattleSeaback>(fields.CreateBattleSeaback(*w.container, 9));
    EXPECT_TRUE(direct->back->getTexture()->path().ends_with("/normal/sea/back/test.png")) << "no record for 9";
    // The home port's: its record, twice the design height squeezed to 0.3.
    auto home = std::dynamic_pointer_cast<BattleSeaback>(fields.CreateMainSeaback(*w.container));
    EXPECT_TRUE(home->isvalid);
    EXPECT_FLOAT_EQ(home->getScaleY(), 0.3f);
    EXPECT_FLOAT_EQ(home->getPositionY(), 0.2f * kDesignH);
    EXPECT_EQ(home->height, 2 * kDesignH);
}

TEST(SeaTable, RecordsAndTheirOptionalFields) {
    std::vector<std::string> warnings;
    platform::ScopedLogSink sink([&](platform::LogLevel level, std::string_view line) {
        if (level != platform::LogLevel::Info) warnings.emplace_back(line);
    });
    const auto info = SeabackInfo::parse(R"({
      "battle": [ { "back": "a.png", "speed": [1, 2, 3, 4], "rate": [5, 6] },
                  { "back": "b.png", "speed": "fast", "rate": [1, 2, 3] },
                  { "back": "c.png", "speed": [1, "x", 3, 4], "builds": [ { "tex": "r.png", "x": 3, "y": -4 } ] } ],
      "main": { "back": "m.png", "builds": [] } })",
                                         "t.json");
    ASSERT_EQ(info.battle.size(), 3u);
    const auto& a = info.battle.at(1);
    EXPECT_EQ(a.back, "a.png");
    EXPECT_EQ(a.speed, (std::array<float, 4>{1, 2, 3, 4}));
    EXPECT_EQ(a.rate, (std::array<float, 2>{5, 6}));
    EXPECT_FALSE(info.battle.at(2).speed) << "a speed that is not a list";
    EXPECT_FALSE(info.battle.at(2).rate) << "a rate of three numbers";
    EXPECT_FALSE(info.battle.at(3).speed) << "a speed with a word in it";
    ASSERT_EQ(info.battle.at(3).builds.size(), 1u);
    EXPECT_EQ(info.battle.at(3).builds[0].tex, "r.png");
    EXPECT_EQ(info.battle.at(3).builds[0].y, -4);
    ASSERT_TRUE(info.main);
    EXPECT_TRUE(info.main->builds.empty());
    EXPECT_EQ(warnings.size(), 3u) << "each value that stands aside is logged";
    EXPECT_TRUE(SeabackInfo::parse("[1, 2]", "t.json").battle.empty());
}

// The shipped table gives every field and the home port a record whose
// images the art of the build holds, and reads without a warning.
TEST(SeaTable, TheShippedRecordsNameArtThatExists) {
    std::vector<std::string> warnings;
    platform::ScopedLogSink sink([&](platform::LogLevel level, std::string_view line) {
        if (level != platform::LogLevel::Info) warnings.emplace_back(line);
    });
    std::ifstream in(sourceDir() + "/res/" + SeabackInfo::kFile);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto info = SeabackInfo::parse(text, SeabackInfo::kFile);
    EXPECT_TRUE(warnings.empty()) << warnings.front();
    const std::filesystem::path art = binaryDir() + "/dev-res/normal/sea";
    std::vector<const SeaRecord*> records;
    for (int field = 1; field <= 6; ++field) {
        ASSERT_TRUE(info.battle.count(field)) << "no record of field " << field;
        records.push_back(&info.battle.at(field));
    }
    ASSERT_TRUE(info.main);
    records.push_back(&*info.main);
    for (const SeaRecord* r : records) {
        EXPECT_TRUE(std::filesystem::is_regular_file(art / "back" / r->back)) << r->back;
        for (const auto& b : r->builds) EXPECT_TRUE(std::filesystem::is_regular_file(art / "build" / b.tex)) << b.tex;
    }
    EXPECT_TRUE(std::filesystem::is_regular_file(art / "waves.png"));
}

}  // namespace
}  // namespace kh::test
