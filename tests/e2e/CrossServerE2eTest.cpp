// The cross-server contests end to end against the devserver's standard
// world, headless: from the home port's versus button to the combat-mode
// hub, whose global-arena card opens the contest's main screen on the
// server's reply; its islands button opens the first island page, and an
// attack on a rival's island plays its battle; the island page's way to the
// resource contest buys an attempt and refreshes the opponents, each paid on
// the server. The cross-server arena's card
// opens its main screen, whose sign-up reaches the server. Every step is
// pressed through the engine's touch input, and nothing is left waiting.

#include <gtest/gtest.h>

#include <httplib.h>

#include "../app/client/AppWorld.h"
#include "BattleSides.h"
#include "DevRun.h"
#include "DevServerProcess.h"
#include "EnglishText.h"
#include "E2eKit.h"
#include "login.pb.h"
#include "app/models/ServerClock.h"
#include "world/StateKit.h"
#include "app/base/SceneSystem.h"
#include "app/battle/BattleScene.h"
#include "../app/client/RunningBattle.h"
#include "app/battle/screens/BattleOverPanels.h"
#include "app/campaign/screens/ActiveGamePanel.h"
#include "app/contests/WorldBattleSystem.h"
#include "app/contests/screens/CrossServerScreens.h"
#include "app/contests/screens/GlobalArenaScreens.h"
#include "app/models/PlayerOptData.h"
#include "app/home/BaseUI.h"
#include "app/base/ScreenRows.h"
#include "engine/Engine.h"
#include "engine/Label.h"
#include "engine/TouchDispatcher.h"
#include "world/StateKit.h"

using namespace kh;

