/*
 * Runs the application from the first frame settings to the first connected or login scene. run()
 * prepares search paths, the shader flag, texts and the demo, then picks a way into the start-up
 * by the stored open id. When GAME_START arrives, start() enters the main scene and takes one of
 * three roads: direct connection, forced login or login scene. The first two meet in
 * openConnection, which leaves the connecting to LoginSystem.
 */
#include "app/client/KeelHaven.h"

#include <filesystem>

#include "app/base/AppEnvironment.h"
#include "app/base/SceneSystem.h"
#include "app/base/YYActivitySystem.h"
#include "app/client/GAME_START.h"
#include "app/client/startup.h"
#include "app/client/upgrade.h"
#include "app/connection/IODefines.h"
#include "app/home/MainScene.h"
#include "app/kit/GuiManager.h"
#include "app/login/SDKManager.h"
#include "app/ports/tutorial/DEMO_STEP.h"
#include "app/protocol/ProtocolMgr.h"
#include "app/shell/core/StartupGlobals.h"
#include "app/shell/managers/LibraryManager.h"
#include "app/shell/utils/Config_LocaleText.h"
#include "app/shell/utils/LogHelper.h"
#include "app/tutorial/DemoSystem.h"
#include "engine/Director.h"
#include "engine/Engine.h"
#include "engine/Scheduler.h"
#include "engine/ShaderProgram.h"
#include "platform/BuildSettings.h"
#include "platform/Files.h"
#include "platform/KeyValueStore.h"
#include "platform/Log.h"

namespace kh {

namespace {
bool isDesktop(TargetPlatform p) {
    return p == TargetPlatform::Windows || p == TargetPlatform::Mac || p == TargetPlatform::Linux;
}
}  // namespace

KeelHaven::KeelHaven() {
    registerScene("MainScene", [] { return MainScene::create(); });
}

KeelHaven::~KeelHaven() = default;

// A second registration under the same name replaces the first maker.
void KeelHaven::registerScene(const std::string& name, std::function<std::shared_ptr<engine::Scene>()> create) {
    scenes_[name] = std::move(create);
}

bool KeelHaven::enterScene(const std::string& name) {
    auto it = scenes_.find(name);
    if (it == scenes_.end()) {
        platform::logError("KeelHaven: no scene named " + name);
        return false;
    }
    // The maker runs only once the name is known, so a wrong name leaves the running scene
    // untouched.
    auto scene = it->second();
    auto& director = engine::Engine::current().director();
    // With no scene running there is nothing to replace, so the first scene has to start the
    // director.
    if (director.getRunningScene() == nullptr) director.runWithScene(scene);
    else director.replaceScene(scene);
    return true;
}

void KeelHaven::loadStartup() {
    auto* set = ModuleSet::current();
    if (set == nullptr) return;
    // StartupGlobals and upgrade are added before startup's load() begins, so the loading can rely
    // on both being in the set.
    set->add<StartupGlobals>();
    set->add<upgrade>();
    set->add<startup>().load();
}

void KeelHaven::probeShaderSupport() {
    auto* set = ModuleSet::current();
    if (set == nullptr) return;
    std::string why;
    const bool programs = engine::Engine::current().programs().available(&why);
    // The flag is written for either result, so it never keeps an earlier value; the reason text
    // is used only when programs are unavailable.
    set->add<StartupGlobals>().CONFIG_USE_SHADER = programs;
    platform::logInfo(programs ? std::string("shader programs: the animated sea")
                               : "no shader programs (" + why +
                                     "): the seas are drawn plainly and battle fields play their frame animation");
}

void KeelHaven::run() {
    SDKManager::instance().gameStart();
    engine::Engine::current().director().setAnimationInterval(kFrameInterval);

    auto& files = platform::Files::instance();
    files.addSearchPath(files.writablePath() / "res");
    files.addSearchPath(files.packagedPath() / "res");
    // The art the build draws (the placeholder atlas that makes screens
    // readable, the sea, the home port's picture): a development run names
    // the build tree's folder in its settings ("developer/resources"); an
    // installed client has it beside res/ (kDrawnArt).
    const std::string devRes = platform::BuildSettings::instance().getString("developer/resources");
    // The error code overload makes a missing or unreadable folder count as "not a directory"
    // instead of throwing. A configured folder that fails the test falls through to the packaged
    // art.
    std::error_code ec;
    if (!devRes.empty() && std::filesystem::is_directory(devRes, ec)) files.addSearchPath(devRes);
    else if (std::filesystem::is_directory(files.packagedPath() / kDrawnArt, ec))
        files.addSearchPath(files.packagedPath() / kDrawnArt);

    probeShaderSupport();

    Config_LocaleText::instance().init();

    // Registered before any of the branches below can set the start-up going, so that GAME_START
    // cannot be sent while nobody listens.
    listen<EventDefines::GAME_START>(startListener_, [this](const EventDefines::GAME_START&) { start(); });

    YYActivitySystem::instance().init();
    auto& demo = DemoSystem::instance();
    demo.init();
    GuiManager::initStart();

    auto& store = platform::KeyValueStore::instance();
    std::string openId = store.getStringForKey(kOpenIdKey);
    // No stored open id means that nobody has logged in here yet. The first such run plays the
    // opening if there is one and sets the played flag; the next run, still without an id, finds
    // the flag and goes straight to loadStartup(). With an id, the demo steps begin at the version
    // check.
    if (openId.empty()) {
        if (demo.CG_EXIST && !store.getBoolForKey(kCgPlayedKey, false)) {
            dispatchGameEvent(EventDefines::DEMO_STEP{DemoSystem::DEMO_CG});
            demo.isPlayCG = true;
            store.setBoolForKey(kCgPlayedKey, true);
        } else {
            loadStartup();
        }
    } else {
        dispatchGameEvent(EventDefines::DEMO_STEP{DemoSystem::CHECK_VERSION});
    }
}

void KeelHaven::start() {
    ++starts_;
    auto& log = LogHelper::instance();
    log.setLog();
    log.setPrivateLog();
    LibraryManager::instance().init();
    // The log and the library are set up first, so the scene can use them while it is being
    // created.
    enterScene("MainScene");

    auto& env = AppEnvironment::instance();
    // The connection settings (the order made them from the build's "io" section).
    auto& io = IODefines::instance();

    // Tested before the forced login, so a desktop client with conectNet set connects directly
    // even when _isForceLogin is "1".
    if (isDesktop(env.platform) && io.conectNet) {
        road_ = Road::DirectConnect;
        // The login picture under a status line until the home port opens.
        SceneSystem::instance().initConnectingScene();
        SceneSystem::instance().showPlaceholder("connecting to the game server ...");
        openConnection(kStepInterval);
        return;
    }
    platform::logInfo("####################init");
    auto& login = LoginSystem::instance();
    if (login._isForceLogin == "1") {
        road_ = Road::ForcedLogin;
        // The address is switched before connecting, as connectGame is given only the step
        // interval and no address.
        login.IpAndPortChange();
        openConnection(kForcedStepInterval);
        return;
    }
    road_ = Road::LoginScene;
    SceneSystem::instance().initLoginScene();
}

void KeelHaven::openConnection(double stepInterval) { LoginSystem::instance().connectGame(stepInterval); }

}  // namespace kh
