// The shops change the account by what their screens show: the shop
// table's rows cost their price in their shop's currency and give their
// goods; the daily discount's goods cost their list price at the day's
// discount and give their goods; a refused purchase changes nothing.

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Ledger.h"
#include "StandardAccount.h"
#include "bag.pb.h"
#include "equipment.pb.h"
#include "social.pb.h"
#include "world.pb.h"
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

// The commander a plain member of Iron Tide, as the guild-member world has him.
void joinIronTide(Account& a) {
    a.state["guild"]["joined"] = "7001";
    a.state["player"]["haveGuild"] = true;
    auto& members = a.state["guild"]["directory"][0]["members"];
    members.push_back({{"uid", "30001"}, {"name", "Commander"}, {"level", 30}, {"pos", 2}, {"power", 60000},
                       {"totalcontribute", 0}, {"online", true}});
}

// The shop table (shopData.txt): the main shop's rows for gold or gems, the
// guild shop's (101) for the commander's guild contribution, the camp war's
// (102) for gold and the lucky bags' (104) for gems.
TEST(ShopRules, AShopRowCostsItsPriceInItsShopsCurrencyAndGivesItsGoods) {
    struct Case {
        const char* what;
        std::function<void(Account&)> before;
        int row, count, res;
        Holdings gained;
    };
    auto donations = [](int n) {
        return [n](Account& a) {
            joinIronTide(a);
            msg::DceGuildDonate q;
            q.set_type(1);  // 10,000 gold: 10 contribution
            for (int i = 0; i < n; ++i) ASSERT_EQ(a.answer<msg::DseGuildDonate>(q).res(), 0);
        };
    };
    const std::vector<Case> cases = {
        {"five repair kits for 5,000 gold", nullptr, 2, 1, 0, {{"gold", -5000}, {"item 1010", 5}}},
        {"an eight-hour speed-up for 60 gems at VIP 2", [](Account& a) { a.state["player"]["viplevel"] = 2; }, 5, 1, 0,
         {{"gems", -60}, {"item 1005", 1}}},
        {"the same at VIP 1", nullptr, 5, 1, 5, {}},
        {"six one-hour speed-ups, five a day", nullptr, 1, 6, 2, {}},
        {"the guild shop's speed-up for 100 contribution", donations(10), 101, 1, 0, {{"item 1004", 1}}},
        {"the guild shop with 90 contribution", donations(9), 101, 1, 3, {}},
        {"the guild shop out of a guild", nullptr, 101, 1, 4, {}},
        {"the camp war's speed-up for 100 gold", nullptr, 102, 1, 0, {{"gold", -100}, {"item 1004", 1}}},
        {"the lucky bags' repair kit for 100 gems", nullptr, 104, 1, 0, {{"gems", -100}, {"item 1010", 1}}},
        {"a row the table does not hold", nullptr, 999, 1, 1, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Account a;
        msg::DceBuy q;
        q.set_id(c.row);
        q.set_count(c.count);
        const auto t = kh::test::tryOnce<msg::DseBuy>(a, c.before, q);
        EXPECT_EQ(t.reply.res(), c.res);
        EXPECT_EQ(t.change, c.gained);
        if (c.row == 101 && a.state["guild"].contains("directory")) {
            const auto spent = [](const nlohmann::json& s) {
                for (const auto& m : s["guild"]["directory"][0]["members"])
                    if (m.value("uid", "") == "30001") return m.value("contribute", 0);
                return -1;
            };
            EXPECT_EQ(spent(t.before) - spent(a.state), c.res == 0 ? 100 : 0) << "the contribution spent";
        }
    }
}

}  // namespace

