// "Open that": a place opens through the one opener its owner registered,
// with the values the asker gave; a second opener replaces the first (a log
// line); a place nobody registered is a wiring fault the set's UnboundCalls
// notes (without it a development or test build stops); a place with an
// answer gives its opener's. The set-long
// listeners hear their events as long as the set lives.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/shell/managers/EventManager.h"
#include "platform/Places.h"
#include "platform/PlaceOpeners.h"
#include "platform/PlaceRegistry.h"
#include "platform/Contract.h"
#include "platform/Log.h"
#include "platform/ModuleSet.h"

using namespace kh;

namespace {

struct DockTab {
    static constexpr const char* kPlace = "DockTab";
    int tab = 0;
};
struct Atlas {
    static constexpr const char* kPlace = "Atlas";
};
struct PackChoice {
    static constexpr const char* kPlace = "PackChoice";
    using Answer = bool;
    int itemId = 0;
};
struct ShipUpgraded {
    static constexpr const char* kName = "ShipUpgraded";
    int ship = 0;
};

TEST(Places, APlaceOpensThroughItsOwnersOpenerAndAnUnknownOneIsAWiringFault) {
    std::vector<std::string> logs;
    platform::ScopedLogSink sink([&](platform::LogLevel, std::string_view line) { logs.emplace_back(line); });
    ModuleSet set;
    auto& unbound = set.add<UnboundCalls>(nullptr);
    set.add<places::Registry>();
    std::vector<std::string> opened;
    places::add<DockTab>([&](const DockTab& p) { opened.push_back("first " + std::to_string(p.tab)); });
    places::open(DockTab{.tab = 4});
    places::add<DockTab>([&](const DockTab& p) { opened.push_back("second " + std::to_string(p.tab)); });
    places::open(DockTab{.tab = 2});
    EXPECT_EQ(opened, (std::vector<std::string>{"first 4", "second 2"}));
    EXPECT_NE(std::find(logs.begin(), logs.end(), "Places: a second opener of DockTab replaces the first"), logs.end());
    EXPECT_TRUE(unbound.calls().empty());

    EXPECT_FALSE(places::Registry::instance().has<Atlas>());
    places::open(Atlas{});
    EXPECT_EQ(unbound.calls(), std::vector<std::string>{"Places.Atlas"});
}

// A place with an answer gives its opener's; unregistered, it is the same
// wiring fault and answers its least value.
TEST(Places, APlaceWithAnAnswerGivesItsOpenersAnswer) {
    ModuleSet set;
    auto& unbound = set.add<UnboundCalls>(nullptr);
    set.add<places::Registry>();
    EXPECT_FALSE(places::open(PackChoice{.itemId = 1951}));
    EXPECT_EQ(unbound.calls(), std::vector<std::string>{"Places.PackChoice"});
    std::vector<int> offered;
    places::add<PackChoice>([&](const PackChoice& p) {
        offered.push_back(p.itemId);
        return p.itemId == 1951;
    });
    EXPECT_TRUE(places::open(PackChoice{.itemId = 1951}));
    EXPECT_FALSE(places::open(PackChoice{.itemId = 1009}));
    EXPECT_EQ(offered, (std::vector<int>{1951, 1009}));
    EXPECT_EQ(unbound.calls().size(), 1u);
}

TEST(SetListeners, AnAddersListenerHearsItsEventsWhileTheSetLives) {
    ModuleSet set;
    set.add<EventManager>();
    set.add<SetListeners>();
    std::vector<int> heard;
    listen<ShipUpgraded>([&](const ShipUpgraded& e) { heard.push_back(e.ship); });
    dispatchGameEvent(ShipUpgraded{7});
    dispatchGameEvent(ShipUpgraded{9});
    EXPECT_EQ(heard, (std::vector<int>{7, 9}));
}

}  // namespace
