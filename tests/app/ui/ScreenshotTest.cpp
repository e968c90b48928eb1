// "alert_frame" drawn through AlertFrame with the placeholder art by the SDL2
// backend (offscreen driver), compared with the committed reference image.
// KH_UPDATE_REFERENCE=1 rewrites the reference.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>

#include <gtest/gtest.h>

#include "LayoutLoader.h"
#include "TempDir.h"
#include "app/game/controllers/GlobalSystem.h"
#include "app/game/core/Alerts.h"
#include "app/game/core/Config.h"
#include "app/game/managers/ui/AudioManager.h"
#include "app/game/managers/ui/FileManager.h"
#include "app/game/managers/ui/GuiManager.h"
#include "app/game/utils/Config_LocaleText.h"
#include "app/ui/BasePanel.h"
#include "app/ui/UiLayers.h"
#include "app/ui/panel/alert/AlertFrame.h"
#include "engine/Director.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/Sdl2Backend.h"
#include "platform/Files.h"

using namespace kh;

namespace {

// Share of pixels whose channels differ by more than 24 (font hinting and
// filtering may move a few edge pixels between machines).
double differingShare(SDL_Surface* a, SDL_Surface* b) {
    if (a->w != b->w || a->h != b->h) return 1;
    SDL_Surface* x = SDL_ConvertSurfaceFormat(a, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_Surface* y = SDL_ConvertSurfaceFormat(b, SDL_PIXELFORMAT_RGBA32, 0);
    long differing = 0;
    for (int row = 0; row < x->h; ++row) {
        auto* p = static_cast<Uint8*>(x->pixels) + row * x->pitch;
        auto* q = static_cast<Uint8*>(y->pixels) + row * y->pitch;
        for (int i = 0; i < x->w; ++i) {
            bool diff = false;
            for (int c = 0; c < 3; ++c) diff |= std::abs(p[i * 4 + c] - q[i * 4 + c]) > 24;
            differing += diff;
        }
    }
    SDL_FreeSurface(x);
    SDL_FreeSurface(y);
    return static_cast<double>(differing) / (a->w * a->h);
}

}  // namespace

TEST(Screenshot, AlertFrameWithPlaceholderArt) {
    kh::test::TempDir tmp;
    std::string error;
    engine::Sdl2Options opts;
    opts.hidden = true;
    opts.audio = false;
    auto backend = engine::Sdl2Backend::create(opts, error);
    if (!backend) GTEST_SKIP() << "no SDL2 window: " << error;
    engine::Engine eng(std::move(backend));
    auto scene = engine::Scene::create();
    eng.director().runWithScene(scene);
    {
        ModuleSet modules;
        modules.add<platform::Files>(tmp.path() / "w", std::string(KH_SOURCE_DIR) + "/res")
            .setSearchPaths({std::string(KH_SOURCE_DIR) + "/res", std::string(KH_BINARY_DIR) + "/dev-res"});
        modules.add<Config>();
        modules.add<Config_LocaleText>();
        modules.add<LayoutLoader>();
        modules.add<GlobalSystem>();
        modules.add<UiLayers>();
        modules.add<PanelStack>();
        modules.add<GuiManager>();
        modules.add<FileManager>();
        modules.add<AudioManager>();
        modules.add<AlertFrameData>();
        modules.add<Alerts>();
        UiLayers::instance().attach(scene.get());
        AlertFrame::installView();
        GuiManager::initStart();
        AlertFrame::open("The fleet is back in port.\nSail again?", "Sail", "Stay", nullptr, nullptr, "Harbour");
        eng.director().step(1.f / 30);
        std::string shot = (tmp.path() / "alert_frame.png").string();
        eng.director().requestScreenshot(shot);
        eng.director().step(1.f / 30);
        ASSERT_TRUE(eng.director().lastScreenshotOk());

        std::string reference = std::string(KH_SOURCE_DIR) + "/tests/app/ui/data/alert_frame.png";
        if (std::getenv("KH_UPDATE_REFERENCE") || !std::filesystem::exists(reference)) {
            std::filesystem::copy_file(shot, reference, std::filesystem::copy_options::overwrite_existing);
            ADD_FAILURE() << "reference written: " << reference;
        } else {
            SDL_Surface* got = IMG_Load(shot.c_str());
            SDL_Surface* want = IMG_Load(reference.c_str());
            ASSERT_TRUE(got && want);
            EXPECT_LT(differingShare(got, want), 0.005);
            SDL_FreeSurface(got);
            SDL_FreeSurface(want);
        }
    }
}
