#pragma once
// Small helpers of the mail, award-centre and adviser screens: labels,
// buttons and visibility by path below a layout, and lists whose rows are
// layout tables bound by their 1-based index.

#include <functional>
#include <memory>
#include <string>

#include "app/kit/LayoutLoader.h"
#include "app/game/utils/Config_LocaleText.h"
#include "app/kit/List.h"

namespace kh::mailscreen {

void label(const LayoutNode* root, const std::string& path, const std::string& text);
std::string labelText(const LayoutNode* root, const std::string& path);
void onTap(const LayoutNode* root, const std::string& path, std::function<void()> fn);
void show(const LayoutNode* root, const std::string& path, bool visible);
std::string text(const std::string& key, std::initializer_list<LangArg> args = {});

class MailRow : public ListRow {
public:
    using Bind = std::function<void(LayoutNode& row, int index)>;
    MailRow(std::shared_ptr<LayoutNode> node, Bind bind) : node_(std::move(node)), bind_(std::move(bind)) {}
    engine::Node::Ptr view() override { return node_; }
    void setData(const ListRecord& record, int index) override;
    void update(const ListRecord& record) override { setData(record, index_); }
    int getIndex() const override { return index_; }

private:
    std::shared_ptr<LayoutNode> node_;
    Bind bind_;
    int index_ = 0;
};

// A vertical list in the list node `listName` of rows of `rowLayout`.
std::shared_ptr<List> rows(const LayoutNode* root, const std::string& listName, const std::string& rowLayout,
                           float rowWidth, float rowHeight, std::function<int()> count, MailRow::Bind bind);

}  // namespace kh::mailscreen
