// The level branches of the guided tutorial end to end against the
// devserver, headless: a commander whose main tutorial is over wins a
// campaign fight that levels it up, closes the level-up notice, and follows
// the branch by touch from the battle's result to the feature it opens,
// every highlighted control moving the branch on, until the branch has
// ended and the port answers every touch again.

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <httplib.h>
#include <nlohmann/json.hpp>

#include "../app/client/AppWorld.h"
#include "DevServerProcess.h"
#include "E2eKit.h"
#include "TutorialArrow.h"
#include "EnglishText.h"
#include "ShownPieces.h"
#include "TestPaths.h"
#include "ToastHistory.h"
#include "app/base/SceneSystem.h"
#include "app/base/TutorialManager.h"
#include "app/battle/BattleScene.h"
#include "app/battle/BattleSystem.h"
#include "app/battle/screens/BattleOverPanels.h"
#include "app/campaign/MainWorldCampaignScene.h"
#include "app/campaign/screens/MainWorldStageSelectNormalPanel.h"
#include "app/home/BaseScene.h"
#include "app/home/BaseUI.h"
#include "app/activities/screens/ActivityPanel.h"
#include "app/fleet/screens/MarinePanel.h"
#include "app/fleet/screens/RefitGengHuanPanel.h"
#include "app/home/BaseUI.h"
#include "app/kit/BasePanel.h"
#include "app/models/PlayerOptData.h"
#include "app/ports/TutorialAnchorLookup.h"
#include "app/tutorial/TutorialOverlay.h"
#include "app/tutorial/TutorialSteps.h"
#include "app/tutorial/TutorialSystem.h"
#include "engine/Engine.h"
#include "engine/Label.h"
#include "engine/TouchDispatcher.h"

using namespace kh;

