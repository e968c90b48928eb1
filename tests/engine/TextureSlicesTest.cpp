// A picture whose middle is alike all across, kept as its edges and one
// texel of its middle: what is kept, and that the SDL2 backend (offscreen
// driver) draws it pixel for pixel as it draws the whole picture, at any
// window scale, stretched, mirrored, cut by insets or cropped.
#include "engine/TextureSlices.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "TempDir.h"
#include "engine/Director.h"
#include "engine/Engine.h"
#include "engine/LayerColor.h"
#include "engine/Scale9Sprite.h"
#include "engine/Scene.h"
#include "engine/Sdl2Backend.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/Texture.h"

namespace kh::engine::test {
namespace {

struct Rgba {
    std::uint8_t r, g, b, a;
};

// A rim of `rim` texels of one colour around a fill of another.
ImageData rimAndFill(int w, int h, int rim, Rgba border, Rgba inner) {
    ImageData img;
    img.width = w;
    img.height = h;
    img.rgba.resize(static_cast<std::size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const bool edge = x < rim || y < rim || x >= w - rim || y >= h - rim;
            const Rgba c = edge ? border : inner;
            std::uint8_t* p = &img.rgba[(static_cast<std::size_t>(y) * w + x) * 4];
            p[0] = c.r; p[1] = c.g; p[2] = c.b; p[3] = c.a;
        }
    return img;
}

TEST(TextureSlices, ARimAroundAFillKeepsItsEdgesAndOneTexelOfItsMiddle) {
    struct Case {
        const char* name;
        ImageData image;
        bool sliced;
        SliceAxis across, down;
    };
    ImageData mark = rimAndFill(40, 30, 2, {200, 200, 200, 255}, {40, 40, 60, 255});
    mark.rgba[(15 * 40 + 20) * 4] = 7;  // one texel unlike the fill in the middle
    ImageData bar = rimAndFill(90, 5, 1, {100, 110, 125, 255}, {58, 64, 76, 255});
    const Case cases[] = {
        {"a panel", rimAndFill(420, 160, 2, {120, 132, 150, 255}, {40, 46, 58, 255}), true, {420, 3}, {160, 3}},
        {"a thick rim", rimAndFill(50, 40, 3, {250, 215, 110, 255}, {170, 125, 40, 255}), true, {50, 4}, {40, 4}},
        {"a rim, clear inside", rimAndFill(64, 64, 2, {250, 215, 110, 255}, {0, 0, 0, 0}), true, {64, 3}, {64, 3}},
        {"a bar too low to cut across its height", bar, true, {90, 2}, {5, 0}},
        {"a little alike in its middle", rimAndFill(9, 9, 2, {1, 2, 3, 255}, {4, 5, 6, 255}), false, {}, {}},
        {"a mark in the middle", mark, false, {}, {}},
        {"too small to leave anything out", rimAndFill(7, 7, 2, {1, 2, 3, 255}, {4, 5, 6, 255}), false, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto slices = sliceOf(c.image);
        ASSERT_EQ(slices.has_value(), c.sliced);
        if (!slices) continue;
        EXPECT_EQ(slices->across, c.across);
        EXPECT_EQ(slices->down, c.down);
        const ImageData kept = keptTexels(c.image, *slices);
        ASSERT_EQ(kept.width, slices->across.kept());
        ASSERT_EQ(kept.height, slices->down.kept());
        // Each kept texel is the whole picture's at its place: the edges
        // from the picture's ends, the middle from its middle.
        auto whole = [&](const SliceAxis& a, int i) { return a.edge == 0 || i <= a.edge ? i : i - a.kept() + a.whole; };
        for (int y = 0; y < kept.height; ++y)
            for (int x = 0; x < kept.width; ++x)
                ASSERT_EQ(std::memcmp(&kept.rgba[(y * kept.width + x) * 4],
                                      &c.image.rgba[(whole(slices->down, y) * c.image.width + whole(slices->across, x)) * 4],
                                      4),
                          0)
                    << x << "," << y;
    }
}

// The pixels of one drawn frame of a hidden window of the given size.
std::vector<std::uint8_t> pixelsOf(Engine& engine, const std::string& shot) {
    engine.director().requestScreenshot(shot);
    engine.director().step(1.0f / 30);
    EXPECT_TRUE(engine.director().lastScreenshotOk());
    SDL_Surface* loaded = IMG_Load(shot.c_str());
    if (loaded == nullptr) return {};
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(loaded);
    std::vector<std::uint8_t> out;
    for (int y = 0; y < s->h; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch;
        out.insert(out.end(), row, row + s->w * 4);
    }
    SDL_FreeSurface(s);
    return out;
}

// Every upright way a frame is drawn (its own size, stretched, at a fraction
// of a pixel, mirrored, scaled, as nine slices of its own, cropped) of
// pictures of several looks and sizes, over a backdrop that shows through
// where they are clear or faint.
std::shared_ptr<Scene> framesOf(Engine& engine, const std::vector<std::shared_ptr<Texture>>& textures) {
    auto scene = Scene::create();
    scene->addChild(LayerColor::create({20, 60, 110, 255}, engine.director().getVisibleSize()));
    float x = 70.25f, y = 560.5f;
    for (const auto& texture : textures) {
        const Size size = texture->pixelSize();
        auto add = [&](const std::shared_ptr<Node>& node) {
            node->setPosition(x, y);
            scene->addChild(node);
            x += std::max(size.width, 60.0f) + 17.37f;
            if (x > 880) {
                x = 70.25f;
                y -= 96.3f;
            }
        };
        add(Sprite::createWithTexture(texture));
        auto stretched = Sprite::createWithTexture(texture);
        stretched->setContentSize({size.width * 1.7f + 3, size.height * 0.8f + 5});
        add(stretched);
        auto mirrored = Sprite::createWithTexture(texture);
        mirrored->setFlippedX(true);
        mirrored->setFlippedY(true);
        mirrored->setScale(0.73f);
        add(mirrored);
        auto nine = Scale9Sprite::createWithSpriteFrame(SpriteFrame::fromTexture(texture));
        nine->setContentSize({size.width + 41, size.height + 13});
        add(nine);
        // A share of the picture, as a bar that fills shows it.
        auto part = std::make_shared<SpriteFrame>(*SpriteFrame::fromTexture(texture));
        part->rect.size.width *= 0.61f;
        part->originalSize.width *= 0.61f;
        add(Sprite::createWithSpriteFrame(part));
    }
    return scene;
}

TEST(TextureSlices, ASlicedPictureDrawsTheWholePicturesPixelsAtAnyScale) {
    const ImageData pictures[] = {
        rimAndFill(120, 50, 2, {120, 132, 150, 255}, {40, 46, 58, 255}),
        rimAndFill(37, 66, 3, {250, 215, 110, 255}, {170, 125, 40, 255}),
        rimAndFill(90, 6, 1, {100, 110, 125, 255}, {58, 64, 76, 255}),
        rimAndFill(80, 44, 2, {250, 215, 110, 255}, {0, 0, 0, 0}),        // clear inside
        rimAndFill(70, 30, 2, {120, 120, 120, 204}, {50, 50, 50, 204}),  // faint all over
    };
    // Window sizes: a design unit half a pixel, one pixel, and neither.
    const int widths[] = {480, 960, 1315};
    kh::test::TempDir dir;
    for (const int width : widths) {
        SCOPED_TRACE("window " + std::to_string(width) + " pixels wide");
        Sdl2Options opts;
        opts.width = width;
        opts.height = width * 2 / 3;
        opts.hidden = true;
        opts.audio = false;
        std::string error;
        auto backend = Sdl2Backend::create(opts, error);
        if (!backend) GTEST_SKIP() << "no SDL2 window: " << error;
        Engine engine(std::move(backend));
        std::vector<std::shared_ptr<Texture>> whole, sliced;
        for (const ImageData& p : pictures) {
            const Size size{static_cast<float>(p.width), static_cast<float>(p.height)};
            whole.push_back(std::make_shared<Texture>("whole", size, engine.backend().createTexture(p)));
            const auto slices = sliceOf(p);
            ASSERT_TRUE(slices);
            sliced.push_back(
                std::make_shared<Texture>("sliced", size, engine.backend().createTexture(keptTexels(p, *slices)), *slices));
        }
        engine.director().runWithScene(framesOf(engine, whole));
        const auto want = pixelsOf(engine, (dir / "whole.png").string());
        engine.director().replaceScene(framesOf(engine, sliced));
        const auto got = pixelsOf(engine, (dir / "sliced.png").string());
        ASSERT_FALSE(want.empty());
        ASSERT_EQ(got.size(), want.size());
        std::size_t differ = 0, first = want.size();
        for (std::size_t i = 0; i < want.size(); ++i)
            if (got[i] != want[i]) {
                ++differ;
                first = std::min(first, i);
            }
        EXPECT_EQ(differ, 0u) << "the first at pixel " << first / 4 % width << "," << first / 4 / width;
    }
}

}  // namespace
}  // namespace kh::engine::test
