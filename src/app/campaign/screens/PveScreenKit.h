#pragma once
// Small helpers of the side-mode and task screens: labels, buttons and
// visibility reached by a node path ("btn/txt_name"), and a scroll list of
// layout rows bound by index.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/kit/LayoutLoader.h"
#include "app/game/utils/Config_LocaleText.h"
#include "common.pb.h"
#include "app/kit/LayoutRowList.h"
#include "app/kit/List.h"

namespace kh::pvescreen {

// The label at `path` below `root` shows `text`; nothing when there is none.
void label(const LayoutNode* root, const std::string& path, const std::string& text);
// A tap on the button at `path` runs fn.
void onTap(const LayoutNode* root, const std::string& path, std::function<void()> fn);
// Shows or hides the node at `path`.
void show(const LayoutNode* root, const std::string& path, bool visible);
bool shown(const LayoutNode* root, const std::string& path);
// The localised text of a key with arguments.
std::string text(const std::string& key, std::initializer_list<LangArg> args = {});
// A count as the long long that text arguments take (no narrowing in a braced list).
constexpr long long ll(long long v) { return v; }

// "name xN, name xN" of drops (type:id where the drop lookup has no name).
std::string dropsText(const google::protobuf::RepeatedPtrField<msg::DropData>& drops);
std::string dropsText(const std::vector<msg::DropData>& drops);

// A list row built from a layout table (the kit's LayoutRow).
using LayoutRow = kh::LayoutRow;

// A vertical list in the layout's list node `listName`, rows of layout
// `rowLayout` of the given height; count() records, bound by index.
std::shared_ptr<List> rowList(const LayoutNode* root, const std::string& listName, const std::string& rowLayout,
                              float rowWidth, float rowHeight, std::function<int()> count, LayoutRow::Bind bind,
                              std::optional<int> direction = std::nullopt);

}  // namespace kh::pvescreen

namespace kh::pvescreen {

// Fills a ranking row (guard_oilfield_rank_today_item) with a ranked player
// and the caption and value of what the ranking counts.
void rankRow(const LayoutNode* row, const msg::RankPlayer& player, const std::string& caption, const std::string& value);

}  // namespace kh::pvescreen
