// The Christmas tree and the bag's pick-one pack end to end against the
// devserver's standard world, headless, from the home port by real taps:
// the activity bar's tree entry opens the tree with the server's figures; a
// wish and ten more earn the score that the first reward takes, which puts
// a pick-one pack into the bag; the bag's pack opens its choice screen, a
// pick and its confirmation put the picked supply into the bag; nothing is
// left waiting afterwards, no loading frame and no touch lock.

#include <gtest/gtest.h>

#include <algorithm>

#include <httplib.h>

#include "../app/client/AppWorld.h"
#include "DevRun.h"
#include "E2eKit.h"
#include "EnglishText.h"
#include "app/events/screens/ChristmasScreens.h"
#include "app/events/screens/SelectPackScreens.h"
#include "app/models/ChristmasOptData.h"
#include "app/home/BaseUI.h"
#include "app/kit/BasePanel.h"
#include "app/services/WarehouseSystem.h"
#include "app/services/screens/BagPanel.h"
#include "engine/Label.h"

using namespace kh;

namespace {

constexpr int kPack = 2201;

struct SeasonalRun : test::DevRun {
    explicit SeasonalRun(const std::function<void(nlohmann::json&)>& seed) : DevRun(seed) {}
    bool home() {
        return world.runUntil([] { return test::sceneIs("BaseScene", "BaseUI"); }, 20) &&
               world.runUntil([] { return test::settled(); }, 15) && BaseUIState::instance().screen != nullptr;
    }
    // A tap on what `find` gives once a finger's touch reaches it.
    template <class Find>
    bool tap(Find find) {
        return test::pressWhenReady(world, find);
    }
    // The close button of a screen, or the confirm of a reward window.
    bool closeTop(const BasePanel& p) {
        return tap([&p] {
            auto* close = test::at(p, "btn_close");
            return close ? close : test::at(p, "btn_buy/btn_red");
        });
    }
};

}  // namespace

TEST(EventSeasonalE2e, TheTreeEntryWishesAndItsFirstRewardPutsAPackIntoTheBag) {
    SeasonalRun run([](nlohmann::json& s) { s["player"]["cash"] = 2000; });
    auto& w = run.world;
    ASSERT_TRUE(run.home()) << w.status();
    ASSERT_TRUE(run.tapActivityEntry(ChristmasTreePanel::kEntry)) << "the tree is on the bar";
    ASSERT_TRUE(w.runUntil([] { return ChristmasTreePanel::isOpen(); }, 10)) << w.status();
    ASSERT_TRUE(w.runUntil([] { return test::settled(); }, 10)) << test::settled().message();
    auto tree = ChristmasTreePanel::panel();
    ASSERT_EQ(tree->shown().rows.size(), 3u) << "three score rewards";
    // Each reads what it brings and the tree score it takes, none offered before the score is there.
    const auto read = [&] {
        std::vector<std::pair<std::string, std::string>> out;
        for (const auto& r : tree->shown().rows) out.emplace_back(r.name, r.state);
        return out;
    };
    const std::vector<std::pair<std::string, std::string>> offered = {
        {"Supply Choice Pack x1", "For 30 tree score"}, {"Repair Kit x1", "For 60 tree score"}, {"Speed-up (1 h) x1", "For 100 tree score"}};
    EXPECT_EQ(read(), offered);
    for (const auto& r : tree->shown().rows) EXPECT_TRUE(r.action.empty()) << r.name << ": no score yet";

    // The free wish, then ten paid ones: 110 tree score.
    ASSERT_TRUE(run.tap([&] { return tree->actionButton(1); }));
    ASSERT_TRUE(w.runUntil([] { return ChristmasOptData::instance().getScore() == 10; }, 10)) << w.status();
    ASSERT_TRUE(w.runUntil([] { return test::settled(); }, 10)) << test::settled().message();
    ASSERT_TRUE(run.tap([&] { return tree->actionButton(2); }));
    ASSERT_TRUE(w.runUntil([] { return ChristmasOptData::instance().getScore() == 110; }, 10)) << w.status();
    EXPECT_EQ(test::received(run.control, "DceChritmasLotteryStart").size(), 2u);
    ASSERT_TRUE(w.runUntil([] { return test::settled(); }, 10)) << test::settled().message();

    // The first reward: the pack goes into the bag and the reward is taken.
    const std::string first = tree->shown().rows[0].name;
    ASSERT_TRUE(run.tap([&] { return test::namedRowNode(*tree->layout, first, "btn/btn_red"); }));
    ASSERT_TRUE(w.runUntil([] { return WarehouseSystem::getItemCount(kPack) == 1; }, 10)) << w.status();
    EXPECT_TRUE(tree->shown().rows[0].action.empty());
    EXPECT_EQ(tree->shown().rows[0].state, test::english("panel_christmas_tree_reward_taken"));
    EXPECT_EQ(run.state()["events"]["christmas"].value("score", 0), 110 - 30) << "the exchange took the score it read";
    ASSERT_TRUE(w.runUntil([] { return test::settled(); }, 10)) << test::settled().message();

    // The reward window, then the tree: back at the home port.
    for (int i = 0; i < 4 && BasePanel::getPanelCount() > 0; ++i) {
        auto top = PanelStack::instance().Panel_Stack.back().instance;
        ASSERT_TRUE(top);
        const auto open = BasePanel::getPanelCount();
        ASSERT_TRUE(run.closeTop(*top)) << top->panelName();
        ASSERT_TRUE(w.runUntil([open] { return BasePanel::getPanelCount() < open; }, 10)) << top->panelName() << " stays";
    }
    EXPECT_FALSE(ChristmasTreePanel::isOpen());
    EXPECT_TRUE(w.runUntil([] { return test::settled(); }, 10)) << test::settled().message();
}

