// The plot encounter board end to end against the devserver's standard
// world, headless: from the home port the hub's plot card opens the entry
// screen, the way in switches to the board, a roll bought with the free rolls
// gives steps, a move onto an event point finds a chest (shown in the chest
// display) and moves the
// flagship, and a move onto a computer fleet plays its battle and comes back
// to the board; a sweep shows its drops. The board opens with the player's
// flagship in the window's middle, clear of its screen's blocks. The fleet race opens from its hub card and takes a bet.

#include <gtest/gtest.h>

#include <httplib.h>

#include "BattleSides.h"
#include "../app/client/AppWorld.h"
#include "DevRun.h"
#include "DevServerProcess.h"
#include "GameServer.h"
#include "TempDir.h"
#include "E2eKit.h"
#include "app/campaign/screens/ActiveGamePanel.h"
#include "app/home/BaseUI.h"
#include "app/client/KeelHaven.h"
#include "../app/client/RunningBattle.h"
#include "app/protocol/BattleTypes.h"
#include "app/campaign/DramaEncounterSystem.h"
#include "app/campaign/RaceShipSystem.h"
#include "app/base/SceneSystem.h"
#include "app/battle/BattleScene.h"
#include "app/campaign/DramaEncounterScene.h"
#include "app/base/SceneKit.h"
#include "app/campaign/DramaEncounterUI.h"
#include "app/base/BagChestOpenPanel.h"
#include "app/base/BagTenOpenPanel.h"
#include "app/battle/screens/BattleOverPanels.h"
#include "app/fleet/screens/AtlasScreens.h"
#include "app/campaign/screens/AddCountNormalPanel.h"
#include "app/campaign/screens/DramaEncounterScreens.h"
#include "app/campaign/screens/DramaEncounterSweepScreens.h"
#include "app/campaign/screens/RaceShipScreens.h"
#include "engine/Button.h"
#include "engine/Director.h"
#include "engine/Engine.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "DrawnBoxes.h"
#include <functional>
#include "app/campaign/PveBoardModules.h"

#include "world/StateKit.h"

using namespace kh;
using nlohmann::json;

namespace {

// A press of a button through the engine's touch input, as a finger does.
bool press(const engine::Node::Ptr& node) { return test::press(node.get()); }

// From the home port, the PvE button opens the hub and the card of `mode` is touched.
::testing::AssertionResult touchPveCard(test::AppWorld& w, const std::string& mode) {
    auto* home = BaseUIState::instance().screen;
    if (!home || !test::pressWhenReady(w, [home] { return home->find("bottomRight", "btn_challenge/btn"); }))
        return ::testing::AssertionFailure() << "the PvE button takes no touch";
    if (!w.runUntil([] { return ActiveGamePanel::isOpen() && bool(test::settled()); }, 10))
        return ::testing::AssertionFailure() << w.status();
    if (!test::touchNode(test::hubCardInView(mode, [&w] { w.advance(1.0 / 30); })))
        return ::testing::AssertionFailure() << "no card " << mode;
    return ::testing::AssertionSuccess();
}

// Taps the board point `id` where the screen shows it.
void tapPoint(int id) {
    auto* scene = DramaEncounterScene::current();
    ASSERT_NE(scene, nullptr);
    for (const auto& p : scene->portList)
        if (p.id == id) return scene->tapAt(scene->container->convertToWorldSpace(p.node->getPosition()));
    FAIL() << "no point " << id;
}

struct BoardRun : test::DevRun {
    BoardRun() = default;
    explicit BoardRun(std::vector<std::string> serverArgs) : DevRun(std::move(serverArgs)) {}
    json state() {
        auto r = control.Get("/control/state?uid=10001");
        return r ? json::parse(r->body, nullptr, false) : json();
    }
    std::vector<std::string> received(const std::string& name) {
        std::vector<std::string> out;
        auto r = control.Get("/control/received");
        const json all = r ? json::parse(r->body, nullptr, false) : json::array();
        for (const auto& m : all)
            if (m.value("name", "") == name) out.push_back(m.value("text", ""));
        return out;
    }
};

}  // namespace

