// The controls of the fleet's screens that the guided tutorial points at.

#include <deque>

#include "app/fleet/FleetModules.h"
#include "app/fleet/screens/MarinePanel.h"
#include "app/fleet/screens/PartScreens.h"
#include "app/fleet/screens/ScienceCenterPanel.h"
#include "app/fleet/screens/ShipChangePanel.h"
#include "app/fleet/screens/ShipyardPanel.h"
#include "app/kit/LayoutLoader.h"
#include "app/ports/Fleet.h"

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

// The background of the marine panel's cell at an index (0-based).
engine::Node* marineCell(std::size_t index) {
    auto panel = MarinePanel::panel();
    LayoutNode* cells = panel && panel->layout ? panel->layout->getNode("positions") : nullptr;
    if (!cells || cells->getChildren().size() <= index) return nullptr;
    engine::Node* cell = cells->getChildren()[index].get();
    engine::Node* bg = cell->getChildByName("bg");
    return bg ? bg : cell;
}

engine::Node* shipyardBuild() {
    auto panel = ShipyardPanel::panel();
    if (!panel || !panel->layout) return nullptr;
    return firstNamed(panel->layout->findPath("list").get(), "btn_build");
}

// The place button of the ship choice's first ship.
engine::Node* firstShipChoice() {
    auto panel = ShipChangePanel::panel();
    LayoutNode* list = panel && panel->layout ? panel->layout->getNode("list") : nullptr;
    if (!list || list->getChildren().empty()) return nullptr;
    return firstNamed(list->getChildren().front().get(), "btn_choose");
}

// The fit button of the first free part the parts screen offers.
engine::Node* firstPartFit() {
    auto panel = PartsChangePanel::panel();
    LayoutNode* list = panel && panel->layout ? panel->layout->getNode("list") : nullptr;
    if (!list) return nullptr;
    engine::Node* row = list->getChildByName("part_1");
    engine::Node* fit = row ? row->getChildByName("btn_a") : nullptr;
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

void bindFleetTutorialAnchors(ports::Fleet& p) {
    // The build button of the shipyard's first blueprint.
    p.ShipyardPanel.getGuidestep.bind(fleet_tutorial_anchors::shipyardBuild);
    p.ShipyardPanel.getGuidestep_2.bind([] { return fleet_tutorial_anchors::shipyardBuild(); });
    p.ShipyardPanel.onCloseBtnClicked.bind([] { ShipyardPanel::close(); });
    p.MarinePanelAnchors.getTutorial_1.bind([] { return fleet_tutorial_anchors::marineCell(0); });
    p.MarinePanelAnchors.getTutorial_3.bind([] { return fleet_tutorial_anchors::marineCell(2); });
    p.MarinePanelAnchors.getTutorial_4.bind([] { return fleet_tutorial_anchors::marineCell(3); });
    // The fleet screen's cells stand in a fixed grid: there is no scrolled
    // row to bring back before a cell is measured.
    p.MarinePanelAnchors.LeftPositionChange.bind([] {});
    p.ShipChangePanel.getGuidestep.bind(fleet_tutorial_anchors::firstShipChoice);
    p.ShipChangePanel.getGuidestep_2.bind(fleet_tutorial_anchors::firstShipChoice);
    p.PartsChangePanel.getGuidestep.bind(fleet_tutorial_anchors::firstPartFit);
    p.ScienceCenterPanel.getGuidestep.bind(fleet_tutorial_anchors::firstScienceUpgrade);
}

}  // namespace kh
