// The progress family (science, tactics, talents, medal ladder, rank; the
// task lists' replies are the campaign's, TaskRepliesTest) on recorded messages: what each reply asks
// of the screens and controllers, its toasts by code, the wait it ends, and
// the tactic state the science controller keeps.

#include "../GearTables.h"
#include "../../client/ProductionReplies.h"
#include "../../base/ReplyFixture.h"
#include "GearFleetWorld.h"
#include "app/fleet/MilitarySystem.h"
#include "app/fleet/ScienceSystem.h"
#include "app/fleet/screens/ScienceCenterPanel.h"
#include "app/kit/GlobalSystem.h"
#include "app/models/EVENT_REFRESH_ITEM.h"
#include "app/models/ScienceOptData.h"
#include "app/models/TacticTrainOptData.h"
#include "app/models/TalentOptData.h"
#include "app/models/WarehouseOptData.h"
#include "app/services/WarehouseSystem.h"

namespace kh::test {
namespace {

// A world with the science controller and two tactic rows (base 1000 with
// levels 1-3, base 2000 with level 1) and two achievements.
struct ProgressWorld {
    // The world is declared before the tables, so `w` is complete when `tables(w.set)` takes its
    // set; swapping the two members would hand the tables an object that is not built yet. The
    // rows and texts below must stand before a test delivers a reply that looks them up.
    ProgressWorld() : tables(w.set) {
        w.readShippedTexts();
        science = &w.set.add<ScienceSystem>();
        w.set.add<MilitarySystem>();
        w.set.add<WarehouseSystem>();  // the bag's list reply comes with the bag's adder
        // A row is an id, an empty column and then three figures that serve as a level's cost,
        // scaled by ten so that the columns can be told apart. Tactic 1000 at level 2 plus
        // training 2001 comes to 1+2+7 = 10, 10+20+70 = 100 and 100+200+700 = 1000, the totals
        // getReGetItem(1) is checked against below.
        tables.file("tacticTrainData.txt",
                    "1000\t\t0\t0\t0\t\t\t\t0\n1001\t\t1\t10\t100\t\t\t\t0\n1002\t\t2\t20\t200\t\t\t\t0\n"
                    "1003\t\t4\t40\t400\t\t\t\t0\n2000\t\t0\t0\t0\t\t\t\t0\n2001\t\t7\t70\t700\t\t\t\t0\n");
        // The figures behind the bars are joined by a plus in the announcement, so achievement 31
        // reads 5+20 and 32 reads 6+30. Ids 77 and 99, used below, have no row, and replies that
        // name them must announce nothing for them.
        tables.file("tacticTrainAchieve.txt", "31\t\ta\t1\t1\t|5\t|20\n32\t\ta\t1\t1\t|6\t|30\n");
        tables.file("item.txt", "1365\t\t1\t1\n1366\t\t1\t1\n");
        tables.text("Config_tacticTrainAchieve_1_31", "First Drill");
        tables.text("Config_item_1_1365", "Manual");
        tables.text("Config_item_1_1366", "Chart");
        // The #0# is where the item's name goes: result 4 fills it with item 1365 and result 5
        // with 1366, giving "need Manual" and "need Chart".
        tables.text("panel_science_center_new_show_txt_4", "need #0#");
    }
    ReplyWorld w{families::fleet()};
    GearTables tables;
    ScienceSystem* science = nullptr;
};

TEST(ProgressReplies, EachReplyCallsItsScreensShowsItsToastsAndEndsItsWait) {
    // A row holds the message name, its text form, the calls expected on the screens, the toasts
    // expected, and whether the reply ends the wait. An empty list is a claim too: it says that
    // nothing was called or shown, as for DseActivateTalent with result 7.
    const std::vector<ReplyCase> cases = {
        {"DseScienceList", "levels: 1 levels: 2", {"ModelNeeds.Home.showBuildFlag"}, {}, false},
        {"DseUpgradeScience", "id: 5 res: 2", {}, {english("panel_science_upgrade_res_default")}, false},
        {"DseAutoUpgradeScience", "resa: 0 levela: 3", {}, {english("panel_science_auto_res_0")}, true},
        {"DseStrategyOpt", "res: 0 type: 1", {}, {}, true},
        {"DseStrategyOpt", "res: 0 type: 3", {}, {}, true},
        {"DseStrategyOpt", "res: 7 type: 3", {}, {english("panel_science_center_new_show_txt_default")}, true},
        {"DseStrategyOpt", "res: 4 type: 3", {}, {"need Manual"}, true},
        {"DseStrategyOpt", "res: 5 type: 6", {}, {"need Chart"}, true},
        // Type 8 carries an achievement id in res: its announcement, not an error text.
        {"DseStrategyOpt", "res: 31 type: 8", {},
         {english("panel_science_science_tactic_cj_wind") + "First Drill" + english("panel_science_science_tactic_cj_mark_1") +
          english("panel_science_science_tactic_cj_attr") + "5+20"},
         true},
        {"DseStrategyOpt", "res: 99 type: 8", {}, {}, true},
        // Talent levels change only with the list; an open talent screen redraws on it.
        {"DseTalentList", "talentlist { talentID: 3 level: 2 }", {}, {}, true},
        {"DseActivateTalent", "res: 0", {}, {english("panel_telent_actRes0")}, true},
        {"DseActivateTalent", "res: 4", {}, {english("panel_telent_actRes4")}, true},
        {"DseActivateTalent", "res: 6", {}, {english("panel_jianzhang_upgrade_wind_4")}, true},
        {"DseActivateTalent", "res: 7", {}, {}, true},
        {"DseUpgradeTalent", "res: 0", {}, {english("panel_telent_upgradeRes0")}, true},
        {"DseUpgradeTalent", "res: 4", {}, {english("panel_medal_limit")}, true},
        {"DseUpgradeTalent", "res: 6", {}, {english("panel_telent_actRes5")}, true},
        {"DseUpgradeTalent", "res: 7", {}, {english("panel_jianzhang_upgrade_wind_4")}, true},
        {"DseUpgradeTalent", "res: 9", {}, {}, true},
        {"DseSetTalentRedBall", "talentlist: 4 bset: true", {}, {}, false},
        {"DseSetTalentRedBall", "talentlist: 4", {}, {}, false},
        {"DseGetMedal", "res: 1", {}, {english("panel_medal_limit")}, true},
        {"DseGetMedal", "res: 2", {}, {english("panel_medal_noCoin")}, true},
        {"DseGetMedal", "res: 3", {}, {english("panel_medal_noStar")}, true},
        {"DseGetMedal", "res: 0", {}, {}, true},
        {"DseMedalPromote", "result: 0 strid: '7'", {}, {english("panel_dec_promote_wind_0")}, true},
        {"DseMilitaryRankInfo", "hasreward: true",
         {"ModelNeeds.Home.stateChanged(\"militaryRank\")"}, {}, false},
        {"DseMilitaryRankGetDailyReward", "issucess: true num: 5", {}, {english("panel_military_reward_got", {5LL})}, true},
        // A promotion shows its text on the open rank screen only.
        {"DseMilitaryRankUpgrad", "issucess: true", {}, {}, true},
        {"DseMilitaryRankUpgrad", "issucess: false", {}, {english("panel_military_upgrade_fail")}, true},
    };
    expectReplyCases<ProgressWorld>(cases, [](ProgressWorld& x) -> ReplyWorld& { return x.w; });
}

TEST(ProgressReplies, TheScienceCentreDecomposesPartsAsThePartsControllerDoes) {
    ProgressWorld pw;
    auto& w = pw.w;
    w.clearSent();
    // Both part ids go out in a single request. The check covers the request's name, not the ids
    // or the 3 passed with them.
    ScienceSystem::DecomposeParts({"p-1", "p-2"}, 3);
    EXPECT_EQ(w.sent(), (std::vector<std::string>{"DceDecomposeParts"}));
}

// The bag list fills the bag model that builds, remoulds and star-ups read,
// and redraws what shows items (the bag screen it opens when asked for is
// the services' own: BagReplies).
TEST(ProgressReplies, TheBagListReplacesTheBagModel) {
    ProgressWorld pw;
    auto& w = pw.w;
    int& refreshed = w.countEvent<EventDefines::EVENT_REFRESH_ITEM>();
    ASSERT_TRUE(deliverText(w, "DsePropList", "proplist { id: 1365 count: 5 } proplist { id: 1366 count: 2 }"));
    ASSERT_NE(WarehouseOptData::instance().getBagitemById(1365), nullptr);
    EXPECT_EQ(WarehouseOptData::instance().getBagitemById(1365)->serverData.count(), 5);
    EXPECT_TRUE(w.home->has("StateChanged(\"bag\")"));
    EXPECT_EQ(refreshed, 1);
    ASSERT_TRUE(deliverText(w, "DsePropList", "proplist { id: 1366 count: 1 }"));
    EXPECT_EQ(WarehouseOptData::instance().getBagitemById(1365), nullptr) << "the second list replaces the first";
    EXPECT_EQ(WarehouseOptData::instance().getBagitemById(1366)->serverData.count(), 1);
}

// The list reply has two jobs: it stores the levels, and it opens the centre if
// openNewSciencePanel armed the controller first. The unarmed, armed, already served and timed-out
// cases run in one world, so an opened panel is closed before the next step looks for one.
TEST(ProgressReplies, TheScienceListStoresTheLevelsAndOpensTheCentreOnlyWhenArmed) {
    GearFleetWorld w;
    w.setPlayer(40);
    auto& science = ScienceSystem::instance();
    int refreshed = 0;
    // Declared after the counter it writes to, so at the end of the test the subscription is
    // destroyed first and its callback cannot outlive the integer it captured by reference.
    Subscription counting;
    listen<EventDefines::EVENT_REFRESH_ITEM>(counting, [&refreshed](const EventDefines::EVENT_REFRESH_ITEM&) { ++refreshed; });
    ASSERT_TRUE(w.deliverText("DseScienceList", "levels: 4 levels: 0"));
    EXPECT_EQ(ScienceOptData::instance().getScienceList().size(), 2u);
    EXPECT_EQ(refreshed, 1);
    EXPECT_FALSE(ScienceCenterPanel::isOpen());

    w.clearSent();
    science.openNewSciencePanel();
    EXPECT_EQ(w.sent(), (std::vector<std::string>{"DceTalentList", "DceSetTalentRedBall", "DceMedalData",
                                                  "DcePropList", "DceScienceList"}));
    ASSERT_TRUE(w.deliverText("DseScienceList", "levels: 4"));
    auto centre = ScienceCenterPanel::panel();
    ASSERT_NE(centre, nullptr);
    EXPECT_EQ(centre->tab(), 1) << "no tab given opens tab 1";
    centre->closePanel();
    // The opening used the arming up, so this list arrives as an ordinary update. If the flag
    // survived, a centre the player had just closed would come back.
    ASSERT_TRUE(w.deliverText("DseScienceList", "levels: 4"));
    EXPECT_FALSE(ScienceCenterPanel::isOpen()) << "a later list only updates the model";

    science.openNewSciencePanel(3);
    EXPECT_NE(w.loading().shown(), LoadingFrame::Kind::None);
    ASSERT_TRUE(w.deliverText("DseScienceList", "levels: 4"));
    centre = ScienceCenterPanel::panel();
    ASSERT_NE(centre, nullptr);
    EXPECT_EQ(centre->tab(), 3);
    EXPECT_EQ(w.loading().shown(), LoadingFrame::Kind::None) << "the burst's last reply ends its wait";
    centre->closePanel();

    // A burst whose list never comes gives the opening up.
    science.openNewSciencePanel(2);
    // The cast drops any fraction of the limit and the added one carries the clock past it, so the
    // watchdog is due whatever the exact value.
    w.timers.tick(static_cast<int>(GearBurst::kSeconds) + 1);
    EXPECT_FALSE(science.ScienceSystem_Open);
    EXPECT_EQ(w.loading().shown(), LoadingFrame::Kind::None);
    EXPECT_FALSE(ScienceCenterPanel::isOpen());
}

// One reply carries the applied tactic, the active tactics, their position training under solos
// and the reverse positions. In the resulting table base 1000 is entry 1 and base 2000 is entry 2.
TEST(ProgressReplies, ATacticReplyBuildsTheTableAndTheSpentCosts) {
    ProgressWorld pw;
    auto& w = pw.w;
    ASSERT_TRUE(deliverText(w, "DseStrategyOpt",
                            "res: 0 type: 2 reversepos: 5 reversepos: 6 strategyData { applyid: 2 "
                            "strategys { shareid: 1002 isopen: true solos { soloid: 2001 soldierpos: 3 } } "
                            "strategys { shareid: 2000 isopen: true } "
                            "strategys { shareid: 9005 } }"));
    const auto& t = pw.science->getZhanshuData();
    ASSERT_EQ(t.size(), 2u) << "a tactic without a base row makes no entry";
    EXPECT_EQ(t.at(1).data, 1000);
    // Share id 1002 names a level, not a tactic: it resolves to base 1000 at level 2. Share id
    // 2000 is the base row itself, hence level 0 below, although that tactic still counts as
    // active.
    EXPECT_EQ(t.at(1).curLevel, 2);
    EXPECT_FALSE(t.at(1).apply);
    EXPECT_TRUE(t.at(2).apply);
    EXPECT_TRUE(t.at(2).active);
    EXPECT_EQ(t.at(2).curLevel, 0);
    EXPECT_EQ(pw.science->getZhanshuYBData(), (std::vector<int>{5, 6}));
    // Levels 1-2 of the tactic and level 1 of its position training.
    EXPECT_EQ(pw.science->getReGetItem(1), (std::array<long long, 3>{10, 100, 1000}));
    // Entry 2 is at level 0 with no training, so nothing was spent on it. Key 7 has no entry at
    // all and gives the same zeros instead of failing.
    EXPECT_EQ(pw.science->getReGetItem(2), (std::array<long long, 3>{0, 0, 0}));
    EXPECT_EQ(pw.science->getReGetItem(7), (std::array<long long, 3>{0, 0, 0}));

    // A failure keeps the table.
    ASSERT_TRUE(deliverText(w, "DseStrategyOpt", "res: 3 type: 3 reversepos: 9"));
    // Result 3 is a refusal, so the 9 in the reply's reversepos must not replace 5 and 6, and the
    // tactic levels stay as well.
    EXPECT_EQ(pw.science->getZhanshuYBData(), (std::vector<int>{5, 6}));
    EXPECT_EQ(pw.science->getZhanshuData().at(1).curLevel, 2);
}

TEST(ProgressReplies, EachTacticAchievementIsAnnouncedOncePerProcess) {
    ProgressWorld pw;
    auto& w = pw.w;
    ASSERT_TRUE(deliverText(w, "DseStrategyOpt", "res: 0 type: 4 achievement_list: 31 achievement_list: 77"));
    ASSERT_EQ(w.toasts().size(), 1u) << "an id without a row is skipped";
    EXPECT_TRUE(TacticTrainOptData::instance().isAchieved(31));
    EXPECT_FALSE(TacticTrainOptData::instance().isAchieved(77));
    // Result 2 is a failure, yet its achievement list is still processed. Achievement 31 was
    // recorded by the first reply and stays silent; 32 is new, so it follows the error text. The
    // checks read the toasts by position and so depend on that order.
    ASSERT_TRUE(deliverText(w, "DseStrategyOpt", "res: 2 type: 5 achievement_list: 31 achievement_list: 32"));
    ASSERT_EQ(w.toasts().size(), 3u) << "the failure text, then only the new achievement";
    EXPECT_EQ(w.toasts()[1], english("panel_science_center_new_show_txt_default"));
    EXPECT_NE(w.toasts()[2].find("6+30"), std::string::npos);
    // Other types record without announcing.
    ASSERT_TRUE(deliverText(w, "DseStrategyOpt", "res: 0 type: 3 achievement_list: 32"));
    EXPECT_EQ(w.toasts().size(), 3u);
}

TEST(ProgressReplies, TheRankRecordIsKeptForTheRankHint) {
    ProgressWorld pw;
    ASSERT_TRUE(deliverText(pw.w, "DseMilitaryRankInfo", "hasreward: true canupgrad: false"));
    // The record is an optional, so its presence is asserted before it is read.
    const auto& kept = MilitarySystem::instance().getpkgdata();
    ASSERT_TRUE(kept.has_value());
    EXPECT_TRUE(kept->hasreward());
}

}  // namespace
}  // namespace kh::test
