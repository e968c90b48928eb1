/*
 * Each test builds a fresh AppWorld, sets its options, files or settings, boots it and then reads
 * what the client left behind: singletons, log lines, stored flags and the running scene. The
 * preparation has to come before boot(), because several of the checked decisions are made while
 * booting. After that the tests move the clock with world.advance() and look again, which is how
 * delays and step rates are measured. Some tests call KeelHaven::start() themselves; the desktop
 * update test lets the updater get there.
 */
#include "app/client/KeelHaven.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "AppNeedsFake.h"
#include "AppWorld.h"
#include "ScreenshotCompare.h"
#include "app/base/SceneSystem.h"
#include "app/client/GAME_START.h"
#include "app/client/startup.h"
#include "app/client/upgrade.h"
#include "app/home/MainScene.h"
#include "app/login/SDKManager.h"
#include "app/ports/tutorial/DEMO_STEP.h"
#include "app/shell/core/StartupGlobals.h"
#include "app/shell/utils/Config_LocaleText.h"
#include "app/tutorial/DemoSystem.h"
#include "engine/Director.h"
#include "platform/Files.h"
#include "platform/KeyValueStore.h"
#include "platform/Log.h"

using namespace kh;
using nlohmann::json;

namespace {

// Uses find() and tests the pointer, so a client that has not created the updater yet counts as
// not loaded.
bool startupLoaded() {
    auto* s = startup::find();
    return s && s->loaded();
}

}  // namespace

TEST(KeelHaven, RunPreparesTheProcess) {
    test::AppWorld world;
    world.boot();
    auto& files = platform::Files::instance();
    // An assertion that ends the test, since the next lines index the first two paths.
    ASSERT_GE(files.searchPaths().size(), 2u);
    EXPECT_EQ(files.searchPaths()[0], world.writable / "res");
    EXPECT_EQ(files.searchPaths()[1], world.app / "res");
    EXPECT_DOUBLE_EQ(world.engine->director().getAnimationInterval(), 1.0 / 30.0);
    // front() pins gameStart as the first call recorded, not just one among them.
    EXPECT_EQ(SDKManager::instance().calls().front(), "gameStart");
    EXPECT_EQ(Config_LocaleText::instance().lang("alert_quit"), "Quit");
    EXPECT_TRUE(EventManager::instance().hasListener<EventDefines::GAME_START>());
}

// The start-up asks the engine whether its sprites take shader programs:
// the headless backend has none, a window on SDL's GL renderer has them.
TEST(KeelHaven, RunProbesTheEnginesShaderPrograms) {
    // `logged` is the beginning of the expected log line; the rest of the line is left open.
    struct Case {
        const char* what;
        bool window;
        const char* logged;
    };
    for (const Case& c : {Case{"headless", false, "no shader programs (the headless backend has no shader programs)"},
                          Case{"a GL window", true, "shader programs: the animated sea"}}) {
        // Names the case in every failure below, as the checks themselves do not print it.
        SCOPED_TRACE(c.what);
        // Stays empty in the headless case, so the world is handed a null backend there.
        std::unique_ptr<engine::Backend> window;
        std::string error;
        if (c.window) {
            window = test::hiddenWindow(error);
            // A skip leaves the whole test, not just this round. The headless case stands first in
            // the list, so its checks have already run by then.
            if (!window) GTEST_SKIP() << "no SDL2 window: " << error;
            if (!window->programsAvailable(&error)) GTEST_SKIP() << "no GL context for shader programs here: " << error;
        }
        std::vector<std::string> lines;
        // The sink is in place before the world exists, so it catches what the boot logs. `lines`
        // is declared earlier still, because the sink's function writes into it for as long as the
        // sink lives.
        platform::ScopedLogSink sink([&](platform::LogLevel, std::string_view line) { lines.emplace_back(line); });
        test::AppWorld world(false, std::move(window));
        world.boot();
        EXPECT_EQ(StartupGlobals::instance().CONFIG_USE_SHADER, c.window);
        // rfind with position 0 can match at the start of the line and nowhere else, so this is a
        // prefix test.
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(c.logged, 0) == 0; }));
    }
}

