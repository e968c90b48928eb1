// The tutorial's dispatcher on the real home port: where an entry resumes,
// the counter's mapping to step functions and branch positions, the steps
// that pass over a counter or run the dispatcher again, the pause and
// first-start flags, and the step-80 sub-sequence with its closing dialogue.

#include <gtest/gtest.h>

#include "EnglishText.h"
#include "TouchPress.h"
#include "TutorialTestWorld.h"
#include "LoginFake.h"
#include "ActivitiesFake.h"
#include "app/ports/TutorialAnchors.h"
#include "app/ports/login/TutorialFinishReport.h"
#include "app/base/SceneSystem.h"
#include "app/home/BaseUI.h"
#include "app/tutorial/TutorialSteps.h"

using namespace kh;
using kh::test::TutorialTestWorld;

TEST(TutorialDispatch, CounterAndBranchPositionsNameTheirStepFunctions) {
    const std::pair<int, const char*> main[] = {{1, "onStep01"},   {57, "onStep57"},   {58, "onStep57"},
                                                {59, "onStep58"},  {66, "onStep65"},   {67, "onStep66"},
                                                {68, "onStep66_1"}, {69, "onStep66_2"}, {70, "onStep67"},
                                                {72, "onStep69"},  {88, "onStep85"},   {95, "onStep92"},
                                                {96, "onStep96"},  {99, "onStep99"},   {100, ""},
                                                {0, ""}};
    for (const auto& [n, name] : main) EXPECT_EQ(TutorialSystem::mainStepName(n), name) << n;

    struct Branch {
        int code, position;
        bool spe, lvl25;
        const char* name;
    };
    const Branch branches[] = {
        {1002, 3, false, false, "lvl9_onStep03"},   {1002, 9, false, false, ""},
        {1004, 7, false, false, "StepFinishLvl12"}, {1011, 8, false, false, "lvl19_onStep09"},
        {1011, 12, false, false, "lvl19_onStep13"}, {1011, 13, false, false, "lvl19_onStep13"},
        {1011, 3, true, false, "lvl19_onStep14"},   {1006, 3, true, false, "lvl18_onStep07"},
        {1013, 6, false, false, ""},                {1013, 7, true, false, "lvl20_onStep06"},
        {1009, 3, false, true, "lvl25_onStep08"},   {1012, 10, false, false, "lvl11_onStep10"},
        {1008, 1, false, false, ""},
    };
    for (const auto& b : branches)
        EXPECT_EQ(TutorialSystem::branchStepName(b.code, b.position, b.spe, b.lvl25), b.name) << b.code << " " << b.position;
}

TEST(TutorialDispatch, AnEntryToTheHomePortResumesAfterTheStoredStep) {
    struct Case {
        int stored;
        const char* first;  // the step function shown first
        int counter;        // the counter after the entry
    };
    const Case cases[] = {{0, "onStep16", 16},  {15, "onStep16", 16}, {19, "onStep20", 20}, {27, "onStep28", 28},
                          {58, "onStep58", 59}, {71, "onStep69", 72}, {87, "onStep85", 88}, {65, "onStep69", 72},
                          {66, "onStep69", 72}};
    for (const auto& c : cases) {
        TutorialTestWorld w;
        EXPECT_TRUE(w.tutorial().isRun()) << "before the first entry";
        w.home(12, c.stored);
        EXPECT_EQ(w.lastShown(), c.first) << c.stored;
        EXPECT_EQ(w.state().step, c.counter) << c.stored;
        const bool resent = !w.bytes->sent.empty() && w.bytes->sent.back().name == "DceGuideStep";
        EXPECT_EQ(resent, c.stored == 65 || c.stored == 66) << c.stored;
    }
}

TEST(TutorialDispatch, AFinishedOrPausedTutorialShowsNothing) {
    {
        TutorialTestWorld w;
        w.home(30, 150);
        EXPECT_TRUE(w.tutorial().shown.empty());
        EXPECT_FALSE(w.tutorial().isRun());
        w.tutorial().RunStep();
        EXPECT_TRUE(w.tutorial().shown.empty());
    }
    {
        TutorialTestWorld w;
        w.state().pause = true;
        w.state().step = 40;
        w.state().branch_type = 1002;
        w.home(12, 27);
        EXPECT_EQ(w.state().step, 40) << "a paused entry keeps the counter";
        EXPECT_TRUE(w.tutorial().shown.empty()) << "neither the main sequence nor the branch moves";
        EXPECT_EQ(w.state().branch_index, 0);
    }
    {
        TutorialTestWorld w;
        w.state().first = true;
        w.tutorial().RunStep();
        EXPECT_TRUE(w.tutorial().shown.empty()) << "the demo runs undisturbed";
        w.home(1, 27);  // a level-1 entry clears the flag first
        EXPECT_FALSE(w.state().first);
        EXPECT_EQ(w.lastShown(), "onStep28");
    }
}

