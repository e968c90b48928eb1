// The task lists' replies in the side modes' world (the campaign's own
// listeners): the daily tasks' record and its screen, opened once when its
// opener asked; the achievements' record and a claim's text; the challenge
// tasks' record, kept only from a list without drops, and the star reward's
// texts. Each ends the wait its request raised.

#include "PveWorld.h"
#include "app/campaign/ChengJiuSystem.h"
#include "app/campaign/DayMissionSystem.h"
#include "app/campaign/DayMissionTiaoZhanSystem.h"
#include "app/campaign/screens/DayMissionPanel.h"
#include "app/kit/GlobalSystem.h"
#include "app/tables/ModelTableLookups.h"
#include "login.pb.h"

namespace kh::test {
namespace {

// One reply type both refreshes the record and opens the screen, and Open decides which. The first
// reply comes with Open unset and may only store data; the second finds Open set, opens the panel
// and clears it; the third comes after a close and must leave the panel shut.
TEST(TaskReplies, TheDailyTasksKeepTheirRecordAndOpenTheScreenOnceWhenAsked) {
    PveWorld w;
    auto& tasks = DayMissionSystem::instance();
    // Raised by hand in place of the wait a sent request would raise. Without it the check at the
    // end that nothing is waiting would hold even if the reply ended no wait.
    LoadingFrame::instance().LoadingFrame_NoImg_Show();
    w.deliverText<msg::DseTaskRewardData>("totalscore: 40 hasgetscoregiftlist: [true, false] tasks { finishedtimes: 1 }");
    EXPECT_EQ(tasks.score, 40);
    // Asserted, not expected, because the next line reads through the optional.
    ASSERT_TRUE(tasks.JifenList.has_value());
    EXPECT_EQ(*tasks.JifenList, (std::vector<bool>{true, false}));
    ASSERT_TRUE(tasks.Data.has_value());
    EXPECT_EQ(tasks.Data->size(), 1u);
    EXPECT_FALSE(DayMissionPanel::isOpen()) << "nobody asked for the screen";
    EXPECT_FALSE(w.waiting());

    // Set by hand in place of the opener, just before the reply that takes it.
    tasks.Open = true;
    w.deliverText<msg::DseTaskRewardData>("totalscore: 41");
    EXPECT_TRUE(DayMissionPanel::isOpen());
    EXPECT_FALSE(tasks.Open) << "taken by the reply";
    DayMissionPanel::close();
    w.deliverText<msg::DseTaskRewardData>("totalscore: 42");
    EXPECT_FALSE(DayMissionPanel::isOpen()) << "opened once";
}

// The panel left through a jump opens again once, when asked; one left
// otherwise does not.
TEST(TaskReplies, TheDailyTasksLeftThroughAJumpOpenAgainOnce) {
    PveWorld w;
    auto& tasks = DayMissionSystem::instance();
    // The record is already there before the first ReOpenPanel, so the panel staying shut below is
    // due to the unset mark and not to missing data.
    w.deliverText<msg::DseTaskRewardData>("totalscore: 40 tasks { finishedtimes: 1 }");
    tasks.ReOpenPanel();
    EXPECT_FALSE(DayMissionPanel::isOpen()) << "not left through a jump";
    tasks.IsInDayMission = true;
    tasks.ReOpenPanel();
    EXPECT_TRUE(DayMissionPanel::isOpen());
    EXPECT_FALSE(tasks.IsInDayMission) << "the mark is taken";
    // Closed so that a panel found open after the next ReOpenPanel could only be a second opening.
    DayMissionPanel::close();
    tasks.ReOpenPanel();
    EXPECT_FALSE(DayMissionPanel::isOpen()) << "opened once";
}

// Every jump flag but the world campaign's says a jump waits.
TEST(TaskReplies, EveryJumpFlagButTheWorldCampaignsSaysAJumpWaits) {
    PveWorld w;
    auto& t = DayMissionSystem::instance();
    // Pointers to members let one loop set, test and clear the flags on the shared system. The
    // list is kept by hand: a new flag in DayMissionSystem goes untested until it gets a row here.
    const std::pair<const char*, bool DayMissionSystem::*> flags[] = {
        {"special", &DayMissionSystem::special_flag},          {"world campaign", &DayMissionSystem::world_campaign_flag},
        {"plunder", &DayMissionSystem::plunder_flag},          {"arena", &DayMissionSystem::arena_flag},
        {"pirates", &DayMissionSystem::haidao_flag},           {"transport", &DayMissionSystem::yunshuxian_flag},
        {"oil field", &DayMissionSystem::youtian_flag},        {"camp war", &DayMissionSystem::taipingyang_flag},
        {"cross-server camp war", &DayMissionSystem::xuezhan_flag}, {"guild war", &DayMissionSystem::qiwuhai_flag},
        {"guild war panel 1", &DayMissionSystem::qiwuhairank_flag}, {"guild war panel 2", &DayMissionSystem::qiwuhaiperson_flag},
        {"armada", &DayMissionSystem::qijutou_flag},           {"armada ranking", &DayMissionSystem::qijutourank_flag},
        {"stage tower", &DayMissionSystem::zhsh_flag},         {"quiz", &DayMissionSystem::question_flag},
        {"offshore exercise", &DayMissionSystem::offshore_exercise_flag}, {"fleet raid", &DayMissionSystem::fleet_raid_flag},
        {"plane stages", &DayMissionSystem::leytebay_flag},    {"ocean cruise", &DayMissionSystem::ocean_cruise_flag},
        {"seiko training", &DayMissionSystem::jgxl_flag}};
    // The baseline for the loop: with a flag already set, IsOnMission would answer true whichever
    // flag is being tried.
    EXPECT_FALSE(t.IsOnMission()) << "no flag set";
    for (const auto& [what, flag] : flags) {
        SCOPED_TRACE(what);
        t.*flag = true;
        // The expected answer comes from comparing the member pointer: false for
        // world_campaign_flag, true for the other twenty.
        EXPECT_EQ(t.IsOnMission(), flag != &DayMissionSystem::world_campaign_flag);
        // Cleared so the next round sees its flag alone. If the first flag, special_flag, stayed
        // set, the world campaign's round right after it would read true and fail.
        t.*flag = false;
    }
}

// The record and the claim arrive as two different messages: the data fills the system, the
// claim's answer only has to show a text and end the wait.
TEST(TaskReplies, AchievementsKeepTheirRecordAndAClaimSaysHowItWent) {
    PveWorld w;
    w.deliverText<msg::DseAchievementData>("categorylist { id: 5 progress: 2 } totalprogress: 3");
    const auto& achievements = ChengJiuSystem::instance();
    ASSERT_TRUE(achievements.Data.has_value());
    EXPECT_EQ(achievements.Data->size(), 1u);
    // The finished count is the reply's totalprogress, 3, and not the category's own progress, 2,
    // nor the number of categories, 1. The three values differ so a mix-up shows.
    EXPECT_EQ(achievements.GetFinishCount(), 3);
    for (const auto& [res, key] : {std::pair{0, "panel_chengjiu_wind_1"}, std::pair{3, "panel_chengjiu_wind_2"}}) {
        // Toasts pile up over the rounds, so the length before the reply marks where this round's
        // begin. The comparison then demands exactly one new text.
        const auto mark = w.toasts().size();
        // Raised again in both rounds, since the reply of the round before has ended the wait.
        LoadingFrame::instance().LoadingFrame_NoImg_Show();
        w.deliverText<msg::DseAchievement>("res: " + std::to_string(res));
        EXPECT_EQ(std::vector<std::string>(w.toasts().begin() + static_cast<long>(mark), w.toasts().end()),
                  std::vector<std::string>{english(key)})
            << res;
        EXPECT_FALSE(w.waiting()) << res;
    }
}

// Three replies in a row on one system: a refusal, a list, then rewards. The order matters,
// because the last check needs the list of the second to be in place.
TEST(TaskReplies, TheChallengeTasksKeepOnlyAListWithoutDropsAndARefusalSaysWhy) {
    PveWorld w;
    auto& challenge = DayMissionTiaoZhanSystem::instance();
    // The opcode is the same as in the accepted reply below, so it is ret alone that makes this a
    // refusal: a text is shown and nothing is stored.
    w.deliverText<msg::DseChallengeTaskData>("ret: 6 opcode: 1");
    EXPECT_EQ(w.toasts(), std::vector<std::string>{english("DayMissionTiaozhanPanel_wind_default")});
    EXPECT_FALSE(challenge.Data.has());
    w.deliverText<msg::DseChallengeTaskData>("ret: 0 opcode: 1 datas { taskid: 101 }");
    ASSERT_TRUE(challenge.Data.has());
    EXPECT_EQ(challenge.Data->datas_size(), 1);
    // Rewards came with the reply: the list stays as it was.
    w.deliverText<msg::DseChallengeTaskData>("ret: 0 opcode: 2 droplist { droplist { type: 1 id: 5 count: 2 } }");
    // This reply has drops and no datas. Had it replaced the record, the size would be 0 and task
    // 101 would be gone.
    EXPECT_EQ(challenge.Data->datas_size(), 1);
    EXPECT_EQ(challenge.Data->datas(0).taskid(), 101);
}

// The accepted star reward's gift: one text per item, items, merit and
// medals with their counts, the others by their names alone.
TEST(TaskReplies, StarRewardToastsCountItemsMeritAndMedals) {
    PveWorld w;
    w.modules->addContract<ModelTables, ModelTableLookups>();  // the drops' names
    w.text("panel_day_mission_wind_1", "Got ");
    w.text("panel_day_mission_reward_line", english("panel_day_mission_reward_line"));
    // Row 7 leads to gift 900 in its last column. The gift's rows in giftData.txt below then give
    // the kinds, ids and counts of the texts.
    w.table("ChallengeTaskStarReward.txt", "7\t1\t3\t900\n");
    w.table("item.txt", "1365\t\t1\t1\n");
    w.text("Config_item_1_1365", "Manual");
    w.table("medalData.txt", "1\t\t1\t2\t1\t1\t5\t10\ta\t\t1\t1\t1\t\ta\ta\t1\ta\ta\t1\t\t1\t\t1\t1\t1\t1\ta\n");
    w.text("Config_medalData_1_1", "Star Medal");
    // Gift 900: two manuals, 50 merit, 4 medals, 1000 gold.
    w.table("giftData.txt", "1\t900\t1\t1365\t2\n2\t900\t" + std::to_string(DROP_TYPE_GONGXUN) + "\t0\t50\n3\t900\t" +
                                std::to_string(DROP_TYPE_XUNZHANG) + "\t1\t4\n4\t900\t3\t0\t1000\n");
    // The reply does not say which star reward was accepted, so the system has to remember it.
    // This must be set before the reply arrives, or row 7 and its gift cannot be found.
    DayMissionTiaoZhanSystem::instance().accpettype = 7;
    const auto before = w.toasts().size();
    // The drop in the reply, id 5, matches nothing in the expected texts: they are built from gift
    // 900 in the tables, not from this droplist.
    w.deliverText<msg::DseChallengeTaskData>("ret: 0 opcode: 3 droplist { droplist { type: 1 id: 5 count: 2 } }");
    const std::vector<std::string> shown(w.toasts().begin() + static_cast<long>(before), w.toasts().end());
    // The texts follow the order of the gift's rows. Gold has a count of 1000 in the table, yet
    // its text carries the name alone.
    EXPECT_EQ(shown, (std::vector<std::string>{"Got Manual x2", "Got Merit x50", "Got Star Medal x4", "Got Gold"}));
}

}  // namespace
}  // namespace kh::test
