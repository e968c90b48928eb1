// The channels' book: what a role in the code and a role taken at run time
// make of each channel, and which channels cannot work.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/Channels.h"

using namespace kh::channels;

namespace {

// One channel per case; each role below is in the code (its template is
// instantiated), and those marked `ran` are taken as the test runs.
struct PlaceOpenedOnly {
    static constexpr const char* kPlace = "TestPlaceOpenedOnly";
};
struct PlaceRegisteredOnly {
    static constexpr const char* kPlace = "TestPlaceRegisteredOnly";
};
struct PlaceWhole {
    static constexpr const char* kPlace = "TestPlaceWhole";
};
struct PlaceListed {
    static constexpr const char* kPlace = "TestPlaceListed";
};
struct EventToldOnly {
    static constexpr const char* kName = "TestEventToldOnly";
};
struct EventHeardOnly {
    static constexpr const char* kName = "TestEventHeardOnly";
};
struct EventToldNotYetRun {
    static constexpr const char* kName = "TestEventToldNotYetRun";
};
struct EventWhole {
    static constexpr const char* kName = "TestEventWhole";
};

// Code that names roles and never runs: its marks are written all the same.
[[maybe_unused]] void neverRuns() {
    const auto at = Where();
    taken<PlaceOpenedOnly, Kind::Place, Role::Open>(at);
    taken<PlaceWhole, Kind::Place, Role::Open>(at);
    taken<PlaceListed, Kind::Place, Role::Open>(at);
    taken<EventToldOnly, Kind::Event, Role::Tell>(at);
    taken<EventHeardOnly, Kind::Event, Role::Hear>(at);
    taken<EventToldNotYetRun, Kind::Event, Role::Tell>(at);
    taken<EventToldNotYetRun, Kind::Event, Role::Hear>(at);
    taken<EventWhole, Kind::Event, Role::Tell>(at);
}

// The problems of the channels above but the listing's own.
std::vector<std::string> ours(const std::vector<std::string>& all) {
    std::vector<std::string> out;
    for (const auto& p : all)
        if (p.find(" Test") != std::string::npos && p.find("TestPlaceListed") == std::string::npos) out.push_back(p);
    return out;
}

}  // namespace

TEST(Channels, EachChannelMissingARoleIsAProblemAndAnAllowedOneIsNot) {
    const auto here = Where();
    taken<PlaceRegisteredOnly, Kind::Place, Role::Register>(here);
    taken<PlaceWhole, Kind::Place, Role::Register>(here);
    taken<EventWhole, Kind::Event, Role::Hear>(here);

    EXPECT_EQ(ours(problems()), (std::vector<std::string>{
                                    "place TestPlaceOpenedOnly: opened, and nobody registers it",
                                    "place TestPlaceRegisteredOnly: registered, and no code opens it",
                                    "event TestEventHeardOnly: heard, and no code tells it",
                                    "event TestEventToldOnly: told, and no code hears it",
                                }));
    EXPECT_EQ(ours(problems({"TestPlaceOpenedOnly", "TestEventToldOnly"})),
              (std::vector<std::string>{
                  "place TestPlaceRegisteredOnly: registered, and no code opens it",
                  "event TestEventHeardOnly: heard, and no code tells it",
              }));
}

TEST(Channels, TheListingSaysWhereEachRoleWasTakenOrThatItsCodeHasNotRun) {
    const auto here = Where();
    taken<PlaceListed, Kind::Place, Role::Register>(here);
    const std::string list = listing();
    const std::string line = "tests/platform/ChannelsTest.cpp:" + std::to_string(here.line);
    EXPECT_NE(list.find("place TestPlaceListed\n  registered: " + line + "\n  opened: in the code, not yet run\n"),
              std::string::npos)
        << list;
    EXPECT_NE(list.find("event TestEventHeardOnly\n  told: nowhere\n  heard: in the code, not yet run\n"),
              std::string::npos)
        << list;
}
