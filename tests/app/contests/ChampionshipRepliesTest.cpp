// The championship's replies through the production reply table: the state
// reply's screens and phases, the match and its duel chain, the knockout
// bracket and its champion, records, the hall of fame and the operations.

#include <cstdlib>
#include <ctime>

#include "ChampionshipTestWorld.h"
#include "ContestTestClock.h"
#include "ScopedTimeZone.h"
#include "app/base/ScreenPaths.h"
#include "app/contests/screens/AllServerZBScreens.h"

namespace kh::test {
namespace {

using Z = AllServerZBSystem;

// The shipped calendar: sign-up on the 15th until 20:00, group stage on the
// 16th from 12:00 in rounds of ten minutes, knockout from the 17th 20:00.
struct ZbWorld : ChampionshipTestWorld {
    // Makes local time equal UTC, so the utcAt instants in the tests match the calendar's
    // wall-clock hours. As a member it is set up before the constructor's body, and so before the
    // first tick computes a phase.
    ScopedTimeZone tz{"UTC0"};
    // The default lies five days before the contest's first day, so a plain ZbWorld starts in the
    // waiting phase.
    explicit ZbWorld(long long now = utcAt(2027, 3, 10, 12)) { at(now); }
    // Sets the clock and ticks once, however far the clock moved. Phases skipped by a jump are not
    // visited, so a test of a particular change must first stop in the phase before it.
    void at(long long t) {
        clockAt(t);
        zb().tick();
    }
};

// Builds the bracket part of a state reply with the given number of rounds, from 16 pairs in round
// 1 down to one in round 5. The region tells the round and place: round 2 runs from 201 to 216.
// Earlier rounds are finished and won by the attacker; lastDone and lastResult shape the last one
// only. With 0 rounds just the server list remains.
std::string zbBracketText(int rounds, bool lastDone = true, int lastResult = 1) {
    std::string s = "final { ";
    int servers = 32, vsid = 10001;
    for (int r = 1; r <= rounds; ++r) {
        s += "round_list { ";
        for (int j = 0; j < servers / 2; ++j) {
            const bool done = r < rounds || lastDone;
            // The match ids run on across rounds from 10001: round 1 takes 16, round 2 takes 8,
            // then 4 and 2, so the final is 10031.
            s += "group_vs { attack_region: " + std::to_string(100 * r + 2 * j + 1) + " defend_region: " +
                 std::to_string(100 * r + 2 * j + 2) + " isdone: " + (done ? "true" : "false") +
                 " result: " + std::to_string(r == rounds ? lastResult : 1) + " vsid: " + std::to_string(vsid++) + " } ";
        }
        s += "} ";
        servers /= 2;
    }
    // Five players for region 7, more than the three the system keeps, so that the cut can be
    // checked.
    s += "region_list { region: 7 power: 500 player_list { uid: \"1\" name: \"a\" } player_list { uid: \"2\" name: \"b\" } "
         "player_list { uid: \"3\" name: \"c\" } player_list { uid: \"4\" name: \"d\" } player_list { uid: \"5\" name: \"e\" } } }";
    return s;
}

TEST(ChampionshipReplies, TheStateReplyWithoutAContestOpensTheTopFourWithTheLastBracket) {
    ZbWorld w;
    ASSERT_EQ(w.zb().step, Z::STEP_WAITING);
    // The request puts up the waiting frame and the reply must take it down again.
    w.zb().requestNormalData();
    EXPECT_TRUE(w.framed());
    w.deliver<msg::DseGroupArenaData>("type: 1 res: 0 step: 0 region: 7 self_join_final: true " + zbBracketText(5));
    EXPECT_FALSE(w.framed());
    EXPECT_TRUE(AllServerZBTopFourPanel::isOpen());
    EXPECT_FALSE(AllServerZBIntroPanel::isOpen());
    // Five rounds came in and the finished final adds the champion's as the sixth.
    EXPECT_EQ(w.zb().battleCount, 6);
    ASSERT_TRUE(w.zb().championRegion.has_value());
    // The final pairs 501 with 502 and its result 1 lets the attacker, 501, win.
    EXPECT_EQ(*w.zb().championRegion, 501);
    EXPECT_EQ(*w.zb().championVsid, 10031);
    EXPECT_TRUE(w.zb().ifInFinal);
    EXPECT_EQ(w.zb().playoffMemberList.at(7).playerList.size(), 3u);
}

// From a finished last round the winners are paired into one more round. An unfinished last round,
// or no round at all, leaves the bracket as it came.
TEST(ChampionshipReplies, TheBracketDerivesTheNextRoundOnlyWhenTheLastIsComplete) {
    struct Case {
        int rounds;
        bool lastDone;
        int lastResult;
        // Counts the derived round as well: two finished rounds give 3, while five with an
        // unfinished final stay at 5.
        int wantCount;
        std::vector<int> wantNext;  // the derived round's servers in bracket order
    } cases[] = {
        {2, true, 1, 3, {201, 203, 205, 207, 209, 211, 213, 215}},
        {2, true, 0, 3, {202, 204, 206, 208, 210, 212, 214, 216}},  // result 0: the defender goes on
        {2, true, 4, 3, {202, 204, 206, 208, 210, 212, 214, 216}},
        {5, false, 0, 5, {}},
        {0, true, 1, 0, {}},
    };
    for (const auto& c : cases) {
        ZbWorld w;
        w.deliver<msg::DseGroupArenaData>("type: 1 res: 0 step: 0 region: 7 " + zbBracketText(c.rounds, c.lastDone, c.lastResult));
        EXPECT_EQ(w.zb().battleCount, c.wantCount) << c.rounds;
        // An empty list marks the cases without a derived round; there the stored rounds equal the
        // delivered ones and no champion is set.
        if (c.wantNext.empty()) {
            EXPECT_EQ(static_cast<int>(w.zb().rivalMemberList.size()), c.rounds);
            EXPECT_FALSE(w.zb().championRegion.has_value());
            continue;
        }
        const auto& next = w.zb().rivalMemberList.back();
        EXPECT_EQ(next.regionList, c.wantNext) << c.lastResult;
        // A derived pair has not been fought and carries match id 0, the id for which
        // requestBattleReview sends nothing.
        EXPECT_EQ(next.rivalList.front().vsid, 0);
        // The winners meet in bracket order, so with attackers winning 201 faces 203.
        EXPECT_EQ(next.rivalIndex.at(c.wantNext[0]), c.wantNext[1]);
        // Pairs count from 1: the fourth server, 207 in the first case, stands in the second pair.
        EXPECT_EQ(next.battleIndex.at(c.wantNext[3]), 2);
    }
}

// The bracket offers the final's replay only once the final is fought, the
// cheer only with a server to cheer for and its arrows only with another to
// step to: a control that could do nothing is not shown.
TEST(ChampionshipReplies, TheBracketShowsOnlyTheControlsThatHaveSomethingToDo) {
    struct Case {
        const char* bracket;  // the state reply's bracket, if any
        // Here -1 leaves the bracket out altogether, while 0 still sends the list with region 7.
        // That one server is enough for the cheer but gives the arrows nowhere to go.
        int rounds;
        bool champion, cheer, arrows;
    } cases[] = {
        {"none", -1, false, false, false},
        {"servers only", 0, false, true, false},
        {"two rounds", 2, false, true, true},
        {"final fought", 5, true, true, true},
    };
    for (const auto& c : cases) {
        ZbWorld w;
        w.deliver<msg::DseGroupArenaData>("type: 1 res: 0 step: 0 region: 7 " + (c.rounds < 0 ? std::string() : zbBracketText(c.rounds)));
        auto p = AllServerZBPlayoffPanel::open();
        ASSERT_TRUE(p) << c.bracket;
        // The frame runs before the checks, so they see the panel as it is drawn.
        w.frame();
        const auto* root = p->layout.get();
        for (const char* name : {"btn_champion", "btn_champion_name"})
            EXPECT_EQ(screenpath::shown(root, name), c.champion) << c.bracket << ": " << name;
        for (const char* name : {"btn_cheer", "btn_cheer_name"})
            EXPECT_EQ(screenpath::shown(root, name), c.cheer) << c.bracket << ": " << name;
        for (const char* name : {"btn_server_prev", "btn_server_next"})
            EXPECT_EQ(screenpath::shown(root, name), c.arrows) << c.bracket << ": " << name;
        AllServerZBPlayoffPanel::close();
    }
}

TEST(ChampionshipReplies, RefusalsToastTheirCodeAndNoGroupBlocksTheGroupStage) {
    struct Case {
        std::string reply;
        std::string toastKey;  // empty: no toast
    } cases[] = {
        {"type: 1 res: 13", "panel_allserver_zb_res_13"},
        {"type: 1 res: 14", ""},
        {"type: 3 res: 2", "panel_allserver_zb_res_2"},
    };
    for (const auto& c : cases) {
        ZbWorld w;
        // Toasts are counted from here, since the check is that this reply adds exactly one or
        // none.
        const auto before = w.toasts().size();
        w.deliver<msg::DseGroupArenaData>(c.reply);
        EXPECT_FALSE(w.framed());
        if (c.toastKey.empty()) EXPECT_EQ(w.toasts().size(), before) << c.reply;
        else {
            ASSERT_EQ(w.toasts().size(), before + 1) << c.reply;
            EXPECT_EQ(w.toasts().back(), w.text(c.toastKey));
        }
        EXPECT_FALSE(AllServerZBBattlePanel::isOpen());
    }
    ZbWorld w;
    w.deliver<msg::DseGroupArenaData>("type: 1 res: 4");
    // Code 4 is more than a refusal: it marks the server as having no group and opens the intro
    // screen.
    EXPECT_TRUE(w.zb().withoutGroup);
    EXPECT_TRUE(AllServerZBIntroPanel::isOpen());
    // With the screens in use, the start of a round asks nothing while the server has no group.
    w.clearSent();
    // Stopping a minute before noon first makes the next tick a real change into the preparation
    // phase, the moment at which a request would otherwise go out.
    w.at(utcAt(2027, 3, 16, 11, 59));
    w.at(utcAt(2027, 3, 16, 12, 0));
    EXPECT_EQ(w.zb().step, Z::STEP_PRE_READY);
    EXPECT_EQ(w.sentCount("DceGroupArenaData"), 0);
}

// An unfinished reply: audition, group_vs and battleinfo are still open, and zbDuels must be
// appended to close them. The player's server 7 defends against 12 and the attacker wins, so tests
// can tell the reply's view from the player's. Each ship starts with 100 hit points, which makes
// the later values percentages.
const char* const kMatch =
    "type: 1 res: 0 step: 3 auditionState: 1 region: 7 audition { round: 1 "
    "region_list { region: 7 power: 900 player_list { uid: \"a1\" name: \"A1\" } player_list { uid: \"a2\" name: \"A2\" } } "
    "region_list { region: 12 power: 800 player_list { uid: \"d1\" name: \"D1\" } } "
    "group_vs { attack_region: 12 defend_region: 7 result: 1 vsid: 55 battleinfo { "
    "init_attacker_list { uid: \"d1\" shiplist { id: \"x\" shipid: 5 nowhp: 100 } shiplist { id: \"y\" shipid: 6 nowhp: 100 } } "
    "init_defender_list { uid: \"a1\" shiplist { id: \"p\" shipid: 7 nowhp: 100 } } "
    "init_defender_list { uid: \"a2\" shiplist { id: \"q\" shipid: 8 nowhp: 100 } } ";

// The duels that complete kMatch: first wins of d1 over a1, then wins of a2 over d1. They give
// only ship ids and hit points left; the ship types have to come from the starting line-ups in
// kMatch. The values 76 and 75 lie on either side of a quarter's edge. The closing braces are
// added even when both counts are 0.
std::string zbDuels(int attackerWins, int thenDefenderWins) {
    std::string s;
    for (int i = 0; i < attackerWins; ++i)
        s += "rounds { win: 1 attacker { uid: \"d1\" shiplist { id: \"x\" nowhp: 76 } shiplist { id: \"y\" nowhp: 0 } } "
             "defender { uid: \"a1\" } } ";
    for (int i = 0; i < thenDefenderWins; ++i) s += "rounds { win: 2 attacker { uid: \"d1\" } defender { uid: \"a2\" shiplist { id: \"q\" nowhp: 75 } } } ";
    return s + "} } }";
}

TEST(ChampionshipReplies, TheMatchIsSeenFromThePlayersServerWithItsDuelChain) {
    ZbWorld w(utcAt(2027, 3, 16, 12, 6));  // the battle part of round 1
    w.deliver<msg::DseGroupArenaData>(std::string(kMatch) + zbDuels(8, 1));
    auto& z = w.zb();
    // Region 7 stands in defend_region, so the enemy's data must come from the attacking side.
    EXPECT_FALSE(*z.ifSelfAttack);
    EXPECT_FALSE(*z.waitingData->enemyData.ifEmpty);
    EXPECT_EQ(*z.waitingData->enemyData.region, 12);
    // Player places count from 1 in the order of the server's player_list.
    EXPECT_EQ(z.waitingData->selfData.playerUidList.at("a2"), 2);
    // The reply's result 1 means the attacker won; seen from the defending server it is stored as
    // 2.
    EXPECT_EQ(*z.nowBattleResult, 2);  // the attacker won against the player's server
    EXPECT_EQ(*z.winnerRegion, 12);
    EXPECT_EQ(z.currentVsid, 55);
    EXPECT_EQ(z.step, Z::STEP_PRE_BATTLE);
    ASSERT_EQ(z.current.battleList.size(), 9u);
    // Eight wins in a row by d1 count 1 to 6 and then start again at 1, and the ninth duel is the
    // first win of a2. The restart at the seventh duel also marks the winner as new, although it
    // is the same player.
    const std::vector<int> streaks = {1, 2, 3, 4, 5, 6, 1, 2, 1};
    for (std::size_t i = 0; i < streaks.size(); ++i) EXPECT_EQ(z.current.battleList[i].winStreak, streaks[i]) << i;
    EXPECT_TRUE(z.current.battleList[6].ifWinnerNew);
    EXPECT_FALSE(z.current.battleList[7].ifWinnerNew);
    const auto& first = z.current.battleList[0];
    // 76 of 100 hit points round up to four quarters.
    EXPECT_EQ(first.winnerShips[0].leftPer, 4);
    // The duel itself names only ship x; type 5 was looked up in the attacker's starting line-up.
    EXPECT_EQ(first.winnerShips[0].shipid, 5);
    EXPECT_EQ(first.winnerShips[1].leftPer, 0);
    // d1 brought two ships, and the third slot is filled in as empty instead of being left out.
    EXPECT_FALSE(first.winnerShips[2].ifHaveShip);
    // Taken over the whole line-up: 76 + 0 left of 100 + 100 at the start is 0.38, so the sunk
    // ship counts too.
    EXPECT_DOUBLE_EQ(first.winnerLeftHP, 0.38);
    EXPECT_EQ(z.current.battleList[8].winnerIndex, 2);
    // 75 of 100 is exactly three quarters and is not rounded up to four.
    EXPECT_EQ(z.current.battleList[8].winnerShips[0].leftPer, 3);
    // The duels arrived while the main screen was closed and not wanted: nothing opens.
    EXPECT_FALSE(AllServerZBBattlePanel::isOpen());
}

TEST(ChampionshipReplies, AByeAndARoundStillBeingComputed) {
    ZbWorld w(utcAt(2027, 3, 16, 12, 2));
    w.deliver<msg::DseGroupArenaData>(
        "type: 1 res: 0 step: 3 auditionState: 1 region: 7 audition { round: 1 group_vs { attack_region: 7 defend_region: 0 } }");
    // A defend_region of 0 is a bye: the match exists, but its enemy side is marked empty.
    EXPECT_TRUE(*w.zb().waitingData->enemyData.ifEmpty);
    EXPECT_TRUE(*w.zb().ifSelfAttack);
    EXPECT_EQ(w.zb().step, Z::STEP_PRE_READY);
    // Set by hand as if a request were on its way; the reply below must clear it, or the next poll
    // would be held back.
    w.zb().ifHaveSendBattleRequest = true;
    w.deliver<msg::DseGroupArenaData>("type: 1 res: 0 step: 3 auditionState: 2 region: 7");
    // auditionState 2 overrides the clock, which at 12:02 would still say preparation.
    EXPECT_EQ(w.zb().step, Z::STEP_PRE_CALC);
    EXPECT_FALSE(w.zb().ifHaveSendBattleRequest);
}

TEST(ChampionshipReplies, ThePhaseClockAsksOnlyWhileTheScreensAreInUse) {
    ZbWorld w(utcAt(2027, 3, 16, 11, 59));
    w.clearSent();
    w.at(utcAt(2027, 3, 16, 12, 0));
    EXPECT_EQ(w.zb().step, Z::STEP_PRE_READY);
    // The phase moved on, but with ifActive unset no request goes out.
    EXPECT_EQ(w.sentCount("DceGroupArenaData"), 0);
    w.zb().ifActive = true;
    // Five seconds before the round ends lies in its last ten seconds, which count as waiting.
    w.at(utcAt(2027, 3, 16, 12, 9, 55));
    EXPECT_EQ(w.zb().step, Z::STEP_PRE_WAITING);
    w.at(utcAt(2027, 3, 16, 12, 10));
    EXPECT_EQ(w.zb().step, Z::STEP_PRE_READY);
    // The count covers every step since clearSent, so the change to waiting sent nothing and the
    // single request belongs to the start of round 2.
    EXPECT_EQ(w.sentCount("DceGroupArenaData"), 1);
    EXPECT_EQ(w.last<msg::DceGroupArenaData>().type(), 1);
}

// The per-second hook runs from the client's start, before the login reply
// sets the server's clock: the calendar is the month the clock then shows.
TEST(ChampionshipReplies, TheCalendarWaitsForTheServersClock) {
    // With the clock at 0 the first tick sees a date in 1970. The jump to 2027 must then give a
    // phase of that month's contest, so a calendar made on the first tick may not be kept.
    ZbWorld w(0);
    EXPECT_EQ(w.zb().step, Z::STEP_WAITING);
    w.at(utcAt(2027, 3, 16, 12, 0));
    EXPECT_EQ(w.zb().step, Z::STEP_PRE_READY);
}

TEST(ChampionshipReplies, RecordsComeInTwoRepliesAndAreSortedByMatch) {
    ZbWorld w;
    w.deliver<msg::DseGroupArenaData>("type: 2 res: 0 region: 7 battle_list { group_vs { attack_region: 7 defend_region: 9 vsid: 10001 result: 1 } }");
    EXPECT_TRUE(w.zb().historyData.empty());  // nothing was asked
    // Opens the way for two replies. The first, with the knockout matches, is only stored; the
    // second, with the group matches, completes the set and opens the record screen.
    w.zb().requestHistoryData();
    w.deliver<msg::DseGroupArenaData>(
        "type: 2 res: 0 region: 7 battle_list { group_vs { attack_region: 7 defend_region: 9 vsid: 10001 result: 1 } "
        "group_vs { attack_region: 3 defend_region: 7 vsid: 10020 result: 2 } }");
    EXPECT_FALSE(AllServerZBRecordPanel::isOpen());
    w.deliver<msg::DseGroupArenaData>(
        "type: 2 res: 0 region: 7 battle_list { group_vs { attack_region: 7 defend_region: 12 vsid: 71 result: 2 } "
        "group_vs { attack_region: 13 defend_region: 7 vsid: 12 result: 4 } group_vs { attack_region: 7 defend_region: 14 vsid: 40 result: 9 } }");
    EXPECT_TRUE(AllServerZBRecordPanel::isOpen());
    const auto& h = w.zb().historyData;
    ASSERT_EQ(h.size(), 5u);
    // Ascending match ids across both replies, so the group matches, which came last, stand first.
    const std::vector<int> ids = {12, 40, 71, 10001, 10020};
    for (std::size_t i = 0; i < ids.size(); ++i) EXPECT_EQ(h[i].vsid, ids[i]);
    // The round comes from the place in the reply and not from the match id: match 12 was listed
    // second, so it is round 2 although its id is below that of round 1's match 71.
    EXPECT_EQ(h[0].title, "Group round 2");
    // Result 4 stays 4 even though the player's server defended; match 10020 below shows 2 turning
    // into 1.
    EXPECT_EQ(*h[0].result, 4);
    // The reply's 9 is no known result, and the entry is kept without one.
    EXPECT_FALSE(h[1].result.has_value());
    EXPECT_EQ(h[2].title, "Group round 1");
    EXPECT_EQ(*h[2].result, 2);
    EXPECT_EQ(h[3].title, w.text("panel_allserver_zb_60"));
    EXPECT_EQ(h[4].title, w.text("panel_allserver_zb_61"));
    EXPECT_EQ(*h[4].result, 1);  // the player's server defended and the defender won
    EXPECT_EQ(*h[4].enemyRegion, 3);
}

TEST(ChampionshipReplies, TheHallOfFameAnswersOnlyWhatWasAsked) {
    ZbWorld w;
    // Nothing has asked for the hall of fame yet, so this reply must leave its screen closed.
    w.deliver<msg::DseGroupArenaData>("type: 4 res: 0 honor_list { region: 3 power: 9 player_list { uid: \"u\" name: \"N\" } }");
    EXPECT_FALSE(AllServerZBRongyaoPanel::isOpen());
    w.zb().requestFameHall();
    w.deliver<msg::DseGroupArenaData>(
        "type: 4 res: 0 honor_list { region: 3 power: 9 player_list { uid: \"u\" name: \"N\" } } honor_list { region: 5 }");
    EXPECT_TRUE(AllServerZBRongyaoPanel::isOpen());
    ASSERT_EQ(w.zb().hallFameServerList.size(), 2u);
    // A server is shown under the name of the first player in its list; the second server sent no
    // players and so has no name.
    EXPECT_EQ(*w.zb().hallFameServerList[0].name, "N");
    EXPECT_FALSE(w.zb().hallFameServerList[1].name.has_value());
    // Places in the hall count from 1.
    EXPECT_EQ(w.zb().hallFameServerList[1].index, 2);
    w.zb().requestFameHallMember(3);
    EXPECT_EQ(w.last<msg::DceGroupArenaData>().honor_index(), 3);
    // The answer to a member request has the same type as the server list; what was asked last
    // decides how it is read. Only the first honor_list gives members, so player z of the second
    // is not among them.
    w.deliver<msg::DseGroupArenaData>(
        "type: 4 res: 0 honor_list { region: 3 player_list { uid: \"u1\" name: \"M1\" level: 30 } player_list { uid: \"u2\" } } honor_list { region: 5 player_list { uid: \"z\" } }");
    EXPECT_TRUE(AllServerZBRongyaoMemberPanel::isOpen());
    ASSERT_EQ(w.zb().hallFamePlayerList.size(), 2u);
    EXPECT_EQ(w.zb().hallFamePlayerList[0].level, 30);
    // The note of what was asked is cleared by the answer, so a further reply would count as not
    // asked for.
    EXPECT_FALSE(w.zb().ifRequestServerList.has_value());
}

TEST(ChampionshipReplies, AReplayOpensTheBattleScreenAndAMatchNotFoughtSendsNothing) {
    ZbWorld w;
    w.clearSent();
    // Id 0 stands for a match without a fight, such as a pair of a derived round.
    w.zb().requestBattleReview(0);
    EXPECT_EQ(w.sentCount("DceGroupArenaData"), 0);
    w.zb().requestBattleReview(10031);
    EXPECT_EQ(w.last<msg::DceGroupArenaData>().vsid(), 10031);
    // Puts a live match with one duel in place first, so the test can see whether the replay
    // overwrites it.
    w.deliver<msg::DseGroupArenaData>(std::string(kMatch) + zbDuels(1, 0));
    const int before = w.zb().current.battleList.empty() ? 0 : 1;
    w.deliver<msg::DseGroupArenaData>("type: 3 res: 0 audition { group_vs { attack_region: 3 defend_region: 4 result: 2 vsid: 10031 } }");
    EXPECT_TRUE(w.zb().ifPlayRecord);
    // Result 2 gives the win to the defender, region 4. It goes into a field of its own, apart
    // from the live match's winnerRegion.
    EXPECT_EQ(*w.zb().winnerRegionForVideo, 4);
    EXPECT_EQ(w.zb().currentVsid, 10031);
    EXPECT_EQ(static_cast<int>(w.zb().current.battleList.size()), before);  // the live match is kept
    ASSERT_TRUE(AllServerZBBattlePanel::isOpen());
    AllServerZBBattlePanel::close();
    // Closing the battle screen is what ends the replay mode.
    EXPECT_FALSE(w.zb().ifPlayRecord);
}

TEST(ChampionshipReplies, TheOperationsAndTheContestCounter) {
    ZbWorld w(utcAt(2027, 3, 15, 10));  // sign-up
    w.deliver<msg::DseGroupArenaData>("type: 1 res: 0 step: 2 version: 5");
    // The contest counter is the reply's version plus one.
    EXPECT_EQ(w.zb().currentVersion, 6);
    EXPECT_TRUE(AllServerZBIntroPanel::isOpen());
    w.at(utcAt(2027, 3, 15, 21));
    w.deliver<msg::DseGroupArenaData>("type: 1 res: 0 step: 2 version: 5");
    // After sign-up has closed the same version gives 6 again: the counter is worked out from the
    // reply, not added to at each one.
    EXPECT_EQ(w.zb().currentVersion, 6);
    const auto before = w.toasts().size();
    w.deliver<msg::DseGroupArenaOpt>("type: 2 res: 0 encourage_server: 21");
    EXPECT_EQ(*w.zb().honorServerId, 21);
    w.deliver<msg::DseGroupArenaOpt>("type: 2 res: 7 encourage_server: 22");
    // A refused cheer names server 22, but the recorded choice stays at 21.
    EXPECT_EQ(*w.zb().honorServerId, 21);
    w.deliver<msg::DseGroupArenaOpt>("type: 1 res: 0");
    // Each of the three replies toasts once, in order: the cheer accepted, the refusal by its
    // code, and the accepted operation of type 1.
    ASSERT_EQ(w.toasts().size(), before + 3);
    EXPECT_EQ(w.toasts()[before], w.text("panel_allserver_zb_68"));
    EXPECT_EQ(w.toasts()[before + 1], w.text("panel_allserver_zb_res_7"));
    EXPECT_EQ(w.toasts()[before + 2], w.text("panel_allserver_zb_42"));
    EXPECT_FALSE(w.framed());
}

// The bracket's cheer goes to the server the player picks among the
// bracket's: it starts on his own server when that plays (else on the first),
// the arrows step round the 32, and the recorded cheer shows.
TEST(ChampionshipReplies, TheBracketCheersForTheServerThePlayerPicks) {
    struct Case {
        int ownRegion;
        const char* firstShown;
        int presses;  // + next, - previous
        const char* picked;
        int sent;
    } cases[] = {
        {103, "Server 103", 0, "Server 103", 103},   // his own server plays
        {7, "Server 101", 1, "Server 102", 102},     // his own does not: the first
        {7, "Server 101", -2, "Server 131", 131},    // round the end backwards
    };
    for (const auto& c : cases) {
        ZbWorld w;
        // One unfinished round keeps the bracket at servers 101 to 132, since no next round is
        // derived from it.
        w.deliver<msg::DseGroupArenaData>("type: 1 res: 0 step: 0 region: " + std::to_string(c.ownRegion) + " " + zbBracketText(1, false));
        auto p = AllServerZBPlayoffPanel::open();
        ASSERT_TRUE(p);
        w.frame();
        EXPECT_EQ(w.labelOf(*p, "txt_server"), c.firstShown) << c.ownRegion;
        // The sign of presses picks the arrow and its size the number of taps: -2 from server 101
        // passes 132 and ends on 131.
        for (int i = 0; i < std::abs(c.presses); ++i)
            ASSERT_TRUE(w.tap(p->layout->findPath(c.presses > 0 ? "btn_server_next" : "btn_server_prev").get()));
        EXPECT_EQ(w.labelOf(*p, "txt_server"), c.picked) << c.presses;
        w.clearSent();
        ASSERT_TRUE(w.tap(p->layout->findPath("btn_cheer").get()));
        // The whole list is compared, so the cheer must send exactly one message and nothing
        // beside it.
        ASSERT_EQ(w.sent(), std::vector<std::string>{"DceGroupArenaOpt"});
        EXPECT_EQ(w.last<msg::DceGroupArenaOpt>().type(), 2);
        EXPECT_EQ(w.last<msg::DceGroupArenaOpt>().encourage_server(), c.sent);
        w.deliver<msg::DseGroupArenaOpt>("type: 2 res: 0 encourage_server: " + std::to_string(c.sent));
        EXPECT_EQ(w.labelOf(*p, "txt_cheer"), "You cheer for server " + std::to_string(c.sent));
        // The reply updates the cheer line and must not move the selection.
        EXPECT_EQ(w.labelOf(*p, "txt_server"), c.picked);
    }
}

}  // namespace
}  // namespace kh::test