TEST(PlotBoardE2e, EnterRollMoveAndFightOnTheBoard) {
    BoardRun run;
    auto& w = run.world;
    ASSERT_TRUE(w.runUntil([] { return SceneSystem::find() != nullptr && test::sceneIs("BaseScene", "BaseUI"); }, 20)) << w.status();
    auto& board = DramaEncounterSystem::instance();

    // The hub's plot card opens the entry screen; its button enters.
    ASSERT_TRUE(w.runUntil([] { return BaseUIState::instance().screen != nullptr && bool(test::settled()); }, 15));
    ASSERT_TRUE(touchPveCard(w, "drama"));
    ASSERT_TRUE(w.runUntil([] { return GuardDramaEncounterPanel::isOpen(); }, 10)) << board.PoltCopyIsOpen().second;
    ASSERT_TRUE(press(GuardDramaEncounterPanel::panel()->layout->findPath("btn_enter/btn_red")));
    ASSERT_TRUE(w.runUntil([] { return test::sceneIs("DramaEncounterScene", "DramaEncounterUI"); }, 10)) << w.status();
    EXPECT_FALSE(GuardDramaEncounterPanel::isOpen());
    ASSERT_NE(board.getCurPoltSerData(), nullptr);
    EXPECT_EQ(board.getCurPoltSerData()->lastroll(), 3);
    EXPECT_TRUE(board.getCurPoltMapData().front().isPlayer);

    // A roll: the free rolls cover it; the server gives four steps.
    ASSERT_TRUE(press(DramaEncounterUI::getInstance()->root()->findPath("bottomRight/addBtn/btn_red")));
    auto dialog = AddCountNormalPanel::panel();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(press(dialog->layout->findPath("btn_ok/btn_red")));
    ASSERT_TRUE(w.runUntil([&] { return board.getCurPoltSerData()->laststeps() == 4; }, 10)) << w.status();
    EXPECT_NE(run.received("DcePlotCopyWarRollStep").front().find("instructnum: 1"), std::string::npos);

    // A move onto the event point next to the start: a chest, and the
    // flagship stands on the point.
    tapPoint(2);
    ASSERT_TRUE(w.runUntil([&] { return board.getCurPoltMapData()[1].isPlayer; }, 10)) << w.status();
    EXPECT_NE(run.received("DcePlotCopyWarMove").front().find("pos: 2"), std::string::npos);
    EXPECT_EQ(DramaEncounterSystem::getCurPoltLastTimes(), 2);
    ASSERT_NE(DramaEncounterScene::current(), nullptr);
    EXPECT_EQ(DramaEncounterScene::current()->plyerNode, DramaEncounterScene::current()->portList[1].node.get());
    // The chest's find is shown in the chest display.
    ASSERT_TRUE(BagChestOpenPanel::isOpen());
    ASSERT_EQ(BagChestOpenPanel::panel()->entries.size(), 1u);
    EXPECT_EQ(BagChestOpenPanel::panel()->entries[0].count, 5000);
    ASSERT_TRUE(press(BagChestOpenPanel::panel()->layout->findPath("btn_buy/btn_red")));
    EXPECT_FALSE(BagChestOpenPanel::isOpen());

    // A move onto the computer fleet: its battle panel, the replay, the
    // result, and back on the board; the won battle's experience is the commander's.
    const auto before = run.state();
    tapPoint(3);
    ASSERT_TRUE(w.runUntil([] { return GuardDramaEncounterOverPanel::isOpen(); }, 10)) << w.status();
    ASSERT_TRUE(press(GuardDramaEncounterOverPanel::panel()->layout->findPath("main_panel/btn_2/btn_red")));
    ASSERT_TRUE(w.runUntil([] { return test::sceneIs("BattleScene", "BattleUI") && BattleScene::current() &&
                                       !BattleScene::current()->units.empty(); },
                           20))
        << w.status();
    EXPECT_EQ(test::battleType(), BattleTypes::BATTLE_TYPE_POLT);
    // The line-up against the point's NPC fleet of the plot table (a Raider and a Frigate).
    const auto sides = test::battleSides();
    EXPECT_EQ(sides.mine, test::kStandardLineUp);
    EXPECT_EQ(sides.enemyShips, (std::vector<int>{9001, 9002}));
    test::hurryBattle();
    ASSERT_TRUE(w.runUntil([] { return !battleover::openName().empty(); }, 60)) << w.status();
    // A battle graded by its stars ends on the ordinary win screen.
    EXPECT_EQ(battleover::openName(), "BattleOverWinPanel");
    const auto after = run.state();
    EXPECT_EQ(devserver::world::playerFigure(after, "exp"), devserver::world::playerFigure(before, "exp") + 300)
        << "three tenths of the plot's experience";
    EXPECT_FALSE(board.getBattleLostFlag());
    ASSERT_TRUE(press(BattleOverPanel::panel()->layout->findPath("btn_ok")));
    // Back on the board with the touches free within the curtain's own play,
    // long before its watchdog (the frames are game time, 30 to the second).
    int frames = 0;
    ASSERT_TRUE(w.runUntil([&] { return ++frames, test::sceneIs("DramaEncounterScene", "DramaEncounterUI") && test::settled() &&
                                                 !SceneSystem::instance().checkSceneIsLock(); },
                           30))
        << w.status();
    EXPECT_LT(frames, 3 * 30) << "the way back waited for the curtain's watchdog";

    // A sweep of the plot with two stars: an attempt fewer and the drops shown.
    // The sweep opens from its button at the sweep's level.
    const int attempts = DramaEncounterSystem::getCurPoltLastTimes();
    test::playerAtLevel(w, run.control, DramaEncounterUI::kSweepLevel);
    ASSERT_TRUE(press(DramaEncounterUI::getInstance()->root()->findPath("bottomRight/btn_qk/btn")));
    auto sweep = GuardDramaEncounterQkPanel::panel();
    ASSERT_NE(sweep, nullptr);
    ASSERT_TRUE(test::touchNode(sweep->layout->findPath("btn_ck_2/btn").get()));
    ASSERT_TRUE(press(sweep->layout->findPath("btn_2/btn_red")));
    ASSERT_TRUE(w.runUntil([] { return BagTenOpenPanel::isOpen(); }, 10)) << w.status();
    EXPECT_NE(run.received("DcePlotCopyWarSweep").front().find("star: 2"), std::string::npos);
    EXPECT_EQ(DramaEncounterSystem::getCurPoltLastTimes(), std::max(0, attempts - 1));
}

