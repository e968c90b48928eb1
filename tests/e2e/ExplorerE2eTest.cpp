// Short walks of the explorer (Explorer.h) from the home port against the
// devserver's standard world: two minutes of the manual clock at level 140
// and one at level 1. A walk fails on a wait that never ends, a time-out of
// the loading frame, a failure caught by the engine's guards, or a screen
// that cannot be left. The table of what each control did is written to the
// test's output folder (explorer-<level>-<seed>.txt).
//
// KH_EXPLORE_SEED sets the seed (else a fixed one); KH_EXPLORE_SECONDS and
// KH_EXPLORE_STEPS lengthen the walk (scripts/explore runs long walks).

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include <httplib.h>

#include "AppWorld.h"
#include "DevServerProcess.h"
#include "E2eKit.h"
#include "Explorer.h"
#include "TestPaths.h"

using namespace kh;

namespace {

double envNumber(const char* name, double fallback) {
    const char* v = std::getenv(name);
    if (v == nullptr || *v == '\0') return fallback;
    char* end = nullptr;
    const double d = std::strtod(v, &end);
    return end != v ? d : fallback;
}

void walkAt(int level, unsigned defaultSeed) {
    test::DevServerProcess server({"--quiet", "--player-level", std::to_string(level)});
    test::AppWorld world(true);
    world.settings(test::directConnect(server));
    world.packageTables();
    world.boot();
    httplib::Client control("127.0.0.1", server.port());
    // A commander of level 1 starts in the first-start demo, which the walk goes through.
    if (level > 1) ASSERT_TRUE(world.runUntil([] { return test::sceneIs("BaseScene", "BaseUI"); }, 30)) << world.status();
    else ASSERT_TRUE(world.runUntil([] { return SceneSystem::exists() && SceneSystem::instance().currentScene; }, 30));
    ASSERT_TRUE(world.runUntil([] { return test::settled(); }, 20)) << world.status();

    test::Explorer::Options options;
    options.seed = static_cast<unsigned>(envNumber("KH_EXPLORE_SEED", defaultSeed));
    options.manualSeconds = envNumber("KH_EXPLORE_SECONDS", 120);
    options.maxSteps = static_cast<int>(envNumber("KH_EXPLORE_STEPS", 400));
    test::Explorer explorer(world, control, options);
    const auto failures = explorer.walk();

    const std::string file = test::binaryDir() + "/tests/e2e/explorer-" + std::to_string(level) + "-" +
                             std::to_string(explorer.seed()) + ".txt";
    std::ofstream out(file);
    out << explorer.table();
    for (const auto& name : explorer.unanswered()) out << "the server did not answer " << name << "\n";
    std::string found;
    for (const auto& f : failures) found += "\n  " + f;
    EXPECT_TRUE(failures.empty()) << "seed " << explorer.seed() << " at level " << level << ":" << found
                                  << "\nthe walk: " << file;
    EXPECT_GT(explorer.records().size(), 10u) << "the walk tapped almost nothing: " << file;
    EXPECT_TRUE(test::sceneIs("BaseScene", "BaseUI") || !PanelStack::instance().Panel_Stack.empty() ||
                explorer.records().size() > 10)
        << "the walk ended nowhere";
}

}  // namespace

TEST(ExplorerE2e, AShortWalkAtLevel140EndsEveryWait) { walkAt(140, 140); }

TEST(ExplorerE2e, AShortWalkAtLevel1EndsEveryWait) { walkAt(1, 1); }
