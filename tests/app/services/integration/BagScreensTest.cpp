// The bag, sale and shop screens headless, filled by the devserver's rules
// on the standard world: the rows show the stacks; a use and a sale go out
// from a row's buttons and the open bag asks for the bag again after their
// replies; the sale dialog steps within the stack; the shop's tabs, prices
// and limits, its refusals on the client and its purchase.

#include "BagTestWorld.h"

namespace kh::test {
namespace {

TEST(BagScreens, TheBagShowsTheWorldsStacksAndUsesAnItemFromItsRow) {
    BagTestWorld w;
    w.openBag();
    auto p = BagPanel::panel();
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(p->rows.size(), 14u) << "twelve stacks and the two choice packs";
    EXPECT_EQ(FleetWorld::label(*p, "txt_count"), "14 stacks");
    EXPECT_EQ(p->rows[0].second, BagPanel::Second::Sell);
    EXPECT_EQ(p->rows[10].name, "Oil Pack");
    EXPECT_EQ(p->rows[10].second, BagPanel::Second::None) << "three packs are too few for a batch, and they do not sell";

    w.clearSent();
    pressRow(*p, "Small Gold Pack", "btn_red/btn_red");
    EXPECT_EQ(w.sent(), std::vector<std::string>{"DceUseProp"});
    EXPECT_EQ(w.loading().shown(), LoadingFrame::Kind::Framed);
    w.answer("DceUseProp", "id: 1001");
    EXPECT_EQ(w.loading().shown(), LoadingFrame::Kind::None);
    EXPECT_EQ(w.toasts(), std::vector<std::string>{"Small Gold Pack"});
    EXPECT_EQ(PlayerOptData::instance().getGold(), 1255000) << "the record pushed with the pack's gold";
    EXPECT_EQ(w.sentCount("DcePropList"), 1) << "the open bag asks again";
    w.answer("DcePropList");
    EXPECT_EQ(p->rows[0].count, 4);

    // A refused use: its text, and the stack stays.
    w.clearSent();
    w.state["bag"]["items"] = nlohmann::json::array();
    w.answer("DceUseProp", "id: 1001");
    EXPECT_EQ(w.toasts(), std::vector<std::string>{"You do not hold Small Gold Pack."});
}

TEST(BagScreens, TheSaleDialogStepsWithinTheStackAndSells) {
    BagTestWorld w;
    w.openBag();
    auto bag = BagPanel::panel();
    pressRow(*bag, "Small Gold Pack", "btn_blue/btn_blue");
    auto sale = BagSellPanel::panel();
    ASSERT_NE(sale, nullptr);
    EXPECT_EQ(sale->held, 5);
    press(sale, "middle/btn_add_10/btn_buy_red");
    EXPECT_EQ(sale->count, 5) << "no more than the stack";
    press(sale, "middle/btn_sub_1/btn_buy_blue");
    press(sale, "middle/btn_sub_10/btn_buy_blue");
    EXPECT_EQ(sale->count, 1) << "no fewer than one";
    press(sale, "middle/btn_add_1/btn_buy_red");
    EXPECT_EQ(FleetWorld::label(*sale, "comment_2"), "Proceeds: 200");
    EXPECT_EQ(FleetWorld::label(*sale, "comment_4"), "200") << "the total beside the coin";
    w.clearSent();
    press(sale, "btn_buy/btn_red");
    EXPECT_FALSE(BagSellPanel::isOpen());
    EXPECT_EQ(w.sent(), std::vector<std::string>{"DceSellProp"});
    EXPECT_EQ(w.loading().shown(), LoadingFrame::Kind::None) << "a sale has no loading frame";
    w.answer("DceSellProp", "id: 1001 count: 2");
    EXPECT_EQ(w.toasts(), std::vector<std::string>{"Small Gold Pack sold."});
    EXPECT_EQ(w.sentCount("DcePropList"), 1) << "the open bag asks again";
    w.answer("DcePropList");
    EXPECT_EQ(w.held(1001), 3);
}

TEST(BagScreens, TheShopShowsItsTabsAndBuysWhatTheClientAllows) {
    BagTestWorld w;
    w.openShop();
    auto p = ShopPanel::panel();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(FleetWorld::label(*p, "txt_cash"), "Gems 880");
    ASSERT_EQ(p->rows.size(), 2u);
    EXPECT_EQ(p->rows[0].name, "Speed-up (1 h)");
    EXPECT_EQ(p->rows[0].price, "20 gems");
    EXPECT_EQ(p->rows[0].limit, "Today 5/5");
    EXPECT_EQ(p->rows[1].name, "Repair Kit x5");
    press(p, "btn_tab_3/btn_blue");
    ASSERT_EQ(p->rows.size(), 1u);
    EXPECT_EQ(p->rows[0].refusal, "panel_shop_need_vip");
    w.clearSent();
    pressRow(*p, "Speed-up (8 h)", "btn_buy/btn_red");
    EXPECT_TRUE(w.sent().empty());
    EXPECT_EQ(w.toasts(), std::vector<std::string>{"Your VIP level is too low for this."});

    press(p, "btn_tab_1/btn_blue");
    pressRow(*p, "Speed-up (1 h)", "btn_buy/btn_red");
    EXPECT_EQ(w.sent(), std::vector<std::string>{"DceBuy"});
    w.answer("DceBuy", "id: 1 count: 1");
    EXPECT_EQ(PlayerOptData::instance().getCash(), 860);
    EXPECT_EQ(FleetWorld::label(*p, "txt_cash"), "Gems 860");
    EXPECT_EQ(p->rows[0].limit, "Today 4/5");
    EXPECT_EQ(w.held(1004), 21);
    EXPECT_EQ(ShopSystem::instance().ShopSystem_Type, 1);
}

}  // namespace
}  // namespace kh::test
