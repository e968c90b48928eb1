#pragma once
// The presentation kit that screens open on, for a world built without the
// feature worlds' set-up: the shipped res folder (and the build's placeholder
// atlas), the layouts, the layers attached to a fresh scene the engine runs,
// the panel stack and the managers a screen asks for. The scene is returned:
// the world keeps it while its modules live.

#include <filesystem>
#include <memory>
#include <string>

#include "TestPaths.h"
#include "app/kit/AudioManager.h"
#include "app/kit/BasePanel.h"
#include "app/kit/FileManager.h"
#include "app/kit/GlobalSystem.h"
#include "app/base/BaseKitNeeds.h"
#include "app/kit/GuiManager.h"
#include "app/kit/LayoutLoader.h"
#include "app/kit/PlaceholderFrames.h"
#include "app/kit/UiLayers.h"
#include "app/shell/core/Config.h"
#include "engine/Director.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "platform/Files.h"
#include "platform/ModuleSet.h"

namespace kh::test {

inline std::shared_ptr<engine::Scene> addScreenKit(ModuleSet& set, engine::Engine& engine,
                                                   const std::filesystem::path& writable) {
    auto scene = engine::Scene::create();
    engine.director().runWithScene(scene);
    const std::string res = std::string(kh::test::sourceDir()) + "/res";
    set.add<platform::Files>(writable, res).setSearchPaths({res, std::string(kh::test::binaryDir()) + "/dev-res"});
    set.add<Config>();
    set.add<LayoutLoader>();
    set.addContract<KitNeeds, BaseKitNeeds>();
    set.add<GlobalSystem>();
    set.add<UiLayers>().attach(scene.get());
    set.add<PanelStack>();
    set.add<GuiManager>();
    set.add<FileManager>();
    set.add<AudioManager>();
    PlaceholderFrames::install();
    return scene;
}

}  // namespace kh::test
