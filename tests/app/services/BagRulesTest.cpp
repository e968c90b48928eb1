// The devserver's bag and shop rules on the standard world's state: each
// request answered in its own form, the bag and the balance changed as the
// player did, the limits and prices kept, and the refusals changing nothing.

#include <google/protobuf/text_format.h>
#include <gtest/gtest.h>

#include "StandardRuleRun.h"
#include "bag.pb.h"
#include "login.pb.h"

namespace kh::test {
namespace {

using devserver::world::Exchange;
using nlohmann::json;

// Requests are put to the devserver's rules as a name and a text body, and the checks look for
// parts of the printed replies and read the JSON state left behind. RuleRun adds the readers for
// item counts and the two balances. Within a test one RuleRun lives through all the requests, so
// expected values are running totals: moving, adding or dropping a request shifts the numbers
// after it.
struct RuleRun : StandardRuleRun {
    // Scans the bag's rows for the id and returns the first match. An id with no row counts as 0,
    // so a spent stack reads the same whether its row was removed or kept at zero.
    long long count(int id) {
        for (const auto& e : state["bag"]["items"])
            if (e["id"] == id) return e["count"];
        return 0;
    }
    // The numbers passed here and in gold() equal the balances the tests expect before anything is
    // paid: 880 cash and 1250000 gold.
    long long cash() { return devserver::world::stateInt(state, "/player/cash", 880); }
    long long gold() { return devserver::world::stateInt(state, "/player/gold", 1250000); }
};

// Looks for the part among all replies to one request, since a use may also push the new balance.
// A caller that means only the first reply passes {out[0]}.
bool has(const std::vector<std::string>& out, const std::string& part) { return repliedWith(out, part); }

TEST(BagRules, TheBagListsItsStacksAndAUseTakesOutWhatItOpens) {
    RuleRun r;
    auto list = r.ask("DcePropList");
    ASSERT_EQ(list.size(), 1u);
    EXPECT_TRUE(has(list, "proplist { id: 1001 count: 5 }"));
    EXPECT_EQ(r.state["bag"]["items"].size(), 15u) << "thirteen stacks and the two choice packs";

    struct Case {
        const char* use;
        const char* reply;  // a part of the use reply
        int item;
        long long left;
        long long cash, gold;
    };
    // The rows run in order on one state. Using 1522 adds 300 cash, 880 to 1180. The useten row
    // empties the stack of five 1001 and adds 25000 gold, 5000 for each, giving 1275000. The next
    // use of 1001 then finds none left and answers res: 1, with both balances unchanged.
    const std::vector<Case> cases = {
        {"id: 1006", "res: 0 droplist { droplist { type: 1 id: 1004 count: 2 }", 1006, 3, 880, 1250000},
        {"id: 1522", "droplist { droplist { type: 4 id: 0 count: 300 } }", 1522, 1, 1180, 1250000},
        {"id: 1001 useten: 1", "useten: 1", 1001, 0, 1180, 1275000},
        {"id: 1001", "res: 1", 1001, 0, 1180, 1275000},
        {"id: 1028", "id: 1028 res: 0", 1028, 0, 1180, 1275000},
        // A draw item is spent by the shop's draws alone: its use is refused and takes nothing.
        {"id: 1007", "id: 1007 res: 2", 1007, 2, 1180, 1275000},
    };
    for (const auto& c : cases) {
        auto out = r.ask("DceUseProp", c.use);
        EXPECT_TRUE(has(out, c.reply)) << c.use << ": " << (out.empty() ? "" : out[0]);
        EXPECT_EQ(r.count(c.item), c.left) << c.use;
        EXPECT_EQ(r.cash(), c.cash) << c.use;
        EXPECT_EQ(r.gold(), c.gold) << c.use;
    }
    // The stack held 20 at the start, and the first row's drop added 2.
    EXPECT_EQ(r.count(1004), 22) << "the token's two speed-ups";
    // The table left one 1522, and this use spends it. Another use of 1522 put in before this line
    // would leave nothing to open here.
    EXPECT_TRUE(has(r.ask("DceUseProp", "id: 1522"), "DseUserData{")) << "a balance change is pushed";
}

TEST(BagRules, ASaleAndAPurchasePayInGoldOrGemsWithinTheirLimits) {
    RuleRun r;
    EXPECT_TRUE(has(r.ask("DceSellProp", "id: 1010 count: 2"), "DseSellProp{id: 1010 count: 2 res: 0}"));
    EXPECT_EQ(r.count(1010), 4);
    // Two sold at 100 gold each: 1250000 + 200. The stack goes from 6 to 4.
    EXPECT_EQ(r.gold(), 1250200);
    // Nine is more than the four left. The whole sale is refused instead of being cut down to
    // four, as the count checked below shows.
    EXPECT_TRUE(has(r.ask("DceSellProp", "id: 1010 count: 9"), "res: 1"));
    EXPECT_TRUE(has(r.ask("DceSellProp", "id: 1076 count: 1"), "res: 1")) << "no sale price";
    EXPECT_EQ(r.count(1010), 4);

    struct Case {
        const char* buy;
        int res;
        long long cash, gold;
    };
    // Balances run on from the sale above. Offer 1 costs 20 cash: one takes 880 to 860, four more
    // take it to 780, and the sixth is refused with res 2. Offer 2 costs 5000 gold, 1250200 to
    // 1245200. The last two rows are refused with codes of their own and leave both balances
    // alone.
    for (const Case& c : {Case{"id: 1 count: 1", 0, 860, 1250200}, Case{"id: 1 count: 4", 0, 780, 1250200},
                          Case{"id: 1 count: 1", 2, 780, 1250200}, Case{"id: 2 count: 1", 0, 780, 1245200},
                          Case{"id: 999 count: 1", 1, 780, 1245200}, Case{"id: 4 count: 100", 3, 780, 1245200}}) {
        auto out = r.ask("DceBuy", c.buy);
        ASSERT_FALSE(out.empty());
        // A result of 0 may be missing from the printed reply, so success is accepted either as
        // "res: 0" or as no res at all. A refusal must print its code.
        EXPECT_TRUE(has({out[0]}, "res: " + std::to_string(c.res)) || (c.res == 0 && out[0].find("res:") == std::string::npos))
            << c.buy << ": " << out[0];
        EXPECT_EQ(r.cash(), c.cash) << c.buy;
        EXPECT_EQ(r.gold(), c.gold) << c.buy;
    }
    EXPECT_EQ(r.count(1004), 25);
    // Four were left after the sale, and the purchases added five.
    EXPECT_EQ(r.count(1010), 9);
    auto shop = r.ask("DceShopData");
    // One and then four were bought. The refused sixth is not counted.
    EXPECT_TRUE(has(shop, "todaybuylist { id: 1 count: 5 }")) << shop[0];
    EXPECT_TRUE(has(r.ask("DceDayDayOrange"), "DseDayDayOrange{orangeflag: 0}"));
}

TEST(BagRules, TheSpecialShopsAnswerEachOperationInItsOwnForm) {
    RuleRun r;
    EXPECT_TRUE(has(r.ask("DceMisteryShopRefresh"), "DseMisteryShopRefresh{res: 0}"));
    EXPECT_EQ(r.cash(), 880) << "the free refresh";
    r.ask("DceMisteryShopRefresh");
    // Only the first refresh is free; the second costs 20, 880 to 860.
    EXPECT_EQ(r.cash(), 860);

    EXPECT_TRUE(has(r.ask("DceLimitTimeShopBuy", "id: 1 num: 2"), "DseLimitTimeShopBuy{id: 1 num: 2}"));
    // The first purchase used up the limit of two, so the same request is now refused. The info
    // reply below still says 2, which shows that the refusal was not counted.
    EXPECT_TRUE(has(r.ask("DceLimitTimeShopBuy", "id: 1 num: 2"), "sucess: 1"));
    EXPECT_TRUE(has(r.ask("DceLimitTimeShopInfo"), "items { id: 1 count: 2 }"));

    EXPECT_TRUE(has(r.ask("DceLimitDiscountShop", "opcode: 1"), "malldata { mode: 1 itemids: 1 itemids: 2 itemids: 3"));
    // The second offer is the table's second row: two large gold packs.
    EXPECT_TRUE(has(r.ask("DceLimitDiscountShop", "opcode: 2 index: 2"), "reward { droplist { type: 1 id: 1002 count: 2 } }"));
    EXPECT_TRUE(has(r.ask("DceLimitDiscountShop", "opcode: 2 index: 2"), "ret: 1"));
    EXPECT_TRUE(has(r.ask("DceLimitDiscountShop", "opcode: 1"), "buyed: 2"));
    // Opcode 3 clears the bought mark. The list asked for next then prints no buyed field, where
    // it printed "buyed: 2" before.
    r.ask("DceLimitDiscountShop", "opcode: 3");
    EXPECT_FALSE(has(r.ask("DceLimitDiscountShop", "opcode: 1"), "buyed"));

    EXPECT_TRUE(has(r.ask("DceUniversalBlackMarket", "eventtype: 1"), "ids: 1 ids: 2 ids: 3 ids: 4"));
    // Two of the blueprints 1201 held, 10 of the currency each.
    EXPECT_TRUE(has(r.ask("DceUniversalBlackMarket", "eventtype: 2 paperids: 1201 papernums: 2"), "DseUniversalBlackMarket{eventtype: 2}"));
    EXPECT_EQ(r.count(1465), 20);
    // Offer 2 costs the 20 of the market's currency the sale gave.
    EXPECT_TRUE(has(r.ask("DceUniversalBlackMarket", "eventtype: 4 exchangeid: 2 exchangenum: 1"), "bought_ids: 2"));
    // The first purchase spent all 20 of item 1465, and the repeat is refused with res: 3. The
    // count of 0 below confirms that the currency was taken once.
    EXPECT_TRUE(has(r.ask("DceUniversalBlackMarket", "eventtype: 4 exchangeid: 2 exchangenum: 1"), "res: 3"));
    EXPECT_EQ(r.count(1465), 0);
    EXPECT_TRUE(has(r.ask("DceUniversalBlackMarket", "eventtype: 3"), "refreshnum: 1"));

    EXPECT_TRUE(has(r.ask("DceDayDayOpen"), "idlist: 1"));
    // Read here instead of written as a number, because the shops above have already moved the
    // balance.
    const long long before = r.cash();
    EXPECT_TRUE(has(r.ask("DceDayDayDiscountRefresh"), "costcash: 20"));
    EXPECT_EQ(r.cash(), before - 20);
    EXPECT_TRUE(has(r.ask("DceDayDayExchange", "id: 9"), "res: 1"));
    // The refresh comes before the exchange of id 2, which is on the list it returns. That
    // exchange earns 10 points, and the two requests after it must report the same score and rank.
    EXPECT_TRUE(has(r.ask("DceDayDayGoodsRefresh"), "idlist: 2"));
    EXPECT_TRUE(has(r.ask("DceDayDayExchange", "id: 2"), "point: 10 rank: 1"));
    EXPECT_TRUE(has(r.ask("DceDayDayRank"), "score: 10 rank: 1"));
    EXPECT_TRUE(has(r.ask("DceDayDayPointAndRank"), "point: 10 rank: 1"));
}

}  // namespace
}  // namespace kh::test
