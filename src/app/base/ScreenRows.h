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

}  // namespace kh::screen