namespace {

using test::press;

std::string worldFile(const std::string& name) { return test::sourceDir() + "/devserver/worlds/" + name + ".json"; }

// A level-up world whose commander still plays the main tutorial: its stored
// guide step is `guideStep` (a new player's progress, not the finished 150).
std::string worldWithGuideStep(const std::string& name, int guideStep) {
    std::ifstream in(worldFile(name));
    nlohmann::json world = nlohmann::json::parse(in);
    world["merge"]["state"]["player"]["guidestep"] = guideStep;
    const auto path = std::filesystem::temp_directory_path() /
                      (name + "-guide" + std::to_string(guideStep) + "-" + std::to_string(::getpid()) + ".json");
    std::ofstream(path) << world.dump();
    return path.string();
}

// The class of the panel on top ("" with none).
std::string topName() {
    auto& stack = PanelStack::instance().Panel_Stack;
    return stack.empty() || !stack.back().instance ? "" : stack.back().instance->panelName();
}
// A control of the panel on top, by its path.
engine::Node* topNode(const std::string& path) {
    auto& stack = PanelStack::instance().Panel_Stack;
    return stack.empty() || !stack.back().panel ? nullptr : stack.back().panel->findPath(path).get();
}

struct BranchRun {
    // A commander of `level` in the level-up world one won fight below the next level.
    BranchRun(const std::string& world, int level) : BranchRun(level, worldFile(world)) {}
    BranchRun(int level, const std::string& file)
        : server({"--quiet", "--world", file, "--player-level", std::to_string(level)}), app(true) {
        app.settings(test::directConnect(server));
        app.packageTables();
        app.boot();
    }
    std::string lastShown() const {
        auto& shown = TutorialSystem::instance().shown;
        return shown.empty() ? "" : shown.back();
    }
    std::string status() {
        std::string history;
        const auto& shown = TutorialSystem::instance().shown;
        for (std::size_t i = shown.size() > 12 ? shown.size() - 12 : 0; i < shown.size(); ++i) history += " " + shown[i];
        return app.status() + " (tutorial:" + history + ", position " + std::to_string(TutorialManager::instance().branch_index) + ")";
    }
    // What the player reads in the overlay's dialogue box now.
    static std::string lineRead() {
        std::function<const engine::Node*(const engine::Node&)> find = [&](const engine::Node& n) -> const engine::Node* {
            if (n.getName() == "line") return &n;
            for (const auto& c : n.getChildren())
                if (const auto* found = find(*c)) return found;
            return nullptr;
        };
        const auto* overlay = TutorialSystem::instance().current();
        const auto* line = overlay ? find(*overlay) : nullptr;
        return line ? test::shownText(line) : "";
    }
    // The step's overlay up and taking touches, its lines read (kept in `heard`).
    testing::AssertionResult pointing(const std::string& step) {
        heard.clear();
        if (!app.runUntil([&] { return lastShown() == step && overlayTakesTouch(); }, 10))
            return testing::AssertionFailure() << step << " not pointed at: " << status();
        auto* overlay = TutorialSystem::instance().current();
        for (int line = 0; line < 5 && overlay->phase() == TutorialOverlay::Phase::Dialogue; ++line) {
            heard.push_back(lineRead());
            test::tapAt({10, 10});
        }
        if (overlay->phase() != TutorialOverlay::Phase::Pointing) return testing::AssertionFailure() << "still talking";
        return testing::AssertionSuccess();
    }
    static bool overlayTakesTouch() {
        auto* overlay = TutorialSystem::instance().current();
        auto& touch = engine::Engine::current().touch();
        return overlay != nullptr && overlay->isRunning() && touch.isEnabled();
    }
    // The highlighted control touched inside the overlay's touch window.
    testing::AssertionResult touchWindow() {
        auto* overlay = TutorialSystem::instance().current();
        if (!overlay) return testing::AssertionFailure() << "no overlay";
        // A finger lands anywhere on what the window shows: the control
        // pointed at, where the step points at one, not only its middle.
        engine::Rect w = overlay->touchWindow();
        if (overlay->useArea) {
            const engine::Rect& c = *overlay->useArea;
            const float x0 = std::max(w.getMinX(), c.getMinX()), x1 = std::min(w.getMaxX(), c.getMaxX());
            const float y0 = std::max(w.getMinY(), c.getMinY()), y1 = std::min(w.getMaxY(), c.getMaxY());
            if (x1 > x0 && y1 > y0) w = engine::Rect(x0, y0, x1 - x0, y1 - y0);
        }
        test::tapAt(test::fingerPointIn(w));
        return testing::AssertionSuccess();
    }
    // The first campaign's first stage fought to its result and the level-up notice.
    testing::AssertionResult fightToLevelUp() {
        if (!app.runUntil([] { return test::sceneIs("BaseScene", "BaseUI") && test::settled(); }, 30))
            return testing::AssertionFailure() << "no home port: " << status();
        auto* home = BaseUIState::instance().screen;
        if (!test::pressWhenReady(app, [&] { return home->find("bottomRight", "btn_campaign/btn_campaign"); }))
            return testing::AssertionFailure() << "no campaign button";
        if (!test::pressWhenReady(app, [] { return MainWorldCampaignScene::getGuidestep(); }, 20))
            return testing::AssertionFailure() << "no first campaign: " << status();
        if (!test::pressWhenReady(app, [] {
                auto p = MainWorldStageSelectNormalPanel::panel();
                return p ? p->layout->findPath("btn_fight/btn").get() : nullptr;
            }))
            return testing::AssertionFailure() << "no fight button: " << status();
        if (!app.runUntil([] { return test::sceneIs("BattleScene", "BattleUI") && BattleScene::current(); }, 20))
            return testing::AssertionFailure() << "no battle: " << status();
        BattleSystem::instance().setBattleSpeed(3);
        if (!app.runUntil([] { return BattleOverPanel::panel() && topName() == "PlayerLevelUpPanel"; }, 90))
            return testing::AssertionFailure() << "no level-up notice: " << status();
        return testing::AssertionSuccess();
    }
    // The result's way back, which leads to the campaign map: nothing of the
    // branch points at the result.
    testing::AssertionResult leaveTheResult() {
        if (!app.runUntil([] { return topName() == "BattleOverWinPanel" && topNode("topLeft/btn/btn_ok"); }, 10))
            return testing::AssertionFailure() << "no result: " << status();
        if (TutorialSystem::instance().current())
            return testing::AssertionFailure() << "an arrow over the result: " << status();
        if (!test::pressWhenReady(app, [] { return topName() == "BattleOverWinPanel" ? topNode("topLeft/btn/btn_ok") : nullptr; }))
            return testing::AssertionFailure() << "no way back on the result: " << status();
        if (!app.runUntil([] { return test::sceneIs("MainWorldCampaignScene", "MainWorldCampaignUI"); }, 30))
            return testing::AssertionFailure() << "no campaign map: " << status();
        return testing::AssertionSuccess();
    }
    // From the fight to the branch's first step on the home port: the fight
    // won, the level-up notice closed, the result left, the stage panel's way
    // home pointed at and touched, and the branch's step 04 pointed at.
    testing::AssertionResult homeAfterTheLevelUp(int level) {
        const std::string branch = "lvl" + std::to_string(level) + "_onStep0";
        const std::vector<std::function<testing::AssertionResult()>> road = {
            [&] { return fightToLevelUp(); },
            [&] { return closeLevelUp(); },
            [&] { return leaveTheResult(); },
            [&] { return pointing(branch + "3"); },
            [&] {
                if (topName() != "MainWorldStageSelectNormalPanel")
                    return testing::AssertionFailure() << "the way home is not on the stage panel but on " << topName();
                if (auto onIt = test::arrowMeansOnly(app, topNode("topLeft/btn")); !onIt)
                    return testing::AssertionFailure() << "the stage panel's way home: " << onIt.message();
                return touchWindow();
            },
            [&] {
                if (!app.runUntil([] { return test::sceneIs("BaseScene", "BaseUI"); }, 30))
                    return testing::AssertionFailure() << "the way home did not lead home: " << status();
                return testing::AssertionSuccess();
            },
            [&] { return pointing(branch + "4"); },
        };
        for (const auto& leg : road)
            if (auto result = leg(); !result) return result;
        return testing::AssertionSuccess();
    }
    testing::AssertionResult closeLevelUp() {
        if (!test::pressWhenReady(app, [] { return topNode("btn_ok/btn_red"); }))
            return testing::AssertionFailure() << "no OK on the notice: " << status();
        return testing::AssertionSuccess();
    }

