// Draws a small scene with the SDL2 backend (under the offscreen video
// driver) and compares the screenshot with the committed reference image.
// Regenerate the reference after an intended change of the drawing with
//   KH_UPDATE_REFERENCE=1 build/tests/engine/engine_tests --gtest_filter='SdlRender.*'
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_opengl.h>

#include <malloc.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <functional>
#include <vector>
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
#include "platform/Log.h"
#include "TestPaths.h"

namespace kh::engine::test {
namespace {

const char* kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// A hidden window of 568 x 320 pixels, without audio: content scale 0.5,
// the 1136 x 640 design units without bars, a design unit half a pixel.
std::unique_ptr<Sdl2Backend> smallWindow(std::string& error) {
    Sdl2Options opts;
    opts.width = 568;
    opts.height = 320;
    opts.hidden = true;
    opts.audio = false;
    return Sdl2Backend::create(opts, error);
}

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
    std::string error;
    auto backend = smallWindow(error);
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


// The SDL backend draws upright quads snapped to whole pixels, so a frame in
// which such a quad moves less than it takes to land on other pixels shows
// what the last one showed and is not drawn again; any change that does
// show (another pixel, a turn, a colour) is drawn.
TEST(SdlRender, AFrameIsDrawnAgainOnlyWhenItsPixelsChange) {
    kh::test::TempDir dir;
    writeAtlas((dir / "atlas.plist").string(), "atlas.png", 128, 128, {{"red.png", 0, 0, 60, 40, 0xE03030FF}});
    std::string error;
    auto made = smallWindow(error);
    ASSERT_NE(made, nullptr) << error;
    Backend* backend = made.get();
    Engine engine(std::move(made));
    engine.frames().addSpriteFramesWithFile((dir / "atlas.plist").string());
    auto scene = Scene::create();
    scene->addChild(LayerColor::create({20, 60, 110, 255}, engine.director().getVisibleSize()));
    auto ship = Sprite::create("#red.png");
    ship->setPosition(100, 100);
    scene->addChild(ship);
    engine.director().runWithScene(scene);
    auto frame = [&] { engine.director().step(1.0f / 30); };
    auto nextFrameDrawn = [&] {
        const auto before = backend->framesDrawn();
        frame();
        return backend->framesDrawn() == before + 1;
    };
    frame();
    frame();
    ASSERT_FALSE(nextFrameDrawn());

    struct Case {
        const char* change;
        std::function<void()> make;
        bool drawn;
    };
    const std::vector<Case> cases = {
        {"a move of a fifth of a pixel", [&] { ship->setPosition(100.4f, 100); }, false},
        {"a move back", [&] { ship->setPosition(100, 100); }, false},
        {"a move of a pixel", [&] { ship->setPosition(102, 100); }, true},
        {"a move up of a pixel", [&] { ship->setPosition(102, 102); }, true},
        {"a turn of a degree", [&] { ship->setRotation(1); }, true},
        {"upright again", [&] { ship->setRotation(0); }, true},
        {"the opacity", [&] { ship->setOpacity(200); }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        c.make();
        EXPECT_EQ(nextFrameDrawn(), c.drawn);
    }

    // A slow move is drawn when, taken from the frame drawn last, it lands on the next pixel.
    int drawn = 0;
    for (int i = 1; i <= 10; ++i) {
        ship->setPosition(102 + 0.3f * static_cast<float>(i), 102);
        drawn += nextFrameDrawn();
    }
    EXPECT_GE(drawn, 1);
    EXPECT_LE(drawn, 3);

    // What a skipped frame leaves on screen is what drawing it would show.
    ship->setPosition(200, 200);
    const std::string before = (dir / "before.png").string(), after = (dir / "after.png").string();
    engine.director().requestScreenshot(before);
    frame();
    ship->setPosition(200.4f, 200.4f);
    ASSERT_FALSE(nextFrameDrawn());
    engine.director().requestScreenshot(after);  // a screenshot draws the frame
    frame();
    SDL_Surface* a = IMG_Load(before.c_str());
    SDL_Surface* b = IMG_Load(after.c_str());
    ASSERT_TRUE(a && b);
    double bad = 1, mean = 255;
    EXPECT_TRUE(compare(a, b, bad, mean));
    EXPECT_EQ(mean, 0) << "the skipped frame's pixels differ from the frame drawn";
    SDL_FreeSurface(a);
    SDL_FreeSurface(b);
}

// The window's renderer keeps nothing it never draws with: no depth buffer
// (nothing is depth-tested) and none of the programs SDL compiles for video
// formats, which sample a second texture plane (the backend makes RGBA
// textures only); the programs that draw its textures and fills stay.
TEST(SdlRender, TheRendererKeepsNoBufferOrProgramItNeverDrawsWith) {
    std::string error;
    auto sdl = smallWindow(error);
    ASSERT_NE(sdl, nullptr) << error;
    if (std::string(sdl->rendererName()) != "opengl")
        GTEST_SKIP() << "no GL renderer here: the " << sdl->rendererName() << " renderer";
    auto getInteger = reinterpret_cast<void(APIENTRY*)(GLenum, GLint*)>(SDL_GL_GetProcAddress("glGetIntegerv"));
    ASSERT_NE(getInteger, nullptr);
    GLint depth = -1;
    getInteger(GL_DEPTH_BITS, &depth);
    EXPECT_EQ(depth, 0) << "the window has a depth buffer";

    auto isProgram = reinterpret_cast<PFNGLISPROGRAMPROC>(SDL_GL_GetProcAddress("glIsProgram"));
    auto attached = reinterpret_cast<PFNGLGETATTACHEDSHADERSPROC>(SDL_GL_GetProcAddress("glGetAttachedShaders"));
    auto source = reinterpret_cast<PFNGLGETSHADERSOURCEPROC>(SDL_GL_GetProcAddress("glGetShaderSource"));
    ASSERT_TRUE(isProgram && attached && source);
    int kept = 0, planes = 0;
    for (GLuint id = 1; id < 1000; ++id) {
        if (isProgram(id) != GL_TRUE) continue;
        ++kept;
        GLuint stages[4] = {};
        GLsizei count = 0;
        attached(id, 4, &count, stages);
        for (GLsizei k = 0; k < count; ++k) {
            std::string text(8192, '\0');
            GLsizei got = 0;
            source(stages[k], static_cast<GLsizei>(text.size()), &got, text.data());
            text.resize(static_cast<std::size_t>(got));
            if (text.find("tex1") != std::string::npos) ++planes;
        }
    }
    EXPECT_EQ(planes, 0) << "programs that sample a second texture plane are still compiled";
    EXPECT_GT(kept, 0) << "SDL's own programs for textures and fills are gone";
}

// Every texture the backend makes has the one pixel format: pictures,
// render targets and glyph lines, which the font library draws in another.
TEST(SdlRender, EveryTextureTheBackendMakesHasTheOnePixelFormat) {
    std::string error;
    auto sdl = smallWindow(error);
    ASSERT_NE(sdl, nullptr) << error;
    ImageData image{2, 2, std::vector<std::uint8_t>(16, 255)};
    auto picture = sdl->createTexture(image);
    auto target = sdl->createRenderTarget(8, 8);
    Size size;
    auto line = sdl->renderTextLine("Harbour", {"", 14}, size);
    ASSERT_TRUE(picture && target && line);
    const std::string one = SDL_GetPixelFormatName(SDL_PIXELFORMAT_ABGR8888);
    EXPECT_EQ(SDL_GetPixelFormatName(Sdl2Backend::pixelFormat(*picture)), one) << "a picture";
    EXPECT_EQ(SDL_GetPixelFormatName(Sdl2Backend::pixelFormat(*target)), one) << "a render target";
    EXPECT_EQ(SDL_GetPixelFormatName(Sdl2Backend::pixelFormat(*line)), one) << "a glyph line";
}

// The software rasteriser gathers draws into a scene and frees what the
// scene took only when the next one begins; each draw that changes texture
// or clip stores a copy of the rasteriser's state there (a 64 KB block).
// A hundred such draws leave it holding the blocks of a few of them only.
TEST(SdlRender, TheRasteriserHoldsTheBlocksOfAFewDrawsOfAHundred) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer's allocator is not the heap measured here";
#endif
    std::string error;
    auto sdl = smallWindow(error);
    ASSERT_NE(sdl, nullptr) << error;
    auto getString = reinterpret_cast<const GLubyte*(APIENTRY*)(GLenum)>(SDL_GL_GetProcAddress("glGetString"));
    const GLubyte* renderer = getString != nullptr ? getString(GL_RENDERER) : nullptr;
    if (renderer == nullptr || std::string_view(reinterpret_cast<const char*>(renderer)).find("llvmpipe") != 0)
        GTEST_SKIP() << "not drawn by the software rasteriser here";
    SDL_Renderer* sdlRenderer = SDL_GetRenderer(SDL_GL_GetCurrentWindow());
    ASSERT_NE(sdlRenderer, nullptr);

    std::vector<std::unique_ptr<TextureHandle>> textures;
    for (std::uint8_t shade : {60, 200}) {
        ImageData image{16, 16, std::vector<std::uint8_t>(16 * 16 * 4, shade)};
        textures.push_back(sdl->createTexture(image));
    }
    // Quads of alternate textures, each its own draw; SDL's queue then goes
    // to GL, so the heap holds the scene they are in.
    auto draw = [&](int draws) {
        for (int i = 0; i < draws; ++i) {
            Quad q;
            q.texture = textures[static_cast<std::size_t>(i) % 2].get();
            q.color = {255, 255, 255, 255};
            const float x = static_cast<float>(i % 20) * 20, y = static_cast<float>(i / 20) * 20;
            q.v[0] = {{x, y}, 0, 1};
            q.v[1] = {{x + 16, y}, 1, 1};
            q.v[2] = {{x, y + 16}, 0, 0};
            q.v[3] = {{x + 16, y + 16}, 1, 0};
            sdl->drawQuad(q);
        }
        sdl->flush();
        SDL_RenderFlush(sdlRenderer);
        return mallinfo2().uordblks;
    };
    draw(100);
    const std::size_t afterOne = draw(1);
    const std::size_t afterHundred = draw(100);
    const double heldBlocks = (static_cast<double>(afterHundred) - static_cast<double>(afterOne)) / (64 * 1024);
    EXPECT_LT(heldBlocks, 2 * Sdl2Backend::kChangesPerScene) << "blocks held for 100 draws of alternate textures";
}

// The fonts of texts no longer shown close once more than a few are open,
// and a text asks for its font again as if it had never closed.
TEST(SdlRender, FontsNoTextUsesCloseAndOpenAgain) {
    Sdl2Options opts;
    opts.width = 200;
    opts.height = 100;
    opts.hidden = true;
    opts.audio = false;
    std::string error;
    auto sdl = Sdl2Backend::create(opts, error);
    ASSERT_NE(sdl, nullptr) << error;
    const std::size_t sizes = Sdl2Backend::kKeptFonts + 8;
    for (std::size_t i = 0; i < sizes; ++i) ASSERT_NE(sdl->font({"", 10.0f + static_cast<float>(i)}), nullptr);
    EXPECT_EQ(sdl->openFonts(), sizes);
    const FontSpec shown{"", 10};
    std::vector<InputEvent> input;
    for (std::uint64_t f = 0; f <= Sdl2Backend::kFontIdleFrames; ++f) {
        sdl->pollEvents(input);
        ASSERT_NE(sdl->font(shown), nullptr);
    }
    sdl->pollEvents(input);
    EXPECT_EQ(sdl->openFonts(), 1u) << "only the font still in use stays";
    Size a, b;
    EXPECT_NE(sdl->renderTextLine("Harbour", {"", 14}, a), nullptr);
    EXPECT_EQ(sdl->openFonts(), 2u);
    EXPECT_GT(a.width, 0);
    EXPECT_NE(sdl->renderTextLine("Harbour", {"", 14}, b), nullptr);
    EXPECT_EQ(a, b);
}

// A sprite whose anchor lies outside its box (an edge line's stripe drawn
// outward of its place) is drawn where its bounding box says, with or
// without a content size of its own.
TEST(SdlRender, ASpriteAnchoredOutsideItsBoxIsDrawnWhereItsBoxIs) {
    kh::test::TempDir dir;
    writeAtlas((dir / "atlas.plist").string(), "atlas.png", 128, 128, {{"red.png", 0, 0, 60, 40, 0xE03030FF}});
    struct Case {
        const char* name;
        Vec2 anchor;
        Size size;  // none: the frame's
        float scaleX = 1;
    };
    const Case cases[] = {
        {"left of its box", {-0.5f, 0.5f}, {}},
        {"right of its box", {1.5f, 0.5f}, {}},
        {"right of a box of its own size", {1.5f, 0.5f}, {20, 100}},
        {"below a box of its own size", {0.5f, -1.0f}, {80, 30}},
        {"mirrored, right of a narrow box of its own size", {-4.8f, 0.5f}, {5, 200}, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        auto backend = smallWindow(error);
        ASSERT_NE(backend, nullptr) << error;
        Engine engine(std::move(backend));
        engine.frames().addSpriteFramesWithFile((dir / "atlas.plist").string());
        auto scene = Scene::create();
        scene->addChild(LayerColor::create({20, 60, 110, 255}, engine.director().getVisibleSize()));
        auto sprite = Sprite::create("#red.png");
        if (c.size.width > 0) sprite->setContentSize(c.size);
        sprite->setPosition(480, 320);
        scene->addChild(sprite);
        engine.director().runWithScene(scene);
        // A frame with the anchor in the middle, then the anchor moved.
        engine.director().step(1.0f / 30);
        sprite->setAnchorPoint(c.anchor);
        sprite->setScaleX(c.scaleX);
        const std::string shot = (dir / "anchored.png").string();
        engine.director().requestScreenshot(shot);
        engine.director().step(1.0f / 30);
        ASSERT_TRUE(engine.director().lastScreenshotOk());
        SDL_Surface* loaded = IMG_Load(shot.c_str());
        ASSERT_NE(loaded, nullptr);
        SDL_Surface* got = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
        SDL_FreeSurface(loaded);
        // Red at a design point (y up) of the screenshot, half a design unit a
        // pixel; the corners are taken a pixel in, past the blended edge.
        auto red = [&](float x, float y) {
            const int px = static_cast<int>(x / 2), py = static_cast<int>((640 - y) / 2);
            const auto* p = static_cast<const Uint8*>(got->pixels) + py * got->pitch + px * 4;
            return p[0] > 200 && p[1] < 100 && p[2] < 100;
        };
        const Rect box = sprite->getBoundingBox();
        EXPECT_TRUE(red(box.getMidX(), box.getMidY())) << "its box's middle";
        EXPECT_TRUE(red(box.getMinX() + 4, box.getMinY() + 4)) << "its box's lower left corner";
        EXPECT_TRUE(red(box.getMaxX() - 4, box.getMaxY() - 4)) << "its box's upper right corner";
        // Where an anchor in its middle would have put it, outside its box.
        const Size s = sprite->getContentSize();
        const float x = 480 + (c.anchor.x < 0 ? -s.width / 4 : c.anchor.x > 1 ? s.width / 4 : 0) * c.scaleX;
        const float y = 320 + (c.anchor.y < 0 ? -s.height / 4 : c.anchor.y > 1 ? s.height / 4 : 0);
        EXPECT_FALSE(red(x, y)) << "drawn where a middle anchor puts it";
        SDL_FreeSurface(got);
    }
}

}  // namespace
}  // namespace kh::engine::test

// A machine without the default font still draws text: the first other
// installed font that opens stands in for it, and the log says which. With
// no font at all the log and the terminal say so, naming the package to
// install, rather than every label staying empty.
TEST(SdlRender, WithoutTheDefaultFontAnotherInstalledFontDrawsTheText) {
    struct Case {
        std::vector<std::string> others;
        bool drawn;
        const char* logged;
        // The system's own font configuration, or the fonts it offers.
        std::optional<std::vector<std::string>> system = std::nullopt;
    };
    const std::string installed = kh::engine::Sdl2Options{}.fallbackFont;
    ASSERT_TRUE(std::filesystem::exists(installed)) << "the test needs " << installed;
    for (const Case& c :
         {Case{{"/nonexistent/b.ttf", installed}, true, "text is drawn with"},
          Case{{"/nonexistent/b.ttf"}, true, "text is drawn with the system's font"},
          Case{{"/nonexistent/b.ttf"}, false, "no font could be opened", std::vector<std::string>{"/nonexistent/d.ttf"}}}) {
        std::vector<std::string> lines;
        kh::platform::ScopedLogSink sink([&](kh::platform::LogLevel, std::string_view line) { lines.emplace_back(line); });
        kh::engine::Sdl2Options opts;
        opts.width = 480;
        opts.height = 320;
        opts.hidden = true;
        opts.audio = false;
        opts.defaultFont = "/nonexistent/a.ttf";
        opts.fallbackFont = "/nonexistent/c.ttf";
        opts.otherFonts = c.others;
        if (c.system) opts.systemFonts = [files = *c.system] { return files; };
        std::vector<std::string> told;
        opts.noFontNotice = [&told](const std::string& text) { told.push_back(text); };
        std::string error;
        auto backend = kh::engine::Sdl2Backend::create(opts, error);
        ASSERT_NE(backend, nullptr) << error;
        testing::internal::CaptureStderr();
        const float width = backend->textMetrics().lineWidth("Harbour", kh::engine::FontSpec{"", 20});
        const std::string terminal = testing::internal::GetCapturedStderr();
        EXPECT_EQ(width > 0, c.drawn) << width;
        bool found = false;
        for (const auto& l : lines) found = found || l.find(c.logged) != std::string::npos;
        EXPECT_TRUE(found) << c.logged;
        // Without any font the terminal names the package to install.
        EXPECT_EQ(terminal.find("Install the package fonts-dejavu-core") != std::string::npos, !c.drawn) << terminal;
        // And the player, in words the system draws.
        EXPECT_EQ(told.size(), c.drawn ? 0u : 1u);
        if (!told.empty()) {
            EXPECT_TRUE(told[0].starts_with("The game cannot draw any text: no font could be opened.")) << told[0];
        }
    }
}
