#pragma once
// The application object. `run` prepares the process (frame interval,
// resource search paths, localised texts, the activity catalogue, the demo,
// the common atlases), registers `start` for GAME_START and decides whether a
// first start shows the intro video or goes straight to the start-up
// updater. `start` runs when the updater dispatches GAME_START: it switches
// logging on, loads the eager data tables, enters the root scene and takes
// one of three roads towards the game server.

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "app/login/LoginSystem.h"
#include "app/shell/managers/EventManager.h"
#include "engine/Scene.h"
#include "platform/ModuleSet.h"

namespace kh {

class KeelHaven : public Module<KeelHaven> {
public:
    static constexpr const char* kOpenIdKey = "OpenIdKey";
    static constexpr const char* kCgPlayedKey = "CG_IS_PLAYED";
    static constexpr double kFrameInterval = 1.0 / 30.0;
    static constexpr double kStepInterval = 0.1;
    static constexpr double kForcedStepInterval = 0.016;
    // The folder beside res/ of an installed client that holds the art the
    // build draws (the build tree's dev-res/).
    static constexpr const char* kDrawnArt = "dev-res";

    enum class Road { None, DirectConnect, ForcedLogin, LoginScene };

    KeelHaven();
    ~KeelHaven();

    void run();
    void start();

    // Enters a scene of the application's scenes by name, replacing the
    // running one with no transition; false for an unknown name.
    bool enterScene(const std::string& name);
    void registerScene(const std::string& name, std::function<std::shared_ptr<engine::Scene>()> create);

    // Loads the start-up module, which starts the version check (once per run).
    static void loadStartup();
    // CONFIG_USE_SHADER of the start-up globals: whether the engine's sprites
    // take shader programs from text (the log says which way the seas go).
    static void probeShaderSupport();

    Road road() const { return road_; }
    int starts() const { return starts_; }

private:
    void openConnection(double stepInterval);

    Subscription startListener_;
    std::map<std::string, std::function<std::shared_ptr<engine::Scene>()>> scenes_;
    Road road_ = Road::None;
    int starts_ = 0;
};

}  // namespace kh