    test::DevServerProcess server;
    test::AppWorld app;
    std::vector<std::string> heard;
};

}  // namespace

TEST(TutorialBranchE2e, TheLevel10BranchLeadsFromTheResultThroughTheEventsToTheShipyard) {
    BranchRun run("levelup-10", 9);
    // The notice closed, the result's way back is pointed at; it leads to the
    // campaign map, and from there the player goes home, where the branch
    // points at the events button.
    ASSERT_TRUE(run.homeAfterTheLevelUp(10));
    auto* home = BaseUIState::instance().screen;
    ASSERT_NE(home, nullptr);
    EXPECT_TRUE(test::arrowMeansOnly(run.app, home->find("bottomRight", "btn_huodong/btn")));
    ASSERT_TRUE(run.touchWindow());
    // The events' level gift page opens with its claim pointed at.
    ASSERT_TRUE(run.pointing("lvl10_onStep05"));
    EXPECT_EQ(topName(), "ActivityPanel");
    ASSERT_TRUE(run.touchWindow());
    // The claim moves on: the events screen gives way, and the shipyard
    // waits for the port, free of the gift's window.
    ASSERT_TRUE(run.app.runUntil([&] { return run.lastShown() == "lvl10_onStep08"; }, 10)) << run.status();
    ASSERT_TRUE(run.app.runUntil([] { return !ActivityPanel::isOpen(); }, 5)) << "the events screen stays over the port";
    EXPECT_EQ(TutorialSystem::instance().current(), nullptr) << "nothing pointed at over the gift's window";
    // The gift is a chest: the player opens it.
    ASSERT_TRUE(test::pressWhenReady(run.app, [] { return topName() == "BagChestOpenPanel" ? topNode("btn_buy/btn_red") : nullptr; }))
        << run.status() << " on " << topName();
    ASSERT_TRUE(run.pointing("lvl10_onStep08"));
}

