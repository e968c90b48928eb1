// The devserver's goods rules: each request answered in its own form from
// the account's remembered state, a second claim refused with its code.

#include <gtest/gtest.h>

#include "StandardRuleRun.h"

namespace kh::test {
namespace {

TEST(EventGoodsRules, ClaimsAreRememberedAndASecondOneRefused) {
    struct Case {
        const char* request;
        const char* text;
        const char* first;   // in the first reply
        const char* second;  // in the reply to the same request again
    };
    const Case cases[] = {
        {"DceMilitaryGoodsAction", "actiontype: 0 id: 1", "result: 0", "result: 2"},
        {"DceSndWorldMilitaryGoodsAction", "actiontype: 1 id: 1", "result: 0", "result: 2"},
        {"DcePowerRaceOp", "op_type: 1 power_grade: 3000", "got_grades: 3000", "res: 1"},
        {"DceUrgentRecruit", "op_type: 1", "status: 1", "res: 1"},
        {"DceUrgentDispatch", "op_type: 1", "status: 1", "res: 1"},
        {"DceNavySupply", "opcode: 2 id: 1", "ret: 0", "ret: 1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.request);
        StandardRuleRun run;
        run.state["switches"]["everyActivity"] = true;  // the urgent events, off the standard schedule
        // The answer first; a purchase's changed record may follow it.
        const auto first = run.ask(c.request, c.text);
        ASSERT_FALSE(first.empty());
        EXPECT_TRUE(repliedWith({first[0]}, c.first)) << first[0];
        const auto again = run.ask(c.request, c.text);
        ASSERT_EQ(again.size(), 1u);
        EXPECT_TRUE(repliedWith(again, c.second)) << again[0];
    }
}

TEST(EventGoodsRules, PurchasesSpendTheirStockAndTokens) {
    StandardRuleRun run;
    run.state["switches"]["everyActivity"] = true;  // the urgent events, off the standard schedule
    EXPECT_TRUE(repliedWith(run.ask("DceMilitaryGoodsAction", "actiontype: 2 id: 1 times: 2"), "count: 1"));
    EXPECT_TRUE(repliedWith(run.ask("DceMilitaryGoodsAction", "actiontype: 2 id: 1 times: 2"), "result: 4"));
    // Exchange row 1 costs 5 and 2 of the two tokens (20 of each held) an exchange.
    const auto exchange = run.ask("DceMilitaryGoodsAction", "actiontype: 3 id: 1 times: 3");
    EXPECT_TRUE(repliedWith(exchange, "itmenum1: 5")) << exchange[0];
    EXPECT_TRUE(repliedWith(exchange, "itmenum2: 14")) << exchange[0];
    EXPECT_TRUE(repliedWith(exchange, "times: 3"));
    const auto data = run.ask("DceMilitaryGoodsData");
    EXPECT_TRUE(repliedWith(data, "exchangedata { id: 1 count: 3 }")) << data[0];
    // The urgent item only after the package; a task's prizes once.
    EXPECT_TRUE(repliedWith(run.ask("DceUrgentRecruit", "op_type: 3"), "res: 3"));
    run.ask("DceUrgentRecruit", "op_type: 1");
    EXPECT_TRUE(repliedWith(run.ask("DceUrgentRecruit", "op_type: 2 challenge_id: 1"), "challengePrizes"));
    EXPECT_TRUE(repliedWith(run.ask("DceUrgentRecruit", "op_type: 2 challenge_id: 1"), "res: 2"));
    // The supply shop at 10 score a purchase.
    EXPECT_TRUE(repliedWith(run.ask("DceNavySupply", "opcode: 3 shopitemid: 1"), "score: 90"));
}

}  // namespace
}  // namespace kh::test
