// The devserver's anniversary review: a fight wins its stage, a sweep is only
// for a stage won before and spends a book a battle, answered by one battle
// of the review's type per fight swept.

#include <gtest/gtest.h>

#include "StandardRuleRun.h"

namespace kh::test {
namespace {

// How many battles of the review's type the replies' sweep carries.
int sweptBattles(const std::vector<std::string>& out) {
    for (const auto& o : out) {
        if (o.rfind("DseBattleStartBySweep{", 0) != 0) continue;
        int n = 0;
        for (auto at = o.find("battlelist {"); at != std::string::npos; at = o.find("battlelist {", at + 1)) ++n;
        EXPECT_EQ(o.find("type: 45") == std::string::npos, n == 0) << o;
        return n;
    }
    return 0;
}

TEST(EventCardRules, TheReviewSweepsOnlyAStageWonBeforeAndABookABattle) {
    struct Step {
        const char* request;  // DceAnniversaryReview in text form
        const char* result;   // in the review's reply
        int swept;            // battles in the sweep's reply
    };
    const Step steps[] = {
        {"opt: 2 stage: 1 sweep: 1", "result: 6", 0},  // not won yet
        {"opt: 2 stage: 1", "result: 0", 0},           // the fight spends the free challenge and wins
        {"opt: 2 stage: 1 sweep: 1", "result: 3", 0},  // no book left
        {"opt: 4 stage: 1", "result: 0", 0},
        {"opt: 4 stage: 1", "result: 0", 0},
        {"opt: 2 stage: 1 sweep: 3", "result: 3", 0},  // two books for three battles
        {"opt: 2 stage: 1 sweep: 2", "result: 0", 2},
        {"opt: 2 stage: 2 sweep: 1", "result: 6", 0},  // another stage is not won by the first
        {"opt: 2 stage: 1 sweep: -1", "result: 5", 0},
    };
    StandardRuleRun run;
    for (const auto& s : steps) {
        SCOPED_TRACE(s.request);
        const auto out = run.ask("DceAnniversaryReview", s.request);
        ASSERT_FALSE(out.empty());
        EXPECT_EQ(out[0].rfind("DseAnniversaryReview{", 0), 0u) << out[0];
        EXPECT_TRUE(repliedWith({out[0]}, s.result)) << out[0];
        EXPECT_EQ(sweptBattles(out), s.swept);
    }
    const auto info = run.ask("DceAnniversaryReview", "opt: 1");
    EXPECT_TRUE(repliedWith(info, "itemlist { id: 17 num: 3 }")) << info[0];
    EXPECT_TRUE(repliedWith(info, "low_buyed_no: 0")) << info[0];
    EXPECT_TRUE(repliedWith(info, "stage_win_list: 1 }")) << "the stage is listed once: " << info[0];
}

}  // namespace
}  // namespace kh::test
