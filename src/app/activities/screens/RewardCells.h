#pragma once
// The reward cells of the activity screens' rows (`item_name`, `item_img`,
// `item_count`/`txt_num`): each shows one item of a gift, or hides when the
// gift has no item for it.

#include <string>
#include <vector>

#include "app/base/ScreenPaths.h"
#include "app/tables/GiftTables.h"

namespace kh::rewardcells {

// The cell at `cell` shows `it`'s name, icon and count; hidden without an item.
inline void cell(const LayoutNode* root, const std::string& cell, const GiftItem* it) {
    screenpath::show(root, cell, it != nullptr);
    if (!it) return;
    screenpath::label(root, cell + "/item_name", it->name.empty() ? std::to_string(it->item) : it->name);
    screenpath::icon(root, cell + "/item_img", it->icon);
    screenpath::label(root, cell + "/item_count/txt_num", std::to_string(it->count));
}

// The cells item_1 .. item_n below `parent` ("" or "item/") filled from the items in order.
inline void cells(const LayoutNode* root, const std::string& parent, const std::vector<GiftItem>& items, int n) {
    for (int i = 1; i <= n; ++i)
        cell(root, parent + "item_" + std::to_string(i),
             i <= static_cast<int>(items.size()) ? &items[static_cast<std::size_t>(i - 1)] : nullptr);
}

}  // namespace kh::rewardcells
