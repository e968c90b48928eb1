// The screens whose controls the guided tutorial points at move it on once
// the player has used them: the lineup and parts lists, the shop, the
// limited-war list and the chapter's stage reward box, each through the
// tutorial's port into the production dispatcher. With the tutorial over
// they leave it alone. The shop's close, which a tutorial step calls, shuts
// the open shop.

#include <functional>
#include <string>
#include <vector>

#include "TutorialTestWorld.h"
#include "app/base/replies/FleetPorts.h"
#include "app/campaign/screens/CampaignAwardScreens.h"
#include "app/campaign/screens/LimitWarPanel.h"
#include "app/fleet/screens/PartScreens.h"
#include "app/fleet/screens/ShipChangePanel.h"
#include "app/services/ShopSystem.h"
#include "app/services/screens/ShopPanel.h"

using namespace kh;
using kh::test::TutorialTestWorld;

namespace {

struct ScreenCase {
    const char* screen;
    std::function<void(TutorialTestWorld&)> use;  // what the player does on it
    int steps;                                    // RunStep calls it makes while the tutorial runs
};

engine::Node* rewardClose() {
    auto p = NormalStageRewardPanel::panel();
    return p && p->layout ? p->layout->findPath("btn_close").get() : nullptr;
}

const std::vector<ScreenCase>& screenCases() {
    static const std::vector<ScreenCase> cases = {
        {"lineup list opens", [](TutorialTestWorld&) { ASSERT_NE(ShipChangePanel::open(1), nullptr); }, 1},
        {"parts list opens", [](TutorialTestWorld&) { ASSERT_NE(PartsChangePanel::open(1), nullptr); }, 1},
        {"shop opens", [](TutorialTestWorld&) { ASSERT_NE(ShopPanel::open(), nullptr); }, 1},
        {"shop opened twice only redraws",
         [](TutorialTestWorld&) {
             ASSERT_NE(ShopPanel::open(), nullptr);
             ASSERT_NE(ShopPanel::open(), nullptr);
         },
         1},
        {"limited-war list opens", [](TutorialTestWorld&) { ASSERT_NE(LimitWarPanel::open(), nullptr); }, 1},
        {"stage reward box opens", [](TutorialTestWorld&) { ASSERT_NE(NormalStageRewardPanel::open(1), nullptr); }, 1},
        {"stage reward box opens and is closed",
         [](TutorialTestWorld&) {
             ASSERT_NE(NormalStageRewardPanel::open(1), nullptr);
             auto* close = rewardClose();
             ASSERT_NE(close, nullptr);
             TutorialTestWorld::click(close);
             EXPECT_FALSE(NormalStageRewardPanel::isOpen());
         },
         2},
        {"elite reward box is not a tutorial screen",
         [](TutorialTestWorld&) { ASSERT_NE(SpecialStageRewardPanel::open(1), nullptr); }, 0},
    };
    return cases;
}

}  // namespace

TEST(TutorialScreenSteps, AUsedControlMovesTheRunningTutorialOn) {
    for (const auto& c : screenCases()) {
        SCOPED_TRACE(c.screen);
        TutorialTestWorld w;
        w.home(5, 41);  // resumes at the second campaign: the tutorial runs
        ASSERT_TRUE(w.tutorial().isRun());
        const int before = w.state().step;
        c.use(w);
        EXPECT_EQ(w.state().step, before + c.steps);
    }
}

TEST(TutorialScreenSteps, WithTheTutorialOverTheScreensLeaveItAlone) {
    for (const auto& c : screenCases()) {
        SCOPED_TRACE(c.screen);
        TutorialTestWorld w;
        w.home(30, 150);
        ASSERT_FALSE(w.tutorial().isRun());
        // The dispatcher would ignore a stray call: count the calls themselves.
        int calls = 0;
        fleetPorts().TutorialManager.RunStep.bind([&calls] { ++calls; });
        c.use(w);
        EXPECT_EQ(calls, 0);
        EXPECT_TRUE(w.tutorial().shown.empty());
    }
}

TEST(TutorialScreenSteps, TheStepAfterTheScoutingDrawClosesTheShop) {
    TutorialTestWorld w;
    bindShopPorts();
    w.home(5, 15);
    ASSERT_EQ(w.lastShown(), "onStep16");
    ASSERT_NE(ShopPanel::open(), nullptr);  // the shop button's step moves on into the shop
    EXPECT_EQ(w.state().step, 17);
    w.state().step = 18;
    w.tutorial().RunStep();
    EXPECT_FALSE(ShopPanel::isOpen());
    // With the shop gone the shipyard phase starts on the home port.
    EXPECT_EQ(w.state().step, 20);
    EXPECT_EQ(w.lastShown(), "onStep20");
}

TEST(TutorialScreenSteps, AClosingStepStartsTheNextPhaseOnTheScreenBelow) {
    struct CloseCase {
        int counter;          // the counter of the closing step
        const char* closing;  // its function
        const char* next;     // the first step of the next phase
    };
    const std::vector<CloseCase> cases = {
        {4, "onStep04", "onStep05"},   {8, "onStep08", "onStep09"},   {19, "onStep19", "onStep20"},
        {23, "onStep23", "onStep24"},  {27, "onStep27", "onStep28"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.closing);
        TutorialTestWorld w;
        w.home(5, 41);
        w.state().step = c.counter - 1;
        w.tutorial().RunStep();
        ASSERT_GE(w.tutorial().shown.size(), 2u);
        EXPECT_EQ(w.tutorial().shown[w.tutorial().shown.size() - 2], c.closing);
        EXPECT_EQ(w.lastShown(), c.next);
        EXPECT_EQ(w.state().step, c.counter + 1);
        EXPECT_NE(w.overlay(), nullptr) << "the next phase points at the home port";
    }
}
