#pragma once
// Lists whose rows are layout tables: a row is built from its layout file
// and bound to the record at its 1-based index by the screen's function.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/kit/LayoutLoader.h"
#include "app/kit/List.h"

namespace kh {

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

// A list (vertical unless told) in the layout's list node `listName`, rows of
// layout `rowLayout` of the given size; count() records, bound by index.
// nullptr, with a log line, when there is no such node or the list cannot be built.
std::shared_ptr<List> layoutRowList(const LayoutNode* root, const std::string& listName, const std::string& rowLayout,
                                    float rowWidth, float rowHeight, std::function<int()> count, LayoutRow::Bind bind,
                                    std::optional<int> direction = std::nullopt);

}  // namespace kh