// The board as it opens: the player's point at the middle of the window,
// as the map's centring puts it, its flagship and head drawn whole and
// clear of every block of the board's screen (the player block, the nation
// bonus, the bosses, the steps and the buttons). The map picture is wide and
// high enough for that: a point near its edge stays where the map's pan
// stops, under the blocks at the window's side.
TEST(PlotBoardE2e, TheBoardOpensWithTheFlagshipInTheMiddleClearOfTheScreensBlocks) {
    BoardRun run;
    auto& w = run.world;
    ASSERT_TRUE(run.homeSettled()) << w.status();
    ASSERT_TRUE(touchPveCard(w, "drama"));
    ASSERT_TRUE(w.runUntil([] { return GuardDramaEncounterPanel::isOpen(); }, 10)) << w.status();
    ASSERT_TRUE(press(GuardDramaEncounterPanel::panel()->layout->findPath("btn_enter/btn_red")));
    ASSERT_TRUE(w.runUntil([] { return test::sceneIs("DramaEncounterScene", "DramaEncounterUI") && bool(test::settled()); }, 10))
        << w.status();
    auto* scene = DramaEncounterScene::current();
    ASSERT_NE(scene, nullptr);
    ASSERT_NE(scene->plyerNode, nullptr);
    const auto middle = scene->plyerNode->convertToWorldSpace({0, 0});
    const auto window = engine::Engine::current().director().getVisibleSize();
    EXPECT_NEAR(middle.x, window.width / 2, 1);
    EXPECT_NEAR(middle.y, window.height / 2, 1);
    // What the point draws, and the blocks of the screen over the map: every
    // picture of the screen larger than a small icon.
    std::vector<engine::Rect> drawn;
    for (const auto& c : scene->plyerNode->getChildren())
        if (c->isVisible() && c->getContentSize().width > 0) drawn.push_back(test::drawn::contentBox(*c));
    ASSERT_FALSE(drawn.empty());
    const engine::Rect shown{0, 0, window.width, window.height};
    int blocks = 0;
    std::function<void(const engine::Node&)> visit = [&](const engine::Node& n) {
        if (!n.isVisible()) return;
        const bool picture = dynamic_cast<const engine::Sprite*>(&n) != nullptr || dynamic_cast<const engine::Scale9Sprite*>(&n) != nullptr ||
                             dynamic_cast<const engine::Button*>(&n) != nullptr;
        if (picture && test::drawn::shown(n)) {
            const auto box = test::drawn::contentBox(n);
            if (box.size.width >= 60 && box.size.height >= 30) {
                ++blocks;
                for (const auto& d : drawn)
                    EXPECT_FALSE(test::drawn::over(d, box)) << n.getName() << " " << test::drawn::describe(box) << " lies over the flagship's "
                                                            << test::drawn::describe(d);
            }
        }
        for (const auto& c : n.getChildren())
            if (c) visit(*c);
    };
    visit(*DramaEncounterUI::getInstance()->root());
    EXPECT_GT(blocks, 3) << "the screen's blocks were found";
    for (const auto& d : drawn) EXPECT_TRUE(shown.containsPoint({d.getMinX(), d.getMinY()}) && shown.containsPoint({d.getMaxX(), d.getMaxY()}))
        << test::drawn::describe(d);
}