namespace {

using test::press;

// The contests' commander is of level 90 in the world, so the login burst
// brings the level the hub's cards and the contests read.
constexpr int kCrossLevel = 90;

// The contests' cases stand on a Sunday afternoon, the last day of the
// contest week (Monday to Sunday 22:00), with the world's clock running on
// from there: on the real clock they would read whatever week and hour the
// machine runs them in.
constexpr long long kSundayAfternoon = 1798988400;  // 2027-01-03 15:00 on the server's wall clock

struct CrossWorld {
    explicit CrossWorld(int level) : at(kSundayAfternoon, level) { at.clockRuns(); }
    test::WorldFileAt at;
};

struct CrossRun : CrossWorld, test::DevRun {
    explicit CrossRun(int level = kCrossLevel) : CrossWorld(level), test::DevRun(at.serverArgs()) {}
    // The account's state changed by `seed` too, its commander still of the contests' level.
    explicit CrossRun(const std::function<void(nlohmann::json& state)>& seed)
        : CrossWorld(kCrossLevel),
          test::DevRun(
              [seed](nlohmann::json& s) {
                  s["player"]["level"] = kCrossLevel;
                  seed(s);
              },
              at.serverArgs()) {}
    // From the settled home port to the versus hub.
    void openVersusHub() {
        ASSERT_TRUE(world.runUntil([] { return SceneSystem::find() != nullptr && test::sceneIs("BaseScene", "BaseUI"); }, 20))
            << world.status();
        ASSERT_TRUE(world.runUntil([] { return bool(test::settled()); }, 10)) << test::settled();
        auto* home = BaseUIState::instance().screen;
        ASSERT_NE(home, nullptr);
        ASSERT_TRUE(press(home->find("bottomRight", "btn_ship/btn")));
        ASSERT_TRUE(world.runUntil([] { return ActiveGamePanel::isOpen(); }, 10)) << world.status();
        ASSERT_TRUE(world.runUntil([] { return bool(test::settled()); }, 10)) << test::settled();
    }
    // From the hub's global-arena card to its main screen, then to the first island page.
    void openGlobalArena() {
        ASSERT_TRUE(touch(test::hubCardInView("global", [this] { world.advance(1.0 / 30); })));
        ASSERT_TRUE(world.runUntil([] { return GuardGlobalAreanPanel::isOpen(); }, 10)) << world.status();
        ASSERT_TRUE(world.runUntil([] { return bool(test::settled()); }, 10)) << test::settled();
    }
    // From the versus hub's cross-server arena card to its main screen.
    void openWorldBattle() {
        ASSERT_NO_FATAL_FAILURE(openVersusHub());
        ASSERT_TRUE(touch(test::hubCardInView("worldbattle", [this] { world.advance(1.0 / 30); })));
        ASSERT_TRUE(world.runUntil([] { return WorldBattlePanel::isOpen(); }, 10)) << world.status();
        ASSERT_TRUE(world.runUntil([] { return bool(test::settled()); }, 10)) << test::settled();
    }
    void openIslands() {
        auto main = GuardGlobalAreanPanel::panel();
        ASSERT_TRUE(test::pressWhenReady(world, [&] { return test::at(*main, "btn_islands/btn_red"); }));
        ASSERT_TRUE(world.runUntil([] { return GuardGlobalAreanFightPanel::isOpen(); }, 10)) << world.status();
        ASSERT_TRUE(world.runUntil([] { return bool(test::settled()); }, 10)) << test::settled();
    }
    // From the versus hub over the global arena's main screen to the screen
    // its caption button `button` opens.
    template <class Screen>
    void openFromGlobalArena(const std::string& button) {
        ASSERT_NO_FATAL_FAILURE(openVersusHub());
        ASSERT_NO_FATAL_FAILURE(openGlobalArena());
        ASSERT_TRUE(test::pressWhenReady(world, [&] { return test::at(*GuardGlobalAreanPanel::panel(), button + "/btn_red"); }));
        ASSERT_TRUE(world.runUntil([] { return Screen::isOpen(); }, 10)) << world.status();
        ASSERT_TRUE(world.runUntil([] { return bool(test::settled()); }, 10)) << test::settled();
    }
    // A touch on the node's centre through the engine's touch input (the hub's
    // card row takes the touches above its cards).
    // From the hub's cross-server arena card to the contest's cheering screen.
    void openCheering() {
        ASSERT_NO_FATAL_FAILURE(openWorldBattle());
        ASSERT_TRUE(test::pressWhenReady(world, [&] { return test::at(*WorldBattlePanel::panel(), "btn_cheer/btn_red"); }));
        ASSERT_TRUE(world.runUntil([] { return WorldBattleZhuWeiPanel::isOpen(); }, 10)) << world.status();
    }
    // From the hub through the global arena's island pages to page `page`,
    // and an attack on its row `row`, until the battle's ships are on the field.
    void attackIsland(int page, int row) {
        ASSERT_NO_FATAL_FAILURE(openVersusHub());
        ASSERT_NO_FATAL_FAILURE(openGlobalArena());
        EXPECT_TRUE(ActiveGamePanel::isOpen()) << "the hub stays beneath the contest";
        ASSERT_FALSE(test::received(control, "DceRobGoldOp").empty());
        ASSERT_NO_FATAL_FAILURE(openIslands());
        auto fight = GuardGlobalAreanFightPanel::panel();
        while (fight->page() < page) {
            const int next = fight->page() + 1;
            ASSERT_TRUE(test::pressWhenReady(world, [&] { return test::at(*fight, "btn_next/btn_red"); }));
            ASSERT_TRUE(world.runUntil([&] { return fight->page() == next && test::settled(); }, 10)) << world.status();
        }
        before = state();
        ASSERT_TRUE(test::pressWhenReady(world, [&] { return screen::rowNode(fight->rowList(), row, "btn/btn_red"); }));
        ASSERT_TRUE(world.runUntil([] { return test::sceneIs("BattleScene") && BattleScene::current() &&
                                               !BattleScene::current()->units.empty(); },
                                   20))
            << world.status();
    }
    nlohmann::json before;  // the account as the attack was pressed
    bool touch(engine::Node* node) {
        if (node == nullptr || !node->isVisible()) return false;
        const engine::Rect r = node->getCascadeBoundingBox();
        world.engine->touch().touchBegan({r.getMidX(), r.getMidY()});
        world.engine->touch().touchEnded({r.getMidX(), r.getMidY()});
        return true;
    }
};

}  // namespace

// On the last day of the contest week (Monday to Sunday 22:00) the main
// screen names the week that is running, not the one that begins tomorrow.
TEST(CrossServerE2e, TheGlobalArenasMainScreenNamesTheWeekRunningOnItsLastDay) {
    CrossRun run;
    ASSERT_NO_FATAL_FAILURE(run.openVersusHub());
    ASSERT_NO_FATAL_FAILURE(run.openGlobalArena());
    const auto wall = ServerClock::instance().serverWallClock();
    ASSERT_EQ(wall.weekday, 0) << "the world's day";
    ASSERT_LT(wall.hour, 22);
    auto main = GuardGlobalAreanPanel::panel();
    EXPECT_EQ(test::textBelow(main->layout.get(), "txt_week"), "2026-12-28 - 2027-01-03");
    EXPECT_EQ(test::textBelow(main->layout.get(), "txt_state"), test::english("panel_guard_global_arean_txt_running"));
}

