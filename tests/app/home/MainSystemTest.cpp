// The one-second tick: its rows in order, each guarded, the clock advanced by
// whole elapsed seconds, the periodic rows, and a single start.
#include <gtest/gtest.h>

#include <stdexcept>

#include "SceneWorld.h"
#include "app/ports/Battle.h"
#include "app/ports/Contests.h"
#include "app/ports/Events.h"
#include "app/ports/Gear.h"
#include "app/ports/Services.h"

namespace kh::test {
namespace {

// Pins chosen rows by number and name, then checks from the recorded calls that one tick really
// runs them in that order.
TEST(MainTick, RowsRunInTheirFixedOrderWithTheClockFirst) {
    SceneWorld w;
    const auto& rows = MainSystem::instance().rows();
    ASSERT_EQ(rows.size(), 83u);
    const std::pair<int, const char*> fixed[] = {
        {1, "PlayerOptData.addServerTime"}, {2, "SceneSystem.rendUI"},           {3, "SupplySystem.Autosupply"},
        {9, "LoadingFrame_Schedule"},       {10, "CanUseSystem.CheckGetOil"},     {24, "DianFengTiaoZhanSystem.countdown"},
        {30, "GuildBattlePVPSaiChengPanel.Refresh"}, {45, "ExitGamePanel.refreshTime"}, {68, "ActivityCJBJPanel.tick"},
        {75, "TutorialManager.tick"},       {79, "PlaneSystem.tickRefreshPlaneCenterCanUse"}, {83, "RefitGaiZaoPanel.tick"},
    };
    // Rows are numbered from 1 here, so row 83 is rows[82].
    for (const auto& [n, name] : fixed) EXPECT_EQ(rows[n - 1].name, name) << "row " << n;
    // A tick calls the later modules in that order.
    w.clearCalls();
    MainSystem::instance().tick();
    const auto calls = w.calls();
    // A name that was not called gets the index calls.size(), so a missing call on the left of a
    // comparison fails it.
    auto at = [&](const std::string& c) { return std::find(calls.begin(), calls.end(), c) - calls.begin(); };
    EXPECT_LT(at("SupplySystem.Autosupply"), at("GuardSystem.checkDays"));
    EXPECT_LT(at("GuardSystem.checkDays"), at("CampBattleSystem.update"));
    EXPECT_LT(at("AllServerZBSystem.tick"), at("TutorialManager.tick"));
    EXPECT_LT(at("TutorialManager.tick"), at("RefitGaiZaoPanel.tick"));
}

TEST(MainTick, AFailingRowIsLoggedAndTheLaterRowsStillRun) {
    SceneWorld w;
    ports::services().SupplySystem.Autosupply.bind([] {
        throw std::runtime_error("supply broke");
    });
    int later = 0;
    // This is row 83 and the throwing one is row 3, so the counter rises only if the tick goes on
    // past the exception. The second tick shows that a failure does not end later ticks either.
    ports::gear().RefitGaiZaoPanel.tick.bind([&] { return ++later; });
    MainSystem::instance().tick();
    MainSystem::instance().tick();
    EXPECT_EQ(later, 2);
}

TEST(MainTick, TheClockAdvancesByWholeElapsedSeconds) {
    SceneWorld w;
    auto& player = PlayerOptData::instance();
    player.setServerTime(5000);
    auto& m = MainSystem::instance();
    m.init();
    struct Step {
        double elapsed;
        long long clock;
    };
    // A late tick (2.6 s) advances 2 and keeps the remainder for the next.
    const Step steps[] = {{1.0, 5001}, {2.6, 5003}, {0.3, 5003}, {0.2, 5004}, {1.0, 5005}};
    // After 2.6 s, 0.6 s is left over. Adding 0.3 makes 0.9, which moves nothing; adding 0.2 makes
    // 1.1, which gives one second and leaves 0.1 for the last step.
    for (const auto& s : steps) {
        w.clockNow += s.elapsed;
        m.tick();
        EXPECT_EQ(player.getServerTime(), s.clock) << "after " << s.elapsed;
    }
}

TEST(MainTick, ASecondInitDoesNothing) {
    SceneWorld w;
    auto& m = MainSystem::instance();
    int ticks = 0;
    ports::gear().RefitGaiZaoPanel.tick.bind([&] { return ++ticks; });
    int inits = 0;
    ports::battle().BattleSystem.init.bind([&] { return ++inits; });
    m.init();
    m.init();
    EXPECT_TRUE(m.started());
    EXPECT_EQ(inits, 1);
    // The extra 0.05 s puts the third tick clearly inside the run. A second timer from the
    // repeated init would bring the count to about six.
    w.run(3.05);
    EXPECT_EQ(ticks, 3);  // one tick a second, not two
}

TEST(MainTick, PeriodicAndOneShotRows) {
    SceneWorld w;
    auto& m = MainSystem::instance();
    int refreshes = 0, jzzb = 0;
    ports::contests().GuildBattlePVPSaiChengPanel.Refresh.bind([&] { return ++refreshes; });
    ports::events().JZZBSystem.UpdateRedFlag.bind([&] { return ++jzzb; });
    m.DianFengTiaoZhanSystem_countdown = 3;
    std::vector<int> countdown;
    // Calls tick directly, without init or moving the clock, so the periods are counted in ticks.
    for (int t = 1; t <= 60; ++t) {
        // Raised once, the flag must lead to a single UpdateRedFlag call and be cleared, although
        // 55 more ticks follow.
        if (t == 5) m.JZZBSystem_isfirst = true;
        m.tick();
        if (t <= 4) countdown.push_back(m.DianFengTiaoZhanSystem_countdown);
        // Ticks 29 and 30 pin the first refresh exactly; the total of 2 after the loop accounts
        // for the one due by tick 60.
        if (t == 29) {
            EXPECT_EQ(refreshes, 0);
        }
        if (t == 30) {
            EXPECT_EQ(refreshes, 1);
        }
    }
    EXPECT_EQ(refreshes, 2);
    // From 3 the countdown falls by one a tick and stays at 0 instead of going negative.
    EXPECT_EQ(countdown, (std::vector<int>{2, 1, 0, 0}));
    EXPECT_EQ(jzzb, 1);
    EXPECT_FALSE(m.JZZBSystem_isfirst);
}

TEST(MainTick, TheScreenIsRefreshedEverySecondAndTheSceneEveryFrame) {
    SceneWorld w;
    // Counts update calls into a variable of the test, so the scene and the screen can share one
    // type and still be told apart.
    struct Counting : StandInSceneObject {
        explicit Counting(int& n) : StandInSceneObject("Counting"), count(n) {}
        void update() override { ++count; }
        int& count;
    };
    int sceneUpdates = 0, screenUpdates = 0;
    auto& s = w.scenes();
    s.currentScene = std::make_shared<Counting>(sceneUpdates);
    s.currentUI = std::make_shared<Counting>(screenUpdates);
    MainSystem::instance().init();
    w.run(2.02);
    EXPECT_EQ(screenUpdates, 2);
    // A lower bound, as the exact number of frames in 2.02 s is not the point: 59 updates are far
    // beyond the two of the screen.
    EXPECT_GE(sceneUpdates, 59);
    // The objects refer to the local counters, which are destroyed before w, so they are released
    // while the counters still exist.
    s.currentScene.reset();
    s.currentUI.reset();
}

}  // namespace
}  // namespace kh::test
