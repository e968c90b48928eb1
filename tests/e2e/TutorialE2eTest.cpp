// The guided tutorial end to end against the devserver, headless: a
// commander at a stored guide step logs in, the home port resumes that phase,
// and taps through the engine's touch input on the highlighted controls send
// the phase's action as a checkpoint, which the server stores, with nothing
// left waiting. At 27 the campaign phase (the campaign button after its line,
// the first campaign's icon, the stage's fight button, the battle to its
// result and back); at 15 the scouting phase (the shop button, the shop's
// scouting card, the single draw, its result read, and on through the
// shipyard, lineup and first campaign phases); at 19 the shipyard phase (the shipyard building, the
// build button); at 23 the lineup phase (the fleet button, the third
// position's cell, the lineup list's first ship); at 27, 41, 58 and 71 each
// campaign through its battle and the way home to the next phase.

#include <map>

#include <gtest/gtest.h>

#include <regex>

#include <algorithm>
#include <cctype>
#include <functional>
#include <optional>

#include <httplib.h>

#include "../app/client/AppWorld.h"
#include "DevServerProcess.h"
#include "E2eKit.h"
#include "TutorialArrow.h"
#include "GameServer.h"
#include "app/ports/TutorialAnchorLookup.h"
#include "app/base/SceneSystem.h"
#include "app/base/TutorialManager.h"
#include "app/battle/BattleScene.h"
#include "../app/client/RunningBattle.h"
#include "app/protocol/BattleTypes.h"
#include "app/battle/screens/BattleOverPanels.h"
#include "app/campaign/MainWorldCampaignScene.h"
#include "app/campaign/screens/MainWorldCampaignUI.h"
#include "app/home/screens/ChoosePersonPanel.h"
#include "app/tutorial/DemoSystem.h"
#include "engine/EditBox.h"
#include "app/campaign/MainWorldSystem.h"
#include "app/campaign/screens/MainWorldStageSelectNormalPanel.h"
#include "app/home/BaseScene.h"
#include "app/home/BaseUI.h"
#include "app/fleet/MarineSystem.h"
#include "app/fleet/screens/MarinePanel.h"
#include "app/fleet/screens/PartScreens.h"
#include "app/fleet/screens/MarineShipPanel.h"
#include "app/fleet/screens/ShipChangePanel.h"
#include "app/fleet/screens/ShipyardPanel.h"
#include "app/fleet/screens/ShopSpyHavOnePanel.h"
#include "app/services/screens/ShopPanel.h"
#include "app/models/PartsOptData.h"
#include "app/models/PlayerOptData.h"
#include "app/campaign/screens/ActiveGamePanel.h"
#include "app/campaign/screens/LimitWarPanel.h"
#include "app/contests/screens/ArenaPanel.h"
#include "app/tutorial/TutorialOverlay.h"
#include "app/tutorial/TutorialSystem.h"
#include "engine/Engine.h"
#include "engine/TouchDispatcher.h"

using namespace kh;
using nlohmann::json;