// A curtain that waits for the switch's end and enters the home port: while
// the first-start demo runs, the entry itself ends the wait and the curtain
// opens; otherwise it stays down for the home port's own answer.
TEST(TutorialDispatch, WhileTheDemoRunsTheHomePortsEntryOpensTheWaitingCurtain) {
    for (bool demo : {true, false}) {
        TutorialTestWorld w;
        w.setBuildings();
        w.setPlayer(12);
        w.state().first = demo;
        dispatchGameEvent(EventDefines::SCENE_SWITCH_START{{[&w] { w.scenes().initBaseScene(); }, true, nullptr}});
        w.run(3);
        EXPECT_EQ(w.scenes().checkSceneIsLock(), !demo) << (demo ? "demo" : "no demo");
    }
}

TEST(TutorialDispatch, SkipAndRerunStepsMoveTheCounterAsTheScriptSays) {
    struct Case {
        int before;     // the counter before one RunStep
        int after;      // the counter after it
        const char* last;
        const char* control;  // the step's control on the top panel, or none
        bool overlay;   // something is pointed at
    };
    const Case cases[] = {{32, 34, "onStep33", "topLeft", true},   // passes over 34
                          {74, 76, "onStep73", nullptr, false},    // 75 runs the dispatcher again: 76 follows
                          {57, 58, "onStep57", nullptr, false},    // 58 calls onStep57 a second time
                          {18, 20, "onStep20", nullptr, true},     // a close step: the next phase's shipyard building
                          {81, 82, "onStep79", "btn_red", true},   // arms the sub-sequence
                          {98, 150, "onStep99", nullptr, false}};  // the end
    for (const auto& c : cases) {
        TutorialTestWorld w;
        w.home(12, 150);
        std::shared_ptr<test::TopPanel> panel;
        if (c.control) {
            panel = w.topPanelWith(c.control);
            ASSERT_NE(panel, nullptr);
        }
        w.state().model = true;
        w.state().step = c.before;
        w.tutorial().RunStep();
        EXPECT_EQ(w.state().step, c.after) << c.before;
        EXPECT_EQ(w.lastShown(), c.last) << c.before;
        EXPECT_EQ(w.overlay() != nullptr, c.overlay) << c.before;
    }
    {
        TutorialTestWorld w;
        w.home(12, 150);
        w.state().model = true;
        w.state().step = 98;
        w.tutorial().RunStep();
        EXPECT_FALSE(w.state().model);
        EXPECT_FALSE(w.tutorial().isRun());
        w.tutorial().RunStep();
        EXPECT_EQ(w.state().step, 150) << "a finished tutorial does not move";
    }
    {
        // Resuming at 93 closes the combat-mode hub before the fleet button shows.
        TutorialTestWorld w;
        int hubClosed = 0;  // the hub's own close, as the campaign registers it
        ports::addTutorialAction("ActiveGamePanel.closePanelOnClick", [&hubClosed] { ++hubClosed; });
        w.home(30, 93);
        EXPECT_EQ(w.lastShown(), "onStep91");
        EXPECT_EQ(hubClosed, 1);
        EXPECT_NE(w.overlay(), nullptr) << "the fleet button on the home port";
    }
    TutorialTestWorld w;
    w.home(12, 150);
    auto panel = w.topPanelWith("btn_red");
    ASSERT_NE(panel, nullptr);
    w.state().model = true;
    w.state().step = 81;
    w.tutorial().RunStep();
    EXPECT_EQ(w.state().Tutorial_middle_pause_step, 1);
    EXPECT_TRUE(w.tutorial().isRun()) << "at 82 only the armed sub-sequence keeps it running";
}