// The branch of level 20: the result's way back leads to the campaign map,
// where the stage panel's close is pointed at; touched, it closes the panel
// and the advisor's line shows over the map, where the first touch anywhere
// ends the branch without reaching the map, which then answers again.
TEST(TutorialBranchE2e, TheLevel20BranchClosesTheStagePanelAndEndsOnTheAdvisorsLine) {
    BranchRun run("levelup-20", 19);
    ASSERT_TRUE(run.fightToLevelUp());
    ASSERT_TRUE(run.closeLevelUp());
    ASSERT_TRUE(test::pressWhenReady(run.app, [] { return topName() == "BattleOverWinPanel" ? topNode("topLeft/btn/btn_ok") : nullptr; }))
        << run.status();
    ASSERT_TRUE(run.app.runUntil([] { return test::sceneIs("MainWorldCampaignScene", "MainWorldCampaignUI"); }, 30))
        << run.status();
    ASSERT_TRUE(run.pointing("lvl20_onStep03")) << "on " << topName();
    EXPECT_EQ(topName(), "MainWorldStageSelectNormalPanel");
    ASSERT_TRUE(run.app.runUntil([] { return test::settled(); }, 10)) << run.status();
    ASSERT_TRUE(run.touchWindow());
    ASSERT_TRUE(run.app.runUntil([&] { return run.lastShown() == "lvl20_onStep04" && TutorialSystem::instance().current(); }, 10))
        << run.status();
    EXPECT_EQ(BasePanel::getPanelCount(), 0u) << "the stage panel closed";
    // The advisor speaks of what the level opens on this map, pointing at nothing.
    // The quick sweep asks a VIP level besides level 20: the line says so.
    EXPECT_EQ(run.lineRead(),
              "Level 20 opens the quick sweep below this map, once your VIP level is high enough: it sweeps the stages you "
              "have already won.");
    test::tapAt({300, 300});
    ASSERT_TRUE(run.app.runUntil([] { return !TutorialSystem::instance().isRun(); }, 5)) << run.status();
    EXPECT_EQ(TutorialManager::instance().branch_type, 0);
    EXPECT_EQ(TutorialSystem::instance().current(), nullptr);
    run.app.advance(0.5);
    EXPECT_EQ(BasePanel::getPanelCount(), 0u) << "the touch does not reach the map";
    EXPECT_TRUE(test::sceneIs("MainWorldCampaignScene", "MainWorldCampaignUI"));
    EXPECT_TRUE(test::pressWhenReady(run.app, [] {
        auto* ui = SceneSystem::instance().currentUI.get();
        return ui ? TutorialSteps::findPath(ui->container.get(), {"topRight"}) : nullptr;
    })) << "the map answers again";
}