// The standard world at a Tuesday 11:10 of the server's zone, its clock running:
// inside the race's betting hours (from midnight to the start at 20:00), whenever
// the case runs.
std::string bettingHoursWorld(const test::TempDir& dir) {
    auto world = devserver::standardWorld();
    world["time"] = 1699963800LL - 9 * 3600;
    world["timeRuns"] = true;
    return dir.write("betting_hours.json", world.dump()).string();
}

TEST(FleetRaceE2e, TheGuessScreenOpensFromItsCardAndTakesABet) {
    test::TempDir dir;
    BoardRun run({"--quiet", "--world", bettingHoursWorld(dir)});
    auto& w = run.world;
    ASSERT_TRUE(w.runUntil([] { return SceneSystem::find() != nullptr && test::sceneIs("BaseScene", "BaseUI"); }, 20)) << w.status();
    auto& race = RaceShipSystem::instance();
    ASSERT_TRUE(RaceShipSystem::isEnabled());
    ASSERT_TRUE(w.runUntil([] { return BaseUIState::instance().screen != nullptr && bool(test::settled()); }, 15));
    ASSERT_TRUE(touchPveCard(w, "race"));
    ASSERT_TRUE(w.runUntil([] { return RaceShipGuessPanel::isOpen(); }, 10)) << w.status();
    EXPECT_EQ(race.shipStatus.size(), 5u);
    EXPECT_EQ(race.raceRank, (std::vector<int>{3, 1, 2, 5, 4}));
    EXPECT_FALSE(RaceShipSystem::isGuessed());
    // The bet button of fleet 2's row.
    int row = -1;
    for (std::size_t i = 0; i < race.shipStatus.size(); ++i)
        if (race.shipStatus[i].fleetid == 2) row = static_cast<int>(i);
    ASSERT_GE(row, 0);
    ASSERT_TRUE(press(RaceShipGuessPanel::panel()->layout->findPath("fleet_" + std::to_string(row + 1) + "/btn_bet/btn_red")));
    ASSERT_TRUE(w.runUntil([&] { return race.myShipId == 2; }, 10)) << w.status();
    EXPECT_TRUE(RaceShipSystem::isGuessed());
    EXPECT_NE(run.received("DceFleetGuess").back().find("fleetid: 2"), std::string::npos);
    // The day change refreshes the open screen and opens nothing more.
    RaceShipSystem::instance().requestNextDay();
    ASSERT_TRUE(w.runUntil([&] { return !race.next_day_flag; }, 10)) << w.status();
    EXPECT_TRUE(RaceShipGuessPanel::isOpen());
}
