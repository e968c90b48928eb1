// The devserver's championship and peak-challenge rules, called as the server
// calls them on the standard world's starting state: each request answered in
// its own form, and what the player did shown by the next answer.

#include <gtest/gtest.h>

#include <google/protobuf/text_format.h>

#include "GameServer.h"
#include "Rules.h"
#include "StateKit.h"
#include "arena.pb.h"
#include "battle.pb.h"
#include "crossserver.pb.h"
#include "login.pb.h"

namespace kh::test {
namespace {

using devserver::world::Exchange;
using nlohmann::json;

// GoogleTest builds a new fixture object for each test, so every test starts from the standard
// state and nothing one test changes reaches another. Within a test the requests share that state,
// so their order matters.
class ContestRules : public ::testing::Test {
protected:
    // The parentheses matter: with braces, nlohmann::json may take the value as a one-element list
    // and wrap the state in an array.
    ContestRules() : state(devserver::standardWorld()["state"]) {}

    // Builds a request from protobuf text format; an empty text leaves every field unset. A
    // misspelt field makes the parse fail, which is reported with the text, but the test goes on
    // with whatever was parsed.
    template <class M>
    static M req(const std::string& text = "") {
        M q;
        EXPECT_TRUE(google::protobuf::TextFormat::ParseFromString(text, &q)) << text;
        return q;
    }
    // Every message a request is answered with, in order (pushes included).
    std::vector<std::shared_ptr<google::protobuf::Message>> answers(const google::protobuf::Message& q) {
        // Rules are looked up by the message's short name, without its package, such as
        // DceTeamOperation.
        const auto* rule = devserver::world::standardRules()->find(q.GetDescriptor()->name());
        EXPECT_NE(rule, nullptr) << q.GetDescriptor()->name();
        Exchange ex(q, state, "30001", 1800000000);
        // EXPECT_NE does not stop the function, so a missing rule is stepped over here and gives
        // an empty list instead of a null dereference.
        if (rule) (*rule)(ex);
        std::vector<std::shared_ptr<google::protobuf::Message>> out;
        // Copying the shared pointers keeps the messages alive after the exchange is destroyed on
        // return.
        for (auto& o : ex.out()) out.push_back(o.message);
        return out;
    }
    // Sends the request and returns a copy of the reply at the given index. Every call runs the
    // rule again with its effects on the state, so a test that needs several replies of one
    // request must call answers once. A missing reply fails the test and yields an empty R.
    template <class R>
    R answer(const google::protobuf::Message& q, std::size_t at = 0) {
        auto all = answers(q);
        R r;
        EXPECT_LT(at, all.size()) << q.GetDescriptor()->name();
        // CopyFrom demands the same message type on both sides, so R must be the type that the
        // rule really puts at this index.
        if (at < all.size()) r.CopyFrom(*all[at]);
        return r;
    }

