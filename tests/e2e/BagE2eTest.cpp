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

    // The bag button: the bag with the world's thirteen stacks and its two choice packs.
    ASSERT_TRUE(run.tap(home->find("bottomRight", "btn_paper/btn_warehouse")));
    ASSERT_TRUE(w.runUntil([] { return BagPanel::isOpen(); }, 10)) << w.status();
    auto bag = BagPanel::panel();
    EXPECT_EQ(bag->rows.size(), 15u);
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

// The bag's Use on the items of the standard bag that open no pack: the
// rename card is a plain item (no pack to choose in opens), the server takes
// it and the bag says it was used; a scouting order is a draw item, which
// the shop's draws spend: its Use is refused and the server keeps it; a
// blueprint chest gives the blueprint its opening shows.
TEST(BagE2e, ThePlainItemsDrawItemsAndChestsOfTheBagAreUsedAsTheyAre) {
    const struct Case {
        const char* name;
        int item;
        const char* toast;  // the text the use ends with ("" for the chest's display)
        long long takes;
    } cases[] = {
        {"Rename Card", 1028, "Item used.", 1},
        {"Scouting Order", 1007, "Scouting Order cannot be used now.", 0},
        {"Blueprint Chest", 1027, "", 1},
    };
    for (const auto& c : cases) {
        BagRun run;
        auto& w = run.world;
        ASSERT_TRUE(run.openBag()) << w.status();
        auto bag = BagPanel::panel();
        const auto heldOnServer = [&run, &c] { return kh::devserver::world::bagHeld(run.state(), c.item); };
        const long long held = heldOnServer();
        ASSERT_GT(held, 0) << c.name;
        ASSERT_EQ(WarehouseSystem::getItemCount(c.item), held) << c.name;
        // Every blueprint the account holds on the server.
        const auto papers = [&run] {
            const auto s = run.state();
            long long n = 0;
            if (s.contains("fleet") && s["fleet"].contains("papers"))
                for (const auto& p : s["fleet"]["papers"].value("paperlist", nlohmann::json::array())) n += p.value("count", 0LL);
            return n;
        };
        const long long papersBefore = papers();
        ASSERT_NE(test::dragBagToRow(w, *bag, c.name), nullptr) << c.name;
        ASSERT_TRUE(run.tap([&] { return test::namedRowNode(*bag->layout, c.name, "btn_red/btn_red"); })) << c.name;
        if (*c.toast) {
            ASSERT_TRUE(w.runUntil([&] { return test::toasted(c.toast); }, 10)) << c.name << " " << w.status();
        } else {
            ASSERT_TRUE(w.runUntil([&] { return heldOnServer() == held - c.takes; }, 10)) << c.name << " " << w.status();
            EXPECT_EQ(papers(), papersBefore + 1) << "the chest's blueprint is kept";
        }
        EXPECT_FALSE(JTLBselect1Panel::isOpen()) << c.name << ": no pack to choose in";
        EXPECT_EQ(heldOnServer(), held - c.takes) << c.name;
        EXPECT_TRUE(w.runUntil([&] { return WarehouseSystem::getItemCount(c.item) == held - c.takes; }, 5)) << c.name;
        EXPECT_TRUE(w.runUntil([] { return test::settled(); }, 5)) << c.name;
    }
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
