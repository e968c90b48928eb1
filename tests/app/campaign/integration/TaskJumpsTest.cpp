// The Go of a daily task and of an achievement with every feature's hub links
// as their adders register them: the flag the row names is set, the hub is
// asked for on the flag's list as the home port asks for it, and the hub's
// build runs every flag the screens set, in the hub's order, each once.

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "../../tables/TableLint.h"
#include "HubWorld.h"
#include "TestPaths.h"
#include "app/campaign/ChengJiuSystem.h"
#include "app/campaign/DayMissionSystem.h"
#include "app/campaign/screens/ActiveGamePanel.h"
#include "app/campaign/screens/ChengJiuPanel.h"
#include "app/campaign/screens/DayMissionPanel.h"
#include "app/campaign/screens/GuardScreens.h"
#include "app/contests/screens/ArenaPanel.h"
#include "app/kit/LayoutRowList.h"
#include "app/kit/BasePanel.h"
#include "app/ports/HomeEntries.h"
#include "app/ports/HomeEntryLookup.h"
#include "engine/Engine.h"
#include "engine/TouchDispatcher.h"
#include "platform/Files.h"

namespace kh::test {
namespace {

// A finger on the part at `path` of the list row shown for record `index` (0-based).
bool touchRow(List* list, int index, const std::string& path) {
    if (!list) return false;
    for (const auto& d : list->getDisplayItems())
        if (d.index == index + 1)
            if (auto* row = dynamic_cast<LayoutRow*>(d.item.get())) {
                auto n = row->node().findPath(path);
                if (!n || !n->isVisible()) return false;
                const engine::Rect r = n->getCascadeBoundingBox();
                auto& touch = engine::Engine::current().touch();
                touch.touchBegan({r.getMidX(), r.getMidY()});
                touch.touchEnded({r.getMidX(), r.getMidY()});
                return true;
            }
    return false;
}

std::vector<std::string> panelsOpen() {
    std::vector<std::string> open;
    for (const auto& e : PanelStack::instance().Panel_Stack)
        if (e.instance) open.push_back(e.instance->panelName());
    return open;
}

class TaskJumps : public ::testing::Test {
protected:
    TaskJumps() {
        // Task 1 leads to the arena, task 2 names no flag; achievement 7 leads
        // to the pirate lines, 3 to a flag no screen takes.
        w.table("everydayTaskReward.txt", tableRow(10, {{1, "1"}, {4, "1"}, {10, "arena_flag"}}) +
                                              tableRow(10, {{1, "2"}, {4, "1"}}));
        w.table("achievement.txt", tableRow(15, {{1, "7"}, {2, "1"}, {6, "20"}, {8, "1"}, {9, "1"}, {15, "hdbz_flag"}}) +
                                       tableRow(15, {{1, "3"}, {2, "1"}, {6, "5"}, {8, "2"}, {9, "1"}, {15, "no_such_flag"}}));
        w.level(140);
        ActiveGamePanel::isPVE = true;
    }
    ~TaskJumps() override {
        GuardPiratePanel::close();
        ArenaPanel::close();
        ActiveGamePanel::closePanelOnClick();
        ActiveGamePanel::isPVE = true;
    }

