// The screens whose controls the guided tutorial points at move it on once
// the player has used them: the lineup and parts lists, the shop, the
// limited-war list and the chapter's stage reward box, each through the
// tutorial's port into the production dispatcher. With the tutorial over
// they leave it alone. The shop's close, which a tutorial step calls, shuts
// the open shop.

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "TutorialTestWorld.h"
#include "app/campaign/screens/CampaignAwardScreens.h"
#include "app/campaign/screens/LimitWarPanel.h"
#include "app/fleet/screens/PartScreens.h"
#include "app/contests/ArenaSystem.h"
#include "app/contests/PlunderSystem.h"
#include "app/ports/services/ScoutingDrawMade.h"
#include "app/contests/screens/ArenaPanel.h"
#include "app/fleet/screens/MarinePanel.h"
#include "app/fleet/screens/MarineShipPanel.h"
#include "app/fleet/screens/ShipChangePanel.h"
#include "app/services/ShopSystem.h"
#include "app/models/WarehouseOptData.h"
#include "app/services/screens/ShopPanel.h"
#include "app/ports/campaign/CampaignAreaShown.h"
#include "app/ports/campaign/CampaignStagesShown.h"
#include "app/ports/HeldInterruptions.h"
#include "app/ports/campaign/ScriptedFightMapBack.h"
#include "app/ports/services/LevelUpNoticeClosed.h"
#include "app/tutorial/TutorialSteps.h"
#include "common.pb.h"
#include "equipment.pb.h"
#include "fleet.pb.h"
#include "login.pb.h"
#include "ActivitiesFake.h"
#include "app/shell/managers/EventManager.h"

using namespace kh;
using kh::test::TutorialTestWorld;

namespace {

struct ScreenCase {
    const char* screen;
    std::function<void(TutorialTestWorld&)> use;  // what the player does on it
    int steps;                                    // RunStep calls it makes while the tutorial runs
};

engine::Node* rewardClose() {
    auto p = NormalStageRewardPanel::panel();
    return p && p->layout ? p->layout->findPath("btn_close").get() : nullptr;
}

const std::vector<ScreenCase>& screenCases() {
    static const std::vector<ScreenCase> cases = {
        {"lineup list opens", [](TutorialTestWorld&) { ASSERT_NE(ShipChangePanel::open(1), nullptr); }, 1},
        {"parts list opens", [](TutorialTestWorld&) { ASSERT_NE(PartsChangePanel::open(1), nullptr); }, 1},
        {"shop opens", [](TutorialTestWorld&) { ASSERT_NE(ShopPanel::open(), nullptr); }, 1},
        {"shop opened twice only redraws",
         [](TutorialTestWorld&) {
             ASSERT_NE(ShopPanel::open(), nullptr);
             ASSERT_NE(ShopPanel::open(), nullptr);
         },
         1},
        {"limited-war list opens", [](TutorialTestWorld&) { ASSERT_NE(LimitWarPanel::open(), nullptr); }, 1},
        {"stage reward box opens", [](TutorialTestWorld&) { ASSERT_NE(NormalStageRewardPanel::open(1), nullptr); }, 1},
        {"stage reward box opens and is closed",
         [](TutorialTestWorld&) {
             ASSERT_NE(NormalStageRewardPanel::open(1), nullptr);
             auto* close = rewardClose();
             ASSERT_NE(close, nullptr);
             TutorialTestWorld::click(close);
             EXPECT_FALSE(NormalStageRewardPanel::isOpen());
         },
         2},
        {"elite reward box is not a tutorial screen",
         [](TutorialTestWorld&) { ASSERT_NE(SpecialStageRewardPanel::open(1), nullptr); }, 0},
    };
    return cases;
}

}  // namespace

TEST(TutorialScreenSteps, AUsedControlMovesTheRunningTutorialOn) {
    for (const auto& c : screenCases()) {
        SCOPED_TRACE(c.screen);
        TutorialTestWorld w;
        w.home(5, 41);  // resumes at the second campaign: the tutorial runs
        ASSERT_TRUE(w.tutorial().isRun());
        // Each call runs a step (the next, or the one still waiting for its control).
        const std::size_t before = w.tutorial().shown.size();
        c.use(w);
        EXPECT_EQ(w.tutorial().shown.size(), before + static_cast<std::size_t>(c.steps));
    }
}

