#pragma once
// Small helpers the event shop screens share: a label, a visibility, a tap
// on a node path below a layout root, and numbers in their shortest form.

#include <functional>
#include <memory>
#include <string>

#include "app/base/ScreenPaths.h"
#include "app/kit/LayoutLoader.h"

namespace kh::shopui {

// The label at `path` shows `text`; nothing when there is no such label.
inline void setText(const LayoutNode* root, const std::string& path, const std::string& text) {
    screenpath::label(root, path, text);
}
using screenpath::enable;
using screenpath::show;
using screenpath::shown;
// The button at `path` runs fn on a click; earlier listeners go (rows are reused).
inline void onTap(const LayoutNode* root, const std::string& path, std::function<void()> fn) {
    screenpath::rebind(root, path, std::move(fn));
}
// 90, 85.5: no trailing zeros.
std::string number(double v);
// A reward cell (item_name, item_count/txt_num) from a display item; hidden without one.
struct CellItem {
    std::string name;
    long long count = 0;
};
void cell(const LayoutNode* root, const std::string& path, const CellItem* item);

}  // namespace kh::shopui
