// The guild tournament's fighting side end to end against the devserver's
// standard world, headless, from the home port through the combat-mode hub
// and the tournament's main screen: in the playoffs the bracket shows the
// rounds; in the preliminaries the attack button enters the attack map on
// the opponent (the recommendation), a tap on a slot opens it, its attack
// plays the battle, the battle's end leads back to the main screen, the map
// entered again plays the stars won, and its close button goes home; no
// wait or touch lock is left.

#include <vector>

#include <gtest/gtest.h>

#include "BattleSides.h"
#include "GuildCommanderRun.h"
#include "GuildSeasonRow.h"
#include "app/battle/BattleScene.h"
#include "../app/client/RunningBattle.h"
#include "app/battle/screens/BattleOverPanels.h"
#include "app/contests/GuildBattlePVPSystem.h"
#include "app/contests/screens/GuildBattlePVPUI.h"
#include "app/contests/screens/GuildBattlePvpScene.h"
#include "app/contests/screens/GuildTournamentBracket.h"
#include "app/contests/screens/GuildTournamentScreens.h"
#include "app/models/ServerClock.h"
#include "engine/Label.h"

using namespace kh;
using test::press;

namespace {

// Noon of 15 March 2027 on the server's wall clock.
constexpr long long kGmDay = 1803988800 + 13 * 86400;

// A season whose preliminaries (first) or playoffs cover that day.
gbpvp::Season gmSeason(bool playoffs) {
    gbpvp::Season s;
    s.id = 1;
    if (playoffs) {
        s.applyStart = {2027, 3, 4};
        s.applyEnd = {2027, 3, 7};
        s.regularStart = {2027, 3, 8};
        s.regularEnd = {2027, 3, 12};
        s.playoffStart = {2027, 3, 13};
        s.playoffEnd = {2027, 3, 18};
        s.regularEndAll = {2027, 3, 21};
        s.playoffStartAll = {2027, 3, 22};
    } else {
        s.applyStart = {2027, 3, 10};
        s.applyEnd = {2027, 3, 13};
        s.regularStart = {2027, 3, 14};
        s.regularEnd = {2027, 3, 18};
        s.playoffStart = {2027, 3, 19};
        s.playoffEnd = {2027, 3, 24};
        s.regularEndAll = {2027, 3, 27};
        s.playoffStartAll = {2027, 3, 28};
    }
    s.start = {20, 0, 2000};
    s.award = {21, 0, 2100};
    s.rematch = {22, 0, 2200};
    return s;
}

// The guild commander's run on that day, the tournament's table holding the season.
struct GmRun : test::WorldFileAt, test::GuildCommanderRun {
    explicit GmRun(bool playoffs)
        : WorldFileAt(kGmDay, 30), GuildCommanderRun(commanding(30), serverArgs(), [playoffs](test::AppWorld& w) {
              w.packageTable("NewGuildBattleData.txt", test::guildSeasonRow(gmSeason(playoffs)));
          }) {}
};

// The tournament's main screen from the hub, the devserver's tournament in `phase`
// with the player signed up.
bool gmMainScreen(test::GuildCommanderRun& run, int phase) {
    auto& w = run.world;
    if (!run.commanderAtHome()) return false;
    auto s = run.state();
    s["guildTournament"]["phase"] = phase;
    s["guildTournament"]["signedUp"] = {IODefines::instance().uid};
    run.setState(s);
    if (!run.tapHubCard("guildtournament")) return false;
    if (!w.runUntil([] { return GuildBattlePVPPanel::IsPanel(); }, 10)) return false;
    // The main screen's tick asks for the day's state once more: wait until
    // it has and its answers are in.
    return w.runUntil([] {
        auto& g = GuildBattlePVPSystem::instance();
        return g.FereshCode == g.GetFreshCode() && bool(test::settled());
    }, 10);
}

}  // namespace

