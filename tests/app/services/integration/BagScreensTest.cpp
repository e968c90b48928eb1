// The bag, sale and shop screens headless, filled by the devserver's rules
// on the standard world: the rows show the stacks; a use and a sale go out
// from a row's buttons and the open bag asks for the bag again after their
// replies; the sale dialog steps within the stack; the shop's tabs, prices
// and limits, its refusals on the client and its purchase; the recruitment,
// exploration and VIP gift pages.

#include "BagTestWorld.h"
#include "app/fleet/GearModules.h"
#include "app/fleet/screens/DecorationListPanel.h"
#include "app/fleet/screens/JianZhangShopPanel.h"
#include "app/kit/GlobalSystem.h"
#include "engine/Button.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"

namespace kh::test {
namespace {

TEST(BagScreens, TheBagShowsTheWorldsStacksAndUsesAnItemFromItsRow) {
    BagTestWorld w;
    w.openBag();
    auto p = BagPanel::panel();
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(p->rows.size(), 15u) << "thirteen stacks and the two choice packs";
    EXPECT_EQ(FleetWorld::label(*p, "txt_count"), "15 stacks");
    EXPECT_EQ(p->rows[0].second, BagPanel::Second::Sell);
    EXPECT_EQ(p->rows[11].name, "Oil Pack");
    EXPECT_EQ(p->rows[11].second, BagPanel::Second::None) << "three packs are too few for a batch, and they do not sell";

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

// Ten oil packs are a batch; the VIP table opens the batch use at VIP 1.
TEST(BagScreens, TheBatchUseIsOfferedFromTheVipLevelThatOpensIt) {
    struct Case {
        int vip;
        bool offered;
    };
    for (const auto& c : {Case{0, false}, Case{1, true}, Case{5, true}}) {
        BagTestWorld w;
        w.state["player"]["viplevel"] = c.vip;
        w.state["bag"]["items"] = nlohmann::json::array({{{"id", 1076}, {"count", 10}}});
        PlayerOptData::instance().processData(devserver::world::playerRecord(w.state));
        w.openBag();
        auto p = BagPanel::panel();
        ASSERT_NE(p, nullptr);
        auto* second = rowNode(*p->layout, "Oil Pack", "btn_blue");
        ASSERT_NE(second, nullptr) << c.vip;
        EXPECT_EQ(second->isVisible(), c.offered) << "VIP " << c.vip;
        if (!c.offered) continue;
        auto* caption = dynamic_cast<engine::Label*>(rowNode(*p->layout, "Oil Pack", "btn_blue/txt_name"));
        ASSERT_NE(caption, nullptr);
        EXPECT_EQ(caption->getString(), "Use 10");
        w.clearSent();
        pressRow(*p, "Oil Pack", "btn_blue/btn_blue");
        EXPECT_EQ(w.sent(), std::vector<std::string>{"DceUseProp"}) << "VIP " << c.vip;
    }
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

// The open tab and the chosen scouting card wear the gold tab picture, the
// others their own; a touch on another moves the gold with it, the scouting
// card's count in its caption notwithstanding.
TEST(BagScreens, TheShopsOpenTabAndChosenScoutingCardWearTheGoldTab) {
    BagTestWorld w;
    w.openShop();
    auto p = ShopPanel::panel();
    ASSERT_NE(p, nullptr);
    w.frame();
    auto& frames = w.engine->frames();
    const auto gold = frames.getSpriteFrameByName(GlobalSystem::translatePicResType("#tab_bar_btn_gold.png", true));
    ASSERT_NE(gold, nullptr) << "the gold tab is in the atlas";
    auto button = [&p](const std::string& path) {
        return dynamic_cast<engine::Button*>(FleetWorld::find(*p, path));
    };
    auto wearsGold = [&](const std::string& path) {
        auto* b = button(path);
        return b && b->getRenderer()->getSpriteFrame() == gold;
    };
    auto tab = [](int t) { return "btn_tab_" + std::to_string(t) + "/btn_blue"; };
    auto goldTabs = [&] {
        std::vector<int> on;
        for (int t = 1; t <= ShopPanel::kTabs; ++t)
            if (wearsGold(tab(t))) on.push_back(t);
        return on;
    };
    EXPECT_EQ(FleetWorld::label(*p, "panel_spy/txt_zj"), "Scouting (2)");
    EXPECT_EQ(goldTabs(), std::vector<int>{1}) << "the offers shown";
    EXPECT_TRUE(wearsGold("panel_spy/panel_spy_zj")) << "the mid-grade scouting is the card chosen";
    EXPECT_FALSE(wearsGold("panel_spy/panel_spy_gj"));

    press(p, tab(2));
    EXPECT_EQ(goldTabs(), std::vector<int>{2}) << "the goods shown";
    press(p, "panel_spy/panel_spy_gj");
    EXPECT_FALSE(wearsGold("panel_spy/panel_spy_zj"));
    EXPECT_TRUE(wearsGold("panel_spy/panel_spy_gj")) << "the senior scouting chosen";
    press(p, "panel_spy/panel_spy_zj");
    EXPECT_TRUE(wearsGold("panel_spy/panel_spy_zj")) << "the chosen card stays touchable";
    EXPECT_FALSE(wearsGold("panel_spy/panel_spy_gj"));
    auto* goods = button(tab(1));
    ASSERT_NE(goods, nullptr);
    EXPECT_EQ(frames.getSpriteFrameByName(goods->normalImage()), goods->getRenderer()->getSpriteFrame())
        << "a tab not shown wears its own picture again";
}

// The recruitment and exploration tabs show their page and open their screens
// over the shop, as does the page's button; the VIP gifts tab lists each VIP
// level's free gift with its state and no buy button. The shop remembers the
// tab it shows.
TEST(BagScreens, TheShopsRecruitmentExplorationAndVipGiftTabsShowTheirPages) {
    BagTestWorld w;
    w.openShop();
    w.answer("DceCaptainData");
    auto p = ShopPanel::panel();
    ASSERT_NE(p, nullptr);
    const std::vector<std::string> names = {"Offers", "Goods", "VIP", "Recruit", "Explore", "VIP Gifts"};
    for (std::size_t i = 0; i < names.size(); ++i)
        EXPECT_EQ(FleetWorld::label(*p, "btn_tab_" + std::to_string(i + 1) + "/txt_name"), names[i]);
    EXPECT_FALSE(screenpath::shown(p->layout.get(), "btn_go")) << "a tab of rows has no page button";

    press(p, "btn_tab_4/btn_blue");
    EXPECT_EQ(p->tab, 4);
    EXPECT_EQ(ShopSystem::instance().ShopSystem_Type, 4);
    EXPECT_EQ(FleetWorld::label(*p, "txt_page"), "Recruit captains with recruitment orders or gems.");
    EXPECT_EQ(FleetWorld::label(*p, "txt_none"), "") << "a page is not an empty list";
    EXPECT_TRUE(p->rows.empty());
    EXPECT_TRUE(JianZhangShopPanel::isOpen());
    JianZhangShopPanel::close();
    EXPECT_EQ(FleetWorld::label(*p, "btn_go/txt_name"), "Recruit");
    press(p, "btn_go/btn_red");
    EXPECT_TRUE(JianZhangShopPanel::isOpen()) << "the page's button opens it again";
    JianZhangShopPanel::close();

    w.clearSent();
    press(p, "btn_tab_5/btn_blue");
    EXPECT_EQ(FleetWorld::label(*p, "txt_page"), "Send your captains exploring for medals.");
    EXPECT_EQ(w.sentCount("DceSoulList"), 1) << "the medal lists are asked for";
    for (const auto& request : w.sent()) w.answer(request);
    auto medals = DecorationListPanel::panel();
    ASSERT_NE(medals, nullptr);
    EXPECT_EQ(medals->tab(), 2) << "on the exploration";
    DecorationListPanel::close();

    press(p, "btn_tab_6/btn_blue");
    EXPECT_EQ(ShopSystem::instance().ShopSystem_Type, 6);
    EXPECT_FALSE(screenpath::shown(p->layout.get(), "btn_go"));
    ASSERT_EQ(p->rows.size(), 16u) << "one gift for each VIP level of the table";
    // The world's gift states are [0, 3] and the commander is at VIP 1.
    const struct {
        std::size_t row;
        const char* name;
        const char* state;
    } gifts[] = {
        {0, "VIP 0 free gift", "Nothing to claim now"},
        {1, "VIP 1 free gift", "Ready to claim"},
        {2, "VIP 2 free gift", "From VIP 2"},
        {15, "VIP 15 free gift", "From VIP 15"},
    };
    for (const auto& g : gifts) {
        EXPECT_EQ(p->rows[g.row].name, g.name);
        EXPECT_EQ(p->rows[g.row].limit, g.state) << g.name;
        EXPECT_FALSE(p->rows[g.row].buyable) << g.name;
    }
    auto* buy = rowNode(*p->layout, "VIP 1 free gift", "btn_buy");
    ASSERT_NE(buy, nullptr);
    EXPECT_FALSE(buy->isVisible()) << "a gift row has no buy button";

    // Opening the shop again returns to the tab last shown.
    p->closePanel();
    w.openShop();
    ASSERT_TRUE(ShopPanel::isOpen());
    EXPECT_EQ(ShopPanel::panel()->tab, 6);
}

}  // namespace
}  // namespace kh::test
