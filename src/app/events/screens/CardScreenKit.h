#pragma once
// What the card-flip, storm and anniversary-review screens share: a label's
// text, a node's visibility and a button's one tap, each by its path below
// the screen's root (nothing when the path names no such node).

#include <functional>
#include <string>

#include "app/base/ScreenPaths.h"
#include "app/kit/LayoutLoader.h"

namespace kh::cardscreen {

using screenpath::label;
using screenpath::show;
// Replaces the button's listeners (rows are redrawn, so a previous tap goes).
inline void tap(const LayoutNode* root, const std::string& path, std::function<void()> fn) {
    screenpath::rebind(root, path, std::move(fn));
}

}  // namespace kh::cardscreen
