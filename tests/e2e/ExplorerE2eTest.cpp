// Short walks of the explorer (Explorer.h) from the home port against the
// devserver's standard world: two minutes of the manual clock at level 140
// and one at level 1. A walk fails on a wait that never ends, a time-out of
// the loading frame, a failure caught by the engine's guards, or a screen
// that cannot be left, or a request the server left unanswered that is not
// of a feature still to be built (tests/devserver/data/requests_not_built.txt).
// The table of what each control did, and the counts of the controls by
// what they did, are written to the test's output folder
// (explorer-<level>-<seed>.txt). A control that did nothing fails the walk
// unless tests/e2e/data/explorer_inert.txt lists it with the feature that is
// to give it its action.
//
// KH_EXPLORE_SEED sets the seed (else a fixed one); KH_EXPLORE_SECONDS and
// KH_EXPLORE_STEPS lengthen the walk (scripts/explore runs long walks).

#include <gtest/gtest.h>

#include <fnmatch.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <vector>

#include <httplib.h>

#include "AppWorld.h"
#include "DevServerProcess.h"
#include "E2eKit.h"
#include "Explorer.h"
#include "TestPaths.h"
#include "app/campaign/screens/ActiveGamePanel.h"
#include "app/home/BaseUI.h"

using namespace kh;

namespace {

double envNumber(const char* name, double fallback) {
    const char* v = std::getenv(name);
    if (v == nullptr || *v == '\0') return fallback;
    char* end = nullptr;
    const double d = std::strtod(v, &end);
    return end != v ? d : fallback;
}

// The controls that may do nothing (tests/e2e/data/explorer_inert.txt), with
// the feature that is to give each its action.
struct Inert {
    std::string where, control, owner;
};
std::vector<Inert> inertList() {
    std::vector<Inert> out;
    std::ifstream in(std::string(test::sourceDir()) + "/tests/e2e/data/explorer_inert.txt");
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        const auto a = line.find(" | "), b = line.find(" | ", a == std::string::npos ? 0 : a + 3);
        if (a == std::string::npos || b == std::string::npos) continue;
        const std::string why = line.substr(b + 3);
        out.push_back({line.substr(0, a), line.substr(a + 3, b - a - 3), why.substr(0, why.find(':'))});
    }
    return out;
}
const Inert* listedInert(const std::vector<Inert>& list, const test::Explorer::Record& r) {
    for (const auto& i : list)
        if (fnmatch(i.where.c_str(), r.where.c_str(), 0) == 0 && fnmatch(i.control.c_str(), r.control.c_str(), 0) == 0)
            return &i;
    return nullptr;
}

// The requests the server may leave unanswered: those of features not built
// yet (tests/devserver/data/requests_not_built.txt).
// Nothing when the file cannot be read (the walk then stops: every request
// would count as unanswered by a feature still to come).
std::optional<std::set<std::string>> requestsNotBuilt() {
    std::set<std::string> out;
    std::ifstream in(std::string(test::sourceDir()) + "/tests/devserver/data/requests_not_built.txt");
    if (!in) return std::nullopt;
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && line[0] != '#') out.insert(line.substr(0, line.find(' ')));
    return out;
}