namespace kh::test {
namespace {

// The acting phase changes of the group stage with the screens in use: what
// the start of a round's battle part does with the match recorded so far,
// the polls while a round is computed, and the end of the group stage.
TEST(ChampionshipPhases, TheGroupStagesActingChanges) {
    // Each row starts in the last second of the preparation and moves into the battle part. Only a
    // match against a real opponent is worth waiting for: the step goes to computing without a
    // request. With a bye or no match there are no duels to come, so the state is asked for again.
    struct Case {
        const char* name;
        const char* match;  // the state reply delivered in the preparation part, "" none
        int hour, minute, second;       // the instant the clock moves on to
        int wantStep;
        int wantRequests;
    } cases[] = {
        {"a match of this round waits for its duels", "defend_region: 12", 12, 5, 0, Z::STEP_PRE_CALC, 0},
        {"a bye asks again", "defend_region: 0", 12, 5, 0, Z::STEP_PRE_WAITING, 1},
        {"no match yet asks again", "", 12, 5, 0, Z::STEP_PRE_WAITING, 1},
    };
    for (const auto& c : cases) {
        ZbWorld w(utcAt(2027, 3, 16, 12, 4, 59));
        w.zb().ifActive = true;
        // An empty string delivers no reply at all, which leaves the system without a match for
        // this round.
        if (*c.match)
            w.deliver<msg::DseGroupArenaData>(std::string("type: 1 res: 0 step: 3 auditionState: 1 region: 7 audition { round: 1 "
                                                          "group_vs { attack_region: 7 ") + c.match + " } }");
        ASSERT_EQ(w.zb().step, Z::STEP_PRE_READY) << c.name;
        // Drops what was sent during the setup, so the count below belongs to the phase change
        // alone.
        w.clearSent();
        w.at(utcAt(2027, 3, 16, c.hour, c.minute, c.second));
        EXPECT_EQ(w.zb().step, c.wantStep) << c.name;
        EXPECT_EQ(w.sentCount("DceGroupArenaData"), c.wantRequests) << c.name;
    }
}

TEST(ChampionshipPhases, PollsEveryTenSecondsWhileARoundIsComputedAndTheGroupStagesEnd) {
    {
        ZbWorld w(utcAt(2027, 3, 16, 12, 5, 1));
        w.zb().ifActive = true;
        w.deliver<msg::DseGroupArenaData>("type: 1 res: 0 step: 3 auditionState: 2 region: 7");
        ASSERT_EQ(w.zb().step, Z::STEP_PRE_CALC);
        w.clearSent();
        // Ticks second by second for 24 seconds, long enough for two polls. The first one gets no
        // answer here, and that holds the second back.
        for (int s = 2; s <= 25; ++s) w.at(utcAt(2027, 3, 16, 12, 5, s));
        EXPECT_EQ(w.sentCount("DceGroupArenaData"), 1) << "one poll outstanding at a time";
        // The answer frees the next poll, while its state 2 keeps the phase at computing.
        w.deliver<msg::DseGroupArenaData>("type: 1 res: 0 step: 3 auditionState: 2 region: 7");
        w.clearSent();
        w.at(utcAt(2027, 3, 16, 12, 5, 30));
        EXPECT_EQ(w.sentCount("DceGroupArenaData"), 1);
        // Still computing when the group stage ends: cheering begins without a request.
        w.at(utcAt(2027, 3, 16, 19, 59, 59));
        w.clearSent();
        // Marks a request as outstanding, so the count below shows the phase change by itself.
        w.zb().ifHaveSendBattleRequest = true;
        w.at(utcAt(2027, 3, 16, 20, 0, 0));
        EXPECT_EQ(w.zb().step, Z::STEP_ENCOURAGE);
        EXPECT_EQ(w.sentCount("DceGroupArenaData"), 0);
    }
    // From waiting it asks.
    ZbWorld v(utcAt(2027, 3, 16, 19, 59, 55));
    v.zb().ifActive = true;
    // A second tick one second later, still within the round's last ten seconds, settles the
    // waiting phase before the group stage ends.
    v.at(utcAt(2027, 3, 16, 19, 59, 56));
    ASSERT_EQ(v.zb().step, Z::STEP_PRE_WAITING);
    v.clearSent();
    v.at(utcAt(2027, 3, 16, 20, 0, 0));
    EXPECT_EQ(v.zb().step, Z::STEP_ENCOURAGE);
    // The same instant as above, but coming from waiting instead of computing: here the change to
    // cheering sends one request.
    EXPECT_EQ(v.sentCount("DceGroupArenaData"), 1);
}

}  // namespace
}  // namespace kh::test