// The battle's pause ends with the map back from the scripted battle and with
// the level-up notice of a level above the third, and the step goes on.
TEST(TutorialScreenSteps, TheBattlesPauseEndsWithTheMapBackAndALevelAboveTheThird) {
    const struct {
        const char* what;
        std::function<void()> tell;
        bool lifts;
    } cases[] = {
        {"map back", [] { dispatchGameEvent(ports::ScriptedFightMapBack{}); }, true},
        {"level 3", [] { dispatchGameEvent(ports::LevelUpNoticeClosed{3}); }, false},
        {"level 4", [] { dispatchGameEvent(ports::LevelUpNoticeClosed{4}); }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TutorialTestWorld w;
        w.home(5, 41);
        w.state().pause = true;
        const std::size_t before = w.tutorial().shown.size();
        c.tell();
        EXPECT_EQ(w.state().pause, !c.lifts);
        EXPECT_EQ(w.tutorial().shown.size(), before + (c.lifts ? 1u : 0u));
    }
}

// While it runs the tutorial holds what would call the player away; once over, nothing.
TEST(TutorialScreenSteps, TheRunningTutorialHoldsTheInterruptions) {
    for (const auto& [stored, held] : {std::pair{41, true}, std::pair{150, false}}) {
        TutorialTestWorld w;
        w.home(stored == 150 ? 30 : 5, stored);
        EXPECT_EQ(ports::interruptionsHeld(), held) << stored;
    }
}

TEST(TutorialScreenSteps, WithTheTutorialOverTheScreensLeaveItAlone) {
    for (const auto& c : screenCases()) {
        SCOPED_TRACE(c.screen);
        TutorialTestWorld w;
        w.home(30, 150);
        ASSERT_FALSE(w.tutorial().isRun());
        // The screens tell what happened on them all the same: the tutorial
        // over, nothing is shown.
        c.use(w);
        EXPECT_TRUE(w.tutorial().shown.empty());
    }
}

TEST(TutorialScreenSteps, TheStepAfterTheScoutingDrawClosesTheShop) {
    TutorialTestWorld w;
    bindShopPorts();
    w.home(5, 15);
    ASSERT_EQ(w.lastShown(), "onStep16");
    ASSERT_NE(ShopPanel::open(), nullptr);  // the shop button's step moves on into the shop
    EXPECT_EQ(w.state().step, 17);
    w.state().step = 18;
    w.tutorial().RunStep();
    EXPECT_FALSE(ShopPanel::isOpen());
    // With the shop gone the shipyard phase starts on the home port.
    EXPECT_EQ(w.state().step, 20);
    EXPECT_EQ(w.lastShown(), "onStep20");
}

// Of the scouting draws made, only the single middle draw is the tutorial's:
// it moves the step on (its next step closes the shop); the others leave it.
TEST(TutorialScreenSteps, OnlyTheSingleMiddleScoutingDrawMovesTheTutorialOn) {
    const struct {
        ports::ScoutingDrawMade draw;
        bool moves;
    } cases[] = {
        {{.kind = 2}, true},
        {{.kind = 2, .ten = true}, false},
        {{.kind = 2, .hundred = true}, false},
        {{.kind = 3}, false},
        {{.kind = 1}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.draw.kind << (c.draw.ten ? " ten" : "") << (c.draw.hundred ? " hundred" : ""));
        TutorialTestWorld w;
        w.home(5, 15);
        ASSERT_EQ(w.lastShown(), "onStep16");
        dispatchGameEvent(c.draw);
        EXPECT_EQ(w.lastShown(), c.moves ? "onStep17" : "onStep16");
    }
}

// The scouting phase on the real shop: the shop button's step, the scouting
// card in the dimmed overlay, the single draw, which goes out with its step
// while the stored step is at most 15 and as the plain draw past it.
TEST(TutorialScreenSteps, TheScoutingPhaseLeadsThroughTheShopsScoutingEntry) {
    struct Case {
        int stored;
        bool checkpoint;
    };
    for (const Case c : {Case{15, true}, Case{0, true}, Case{19, false}}) {
        SCOPED_TRACE(c.stored);
        TutorialTestWorld w;
        w.set.add<ShopSystem>();
        w.set.add<WarehouseOptData>();
        google::protobuf::RepeatedPtrField<msg::PropData> bag;
        auto* tickets = bag.Add();
        tickets->set_id(1007);
        tickets->set_count(2);
        WarehouseOptData::instance().processData(bag);
        w.home(5, c.stored);
        if (!c.checkpoint) {
            // Past the scouting phase: a draw of the shop is an ordinary one.
            w.state().step = 18;
        } else {
            ASSERT_EQ(w.lastShown(), "onStep16");
        }
        auto shop = ShopPanel::open();
        ASSERT_NE(shop, nullptr);
        auto* card = TutorialSteps::findPath(shop->layout.get(), {"panel_spy", "panel_spy_zj"});
        auto* draw = TutorialSteps::findPath(shop->layout.get(), {"panel_btn", "btn_1"});
        ASSERT_NE(card, nullptr);
        ASSERT_NE(draw, nullptr);
        EXPECT_TRUE(TutorialSteps::measure(TutorialSteps::findPath(shop->layout.get(), {"panel_spy", "panel_spy_gj"})));
        if (c.checkpoint) {
            EXPECT_EQ(w.lastShown(), "onStep17");
            ASSERT_NE(w.overlay(), nullptr) << "the card is on screen";
            TutorialTestWorld::click(card);
            EXPECT_EQ(w.lastShown(), "onStep18");
            ASSERT_NE(w.overlay(), nullptr) << "the draw button is on screen";
        }
        w.sink->sent.clear();
        w.bytes->sent.clear();
        TutorialTestWorld::click(draw);
        if (c.checkpoint) {
            ASSERT_EQ(w.bytes->sent.size(), 1u);
            msg::DceCombineProto m;
            ASSERT_TRUE(m.ParseFromString(w.bytes->sent[0].wire));
            ASSERT_EQ(m.proto_list_size(), 2);
            msg::DceSpy spy;
            ASSERT_TRUE(spy.ParsePartialFromString(m.proto_list(0).substr(6)));
            EXPECT_EQ(spy.id(), 2);
            EXPECT_FALSE(spy.tencount());
            msg::DceGuideStep step;
            ASSERT_TRUE(step.ParsePartialFromString(m.proto_list(1).substr(6)));
            EXPECT_EQ(step.guidestep(), 19);
            EXPECT_EQ(std::count(w.sink->sent.begin(), w.sink->sent.end(), "DceSpy"), 0);
        } else {
            EXPECT_TRUE(w.bytes->sent.empty());
            EXPECT_EQ(std::count(w.sink->sent.begin(), w.sink->sent.end(), "DceSpy"), 1);
        }
    }
}

// The steps that name a child of the top panel find it, shown, in the real
// screen that is on top when they run.
TEST(TutorialScreenSteps, TopPanelStepsFindTheirControlsInTheRealScreens) {
    // The ship phases point at the fleet's ships and at a ship's own screen.
    const auto openFleet = [] { return MarinePanel::open() != nullptr; };
    const auto openShip = [] { return MarineShipPanel::open(1, test::kTutorialShip) != nullptr; };
    struct Case {
        const char* step;
        int counter;  // the counter before the step's RunStep
        int pause;    // the sub-step counter before it (0: none)
        std::function<bool()> open;
    };
    const std::vector<Case> cases = {
        {"onStep90", 92, 0, [] { return ArenaPanel::open() != nullptr; }},
        {"onStep17", 16, 0, [] { return ShopPanel::open() != nullptr; }},
        {"onStep18", 17, 0, [] { return ShopPanel::open() != nullptr; }},
        {"onStep80_12", 82, 11, [] { return ShopPanel::open() != nullptr; }},
        // ship upgrade
        {"onStep36", 35, 0, openFleet},
        {"onStep37", 36, 0, openShip},
        {"onStep38", 37, 0, openShip},
        {"onStep39", 38, 0, openShip},
        // parts: the fleet's slot of the chosen ship's part, then the ship's own
        {"onStep50", 49, 0, openFleet},
        {"onStep52", 51, 0, openFleet},
        {"onStep50", 49, 0, openShip},
        {"onStep52", 51, 0, openShip},
        {"onStep53", 52, 0, openShip},
        {"onStep55", 54, 0, openShip},
        {"onStep56", 55, 0, openShip},
        // skills
        {"onStep65", 65, 0, openFleet},
        {"onStep65", 65, 0, openShip},
        {"onStep66", 66, 0, openShip},
        {"onStep66_1", 67, 0, openShip},
        {"onStep66_2", 68, 0, openShip},
        {"onStep67", 69, 0, openShip},
        // part refit and the sub-sequence's way back
        {"onStep77", 79, 0, openFleet},
        {"onStep77", 79, 0, openShip},
        {"onStep78", 80, 0, openShip},
        {"onStep79", 81, 0, openShip},
        {"onStep80_1", 82, 1, openShip},
        // training
        {"onStep92", 94, 0, openFleet},
        {"onStep96", 95, 0, openShip},
        {"onStep97", 96, 0, openShip},
        {"onStep98", 97, 0, openShip},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step);
        TutorialTestWorld w;
        w.set.add<ArenaSystem>();
        w.home(15, 150);
        test::addTutorialShip();
        ASSERT_TRUE(c.open());
        w.state().model = true;
        w.state().step = c.counter;
        w.tutorial().setPauseStep(c.pause);
        w.tutorial().RunStep();
        EXPECT_EQ(w.lastShown(), c.step);
        EXPECT_NE(w.overlay(), nullptr) << "the step's control is not on screen";
    }
}

