#pragma once
// Scroll lists whose rows are layout tables, bound by index: what the
// screens of every feature use for their item, ranking and reward lists.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/kit/LayoutLoader.h"
#include "app/kit/List.h"

namespace kh::screen {

// A list row built from a layout table; bind(row, index) fills it for the
// record at index (1-based).
class LayoutRow : public ListRow {
public:
    using Bind = std::function<void(LayoutNode& row, int index)>;
    LayoutRow(std::shared_ptr<LayoutNode> node, Bind bind) : node_(std::move(node)), bind_(std::move(bind)) {}
    engine::Node::Ptr view() override { return node_; }
    void setData(const ListRecord& record, int index) override;
    void update(const ListRecord& record) override { setData(record, index_); }
    int getIndex() const override { return index_; }
    LayoutNode& node() { return *node_; }

private:
    std::shared_ptr<LayoutNode> node_;
    Bind bind_;
    int index_ = 0;
};

// A vertical list in the layout's list node `listName`, rows of layout
// `rowLayout` of the given height; count() records, bound by index.
std::shared_ptr<List> rowList(const LayoutNode* root, const std::string& listName, const std::string& rowLayout,
                              float rowWidth, float rowHeight, std::function<int()> count, LayoutRow::Bind bind,
                              std::optional<int> direction = std::nullopt);

}  // namespace kh::screen
