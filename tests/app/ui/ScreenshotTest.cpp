// "alert_frame" drawn through AlertFrame with the placeholder art by the SDL2
// backend (offscreen driver), compared with the committed reference image.
// KH_UPDATE_REFERENCE=1 rewrites the reference.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>

#include <gtest/gtest.h>

#include "LayoutLoader.h"
#include "ScreenshotCompare.h"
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


// Opens one two-button alert on a hidden SDL2 window with sound off and checks the picture it
// gives. The modules the alert panel draws on are registered first, then the layers are attached
// to the running scene, and only then is the alert opened. Two engine steps follow, the second one
// yielding a PNG in the temporary directory, which is compared with the reference in the source
// tree.
TEST(Screenshot, AlertFrameWithPlaceholderArt) {
    kh::test::TempDir tmp;
    std::string error;
    engine::Sdl2Options opts;
    opts.hidden = true;
    opts.audio = false;
    auto backend = engine::Sdl2Backend::create(opts, error);
    // A machine where no window can be made reports the test as skipped, with the backend's error,
    // and not as failed.
    if (!backend) GTEST_SKIP() << "no SDL2 window: " << error;
    engine::Engine eng(std::move(backend));
    auto scene = engine::Scene::create();
    eng.director().runWithScene(scene);
    {
        // Declared after the engine and the scene and in a block of its own, so the modules are
        // destroyed while both still exist.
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
        // The request only asks for the picture; this further step has to run before
        // lastScreenshotOk() and the file tell anything.
        eng.director().step(1.f / 30);
        ASSERT_TRUE(eng.director().lastScreenshotOk());

        kh::test::compareWithReference(shot, std::string(KH_SOURCE_DIR) + "/tests/app/ui/data/alert_frame.png");
    }
}
