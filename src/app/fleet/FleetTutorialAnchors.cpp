// The controls of the fleet's screens that the guided tutorial points at.

#include <deque>

#include "app/fleet/FleetModules.h"
#include "app/fleet/screens/MarinePanel.h"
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

}  // namespace fleet_tutorial_anchors

void bindFleetTutorialAnchors(ports::Fleet& p) {
    // The build button of the shipyard's first blueprint.
    p.ShipyardPanel.getGuidestep.bind(fleet_tutorial_anchors::shipyardBuild);
    p.ShipyardPanel.getGuidestep_2.bind([] { return fleet_tutorial_anchors::shipyardBuild(); });
    p.ShipyardPanel.onCloseBtnClicked.bind([] { ShipyardPanel::close(); });
    p.MarinePanelAnchors.getTutorial_1.bind([] { return fleet_tutorial_anchors::marineCell(0); });
    p.MarinePanelAnchors.getTutorial_3.bind([] { return fleet_tutorial_anchors::marineCell(2); });
    p.MarinePanelAnchors.getTutorial_4.bind([] { return fleet_tutorial_anchors::marineCell(3); });
}

}  // namespace kh
