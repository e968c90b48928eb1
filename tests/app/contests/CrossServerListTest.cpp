// The cross-server activity list of the home port: which contests it lists
// by their gates, the red dots of its items and of its button, and the
// items' actions.

#include "CampaignFake.h"
#include "CrossServerTestWorld.h"
#include "app/contests/ContestHubCards.h"
#include "app/contests/DianFengTiaoZhanSystem.h"
#include "app/contests/KFActivitySystem.h"
#include "app/models/PlayerOptData.h"
#include "crossserver.pb.h"
#include "engine/Engine.h"
#include "engine/SpriteFrameCache.h"

namespace kh::test {
namespace {

TEST(CrossServerList, ListsTheContestsWhoseGatesAreOpenInOrder) {
    struct Case {
        const char* name;
        int level;
        long long serverAgeDays;
        std::vector<int> open;
    };
    // The global arena: level 30, from three days; the weekly tournament: level 40, from 25 days;
    // the cross-server arena: level 80, from 14 days; the guild tournament: level 18; the peak
    // challenge: level 45, from seven days; the championship: from 44 days. The rush-hour ladder is
    // never listed, whatever its level.
    const Case cases[] = {
        {"the championship alone: it has no level", 15, 100, {8}},
        {"the guild tournament first", 20, 100, {5, 8}},
        {"the global arena", 35, 100, {2, 5, 8}},
        {"all but the cross-server arena", 50, 100, {2, 3, 5, 6, 8}},
        {"all six", 90, 100, {2, 3, 4, 5, 6, 8}},
        {"a young server: no tournament nor championship yet", 90, 20, {2, 4, 5, 6}},
        {"a server of five days", 90, 5, {2, 5}},
    };
    for (const auto& c : cases) {
        CrossServerTestWorld w{EveryContest{}};
        w.level(c.level);
        w.clockAt(1767000000, c.serverAgeDays);
        // The championship counts the server's age from the login record's opening.
        PlayerOptData::instance().setserverstarttime(static_cast<int>(1767000000 - c.serverAgeDays * kContestDay));
        EXPECT_EQ(kfactivity::getOpenList(), c.open) << c.name;
    }
    CrossServerTestWorld w{EveryContest{}};
    const auto& list = kfactivity::getActivityList();
    for (int id : {1, 2, 3, 4, 5, 6, 8}) EXPECT_EQ(list.count(id), 1u) << id;
    EXPECT_EQ(list.count(7), 0u) << "the rush-hour ladder has no item";
    EXPECT_EQ(list.count(9), 0u) << "the Atlantic battle has no item";
}

// Each item of the list reads its contest's name, never the key of its text.
TEST(CrossServerList, EveryItemReadsItsContestsName) {
    CrossServerTestWorld w{EveryContest{}};
    const auto& list = kfactivity::getActivityList();
    const std::pair<int, const char*> cases[] = {
        {1, "Cross-server Guild Battle"}, {2, "Global Arena"},     {3, "Weekly Tournament"}, {4, "Cross-server Arena"},
        {5, "Guild Tournament"},          {6, "Peak Challenge"},   {8, "All-Server Championship"},
    };
    for (const auto& [id, name] : cases) {
        ASSERT_EQ(list.count(id), 1u) << id;
        EXPECT_EQ(list.at(id).name, name) << "item " << id;
    }
}

// Every picture of the list's items is a frame the build has: a missing one
// leaves a button of no size, which no touch can take.
TEST(CrossServerList, EveryPictureOfTheListIsAFrameTheBuildHas) {
    CrossServerTestWorld w{EveryContest{}};
    std::vector<std::string> missing;
    for (const auto& [id, e] : kfactivity::getActivityList())
        for (const auto& frame : {e.normal, e.press})
            if (!engine::Engine::current().frames().getSpriteFrameByName(frame))
                missing.push_back(std::to_string(id) + ": " + frame);
    EXPECT_EQ(missing, std::vector<std::string>{});
}

TEST(CrossServerList, ThePeakChallengesTipsLightItsItemAndTheButtonFromLevel75) {
    struct Case {
        const char* name;
        int level;
        const char* tips;
        bool lit;
    };
    const Case cases[] = {
        {"a team waits", 80, "teamtips: true", true},
        {"worship is open", 75, "worshiptips: true", true},
        {"a reward waits, below the level", 70, "rewardtips: true", false},
        {"no tips", 80, "", false},
    };
    for (const auto& c : cases) {
        CrossServerTestWorld w{EveryContest{}};
        w.level(c.level);
        w.clockAt(1767000000, 100);
        w.deliver<msg::DseTeamBattleTips>(c.tips);
        EXPECT_EQ(kfactivity::getTip(6), c.lit) << c.name;
        EXPECT_EQ(kfactivity::getActiveFlag(), c.lit) << c.name;
    }
}

TEST(CrossServerList, ThePeakChallengeItemBeforeItsLaunchOnlyToasts) {
    CrossServerTestWorld w{EveryContest{}};
    w.level(90);
    w.clockAt(DianFengTiaoZhanSystem::kLaunch - 3600, 100);
    w.clearSent();
    w.clearToasts();
    kfactivity::openActivity(6);
    EXPECT_EQ(w.newToasts(), std::vector<std::string>{"The Peak Challenge is not running now."});
    EXPECT_TRUE(w.sent().empty());
    EXPECT_FALSE(DianFengTiaoZhanSystem::instance().getShowActiviPanel()) << "the way back skips the hub already";
}

TEST(CrossServerList, TheItemsDotsHaveTheirLevelGateAndTheButtonsPairTheListingGate) {
    struct Case {
        const char* name;
        int level;
        bool globalFlag, signUpOpen;
        bool tip2, tip4, button;
    };
    // The contest data puts the player in the sign-up window, not signed up.
    const Case cases[] = {
        {"below 80: no dot on the item, nor on the button while the gate is shut", 70, false, true, false, false, false},
        {"from 80 the item and the button", 85, false, true, false, true, true},
        {"the global arena's flag lights its item and the button", 20, true, false, true, false, true},
        {"nothing to do", 85, false, false, false, false, false},
    };
    for (const auto& c : cases) {
        CrossServerTestWorld w;
        w.level(c.level);
        w.clockAt(kWbListNow, 100);
        w.deliver<msg::DseGlobalArenaData>("res: 0 step: 1 starttime: \"" +
                                           std::to_string(c.signUpOpen ? kWbListNow - 3600 : kWbListNow + 3600) + "\"");
        w.deliver<msg::DseGlobalArenaCheckEncourage>("isencourage: true issignup: false");
        w.arena().setGlobalAreanFlag(c.globalFlag);
        EXPECT_EQ(kfactivity::getTip(2), c.tip2) << c.name;
        EXPECT_EQ(kfactivity::getTip(4), c.tip4) << c.name;
        EXPECT_EQ(kfactivity::getActiveFlag(), c.button) << c.name;
    }
    CrossServerTestWorld w;
    for (int id : {7, 9, 42}) EXPECT_FALSE(kfactivity::getTip(id)) << id;
}

TEST(CrossServerList, TheGlobalArenaItemOpensTheContestWithoutTheHubBeneath) {
    CrossServerTestWorld w;
    ASSERT_EQ(kfactivity::getActivityList().count(2), 1u);
    EXPECT_EQ(kfactivity::getActivityList().at(2).name, "Global Arena");
    auto& campaign = addCampaignFake(*w.modules);
    kfactivity::openActivity(2);
    ASSERT_EQ(w.sent(), std::vector<std::string>{"DceRobGoldOp"});
    EXPECT_EQ(w.last<msg::DceRobGoldOp>().op_type(), 0);
    // A raid's way back to the contest from then on leaves the hub closed too.
    w.level(50);
    w.clockAt(1767000000, 100);
    w.clearSent();
    backToGlobalArean(false);
    ASSERT_EQ(w.sent(), std::vector<std::string>{"DceRobGoldOp"}) << "the contest's gate lets it through";
    EXPECT_EQ(campaign.hubOpens, 0);
    w.clearSent();
    kfactivity::openActivity(4);
    EXPECT_EQ(w.world().PanelType, 1);
    EXPECT_EQ(w.sent(), (std::vector<std::string>{"DceGlobalArenaServer", "DceGlobalArenaData"}));
}

}  // namespace
}  // namespace kh::test
