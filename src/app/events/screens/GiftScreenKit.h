#pragma once
// What the gift, minigame and supply screens share: labels, visibility,
// buttons (rebound, as list rows are reused), item cells and icons.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/base/ScreenPaths.h"
#include "app/tables/GiftTables.h"
#include "app/kit/GlobalSystem.h"
#include "app/kit/LayoutLoader.h"
#include "engine/Button.h"
#include "engine/Label.h"
#include "engine/Sprite.h"

namespace kh::giftui {

using screenpath::label;
inline std::string labelText(const LayoutNode* root, const std::string& path) {
    if (!root) return {};
    auto l = std::dynamic_pointer_cast<engine::Label>(root->findPath(path));
    return l ? l->getString() : std::string();
}
inline void color(const LayoutNode* root, const std::string& path, engine::Color3B c) {
    if (!root) return;
    if (auto n = root->findPath(path)) n->setColor(c);
}
using screenpath::show;
using screenpath::shown;
inline std::shared_ptr<engine::Button> button(const LayoutNode* root, const std::string& path) {
    return root ? std::dynamic_pointer_cast<engine::Button>(root->findPath(path)) : nullptr;
}
inline void tap(const LayoutNode* root, const std::string& path, std::function<void()> fn) {
    screenpath::rebind(root, path, std::move(fn));
}
// The see-through button over a cell that takes its taps.
inline void touchArea(const LayoutNode* root, const std::string& path, std::function<void()> fn) {
    tap(root, path, std::move(fn));
}
using screenpath::enable;
using screenpath::icon;
// An item cell (`item_name`, `item_img`, `item_count`/`txt_num`): the count
// badge only above 1 unless `showCount` says otherwise; hidden without an item.
inline void cell(const LayoutNode* root, const std::string& cellPath, const GiftItem* it, bool showCount = true) {
    show(root, cellPath, it != nullptr);
    if (!it) return;
    label(root, cellPath + "/item_name", it->name.empty() ? std::to_string(it->item) : it->name);
    icon(root, cellPath + "/item_img", it->icon);
    label(root, cellPath + "/item_count/txt_num", std::to_string(it->count));
    show(root, cellPath + "/item_count", showCount && it->count > 1);
}
inline void cells(const LayoutNode* root, const std::string& parent, const std::vector<GiftItem>& items, int n) {
    for (int i = 1; i <= n; ++i)
        cell(root, parent + "item_" + std::to_string(i),
             i <= static_cast<int>(items.size()) ? &items[static_cast<std::size_t>(i - 1)] : nullptr);
}
// The display records of drops.
template <class Drops>
std::vector<GiftItem> dropItems(const Drops& drops) {
    std::vector<GiftItem> out;
    auto* tables = library::DataTables::find();
    for (const auto& d : drops) {
        GiftItem it = tables ? tables->displayItem(d.type(), d.id(), d.count()) : GiftItem{};
        it.type = d.type();
        it.item = d.id();
        it.count = d.count();
        out.push_back(it);
    }
    return out;
}

}  // namespace kh::giftui