namespace {

using test::press;

struct TutorialRun {
    explicit TutorialRun(int guidestep, const std::function<void(json&)>& tweak = {})
        : server({"--quiet"}), world(true), control("127.0.0.1", server.port()) {
        // The account's commander at the guide step (the login record comes from its state).
        auto state = devserver::standardWorld()["state"];
        state["player"]["guidestep"] = guidestep;
        if (tweak) tweak(state);
        control.Post("/control/state?uid=10001", state.dump(), "application/json");
        world.settings(test::directConnect(server));
        world.packageTables();
        world.boot();
    }
    // A new commander of the server's own level-1 start, from the first-start demo on.
    struct NewCommander {};
    explicit TutorialRun(NewCommander)
        : server({"--quiet", "--player-level", "1"}), world(true), control("127.0.0.1", server.port()) {
        world.settings(test::directConnect(server));
        world.packageTables();
        world.boot();
    }
    std::vector<std::string> received(const std::string& name) { return test::received(control, name); }
    // The level of the ship `id` as the server keeps it (0 when it holds none).
    int serverShipLevel(const std::string& id) {
        for (const auto& ship : test::serverState(control)["fleet"]["ships"].value("shiplist", json::array()))
            if (ship.value("id", "") == id) return ship.value("level", 0);
        return 0;
    }
    int serverCommanderLevel() { return test::serverState(control)["player"].value("level", 0); }
    // Back from the campaign map to the home port by the map's own way back,
    // once no screen lies over it (a phase that ends on the map).
    void homeFromTheMap() {
        if (!world.runUntil([] { return test::sceneIs("BaseScene", "BaseUI") ||
                                        test::sceneIs("MainWorldCampaignScene", "MainWorldCampaignUI"); },
                            30))
            FAIL() << "neither the map nor the home port: " << world.status();
        if (test::sceneIs("BaseScene", "BaseUI")) return;
        auto panelsOpen = [] {
            std::string open;
            for (const auto& e : PanelStack::instance().Panel_Stack)
                if (e.instance) open += e.instance->panelName() + " ";
            return open;
        };
        ASSERT_TRUE(world.runUntil([] { return !SceneSystem::instance().checkSceneIsLock(); }, 15)) << world.status();
        // The map back from a battle asks for its stages again, and their list
        // reopens the stage panel over it: on a busy machine that answer comes
        // well after the map is up, so the panel is looked for once it is in.
        ASSERT_TRUE(world.runUntil([] { return !MainWorldSystem::instance().IsOpenNormalStagePanel.isSet() && test::settled(); }, 30))
            << "the map's stage list never came: " << world.status();
        // The stage panel, when it stays open over the map, leads home by its own way home.
        if (MainWorldStageSelectNormalPanel::isOpen()) {
            auto stages = MainWorldStageSelectNormalPanel::panel();
            ASSERT_TRUE(test::pressWhenReady(world, [&] { return stages->layout->findPath("topLeft/btn").get(); }));
            ASSERT_TRUE(world.runUntil([] { return test::sceneIs("BaseScene", "BaseUI"); }, 30)) << world.status();
            return;
        }
        ASSERT_TRUE(world.runUntil([&] { return panelsOpen().empty(); }, 15)) << "screens over the map: " << panelsOpen();
        auto* ui = dynamic_cast<MainWorldCampaignUI*>(SceneSystem::instance().currentUI.get());
        ASSERT_NE(ui, nullptr);
        // The map's way home takes a touch once the map has settled over it
        // (on a busy machine well after its last screen closed).
        ASSERT_TRUE(test::pressWhenReady(world, [&] { return ui->root()->findPath("btn_close/btn").get(); }, 30))
            << world.status();
        ASSERT_TRUE(world.runUntil([] { return test::sceneIs("BaseScene", "BaseUI"); }, 30)) << world.status();
    }
    std::string lastShown() {
        auto& shown = TutorialSystem::instance().shown;
        return shown.empty() ? "" : shown.back();
    }
    // The home port up with the phase's first step shown and its lines read,
    // so that the step's control is pointed at.
    testing::AssertionResult pointingAtHome(const std::string& step) {
        if (!world.runUntil([] { return SceneSystem::find() != nullptr && test::sceneIs("BaseScene", "BaseUI"); }, 20))
            return testing::AssertionFailure() << "no home port: " << world.status();
        if (!world.runUntil([&] { return lastShown() == step; }, 5))
            return testing::AssertionFailure() << step << " not shown: " << world.status();
        return readLines();
    }
    // The current step's lines read, one touch each, so that its control is pointed at.
    testing::AssertionResult readLines() {
        if (auto r = overlayUp(); !r) return r;
        auto* overlay = TutorialSystem::instance().current();
        if (!overlay) return testing::AssertionFailure() << "no overlay";
        for (int line = 0; line < 5 && overlay->phase() == TutorialOverlay::Phase::Dialogue; ++line) tapAt({10, 10});
        if (overlay->phase() != TutorialOverlay::Phase::Pointing) return testing::AssertionFailure() << "still talking";
        return testing::AssertionSuccess();
    }
    // The action went out inside the combined request in place of its own
    // request, and the server stored the step, with nothing left waiting.
    testing::AssertionResult storedAsCheckpoint(const std::string& plain, int step) {
        if (!world.runUntil([&] { return !received("DceCombineProto").empty(); }, 10))
            return testing::AssertionFailure() << "no combined request: " << world.status();
        if (!received(plain).empty()) return testing::AssertionFailure() << "an ordinary " << plain;
        if (!world.runUntil([] { return !TutorialManager::instance().isSocket; }, 10))
            return testing::AssertionFailure() << "no answer: " << world.status();
        if (PlayerOptData::instance().getGuidestep() != step)
            return testing::AssertionFailure() << "stored " << PlayerOptData::instance().getGuidestep();
        if (!world.runUntil([] { return test::settled(); }, 10)) return testing::AssertionFailure() << world.status();
        return testing::AssertionSuccess();
    }
    // The action went out as its own request, with no combined request, and
    // the stored step stayed where it was.
    // `combinedBefore`: the combined requests the server had before the press.
    testing::AssertionResult sentAsItIs(const std::string& plain, int stored, std::size_t combinedBefore) {
        if (!world.runUntil([&] { return !received(plain).empty(); }, 10))
            return testing::AssertionFailure() << "no " << plain << ": " << world.status();
        if (received("DceCombineProto").size() != combinedBefore) return testing::AssertionFailure() << "a combined request";
        if (!world.runUntil([] { return test::settled(); }, 10)) return testing::AssertionFailure() << world.status();
        if (PlayerOptData::instance().getGuidestep() != stored)
            return testing::AssertionFailure() << "stored " << PlayerOptData::instance().getGuidestep();
        return testing::AssertionSuccess();
    }
    // A button of the home HUD, pressed through the touch input.
    bool pressHome(const std::string& corner, const std::string& path) {
        auto* home = BaseUIState::instance().screen;
        return home && press(home->find(corner, path));
    }
    // The current step's overlay is on screen and takes touches (no touch
    // lock); while it talks, a touch beside its window is offered to it (the
    // touch that reads a line): what a finger meets next. A loading frame
    // raised over it (a request of the screen beneath still on its way)
    // takes that touch first, so the overlay waits until it has gone.
    static bool overlayTakesTouch() {
        auto* overlay = TutorialSystem::instance().current();
        auto& touch = engine::Engine::current().touch();
        if (overlay == nullptr || !overlay->isRunning() || !touch.isEnabled()) return false;
        if (overlay->phase() != TutorialOverlay::Phase::Dialogue) return true;
        const auto asked = touch.candidatesAt({10, 10});
        for (const auto& c : asked) {
            if (c.get() == overlay) return true;
            if (c->getName() == "loading_frame") return false;
        }
        return false;
    }
    // Runs the frames until the step's overlay takes touches, within a deadline.
    testing::AssertionResult overlayUp() {
        if (!world.runUntil(overlayTakesTouch, 10))
            return testing::AssertionFailure() << "no overlay takes the touch after " << lastShown() << ": " << world.status();
        return testing::AssertionSuccess();
    }
    // A screen opened with the step shown on it and its overlay taking touches.
    testing::AssertionResult shownOn(const std::function<bool()>& open, const std::string& step) {
        if (!world.runUntil([&] { return open() && lastShown() == step; }, 10))
            return testing::AssertionFailure() << step << " not shown: " << world.status();
        return overlayUp();
    }
    // A phase's way back: every screen closed, the next phase pointed at on
    // the home port, nothing left waiting.
    testing::AssertionResult backHomeAt(const std::string& step) {
        if (!world.runUntil([] { return !MarineShipPanel::isOpen() && !MarinePanel::isOpen(); }, 5))
            return testing::AssertionFailure() << "still in the fleet: " << world.status();
        if (lastShown() != step) return testing::AssertionFailure() << "shown " << lastShown() << ", not " << step;
        if (!TutorialSystem::instance().current()) return testing::AssertionFailure() << "no overlay";
        if (!world.runUntil([] { return !SceneSystem::instance().checkSceneIsLock() && test::settled(); }, 15))
            return testing::AssertionFailure() << world.status();
        return testing::AssertionSuccess();
    }
    // A control of the ship's own screen, pressed once its step is shown.
    testing::AssertionResult pressOnShip(const std::string& step, const char* path) {
        if (auto r = shownOn(MarineShipPanel::isOpen, step); !r) return r;
        if (auto r = readLines(); !r) return r;
        auto ship = MarineShipPanel::panel();
        if (!ship || !press(ship->layout->findPath(path).get())) return testing::AssertionFailure() << path << " not pressed";
        return testing::AssertionSuccess();
    }
    // The fleet opened from the home port's first step of a phase, and a
    // control of it pressed once its step is shown.
    testing::AssertionResult throughFleet(const std::string& homeStep, const std::string& fleetStep, const char* path) {
        return throughFleet(homeStep, fleetStep, [path](MarinePanel& fleet) { return fleet.layout->findPath(path).get(); });
    }
    testing::AssertionResult throughFleet(const std::string& homeStep, const std::string& fleetStep,
                                          const std::function<engine::Node*(MarinePanel&)>& control) {
        if (auto r = pointingAtHome(homeStep); !r) return r;
        if (!pressHome("bottomRight", "btn_marine/btn_marine")) return testing::AssertionFailure() << "no fleet button";
        if (auto r = shownOn(MarinePanel::isOpen, fleetStep); !r) return r;
        if (auto r = readLines(); !r) return r;
        auto fleet = MarinePanel::panel();
        if (!world.runUntil([&] { return MarineSystem::shipAt(1) == "s-1001"; }, 10))
            return testing::AssertionFailure() << "no flagship: " << world.status();
        if (!test::pressWhenReady(world, [&] { return control(*fleet); }))
            return testing::AssertionFailure() << "the fleet's control not pressed";
        return testing::AssertionSuccess();
    }
    // The battle that was started plays at its fastest to its result screen.
    testing::AssertionResult battleToResult() {
        if (!world.runUntil([] { return test::sceneIs("BattleScene", "BattleUI") && BattleScene::current() &&
                                        !BattleScene::current()->units.empty(); },
                            20))
            return testing::AssertionFailure() << "no battle: " << world.status();
        test::hurryBattle();
        if (!world.runUntil([] { return !battleover::openName().empty() && BattleOverPanel::panel(); }, 60))
            return testing::AssertionFailure() << "no result: " << world.status();
        return testing::AssertionSuccess();
    }
    // The refit phase from the home port's fleet button to the ship screen's
    // way back, the refit stored as checkpoint 82, which leads to the last round.
    testing::AssertionResult throughTheRefit() {
        // The flagship's part comes with the login's part list: the refit
        // remoulds it, so its slot is taken once the list is in (the fleet's
        // slot names it, and the part list holds it).
        if (auto r = throughFleet("onStep76", "onStep77",
                                  [](MarinePanel& fleet) {
                                      const std::string id = fleetui::firstPartAt(1);
                                      return id.empty() || !PartsOptData::instance().GetPartByServerId(id)
                                                 ? nullptr
                                                 : fleet.layout->findPath("up/weapon/bg").get();
                                  });
            !r)
            return r;
        if (auto r = pressOnShip("onStep78", "btn_red1"); !r) return r;
        if (auto r = pressOnShip("onStep79", "btn_red"); !r) return r;
        if (auto r = storedAsCheckpoint("DceRemouldParts", 82); !r) return r;
        return pressOnShip("onStep80_1", "back");
    }
    // The parts block's first half from the home port's fleet button: the
    // weapon slot, pressed once the fleet's opening has the parts that fit,
    // opens them, and the first one is fitted as checkpoint 58.
    testing::AssertionResult fitsThePart() {
        if (auto r = throughFleet("onStep49", "onStep50",
                                  [](MarinePanel& fleet) {
                                      return PartsOptData::instance().getPartsList().empty()
                                                 ? nullptr
                                                 : fleet.layout->findPath("up/weapon/bg").get();
                                  });
            !r)
            return r;
        if (auto r = shownOn(PartsChangePanel::isOpen, "onStep51"); !r) return r;
        if (auto r = readLines(); !r) return r;
        const auto fit = [] { return ports::findTutorialAnchor("PartsChangePanel.getGuidestep"); };
        if (auto r = test::arrowMeansOnly(world, fit); !r) return r;
        if (!press(fit())) return testing::AssertionFailure() << "no part";
        return storedAsCheckpoint("DceEquipParts", 58);
    }
    // The middle of the current step's touch window, where a player touches what it points at.
    engine::Vec2 windowMiddle() {
        auto* overlay = TutorialSystem::instance().current();
        const engine::Rect window = overlay ? overlay->touchWindow() : engine::Rect{};
        return {window.getMidX(), window.getMidY()};
    }
    void tapAt(engine::Vec2 at) {
        auto& touch = engine::Engine::current().touch();
        touch.touchBegan(at);
        touch.touchEnded(at);
    }

    test::DevServerProcess server;
    test::AppWorld world;
    httplib::Client control;
};

}  // namespace

