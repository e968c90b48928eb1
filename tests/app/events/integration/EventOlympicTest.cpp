// The military Olympics: every reply opens the screen of its operation
// whatever its code but 9, which stops everything with a toast; a game of an
// unknown kind opens nothing; an exchange always takes the shop list and the
// coupons and toasts only its success. The main screen's buttons ask for the
// games and the ranking, a shop row for its exchange.

#include <gtest/gtest.h>

#include "HubGiftWorld.h"
#include "app/events/screens/OlympicScreens.h"
#include "lottery.pb.h"

namespace kh::test {
namespace {

// Each case lists which of the four screens a reply may open, the toast it shows, if any, and how
// many shop items the state holds afterwards.
TEST(EventOlympic, EachReplyOpensTheScreenOfItsOperation) {
    struct Case {
        const char* reply;
        bool main, rank, shoot, football;
        const char* toast;
        std::size_t items;
    };
    // Type is read differently for each opt: type 2 is the ranking under opt 3 but the shooting
    // game under opt 1. The last two exchanges carry the same item list; code 4 still stores it,
    // giving 1 item without a toast, while code 9 stops before it and leaves 0.
    const Case cases[] = {
        {"opt: 3 type: 0 score: 5 coupon: 3", true, false, false, false, nullptr, 0},
        {"opt: 3 type: 0 res: 2", true, false, false, false, nullptr, 0},
        {"opt: 3 type: 2 rank: 4 rank_list { name: \"Ann\" score: 9 }", false, true, false, false, nullptr, 0},
        {"opt: 1 type: 2", false, false, true, false, nullptr, 0},
        {"opt: 1 type: 3", false, false, false, false, nullptr, 0},
        {"opt: 2 type: 0", false, false, false, true, nullptr, 0},
        {"opt: 2 type: 1", false, false, false, false, nullptr, 0},
        {"opt: 3 type: 0 res: 9", false, false, false, false, "Not running", 0},
        {"opt: 4 res: 0 coupon: 2 item_list { id: 1 buyno: 1 }", false, false, false, false, "Exchanged", 1},
        {"opt: 4 res: 4 coupon: 0 item_list { id: 1 buyno: 1 }", false, false, false, false, nullptr, 1},
        {"opt: 4 res: 9 item_list { id: 1 buyno: 1 }", false, false, false, false, "Not running", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reply);
        // Every case starts from a new world, since the screens and the item count are compared
        // with absolute values and not with the case before.
        HubGiftWorld w;
        w.text("panel_activity_march_gacha_res_1", "Not running");
        w.text("panel_baoxiang_dh_wind_1", "Exchanged");
        const auto before = w.toasts().size();
        w.deliverText<msg::DseOlympicOp>(c.reply);
        EXPECT_EQ(OlympicPanel::isOpen(), c.main);
        EXPECT_EQ(OlympickRankPanel::isOpen(), c.rank);
        EXPECT_EQ(OlympicShootPanel::isOpen(), c.shoot);
        EXPECT_EQ(OlympicFootballPanel::isOpen(), c.football);
        ASSERT_EQ(w.toasts().size(), before + (c.toast ? 1 : 0));
        if (c.toast) {
            EXPECT_EQ(w.toasts().back(), c.toast);
        }
        EXPECT_EQ(OlympicState::instance().items.size(), c.items);
    }
}

TEST(EventOlympic, TheMainScreenAsksForGamesRankingAndExchanges) {
    HubGiftWorld w;
    // The fifth column is the price in coupons: 2 for the first row and 9 for the second. With 3
    // coupons held, only the first can be exchanged.
    w.table("MilitaryOlympicsShop.txt", "1\t1\t1\t1\t2\t1\n2\t1\t1\t1\t9\t1\n");
    w.text("panel_olympic_buy", "Exchange");
    w.deliverText<msg::DseOlympicOp>("opt: 3 type: 0 coupon: 3 item_list { id: 1 buyno: 0 }");
    auto p = OlympicPanel::panel();
    ASSERT_TRUE(p);
    ASSERT_EQ(p->shown().rows.size(), 2u);
    EXPECT_EQ(p->shown().rows[0].action, "Exchange");
    EXPECT_EQ(p->shown().rows[1].action, "") << "9 coupons are more than the 3 held";
    w.clearSent();
    p->shown().rows[0].tap();
    // The request names the shop row in value and sends buyno 1, while the state still holds buyno
    // 0 for that row.
    const auto& ask = w.last<msg::DceOlympicOp>();
    EXPECT_EQ(ask.opt(), OlympicPanel::kExchange);
    EXPECT_EQ(ask.value(), 1);
    EXPECT_EQ(ask.buyno(), 1);
    // The reply reaches the panel that is already open, so the same pointer p shows the changed
    // row.
    w.deliverText<msg::DseOlympicOp>("opt: 4 res: 0 coupon: 1 item_list { id: 1 buyno: 1 }");
    EXPECT_EQ(p->shown().rows[0].action, "") << "the day's limit is reached";

    struct Ask {
        int action, opt, type;
    };
    // Pairs each button's index with the request it must send. The ranking is asked for with type
    // 1 of the info operation, though the reply that opens its screen carries type 2.
    for (const Ask a : {Ask{0, OlympicPanel::kShoot, 0}, Ask{1, OlympicPanel::kFootball, 0}, Ask{2, OlympicPanel::kInfo, 1}}) {
        // Without this, a button that sends nothing could pass on the message of the button before
        // it.
        w.clearSent();
        p->shown().actions[static_cast<std::size_t>(a.action)].tap();
        EXPECT_EQ(w.last<msg::DceOlympicOp>().opt(), a.opt);
        EXPECT_EQ(w.last<msg::DceOlympicOp>().type(), a.type);
    }
}

}  // namespace
}  // namespace kh::test
