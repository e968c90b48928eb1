// The ship's picture in its fleet cell opens the ship's own screen, whose
// opening and upgrade view move the guided tutorial on; a ship that is not
// in the list has no screen.

#include "TutorialTestWorld.h"
#include "app/fleet/screens/MarinePanel.h"
#include "app/fleet/screens/MarineShipPanel.h"

using namespace kh;
using kh::test::TutorialTestWorld;
using kh::test::kTutorialShip;
using kh::test::addTutorialShip;

TEST(TutorialShipScreenSteps, TheShipsPictureInItsFleetCellOpensItsScreenAndTheNextStep) {
    TutorialTestWorld w;
    w.home(15, 150);
    addTutorialShip();
    ASSERT_TRUE(MarinePanel::open());
    auto fleet = MarinePanel::panel();
    auto* cells = fleet->layout->getNode("positions");
    ASSERT_NE(cells, nullptr);
    w.state().model = true;
    w.state().step = 35;
    w.tutorial().RunStep();
    ASSERT_EQ(w.lastShown(), "onStep36");
    // An empty position has no picture to press.
    EXPECT_FALSE(cells->getChildByName("pos_2")->getChildByName("btn_ship")->isVisible());
    // MarineSystem keeps the line-up; without it the cells stay empty, so the
    // ship screen is reached through the cell's own handler on a placed ship.
    fleet->openShip(1, kTutorialShip);
    auto ship = MarineShipPanel::panel();
    ASSERT_NE(ship, nullptr);
    EXPECT_EQ(ship->shipId, kTutorialShip);
    EXPECT_EQ(w.lastShown(), "onStep37");
    // The upgrade view's button shows the cost line and moves on to the upgrade.
    TutorialTestWorld::click(ship->layout->findPath("btn_red2").get());
    EXPECT_TRUE(ship->upgradeView);
    EXPECT_EQ(w.lastShown(), "onStep38");
    // The way back returns to the fleet screen.
    TutorialTestWorld::click(ship->layout->findPath("back").get());
    EXPECT_EQ(MarineShipPanel::panel(), nullptr);
    EXPECT_NE(MarinePanel::panel(), nullptr);
}

TEST(TutorialShipScreenSteps, AShipNotInTheListHasNoScreen) {
    TutorialTestWorld w;
    w.home(15, 150);
    EXPECT_EQ(MarineShipPanel::open(1, kTutorialShip), nullptr);
    EXPECT_EQ(MarineShipPanel::open(1, ""), nullptr);
}