// The branch of level 17: the result's close cross, the stage panel's close,
// the chapter screen's elite tab, each pointed at and moving the branch on
// when touched, then the advisor's line, whose touch ends the branch.
TEST(TutorialBranchE2e, TheLevel17BranchLeadsFromTheResultToTheEliteTab) {
    BranchRun run("levelup-17", 16);
    ASSERT_TRUE(run.fightToLevelUp());
    ASSERT_TRUE(run.closeLevelUp());
    ASSERT_TRUE(run.pointing("lvl17_onStep02"));
    EXPECT_EQ(topName(), "BattleOverWinPanel");
    ASSERT_TRUE(run.touchWindow());
    ASSERT_TRUE(run.pointing("lvl17_onStep03")) << "on " << topName();
    EXPECT_EQ(topName(), "MainWorldStageSelectNormalPanel");
    ASSERT_TRUE(run.touchWindow());
    ASSERT_TRUE(run.pointing("lvl17_onStep04")) << "on " << topName();
    EXPECT_EQ(run.heard, std::vector<std::string>{"Level 17 opens the elite campaign. Tap the Elite tab."});
    EXPECT_EQ(BasePanel::getPanelCount(), 0u) << "the stage panel closed";
    ASSERT_TRUE(run.touchWindow());
    ASSERT_TRUE(run.app.runUntil([&] { return run.lastShown() == "lvl17_onStep05" && TutorialSystem::instance().current(); }, 10))
        << run.status();
    // Over the elite stages, the advisor tells what they are, not to follow a highlight.
    EXPECT_EQ(run.lineRead(), "Elite stages hold stronger fleets, and their spoils include blueprint pieces.");
    test::tapAt({300, 300});
    ASSERT_TRUE(run.app.runUntil([] { return !TutorialSystem::instance().isRun(); }, 5)) << run.status();
    EXPECT_EQ(TutorialManager::instance().branch_type, 0);
}

// The branch of level 11: the result's way back, the challenge button, the
// hub's first card with its arrow on screen, the card's screen, whose first
// island moves the branch on, and the island's screen, whose pirate fight
// moves it on again; the pirate beaten, the island is the commander's and
// idle, so its send is pointed at when the fight's way back leads to it,
// and its touch opens the send and ends the branch.
TEST(TutorialBranchE2e, TheLevel11BranchLeadsThroughTheHubToTheIslandsPirateAndItsFirstCruise) {
    BranchRun run("levelup-11", 10);
    ASSERT_TRUE(run.homeAfterTheLevelUp(11));
    ASSERT_TRUE(run.touchWindow());

    // The hub's first card, its arrow within the screen.
    ASSERT_TRUE(run.pointing("lvl11_onStep05")) << "on " << topName();
    EXPECT_EQ(topName(), "ActiveGamePanel");
    auto* arrow = TutorialSystem::instance().current()->arrow();
    ASSERT_NE(arrow, nullptr);
    const engine::Rect box = arrow->getCascadeBoundingBox();
    const engine::Size screen = TutorialOverlay::screenSize();
    EXPECT_GE(box.getMinX(), 0.0f);
    EXPECT_LE(box.getMaxX(), screen.width);
    ASSERT_TRUE(run.touchWindow());
    // The card's screen: its first island is next.
    ASSERT_TRUE(run.pointing("lvl11_onStep06")) << "on " << topName();
    EXPECT_EQ(topName(), "OceanCruisePanel");
    ASSERT_TRUE(run.touchWindow());

    // The island's screen: its pirate is to be fought.
    ASSERT_TRUE(run.pointing("lvl11_onStep07")) << "on " << topName();
    EXPECT_EQ(topName(), "OceanIslandPanel");
    const engine::Rect window = TutorialSystem::instance().current()->touchWindow();
    auto* fight = topNode("attack/btn");
    ASSERT_NE(fight, nullptr);
    const engine::Rect fightBox = fight->getCascadeBoundingBox();
    EXPECT_TRUE(fightBox.containsPoint({window.getMidX(), window.getMidY()})) << "the window lies on the fight";
    ASSERT_TRUE(run.touchWindow());
    ASSERT_TRUE(run.app.runUntil([] { return test::sceneIs("BattleScene", "BattleUI"); }, 20)) << run.status();
    // The fight moved the branch on: the send of a ship waits for its button.
    ASSERT_TRUE(run.app.runUntil([] { return TutorialSystem::instance().waiting() == "lvl11_onStep09"; }, 10))
        << run.status();
    EXPECT_EQ(TutorialSystem::instance().current(), nullptr);

    // The fight won, its way back leads to the island again, now held and
    // idle: its send is pointed at, and its touch opens the send.
    BattleSystem::instance().setBattleSpeed(3);
    ASSERT_TRUE(run.app.runUntil([] { return BattleOverPanel::panel() != nullptr; }, 90)) << run.status();
    ASSERT_TRUE(test::pressWhenReady(run.app, [] { return topNode("topLeft/btn/btn_ok"); }, 20)) << run.status();
    ASSERT_TRUE(run.app.runUntil([] { return test::sceneIs("BaseScene", "BaseUI") && topName() == "OceanIslandPanel"; }, 30))
        << run.status() << " on " << topName();
    ASSERT_TRUE(run.pointing("lvl11_onStep09")) << "on " << topName();
    auto* send = topNode("green/btn");
    ASSERT_NE(send, nullptr);
    EXPECT_TRUE(test::arrowMeansOnly(run.app, send));
    ASSERT_TRUE(run.touchWindow());
    ASSERT_TRUE(run.app.runUntil([] { return topName() == "OceanCruiseChoosePanel"; }, 10)) << run.status() << " on " << topName();
    ASSERT_TRUE(run.app.runUntil([] { return !TutorialSystem::instance().isRun(); }, 10)) << run.status();
    EXPECT_EQ(TutorialManager::instance().branch_type, 0);
    EXPECT_EQ(run.lastShown(), "lvl11_onStep10");
    // The server keeps the level the branch came with and the island its pirate gave up.
    httplib::Client control("127.0.0.1", run.server.port());
    const auto state = test::serverState(control);
    EXPECT_EQ(state["player"]["level"], 11) << state["player"].dump();
    const auto& ports = state["pve"]["cruise"]["ports"];
    bool held = false;
    for (const auto& d : ports.value("datas", nlohmann::json::array()))
        held = held || (d.value("portid", 0) == 1 && d.value("occupy", false));
    EXPECT_TRUE(held) << ports.dump();
}