namespace {

// A guild's coffers are its own: Iron Tide's hold what its members gave, a
// guild the commander founds starts with none, and a gold donation of
// 10,000 goes into the commander's guild's coffers.
TEST(ShopRules, AGuildsCoffersAreItsOwnAndANewGuildsStartEmpty) {
    struct Case {
        const char* what;
        std::function<void(Account&)> join;
        long long gold;  // the coffers' gold read
    };
    const std::vector<Case> cases = {
        {"Iron Tide", joinIronTide, 2000000},
        {"a guild just founded",
         [](Account& a) {
             msg::DceCreateGuild q;
             q.set_name("Harbour Lights");
             q.set_medal(2);
             ASSERT_EQ(a.answer<msg::DseCreateGuild>(q).res(), 0);
         },
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Account a;
        c.join(a);
        EXPECT_EQ(a.answer<msg::DseGuildCoffersData>(msg::DceGuildCoffersData()).gold(), std::to_string(c.gold));
        msg::DceGuildCoffersDonate donate;
        donate.set_donatetype(1);
        ASSERT_EQ(a.answer<msg::DseGuildCoffersDonate>(donate).result(), 0);
        EXPECT_EQ(a.answer<msg::DseGuildCoffersData>(msg::DceGuildCoffersData()).gold(), std::to_string(c.gold + 10000));
    }
}

// The stage tower's shop (stageTowerShopData.txt): the offer at a position
// (the day's first six rows) costs its row's price in its row's currency and
// gives its row's goods, once a day; a refresh is free once, then 20 gems.
TEST(ShopRules, TheTowerShopsGoodsCostTheirRowsPriceAndGiveTheirRowsGoods) {
    struct Case {
        const char* what;
        std::function<void(Account&)> before;
        int type, pos, res;
        Holdings gained;
    };
    auto points = [](long long n) { return [n](Account& a) { a.state["player"]["seikocoin"] = n; }; };
    auto handle = [](int type, int pos) {
        msg::DceSeikoShopHandle q;
        q.set_type(type);
        q.set_pos(pos);
        return q;
    };
    const std::vector<Case> cases = {
        {"two one-hour speed-ups for 40 precision points", points(300), 2, 1, 0, {{"precision points", -40}, {"item 1004", 2}}},
        {"five captain pieces for 120 precision points", points(300), 2, 4, 0,
         {{"precision points", -120}, {"captain piece 2101", 5}}},
        {"bought already today",
         [&](Account& a) {
             points(300)(a);
             ASSERT_EQ(a.answer<msg::DseSeikoShopHandle>(handle(2, 1)).res(), 0);
         },
         2, 1, 2, {}},
        {"40 precision points asked, 30 held", points(30), 2, 1, 1, {}},
        {"no offer at position 7", points(300), 2, 7, 3, {}},
        {"the day's free refresh", nullptr, 1, 0, 0, {}},
        {"a second refresh for 20 gems", [&](Account& a) { ASSERT_EQ(a.answer<msg::DseSeikoShopHandle>(handle(1, 0)).res(), 0); },
         1, 0, 0, {{"gems", -20}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Account a;
        const auto t = kh::test::tryOnce<msg::DseSeikoShopHandle>(a, c.before, handle(c.type, c.pos));
        EXPECT_EQ(t.reply.res(), c.res);
        EXPECT_EQ(t.change, c.gained);
        if (c.res != 0) {
            const auto bought = [](const nlohmann::json& s) { return s.value("/gear/towerShop/bought"_json_pointer, nlohmann::json()); };
            EXPECT_EQ(bought(a.state), bought(t.before));
        }
    }
}

// The stage tower's treasure boxes (stageTowerBox.txt): a purchase opens the
// boxes of the first stage on the treasure list, the n-th box of a stage for
// the gems of row n at that stage, and counts them on that stage. The world's
// stage 1 holds two boxes: the first 20 gems, the second 40.
TEST(ShopRules, ATowerBoxCostsItsRowsGemsAtItsStageAndCountsOnThatStage) {
    struct Case {
        const char* what;
        std::function<void(Account&)> before;
        int boxes, res;
        Holdings gained;
        int opened;  // stage 1's boxes opened afterwards
    };
    auto open = [](int boxes) {
        msg::DceStageTowerPurchaseAndResurr q;
        q.set_type(1);
        q.set_boxnum(boxes);
        q.set_buytimes(1);
        return q;
    };
    auto opened = [&](int boxes) {
        return [&open, boxes](Account& a) { ASSERT_EQ(a.answer<msg::DseStageTowerPurchaseAndResurr>(open(boxes)).res(), 0); };
    };
    const std::vector<Case> cases = {
        {"stage 1's first box", nullptr, 1, 0, {{"gems", -20}, {"gold", 800}}, 1},
        {"its second", opened(1), 1, 0, {{"gems", -40}, {"gold", 800}}, 2},
        {"both at once", nullptr, 2, 0, {{"gems", -60}, {"gold", 1600}}, 2},
        // Stage 7's boxes spent as well, so that no other stage stands in.
        {"a third: the stage holds two",
         [&](Account& a) {
             opened(2)(a);
             a.state["pve"]["tower"]["data"]["stagelist"][6]["openboxtimes"] = 2;
         },
         1, 1, {}, 2},
        {"two with one left", opened(1), 2, 1, {}, 1},
        {"20 gems asked, 10 held", [](Account& a) { a.state["player"]["cash"] = 10; }, 1, 2, {}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Account a;
        const auto t = kh::test::tryOnce<msg::DseStageTowerPurchaseAndResurr>(a, c.before, open(c.boxes));
        EXPECT_EQ(t.reply.res(), c.res);
        EXPECT_EQ(t.change, c.gained);
        EXPECT_EQ(a.state["pve"]["tower"]["data"]["stagelist"][0].value("openboxtimes", 0), c.opened);
    }
}

}  // namespace