TEST(CrossServerE2e, TheHubsGlobalArenaCardOpensTheContestAndAnAttackPlaysItsBattle) {
    CrossRun run;
    auto& w = run.world;
    ASSERT_NO_FATAL_FAILURE(run.openVersusHub());
    ASSERT_NO_FATAL_FAILURE(run.openGlobalArena());
    EXPECT_TRUE(ActiveGamePanel::isOpen()) << "the hub stays beneath the contest";
    ASSERT_FALSE(test::received(run.control, "DceRobGoldOp").empty());
    ASSERT_NO_FATAL_FAILURE(run.openIslands());

    auto fight = GuardGlobalAreanFightPanel::panel();
    // The first island is the commander's own: it reads his name and level
    // as his record on the server holds them, and offers no attack.
    {
        const auto record = devserver::world::playerRecord(run.state());
        auto* name = dynamic_cast<engine::Label*>(screen::rowNode(fight->rowList(), 1, "txt_1"));
        auto* line = dynamic_cast<engine::Label*>(screen::rowNode(fight->rowList(), 1, "txt_2"));
        ASSERT_TRUE(name && line);
        EXPECT_EQ(name->getString(), record.name());
        EXPECT_NE(line->getString().find("Lv." + std::to_string(record.level()) + " "), std::string::npos) << line->getString();
        auto* attack = screen::rowNode(fight->rowList(), 1, "btn");
        EXPECT_TRUE(attack == nullptr || !attack->isVisible()) << "no attack on the commander's own island";
    }
    ASSERT_TRUE(test::pressWhenReady(w, [&] { return screen::rowNode(fight->rowList(), 2, "btn/btn_red"); }));
    ASSERT_TRUE(w.runUntil([] { return test::sceneIs("BattleScene") && BattleScene::current() &&
                                       !BattleScene::current()->units.empty(); },
                           20))
        << w.status();
    const auto sent = test::received(run.control, "DceRobGoldOp");
    EXPECT_NE(sent.back().find("op_type: 5"), std::string::npos) << sent.back();
    EXPECT_FALSE(GuardGlobalAreanFightPanel::isOpen()) << "the battle closes the contest's screens";
    EXPECT_TRUE(test::settled());
    // The line-up against Tidewatch's fleet of level 32 (four Pirate Flagships), which it cannot beat.
    const auto sides = test::battleSides();
    EXPECT_EQ(sides.mine, test::kStandardLineUp);
    EXPECT_EQ(sides.enemyShips, (std::vector<int>(4, 9002)));
    test::hurryBattle();
    ASSERT_TRUE(w.runUntil([] { return !battleover::openName().empty(); }, 60)) << w.status();
    EXPECT_EQ(battleover::openName(), "BattleOverPvpLostPanel");
    const auto s = run.state();
    const auto& arena = s["crossServer"]["globalArena"];
    EXPECT_EQ(arena["islands"][1].value("uid", std::string()), "40001") << "the island stays Tidewatch's";
    EXPECT_EQ(arena.value("rob_count", 0), 4) << "the attack was spent";
}

