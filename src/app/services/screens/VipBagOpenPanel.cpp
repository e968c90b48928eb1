/*
 * Turns a drop list into display rows and shows them in a scrolling list. The first open also
 * writes the fixed labels and wires the button and the list; a later open while the panel is shown
 * only swaps the rows and resets the list. The list's callbacks read the rows through the panel
 * each time, so they need no rewiring.
 */
#include "app/services/screens/VipBagOpenPanel.h"

#include "app/tables/ItemDataLib.h"

namespace kh {

namespace {
constexpr float kVipRowWidth = 560, kVipRowHeight = 140;
constexpr int kVipDropItem = 1;
}  // namespace

std::shared_ptr<VipBagOpenPanel> VipBagOpenPanel::new_(const msg::DropList& drops, int randomIndex) {
    if (drops.droplist_size() == 0) return nullptr;
    // Read before build(), because afterwards a panel exists in both cases.
    const bool fresh = !isOpen();
    auto p = build(kLayout, PANELTYPE_LVL_3);
    if (!p) return nullptr;
    p->randomIndex = randomIndex;
    p->rows.clear();
    for (const auto& d : drops.droplist()) {
        const auto shown = bagui::shown(d.type(), d.id());
        Row r{d.count(), shown.name, {}, shown.icon};
        // Only drops of this type take a description from the item table; for other types, or an
        // id the table lacks, it stays empty.
        if (d.type() == kVipDropItem)
            if (auto item = ItemDataLib::getItemById(d.id())) r.desc = item->desc;
        p->rows.push_back(r);
    }
    auto* root = p->layout.get();
    if (fresh) {
        bagui::label(root, "txt_name", bagui::text("panel_bag_chest_title"));
        bagui::label(root, "btn_buy/txt_name", bagui::text("panel_bag_chest_ok"));
        bagui::show(root, "btn_rebuy", false);
        bagui::onTap(root, "btn_buy/btn_red", [] { close(); });
        std::weak_ptr<VipBagOpenPanel> weak = p;
        auto count = [weak] {
            auto self = weak.lock();
            return self ? static_cast<int>(self->rows.size()) : 0;
        };
        p->list_ = screen::rowList(root, "huadong", kRow, kVipRowWidth, kVipRowHeight, count, [weak](LayoutNode& row, int i) {
            auto self = weak.lock();
            // List positions count from 1: position 1 shows rows[0].
            if (!self || i < 1 || i > static_cast<int>(self->rows.size())) return;
            const auto& r = self->rows[static_cast<std::size_t>(i - 1)];
            bagui::label(&row, "txt_name", r.name);
            bagui::label(&row, "txt_count_comment", bagui::text("panel_bag_chest_count"));
            bagui::label(&row, "txt_count", std::to_string(r.count));
            bagui::label(&row, "txt_comment", r.desc);
            bagui::icon(&row, "item_img/item_img", r.icon);
        });
    }
    if (p->list_) p->list_->reset();
    return p;
}

}  // namespace kh
