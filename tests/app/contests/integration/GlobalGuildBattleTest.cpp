// The cross-server guild battle, switched off: its entry test refuses in
// every state, a silent refresh does not swallow the player's own request,
// only a battle the server found is replayed, the sign-up window's bounds,
// the members who may fight and the roster preselection, the scout replies'
// screens in order and the versus rows.

#include "../../client/ProductionReplies.h"  // the guild's member list comes with the services' replies
#include "EnglishText.h"
#include "../ContestTestClock.h"
#include "../CrossServerTestWorld.h"
#include "BattleFake.h"
#include "../ContestTestClock.h"
#include "../CrossServerTestWorld.h"
#include "app/contests/ContestHubCards.h"
#include "app/contests/GlobalGuildBattleSystem.h"
#include "app/contests/KFActivitySystem.h"
#include "app/contests/screens/GlobalGuildBattleRosterScreens.h"
#include "app/contests/screens/GlobalGuildBattleScreens.h"
#include "app/ports/battle/FightKind.h"

namespace kh::test {
namespace {

using G = GlobalGuildBattleSystem;

// S at 12:00 of 1 March 2027 (day 1 begins at its midnight); the sign-up on days 1 and 2,
// the final on day 7; members must have been in the guild for two days.
class GgbWorld : public CrossServerTestWorld {
public:
    GgbWorld() {
        // id, enable, version, startTime, reqLevel, guildMember, twelve unused columns,
        // joinGuildTimeLimit, three unused columns, adjustTime.
        table("globalGuildBattleBaseData.txt", "1\t1\t1\t" + std::to_string(kS) +
                                                   "\t10\t|3\t1\t1\t1\t1\t1\t1\t1\t1\t1\t1\t1\t1\t2\t1\t1\t1\t3\n");
        table("globalGuildBattleStep.txt",
              "1\ts\t|1|2\t|20|0\n2\ts\t|3\t|20|0\n3\ts\t|4\t|20|30\n4\ts\t|5\t|20|0\n5\ts\t|6\t|20|0\n6\ts\t|7\t|20|0\n");
        at(kS + 3600);
    }
    static constexpr long long kS = 1803988800 + 12 * 3600;  // 2027-03-01 12:00 UTC
    G& g() { return G::instance(); }
    msg::DseGlobalGuildBattleData data(int step, int res = 0) {
        auto d = contestMessage<msg::DseGlobalGuildBattleData>("step: " + std::to_string(step) + " res: " + std::to_string(res) +
                                                              " pos: 1 level: 20 promote { top16list { } top16list { } }");
        return d;
    }
    // The server clock at t (zone 0).
    void at(long long t) {
        now = t;
        clockAt(t);
    }
    // The guild's member list, as its reply brings it: n more members who joined at `joined`.
    void addMembers(int n, long long joined) {
        for (int i = 0; i < n; ++i) {
            auto* m = members.add_memberlist();
            m->set_uid("m" + std::to_string(i));
            m->set_power(1000 + i);
            m->set_jointime(static_cast<int>(joined));
        }
        deliver(members);
    }
    void clearMembers() {
        members.clear_memberlist();
        deliver(members);
    }
    // The main screen opened since the last look (and is closed again).
    bool mainOpened() {
        const bool open = GlobalGuildBattlePanel::isOpen();
        GlobalGuildBattlePanel::close();
        return open;
    }
    int dataAsked() { return sentCount("DceGlobalGuildBattleData"); }
    int replays() { return BattleFake::instance().fights(ports::FightKind::GlobalGuildReplay); }
    // The marked members the roster screen opened with.
    int chosen() { return GlobalGuildBattleMemberPanel::isOpen() ? GlobalGuildBattleMemberPanel::chooseCount() : -1; }
    long long now = 0;
    msg::DseGuildMemberList members;
};

TEST(GlobalGuildBattle, TheEntryRefusesAndTheListNeverShowsIt) {
    GgbWorld w;
    w.g().setAllData(w.data(1));
    EXPECT_EQ(w.g().getGlobalGuildBattleCanUse(), (std::pair<bool, std::string>{false, ""}));
    auto list = kfactivity::getOpenList();
    EXPECT_EQ(std::count(list.begin(), list.end(), kfactivity::KFA_order_index_JTZB), 0);
    w.clearSent();
    BattleFake::instance().places.clear();
    backToGlobalGuildBattle();
    EXPECT_EQ(w.dataAsked(), 0) << "the hub's and the list's openers ask nothing";
}

TEST(GlobalGuildBattle, ASilentRefreshDoesNotSwallowTheRequestThePlayerMadeAfterIt) {
    GgbWorld w;
    w.g().silentRefresh();
    w.g().openMainPanel();
    EXPECT_TRUE(w.g().JustForData);
    w.g().DealData(w.data(1));
    EXPECT_FALSE(w.mainOpened()) << "the first reply answers the silent refresh";
    EXPECT_FALSE(w.g().JustForData);
    w.g().DealData(w.data(1));
    EXPECT_TRUE(w.mainOpened()) << "the second answers the player";

    w.g().silentRefresh();
    w.clearCalls();
    BattleFake::instance().places.clear();
    w.g().DealData(w.data(1, 4));
    EXPECT_TRUE(w.toastsSinceClear().empty()) << "a refused silent refresh shows nothing";
    w.g().DealData(w.data(1, 4));
    // A code without a text of its own reads as the status request's general text.
    EXPECT_EQ(w.toastsSinceClear(), std::vector<std::string>{english("panel_globalGuildBattle_show_data_err_default")});

    // A new login forgets what the old connection left pending.
    w.g().silentRefresh();
    w.g().setJustForData(true);
    w.g().DealData(w.data(1));
    EXPECT_FALSE(w.mainOpened()) << "the new login's own silent request is answered first";
    w.g().DealData(w.data(1));
    EXPECT_TRUE(w.mainOpened()) << "and only that one: the next reply answers the player";
}

// An adjustment's answer: the accepted one lowers the adjustments left; a
// refusal keeps them and reads its text or the roster's general one.
TEST(GlobalGuildBattle, AnAdjustmentAnswerReadsItsTextAndOnlySuccessCountsIt) {
    const struct {
        int res;
        const char* key;
        int remain;
    } cases[] = {
        {0, "panel_globalGuildBattle_show_Adjust_err_0", 2},
        {6, "panel_globalGuildBattle_show_Adjust_err_default", 3},
    };
    for (const auto& c : cases) {
        GgbWorld w;
        auto d = w.data(1);
        d.set_adjustremain(3);
        w.g().setAllData(d);
        w.clearCalls();
        w.deliver<msg::DseGlobalGuildBattleAdjust>("res: " + std::to_string(c.res));
        EXPECT_EQ(w.toastsSinceClear(), std::vector<std::string>{english(c.key)}) << c.res;
        EXPECT_EQ(w.g().AllData->adjustremain(), c.remain) << c.res;
    }
}

TEST(GlobalGuildBattle, OnlyABattleTheServerFoundIsReplayed) {
    GgbWorld w;
    for (int res : {1, 2, 3}) {
        w.deliver<msg::DseGlobalGuildBattleVsBattle>("res: " + std::to_string(res));
        EXPECT_EQ(w.replays(), 0) << "res " << res;
    }
    w.deliver<msg::DseGlobalGuildBattleVsBattle>("res: 0 attackerWin: true atkTac { uid: \"a\" }");
    EXPECT_EQ(w.replays(), 1);
    EXPECT_TRUE((BattleFake::instance().rounds() > 0)) << "its rounds are played";
    ASSERT_TRUE(w.g().battleData.has_value());
    EXPECT_TRUE(w.g().battleData->attackerwin());
    EXPECT_FALSE(w.waiting());
}

TEST(GlobalGuildBattle, TheSignUpWindowAndTheMembersWhoMayFight) {
    GgbWorld w;
    const long long limit = 2 * 86400;
    w.addMembers(3, 0);  // joined long ago
    w.g().setAllData(w.data(1));
    const long long end = GgbWorld::kS - 43200 + 2 * 86400;
    const struct {
        long long at;
        bool open;
    } cases[] = {{GgbWorld::kS, false}, {GgbWorld::kS + 1, true}, {end - 1, true}, {end, false}};
    for (const auto& c : cases) {
        w.at(c.at);
        EXPECT_EQ(w.g().BaoMingCanUse(), c.open) << c.at - GgbWorld::kS;
    }
    w.clearMembers();
    w.at(GgbWorld::kS + 3600);
    w.addMembers(1, w.now - limit);
    EXPECT_EQ(w.g().setCanFightMember(), 0) << "exactly two days in the guild is not enough";
    w.at(w.now + 1);
    EXPECT_EQ(w.g().setCanFightMember(), 1);
}

TEST(GlobalGuildBattle, ANewSignUpPreselectsTheTwentyStrongestAndAnAdjustmentTheServersRoster) {
    GgbWorld w;
    w.addMembers(25, 0);
    w.g().Sign_Type = 1;
    w.g().setGuildMemberData({});
    EXPECT_EQ(w.chosen(), 20);
    EXPECT_EQ(w.g().GuildMemberData.front().data.uid(), "m24") << "strongest first";
    w.g().Sign_Type = 2;
    w.g().setGuildMemberData({});
    EXPECT_EQ(w.chosen(), 0);
    w.g().setGuildMemberData(contestMessage<msg::DseGlobalGuildBattleSeeMember>("memberlist: \"m0\" memberlist: \"gone\""));
    EXPECT_EQ(w.chosen(), 1) << "an id of no member who may fight is dropped";
}

TEST(GlobalGuildBattle, ScoutRepliesServeTheWaitingScreensInOrderAndVersusRowsAreNumbered) {
    GgbWorld w;
    auto& g = w.g();
    g.IS_MB_PANEL_OPEN = true;
    g.IS_OLD_LOOK_PANEL_OPEN = true;
    w.deliver<msg::DseScoutGuild>("res: 0 name: \"Tide\"");
    EXPECT_EQ(g.lastScoutScreen, 1);
    w.deliver<msg::DseScoutGuild>("res: 1");
    EXPECT_TRUE(g.IS_OLD_LOOK_PANEL_OPEN) << "a refusal leaves the waiting flags";
    w.deliver<msg::DseScoutGuild>("res: 0");
    EXPECT_EQ(g.lastScoutScreen, 3);

    g.LGuildData = {"Left", 2};
    g.RGuildData = {"Right", 3};
    w.deliver<msg::DseGlobalGuildBattleGuildVs>("result: 1 result: 0 result: 2");
    ASSERT_EQ(g.Guild_VS_data.size(), 3u);
    EXPECT_EQ(g.Guild_VS_data[2].rank, 3);
    EXPECT_EQ(g.Guild_VS_data[2].res, 2);
    EXPECT_EQ(g.Guild_VS_data[2].title, english("panel_globalGuildBattle_txt_57", {3LL}));
    EXPECT_EQ(g.Guild_VS_data[0].Rregion, 3);
}

}  // namespace
}  // namespace kh::test