// A raid the line-up wins (Deckhand's island of page 2, a fleet of level
// 14): the result screen reads the score and the gold the account gained.
TEST(CrossServerE2e, AWonRaidsResultReadsTheScoreAndGoldTheAccountGained) {
    CrossRun run;
    auto& w = run.world;
    ASSERT_NO_FATAL_FAILURE(run.attackIsland(2, 2));
    const auto& before = run.before;
    test::hurryBattle();
    ASSERT_TRUE(w.runUntil([] { return !battleover::openName().empty(); }, 60)) << w.status();
    ASSERT_EQ(battleover::openName(), "BattleOverPvpWinPanel");
    const auto after = run.state();
    const auto& arenaBefore = before["crossServer"]["globalArena"];
    const auto& arenaAfter = after["crossServer"]["globalArena"];
    const long long score = arenaAfter.value("score", 0LL) - arenaBefore.value("score", 0LL);
    const long long gold = devserver::world::playerFigure(after, "gold") - devserver::world::playerFigure(before, "gold");
    EXPECT_EQ(score, 10);
    EXPECT_GT(gold, 0) << "a won raid takes half the island's gold";
    auto result = BattleOverPanel::panel();
    ASSERT_NE(result, nullptr);
    auto caption = [&](const std::string& path) {
        auto* l = dynamic_cast<engine::Label*>(test::at(*result, path));
        return l ? l->getString() : std::string("(none)");
    };
    EXPECT_EQ(caption("result/txt_exp_cap"), test::english("battle_over_score"));
    EXPECT_EQ(caption("result/txt_exp"), "+" + std::to_string(score));
    EXPECT_EQ(caption("result/txt_gold_cap"), test::english("battle_over_gold"));
    EXPECT_EQ(caption("result/txt_gold"), "+" + std::to_string(gold));
    ASSERT_TRUE(test::pressWhenReady(w, [&] { return test::at(*result, "topLeft/btn/btn_ok"); }));
    ASSERT_TRUE(w.runUntil([] { return GuardGlobalAreanPanel::isOpen() && test::settled(); }, 20)) << w.status();
}

TEST(CrossServerE2e, TheResourceContestBuysAnAttemptAndRefreshesItsOpponentsOnTheServer) {
    CrossRun run;
    auto& w = run.world;
    ASSERT_NO_FATAL_FAILURE(run.openVersusHub());
    ASSERT_NO_FATAL_FAILURE(run.openGlobalArena());
    ASSERT_NO_FATAL_FAILURE(run.openIslands());
    auto fight = GuardGlobalAreanFightPanel::panel();
    ASSERT_TRUE(test::pressWhenReady(w, [&] { return test::at(*fight, "btn_info/btn_red"); }));
    ASSERT_TRUE(w.runUntil([] { return GlobalGuardAreanInfoPanel::isOpen(); }, 10)) << w.status();
    auto info = GlobalGuardAreanInfoPanel::panel();
    ASSERT_TRUE(w.runUntil([&] { return test::shows(*info->layout, "Gull Reef"); }, 10)) << "the server's opponents";
    ASSERT_TRUE(w.runUntil([] { return bool(test::settled()); }, 10)) << test::settled();

    const auto cashOf = [&] { return test::serverState(run.control)["player"].value("cash", 0LL); };
    const long long cash = cashOf();
    // The attempt's button reads its price: the gems the purchase takes.
    auto* price = dynamic_cast<engine::Label*>(test::at(*info, "btn_buy/txt_name"));
    ASSERT_NE(price, nullptr);
    const std::string shown = price->getString();
    ASSERT_TRUE(test::pressWhenReady(w, [&] { return test::at(*info, "btn_buy/btn_red"); }));
    ASSERT_TRUE(w.runUntil([] { return test::toasted("Bought."); }, 10)) << w.status();
    ASSERT_TRUE(w.runUntil([&] { return test::shows(*info->layout, "Attempts bought 1"); }, 10)) << "the page after the purchase";
    auto resource = test::serverState(run.control)["crossServer"]["resource"];
    EXPECT_EQ(resource.value("buys", 0), 1);
    EXPECT_EQ(resource.value("challenges", 0), 6);
    const long long paid = cash - cashOf();
    EXPECT_EQ(shown, test::english("panel_guard_global_arean_btn_buy_attempt", {paid})) << "the button read what was taken";
    EXPECT_EQ(paid, 20) << "the first purchase's row (robResourceCost.txt)";
    ASSERT_TRUE(w.runUntil([] { return bool(test::settled()); }, 10)) << test::settled();

    ASSERT_TRUE(test::pressWhenReady(w, [&] { return test::at(*info, "btn_refresh/btn_red"); }));
    ASSERT_TRUE(w.runUntil([] { return test::toasted("The opponents have been refreshed."); }, 10)) << w.status();
    ASSERT_TRUE(w.runUntil([&] { return test::shows(*info->layout, "Coral Warden"); }, 10)) << "the new opponents";
    EXPECT_FALSE(test::shows(*info->layout, "Gull Reef"));
    resource = test::serverState(run.control)["crossServer"]["resource"];
    EXPECT_EQ(resource.value("opponents", 0), 1);
    EXPECT_EQ(cashOf(), cash - paid - 5) << "the refresh's gems";
    EXPECT_TRUE(w.runUntil([] { return bool(test::settled()); }, 10)) << test::settled();

    // The ranking's button lists the server's rankings, the commander with the resource held;
    // the reports' button the battle reports (none yet); pressed again, the opponents return.
    ASSERT_TRUE(test::pressWhenReady(w, [&] { return test::at(*info, "btn_ranking/btn_red"); }));
    ASSERT_TRUE(w.runUntil([&] { return test::shows(*info->layout, "By resource won"); }, 10)) << w.status();
    const std::string held = std::to_string(resource.value("num", 0));
    EXPECT_TRUE(test::shows(*info->layout, held)) << held;
    EXPECT_TRUE(test::shows(*info->layout, "Opponents")) << "the button leads back";
    EXPECT_FALSE(test::shows(*info->layout, "Coral Warden"));
    EXPECT_EQ(test::received(run.control, "DceResourceRanklist").size(), 1u);
    ASSERT_TRUE(w.runUntil([] { return bool(test::settled()); }, 10)) << test::settled();
    ASSERT_TRUE(test::pressWhenReady(w, [&] { return test::at(*info, "btn_reports/btn_red"); }));
    ASSERT_TRUE(w.runUntil([&] { return test::shows(*info->layout, "No battle reports yet."); }, 10)) << w.status();
    EXPECT_TRUE(w.runUntil([&] { return test::received(run.control, "DceResourceReport").size() == 1u; }, 10));
    ASSERT_TRUE(w.runUntil([] { return bool(test::settled()); }, 10)) << test::settled();
    EXPECT_TRUE(test::shows(*info->layout, "No battle reports yet.")) << "the server's reports: none";
    ASSERT_TRUE(test::pressWhenReady(w, [&] { return test::at(*info, "btn_reports/btn_red"); }));
    ASSERT_TRUE(w.runUntil([&] { return test::shows(*info->layout, "Coral Warden"); }, 10)) << "the opponents again";
    EXPECT_EQ(test::received(run.control, "DceResourceReport").size(), 1u) << "going back asks nothing";
}

