#pragma once
// What the war screens share: nodes of a layout by path, labels, taps and
// visibility by path, the localised texts, and a blink of a label.

#include <functional>
#include <initializer_list>
#include <string>

#include "app/shell/utils/Config_LocaleText.h"
#include "engine/Node.h"

namespace kh {
class LayoutNode;
}

namespace kh::warui {

engine::Node* find(LayoutNode* root, const std::string& path);
void label(LayoutNode* root, const std::string& path, const std::string& text);
void colour(LayoutNode* root, const std::string& path, engine::Color3B c);
void onTap(LayoutNode* root, const std::string& path, std::function<void()> fn);
void show(LayoutNode* root, const std::string& path, bool visible);
bool shown(LayoutNode* root, const std::string& path);
std::string text(std::string_view key, std::initializer_list<LangArg> args = {});
// Fades the node out in 0.25 s and in again in 0.25 s.
void blink(engine::Node* node);
// Loads a layout of the layout folder; nullptr (and a log line) when missing.
std::shared_ptr<LayoutNode> loadLayout(const std::string& name);
}  // namespace kh::warui

#include "app/mapwars/CampWarRules.h"

namespace kh::warui {

// Pans the map layer by a drag from `from` to `to`, held within the bounds;
// false (and nothing moved) while the drag stays under the threshold.
bool panMap(engine::Node& map, engine::Vec2 from, engine::Vec2 to, const campwar::MapBounds& b);
// Brings `target` to the origin of the map's parent, at once or in half a
// second; false when it is already there.
bool centreMap(engine::Node& map, const engine::Node& target, const campwar::MapBounds& b, bool isNow);

}  // namespace kh::warui
