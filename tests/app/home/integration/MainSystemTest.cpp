// The one-second tick: the rows the features register, run by their order
// across features, each guarded; the clock advanced by whole elapsed
// seconds; rows with a period; the start-up calls and a single start.
#include <gtest/gtest.h>

#include <stdexcept>

#include "SceneWorld.h"
#include "app/ports/TickRows.h"
#include "app/ports/Records.h"
#include "app/ports/TickStarts.h"
#include "app/services/ServicesModules.h"
#include "platform/Log.h"

namespace kh::test {
namespace {

std::vector<std::string> rowNames() {
    std::vector<std::string> out;
    for (const auto& r : ports::records<ports::TickRow>().all()) out.push_back(r.name);
    return out;
}

// The scene world holds the home feature (its adder) and the tick; the
// services' rows join through their own adder. Their rows interleave by
// order with the tick's own and the home port's; the events are absent, and
// so are their rows.
TEST(MainTick, RowsOfTheFeaturesRunInOneOrderAndAnAbsentFeatureHasNone) {
    SceneWorld w;
    addServiceTickRows();
    const auto names = rowNames();
    ASSERT_GE(names.size(), 10u);
    const std::vector<std::string> firstRows(names.begin(), names.begin() + 10);
    EXPECT_EQ(firstRows, (std::vector<std::string>{
                             "PlayerOptData.addServerTime", "SceneSystem.rendUI", "SupplySystem.Autosupply",
                             "PersonInfSystem.AutoOilAdd", "SupplySystem.BtnLimitRefresh", "ShopSystem.resveSpyShow",
                             "RadioSystem.showRadio", "LoadingFrame_Schedule", "CanUseSystem.CheckGetOil",
                             "GuildManagePanel.update"}));
    for (const char* absent : {"ZhuanpanPanel.secondFresh", "DianFengTiaoZhanSystem.tick", "TutorialManager.tick"})
        EXPECT_EQ(std::count(names.begin(), names.end(), absent), 0) << absent;

    // A tick runs them in that order: rows placed between the features' rows
    // run between them (the home port's supply check asks for the collection
    // when the last one is two hours old).
    std::vector<std::string> ran;
    ports::addTickRows({{35, "probe.afterSupply", 1, [&] { ran.push_back("afterSupply:" + std::to_string(w.sink->sent.size())); }},
                        {25, "probe.beforeSupply", 1, [&] { ran.push_back("beforeSupply:" + std::to_string(w.sink->sent.size())); }},
                        {455, "probe.last", 1, [&] { ran.push_back("last"); }}});
    w.setPlayer(30);
    auto& p = PlayerOptData::instance();
    p.setServerTime(100000);
    p.setLastcenterrecoverytime(0);
    p.setCentergoldcount(1);
    w.sink->sent.clear();
    MainSystem::instance().tick();
    EXPECT_EQ(ran, (std::vector<std::string>{"beforeSupply:0", "afterSupply:1", "last"}));
}

TEST(MainTick, AFailingRowIsLoggedWithItsNameAndTheLaterRowsStillRun) {
    SceneWorld w;
    std::vector<std::string> errors;
    platform::ScopedLogSink sink([&](platform::LogLevel level, std::string_view t) {
        if (level == platform::LogLevel::Error && t.find("probe.") != std::string_view::npos) errors.emplace_back(t);
    });
    int later = 0;
    ports::addTickRows({{15, "probe.broken", 1, [] { throw std::runtime_error("supply broke"); }},
                        {16, "probe.brokenOddly", 1, [] { throw 7; }},
                        {10000, "probe.later", 1, [&] { ++later; }}});
    MainSystem::instance().tick();
    MainSystem::instance().tick();
    EXPECT_EQ(later, 2);
    ASSERT_EQ(errors.size(), 4u);
    EXPECT_NE(errors[0].find("(probe.broken) failed: supply broke"), std::string::npos) << errors[0];
    EXPECT_NE(errors[1].find("(probe.brokenOddly) failed"), std::string::npos) << errors[1];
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
    for (const auto& s : steps) {
        w.clockNow += s.elapsed;
        m.tick();
        EXPECT_EQ(player.getServerTime(), s.clock) << "after " << s.elapsed;
    }
}

TEST(MainTick, TheStartRunsTheStartUpCallsInOrderOnce) {
    SceneWorld w;
    auto& m = MainSystem::instance();
    int ticks = 0;
    ports::addTickRows({{10000, "probe.tick", 1, [&] { ++ticks; }}});
    std::vector<std::string> starts;
    ports::addTickStarts({{20, "probe.second", [&] { starts.push_back("second"); }},
                          {10, "probe.first", [&] { starts.push_back("first"); }}});
    m.init();
    m.init();
    EXPECT_TRUE(m.started());
    EXPECT_EQ(starts, (std::vector<std::string>{"first", "second"}));
    w.run(3.05);
    EXPECT_EQ(ticks, 3);  // one tick a second, not two
}

TEST(MainTick, ARowWithAPeriodRunsOnEveryPeriodthTick) {
    SceneWorld w;
    std::vector<int> ranAt;
    int tick = 0;
    ports::addTickRows({{10000, "probe.every30", 30, [&] { ranAt.push_back(tick); }}});
    for (tick = 1; tick <= 61; ++tick) MainSystem::instance().tick();
    EXPECT_EQ(ranAt, (std::vector<int>{30, 60}));
}

TEST(MainTick, TheScreenIsRefreshedEverySecondAndTheSceneEveryFrame) {
    SceneWorld w;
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
    EXPECT_GE(sceneUpdates, 59);
    s.currentScene.reset();
    s.currentUI.reset();
}

}  // namespace
}  // namespace kh::test
