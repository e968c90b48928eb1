#pragma once
// Small helpers that the scenes and screens share: resource folders of
// Config (with their defaults when Config is not loaded), localised texts,
// images by name, labels with a drop shadow, and one-line touch handlers.

#include <functional>
#include <initializer_list>
#include <map>
#include <vector>
#include <memory>
#include <string>

#include "app/game/utils/Config_LocaleText.h"
#include "platform/ModuleSet.h"
#include "platform/Port.h"
#include "engine/Label.h"
#include "engine/Node.h"
#include "engine/Sprite.h"

namespace kh {

class SocketSender;

// The operations of modules built later that the scenes, screens and the
// main tick call (feature controllers, panels, SDK adapters), by the name
// "Module.operation". An unbound name does nothing and answers the caller's
// fallback: the least behaviour of its owner until the owner binds it. Every
// call, bound or not, and every request the scenes send is noted in PortCalls
// when a test adds it (tests read the order there).
class ScenePorts : public Module<ScenePorts> {
public:
    using Args = std::vector<long long>;
    using Fn = std::function<long long(const Args&)>;

    void bind(const std::string& name, Fn fn) { hooks_[name] = std::move(fn); }
    void unbind(const std::string& name) { hooks_.erase(name); }
    bool bound(std::string_view name) const { return hooks_.find(name) != hooks_.end(); }
    long long call(std::string_view name, const Args& args = {}, long long fallback = 0);
    void note(std::string entry) {
        if (PortCalls::exists()) PortCalls::instance().note(std::move(entry));
    }

private:
    std::map<std::string, Fn, std::less<>> hooks_;
};

}  // namespace kh

namespace kh::scenekit {

// A call into a later module (ScenePorts); without the module set it does
// nothing and answers the fallback.
long long port(std::string_view name, const ScenePorts::Args& args = {}, long long fallback = 0);
inline bool portFlag(std::string_view name, bool fallback = false) { return port(name, {}, fallback) != 0; }
// Argument i of a port call, or the fallback when the caller gave fewer.
inline long long arg(const ScenePorts::Args& a, std::size_t i, long long fallback = 0) { return i < a.size() ? a[i] : fallback; }
inline int iarg(const ScenePorts::Args& a, std::size_t i, long long fallback = 0) { return static_cast<int>(arg(a, i, fallback)); }
// A request through SocketSender, noted as "SocketSender.<name>"; nothing is
// sent while there is no connection.
void send(std::string_view name, const std::function<void(SocketSender&)>& fn);
// A toast (GlobalSystem.Wind_Words), noted as "toast:<text>".
void toast(const std::string& text);
// The level toast of gated controls ("ui_main_function_scientific" with the level).
void levelToast(int level);
// The modal loading frame with a mark (LoadingFrame_SetCallback_falg, then Show).
void loadingFrame(int mark);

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
// Sets a label's text and its shadow's.
void setLabelText(engine::Label& label, const std::string& text);
// The same on a layout node that may be missing or not a label (then nothing).
void setText(engine::Node* node, const std::string& text);
// A click handler on a layout button, replacing its earlier handlers;
// nothing when the node is missing or not a button.
void onClick(engine::Node* button, std::function<void()> fn);

// A touch handler on node that claims touches beginning on it; onEnded gets
// the end point (world space).
void onTap(engine::Node& node, std::function<void(engine::Vec2 end, engine::Vec2 start)> onEnded,
           std::function<bool(engine::Vec2)> onBegan = nullptr);
// A listener that claims every touch beginning on node, so nothing below sees it.
void swallowTouches(engine::Node& node);

// The player's level (0 without the player model).
int playerLevel();

}  // namespace kh::scenekit
