// The guild tournament's fighting side end to end against the devserver's
// standard world, headless, from the home port through the combat-mode hub
// and the tournament's main screen: in the playoffs the bracket shows the
// rounds; in the preliminaries the attack button enters the attack map on
// the opponent (the recommendation), a tap on a slot opens it, its attack
// plays the battle, the battle's end leads back to the main screen, the map
// entered again plays the stars won, and its close button goes home; no
// wait or touch lock is left.

#include <ctime>
#include <vector>

#include <gtest/gtest.h>

#include "GuildCommanderRun.h"
#include "app/battle/BattleScene.h"
#include "app/battle/BattleSystem.h"
#include "app/battle/screens/BattleOverPanels.h"
#include "app/contests/GuildBattlePVPSystem.h"
#include "app/contests/screens/GuildBattlePVPUI.h"
#include "app/contests/screens/GuildBattlePvpScene.h"
#include "app/contests/screens/GuildTournamentBracket.h"
#include "app/contests/screens/GuildTournamentScreens.h"
#include "app/game/models/ServerClock.h"
#include "engine/Label.h"

using namespace kh;
using test::press;

namespace {

gbpvp::Season::Date gmDay(long long t, int days) {
    const std::time_t at = static_cast<std::time_t>(t + days * 86400LL);
    std::tm tm{};
    localtime_r(&at, &tm);
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday};
}

// A season whose preliminaries (first) or playoffs cover t at any hour.
gbpvp::Season gmSeason(long long t, bool playoffs) {
    const int o = playoffs ? -6 : 0;
    gbpvp::Season s;
    s.id = 1;
    s.applyStart = gmDay(t, o - 5);
    s.applyEnd = gmDay(t, o - 2);
    s.regularStart = gmDay(t, o - 1);
    s.regularEnd = gmDay(t, o + 3);
    s.playoffStart = gmDay(t, o + 4);
    s.playoffEnd = gmDay(t, o + 9);
    s.regularEndAll = gmDay(t, o + 12);
    s.playoffStartAll = gmDay(t, o + 13);
    s.start = {20, 0, 2000};
    s.award = {21, 0, 2100};
    s.rematch = {22, 0, 2200};
    return s;
}

// The tournament's main screen from the hub, the devserver's tournament in `phase`
// with the player signed up.
bool gmMainScreen(test::GuildCommanderRun& run, int phase, bool playoffs) {
    auto& w = run.world;
    GuildBattlePVPSystem::instance().hooks.seasons = [playoffs] { return std::vector<gbpvp::Season>{gmSeason(serverNow(), playoffs)}; };
    if (!run.commanderAtHome(30)) return false;
    auto s = run.state();
    s["guildTournament"]["phase"] = phase;
    s["guildTournament"]["signedUp"] = {IODefines::instance().uid};
    run.setState(s);
    if (!run.tapHubCard("guildtournament")) return false;
    if (!w.runUntil([] { return GuildBattlePVPPanel::IsPanel(); }, 10)) return false;
    // The main screen's first second asks for the day's state once more: wait for its answers.
    w.advance(1.5);
    return w.runUntil([] { return bool(test::settled()); }, 10);
}

}  // namespace

TEST(GuildTournamentMapE2e, ThePlayoffBracketShowsItsRoundsFromTheMainScreen) {
    test::GuildCommanderRun run;
    auto& w = run.world;
    ASSERT_TRUE(gmMainScreen(run, 3, true)) << w.status();
    ASSERT_TRUE(press(test::at(*GuildBattlePVPPanel::panel(), "btn_bracket")));
    ASSERT_TRUE(w.runUntil([] { return GuildBattlePVP32QiangPanel::isOpen(); }, 10)) << w.status();
    w.advance(0.6);
    EXPECT_EQ(GuildBattlePVP32QiangPanel::GetPanelType(), 5) << "the final is the latest round";
    auto bracket = GuildBattlePVP32QiangPanel::panel();
    EXPECT_TRUE(test::shows(*bracket->layout, "Coral Reef"));
    // The first round: three pairings, one of them a bye.
    ASSERT_TRUE(press(test::at(*bracket, "btn_tab_1")));
    w.advance(0.3);
    EXPECT_EQ(GuildBattlePVP32QiangPanel::GetPanelType(), 1);
    EXPECT_TRUE(test::shows(*bracket->layout, "Golden Fleet"));
    EXPECT_TRUE(test::shows(*bracket->layout, "Bye"));
    // The commander's guild fights in the final: it may not back anyone.
    auto* support = test::GuildCommanderRun::rowButton(bracket->rowList(), 1, "btn_support1");
    ASSERT_TRUE(support);
    EXPECT_FALSE(support->isVisible());
    ASSERT_TRUE(press(test::at(*bracket, "btn_close")));
    ASSERT_TRUE(w.runUntil([] { return !GuildBattlePVP32QiangPanel::isOpen(); }, 5));
    EXPECT_TRUE(GuildBattlePVPPanel::IsPanel());
    ASSERT_TRUE(w.runUntil([] { return bool(test::settled()); }, 10)) << test::settled();
}

