// A daily task's and an achievement's Go, end to end from the home port by
// taps through the engine's touch input: the task centre closes and the
// player goes where the row's flag leads: the combat-mode hub, asked for as
// the home port asks for it, on the list of the mode, which the hub then
// opens above it (the wars of the war calendar, the pirate lines, the plunder,
// the arena); the campaign map going on to the elite or the world campaign;
// a task without a mode of its own leaves the player on the hub.

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>

#include "DevRun.h"
#include "EnglishText.h"
#include "E2eKit.h"
#include "ShownPieces.h"
#include "EnglishText.h"
#include "GameServer.h"
#include "TempDir.h"
#include "TestPaths.h"
#include "app/campaign/ChengJiuSystem.h"
#include "app/campaign/DayMissionSystem.h"
#include "app/campaign/MainWorldSystem.h"
#include "app/campaign/screens/ActiveGamePanel.h"
#include "app/campaign/screens/ChallengeShipPanel.h"
#include "app/campaign/screens/ChengJiuPanel.h"
#include "app/campaign/screens/DayMissionPanel.h"
#include "app/campaign/screens/GuardScreens.h"
#include "app/campaign/screens/LeytebayScreens.h"
#include "app/campaign/screens/QuizScreens.h"
#include "app/campaign/screens/ZonghengScreens.h"
#include "app/contests/screens/ArenaPanel.h"
#include "app/contests/screens/PlunderScreens.h"
#include "app/battle/screens/BattleOverPanels.h"
#include "app/home/BaseUI.h"
#include "world/StateKit.h"

using namespace kh;
namespace world = kh::devserver::world;

namespace {

// 20:10 in the server's zone (8 hours east) on a Tuesday, a Wednesday and a Saturday.
constexpr long long kTuesdayEvening = 1699963800;
constexpr long long kWednesdayEvening = kTuesdayEvening + 86400;
constexpr long long kSaturdayEvening = 1700309400;

// The rows of the shipped daily task table.
int shippedTaskRows() {
    std::ifstream in(std::string(test::sourceDir()) + "/res/config/everydayTaskReward.txt");
    int n = 0;
    for (std::string line; std::getline(in, line);) n += !line.empty() && line[0] >= '0' && line[0] <= '9';
    return n;
}

// The standard world at `time` with a commander of `level` whose daily
// tasks (one a row of the shipped table) are all done and claimed but
// `open`, which waits to be done.
std::string jumpWorld(const test::TempDir& dir, long long time, int open, int level = 30) {
    auto world = devserver::standardWorld();
    world["time"] = time;
    devserver::setPlayerLevel(world, level);
    nlohmann::json tasks = nlohmann::json::array();
    for (int id = 1; id <= shippedTaskRows(); ++id) {
        const bool claimed = id != open;
        tasks.push_back({{"finishedtimes", claimed ? 1 : 0}, {"maxtimes", 1}, {"hasgetreward", claimed}, {"isopen", 0}});
    }
    world["state"]["tasks"]["daily"] = {
        {"tasks", tasks}, {"totalscore", 0}, {"hasgetscoregiftlist", {false, false, false, false, false}}};
    return dir.write("jump_world.json", world.dump()).string();
}

// The hub is up on that list with nothing over it but `over` (none: nothing).
bool hubWith(bool pve, const std::function<bool()>& over) {
    return ActiveGamePanel::isOpen() && ActiveGamePanel::isPVE == pve && (over ? over() : true);
}

// The hub was asked for as the home port asks for it: the server got the arena's entry.
bool hubAsked(test::DevRun& run) { return !test::received(run.control, "DceEnterArena").empty(); }

struct JumpCase {
    const char* name;
    long long time;
    int task;
    std::function<bool()> arrived;
    bool overHub = true;  // the way there is the hub's
    int level = 30;
};

}  // namespace

