#include "app/events/screens/ShopScreenKit.h"

#include <cmath>
#include <cstdio>

#include "engine/Button.h"
#include "engine/Label.h"

namespace kh::shopui {

void setText(const LayoutNode* root, const std::string& path, const std::string& text) {
    if (!root) return;
    if (auto l = std::dynamic_pointer_cast<engine::Label>(root->findPath(path))) l->setString(text);
}

void show(const LayoutNode* root, const std::string& path, bool visible) {
    if (!root) return;
    if (auto n = root->findPath(path)) n->setVisible(visible);
}

bool shown(const LayoutNode* root, const std::string& path) {
    if (!root) return false;
    auto n = root->findPath(path);
    return n && n->isVisible();
}

void onTap(const LayoutNode* root, const std::string& path, std::function<void()> fn) {
    if (!root) return;
    auto b = std::dynamic_pointer_cast<engine::Button>(root->findPath(path));
    if (!b) return;
    b->removeAllEventListeners();
    b->addEventListener([fn = std::move(fn)](engine::Button&, engine::Button::Event e) {
        if (e == engine::Button::Event::Click) fn();
    });
}

void enable(const LayoutNode* root, const std::string& path, bool enabled) {
    if (!root) return;
    if (auto b = std::dynamic_pointer_cast<engine::Button>(root->findPath(path))) b->setEnabled(enabled);
}

std::string number(double v) {
    if (std::isnan(v) || std::isinf(v)) return "0";
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.4f", v);
    std::string s = buf;
    while (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    if (s == "-0") s = "0";
    return s;
}

void cell(const LayoutNode* root, const std::string& path, const CellItem* item) {
    show(root, path, item != nullptr);
    if (!item) return;
    setText(root, path + "/item_name", item->name);
    setText(root, path + "/item_count/txt_num", std::to_string(item->count));
    show(root, path + "/item_count", item->count > 1);
}

}  // namespace kh::shopui
