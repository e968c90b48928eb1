#pragma once
// Small helpers of the side-mode and task screens: labels, buttons and
// visibility reached by a node path ("btn/txt_name"), and a scroll list of
// layout rows bound by index.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/kit/LayoutLoader.h"
#include "app/shell/utils/Config_LocaleText.h"
#include "common.pb.h"
#include "app/kit/List.h"
#include "app/base/ScreenPaths.h"
#include "app/base/ScreenRows.h"

namespace kh::pvescreen {

// Paths below a layout and texts (shared with the other features' screens).
using screenpath::icon;
using screenpath::label;
using screenpath::onTap;
using screenpath::show;
using screenpath::shown;
using screenpath::text;
// A count as the long long that text arguments take (no narrowing in a braced list).
constexpr long long ll(long long v) { return v; }

// "name xN, name xN" of drops (type:id where the drop lookup has no name).
std::string dropsText(const google::protobuf::RepeatedPtrField<msg::DropData>& drops);
std::string dropsText(const std::vector<msg::DropData>& drops);

// Scroll lists of layout rows (shared with the other features' screens).
using screen::LayoutRow;
using screen::rowList;

}  // namespace kh::pvescreen

namespace kh::pvescreen {

// Fills a ranking row (guard_oilfield_rank_today_item) with a ranked player
// and the caption and value of what the ranking counts.
void rankRow(const LayoutNode* row, const msg::RankPlayer& player, const std::string& caption, const std::string& value);

}  // namespace kh::pvescreen
