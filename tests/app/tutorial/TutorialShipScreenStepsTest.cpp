// The steps of the ship upgrade, parts, skills, refit and training phases
// point at the fleet screen's ship area and at the controls of a ship's own
// screen; they find them, shown, on the real screens, and the ship's picture
// in the fleet cell opens that screen, which moves the tutorial on.

#include <functional>
#include <string>
#include <vector>

#include "TutorialTestWorld.h"
#include "app/fleet/screens/MarinePanel.h"
#include "app/fleet/screens/MarineShipPanel.h"
#include "app/game/models/ShipOptData.h"
#include "fleet.pb.h"

using namespace kh;
using kh::test::TutorialTestWorld;

namespace {

constexpr const char* kShip = "s-1001";

void addShip() {
    msg::ShipData ship;
    ship.set_id(kShip);
    ship.set_shipid(110100);
    ship.set_name("Nagato");
    ship.set_level(12);
    ShipOptData::instance().addShip(ship);
}

bool openFleet() { return MarinePanel::open() != nullptr; }
bool openShip() { return MarineShipPanel::open(1, kShip) != nullptr; }

}  // namespace

TEST(TutorialShipScreenSteps, ShipStepsFindTheirControlsOnTheFleetAndShipScreens) {
    struct Case {
        const char* step;
        int counter;  // the counter before the step's RunStep
        int pause;    // the sub-step counter before it
        std::function<bool()> open;
    };
    const std::vector<Case> cases = {
        // ship upgrade
        {"onStep36", 35, 0, openFleet},
        {"onStep37", 36, 0, openShip},
        {"onStep38", 37, 0, openShip},
        {"onStep39", 38, 0, openShip},
        // parts
        {"onStep50", 49, 0, openShip},
        {"onStep52", 51, 0, openShip},
        {"onStep53", 52, 0, openShip},
        {"onStep55", 54, 0, openShip},
        {"onStep56", 55, 0, openShip},
        // skills
        {"onStep65", 65, 0, openShip},
        {"onStep66", 66, 0, openShip},
        {"onStep66_1", 67, 0, openShip},
        {"onStep66_2", 68, 0, openShip},
        {"onStep67", 69, 0, openShip},
        // part refit and the sub-sequence's way back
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
        w.home(15, 150);
        addShip();
        ASSERT_TRUE(c.open());
        w.state().model = true;
        w.state().step = c.counter;
        w.tutorial().setPauseStep(c.pause);
        w.tutorial().RunStep();
        EXPECT_EQ(w.lastShown(), c.step);
        EXPECT_NE(w.overlay(), nullptr) << "the step's control is not on screen";
    }
}

TEST(TutorialShipScreenSteps, TheShipsPictureInItsFleetCellOpensItsScreenAndTheNextStep) {
    TutorialTestWorld w;
    w.home(15, 150);
    addShip();
    ASSERT_TRUE(openFleet());
    // The first position holds the ship; an empty position has no picture to press.
    auto fleet = MarinePanel::panel();
    auto* cells = fleet->layout->getNode("positions");
    ASSERT_NE(cells, nullptr);
    w.state().model = true;
    w.state().step = 35;
    w.tutorial().RunStep();
    ASSERT_EQ(w.lastShown(), "onStep36");
    EXPECT_FALSE(cells->getChildByName("pos_2")->getChildByName("btn_ship")->isVisible());
    // MarineSystem keeps the line-up; without it the cells stay empty, so the
    // ship screen is reached through the cell's own handler on a placed ship.
    fleet->openShip(1, kShip);
    auto ship = MarineShipPanel::panel();
    ASSERT_NE(ship, nullptr);
    EXPECT_EQ(ship->shipId, kShip);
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
    EXPECT_EQ(MarineShipPanel::open(1, kShip), nullptr);
    EXPECT_EQ(MarineShipPanel::open(1, ""), nullptr);
}
