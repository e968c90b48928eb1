/*
 * Shows one ship's remould step next to the sources of the blueprint's pieces. open() stores the
 * ship entry and blueprint id, and fill() derives everything else from them on each draw,
 * following the ship's table row to the row of its next form. The stage list, its paging and its
 * taps are handed to PaperPieceFromPanel's static helpers, with this screen's own close as the
 * action after a stage is picked.
 */
#include "app/fleet/screens/PaperPieceOutComePanel.h"

#include "app/tables/PaperPartTables.h"
#include "app/tables/ShipTables.h"
#include "app/models/PaperOptData.h"
#include "app/fleet/screens/FleetScreen.h"
#include "app/fleet/screens/PaperPieceFromPanel.h"

namespace kh {

// The id and ship must be set before fill(), which reads both. A null ship is accepted: the name
// and cost lines are then blank and the target line shows the final-form text.
std::shared_ptr<PaperPieceOutComePanel> PaperPieceOutComePanel::open(int paperId, ShipOptData::EntryPtr ship) {
    auto p = build(kLayout);
    if (!p) return nullptr;
    p->paperId = paperId;
    p->ship = std::move(ship);
    std::weak_ptr<PaperPieceOutComePanel> weak = p;
    p->pages_.wire(p->layout.get(), [weak] {
        if (auto s = weak.lock()) s->fill();
    });
    p->fill();
    return p;
}

void PaperPieceOutComePanel::refreshList() {
    if (auto p = panel()) p->fill();
}

void PaperPieceOutComePanel::fill() {
    auto* root = layout.get();
    screen::label(root, "txt_title", fleetui::text("panel_piece_outcome_title"));
    auto now = ship ? ShipDataLib::getShipDataById(ship->shipid()) : nullptr;
    // The next form exists only if the present row names one: remouldId 0, or an id without a row,
    // makes `next` null, which selects the final-form text and blanks the cost.
    auto next = now && now->remouldId > 0 ? ShipDataLib::getShipDataById(now->remouldId) : nullptr;
    const std::string from = ship ? fleetui::shipName(*ship) : std::string();
    screen::label(root, "txt_from", from);
    // A next form without a name of its own borrows the ship's present name. The level comes from
    // the next form's row, whereas the cost below comes from the present one's.
    screen::label(root, "txt_to", next ? (next->name.empty() ? from : next->name) + " " +
                                             fleetui::text("panel_piece_outcome_level", {static_cast<long long>(next->remouldLv)})
                                       : fleetui::text("panel_piece_outcome_final"));
    screen::label(root, "txt_cost", now && next ? fleetui::text("panel_piece_outcome_cost",
                                                                {static_cast<long long>(now->remouldCost),
                                                                 static_cast<long long>(now->remouldCount)})
                                                : "");
    long long held = 0, needed = 0;
    if (auto paper = PaperDataLib::getDataByPaperId(paperId)) {
        needed = paper->pieceCount;
        held = PaperOptData::instance().getPiecePaperListById(paper->pieceId).value_or(0);
    }
    screen::label(root, "txt_pieces", fleetui::text("panel_shipyard_pieces", {held, needed}));
    const auto sources = PaperPieceFromPanel::sourcesOf(paperId, false);
    fleetui::show(root, "txt_empty", sources.empty());
    screen::label(root, "txt_empty", fleetui::text("panel_piece_from_none"));
    PaperPieceFromPanel::drawSources(root, pages_, sources, [] { close(); });
}

}  // namespace kh
