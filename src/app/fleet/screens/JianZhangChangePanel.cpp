/*
 * Lists the captains on no fleet position and assigns the picked one to the panel's position. Each
 * draw rebuilds the id list from the shared ship and captain data and gives GearRows one row per
 * id in the same order. A tap turns page and row back into an index of that id list, so ids and
 * rows must stay in step.
 */
#include "app/fleet/screens/JianZhangChangePanel.h"

#include <algorithm>

#include "app/fleet/JianZhangSystem.h"
#include "app/base/replies/ReplyConventions.h"
#include "app/tables/CaptainTables.h"
#include "app/models/ShipOptData.h"
#include "app/fleet/screens/CaptainTexts.h"

namespace kh {

namespace {

// Positions count from 1; 0, a negative one or one past the roster gives nullptr, which draw
// accepts.
const ShipOptData::RosterEntry* slotAt(int position) {
    const auto& list = ShipOptData::instance().getSoliderList();
    return position >= 1 && position <= static_cast<int>(list.size()) ? &list[static_cast<std::size_t>(position - 1)] : nullptr;
}

}  // namespace

std::shared_ptr<JianZhangChangePanel> JianZhangChangePanel::open(int position) {
    close();  // a second open builds afresh: its buttons are wired once
    auto p = build(kLayout);
    if (!p) return nullptr;
    p->pos_ = position;
    // The callbacks sit on the panel's own buttons, so a shared pointer in them could keep the
    // panel alive after it closes.
    std::weak_ptr<JianZhangChangePanel> weak = p;
    p->rows_.wire(p->layout.get(), [weak] {
        if (auto s = weak.lock()) s->draw();
    });
    for (int i = 1; i <= GearRows::kRows; ++i)
        screen::onTap(p->layout->getNode("row_" + std::to_string(i)), "btn_pick", [weak, i] {
            if (auto s = weak.lock()) s->assignRow(i);
        });
    p->draw();
    return p;
}

std::vector<int> JianZhangChangePanel::freeCaptains() {
    std::vector<int> placed, out;
    for (const auto& slot : ShipOptData::instance().getSoliderList()) placed.push_back(slot.soliderdata.captainid);
    for (const auto& e : JianZhangOptData::instance().getDataList())
        if (std::find(placed.begin(), placed.end(), e.serverData.id()) == placed.end()) out.push_back(e.serverData.id());
    return out;
}

void JianZhangChangePanel::assignRow(int row) {
    // On the second page (page 1) row 3 is index 8 + 3 - 1 = 10. The check below drops a tap on a
    // row that has no captain.
    const std::size_t at = static_cast<std::size_t>(rows_.page() * GearRows::kRows + row - 1);
    if (row < 1 || at >= ids_.size()) return;
    JianZhangSystem::instance().DceEquipCaptain(ids_[at], pos_);
}

void JianZhangChangePanel::draw() {
    const auto* slot = slotAt(pos_);
    // A position without a ship, or a ship without base data, goes into the suitability check as
    // type 0.
    const int shipType = slot && slot->shipdata && slot->shipdata->baseData ? slot->shipdata->baseData->shipType : 0;
    screen::label(layout.get(), "txt_pos",
                  reply::text("panel_jianzhang_change_pos", {static_cast<long long>(pos_),
                                                             slot && slot->shipdata ? slot->shipdata->name() : std::string()}));
    ids_ = freeCaptains();
    std::vector<GearRow> rows;
    for (int id : ids_) {
        const auto* e = captaintext::owned(id);
        auto row = CaptainDataLib::getDataBtId(id);
        const bool suits = row && JianZhangSystem::IsCanEquip(shipType, row->goodat);
        rows.push_back({e ? captaintext::name(*e) : std::to_string(id),
                        e ? "Lv." + std::to_string(e->serverData.upgradelevel()) + " " + captaintext::rank(e->serverData.promotelevel()) : "",
                        suits ? reply::text("panel_jianzhang_goodat_yes") : ""});
    }
    // The page number survives a redraw; when the list got shorter, show moves it back to the last
    // page left.
    rows_.show(layout.get(), rows, reply::text("panel_jianzhang_free", {static_cast<long long>(rows.size())}));
}

}  // namespace kh
