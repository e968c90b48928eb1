#include "app/services/screens/MailScreenKit.h"

#include "app/base/ReplyScreen.h"
#include "app/game/utils/Config_LocaleText.h"
#include "engine/Button.h"
#include "engine/Label.h"
#include "platform/Log.h"

namespace kh::mailscreen {

namespace {
engine::Node::Ptr mailNodeAt(const LayoutNode* root, const std::string& path) {
    return root == nullptr ? nullptr : root->findPath(path);
}
}  // namespace

void label(const LayoutNode* root, const std::string& path, const std::string& value) {
    if (auto l = std::dynamic_pointer_cast<engine::Label>(mailNodeAt(root, path))) l->setString(value);
}

std::string labelText(const LayoutNode* root, const std::string& path) {
    auto l = std::dynamic_pointer_cast<engine::Label>(mailNodeAt(root, path));
    return l ? l->getString() : "<none>";
}

void onTap(const LayoutNode* root, const std::string& path, std::function<void()> fn) {
    auto b = std::dynamic_pointer_cast<engine::Button>(mailNodeAt(root, path));
    if (!b) return;
    b->addEventListener([fn = std::move(fn)](engine::Button&, engine::Button::Event e) {
        if (e == engine::Button::Event::Click) fn();
    });
}

void show(const LayoutNode* root, const std::string& path, bool visible) {
    if (auto n = mailNodeAt(root, path)) n->setVisible(visible);
}

std::string text(const std::string& key, std::initializer_list<LangArg> args) {
    return Config_LocaleText::exists() ? Config_LocaleText::instance().lang(key, args) : key;
}

void MailRow::setData(const ListRecord& record, int index) {
    index_ = index;
    if (const int* i = std::any_cast<int>(&record)) index_ = *i;
    if (bind_) bind_(*node_, index_);
}

std::shared_ptr<List> rows(const LayoutNode* root, const std::string& listName, const std::string& rowLayout,
                           float rowWidth, float rowHeight, std::function<int()> count, MailRow::Bind bind) {
    if (root == nullptr) return nullptr;
    auto container = root->getChild(listName);
    if (!container) return nullptr;
    ListOptions o;
    o.container = container;
    o.direction = List::DIRECTION_V;
    o.donot_play = true;
    o.item_width = rowWidth;
    o.item_height = rowHeight;
    const std::string path = screen::layoutPath() + rowLayout;
    o.create_item_func = [path, bind]() -> ListRowPtr {
        auto node = LayoutLoader::load(path);
        if (!node) return nullptr;
        return std::make_shared<MailRow>(node, bind);
    };
    o.get_data = [count](int first, std::optional<int> last) {
        std::vector<ListRecord> out;
        const int n = count();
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

}  // namespace kh::mailscreen
