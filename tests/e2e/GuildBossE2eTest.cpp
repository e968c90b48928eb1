// The guild boss end to end against the devserver's standard world,
// headless: the commander of a guild opens the combat-mode hub from the home
// port, taps the guild boss's card (the enter reply opens the boss choice),
// opens the first boss (the fight screen follows), asks for the ranking
// (nobody has fought yet: the toast) and attacks it; the battle's end leads
// back to the boss with its attack counted, with no wait or touch lock left.

#include <gtest/gtest.h>

#include "GuildCommanderRun.h"
#include "app/battle/BattleScene.h"
#include "../app/client/RunningBattle.h"
#include "app/battle/screens/BattleOverPanels.h"
#include "app/campaign/screens/ActiveGamePanel.h"
#include "app/services/GuardGuildBossSystem.h"
#include "app/services/screens/GuildBossScreens.h"

using namespace kh;
using test::press;

TEST(GuildBossE2e, TheHubCardOpensABossThatTheCommanderRanksAndAttacks) {
    test::GuildCommanderRun run(test::GuildCommanderRun::commanding(30));
    auto& w = run.world;
    ASSERT_TRUE(run.commanderAtHome()) << w.status();
    ASSERT_TRUE(run.tapHubCard("guildboss", true)) << w.status();
    ASSERT_TRUE(w.runUntil([] { return GuardGuildBossPanel::isOpen(); }, 10)) << w.status();

    // The first boss of the table is opened; the fight screen shows it.
    ASSERT_TRUE(test::pressWhenReady(w, [] {
        return test::GuildCommanderRun::rowButton(GuardGuildBossPanel::panel()->rowList(), 0, "btn_blue/btn_blue");
    })) << w.status();
    ASSERT_TRUE(w.runUntil([] { return GuardGuildBossFightPanel::isOpen(); }, 10)) << w.status();
    EXPECT_FALSE(GuardGuildBossPanel::isOpen());
    EXPECT_EQ(run.state()["guild"]["boss"]["id"], 1);

    ASSERT_TRUE(test::pressWhenReady(w, [] { return test::at(*GuardGuildBossFightPanel::panel(), "btn_rank"); }));
    ASSERT_TRUE(w.runUntil([] { return test::toasted("Nobody has fought the boss yet."); }, 10)) << w.status();
    ASSERT_TRUE(w.runUntil([] { return bool(test::settled()); }, 10)) << test::settled();

    ASSERT_TRUE(press(test::at(*GuardGuildBossFightPanel::panel(), "btn_fight")));
    ASSERT_TRUE(w.runUntil([] { return test::sceneIs("BattleScene", "BattleUI") && BattleScene::current() &&
                                       !BattleScene::current()->units.empty(); },
                           20))
        << w.status();
    EXPECT_FALSE(GuardGuildBossFightPanel::isOpen()) << "the battle closes the fight screen";
    EXPECT_FALSE(ActiveGamePanel::isOpen()) << "and the hub it was opened from";
    EXPECT_EQ(run.state()["guild"]["boss"]["acktimes"], 1);

    // The battle's end leads back through the hub to the boss, its attack counted.
    test::hurryBattle();
    ASSERT_TRUE(w.runUntil([] { return !battleover::openName().empty(); }, 60)) << w.status();
    auto result = BattleOverPanel::panel();
    ASSERT_NE(result, nullptr);
    ASSERT_TRUE(press(result->layout->findPath("btn_ok").get()));
    ASSERT_TRUE(w.runUntil([] { return test::sceneIs("BaseScene", "BaseUI") && GuardGuildBossFightPanel::isOpen(); }, 30))
        << w.status();
    EXPECT_TRUE(ActiveGamePanel::isOpen());
    ASSERT_TRUE(w.runUntil([] { return bool(test::settled()); }, 15)) << test::settled();
    ASSERT_TRUE(GuardGuildBossSystem::instance().serverData.has());
    EXPECT_EQ(GuardGuildBossSystem::instance().serverData->acktimes(), 1);
    EXPECT_EQ(GuardGuildBossSystem::instance().serverData->bosscurrentblood(), "88000");
}
