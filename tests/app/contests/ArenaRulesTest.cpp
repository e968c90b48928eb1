// The devserver's arena and tournament rules on the standard world's state:
// the entry's three replies with 1 for entered, a won fight taking the rank
// above and using a challenge, no fight once the challenges are used, other
// battle types left to the battle world, and the tournament's counts.

#include <google/protobuf/text_format.h>
#include <gtest/gtest.h>

#include "GameServer.h"
#include "MessageTable.h"
#include "Rules.h"
#include "StateKit.h"
#include "WorldRuleCall.h"
#include "arena.pb.h"
#include "battle.pb.h"

namespace kh::test {
namespace {

using devserver::world::Exchange;
using nlohmann::json;

// One state lives through a whole test: ask hands the same json to the rules on every call, so the
// effect of one request is still there for the next. Each test builds its own run and so starts
// again from the standard world.
struct ArenaRuleRun {
    json state = devserver::standardWorld()["state"];
    // The request's fields come as text, and the empty default serves requests sent without any.
    // The returned shared pointers keep the replies alive.
    std::vector<std::shared_ptr<google::protobuf::Message>> ask(const std::string& request, const std::string& text = "") {
        return callWorldRule(state, "30001", request, text, 1000).replies();
    }
    // Gives the first reply of type M, or null when there is none. The pointer does not own the
    // message, so the reply list must outlive it; tests that read several fields therefore keep
    // the list in a named variable.
    template <class M>
    static const M* find(const std::vector<std::shared_ptr<google::protobuf::Message>>& out) {
        for (const auto& m : out)
            if (auto* p = dynamic_cast<const M*>(m.get())) return p;
        return nullptr;
    }
    // Parsed from the state at each call, so it shows what the last request left behind,
    // independent of what a reply said.
    msg::DseArenaData standing() { return devserver::world::fromJson<msg::DseArenaData>(state["arena"]["data"]); }
};

TEST(ArenaRules, TheEntryAnswersTheStandingTheListsAndEnteredAsOne) {
    ArenaRuleRun r;
    auto out = r.ask("DceEnterArena");
    ASSERT_EQ(out.size(), 3u);
    EXPECT_EQ(out[0]->GetDescriptor()->name(), "DseArenaData");
    EXPECT_EQ(out[1]->GetDescriptor()->name(), "DseArenaList");
    // With three replies and the first two already named, finding this type at all puts it in
    // third place.
    const auto* entered = ArenaRuleRun::find<msg::DseEnterArena>(out);
    ASSERT_NE(entered, nullptr);
    EXPECT_EQ(entered->res(), 1);
    const auto* lists = ArenaRuleRun::find<msg::DseArenaList>(out);
    bool own = false;
    for (const auto& p : lists->target8list().list()) own = own || p.uid() == "30001";
    EXPECT_TRUE(own) << "the player's own record stands among the targets";
    EXPECT_EQ(lists->top10list().list_size(), 10);
}

TEST(ArenaRules, AWonFightTakesTheRankAboveUntilTheChallengesAreUsed) {
    ArenaRuleRun r;
    // Read before the fight, because the fight overwrites the rank in the state and the beaten
    // player is checked against the old one.
    const int before = r.standing().rank();
    auto out = r.ask("DceBattleStart", "type: 3 targetID: \"4000000205\" rank: 116 selfrank: 120");
    const auto* start = ArenaRuleRun::find<msg::DseBattleStart>(out);
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->type(), 3);
    EXPECT_EQ(start->result(), 0);
    EXPECT_EQ(r.standing().rank(), 116);
    // One fight leaves 4 challenges, so the loop of four below brings the count to exactly 0.
    EXPECT_EQ(r.standing().remaincount(), 4);
    ASSERT_NE(ArenaRuleRun::find<msg::DseArenaData>(out), nullptr) << "the new standing follows the battle";
    bool dropped = false;
    for (const auto& p : r.state["arena"]["targets"]) dropped = dropped || (p["uid"] == "4000000205" && p["rank"] == before);
    EXPECT_TRUE(dropped) << "the beaten player takes the player's old rank";
    for (int i = 0; i < 4; ++i) r.ask("DceBattleStart", "type: 3 targetID: \"1001\" rank: 100 selfrank: 116");
    EXPECT_EQ(r.standing().remaincount(), 0);
    out = r.ask("DceBattleStart", "type: 3 targetID: \"1002\" rank: 101 selfrank: 100");
    ASSERT_EQ(out.size(), 1u) << "no battle without a challenge left";
    // The refusal is a start reply with result 2, sent alone: no standing follows it, unlike after
    // the won fight.
    EXPECT_EQ(ArenaRuleRun::find<msg::DseBattleStart>(out)->result(), 2);
    // A campaign battle stays with the battle world: the arena's standing does not move.
    out = r.ask("DceBattleStart", "type: 1 targetID: \"1010\"");
    // The arena's challenges are at 0 here, and the campaign battle still starts.
    EXPECT_NE(ArenaRuleRun::find<msg::DseBattleStart>(out), nullptr);
    EXPECT_EQ(ArenaRuleRun::find<msg::DseArenaData>(out), nullptr);
}

TEST(ArenaRules, TheTournamentCountsFightsPurchasesSignUpAndWorship) {
    ArenaRuleRun r;
    // Ships that outweigh the tournament's fleets of levels 41 to 45: each fight is won.
    for (auto& ship : r.state["fleet"]["ships"]["shiplist"]) ship["attack"] = 100000;
    const auto fightReplies = r.ask("DceChallengeAction", "enemyuid: \"50000101\"");
    auto fight = ArenaRuleRun::find<msg::DseChallengeAction>(fightReplies);
    ASSERT_NE(fight, nullptr);
    EXPECT_EQ(fight->result(), 0);
    EXPECT_EQ(fight->challengetime(), 4);
    EXPECT_EQ(fight->score(), 10);
    EXPECT_TRUE(fight->has_info());
    const auto buyReplies = r.ask("DceChallengeBuy");
    auto buy = ArenaRuleRun::find<msg::DseChallengeBuy>(buyReplies);
    ASSERT_NE(buy, nullptr);
    // A purchase adds five fights to what is left: 4 after the fight above, then 9.
    EXPECT_EQ(buy->challengetime(), 9);
    r.ask("DceChallengeBuy");
    // The third purchase is the refused one. The temporary reply list lives until the end of the
    // full expression, long enough to read one field from it.
    EXPECT_EQ(ArenaRuleRun::find<msg::DseChallengeBuy>(r.ask("DceChallengeBuy"))->result(), 2) << "two purchases";
    EXPECT_EQ(ArenaRuleRun::find<msg::DseChallengeSignUp>(r.ask("DceChallengeSignUp"))->result(), 0);
    EXPECT_EQ(ArenaRuleRun::find<msg::DseChallengeSignUp>(r.ask("DceChallengeSignUp"))->result(), 1);
    EXPECT_EQ(ArenaRuleRun::find<msg::DseChallengeWorship>(r.ask("DceChallengeWorship", "gear: 1"))->result(), 0);
    EXPECT_EQ(ArenaRuleRun::find<msg::DseChallengeWorship>(r.ask("DceChallengeWorship", "gear: 1"))->result(), 1);
    const auto dataReplies = r.ask("DceChallengeDataRequest");
    auto data = ArenaRuleRun::find<msg::DseChallengeDataRequest>(dataReplies);
    ASSERT_NE(data, nullptr);
    EXPECT_TRUE(data->sign());
    // The two flags read in opposite senses: after an accepted sign-up and an accepted worship,
    // sign is true and worship is false.
    EXPECT_FALSE(data->worship());
    EXPECT_EQ(data->list_size(), 4);
    const auto revengeReplies = r.ask("DceChallengeRevenge", "uid: \"50000201\" selfuid: \"30001\"");
    auto revenge = ArenaRuleRun::find<msg::DseChallengeRevenge>(revengeReplies);
    ASSERT_NE(revenge, nullptr);
    EXPECT_EQ(revenge->list().list_size(), 0) << "the foe taken revenge on leaves the list";
}

}  // namespace
}  // namespace kh::test
