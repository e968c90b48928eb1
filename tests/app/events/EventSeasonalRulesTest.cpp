// The devserver's seasonal rules: the Christmas tree's wishes (a free one,
// then gems), its score rewards, the mines' digs, the tower event's times,
// the alloy activity's rewards and the pick-one pack, each answered in its
// own form from the account's remembered state.

#include <gtest/gtest.h>

#include "StandardRuleRun.h"

namespace kh::test {
namespace {

// One run carries the account through the whole test, so the order of the steps matters: the score
// is 10 after the free wish, 110 after the second request and 20 after two rewards. The wish
// replies hold this score in diamond, not the gems; the exchange reply holds it in score.
TEST(EventSeasonalRules, TheTreesWishesEarnScoreThatTheRewardsSpend) {
    StandardRuleRun run;
    EXPECT_TRUE(repliedWith(run.ask("DceChritmasLottery"), "canfree: true"));
    EXPECT_TRUE(repliedWith(run.ask("DceChritmasLottery"), "isstart: true"));
    // Asked before a wish has earned score, so the refusal must leave reward 1 open: the same
    // request succeeds further down.
    EXPECT_TRUE(repliedWith(run.ask("DceChristmasScroeExchange", "type: 1"), "result: false"));
    const auto free = run.ask("DceChritmasLotteryStart", "lotterytype: 1");
    EXPECT_TRUE(repliedWith(free, "diamond: 10")) << free[0];
    EXPECT_TRUE(repliedWith(free, "canfree: false"));
    const auto ten = run.ask("DceChritmasLotteryStart", "lotterytype: 2");
    EXPECT_TRUE(repliedWith(ten, "diamond: 110")) << ten[0];
    // The gifts and the gems spent come with the bag and the player record.
    ASSERT_EQ(ten.size(), 3u);
    // rfind with position 0 matches only at the start, so this checks which message comes second,
    // not just that its name occurs somewhere.
    EXPECT_EQ(ten[1].rfind("DsePropList", 0), 0u) << ten[1];
    const auto first = run.ask("DceChristmasScroeExchange", "type: 1");
    EXPECT_TRUE(repliedWith(first, "droplist { type: 1 id: 2201 count: 1 }")) << "the first reward is the pick-one pack";
    EXPECT_TRUE(repliedWith(first, "proplist { id: 2201 count: 1 }"));
    const auto exchange = run.ask("DceChristmasScroeExchange", "type: 2");
    EXPECT_TRUE(repliedWith(exchange, "result: true")) << exchange[0];
    // Both rewards have been paid for by now: 110 - 20 = 90 for the two together.
    EXPECT_TRUE(repliedWith(exchange, "score: 20"));
    EXPECT_TRUE(repliedWith(exchange, "exchanged: true exchanged: true exchanged: false"));
    EXPECT_TRUE(repliedWith(run.ask("DceChristmasScroeExchange", "type: 2"), "result: false")) << "once";
    EXPECT_TRUE(repliedWith(run.ask("DceChristmasScroeExchange", "type: 9"), "result: false"));
    // Without the gems a wish is refused and the score stays.
    run.state["player"]["cash"] = 0;
    // The free wish was used above, so this single wish has to be paid for; with it still ready,
    // having no gems would not matter.
    const auto poor = run.ask("DceChritmasLotteryStart", "lotterytype: 1");
    EXPECT_TRUE(repliedWith(poor, "result: 1")) << poor[0];
    EXPECT_TRUE(repliedWith(poor, "diamond: 20"));
}

TEST(EventSeasonalRules, AMineGivesItsDigsAndThenRefuses) {
    StandardRuleRun run;
    EXPECT_TRUE(repliedWith(run.ask("DceChristmasMineral"), "surpluscount: 5 surpluscount: 5 surpluscount: 5"));
    struct Case {
        const char* text;
        const char* reply;
    };
    // The cases share one state and run in order. Mine 2 starts with 5 digs: 4 leave 1, asking for
    // 2 is more than is left (8), 1 empties it, and the next finds it empty (7). Type 4 lies past
    // the three mines listed and also gets 8.
    for (const Case c : {Case{"type: 2 number: 4", "result: 0"}, Case{"type: 2 number: 2", "result: 8"},
                         Case{"type: 2 number: 1", "result: 0"}, Case{"type: 2 number: 1", "result: 7"},
                         Case{"type: 4 number: 1", "result: 8"}}) {
        const auto out = run.ask("DceChristmasMineralStart", c.text);
        EXPECT_TRUE(repliedWith(out, c.reply)) << c.text << ": " << out[0];
    }
    // Only the accepted digs count, 4 + 1 = 5, and the other two mines stay at 0.
    EXPECT_TRUE(repliedWith(run.ask("DceChristmasMineral"), "mineralcount: 0 mineralcount: 5 mineralcount: 0"));
}

TEST(EventSeasonalRules, TheTowerEventAndTheAlloyRewardsRememberWhatWasTaken) {
    StandardRuleRun run;
    EXPECT_TRUE(repliedWith(run.ask("DceStageTowerAcityData"), "remaintimes: 3"));
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(repliedWith(run.ask("DceStageTowerAcityHandle"), "res: 0"));
    // The fourth try is past the 3 times; finishednum stays at 3, so a refusal is not counted.
    const auto spent = run.ask("DceStageTowerAcityHandle");
    EXPECT_TRUE(repliedWith(spent, "res: 1")) << spent[0];
    EXPECT_TRUE(repliedWith(spent, "finishednum: 3"));

    // Reward states as the steps below show them: 0 is not reached, 1 can be claimed, 2 is taken.
    EXPECT_TRUE(repliedWith(run.ask("DceAlloyActivityOpt", "cmd: 0"), "normalreward: 1 externreward: 1 externreward: 0"));
    EXPECT_TRUE(repliedWith(run.ask("DceAlloyActivityOpt", "cmd: 1"), "drop {"));
    EXPECT_TRUE(repliedWith(run.ask("DceAlloyActivityOpt", "cmd: 1"), "res: 1"));
    // param1 counts the extra rewards from 1, so 2 names the one still at 0.
    EXPECT_TRUE(repliedWith(run.ask("DceAlloyActivityOpt", "cmd: 2 param1: 2"), "res: 1")) << "not reached";
    const auto extra = run.ask("DceAlloyActivityOpt", "cmd: 2 param1: 1");
    EXPECT_TRUE(repliedWith(extra, "param1: 1")) << extra[0];
    EXPECT_TRUE(repliedWith(extra, "normalreward: 2 externreward: 2 externreward: 0"));
}

TEST(EventSeasonalRules, ThePickOnePackGivesThePickedChoiceOnce) {
    StandardRuleRun run;
    EXPECT_TRUE(repliedWith(run.ask("DceUseProp", "id: 2201 param1: 1"), "res: 1")) << "none held";
    run.state["bag"]["items"].push_back({{"id", 2201}, {"count", 1}});
    // A wrong choice must not use up the pack: only one is held, and the next request still opens
    // it.
    EXPECT_TRUE(repliedWith(run.ask("DceUseProp", "id: 2201 param1: 4"), "res: 2")) << "no such choice";
    const auto used = run.ask("DceUseProp", "id: 2201 param1: 2");
    ASSERT_EQ(used.size(), 2u);
    EXPECT_EQ(used[0], "DseUseProp{id: 2201 res: 0}");
    EXPECT_TRUE(repliedWith(used, "proplist { id: 1005 count: 5 }")) << used[1];
    // The needle goes on to count because the reply itself contains "id: 2201 res"; only a bag
    // entry for the pack would match.
    EXPECT_FALSE(repliedWith(used, "id: 2201 count"));
    EXPECT_TRUE(repliedWith(run.ask("DceUseProp", "id: 2201 param1: 2"), "res: 1")) << "none left";
    // Other items are the bag's.
    EXPECT_TRUE(repliedWith(run.ask("DceUseProp", "id: 1006"), "droplist"));
}

}  // namespace
}  // namespace kh::test
