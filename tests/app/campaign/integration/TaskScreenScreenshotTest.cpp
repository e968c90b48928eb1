// The daily task screen drawn with the placeholder art by the SDL2 backend
// (offscreen driver) after a task data reply, compared with the committed
// reference in data/ (KH_UPDATE_REFERENCE=1 rewrites it).

#include "../PveWorld.h"
#include "../../client/ProductionReplies.h"
#include "../PveScreenshot.h"
#include "app/campaign/DayMissionSystem.h"
#include "app/campaign/screens/DayMissionPanel.h"

namespace kh::test {
namespace {

// Builds a small task list, lets the task data reply open the screen and compares the drawn frame
// with the stored picture. Tables and texts are set up first, then level and clock, then the
// reply, and the frame is compared last. The four tasks cover the states a row can be drawn in
// here: claimable, still to do and already claimed. Without a window the test is skipped, not
// failed.
TEST(TaskScreenScreenshot, DailyTasksWithTiersAndRows) {
    std::string error;
    auto backend = hiddenWindow(error);
    if (!backend) GTEST_SKIP() << "no SDL2 window: " << error;
    // The backend is handed over for good, so the check for a missing one has to come before this.
    PveWorld w(std::move(backend));
    GuiManager::initStart();
    std::string tasks;
    for (int id = 1; id <= 4; ++id)
        tasks += tableRow(9, {{1, std::to_string(id)}, {2, "T" + std::to_string(id)}, {3, "D" + std::to_string(id)},
                              {4, "1"}, {6, "5001"}, {9, "10"}});
    w.table("everydayTaskReward.txt", tasks);
    w.table("everydayTaskScoreGift.txt", tableRow(3, {{1, "1"}, {2, "20"}}) + tableRow(3, {{1, "2"}, {2, "40"}}) +
                                             tableRow(3, {{1, "3"}, {2, "60"}}) + tableRow(3, {{1, "4"}, {2, "80"}}) +
                                             tableRow(3, {{1, "5"}, {2, "100"}}));
    w.table("giftData.txt", tableRow(5, {{1, "1"}, {2, "5001"}, {3, "3"}, {5, "20000"}}));
    const std::vector<std::pair<const char*, const char*>> texts{
        {"Config_everydayTaskReward_1_1", "Win 3 campaign battles"}, {"Config_everydayTaskReward_2_1", "Win campaign battles today."},
        {"Config_everydayTaskReward_1_2", "Upgrade a ship"},         {"Config_everydayTaskReward_2_2", "Upgrade any ship once."},
        {"Config_everydayTaskReward_1_3", "Fight in the arena"},     {"Config_everydayTaskReward_2_3", "Challenge a rival."},
        {"panel_day_mission_title", "Tasks"},                         {"panel_day_mission_tab_1", "Daily"},
        {"panel_day_mission_tab_2", "Challenges"},                    {"panel_day_mission_tab_3", "Achievements"},
        {"panel_day_mission_score", "Points today: #0#"},             {"panel_day_mission_progress", "Progress #0#/#1#"},
        {"panel_day_mission_points", "Points: #0#"},                  {"panel_day_mission_btn_claim", "Claim"},
        {"panel_day_mission_btn_go", "Go"},                           {"panel_day_mission_btn_onekey", "Claim all"},
        {"panel_day_mission_claimed", "Claimed"},                     {"panel_day_mission_reward", "Reward:"}};
    // The localised columns are read when the table loads.
    for (const auto& [key, value] : texts) w.text(key, value);
    for (int id = 1; id <= 4; ++id) {
        // Texts lie in pairs of title and description, so task 3 reads entries 4 and 5. Task 4
        // would land on entries 6 and 7, which are panel labels, and therefore gets its own words.
        w.text("Config_everydayTaskReward_1_" + std::to_string(id), id == 4 ? "Collect supplies" : texts[2 * (id - 1)].second);
        w.text("Config_everydayTaskReward_2_" + std::to_string(id), id == 4 ? "Collect the day's supplies." : texts[2 * (id - 1) + 1].second);
    }
    w.level(30);
    w.clockAt(kTuesdayMidnight + 10 * 3600);

    msg::DseTaskRewardData pkg;
    // Read together with the maximum of 3 for the first task and 1 for the others: 3 of 3 and 1 of
    // 1 are claimable, 0 of 1 is still to do, and the last is taken.
    const int finished[] = {3, 0, 1, 1};
    const bool taken[] = {false, false, false, true};
    for (int i = 0; i < 4; ++i) {
        auto* t = pkg.add_tasks();
        t->set_maxtimes(i == 0 ? 3 : 1);
        t->set_finishedtimes(finished[i]);
        t->set_hasgetreward(taken[i]);
    }
    // 30 points pass the tier at 20 but not the one at 40, which matches the single true flag
    // below.
    pkg.set_totalscore(30);
    for (bool b : {true, false, false, false, false}) pkg.add_hasgetscoregiftlist(b);
    auto& m = DayMissionSystem::instance();
    // Stands in for the player's request. Without it the reply would only refresh a screen that is
    // already open.
    m.Open = true;
    w.deliver(pkg);
    m.tick();
    ASSERT_TRUE(DayMissionPanel::isOpen());
    // Takes the loading frame away before the comparison, so that it cannot appear in the picture.
    LoadingFrame::instance().LoadingFrame_NoImg_Hide();

    compareFrameWithReference(w, "day_mission_panel.png");
}

}  // namespace
}  // namespace kh::test