// The main screen's science button lists the server's sciences by name; a row's
// donation dialog donates on the server, says what it gave and shows the
// server's new count; its close returns to the science list.
TEST(CrossServerE2e, TheGlobalArenasScienceDonatesOnTheServerAndItsDialogReturnsToTheList) {
    CrossRun run;
    auto& w = run.world;
    ASSERT_NO_FATAL_FAILURE(run.openFromGlobalArena<GuardGloablAreanKJPanel>("btn_science"));
    auto list = GuardGloablAreanKJPanel::panel();
    // Each of the server's sciences is a row named as the science table names it.
    const auto sciences = test::serverState(run.control)["crossServer"]["globalArena"]["science"];
    ASSERT_TRUE(sciences.is_array() && !sciences.empty()) << sciences.dump();
    for (const auto& held : sciences) {
        const std::string name = test::english("Config_robResourceScienceData_2_" + std::to_string(held.value("scienceid", 0)));
        EXPECT_TRUE(w.runUntil([&] { return test::rowShowingText(*list->layout, name) != nullptr; }, 5)) << "no row reads " << name;
    }
    ASSERT_TRUE(test::pressWhenReady(w, [&] { return screen::rowNode(list->rowList(), 1, "btn/btn_red"); }));
    ASSERT_TRUE(w.runUntil([] { return GuardGlobalAreanKjBuyPanel::isOpen(); }, 10)) << w.status();
    auto dialog = GuardGlobalAreanKjBuyPanel::panel();
    ASSERT_TRUE(w.runUntil([&] { return test::shows(*dialog->layout, "Donations 3"); }, 10)) << "the server's count";

    ASSERT_TRUE(test::pressWhenReady(w, [&] { return test::at(*dialog, "btn_donate/btn_red"); }));
    ASSERT_TRUE(w.runUntil([] { return test::toasted("Science upgraded: +10 experience."); }, 10)) << w.status();
    ASSERT_TRUE(w.runUntil([&] { return test::shows(*dialog->layout, "Donations 4"); }, 10)) << "the sciences after the donation";
    const auto science = test::serverState(run.control)["crossServer"]["globalArena"]["science"];
    ASSERT_TRUE(science.is_array() && !science.empty());
    EXPECT_EQ(science[0].value("donatenum", 0), 4);
    EXPECT_EQ(science[0].value("scienceexp", 0), 50);
    ASSERT_TRUE(w.runUntil([] { return bool(test::settled()); }, 10)) << test::settled();

    ASSERT_TRUE(test::pressWhenReady(w, [&] { return test::at(*dialog, "btn_close"); }));
    ASSERT_TRUE(w.runUntil([] { return !GuardGlobalAreanKjBuyPanel::isOpen(); }, 10)) << w.status();
    EXPECT_TRUE(GuardGloablAreanKJPanel::isOpen()) << "back on the science list";
    EXPECT_TRUE(test::settled());
}

