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
#include "ToastHistory.h"
#include "EnglishText.h"
#include "app/base/SceneSystem.h"
#include "app/battle/BattleScene.h"
#include "app/tables/ShipTables.h"
#include "app/battle/BattleSystem.h"
#include "app/battle/screens/BattleOverPanels.h"
#include "app/campaign/screens/ActiveGamePanel.h"
#include "app/campaign/screens/AlertLueduolingBuy.h"
#include "app/contests/ArenaSystem.h"
#include "app/contests/screens/ArenaExchangePanel.h"
#include "app/contests/screens/ArenaPanel.h"
#include "app/contests/screens/ArenaSweepResultPanel.h"
#include "app/contests/screens/GuardBiwuScreens.h"
#include "app/fleet/screens/FormationPanel.h"
#include "app/fleet/screens/MarinePanel.h"
#include "app/connection/IODefines.h"
#include "app/models/PlayerOptData.h"
#include "app/kit/LayoutRowList.h"
#include "app/home/BaseUI.h"
#include "app/services/screens/AdviserPanel.h"
#include "world/StateKit.h"

using namespace kh;

namespace {

using test::press;

struct ArenaRun : test::DevRun {
    using DevRun::DevRun;
    // The world's commander of `level`.
    explicit ArenaRun(int level) : DevRun({"--quiet", "--player-level", std::to_string(level)}) {}
};

// From the home port, the world's commander at `level` (as the login burst
// told the client) opens the combat-mode hub and waits until its answers are in.
::testing::AssertionResult toTheHubAtLevel(ArenaRun& run, int level) {
    auto& w = run.world;
    if (!w.runUntil([] { return SceneSystem::find() != nullptr && test::sceneIs("BaseScene", "BaseUI"); }, 20))
        return ::testing::AssertionFailure() << "no home port: " << w.status();
    if (!w.runUntil([] { return bool(test::settled()); }, 10)) return test::settled();
    if (!w.runUntil([level] { return PlayerOptData::instance().getLevel() == level; }, 10))
        return ::testing::AssertionFailure() << "the commander is of level " << PlayerOptData::instance().getLevel();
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
    ArenaRun run(20);
    auto& w = run.world;
    ASSERT_TRUE(toTheHubAtLevel(run, 20));
    ASSERT_NE(ArenaSystem::instance().getRankData(), nullptr) << "the entry's standing arrived with the hub";
    EXPECT_EQ(ArenaSystem::instance().getRankData()->rank(), 120);

    auto hub = ActiveGamePanel::panel();
    ASSERT_TRUE(test::touchNode(test::at(*hub, "cards/arena/btn_card")));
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
    const std::string targetName = rows[own - 1].serverData.name();
    // The ships the row shows, the reserve one among them.
    std::vector<int> shown;
    for (const auto& model : rows[own - 1].serverData.modelid())
        if (model != "0") shown.push_back(std::stoi(model));
    ASSERT_FALSE(shown.empty());
    const int score = ArenaSystem::instance().getRankData()->score();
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
    // The fight is against the opponent the row shows, by name and ships.
    const auto enemy = BattleSystem::instance().getRightTeam();
    ASSERT_NE(enemy, nullptr);
    EXPECT_EQ(enemy->name, targetName);
    std::vector<int> fought;
    for (const auto& ship : enemy->list)
        if (ship) fought.push_back(ship->serverData.shipid());
    EXPECT_EQ(fought, shown);
    // They are drawn as the commander's ships the row names, each with its
    // name and picture, not looked up among the computer's.
    for (const auto& ship : enemy->list) {
        if (!ship) continue;
        SCOPED_TRACE(ship->serverData.shipid());
        const auto row = ShipDataLib::getShipDataById(ship->serverData.shipid());
        ASSERT_TRUE(row);
        ASSERT_TRUE(ship->baseData) << "no picture or name for the ship";
        EXPECT_EQ(ship->baseData->name, row->name);
        EXPECT_FALSE(row->name.empty());
    }
    // The player's own row shows the first ships of the line-up that fights.
    std::vector<int> mine, ownRow;
    for (const auto& ship : BattleSystem::instance().getLeftTeam()->list)
        if (ship && mine.size() < 3) mine.push_back(ship->serverData.shipid());
    for (const auto& row : ArenaSystem::instance().getItemList())
        if (row.serverData.uid() == IODefines::instance().uid)
            for (const auto& model : row.serverData.modelid())
                if (model != "0") ownRow.push_back(std::stoi(model));
    EXPECT_EQ(ownRow, mine);
    BattleSystem::instance().setBattleSpeed(3);
    ASSERT_TRUE(w.runUntil([] { return !battleover::openName().empty(); }, 60)) << w.status();
    auto result = BattleOverPanel::panel();
    ASSERT_NE(result, nullptr);
    // The arena's result: the score the win added, as the server keeps it.
    EXPECT_EQ(battleover::openName(), "BattleOverPvpWinPanel");
    const int gained = static_cast<int>(test::serverState(run.control)["arena"]["data"].value("score", 0)) - score;
    EXPECT_GT(gained, 0);
    auto caption = [&](const char* path) {
        auto* l = dynamic_cast<engine::Label*>(result->layout->findPath(path).get());
        return l ? l->getString() : std::string("<none>");
    };
    EXPECT_EQ(caption("result/txt_exp_cap"), test::english("battle_over_score"));
    EXPECT_EQ(caption("result/txt_exp"), "+" + std::to_string(gained));
    EXPECT_EQ(caption("result/txt_no_drop"), "");
    ASSERT_TRUE(press(result->layout->findPath("btn_ok").get()));

    ASSERT_TRUE(w.runUntil([] { return test::sceneIs("BaseScene", "BaseUI") && ArenaPanel::isOpen(); }, 30)) << w.status();
    ASSERT_TRUE(w.runUntil([] { return bool(test::settled()); }, 15)) << test::settled();
    EXPECT_EQ(ArenaSystem::instance().getRankData()->rank(), targetRank) << "the win took the rank above";
    EXPECT_EQ(ArenaSystem::instance().remaincount(), 4);
    // The hub stands beneath the arena again, on its versus list: the
    // arena's close leads back to it, not to the home port.
    EXPECT_TRUE(ActiveGamePanel::isOpen() && !ActiveGamePanel::isPVE) << "no versus hub beneath the arena";
    ASSERT_TRUE(test::pressWhenReady(w, [] { return ArenaPanel::panel() ? test::at(*ArenaPanel::panel(), "clise") : nullptr; }));
    ASSERT_TRUE(w.runUntil([] { return !ArenaPanel::isOpen(); }, 10)) << w.status();
    EXPECT_TRUE(ActiveGamePanel::isOpen()) << "the arena's close left the player on the home port";
    ASSERT_TRUE(w.runUntil([] { return bool(test::settled()); }, 10)) << test::settled();
}

// A challenge the server refuses reads why, whatever its code, but for the
// server's quiet refusal (10), which shows nothing: the arena stays and the
// touches the Fight took come back.
TEST(ArenaE2e, ARefusedChallengeReadsItsRefusalAndLeavesTheArena) {
    struct Case {
        int code;
        std::vector<std::string> toasts;
    };
    const Case cases[] = {
        {5, {test::english("battleResult_5")}},
        {40, {"The battle could not be started. Please try again later."}},
        {10, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("code " + std::to_string(c.code));
        ArenaRun run(20);
        auto& w = run.world;
        ASSERT_TRUE(toTheHubAtLevel(run, 20));
        ASSERT_TRUE(test::touchNode(test::at(*ActiveGamePanel::panel(), "cards/arena/btn_card")));
        ASSERT_TRUE(w.runUntil([] { return ArenaPanel::isOpen() && test::settled(); }, 10)) << w.status();
        ASSERT_TRUE(run.control.Get(("/control/result?request=DceBattleStart&code=" + std::to_string(c.code)).c_str()));
        auto arena = ArenaPanel::panel();
        const auto mark = test::toastMark();
        ASSERT_TRUE(test::pressWhenReady(w, [&]() -> engine::Node* {
            for (const auto& d : arena->rowList()->getDisplayItems())
                if (auto* row = dynamic_cast<LayoutRow*>(d.item.get()))
                    if (auto* b = row->node().findPath("btn_fight/btn_red").get(); b && b->isVisible()) return b;
            return nullptr;
        }));
        // The refusal has been handled once the touches the Fight locked are back.
        ASSERT_TRUE(w.runUntil([&] { return !test::received(run.control, "DceBattleStart").empty() && test::settled() &&
                                            w.engine->touch().isEnabled(); },
                               10))
            << w.status();
        EXPECT_EQ(test::toastsSince(mark), c.toasts);
        EXPECT_TRUE(ArenaPanel::isOpen());
    }
}

// The look button of a top-ten player shows that player's fleet on the
// fleet screen over the arena; its close takes the fleet screen away at the
// first press and leaves the arena on top with touches free, and a second
// look does the same.
TEST(ArenaE2e, TheLookButtonShowsAFleetWhoseCloseReturnsToTheArena) {
    ArenaRun run(20);
    auto& w = run.world;
    ASSERT_TRUE(toTheHubAtLevel(run, 20));
    ASSERT_TRUE(test::touchNode(test::at(*ActiveGamePanel::panel(), "cards/arena/btn_card")));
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

namespace {

// The shown row of the fight tab whose record has `uid`, at `path`.
engine::Node* arenaRowOf(ArenaPanel& arena, const std::string& uid, const std::string& path) {
    const auto& rows = ArenaSystem::instance().getItemList();
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].serverData.uid() == uid) return test::listRowNode(arena.rowList(), static_cast<int>(i), path);
    return nullptr;
}

}  // namespace

// A sweep of a player ranked below, after the tabs were switched and the
// player's own row went to the formation and back: five fights go out as one
// sweep, the result lists them, and the challenges are spent on the server.
// A sweep with none left offers the arena ticket pack, whose use gives two.
TEST(ArenaE2e, ASweepAfterTheTabsAndTheFormationFightsFiveTimesAndThenOffersTicketPacks) {
    // One arena ticket pack in the bag that the login brings.
    ArenaRun run([](nlohmann::json& s) {
        s["bag"]["items"].push_back({{"id", 1121}, {"count", 1}});
        s["player"]["level"] = 90;
    });
    auto& w = run.world;
    ASSERT_TRUE(toTheHubAtLevel(run, 90));
    ASSERT_TRUE(test::touchNode(test::at(*ActiveGamePanel::panel(), "cards/arena/btn_card")));
    ASSERT_TRUE(w.runUntil([] { return ArenaPanel::isOpen(); }, 10)) << w.status();
    auto arena = ArenaPanel::panel();
    ASSERT_TRUE(test::pressWhenReady(w, [&] { return test::at(*arena, "top/btn_2/btn"); }));
    ASSERT_TRUE(test::pressWhenReady(w, [&] { return test::at(*arena, "top/btn_1/btn"); }));
    const std::string own = IODefines::instance().uid;
    ASSERT_TRUE(test::pressWhenReady(w, [&] { return arenaRowOf(*arena, own, "btn_fight/btn_red"); }))
        << "the own row's formation button takes no press";
    // The formation over the fleet screen; each close goes one screen back.
    ASSERT_TRUE(w.runUntil([] { return FormationPanel::isOpen() && bool(test::settled()); }, 15)) << w.status();
    ASSERT_TRUE(test::pressWhenReady(w, [] { return test::at(*FormationPanel::panel(), "btn_close"); }));
    ASSERT_TRUE(w.runUntil([] { return !FormationPanel::isOpen() && bool(test::settled()); }, 15)) << w.status();
    if (MarinePanel::isOpen()) {
        ASSERT_TRUE(test::pressWhenReady(w, [] { return test::at(*MarinePanel::panel(), "btn_close"); }));
        ASSERT_TRUE(w.runUntil([] { return !MarinePanel::isOpen() && bool(test::settled()); }, 15)) << w.status();
    }
    ASSERT_FALSE(PanelStack::instance().Panel_Stack.empty());
    ASSERT_EQ(PanelStack::instance().Panel_Stack.back().instance.get(), arena.get()) << "the arena is on top again";

    // The enemy ranked 125, below the player's 120.
    const std::string below = "4000000301";
    auto pressSweep = [&] {
        return test::pressWhenReady(w, [&]() -> engine::Node* {
            auto* sweep = arenaRowOf(*arena, below, "btn_sweep");
            return sweep && sweep->isVisible() ? arenaRowOf(*arena, below, "btn_sweep/btn_blue") : nullptr;
        });
    };
    ASSERT_TRUE(pressSweep()) << "the sweep of the row below takes no press";
    ASSERT_TRUE(w.runUntil([&] { return !test::received(run.control, "DceBattleStart").empty(); }, 10)) << w.status();
    const auto sent = test::received(run.control, "DceBattleStart").back();
    EXPECT_NE(sent.find("sweep: 1"), std::string::npos) << sent;
    EXPECT_NE(sent.find(below), std::string::npos) << sent;

    ASSERT_TRUE(w.runUntil([] { return ArenaSweepResultPanel::isOpen(); }, 10)) << w.status();
    auto result = ArenaSweepResultPanel::panel();
    ASSERT_TRUE(w.runUntil([&] { return test::shows(*result->layout, "Fight 5"); }, 5)) << "the fifth fight is listed";
    EXPECT_TRUE(test::shows(*result->layout, "Challenges left: 0"));
    EXPECT_EQ(run.state()["arena"]["data"].value("remaincount", -1), 0) << "the five challenges are spent";
    ASSERT_TRUE(test::pressWhenReady(w, [&] { return test::at(*result, "btn_ok"); }));
    ASSERT_TRUE(w.runUntil([] { return !ArenaSweepResultPanel::isOpen() && bool(test::settled()); }, 10)) << test::settled();
    ASSERT_TRUE(ArenaPanel::isOpen()) << "the arena is shown again";

    // None left: the sweep offers the ticket pack instead of fighting.
    ASSERT_TRUE(pressSweep());
    ASSERT_TRUE(w.runUntil([] { return AlertLueduolingBuy::isOpen(); }, 5)) << "the spent sweep opens no ticket offer";
    auto offer = AlertLueduolingBuy::panel();
    EXPECT_TRUE(test::shows(*offer->layout, "Arena ticket packs"));
    EXPECT_TRUE(test::shows(*offer->layout, "Arena Ticket Pack"));
    EXPECT_EQ(test::received(run.control, "DceBattleStart").size(), 1u) << "nothing is fought without challenges";
    ASSERT_TRUE(w.runUntil([&] { return test::shows(*test::at(*offer, "item_panel"), "1"); }, 10)) << "the pack held is shown";
    ASSERT_TRUE(test::pressWhenReady(w, [&] { return test::at(*offer, "btn_red/btn_red"); }));
    ASSERT_TRUE(w.runUntil([] { return test::toasted("Arena tickets +2"); }, 10)) << w.status();
    EXPECT_EQ(run.state()["arena"]["data"].value("remaincount", -1), 2);
    ASSERT_TRUE(w.runUntil([] { return ArenaSystem::instance().remaincount() == 2; }, 5));
    EXPECT_TRUE(test::shows(*arena->layout, "Challenges left: 2")) << "the arena shows the challenges the pack gave";
}

// The adviser's arena-shop advice (the gain-resources book's jump 17) goes
// over the combat-mode hub to the arena with its honour exchange open over
// it, and the hand-off is taken as it is used.
TEST(ArenaE2e, TheAdvisersArenaShopAdviceOpensTheArenaOverItsExchange) {
    ArenaRun run(nullptr, {"--quiet"}, [](test::AppWorld& w) {
        w.packageTable("AdviserGainResourceData.txt", "1\t1\t17\t1\t5\t1\tadviser_icon_gold\t\t\n");
    });
    auto& w = run.world;
    ASSERT_TRUE(run.homeSettled()) << w.status();
    test::playerAtLevel(w, run.control, 20);
    auto* home = BaseUIState::instance().screen;
    ASSERT_TRUE(test::pressWhenReady(w, [&] { return home->find("bottomLeft", "btn_adviser/btn_adviser"); }));
    ASSERT_TRUE(w.runUntil([] { return AdviserPanel::isOpen(); }, 5)) << w.status();
    auto adviser = AdviserPanel::panel();
    ASSERT_TRUE(test::pressWhenReady(w, [&] { return adviser->layout->findPath("book_2").get(); }));
    ASSERT_TRUE(w.runUntil([&] { return adviser->book == 2; }, 5));
    ASSERT_TRUE(test::pressWhenReady(w, [&] { return test::listRowNode(adviser->itemList(), 0, "btn_go/btn_red"); }))
        << "the advice's go takes no press";

    ASSERT_TRUE(w.runUntil([] { return ActiveGamePanel::isOpen() && ArenaPanel::isOpen() && ArenaDuiHuanPanel::isOpen(); },
                           15))
        << w.status();
    EXPECT_TRUE(test::shows(*ArenaDuiHuanPanel::panel()->layout, "Honour Exchange"));
    EXPECT_TRUE(test::shows(*ArenaPanel::panel()->layout, "Arena"));
    EXPECT_FALSE(ArenaSystem::instance().adviserArenaWaits()) << "the hand-off is taken";
    ASSERT_TRUE(w.runUntil([] { return bool(test::settled()); }, 10)) << test::settled();
}

// The weekly tournament's worship, from the hub's tournament card: the
// worship screen's first tier shows its price on its button and its gift on
// its box's two lines, and its press takes that price and gives those drops
// (the server's gems, gold and bag before and after); worship then closes
// for the week.
TEST(ArenaE2e, AWorshipOfTheTournamentsChampionsTakesThePriceItShowsAndGivesItsBox) {
    ArenaRun run(40);
    auto& w = run.world;
    ASSERT_TRUE(toTheHubAtLevel(run, 40));
    ASSERT_TRUE(test::touchNode(test::hubCardInView("biwu", [&w] { w.advance(1.0 / 30); })));
    ASSERT_TRUE(w.runUntil([] { return GuardBiwuPanel::isOpen() && bool(test::settled()); }, 10)) << w.status();
    ASSERT_TRUE(test::pressWhenReady(w, [] {
        auto p = GuardBiwuPanel::panel();
        return p ? p->layout->findPath("btn_worship/btn").get() : nullptr;
    }));
    ASSERT_TRUE(w.runUntil([] { return GuardBiwuMobaiPanel::isOpen(); }, 10)) << w.status();
    auto worship = GuardBiwuMobaiPanel::panel();
    auto shown = [&](const char* path) {
        auto* l = dynamic_cast<engine::Label*>(worship->layout->findPath(path).get());
        return l ? l->getString() : std::string("(none)");
    };
    const std::string price = shown("100Bt/txt_name");
    const std::vector<std::pair<std::string, std::string>> box = {{shown("contribute2"), shown("contributeV2")},
                                                                  {shown("point2"), shown("pointV2")}};
    const auto before = run.state();
    ASSERT_TRUE(test::pressWhenReady(w, [&] { return worship->layout->findPath("100Bt/btn_red").get(); }));
    ASSERT_TRUE(w.runUntil([] { return test::toasted(test::english("panel_guard_biwu_mobai_show_text_0")); }, 10))
        << w.status();
    const auto after = run.state();
    const auto figure = [](const nlohmann::json& s, const char* f) { return devserver::world::playerFigure(s, f); };
    EXPECT_EQ(price, std::to_string(figure(before, "cash") - figure(after, "cash"))) << "the button's price is the gems taken";
    const std::vector<std::pair<std::string, std::string>> given = {
        {test::english("panel_bag_ten_resource_3"), "+" + std::to_string(figure(after, "gold") - figure(before, "gold"))},
        {test::english("Config_item_1_1004"),
         "+" + std::to_string(devserver::world::bagHeld(after, 1004) - devserver::world::bagHeld(before, 1004))}};
    EXPECT_EQ(box, given) << "the box's lines are what the worship gave";
    EXPECT_NE(given[0].second, "+0");
    EXPECT_FALSE(after["biwu"]["data"].value("worship", true)) << "worship is closed for the week";
    ASSERT_TRUE(w.runUntil([] { return bool(test::settled()); }, 10)) << test::settled();
}
