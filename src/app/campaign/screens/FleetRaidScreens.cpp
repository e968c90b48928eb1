/*
 * Shows the fleet raid on four screens that read the FleetRaidSystem singleton and pass the
 * player's taps back to it. The main panel copies the system's state into its labels at a redraw,
 * while the other three are lists made by the shared buildList(). A list is given callbacks for
 * its count, rows and taps, so it shows what is held when they run, not when it was opened. Rows
 * count from 1 and the data behind them from 0. The sweep panel keeps its own drops, which must be
 * stored before its rows are redrawn.
 */
#include "app/campaign/screens/FleetRaidScreens.h"

#include "app/campaign/FleetRaidSystem.h"
#include "app/models/ShipOptData.h"
#include "app/campaign/screens/PveScreenKit.h"

namespace kh {

using pvescreen::ll;

namespace {
FleetRaidSystem& raid() { return FleetRaidSystem::instance(); }
}  // namespace

std::shared_ptr<FleetRaidPanel> FleetRaidPanel::open() {
    // An open panel is redrawn and returned with its handlers left as they are; wiring happens
    // just for a newly built one.
    if (auto open = redrawOpen()) return open;
    auto p = build(kLayout);
    if (!p) return nullptr;
    auto* root = p->layout.get();
    pvescreen::onTap(root, "btn_fight/btn_red", [] {
        // The stage is worked out at the tap, not when the panel opens, so progress made meanwhile
        // counts: with finished at 4 the request is for stage 5, the number txt_stage shows too.
        raid().RequestStageChallenge(raid().finished + 1);
    });
    pvescreen::onTap(root, "btn_sweep/btn_red", [] {
        raid().RequestFleetRaidSweep();
    });
    pvescreen::onTap(root, "btn_buy/btn_red", [] {
        raid().RequestBuyFleetRaidTime();
    });
    pvescreen::onTap(root, "btn_reset/btn_red", [] {
        raid().RequestReset();
    });
    pvescreen::onTap(root, "btn_rank/btn_red", [] {
        raid().RequestOpenRankPanel();
    });
    pvescreen::onTap(root, "btn_fleet/btn_red", [] { FleetRaidFormationPanel::open(); });
    p->redraw();
    return p;
}

void FleetRaidPanel::redraw() {
    auto& r = raid();
    auto* root = layout.get();
    int ships = 0;
    // The formation may not be set yet, which counts as no ships. A slot without an id is an empty
    // place, so ten slots with three ids give 3.
    if (r.formation)
        for (const auto& s : *r.formation) ships += s.idStr.empty() ? 0 : 1;
    pvescreen::label(root, "txt_title", pvescreen::text("panel_fleet_raid_title"));
    pvescreen::label(root, "txt_stage", pvescreen::text("panel_fleet_raid_stage", {ll(r.finished + 1)}));
    pvescreen::label(root, "txt_best", pvescreen::text("panel_fleet_raid_best", {ll(r.maxhistory)}));
    pvescreen::label(root, "txt_attacks", pvescreen::text("panel_fleet_raid_attacks", {ll(r.attacktimes)}));
    pvescreen::label(root, "txt_ships", pvescreen::text("panel_fleet_raid_ships", {ll(ships), ll(r.soldiermaxnum)}));
    // The node name doubles as the end of the text key: btn_fight takes its caption from
    // panel_fleet_raid_btn_fight. Renaming a button in the layout therefore needs a new text key
    // as well.
    for (const char* b : {"btn_fight", "btn_sweep", "btn_buy", "btn_reset", "btn_rank", "btn_fleet"})
        pvescreen::label(root, std::string(b) + "/txt_name", pvescreen::text(std::string("panel_fleet_raid_") + b));
    pvescreen::show(root, "btn_fight/flag", r.attacktimes > 0);
}

void FleetRaidPanel::RefreshPanel() {
    // Without an open panel nothing is drawn. That loses nothing, since the values live in the
    // system and the next open() reads them.
    ifOpen([](FleetRaidPanel& p) { p.redraw(); });
}
void FleetRaidPanel::RefreshShipCount() { RefreshPanel(); }
void FleetRaidPanel::RefreshBtnState() { RefreshPanel(); }
void FleetRaidPanel::ResetPanel() { RefreshPanel(); }

template <class Self>
std::shared_ptr<Self> FleetRaidListScreen<Self>::buildList(const std::string& title, std::function<int()> count,
                                                           std::function<void(LayoutNode&, int)> bind,
                                                           std::function<void(int)> tap) {
    // For a screen already open the title and callbacks passed in are dropped and the first ones
    // stay in use. Callbacks must therefore look up current data themselves rather than capture a
    // copy of it.
    if (auto open = ReplyScreen<Self>::panel()) {
        open->redrawRows();
        return open;
    }
    auto p = ReplyScreen<Self>::build(kLayout);
    if (!p) return nullptr;
    pvescreen::label(p->layout.get(), "txt_title", title);
    pvescreen::label(p->layout.get(), "btn_ok/txt_name", pvescreen::text("alert_content"));
    screen::onTap(p->layout.get(), "btn_ok/btn_red", [] { ReplyScreen<Self>::close(); });
    // The count is asked again for each row, so bind can index its data with i - 1 without a check
    // of its own, even if the data shrank after the list was laid out.
    p->list_ = pvescreen::rowList(p->layout.get(), "list", kRow, 880, 90, count, [count, bind](LayoutNode& row, int i) {
        if (i >= 1 && i <= count()) bind(row, i);
    });
    // A null tap makes a list that is just read, as for the sweep and the ranks.
    if (p->list_ && tap)
        p->list_->setOnTapFunc([count, tap](ListRow&, int index, float, float) {
            if (index >= 1 && index <= count()) tap(index);
        });
    return p;
}

std::shared_ptr<FleetRaidFormationPanel> FleetRaidFormationPanel::open() {
    auto& r = raid();
    // The slots must exist before the list is built, because the row callback dereferences the
    // formation without a test.
    if (!r.formation) r.InitFleetRaidFormation();
    auto p = buildList(
        pvescreen::text("panel_fleet_raid_fleet"), [] { return FleetRaidSystem::kSlots; },
        [](LayoutNode& row, int i) {
            auto& s = raid();
            const auto& slot = (*s.GetFleetRaidFormation())[static_cast<std::size_t>(i - 1)];
            // The name falls back in steps: the ship's own name if its data is found, else the raw
            // server id, else the text for an empty slot.
            std::string name = slot.idStr.empty() ? pvescreen::text("panel_fleet_raid_empty") : slot.idStr;
            if (auto ship = ShipOptData::instance().getShipDataByServerId(slot.idStr)) name = ship->name();
            pvescreen::label(&row, "txt_name", std::to_string(i) + ". " + name);
            pvescreen::label(&row, "txt_desc", slot.ifInFormation ? pvescreen::text("panel_fleet_raid_in_lineup") : "");
            // One button serves the whole fleet, so it is shown on row 1 and hidden on the rest;
            // the tap handler ignores the other rows to match.
            pvescreen::show(&row, "btn_red", i == 1);
            pvescreen::label(&row, "btn_red/txt_name", pvescreen::text("panel_fleet_raid_auto"));
        },
        [](int i) {
            auto& s = raid();
            if (i != 1) return;
            // The first row's button fills the fleet from the lineup and saves it.
            const auto ids = s.AutoFormation();
            // A fresh array empties the old slots first. With three ids the first three slots are
            // filled and the others stay empty instead of keeping ships from the earlier fleet.
            s.formation = std::array<FleetRaidSystem::Slot, FleetRaidSystem::kSlots>{};  // not emplace(), see FleetRaidSystem
            for (std::size_t k = 0; k < ids.size() && k < FleetRaidSystem::kSlots; ++k) (*s.formation)[k].idStr = ids[k];
            // These calls take no arguments and work from the system's state, so the slots have to
            // be filled before them.
            s.CheckShipInFormation();
            s.SetFleetRaidFormation();
            s.ifAutoFormation = true;
            s.RequestSaveFleet();
        });
    return p;
}

std::shared_ptr<FleetRaidSweepPanel> FleetRaidSweepPanel::open(const google::protobuf::RepeatedPtrField<msg::DropList>& drops) {
    // The count reads the open panel's own drops and is 0 while there is no panel, which lets the
    // list be built before the drops are stored.
    auto p = buildList(
        pvescreen::text("panel_fleet_raid_sweep_title"), [] { return panel() ? static_cast<int>(panel()->drops.size()) : 0; },
        [](LayoutNode& row, int i) {
            pvescreen::label(&row, "txt_name", pvescreen::text("panel_fleet_raid_stage", {ll(i)}));
            pvescreen::label(&row, "txt_desc", pvescreen::dropsText(panel()->drops[static_cast<std::size_t>(i - 1)].droplist()));
            pvescreen::show(&row, "btn_red", false);
        },
        nullptr);
    if (p) {
        // The drops are copied after buildList() because they belong to the panel it returns. The
        // redraw then replaces the empty rows of a new panel or the earlier sweep's rows of an
        // open one.
        p->drops.assign(drops.begin(), drops.end());
        p->redrawRows();
    }
    return p;
}

std::shared_ptr<FleetRaidRankPanel> FleetRaidRankPanel::open() {
    auto count = [] {
        auto& r = raid();
        return r.rankData.has() ? r.rankData->data().list_size() : 0;
    };
    return buildList(
        pvescreen::text("panel_fleet_raid_rank_title"), count,
        [](LayoutNode& row, int i) {
            // The rank data needs no test here: without it the count is 0 and buildList() binds no
            // row. The printed place is the entry's own rank, not the row number.
            const auto& e = raid().rankData->data().list(i - 1);
            pvescreen::label(&row, "txt_name", std::to_string(e.rank()) + ". " + e.name());
            pvescreen::label(&row, "txt_desc", pvescreen::text("panel_fleet_raid_stage", {ll(e.score())}));
            pvescreen::show(&row, "btn_red", false);
        },
        nullptr);
}

// buildList() is defined in this source file, not in the header, so these lines provide the
// template's code for its three screens. A further list screen defined elsewhere needs a line here
// too, or it will not link.
template class FleetRaidListScreen<FleetRaidFormationPanel>;
template class FleetRaidListScreen<FleetRaidSweepPanel>;
template class FleetRaidListScreen<FleetRaidRankPanel>;

}  // namespace kh
