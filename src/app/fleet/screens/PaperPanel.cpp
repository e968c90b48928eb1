/*
 * Shows the blueprints that have a piece id and turns taps into calls on PaperSystem or a purchase
 * request through SocketSender. Opening builds the layout, wires the fixed buttons, subscribes to
 * the item and blueprint refresh events and draws once. From then on those events and the purchase
 * reply lead back to a redraw, so the rows aren't patched in place: fill() drops them and rebuilds
 * them from the tables and the piece counts held in PaperOptData.
 */
#include "app/fleet/screens/PaperPanel.h"

#include "app/fleet/PaperSystem.h"
#include "app/fleet/ShipSystem.h"
#include "app/models/EVENT_REFRESH_ITEM.h"
#include "app/models/PaperOptData.h"
#include "app/ports/fleet/EVENT_PAPER_REFRESH.h"
#include "app/requests/SocketSender.h"
#include "app/tables/PaperPartTables.h"

namespace kh {

// Gives nullptr when the layout can't be built; nothing has been wired or subscribed by then. The
// first fill() comes last, since the refresh events only bring later changes.
std::shared_ptr<PaperPanel> PaperPanel::open() {
    auto p = build(kLayout);
    if (!p) return nullptr;
    screen::label(p->layout.get(), "txt_title", fleetui::text("panel_paper_title"));
    screen::label(p->layout.get(), "btn_draw_txt", fleetui::text("panel_paper_draw"));
    screen::label(p->layout.get(), "btn_draw_ten_txt", fleetui::text("panel_paper_draw_ten"));
    // The senior blueprint draw, once or ten times.
    screen::onTap(p->layout.get(), "btn_draw", [] {
        PaperSystem::instance().drawPapers(kDrawId, false);
    });
    screen::onTap(p->layout.get(), "btn_draw_ten", [] {
        PaperSystem::instance().drawPapers(kDrawId, true);
    });
    screen::label(p->layout.get(), "btn_quality_txt", fleetui::text("panel_paper_quality"));
    screen::onTap(p->layout.get(), "btn_quality", [] {
        PaperSystem::instance().openQualityPanel();
    });
    listen<EventDefines::EVENT_REFRESH_ITEM>(*p, p->redraw());
    listen<EventDefines::EVENT_PAPER_REFRESH>(*p, p->redraw());
    p->fill();
    return p;
}

// Both settings on the controller are cleared before the base class does the actual closing, which
// this override must still call.
void PaperPanel::closePanel() {
    // Closed: later piece lists no longer open it.
    PaperSystem::instance().SetOpen(false);
    PaperSystem::instance().open = false;
    FleetScreen<PaperPanel>::closePanel();
}

void PaperPanel::buy(int paperId) {
    // The request shows the loading frame itself.
    SocketSender::instance().ChargePaper(paperId, false);
}

// Safe to call repeatedly: the old rows and the collected ids are cleared first, so a redraw
// doesn't add duplicates. A layout without a "list" node is left as it was.
void PaperPanel::fill() {
    LayoutNode* list = layout->getNode("list");
    if (list == nullptr) return;
    list->removeAllChildren();
    listed.clear();
    // Blueprints whose pieceId is 0 or less have no pieces to count or buy, so they are left out.
    // The empty notice depends on this list, while the loop below draws at most kRows of it: with
    // ten ids, seven rows appear.
    for (const auto& [id, row] : PaperDataLib::all())
        if (row && row->pieceId > 0) listed.push_back(id);
    fleetui::show(layout.get(), "txt_empty", listed.empty());
    screen::label(layout.get(), "txt_empty", fleetui::text("panel_paper_empty"));
    std::weak_ptr<PaperPanel> weak = std::static_pointer_cast<PaperPanel>(shared_from_this());
    for (std::size_t i = 0; i < listed.size() && i < kRows; ++i) {
        const int id = listed[i];
        auto paper = PaperDataLib::getDataByPaperId(id);
        auto r = fleetui::row(kRow);
        if (!r || !paper) return;
        // No recorded pieces counts as zero held, so the row reads 0 against the needed count.
        const long long held =
            PaperOptData::instance().getPiecePaperListById(paper->pieceId).value_or(0);
        screen::label(r.get(), "txt_name", paper->name);
        fleetui::quality(r.get(), "txt_quality", paper->quality);
        screen::label(r.get(), "txt_pieces",
                      fleetui::text("panel_shipyard_pieces", {held, static_cast<long long>(paper->pieceCount)}));
        screen::label(r.get(), "btn_buy_txt", fleetui::text("panel_paper_buy"));
        // The tap holds the screen weakly and copies the id, so it doesn't keep a closed screen
        // alive and doesn't rely on this loop's variables.
        screen::onTap(r.get(), "btn_buy", [weak, id] {
            if (auto s = weak.lock()) s->buy(id);
        });
        // Where the pieces drop: opens once the campaign state has arrived.
        screen::label(r.get(), "btn_from_txt", fleetui::text("panel_paper_from"));
        screen::onTap(r.get(), "btn_from", [id] {
            PaperSystem::instance().showPicecFromPanel(id);
        });
        // The exchange dialog: a discounted conversion while some are left.
        screen::label(r.get(), "btn_change_txt", fleetui::text("panel_paper_change"));
        screen::onTap(r.get(), "btn_change", [id] {
            // Read at the tap, not when the row is drawn, so the choice follows the count at that
            // moment: with 3 left the dialog opens in mode 2, with 0 in mode 1.
            const bool discounted = ShipSystem::instance().PaperChangeDiscountTime > 0;
            PaperSystem::instance().openChangePanel(id, discounted ? 2 : 1);
        });
        r->setName("piece_" + std::to_string(i + 1));
        // Rows hang downwards from the list's origin, 64 units apart: the third (i = 2) is named
        // "piece_3" and sits at -128.
        r->setPosition(0, -static_cast<float>(i) * 64.0f);
        list->addChild(r);
    }
}

void PaperPanel::Wind_Words(int res, int /*id*/) {
    screen::toastCode("panel_paper_buy_res_", res);
    refresh();
}

}  // namespace kh
