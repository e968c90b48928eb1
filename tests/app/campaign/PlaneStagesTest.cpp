// The plane stages: the mission arithmetic and the progress position, the
// unfinished missions, the reset rules, the replies (applied only on
// success) and their open flags, which every reply of their kind takes.

#include "PveWorld.h"
#include "app/campaign/LeytebaySystem.h"
#include "app/campaign/screens/LeytebayScreens.h"

namespace kh::test {
namespace {

// Checks the plane stages' mission arithmetic on ids made of a chapter digit, a stage digit and a
// two-digit mission, then the replies that change the progress. Some tests set the progress fields
// of the single system instance directly, while others pass messages to SetPkgData, where type 1
// is the chapter info, 2 a stage, 3 the reward and 4 a reset. A request to open a screen sets a
// flag, and the screen opens when a successful reply of that type arrives.
class PlaneStages : public ::testing::Test {
protected:
    LeytebaySystem& planes() { return LeytebaySystem::instance(); }
    PveWorld w;
};

TEST_F(PlaneStages, TheNextMissionRunsThroughStagesAndChaptersAndStopsAtTheLast) {
    // A stage has ten missions and a chapter six stages, so 1110 leads to 1201 and 1610 to 2101.
    // No progress, 0, leads to the first mission, and the last one, 4610, leads to itself.
    const std::vector<std::pair<int, int>> cases{{0, 1101}, {1105, 1106}, {1110, 1201}, {1610, 2101}, {4610, 4610}};
    for (const auto& [id, next] : cases) EXPECT_EQ(LeytebaySystem::getNextMissionId(id), next) << id;
    EXPECT_EQ(LeytebaySystem::getStageMissionIds(2305), (LeytebaySystem::Ids{2, 3, 5}));
}

TEST_F(PlaneStages, TheProgressPositionFollowsTheNextMission) {
    planes().maxStage = 1205;  // next 1206
    EXPECT_EQ(planes().getCurrStageIndex(1), 2);
    EXPECT_EQ(planes().getCurrStageIndex(2), 1);
    // Keys are chapter and stage in two digits. With 1206 next, stage 11 is behind and gives its
    // full 10, stage 12 gives 6, and stages not yet reached give 1 rather than 0.
    const std::vector<std::pair<int, int>> missions{{11, 10}, {12, 6}, {13, 1}, {21, 1}};
    for (const auto& [cs, m] : missions) EXPECT_EQ(planes().getCurrMissionIndexByChapterStageId(cs), m) << cs;
    // Chapter 1's last mission is won, so the next is 2101 and the map is already the second,
    // though nothing there has been won.
    planes().maxStage = 1610;
    EXPECT_EQ(planes().getCurrMapIndex(), 2);
    planes().maxStage = 0;
    EXPECT_EQ(planes().getCanFightMaxMissionId(), 1101);
}

TEST_F(PlaneStages, MissionsWonWithoutEveryStarAreUnfinished) {
    planes().maxStage = 1110;  // stage 11 fully open
    msg::DseAirPlaneStageOpt pkg;
    pkg.set_type(2);
    pkg.set_value(11);
    auto add = [&](int win, int round, int dead) {
        auto* s = pkg.add_stagelist();
        s->set_winstar(win);
        s->set_roundstar(round);
        s->set_deadshipstar(dead);
    };
    // The four missions are, in order, short of the third star, complete, not won, and short of
    // the round star. The first and fourth are expected, numbered from 1 by their place in the
    // list.
    add(1, 1, 0);
    add(1, 1, 1);
    add(0, 0, 0);
    add(1, 0, 1);
    planes().SetPkgData(pkg);
    std::vector<int> ids;
    for (const auto& u : planes().getUnFinishedMissionsByChapterStageId(11)) ids.push_back(u.index);
    EXPECT_EQ(ids, (std::vector<int>{1, 4}));
}

TEST_F(PlaneStages, ResetsCostMoreOnceBoughtAndVipSevenBuysTwo) {
    EXPECT_EQ(LeytebaySystem::getVIPCanResetTimes(6), 1);
    EXPECT_EQ(LeytebaySystem::getVIPCanResetTimes(7), 2);
    planes().buyResetTimes = 0;
    EXPECT_EQ(planes().getBuyResetCost(), 200);
    planes().buyResetTimes = 1;
    EXPECT_EQ(planes().getBuyResetCost(), 300);
    // Two free resets used leave none.
    planes().usedFreeResetTimes = 2;
    EXPECT_EQ(planes().freeResetsLeft(), 0);
}

TEST_F(PlaneStages, TheInfoReplyMirrorsTheProgressAndOpensTheChapterScreenWhenAsked) {
    msg::DseAirPlaneStageOpt info;
    info.set_type(1);
    info.set_attackcnt(5);
    info.set_freeresetcnt(1);
    // A reward value of 1 in the reply means that there is nothing to collect, so canGetReward
    // becomes false.
    info.set_reward(1);
    info.set_stage(1305);
    auto* chapter = info.add_chapterlist();
    chapter->add_partlist()->set_star(30);
    chapter->add_partlist()->set_star(12);
    planes().openMainPanelFlag = true;
    planes().SetPkgData(info);
    EXPECT_EQ(planes().maxStage, 1305);
    EXPECT_FALSE(planes().canGetReward);
    EXPECT_EQ(planes().getChapterStarCount(1), 42);
    // The reply lists one chapter. Asking for the stars of chapter 2 gives 0 instead of reading
    // past the list.
    EXPECT_EQ(planes().getStageStarCount(2, 1), 0);
    EXPECT_TRUE(LeytebayMainPanel::isOpen());
    EXPECT_FALSE(planes().openMainPanelFlag);
}

TEST_F(PlaneStages, AFailedReplyChangesNothingAndLeavesItsScreenForTheNext) {
    planes().maxStage = 1105;
    struct Case {
        int type;
        bool LeytebaySystem::*flag;
    };
    // The pointer to member lets one loop check both reply types, each against its own open flag.
    for (const auto& c : {Case{1, &LeytebaySystem::openMainPanelFlag}, Case{2, &LeytebaySystem::openStagePanelFlag}}) {
        w.level(140);
        planes().lastBattleId = 1105;
        planes().enter(true);  // asks for the chapters and the stage, each to open on its reply
        ASSERT_TRUE(planes().*c.flag) << c.type;
        msg::DseAirPlaneStageOpt failed;
        failed.set_type(c.type);
        failed.set_result(3);
        // The failed reply carries a far higher stage and a stage number, so applying any of it
        // would show in the checks below.
        failed.set_stage(4610);
        failed.set_value(11);
        planes().SetPkgData(failed);
        EXPECT_EQ(planes().maxStage, 1105);
        EXPECT_TRUE(planes().stageInfo.empty());
        EXPECT_FALSE(LeytebayMainPanel::isOpen() || LeytebayStagePanel::isOpen()) << c.type;
        // The next successful reply of the kind opens the screen asked for.
        msg::DseAirPlaneStageOpt ok;
        ok.set_type(c.type);
        ok.set_value(11);
        ok.set_stage(1105);
        planes().SetPkgData(ok);
        EXPECT_TRUE(c.type == 1 ? LeytebayMainPanel::isOpen() : LeytebayStagePanel::isOpen()) << c.type;
        LeytebayMainPanel::close();
        LeytebayStagePanel::close();
        w.frame();
    }
}

TEST_F(PlaneStages, TheEntryChecksTheLevelAndAsksForTheLastBattlesStage) {
    w.level(139);
    LeytebaySystem::instance().enter(false);
    EXPECT_TRUE(w.sent().empty());
    w.level(140);
    planes().lastBattleId = 1305;
    planes().maxStage = 1306;
    // 1305 lies below the progress of 1306, so the battle just fought was a repeat. The return
    // then takes way 2, and its last request asks for stage 13, the first two digits of 1305.
    planes().showAnimLastChapterStageId = 0;
    planes().onBattleReturn();  // a mission cleared before: its stage again, and the stage screen
    EXPECT_EQ(planes().returnToLastMission, 2);
    EXPECT_TRUE(planes().openStagePanelFlag);
    EXPECT_EQ(w.sent(), (std::vector<std::string>{"DceAirPlaneStageOpt", "DceAirPlaneStageOpt", "DceAirPlaneStageOpt"}));
    EXPECT_EQ(w.last<msg::DceAirPlaneStageOpt>().value(), 13);
}

TEST_F(PlaneStages, ClearingRewardsOpenTheirScreenAndAResetShowsItsText) {
    msg::DseAirPlaneStageOpt award;
    award.set_type(3);
    award.set_reward(1);
    award.add_rewardlist()->mutable_droplist()->add_droplist()->set_count(3);
    planes().SetPkgData(award);
    EXPECT_TRUE(LeytebaySweepAwardPanel::isOpen());
    EXPECT_FALSE(planes().canGetReward);
    msg::DseAirPlaneStageOpt reset;
    reset.set_type(4);
    // The reply's count is the number of free resets used, not the number left.
    reset.set_freeresetcnt(1);
    planes().SetPkgData(reset);
    EXPECT_EQ(planes().usedFreeResetTimes, 1);
    EXPECT_EQ(w.toasts().back(), english("Leytebay_txt_desc_23"));
}

}  // namespace
}  // namespace kh::test