TEST(DailyTaskJumpE2e, ATasksGoLeadsWhereTheTaskIsDone) {
    const JumpCase cases[] = {
        {"the camp war task on a Tuesday evening", kTuesdayEvening, 11,
         [] { return test::sceneIs("CampBattleScene", "CampBattleUI"); }},
        {"the cross-server camp war task on a Wednesday evening", kWednesdayEvening, 12,
         [] { return test::sceneIs("GlobalCampBattleScene", "GlobalCampBattleUI"); }},
        {"the armada task on a Saturday", kSaturdayEvening, 14, [] { return ChallengeShipPanel::isOpen(); }},
        {"the pirate lines task", kTuesdayEvening, 6, [] { return hubWith(true, [] { return GuardPiratePanel::isOpen(); }); }},
        {"the arena task", kTuesdayEvening, 5, [] { return hubWith(false, [] { return ArenaPanel::isOpen(); }); }},
        {"the plunder task", kTuesdayEvening, 9, [] { return hubWith(false, [] { return PlunderPanel::isOpen(); }); }},
        {"the every-day task, which has no mode of its own", kTuesdayEvening, 15,
         [] { return hubWith(true, [] { return !ChallengeShipPanel::isOpen() && !GuardPiratePanel::isOpen(); }); }},
        {"the world campaign task", kTuesdayEvening, 16, [] { return test::sceneIs("WorldCampaignScene", "WorldBattleUI"); },
         false},
        {"the campaign battles task", kTuesdayEvening, 1,
         [] {
             return test::sceneIs("MainWorldCampaignScene", "MainWorldCampaignUI") &&
                    MainWorldSystem::instance().getCurrentBattleType() == MainWorldSystem::BATTLE_TYPE_NORMAL;
         },
         false},
        {"the stage tower task", kTuesdayEvening, 17, [] { return GuardZonghengPanel::isOpen(); }, true, 70},
        {"the plane stages task", kTuesdayEvening, 21, [] { return LeytebayMainPanel::isOpen(); }, true, 140},
        {"the elite stage task", kTuesdayEvening, 2,
         [] {
             return test::sceneIs("MainWorldCampaignScene", "MainWorldCampaignUI") &&
                    MainWorldSystem::instance().getCurrentBattleType() == MainWorldSystem::BATTLE_TYPE_SPECIAL;
         },
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempDir dir;
        test::DevRun run({"--quiet", "--world", jumpWorld(dir, c.time, c.task, c.level)});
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
        EXPECT_EQ(hubAsked(run), c.overHub);
        if (c.task == 16) {
            const auto asked = test::received(run.control, "DceStageList");
            EXPECT_TRUE(std::any_of(asked.begin(), asked.end(), [](const std::string& q) { return q.find("type: 40") != std::string::npos; }))
                << "the world campaign's data was asked for";
        }
        // No loading frame or touch lock is left up.
        EXPECT_TRUE(w.runUntil([] { return static_cast<bool>(test::settled()); }, 10)) << w.status();
    }
}

// The armada's task is listed on Saturdays and Sundays: on a Saturday
// evening its Go leads to the armada, which is in port then, and an attack
// there is fought and counts the task done (the server's daily tasks and the
// armada's attempts before and after), where a refusal would read "not in
// port today".
TEST(DailyTaskJumpE2e, TheArmadasTaskOnTheDaysItIsListedCanBeDone) {
    test::TempDir dir;
    test::DevRun run({"--quiet", "--world", jumpWorld(dir, kSaturdayEvening, 14)});
    auto& w = run.world;
    ASSERT_TRUE(run.homeSettled()) << w.status();
    ASSERT_TRUE(test::pressWhenReady(w, [] { return BaseUIState::instance().screen->find("topLeft", "richang_btn/btn"); }));
    ASSERT_TRUE(w.runUntil([] { return DayMissionPanel::isOpen() && static_cast<bool>(test::settled()); }, 10)) << w.status();
    auto tasks = DayMissionPanel::panel();
    const auto at = std::find(tasks->rows.begin(), tasks->rows.end(), 14);
    ASSERT_NE(at, tasks->rows.end()) << "the armada's task is listed on a Saturday";
    const int index = static_cast<int>(at - tasks->rows.begin());
    ASSERT_TRUE(test::touchWhenReady(w, [&] { return test::listRowNode(tasks->list().get(), index, "btn_blue/btn_blue"); }));
    ASSERT_TRUE(w.runUntil([] { return ChallengeShipPanel::isOpen() && static_cast<bool>(test::settled()); }, 20)) << w.status();

    // Its ranking lists the commander by the damage the server keeps, fourth
    // below the world's three others, and the place line reads that place.
    const auto before = run.state();
    ASSERT_TRUE(test::pressWhenReady(w, [] {
        auto p = ChallengeShipPanel::panel();
        return p ? p->layout->findPath("btn_rank/btn_red").get() : nullptr;
    }));
    engine::Node* own = nullptr;
    ASSERT_TRUE(w.runUntil([&] {
        auto p = ChallengeShipPanel::panel();
        own = p && test::settled() ? test::namedRowNode(*p->layout, "4. Commander", "txt_desc") : nullptr;
        return own != nullptr;
    }, 10)) << w.status();
    const std::string damage = before["pve"]["armada"].value("totaldmgnum", std::string());
    EXPECT_EQ(test::textBelow(own->getParent(), "txt_desc"), test::english("panel_challengeship_damage", {damage}));
    EXPECT_EQ(test::textBelow(ChallengeShipPanel::panel()->layout.get(), "txt_rank"), test::english("panel_challengeship_rank", {4LL}));

    ASSERT_TRUE(test::pressWhenReady(w, [] {
        auto p = ChallengeShipPanel::panel();
        return p ? p->layout->findPath("btn_fight/btn_red").get() : nullptr;
    }));
    const std::string notInPort = test::english("panel_challengeship_wind_1");
    ASSERT_TRUE(w.runUntil([&] { return !battleover::openName().empty() || test::toasted(notInPort); }, 60)) << w.status();
    ASSERT_EQ(battleover::openName(), "BattleOverChallengeWinPanel") << "refused: " << notInPort;
    const auto after = run.state();
    EXPECT_EQ(after["tasks"]["daily"]["tasks"][13].value("finishedtimes", 0), 1) << "the armada's task is done";
    EXPECT_EQ(before["tasks"]["daily"]["tasks"][13].value("finishedtimes", 0), 0);
    EXPECT_EQ(after["pve"]["armada"].value("used", 0), 1) << "one attempt of the day used";
}

namespace {

int achievementRowInView(test::DevRun& run, int achievement);

// The commander of the jump world, whose daily tasks are all claimed, on the
// achievements' tab with the row of `achievement` in view (its index in the
// list, or -1).
struct AchievementsRun {
    explicit AchievementsRun(int achievement) : index(achievementRowInView(run, achievement)) {}
    test::TempDir dir;
    test::DevRun run{{"--quiet", "--world", jumpWorld(dir, kTuesdayEvening, 0)}};
    int index;
};

// The achievements' tab of the task centre, opened by touch from the home
// port once it has settled, with the row of `achievement` brought whole into
// view by the finger (a row above it shows, or it is the first, and a row
// below it, or it is the last): the row's index in the list, or -1 when it
// is not listed (or the way there is not taken).
int achievementRowInView(test::DevRun& run, int achievement) {
    auto& w = run.world;
    if (!run.homeSettled()) return -1;
    if (!test::pressWhenReady(w, [] { return BaseUIState::instance().screen->find("topLeft", "richang_btn/btn"); }))
        return -1;
    if (!w.runUntil([] { return DayMissionPanel::isOpen() && static_cast<bool>(test::settled()); }, 10)) return -1;
    if (!test::pressWhenReady(w, [] {
            auto p = DayMissionPanel::panel();
            return p ? p->layout->findPath("btn_tab_3/btn").get() : nullptr;
        }))
        return -1;
    if (!w.runUntil([] { return ChengJiuPanel::isOpen() && static_cast<bool>(test::settled()); }, 10)) return -1;
    auto panel = ChengJiuPanel::panel();
    const auto& tab = ChengJiuSystem::instance().GetDataTab();
    const auto at = std::find_if(tab.begin(), tab.end(), [&](const auto& e) { return e.id() == achievement; });
    if (at == tab.end()) return -1;
    const int index = static_cast<int>(at - tab.begin());
    auto shownAround = [&](int delta) {
        const int other = index + delta;
        return other < 0 || static_cast<std::size_t>(other) >= tab.size() ||
               test::listRowNode(panel->list().get(), other, "txt_name") != nullptr;
    };
    auto firstShown = [&] {
        const auto rows = panel->list() ? panel->list()->getDisplayItems() : std::vector<List::DisplayItem>{};
        return rows.empty() ? engine::Vec2{} : test::centreOf(*rows.front().item->view());
    };
    // The finger starts on the second row shown, left of its button.
    auto start = [&] {
        const auto rows = panel->list()->getDisplayItems();
        return rows.size() < 2 ? firstShown() : test::centreOf(*rows[1].item->view()) + engine::Vec2{-150, 0};
    };
    auto shown = [&] { return test::listRowNode(panel->list().get(), index, "txt_name") != nullptr; };
    for (int drag = 0; drag < 12 && !(shown() && shownAround(-1) && shownAround(1)); ++drag) {
        const float up = shown() && !shownAround(-1) ? -130.0f : 130.0f;
        const engine::Vec2 from = start();
        test::dragFinger(w, from, {from.x, from.y + up});
        if (!test::restsAt(w, firstShown)) return -1;
    }
    return index;
}

}  // namespace

// An achievement's Go, from the achievements' tab of the task centre: the
// player goes where its flag leads, and the server's achievements stay as
// they were (a Go claims nothing).
TEST(DailyTaskJumpE2e, AnAchievementsGoLeadsWhereTheAchievementIsMade) {
    struct Case {
        const char* name;
        int achievement;
        std::function<bool()> arrived;
        bool overHub;
    } const cases[] = {
        {"the pirate hunter", 7, [] { return hubWith(true, [] { return GuardPiratePanel::isOpen(); }); }, true},
        {"the arena contender", 5, [] { return hubWith(false, [] { return ArenaPanel::isOpen(); }); }, true},
        {"the elite commander", 11,
         [] {
             return test::sceneIs("MainWorldCampaignScene", "MainWorldCampaignUI") &&
                    MainWorldSystem::instance().getCurrentBattleType() == MainWorldSystem::BATTLE_TYPE_SPECIAL;
         },
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AchievementsRun a(c.achievement);
        ASSERT_GE(a.index, 0) << "the achievement is listed and shown; " << a.run.world.status();
        const auto before = a.run.state()["tasks"]["achievements"];
        auto& run = a.run;
        auto& w = run.world;
        const int index = a.index;
        auto panel = ChengJiuPanel::panel();
        auto go = [&] { return test::listRowNode(panel->list().get(), index, "btn_blue/btn_blue"); };
        ASSERT_TRUE(test::touchWhenReady(w, go)) << "the achievement's Go takes no touch";
        EXPECT_TRUE(w.runUntil([&] { return !ChengJiuPanel::isOpen() && c.arrived(); }, 20)) << w.status();
        EXPECT_EQ(hubAsked(run), c.overHub);
        EXPECT_TRUE(test::received(run.control, "DceAchievement").empty());
        EXPECT_EQ(run.state()["tasks"]["achievements"], before);
        EXPECT_TRUE(w.runUntil([] { return static_cast<bool>(test::settled()); }, 10)) << w.status();
    }
}

// A task's Go on a list scrolled by the finger: whatever row stands at the
// list's top after the drags, the Go under the finger leads where that
// row's task is done (the stage tower), not where another row's is.
TEST(DailyTaskJumpE2e, AGoOnAScrolledListLeadsWhereItsOwnRowsTaskIsDone) {
    const struct {
        const char* name;
        long long wall;  // the server's wall clock: the day decides which war tasks are open
        float by;        // each drag's length up the list
        int moves;       // its pace: frames of finger movement
    } cases[] = {
        {"drags of 300 on a weekday", 1700049600, 300, 10},
        {"drags of 300 on a weekend", 1700308800, 300, 10},
        {"drags of a row's height, slowly", 1700049600, 152, 20},
        {"drags of 250, quickly", 1700049600, 250, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::WorldFileAt at(c.wall, 140);
        test::DevRun run(at.serverArgs());
        auto& w = run.world;
        ASSERT_TRUE(run.homeSettled()) << w.status();
        ASSERT_TRUE(test::pressWhenReady(w, [] { return BaseUIState::instance().screen->find("topLeft", "richang_btn/btn"); }));
        ASSERT_TRUE(w.runUntil([] { return DayMissionPanel::isOpen() && static_cast<bool>(test::settled()); }, 10)) << w.status();
        auto panel = DayMissionPanel::panel();
        auto firstShown = [&] {
            const auto rows = panel->list()->getDisplayItems();
            return rows.empty() || !rows.front().item ? engine::Vec2{} : test::centreOf(*rows.front().item->view());
        };
        // The Go of the row that reads the stage tower's task, where it is drawn.
        const std::string tower = test::english("Config_everydayTaskReward_1_17");
        auto go = [&]() -> engine::Node* {
            for (const auto& d : panel->list()->getDisplayItems()) {
                auto* row = dynamic_cast<LayoutRow*>(d.item.get());
                auto* name = row ? row->node().findPath("txt_name").get() : nullptr;
                if (name && test::shownText(name) == tower) return row->node().findPath("btn_blue/btn_blue").get();
            }
            return nullptr;
        };
        auto drawnWhole = [](engine::Node* n) {
            const engine::Rect box = n->getCascadeBoundingBox(), part = test::drawnPart(*n, box);
            return part.size.width >= box.size.width - 1 && part.size.height >= box.size.height - 1;
        };
        const auto at17 = std::find(panel->rows.begin(), panel->rows.end(), 17);
        ASSERT_NE(at17, panel->rows.end());
        const int want = static_cast<int>(at17 - panel->rows.begin()) + 1;
        // The finger goes down on the second row shown, left of its button,
        // and drags the rows up (or back down, past them) until the tower's
        // Go is drawn whole: a drag of the case's length while the row is out
        // of view, then half a row's toward the middle.
        for (int k = 0; k < 12 && !(go() && drawnWhole(go())); ++k) {
            const auto rows = panel->list()->getDisplayItems();
            ASSERT_GE(rows.size(), 2u);
            float by = want > (rows.front().index + rows.back().index) / 2 ? c.by : -c.by / 2;
            if (auto* shown = go()) by = test::centreOf(*shown).y > firstShown().y - 152 ? -76.0f : 76.0f;
            const engine::Vec2 from = test::centreOf(*rows[1].item->view()) + engine::Vec2{-300, 0};
            test::dragFinger(w, from, {from.x, from.y + by}, c.moves);
            ASSERT_TRUE(test::restsAt(w, firstShown)) << w.status();
        }
        ASSERT_TRUE(go() && drawnWhole(go())) << "the drags never brought the stage tower's row into view";
        ASSERT_TRUE(test::touchWhenReady(w, go)) << "its Go takes no touch";
        EXPECT_TRUE(w.runUntil([] { return !DayMissionPanel::isOpen() && GuardZonghengPanel::isOpen(); }, 20)) << w.status();
        EXPECT_FALSE(GuardQuestionPanel::isOpen()) << "the next row's quiz opened";
    }
}

// An achievement's claim, from its row on the achievements' tab: the row
// lists its rewards by name and count, and the claim changes the account by
// exactly them (the server's record, bag and pieces before and after). The
// first win's gift is 10,000 gold and a one-hour speed-up; the plot
// veteran's three rewards (gems, badges and captain pieces) all show.
TEST(DailyTaskJumpE2e, AnAchievementsClaimGivesTheRewardsItsRowLists) {
    using Held = std::function<long long(const nlohmann::json&)>;
    auto figure = [](const char* field) -> Held { return [field](const nlohmann::json& s) { return world::playerFigure(s, field); }; };
    auto item = [](int id) -> Held { return [id](const nlohmann::json& s) { return world::bagHeld(s, id); }; };
    auto captainPiece = [](int id) -> Held {
        return [id](const nlohmann::json& s) {
            const auto pieces = s.value("/gear/captainPieces/captainpiecelist"_json_pointer, nlohmann::json::array());
            for (const auto& p : pieces)
                if (p.value("id", 0) == id) return p.value("count", 0LL);
            return 0LL;
        };
    };
    struct Reward {
        std::string name;  // the English a player reads
        Held held;         // the account's holding of it
    };
    struct Case {
        const char* name;
        int achievement;
        std::vector<Reward> rewards;
    } const cases[] = {
        {"the first win", 1, {{test::english("panel_bag_ten_resource_3"), figure("gold")},
                              {test::english("Config_item_1_1004"), item(1004)}}},
        {"the plot veteran", 10, {{test::english("panel_bag_ten_resource_4"), figure("cash")},
                                  {test::english("Config_item_1_1009"), item(1009)},
                                  {"Captain Reyes Piece", captainPiece(2106)}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AchievementsRun a(c.achievement);
        ASSERT_GE(a.index, 0) << "the achievement is listed and shown; " << a.run.world.status();
        const auto before = a.run.state();
        auto& w = a.run.world;
        const int index = a.index;
        auto panel = ChengJiuPanel::panel();
        auto* rewards = dynamic_cast<engine::Label*>(test::listRowNode(panel->list().get(), index, "txt_count_1"));
        ASSERT_NE(rewards, nullptr);
        const std::string shown = rewards->getString();

        ASSERT_TRUE(test::touchWhenReady(w, [&] { return test::listRowNode(panel->list().get(), index, "btn_red/btn_red"); }))
            << "the achievement's claim takes no touch";
        ASSERT_TRUE(w.runUntil([] { return test::toasted(test::english("panel_chengjiu_wind_1")); }, 10)) << w.status();
        const auto after = a.run.state();
        std::string gained;
        for (const auto& r : c.rewards) {
            const long long by = r.held(after) - r.held(before);
            EXPECT_GT(by, 0) << r.name;
            gained += (gained.empty() ? "" : ", ") + r.name + " x" + std::to_string(by);
        }
        EXPECT_EQ(shown, gained) << "the row lists what the claim gave";
        // The achievement reads taken on the client once the list comes back.
        EXPECT_TRUE(w.runUntil([&] {
            for (const auto& e : ChengJiuSystem::instance().GetDataTab())
                if (e.id() == c.achievement) return e.progress() == ChengJiuSystem::kTaken;
            return false;
        }, 10)) << w.status();
        EXPECT_TRUE(w.runUntil([] { return static_cast<bool>(test::settled()); }, 10)) << w.status();
    }
}

// A daily score box reached, from the task centre by touch: its toasts name
// each reward of the box with its count, and the account gains exactly them
// (the server's record and bag before and after). The world's day stands at
// 30 points; box 1 wants 20 and gives 20,000 gold and two one-hour speed-ups.
TEST(DailyTaskJumpE2e, AScoreBoxGivesTheRewardsItsToastsName) {
    test::DevRun run;
    auto& w = run.world;
    ASSERT_TRUE(run.homeSettled()) << w.status();
    ASSERT_TRUE(test::press(BaseUIState::instance().screen->find("topLeft", "richang_btn/btn")));
    ASSERT_TRUE(w.runUntil([] { return DayMissionPanel::isOpen() && static_cast<bool>(test::settled()); }, 10)) << w.status();
    const auto before = run.state();
    ASSERT_TRUE(test::pressWhenReady(w, [] { return test::at(*DayMissionPanel::panel(), "box_1/btn"); }));
    const std::string received = test::english("panel_day_mission_wind_1");
    ASSERT_TRUE(w.runUntil([&] { return !test::received(run.control, "DceTaskRewardData").empty() && test::settled(); }, 10));
    ASSERT_TRUE(w.runUntil([&] {
        for (const auto& t : Alerts::instance().toasts())
            if (t.rfind(received, 0) == 0) return true;
        return false;
    }, 10)) << w.status();
    const auto after = run.state();
    struct Reward {
        std::string name;
        long long by;
    };
    const Reward gains[] = {
        {test::english("panel_bag_ten_resource_3"), world::playerFigure(after, "gold") - world::playerFigure(before, "gold")},
        {test::english("Config_item_1_1004"), world::bagHeld(after, 1004) - world::bagHeld(before, 1004)},
    };
    std::vector<std::string> shown, gained;
    for (const auto& t : Alerts::instance().toasts())
        if (t.rfind(received, 0) == 0) shown.push_back(t);
    for (const auto& g : gains) {
        EXPECT_GT(g.by, 0) << g.name;
        gained.push_back(received + test::english("panel_day_mission_reward_line", {g.name, g.by}));
    }
    EXPECT_EQ(shown, gained) << "the toasts name what the box gave";
    EXPECT_EQ(world::playerFigure(after, "cash"), world::playerFigure(before, "cash"));
}