TEST(EventSeasonalE2e, TheBagsPickOnePackTakesThePickedSupply) {
    // A short bag, so the pack's row is on the screen.
    SeasonalRun run([](nlohmann::json& s) {
        s["bag"]["items"] = nlohmann::json::array({{{"id", 1005}, {"count", 3}}, {{"id", kPack}, {"count", 1}}});
    });
    auto& w = run.world;
    ASSERT_TRUE(run.home()) << w.status();
    auto* home = BaseUIState::instance().screen;
    ASSERT_TRUE(run.tap([home] { return home->find("bottomRight", "btn_paper/btn_warehouse"); }));
    ASSERT_TRUE(w.runUntil([] { return BagPanel::isOpen(); }, 10)) << w.status();
    auto bag = BagPanel::panel();
    const long long before = WarehouseSystem::getItemCount(1005);

    // Using the pack opens its choices instead of using it.
    ASSERT_TRUE(run.tap([&] { return test::namedRowNode(*bag->layout, "Supply Choice Pack", "btn_red/btn_red"); }));
    ASSERT_TRUE(w.runUntil([] { return JTLBselect1Panel::isOpen(); }, 5)) << w.status();
    EXPECT_TRUE(test::received(run.control, "DceUseProp").empty());
    auto choice = JTLBselect1Panel::panel();
    ASSERT_EQ(choice->shown().rows.size(), 3u);

    // Pick the second supply, then take it.
    const std::string second = choice->shown().rows[1].name;
    ASSERT_TRUE(run.tap([&] { return test::namedRowNode(*choice->layout, second, "btn/btn_red"); }));
    EXPECT_EQ(JTLBselect1Panel::getItemId(), 1005);
    ASSERT_TRUE(run.tap([&] { return choice->actionButton(1); }));
    ASSERT_TRUE(w.runUntil([] { return !JTLBselect1Panel::isOpen(); }, 10)) << w.status();
    const auto uses = test::received(run.control, "DceUseProp");
    ASSERT_EQ(uses.size(), 1u);
    EXPECT_NE(uses[0].find("param1: 2"), std::string::npos) << uses[0];
    EXPECT_TRUE(test::toasted("You chose Speed-up (8 h)."));
    ASSERT_TRUE(w.runUntil([&] { return WarehouseSystem::getItemCount(1005) == before + 2; }, 10)) << w.status();
    EXPECT_EQ(WarehouseSystem::getItemCount(kPack), 0);
    EXPECT_TRUE(w.runUntil([] { return test::settled(); }, 10)) << test::settled().message();

    ASSERT_TRUE(run.closeTop(*bag));
    ASSERT_TRUE(w.runUntil([] { return !BagPanel::isOpen(); }, 5));
    EXPECT_TRUE(w.runUntil([] { return test::settled(); }, 10)) << test::settled().message();
}
