// Draws a small scene with the SDL2 backend (under the offscreen video
// driver) and compares the screenshot with the committed reference image.
// Regenerate the reference after an intended change of the drawing with
//   KH_UPDATE_REFERENCE=1 build/tests/engine/engine_tests --gtest_filter='SdlRender.*'
#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include <gtest/gtest.h>

#include "TempDir.h"
#include "TestImages.h"
#include "engine/ClippingNode.h"
#include "engine/Director.h"
#include "engine/Engine.h"
#include "engine/Label.h"
#include "engine/LayerColor.h"
#include "engine/Scale9Sprite.h"
#include "engine/Scene.h"
#include "engine/Sdl2Backend.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "TestPaths.h"

namespace kh::engine::test {
namespace {

const char* kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

std::shared_ptr<Scene> buildScene(Engine& engine, const std::string& plist) {
    engine.frames().addSpriteFramesWithFile(plist);
    auto scene = Scene::create();
    scene->addChild(LayerColor::create({20, 60, 110, 255}, engine.director().getVisibleSize()));

    auto red = Sprite::create("#red.png");
    red->setPosition(100, 540);
    scene->addChild(red);
    auto turned = Sprite::create("#rotated.png");  // stored turned in the atlas
    turned->setPosition(260, 540);
    turned->setFlippedX(true);
    scene->addChild(turned);

    auto panel = Scale9Sprite::create("panel.png");
    panel->setContentSize({300, 120});
    panel->setPosition(600, 520);
    scene->addChild(panel);

    auto left = Label::create("Left aligned text wraps inside its box", kFont, 24, {260, 90}, TextHAlign::Left,
                              TextVAlign::Center);
    left->setPosition(160, 360);
    scene->addChild(left);
    auto right = Label::create("Right", kFont, 32, {260, 60}, TextHAlign::Right, TextVAlign::Center);
    right->setColor({255, 220, 60});
    right->setPosition(600, 360);
    scene->addChild(right);

    auto clip = ClippingNode::create({-100, -50, 200, 100});
    clip->setPosition(200, 150);
    auto big = LayerColor::create({230, 90, 40, 255}, {400, 400});
    big->setPosition(-150, -150);
    clip->addChild(big);
    scene->addChild(clip);

    auto faded = Node::create();
    faded->setCascadeOpacityEnabled(true);
    faded->setOpacity(128);
    faded->setPosition(600, 150);
    auto square = LayerColor::create({255, 255, 255, 255}, {160, 100});
    square->setPosition(-80, -50);
    faded->addChild(square);
    auto onTop = Sprite::create("#green.png");
    faded->addChild(onTop);
    scene->addChild(faded);
    return scene;
}

// Fraction of pixels whose channels differ by more than 48, and the mean difference.
bool compare(SDL_Surface* a, SDL_Surface* b, double& badFraction, double& mean) {
    if (a->w != b->w || a->h != b->h) return false;
    SDL_Surface* ca = SDL_ConvertSurfaceFormat(a, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_Surface* cb = SDL_ConvertSurfaceFormat(b, SDL_PIXELFORMAT_ABGR8888, 0);
    long bad = 0;
    double sum = 0;
    for (int y = 0; y < ca->h; ++y) {
        auto* ra = static_cast<Uint8*>(ca->pixels) + y * ca->pitch;
        auto* rb = static_cast<Uint8*>(cb->pixels) + y * cb->pitch;
        for (int x = 0; x < ca->w * 4; x += 4) {
            int worst = 0;
            for (int c = 0; c < 3; ++c) {
                int d = std::abs(int(ra[x + c]) - int(rb[x + c]));
                worst = std::max(worst, d);
                sum += d;
            }
            bad += worst > 48;
        }
    }
    const double pixels = double(ca->w) * ca->h;
    badFraction = bad / pixels;
    mean = sum / (pixels * 3);
    SDL_FreeSurface(ca);
    SDL_FreeSurface(cb);
    return true;
}

TEST(SdlRender, SceneMatchesTheReferenceImage) {
    kh::test::TempDir dir;
    writeAtlas((dir / "atlas.plist").string(), "atlas.png", 128, 128,
               {{"red.png", 0, 0, 60, 40, 0xE03030FF},
                {"rotated.png", 64, 0, 80, 30, 0x30C0E0FF, true},
                {"panel.png", 0, 64, 48, 48, 0xD0D0D0FF},
                {"green.png", 64, 96, 40, 30, 0x40E040FF}});
    Sdl2Options opts;
    opts.width = 480;  // content scale 0.5: 960 x 640 design units
    opts.height = 320;
    opts.hidden = true;
    opts.audio = false;
    std::string error;
    auto backend = Sdl2Backend::create(opts, error);
    ASSERT_NE(backend, nullptr) << error;
    Engine engine(std::move(backend));
    engine.director().runWithScene(buildScene(engine, (dir / "atlas.plist").string()));
    const std::string shot = (dir / "shot.png").string();
    engine.director().requestScreenshot(shot);
    engine.director().step(1.0f / 30);
    ASSERT_TRUE(engine.director().lastScreenshotOk());

    const std::filesystem::path reference =
        std::filesystem::path(kh::test::sourceDir()) / "tests/engine/reference/render_scene.png";
    const char* update = std::getenv("KH_UPDATE_REFERENCE");
    if (update != nullptr && std::string(update) == "1") {
        std::filesystem::copy_file(shot, reference, std::filesystem::copy_options::overwrite_existing);
        GTEST_SKIP() << "reference written to " << reference;
    }
    SDL_Surface* got = IMG_Load(shot.c_str());
    SDL_Surface* want = IMG_Load(reference.string().c_str());
    ASSERT_NE(want, nullptr) << "no reference image; run with KH_UPDATE_REFERENCE=1";
    ASSERT_NE(got, nullptr);
    double bad = 1, mean = 255;
    EXPECT_TRUE(compare(got, want, bad, mean)) << "size differs";
    EXPECT_LT(bad, 0.005) << "share of clearly different pixels";
    EXPECT_LT(mean, 3.0) << "mean channel difference";
    SDL_FreeSurface(got);
    SDL_FreeSurface(want);
}

}  // namespace
}  // namespace kh::engine::test
