#pragma once
// What the bag and shop screens share: the paths and texts of every
// feature's screens, the display of a drop or an item (name and icon), and
// the screen base that redraws on the events it follows while it is open.

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/base/EventScreen.h"
#include "app/base/ScreenPaths.h"
#include "app/base/ScreenRows.h"
#include "app/shell/utils/Config_LocaleText.h"
#include "common.pb.h"

namespace kh::bagui {

using screenpath::label;
using screenpath::onTap;
using screenpath::show;
using screenpath::text;
constexpr long long ll(long long v) { return v; }

// What a drop shows: its name (the lookup's, a resource's, or "type:id") and icon.
struct Shown {
    std::string name, icon;
};
Shown shown(int type, int id);
// Puts the icon into the anchor at `path`, in place of what it held.
void icon(const LayoutNode* root, const std::string& path, const std::string& icon);

}  // namespace kh::bagui

namespace kh {

// A bag or shop screen: refresh() redraws the open screen, and it redraws on
// the item events while it is open.
template <class Self>
using BagShopScreen = EventScreen<Self>;

}  // namespace kh