    // The task centre opened from the home port's daily button on two open tasks.
    void openDailyTasks() {
        ports::openHomeEntry("dailyTasks");
        w.deliverText<msg::DseTaskRewardData>(
            "tasks { finishedtimes: 0 maxtimes: 1 isopen: 0 } tasks { finishedtimes: 0 maxtimes: 1 isopen: 0 } "
            "totalscore: 0 hasgetscoregiftlist: [false, false, false, false, false]");
        ASSERT_TRUE(DayMissionPanel::isOpen());
    }
    // The Go of the task's row.
    void goDaily(int task) {
        auto p = DayMissionPanel::panel();
        ASSERT_TRUE(p);
        const auto at = std::find(p->rows.begin(), p->rows.end(), task);
        ASSERT_NE(at, p->rows.end());
        w.frame();
        ASSERT_TRUE(touchRow(p->list().get(), static_cast<int>(at - p->rows.begin()), "btn_blue/btn_blue"));
        EXPECT_FALSE(DayMissionPanel::isOpen());
    }
    // The Go of an achievement's row, on the achievements' screen.
    void goAchievement(int id) {
        w.deliverText<msg::DseAchievementData>("categorylist { id: 7 progress: 6 } categorylist { id: 3 progress: 1 }");
        auto p = ChengJiuPanel::open(1);
        ASSERT_TRUE(p);
        const auto& tab = ChengJiuSystem::instance().GetDataTab();
        int index = -1;
        for (std::size_t i = 0; i < tab.size(); ++i)
            if (tab[i].id() == id) index = static_cast<int>(i);
        ASSERT_GE(index, 0);
        w.frame();
        ASSERT_TRUE(touchRow(p->list().get(), index, "btn_blue/btn_blue"));
        EXPECT_FALSE(ChengJiuPanel::isOpen());
    }
    // The arena's entry reply, which brings the hub up after its requests.
    void arenaReply() {
        w.deliverText<msg::DseArenaData>("rank: 120 score: 900 remaincount: 5");
        w.deliverText<msg::DseEnterArena>("res: 1");
    }
    HubWorld w;
};

// A Go asks for the hub as the home port does, on the list of the row's mode,
// and the hub, when the arena's reply builds it, opens that mode above it.
TEST_F(TaskJumps, AGoAsksForTheHubOnItsModesListWhichOpensTheModeAboveIt) {
    struct Case {
        const char* what;
        std::function<void()> go;
        bool pve;
        std::vector<std::string> panels;  // once the hub is up
    };
    const std::vector<Case> cases = {
        {"the arena task", [this] { openDailyTasks(); goDaily(1); }, false,
         {"ActiveGamePanel", "ArenaPanel"}},
        {"a task naming no flag", [this] { openDailyTasks(); goDaily(2); }, true, {"ActiveGamePanel"}},
        {"the pirate achievement", [this] { goAchievement(7); }, true,
         {"ActiveGamePanel", "GuardPiratePanel"}},
        {"an achievement naming an unknown flag", [this] { goAchievement(3); }, true, {"ActiveGamePanel"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GuardPiratePanel::close();
        ArenaPanel::close();
        ActiveGamePanel::closePanelOnClick();
        ActiveGamePanel::isPVE = !c.pve;
        w.clearSent();
        c.go();
        EXPECT_EQ(ActiveGamePanel::isPVE, c.pve);
        EXPECT_FALSE(ActiveGamePanel::isOpen()) << "the hub waits for the arena's reply";
        const auto sent = w.sent();
        for (const char* name : {"DcePlotCopyWarOpen", "DceShipList", "DceStageList", "DceEnterArena"})
            EXPECT_NE(std::find(sent.begin(), sent.end(), name), sent.end()) << name;
        EXPECT_EQ(std::find(sent.begin(), sent.end(), "DceGoldIslandOpen") != sent.end(), !c.pve)
            << "the versus list's gold island data";
        arenaReply();
        EXPECT_EQ(panelsOpen(), c.panels);
    }
}

// The shipped tasks done at a building of the home port press that building:
// the ship upgrades the dock, the research the technology centre, the
// captains the command centre; none asks for the hub.
TEST(TaskJumpsAtHome, ATaskDoneAtAHomeBuildingPressesThatBuilding) {
    const auto shipped = lint::RawTable::read(
        "everydayTaskReward.txt",
        platform::Files::readFile(std::string(sourceDir()) + "/res/config/everydayTaskReward.txt").value_or(""));
    const struct {
        const char* task;
        const char* building;
    } cases[] = {{"3", "dock"}, {"4", "science"}, {"10", "captains"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("task ") + c.task);
        const auto row = std::find_if(shipped.rows.begin(), shipped.rows.end(), [&](const auto& r) { return r.key == c.task; });
        ASSERT_NE(row, shipped.rows.end());
        HubWorld world;
        // The shipped row's jump, as the only task of the list.
        world.table("everydayTaskReward.txt", tableRow(10, {{1, "1"}, {4, "1"}, {10, shipped.cell(*row, shipped.column("jump"))}}));
        world.level(140);
        // The buildings' controls are the fleet's, left out here: each records its press.
        std::vector<std::string> pressed;
        for (const char* b : {"captains", "science", "dock"})
            ports::addHomeEntries({{.key = b, .open = [&pressed, b] { pressed.push_back(b); }}});
        ports::openHomeEntry("dailyTasks");
        world.deliverText<msg::DseTaskRewardData>("tasks { finishedtimes: 0 maxtimes: 1 isopen: 0 } totalscore: 0 "
                                                  "hasgetscoregiftlist: [false, false, false, false, false]");
        auto p = DayMissionPanel::panel();
        ASSERT_TRUE(p);
        world.frame();
        world.clearSent();
        ASSERT_TRUE(touchRow(p->list().get(), 0, "btn_blue/btn_blue"));
        EXPECT_FALSE(DayMissionPanel::isOpen());
        EXPECT_EQ(pressed, std::vector<std::string>{c.building});
        const auto sent = world.sent();
        EXPECT_EQ(std::find(sent.begin(), sent.end(), "DceStageList"), sent.end()) << "no hub is asked for";
        EXPECT_FALSE(ActiveGamePanel::isOpen());
    }
}

// Two screens' flags, set one after the other before the hub is built, both
// run in that build, in the hub's order whatever the order they were set in
// (the daily tasks' arena 2 before the achievements' pirate lines 21), and
// the next build runs neither.
TEST_F(TaskJumps, TwoFlagsSetByTheScreensRunInTheHubsOrderOnce) {
    for (const bool taskFirst : {true, false}) {
        SCOPED_TRACE(taskFirst ? "the task's Go first" : "the achievement's Go first");
        GuardPiratePanel::close();
        ArenaPanel::close();
        ActiveGamePanel::closePanelOnClick();
        if (taskFirst) {
            openDailyTasks();
            goDaily(1);
            goAchievement(7);
        } else {
            goAchievement(7);
            openDailyTasks();
            goDaily(1);
        }
        EXPECT_FALSE(ActiveGamePanel::isOpen());
        arenaReply();
        EXPECT_EQ(panelsOpen(), (std::vector<std::string>{"ActiveGamePanel", "ArenaPanel", "GuardPiratePanel"}));

        GuardPiratePanel::close();
        ArenaPanel::close();
        ActiveGamePanel::closePanelOnClick();
        ASSERT_TRUE(ActiveGamePanel::open());
        EXPECT_EQ(panelsOpen(), std::vector<std::string>{"ActiveGamePanel"}) << "each flag runs once";
    }
}

}  // namespace
}  // namespace kh::test
