// The controls of the fleet's screens that the guided tutorial points at, and
// the few actions its steps run on them.

#include <algorithm>
#include <deque>

#include "app/fleet/FleetModules.h"
#include "app/fleet/screens/MarinePanel.h"
#include "app/fleet/screens/MarineShipPanel.h"
#include "app/fleet/screens/PartScreens.h"
#include "app/fleet/screens/ScienceCenterPanel.h"
#include "app/fleet/screens/ShipChangePanel.h"
#include "app/fleet/screens/ShipyardPanel.h"
#include "app/kit/LayoutLoader.h"
#include "app/models/PaperOptData.h"
#include "app/ports/TutorialAnchors.h"

namespace kh {

namespace fleet_tutorial_anchors {

// The first node of a name below a root, breadth first.
engine::Node* firstNamed(engine::Node* root, const std::string& name) {
    if (!root) return nullptr;
    std::deque<engine::Node*> queue{root};
    while (!queue.empty()) {
        engine::Node* n = queue.front();
        queue.pop_front();
        for (const auto& c : n->getChildren()) {
            if (c->getName() == name) return c.get();
            queue.push_back(c.get());
        }
    }
    return nullptr;
}

// The button that chooses the ship of the marine panel's cell at an index
// (0-based): the cell's picture opens a placed ship's own screen, so the
// step that leads to the ship choice points at the button that opens it.
engine::Node* marineCell(std::size_t index) {
    auto panel = MarinePanel::panel();
    LayoutNode* cells = panel && panel->layout ? panel->layout->getNode("positions") : nullptr;
    if (!cells || cells->getChildren().size() <= index) return nullptr;
    engine::Node* cell = cells->getChildren()[index].get();
    engine::Node* change = cell->getChildByName("btn_change");
    return change ? change : cell;
}

// The arrow of a step on a list row stands below or above the row's button,
// where a row laid under it would seem to be the one meant: the steps point
// at the list's last row that can act, with nothing laid past it.

// The build button of the shipyard's last row holding a blueprint (the one
// the scouting just drew comes last); the list's first row when none does.
engine::Node* shipyardBuild() {
    auto panel = ShipyardPanel::panel();
    engine::Node* list = panel && panel->layout ? panel->layout->findPath("list").get() : nullptr;
    if (!list || list->getChildren().empty()) return nullptr;
    const auto& rows = list->getChildren();
    for (std::size_t i = std::min(rows.size(), panel->listed.size()); i-- > 0;) {
        const auto* held = PaperOptData::instance().getPaperById(panel->listed[i]);
        if (held && held->serverData.count() > 0) return rows[i]->getChildByName("btn_build");
    }
    return rows.front()->getChildByName("btn_build");
}

// The place button of the ship choice's last ship.
engine::Node* lastShipChoice() {
    auto panel = ShipChangePanel::panel();
    LayoutNode* list = panel && panel->layout ? panel->layout->getNode("list") : nullptr;
    if (!list || list->getChildren().empty()) return nullptr;
    return firstNamed(list->getChildren().back().get(), "btn_choose");
}

// The fit button of the last free part the parts screen offers.
engine::Node* lastPartFit() {
    auto panel = PartsChangePanel::panel();
    LayoutNode* list = panel && panel->layout ? panel->layout->getNode("list") : nullptr;
    if (!list || list->getChildren().empty()) return nullptr;
    engine::Node* fit = list->getChildren().back()->getChildByName("btn_a");
    return fit && fit->isVisible() ? fit : nullptr;
}

// The upgrade button of the science list's first row.
engine::Node* firstScienceUpgrade() {
    auto panel = ScienceCenterPanel::panel();
    LayoutNode* row = panel && panel->layout ? panel->layout->getNode("row_1") : nullptr;
    engine::Node* action = row ? row->getChildByName("btn_action") : nullptr;
    return action && action->isVisible() ? action : nullptr;
}

}  // namespace fleet_tutorial_anchors

void addFleetTutorialAnchors() {
    namespace a = fleet_tutorial_anchors;
    using ports::addTutorialAction;
    auto point = ports::addTutorialAnchor;
    // The build button of the shipyard's blueprint to build.
    point("ShipyardPanel.getGuidestep", a::shipyardBuild);
    point("ShipyardPanel.getGuidestep_2", a::shipyardBuild);
    addTutorialAction("ShipyardPanel.onCloseBtnClicked", [] { ShipyardPanel::close(); });
    point("MarinePanel.getTutorial_1", [] { return a::marineCell(0); });
    point("MarinePanel.getTutorial_3", [] { return a::marineCell(2); });
    point("MarinePanel.getTutorial_4", [] { return a::marineCell(3); });
    // The fleet screen's cells stand in a fixed grid: there is no scrolled
    // row to bring back before a cell is measured.
    addTutorialAction("MarinePanel.LeftPositionChange", [] {});
    // The tutorial's step away from the fleet screen.
    addTutorialAction("MarinePanel.close", [] { MarinePanel::close(); });
    // The skill steps upgrade a normal skill: with a ship without one chosen
    // (the player put such a ship first), the skill slot opens the first ship
    // that has one; the fleet screen keeps its chosen position.
    addTutorialAction("MarinePanel.chooseShipWithSkill", [] {
        if (auto p = MarinePanel::panel()) p->chooseShipWithSkill();
    });
    // The ship upgrade's step: its button shows the ship's own upgrade,
    // whichever slot opened the ship's screen; until it is tapped the screen
    // stands as it was opened.
    addTutorialAction("MarineShipPanel.focusShip", [] {
        if (auto p = MarineShipPanel::panel()) p->focusShip();
    });
    point("ShipChangePanel.getGuidestep", a::lastShipChoice);
    point("ShipChangePanel.getGuidestep_2", a::lastShipChoice);
    point("PartsChangePanel.getGuidestep", a::lastPartFit);
    addTutorialAction("PartsChangePanel.close", [] { PartsChangePanel::close(); });
    point("ScienceCenterPanel.getGuidestep", a::firstScienceUpgrade);
}

}  // namespace kh
