/*
 * Builds the window for one formation id, wires its two buttons and draws the name from that id;
 * the line-up button closes the window before the formation screen is requested.
 */
#include "app/fleet/screens/FormationGetPanel.h"

#include "app/fleet/MarineSystem.h"

namespace kh {

std::shared_ptr<FormationGetPanel> FormationGetPanel::new_(int formationId) {
    auto p = build(kLayout);
    if (!p) return nullptr;
    p->formation = formationId;
    std::weak_ptr<FormationGetPanel> weak = p;
    auto* root = p->layout.get();
    screen::label(root, "txt_title", fleetui::text("panel_formation_get_title"));
    screen::label(root, "btn_ok_txt", fleetui::text("panel_ok"));
    screen::label(root, "btn_lineup_txt", fleetui::text("panel_formation_get_to_lineup"));
    screen::onTap(root, "btn_ok", [] { close(); });
    // The weak pointer stops the button from owning its own screen, and the locked one keeps the
    // screen alive while toLineUp closes it.
    screen::onTap(root, "btn_lineup", [weak] {
        if (auto s = weak.lock()) s->toLineUp();
    });
    p->fill();
    return p;
}

void FormationGetPanel::toLineUp() {
    close();
    MarineSystem::instance().askFormationPanel();
}

void FormationGetPanel::fill() {
    screen::label(layout.get(), "txt_name", fleetui::text("panel_formation_name_" + std::to_string(formation)));
}

}  // namespace kh