TEST(TutorialScreenSteps, AClosingStepStartsTheNextPhaseOnTheScreenBelow) {
    struct CloseCase {
        int counter;          // the counter of the closing step
        const char* closing;  // its function
        const char* next;     // the first step of the next phase
    };
    const std::vector<CloseCase> cases = {
        {4, "onStep04", "onStep05"},   {8, "onStep08", "onStep09"},   {19, "onStep19", "onStep20"},
        {23, "onStep23", "onStep24"},  {27, "onStep27", "onStep28"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.closing);
        TutorialTestWorld w;
        w.home(5, 41);
        w.state().step = c.counter - 1;
        w.tutorial().RunStep();
        ASSERT_GE(w.tutorial().shown.size(), 2u);
        EXPECT_EQ(w.tutorial().shown[w.tutorial().shown.size() - 2], c.closing);
        EXPECT_EQ(w.lastShown(), c.next);
        EXPECT_EQ(w.state().step, c.counter + 1);
        EXPECT_NE(w.overlay(), nullptr) << "the next phase points at the home port";
    }
}

// The plunder lesson of the level branches fights one of its three fixed
// NPC targets while the tutorial runs, whatever the server offers; with the
// tutorial over the list is the server's.
TEST(TutorialScreenSteps, ThePlunderListIsTheLessonsThreeTargetsWhileTheTutorialRuns) {
    for (const auto& [stored, running] : {std::pair{41, true}, std::pair{150, false}}) {
        SCOPED_TRACE(stored);
        TutorialTestWorld w;
        w.set.add<PlunderSystem>();
        w.home(stored == 150 ? 30 : 19, stored);
        ASSERT_EQ(w.tutorial().isRun(), running);
        msg::DseRobberyList offer;
        offer.mutable_playerlist()->add_list()->set_uid("p1");
        offer.mutable_npclist()->add_list()->set_uid("7");
        PlunderSystem::instance().SetRobberyList(offer);
        std::vector<std::string> uids;
        for (const auto& t : PlunderSystem::instance().getRobberyItemList())
            uids.push_back(t.serverData.uid() + (t.type == PlunderSystem::kNpcTarget ? "n" : "p"));
        if (!running) {
            EXPECT_EQ(uids, (std::vector<std::string>{"p1p", "7n"}));
            continue;
        }
        EXPECT_EQ(uids, (std::vector<std::string>{"100n", "99n", "98n"}));
        const auto& first = PlunderSystem::instance().getRobberyItemList().front().serverData;
        EXPECT_EQ(first.level(), 19);
        EXPECT_EQ(first.power(), 10000);
        EXPECT_EQ(first.camp(), 2);
        EXPECT_EQ(first.modelid_size(), 6);
    }
}

