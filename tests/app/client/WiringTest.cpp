// The production wiring: the client's real module order, booted, and the
// contracts its owners bind.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>

#include <algorithm>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "AppWorld.h"
#include "TempDir.h"
#include "TestPaths.h"
#include "app/base/AppEnvironment.h"
#include "app/protocol/ProtocolMgr.h"
#include "platform/Contract.h"
#include "platform/Log.h"
#include "platform/ModuleSet.h"
#include "app/base/AppNeeds.h"
#include "app/home/HomeControls.h"
#include "app/ports/HomeEntries.h"
#include "app/ports/Records.h"

using namespace kh;

namespace {

// The owners' contracts (platform/Contract.h) the production order binds, one a line.
const std::set<std::string> kBoundContracts = {
    "Activities",
    "AlertView",
    "Battle",
    "Campaign",
    "ConnectionNeeds",
    "Contests",
    "Events",
    "Fleet",
    "Home",
    "LoadingView",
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

}  // namespace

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

// A development start logs each contract left unbound once, and the count;
// a bound contract is never logged as unbound.
TEST(Wiring, ADevelopmentStartLogsEachUnboundContractOnce) {
    test::AppWorld world;
    std::map<std::string, int> logged;
    std::vector<std::string> totals;
    platform::ScopedLogSink sink([&](platform::LogLevel, std::string_view t) {
        constexpr std::string_view prefix = "contract not bound yet: ";
        if (t.starts_with(prefix)) ++logged[std::string(t.substr(prefix.size()))];
        if (t.starts_with("contracts: ")) totals.emplace_back(t);
    });
    world.boot();
    std::size_t unbound = 0;
    for (const ContractEntry& c : contracts()) {
        if (c.bound()) {
            EXPECT_EQ(logged[c.name], 0) << c.name << " is bound but logged as unbound";
        } else {
            ++unbound;
            EXPECT_EQ(logged[c.name], 1) << c.name;
        }
    }
    ASSERT_EQ(totals.size(), 1u);
    EXPECT_EQ(totals[0], "contracts: " + std::to_string(contracts().size()) +
                             ", not bound yet: " + std::to_string(unbound));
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

// The program itself, asked for its channels: every place it opens is
// registered and every place registered is opened somewhere in its code,
// every event told is heard and every event heard is told (less the few the
// client lets pass, with their reasons). The program's own binary answers, so
// that what the tests tell and hear does not count.
TEST(Wiring, EveryChannelOfTheProgramHasBothItsEnds) {
    const test::TempDir writable;
    const std::string command = test::binaryDir() + "/src/app/client/keelhaven --list-channels --writable '" +
                                writable.path().string() + "' 2>/dev/null";
    FILE* out = popen(command.c_str(), "r");
    ASSERT_NE(out, nullptr) << command;
    std::string listing;
    char buffer[4096];
    while (const std::size_t n = std::fread(buffer, 1, sizeof buffer, out)) listing.append(buffer, n);
    const int status = pclose(out);
    EXPECT_EQ(listing.find("cannot work:"), std::string::npos) << listing.substr(listing.find("cannot work:"));
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    // The book is the program's: a place with where its owner registers it.
    EXPECT_NE(listing.find("place DockTab\n  registered: src/app/fleet/"), std::string::npos) << listing.substr(0, 2000);
}

// What the features offer on the home port and where the home port places
// it meet: once the production order has booted, every offer a feature
// registers is one the home port places, and every offer the home port
// places is registered, so that neither a renamed offer nor a control left
// over goes unnoticed.
TEST(Wiring, EveryHomeOfferIsRegisteredByItsOwnerAndPlacedByTheHomePort) {
    test::AppWorld world;
    world.boot();
    std::set<std::string> registered, placed;
    for (const auto& e : ports::records<ports::HomeEntry>().all()) registered.insert(e.key);
    for (const std::string_view offer : homeOffers()) placed.insert(std::string(offer));
    std::vector<std::string> nowhere, unregistered;
    std::set_difference(registered.begin(), registered.end(), placed.begin(), placed.end(), std::back_inserter(nowhere));
    std::set_difference(placed.begin(), placed.end(), registered.begin(), registered.end(),
                        std::back_inserter(unregistered));
    EXPECT_EQ(nowhere, std::vector<std::string>{}) << "registered, but the home port places them nowhere";
    EXPECT_EQ(unregistered, std::vector<std::string>{}) << "placed by the home port, but no feature registers them";
}
