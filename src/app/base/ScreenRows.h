#pragma once
// Scroll lists whose rows are layout tables, bound by index: what the
// screens of every feature use for their item, ranking and reward lists
// (the kit's layout-row lists under the screens' own names).

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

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

// A rowList over the records an owner keeps in `rows` (a member vector),
// while the owner lives: bind(row, record, index) shows the record of a row.
template <class Owner, class Rec>
std::shared_ptr<List> rowListOf(const LayoutNode* root, const std::string& listName, const std::string& rowLayout, float rowWidth,
                                float rowHeight, std::weak_ptr<Owner> owner, std::vector<Rec> Owner::*rows,
                                std::function<void(LayoutNode& row, const Rec& record, int index)> bind) {
    return rowList(
        root, listName, rowLayout, rowWidth, rowHeight,
        [owner, rows] {
            auto s = owner.lock();
            return s ? static_cast<int>(((*s).*rows).size()) : 0;
        },
        [owner, rows, bind = std::move(bind)](LayoutNode& row, int i) {
            auto s = owner.lock();
            if (!s || i < 1 || i > static_cast<int>(((*s).*rows).size())) return;
            bind(row, ((*s).*rows)[static_cast<std::size_t>(i - 1)], i);
        });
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
