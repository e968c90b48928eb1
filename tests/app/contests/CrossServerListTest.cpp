// The cross-server activity list of the home port: which contests it lists
// by their gates, the red dots of its items and of its button, and the
// items' actions.

#include "CampaignFake.h"
#include "CrossServerTestWorld.h"
#include "app/contests/ContestHubCards.h"
#include "app/contests/KFActivitySystem.h"

namespace kh::test {
namespace {

TEST(CrossServerList, ListsTheContestsWhoseGatesAreOpenInOrder) {
    struct Case {
        const char* name;
        int level;
        long long serverAgeDays;
        std::vector<int> open;
    };
    // The global arena: level 30, from three days; the cross-server arena: level 80, from 14 days;
    // the rush-hour ladder: level 30.
    const Case cases[] = {
        {"all closed by the level", 20, 100, {}},
        {"the global arena and the ladder", 50, 100, {2, 7}},
        {"all three", 90, 100, {2, 4, 7}},
        {"the cross-server arena not yet by the server's age", 90, 10, {2, 7}},
    };
    for (const auto& c : cases) {
        CrossServerTestWorld w;
        w.level(c.level);
        w.clockAt(1767000000, c.serverAgeDays);
        EXPECT_EQ(kfactivity::getOpenList(), c.open) << c.name;
    }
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
