#pragma once
// Small helpers that the scenes and screens share: resource folders of
// Config (with their defaults when Config is not loaded), localised texts,
// images by name, labels with a drop shadow, and one-line touch handlers.

#include <functional>
#include <initializer_list>
#include <vector>
#include <memory>
#include <string>

#include "app/shell/utils/Config_LocaleText.h"
#include "platform/ModuleSet.h"
#include "engine/Label.h"
#include "engine/Node.h"
#include "engine/Sprite.h"

namespace kh {

class LayoutNode;
class SocketSender;

}  // namespace kh

namespace kh::scenekit {

// A request through SocketSender; nothing before the game connection first
// opens (it adds SocketSender), queued by the transport while it is down.
void send(const std::function<void(SocketSender&)>& fn);
// A toast (GlobalSystem.Wind_Words; Alerts' history where no GlobalSystem runs).
void toast(const std::string& text);
// The level toast of gated controls ("ui_main_function_scientific" with the level).
void levelToast(int level);
// The modal loading frame with a mark (LoadingFrame_SetCallback_falg, then Show).
void loadingFrame(int mark);
// The same without its picture (LoadingFrame_NoImg_Show).
void loadingFrameNoImage(int mark);

// Folders of Config.
std::string uiPath();
std::string uiCommonPath();
std::string resFormat();
std::string basePath();
std::string loginPath();
std::string localePath();
std::string headPath();
std::string worldPath();
std::string iconPath();
std::string uiFont();

// The localised text of a key ("#0#" ... filled from args); the key itself
// when the tables are not loaded.
std::string text(std::string_view key, std::initializer_list<LangArg> args = {});

// An image from the loaded atlases (the placeholder when it is missing).
std::shared_ptr<engine::Sprite> image(const std::string& path);

// A label in the UI font; with shadowDrop > 0 a black copy drawn that far
// below it (as a child drawn before it).
std::shared_ptr<engine::Label> label(const std::string& text, float size, engine::Color3B color,
                                     engine::Size box = {}, engine::TextHAlign h = engine::TextHAlign::Center,
                                     float shadowDrop = 0);
// Puts a label with value in the layout node named anchor of parent, in place
// of what it held, starting at the anchor (or, with endsAtAnchor, ending
// there), made smaller while it is wider than maxWidth (when given); an
// empty value leaves it empty.
void anchorText(LayoutNode* parent, const std::string& anchor, const std::string& value, float size = 18.0f,
                engine::Color3B color = {255, 255, 255}, bool endsAtAnchor = false, float maxWidth = 0);
// Sets a label's text and its shadow's.
void setLabelText(engine::Label& label, const std::string& text);
// The same on a layout node that may be missing or not a label (then nothing).
void setText(engine::Node* node, const std::string& text);
// A click handler on a layout button, replacing its earlier handlers;
// nothing when the node is missing or not a button.
void onClick(engine::Node* button, std::function<void()> fn);

// A touch handler on node that claims touches beginning on it; onEnded gets
// the end point (world space). A node of no size is a control over what it
// shows: it takes the touches over the box of its shown descendants as they
// stand at each touch, never over the whole screen (engine/HitArea.h; a
// development build stops at such a control). A full-screen tap-catcher is
// given a size first.
void onTap(engine::Node& node, std::function<void(engine::Vec2 end, engine::Vec2 start)> onEnded,
           std::function<bool(engine::Vec2)> onBegan = nullptr);
// A listener that claims every touch beginning on node, so nothing below sees
// it. A node of no size blocks over the box of its shown descendants at each
// touch, the whole screen included (a modal root).
void swallowTouches(engine::Node& node);
// The touches of a map layer: every touch wherever it begins (no hit test),
// its first point handed to began, moved and ended.
void onMapTouches(engine::Node& node, std::function<void(engine::Vec2)> began, std::function<void(engine::Vec2)> moved,
                  std::function<void(engine::Vec2)> ended);

// The player's level (0 without the player model).
int playerLevel();

// The badge over a hub card's picture (`imageContainer`, under tag 998):
// the old one removed, then, with a text, one line of it in that colour.
void cardBadge(LayoutNode& card, const std::string& text, engine::Color3B color);

// The days until the server has run `day` whole days (0 or less: it has),
// counting from the server's opening, or from 0 while that is unknown.
long long serverDaysLeft(long long day);

}  // namespace kh::scenekit
