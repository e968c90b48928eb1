#pragma once
// What the screenshot tests of this folder share: the SDL2 engine on the
// offscreen driver with one scene and the shot compared with a committed
// reference, the kit, the models and the shipped texts in one module set, a
// committed file read whole, and a shipped "key<TAB>text" localisation
// table loaded.

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "GearTables.h"
#include "HomeFake.h"
#include "ModelNeedsFakes.h"
#include "ScreenshotCompare.h"
#include "TempDir.h"
#include "app/kit/GlobalSystem.h"
#include "app/base/BaseKitNeeds.h"
#include "app/shell/core/Alerts.h"
#include "app/shell/core/LoadingFrame.h"
#include "app/shell/core/Config.h"
#include "app/shell/managers/EventManager.h"
#include "app/kit/AudioManager.h"
#include "app/kit/FileManager.h"
#include "app/kit/GuiManager.h"
#include "app/models/AllModels.h"
#include "app/models/ServerClock.h"
#include "app/models/flags/ModelFlags.h"
#include "app/shell/utils/Config_LocaleText.h"
#include "app/kit/UiLayers.h"
#include "app/kit/AlertFrame.h"
#include "engine/Director.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/Sdl2Backend.h"
#include "platform/Files.h"
#include "TestPaths.h"

namespace kh::test {

inline std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream all;
    all << in.rdbuf();
    return all.str();
}

inline void loadTexts(const std::filesystem::path& path) {
    std::istringstream in(readFile(path));
    std::string line;
    while (std::getline(in, line)) {
        auto tab = line.find('\t');
        if (tab != std::string::npos) Config_LocaleText::instance().data.set(line.substr(0, tab), line.substr(tab + 1));
    }
}

// An SDL2 engine (hidden window, no audio) running one scene; no engine when
// this machine cannot make a window (the test then skips).
struct ScreenshotStage {
    ScreenshotStage() {
        engine::Sdl2Options opts;
        opts.hidden = true;
        opts.audio = false;
        auto backend = engine::Sdl2Backend::create(opts, error);
        if (!backend) return;
        eng = std::make_unique<engine::Engine>(std::move(backend));
        scene = engine::Scene::create();
        eng->director().runWithScene(scene);
    }
    // Draws a frame, takes its shot and compares it with data/<name>.png of this folder.
    void shoot(const std::string& name) {
        auto& director = eng->director();
        compareNextFrame(director, [&director] { director.step(1.f / 30); }, (tmp.path() / (name + ".png")).string(),
                         std::string(kh::test::sourceDir()) + "/tests/app/fleet/data/" + name + ".png");
    }
    TempDir tmp;
    std::string error;
    std::unique_ptr<engine::Engine> eng;
    std::shared_ptr<engine::Scene> scene;
};

// The kit on the committed resources, the models, the data tables (filled
// from `tables`: config file names under res/config) and the shipped texts,
// attached to `scene`.
struct ScreenshotWorld {
    ScreenshotWorld(const std::filesystem::path& writable, engine::Scene& scene,
                    std::initializer_list<const char*> tables) {
        set.add<platform::Files>(writable, std::string(kh::test::sourceDir()) + "/res")
            .setSearchPaths({std::string(kh::test::sourceDir()) + "/res", std::string(kh::test::binaryDir()) + "/dev-res"});
        set.add<Config>();
        set.add<Config_LocaleText>();
        set.add<LayoutLoader>();
        set.addContract<KitNeeds, BaseKitNeeds>();
        set.add<GlobalSystem>();
        set.add<UiLayers>();
        set.add<PanelStack>();
        set.add<GuiManager>();
        set.add<FileManager>();
        set.add<AudioManager>();
        set.add<AlertFrameData>();
        set.add<Alerts>();
        set.add<LoadingFrame>();
        set.add<EventManager>();
        set.add<ServerClock>();
        set.add<ModelFlags>();
        addAllModels(set);
        bindModelNeedsFakes(set);
        // The home port, which the panel stack asks on every push.
        HomeFake::bindIn(set);
        data = std::make_unique<GearTables>(set);
        for (const char* t : tables)
            data->files[std::string("config/") + t] = readFile(std::string(kh::test::sourceDir()) + "/res/config/" + t);
        loadTexts(std::string(kh::test::sourceDir()) + "/res/normal/localization/en/captionLocalText.txt");
        loadTexts(std::string(kh::test::sourceDir()) + "/res/normal/localization/en/configLocalText.txt");
        loadTexts(std::string(kh::test::sourceDir()) + "/res/normal/localization/en/localText.txt");
        UiLayers::instance().attach(&scene);
        set.addContract<AlertView, AlertFrameView>();
        GuiManager::initStart();
    }
    ModuleSet set;
    std::unique_ptr<GearTables> data;
};

}  // namespace kh::test
