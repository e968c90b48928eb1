/*
 * Fills a dialog that explains the grades: for each q from 1 to kGrades, open writes the grade and
 * its description into the node "grade_q", with the text key built from the same number.
 */
#include "app/fleet/screens/QualityPanel.h"

#include "app/fleet/screens/FleetScreen.h"

namespace kh {

std::shared_ptr<QualityPanel> QualityPanel::open() {
    auto p = build(kLayout);
    if (!p) return nullptr;
    auto* root = p->layout.get();
    screen::label(root, "txt_title", fleetui::text("panel_quality_title"));
    for (int q = 1; q <= kGrades; ++q) {
        auto* line = root->getNode("grade_" + std::to_string(q));
        fleetui::quality(line, "txt_grade", q);
        screen::label(line, "txt_desc", fleetui::text("panel_quality_desc_" + std::to_string(q)));
    }
    return p;
}

}  // namespace kh