// The first campaign phase from its first step on the home port, its line
// not read yet: the campaign button, the first campaign's icon, the stage's
// fight button stored as checkpoint 34, the battle to its result and the way
// back to the campaign map.
static void campaignPhase(TutorialRun& run) {
    auto& w = run.world;
    ASSERT_EQ(run.lastShown(), "onStep28");
    auto* overlay = TutorialSystem::instance().current();
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->phase(), TutorialOverlay::Phase::Dialogue);

    // The line first: the button is not reached until the dialogue is read.
    auto* home = BaseUIState::instance().screen;
    ASSERT_NE(home, nullptr);
    auto* campaignButton = home->find("bottomRight", "btn_campaign/btn_campaign");
    EXPECT_FALSE(press(campaignButton));
    EXPECT_EQ(overlay->phase(), TutorialOverlay::Phase::Pointing);
    EXPECT_FALSE(press(home->find("bottomLeft", "btn_shop/btn_shop"))) << "the rest of the port is covered";
    ASSERT_TRUE(press(campaignButton));

    // The campaign map shows its area: the first campaign's icon is next.
    ASSERT_TRUE(w.runUntil([&] { return test::sceneIs("MainWorldCampaignScene", "MainWorldCampaignUI") &&
                                        run.lastShown() == "onStep29"; },
                           10))
        << w.status();
    ASSERT_NE(TutorialSystem::instance().current(), nullptr);
    ASSERT_TRUE(test::pressWhenReady(w, [] { return MainWorldCampaignScene::getGuidestep(); }));

    // The stage screen opens on top: its fight button.
    ASSERT_TRUE(w.runUntil([&] { return MainWorldStageSelectNormalPanel::isOpen() && run.lastShown() == "onStep30"; }, 10))
        << w.status();
    auto panel = MainWorldStageSelectNormalPanel::panel();
    const int fought = panel->selected();
    const auto daysFights = [&run] {
        std::map<int, int> counts;
        for (const auto& st : test::serverState(run.control)["campaign"]["stages"].value("stage", json::array()))
            counts[st.value("stageID", 0)] = st.value("todayCount", 0);
        return counts;
    };
    auto before = daysFights();
    ASSERT_TRUE(test::pressWhenReady(w, [&] { return panel->layout->findPath("btn_fight/btn").get(); }));

    // The fight goes out with the guide step 34 in one combined request; the
    // server stores the step and answers both.
    ASSERT_TRUE(w.runUntil([&] { return !run.received("DceCombineProto").empty(); }, 10)) << w.status();
    EXPECT_TRUE(run.received("DceBattleStart").empty()) << "no ordinary battle request";
    ASSERT_TRUE(w.runUntil([] { return !TutorialManager::instance().isSocket; }, 10)) << w.status();
    EXPECT_EQ(PlayerOptData::instance().getGuidestep(), 34);
    auto state = run.control.Get("/control/state?uid=10001");
    ASSERT_TRUE(state);
    EXPECT_EQ(json::parse(state->body)["player"]["guidestep"], 34);

    // The battle runs to its result and back to the stages.
    ASSERT_TRUE(run.battleToResult());
    auto result = BattleOverPanel::panel();
    // A commander whom the battle takes to level 2 (a new one) reads the
    // level-up notice over the result and closes it by its OK; the tutorial
    // holds until the commander is home from the map, so the result is left
    // by its own OK with no arrow over it.
    auto& stack = PanelStack::instance().Panel_Stack;
    if (!stack.empty() && stack.back().instance && stack.back().instance->panelName() == "PlayerLevelUpPanel") {
        ASSERT_EQ(run.serverCommanderLevel(), 2);
        auto notice = stack.back().panel;
        ASSERT_TRUE(test::pressWhenReady(w, [&] { return notice->findPath("btn_ok/btn_red").get(); }));
        EXPECT_EQ(TutorialSystem::instance().current(), nullptr) << "an arrow over the result";
        ASSERT_TRUE(test::pressWhenReady(w, [&] { return result->layout->findPath("btn_ok").get(); }));
        ASSERT_TRUE(w.runUntil([] { return test::sceneIs("MainWorldCampaignScene", "MainWorldCampaignUI"); }, 30)) << w.status();
        return;
    }
    // The battle's start and its result lead the tutorial over the waiting
    // steps to the result screen's way back.
    EXPECT_EQ(run.lastShown(), "onStep33");
    EXPECT_EQ(TutorialManager::instance().step, 34);
    ASSERT_TRUE(run.overlayUp());
    auto* back = TutorialSystem::instance().current();
    auto* leave = result->layout->findPath("btn_ok").get();
    if (back->phase() == TutorialOverlay::Phase::Dialogue) {
        EXPECT_FALSE(press(leave)) << "the line is read first";
    }
    ASSERT_TRUE(press(leave));
    ASSERT_TRUE(w.runUntil([] { return test::sceneIs("MainWorldCampaignScene", "MainWorldCampaignUI"); }, 30)) << w.status();
    ASSERT_TRUE(w.runUntil([] { return !SceneSystem::instance().checkSceneIsLock(); }, 15)) << w.status();
    EXPECT_TRUE(test::settled());
    EXPECT_FALSE(TutorialManager::instance().isSocket);
    // The fight inside the combined request counted on the day's fights of
    // its stage, and the other stages kept theirs.
    ++before[fought];
    EXPECT_EQ(daysFights(), before);
}

TEST(TutorialE2e, ACommanderAtTheCampaignPhaseIsGuidedToItsCheckpoint) {
    TutorialRun run(27);
    auto& w = run.world;
    ASSERT_TRUE(w.runUntil([] { return SceneSystem::find() != nullptr && test::sceneIs("BaseScene", "BaseUI"); }, 20)) << w.status();
    ASSERT_TRUE(w.runUntil([&] { return run.lastShown() == "onStep28"; }, 5)) << w.status();
    campaignPhase(run);
}

// The shipyard phase from its first step on the home port, read: the
// building, the build button, the build stored as checkpoint 23, and the
// lineup phase's first step.
static void shipyardPhase(TutorialRun& run) {
    auto& w = run.world;
    ASSERT_EQ(run.lastShown(), "onStep20");
    ASSERT_TRUE(run.readLines());

    // The shipyard building, touched where the arrow points.
    auto* scene = BaseScene::current();
    ASSERT_NE(scene, nullptr);
    const auto& yard = *scene->buildingList.at(BUILD_SHIPFACTORY);
    EXPECT_TRUE(test::arrowMeansOnly(w, yard.img.get())) << "the arrow points at the shipyard's picture";
    run.tapAt(test::whereTheArrowPoints());

    // The shipyard opens and its build button is next; the build is the checkpoint.
    ASSERT_TRUE(run.shownOn(ShipyardPanel::isOpen, "onStep21"));
    const auto build = [] { return ports::findTutorialAnchor("ShipyardPanel.getGuidestep"); };
    ASSERT_NE(build(), nullptr);
    EXPECT_TRUE(test::arrowMeansOnly(run.world, build));
    ASSERT_TRUE(press(build()));
    EXPECT_TRUE(run.storedAsCheckpoint("DceCreateShip", 23));
    // The build's answer passes the waiting step and closes the shipyard; the
    // lineup phase points at the fleet button.
    ASSERT_TRUE(w.runUntil([&] { return !ShipyardPanel::isOpen() && run.lastShown() == "onStep24"; }, 10)) << w.status();
    EXPECT_EQ(TutorialManager::instance().step, 24);
    ASSERT_TRUE(w.runUntil([] { return !SceneSystem::instance().checkSceneIsLock(); }, 15)) << w.status();
    EXPECT_TRUE(test::settled());
}

TEST(TutorialE2e, ACommanderAtTheShipyardPhaseBuildsTheShipAsItsCheckpoint) {
    TutorialRun run(19);
    ASSERT_TRUE(run.pointingAtHome("onStep20"));
    shipyardPhase(run);
}

// The lineup phase from its first step on the home port: the fleet button,
// the third cell's change button, a ship of the lineup list set by its own request, and
// the campaign phase's first step.
static void lineupPhase(TutorialRun& run) {
    auto& w = run.world;
    ASSERT_EQ(run.lastShown(), "onStep24");
    ASSERT_TRUE(run.readLines());
    ASSERT_TRUE(run.pressHome("bottomRight", "btn_marine/btn_marine"));

    // The fleet opens on its positions: the third cell's button, which opens the lineup list.
    ASSERT_TRUE(run.shownOn(MarinePanel::isOpen, "onStep25"));
    const auto change = [] { return ports::findTutorialAnchor("MarinePanel.getTutorial_3"); };
    ASSERT_NE(change(), nullptr);
    EXPECT_TRUE(test::arrowMeansOnly(run.world, change));
    ASSERT_TRUE(press(change()));

    // A ship of the lineup list is next; it is set by its own request, and
    // the stored step stays at the build's until the next stage fight.
    ASSERT_TRUE(run.shownOn(ShipChangePanel::isOpen, "onStep26"));
    const auto choose = [] { return ports::findTutorialAnchor("ShipChangePanel.getGuidestep"); };
    ASSERT_NE(choose(), nullptr);
    EXPECT_TRUE(test::arrowMeansOnly(run.world, choose));
    const std::size_t combined = run.received("DceCombineProto").size();
    ASSERT_TRUE(press(choose()));
    EXPECT_TRUE(run.sentAsItIs("DceSetSoldier", 23, combined));
    // With the ship set the tutorial closes the fleet, back to the home port.
    EXPECT_TRUE(w.runUntil([] { return !MarinePanel::isOpen() && !ShipChangePanel::isOpen(); }, 5)) << w.status();
    // and the campaign phase begins at once at the home port's campaign button.
    EXPECT_EQ(TutorialManager::instance().step, 28);
    EXPECT_EQ(run.lastShown(), "onStep28");
    EXPECT_NE(TutorialSystem::instance().current(), nullptr);
}

TEST(TutorialE2e, ACommanderAtTheLineupPhaseSetsTheShipAsItsCheckpoint) {
    TutorialRun run(23);
    ASSERT_TRUE(run.pointingAtHome("onStep24"));
    lineupPhase(run);
}

