// The contests' claims and purchases change the account by what their
// screens show: a rush-hour reward brings the gift its table row names, once
// it is earned and only once; the weekly tournament's worship takes its
// tier's gems and brings its tier's gift, once a week. A refusal changes
// nothing.

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Ledger.h"
#include "StandardAccount.h"
#include "arena.pb.h"
#include "festival.pb.h"

namespace {

namespace msg = kh::msg;
using kh::test::Account;
using kh::test::Holdings;

msg::DceRushHourOp rushOp(int op, int type = 0, int param = 0, const std::string& uid = {}) {
    msg::DceRushHourOp q;
    q.set_op_type(op);
    if (type != 0) q.set_type(type);
    if (param != 0) q.set_param(param);
    if (!uid.empty()) q.set_uid(uid);
    return q;
}

// A reward of each kind (1 a grade's, 2 a fight count's, 3 a period's) is
// claimed by its row id: earned, it brings its row's gift package.
TEST(ContestRules, ALaddersRewardBringsTheGiftItsRowNames) {
    struct Case {
        const char* what;
        std::function<void(Account&)> before;  // what the commander did first
        int kind, id, res;
        Holdings gained;
    };
    auto fights = [](int n) {
        return [n](Account& a) {
            // Ashcombe, the first of the standard offer, is beaten every time.
            for (int i = 0; i < n; ++i) ASSERT_EQ(a.answer<msg::DseRushHourOp>(rushOp(1, 0, 0, "40000500")).res(), 0);
        };
    };
    // A season's periods the world closed with these grades.
    auto periods = [](int first, int second) {
        return [first, second](Account& a) {
            a.state["rushHour"]["periodGrade1"] = first;
            a.state["rushHour"]["periodGrade2"] = second;
        };
    };
    const std::vector<Case> cases = {
        {"the first grade, held: gift 5101", nullptr, 1, 1, 0, {{"gold", 10000}, {"item 1004", 1}}},
        {"three fights: the first fight-count reward, gift 5102", fights(3), 2, 1, 0, {{"gold", 20000}, {"item 1004", 2}}},
        {"period 1 closed at grade 3: reward 3, gift 5103", periods(3, 0), 3, 3, 0,
         {{"gold", 30000}, {"item 1010", 2}, {"item 1005", 1}}},
        {"period 2 closed at grade 5: reward 21, gift 5205", periods(3, 5), 3, 21, 0,
         {{"item 1006", 3}, {"captain piece 2101", 5}}},
        {"the second grade is not reached", nullptr, 1, 2, 8, {}},
        {"six fights are wanted, three fought", fights(3), 2, 2, 8, {}},
        {"no period has closed", nullptr, 3, 1, 8, {}},
        {"period 1 closed at grade 3, not 4", periods(3, 0), 3, 4, 8, {}},
        {"the first grade's reward taken already",
         [](Account& a) { ASSERT_EQ(a.answer<msg::DseRushHourOp>(rushOp(3, 1, 1)).res(), 0); }, 1, 1, 7, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Account a;
        const auto t = kh::test::tryOnce<msg::DseRushHourOp>(a, c.before, rushOp(3, c.kind, c.id));
        EXPECT_EQ(t.reply.res(), c.res);
        EXPECT_EQ(t.change, c.gained);
        if (c.res != 0) {
            EXPECT_EQ(a.state["rushHour"], t.before["rushHour"]);
        }
    }
}

// The worship's tiers (biwuWorship.txt): 100 gems for 50,000 gold and two
// one-hour speed-ups, 1,000 gems for 300,000 gold and three eight-hour ones.
TEST(ContestRules, AWorshipTakesItsTiersGemsAndBringsItsGiftOnceAWeek) {
    struct Case {
        const char* what;
        std::function<void(Account&)> before;
        int gear, result;
        Holdings gained;
    };
    auto worship = [](int gear) {
        msg::DceChallengeWorship q;
        q.set_gear(gear);
        return q;
    };
    const std::vector<Case> cases = {
        {"the first tier", nullptr, 1, 0, {{"gems", -100}, {"gold", 50000}, {"item 1004", 2}}},
        {"the second tier, with 2,000 gems", [](Account& a) { a.state["player"]["cash"] = 2000; }, 2, 0,
         {{"gems", -1000}, {"gold", 300000}, {"item 1005", 3}}},
        {"the second tier with the standard 880 gems", nullptr, 2, 2, {}},
        {"a tier the table does not hold", nullptr, 3, 4, {}},
        {"worshipped this week already",
         [&worship](Account& a) { ASSERT_EQ(a.answer<msg::DseChallengeWorship>(worship(1)).result(), 0); }, 2, 1, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Account a;
        const auto t = kh::test::tryOnce<msg::DseChallengeWorship>(a, c.before, worship(c.gear));
        EXPECT_EQ(t.reply.result(), c.result);
        EXPECT_EQ(t.change, c.gained);
        // Worship stays open until one is made.
        EXPECT_EQ(t.reply.worship(), c.result != 0 && c.result != 1);
        if (c.result != 0) {
            EXPECT_EQ(a.state["biwu"], t.before["biwu"]);
        }
    }
}

// The global arena's exchange (robResourceShopData.txt): a good costs its
// row's resource and gives its row's goods, within its times and from its
// level; a refusal spends nothing. The commander is at level 12 with 300
// resource, good 2 taken once.
TEST(ContestRules, TheGlobalArenasExchangeGivesTheGoodsItsRowNames) {
    struct Case {
        const char* what;
        std::function<void(Account&)> before;
        int good, count, res;
        kh::test::Holdings gained;
        long long spent;
    };
    auto resource = [](long long n, int level) {
        return [n, level](Account& a) {
            a.answer<msg::DseResourceExchangeenter>(msg::DceResourceExchangeenter());
            a.state["crossServer"]["globalArena"]["resourcenum"] = n;
            a.state["player"]["level"] = level;
        };
    };
    const std::vector<Case> cases = {
        {"five one-hour speed-ups for 100", nullptr, 1, 1, 0, {{"item 1004", 5}}, 100},
        {"ten captain pieces for 500 at level 30", resource(500, 30), 4, 1, 0, {{"captain piece 2104", 10}}, 500},
        {"three of good 1 for 300", nullptr, 1, 3, 0, {{"item 1004", 15}}, 300},
        {"the same with 250", resource(250, 12), 1, 3, 1, {}, 0},
        {"good 4 wants level 30", resource(500, 12), 4, 1, 4, {}, 0},
        {"good 2 five times of five, taken once", resource(2000, 12), 2, 5, 3, {}, 0},
        {"a good the exchange does not hold", nullptr, 9, 1, 2, {}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Account a;
        a.answer<msg::DseResourceExchangeenter>(msg::DceResourceExchangeenter());
        msg::DceResourceExchange q;
        q.set_id(c.good);
        q.set_count(c.count);
        const auto t = kh::test::tryOnce<msg::DseResourceExchange>(a, c.before, q);
        EXPECT_EQ(t.reply.res(), c.res);
        EXPECT_EQ(t.change, c.gained);
        const auto held = [](const nlohmann::json& s) { return s["crossServer"]["globalArena"].value("resourcenum", 0LL); };
        EXPECT_EQ(held(t.before) - held(a.state), c.spent);
    }
}

}  // namespace
