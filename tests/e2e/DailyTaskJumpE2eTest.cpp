// A daily task's Go, end to end from the home port by taps through the
// engine's touch input: the task centre closes, the combat-mode hub opens and,
// for a task of the war calendar, the hub goes on into the mode where that
// task is done; a task without a mode of its own leaves the player on the hub.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "DevRun.h"
#include "E2eKit.h"
#include "GameServer.h"
#include "TempDir.h"
#include "app/campaign/DayMissionSystem.h"
#include "app/campaign/screens/ActiveGamePanel.h"
#include "app/campaign/screens/ChallengeShipPanel.h"
#include "app/campaign/screens/DayMissionPanel.h"
#include "app/home/BaseUI.h"

using namespace kh;

namespace {

// 20:10 in the server's zone (8 hours east) on a Tuesday, a Wednesday and a Saturday.
constexpr long long kTuesdayEvening = 1699963800;
constexpr long long kWednesdayEvening = kTuesdayEvening + 86400;
constexpr long long kSaturdayEvening = 1700309400;

// The standard world at `time` with a commander of level 30 whose tasks 1 to
// 10 are done and claimed, so that the war-calendar tasks lead the list.
std::string jumpWorld(const test::TempDir& dir, long long time) {
    auto world = devserver::standardWorld();
    world["time"] = time;
    devserver::setPlayerLevel(world, 30);
    nlohmann::json tasks = nlohmann::json::array();
    for (int id = 1; id <= 15; ++id) {
        const bool claimed = id <= 10;
        tasks.push_back({{"finishedtimes", claimed ? 1 : 0}, {"maxtimes", 1}, {"hasgetreward", claimed}, {"isopen", 0}});
    }
    world["state"]["tasks"]["daily"] = {
        {"tasks", tasks}, {"totalscore", 0}, {"hasgetscoregiftlist", {false, false, false, false, false}}};
    return dir.write("jump_world.json", world.dump()).string();
}

struct JumpCase {
    const char* name;
    long long time;
    int task;
    std::function<bool()> arrived;
};

}  // namespace

TEST(DailyTaskJumpE2e, ATasksGoLeadsOverTheHubToWhereTheTaskIsDone) {
    const JumpCase cases[] = {
        {"the camp war task on a Tuesday evening", kTuesdayEvening, 11,
         [] { return test::sceneIs("CampBattleScene", "CampBattleUI"); }},
        {"the cross-server camp war task on a Wednesday evening", kWednesdayEvening, 12,
         [] { return test::sceneIs("GlobalCampBattleScene", "GlobalCampBattleUI"); }},
        {"the armada task on a Saturday", kSaturdayEvening, 14, [] { return ChallengeShipPanel::isOpen(); }},
        {"the every-day task, which has no mode of its own", kTuesdayEvening, 15,
         [] { return ActiveGamePanel::isOpen() && !ChallengeShipPanel::isOpen() && !test::sceneIs("CampBattleScene"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempDir dir;
        test::DevRun run({"--quiet", "--world", jumpWorld(dir, c.time)});
        auto& w = run.world;
        ASSERT_TRUE(run.homeSettled()) << w.status();

        ASSERT_TRUE(test::pressWhenReady(w, [] { return BaseUIState::instance().screen->find("topLeft", "richang_btn/btn"); }));
        ASSERT_TRUE(w.runUntil([] { return DayMissionPanel::isOpen() && static_cast<bool>(test::settled()); }, 10))
            << w.status();
        auto panel = DayMissionPanel::panel();
        const auto at = std::find(panel->rows.begin(), panel->rows.end(), c.task);
        ASSERT_NE(at, panel->rows.end());
        const int index = static_cast<int>(at - panel->rows.begin());
        ASSERT_TRUE(DayMissionSystem::instance().taskToDo(c.task));

        // The row's Go, as the finger gives it.
        ASSERT_TRUE(test::touchWhenReady(w, [&] { return test::listRowNode(panel->list().get(), index, "btn_blue/btn_blue"); }))
            << "the task's Go takes no touch";
        EXPECT_TRUE(w.runUntil([&] { return !DayMissionPanel::isOpen() && c.arrived(); }, 20)) << w.status();
        // No loading frame or touch lock is left up.
        EXPECT_TRUE(w.runUntil([] { return static_cast<bool>(test::settled()); }, 10)) << w.status();
    }
}
