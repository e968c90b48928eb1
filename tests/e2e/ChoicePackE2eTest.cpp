// The bag's choice pack end to end against the devserver's standard world,
// headless, from the home port by real taps: the bag button opens the bag,
// the 328 pack's use opens its choice screen instead of using it, a reward
// is chosen and confirmed, the server takes the pack and grants the reward,
// the answer names the choice and closes the screen; nothing is left waiting.

#include <gtest/gtest.h>

#include <httplib.h>

#include "../app/client/AppWorld.h"
#include "BagRun.h"
#include "DevRun.h"
#include "DevServerProcess.h"
#include "E2eKit.h"
#include "app/activities/screens/ChoicePackScreens.h"
#include "app/services/WarehouseSystem.h"
#include "app/services/screens/BagPanel.h"

using namespace kh;
using test::BagRun;

TEST(ChoicePackE2e, TheBagsChoicePackGrantsTheChosenReward) {
    BagRun run;
    auto& w = run.world;
    ASSERT_TRUE(run.openBag()) << w.status();
    auto bag = BagPanel::panel();
    ASSERT_EQ(WarehouseSystem::getItemCount(1952), 1);
    const long long goldPacks = WarehouseSystem::getItemCount(1002);

    // Using the pack opens its choice screen; nothing goes out yet.
    const auto usesBefore = test::received(run.control, "DceUseProp").size();
    ASSERT_NE(test::dragBagToRow(run.world, *bag, "Value Pack 328"), nullptr) << "the pack's row is in the bag";
    ASSERT_TRUE(run.tap([&] { return test::namedRowNode(*bag->layout, "Value Pack 328", "btn_red/btn_red"); }));
    ASSERT_TRUE(w.runUntil([] { return CZ328_2Select3Panel::isOpen(); }, 5)) << w.status();
    EXPECT_EQ(test::received(run.control, "DceUseProp").size(), usesBefore);
    auto choice = CZ328_2Select3Panel::panel();

    // The second reward, then confirm: the use carries the choice.
    ASSERT_TRUE(run.tap(test::at(*choice, "item_2/touch")));
    ASSERT_TRUE(run.tap(test::at(*choice, "btn_red/btn_red")));
    ASSERT_TRUE(w.runUntil([] { return !CZ328_2Select3Panel::isOpen(); }, 10)) << w.status();
    const auto uses = test::received(run.control, "DceUseProp");
    ASSERT_EQ(uses.size(), usesBefore + 1);
    EXPECT_NE(uses.back().find("param1: 2"), std::string::npos) << uses.back();
    EXPECT_TRUE(test::toasted("You chose Large Gold Pack x2."));
    ASSERT_TRUE(w.runUntil([&] { return WarehouseSystem::getItemCount(1952) == 0; }, 10)) << w.status();
    EXPECT_EQ(WarehouseSystem::getItemCount(1002), goldPacks + 2);
    EXPECT_TRUE(w.runUntil([] { return test::settled(); }, 5));
    ASSERT_TRUE(run.tap(test::at(*bag, "btn_close")));
    EXPECT_FALSE(BagPanel::isOpen());
    EXPECT_TRUE(w.runUntil([] { return test::settled(); }, 5));
}
