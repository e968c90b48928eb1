// The side modes' first data of the run: asked for when the home port tells
// that the first player data is taken, each behind its gate, in one order.

#include "PveWorld.h"
#include "app/models/PlayerDataEvents.h"
#include "app/shell/managers/EventManager.h"

namespace kh::test {
namespace {

TEST(SideModesFirstData, EachModeAsksForItsDataBehindItsGate) {
    struct Case {
        int level;
        std::vector<std::string> sent;
    };
    const std::vector<std::string> cruise = {"DceOceanCruisePortData", "DceOceanCruiseAchievementData"};
    const auto with = [](std::vector<std::string> a, std::vector<std::string> b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    // The full assault opens at 30, the fleet raid at 45, the oil field at 25, the plane stages at 140.
    const std::vector<Case> cases = {
        {24, cruise},
        {25, with(cruise, {"DceTakeGuardFirstReward"})},
        {30, with(with({"DceFullAssaultOp"}, cruise), {"DceTakeGuardFirstReward"})},
        {45, with(with({"DceFullAssaultOp"}, cruise), {"DceFleetRaidOpt", "DceTakeGuardFirstReward"})},
        {140, with(with({"DceFullAssaultOp"}, cruise), {"DceFleetRaidOpt", "DceTakeGuardFirstReward", "DceAirPlaneStageOpt"})},
    };
    for (const auto& c : cases) {
        PveWorld w;
        w.table("fulllevel.txt", tableRow(7, {{1, "1"}, {2, "1"}, {3, "30"}, {4, "200"}}));
        w.table("FleetRaidBaseData.txt", tableRow(7, {{1, "1"}, {2, "45"}, {4, "5"}}));
        w.level(c.level);
        dispatchGameEvent(FirstPlayerDataTaken{c.level});
        EXPECT_EQ(w.sent(), c.sent) << "level " << c.level;
    }
}

}  // namespace
}  // namespace kh::test
