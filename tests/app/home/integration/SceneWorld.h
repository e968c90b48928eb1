#pragma once
// A headless engine running the main scene with the scene layer's modules,
// the presentation kit, the models (ModelWorld), the home port's modules and
// a request table on a recording sink. Other features' scenes are not
// registered: a test of how the home port meets them registers them. The
// contract fakes record every call into later features (`services->calls`, ...),
// the sink every request (`sent()`), Alerts every toast (`toasts()`). Resources are the source tree's res/ and the build's
// placeholder atlas. The home port's controls have no records (their
// features are absent) unless a test adds them.

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../../models/ModelWorld.h"
#include "TempDir.h"
#include "SentMessages.h"
#include "ShippedCaptions.h"
#include "ToastHistory.h"
#include "app/base/CanUseSystem.h"
#include "app/home/MainSystem.h"
#include "app/base/SceneSystem.h"
#include "app/shell/core/Alerts.h"
#include "app/shell/core/LoadingFrame.h"
#include "app/requests/SocketSender.h"
#include "app/protocol/ProtocolMgr.h"
#include "app/home/MainScene.h"
#include "app/base/SceneKit.h"
#include "app/home/BaseUI.h"
#include "app/kit/GuiManager.h"
#include "app/home/BaseScene.h"
#include "engine/Director.h"
#include "engine/Engine.h"
#include "engine/HeadlessBackend.h"
#include "engine/RecordingAudio.h"
#include "engine/TouchDispatcher.h"
#include "platform/ModuleSet.h"

namespace kh::test {

// The fakes are held by pointer: a test that reads one includes its header.
class LoginFake;
class ServicesFake;
class TutorialFake;

class SceneWorld {
public:
    // With an engine backend of the caller (the SDL2 one for screenshots);
    // `tutorialFake`: the tutorial is a fake (`tutorial`), else left unbound.
    explicit SceneWorld(std::unique_ptr<engine::Backend> backend = nullptr, bool tutorialFake = true);
    ~SceneWorld();

    void frame(float dt = 1.0f / 30) { engine->director().step(dt); }
    // Frames of 1/30 s for the given time.
    void run(double seconds);
    engine::RecordingAudio* audio() { return dynamic_cast<engine::RecordingAudio*>(&engine->audio()); }
    engine::TouchDispatcher& touch() { return engine->touch(); }
    void tap(engine::Vec2 p) {
        touch().touchBegan(p);
        touch().touchEnded(p);
    }
    // A screen point of a node's origin.
    static engine::Vec2 worldOf(const engine::Node& n) {
        return n.getParent() ? n.getParent()->convertToWorldSpace(n.getPosition()) : n.getPosition();
    }
    // Presses a layout button (a click through its own handlers).
    static void click(engine::Node* button);

    // Every call the world's contract fakes took since the last clearCalls,
    // named by the contract ("Services.showRadio", "Fleet.unlock").
    std::vector<std::string> fakeCalls() const;
    void clearFakeCalls();
    void clearCalls() {
        clearFakeCalls();
        sentFrom_ = sink->sent.size();
        toastsFrom_ = toastMark();
    }
    // The requests sent since the last clearCalls, by message name.
    std::vector<std::string> sent() const {
        return {sink->sent.begin() + static_cast<std::ptrdiff_t>(std::min(sentFrom_, sink->sent.size())),
                sink->sent.end()};
    }
    // The toasts shown since the last clearCalls, as the player reads them.
    std::vector<std::string> toasts() const { return toastsSince(toastsFrom_); }

    // An atlas below the test's res/ folder (base + ".plist" with 10 x 10
    // frames, base + ".png" a copy of the placeholder texture).
    void writeAtlas(const std::string& base, const std::vector<std::string>& frames);
    // Loads the localised texts of res/ (tests of decisions keep the keys).
    void loadTexts();
    // Player state through the model's own processing of a user-data message.
    void setPlayer(int level, long long gems = 100, const std::string& gold = "1000");
    void setBuildings();
    // The records of the home port's controls that the features add in
    // their adders (the same lists), with the services' modules those
    // records read but without the other features' modules: a test adds the
    // modules whose state it reads.
    void addFeatureEntries();
    SceneSystem& scenes() { return SceneSystem::instance(); }
    BaseUIState& ui() { return BaseUIState::instance(); }
    CanUseSystem& flags() { return CanUseSystem::instance(); }

    // The SDL2 backend on a hidden window (the offscreen driver), or nullptr
    // with the reason.
    static std::unique_ptr<engine::Backend> offscreen(std::string& error);
    // Draws a frame and compares it with the reference tests/app/`reference`.png
    // (a path below tests/app, "home/data/home_port").
    void shoot(const std::string& reference);

    TempDir tmp;
    std::unique_ptr<engine::Engine> engine;
    std::shared_ptr<MainScene> scene;
    ModelWorld models;
    TutorialFake* tutorial = nullptr;  // the tutorial, left out
    LoginFake* login = nullptr;        // the login, left out (a test that adds its modules binds the real one)
    ServicesFake* services = nullptr;  // the player services, left out unless a test adds them
    ModuleSet& set;
    std::unique_ptr<SentMessages> sink;
    double clockNow = 1000;  // the main tick's manual monotonic clock

private:
    std::size_t sentFrom_ = 0, toastsFrom_ = 0;
};

}  // namespace kh::test
