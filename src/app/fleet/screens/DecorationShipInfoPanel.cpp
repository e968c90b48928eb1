/*
 * Fills a fixed set of row nodes from the medals passed in, looking each up in the medal cache by
 * id, and returns the panel already drawn. Nothing here listens for changes, so the rows stay as
 * they were at opening.
 */
#include "app/fleet/screens/DecorationShipInfoPanel.h"

#include "app/base/replies/ReplyConventions.h"
#include "app/fleet/screens/DecorationScreenKit.h"

namespace kh {

std::shared_ptr<DecorationShipInfoPanel> DecorationShipInfoPanel::open(const std::vector<msg::SoulData>& medals) {
    auto p = build(kLayout);
    if (!p) return nullptr;
    LayoutNode* root = p->layout.get();
    const auto& data = DecorationDataSystem::instance();
    long long levels = 0;
    p->shown_ = 0;
    for (const auto& m : medals) {
        auto r = data.getDecDataBySid(m.id());
        if (!r || p->shown_ >= kRows) continue;  // a medal the cache does not know, or more than the slots
        LayoutNode* row = root->getNode("row_" + std::to_string(++p->shown_));
        if (row == nullptr) continue;
        screen::label(row, "txt_name", r->name.empty() ? medalui::kindName(r->soulid) : r->name);
        screen::label(row, "item_lvl", medalui::levelText(*r));
        screen::label(row, "item_prop", medalui::propertyText(*r));
        // Only medals that got a row count towards the total; one skipped above adds nothing to
        // txt_total.
        levels += r->lvl;
    }
    // Hides the unused rows: three medals shown leave rows 4 to 8 invisible.
    for (int i = 1; i <= kRows; ++i)
        if (LayoutNode* row = root->getNode("row_" + std::to_string(i))) row->setVisible(i <= p->shown_);
    screen::label(root, "txt_total", reply::text("panel_dec_ship_levels", {levels}));
    return p;
}

void DecorationShipInfoPanel::closePanel() {
    DecorationShipInfoSystem::instance().onClosePanel();
    ReplyScreen::closePanel();
}

}  // namespace kh