    // Rules read and write this, and tests also set its keys directly to put the server into a
    // situation that no request here brings about.
    json state;
};

TEST_F(ContestRules, TheChampionshipAnswersByKindAndStep) {
    // No contest: the last contest's complete bracket, server 7 its champion.
    auto s = answer<msg::DseGroupArenaData>(req<msg::DceGroupArenaData>("type: 1"));
    EXPECT_EQ(s.type(), 1);
    EXPECT_EQ(s.step(), 0);
    // The count must hold before round 4, the last of the five, is indexed below, so this one is
    // an ASSERT.
    ASSERT_EQ(s.final().round_list_size(), 5);
    // The server may stand on either side of the last round's match, so both regions are tried.
    EXPECT_EQ(s.final().round_list(4).group_vs(0).attack_region() == 7 || s.final().round_list(4).group_vs(0).defend_region() == 7, true);
    // A test sets the server's step: the group stage's match, or a round still being computed.
    state["championship"]["step"] = 3;
    s = answer<msg::DseGroupArenaData>(req<msg::DceGroupArenaData>("type: 1"));
    EXPECT_EQ(s.audition().region_list_size(), 2);
    EXPECT_EQ(s.audition().group_vs().battleinfo().rounds_size(), 4);
    // The step stays 3; only the state of the group stage changes. The answer then carries that
    // state and omits the match, so a client must check has_audition first.
    state["championship"]["auditionState"] = 2;
    s = answer<msg::DseGroupArenaData>(req<msg::DceGroupArenaData>("type: 1"));
    EXPECT_EQ(s.auditionstate(), 2);
    EXPECT_FALSE(s.has_audition());
    // Records come in two replies; a replay carries the asked match; the hall of fame one champion's players by index.
    EXPECT_EQ(answers(req<msg::DceGroupArenaData>("type: 2")).size(), 2u);
    EXPECT_EQ(answer<msg::DseGroupArenaData>(req<msg::DceGroupArenaData>("type: 3 vsid: 10031")).audition().group_vs().vsid(), 10031);
    // Without an honor_index the answer lists all three champions; with one, as in the next
    // request, it holds a single entry together with its players.
    EXPECT_EQ(answer<msg::DseGroupArenaData>(req<msg::DceGroupArenaData>("type: 4")).honor_list_size(), 3);
    const auto members = answer<msg::DseGroupArenaData>(req<msg::DceGroupArenaData>("type: 4 honor_index: 2"));
    ASSERT_EQ(members.honor_list_size(), 1);
    EXPECT_EQ(members.honor_list(0).region(), 3);
    EXPECT_EQ(members.honor_list(0).player_list_size(), 5);
    // A cheer is remembered in the next bracket.
    EXPECT_EQ(answer<msg::DseGroupArenaOpt>(req<msg::DceGroupArenaOpt>("type: 2 encourage_server: 21")).encourage_server(), 21);
    // Only the step is overwritten, so the cheer stored by the request above is still there for
    // the new step's answer to show.
    state["championship"]["step"] = 4;
    EXPECT_EQ(answer<msg::DseGroupArenaData>(req<msg::DceGroupArenaData>("type: 1")).encourage_server(), 21);
}

TEST_F(ContestRules, APeakTeamIsFormedReadiedAndMatchedIntoABattle) {
    // Sends one team operation and keeps only its first reply. The operations used in these tests
    // are 1 form, 2 join, 3 remove a member, 4 leave, 5 get ready, 6 invite, 7 fetch the state, 8
    // match and 10 move a member.
    auto op = [&](const std::string& text) { return answer<msg::DseTeamOperation>(req<msg::DceTeamOperation>(text)); };
    // A leader of "0" is how the answer says that the player has no team.
    EXPECT_EQ(op("opetype: 7").leader(), "0");
    EXPECT_EQ(op("opetype: 8").result(), 1) << "no team to match";
    auto made = op("opetype: 1");
    EXPECT_EQ(made.result(), 0);
    EXPECT_EQ(made.leader(), "30001");
    EXPECT_EQ(made.memlist_size(), 3);
    EXPECT_EQ(op("opetype: 1").result(), 1) << "already in a team";
    // Result 1 means there is no team and 2 that the team is not ready, so the same request is
    // refused differently before and after forming one.
    EXPECT_EQ(op("opetype: 8").result(), 2) << "not ready";
    EXPECT_TRUE(op("opetype: 5").memlist(0).isready());
    // The match is fought at once: the reply, the commander's record with the
    // gold the win brought, then the battle in its three parts.
    const auto all = answers(req<msg::DceTeamOperation>("opetype: 8"));
    ASSERT_EQ(all.size(), 5u);
    EXPECT_NE(dynamic_cast<msg::DseUserData*>(all[1].get()), nullptr);
    std::vector<int> states;
    int duels = 0;
    for (std::size_t i = 2; i < all.size(); ++i) {
        // The cast is to a reference, so a message of another type throws and fails the test
        // instead of being skipped.
        const auto& part = dynamic_cast<msg::DseTeamBattleData&>(*all[i]);
        states.push_back(part.state());
        duels += part.battles_size();
    }
    // The parts must arrive in the order 1, 2, 3; the duels are summed over all of them because
    // the record below is compared with the total.
    EXPECT_EQ(states, (std::vector<int>{1, 2, 3}));
    EXPECT_GE(duels, 5) << "the winner of a duel fights on until one side has none left";
    EXPECT_EQ(op("opetype: 7").battle_score(), 30);
    const auto records = answer<msg::DseTeamBattleRecord>(req<msg::DceTeamBattleRecord>("type: 0"));
    EXPECT_EQ(records.records_size(), 1);
    // The state was fresh, so the match just fought is the only record, under the id t1, and it
    // must hold as many duels as the three parts brought.
    EXPECT_EQ(answer<msg::DseTeamBattleRecord>(req<msg::DceTeamBattleRecord>("type: 1 id: \"t1\"")).battles_size(), duels)
        << "the record replays the duels fought";
    EXPECT_EQ(op("opetype: 4").leader(), "0");
}

TEST_F(ContestRules, AMatchedTeamIsFoundMatchingAndTheStateFetchBringsTheAchievementPoints) {
    answer<msg::DseTeamOperation>(req<msg::DceTeamOperation>("opetype: 1"));
    answer<msg::DseTeamOperation>(req<msg::DceTeamOperation>("opetype: 5"));
    // The reply is written while the team still counts as matching, although the battle is fought
    // within the same request; the fetch below already finds it ended.
    const auto matched = answer<msg::DseTeamOperation>(req<msg::DceTeamOperation>("opetype: 8"));
    EXPECT_TRUE(matched.ismatch()) << "the reply finds the team matching";
    const auto all = answers(req<msg::DceTeamOperation>("opetype: 7"));
    ASSERT_EQ(all.size(), 2u);
    EXPECT_FALSE(dynamic_cast<msg::DseTeamOperation&>(*all[0]).ismatch()) << "the battle ended the match";
    // The points are compared with the state and not with a fixed number, so the check holds
    // whatever the battle brought.
    EXPECT_EQ(dynamic_cast<msg::DseUserTeamData&>(*all[1]).battleachive(), state["peak"]["achive"].get<int>());
}

TEST_F(ContestRules, PeakLockWorshipAndRewardTimes) {
    EXPECT_EQ(answer<msg::DseTeamLock>(req<msg::DceTeamLock>("lock: true")).result(), 1) << "no team";
    answer<msg::DseTeamOperation>(req<msg::DceTeamOperation>("opetype: 1"));
    EXPECT_EQ(answer<msg::DseTeamLock>(req<msg::DceTeamLock>("lock: true")).result(), 0);
    EXPECT_TRUE(answer<msg::DseTeamOperation>(req<msg::DceTeamOperation>("opetype: 7")).islock());
    // Worship once, for its cost: gold for the first kind, gems for the great one.
    state["player"]["cash"] = 150;
    EXPECT_EQ(answer<msg::DseTeamRankWorship>(req<msg::DceTeamRankWorship>("type: 2")).result(), 3) << "200 gems";
    EXPECT_EQ(devserver::world::playerFigure(state, "cash"), 150);
    // The gold is read just before the worship, so the test depends on the price of 100000 and not
    // on the starting amount.
    const long long gold = devserver::world::playerFigure(state, "gold");
    EXPECT_EQ(answer<msg::DseTeamRankWorship>(req<msg::DceTeamRankWorship>("type: 1")).result(), 0);
    EXPECT_EQ(devserver::world::playerFigure(state, "gold"), gold - 100000);
    // The gems are still too few here, yet the result is 1 and not 3: having worshipped already is
    // checked before the price.
    EXPECT_EQ(answer<msg::DseTeamRankWorship>(req<msg::DceTeamRankWorship>("type: 2")).result(), 1);
    EXPECT_EQ(devserver::world::playerFigure(state, "cash"), 150) << "a refusal spends nothing";
    // The n-th purchase costs the gems of the sample prices and asks for its VIP level.
    struct Case {
        int vip, cash;
        int result, rewardcount, buycount;
        long long cashAfter;
    } cases[] = {
        {1, 880, 0, 4, 1, 830}, {1, 830, 0, 5, 2, 730}, {1, 730, 3, 0, 0, 730},  // the third asks for VIP 3
        {3, 150, 2, 0, 0, 150},                                                // 200 gems
        {3, 250, 0, 6, 3, 50},   {8, 5000, 0, 7, 4, 4700}, {8, 4700, 0, 8, 5, 4200},
        {8, 4200, 4, 0, 0, 4200},  // five at most
    };
    for (const auto& c : cases) {
        state["player"]["viplevel"] = c.vip;
        state["player"]["cash"] = c.cash;
        const auto b = answer<msg::DseTeamBuyRewardCount>(req<msg::DceTeamBuyRewardCount>());
        // The gems label a failure, since no two rows start with the same amount.
        EXPECT_EQ(b.result(), c.result) << c.cash;
        EXPECT_EQ(b.rewardcount(), c.rewardcount) << c.cash;
        EXPECT_EQ(b.buycount(), c.buycount) << c.cash;
        EXPECT_EQ(devserver::world::playerFigure(state, "cash"), c.cashAfter) << c.cash;
    }
    // The zeros of the refused replies were not stored: the fetch shows five purchases and 8
    // reward times, one more for each purchase after the first had given 4.
    const auto kept = answer<msg::DseTeamOperation>(req<msg::DceTeamOperation>("opetype: 7"));
    EXPECT_EQ(kept.reward_times(), 8);
    EXPECT_EQ(kept.buycount(), 5);
}

// The team the state fetch shows: "leader: member member ...".
std::string peakTeamOf(const msg::DseTeamOperation& r) {
    // Members keep the order of the reply, so comparing the text also checks positions. Three
    // members give "30001: 30001 40001 40002", and no team gives "0:".
    std::string out = r.leader() + ":";
    for (const auto& m : r.memlist()) out += " " + m.uid();
    return out;
}

TEST_F(ContestRules, ThePeakLeaderArrangesTheTeamAndEveryRefusalLeavesItAsItWas) {
    auto op = [&](const std::string& text) { return answer<msg::DseTeamOperation>(req<msg::DceTeamOperation>(text)); };
    // Fetches the team anew, so the comparison sees what was stored and not merely what the
    // operation replied.
    auto team = [&] { return peakTeamOf(op("opetype: 7")); };
    EXPECT_EQ(op("opetype: 1").result(), 0);
    ASSERT_EQ(team(), "30001: 30001 40001 40002");
    // Each row starts from the team the row before left behind, so rows cannot be reordered or
    // dropped alone. Positions count from 1: moving 40002 to 1 turns "30001 40002" into "40002
    // 30001", while 0 and, with two members, 3 are out of range. The leader stays 30001 even when
    // no longer first in the list.
    struct Case {
        const char* request;
        int result;
        std::string team;  // afterwards
    } cases[] = {
        {"opetype: 3 memid: \"40001\"", 0, "30001: 30001 40002"},
        {"opetype: 3 memid: \"30001\"", 1, "30001: 30001 40002"},  // oneself
        {"opetype: 3 memid: \"49999\"", 1, "30001: 30001 40002"},  // not in the team
        {"opetype: 10 memid: \"40002\" newpos: 1", 0, "30001: 40002 30001"},
        {"opetype: 10 memid: \"40002\" newpos: 3", 2, "30001: 40002 30001"},  // past the team's size
        {"opetype: 10 memid: \"30001\" newpos: 0", 2, "30001: 40002 30001"},
        {"opetype: 10 memid: \"49999\" newpos: 1", 1, "30001: 40002 30001"},
        {"opetype: 1", 1, "30001: 40002 30001"},  // already in a team
        {"opetype: 4", 0, "0:"},
        {"opetype: 4", 1, "0:"},
        {"opetype: 3 memid: \"40002\"", 1, "0:"},
    };
    for (const auto& c : cases) {
        const auto r = op(c.request);
        EXPECT_EQ(r.result(), c.result) << c.request;
        EXPECT_EQ(team(), c.team) << c.request;
    }
    EXPECT_EQ(op("opetype: 1").result(), 0);
    // Neither the removal of 40001 nor the changed order outlives the old team.
    EXPECT_EQ(team(), "30001: 30001 40001 40002") << "a new team starts whole again";
}

TEST_F(ContestRules, APeakFriendIsInvitedOnceAndOnlyAFriend) {
    auto op = [&](const std::string& text) { return answer<msg::DseTeamOperation>(req<msg::DceTeamOperation>(text)); };
    // The missing team is reported as 1, while a stranger and a repeated invitation share result
    // 3.
    EXPECT_EQ(op("opetype: 6 memid: \"30101\"").result(), 1) << "no team to invite into";
    ASSERT_EQ(op("opetype: 1").result(), 0);
    EXPECT_EQ(op("opetype: 6 memid: \"49999\"").result(), 3) << "not a friend";
    EXPECT_EQ(op("opetype: 6 memid: \"30101\"").result(), 0);
    EXPECT_EQ(op("opetype: 6 memid: \"30101\"").result(), 3) << "invited already";
    // Comparing the whole array shows that neither the stranger nor the second invitation added an
    // entry.
    EXPECT_EQ(state["peak"]["invited"], json::array({"30101"}));
    EXPECT_EQ(peakTeamOf(op("opetype: 7")), "30001: 30001 40001 40002") << "an invitation changes no member";
}

TEST_F(ContestRules, APeakTeamOfTheListIsJoinedByItsLeaderAndTheLockedOneByItsPassword) {
    auto op = [&](const std::string& text) { return answer<msg::DseTeamOperation>(req<msg::DceTeamOperation>(text)); };
    // Team id 0 asks for the whole list, any other id searches for one team. A locked team is
    // still returned by the search, with res 2 telling the client to ask for the password.
    auto list = [&](int teamid) {
        return answer<msg::DseTeamDataList>(req<msg::DceTeamDataList>("teamid: " + std::to_string(teamid)));
    };
    EXPECT_EQ(list(0).res(), 0);
    EXPECT_EQ(list(0).teamlist_size(), 3);
    EXPECT_EQ(list(603).res(), 2) << "the team searched for asks for its password";
    ASSERT_EQ(list(603).teamlist_size(), 1);
    EXPECT_EQ(list(603).teamlist(0).leader(), "41003");
    EXPECT_EQ(list(999).res(), 1) << "no such team";

    // The memid names the leader of the wanted team, and a teamid given with it must belong to
    // that same leader. A missing password and a wrong one give the same result.
    struct Case {
        const char* request;
        int result;
    } refused[] = {
        {"opetype: 2 memid: \"41003\" teamid: 603", 5},                       // no password
        {"opetype: 2 memid: \"41003\" teamid: 603 password: \"shoal\"", 5},  // a wrong one
        {"opetype: 2 memid: \"49999\"", 1},                                   // nobody leads such a team
        {"opetype: 2 memid: \"41001\" teamid: 603", 1},                       // that leader leads another
    };
    for (const auto& c : refused) {
        EXPECT_EQ(op(c.request).result(), c.result) << c.request;
        // Checked after each row, so a refusal that still put the player into the team would show
        // at once.
        EXPECT_EQ(peakTeamOf(op("opetype: 7")), "0:") << c.request;
    }
    EXPECT_EQ(op("opetype: 2 memid: \"41003\" teamid: 603 password: \"reef\"").result(), 0);
    const auto joined = op("opetype: 7");
    // The one who joins is placed after the leader, and the leader does not change.
    EXPECT_EQ(peakTeamOf(joined), "41003: 41003 30001");
    EXPECT_EQ(joined.teamid(), 603);
    // A member who does not lead removes and moves nobody.
    EXPECT_EQ(op("opetype: 3 memid: \"41003\"").result(), 1);
    // Even moving oneself is refused, because the right to arrange belongs to the leader alone.
    EXPECT_EQ(op("opetype: 10 memid: \"30001\" newpos: 1").result(), 1);
    EXPECT_EQ(peakTeamOf(op("opetype: 7")), "41003: 41003 30001");
    EXPECT_EQ(op("opetype: 4").result(), 0);
    // The leader's id is enough to find the team when no teamid is sent.
    EXPECT_EQ(op("opetype: 2 memid: \"41001\"").result(), 0) << "an open team needs no password";
    EXPECT_EQ(peakTeamOf(op("opetype: 7")), "41001: 41001 30001");
}

// The cross-server guild battle's sign-up, roster, cheer and worship are
// taken once each and shown by the next data; a bout replays only with both sides.
TEST_F(ContestRules, TheCrossServerGuildBattleRemembersItsSignUpCheerAndWorship) {
    EXPECT_EQ(answer<msg::DseGlobalGuildBattleData>(req<msg::DceGlobalGuildBattleData>()).res(), 1) << "no guild";
    EXPECT_EQ(answer<msg::DseGlobalGuildBattleSign>(req<msg::DceGlobalGuildBattleSign>("members: \"30001\"")).res(), 1);
    // The guild is set directly in the state, which lifts the refusal that the two requests above
    // met.
    state["guild"]["joined"] = "7001";
    EXPECT_EQ(answer<msg::DseGlobalGuildBattleAdjust>(req<msg::DceGlobalGuildBattleAdjust>("members: \"30001\"")).res(), 1)
        << "not signed up";
    // An empty roster is refused without using up the sign-up, as the next request still succeeds;
    // the one after that is refused with 2 as a repeat.
    EXPECT_EQ(answer<msg::DseGlobalGuildBattleSign>(req<msg::DceGlobalGuildBattleSign>()).res(), 3) << "no member";
    EXPECT_EQ(answer<msg::DseGlobalGuildBattleSign>(req<msg::DceGlobalGuildBattleSign>("members: \"30001\"")).res(), 0);
    EXPECT_EQ(answer<msg::DseGlobalGuildBattleSign>(req<msg::DceGlobalGuildBattleSign>("members: \"30001\"")).res(), 2);
    // The roster can be changed only after signing up; the text repeats the field once for each
    // member.
    EXPECT_EQ(answer<msg::DseGlobalGuildBattleAdjust>(
                  req<msg::DceGlobalGuildBattleAdjust>("members: \"30001\" members: \"40002\""))
                  .res(),
              0);
    EXPECT_EQ(answer<msg::DseGlobalGuildBattleSeeMember>(req<msg::DceGlobalGuildBattleSeeMember>()).memberlist_size(), 2);
    EXPECT_EQ(answer<msg::DseGlobalGuildBattleEncourage>(req<msg::DceGlobalGuildBattleEncourage>("guildid: \"8101\"")).res(), 0);
    EXPECT_EQ(answer<msg::DseGlobalGuildBattleEncourage>(req<msg::DceGlobalGuildBattleEncourage>("guildid: \"8101\"")).res(), 1);
    EXPECT_EQ(answer<msg::DseGlobalGuildBattleProstrate>(req<msg::DceGlobalGuildBattleProstrate>("type: 1")).res(), 0);
    EXPECT_EQ(answer<msg::DseGlobalGuildBattleProstrate>(req<msg::DceGlobalGuildBattleProstrate>("type: 1")).res(), 1);
    // The data was refused at the start of the test; now it must show the sign-up, the cheered
    // guild and the worship made by separate requests.
    const auto data = answer<msg::DseGlobalGuildBattleData>(req<msg::DceGlobalGuildBattleData>());
    EXPECT_EQ(data.res(), 0);
    EXPECT_TRUE(data.issign());
    EXPECT_EQ(data.encourageuid(), "8101");
    EXPECT_TRUE(data.isprostrate());

    // A bout's replay names the two guilds that met, the group and its two players.
    const std::string pair = "guildidleft: \"7001\" guildidright: \"g-guard\" groupid: 1 ";
    // With the right player left out the replay is refused, even though the guilds and the group
    // are correct.
    EXPECT_EQ(answer<msg::DseGlobalGuildBattleVsBattle>(req<msg::DceGlobalGuildBattleVsBattle>(pair + "uidleft: \"30001\"")).res(), 1);
    EXPECT_EQ(answer<msg::DseGlobalGuildBattleVsBattle>(req<msg::DceGlobalGuildBattleVsBattle>(
                  "guildidleft: \"7001\" guildidright: \"7002\" groupid: 1 uidleft: \"30001\" uidright: \"90001\""))
                  .res(),
              1)
        << "two guilds that never met";
    const auto bout = answer<msg::DseGlobalGuildBattleVsBattle>(
        req<msg::DceGlobalGuildBattleVsBattle>(pair + "uidleft: \"30001\" uidright: \"90001\""));
    EXPECT_EQ(bout.res(), 0);
    EXPECT_TRUE(bout.has_info());
    // The left player of the request is the attacker in the reply and the right player the
    // defender.
    EXPECT_EQ(bout.atktac().uid(), "30001");
    EXPECT_EQ(bout.deftac().uid(), "90001");
    EXPECT_EQ(answer<msg::DseScoutGuild>(req<msg::DceScoutGuild>("guildid: \"7002\"")).name(), "Northern Star");
    EXPECT_EQ(answer<msg::DseScoutGuild>(req<msg::DceScoutGuild>("guildid: \"9999\"")).res(), 1);
}

// The resource contest: five attempts, each won attack takes 10 resource and
// a rank and leaves a report.
TEST_F(ContestRules, ResourceAttacksSpendTheirAttemptsAndAreReported) {
    auto data = answer<msg::DseResourceData>(req<msg::DceResourceData>());
    // The loop below spends exactly these five attempts, so another number would make every later
    // check meaningless.
    ASSERT_EQ(data.challengnum(), 5);
    const int rank = data.rank();
    for (int i = 0; i < 5; ++i) {
        const auto hit = answer<msg::DseResourceAttack>(req<msg::DceResourceAttack>("defenduid: \"90101\" rank: 49"));
        EXPECT_EQ(hit.res(), 0);
        EXPECT_EQ(hit.resourceget(), 10);
    }
    // The sixth attack is refused with 4, and the five reports counted below show that it leaves
    // none.
    EXPECT_EQ(answer<msg::DseResourceAttack>(req<msg::DceResourceAttack>("defenduid: \"90101\"")).res(), 4) << "none left";
    data = answer<msg::DseResourceData>(req<msg::DceResourceData>());
    EXPECT_EQ(data.challengnum(), 0);
    // Five wins of 10 bring the total to 150, so the standard state starts at 100; the rank list
    // must show the same figure as its score.
    EXPECT_EQ(data.resourcenum(), 150);
    // A smaller number is a better rank, and each win moves the player up by one.
    EXPECT_EQ(data.rank(), rank - 5);
    EXPECT_EQ(answer<msg::DseResourceReport>(req<msg::DceResourceReport>()).reportlist_size(), 5);
    EXPECT_EQ(answer<msg::DseResourceRanklist>(req<msg::DceResourceRanklist>()).score(), 150);
}

// A friendly spar is accepted and played as a spar battle.
TEST_F(ContestRules, ASparIsAcceptedAndPlayed) {
    // This request is sent three times below, once for each call, so a repeated spar with the same
    // player must be accepted too.
    const auto spar = req<msg::DceFightPlayer>("uid: \"40001\"");
    EXPECT_EQ(answers(spar).size(), 3u);
    EXPECT_EQ(answer<msg::DseFightPlayer>(spar, 0).result(), 0);
    EXPECT_EQ(answer<msg::DseBattleStart>(spar, 1).type(), 20);
    EXPECT_EQ(answer<msg::DseFightPlayer>(req<msg::DceFightPlayer>()).result(), 1) << "no one named";
}

}  // namespace
}  // namespace kh::test
