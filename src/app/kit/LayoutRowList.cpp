/*
 * Builds a List whose records are only row numbers: the data function hands out 1-based indexes,
 * List passes them to setData(), and the bind function fills the row's nodes for that number. Rows
 * themselves are loaded from a layout file on demand.
 */
#include "app/kit/LayoutRowList.h"

#include "app/shell/core/Config.h"
#include "platform/Log.h"

namespace kh {

void LayoutRow::setData(const ListRecord& record, int index) {
    index_ = index;
    // An int record wins over the index argument; update() passes the row's old index, so a
    // changed number can reach the row only through the record.
    if (const int* i = std::any_cast<int>(&record)) index_ = *i;
    if (bind_) bind_(*node_, index_);
}

std::shared_ptr<List> layoutRowList(const LayoutNode* root, const std::string& listName, const std::string& rowLayout,
                                    float rowWidth, float rowHeight, std::function<int()> count, LayoutRow::Bind bind,
                                    std::optional<int> direction) {
    if (root == nullptr) return nullptr;
    auto container = root->getChild(listName);
    if (!container) return nullptr;
    ListOptions o;
    o.container = container;
    o.direction = direction.value_or(List::DIRECTION_V);
    o.donot_play = true;
    o.item_width = rowWidth;
    o.item_height = rowHeight;
    const std::string path = Config::instance().LAYOUT_PATH + rowLayout;
    o.create_item_func = [path, bind, rowWidth, rowHeight]() -> ListRowPtr {
        auto node = LayoutLoader::loadRow(path, {rowWidth, rowHeight});
        if (!node) return nullptr;
        return std::make_shared<LayoutRow>(node, bind);
    };
    o.get_data = [count](int first, std::optional<int> last) {
        std::vector<ListRecord> out;
        const int n = count();
        // The range is cut to 1..count(): with 3 records, asking for 2 to 6 gives 2 and 3.
        for (int i = first; i <= last.value_or(first) && i <= n; ++i)
            if (i >= 1) out.push_back(i);
        return out;
    };
    o.get_data_count = count;
    std::string error;
    auto list = List::create(std::move(o), &error);
    if (!list) platform::logError(rowLayout + ": the list cannot be built: " + error);
    return list;
}

}  // namespace kh
