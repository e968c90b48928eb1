/*
 * Lists blueprints in three tabs and sends what the buttons of their rows ask for: building a
 * ship, converting a blueprint, or locking and selling one. The member tab decides which ids are
 * listed and what btn_build does in a row. fill rebuilds the whole list from the models and
 * tables; it runs on opening, on a change of tab and when the panel is redrawn after events and
 * replies. Replies arrive through static functions that look for the open panel themselves.
 * convertResult carries the outcome of a conversion from one fill to the next until it is reset.
 */
#include "app/fleet/screens/ShipyardPanel.h"

#include <set>

#include "app/fleet/FleetKit.h"
#include "app/fleet/PaperSystem.h"
#include "app/fleet/ShipSystem.h"
#include "app/models/EVENT_REFRESH_ITEM.h"
#include "app/models/PaperOptData.h"
#include "app/models/ShipOptData.h"
#include "app/requests/SocketSender.h"
#include "app/ports/fleet/FleetScreenShown.h"
#include "app/ports/fleet/EVENT_PAPER_REFRESH.h"
#include "app/tables/PaperPartTables.h"
#include "app/tables/ShipTables.h"

namespace kh {

namespace {

// Matches the drawingId of the ship's base row, so ships count by their kind, however the player
// came by them. Entries without a base row are skipped.
int ownedShips(int paperId) {
    int n = 0;
    for (const auto& e : ShipOptData::instance().getShipList())
        if (e && e->baseData && e->baseData->drawingId == paperId) ++n;
    return n;
}

// The blueprints worth a row: every blueprint the player holds, then every
// blueprint of the table that has pieces, in table order.
std::vector<int> listedPapers() {
    // The second member of insert's result is true only for an id not seen before, which drops
    // duplicates and keeps the table pass from repeating the player's blueprints. With 7 and 3 in
    // the player's list and 3, 5 and 7 in the table, all with pieces, the result is 7, 3, 5. An
    // entry of the player's list is taken even when its count is 0, unlike in heldPapers.
    std::vector<int> ids;
    std::set<int> seen;
    for (const auto& p : PaperOptData::instance().getPaperList())
        if (seen.insert(p.serverData.id()).second) ids.push_back(p.serverData.id());
    for (const auto& [id, row] : PaperDataLib::all())
        if (row && row->pieceCount > 0 && seen.insert(id).second) ids.push_back(id);
    return ids;
}

// The blueprints the player holds at least one of, in list order: what the
// combine and special tabs act on.
std::vector<int> heldPapers() {
    // The count is tested before the insert, so an entry with none left does not mark its id as
    // seen and hide a later one.
    std::vector<int> ids;
    std::set<int> seen;
    for (const auto& p : PaperOptData::instance().getPaperList())
        if (p.serverData.count() > 0 && seen.insert(p.serverData.id()).second) ids.push_back(p.serverData.id());
    return ids;
}

}  // namespace

std::shared_ptr<ShipyardPanel> ShipyardPanel::open() { return open(Opening{}); }

std::shared_ptr<ShipyardPanel> ShipyardPanel::open(const Opening& how) {
    // The base class is named because this class has its own build(int), which hides the inherited
    // function of that name.
    auto p = ReplyScreen<ShipyardPanel>::build(kLayout);
    if (!p) return nullptr;
    p->how = how;
    p->tab = how.tab;
    auto* root = p->layout.get();
    std::weak_ptr<ShipyardPanel> weak = p;
    screen::label(root, "txt_title", fleetui::text("panel_shipyard_title"));
    for (int t = 1; t <= 3; ++t) {
        screen::label(root, "tab_" + std::to_string(t) + "_txt", fleetui::text("panel_shipyard_tab_" + std::to_string(t)));
        screen::onTap(root, "tab_" + std::to_string(t), [weak, t] {
            if (auto s = weak.lock()) s->chooseTab(t);
        });
    }
    // The blueprint screen opens on the piece list it asks for.
    screen::label(root, "btn_paper_txt", fleetui::text("panel_shipyard_papers"));
    screen::onTap(root, "btn_paper", [] { ShipyardPanel::openPapers(); });
    listen<EventDefines::EVENT_PAPER_REFRESH>(*p, p->redraw());
    listen<EventDefines::EVENT_REFRESH_ITEM>(*p, p->redraw());
    p->fill();
    // Sent after the first fill, so that listeners find the rows already in place.
    dispatchGameEvent(ports::FleetScreenShown{ports::FleetScreenShown::Screen::Shipyard});
    return p;
}

void ShipyardPanel::openPapers() {
    // Set before the piece list is requested, so that the flag is in place by the time the list
    // arrives.
    PaperSystem::instance().SetOpen(true);
    // The draw state first: a draw refused for want of draw items offers
    // them at its gem prices.
    SocketSender::with([](SocketSender& s) { s.GetShopSpyData(); });
    PaperSystem::instance().GetPaperPiece();
}

// ShipSystem is told first and the usual closing follows; calling the base version directly would
// leave out the first step.
void ShipyardPanel::closePanel() {
    ShipSystem::instance().SetShipyard_Open();
    FleetScreen<ShipyardPanel>::closePanel();
}

// Sends no request: the tabs are views of what the models already hold.
void ShipyardPanel::chooseTab(int t) {
    tab = t;
    fill();
}

// Does nothing for a blueprint the table does not know. The kind's name is used when there is one,
// and the blueprint's name otherwise.
void ShipyardPanel::build(int paperId) {
    auto paper = PaperDataLib::getDataByPaperId(paperId);
    if (!paper) return;
    auto& ships = ShipSystem::instance();
    // The new ship bears its kind's name, not its blueprint's.
    const auto kind = ShipDataLib::getShipDataById(paper->shipId);
    const std::string name = kind && !kind->name.empty() ? kind->name : paper->name;
    // The real ship does not exist until the server has built it, so a message with just the
    // kind's id and the name is made up for OpenShipGet, ahead of the request.
    msg::ShipData shown;
    shown.set_shipid(paper->shipId);
    shown.set_name(name);
    ships.OpenShipGet(shown);
    ships.BuildingShipByid(paper->shipId, name);
}

void ShipyardPanel::fill() {
    LayoutNode* list = layout->getNode("list");
    if (list == nullptr) return;
    list->removeAllChildren();
    // Build: every blueprint held or collected; combine (conversion into
    // another blueprint) and special (locking against conversion and sale):
    // the blueprints held.
    listed = tab == 1 ? listedPapers() : heldPapers();
    fleetui::show(layout.get(), "txt_empty", listed.empty());
    screen::label(layout.get(), "txt_empty", fleetui::text("panel_shipyard_empty"));
    const long long discount = ShipSystem::instance().PaperChangeDiscountTime;
    screen::label(layout.get(), "txt_discount", fleetui::text("panel_shipyard_discount", {discount}));
    // The line does not depend on the tab and survives redraws until setTZZH_RLShip resets the
    // result. A blueprint missing from the table is shown by its id.
    if (convertResult) {
        auto row = PaperDataLib::getDataByPaperId(*convertResult);
        screen::label(layout.get(), "txt_convert",
                      fleetui::text("panel_shipyard_convert", {row ? row->name : std::to_string(*convertResult)}));
    } else {
        screen::label(layout.get(), "txt_convert", "");
    }
    std::weak_ptr<ShipyardPanel> weak = std::static_pointer_cast<ShipyardPanel>(shared_from_this());
    for (std::size_t i = 0; i < listed.size() && i < kRows; ++i) {
        const int id = listed[i];
        auto paper = PaperDataLib::getDataByPaperId(id);
        auto r = fleetui::row(kRow);
        if (!r) return;
        // Null for a blueprint known only from the table, which the build tab can list; its count
        // then reads 0 and it is not locked.
        const auto* owned = PaperOptData::instance().getPaperById(id);
        const long long count = owned ? owned->serverData.count() : 0;
        screen::label(r.get(), "txt_name", paper ? paper->name : std::to_string(id));
        fleetui::quality(r.get(), "txt_quality", paper ? paper->quality : 0);
        screen::label(r.get(), "txt_type", paper ? ShipSystem::getShipTypeStrByType(paper->shipType).value_or("") : "");
        // Pieces are looked up under pieceId, not under the blueprint's own id; no entry means 0
        // pieces.
        long long pieces = 0;
        if (paper && paper->pieceId > 0)
            pieces = PaperOptData::instance().getPiecePaperListById(paper->pieceId).value_or(0);
        // A blueprint that no pieces make reads no piece count.
        const bool ofPieces = paper && paper->pieceId > 0 && paper->pieceCount > 0;
        screen::label(r.get(), "txt_pieces",
                      ofPieces ? fleetui::text("panel_shipyard_pieces", {pieces, static_cast<long long>(paper->pieceCount)}) : "");
        const bool locked = owned && owned->serverData.islock();
        screen::label(r.get(), "txt_count",
                      tab == 3 && locked ? fleetui::text("panel_shipyard_locked")
                                         : fleetui::text("panel_shipyard_owned", {count, static_cast<long long>(ownedShips(id))}));
        // The red dot: enough pieces to combine the blueprint.
        fleetui::show(r.get(), "flag", tab == 1 && paper && paper->pieceCount > 0 && pieces >= paper->pieceCount);
        if (tab == 2) {
            // The exchange dialog: a discounted conversion while some are left.
            screen::label(r.get(), "btn_build_txt", fleetui::text("panel_shipyard_convert_go"));
            screen::onTap(r.get(), "btn_build", [id] {
                // Read at the tap and not when the row was drawn, so a discount used up in between
                // no longer counts. 2 opens the discounted exchange, 1 the ordinary one.
                const bool discounted = ShipSystem::instance().PaperChangeDiscountTime > 0;
                PaperSystem::instance().openChangePanel(id, discounted ? 2 : 1);
            });
        } else if (tab == 3) {
            screen::label(r.get(), "btn_build_txt", fleetui::text(locked ? "panel_shipyard_unlock" : "panel_shipyard_lock"));
            // locked is the state at the time of drawing, so the tap does what its label says: a
            // row that reads unlock sends false.
            screen::onTap(r.get(), "btn_build", [id, locked] { SocketSender::instance().DcePaperLock(!locked, id); });
            // One blueprint of the row sold for gold; the server refuses a locked one.
            screen::label(r.get(), "btn_sell_txt", fleetui::text("panel_shipyard_sell"));
            screen::onTap(r.get(), "btn_sell", [id] { PaperSystem::instance().SetSalePaper({{.id = id, .count = 1}}); });
        } else {
            screen::label(r.get(), "btn_build_txt", fleetui::text("panel_shipyard_build"));
            screen::onTap(r.get(), "btn_build", [weak, id] {
                if (auto s = weak.lock()) s->build(id);
            });
        }
        // The sell nodes belong to the row's layout whatever the tab, so they have to be hidden
        // outside tab 3.
        fleetui::show(r.get(), "btn_sell", tab == 3);
        fleetui::show(r.get(), "btn_sell_txt", tab == 3);
        r->setName("paper_" + std::to_string(i + 1));
        // Rows run down from the list's origin, 64 units apart: the first at 0, the third at -128.
        // Their names count from 1, so the third is paper_3.
        r->setPosition(0, -static_cast<float>(i) * 64.0f);
        list->addChild(r);
    }
}

// kind selects the group of texts: kind 2 with code 5 reads panel_shipyard_res_2_5.
void ShipyardPanel::Wind_Words(int kind, int res) {
    screen::toastCode("panel_shipyard_res_" + std::to_string(kind) + "_", res);
    refresh();
}

// Only shows the text and does not redraw; the row's lock state changes with the next fill.
void ShipyardPanel::lock_Wind_Words(int sucess) { screen::toastCode("panel_shipyard_lock_res_", sucess); }

// Keeps just the blueprint's id and leaves finding its name to fill. While the shipyard is closed
// the result is not kept.
void ShipyardPanel::setTZZH_RShip(const msg::DsePaperChange& pkg) {
    if (auto p = panel()) {
        p->convertResult = pkg.rpaperid();
        p->fill();
    }
}

// Takes the conversion line away again, as fill writes an empty label once convertResult is unset.
void ShipyardPanel::setTZZH_RLShip() {
    if (auto p = panel()) {
        p->convertResult.reset();
        p->fill();
    }
}

}  // namespace kh