TEST(GuildTournamentMapE2e, ThePlayoffBracketShowsItsRoundsFromTheMainScreen) {
    GmRun run(true);
    auto& w = run.world;
    ASSERT_TRUE(gmMainScreen(run, 3)) << w.status();
    ASSERT_TRUE(test::pressWhenReady(w, [] { return test::at(*GuildBattlePVPPanel::panel(), "btn_bracket"); }));
    ASSERT_TRUE(w.runUntil([] { return GuildBattlePVP32QiangPanel::isOpen(); }, 10)) << w.status();
    w.runUntil([] { return GuildBattlePVP32QiangPanel::GetPanelType() == 5 && bool(test::settled()); }, 10);
    EXPECT_EQ(GuildBattlePVP32QiangPanel::GetPanelType(), 5) << "the final is the latest round";
    auto bracket = GuildBattlePVP32QiangPanel::panel();
    EXPECT_TRUE(test::shows(*bracket->layout, "Coral Reef"));
    // The first round: three pairings, one of them a bye.
    ASSERT_TRUE(test::pressWhenReady(w, [&] { return test::at(*bracket, "btn_tab_1"); }));
    w.runUntil([&] { return GuildBattlePVP32QiangPanel::GetPanelType() == 1 && test::shows(*bracket->layout, "Golden Fleet"); }, 10);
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
    GmRun run(false);
    auto& w = run.world;
    ASSERT_TRUE(gmMainScreen(run, 2)) << w.status();

    // The attack button asks for the recommendation; its reply enters the map on the opponent.
    ASSERT_TRUE(press(test::at(*GuildBattlePVPPanel::panel(), "btn_fight")));
    ASSERT_TRUE(w.runUntil([] { return test::sceneIs("GuildBattlePvpScene", "GuildBattlePVPUI"); }, 10)) << w.status();
    ASSERT_TRUE(w.runUntil([] { return bool(test::settled()); }, 10)) << test::settled();
    // The map marks the recommended slot once it is drawn.
    ASSERT_TRUE(w.runUntil([] {
        auto* m = GuildBattlePvpScene::panel();
        return m && m->slotNode(1) && m->slotNode(1)->getChildByName("recommended");
    }, 10)) << w.status();
    EXPECT_FALSE(GuildBattlePVPPanel::IsPanel());
    auto* map = GuildBattlePvpScene::panel();
    ASSERT_TRUE(map);
    EXPECT_EQ(GuildBattlePVPSystem::instance().TJPos, std::optional<int>(1)) << "the first slot with stars left";

    // A tap on the first slot, once the map rests, opens it; its attack button fights.
    ASSERT_TRUE(test::restsAt(w, [&] { return map->slotNode(1)->convertToWorldSpace({0, 0}); })) << w.status();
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
    // The line-up against the slot's member: Saltmarsh's fleet of level 18.
    const auto sides = test::battleSides();
    EXPECT_EQ(sides.mine, test::kStandardLineUp);
    EXPECT_EQ(sides.enemyShips, (std::vector<int>{9001, 9001}));

    // The battle's end leads home to the tournament's main screen.
    test::hurryBattle();
    ASSERT_TRUE(w.runUntil([] { return !battleover::openName().empty(); }, 60)) << w.status();
    auto result = BattleOverPanel::panel();
    ASSERT_NE(result, nullptr);
    ASSERT_TRUE(press(result->layout->findPath("btn_ok").get()));
    ASSERT_TRUE(w.runUntil([] { return test::sceneIs("BaseScene", "BaseUI") && GuildBattlePVPPanel::IsPanel(); }, 30)) << w.status();
    ASSERT_TRUE(w.runUntil([] { return bool(test::settled()); }, 15)) << test::settled();

    // Entered again, the map shows the slot's three stars and the screen flies them to the own bar.
    ASSERT_TRUE(GuildBattlePVPSystem::instance().TX_Id.has_value());
    ASSERT_TRUE(test::pressWhenReady(w, [] { return test::at(*GuildBattlePVPPanel::panel(), "btn_fight"); }));
    ASSERT_TRUE(w.runUntil([] { return test::sceneIs("GuildBattlePvpScene", "GuildBattlePVPUI"); }, 10)) << w.status();
    ASSERT_TRUE(w.runUntil([] { return !GuildBattlePVPSystem::instance().TX_Id.has_value(); }, 5)) << "the effect took the attack";
    int stars = 0;
    for (const auto& c : GuildBattlePvpScene::panel()->slotNode(1)->getChildren()) stars += c->getName() == "star" ? 1 : 0;
    EXPECT_EQ(stars, 3);
    EXPECT_EQ(GuildBattlePVPSystem::instance().TJPos, std::optional<int>(2)) << "the next slot is recommended now";
    auto* ui = GuildBattlePVPUI::getInstance();
    ASSERT_TRUE(ui);
    auto* ownStars = dynamic_cast<engine::Label*>(ui->root()->findPath("middle/left/txt_count_last").get());
    ASSERT_TRUE(ownStars);
    // The stars' flight ends on the own bar.
    w.runUntil([&] { return ownStars->getString() == "3" && std::abs(ui->ownBar() - 3.f / 60) < 1e-6f; }, 15);
    EXPECT_EQ(ownStars->getString(), "3") << "the own guild's three stars";
    EXPECT_FLOAT_EQ(ui->ownBar(), 3.f / 60);

    // Leaving the map: the home port with the tournament's main screen.
    ASSERT_TRUE(test::pressWhenReady(w, [&] { return ui->root()->findPath("close").get(); }));
    ASSERT_TRUE(w.runUntil([] { return test::sceneIs("BaseScene", "BaseUI") && GuildBattlePVPPanel::IsPanel(); }, 10)) << w.status();
    ASSERT_TRUE(w.runUntil([] { return bool(test::settled()); }, 10)) << test::settled();
}
