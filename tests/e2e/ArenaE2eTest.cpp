// The arena end to end against the devserver's standard world, headless:
// from the home port's PvP button to the combat-mode hub, its arena card to
// the arena screen, a challenge of the player ranked just above, the battle
// replayed in the battle scene, its result screen, and back on the arena
// screen with the rank won and one challenge fewer; nothing left waiting.

#include <gtest/gtest.h>

#include <httplib.h>

#include "../app/client/AppWorld.h"
#include "DevRun.h"
#include "DevServerProcess.h"
#include "E2eKit.h"
#include "app/base/SceneSystem.h"
#include "app/battle/BattleScene.h"
#include "app/battle/BattleSystem.h"
#include "app/battle/screens/BattleOverPanels.h"
#include "app/campaign/screens/ActiveGamePanel.h"
#include "app/contests/ArenaSystem.h"
#include "app/contests/screens/ArenaPanel.h"
#include "app/fleet/screens/MarinePanel.h"
#include "app/connection/IODefines.h"
#include "app/models/PlayerOptData.h"
#include "app/kit/LayoutRowList.h"
#include "app/home/BaseUI.h"

using namespace kh;

namespace {

using test::press;

struct ArenaRun : test::DevRun {};

// From the home port, a commander at level 20 opens the combat-mode hub and
// waits until its answers are in.
::testing::AssertionResult toTheHubAtLevel20(ArenaRun& run) {
    auto& w = run.world;
    if (!w.runUntil([] { return SceneSystem::find() != nullptr && test::sceneIs("BaseScene", "BaseUI"); }, 20))
        return ::testing::AssertionFailure() << "no home port: " << w.status();
    if (!w.runUntil([] { return bool(test::settled()); }, 10)) return test::settled();
    test::playerAtLevel(run.control, 20);
    auto* home = BaseUIState::instance().screen;
    if (home == nullptr) return ::testing::AssertionFailure() << "the home port has no screen";
    if (!press(home->find("bottomRight", "btn_ship/btn"))) return ::testing::AssertionFailure() << "no hub button";
    if (!w.runUntil([] { return ActiveGamePanel::isOpen(); }, 10))
        return ::testing::AssertionFailure() << "the hub did not open: " << w.status();
    if (!w.runUntil([] { return bool(test::settled()); }, 10)) return test::settled();
    return ::testing::AssertionSuccess();
}

}  // namespace

TEST(ArenaE2e, TheHubsArenaCardOpensTheArenaAndAChallengePlaysItsBattleAndReturns) {
    ArenaRun run;
    auto& w = run.world;
    ASSERT_TRUE(toTheHubAtLevel20(run));
    ASSERT_NE(ArenaSystem::instance().getRankData(), nullptr) << "the entry's standing arrived with the hub";
    EXPECT_EQ(ArenaSystem::instance().getRankData()->rank(), 120);

    auto hub = ActiveGamePanel::panel();
    ASSERT_TRUE(test::touchCentre(test::at(*hub, "cards/arena/btn_card")));
    ASSERT_TRUE(w.runUntil([] { return ArenaPanel::isOpen(); }, 10)) << w.status();
    auto arena = ArenaPanel::panel();
    const auto& rows = ArenaSystem::instance().getItemList();
    ASSERT_FALSE(rows.empty());
    // The player ranked just above: the row before the player's own.
    std::size_t own = 0;
    while (own < rows.size() && rows[own].serverData.uid() != IODefines::instance().uid) ++own;
    ASSERT_LT(own, rows.size());
    ASSERT_GT(own, 0u);
    const std::string target = rows[own - 1].serverData.uid();
    const int targetRank = rows[own - 1].serverData.rank();
    // The row above the player's own is in view once the list is laid out.
    ASSERT_TRUE(test::pressWhenReady(w, [&]() -> engine::Node* {
        for (const auto& d : arena->rowList()->getDisplayItems())
            if (d.index == static_cast<int>(own))
                if (auto* row = dynamic_cast<LayoutRow*>(d.item.get())) return row->node().findPath("btn_fight/btn_red").get();
        return nullptr;
    })) << "the row above the player's own takes no press";
    ASSERT_TRUE(w.runUntil([&] { return !test::received(run.control, "DceBattleStart").empty(); }, 10)) << w.status();
    EXPECT_NE(test::received(run.control, "DceBattleStart").front().find(target), std::string::npos);

    ASSERT_TRUE(w.runUntil([] { return test::sceneIs("BattleScene", "BattleUI") && BattleScene::current() &&
                                       !BattleScene::current()->units.empty(); },
                           20))
        << w.status();
    EXPECT_FALSE(ArenaPanel::isOpen()) << "the battle closes the arena screen";
    BattleSystem::instance().setBattleSpeed(3);
    ASSERT_TRUE(w.runUntil([] { return !battleover::openName().empty(); }, 60)) << w.status();
    auto result = BattleOverPanel::panel();
    ASSERT_NE(result, nullptr);
    ASSERT_TRUE(press(result->layout->findPath("btn_ok").get()));

    ASSERT_TRUE(w.runUntil([] { return test::sceneIs("BaseScene", "BaseUI") && ArenaPanel::isOpen(); }, 30)) << w.status();
    ASSERT_TRUE(w.runUntil([] { return bool(test::settled()); }, 15)) << test::settled();
    EXPECT_EQ(ArenaSystem::instance().getRankData()->rank(), targetRank) << "the win took the rank above";
    EXPECT_EQ(ArenaSystem::instance().remaincount(), 4);
}

