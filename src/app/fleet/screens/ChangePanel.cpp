/*
 * Shows one blueprint with its pieces and the discount, and sends the exchange on confirmation.
 * The labels are written once at opening and do not follow later changes.
 */
#include "app/fleet/screens/ChangePanel.h"

#include "app/fleet/ShipSystem.h"
#include "app/requests/SocketSender.h"
#include "app/tables/PaperPartTables.h"
#include "app/models/PaperOptData.h"
#include "app/fleet/screens/FleetScreen.h"

namespace kh {

std::shared_ptr<ChangePanel> ChangePanel::open(int paperId, int mode) {
    auto paper = PaperDataLib::getDataByPaperId(paperId);
    // Checked before building, so an unknown blueprint opens no panel.
    if (!paper) return nullptr;
    auto p = build(kLayout);
    if (!p) return nullptr;
    // Kept for exchange(), which runs later from the tap.
    p->paperId = paperId;
    p->mode = mode;
    auto* root = p->layout.get();
    screen::label(root, "txt_title", fleetui::text("panel_paper_change_title"));
    screen::label(root, "txt_name", paper->name.empty() ? std::to_string(paperId) : paper->name);
    fleetui::quality(root, "txt_quality", paper->quality);
    // No record of the piece counts as none held.
    const long long held =
        PaperOptData::instance().getPiecePaperListById(paper->pieceId).value_or(0);
    screen::label(root, "txt_pieces", fleetui::text("panel_shipyard_pieces", {held, static_cast<long long>(paper->pieceCount)}));
    const long long left = ShipSystem::instance().PaperChangeDiscountTime;
    screen::label(root, "txt_discount", fleetui::text("panel_paper_change_discount", {left}));
    screen::label(root, "btn_ok_txt", fleetui::text("panel_paper_change_go"));
    std::weak_ptr<ChangePanel> weak = p;
    screen::onTap(root, "btn_ok", [weak] {
        if (auto s = weak.lock()) s->exchange();
    });
    return p;
}

void ChangePanel::exchange() {
    // Sent before closing and without waiting for the answer, so whoever handles the reply cannot
    // rely on this panel being open.
    SocketSender::instance().PaperChange(mode, paperId);
    close();
}

}  // namespace kh
