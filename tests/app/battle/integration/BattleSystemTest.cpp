// The battle controller: start replies, set-up by wire type, the stepper,
// the end of a battle, speed, skip and replay.

#include <algorithm>

#include <gtest/gtest.h>

#include "EnglishText.h"
#include "SceneNeedsFake.h"
#include "SenderNeedsFake.h"
#include "BattleWorld.h"
#include "app/base/CanUseSystem.h"
#include "app/base/TutorialManager.h"
#include "engine/Sprite.h"
#include "app/battle/screens/PlayerLevelUpPanel.h"
#include "app/kit/AlertFrame.h"
#include "app/tables/ModelTableLookups.h"
#include "TouchPress.h"
#include "app/requests/SocketSender.h"
#include "app/protocol/ProtocolMgr.h"
#include "world.pb.h"
#include "app/campaign/FleetRaidSystem.h"
#include "app/campaign/GoldIslandSystem.h"
#include "app/campaign/LeytebaySystem.h"
#include "app/campaign/MainWorldSystem.h"
#include "app/campaign/OffshoreExerciseSystem.h"
#include "app/models/ChatOptData.h"
#include "app/models/flags/ModelFlags.h"
#include "app/ports/campaign/MAINWORLD_BAKE.h"
#include "app/ports/BattleModes.h"
#include "app/services/EmailSystem.h"
#include "app/shell/core/Alerts.h"

