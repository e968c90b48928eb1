// The SDL window at any size: the whole scene drawn fitted to it, nothing of
// it over the bars, a tap mapped back to what is drawn under it, and the
// window's place kept from one run to the next.
#include <SDL.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "GlWindow.h"
#include "TempDir.h"
#include "engine/Director.h"
#include "engine/Engine.h"
#include "engine/LayerColor.h"
#include "engine/Scene.h"
#include "engine/Sdl2Backend.h"
#include "engine/TouchDispatcher.h"
#include "engine/WindowPlace.h"

namespace kh::engine::test {
namespace {

bool colour(const kh::test::Pixels& p, Vec2 at, Color3B want) {
    const auto* px = p.at(static_cast<int>(at.x), static_cast<int>(at.y));
    return std::abs(px[0] - want.r) < 8 && std::abs(px[1] - want.g) < 8 && std::abs(px[2] - want.b) < 8;
}

// The window's pixels as the last frame left them (the offscreen driver's
// surface keeps them after the present).
kh::test::Pixels presented(Sdl2Backend& sdl) {
    kh::test::Pixels out;
    SDL_Renderer* renderer = SDL_GetRenderer(sdl.window());
    SDL_GetRendererOutputSize(renderer, &out.width, &out.height);
    out.rgba.resize(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height) * 4);
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, out.rgba.data(), out.width * 4) != 0)
        ADD_FAILURE() << SDL_GetError();
    return out;
}

// Pushes a click of the left button at a point of the window (its own
// pixels, y down), as the window system hands it over.
void click(SDL_Window* window, int x, int y) {
    for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
        SDL_Event e{};
        e.type = type;
        e.button.windowID = SDL_GetWindowID(window);
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.button.x = x;
        e.button.y = y;
        SDL_PushEvent(&e);
    }
}

// A scene in a window of a size: red over the design rectangle, green
// beyond it on every side (which must not reach the bars), and a blue
// control that counts the taps it gets.
struct FittedScene {
    FittedScene(int width, int height) {
        Sdl2Options opts;
        opts.width = width;
        opts.height = height;
        opts.hidden = true;
        opts.audio = false;
        auto made = Sdl2Backend::create(opts, error);
        if (!made) return;
        sdl = made.get();
        engine = std::make_unique<Engine>(std::move(made));
        auto scene = Scene::create();
        auto beyond = LayerColor::create({0, 200, 0, 255}, {1736, 1240});
        beyond->setPosition(-300, -300);
        scene->addChild(beyond);
        scene->addChild(LayerColor::create({200, 0, 0, 255}, engine->director().getVisibleSize()));
        control = LayerColor::create({0, 0, 200, 255}, {200, 100});
        control->setPosition(100, 100);
        scene->addChild(control);
        TouchListener l;
        l.swallow = true;
        l.onBegan = [](const Touch&) { return true; };
        l.onEnded = [this](const Touch&) { ++taps; };
        control->addTouchListener(std::move(l));
        engine->director().runWithScene(scene);
        engine->director().step(1.0f / 30);
    }
    Size window() const { return sdl->pixelSize(); }
    SceneFit fit() const { return SceneFit::of(window(), Director::kDesignSize); }
    // A design point in the window's pixels (y down).
    Vec2 pixel(Vec2 design) const {
        const SceneFit f = fit();
        return {f.offset.x + design.x * f.scale, window().height - (f.offset.y + design.y * f.scale)};
    }
    // The scene whole in a picture of the window, the control where it
    // stands, the bars clear.
    void expectPicture(const kh::test::Pixels& shown) const {
        ASSERT_EQ(shown.width, static_cast<int>(window().width));
        ASSERT_EQ(shown.height, static_cast<int>(window().height));
        const Vec2 at = control->getPosition();
        EXPECT_TRUE(colour(shown, pixel({568, 320}), {200, 0, 0})) << "the scene's middle";
        EXPECT_TRUE(colour(shown, pixel({3, 3}), {200, 0, 0})) << "its lower left corner";
        EXPECT_TRUE(colour(shown, pixel({1133, 637}), {200, 0, 0})) << "its upper right corner";
        EXPECT_TRUE(colour(shown, pixel(at + Vec2{100, 50}), {0, 0, 200})) << "the control";
        const float w = window().width, h = window().height;
        if (fit().offset.x >= 1) {
            EXPECT_TRUE(colour(shown, {0, h / 2}, {0, 0, 0})) << "the left bar";
            EXPECT_TRUE(colour(shown, {w - 1, h / 2}, {0, 0, 0})) << "the right bar";
        }
        if (fit().offset.y >= 1) {
            EXPECT_TRUE(colour(shown, {w / 2, 0}, {0, 0, 0})) << "the top bar";
            EXPECT_TRUE(colour(shown, {w / 2, h - 1}, {0, 0, 0})) << "the bottom bar";
        }
    }
    // A tap on the control where it is drawn reaches it; one beside it does not.
    void expectTaps() {
        const int before = taps;
        const Vec2 on = pixel(control->getPosition() + Vec2{100, 50});
        click(sdl->window(), static_cast<int>(on.x), static_cast<int>(on.y));
        engine->director().step(1.0f / 30);
        EXPECT_EQ(taps, before + 1) << "a tap on the control as drawn";
        const Vec2 beside = pixel(control->getPosition() + Vec2{-30, -30});
        click(sdl->window(), static_cast<int>(beside.x), static_cast<int>(beside.y));
        engine->director().step(1.0f / 30);
        EXPECT_EQ(taps, before + 1) << "a tap beside it";
    }
    kh::test::Pixels screenshot() { return kh::test::stepAndRead(engine->director(), 1.0f / 30, (dir.path() / "frame.png").string()); }

