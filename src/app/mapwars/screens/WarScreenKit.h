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
// The player block of the port-war screens (under topLeft): the camp
// emblem of `camp`, the fixed titles, the head picture (a tap runs
// `headTap`, none: no action) and the level.
void buildPlayerBlock(LayoutNode* root, int camp, void (*headTap)());
// The chat button under bottomLeft: its label `key`, a press runs `chat`.
void buildChatButton(LayoutNode* root, const char* key, void (*chat)());
// The auto-battle banner ("middle"): shown with auto battle `on`, its button
// asks first (`confirmKey`) and then runs `cancel`.
void buildAutoBanner(LayoutNode* root, bool on, const char* confirmKey, void (*cancel)());
// The banner's dots, one more each second, none after four.
void advanceAutoDots(LayoutNode* root, int& dots);
// Its refresh each second: morale over its limit, coloured green from
// `green`, yellow from `yellow`, red below; merit, power, military rank; the
// role name when `name`.
void refreshPlayerBlock(LayoutNode* root, int morale, int moraleLmt, int score, int green, int yellow, bool name);
// A repair button under `path`: the price of the next repair in "txt_name"
// by the gem "zuan", or while charges are left "txt_desc" with the charges
// left over `timesMax` in their place.
void refreshRepair(LayoutNode* root, const std::string& path, int useTimes, int times, int cost, int costPlus, int timesMax);
// The cooldown block "topRight/cd": "txt_cdTime" with the seconds left,
// blinking below 10; hidden at 0 or below.
void showCooldown(LayoutNode* root, int seconds);
// The war-end block "topRight/leftTimePanel": minutes and seconds of
// `hms` (HH:MM:SS), red and blinking when `isFlash`, else white.
void showEndTime(LayoutNode* root, const std::string& hms, bool isFlash);
// The look of an arrow toggle under `path`: expanded ("img" hidden, "img_2"
// shown) or collapsed.
void toggleLook(LayoutNode* root, const std::string& path, bool open);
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
