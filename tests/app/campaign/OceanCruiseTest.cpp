// The ocean cruise: finished cruises by the server clock, the hub state and
// the tick's red dot over the held islands, the achievement total that only
// rises, the reward cache, the refusal texts and the one-key plan in storage.

#include "app/ports/HomeEntryLookup.h"
#include "PveWorld.h"
#include "app/campaign/OceanCruiseSystem.h"
#include "app/campaign/screens/OceanCruiseScreens.h"
#include "platform/KeyValueStore.h"

namespace kh::test {
namespace {

// Feeds hand-built server replies to the cruise system's single instance and checks the state it
// keeps and the screens it opens. The second argument of DealData tells which reply is meant: 0
// the islands, 1 the answer to an order, 2 the achievements, 3 an island's fresh reward, 4 a
// collected reward. Start times are counted back from this fixed moment, to which the fixture sets
// the clock before a test body runs. Some replies do not say what they answer, so the matching
// request has to be made first.
constexpr long long kNow = kTuesdayMidnight;

class OceanCruise : public ::testing::Test {
protected:
    OceanCruise() { w.clockAt(kNow); }
    OceanCruiseSystem& cruise() { return OceanCruiseSystem::instance(); }
    // Islands: id, held, hours (0 idle), started that many seconds ago.
    struct IslandCase {
        int id;
        bool held;
        int hours;
        long long startedAgo;
    };
    // Sends an island list as one reply of kind 0. {3, true, 1, 7200} becomes a held island whose
    // one-hour cruise began two hours ago and so ended an hour ago. A cruising island also gets an
    // item id, 100 plus its own number, while an idle one gets 0.
    void islands(const std::vector<IslandCase>& list) {
        msg::DseOceanCruisePortData pkg;
        for (const auto& i : list) {
            auto* d = pkg.add_datas();
            d->set_portid(i.id);
            d->set_occupy(i.held);
            d->set_cruiseduration(i.hours);
            d->set_starttime(static_cast<int>(kNow - i.startedAgo));
            d->set_itemid(i.hours > 0 ? 100 + i.id : 0);
        }
        cruise().DealData(pkg, 0);
    }
    PveWorld w;
};

TEST_F(OceanCruise, ACruiseEndingNowStillRunsAndOneSecondLaterItIsDone) {
    msg::NOceanCruisePortData d;
    d.set_cruiseduration(1);
    // The end is the start plus 3600 seconds per hour, and the clock must be past it: 3600 seconds
    // after the start the cruise still runs, 3601 seconds after it is finished.
    d.set_starttime(static_cast<int>(kNow - 3600));
    EXPECT_FALSE(OceanCruiseSystem::finished(d));
    d.set_starttime(static_cast<int>(kNow - 3601));
    EXPECT_TRUE(OceanCruiseSystem::finished(d));
}

TEST_F(OceanCruise, TheHubStateFollowsTheHeldIslands) {
    struct Case {
        const char* what;
        std::vector<IslandCase> list;  // owned: a list member would dangle once the table is built
        int state;
    };
    // The states are ranked, not counted. Islands 1 and 5 both idle give 1, but with island 1 at
    // sea and 5 idle it is 2. A finished cruise gives 3 even when an idle island comes before it
    // in the list.
    const std::vector<Case> cases{
        {"island 1 and island 5 idle", {{1, true, 0, 0}, {5, true, 0, 0}}, 1},
        {"island 5 idle alone", {{1, true, 2, 0}, {5, true, 0, 0}}, 2},
        {"a finished cruise after an idle island", {{1, true, 0, 0}, {3, true, 1, 7200}}, 3},
        {"islands not held count for nothing", {{1, false, 0, 0}, {2, false, 1, 7200}}, 0},
    };
    for (const auto& c : cases) {
        islands(c.list);
        EXPECT_EQ(cruise().GetActiveStateByIslandData(), c.state) << c.what;
    }
    // A reply listing islands 2 and 4 leaves the others without state.
    islands({{2, true, 0, 0}, {4, true, 0, 0}});
    // Island 1 was in the reply just before this one, so its missing data shows that a new reply
    // replaces the old list instead of merging with it.
    EXPECT_FALSE(cruise().islandsData->at(1).serverData);
    EXPECT_FALSE(cruise().islandsData->at(5).serverData);
}

TEST_F(OceanCruise, TheTickRaisesTheDotWhenACruiseEndsAndThenRests) {
    // One second of the hour is left. Two seconds later 3601 have passed, and the tick notices
    // from the stored start time and the clock, without a new reply.
    islands({{1, true, 1, 3599}});
    cruise().tick();
    EXPECT_FALSE(cruise().ifShowRedPot);
    EXPECT_FALSE(cruise().ifResultCertain);
    w.clockAt(kNow + 2);
    cruise().tick();
    EXPECT_TRUE(cruise().ifShowRedPot);
    EXPECT_TRUE(cruise().ifResultCertain);
    EXPECT_TRUE(ports::homeEntryDot("pveDot")) << "the home port's PvE dot";
}

TEST_F(OceanCruise, TheCruiseHoursOnlyRiseAndOpenAchievementsRaiseTheMark) {
    // The rows have ids 1, 2 and 4 and need 10, 50 and 1 hours. The walk stops at the missing id
    // 3, so row 4 must not raise the mark although 20 hours would satisfy it.
    w.table("oceanCruiseAchievement.txt", tableRow(7, {{1, "1"}, {4, "10"}}) + tableRow(7, {{1, "2"}, {4, "50"}}) +
                                              tableRow(7, {{1, "4"}, {4, "1"}}));
    auto reply = [&](int hours, std::vector<int> claimed) {
        msg::DseOceanCruiseAchievementData pkg;
        pkg.mutable_achievementdata()->set_totalcruisetime(hours);
        for (int id : claimed) pkg.mutable_achievementdata()->add_achievement(id);
        cruise().DealData(pkg, 2);
    };
    reply(20, {1});
    EXPECT_EQ(cruise().totalCruiseHour, 20);
    EXPECT_FALSE(cruise().ifCanGetAchieveReward) << "row 4 is past the gap and not visited";
    // A lower total does not replace the 20 hours held, but the claimed list is taken over: row 1
    // is now unclaimed and its 10 hours are reached, so the mark rises.
    reply(12, {});
    EXPECT_EQ(cruise().totalCruiseHour, 20);
    EXPECT_TRUE(cruise().ifCanGetAchieveReward);
    // A reply without its achievement part is a different case from a lower total: it sets the
    // hours back to 0.
    cruise().DealData(msg::DseOceanCruiseAchievementData(), 2);
    EXPECT_EQ(cruise().totalCruiseHour, 0);
}

TEST_F(OceanCruise, CollectingClearsTheCachedRewardsOfOneIslandOrOfAll) {
    for (int id : {2, 3}) {
        msg::DseOceanCruiseRefreshReward r;
        r.mutable_rewards()->set_portid(id);
        r.mutable_rewards()->mutable_droplist()->add_droplist()->set_count(1);
        cruise().DealData(r, 3);
    }
    EXPECT_EQ(cruise().islandsReward.size(), 2u);
    // The collect reply names no island, so the request has to come first: the system remembers
    // from it whether to drop one island's cached reward or the whole cache.
    cruise().RequestGetIslandReward(3);
    cruise().DealData(msg::DseOceanCruiseGetReward(), 4);
    EXPECT_EQ(cruise().islandsReward.count(3), 0u);
    EXPECT_EQ(cruise().islandsReward.count(2), 1u);
    cruise().RequestGetAllIslandReward();
    cruise().DealData(msg::DseOceanCruiseGetReward(), 4);
    EXPECT_TRUE(cruise().islandsReward.empty());
}

TEST_F(OceanCruise, RefusalsBetweenThirtyAndFiftyFourShowTheirText) {
    // The codes sit on both sides of each bound: 30 and 54 add one toast, 29 and 55 add none.
    // Toasts pile up over the rounds, so the count is taken anew before each reply.
    for (int code : {29, 30, 54, 55}) {
        const auto before = w.toasts().size();
        msg::DseOceanCruisePort pkg;
        pkg.set_ret(code);
        cruise().DealData(pkg, 1);
        EXPECT_EQ(w.toasts().size(), before + (code >= 30 && code <= 54 ? 1 : 0)) << code;
    }
    // The refusals the local world gives a cruise order say why.
    const std::pair<int, const char*> reasons[] = {
        {35, "That cruise does not sail for so many hours."},
        {36, "Your VIP level is too low for that cruise."},
        {37, "Not enough gold or gems for the cruise."},
        {38, "That ship, captain or item cannot sail: it is not held or already at sea."},
    };
    for (const auto& [code, text] : reasons) {
        msg::DseOceanCruisePort pkg;
        pkg.set_ret(code);
        cruise().DealData(pkg, 1);
        ASSERT_FALSE(w.toasts().empty());
        EXPECT_EQ(w.toasts().back(), text) << code;
    }
    // A refused reward query leaves its island screen for the next reply.
    cruise().RequestIslandRewardData(2);
    msg::DseOceanCruiseRefreshReward refused;
    refused.set_ret(31);
    cruise().DealData(refused, 3);
    EXPECT_FALSE(OceanIslandPanel::isOpen());
    msg::DseOceanCruiseRefreshReward ok;
    ok.mutable_rewards()->set_portid(2);
    cruise().DealData(ok, 3);
    EXPECT_TRUE(OceanIslandPanel::isOpen());
}

TEST_F(OceanCruise, TheOneKeyPlanComesBackOnlyForWhatThePlayerStillHas) {
    // The store has to be registered before a plan is saved, and the player's uid set as well,
    // since it is part of the storage key.
    w.modules->add<platform::KeyValueStore>(w.tmp.path() / "store.json");
    IODefines::instance().uid = "30001";
    islands({{1, true, 0, 0}, {5, true, 0, 0}, {2, true, 3, 0}});
    cruise().setOnekeySendData(1, 2, 4, 101, 0);
    cruise().setOnekeySendData(5, 1, 8, 7, 0);
    EXPECT_EQ(OceanCruiseSystem::planKey(1, "_ITEM"), "OCEANCRUISE_ONEKEYSEND_30001_ISLAND_1_ITEM");
    // No ship 101 and no item 7 in the bag: both entries come back empty;
    // island 2 is cruising and has no entry.
    const auto plan = cruise().GetOnekeySendData();
    // An entry that no longer applies keeps its island number with the other four values at zero.
    // It is not dropped, so both idle islands are still listed.
    EXPECT_EQ(plan, (std::vector<OceanCruiseSystem::Plan>{{1, 0, 0, 0, 0}, {5, 0, 0, 0, 0}}));
}

TEST_F(OceanCruise, TheIslandDataOpensTheScreenWhenAsked) {
    w.level(10);
    OceanCruiseSystem::instance().enter();
    EXPECT_TRUE(w.sent().empty());
    w.level(11);
    OceanCruiseSystem::instance().enter();
    EXPECT_EQ(w.sent(), std::vector<std::string>{"DceOceanCruisePortData"});
    // Entering only sends the request; the screen opens when the island data arrives. That reply
    // also clears the flag, so a later refresh does not count as a request to open.
    islands({{1, true, 0, 0}});
    EXPECT_TRUE(OceanCruisePanel::isOpen());
    EXPECT_FALSE(cruise().ifOpenPanel);
}

}  // namespace
}  // namespace kh::test
