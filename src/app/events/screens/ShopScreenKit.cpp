/*
 * Formats a double as short text, and fills one reward cell or hides it when there is no item.
 */
#include "app/events/screens/ShopScreenKit.h"

#include <cmath>
#include <cstdio>

#include "engine/Button.h"
#include "engine/Label.h"

namespace kh::shopui {

std::string number(double v) {
    if (std::isnan(v) || std::isinf(v)) return "0";
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.4f", v);
    std::string s = buf;
    while (!s.empty() && s.back() == '0') s.pop_back();
    // The point goes only after the zeros: 90 passes through "90.0000" and "90." to "90", while
    // 85.5 stops at "85.5".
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
