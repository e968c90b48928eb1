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
#include "engine/Engine.h"

using namespace kh;
using test::BagRun;

namespace {

// The centre of the first row of a name shown below `root` (the rows a list
// keeps on the screen), for telling when a list has come to rest.
std::optional<engine::Vec2> firstRowAt(engine::Node& root) {
    if (auto* row = dynamic_cast<LayoutNode*>(&root); row && row->getChildAs<engine::Label>("txt_name"))
        return test::centreOf(*row);
    for (const auto& c : root.getChildren())
        if (auto at = c ? firstRowAt(*c) : std::nullopt) return at;
    return std::nullopt;
}

// Drags the bag's list up with a finger (inside the list, left of the rows'
// buttons), each drag waited out until the list rests, until the row of
// `name` shows.
engine::Node* dragToRow(BagRun& run, BasePanel& bag, const std::string& name) {
    for (int drag = 0; drag < 8; ++drag) {
        if (auto* b = test::namedRowNode(*bag.layout, name, "btn_red/btn_red")) return b;
        const auto screen = engine::Engine::current().director().getVisibleSize();
        const engine::Vec2 from{screen.width * 0.3f, screen.height * 0.3f};
        test::dragFinger(run.world, from, {from.x, screen.height * 0.7f});
        if (!test::restsAt(run.world, [&] { return firstRowAt(*bag.layout).value_or(engine::Vec2{}); })) break;
    }
    return test::namedRowNode(*bag.layout, name, "btn_red/btn_red");
}

}  // namespace

TEST(ChoicePackE2e, TheBagsChoicePackGrantsTheChosenReward) {
    BagRun run;
    auto& w = run.world;
    ASSERT_TRUE(run.openBag()) << w.status();
    auto bag = BagPanel::panel();
    ASSERT_EQ(WarehouseSystem::getItemCount(1952), 1);
    const long long goldPacks = WarehouseSystem::getItemCount(1002);

    // Using the pack opens its choice screen; nothing goes out yet.
    const auto usesBefore = test::received(run.control, "DceUseProp").size();
    ASSERT_NE(dragToRow(run, *bag, "Value Pack 328"), nullptr) << "the pack's row is in the bag";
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
