/*
 * Brings up a running engine around an empty scene before each test body and gives tests short
 * ways to drive it. The constructor builds the engine first, then fills one module set and
 * attaches the UI layers to the scene, so a test can use the kit's static calls at once. Time
 * moves only when a test calls the stepping helpers, which keeps fades and delays repeatable.
 * Files that a test writes go to a temporary folder whose res/ is listed first among the search
 * paths.
 */
#pragma once
// A headless engine with the kit's modules, the root layers on the running
// scene, and the resource search paths of the client: the source tree's
// res/ and the build's development resources (the placeholder atlas).

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/kit/LayoutLoader.h"
#include "TempDir.h"
#include "app/kit/GlobalSystem.h"
#include "app/shell/core/Alerts.h"
#include "app/shell/core/Config.h"
#include "app/shell/core/LoadingFrame.h"
#include "app/kit/AudioManager.h"
#include "app/kit/FileManager.h"
#include "app/kit/GuiManager.h"
#include "app/kit/PlaceholderFrames.h"
#include "app/shell/utils/Config_LocaleText.h"
#include "app/kit/BasePanel.h"
#include "app/kit/UiLayers.h"
#include "app/kit/AlertFrame.h"
#include "engine/Director.h"
#include "engine/Engine.h"
#include "engine/HeadlessBackend.h"
#include "engine/RecordingAudio.h"
#include "engine/Scene.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TouchDispatcher.h"
#include "platform/Files.h"
#include "platform/ModuleSet.h"
#include "KitNeedsFake.h"
#include "TestPaths.h"

namespace kh::test {

class UiTest : public ::testing::Test {
protected:
    // A derived fixture passes false to start without the placeholder frames being installed.
    explicit UiTest(bool placeholders = true) {
        auto b = std::make_unique<engine::HeadlessBackend>();
        // The raw pointer is taken before the move on the next line, which leaves b empty.
        backend = b.get();
        engine = std::make_unique<engine::Engine>(std::move(b));
        scene = engine::Scene::create();
        engine->director().runWithScene(scene);
        auto& files = modules->add<platform::Files>(tmp.path() / "writable", std::string(kh::test::sourceDir()) + "/res");
        files.setSearchPaths({tmp.path() / "res", std::string(kh::test::sourceDir()) + "/res", std::string(kh::test::binaryDir()) + "/dev-res"});
        modules->add<Config>();
        modules->add<Config_LocaleText>();
        modules->add<LayoutLoader>();
        needs = &KitNeedsFake::bindIn(*modules);
        modules->add<GlobalSystem>();
        modules->add<UiLayers>();
        modules->add<PanelStack>();
        modules->add<GuiManager>();
        modules->add<FileManager>();
        modules->add<AudioManager>();
        modules->add<AlertFrameData>();
        modules->add<LoadingFrame>();
        modules->add<Alerts>();
        UiLayers::instance().attach(scene.get());
        modules->addContract<AlertView, AlertFrameView>();
        if (placeholders) PlaceholderFrames::install();
        // One step of 1/30 s has already run when the test body starts.
        frame();
    }
    ~UiTest() override {
        // Modules go while the engine and scene still exist. The scene member's own reference
        // outlives the engine, since members are destroyed only after this body.
        modules.reset();
        engine.reset();
    }

    void frame(float dt = 1.0f / 30) { engine->director().step(dt); }
    void advance(double seconds) { engine->director().advance(seconds); }
    // The cast is unchecked: it holds only while the engine's audio object is a RecordingAudio.
    engine::RecordingAudio& audio() { return static_cast<engine::RecordingAudio&>(engine->audio()); }
    engine::Node* layer(UiLayers::Layer l) { return UiLayers::instance().layer(l); }
    // A screen point of a node's centre.
    engine::Vec2 centreOf(const engine::Node& n) {
        engine::Rect r = n.getCascadeBoundingBox();
        return {r.getMidX(), r.getMidY()};
    }
    // Both touches arrive with no step between them, so a test that waits for a per-frame effect
    // calls frame() afterwards.
    void tap(engine::Vec2 p) {
        engine->touch().touchBegan(p);
        engine->touch().touchEnded(p);
    }
    // Writes a layout below the test's own res/ folder.
    void writeLayout(const std::string& name, const std::string& body) {
        // The body is a Lua table expression. The name "corners" gives
        // res/normal/layout/corners.lua, which loads as "normal/layout/corners".
        tmp.write("res/normal/layout/" + name + ".lua", "local layout = " + body + "\nreturn layout\n");
    }

    // An atlas below the test's res/ folder: base + ".plist" with the given
    // frames (10 x 10 each) and base + ".png" (a small committed image).
    void writeAtlas(const std::string& base, const std::vector<std::string>& frames) {
        std::string plist =
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n<key>frames</key>\n<dict>\n";
        // Names enter the XML unescaped, so they must not contain & or <. Each frame gets the same
        // rectangle at the image's corner.
        for (const auto& f : frames)
            plist += "<key>" + f + "</key><dict><key>frame</key><string>{{0,0},{10,10}}</string><key>offset</key>"
                     "<string>{0,0}</string><key>rotated</key><false/><key>sourceSize</key><string>{10,10}</string></dict>\n";
        plist += "</dict>\n<key>metadata</key><dict><key>format</key><integer>2</integer></dict>\n</dict>\n</plist>\n";
        tmp.write("res/" + base + ".plist", plist);
        // copy_file creates no folders, and base may name a subfolder.
        std::filesystem::create_directories((tmp.path() / ("res/" + base)).parent_path());
        std::filesystem::copy_file(std::string(kh::test::sourceDir()) + "/tests/app/kit/data/atlas_texture.png",
                                   tmp.path() / ("res/" + base + ".png"),
                                   std::filesystem::copy_options::overwrite_existing);
    }
    bool frameLoaded(const std::string& name) { return engine->frames().getSpriteFrameByName(name) != nullptr; }

    // Declared first, so destroyed last, after the members that may use its files.
    TempDir tmp;
    // Not owned; do not use it once the engine is reset.
    engine::HeadlessBackend* backend = nullptr;
    std::unique_ptr<engine::Engine> engine;
    std::shared_ptr<engine::Scene> scene;
    // Created by this initializer, so the set exists before the constructor body adds to it.
    std::unique_ptr<ModuleSet> modules = std::make_unique<ModuleSet>();
    KitNeedsFake* needs = nullptr;  // what the kit asked of the layers above it
};

}  // namespace kh::test