// A commander who still plays the main tutorial (its stored guide step that
// of the step-80 block's end, not the finished 150) takes the whole branch
// of level 10: past the events, the shipyard's build leads to the fleet
// button (not over it), the fourth cell's place button lies in the window,
// the placed ship's own screen carries the refit steps, and the branch ends
// with the port answering again.
TEST(TutorialBranchE2e, TheLevel10BranchOfANewPlayerRunsFromTheShipyardToTheRefitAndEnds) {
    BranchRun run(9, worldWithGuideStep("levelup-10", 82));
    ASSERT_TRUE(run.homeAfterTheLevelUp(10));
    ASSERT_TRUE(run.touchWindow());
    ASSERT_TRUE(run.pointing("lvl10_onStep05"));
    ASSERT_TRUE(run.touchWindow());
    ASSERT_TRUE(test::pressWhenReady(run.app, [] { return topName() == "BagChestOpenPanel" ? topNode("btn_buy/btn_red") : nullptr; }))
        << run.status() << " on " << topName();
    EXPECT_TRUE(run.app.runUntil([] { return !ActivityPanel::isOpen(); }, 5)) << "the events screen stays over the port";

    // The shipyard: the arrow points at the building, and a touch where it
    // points opens it.
    ASSERT_TRUE(run.pointing("lvl10_onStep08"));
    EXPECT_TRUE(test::arrowMeansOnly(run.app, BaseScene::current()->buildingList.at(4)->img.get()));
    test::tapAt(test::whereTheArrowPoints());
    ASSERT_TRUE(run.pointing("lvl10_onStep09"));
    EXPECT_EQ(topName(), "ShipyardPanel");
    ASSERT_TRUE(run.touchWindow());

    // Built, the shipyard closes and the fleet button is pointed at.
    ASSERT_TRUE(run.pointing("lvl10_onStep12")) << "on " << topName();
    EXPECT_EQ(BasePanel::getPanelCount(), 0u);
    ASSERT_TRUE(run.touchWindow());
    ASSERT_TRUE(run.pointing("lvl10_onStep13"));
    EXPECT_EQ(topName(), "MarinePanel");
    auto* cell = ports::findTutorialAnchor("MarinePanel.getTutorial_4");
    ASSERT_NE(cell, nullptr);
    auto* place = cell->getParent()->getChildByName("btn_change");
    ASSERT_NE(place, nullptr);
    // The level opens the cell the arrow leads to.
    auto* name = dynamic_cast<engine::Label*>(cell->getParent()->getChildByName("txt_name"));
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->getString(), test::english("panel_marine_empty"));
    const engine::Rect placeBox = place->getCascadeBoundingBox();
    ASSERT_TRUE(TutorialSystem::instance().current()->touchWindow().containsPoint({placeBox.getMidX(), placeBox.getMidY()}))
        << "the fourth cell's place button lies in the window";
    test::tapAt({placeBox.getMidX(), placeBox.getMidY()});
    ASSERT_TRUE(run.pointing("lvl10_onStep14"));
    EXPECT_EQ(topName(), "ShipChangePanel");
    ASSERT_TRUE(run.touchWindow());

    // Placed: back on the fleet, its ships are pointed at (the flagship, as
    // the ship upgrade does), and a touch where the arrow points opens the
    // ship's own screen with its refit button pointed at.
    ASSERT_TRUE(run.pointing("lvl10_onStep16")) << "on " << topName();
    EXPECT_EQ(topName(), "MarinePanel");
    const auto flagship = [] {
        auto fleet = MarinePanel::panel();
        auto* cells = fleet ? fleet->layout->getNode("positions") : nullptr;
        auto* cell = cells ? cells->getChildByName("pos_1") : nullptr;
        return cell ? cell->getChildByName("btn_ship") : nullptr;
    };
    EXPECT_TRUE(test::arrowMeansOnly(run.app, flagship));
    test::tapAt(test::whereTheArrowPoints());
    ASSERT_TRUE(run.pointing("lvl10_onStep17"));
    EXPECT_EQ(topName(), "MarineShipPanel");
    ASSERT_TRUE(run.touchWindow());
    ASSERT_TRUE(run.pointing("lvl10_onStep18"));
    EXPECT_EQ(topName(), "RefitGaiZaoPanel");
    const auto mark = test::toastMark();
    ASSERT_TRUE(run.touchWindow());
    ASSERT_TRUE(run.app.runUntil([] { return TutorialManager::instance().branch_type == 0; }, 10)) << run.status();
    EXPECT_EQ(run.lastShown(), "lvl10_onStep19");
    // The branch ends with the draw it taught made: the flagship's new lines
    // are offered, as the server drew them, and nothing was refused.
    ASSERT_TRUE(run.app.runUntil([] { return RefitGengHuanPanel::isOpen() && test::settled(); }, 10))
        << run.status() << " on " << topName();
    EXPECT_TRUE(test::toastsSince(mark).empty()) << test::toastsSince(mark).front();
    httplib::Client control("127.0.0.1", run.server.port());
    const auto ships = test::serverState(control)["fleet"]["ships"]["shiplist"];
    const auto nagato = std::find_if(ships.begin(), ships.end(), [](const nlohmann::json& s) { return s.value("id", "") == "s-1001"; });
    ASSERT_NE(nagato, ships.end());
    EXPECT_EQ((*nagato)["finaldata"].value("randombuffers", nlohmann::json::array()).size(), 2u) << nagato->dump();
    EXPECT_EQ(TutorialSystem::instance().current(), nullptr);
}