// Runs the same steps for two target platforms and expects the log file to hold text for Linux and
// none of it for Android.
TEST(KeelHaven, StartSwitchesTheLogOnForDevelopmentBuildsOnly) {
    struct Case {
        TargetPlatform platform;
        bool written;
    };
    for (const Case c : {Case{TargetPlatform::Linux, true}, Case{TargetPlatform::Android, false}}) {
        test::AppWorld world;
        world.options.platform = c.platform;
        world.boot();
        KeelHaven::instance().start();
        // Logged after start(), because it is start() that switches the file on.
        platform::logWarning("a line of the running client");
        std::string file = world.writableText("debug_log_new");
        // Comparing the search result with c.written checks both presence and absence in one line.
        // The leading spaces and the line end belong to the searched text; what stands before them
        // is not compared.
        EXPECT_EQ(file.find("   debug log start \n") != std::string::npos, c.written);
        EXPECT_EQ(file.find("   a line of the running client\n") != std::string::npos, c.written);
    }
}

// Three inputs decide the first run: a stored open id, a video file and the flag that the video
// was played. Each row gives the expected result as two answers: whether the updater is loaded
// when boot() returns, and whether the DEMO_CG step went out.
TEST(KeelHaven, FirstRunDecision) {
    struct Case {
        const char* what;
        bool openId;
        bool video;
        bool played;
        bool startupAtOnce;
        bool cgDispatched;
    };
    const Case cases[] = {
        {"stored open id: the updater comes 0.1 s later, video or not", true, true, false, false, false},
        {"first start without video file: the updater at once", false, false, false, true, false},
        {"first start with video: the video, which on the desktop loads the updater", false, true, false, true, true},
        {"video already played: the updater at once", false, true, true, true, false},
    };
    for (const auto& c : cases) {
        test::AppWorld world;
        if (c.video) world.dir.write("app/res/normal/video/cg.mp4", "video");
        {
            // The block closes this store before boot(), so the values are written before the
            // client makes its decision.
            platform::KeyValueStore store(world.writable / "keelhaven.sqlite");
            if (c.openId) store.setStringForKey("OpenIdKey", "player-1");
            if (c.played) store.setBoolForKey("CG_IS_PLAYED", true);
        }
        // Starts as true so that the EXPECT_FALSE below fails if the listener never ran.
        bool playCgDuringDispatch = true;
        int cgSteps = 0;
        // Declared outside the module's function because the subscription has to outlast the
        // module's loading; it ends with the case, before the world does.
        Subscription probe;
        world.options.extendOrder = [&](ModuleOrder& order) {
            // Position 900 lies behind DemoSystem, and the listener is still in place before
            // boot() returns, so it hears a step sent at the end of the start.
            order.add(900, "probe", [&](ModuleSet&) {
                listen<EventDefines::DEMO_STEP>(probe, [&](const EventDefines::DEMO_STEP& e) {
                    if (e.step == DemoSystem::DEMO_CG) {
                        ++cgSteps;
                        // Reads the flag while the event is being delivered. Together with the
                        // checks after boot this pins the order: the step goes out first, then
                        // isPlayCG becomes true.
                        playCgDuringDispatch = DemoSystem::instance().isPlayCG;
                    }
                });
            });
        };
        world.boot();
        EXPECT_EQ(startupLoaded(), c.startupAtOnce) << c.what;
        EXPECT_EQ(cgSteps, c.cgDispatched ? 1 : 0) << c.what;
        if (c.cgDispatched) {
            EXPECT_FALSE(playCgDuringDispatch) << c.what;
            EXPECT_TRUE(DemoSystem::instance().isPlayCG) << c.what;
            EXPECT_TRUE(platform::KeyValueStore::instance().getBoolForKey("CG_IS_PLAYED")) << c.what;
        }
        if (!c.startupAtOnce) {
            // The delay is 0.1 s. At 0.05 s the updater must still be missing, and at 0.15 s in
            // all it must be there.
            world.advance(0.05);
            EXPECT_FALSE(startupLoaded()) << c.what;
            world.advance(0.1);
            EXPECT_TRUE(startupLoaded()) << c.what;
        }
    }
}

