#pragma once
// Scroll lists whose rows are layout tables, bound by index: what the
// screens of every feature use for their item, ranking and reward lists
// (the kit's layout-row lists under the screens' own names).

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/kit/LayoutRowList.h"

namespace kh::screen {

using LayoutRow = kh::LayoutRow;

// A vertical list in the layout's list node `listName`, rows of layout
// `rowLayout` of the given height; count() records, bound by index.
inline std::shared_ptr<List> rowList(const LayoutNode* root, const std::string& listName, const std::string& rowLayout,
                                     float rowWidth, float rowHeight, std::function<int()> count, LayoutRow::Bind bind,
                                     std::optional<int> direction = std::nullopt) {
    return layoutRowList(root, listName, rowLayout, rowWidth, rowHeight, std::move(count), std::move(bind), direction);
}

// The node at `path` in the shown row of record `index` (rows count from 1),
// or nullptr when that row is not shown.
inline engine::Node* rowNode(const std::shared_ptr<List>& list, int index, const std::string& path) {
    if (!list) return nullptr;
    for (const auto& d : list->getDisplayItems()) {
        auto* row = dynamic_cast<LayoutRow*>(d.item.get());
        if (row && row->getIndex() == index) return row->node().findPath(path).get();
    }
    return nullptr;
}

}  // namespace kh::screen
