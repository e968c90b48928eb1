// The per-player state that the data tables read: medal ladder, talents,
// tactic-training achievements and the Christmas special gifts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ModelWorld.h"
#include "festival.pb.h"
#include "login.pb.h"

namespace kh::test {
namespace {

// The medal is the step the player has reached; the two star counts are kept apart because a step
// asks for one kind.
msg::DseMedalData medalData(int junior, int senior, int medal) {
    msg::DseMedalData pkg;
    pkg.set_juniorstar(junior);
    pkg.set_seniorstar(senior);
    pkg.set_medal(medal);
    return pkg;
}

// What the medal screen was asked, as the fleet's fake of the models' needs records it.
struct MedalScreenCalls {
    // A reference to the fake's live list, so calls made after construction show up here too. It
    // must not outlive the world. The unnamed ModelWorld parameter makes the caller have a world
    // before the fake is looked up.
    const std::vector<std::string>& calls;
    explicit MedalScreenCalls(ModelWorld&) : calls(FleetNeedsFake::instance().calls) {}
};

TEST(MedalOptData, OpenScreenSeesAJumpOrASingleStep) {
    struct Case { int from, to; std::vector<std::string> calls; };
    // Going from 3 to 6 skips steps and takes the jump path with both medals. A single step and an
    // unchanged medal both end in medalAction.
    const Case cases[] = {
        {3, 6, {"decWindWord(3, 6)", "levelUpSoMuch"}},
        {3, 4, {"medalAction"}},
        {3, 3, {"medalAction"}},
    };
    for (const auto& c : cases) {
        ModelWorld w;
        MedalScreenCalls screen(w);
        PlayerOptData::instance().setLevel(40);
        auto& m = MedalOptData::instance();
        // The old medal has to be stored before the message arrives, because the size of the step
        // comes from comparing the two.
        m.setMedal(c.from);
        m.setIsOpen(true);
        m.processServerData(medalData(1, 2, c.to));
        EXPECT_EQ(screen.calls, c.calls) << c.from << " -> " << c.to;
        EXPECT_EQ(m.getMedal(), c.to);
        EXPECT_EQ(m.getJuniorstar(), 1);
        EXPECT_EQ(m.getSeniorstar(), 2);
    }
}

TEST(MedalOptData, FirstMessageWithClosedScreenChangesNoScreen) {
    ModelWorld w;
    MedalScreenCalls screen(w);
    PlayerOptData::instance().setLevel(40);
    // From no medal to 5 would be a jump on an open screen; closed, the medal is stored and the
    // fleet is not called.
    MedalOptData::instance().processServerData(medalData(0, 0, 5));
    EXPECT_TRUE(screen.calls.empty());
    EXPECT_EQ(MedalOptData::instance().getMedal(), 5);
}

TEST(MedalOptData, BelowLevel35OnlyStarsAndLevelAreStored) {
    ModelWorld w;
    MedalScreenCalls screen(w);
    // With a row for the step after medal 1, the dot staying off is due to the level and not to a
    // missing next step.
    w.rows.medalStep[2] = {2, 1, 10, 1, 0, 0};
    // One level below the gate at 35; the red dot test passes it with exactly 35.
    PlayerOptData::instance().setLevel(34);
    auto& m = MedalOptData::instance();
    m.setIsToOpen(true);
    m.setIsOpen(true);
    m.processServerData(medalData(7, 8, 1));
    EXPECT_EQ(m.getJuniorstar(), 7);
    EXPECT_EQ(m.getSeniorstar(), 8);
    EXPECT_EQ(m.getMedal(), 1);
    EXPECT_FALSE(w.ports.CanUseSystem.medalUseFlag);
    EXPECT_TRUE(screen.calls.empty());
    EXPECT_TRUE(m.getIsToOpen()) << "the opening stays pending";
}

TEST(MedalOptData, RedDotNeedsTheStarsOfTheStepsKindAndTheGold) {
    struct Case { int junior, senior; double gold; bool dot; };
    const Case cases[] = {
        {0, 10, 500, true},
        {99, 9, 500, false},
        {0, 10, 499, false},
    };
    for (const auto& c : cases) {
        ModelWorld w;
        // The player has medal 3, so row 4 is the next step. It asks for 10 senior stars and 500
        // gold, and both limits are inclusive. 99 junior stars do not make up for a missing senior
        // star, and 499 gold is one short.
        w.rows.medalStep[4] = {4, 1, 10, 2, 10, 500};
        PlayerOptData::instance().setLevel(35);
        PlayerOptData::instance().setGold(c.gold);
        MedalOptData::instance().setMedal(3);
        MedalOptData::instance().processServerData(medalData(c.junior, c.senior, 3));
        EXPECT_EQ(w.ports.CanUseSystem.medalUseFlag, c.dot) << c.junior << "/" << c.senior << "/" << c.gold;
    }
}

TEST(MedalOptData, NoNextStepTurnsTheDotOffAndAnAskedOpeningHappensOnce) {
    ModelWorld w;
    MedalScreenCalls screen(w);
    // The dot starts lit, so the check shows that the message turns it off and does not merely
    // leave it alone.
    w.ports.CanUseSystem.medalUseFlag = true;
    PlayerOptData::instance().setLevel(50);
    auto& m = MedalOptData::instance();
    m.setIsToOpen(true);
    // There is no row for step 9, so even 100 stars of each kind leave nothing to reach. The
    // pending opening is carried out and its flag cleared, so a later message would not open the
    // screen again.
    m.processServerData(medalData(100, 100, 8));
    EXPECT_FALSE(w.ports.CanUseSystem.medalUseFlag);
    EXPECT_EQ(screen.calls, std::vector<std::string>{"openMedal"});
    EXPECT_FALSE(m.getIsToOpen());
}

TEST(TalentOptData, LevelsStartUnobtainedAndReportsOnlyChangeTheTalentsTheyName) {
    ModelWorld w;
    auto& t = TalentOptData::instance();
    // -1 means not obtained, which differs from level 0, a level the server can report.
    EXPECT_EQ(t.getLevel(1), -1);
    msg::DseTalentList first;
    auto* a = first.add_talentlist();
    a->set_talentid(1);
    a->set_level(2);
    auto* b = first.add_talentlist();
    b->set_talentid(2);
    b->set_level(0);
    t.processServerData(first.talentlist());
    // The second report names talent 2 alone: it goes from 0 to 1, while talent 1 keeps its 2.
    msg::DseTalentList second;
    auto* c = second.add_talentlist();
    c->set_talentid(2);
    c->set_level(1);
    t.processServerData(second.talentlist());
    EXPECT_EQ(t.getLevel(1), 2);
    EXPECT_EQ(t.getLevel(2), 1);
    EXPECT_EQ(t.getLevel(3), -1);
}

TEST(TalentOptData, EachRedDotListReplacesTheLastOne) {
    ModelWorld w;
    auto& t = TalentOptData::instance();
    msg::DseSetTalentRedBall first;
    first.add_talentlist(1);
    first.add_talentlist(2);
    t.processServerRedFlagData(first.talentlist());
    msg::DseSetTalentRedBall second;
    second.add_talentlist(3);
    // The new list holds just 3, so the dots of 1 and 2 go out without being named.
    t.processServerRedFlagData(second.talentlist());
    EXPECT_FALSE(t.getUnuse(1));
    EXPECT_FALSE(t.getUnuse(2));
    EXPECT_TRUE(t.getUnuse(3));
}

TEST(TacticTrainOptData, AchievementsAreOnlyEverAdded) {
    ModelWorld w;
    auto& t = TacticTrainOptData::instance();
    msg::DseStrategyOpt first;
    first.add_achievement_list(5);
    t.processAchievedData(first.achievement_list());
    // An empty list takes nothing away. The temporary message lives until the end of this
    // statement, long enough for the call to read its list.
    t.processAchievedData(msg::DseStrategyOpt().achievement_list());
    EXPECT_TRUE(t.isAchieved(5));
    EXPECT_FALSE(t.isAchieved(6));
}

TEST(ChristmasOptData, SpecialGiftCountsAreReplacedByEachReply) {
    ModelWorld w;
    auto& c = ChristmasOptData::instance();
    // Empty means that no reply has come yet; after a reply, an id it did not list reads as 0.
    EXPECT_EQ(c.getReceivedTimes(1), std::nullopt) << "unset before the first reply";
    msg::DseXmasSpecialGift first;
    auto* d = first.add_datas();
    d->set_id(1);
    d->set_taketimes(3);
    first.add_datas()->set_id(2);  // no taketimes: 0
    c.readSpecialGiftData(first);
    EXPECT_EQ(c.getReceivedTimes(1), 3);
    EXPECT_EQ(c.getReceivedTimes(2), 0);
    EXPECT_EQ(c.getReceivedTimes(9), 0);
    // The empty reply drops the 3 stored for gift 1, where merging would have kept it.
    c.readSpecialGiftData(msg::DseXmasSpecialGift());
    EXPECT_EQ(c.getReceivedTimes(1), 0);
}

}  // namespace
}  // namespace kh::test
