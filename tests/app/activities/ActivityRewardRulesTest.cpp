// The devserver's welfare, exchange and recharge rules on the standard
// world's state: each request answered in its own form, a claim remembered
// so a second one is refused, exchanges paid from fixed points, and the
// sign-in followed by the welfare state it changed.

#include <gtest/gtest.h>

#include "StandardRuleRun.h"
#include "bag.pb.h"

namespace kh::test {
namespace {

TEST(ActivityRewardRules, AClaimIsRememberedAndASecondOneRefused) {
    struct Case {
        const char* request;
        const char* text;
        const char* first;   // a part of the first answer
        const char* second;  // a part of the answer to the same request again
        // A request the claim needs first (the daily spend's gems), if any.
        const char* before = nullptr;
        const char* beforeText = "";
        // The event is off the standard schedule: the account is sent every event.
        bool everyEvent = false;
    };
    const std::vector<Case> cases = {
        {"DceMonthSignTake", "time: 3", "DseMonthSignTake{result: 0", "DseMonthSignTake{result: 1"},
        {"DceActivity", "id: 5", "DseActivity{res: 0 id: 5}", "DseActivity{res: 1 id: 5}"},
        {"DceGeneralWelfareOp", "op_type: 1 reward_id: 2", "res: 0", "res: 2"},
        {"DceRegSecondDayGift", "id: 2", "res: 0", "res: 1"},
        {"DceLoginBigGift", "daynum: 0", "DseLoginBigGift{res: 0}", "DseLoginBigGift{res: 1}"},
        {"DceGetThreeYearGift", "", "ret: 0", "ret: 1", nullptr, "", true},
        {"DceMonthCard", "", "DseMonthCard{}", "DseMonthCard{res: 1}"},
        {"DceSevenDaysExchange", "id: 2 mode: 1", "res: 0", "res: 1"},
        {"DceRechargeSevenDayRequest", "day: 1", "result: 0", "result: 3"},
        {"DceRechargeBackGift", "id: 1", "DseRechargeBackGift{res: 0", "DseRechargeBackGift{res: 1"},
        {"DceRechargeLoginOp", "op_type: 1 day: 1", "res: 0", "res: 1"},
        {"DceArmamentDailyRecharge", "op_type: 1 task_id: 1", "res: 0", "res: 1"},
        {"DceDailyConsume", "type: 1", "err: 0", "err: 2", "DceBuy", "id: 3 count: 1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.request);
        StandardRuleRun r;
        if (c.everyEvent) r.state["switches"]["everyActivity"] = true;
        if (c.before) r.ask(c.before, c.beforeText);
        const auto first = r.ask(c.request, c.text);
        EXPECT_TRUE(repliedWith(first, c.first)) << ::testing::PrintToString(first);
        const auto second = r.ask(c.request, c.text);
        EXPECT_TRUE(repliedWith(second, c.second)) << ::testing::PrintToString(second);
    }
}

TEST(ActivityRewardRules, TheSignInIsFollowedByTheWelfareStateItChanged) {
    StandardRuleRun r;
    EXPECT_TRUE(repliedWith(r.ask("DceActivityData"), "monthsigntake: 2 monthsign_cantake: 1"));
    const auto out = r.ask("DceMonthSignTake", "time: 3");
    ASSERT_EQ(out.size(), 3u);
    // Day 3 of every month of the sign-in table: two of item 1010 (the standard bag holds 6).
    EXPECT_TRUE(repliedWith({out[0]}, "droplist { droplist { type: 1 id: 1010 count: 2 } }")) << out[0];
    EXPECT_TRUE(repliedWith({out[1]}, "monthsigntake: 3 monthsign_cantake: 0")) << out[1];
    EXPECT_TRUE(repliedWith({out[2]}, "proplist { id: 1010 count: 8 }")) << "then the bag with the items: " << out[2];
}

// The captain super exchange from its 200 points, one request after another:
// each offer costs its row's price, within the row's limit; a refusal says
// why and changes nothing. The consume exchange keeps points of its own.
TEST(ActivityRewardRules, EachPointExchangeTakesItsRowsPriceWithinItsLimit) {
    struct Step {
        const char* request;
        const char* text;
        const char* answer;
        const char* why;
    };
    const Step steps[] = {
        {"DceSuperExchangeInfo", "", "point: 200 items { id: 1 num: 0 }", "every offer, none exchanged"},
        {"DceSuperExchangeItem", "id: 4 exchangenum: 1", "sucess: 0 num: 1", "150 points"},
        {"DceSuperExchangeInfo", "", "point: 50 items { id: 1 num: 0 }", "the price taken"},
        {"DceSuperExchangeInfo", "", "items { id: 4 num: 1 }", "the exchange counted"},
        {"DceSuperExchangeItem", "id: 4 exchangenum: 1", "sucess: 2", "its one exchange is made"},
        {"DceSuperExchangeItem", "id: 3 exchangenum: 1", "sucess: 1", "100 points are more than the 50 left"},
        {"DceSuperExchangeItem", "id: 9 exchangenum: 1", "sucess: 3", "no such offer"},
        {"DceSuperExchangeInfo", "", "point: 50 items { id: 1 num: 0 }", "the refusals took nothing"},
        {"DceConsumeExchangeData", "", "spyscore: 200", "each exchange keeps its own points"},
    };
    StandardRuleRun r;
    for (const auto& s : steps) {
        const auto out = r.ask(s.request, s.text);
        EXPECT_TRUE(repliedWith(out, s.answer)) << s.why << ": " << ::testing::PrintToString(out);
    }
}

// The continuous recharge's standing is the account's: the standard
// commander's two days and their amount, and none for one the welfare state
// keeps no standing of.
TEST(ActivityRewardRules, TheContinuousRechargeAnswersTheAccountsStanding) {
    StandardRuleRun r;
    EXPECT_TRUE(repliedWith(r.ask("DceChargeGoGoGo"), "achieveid: 1 day: 2 money: 60"));
    r.state["welfare"]["consecutive"] = {{"achieveid", 2}, {"day", 5}, {"money", 980}};
    EXPECT_TRUE(repliedWith(r.ask("DceChargeGoGoGo"), "achieveid: 2 day: 5 money: 980"));
    r.state["welfare"].erase("consecutive");
    EXPECT_TRUE(repliedWith(r.ask("DceChargeGoGoGo"), "achieveid: 0 day: 0 money: 0")) << "no day recharged";
}

}  // namespace
}  // namespace kh::test