// The main screen's exchange lists the shop's goods; a row's exchange is paid
// in the contest's resource on the server, the price its row reads, and gives
// the goods its row names; the screen shows what is left and the good's new
// count.
TEST(CrossServerE2e, TheGlobalArenasExchangeTradesAGoodForTheResourceOnTheServer) {
    CrossRun run;
    auto& w = run.world;
    ASSERT_NO_FATAL_FAILURE(run.openFromGlobalArena<GuardGlobalAreanDHPanel>("btn_exchange"));
    auto dh = GuardGlobalAreanDHPanel::panel();
    const auto resourceOf = [&] { return test::serverState(run.control)["crossServer"]["globalArena"].value("resourcenum", 0LL); };
    const auto rowText = [&](const char* name) {
        auto* l = dynamic_cast<engine::Label*>(screen::rowNode(dh->rowList(), 1, name));
        return l ? l->getString() : std::string();
    };
    const std::string good = rowText("txt_1"), price = rowText("txt_3");
    const auto held = test::serverState(run.control);
    const long long before = resourceOf();
    ASSERT_TRUE(test::pressWhenReady(w, [&] { return screen::rowNode(dh->rowList(), 1, "btn/btn_red"); }));
    ASSERT_TRUE(w.runUntil([] { return test::toasted("Exchanged."); }, 10)) << w.status();
    EXPECT_EQ(std::to_string(before - resourceOf()), price) << "paid on the server what the row reads";
    const long long gained = devserver::world::bagHeld(test::serverState(run.control), 1004) - devserver::world::bagHeld(held, 1004);
    // The row's goods by the name its table gives them: five one-hour speed-ups.
    EXPECT_EQ(good, test::english("Config_robResourceShopData_5_1") + " x" + std::to_string(gained)) << "the row names what the exchange gave";
    EXPECT_EQ(gained, 5);
    ASSERT_TRUE(w.runUntil([&] { return test::shows(*dh->layout, "Resource " + std::to_string(resourceOf())); }, 10))
        << "the resource left";
    const auto boughtLine = [&] {
        auto* l = dynamic_cast<engine::Label*>(screen::rowNode(dh->rowList(), 1, "txt_2"));
        return l ? l->getString() : std::string();
    };
    ASSERT_TRUE(w.runUntil([&] { return boughtLine().rfind("Bought 1", 0) == 0; }, 10))
        << "the good's count after the exchange: " << boughtLine();
    EXPECT_TRUE(w.runUntil([] { return bool(test::settled()); }, 10)) << test::settled();
}

TEST(CrossServerE2e, TheHubsCrossServerArenaCardOpensTheContestAndItsSignUpReachesTheServer) {
    CrossRun run;
    auto& w = run.world;
    ASSERT_NO_FATAL_FAILURE(run.openWorldBattle());
    EXPECT_EQ(WorldBattleSystem::instance().PanelType, 2);
    // The contest's phase by the name of its step, the one the server holds.
    const int step = run.state()["crossServer"]["worldBattle"].value("step", 0);
    ASSERT_GT(step, 0);
    auto* phase = dynamic_cast<engine::Label*>(test::at(*WorldBattlePanel::panel(), "txt_step"));
    ASSERT_NE(phase, nullptr);
    EXPECT_EQ(phase->getString(), "Phase: " + test::english("Config_GlobalArenaStep_1_" + std::to_string(step)));

    ASSERT_TRUE(test::pressWhenReady(w, [&] { return test::at(*WorldBattlePanel::panel(), "btn_signup/btn_red"); }));
    ASSERT_TRUE(w.runUntil([&] { return !test::received(run.control, "DceSignUpAudition").empty(); }, 10)) << w.status();
    ASSERT_TRUE(w.runUntil([] { return test::toasted("You have signed up."); }, 10)) << w.status();
    EXPECT_TRUE(w.runUntil([] { return bool(test::settled()); }, 10)) << test::settled();
}