    std::string error;
    Sdl2Backend* sdl = nullptr;
    std::unique_ptr<Engine> engine;
    std::shared_ptr<LayerColor> control;
    int taps = 0;
    kh::test::TempDir dir;
};

TEST(SdlWindow, AtAnySizeTheWholeSceneShowsWithBarsBesideItAndATapLandsOnWhatIsUnderIt) {
    struct Case {
        int width, height;
    };
    // Wider, taller, smaller and larger than the design's aspect and size.
    const Case cases[] = {{568, 320}, {900, 320}, {400, 400}, {1000, 700}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        FittedScene s(c.width, c.height);
        if (!s.engine) GTEST_SKIP() << "no SDL window: " << s.error;
        EXPECT_EQ(s.engine->director().getVisibleSize(), Director::kDesignSize);
        s.expectPicture(s.screenshot());
        s.expectTaps();
        // A frame that changes only the control is drawn where it changed,
        // through the same fit (read from the window as presented: a
        // screenshot has its frame drawn whole).
        s.control->setPosition(700, 400);
        s.engine->director().step(1.0f / 30);
        ASSERT_TRUE(s.sdl->lastDamage().has_value()) << "the frame was drawn where it changed";
        s.expectPicture(presented(*s.sdl));
    }
}

// A window made larger or smaller fits the scene to its new size before the
// next frame, and taps follow it.
TEST(SdlWindow, AResizedWindowFitsTheSceneAgain) {
    FittedScene s(568, 320);
    if (!s.engine) GTEST_SKIP() << "no SDL window: " << s.error;
    for (auto [width, height] : {std::pair{1000, 700}, {300, 300}, {900, 320}}) {
        SCOPED_TRACE(testing::Message() << width << "x" << height);
        WindowPlace place;
        place.width = width;
        place.height = height;
        s.sdl->placeWindow(place);
        s.expectPicture(s.screenshot());
        EXPECT_FLOAT_EQ(s.engine->director().getContentScale(), s.fit().scale);
        s.expectTaps();
    }
}

// What a run leaves for the next: the file keeps the window's own place and
// size and whether it was maximised or fullscreen; a file that holds no
// sensible place opens the window where a first run does, and says why.
TEST(WindowPlaceFile, KeepsThePlaceAndRefusesWhatIsNoPlace) {
    kh::test::TempDir dir;
    const std::filesystem::path file = dir.path() / "window.json";
    WindowPlace kept;
    kept.placed = true;
    kept.x = -40;
    kept.y = 25;
    kept.width = 1600;
    kept.height = 1000;
    kept.fullscreen = true;
    ASSERT_TRUE(writeWindowPlace(file, kept));
    EXPECT_EQ(readWindowPlace(file), kept);
    EXPECT_EQ(std::filesystem::status(file).permissions() & std::filesystem::perms::mask,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);

    struct Case {
        const char* text;
        std::optional<WindowPlace> read;
        const char* why;  // in the reason given, when nothing is read
    };
    WindowPlace centred;
    centred.width = 800;
    centred.height = 450;
    WindowPlace maximised = centred;
    maximised.maximized = true;
    const Case cases[] = {
        {R"({"width": 800, "height": 450})", centred, ""},
        {R"({"width": 800, "height": 450, "maximized": true, "fullscreen": false})", maximised, ""},
        {"", std::nullopt, "not a JSON object"},
        {"[800, 450]", std::nullopt, "not a JSON object"},
        {R"({"width": 800})", std::nullopt, "no window size"},
        {R"({"width": 0, "height": 450})", std::nullopt, "no window size"},
        {R"({"width": "800", "height": 450})", std::nullopt, "no window size"},
        {R"({"width": 800, "height": 99999999})", std::nullopt, "no window size"},
        {R"({"width": 800, "height": 450, "x": 10})", std::nullopt, "not a place"},
        {R"({"width": 800, "height": 450, "x": 10, "y": 1e9})", std::nullopt, "not a place"},
        {R"({"width": 800, "height": 450, "fullscreen": 1})", std::nullopt, "not true or false"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::ofstream(file, std::ios::trunc) << c.text;
        std::string why;
        EXPECT_EQ(readWindowPlace(file, &why), c.read);
        EXPECT_NE(why.find(c.why), std::string::npos) << why;
    }
    std::filesystem::remove(file);
    std::string why;
    EXPECT_EQ(readWindowPlace(file, &why), std::nullopt) << "no file: a first run";
    EXPECT_EQ(why, "");
}

// The window takes the place a run left, within the displays there are now:
// a size larger than the display is made to fit it, a place off every
// display is given up for the middle of the first.
TEST(SdlWindow, TakesTheKeptPlaceWithinTheDisplaysThereAre) {
    Sdl2Options opts;
    opts.hidden = true;
    opts.audio = false;
    std::string error;
    auto sdl = Sdl2Backend::create(opts, error);
    if (!sdl) GTEST_SKIP() << "no SDL window: " << error;
    SDL_Rect display;
    ASSERT_EQ(SDL_GetDisplayUsableBounds(0, &display), 0) << SDL_GetError();

    WindowPlace on;
    on.placed = true;
    on.x = display.x + 10;
    on.y = display.y + 20;
    on.width = 700;
    on.height = 400;
    sdl->placeWindow(on);
    EXPECT_EQ(sdl->windowPlace(), on);

    WindowPlace off = on;
    off.x = display.x + display.w + 5000;
    off.width = display.w + 500;
    sdl->placeWindow(off);
    const WindowPlace got = sdl->windowPlace();
    EXPECT_EQ(got.width, display.w) << "made to fit the display";
    EXPECT_LT(got.x, display.x + display.w) << "on the display";
}

}  // namespace
}  // namespace kh::engine::test