// The arena panel, once its list stands, moves the tutorial from the hub's
// card to the fight button; opened again over the home port after the
// arena's fight it brings back its own close button before the fleet's.
TEST(TutorialScreenSteps, TheArenaStandsBetweenTheHubsCardAndItsFightAndAfterItsFight) {
    struct Case {
        const char* what;
        int stored;
        int counter;  // when the arena opens
        int after;    // the counter once its list stands
    };
    const Case cases[] = {
        {"from the hub's card", 87, 89, 90},
        {"back from the fight", 93, 94, 93},
        {"any other time", 87, 95, 95},
        {"with the tutorial over", 150, 94, 94},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TutorialTestWorld w;
        w.set.add<ArenaSystem>();
        w.home(20, c.stored);
        w.standInScreens();
        w.state().step = c.counter;
        ASSERT_NE(ArenaPanel::open(), nullptr);
        EXPECT_EQ(w.state().step, c.counter) << "the list is not known to stand yet";
        for (int i = 0; i < 20; ++i) w.frame(1.0f / 30);
        EXPECT_EQ(w.state().step, c.after);
    }
}

// The campaign map showing an area moves the tutorial on from the campaign
// button, or in the last round from its stage battle, once however often the
// map is drawn; after a battle's way back in the main sequence it waits for
// the home port.
TEST(TutorialScreenSteps, TheCampaignMapMovesTheTutorialOnOnceFromWhatLedThere) {
    struct Case {
        const char* what;
        int stored;
        int counter;  // before the step that led to the map
        int pause;    // the sub-step counter before it
        bool battle;       // a battle started from the step
        const char* led;
        const char* next;  // shown once the map has shown its area twice
    };
    const Case cases[] = {
        {"the campaign button", 27, 27, 0, false, "onStep28", "onStep29"},
        {"a battle's way back", 27, 32, 0, false, "onStep33", "onStep33"},
        {"the last round's stage battle", 82, 82, 4, true, "onStep80", "onStep80_7"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TutorialTestWorld w;
        w.home(12, c.stored);
        w.standInScreens();
        w.state().model = true;
        w.state().step = c.counter;
        w.tutorial().setPauseStep(c.pause);
        w.tutorial().RunStep();
        if (c.battle) w.tutorial().battleStarted();
        ASSERT_EQ(w.lastShown(), c.led);
        for (int i = 0; i < 2; ++i) dispatchGameEvent(ports::CampaignAreaShown{});
        EXPECT_EQ(w.lastShown(), c.next);
    }
}

// A campaign's stage panel opening moves the tutorial from the campaign's
// icon to the fight button once; opened again by a battle's return it waits.
TEST(TutorialScreenSteps, TheStagePanelMovesTheTutorialOnOnlyFromTheCampaignsIcon) {
    struct Case {
        int counter;  // before the step shown when the panel opens
        int pause;
        const char* shown;
        const char* next;
    };
    for (const Case c : {Case{28, 0, "onStep29", "onStep30"}, Case{82, 3, "onStep80_14", "onStep80_3"},
                         Case{32, 0, "onStep33", "onStep33"}, Case{82, 6, "onStep80_7", "onStep80_7"}}) {
        SCOPED_TRACE(c.shown);
        TutorialTestWorld w;
        w.home(12, 27);
        w.standInScreens();
        w.state().step = c.counter;
        w.tutorial().setPauseStep(c.pause);
        w.tutorial().RunStep();
        ASSERT_EQ(w.lastShown(), c.shown);
        for (int i = 0; i < 2; ++i) dispatchGameEvent(ports::CampaignStagesShown{});
        EXPECT_EQ(w.lastShown(), c.next);
    }
}

// A limited war's claim answered moves the tutorial on only from the last
// round's limited-war goal: its highlight goes, and the next stage panel
// shows the stage's fight button; at any other step the claim moves nothing.
TEST(TutorialScreenSteps, AClaimedLimitWarGoalMovesOnOnlyFromTheLimitWarStep) {
    struct Case {
        int counter;  // before the step shown when the goal is claimed
        int pause;
        const char* shown;
        const char* afterClaim;
        const char* afterStages;
    };
    for (const Case c : {Case{82, 4, "onStep80_6", "onStep80", "onStep80_3"},
                         Case{82, 3, "onStep80_5", "onStep80_5", "onStep80_5"},
                         Case{42, 0, "onStep43", "onStep43", "onStep44"}}) {
        SCOPED_TRACE(c.shown);
        TutorialTestWorld w;
        test::ActivitiesFake::instance().answer("getLimitWarFlag", true);
        w.home(12, 27);
        w.standInScreens();
        w.state().step = c.counter;
        w.tutorial().setPauseStep(c.pause);
        w.tutorial().RunStep();
        ASSERT_EQ(w.lastShown(), c.shown);
        LimitWarPanel::getGiftSuccess();
        EXPECT_EQ(w.lastShown(), c.afterClaim);
        if (std::string(c.afterClaim) == "onStep80") {
            EXPECT_EQ(w.tutorial().current(), nullptr) << "nothing is pointed at";
        }
        for (int i = 0; i < 2; ++i) dispatchGameEvent(ports::CampaignStagesShown{});
        EXPECT_EQ(w.lastShown(), c.afterStages);
    }
}