// A sign-up the server refuses with a result that has no text of its own:
// the toast and the screen's result line both read the general refusal,
// and the account is not signed up.
TEST(CrossServerE2e, ARefusedSignUpReadsTheGeneralRefusalOnTheScreen) {
    CrossRun run;
    auto& w = run.world;
    ASSERT_NO_FATAL_FAILURE(run.openWorldBattle());

    ASSERT_TRUE(run.control.Get("/control/result?request=DceSignUpAudition&code=5"));
    ASSERT_TRUE(test::pressWhenReady(w, [&] { return test::at(*WorldBattlePanel::panel(), "btn_signup/btn_red"); }));
    const std::string refusal = "The sign-up could not be made.";
    ASSERT_TRUE(w.runUntil([&] { return test::toasted(refusal); }, 10)) << w.status();
    auto* result = dynamic_cast<engine::Label*>(test::at(*WorldBattlePanel::panel(), "txt_result"));
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->getString(), refusal);
    const auto state = run.state();
    ASSERT_TRUE(state.is_object());
    EXPECT_FALSE(state.value(nlohmann::json::json_pointer("/crossServer/worldBattle/signedUp"), false))
        << "the refusal signed nobody up";
    EXPECT_TRUE(w.runUntil([] { return bool(test::settled()); }, 10)) << test::settled();
}

TEST(CrossServerE2e, TheHomePortsCrossServerListOpensTheGlobalArenaWithoutTheHub) {
    CrossRun run(50);
    auto& w = run.world;
    ASSERT_TRUE(w.runUntil([] { return SceneSystem::find() != nullptr && test::sceneIs("BaseScene", "BaseUI"); }, 20)) << w.status();
    ASSERT_TRUE(w.runUntil([] { return bool(test::settled()); }, 10)) << test::settled();
    auto* home = BaseUIState::instance().screen;
    ASSERT_NE(home, nullptr);
    // The bar's button shows once the list has an item; the next second's redraw brings it.
    ASSERT_TRUE(w.runUntil([home] { return home->find("topLeft", "btn_kf_active")->isVisible(); }, 5)) << w.status();
    ASSERT_TRUE(press(home->find("topLeft", "btn_kf_active/btn")));
    auto& bar = BaseUIState::instance();
    ASSERT_TRUE(w.runUntil([&bar] { return bar.kfUnfolded && !bar.kfButtons.empty(); }, 5)) << w.status();
    ASSERT_EQ(bar.kfOpenList.front(), 2) << "the global arena comes first";
    ASSERT_TRUE(press(bar.kfButtons.front()->getChildByName("btn")));
    ASSERT_TRUE(w.runUntil([] { return GuardGlobalAreanPanel::isOpen(); }, 10)) << w.status();
    EXPECT_FALSE(ActiveGamePanel::isOpen()) << "the list opens the contest alone";
    EXPECT_TRUE(w.runUntil([] { return bool(test::settled()); }, 10)) << test::settled();
}

// The cheering screen lists the players of the bracket the contest's state
// brought (the playoff list never fetched), and a cheer for one reaches the
// server and says it was counted; closed, it leaves the player on the
// contest's main screen, whose worship screen worships the champion.
TEST(CrossServerE2e, TheCrossServerArenasCheeringAndWorshipScreensReachTheServer) {
    CrossRun run;
    auto& w = run.world;
    ASSERT_NO_FATAL_FAILURE(run.openCheering());
    auto cheer = WorldBattleZhuWeiPanel::panel();
    EXPECT_TRUE(test::shows(*cheer->layout, "Tidewatch"));
    EXPECT_TRUE(test::shows(*cheer->layout, "Harbourmaster"));
    ASSERT_TRUE(test::pressWhenReady(w, [&] { return screen::rowNode(cheer->rowList(), 2, "btn/btn_red"); }));
    ASSERT_TRUE(w.runUntil([&] { return !test::received(run.control, "DceGlobalArenaEncourage").empty(); }, 10)) << w.status();
    EXPECT_NE(test::received(run.control, "DceGlobalArenaEncourage").back().find("40002"), std::string::npos);
    ASSERT_TRUE(w.runUntil([] { return test::toasted("Your cheer was counted."); }, 10)) << w.status();
    ASSERT_TRUE(w.runUntil([] { return bool(test::settled()); }, 10)) << test::settled();

    ASSERT_TRUE(test::pressWhenReady(w, [&] { return test::at(*cheer, "btn_close"); }));
    ASSERT_TRUE(w.runUntil([] { return !WorldBattleZhuWeiPanel::isOpen(); }, 10)) << w.status();
    EXPECT_TRUE(WorldBattlePanel::isOpen()) << "the way back is the contest's main screen";

    ASSERT_TRUE(test::pressWhenReady(w, [&] { return test::at(*WorldBattlePanel::panel(), "btn_worship/btn_red"); }));
    ASSERT_TRUE(w.runUntil([] { return WorldBattleMobaiPanel::isOpen(); }, 10)) << w.status();
    ASSERT_TRUE(test::pressWhenReady(w, [&] { return screen::rowNode(WorldBattleMobaiPanel::panel()->rowList(), 1, "btn/btn_red"); }));
    ASSERT_TRUE(w.runUntil([] { return test::toasted("You have worshipped the champion."); }, 10)) << w.status();
    EXPECT_EQ(PlayerOptData::instance().getisprostrate(), std::optional<bool>(true));
    EXPECT_TRUE(w.runUntil([] { return bool(test::settled()); }, 10)) << test::settled();
}

