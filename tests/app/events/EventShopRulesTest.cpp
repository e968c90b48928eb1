// The devserver's event shop rules on the standard world's state: each
// request answered in its own form, the furnaces, tasks, login days, packs
// and draws remembered as the player left them, the costs taken, and the
// refusals changing nothing.

#include <gtest/gtest.h>

#include "StandardRuleRun.h"

namespace kh::test {
namespace {

struct ShopRuleRun : StandardRuleRun {
    // Reads the state anew at each call, so a balance to compare against has to be stored before
    // the request that changes it.
    long long cash() { return devserver::world::stateInt(state, "/player/cash", 880); }
};

bool has(const std::vector<std::string>& out, const std::string& part) { return repliedWith(out, part); }

// The steps share one run and build on each other: the pour moves furnace 101 on to 102, which is
// then smelted out, and the pour's count is what makes task 1 claimable.
TEST(EventShopRules, TheFurnacesTakePoursSmeltOutAndCountForTheTasks) {
    ShopRuleRun r;
    EXPECT_TRUE(has(r.ask("DceAlloySmeltOpt", "cmd: 1"), "alloy_list { id: 101 alloypartsid: 0 smeltprof: 0 }"));
    const long long before = r.cash();
    EXPECT_TRUE(has(r.ask("DceAlloySmeltOpt", "cmd: 2 id: 101 ten: true"), "alloy_list { id: 102 alloypartsid: 0 smeltprof: 0 }"))
        << "ten pours of 10 fill the first phase";
    EXPECT_EQ(r.cash(), before - 180) << "no metal: the ten is paid with gems";
    // A ten counts as ten pours for the task, not as one request.
    EXPECT_TRUE(has(r.ask("DceAlloySmeltOpt", "cmd: 4"), "task_list { type: 1 progress: 10 }"));
    EXPECT_TRUE(has(r.ask("DceAlloySmeltOpt", "cmd: 3 id: 102"), "alloypartsid: 101"))
        << "the second phase has just begun: below half full, the base alloy";
    EXPECT_TRUE(has(r.ask("DceAlloySmeltOpt", "cmd: 3 id: 102"), "res: 3")) << "smelted out already";
    // A furnace that has been smelted out refuses a further pour with the same code as a second
    // smelting.
    EXPECT_TRUE(has(r.ask("DceAlloySmeltOpt", "cmd: 2 id: 102"), "res: 3"));
    // Task 1 can be claimed thanks to the progress of 10 made above; task 3, asked below, is still
    // out of reach.
    EXPECT_TRUE(has(r.ask("DceAlloySmeltOpt", "cmd: 5 id: 1"), "drop_list"));
    EXPECT_TRUE(has(r.ask("DceAlloySmeltOpt", "cmd: 5 id: 1"), "res: 5")) << "claimed already";
    EXPECT_TRUE(has(r.ask("DceAlloySmeltOpt", "cmd: 5 id: 3"), "res: 4")) << "not reached";
    EXPECT_TRUE(has(r.ask("DceAlloySmeltOpt", "cmd: 2 id: 999"), "res: 1"));
}

// Login day 2 is the pivot of this run: day 2 can be claimed once and day 3 not yet. Each claim is
// asked twice, the second time to show that the first was remembered.
TEST(EventShopRules, ThePlaneGoodsRememberTheDaysPacksAndRechargeRewards) {
    ShopRuleRun r;
    EXPECT_TRUE(has(r.ask("DcePlaneMilitaryGoodsData"), "loginday: 2"));
    EXPECT_TRUE(has(r.ask("DcePlaneMilitaryGoodsAction", "actiontype: 1 id: 2"), "actiontype: 1 id: 2"));
    EXPECT_TRUE(has(r.ask("DcePlaneMilitaryGoodsAction", "actiontype: 1 id: 2"), "result: 1")) << "claimed already";
    EXPECT_TRUE(has(r.ask("DcePlaneMilitaryGoodsAction", "actiontype: 1 id: 3"), "result: 1")) << "a day to come";
    // The claimed day is also listed in the next data reply, so a client that asks afresh sees it
    // as taken.
    EXPECT_TRUE(has(r.ask("DcePlaneMilitaryGoodsData"), "logingiftlist: 2"));
    EXPECT_TRUE(has(r.ask("DcePlaneMilitaryGoodsAction", "actiontype: 2 id: 2"), "count: 0"));
    EXPECT_TRUE(has(r.ask("DcePlaneMilitaryGoodsAction", "actiontype: 2 id: 2"), "result: 2")) << "none left";
    EXPECT_TRUE(has(r.ask("DcePlaneMilitaryGoodsAction", "actiontype: 0"), "actiontype: 0"));
    EXPECT_TRUE(has(r.ask("DcePlaneMilitaryGoodsAction", "actiontype: 0"), "result: 1")) << "nothing left to claim";
    EXPECT_TRUE(has(r.ask("DcePlaneMilitaryGoodsAction", "actiontype: 3 id: 1 times: 1"), "result: 3")) << "no cards";
}

TEST(EventShopRules, TheBlueprintDrawIsFreeOnceThenPaidFromAFixedList) {
    ShopRuleRun r;
    // 1000 gems pay for exactly one ten-draw at 900: the 100 left cannot pay for the second, which
    // is how the refusal below comes about.
    r.state["player"]["cash"] = 1000;
    EXPECT_TRUE(has(r.ask("DceLimitSpecialSpy", "type: 1"), "isfree: true"));
    const long long before = r.cash();
    EXPECT_TRUE(has(r.ask("DceLimitSpecialSpy", "type: 2 times: 1"), "paperids: 1101"));
    EXPECT_EQ(r.cash(), before) << "the first draw is free";
    // The reply is kept because two things are checked in it; asking again would be another draw,
    // with its own cost and its own place in the list.
    const auto ten = r.ask("DceLimitSpecialSpy", "type: 2 times: 10");
    EXPECT_TRUE(has(ten, "paperids: 1201")) << "the list goes on";
    EXPECT_TRUE(has(ten, "isfree: false"));
    EXPECT_EQ(r.cash(), before - 900);
    EXPECT_TRUE(has(r.ask("DceLimitSpecialSpy", "type: 2 times: 10"), "res: 1")) << "too few gems";
    // The balance is the same as before the refused draw, so the refusal took nothing, not even
    // the 100 that were left.
    EXPECT_EQ(r.cash(), before - 900);
    EXPECT_TRUE(has(r.ask("DceLimitSpecialSpy", "type: 1"), "uppaperids: \"1201|1301\""));
}

}  // namespace
}  // namespace kh::test
