// Short walks of the explorer (Explorer.h) from the home port against the
// devserver's standard world: two minutes of the manual clock at level 140
// and one at level 1. A walk fails on a wait that never ends, a time-out of
// the loading frame, a failure caught by the engine's guards, or a screen
// that cannot be left. The table of what each control did is written to the
// test's output folder (explorer-<level>-<seed>.txt). A control that did
// nothing fails the walk unless tests/e2e/data/explorer_inert.txt lists it
// with the feature that is to give it its action.
//
// KH_EXPLORE_SEED sets the seed (else a fixed one); KH_EXPLORE_SECONDS and
// KH_EXPLORE_STEPS lengthen the walk (scripts/explore runs long walks).

#include <gtest/gtest.h>

#include <fnmatch.h>

#include <cstdlib>
#include <fstream>
#include <vector>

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

// The controls that may do nothing (tests/e2e/data/explorer_inert.txt).
struct Inert {
    std::string where, control;
};
std::vector<Inert> inertList() {
    std::vector<Inert> out;
    std::ifstream in(std::string(test::sourceDir()) + "/tests/e2e/data/explorer_inert.txt");
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        const auto a = line.find(" | "), b = line.find(" | ", a == std::string::npos ? 0 : a + 3);
        if (a == std::string::npos || b == std::string::npos) continue;
        out.push_back({line.substr(0, a), line.substr(a + 3, b - a - 3)});
    }
    return out;
}
bool listedInert(const std::vector<Inert>& list, const test::Explorer::Record& r) {
    for (const auto& i : list)
        if (fnmatch(i.where.c_str(), r.where.c_str(), 0) == 0 && fnmatch(i.control.c_str(), r.control.c_str(), 0) == 0)
            return true;
    return false;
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
    // A control that did nothing is on the list of those that may, or a fault.
    const auto inert = inertList();
    ASSERT_FALSE(inert.empty()) << "the list of inert controls is missing";
    for (const auto& r : explorer.records())
        if (r.outcome == "nothing" && r.control != "(the screen)" && !listedInert(inert, r))
            found += "\n  " + r.where + " | " + r.control + " did nothing and is not on the list of inert controls";
    EXPECT_TRUE(found.empty()) << "seed " << explorer.seed() << " at level " << level << ":" << found
                                  << "\nthe walk: " << file;
    EXPECT_GT(explorer.records().size(), 10u) << "the walk tapped almost nothing: " << file;
    EXPECT_TRUE(test::sceneIs("BaseScene", "BaseUI") || !PanelStack::instance().Panel_Stack.empty() ||
                explorer.records().size() > 10)
        << "the walk ended nowhere";
}

}  // namespace

TEST(ExplorerE2e, AShortWalkAtLevel140EndsEveryWait) { walkAt(140, 140); }

TEST(ExplorerE2e, AShortWalkAtLevel1EndsEveryWait) { walkAt(1, 1); }
