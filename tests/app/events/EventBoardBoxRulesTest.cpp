// The devserver's lucky boxes: a box of a draw type is granted once the
// type's draws reach its threshold, and once only; a box not reached, one
// already claimed or one the type does not have is refused with its code and
// changes nothing.

#include <algorithm>

#include <gtest/gtest.h>

#include "GameServer.h"
#include "WorldRuleCall.h"
#include "lottery.pb.h"

namespace kh::test {
namespace {

TEST(EventBoardBoxRules, ABoxIsGrantedOnceItsTypesDrawsReachItsThreshold) {
    struct Case {
        int type, draws;
        std::vector<int> claimed;  // thresholds already claimed
        int box, ret;
    };
    // The world's boxes stand at 1, 5 and 10 draws.
    const Case cases[] = {
        {1, 0, {}, 1, 4},  {1, 1, {}, 1, 0},   {1, 4, {}, 2, 4}, {1, 5, {1}, 2, 0}, {1, 9, {1, 5}, 2, 5},
        {2, 10, {}, 3, 0}, {1, 10, {}, 4, 1},  {1, 10, {}, 0, 1}, {7, 10, {}, 1, 1},
    };
    for (const auto& c : cases) {
        const auto at = "type " + std::to_string(c.type) + ", " + std::to_string(c.draws) + " draws, box " +
                        std::to_string(c.box);
        auto state = devserver::standardWorld()["state"];
        auto& types = state["events"]["robbery"]["types"];
        ASSERT_TRUE(types.contains("1") && types.contains("2"));
        if (types.contains(std::to_string(c.type))) {
            auto& t = types[std::to_string(c.type)];
            t["totaltimes"] = c.draws;
            t["extrarewards"] = c.claimed;
        }
        const auto before = state["events"]["robbery"];
        const auto call = callWorldRule(state, "30001", "DceLuckyRobbery",
                                        "opcode: 3 index: " + std::to_string(c.type) +
                                            " extraindex: " + std::to_string(c.box));
        const auto replies = call.replies();
        // The answer comes last, after the record that a granted box changed.
        ASSERT_FALSE(replies.empty()) << at;
        const auto* r = dynamic_cast<const msg::DseLuckyRobbery*>(replies.back().get());
        ASSERT_TRUE(r) << at;
        EXPECT_EQ(r->opcode(), 3) << at;
        EXPECT_EQ(r->ret(), c.ret) << at;
        EXPECT_EQ(r->extraindex(), c.box) << at;
        if (c.ret != 0) {
            EXPECT_EQ(state["events"]["robbery"], before) << at << ": a refusal changes nothing";
            continue;
        }
        const int threshold = c.box == 1 ? 1 : c.box == 2 ? 5 : 10;
        bool shown = false;
        for (const auto& t : r->typedata())
            if (t.index() == c.type)
                shown = std::count(t.extrarewards().begin(), t.extrarewards().end(), threshold) == 1;
        EXPECT_TRUE(shown) << at << ": the reply lists the box as claimed";
        EXPECT_FALSE(r->robreward().droplist().empty()) << at << ": the box's reward";
        // Asked again, the same box is refused as claimed.
        const auto again = callWorldRule(state, "30001", "DceLuckyRobbery",
                                         "opcode: 3 index: " + std::to_string(c.type) +
                                             " extraindex: " + std::to_string(c.box));
        ASSERT_EQ(again.replies().size(), 1u);
        EXPECT_EQ(dynamic_cast<const msg::DseLuckyRobbery&>(*again.replies().front()).ret(), 5) << at;
    }
}

}  // namespace
}  // namespace kh::test