TEST(TutorialSubSequence, BothRoadsRunTheirSubStepsAndEndInTheClosingDialogue) {
    const std::vector<std::string> campaignRoad = {"onStep80_1",  "onStep80_2",  "onStep80_14", "onStep80_3",
                                                   "onStep80_7",  "onStep80_8",  "onStep80_9",  "onStep80_10",
                                                   "onStep80_11", "onStep80_12", "onStep80_13"};
    const std::vector<std::string> limitWarRoad = {"onStep80_1",  "onStep80_4",  "onStep80_5",  "onStep80_6",
                                                   "onStep80_3",  "onStep80_7",  "onStep80_8",  "onStep80_9",
                                                   "onStep80_10", "onStep80_11", "onStep80_12", "onStep80_13"};
    for (bool limitWar : {false, true}) {
        TutorialTestWorld w;
        test::ActivitiesFake::instance().answer("getLimitWarFlag", limitWar);
        w.home(12, 82);
        EXPECT_TRUE(w.tutorial().shown.empty() || w.lastShown() == "onStep80") << "a rest at 82 shows nothing";
        EXPECT_FALSE(w.tutorial().isRun());
        w.tutorial().shown.clear();
        // The sub-steps' screens are not up here: each sub-step stands in for
        // its own, showing its control, so that the road is read alone.
        for (const auto& name : limitWar ? limitWarRoad : campaignRoad)
            if (name != "onStep80_13") w.tutorial().steps[name] = [] {};
        w.tutorial().setPauseStep(1);
        const int calls = limitWar ? 14 : 12;
        for (int i = 0; i < calls; ++i) {
            w.tutorial().RunStep();
            EXPECT_EQ(w.state().step, 82);
        }
        std::vector<std::string> subSteps;
        for (const auto& s : w.tutorial().shown)
            if (s != "onStep80") subSteps.push_back(s);
        EXPECT_EQ(subSteps, limitWar ? limitWarRoad : campaignRoad);
        EXPECT_EQ(w.state().Tutorial_middle_pause_step, 0);
        EXPECT_FALSE(w.tutorial().isRun()) << "the tutorial stops running when the dialogue shows";
        EXPECT_EQ(w.login->places.of<ports::TutorialFinishReport>().size(), 1u);
    }
}

TEST(TutorialSubSequence, TheClosingDialogueTakesTwoTouchesOnTheTopPanel) {
    TutorialTestWorld w;
    w.home(12, 150);
    // The closing dialogue lives on the top panel: the one that is open.
    ASSERT_NE(PanelStack::find(), nullptr);
    w.state().model = true;
    w.state().step = 82;
    w.tutorial().setPauseStep(12);
    auto panel = test::TopPanel::open("panel_tutorial");
    ASSERT_NE(panel, nullptr);
    w.frame();
    ASSERT_NE(BasePanel::topPanelLayout(), nullptr);
    w.tutorial().RunStep();
    ASSERT_EQ(w.lastShown(), "onStep80_13");
    auto* dialogue = w.overlay();
    ASSERT_NE(dialogue, nullptr);
    EXPECT_EQ(dialogue->lineIndex(), 1);
    w.touchAt({10, 10});
    EXPECT_EQ(dialogue->lineIndex(), 2) << "the first touch only changes the line";
    EXPECT_NE(w.overlay(), nullptr);
    w.touchAt({10, 10});
    EXPECT_EQ(w.overlay(), nullptr) << "the second touch ends it";
    EXPECT_EQ(w.state().step, 82);
}

// The dispatcher's order alone: every step that shows something stands in as
// shown at once. A branch runs on through its empty positions, so the first
// call after the level-up reaches the return-to-home step, and a call past the
// end of its row ends the branch.
TEST(TutorialBranches, EachBranchRunsItsPositionsInOrderAndPassesItsEmptyOnes) {
    struct Case {
        int code;
        bool spe;
        int calls;                        // RunStep calls until the branch is over
        std::vector<std::string> shown;   // the step functions run, in order
    };
    const Case cases[] = {
        {1003, false, 16, {"lvl10_onStep01", "lvl10_onStep02", "lvl10_onStep03", "lvl10_onStep04", "lvl10_onStep05",
                           "lvl10_onStep06", "lvl10_onStep07", "lvl10_onStep08", "lvl10_onStep09", "lvl10_onStep10",
                           "lvl10_onStep11", "lvl10_onStep12", "lvl10_onStep13", "lvl10_onStep14", "lvl10_onStep15",
                           "lvl10_onStep16", "lvl10_onStep17", "lvl10_onStep18", "lvl10_onStep19"}},
        {1012, false, 8, {"lvl11_onStep01", "lvl11_onStep02", "lvl11_onStep03", "lvl11_onStep04", "lvl11_onStep05",
                          "lvl11_onStep06", "lvl11_onStep07", "lvl11_onStep08", "lvl11_onStep09", "lvl11_onStep10"}},
        {1013, true, 4, {"lvl20_onStep01", "lvl20_onStep02", "lvl20_onStep06", "lvl20_onStep03", "lvl20_onStep04",
                         "lvl20_onStep05", "lvl20_onStep06"}},
    };
    for (const auto& c : cases) {
        TutorialTestWorld w;
        w.home(30, 150);
        for (auto& [name, fn] : w.tutorial().steps)
            if (!w.tutorial().emptySteps.count(name)) fn = [] {};
        w.tutorial().shown.clear();
        w.tutorial().setBranch(c.code);
        w.tutorial().setSpe_flag(c.spe);
        EXPECT_TRUE(w.tutorial().isRun());
        w.tutorial().RunStep();
        EXPECT_EQ(w.lastShown(), c.code == 1013 ? "lvl20_onStep03" : c.shown[2]) << "the first call after the level-up";
        int calls = 1;
        while (w.state().branch_type != 0 && calls < 40) {
            w.tutorial().RunStep();
            ++calls;
        }
        EXPECT_EQ(w.tutorial().shown, c.shown) << c.code;
        EXPECT_EQ(calls, c.calls) << c.code;
        EXPECT_EQ(w.state().branch_index, 0) << c.code;
        EXPECT_FALSE(w.state().Spe_flag) << c.code;
        EXPECT_FALSE(w.tutorial().isRun()) << c.code;
    }
}

