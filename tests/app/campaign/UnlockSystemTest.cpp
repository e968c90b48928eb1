// The unlock show's decisions after a battle, the stored once-only flags
// (their keys and the keys earlier builds wrote) and the story talks.
#include "CampaignWorld.h"

#include "app/base/TutorialManager.h"
#include "app/kit/UiLayers.h"
#include "engine/Director.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/HeadlessBackend.h"
#include "engine/TouchDispatcher.h"

namespace kh::test {
namespace {

using Flag = UnlockSystem::Flag;

// Checks the key's text as well as reading and writing through it, first for the stage parts and
// then for the user id in front of them.
TEST(UnlockFlags, KeysKeepTheirPartsApart) {
    CampaignWorld w;
    // Written one after another, area 1 / campaign 12 and area 11 / campaign 2 made one key.
    EXPECT_EQ(UnlockSystem::oldKey(Flag::CampaignLock, {1, 12, 3}), UnlockSystem::oldKey(Flag::CampaignLock, {11, 2, 3}));
    EXPECT_NE(UnlockSystem::key(Flag::CampaignLock, {1, 12, 3}), UnlockSystem::key(Flag::CampaignLock, {11, 2, 3}));
    // Pins the stored form: user id, parts and flag name joined by underscores. Flags already
    // stored would no longer be found under a key built differently.
    EXPECT_EQ(UnlockSystem::key(Flag::CampaignLock, {11, 2, 3}), std::string(kUid) + "_11_2_3_CampaignLock");
    UnlockSystem::write(Flag::CampaignLock, {11, 2, 3});
    EXPECT_TRUE(UnlockSystem::isWritten(Flag::CampaignLock, {11, 2, 3}));
    EXPECT_FALSE(UnlockSystem::isWritten(Flag::CampaignLock, {1, 12, 3}));
    // User ids the same way: user 1000001 / campaign 12 against user 10000011 / campaign 2.
    UnlockSystem::write(Flag::CampaignTalk, {12});
    // In the old form both users' keys would start with 100000112: 1000001 followed by 12, and
    // 10000011 followed by 2. The underscore after the id keeps them apart.
    IODefines::instance().uid = "10000011";
    EXPECT_FALSE(UnlockSystem::isWritten(Flag::CampaignTalk, {2}));
}

// The store starts with a key in the old form only, which has the user id and the stage written
// without a separator.
TEST(UnlockFlags, AFlagOfAnEarlierBuildIsTakenOverOnce) {
    CampaignWorld w;
    w.store().setStringForKey(std::string(kUid) + "1101StageTalk", "true");  // stage 1101, old form
    // This read also writes: finding the old key, isWritten stores the flag under the new one,
    // which the next line looks up directly.
    EXPECT_TRUE(UnlockSystem::isWritten(Flag::StageTalk, {1101}));
    EXPECT_EQ(w.store().getStringForKey(UnlockSystem::key(Flag::StageTalk, {1101})), "true");
    // Stage 1102 has a key in neither form, so taking over 1101 must not mark its neighbour.
    EXPECT_FALSE(UnlockSystem::isWritten(Flag::StageTalk, {1102}));
}

// Stage_Talk_Check answers true while a talk is still to be shown. LocalAddStageTalk marks the
// talks of stages that were already won, so they do not play again.
TEST(UnlockFlags, StageTalksOfWonStagesAreMarked) {
    CampaignWorld w;
    w.stages({{110101, 6, 5, 0, "|1|2"}, {110102, 6, 5, 0, "|1"}, {110103, 6, 5, 0}});
    // One star is enough to count as won, while the record with no stars below leaves its talk to
    // be shown.
    MainStageOptData::Entry won{{110101, ""}, record(110101, 1), false};
    MainStageOptData::Entry zero{{110102, ""}, record(110102, 0), false};
    MainStageOptData::Entry none{{110103, ""}, record(110103, 3), false};
    w.unlock().LocalAddStageTalk({won, zero, none});
    EXPECT_FALSE(w.unlock().Stage_Talk_Check(110101));
    EXPECT_TRUE(w.unlock().Stage_Talk_Check(110102));
    EXPECT_FALSE(w.unlock().Stage_Talk_Check(110103));  // no talk
}

// The rows below fill this by position, so a field added or moved here shifts the values of all of
// them.
struct Decision {
    const char* what;
    int stage, stageCount, tutorialStep;
    bool win, flagWritten, nextStage;
    bool keepsPanel;  // the result: true reopens the stage panel, false plays the unlock
};

TEST(UnlockDecision, AfterANormalBattle) {
    // The final stage is told by the id's last part against stageCount: 110103 is area 11,
    // campaign 1, stage 3 of 3, while 110102 is stage 2 of 3. The rows for steps 81, 82 and 85
    // repeat the first win with only the tutorial step changed, and of these step 82 alone lets
    // the unlock play.
    const Decision cases[] = {
        {"first win of the campaign's final stage", 110103, 3, 0, true, false, false, false},
        {"winning it again", 110103, 3, 0, true, true, false, true},
        {"a stage that is not the final one", 110102, 3, 0, true, false, false, true},
        {"a lost battle", 110103, 3, 0, false, false, false, true},
        {"a next-stage fight", 110103, 3, 0, true, false, true, true},
        {"tutorial step 81", 110103, 3, 81, true, false, false, true},
        {"tutorial step 82", 110103, 3, 82, true, false, false, false},
        {"tutorial step 85", 110103, 3, 85, true, false, false, true},
        {"a battle of no stage", 0, 0, 0, true, false, false, true},
    };
    for (const auto& c : cases) {
        // A new world for each row. Step 82 expects the unlock for the same stage 110103 as
        // earlier rows, and a flag left written by one of them would stop it.
        CampaignWorld w;
        if (!TutorialManager::find()) w.tables.set.add<TutorialManager>();
        TutorialManager::instance().step = c.tutorialStep;
        auto& u = w.unlock();
        u.StageId = c.stage;
        u.StageCount = c.stageCount;
        u.BattleWin = c.win;
        // stageParts splits the id the way the system's own keys need it, here 110103 into 11, 1
        // and 3.
        if (c.flagWritten) UnlockSystem::write(Flag::CampaignLock, UnlockSystem::stageParts(c.stage));
        if (c.nextStage) {
            // The result's next-stage button names the stage it fights.
            u.NextStageID = 110201;
            u.nextStageFight = true;
        }
        // The call does more than answer: it also opens the campaign or leaves it shut and takes
        // the win, so the checks after it depend on it having run.
        EXPECT_EQ(u.SectionUnlockShow(), c.keepsPanel) << c.what;
        EXPECT_EQ(UnlockSystem::campaignOpen(), !c.keepsPanel) << c.what;
        // The win is used up whichever way the decision goes, so a second call cannot unlock for
        // the same battle.
        EXPECT_FALSE(u.BattleWin) << c.what;
        if (c.nextStage) {

            // The parts 11, 2, 1 are those of NextStageID 110201, not of the StageId 110103 just
            // fought.
            EXPECT_TRUE(UnlockSystem::isWritten(Flag::CampaignLock, {11, 2, 1})) << c.what;

        }
    }
}

// The first row meets all the conditions and plays the unlock. The others each change one thing
// from it, the stages reached, the win or the elite stage, and that alone keeps the panel.
TEST(UnlockDecision, AfterAnEliteBattle) {
    struct Case {
        const char* what;
        int elite;
        bool win;
        std::vector<int> lastIds;
        bool keepsPanel;
    } cases[] = {
        {"won, next elite stage reached", 100001, true, {110103, 110202}, false},
        {"won, its normal stage not yet cleared", 100001, true, {110103}, true},
        {"lost", 100001, false, {110103, 110202}, true},
        {"no next elite row", 100002, true, {110103, 110202}, true},
    };
    for (const auto& c : cases) {
        CampaignWorld w;
        w.enter(c.lastIds);
        w.unlock().specialStageId = c.elite;
        w.unlock().BattleWin = c.win;
        EXPECT_EQ(w.unlock().SpecialSectionUnlockShow(), c.keepsPanel) << c.what;
    }
}

TEST(StoryTalk, EachTouchShowsTheNextLineAndTheLastClosesIt) {
    CampaignWorld w;
    auto& engine = *w.engine;
    engine.director().step(1.0f / 30);
    // Campaign 1 gets pictures and a talk, campaign 2 a picture without lines, for the two ways an
    // overlay can close.
    w.tables.file("campaignData.txt", cells(17, {{1, "1"}, {16, "|1|2|1"}, {17, "talk"}}) + cells(17, {{1, "2"}, {16, "|1"}}));
    w.tables.locale.data.set("Config_campaignData_16_1", ConfigList{"one", "two", "#FF0000three#"});
    w.tables.locale.data.set("Config_campaignData_16_2", ConfigList{});
    ASSERT_EQ(UnlockSystem::campaignTalk(1).lines.size(), 3u);
    // A count and not a flag, so a callback run twice would show. It carries on into the second
    // talk, which must bring it to 2.
    int done = 0;
    w.unlock().Campaign_talk(1, [&done] { ++done; });
    ASSERT_NE(w.unlock().talkOverlay(), nullptr);
    // One full tap, press and release at the same point, sent through the engine's dispatcher as a
    // player's touch would be.
    auto touch = [&engine] {
        engine.touch().touchBegan({10, 10});
        engine.touch().touchEnded({10, 10});
    };
    touch();
    touch();
    EXPECT_EQ(w.unlock().talkLine(), 2);
    EXPECT_EQ(done, 0);
    touch();
    EXPECT_EQ(done, 1);
    EXPECT_EQ(w.unlock().talkOverlay(), nullptr);

    // Pictures without lines: the dark cover alone, closed by the first touch.
    ASSERT_TRUE(UnlockSystem::campaignTalk(2).lines.empty());
    w.unlock().Campaign_talk(2, [&done] { ++done; });
    ASSERT_NE(w.unlock().talkOverlay(), nullptr);
    touch();
    EXPECT_EQ(done, 2);
    EXPECT_EQ(w.unlock().talkOverlay(), nullptr);
}

}  // namespace
}  // namespace kh::test