// The look button of a top-ten player shows that player's fleet on the
// fleet screen over the arena; its close takes the fleet screen away at the
// first press and leaves the arena on top with touches free, and a second
// look does the same.
TEST(ArenaE2e, TheLookButtonShowsAFleetWhoseCloseReturnsToTheArena) {
    ArenaRun run;
    auto& w = run.world;
    ASSERT_TRUE(toTheHubAtLevel20(run));
    ASSERT_TRUE(test::touchCentre(test::at(*ActiveGamePanel::panel(), "cards/arena/btn_card")));
    ASSERT_TRUE(w.runUntil([] { return ArenaPanel::isOpen(); }, 10)) << w.status();
    auto arena = ArenaPanel::panel();
    // The top ten: each row's button is a look.
    ASSERT_TRUE(test::pressWhenReady(w, [&] { return test::at(*arena, "top/btn_2/btn"); }));

    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        const auto scouts = test::received(run.control, "DceScoutSoldier").size();
        // The first row with its look button shown.
        ASSERT_TRUE(test::pressWhenReady(w, [&]() -> engine::Node* {
            for (const auto& d : arena->rowList()->getDisplayItems())
                if (auto* row = dynamic_cast<LayoutRow*>(d.item.get()))
                    if (auto look = row->node().findPath("btn_look"); look && look->isVisible())
                        return row->node().findPath("btn_look/btn_blue").get();
            return nullptr;
        })) << "no row's look button takes a press";
        ASSERT_TRUE(w.runUntil([&] { return test::received(run.control, "DceScoutSoldier").size() > scouts; }, 10));
        ASSERT_TRUE(w.runUntil([] { return MarinePanel::isOpen() && bool(test::settled()); }, 15)) << w.status();
        EXPECT_EQ(PanelStack::instance().Panel_Stack.back().instance.get(), MarinePanel::panel().get())
            << "the fleet screen is the top screen";

        ASSERT_TRUE(test::pressWhenReady(w, [] { return test::at(*MarinePanel::panel(), "btn_close"); }));
        // What the burst still had to answer comes in and must not bring the screen back.
        ASSERT_TRUE(w.runUntil([] { return bool(test::settled()); }, 10)) << test::settled();
        EXPECT_FALSE(w.runUntil([] { return MarinePanel::isOpen(); }, 2)) << "one press of the close takes the fleet screen away";
        ASSERT_FALSE(PanelStack::instance().Panel_Stack.empty());
        EXPECT_EQ(PanelStack::instance().Panel_Stack.back().instance.get(), arena.get()) << "the arena is on top again";
        EXPECT_TRUE(engine::Engine::current().touch().isEnabled());
    }
}
