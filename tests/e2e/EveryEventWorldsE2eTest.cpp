// The worlds that turn every activity on (devserver/worlds/events-every,
// switches-all, bar-full-empty) show on the home port's activity bar the
// entries that wait for days after the server's opening day too: the two
// limited captains, the gold leader and its second round (32, 33, 39, 49).
// Each world is played as the explorer plays it, at its first level.

#include <gtest/gtest.h>

#include <string>

#include "ActivityBarRun.h"
#include "DevRun.h"
#include "E2eKit.h"
#include "TestPaths.h"
#include "app/home/BaseUI.h"

using namespace kh;

namespace {

struct EveryEventWorld {
    const char* name;
    const char* level;
};

class EveryEventWorldsE2e : public ::testing::TestWithParam<EveryEventWorld> {};

TEST_P(EveryEventWorldsE2e, TheBarListsTheEntriesThatWaitForTheServersOpeningDays) {
    test::DevRun run({"--quiet", "--world", test::sourceDir() + "/devserver/worlds/" + GetParam().name + ".json",
                      "--player-level", GetParam().level});
    ASSERT_TRUE(run.homeSettled()) << run.world.status();
    ASSERT_TRUE(test::unfoldActivityBar(run.world, 32));
    for (int id : {32, 33, 39, 49}) EXPECT_TRUE(test::onActivityBar(id)) << "entry " << id;
}

INSTANTIATE_TEST_SUITE_P(Worlds, EveryEventWorldsE2e,
                         ::testing::Values(EveryEventWorld{"events-every", "140"}, EveryEventWorld{"switches-all", "60"},
                                           EveryEventWorld{"bar-full-empty", "60"}),
                         [](const auto& info) {
                             std::string n = info.param.name;
                             std::erase(n, '-');
                             return n;
                         });

}  // namespace
