// The campaign controller: stage ids, the map it builds from the cleared
// stages, paging between areas, the fight check and the battle start, the
// reopening after a battle and chapter awards.
#include <algorithm>

#include "ChannelLog.h"
#include "platform/Places.h"
#include "app/ports/battle/FightLeft.h"
#include "app/ports/battle/FirstClear.h"
#include "app/ports/battle/StageFight.h"
#include "app/ports/battle/StageFightKind.h"
#include "app/ports/campaign/ChosenStageShown.h"
#include "app/ports/campaign/PieceStage.h"
#include "app/ports/campaign/CampaignOnMap.h"
#include "CampaignWorld.h"
#include "app/campaign/screens/OilSupplyPanel.h"

namespace kh::test {
namespace {

// Short ids hold two digits each for area, campaign and index: 110713 splits into 11, 07 and 13.
// Long ids give the campaign three digits, which is needed from campaign 100 on: 3510001 splits
// into 35, 100 and 01. The highest short id is 349913, so 349914 is read as 3, 499 and 14.
TEST(StageIds, SplitAndBuildBothSchemes) {
    struct Case {
        long long id;
        StagePlace place;
    } cases[] = {
        {100101, {10, 1, 1}},   {110713, {11, 7, 13}},   {349913, {34, 99, 13}},
        {3510001, {35, 100, 1}}, {3612345, {36, 123, 45}},
    };
    // Both directions are checked on the same pairs, so splitting and building must stay exact
    // inverses, including at 349913 and 3510001, the two sides of the switch between schemes.
    for (const auto& c : cases) {
        EXPECT_EQ(MainWorldSystem::splitStage(c.id), c.place) << c.id;
        EXPECT_EQ(MainWorldSystem::stageIdOf(c.place.area, c.place.campaign, c.place.index), c.id) << c.id;
    }
    // Just above the last short id the long scheme reads it.
    EXPECT_EQ(MainWorldSystem::splitStage(349914), (StagePlace{3, 499, 14}));
}

// An entry such as 110103 is the last cleared stage of a campaign: area 11, campaign 1, stage 3.
// The current campaign is the one after the last completed campaign, and the newest area is the
// area that campaign lies in. Completing 110202 therefore moves both on, to area 12 and campaign
// 3, while 120301 has no successor and leaves them where they are.
TEST(CampaignMap, EnteringChoosesNewestAreaAndCurrentCampaign) {
    struct Case {
        const char* what;
        std::vector<int> lastIds;
        int newest, current;
    } cases[] = {
        {"nothing cleared: the first stage row's area and campaign", {}, 11, 1},
        {"campaign 1 done: campaign 2 of the same area", {110103}, 11, 2},
        {"campaign 2, the area's last, done: the next area", {110103, 110202}, 12, 3},
        {"the last campaign of the last area: stays", {110103, 110202, 120301}, 12, 3},
    };
    for (const auto& c : cases) {
        CampaignWorld w;
        w.enter(c.lastIds);
        EXPECT_EQ(w.world().getCurrentArea(), c.newest) << c.what;
        EXPECT_EQ(w.world().getCurrentCampaign(), c.current) << c.what;
        EXPECT_EQ(w.world().getLookArea(), c.newest) << c.what;
        EXPECT_EQ(w.world().getCurrentBattleType(), MainWorldSystem::BATTLE_TYPE_NORMAL) << c.what;
    }
}

// The requested stage is kept in Show_StageID until a map entry uses it and sets it back to 0. If
// it were not reset, each later entry would ask for the stage list again.
TEST(CampaignMap, ABlueprintSourcesStageIsEnteredOnlyOnce) {
    CampaignWorld w;
    // A blueprint source's stage choice, as the fleet's source screen asks for it.
    places::open(ports::PieceStage{.stageId = 110102, .area = 11});
    // Empties the log of sent messages, so the count below covers this one map entry and nothing
    // that opening the place may have sent.
    w.clear();
    w.enter({110103});
    EXPECT_EQ(std::count(w.sent().begin(), w.sent().end(), "DceStageList"), 1) << "the stage's campaign is entered";
    EXPECT_EQ(w.world().Show_StageID, 0);
    w.clear();
    w.enter({110103});
    EXPECT_EQ(std::count(w.sent().begin(), w.sent().end(), "DceStageList"), 0) << "a later map entry opens the map only";
}

// The stage screen that a blueprint source's map entry opens shows that stage
// chosen, with the pointer over its fight; a later opening shows the stage to
// fight next and no pointer.
TEST(CampaignMap, TheStageScreenOfABlueprintSourceShowsItsStageWithThePointer) {
    CampaignWorld w;
    // The log has to listen before the panel opens, because the pointer's event is sent during the
    // opening and is counted afterwards.
    ChannelLog pointers;
    pointers.hear<ports::ChosenStageShown>();
    places::open(ports::PieceStage{.stageId = 110101, .area = 11});
    w.enter({110103});
    w.stageList(1, 1, {record(110101, 3), record(110102, 1)});
    w.endTalk();
    ASSERT_TRUE(MainWorldStageSelectNormalPanel::isOpen());
    // Stages 110101 and 110102 both have stars, so the stage to fight next would be 110103. Seeing
    // 110101 selected proves that the requested stage took precedence.
    EXPECT_EQ(MainWorldStageSelectNormalPanel::panel()->selected(), 110101);
    EXPECT_EQ(pointers.of<ports::ChosenStageShown>().size(), 1u) << ::testing::PrintToString(pointers.names());
    MainWorldStageSelectNormalPanel::close();

    pointers.clear();
    // The second opening comes without a blueprint source, so the flag that lets a stage list open
    // the panel is set by hand. The same two records now lead to the default choice, 110103.
    w.world().IsOpenNormalStagePanel.set();
    w.stageList(1, 1, {record(110101, 3), record(110102, 1)});
    w.endTalk();
    ASSERT_TRUE(MainWorldStageSelectNormalPanel::isOpen());
    EXPECT_EQ(MainWorldStageSelectNormalPanel::panel()->selected(), 110103);
    EXPECT_TRUE(pointers.names().empty());
}

// The flag's key is area, campaign and last stage. Campaign 1 ends with stage 3 and is complete,
// so its unlock is written as already played. Campaign 2, ending with stage 2, is still open, so
// its unlock must stay unwritten and can play later.
TEST(CampaignMap, EnteringMarksUnlocksOfCompletedCampaignsSoTheyNeverPlay) {
    CampaignWorld w;
    w.enter({110103});
    EXPECT_TRUE(UnlockSystem::isWritten(UnlockSystem::Flag::CampaignLock, {11, 1, 3}));
    EXPECT_FALSE(UnlockSystem::isWritten(UnlockSystem::Flag::CampaignLock, {11, 2, 2}));
}

// Despite their names, downArea goes to the higher area number and upArea to the lower one. Both
// leave the shown area unchanged when there is no area to go to, and downArea also stops at the
// newest area reached.
TEST(CampaignMap, PagingStopsAtTheNewestAreaAndAtTheTableEnds) {
    {
    // The inner braces destroy this world before the second one is built, so the two never exist
    // at the same time.
    CampaignWorld w;
    auto hud = w.hud();
    w.enter({110103, 110202});  // newest area 12
    ASSERT_EQ(w.world().getLookArea(), 12);
    w.clear();
    w.world().downArea();  // no area 13
    EXPECT_EQ(w.world().getLookArea(), 12);
    MainWorldCampaignUI::setUpAndDownVisible(2, false);
    w.world().upArea();
    EXPECT_EQ(w.world().getLookArea(), 11);
    EXPECT_TRUE(hud->root()->findPath("btn_areaRight")->isVisible()) << "the way back to area 12 is shown";
    EXPECT_FALSE(hud->root()->findPath("areaRight_l")->isVisible()) << "area 12 is reached: no locked look beside it";
    w.world().upArea();
    // Coming from area 11, the first call reaches area 10 and the second is refused. The three
    // downArea calls that follow go to 11, then 12, and the third is refused.
    w.world().upArea();  // area 9 does not exist
    EXPECT_EQ(w.world().getLookArea(), 10);
    w.world().downArea();
    w.world().downArea();
    w.world().downArea();
    EXPECT_EQ(w.world().getLookArea(), 12);
    }
    CampaignWorld early;
    early.enter({110103});  // newest area 11: area 12 exists but is not reached
    early.world().downArea();
    EXPECT_EQ(early.world().getLookArea(), 11);
    early.clear();
    auto earlyHud = early.hud();
    // A reached area's arrow leads on; an area not reached yet shows its locked arrow instead.
    auto shown = [&](const char* path) {
        // A path that finds no node counts as not visible.
        auto node = earlyHud->root()->findPath(path);
        return node && node->isVisible();
    };
    // With area 11 shown and also the newest, the left side leads to area 10 and gets the normal
    // arrow. On the right, area 12 exists in the table but is not reached, so the locked arrow
    // takes the place of the normal one.
    early.world().checkAreaEnable(11);
    EXPECT_TRUE(shown("btn_areaLeft")) << "area 10 is reached";
    EXPECT_FALSE(shown("areaLeft_l"));
    EXPECT_FALSE(shown("btn_areaRight")) << "area 12 is not reached yet";
    EXPECT_TRUE(shown("areaRight_l"));
}

// Entering the map again with the same progress keeps the area the player paged to. A pending
// campaign unlock overrides that and returns the view to the newest area, here from 11 to 12.
TEST(CampaignMap, AChosenAreaStaysUntilAnUnlockIsPending) {
    CampaignWorld w;
    w.enter({110103, 110202});
    w.world().upArea();
    w.enter({110103, 110202});
    EXPECT_EQ(w.world().getLookArea(), 11);
    UnlockSystem::setCampaignOpen(true);
    w.enter({110103, 110202});
    EXPECT_EQ(w.world().getLookArea(), 12);
}

// The last argument of record is the award's state: 0 not earned, 1 waiting to be claimed, 2
// taken. For GetIfShowAreaRedPot, the first argument true looks towards lower areas and false
// towards higher ones. The second argument, like that of areaHasAwardReady, is true for normal
// stages and false for elite ones.
TEST(CampaignMap, ArrowDotsFollowChapterAwardsReadyToClaim) {
    CampaignWorld w;
    w.stages({{110101, 6, 5, 0}, {110102, 6, 5, 0}, {110103, 6, 5, 0, "0", 1, 77}, {110201, 6, 5, 0},
              {110202, 6, 5, 0}, {120301, 6, 5, 0}});
    w.allStages({record(110103, 3, 0, 0, 1)});
    w.enter({110103, 110202});  // shows area 12
    EXPECT_TRUE(w.world().GetIfShowAreaRedPot(true, true));
    EXPECT_FALSE(w.world().GetIfShowAreaRedPot(false, true));
    EXPECT_TRUE(w.world().areaHasAwardReady(11, true));
    EXPECT_FALSE(w.world().areaHasAwardReady(12, true));
    w.allStages({record(110103, 3, 0, 0, 2)});  // claimed
    EXPECT_FALSE(w.world().GetIfShowAreaRedPot(true, true));

    // Elite awards go by fours: campaigns 1 to 4 (areas 11 and 12) read elite campaign 4's record.
    w.tables.file("stageModeData.txt", cells(27, {{1, "100004"}, {21, "3"}}));
    google::protobuf::RepeatedPtrField<msg::StageData> elite;
    *elite.Add() = record(100004, 3, 0, 0, 1);
    // Elite campaign numbers are rounded up to the next multiple of four. Campaigns 1 and 2 of
    // area 11 and campaign 3 of area 12 all read record 4, so a single waiting award marks both
    // areas.
    MainStageOptData::instance().processSpecialData(4, elite);
    EXPECT_TRUE(w.world().areaHasAwardReady(12, false));
    EXPECT_TRUE(w.world().areaHasAwardReady(11, false));
    *elite.Mutable(0) = record(100004, 3, 0, 0, 2);
    MainStageOptData::instance().processSpecialData(4, elite);
    EXPECT_FALSE(w.world().areaHasAwardReady(11, false));
}

// The award box of the shown kind: its red dot while an award waits; its
// opened look, in the normal kind once every campaign's award is taken (a
// campaign without a record keeps it closed), in the elite kind once any is.
TEST(CampaignMapHud, TheAwardBoxShowsAWaitingAwardAndItsOpenedLook) {
    struct Case {
        const char* name;
        bool elite;
        // Position i stands for campaign 3 + i. In the elite cases the values come in equal pairs,
        // because campaigns 3 and 4 share one record and 5 and 6 share the other.
        std::vector<int> states;  // the award of campaigns 3 to 6 of area 11; -1: no record
        bool dot, opened;
    };
    const Case cases[] = {
        {"normal, all four taken", false, {2, 2, 2, 2}, false, true},
        {"normal, one waiting", false, {2, 2, 1, 2}, true, false},
        {"normal, one without a record", false, {2, 2, 2, -1}, false, false},
        {"normal, one not earned", false, {2, 0, 2, 2}, false, false},
        // Elite records go by fours: campaigns 3 and 4 read record 4, 5 and 6 record 8.
        {"elite, one taken and one waiting", true, {2, 2, 1, 1}, true, true},
        {"elite, one waiting and one missing", true, {1, 1, -1, -1}, true, false},
        {"elite, none taken", true, {0, 0, 0, 0}, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CampaignWorld w;
        w.stages({{110301, 6, 5, 0, "0", 3, 77}, {110401, 6, 5, 0, "0", 4, 77}, {110501, 6, 5, 0, "0", 5, 77},
                  {110601, 6, 5, 0, "0", 6, 77}, {110602, 6, 5, 0}});
        w.tables.file("campaignData.txt", cells(17, {{1, "3"}}) + cells(17, {{1, "4"}}) + cells(17, {{1, "5"}}) +
                                              cells(17, {{1, "6"}}));
        w.tables.file("stageModeData.txt", cells(27, {{1, "100004"}, {21, "3"}}) + cells(27, {{1, "100008"}, {21, "3"}}));
        std::vector<msg::StageData> records;
        // Index 2 gives stage 110301 + 200 = 110501, campaign 5. In the elite cases the normal
        // records are all stored as taken (2), so a red dot there can come only from the elite
        // records.
        for (std::size_t i = 0; i < c.states.size(); ++i)
            if (c.states[i] >= 0) records.push_back(record(110301 + 100 * static_cast<int>(i), 3, 0, 0, c.elite ? 2 : c.states[i]));
        w.allStages(records);
        // Stage 110501 is the last of campaign 5, so the current campaign becomes 6, which still
        // lies in area 11. All four campaigns of the case are therefore in the area shown.
        w.enter({110501});  // area 11 is the newest
        if (c.elite) {
            google::protobuf::RepeatedPtrField<msg::StageData> elite;
            if (c.states[0] >= 0) *elite.Add() = record(100004, 3, 0, 0, c.states[0]);
            if (c.states[2] >= 0) *elite.Add() = record(100008, 3, 0, 0, c.states[2]);
            // Handing over the elite records is also what makes the HUD show the elite box. The
            // normal cases skip this step and keep the normal box.
            w.world().initSpecialCampaign(elite);
        }
        ASSERT_EQ(w.world().getLookArea(), 11);
        auto hud = w.hud();
        MainWorldCampaignUI::setRewardState();
        auto shown = [&](const std::string& path) {
            auto n = hud->root()->findPath(path);
            return n && n->isVisible();
        };
        const std::string box = c.elite ? "bottom/special_reward" : "bottom/normal_reward";
        const std::string other = c.elite ? "bottom/normal_reward" : "bottom/special_reward";
        EXPECT_TRUE(shown(box));
        EXPECT_FALSE(shown(other)) << "only the box of the shown kind";
        // The dot and the opened look are decided separately. In the elite kind both can be on at
        // once: record 4 taken opens the box while record 8 is still waiting.
        EXPECT_EQ(shown(box + "/redpot"), c.dot);
        EXPECT_EQ(shown(box + "/redpot_back"), c.dot);
        EXPECT_EQ(shown(box + "/btn_open"), c.opened);
        EXPECT_EQ(shown(box + "/btn"), !c.opened);
    }
}

// The arrows' red dots look at every area reached in their direction, not
// only the next one; the first area shows no way back at all.
TEST(CampaignMapHud, AnArrowsDotShowsAnAwardWaitingAnyAreasAway) {
    // Each of the three areas holds one campaign: area 10's award is waiting, area 11's is taken
    // and area 12's is not earned. Only area 10 can light a dot, and it lies two steps from the
    // area shown first.
    CampaignWorld w;
    w.stages({{100101, 6, 5, 0, "0", 1, 77}, {110201, 6, 5, 0, "0", 2, 77}, {120301, 6, 5, 0, "0", 3, 77}});
    w.tables.file("campaignData.txt", cells(17, {{1, "1"}}) + cells(17, {{1, "2"}}) + cells(17, {{1, "3"}}));
    w.allStages({record(100101, 3, 0, 0, 1), record(110201, 3, 0, 0, 2), record(120301, 3, 0, 0, 0)});
    auto hud = w.hud();
    w.enter({120301});
    ASSERT_EQ(w.world().getLookArea(), 12);
    auto shown = [&](const char* path) {
        auto n = hud->root()->findPath(path);
        return n && n->isVisible();
    };
    MainWorldCampaignUI::setRewardState();
    EXPECT_TRUE(shown("flag_left")) << "area 10, two areas back, holds a waiting award";
    EXPECT_FALSE(shown("flag_right"));
    w.world().upArea();
    w.world().upArea();
    ASSERT_EQ(w.world().getLookArea(), 10);
    // What the scene does for each area shown.
    w.world().checkAreaVisible(10);
    w.world().checkAreaEnable(10);
    MainWorldCampaignUI::setRewardState();
    EXPECT_FALSE(shown("flag_left"));
    EXPECT_FALSE(shown("flag_right"));
    EXPECT_FALSE(shown("btn_areaLeft")) << "no area 9";
    // An area missing from the table shows neither arrow, unlike one that exists but is not
    // reached, which shows the locked arrow.
    EXPECT_FALSE(shown("areaLeft_l"));
    EXPECT_TRUE(shown("btn_areaRight"));
    EXPECT_FALSE(shown("areaRight_l"));
}

// The stage costs 6 oil and allows 5 fights a day. Having exactly 6 oil passes and 5 fails; a
// record with 4 fights used passes and one with 5 is refused. With both limits broken the answer
// is OilLimit, so the order of the two checks matters to callers.
TEST(FightCheck, OilAndTheDayAttempts) {
    struct Case {
        const char* what;
        int oil;
        std::optional<msg::StageData> rec;
        int expected;
    } cases[] = {
        {"oil equal to the cost passes", 6, std::nullopt, MainWorldSystem::CheckOK},
        {"oil one below the cost", 5, std::nullopt, MainWorldSystem::OilLimit},
        {"a stage without record is never blocked by attempts", 100, std::nullopt, MainWorldSystem::CheckOK},
        {"fights left", 100, record(110101, 3, 4), MainWorldSystem::CheckOK},
        {"the day's fights used", 100, record(110101, 3, 5), MainWorldSystem::CountLimit},
        {"oil is checked first", 1, record(110101, 3, 5), MainWorldSystem::OilLimit},
    };
    for (const auto& c : cases) {
        CampaignWorld w;
        w.player().setOil(c.oil);
        EXPECT_EQ(w.world().FightCheck(entry(110101, c.rec)), c.expected) << c.what;
    }
}

TEST(FightCheck, RefusalsSendNothingAndSayWhy) {
    CampaignWorld w;
    loadShippedTexts({"panel_MainWorldStageSelectNormalPanel_txt_WindWord"});
    // The record has all 5 fights used, so the first attempt fails on the count and shows a toast.
    // Once the oil is 0 the same entry fails on oil instead, because that is checked first, and
    // the oil supply panel opens.
    const auto e = entry(110101, record(110101, 3, 5));
    EXPECT_FALSE(w.world().sendNormalBattle(e, 1, 10, 20));
    EXPECT_TRUE(w.sent().empty());
    EXPECT_TRUE(shownAmong(w.toasts(), "No fights left on this stage today."));
    w.player().setOil(0);
    w.clear();
    EXPECT_FALSE(w.world().sendNormalBattle(e, 1, 10, 20));
    EXPECT_TRUE(OilSupplyPanel::isOpen());
    EXPECT_TRUE(w.sent().empty());
}

// A passing fight records what is needed after the battle: the stars held before it (2, from the
// record), the stage id, and the same id for the unlock system. The values 10 and 20 reach the
// battle as its FirstClear pair.
TEST(FightCheck, APassingFightStartsTheBattleAndRemembersThePanel) {
    CampaignWorld w;
    const auto e = entry(110102, record(110102, 2, 1));
    EXPECT_TRUE(w.world().sendNormalBattle(e, 1, 10, 20));
    const auto fights = BattleFake::instance().places.of<ports::StageFight>();
    ASSERT_EQ(fights.size(), 1u);
    EXPECT_EQ(fights[0].kind, ports::StageFightKind::Stage);
    EXPECT_EQ(fights[0].stage, 110102);
    EXPECT_EQ(fights[0].firstClear, (ports::FirstClear{10, 20}));
    EXPECT_EQ(w.world().oldStar, 2);
    EXPECT_EQ(w.world().getNormalStageData(), 110102);
    EXPECT_EQ(w.unlock().StageId, 110102);
    w.clear();
    // Reopening after a battle takes two steps: this call sets the flag and asks for the stage
    // list, and the panel opens when the list arrives.
    w.world().reCallPanel(1);
    EXPECT_TRUE(w.world().IsOpenNormalStagePanel.isSet());
    EXPECT_EQ(w.sent(), (std::vector<std::string>{"DceStageList"}));
}

// What the demo and a battle tell of the stage being fought: the campaign the
// demo opens, the stars a left battle forgets.
TEST(FightCheck, TheDemoAndABattleLeftSetTheStageState) {
    CampaignWorld w;
    places::open(ports::CampaignOnMap{1});
    EXPECT_EQ(w.world().campaign(), 1);
    // Both star counts start at different values above 0, so the checks can tell that leaving
    // clears newStar and leaves oldStar alone.
    w.world().oldStar = 2;
    w.world().newStar = 3;
    dispatchGameEvent(ports::FightLeft{});
    EXPECT_EQ(w.world().newStar, 0);
    EXPECT_EQ(w.world().oldStar, 2) << "leaving keeps the stars the stage had";
}

// A stage list always updates the stored campaign list, but opens the panel only if
// IsOpenNormalStagePanel was set before. Opening uses the flag up, so a later list that nobody
// asked for opens nothing.
TEST(StagePanel, OnlyAnAskedForListOpensThePanel) {
    CampaignWorld w;
    w.stageList(1, 1, {record(110101, 3)});
    EXPECT_FALSE(MainWorldStageSelectNormalPanel::isOpen());
    // One record is enough to build three entries: 110101 is won, 110102 after it can be played,
    // and 110103 is locked until 110102 is won.
    ASSERT_EQ(MainStageOptData::instance().getCampaignList().size(), 3u);  // won, playable, locked
    EXPECT_TRUE(MainStageOptData::instance().getCampaignList()[2].isLock);
    w.world().IsOpenNormalStagePanel.set();
    w.stageList(1, 1, {record(110101, 3)});
    w.endTalk();
    ASSERT_TRUE(MainWorldStageSelectNormalPanel::isOpen()) << ::testing::PrintToString(w.tables.log);
    EXPECT_EQ(MainWorldStageSelectNormalPanel::panel()->campaignId(), 1);
    EXPECT_FALSE(w.world().IsOpenNormalStagePanel.isSet());
}

// Level 17 itself is enough. At 16 the call ends with the toast and sends nothing; at 17 it sends
// two requests, and their order is part of the check.
TEST(StagePanel, EliteEntryNeedsLevel17) {
    CampaignWorld w;
    loadShippedTexts({"ui_main_function_scientific"});
    w.player().setLevel(16);
    w.world().sendEnterSpecial();
    EXPECT_TRUE(w.sent().empty());
    ASSERT_FALSE(w.toasts().empty());
    EXPECT_EQ(w.toasts().back(), "Opens at level 17");
    w.player().setLevel(17);
    w.world().sendEnterSpecial();
    EXPECT_EQ(w.sent(), (std::vector<std::string>{"DceGuildScienceList", "DceStageList"}));
}

// The award starts as waiting (1). Result 0 turns it into taken (2), and any other result tested
// leaves it at 1 so that it can still be claimed. Result 1 explains itself with a toast, while
// result 2 stays silent.
TEST(ChapterAwards, OnlySuccessMarksAndOnlyCodeOneExplains) {
    struct Case {
        int res;
        int award;
        const char* toast;
    } cases[] = {{0, 2, "Chapter award claimed."}, {1, 1, "This award cannot be claimed yet."}, {2, 1, nullptr}};
    for (const auto& c : cases) {
        CampaignWorld w;
        loadShippedTexts({"panel_stage_reward_get_"});
        w.allStages({record(110103, 3, 0, 0, 1)});
        msg::DseStageList m;
        m.set_type(5);
        m.set_res(c.res);
        // Although the field is called campaignid, it carries the id of the stage whose record
        // holds the award, here the last stage of campaign 1.
        m.set_campaignid(110103);
        w.world().DealChapterAward(m);
        EXPECT_EQ(MainStageOptData::instance().getNormalstageOptBy(110103)->serverData->iftakenaward(), c.award) << c.res;
        // The whole toast list is compared, so an extra message fails the test too. A null toast
        // in the table stands for an empty list.
        EXPECT_EQ(w.toasts(), c.toast ? std::vector<std::string>{c.toast} : std::vector<std::string>{}) << c.res;
    }
}

}  // namespace
}  // namespace kh::test