// The level-20 branch points at the close of the panel the levelling battle
// leaves on top (the stage panel's layout), moves on when it is pressed, and
// its dialogue ends the branch on the first touch, which reaches nothing below.
TEST(TutorialBranches, TheLevel20BranchPointsAtTheStagePanelsCloseThenItsDialogueEndsIt) {
    TutorialTestWorld w;
    w.loadTexts();  // the dialogue as the player reads it
    w.home(30, 150);
    auto stage = test::TopPanel::open("panel_stage_select");
    ASSERT_NE(stage, nullptr);
    w.frame();
    w.tutorial().setBranch(1013);
    w.tutorial().RunStep();
    ASSERT_EQ(w.lastShown(), "lvl20_onStep03");
    ASSERT_NE(w.overlay(), nullptr) << "the stage panel's corner is pointed at";
    auto* close = TutorialSteps::findPath(stage->layout.get(), {"topRight", "btn_close"});
    ASSERT_NE(close, nullptr);
    EXPECT_TRUE(w.overlay()->touchWindow().intersectsRect(close->getCascadeBoundingBox()));
    ASSERT_TRUE(test::pressButton(close)) << "the close takes the touch through the window";
    w.run(0.5);  // the use moves the branch on once touches are free
    ASSERT_EQ(w.lastShown(), "lvl20_onStep04");
    // The stage panel's own close has closed it by now.
    stage->closePanel();
    w.frame();
    auto* dialogue = w.overlay();
    ASSERT_NE(dialogue, nullptr) << "on the home port's screen";
    EXPECT_EQ(dialogue->shownLine(), kh::test::english("lvl20_onStep05"));
    auto* button = dynamic_cast<engine::Button*>(BaseUI::getInstance()->find("bottomRight", "btn_campaign/btn_campaign"));
    ASSERT_NE(button, nullptr);
    const auto box = button->getCascadeBoundingBox();
    EXPECT_FALSE(w.touchAt({box.getMidX(), box.getMidY()}, button)) << "the touch does not reach the screen";
    EXPECT_EQ(w.overlay(), nullptr);
    EXPECT_EQ(w.state().branch_type, 0);
}

// A step whose control is not on screen waits for it: a call from a screen
// it does not stand on runs it again rather than passing it over, and the
// tick shows it once its control is up (here the ship screen's upgrade
// view button, whose step passes over the next counter once shown).
TEST(TutorialDispatch, AStepWhoseControlIsNotOnScreenWaitsForIt) {
    TutorialTestWorld w;
    w.home(12, 150);
    w.state().model = true;
    w.state().step = 52;
    for (int call = 0; call < 2; ++call) {
        w.tutorial().RunStep();
        EXPECT_EQ(w.lastShown(), "onStep53") << call;
        EXPECT_EQ(w.state().step, 52) << call << ": the step is not passed over";
        EXPECT_EQ(w.overlay(), nullptr) << call;
        EXPECT_TRUE(w.tutorial().isRun());
    }
    auto panel = w.topPanelWith("btn_red2");
    ASSERT_NE(panel, nullptr);
    w.tutorial().tick();
    EXPECT_EQ(w.lastShown(), "onStep53");
    EXPECT_NE(w.overlay(), nullptr) << "the control is pointed at once it is up";
    EXPECT_EQ(w.state().step, 54) << "shown, the step passes over the next counter";
    EXPECT_EQ(w.tutorial().waiting(), "");
}