// The scouting phase from its first step on the home port, read: the shop
// button, the scouting card, the single draw stored as checkpoint 19, its
// result read and closed, and the shipyard phase's first step.
static void scoutingPhase(TutorialRun& run) {
    auto& w = run.world;
    ASSERT_TRUE(run.pressHome("bottomLeft", "btn_shop/btn_shop"));

    // The shop opens: its scouting card in the dimmed overlay, then the single draw.
    ASSERT_TRUE(run.shownOn(ShopPanel::isOpen, "onStep17"));
    auto shop = ShopPanel::panel();
    ASSERT_NE(shop, nullptr);
    EXPECT_FALSE(press(shop->layout->findPath("btn_tab_2/btn_blue").get())) << "the rest of the shop is dimmed";
    ASSERT_TRUE(press(shop->layout->findPath("panel_spy/panel_spy_zj").get()));
    ASSERT_EQ(run.lastShown(), "onStep18");
    // The tutorial's draw spends a scouting ticket of the bag, which comes
    // with the login's burst: the card shows the two the bag holds once it is in.
    ASSERT_TRUE(w.runUntil([&] { return test::shows(*shop->layout, "Scouting (2)"); }, 10)) << w.status();
    ASSERT_TRUE(run.overlayUp());
    auto* overlay = TutorialSystem::instance().current();
    auto* draw = shop->layout->findPath("panel_btn/btn_1").get();
    if (overlay->phase() == TutorialOverlay::Phase::Dialogue) {
        EXPECT_FALSE(press(draw)) << "the line is read first";
    }
    ASSERT_TRUE(press(draw));
    EXPECT_TRUE(run.storedAsCheckpoint("DceSpy", 19));

    // The draw's answer closes the shop; its result is read and closed, and
    // the shipyard phase points at the shipyard building.
    ASSERT_TRUE(w.runUntil([&] { return !ShopPanel::isOpen() && run.lastShown() == "onStep20"; }, 10)) << w.status();
    EXPECT_EQ(TutorialManager::instance().step, 20);
    auto result = ShopSpyHavOnePanel::panel();
    ASSERT_NE(result, nullptr) << "the drawn blueprint is shown";
    ASSERT_TRUE(press(result->layout->findPath("btn_close").get())) << "the result can be closed";
    EXPECT_FALSE(ShopSpyHavOnePanel::isOpen());
    EXPECT_NE(TutorialSystem::instance().current(), nullptr);
    ASSERT_TRUE(w.runUntil([] { return !SceneSystem::instance().checkSceneIsLock(); }, 15)) << w.status();
    EXPECT_TRUE(test::settled());
}

TEST(TutorialE2e, ACommanderAtTheScoutingPhaseIsGuidedThroughTheBlockToTheFirstBattle) {
    TutorialRun run(15);
    ASSERT_TRUE(run.pointingAtHome("onStep16"));
    ASSERT_NO_FATAL_FAILURE(scoutingPhase(run));

    // The block runs on from there through the shipyard, the lineup and the
    // first campaign battle.
    ASSERT_NO_FATAL_FAILURE(shipyardPhase(run));
    ASSERT_NO_FATAL_FAILURE(lineupPhase(run));
    ASSERT_NO_FATAL_FAILURE(campaignPhase(run));
}

// The ship upgrade phase from its first step on the home port: the fleet
// button, the fleet's ships, the flagship's picture opening its own screen,
// the upgrade view, the upgrade stored as checkpoint 41 and the flagship
// raised on the server, and the way back.
static void upgradePhase(TutorialRun& run) {
    auto& w = run.world;
    ASSERT_TRUE(run.pressHome("bottomRight", "btn_marine/btn_marine"));

    // The fleet's ships are pointed at; the flagship's picture opens its screen.
    ASSERT_TRUE(run.shownOn(MarinePanel::isOpen, "onStep36"));
    ASSERT_TRUE(run.readLines());
    auto fleet = MarinePanel::panel();
    ASSERT_NE(fleet, nullptr);
    const auto flagship = [&fleet] {
        auto* cells = fleet->layout->getNode("positions");
        auto* cell = cells ? cells->getChildByName("pos_1") : nullptr;
        auto* b = cell ? cell->getChildByName("btn_ship") : nullptr;
        return b && b->isVisible() ? b : nullptr;
    };
    ASSERT_TRUE(w.runUntil([&] { return flagship() != nullptr; }, 10)) << "no flagship in the first position: " << w.status();
    EXPECT_FALSE(press(fleet->layout->findPath("btn_formation").get())) << "the rest of the fleet is covered";
    EXPECT_TRUE(test::arrowMeansOnly(run.world, flagship)) << "the arrow points at the flagship";
    ASSERT_TRUE(press(flagship()));

    ASSERT_TRUE(run.shownOn(MarineShipPanel::isOpen, "onStep37"));
    ASSERT_TRUE(run.readLines());
    auto ship = MarineShipPanel::panel();
    ASSERT_NE(ship, nullptr);
    EXPECT_FALSE(press(ship->layout->findPath("btn_red").get())) << "the upgrade view comes first";
    ASSERT_TRUE(press(ship->layout->findPath("btn_red2").get()));

    ASSERT_TRUE(run.shownOn([] { return MarineShipPanel::isOpen(); }, "onStep38"));
    ASSERT_TRUE(run.readLines());
    const int before = run.serverShipLevel("s-1001");
    EXPECT_LT(before, run.serverCommanderLevel()) << "the flagship stands below the commander";
    ASSERT_TRUE(press(ship->layout->findPath("btn_red").get()));
    EXPECT_TRUE(run.storedAsCheckpoint("DceUpgradeShip", 41));
    EXPECT_EQ(run.serverShipLevel("s-1001"), before + 1) << "the server raised the flagship";
    EXPECT_TRUE(test::toasted("The ship was upgraded"));

    // The upgrade's answer points at the way back, which ends the phase at
    // the home port, where the second campaign begins.
    ASSERT_TRUE(run.shownOn(MarineShipPanel::isOpen, "onStep39"));
    ASSERT_TRUE(run.readLines());
    ASSERT_TRUE(press(ship->layout->findPath("back").get()));
    EXPECT_TRUE(run.backHomeAt("onStep42"));
}

TEST(TutorialE2e, ACommanderAtTheShipUpgradePhaseUpgradesTheFlagshipAsItsCheckpoint) {
    TutorialRun run(34);
    ASSERT_TRUE(run.pointingAtHome("onStep35"));
    ASSERT_EQ(run.serverShipLevel("s-1001"), 11);
    ASSERT_EQ(run.serverCommanderLevel(), 12);
    upgradePhase(run);
}

// The first-start demo by touch, from the title to the home port: the
// narrator's lines, the prologue's skip, a portrait and a name, the first
// stage's battle and its result.
static void throughTheDemo(TutorialRun& run) {
    auto& w = run.world;
    auto narrator = [] { return DemoSystem::find() ? DemoSystem::instance().narrator() : nullptr; };
    // A touch on the screen once the narrator's layer would be offered it;
    // false when it never is (a touch then would reach nothing).
    auto touchNarrator = [&] {
        auto& touch = engine::Engine::current().touch();
        const engine::Vec2 p{100, 100};
        const bool offered = w.runUntil([&] {
            auto* layer = narrator();
            if (layer == nullptr || !touch.isEnabled()) return false;
            const auto asked = touch.candidatesAt(p);
            return std::any_of(asked.begin(), asked.end(), [&](const auto& c) { return c.get() == layer; });
        }, 30);
        if (offered) run.tapAt(p);
        return offered;
    };
    ASSERT_TRUE(w.runUntil([&] { return test::sceneIs("BattleScene") && narrator(); }, 30)) << w.status();
    test::hurryBattle();
    for (int i = 0; i < 10 && !DemoSystem::instance().prologue(); ++i) {
        ASSERT_TRUE(w.runUntil([&] { return narrator() || DemoSystem::instance().prologue(); }, 90)) << w.status();
        if (narrator()) {
            ASSERT_TRUE(touchNarrator()) << w.status();
        }
    }
    auto skip = []() -> engine::Node* {
        auto* words = DemoSystem::find() ? DemoSystem::instance().prologue() : nullptr;
        auto* lines = words ? words->getChildByName("lines") : nullptr;
        return lines ? lines->getChildByName("btn_skip") : nullptr;
    };
    ASSERT_TRUE(test::pressWhenReady(w, skip));
    ASSERT_TRUE(w.runUntil([] { return ChoosePersonPanel::isOpen(); }, 10)) << w.status();
    auto person = ChoosePersonPanel::panel();
    ASSERT_TRUE(test::pressWhenReady(w, [&] { return test::at(*person, "cards/card_201/btn_choose"); }));
    auto* edit = dynamic_cast<engine::EditBox*>(test::at(*person, "txt_name/edit_name"));
    ASSERT_NE(edit, nullptr);
    test::typeInto(*edit, "Halyard");
    ASSERT_TRUE(w.runUntil([&] { return !test::received(run.control, "DceCheckPlayerName").empty(); }, 10));
    ASSERT_TRUE(test::pressWhenReady(w, [&] { return test::at(*person, "btn_ok"); }));
    ASSERT_TRUE(w.runUntil([] { return !ChoosePersonPanel::isOpen(); }, 10)) << w.status();
    // The first stage's battle: its narrator ends the demo.
    ASSERT_TRUE(w.runUntil([&] { return test::sceneIs("BattleScene") && narrator() &&
                                        test::battleType() == BattleTypes::BATTLE_TYPE_MAIN_PVE; },
                           30))
        << w.status();
    ASSERT_TRUE(touchNarrator()) << w.status();
    test::hurryBattle();
    ASSERT_TRUE(w.runUntil([] { return !battleover::openName().empty() && BattleOverPanel::panel(); }, 90)) << w.status();
    auto result = BattleOverPanel::panel();
    ASSERT_TRUE(test::pressWhenReady(w, [&] { return result->layout->findPath("btn_ok").get(); }));
    ASSERT_NO_FATAL_FAILURE(run.homeFromTheMap());
}

