// The bag's choice pack end to end against the devserver's standard world,
// headless, from the home port by real taps: the bag button opens the bag,
// the 328 pack's use opens its choice screen instead of using it, a reward
// is chosen and confirmed, the server takes the pack and grants the reward,
// the answer names the choice and closes the screen; nothing is left waiting.

#include <gtest/gtest.h>

#include <type_traits>

#include <httplib.h>

#include "AppWorld.h"
#include "DevRun.h"
#include "DevServerProcess.h"
#include "E2eKit.h"
#include "app/activities/screens/ChoicePackScreens.h"
#include "app/home/BaseUI.h"
#include "app/services/WarehouseSystem.h"
#include "app/services/screens/BagPanel.h"
#include "engine/Label.h"

using namespace kh;

namespace {

struct ChoicePackRun : test::DevRun {
    bool home() {
        return world.runUntil([] { return test::sceneIs("BaseScene", "BaseUI"); }, 20) &&
               world.runUntil([] { return test::settled(); }, 15);
    }
    bool tap(engine::Node* node) {
        world.advance(0.1);
        return test::press(node);
    }
    template <class Find>
        requires std::is_invocable_r_v<engine::Node*, Find>
    bool tap(Find find) {
        world.advance(0.1);
        return test::press(find());
    }
    // The button at `path` of the list row whose name label shows `name`, or nullptr.
    static engine::Node* rowButton(engine::Node& root, const std::string& name, const std::string& path) {
        if (auto* row = dynamic_cast<LayoutNode*>(&root)) {
            auto label = row->getChildAs<engine::Label>("txt_name");
            if (label && label->getString() == name) return row->findPath(path).get();
        }
        for (const auto& c : root.getChildren())
            if (auto* b = c ? rowButton(*c, name, path) : nullptr) return b;
        return nullptr;
    }
};

}  // namespace

TEST(ChoicePackE2e, TheBagsChoicePackGrantsTheChosenReward) {
    ChoicePackRun run;
    auto& w = run.world;
    ASSERT_TRUE(run.home()) << w.status();
    auto* home = BaseUIState::instance().screen;
    ASSERT_NE(home, nullptr);

    ASSERT_TRUE(run.tap(home->find("bottomRight", "btn_paper/btn_warehouse")));
    ASSERT_TRUE(w.runUntil([] { return BagPanel::isOpen(); }, 10)) << w.status();
    auto bag = BagPanel::panel();
    ASSERT_EQ(WarehouseSystem::getItemCount(1952), 1);
    const long long goldPacks = WarehouseSystem::getItemCount(1002);

    // Using the pack opens its choice screen; nothing goes out yet.
    const auto usesBefore = test::received(run.control, "DceUseProp").size();
    ASSERT_TRUE(run.tap([&] { return ChoicePackRun::rowButton(*bag->layout, "Value Pack 328", "btn_red/btn_red"); }));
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