namespace kh::test {
namespace {

msg::DseBattleStart startReply(int type, int result = 0, int star = 3) {
    msg::DseBattleStart pkg;
    pkg.set_type(type);
    pkg.set_result(result);
    pkg.set_star(star);
    pkg.set_exp(120);
    pkg.set_gold(300);
    *pkg.mutable_atktac() = tactic(kOwnUid, {ship("a1", 1000), ship("a2", 500)});
    *pkg.mutable_deftac() = tactic("9001", {ship("d1", 800)});
    return pkg;
}

msg::BattleInfo threeByTwo() {
    return report({{action("a1", 1, {{"d1", 100, 700}}), action("d1", 2, {{"a1", 50, 950}})},
                   {action("a2", 3, {{"d1", 200, 500}}), action("d1", 4, {{"a2", 60, 440}})},
                   {action("a1", 5, {{"d1", 300, 200}}), action("a2", 6, {{"d1", 200, 0}})}});
}

std::vector<int> skills(const std::vector<BattleActionPtr>& actions) {
    std::vector<int> out;
    for (const auto& a : actions) out.push_back(a->skillid());
    return out;
}

TEST(BattleStepper, HandsOutEveryActionInReportOrderThenEndsHalfAUnitLater) {
    BattleWorld w;
    w.screens();
    w.battle().battleType = BattleSystem::BATTLE_TYPE_ARENA;
    std::vector<int> rounds;  // the round the battle screen shows as each action starts
    Subscription shown;
    listen<EventDefines::BATTLE_ACTION_START>(shown, [&w, &rounds](const EventDefines::BATTLE_ACTION_START&) { rounds.push_back(w.battle().battleCurNum); });
    w.battle().battlePlay(threeByTwo());
    EXPECT_TRUE(w.started.empty()) << "play waits for the scene's first end";
    for (int i = 0; i < 6; ++i) w.actionEnd();
    EXPECT_EQ(skills(w.started), (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(rounds, (std::vector<int>{1, 1, 2, 2, 3, 3}));
    w.actionEnd();  // the sixth action's end: the spent round goes, the end is scheduled
    EXPECT_TRUE(w.battle().isStart);
    w.advance(0.4);
    EXPECT_TRUE(w.battle().isStart);
    w.advance(0.2);
    EXPECT_FALSE(w.battle().isStart);
    EXPECT_TRUE(w.battle().isStop);
    const std::string result = w.resultScreen();
    EXPECT_TRUE(result == "BattleOverPvpWinPanel" || result == "BattleOverPvpLostPanel") << result;
    // Cleared: later action ends change nothing.
    w.actionEnd();
    EXPECT_EQ(w.started.size(), 6u);
}

TEST(BattleStepper, EmptyRoundsPassWithoutAWaitAndAnEmptyListEnds) {
    {
        BattleWorld w;
        w.battle().battlePlay(report({{}, {action("a1", 7, {{"d1", 1, 1}})}}));
        w.actionEnd();
        EXPECT_EQ(skills(w.started), std::vector<int>{7});
        EXPECT_EQ(w.battle().battleCurNum, 2);
    }
    BattleWorld empty;
    empty.battle().battlePlay(report({}));
    empty.actionEnd();
    EXPECT_TRUE(empty.battle().isStart);
    empty.advance(0.6);
    EXPECT_FALSE(empty.battle().isStart);
}

TEST(BattleStepper, PlayKeepsACopySoAReplayHasItsRounds) {
    BattleWorld w;
    w.battle().onBattleEnter(startReply(1));
    w.battle().onBattleStart([] {
        msg::DseBattleInfo i;
        *i.mutable_info() = threeByTwo();
        return i;
    }());
    w.playThrough();
    w.advance(1);
    ASSERT_EQ(w.started.size(), 6u);
    ASSERT_TRUE(w.battle().battleRoundCopy);
    w.started.clear();
    w.battle().replay();
    EXPECT_TRUE(w.battle().replay_flag);
    w.playThrough();
    EXPECT_EQ(skills(w.started), (std::vector<int>{1, 2, 3, 4, 5, 6}));
    // A replay without the tally flag keeps the statistics: the tally is not doubled.
    const auto entry = DamageCalcSystem::instance().getShipTableById("a1");
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->damage, 400);
}

TEST(BattleStart, RefusalsShowTheirTextAndGiveTouchesBack) {
    struct Case {
        int type, result;
        std::string toast;      // what the player reads, empty for nothing
        bool oilShort = false;  // the oil supply screen is offered for a shortage
    };
    const std::vector<Case> cases = {
        {9, 1, "This oil-field battle cannot start."},
        {1, 1, "This battle is not open yet."},
        {47, 2, "No attacks left today."},
        {8, 3, "No plunder token is left: the plunder cannot start."},
        {1, 3, "", true},
        {1, 6, "The battle could not be started (code 6)."},
        // A campaign stage refused with an arena-list code reads no arena text.
        {1, 24, "The battle cannot be started right now (code 24)."},
        {1, 19, "The boss may not be attacked at this hour."},
        // The cruise's refusals read the same from the cruise and from any other battle.
        {44, 31, "The ocean cruise order was refused (code 31)."},
        {1, 30, "The ocean cruise order was refused (code 30)."},
        {3, 34, "The ocean cruise order was refused (code 34)."},
        // The quiet refusal shows nothing; a code without a meaning reads
        // the battle's general refusal.
        {1, 10, ""},
        {1, 35, "The battle could not be started. Please try again later."},
        {1, 77, "The battle could not be started. Please try again later."},
    };
    for (const auto& c : cases) {
        BattleWorld w;
        loadShippedTexts({"battleResult_", "panel_oilfiled_", "Leytebay_", "panel_guard_guild_boss_", "panel_ocean_cruise_"});
        addFeatureScenes(w.tables.set);
        // The fight's button locks the touches while its start is asked.
        w.battle().sendMainBattleStart(101);
        ASSERT_TRUE(SceneSystem::instance().isLock);
        w.battle().onBattleEnter(startReply(c.type, c.result));
        EXPECT_FALSE(SceneSystem::instance().isLock) << c.type << "/" << c.result << ": the player is not left locked";
        // The texts shown, the battle's toasts and the modes' own (the alert history).
        const std::vector<std::string>& shown = Alerts::instance().toasts();
        EXPECT_EQ(shown, c.toast.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.toast})
            << c.type << "/" << c.result << ": one text at most";
        EXPECT_EQ(w.campaign->oilSupplyOpens, c.oilShort ? std::vector<int>{1} : std::vector<int>{}) << c.result;
        EXPECT_FALSE(w.battle().battleInfoCopy) << "a refusal keeps no copy";
        EXPECT_FALSE(w.battle().battleResult) << c.result;
    }
}

TEST(BattleStart, TheReportPlaysWhenItComesAfterTheOpeningButNotAfterARefusal) {
    struct Case {
        const char* name;
        int result;          // of the start reply
        bool openingFirst;   // the scene's opening asks before the report is here
        std::size_t started; // actions handed out once both happened
    };
    const Case cases[] = {
        {"report before the opening", 0, false, 1},
        {"report after the opening", 0, true, 1},
        {"report after a refusal", 3, false, 0},
        {"report after a refusal, the opening asks", 3, true, 0},
    };
    for (const auto& c : cases) {
        BattleWorld w;
        w.battle().onBattleEnter(startReply(1, c.result));
        msg::DseBattleInfo info;
        *info.mutable_info() = threeByTwo();
        if (c.openingFirst) w.actionEnd();
        w.battle().onBattleStart(info);
        if (!c.openingFirst) w.actionEnd();
        EXPECT_EQ(w.started.size(), c.started) << c.name;
        EXPECT_EQ(w.battle().roundsLeft().has_value(), c.result == 0) << c.name;
    }
    // A stray action end between battles does not make the next report skip its opening.
    BattleWorld w;
    w.actionEnd();
    w.battle().battlePlay(threeByTwo());
    EXPECT_TRUE(w.started.empty());
}

// The screens each battle closes are the modes' (tests/app/client/BattleRoadTest.cpp).
TEST(BattleStart, WireTypesSetUpTheirBattle) {
    struct Case {
        int wire;
        std::string target;
        int type;  // battle type after the set-up; -1: none (a war map shows it)
    };
    const std::vector<Case> cases = {
        {1, "", 1}, {2, "", 2}, {3, "", 3}, {4, "2", 4}, {4, "5", 5}, {8, "", 8}, {9, "", 9},
        {10, "", -1}, {13, "", -1}, {20, "", 41}, {47, "1210", 47}, {7, "", -1}, {99, "", -1},
    };
    for (const auto& c : cases) {
        BattleWorld w;
        w.battle().battleType = -1;
        auto pkg = startReply(c.wire);
        pkg.set_targetid(c.target);
        w.battle().onBattleEnter(pkg);
        EXPECT_EQ(w.battle().battleType, c.type) << c.wire;
        EXPECT_EQ(w.battle().battleResult.has_value(), c.type != -1) << c.wire;
        EXPECT_TRUE(w.battle().battleInfoCopy) << "every success is copied";
    }
    // Without the modes' records no start type sets a battle up.
    BattleWorld bare(false);
    bare.battle().battleType = -1;
    bare.battle().onBattleEnter(startReply(3));
    EXPECT_EQ(bare.battle().battleType, -1);
    EXPECT_TRUE(bare.battle().battleInfoCopy);
}

TEST(BattleSetUp, SidesResultAndLooksFollowTheType) {
    BattleWorld w;
    w.nextRandom = 4;  // the island is never drawn: the normal field
    auto pkg = startReply(3);
    pkg.set_militaryhonour(12);
    w.battle().onBattleEnter(pkg);
    ASSERT_TRUE(w.battle().mine && w.battle().enemy);
    EXPECT_EQ(w.battle().mine->uid, kOwnUid);
    EXPECT_TRUE(w.battle().mine->isLeft);
    EXPECT_FALSE(w.battle().enemy->isLeft);
    EXPECT_EQ(w.battle().battleResult->honour, 12);
    EXPECT_TRUE(w.battle().battleResult->dropList.empty());
    EXPECT_EQ(WeatherSystem::instance().RandomList, (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(BattleFieldSystem::instance().getCurrentField(), 1);
}

TEST(BattleSetUp, ByIdTheDefendingPlayerIsTheLeftSide) {
    BattleWorld d;
    auto def = startReply(1);
    def.mutable_atktac()->set_uid("9001");
    def.mutable_deftac()->set_uid(kOwnUid);
    d.battle().onBattleEnter(def);
    EXPECT_EQ(d.battle().mine->uid, kOwnUid);
    // Without a chosen stage the campaign uses weathers 1-3 and field 1.
    EXPECT_EQ(WeatherSystem::instance().RandomList, (std::vector<int>{1, 2, 3}));
}

// A mode's enemy is named after the stage being fought: its boss, or its
// table's own name for it, not the report's name.
TEST(BattleSetUp, AModesEnemyIsNamedAfterTheStageBeingFought) {
    struct Case {
        int type;
        std::string target;
        std::function<void(BattleWorld&)> arrange;
        std::string name;  // a part of the enemy's name
    };
    const std::vector<Case> cases = {
        {1, "", [](BattleWorld& w) {
             w.tables.file("campaignData.txt", row(20, {{1, "3"}}));
             w.tables.set.add<MainWorldSystem>().setOpenCampain(3);
         }, "campaignData_2_3"},
        {2, "", [](BattleWorld& w) {
             w.tables.file("stageModeData.txt", row(30, {{1, "100004"}}));
             // The elite stage screen hands its stage over before the battle.
             w.tables.set.add<MainWorldSystem>().init();
             dispatchGameEvent(EventDefines::MAINWORLD_BAKE{MainWorldSystem::BATTLE_TYPE_SPECIAL, 100004});
         }, "stageModeData"},
        {9, "", [](BattleWorld& w) {
             w.tables.file("defenceStageData.txt", row(12, {{1, "4"}, {11, "9005"}}));
             msg::DseEnterGuard guard;
             guard.set_curstage(3);
             w.tables.set.add<ModelFlags>();
             GuardOptData::instance().processGuardData(guard);
         }, "9005"},
        {42, "", [](BattleWorld& w) {
             w.tables.file("OffshoredrillData.txt", row(8, {{1, "6"}, {2, "9006"}}));
             w.tables.set.add<OffshoreExerciseSystem>().curstage = 5;
         }, "9006"},
        {46, "", [](BattleWorld& w) {
             w.tables.file("FleetRaidStage.txt", row(16, {{1, "12"}, {16, "9007"}}));
             w.tables.set.add<FleetRaidSystem>().nowChallengId = 12;
         }, "9007"},
        {47, "1210", [](BattleWorld& w) {
             w.tables.file("leyteBayStageData.txt", row(21, {{1, "1210"}}));
             w.tables.set.add<LeytebaySystem>().lastBattleId = 1210;
         }, "1210"},
    };
    for (const auto& c : cases) {
        BattleWorld w;
        w.tables.file("npcData.txt", row(10, {{1, "9005"}}) + row(10, {{1, "9006"}}) + row(10, {{1, "9007"}}));
        c.arrange(w);
        auto pkg = startReply(c.type);
        pkg.set_targetid(c.target);
        w.battle().onBattleEnter(pkg);
        ASSERT_TRUE(w.battle().enemy) << c.type;
        EXPECT_NE(w.battle().enemy->name.find(c.name), std::string::npos) << c.type << ": " << w.battle().enemy->name;
        EXPECT_NE(w.battle().enemy->name, "fleet 9001") << c.type;
    }
}

// A stored report shown again: the sides follow where it was opened from.
TEST(BattleSetUp, AReportReplayPutsTheSidesByWhereItWasOpened) {
    struct Case {
        const char* name;
        long long review;
        bool chat;
        bool ownLeft;    // the player's own fleet (the attacker here) on the left
        bool otherLeft;
    };
    const Case cases[] = {
        {"mail report", 0, false, false, true},
        {"review kind 7", 7, false, true, false},
        {"from chat", 0, true, true, false},
    };
    for (const auto& c : cases) {
        BattleWorld w;
        w.tables.set.add<EmailSystem>().SetReviewType(static_cast<int>(c.review));
        w.tables.set.add<ChatOptData>().chatbattle = c.chat;
        const auto pkg = startReply(1);
        w.battle().EmailRepalybattleInit(pkg.atktac(), pkg.deftac());
        ASSERT_TRUE(w.battle().mine && w.battle().enemy) << c.name;
        EXPECT_EQ(w.battle().mine->isLeft, c.ownLeft) << c.name;
        EXPECT_EQ(w.battle().enemy->isLeft, c.otherLeft) << c.name;
        EXPECT_NE(w.battle().mine->isLeft, w.battle().enemy->isLeft) << c.name << ": one fleet a side";
    }
}

TEST(BattleEnd, ASecondEndDuringTheClosingWaitDoesNothing) {
    BattleWorld w;
    w.screens();
    w.battle().onBattleEnter(startReply(1));
    w.battle().battlePlay(report({{action("a1", 1, {{"d1", 10, 790}})}}));
    w.actionEnd();
    w.actionEnd();       // schedules the end
    w.battle().endBattle(1);  // the end control during the wait
    // Each result screen that opens points the tutorial at its way back.
    EXPECT_EQ(w.resultScreen(), "BattleOverWinPanel");
    EXPECT_EQ(w.tutorial->count("FightResultShown"), 1);
    w.advance(1);
    EXPECT_EQ(w.resultScreen(), "BattleOverWinPanel");
    EXPECT_EQ(w.tutorial->count("FightResultShown"), 1) << "the scheduled end finds the battle over";
    EXPECT_FALSE(w.battle().battleResult);
    EXPECT_TRUE(w.battle().battleRoundCopy) << "the replay copy stays until the battle is left";
}

TEST(BattleEnd, ResultPanelsByTypeAndOutcome) {
    struct Case {
        int type, star;
        std::string panel;
    };
    const std::vector<Case> cases = {
        {1, 3, "BattleOverWinPanel"},          {1, 0, "BattleOverLostPanel"},
        {3, 1, "BattleOverPvpWinPanel"},       {41, 0, "BattleOverPvpLostPanel"},
        {8, 2, "BattleOverQiangduoWinPanel"},  {8, 0, "BattleOverQiangduoLostPanel"},
        {17, 1, "BattleOverNewGuildPvpLostPanel"}, {17, 2, "BattleOverNewGuildPvpWinPanel"},
        {14, 0, "BattleOverChallengeWinPanel"}, {47, 3, "BattleOverWinLeyteBayPanel"},
        {15, 0, "BattleOverPvpWinPanel"},      {25, 0, "BattleOverCannonPanel"},
        // The global arena shows its own result screen; a type without a mode the plain ones.
        {12, 3, ""},                           {99, 3, "BattleOverWinPanel"},
        {99, 0, "BattleOverLostPanel"},
    };
    for (const auto& c : cases) {
        BattleWorld w;
        w.screens();
        w.battle().battleType = c.type;
        w.battle().battleResult = BattleResultRecord{.star = c.star};
        w.battle().endBattle();
        EXPECT_EQ(w.resultScreen(), c.panel) << c.type << "/" << c.star;
        EXPECT_EQ(w.tutorial->count("FightResultShown"), c.panel.empty() ? 0 : 1) << c.type << "/" << c.star << ": one screen";
        EXPECT_FALSE(w.battle().battleResult) << c.type;
    }
}

// An occupation of two islands: the first battle's end starts the second one
// without a result screen; the last one's shows it and resets the chain.
TEST(BattleEnd, ChainsGoOnWithoutAPanelAndResetAtTheLast) {
    BattleWorld w;
    w.screens();
    auto& gold = w.tables.set.add<GoldIslandSystem>();
    msg::DseGoldIslandOccupy occupy;
    occupy.set_sucess(1);
    for (const char* defender : {"9001", "9002"}) *occupy.add_info()->mutable_attc() = tactic(defender, {ship("d1", 800)});
    *occupy.mutable_attacker() = tactic(kOwnUid, {ship("a1", 1000)});
    gold.setGoldBattleData(occupy);
    gold.startBattle();
    w.battle().initGoldIslandBattleInit(occupy.attacker(), occupy.info(0).attc(), 0);
    w.battle().endBattle();
    ASSERT_TRUE(w.battle().enemy);
    EXPECT_EQ(w.battle().enemy->uid, "9002") << "the chain's second battle";
    EXPECT_FALSE(gold.havOtherBattle());
    EXPECT_EQ(w.resultScreen(), "");
    w.battle().initGoldIslandBattleInit(occupy.attacker(), occupy.info(1).attc(), 0);
    w.battle().endBattle();
    EXPECT_EQ(w.resultScreen(), "BattleOverLostPanel");
    EXPECT_TRUE(gold.havOtherBattle()) << "the chain starts again from its first battle";
}

TEST(BattleEnd, LeavingAGoldIslandBattleAsksForTheLastPageAndLetsItsReplyOpenTheScreen) {
    BattleWorld w;
    w.tables.set.add<ModelFlags>();
    PlayerOptData::instance().setLevel(GoldIslandSystem::kEnterLevel);
    auto& gold = w.tables.set.add<GoldIslandSystem>();
    gold.curSea = 3;
    gold.curIsland = 4;
    gold.isOpenActiveGame = true;
    w.battle().battleType = BattleSystem::BATTLE_TYPE_GOLDISLAND;
    w.battle().existBattle();
    // The page the island screen showed, as a data-only fetch (no occupation flag).
    msg::DceGoldIslandOpen asked;
    asked.set_seatype(3);
    asked.set_subtype(4);
    asked.set_flag(false);
    EXPECT_EQ(w.sink->texts, std::vector<std::string>{pkgText(asked)}) << "the requests as the server reads them";
    // The data-only mark is cleared after the request, so its reply opens the screen.
    EXPECT_FALSE(gold.isOpenActiveGame);
}

TEST(BattleEnd, LevelUpBranchesThenThePanel) {
    struct Case {
        int level, cashtype;
        int branch;  // the tutorial's level branch afterwards, 0 for none
    };
    const std::vector<Case> cases = {{12, 0, 1004}, {13, 1, 0}, {13, 0, 1010}, {9, 0, 0}};
    for (const auto& c : cases) {
        BattleWorld w;
        w.screens();
        w.tables.set.add<TutorialManager>();
        msg::DseActivityData activity;
        activity.set_cashtype(c.cashtype);
        w.tables.set.add<CanUseSystem>().setActivityData(activity);
        PlayerOptData::instance().setLevel(c.level);
        PlayerOptData::instance().setLevelUpFlag(true);
        w.battle().battleResult = BattleResultRecord{.star = 3};
        w.battle().endBattle();
        EXPECT_EQ(w.resultScreen(), "BattleOverWinPanel");
        ASSERT_TRUE(PlayerLevelUpPanel::isOpen()) << c.level;
        EXPECT_EQ(PlayerLevelUpPanel::panel()->level, c.level);
        EXPECT_EQ(TutorialManager::instance().branch_type, c.branch) << c.level;
        EXPECT_FALSE(PlayerOptData::instance().getLevelUpFlag());
    }
}

// The level-up notice tells its closing with the level it showed (the
// tutorial lifts its battle pause on it), and lets the touches through to a
// prompt opened over it.
TEST(LevelUpNotice, ClosingTellsTheLevelItShowed) {
    for (int level : {3, 4, 12}) {
        BattleWorld w;
        w.screens();
        auto p = PlayerLevelUpPanel::new_(level);
        ASSERT_NE(p, nullptr);
        w.tutorial->calls.clear();
        ASSERT_TRUE(pressButton(p->layout->findPath("btn_ok/btn_red").get()));
        EXPECT_FALSE(PlayerLevelUpPanel::isOpen());
        EXPECT_EQ(w.tutorial->calls, std::vector<std::string>{"LevelUpNoticeClosed(" + std::to_string(level) + ")"}) << level;
    }
}

TEST(LevelUpNotice, APromptOverItTakesTheTouches) {
    BattleWorld w;
    w.screens();
    w.tables.set.addContract<ModelTables, ModelTableLookups>();  // the prompt's reward names
    auto p = PlayerLevelUpPanel::new_(5);
    ASSERT_TRUE(p->swallowing);
    AlertComment::open();  // the rating prompt over the notice
    ASSERT_TRUE(AlertComment::current());
    EXPECT_FALSE(p->swallowing);
    AlertComment::current()->closePanel();
    EXPECT_TRUE(p->swallowing);
    p->closePanel();
    AlertComment::open();  // the notice is closed: nothing to switch, no crash
    AlertComment::current()->closePanel();
}

TEST(BattleSpeed, StoredSpeedIsLimitedByLevel) {
    struct Case {
        std::string stored;
        int level;
        int speed;
    };
    // The table stops at level 30: a level past it keeps the last row's limit.
    const std::vector<Case> cases = {{"", 12, 1}, {"3", 12, 2}, {"3", 25, 3}, {"x", 25, 1}, {"2", 5, 1}, {"3", 45, 3}};
    for (const auto& c : cases) {
        BattleWorld w;
        if (!c.stored.empty()) platform::KeyValueStore::instance().setStringForKey("BattleSpeed", c.stored);
        // The level set afresh, not reached by a level-up (which the login's
        // services hear of, absent here).
        PlayerOptData::instance().setLevel(0);
        PlayerOptData::instance().setLevel(c.level);
        w.battle().setSavedBattleSpeed();
        EXPECT_EQ(w.battle().CURRENT_SPEED_TYPE, c.speed) << c.stored << "@" << c.level;
        EXPECT_EQ(platform::KeyValueStore::instance().getStringForKey("BattleSpeed"), std::to_string(c.speed));
        const double factor[] = {0, 1, 0.5, 1.0 / 3};
        EXPECT_DOUBLE_EQ(w.battle().PLAYFRAMES, factor[c.speed]);
    }
}

TEST(BattleSpeed, TheControlCyclesAndFallsBackWhenLocked) {
    BattleWorld w;
    PlayerOptData::instance().setLevel(25);
    w.battle().setBattleSpeed(3);
    w.battle().nextSpeed();
    EXPECT_EQ(w.battle().CURRENT_SPEED_TYPE, 1);
    // Past the level table's last row the speeds stay open.
    PlayerOptData::instance().setLevel(0);  // set afresh, as above
    PlayerOptData::instance().setLevel(140);
    w.battle().setBattleSpeed(2);
    w.battle().nextSpeed();
    EXPECT_EQ(w.battle().CURRENT_SPEED_TYPE, 3);
    w.battle().setBattleSpeed(1);
    PlayerOptData::instance().setLevel(8);
    loadShippedTexts({"ui_mainBattle_spdUpLvLmt"});
    w.battle().nextSpeed();  // x2 needs level 10
    EXPECT_EQ(w.battle().CURRENT_SPEED_TYPE, 1);
    EXPECT_EQ(Alerts::instance().toasts(), std::vector<std::string>{"Reach level 10 to use speed x3."});
    // Leaving sets x1 without storing.
    w.battle().setBattleSpeed(2, true);
    w.battle().existBattle();
    EXPECT_DOUBLE_EQ(w.battle().PLAYFRAMES, 1);
    EXPECT_EQ(platform::KeyValueStore::instance().getStringForKey("BattleSpeed"), "2");
}

TEST(BattleControls, EndFightAgainAndReplayVisibility) {
    struct Case {
        int type, level;
        bool end, fight, replay;
    };
    const std::vector<Case> cases = {
        {1, 6, false, false, true}, {1, 12, true, true, true},  {3, 20, true, false, true},
        {8, 9, true, true, true},   {20, 20, true, false, false}, {14, 20, true, true, true},
    };
    for (const auto& c : cases) {
        BattleWorld w;
        PlayerOptData::instance().setLevel(c.level);
        w.battle().battleType = c.type;
        EXPECT_EQ(w.battle().checkEndButtonShow(), c.end) << c.type;
        EXPECT_EQ(w.battle().checkFightisShow(), c.fight) << c.type;
        EXPECT_EQ(w.battle().checkReplayShow(), c.replay) << c.type;
    }
}

TEST(BattleControls, TheEndControlOfAnUnclearedStageOnlyWarns) {
    BattleWorld w;
    auto& campaign = w.tables.set.add<MainWorldSystem>();
    loadShippedTexts({"panel_battle_wind_skip"});
    PlayerOptData::instance().setLevel(7);
    w.battle().battleType = BattleSystem::BATTLE_TYPE_MAIN_PVE;
    w.battle().startBattle();
    w.battle().pressEndButton();
    EXPECT_EQ(Alerts::instance().toasts(), std::vector<std::string>{"Clear this stage once before you skip its battle."});
    EXPECT_TRUE(w.battle().isStart);
    campaign.oldStar = 2;
    w.battle().pressEndButton();
    EXPECT_FALSE(w.battle().isStart);
}

// The start names the stage and goes out as it is, whatever the stored guide
// step (the tutorial, where it runs, takes it as it goes out).
TEST(BattleRequests, ACampaignStagesStartKeepsTheStageAndGoesOut) {
    BattleWorld w;
    w.tutorial->answer("isRun", true);
    PlayerOptData::instance().setGuidestep(27);
    w.battle().sendMainBattleStart(10102);
    EXPECT_EQ(w.battle().battleType, 1);
    EXPECT_EQ(w.battle().getCurrentStage(), 10102);
    EXPECT_EQ(w.sent(), std::vector<std::string>{"DceBattleStart"});
}

TEST(BattleControls, ProjectilesPointAlongTheirLine) {
    struct Case {
        bool left;
        float tx, ty;
        float rotation;
    };
    const std::vector<Case> cases = {{true, 10, 0, 0}, {true, 10, 10, -45}, {true, 0, 10, -90}, {true, 0, -10, 90},
                                     {true, 0, 0, 0}};
    for (const auto& c : cases) {
        auto node = engine::Node::create();
        BattleSystem::setNodeRotation(c.left, 0, 0, c.tx, c.ty, *node);
        EXPECT_FLOAT_EQ(node->getRotation(), c.rotation) << c.tx << "," << c.ty;
    }
    auto plain = engine::Node::create();
    BattleSystem::setNodeRotation(false, 0, 0, -10, 10, *plain);
    EXPECT_FLOAT_EQ(plain->getRotation(), -180 + 45);
    auto sprite = engine::Sprite::create(engine::Size{4, 4});
    BattleSystem::setNodeRotation(false, 0, 0, -10, 10, *sprite);
    EXPECT_TRUE(sprite->isFlippedX());
}

}  // namespace
}  // namespace kh::test