// The walk's controls by what they did, each counted once by the most it
// ever did (a screen or scene opened, then a request, then a change on the
// screen); those that only did nothing by the owner their line names.
std::string controlTable(const std::vector<test::Explorer::Record>& records, const std::vector<Inert>& inert,
                         int failures) {  // every failure of the walk, unlisted controls included
    auto rank = [](const std::string& outcome) {
        const std::string kind = outcome.substr(0, outcome.find(' '));
        if (kind == "opened" || kind == "scene" || kind == "dialog") return 4;
        if (kind == "closed") return 3;
        if (kind == "request") return 2;
        if (kind == "changed" || kind == "toast") return 1;
        return 0;  // nothing; a dialog's answer is no control
    };
    std::map<std::string, int> best;
    std::map<std::string, const test::Explorer::Record*> one;
    for (const auto& r : records) {
        if (r.where == "dialog" || r.control == "(the screen)") continue;
        const std::string key = r.where + " | " + r.control;
        const auto [it, fresh] = best.emplace(key, rank(r.outcome));
        if (!fresh) it->second = std::max(it->second, rank(r.outcome));
        one[key] = &r;
    }
    int counts[5] = {};
    std::map<std::string, int> owners;
    int unlisted = 0;
    for (const auto& [key, r] : best) {
        ++counts[r];
        if (r != 0) continue;
        if (const auto* i = listedInert(inert, *one[key])) ++owners[i->owner];
        else ++unlisted;
    }
    std::ostringstream out;
    out << "controls: " << best.size() << "\n"
        << "  open something (a screen, a scene, a dialog): " << counts[4] << "\n"
        << "  close their screen: " << counts[3] << "\n"
        << "  send a request: " << counts[2] << "\n"
        << "  change something on the screen (a toast, a text, a tab): " << counts[1] << "\n"
        << "  do nothing: " << counts[0] << " (listed: " << counts[0] - unlisted << ", not listed: " << unlisted
        << ")\n";
    for (const auto& [owner, n] : owners) out << "    " << owner << ": " << n << "\n";
    out << "  failures (the walk's, unanswered requests, controls doing nothing unlisted): " << failures << "\n";
    return out.str();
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
    std::string found;
    for (const auto& f : failures) found += "\n  " + f;
    // A request left unanswered is of a feature not built yet, or a fault.
    const auto notBuilt = requestsNotBuilt();
    ASSERT_TRUE(notBuilt.has_value()) << "the list of requests not built is missing";
    for (const auto& name : explorer.unanswered()) {
        out << "the server did not answer " << name << "\n";
        if (!notBuilt->contains(name)) found += "\n  the server did not answer " + name;
    }
    // A control that did nothing is on the list of those that may, or a fault.
    const auto inert = inertList();
    ASSERT_FALSE(inert.empty()) << "the list of inert controls is missing";
    for (const auto& r : explorer.records())
        if (r.outcome == "nothing" && r.control != "(the screen)" && r.where != "dialog" && !listedInert(inert, r))
            found += "\n  " + r.where + " | " + r.control + " did nothing and is not on the list of inert controls";
    out << controlTable(explorer.records(), inert, static_cast<int>(std::count(found.begin(), found.end(), '\n')));
    EXPECT_TRUE(found.empty()) << "seed " << explorer.seed() << " at level " << level << ":" << found
                                  << "\nthe walk: " << file;
    EXPECT_GT(explorer.records().size(), 10u) << "the walk tapped almost nothing: " << file;
    EXPECT_TRUE(test::sceneIs("BaseScene", "BaseUI") || !PanelStack::instance().Panel_Stack.empty() ||
                explorer.records().size() > 10)
        << "the walk ended nowhere";
}

}  // namespace

// The combat hub's cards run past the screen's right edge: the last one is
// out of reach until a drag of the card row brings it in, and then a tap on
// it opens its mode's screen.
TEST(ExplorerE2e, ADragBringsTheHubCardPastTheScreensEdgeIntoReach) {
    test::DevServerProcess server({"--quiet", "--player-level", "140"});
    test::AppWorld world(true);
    world.settings(test::directConnect(server));
    world.packageTables();
    world.boot();
    httplib::Client control("127.0.0.1", server.port());
    ASSERT_TRUE(world.runUntil([] { return test::sceneIs("BaseScene", "BaseUI"); }, 30)) << world.status();
    ASSERT_TRUE(world.runUntil([] { return test::settled(); }, 20)) << world.status();
    auto* home = BaseUIState::instance().screen;
    ASSERT_NE(home, nullptr);
    ASSERT_TRUE(test::touchCentre(home->find("bottomRight", "btn_challenge/btn")));
    ASSERT_TRUE(world.runUntil([] { return ActiveGamePanel::isOpen() && test::settled(); }, 10)) << world.status();

    auto hub = ActiveGamePanel::panel();
    ASSERT_FALSE(hub->cards().empty());
    const std::string last = hub->cards().back().card.key;
    auto* found = test::at(*hub, "cards/" + last + "/btn_card");
    ASSERT_NE(found, nullptr) << last;
    auto card = found->shared_from_this();
    EXPECT_FALSE(test::Explorer::withinReach(*card)) << "the last card lies past the screen's edge";
    test::Explorer explorer(world, control, {});
    ASSERT_TRUE(explorer.bringIntoReach(card)) << last;
    EXPECT_GT(explorer.drags(), 0);
    EXPECT_TRUE(ActiveGamePanel::isOpen()) << "the drag tapped nothing";
    const auto before = PanelStack::instance().Panel_Stack.size();
    ASSERT_TRUE(test::touchCentre(card.get()));
    EXPECT_TRUE(world.runUntil([before] { return PanelStack::instance().Panel_Stack.size() > before ||
                                               !test::sceneIs("BaseScene", "BaseUI"); }, 10))
        << "the card " << last << " opened nothing";
}

TEST(ExplorerE2e, AShortWalkAtLevel140EndsEveryWait) { walkAt(140, 140); }

TEST(ExplorerE2e, AShortWalkAtLevel1EndsEveryWait) { walkAt(1, 1); }