// Follows the desktop road from the version reply to the main scene without calling start()
// itself, so the count of one start shows that the finished update made the call, and made it
// once.
TEST(KeelHaven, DesktopUpdateStartsTheGameAndEntersTheRootScene) {
    test::AppWorld world;
    world.settings(json{{"update", {{"platform", ""}}}});
    std::vector<std::string> lines;
    platform::ScopedLogSink sink([&](platform::LogLevel, std::string_view t) { lines.emplace_back(t); });
    world.boot();
    world.advance(0.1);  // the version reply
    // Asserted between the two time steps to show that the version reply alone does not finish the
    // update.
    ASSERT_EQ(upgrade::instance().outcome(), upgrade::Outcome::Running);
    world.advance(0.5);  // the first tick of the updater
    EXPECT_EQ(upgrade::instance().outcome(), upgrade::Outcome::Success);
    EXPECT_EQ(world.status(), "Update successful");
    EXPECT_EQ(KeelHaven::instance().starts(), 1);
    EXPECT_EQ(KeelHaven::instance().road(), KeelHaven::Road::LoginScene);
    EXPECT_TRUE(SceneSystem::instance().loginSceneShown());
    world.advance(0.1);
    // The cast gives null for a missing scene as well as for one of another type, so one check
    // covers both.
    EXPECT_NE(dynamic_cast<MainScene*>(world.engine->director().getRunningScene()), nullptr);
    EXPECT_NE(std::find(lines.begin(), lines.end(), "LibraryManager init start"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "####################init"), lines.end());
    // No file of the update was touched on the desktop road.
    EXPECT_FALSE(world.writableHas("version.txt"));
}

TEST(KeelHaven, StartRoads) {
    struct Case {
        const char* what;
        bool conectNet;
        bool forced;
        KeelHaven::Road road;
        // Bounds with one step of slack: 9 to 11 means a step about every 0.1 s, 29 to 31 means
        // one on each frame at 30 frames a second, and 0 to 0 means no connection is stepped.
        int minSteps, maxSteps;  // connection steps in one second
        bool initLine;
    };
    const Case cases[] = {
        {"desktop direct connect", true, false, KeelHaven::Road::DirectConnect, 9, 11, false},
        {"desktop without conectNet: the login scene", false, false, KeelHaven::Road::LoginScene, 0, 0, true},
        {"forced login steps every frame", false, true, KeelHaven::Road::ForcedLogin, 29, 31, true},
    };
    for (const auto& c : cases) {
        test::AppWorld world;
        world.settings(json{{"io", {{"conectNet", c.conectNet}, {"server_ip", "127.0.0.1"}, {"server_port", 8601}}}});
        int steps = 0;
        std::shared_ptr<PkgMap> seen;
        std::string ip;
        int port = 0;
        // Keeps the world's own set-up, which the replacement runs first. Calling
        // world.options.configure from inside the replacement would make it call itself.
        auto configure = world.options.configure;
        world.options.configure = [&, configure](AppEnvironment& env) {
            configure(env);
            // The game connection: one that counts its steps, in place of the client's.
            test::AppNeedsFake::bindIn(*ModuleSet::current()).connection =
                [&](std::shared_ptr<PkgMap> registry, const std::string& i, int p) {
                    seen = registry;
                    ip = i;
                    port = p;
                    // The returned function is what the client calls for each connection step. It
                    // just counts, so no socket is opened.
                    return std::function<void()>([&] { ++steps; });
                };
        };
        world.boot();
        // The login fields are filled after boot() and before start(), which picks the road from
        // them.
        if (c.forced) {
            // The forced login goes to the typed-in address.
            auto& login = LoginSystem::instance();
            login._isForceLogin = "1";
            login._inputServer = "127.0.0.1";
            login._inputPort = "8601";
            login._inputUID = "10001";
        }
        std::vector<std::string> lines;
        // Opened after boot(), so the init line is looked for among the lines of start() and the
        // road it takes.
        platform::ScopedLogSink sink([&](platform::LogLevel, std::string_view t) { lines.emplace_back(t); });
        KeelHaven::instance().start();
        EXPECT_EQ(KeelHaven::instance().road(), c.road) << c.what;
        bool initLine = std::find(lines.begin(), lines.end(), "####################init") != lines.end();
        EXPECT_EQ(initLine, c.initLine) << c.what;
        world.advance(1.0);
        EXPECT_GE(steps, c.minSteps) << c.what;
        EXPECT_LE(steps, c.maxSteps) << c.what;
        // The login scene road asks for no connection, so there is no registry or address to
        // compare; its zero steps are the check.
        if (c.road != KeelHaven::Road::LoginScene) {
            EXPECT_NE(seen, nullptr) << c.what;
            EXPECT_EQ(ip, "127.0.0.1") << c.what;
            EXPECT_EQ(port, 8601) << c.what;
        }
    }
}