// A new commander of the server's level-1 start, led by touch from the
// first-start demo through every phase before the ship upgrade: the
// flagship the tutorial points at stands below the commander's level then,
// so the arrowed Level up raises it on the server.
TEST(TutorialE2e, ANewCommanderIsTaughtAnUpgradeThatRaisesTheFlagship) {
    TutorialRun run{TutorialRun::NewCommander{}};
    ASSERT_NO_FATAL_FAILURE(throughTheDemo(run));
    ASSERT_TRUE(run.pointingAtHome("onStep16"));
    ASSERT_NO_FATAL_FAILURE(scoutingPhase(run));
    ASSERT_NO_FATAL_FAILURE(shipyardPhase(run));
    // The line-up step sets the new ship in the third position, empty till
    // then: the line holds one ship more, none of those placed before goes.
    const auto placed = [&run] {
        std::vector<std::string> ids;
        for (const auto& s : test::serverState(run.control)["fleet"]["soldiers"].value("soldierlist", json::array()))
            if (s.value("shipid", "0") != "0") ids.push_back(s.value("shipid", ""));
        return ids;
    };
    const auto before = placed();
    ASSERT_EQ(test::serverState(run.control)["fleet"]["soldiers"]["soldierlist"][2].value("shipid", "0"), "0");
    ASSERT_NO_FATAL_FAILURE(lineupPhase(run));
    const auto after = placed();
    EXPECT_EQ(after.size(), before.size() + 1);
    for (const auto& id : before) EXPECT_NE(std::find(after.begin(), after.end(), id), after.end()) << id << " stays in the line";
    ASSERT_NO_FATAL_FAILURE(campaignPhase(run));
    ASSERT_NO_FATAL_FAILURE(run.homeFromTheMap());
    ASSERT_TRUE(run.pointingAtHome("onStep35"));
    ASSERT_NO_FATAL_FAILURE(upgradePhase(run));
}

// Every part of the account, the flagship's among them, at its upgrade limit
// (three times the commander's level).
static void flagshipPartAtItsLimit(json& state) {
    const int level = state["player"].value("level", 12);
    for (auto& part : state["fleet"]["parts"]["parts"]["list"]) part["upgradelevel"] = 3 * level;
}

// A commander resumed inside the ship upgrade phase, whose upgrade view is
// first pointed at on the ship's screen that the fleet's part slot opened:
// the view and its upgrade are the ship's, stored as checkpoint 41, whatever
// the part (here one at its limit) could do.
TEST(TutorialE2e, TheShipUpgradeStepsOnTheScreenThePartSlotOpenedUpgradeTheShip) {
    TutorialRun run(36, flagshipPartAtItsLimit);
    auto& w = run.world;
    ASSERT_TRUE(w.runUntil([] { return SceneSystem::find() != nullptr && test::sceneIs("BaseScene", "BaseUI"); }, 20))
        << w.status();
    // The upgrade view's step waits for the ship's screen; meanwhile touches are free.
    ASSERT_TRUE(run.pressHome("bottomRight", "btn_marine/btn_marine"));
    ASSERT_TRUE(w.runUntil([] { return MarinePanel::isOpen() && !fleetui::firstPartAt(1).empty(); }, 10)) << w.status();
    EXPECT_EQ(TutorialSystem::instance().current(), nullptr);
    ASSERT_TRUE(press(MarinePanel::panel()->layout->findPath("up/weapon/bg").get()));
    ASSERT_TRUE(run.shownOn(MarineShipPanel::isOpen, "onStep37"));
    EXPECT_EQ(MarineShipPanel::panel()->focus, MarineShipPanel::Focus::Weapon)
        << "until its button is tapped the screen stands as the part slot opened it";
    ASSERT_TRUE(run.pressOnShip("onStep37", "btn_red2"));
    ASSERT_TRUE(run.pressOnShip("onStep38", "btn_red"));
    EXPECT_TRUE(run.storedAsCheckpoint("DceUpgradeShip", 41));
    EXPECT_TRUE(run.received("DceUpgradeParts").empty());
    ASSERT_TRUE(run.pressOnShip("onStep39", "back"));
    EXPECT_TRUE(run.backHomeAt("onStep42"));
}

// The parts phase for a flagship without parts: the fleet's part slot opens
// the parts that fit, the fitting is checkpoint 58, the slot again shows the
// fitted part on the ship's own screen, its upgrade view and upgrade, and
// the way back to the home port's third campaign.
// A flagship without parts: its weapon slot opens the parts that fit.
static void withoutParts(json& state) {
    for (auto& slot : state["fleet"]["soldiers"]["soldierlist"][0]["partslist"]) slot = "0";
}

// No part fitted, and every part of the account at its upgrade limit.
static void partsAtTheirLimit(json& state) {
    withoutParts(state);
    flagshipPartAtItsLimit(state);
}