TEST(GuildTournamentMapE2e, TheAttackMapAttacksASlotAndShowsTheStarsWonWhenEnteredAgain) {
    test::GuildCommanderRun run;
    auto& w = run.world;
    ASSERT_TRUE(gmMainScreen(run, 2, false)) << w.status();

    // The attack button asks for the recommendation; its reply enters the map on the opponent.
    ASSERT_TRUE(press(test::at(*GuildBattlePVPPanel::panel(), "btn_fight")));
    ASSERT_TRUE(w.runUntil([] { return test::sceneIs("GuildBattlePvpScene", "GuildBattlePVPUI"); }, 10)) << w.status();
    ASSERT_TRUE(w.runUntil([] { return bool(test::settled()); }, 10)) << test::settled();
    w.advance(0.6);
    EXPECT_FALSE(GuildBattlePVPPanel::IsPanel());
    auto* map = GuildBattlePvpScene::panel();
    ASSERT_TRUE(map);
    EXPECT_EQ(GuildBattlePVPSystem::instance().TJPos, std::optional<int>(1)) << "the first slot with stars left";
    ASSERT_TRUE(map->slotNode(1)->getChildByName("recommended"));

    // A tap on the first slot opens it; its attack button fights.
    test::tapAt(map->slotNode(1)->convertToWorldSpace({0, 0}));
    ASSERT_TRUE(w.runUntil([] { return GuildBattlePVPFightDescPanel::isOpen(); }, 5)) << w.status();
    EXPECT_EQ(GuildBattlePVPFightDescPanel::shownPosition(), 1);
    ASSERT_TRUE(test::pressWhenReady(w, [] {
        return test::GuildCommanderRun::rowButton(GuildBattlePVPFightDescPanel::panel()->rowList(), 0, "btn_blue/btn_blue");
    }));
    ASSERT_TRUE(w.runUntil([] { return test::sceneIs("BattleScene", "BattleUI") && BattleScene::current() &&
                                       !BattleScene::current()->units.empty(); },
                           20))
        << w.status();
    EXPECT_EQ(run.state()["guildTournament"]["attacks"].size(), 1u);
    EXPECT_FALSE(GuildBattlePVPFightDescPanel::isOpen()) << "the battle closes the slot's screen";

    // The battle's end leads home to the tournament's main screen.
    BattleSystem::instance().setBattleSpeed(3);
    ASSERT_TRUE(w.runUntil([] { return !battleover::openName().empty(); }, 60)) << w.status();
    auto result = BattleOverPanel::panel();
    ASSERT_NE(result, nullptr);
    ASSERT_TRUE(press(result->layout->findPath("btn_ok").get()));
    ASSERT_TRUE(w.runUntil([] { return test::sceneIs("BaseScene", "BaseUI") && GuildBattlePVPPanel::IsPanel(); }, 30)) << w.status();
    ASSERT_TRUE(w.runUntil([] { return bool(test::settled()); }, 15)) << test::settled();
    w.advance(0.6);

    // Entered again, the map shows the slot's three stars and the screen flies them to the own bar.
    ASSERT_TRUE(GuildBattlePVPSystem::instance().TX_Id.has_value());
    ASSERT_TRUE(press(test::at(*GuildBattlePVPPanel::panel(), "btn_fight")));
    ASSERT_TRUE(w.runUntil([] { return test::sceneIs("GuildBattlePvpScene", "GuildBattlePVPUI"); }, 10)) << w.status();
    ASSERT_TRUE(w.runUntil([] { return !GuildBattlePVPSystem::instance().TX_Id.has_value(); }, 5)) << "the effect took the attack";
    int stars = 0;
    for (const auto& c : GuildBattlePvpScene::panel()->slotNode(1)->getChildren()) stars += c->getName() == "star" ? 1 : 0;
    EXPECT_EQ(stars, 3);
    EXPECT_EQ(GuildBattlePVPSystem::instance().TJPos, std::optional<int>(2)) << "the next slot is recommended now";
    w.advance(4.0);
    auto* ui = GuildBattlePVPUI::getInstance();
    ASSERT_TRUE(ui);
    auto* ownStars = dynamic_cast<engine::Label*>(ui->root()->findPath("middle/left/txt_count_last").get());
    ASSERT_TRUE(ownStars);
    EXPECT_EQ(ownStars->getString(), "3") << "the own guild's three stars";
    EXPECT_FLOAT_EQ(ui->ownBar(), 3.f / 60);

    // Leaving the map: the home port with the tournament's main screen.
    ASSERT_TRUE(press(ui->root()->findPath("close").get()));
    ASSERT_TRUE(w.runUntil([] { return test::sceneIs("BaseScene", "BaseUI") && GuildBattlePVPPanel::IsPanel(); }, 10)) << w.status();
    ASSERT_TRUE(w.runUntil([] { return bool(test::settled()); }, 10)) << test::settled();
}
