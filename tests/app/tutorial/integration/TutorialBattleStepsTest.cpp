// A battle moves the guided tutorial on twice: its start from the fight
// button the tutorial pointed at into the step that waits, and the opening
// of its result screen over the waiting steps of a campaign battle to the
// result screen's way back. Other steps are left where they are.

#include <string>
#include <vector>

#include "TutorialTestWorld.h"
#include "app/battle/screens/BattleOverPanels.h"
#include "app/ports/battle/FightBegan.h"
#include "app/tutorial/TutorialSteps.h"
#include "app/shell/managers/EventManager.h"

using namespace kh;
using kh::test::TutorialTestWorld;

namespace {

struct BattleCase {
    const char* phase;
    int fightCounter;          // the counter that shows the fight button
    std::string afterStart;    // the step shown once the battle began
    int counterAfterStart;
    std::string afterResult;   // the step shown once the result screen opened
    int counterAfterResult;
};

const std::vector<BattleCase>& battleCases() {
    static const std::vector<BattleCase> cases = {
        {"opening: two waiting steps", 11, "onStep12", 12, "onStep14", 15},
        {"campaign 1", 30, "onStep31", 31, "onStep33", 34},
        {"campaign 2", 44, "onStep45", 45, "onStep47", 48},
        {"campaign 3", 61, "onStep61", 62, "onStep62", 64},
        {"campaign 4", 74, "onStep73", 76, "onStep74", 77},
        {"arena", 90, "onStep88", 91, "onStep88", 91},
        {"not a fight: the shop button", 16, "onStep16", 16, "onStep16", 16},
    };
    return cases;
}

// The fight buttons of the stage list and the arena, which the fights start from.
void standInFights(TutorialTestWorld& w) {
    w.standIn("btn_25_fight", "MainWorldStageSelectNormalPanel.getGuidestep");
    w.standIn("btn_fight", "ArenaPanel.getGuidestep");
}

std::shared_ptr<BattleOverPanel> openWin() { return BattleOverPanel::open(battleover::resultKinds().front()); }

}  // namespace

TEST(TutorialBattleSteps, TheBattleAndItsResultMoveTheTutorialOn) {
    for (const auto& c : battleCases()) {
        SCOPED_TRACE(c.phase);
        TutorialTestWorld w;
        w.home(5, 41);
        standInFights(w);
        ASSERT_TRUE(w.tutorial().isRun());
        w.state().step = c.fightCounter - 1;
        w.tutorial().RunStep();
        ASSERT_EQ(w.state().step, c.fightCounter);
        dispatchGameEvent(ports::FightBegan{});
        EXPECT_EQ(w.lastShown(), c.afterStart);
        EXPECT_EQ(w.state().step, c.counterAfterStart);
        ASSERT_NE(openWin(), nullptr);
        EXPECT_EQ(w.lastShown(), c.afterResult);
        EXPECT_EQ(w.state().step, c.counterAfterResult);
    }
}

TEST(TutorialBattleSteps, TheWayBackOfTheResultScreenIsHighlighted) {
    // Both return rows: the corner group and its button.
    for (int fight : {11, 30}) {
        SCOPED_TRACE(fight);
        TutorialTestWorld w;
        w.home(5, 41);
        standInFights(w);
        w.state().step = fight - 1;
        w.tutorial().RunStep();
        dispatchGameEvent(ports::FightBegan{});
        auto result = openWin();
        ASSERT_NE(result, nullptr);
        ASSERT_NE(w.overlay(), nullptr);
        auto way = result->layout->findPath("btn_ok");
        ASSERT_NE(way, nullptr);
        const auto box = way->getCascadeBoundingBox();
        EXPECT_TRUE(w.overlay()->touchWindow().containsPoint({box.getMidX(), box.getMidY()}));
    }
}

TEST(TutorialBattleSteps, ABattleDuringTheSubSequenceWaitsForTheCampaign) {
    TutorialTestWorld w;
    w.home(5, 41);
    standInFights(w);
    w.state().step = 82;
    w.tutorial().setPauseStep(4);  // the next sub-step is the stage's fight button
    w.tutorial().RunStep();
    ASSERT_EQ(w.lastShown(), "onStep80_3");
    dispatchGameEvent(ports::FightBegan{});
    EXPECT_EQ(w.state().Tutorial_middle_pause_step, 6);
    ASSERT_NE(openWin(), nullptr);
    // The reward box lies on the campaign's screen: the return there shows it.
    EXPECT_EQ(w.state().Tutorial_middle_pause_step, 6);
}

TEST(TutorialBattleSteps, WithTheTutorialOverABattleLeavesItAlone) {
    TutorialTestWorld w;
    w.home(30, 150);
    ASSERT_FALSE(w.tutorial().isRun());
    const int before = w.state().step;
    dispatchGameEvent(ports::FightBegan{});
    ASSERT_NE(openWin(), nullptr);
    EXPECT_TRUE(w.tutorial().shown.empty());
    EXPECT_EQ(w.state().step, before);
}
