// The production wiring: the client's real module order, booted and with its
// game connection made, and every port it leaves unbound. Each unbound port
// must be on the stand-in list (data/standins.txt) with the library that will
// bind it, and the list holds nothing else, so an owner that starts binding
// its port (or a port that goes away) takes its line off the list.

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "AppWorld.h"
#include "LayerList.h"
#include "app/base/AppEnvironment.h"
#include "app/protocol/ProtocolMgr.h"
#include "app/protocol/ProtocolMgr.h"
#include "app/protocol/ProtocolMgr.h"
#include "platform/Contract.h"
#include "platform/Log.h"
#include "platform/Contract.h"
#include "platform/ModuleSet.h"
#include "platform/Port.h"
#include "TestPaths.h"
#include "app/base/AppNeeds.h"

using namespace kh;

namespace {

// The names a stand-in may give for the library that will bind its port:
// the folder name of a library of the application (a feature such as
// "mapwars", or a layer such as "models" or "base"), or a feature still to
// come, as the build's layer list names them.
std::set<std::string> bindingLibraries() {
    std::set<std::string> out;
    const auto& layers = test::LayerList::ofBuild();
    for (const auto& lib : layers.libraries())
        if (lib.folder.starts_with("src/app/")) out.insert(lib.folderName());
    for (const auto& name : layers.coming()) out.insert(name);
    return out;
}

// The owners' contracts (platform/Contract.h) the production order binds, one a line.
const std::set<std::string> kBoundContracts = {
    "Activities",
    "ActivitySwitches",
    "Battle",
    "Campaign",
    "ConnectionNeeds",
    "Contests",
    "Events",
    "Fleet",
    "GuildBattleCalendar",
    "Home",
    "Login",
    "MapWars",
    "ModelNeeds.Activities",
    "ModelNeeds.Battle",
    "ModelNeeds.Campaign",
    "ModelNeeds.Contests",
    "ModelNeeds.Events",
    "ModelNeeds.Fleet",
    "ModelNeeds.Home",
    "ModelNeeds.Login",
    "ModelNeeds.MapWars",
    "ModelNeeds.Requests",
    "Services",
    "SenderNeeds",
    "Tutorial",
};

std::map<std::string, std::string> readStandIns(std::vector<std::string>& problems) {
    std::map<std::string, std::string> out;
    const auto known = bindingLibraries();
    std::ifstream in(std::string(kh::test::sourceDir()) + "/tests/app/client/data/standins.txt");
    std::string line;
    int n = 0;
    while (std::getline(in, line)) {
        ++n;
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        std::string name, feature;
        fields >> name >> feature;
        if (feature.empty() || !known.contains(feature))
            problems.push_back("line " + std::to_string(n) + ": no library of the application in \"" + line + "\"");
        else if (!out.emplace(name, feature).second)
            problems.push_back("line " + std::to_string(n) + ": " + name + " is listed twice");
    }
    return out;
}

}  // namespace

TEST(Wiring, EveryPortTheProductionOrderLeavesUnboundIsAListedStandIn) {
    test::AppWorld world;
    world.boot();
    // The connection and the request functions are made when the start
    // opens the game connection; nothing listens on the address.
    ASSERT_TRUE(AppNeeds::bound());
    AppNeeds::get().openConnection(ProtocolSlot::instance().pkgMap, "127.0.0.1", 9);

    std::vector<std::string> problems;
    const auto standIns = readStandIns(problems);
    std::set<std::string> unbound;
    std::size_t total = 0;
    for (const PortBase* p : ModuleSet::current()->ports()) {
        ++total;
        if (!p->bound()) unbound.insert(p->name());
    }
    std::string missing;
    for (const auto& name : unbound)
        if (!standIns.contains(name)) missing += name + "\n";
    std::string stale;
    for (const auto& [name, feature] : standIns)
        if (!unbound.contains(name)) stale += name + " " + feature + "\n";
    EXPECT_EQ(missing, "") << "unbound ports that are not on the stand-in list (add them with the feature that binds "
                              "them, or bind them)";
    EXPECT_EQ(stale, "") << "stand-ins that are bound now or no longer exist (take them off the list)";
    for (const auto& p : problems) ADD_FAILURE() << p;

    std::map<std::string, int> byFeature;
    for (const auto& [name, feature] : standIns) ++byFeature[feature];
    std::string summary = "ports " + std::to_string(total) + ", unbound " + std::to_string(unbound.size()) + ":";
    for (const auto& [feature, n] : byFeature) summary += " " + feature + " " + std::to_string(n);
    platform::logInfo(summary);
    std::cout << summary << "\n";
}

// Every contract the program uses is bound once the production order has
// booted; the owners' contracts are named so that a binding that goes, or a
// contract no longer used, cannot go unnoticed.
TEST(Wiring, TheProductionOrderBindsEveryContract) {
    test::AppWorld world;
    world.boot();
    std::set<std::string> bound, unbound;
    for (const ContractEntry& c : contracts()) (c.bound() ? bound : unbound).insert(c.name);
    EXPECT_EQ(unbound, std::set<std::string>{});
    for (const auto& name : kBoundContracts) EXPECT_TRUE(bound.contains(name)) << name << " is not bound by its owner";
}

TEST(Wiring, ADevelopmentStartLogsEachUnboundPortOnce) {
    test::AppWorld world;
    std::map<std::string, int> logged;
    platform::ScopedLogSink sink([&](platform::LogLevel, std::string_view t) {
        constexpr std::string_view prefix = "port not bound yet: ";
        if (t.starts_with(prefix)) ++logged[std::string(t.substr(prefix.size()))];
    });
    world.boot();
    std::map<std::string, bool> boundByName;
    for (const PortBase* p : ModuleSet::current()->ports()) {
        boundByName[p->name()] = p->bound();
        if (!p->bound()) {
            EXPECT_EQ(logged[p->name()], 1) << p->name();
        }
    }
    // Once every port is bound nothing is logged: a line names an unbound port only.
    for (const auto& [name, n] : logged) {
        if (n == 0) continue;
        EXPECT_FALSE(boundByName[name]) << name << " is bound but logged as unbound";
    }
}

// The contests' and the map wars' contracts are bound by the production order.
TEST(Wiring, TheProductionOrderBindsTheContestsAndMapWarsContracts) {
    test::AppWorld world;
    world.boot();
    const std::set<std::string> owned = {"Contests", "MapWars"};
    std::set<std::string> bound;
    for (const auto& c : contracts())
        if (owned.contains(c.name) && c.bound()) bound.insert(c.name);
    EXPECT_EQ(bound, owned);
}