// The parts phase as the player sees it: the slot, the fitting, the upgrade
// view and its upgrade button, then the way back. A part that can be raised
// sends its upgrade; one at its limit sends nothing and says so, and the
// button leads on all the same.
static void partsPhase(const std::function<void(json&)>& accountParts, bool atLimit) {
    TutorialRun run(48, accountParts);
    auto& w = run.world;
    // The slot opens the parts that fit, which the fleet's opening asks for:
    // the step points at the list's first part, so the slot is pressed once
    // the parts have come.
    ASSERT_TRUE(run.fitsThePart());
    // The list closes on the fleet, whose slot now holds the part.
    ASSERT_TRUE(run.shownOn([] { return MarinePanel::isOpen() && !PartsChangePanel::isOpen(); }, "onStep52"));
    // The line names the slot the arrow points at as the fleet screen labels it.
    std::string slot = test::textBelow(MarinePanel::panel()->layout.get(), "txt_fleet_weapon");
    std::transform(slot.begin(), slot.end(), slot.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    ASSERT_NE(TutorialSystem::instance().current(), nullptr);
    EXPECT_NE(TutorialSystem::instance().current()->shownLine().find(slot + " slot"), std::string::npos)
        << TutorialSystem::instance().current()->shownLine() << " / " << slot;
    ASSERT_TRUE(run.readLines());
    ASSERT_TRUE(w.runUntil([] { return !fleetui::firstPartAt(1).empty(); }, 10)) << w.status();
    ASSERT_TRUE(press(MarinePanel::panel()->layout->findPath("up/weapon/bg").get()));
    ASSERT_TRUE(run.pressOnShip("onStep53", "btn_red2"));
    ASSERT_EQ(MarineShipPanel::panel()->focus, MarineShipPanel::Focus::Weapon);
    const std::string part = MarineShipPanel::panel()->partId;
    ASSERT_TRUE(run.pressOnShip("onStep55", "btn_red"));
    if (atLimit) {
        EXPECT_TRUE(test::toasted("The part has reached its limit"));
        ASSERT_TRUE(run.shownOn(MarineShipPanel::isOpen, "onStep56")) << "the button leads on";
        EXPECT_TRUE(run.received("DceUpgradeParts").empty());
    } else {
        // The part's upgrade is an ordinary request; its answer points at the way back.
        ASSERT_TRUE(w.runUntil([&] { return !run.received("DceUpgradeParts").empty(); }, 10)) << w.status();
        EXPECT_NE(run.received("DceUpgradeParts").back().find(part), std::string::npos);
    }
    ASSERT_TRUE(run.pressOnShip("onStep56", "back"));
    EXPECT_TRUE(run.backHomeAt("onStep58"));
}

TEST(TutorialE2e, ACommanderAtThePartsPhaseFitsAndUpgradesAPart) { partsPhase(withoutParts, false); }

TEST(TutorialE2e, ACommanderAtThePartsPhaseWithAPartAtItsLimitIsLedOnByItsUpgradeButton) {
    partsPhase(partsAtTheirLimit, true);
}

// The skills phase: the fleet's skill slot opens the flagship's normal skill
// on its own screen, three upgrades each stored as their checkpoint (65, 66,
// 71), each read on the skill's line, and each answer pointing at the same
// button again, then the way back to the fourth campaign.
TEST(TutorialE2e, ACommanderAtTheSkillsPhaseUpgradesTheNormalSkillThreeTimes) {
    TutorialRun run(64);
    auto& w = run.world;
    ASSERT_TRUE(run.throughFleet("onStep64", "onStep65", "bottom/normal_skill/bg"));
    // Each upgrade shows on the skill's line, the one that reaches level 2 and the two that do not.
    struct Upgrade {
        const char* step;
        int stored;
        const char* line;
    };
    const Upgrade upgrades[] = {{"onStep66", 65, "Full Broadside, level 1, proficiency 30/40"},
                                {"onStep66_1", 66, "Full Broadside, level 2, proficiency 0/60"},
                                {"onStep66_2", 71, "Full Broadside, level 2, proficiency 10/60"}};
    const auto line = [] { return test::textBelow(MarineShipPanel::panel()->layout.get(), "txt_upgrade"); };
    EXPECT_EQ(line(), "Full Broadside, level 1, proficiency 20/40");
    for (const auto& u : upgrades) {
        SCOPED_TRACE(u.step);
        ASSERT_TRUE(run.pressOnShip(u.step, "btn_red"));
        ASSERT_TRUE(w.runUntil([&] { return PlayerOptData::instance().getGuidestep() == u.stored; }, 10)) << w.status();
        EXPECT_TRUE(w.runUntil([&] { return line() == u.line; }, 10)) << line();
    }
    EXPECT_TRUE(run.received("DceUpgradeSkill").empty()) << "each upgrade went inside its checkpoint";
    ASSERT_TRUE(run.pressOnShip("onStep67", "back"));
    EXPECT_TRUE(run.backHomeAt("onStep69"));
}

// The part refit phase: the fleet's part slot, the part's remould view, the
// remould stored as checkpoint 82, whose answer starts the sub-sequence on
// the ship's way back, which leads to the home port's next control.
TEST(TutorialE2e, ACommanderAtTheRefitPhaseRemouldsAPartAndStartsTheLastRound) {
    TutorialRun run(78);
    ASSERT_TRUE(run.throughTheRefit());
    // The last round opens on the campaign button, or on the limited events'
    // button when the schedule has one; on a busy machine the step after the
    // back press may show a few frames late.
    ASSERT_TRUE(run.world.runUntil([&] { return run.lastShown() == "onStep80_2" || run.lastShown() == "onStep80_4"; }, 15))
        << "shown " << run.lastShown() << ": " << run.world.status();
    EXPECT_TRUE(run.backHomeAt(run.lastShown()));
}

// The training phase: the flagship's picture in the fleet, its training view,
// a training stored as the last checkpoint (150), its answer, and the result
// kept, which ends the tutorial with nothing left on screen.
TEST(TutorialE2e, ACommanderAtTheTrainingPhaseTrainsTheFlagshipAndEndsTheTutorial) {
    TutorialRun run(93);
    auto& w = run.world;
    ASSERT_TRUE(run.throughFleet("onStep91", "onStep92", [](MarinePanel& fleet) -> engine::Node* {
        auto* cells = fleet.layout->getNode("positions");
        auto* cell = cells ? cells->getChildByName("pos_1") : nullptr;
        return cell ? cell->getChildByName("btn_ship") : nullptr;
    }));
    ASSERT_TRUE(run.pressOnShip("onStep96", "btn_blue2"));
    ASSERT_TRUE(run.pressOnShip("onStep97", "btn_blue"));
    EXPECT_TRUE(run.storedAsCheckpoint("DceTrain", 150));
    ASSERT_TRUE(run.pressOnShip("onStep98", "btn_red"));
    EXPECT_TRUE(w.runUntil([&] { return !run.received("DceSaveTrain").empty(); }, 10)) << "the result is kept: " << w.status();
    EXPECT_EQ(run.lastShown(), "onStep99");
    EXPECT_FALSE(TutorialSystem::instance().isRun());
    EXPECT_EQ(TutorialSystem::instance().current(), nullptr);
    EXPECT_TRUE(w.runUntil([] { return test::settled(); }, 10)) << w.status();
}

// The arena phase at level 15, where the arena is the hub's first card: the
// home port's versus button, the hub's first card, the arena's fight button,
// the fight stored as checkpoint 93, the battle and its result, the arena again over the home port with its
// close button pointed at, and on to the training phase's fleet button.
TEST(TutorialE2e, ACommanderAtTheArenaPhaseFightsOnceAndClosesTheArena) {
    TutorialRun run(87, [](json& state) { state["player"]["level"] = 15; });
    auto& w = run.world;
    ASSERT_TRUE(run.pointingAtHome("onStep85"));
    ASSERT_TRUE(run.pressHome("bottomRight", "btn_ship/btn"));
    ASSERT_TRUE(run.shownOn(ActiveGamePanel::isOpen, "onStep86"));
    ASSERT_TRUE(run.readLines());
    // The first card is the arena's; its button takes the touch inside the window.
    auto* card = ports::findTutorialAnchor("ActiveGamePanel.getGuidestep");
    ASSERT_NE(card, nullptr);
    ASSERT_NE(card->getParent(), nullptr);
    EXPECT_EQ(card->getParent()->getName(), "arena");
    ASSERT_TRUE(test::touchWhenReady(w, [card] { return card->getParent()->getChildByName("btn_card"); }));
    ASSERT_TRUE(w.runUntil([] { return ArenaPanel::isOpen(); }, 10)) << w.status() << " " << run.lastShown();
    ASSERT_TRUE(run.shownOn(ArenaPanel::isOpen, "onStep87"));
    EXPECT_FALSE(ActiveGamePanel::isOpen()) << "while the tutorial leads, the arena stands alone over the home port";
    ASSERT_TRUE(run.readLines());
    auto* fight = ports::findTutorialAnchor("ArenaPanel.getGuidestep");
    ASSERT_NE(fight, nullptr);
    ASSERT_TRUE(press(fight->getChildByName("btn_red")));
    EXPECT_TRUE(run.storedAsCheckpoint("DceBattleStart", 93));

    ASSERT_TRUE(run.battleToResult());
    ASSERT_TRUE(press(BattleOverPanel::panel()->layout->findPath("btn_ok").get()));

    // Back at the home port the arena stands over it again: its close button first.
    ASSERT_TRUE(w.runUntil([] { return test::sceneIs("BaseScene", "BaseUI") && ArenaPanel::isOpen(); }, 30)) << w.status();
    ASSERT_TRUE(run.shownOn(ArenaPanel::isOpen, "onStep90"));
    ASSERT_TRUE(run.readLines());
    ASSERT_TRUE(press(ArenaPanel::panel()->layout->findPath("clise").get()));
    EXPECT_TRUE(w.runUntil([] { return !ArenaPanel::isOpen() && !ActiveGamePanel::isOpen(); }, 5)) << w.status();
    EXPECT_EQ(run.lastShown(), "onStep91");
    EXPECT_NE(TutorialSystem::instance().current(), nullptr) << "the fleet button is pointed at";
    EXPECT_TRUE(w.runUntil([] { return !SceneSystem::instance().checkSceneIsLock() && test::settled(); }, 15)) << w.status();
}

// The last round from its stage battle's way back: on the map the chapter's
// reward box, its award and close, the way home, the shop's senior scouting
// card and the two closing lines.
// `listsBefore`: the stage lists the server had been asked for before the
// result's way back was pressed.
static void lastRoundFromTheMap(TutorialRun& run, std::size_t listsBefore) {
    auto& w = run.world;
    // Back on the map, drawn once for each stage list that comes: the reward box.
    ASSERT_TRUE(w.runUntil([] { return test::sceneIs("MainWorldCampaignScene", "MainWorldCampaignUI"); }, 30)) << w.status();
    ASSERT_TRUE(w.runUntil([] { return !SceneSystem::instance().checkSceneIsLock() && test::settled(); }, 15)) << w.status();
    // Where the battle opened a new section, the way back asked for the stage
    // list again to reopen its panel: that list is answered before the map is
    // touched, as a player's first touch comes after it.
    ASSERT_TRUE(w.runUntil([] {
        auto* m = MainWorldSystem::find();
        return m == nullptr || !m->IsOpenNormalStagePanel.isSet();
    }, 15)) << "the stage list asked for again is not answered";
    EXPECT_EQ(run.lastShown(), "onStep80_7");
    EXPECT_NE(TutorialSystem::instance().current(), nullptr) << "the reward box is pointed at";
    // The way back asked for no campaign's stage list, which would open its
    // stage panel over the map and the reward box the arrow points at.
    const auto lists = test::received(run.control, "DceStageList");
    const std::regex normal(R"(type: 1(\D|$))");
    for (std::size_t i = listsBefore; i < lists.size(); ++i)
        EXPECT_FALSE(std::regex_search(lists[i], normal)) << "a stage panel asked for: " << lists[i];
    EXPECT_EQ(BasePanel::getPanelCount(), 0u) << "a screen over the map";

    // The box, its claimable award, its close, the way home.
    const auto touchStep = [&](const std::string& step, const std::function<engine::Node*()>& control) {
        if (!w.runUntil([&] { return run.lastShown() == step && TutorialSystem::instance().current(); }, 10))
            return testing::AssertionFailure() << step << " not shown: " << run.lastShown();
        // What the last touch sent is answered first.
        if (!w.runUntil([] { return !SceneSystem::instance().checkSceneIsLock() && test::settled(); }, 10))
            return testing::AssertionFailure() << step << ": " << w.status();
        if (auto r = run.readLines(); !r) return r;
        if (!test::touchWhenReady(w, control)) return testing::AssertionFailure() << step << ": no control";
        return testing::AssertionSuccess();
    };
    ASSERT_TRUE(touchStep("onStep80_7", [&] { return ports::findTutorialAnchor("MainWorldCampaignUI.getGuidestep"); }));
    ASSERT_TRUE(touchStep("onStep80_8", [&] { return ports::findTutorialAnchor("NormalStageRewardPanel.getGuidestep"); }));
    ASSERT_TRUE(touchStep("onStep80_9", [&] { return ports::findTutorialAnchor("NormalStageRewardPanel.getGuidestepClose"); }));
    ASSERT_TRUE(touchStep("onStep80_10", [&] { return ports::findTutorialAnchor("MainWorldCampaignUI.getGuidestepClose"); }));
    // At the home port: the shop, its senior scouting card, the closing lines.
    ASSERT_TRUE(w.runUntil([] { return test::sceneIs("BaseScene", "BaseUI"); }, 20)) << w.status();
    ASSERT_TRUE(touchStep("onStep80_11", [] { return BaseUIState::instance().screen->find("bottomLeft", "btn_shop/btn_shop"); }));
    ASSERT_TRUE(touchStep("onStep80_12", [] {
        auto shop = ShopPanel::panel();
        return shop ? shop->layout->findPath("panel_spy/panel_spy_gj").get() : nullptr;
    }));
    ASSERT_TRUE(w.runUntil([&] { return run.lastShown() == "onStep80_13"; }, 10)) << run.lastShown();
    EXPECT_FALSE(TutorialSystem::instance().isRun()) << "the tutorial is reported finished with the lines";
    run.tapAt({10, 10});
    ASSERT_NE(TutorialSystem::instance().current(), nullptr) << "the first touch only changes the line";
    run.tapAt({10, 10});
    EXPECT_EQ(TutorialSystem::instance().current(), nullptr);
    EXPECT_TRUE(w.runUntil([] { return !SceneSystem::instance().checkSceneIsLock() && test::settled(); }, 15)) << w.status();
}

// The last round after the refit, on the campaign road: the way back from
// the refit, the campaign button, the first campaign's icon, the stage's
// fight and its battle, back on the map the chapter's reward box, its award
// and close, the way home, the shop's senior scouting card and the two
// closing lines.
TEST(TutorialE2e, AfterTheRefitTheLastRoundLeadsToTheClosingLines) {
    TutorialRun run(78);
    auto& w = run.world;
    ASSERT_TRUE(run.throughTheRefit());
    if (run.lastShown() != "onStep80_2") GTEST_SKIP() << "the limited-war road";
    ASSERT_TRUE(run.backHomeAt("onStep80_2"));
    ASSERT_TRUE(run.readLines());
    ASSERT_TRUE(run.pressHome("bottomRight", "btn_campaign/btn_campaign"));
    ASSERT_TRUE(w.runUntil([&] { return test::sceneIs("MainWorldCampaignScene", "MainWorldCampaignUI") &&
                                        run.lastShown() == "onStep80_14"; },
                           10))
        << w.status() << " " << run.lastShown();
    ASSERT_TRUE(test::pressWhenReady(w, [&] { return MainWorldCampaignScene::getGuidestep(); }));
    ASSERT_TRUE(run.shownOn(MainWorldStageSelectNormalPanel::isOpen, "onStep80_3"));
    ASSERT_TRUE(run.readLines());
    ASSERT_TRUE(press(MainWorldStageSelectNormalPanel::panel()->layout->findPath("btn_fight/btn").get()));
    ASSERT_TRUE(run.battleToResult());
    const std::size_t listsBefore = test::received(run.control, "DceStageList").size();
    ASSERT_TRUE(press(BattleOverPanel::panel()->layout->findPath("btn_ok").get()));
    ASSERT_NO_FATAL_FAILURE(lastRoundFromTheMap(run, listsBefore));
}

// The four campaigns, each from the step stored before it (the first one is
// also followed above, as far as the map): the home port's campaign button
// after its line, the first campaign's icon, the stage's fight stored as the
// campaign's checkpoint, the battle to its result, the result's way back to
// the map, the stage list closed, the map's way home, and the home port
// pointing at the next phase's fleet button.
namespace {
struct TutorialCampaignCase {
    int stored;              // the guide step stored before the campaign
    const char* home;        // the campaign button's step on the home port
    const char* icon;        // the first campaign's icon on the map
    const char* fight;       // the stage panel's fight button
    int checkpoint;          // stored with the fight
    const char* result;      // the result screen's way back
    const char* next;        // the next phase's first step at the home port
};

void PrintTo(const TutorialCampaignCase& c, std::ostream* os) { *os << "the campaign after stored step " << c.stored; }

class TutorialCampaignE2e : public testing::TestWithParam<TutorialCampaignCase> {};
}  // namespace

TEST_P(TutorialCampaignE2e, TheCampaignRunsByTouchToTheNextPhase) {
    const TutorialCampaignCase& c = GetParam();
    TutorialRun run(c.stored);
    auto& w = run.world;
    ASSERT_TRUE(run.pointingAtHome(c.home));
    ASSERT_TRUE(run.pressHome("bottomRight", "btn_campaign/btn_campaign"));

    ASSERT_TRUE(w.runUntil([&] { return test::sceneIs("MainWorldCampaignScene", "MainWorldCampaignUI") &&
                                        run.lastShown() == c.icon; },
                           10))
        << w.status() << " " << run.lastShown();
    ASSERT_TRUE(run.readLines());
    ASSERT_TRUE(test::pressWhenReady(w, [] { return MainWorldCampaignScene::getGuidestep(); }));

    ASSERT_TRUE(run.shownOn(MainWorldStageSelectNormalPanel::isOpen, c.fight));
    ASSERT_TRUE(run.readLines());
    ASSERT_TRUE(press(MainWorldStageSelectNormalPanel::panel()->layout->findPath("btn_fight/btn").get()));
    ASSERT_TRUE(w.runUntil([&] { return !run.received("DceCombineProto").empty(); }, 10)) << w.status();
    EXPECT_TRUE(run.received("DceBattleStart").empty()) << "no ordinary battle request";
    ASSERT_TRUE(w.runUntil([] { return !TutorialManager::instance().isSocket; }, 10)) << w.status();
    EXPECT_EQ(PlayerOptData::instance().getGuidestep(), c.checkpoint);
    auto state = run.control.Get("/control/state?uid=10001");
    ASSERT_TRUE(state);
    EXPECT_EQ(json::parse(state->body)["player"]["guidestep"], c.checkpoint);

    // The battle's start and its result pass the waiting steps on to the result's way back.
    ASSERT_TRUE(run.battleToResult());
    ASSERT_TRUE(w.runUntil([&] { return run.lastShown() == c.result && TutorialSystem::instance().current(); }, 10))
        << run.lastShown();
    ASSERT_TRUE(run.readLines());
    ASSERT_TRUE(test::pressWhenReady(w, [] { return BattleOverPanel::panel()->layout->findPath("btn_ok").get(); }));
    ASSERT_TRUE(w.runUntil([] { return test::sceneIs("MainWorldCampaignScene", "MainWorldCampaignUI"); }, 30)) << w.status();
    ASSERT_TRUE(w.runUntil([] { return !SceneSystem::instance().checkSceneIsLock() && test::settled(); }, 15)) << w.status();
    EXPECT_EQ(run.lastShown(), c.result) << "the map drawn again moves nothing";
    EXPECT_EQ(TutorialSystem::instance().current(), nullptr) << "nothing is pointed at on the map";

    // The stage list closed and the map's way home; the home port resumes at the next phase.
    // The stage list opens on the answer to the list the way back asks for, which may come after the map.
    ASSERT_TRUE(w.runUntil([] { return MainWorldStageSelectNormalPanel::isOpen(); }, 10))
        << "the battle leads back to the stages";
    ASSERT_TRUE(press(MainWorldStageSelectNormalPanel::panel()->layout->findPath("btn_close").get()));
    ASSERT_TRUE(w.runUntil([] { return !MainWorldStageSelectNormalPanel::isOpen(); }, 5)) << w.status();
    ASSERT_TRUE(press(ports::findTutorialAnchor("MainWorldCampaignUI.getGuidestepClose")));
    ASSERT_TRUE(w.runUntil([&] { return test::sceneIs("BaseScene", "BaseUI") && run.lastShown() == c.next; }, 20))
        << w.status() << " " << run.lastShown();
    EXPECT_EQ(PlayerOptData::instance().getGuidestep(), c.checkpoint);
    EXPECT_NE(TutorialSystem::instance().current(), nullptr) << "the fleet button is pointed at";
    EXPECT_TRUE(w.runUntil([] { return !SceneSystem::instance().checkSceneIsLock() && test::settled(); }, 15)) << w.status();
    EXPECT_FALSE(TutorialManager::instance().isSocket);
}

INSTANTIATE_TEST_SUITE_P(Campaigns, TutorialCampaignE2e,
                         testing::Values(TutorialCampaignCase{27, "onStep28", "onStep29", "onStep30", 34, "onStep33", "onStep35"},
                                         TutorialCampaignCase{41, "onStep42", "onStep43", "onStep44", 48, "onStep47", "onStep49"},
                                         TutorialCampaignCase{58, "onStep58", "onStep59", "onStep60", 64, "onStep62", "onStep64"},
                                         TutorialCampaignCase{71, "onStep69", "onStep70", "onStep71", 78, "onStep74", "onStep76"}),
                         [](const testing::TestParamInfo<TutorialCampaignCase>& info) {
                             return "FromStoredStep" + std::to_string(info.param.stored);
                         });

// The last round on the limited-war road, for a commander whose new-player
// limited war is still open (and no other activity crowding the bar): the way
// back from the refit, the home port's limited-activity button, the limited
// war's button in the opened list, a goal of the limited war claimed, the
// campaign's stage and its battle, and on as on the campaign road.
TEST(TutorialE2e, AfterTheRefitTheLimitedWarRoadLeadsToTheClosingLines) {
    TutorialRun run(78, [](json& state) {
        state["player"]["regdaycount"] = 1;
        state["player"]["regtime"] = state["player"]["serverstarttime"];
        state["switches"]["rows"] = json::array();
    });
    auto& w = run.world;
    ASSERT_TRUE(run.throughTheRefit());
    ASSERT_TRUE(run.backHomeAt("onStep80_4")) << "the limited war is open";
    ASSERT_TRUE(run.readLines());
    ASSERT_TRUE(run.pressHome("topLeft", "btn_limt_active/btn"));
    ASSERT_TRUE(w.runUntil([&] { return run.lastShown() == "onStep80_5" && TutorialSystem::instance().current(); }, 10))
        << run.lastShown();
    ASSERT_TRUE(run.overlayUp());
    ASSERT_TRUE(run.readLines());
    // The limited war's button in the list, touched in the middle of its window.
    run.tapAt(run.windowMiddle());
    ASSERT_TRUE(w.runUntil([&] { return run.lastShown() == "onStep80_6" && TutorialSystem::instance().current(); }, 10))
        << run.lastShown() << " " << w.status();
    ASSERT_TRUE(run.readLines());
    ASSERT_TRUE(test::touchWhenReady(w, [] { return ports::findTutorialAnchor("LimitWarPanel.getGuidestep"); }));
    // The claim's answer takes the goal's highlight away: the player is free
    // to close the limited war and take the campaign to the stage.
    ASSERT_TRUE(w.runUntil([] { return TutorialSystem::instance().current() == nullptr && test::settled(); }, 10))
        << run.lastShown() << " " << w.status();
    ASSERT_TRUE(press(LimitWarPanel::panel()->layout->findPath("btn_close").get()));
    ASSERT_TRUE(w.runUntil([] { return !LimitWarPanel::isOpen(); }, 5)) << w.status();
    ASSERT_TRUE(run.pressHome("bottomRight", "btn_campaign/btn_campaign"));
    ASSERT_TRUE(w.runUntil([] { return test::sceneIs("MainWorldCampaignScene", "MainWorldCampaignUI") &&
                                       !SceneSystem::instance().checkSceneIsLock() && test::settled(); },
                           15))
        << w.status();
    ASSERT_TRUE(press(MainWorldCampaignScene::getGuidestep()));
    ASSERT_TRUE(run.shownOn(MainWorldStageSelectNormalPanel::isOpen, "onStep80_3")) << run.lastShown();
    ASSERT_TRUE(run.readLines());
    ASSERT_TRUE(press(MainWorldStageSelectNormalPanel::panel()->layout->findPath("btn_fight/btn").get()));
    ASSERT_TRUE(run.battleToResult());
    const std::size_t listsBefore = test::received(run.control, "DceStageList").size();
    ASSERT_TRUE(press(BattleOverPanel::panel()->layout->findPath("btn_ok").get()));
    ASSERT_NO_FATAL_FAILURE(lastRoundFromTheMap(run, listsBefore));
}

// Back on the campaign map after the second campaign's battle, the parts
// block waits for the home port: the map's reward list, its claim and its
// close each ask the tutorial to go on, and the fleet button, the weapon
// slot and the parts list are on none of those screens, so nothing is
// pointed at and no step is passed over. Back home, the overlay points at
// each control of the block in turn, and the fitting goes out as its
// checkpoint.
TEST(TutorialE2e, TheRewardListOfTheMapPassesNoStepOfThePartsBlockOver) {
    TutorialRun run(41, withoutParts);
    auto& w = run.world;
    ASSERT_TRUE(run.pointingAtHome("onStep42"));
    ASSERT_TRUE(run.pressHome("bottomRight", "btn_campaign/btn_campaign"));
    ASSERT_TRUE(w.runUntil([&] { return test::sceneIs("MainWorldCampaignScene", "MainWorldCampaignUI") &&
                                        run.lastShown() == "onStep43"; },
                           10))
        << w.status();
    ASSERT_TRUE(run.readLines());
    ASSERT_TRUE(test::pressWhenReady(w, [] { return MainWorldCampaignScene::getGuidestep(); }));
    ASSERT_TRUE(run.shownOn(MainWorldStageSelectNormalPanel::isOpen, "onStep44"));
    ASSERT_TRUE(run.readLines());
    ASSERT_TRUE(press(MainWorldStageSelectNormalPanel::panel()->layout->findPath("btn_fight/btn").get()));
    ASSERT_TRUE(run.battleToResult());
    ASSERT_TRUE(w.runUntil([&] { return run.lastShown() == "onStep47" && TutorialSystem::instance().current(); }, 10));
    ASSERT_TRUE(run.readLines());
    ASSERT_TRUE(test::pressWhenReady(w, [] { return BattleOverPanel::panel()->layout->findPath("btn_ok").get(); }));
    ASSERT_TRUE(w.runUntil([] { return test::sceneIs("MainWorldCampaignScene", "MainWorldCampaignUI"); }, 30)) << w.status();
    ASSERT_TRUE(w.runUntil([] { return MainWorldStageSelectNormalPanel::isOpen(); }, 10)) << w.status();
    ASSERT_TRUE(test::pressWhenReady(w, [] { return MainWorldStageSelectNormalPanel::panel()->layout->findPath("btn_close").get(); }))
        << "the stage list is covered after " << run.lastShown() << ": " << w.status();
    ASSERT_TRUE(w.runUntil([] { return !MainWorldStageSelectNormalPanel::isOpen() && test::settled(); }, 10)) << w.status();
    ASSERT_EQ(PlayerOptData::instance().getGuidestep(), 48);
    const int resting = TutorialManager::instance().step;

    // The reward list, a claim and its close: nothing of the block is on
    // these screens, and the player's touches stay free.
    ASSERT_TRUE(test::pressWhenReady(w, [] { return ports::findTutorialAnchor("MainWorldCampaignUI.getGuidestep"); }));
    ASSERT_TRUE(w.runUntil([] { return ports::findTutorialAnchor("NormalStageRewardPanel.getGuidestep") != nullptr; }, 10))
        << w.status();
    ASSERT_TRUE(test::pressWhenReady(w, [] { return ports::findTutorialAnchor("NormalStageRewardPanel.getGuidestep"); }));
    ASSERT_TRUE(w.runUntil([] { return test::settled(); }, 10)) << w.status();
    ASSERT_TRUE(test::pressWhenReady(w, [] { return ports::findTutorialAnchor("NormalStageRewardPanel.getGuidestepClose"); }));
    ASSERT_TRUE(w.runUntil([] { return ports::findTutorialAnchor("NormalStageRewardPanel.getGuidestepClose") == nullptr &&
                                       test::settled(); },
                           10))
        << w.status();
    EXPECT_EQ(TutorialSystem::instance().current(), nullptr) << "nothing is pointed at on the map";
    EXPECT_EQ(TutorialManager::instance().step, resting) << "no step of the block was passed over";

    // The way home: the block runs from its first step by what the overlay points at.
    ASSERT_TRUE(press(ports::findTutorialAnchor("MainWorldCampaignUI.getGuidestepClose")));
    ASSERT_TRUE(run.fitsThePart());
}

// The home port's buttons that a phase begins at: its arrow, over one whole
// bounce, lies on no other button of the port (one lying on its neighbour
// reads as pointing at that one, which does nothing while the step waits).
TEST(TutorialE2e, TheArrowOverAHomePortButtonLiesOnNoOtherButton) {
    struct Case {
        int stored;
        const char* step;
        const char* corner;
        const char* button;
    };
    for (const Case& c : {Case{23, "onStep24", "bottomRight", "btn_marine/btn_marine"},
                          Case{27, "onStep28", "bottomRight", "btn_campaign/btn_campaign"}}) {
        SCOPED_TRACE(c.step);
        TutorialRun run(c.stored);
        ASSERT_TRUE(run.pointingAtHome(c.step));
        auto* home = BaseUIState::instance().screen;
        ASSERT_NE(home, nullptr);
        EXPECT_TRUE(test::arrowMeansOnly(run.world, home->find(c.corner, c.button)));
    }
}
