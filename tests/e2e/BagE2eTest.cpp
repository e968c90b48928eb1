// The bag and the shop end to end against the devserver's standard world,
// headless, from the home port by real taps: the bag button opens the bag
// with the world's stacks; using a gold pack takes one out and pays its
// gold; the shop button opens the shop, a purchase in gems lowers the
// balance shown and puts the item into the bag; the shop's recruitment tab
// opens the captain recruitment and its VIP gifts tab lists the gifts;
// nothing is left waiting.

#include <gtest/gtest.h>

#include <type_traits>

#include <httplib.h>

#include "../app/client/AppWorld.h"
#include "BagRun.h"
#include "DevRun.h"
#include "DevServerProcess.h"
#include "E2eKit.h"
#include "app/models/PlayerOptData.h"
#include "app/models/WarehouseOptData.h"
#include "app/home/BaseUI.h"
#include "app/events/screens/SelectPackScreens.h"
#include "app/services/WarehouseSystem.h"
#include "app/services/screens/BagPanel.h"
#include "app/fleet/screens/JianZhangShopPanel.h"
#include "app/services/screens/ShopPanel.h"
#include "engine/Label.h"
#include "world/StateKit.h"

using namespace kh;
using test::BagRun;

TEST(BagE2e, TheBagUsesAnItemAndTheShopSellsOne) {
    BagRun run;
    auto& w = run.world;
    ASSERT_TRUE(run.home()) << w.status();
    auto* home = BaseUIState::instance().screen;
    ASSERT_NE(home, nullptr);

    // The bag button: the bag with the world's twelve stacks and its two choice packs.
    ASSERT_TRUE(run.tap(home->find("bottomRight", "btn_paper/btn_warehouse")));
    ASSERT_TRUE(w.runUntil([] { return BagPanel::isOpen(); }, 10)) << w.status();
    auto bag = BagPanel::panel();
    EXPECT_EQ(bag->rows.size(), 14u);
    EXPECT_EQ(WarehouseSystem::getItemCount(1006), 4);

    // Use one small gold pack (the first row): its text, 5,000 gold more, one pack less.
    const double gold = PlayerOptData::instance().getGold();
    ASSERT_TRUE(run.tap([&] { return test::namedRowNode(*bag->layout, "Small Gold Pack", "btn_red/btn_red"); }));
    ASSERT_TRUE(w.runUntil([] { return WarehouseSystem::getItemCount(1001) == 4; }, 10)) << w.status();
    ASSERT_TRUE(w.runUntil([&] { return PlayerOptData::instance().getGold() == gold + 5000; }, 10)) << w.status();
    EXPECT_TRUE(test::toasted("Small Gold Pack"));
    ASSERT_TRUE(w.runUntil([&] { return !bag->rows.empty() && bag->rows[0].count == 4; }, 5)) << "the bag screen redraws";
    EXPECT_TRUE(w.runUntil([] { return test::settled(); }, 5));
    ASSERT_TRUE(run.tap(test::at(*bag, "btn_close")));
    EXPECT_FALSE(BagPanel::isOpen());

    // The shop button: the shop on its first tab; one speed-up for 20 gems.
    const int gems = PlayerOptData::instance().getCash();
    ASSERT_TRUE(run.tap(home->find("bottomLeft", "btn_shop/btn_shop")));
    ASSERT_TRUE(w.runUntil([] { return ShopPanel::isOpen(); }, 10)) << w.status();
    auto shop = ShopPanel::panel();
    const long long speedUps = WarehouseSystem::getItemCount(1004);
    ASSERT_TRUE(run.tap([&] { return test::namedRowNode(*shop->layout, "Speed-up (1 h)", "btn_buy/btn_red"); }));
    ASSERT_TRUE(w.runUntil([&] { return PlayerOptData::instance().getCash() == gems - 20; }, 10)) << w.status();
    ASSERT_TRUE(w.runUntil([&] { return WarehouseSystem::getItemCount(1004) == speedUps + 1; }, 10)) << w.status();
    EXPECT_TRUE(test::toasted(ShopPanel::boughtText(1)));
    EXPECT_TRUE(test::shows(*shop->layout, "Gems " + std::to_string(gems - 20)));
    EXPECT_EQ(shop->rows[0].limit, "Today 4/5");
    EXPECT_TRUE(w.runUntil([] { return test::settled(); }, 5));
}

// The rename card is a plain item: its Use sends the use at once (no pack to
// choose in opens), the server takes the card, and the bag says it was used.
TEST(BagE2e, TheRenameCardIsUsedAsAPlainItem) {
    BagRun run;
    auto& w = run.world;
    ASSERT_TRUE(run.openBag()) << w.status();
    auto bag = BagPanel::panel();
    ASSERT_EQ(WarehouseSystem::getItemCount(1008), 1);
    const auto heldOnServer = [&run] { return kh::devserver::world::bagHeld(run.state(), 1008); };
    ASSERT_EQ(heldOnServer(), 1);
    ASSERT_NE(test::dragBagToRow(w, *bag, "Rename Card"), nullptr);
    ASSERT_TRUE(run.tap([&] { return test::namedRowNode(*bag->layout, "Rename Card", "btn_red/btn_red"); }));
    ASSERT_TRUE(w.runUntil([] { return test::toasted("Item used."); }, 10)) << w.status();
    EXPECT_FALSE(JTLBselect1Panel::isOpen()) << "no pack to choose in";
    EXPECT_EQ(heldOnServer(), 0);
    EXPECT_TRUE(w.runUntil([] { return test::settled(); }, 5));
}

TEST(BagE2e, TheShopsRecruitmentAndVipGiftTabsShowTheirPages) {
    BagRun run;
    auto& w = run.world;
    ASSERT_TRUE(run.openShop()) << w.status();
    auto shop = ShopPanel::panel();
    EXPECT_TRUE(w.runUntil([] { return test::settled(); }, 5));

    // The recruitment tab: its page, with the captain recruitment over the shop.
    ASSERT_TRUE(run.tap(test::at(*shop, "btn_tab_4/btn_blue")));
    ASSERT_TRUE(w.runUntil([] { return JianZhangShopPanel::isOpen(); }, 10)) << w.status();
    EXPECT_TRUE(test::shows(*shop->layout, "Recruit captains with recruitment orders or gems."));
    JianZhangShopPanel::close();

    // The VIP gifts tab: the commander at VIP 1 may claim that level's gift.
    ASSERT_TRUE(run.tap(test::at(*shop, "btn_tab_6/btn_blue")));
    ASSERT_TRUE(w.runUntil([&] { return shop->tab == 6; }, 5));
    EXPECT_TRUE(test::shows(*shop->layout, "VIP 1 free gift"));
    EXPECT_TRUE(test::shows(*shop->layout, "Ready to claim"));
    EXPECT_TRUE(test::shows(*shop->layout, "From VIP 2"));
    EXPECT_TRUE(w.runUntil([] { return test::settled(); }, 5));
}