// A full playoff of 32 players: the cheering screen's list is dragged by a
// finger until its last row shows, and the cheer pressed there is the one
// the server keeps; the answer leaves the list where it was dragged.
TEST(CrossServerE2e, TheCheeringScreenReachesEveryPlayoffPlayerByDraggingItsList) {
    CrossRun run([](nlohmann::json& s) {
        auto& wb = s["crossServer"]["worldBattle"];
        wb["playoff"] = nlohmann::json::array();
        wb["promote"]["top32list"] = nlohmann::json::array();
        for (int i = 1; i <= 32; ++i) {
            const nlohmann::json m = {{"uid", std::to_string(41000 + i)}, {"name", "Corsair " + std::to_string(i)}, {"region", 2},
                                      {"level", 40}, {"win", 0}, {"lose", 0}};
            wb["playoff"].push_back(m);
            wb["promote"]["top32list"].push_back(m);
        }
    });
    ASSERT_TRUE(run.seeded);
    auto& w = run.world;
    ASSERT_NO_FATAL_FAILURE(run.openCheering());
    auto cheer = WorldBattleZhuWeiPanel::panel();
    ASSERT_TRUE(test::shows(*cheer->layout, "Corsair 1"));
    EXPECT_FALSE(test::shows(*cheer->layout, "Corsair 32")) << "the last row lies below the list's window";

    // The finger drags the rows up inside the list, each drag waited out until the rows rest.
    auto lastRow = [&]() -> engine::Node* {
        for (const auto& d : cheer->rowList() ? cheer->rowList()->getDisplayItems() : std::vector<List::DisplayItem>{})
            if (auto* row = dynamic_cast<LayoutRow*>(d.item.get()); row && test::shows(row->node(), "Corsair 32"))
                return row->node().findPath("btn/btn_red").get();
        return nullptr;
    };
    auto firstShown = [&] {
        const auto rows = cheer->rowList() ? cheer->rowList()->getDisplayItems() : std::vector<List::DisplayItem>{};
        return rows.empty() ? engine::Vec2{} : test::centreOf(*rows.front().item->view());
    };
    // From the first row's text, left of its button, three rows up.
    const engine::Vec2 from = firstShown() + engine::Vec2{-200, 0};
    for (int drag = 0; drag < 20 && !lastRow(); ++drag) {
        test::dragFinger(w, from, {from.x, from.y + 270});
        ASSERT_TRUE(test::restsAt(w, firstShown)) << w.status();
    }
    ASSERT_NE(lastRow(), nullptr) << "the 32nd player's row is reached";

    ASSERT_TRUE(test::pressWhenReady(w, lastRow));
    ASSERT_TRUE(w.runUntil([&] { return !test::received(run.control, "DceGlobalArenaEncourage").empty(); }, 10)) << w.status();
    ASSERT_TRUE(w.runUntil([] { return test::toasted("Your cheer was counted."); }, 10)) << w.status();
    EXPECT_NE(lastRow(), nullptr) << "the cheer's answer leaves the list where the player dragged it";
    const auto wb = run.state()["crossServer"]["worldBattle"];
    EXPECT_EQ(wb.value("cheered", std::string()), "41032");
    EXPECT_TRUE(wb.value("encouraged", false));
    EXPECT_TRUE(w.runUntil([] { return bool(test::settled()); }, 10)) << test::settled();
}
