/*
 * Shows each fleet position's ship and captain a page at a time and sends a tapped row on to the
 * captain choice. Opening wires the pager and buttons, then draws; later page changes and fleet
 * lists only redraw. Each draw stores the number of positions, which the tap handler needs to tell
 * a filled row from a blank one.
 */
#include "app/fleet/screens/AllCaptainPanel.h"

#include "app/base/replies/ReplyConventions.h"
#include "app/models/ShipOptData.h"
#include "app/fleet/screens/CaptainTexts.h"
#include "app/fleet/screens/JianZhangChangePanel.h"

namespace kh {

std::shared_ptr<AllCaptainPanel> AllCaptainPanel::open() {
    close();  // a second open builds afresh: its buttons are wired once
    auto p = build(kLayout);
    if (!p) return nullptr;
    std::weak_ptr<AllCaptainPanel> weak = p;
    p->rows_.wire(p->layout.get(), [weak] {
        if (auto s = weak.lock()) s->draw();
    });
    for (int i = 1; i <= GearRows::kRows; ++i)
        screen::onTap(p->layout->getNode("row_" + std::to_string(i)), "btn_pick", [weak, i] {
            auto s = weak.lock();
            if (const int pos = s ? s->positionOfRow(i) : 0) JianZhangChangePanel::open(pos);
        });
    p->draw();
    return p;
}

// With 10 positions, row 2 of the second page (page() is 1) gives 1 * 8 + 2 = 10; row 3 gives 11,
// past the end, so 0, and the tap opens nothing.
int AllCaptainPanel::positionOfRow(int row) const {
    const int pos = rows_.page() * GearRows::kRows + row;
    return row >= 1 && row <= GearRows::kRows && pos <= positions_ ? pos : 0;
}

void AllCaptainPanel::draw() {
    std::vector<GearRow> rows;
    for (const auto& slot : ShipOptData::instance().getSoliderList()) {
        GearRow r;
        r.name = slot.shipdata ? slot.shipdata->name() : reply::text("panel_jianzhang_pos_empty");
        const auto* c = captaintext::owned(slot.soliderdata.captainid);
        r.level = c ? captaintext::name(*c) : reply::text("panel_jianzhang_no_captain");
        r.state = c ? "Lv." + std::to_string(c->serverData.upgradelevel()) : "";
        rows.push_back(std::move(r));
    }
    positions_ = static_cast<int>(rows.size());
    rows_.show(layout.get(), rows, reply::text("panel_jianzhang_positions", {static_cast<long long>(rows.size())}));
}

void AllCaptainPanel::addItemToJianzhangPeizhiList() {
    ifOpen([](AllCaptainPanel& p) { p.draw(); });
}

}  // namespace kh
