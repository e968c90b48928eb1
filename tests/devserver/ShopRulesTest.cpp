// The shops change the account by what their screens show: the daily
// discount's goods cost their list price at the day's discount and give
// their goods; a refused purchase changes nothing.

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Ledger.h"
#include "StandardAccount.h"
#include "bag.pb.h"
#include "world/LevelRows.h"
#include "world/StateKit.h"

namespace {

namespace msg = kh::msg;
namespace world = kh::devserver::world;
using kh::test::Account;
using kh::test::Holdings;

// The experience the commander has gathered since level 1.
long long totalExperience(const nlohmann::json& state) {
    const long long level = world::playerFigure(state, "level");
    long long total = world::playerFigure(state, "exp");
    for (long long l = 1; l < level; ++l) total += world::kLevelExp[l];
    return total;
}

// The daily discount's goods (discountShop.txt): 1,000 experience for 50
// gems, ..., 100,000 for 1,000, at the day's discount of 8 tenths.
TEST(ShopRules, ADailyDiscountPurchaseCostsItsListPriceAtTheDaysDiscountAndGivesItsGoods) {
    struct Case {
        const char* what;
        std::function<void(Account&)> before;
        int goods, res;
        Holdings gained;
        long long experience;
    };
    auto refreshes = [](int n) {
        return [n](Account& a) {
            for (int i = 0; i < n; ++i) ASSERT_EQ(a.answer<msg::DseDayDayDiscountRefresh>(msg::DceDayDayDiscountRefresh()).res(), 0);
        };
    };
    const std::vector<Case> cases = {
        {"1,000 experience: 50 gems at 8 tenths", nullptr, 1, 0, {{"gems", -40}}, 1000},
        {"100,000 experience: 1,000 gems at 8 tenths", nullptr, 5, 0, {{"gems", -800}}, 100000},
        {"three new discounts later, 5 tenths: 120 gems at 5", refreshes(3), 2, 0, {{"gems", -60}}, 5000},
        {"30 gems held, 40 asked", [](Account& a) { a.state["player"]["cash"] = 30; }, 1, 2, {}, 0},
        {"goods the shop does not offer", nullptr, 9, 1, {}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Account a;
        msg::DceDayDayExchange q;
        q.set_id(c.goods);
        const auto t = kh::test::tryOnce<msg::DseDayDayExchange>(a, c.before, q);
        EXPECT_EQ(t.reply.res(), c.res);
        EXPECT_EQ(t.change, c.gained);
        EXPECT_EQ(totalExperience(a.state) - totalExperience(t.before), c.experience);
        if (c.res != 0) {
            EXPECT_EQ(a.state["bag"]["dayday"], t.before["bag"]["dayday"]);
        }
    }
}

}  // namespace
