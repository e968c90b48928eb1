/*
 * Looks up a node by path afresh in each call and applies one change or query to it, so no node is
 * held between calls. A missing root, a missing node or a node of the wrong type turns a change
 * into a no-op and the visibility query into false. Tap listeners add up on a button unless rebind
 * clears them first.
 */
#include "app/base/ScreenPaths.h"

#include "app/kit/GlobalSystem.h"
#include "engine/Button.h"
#include "engine/Label.h"
#include "engine/Sprite.h"

namespace kh::screenpath {

namespace {
engine::Node::Ptr nodeAtPath(const LayoutNode* root, const std::string& path) {
    // A null result passes through the pointer casts below, so callers need one check for root,
    // path and type together.
    return root == nullptr ? nullptr : root->findPath(path);
}
}  // namespace

void label(const LayoutNode* root, const std::string& path, const std::string& value) {
    if (auto l = std::dynamic_pointer_cast<engine::Label>(nodeAtPath(root, path))) l->setString(value);
}

void onTap(const LayoutNode* root, const std::string& path, std::function<void()> fn) {
    auto b = std::dynamic_pointer_cast<engine::Button>(nodeAtPath(root, path));
    if (!b) return;
    b->addEventListener([fn = std::move(fn)](engine::Button&, engine::Button::Event e) {
        // Other button events are ignored. fn is called without an emptiness test, so it must hold
        // a function.
        if (e == engine::Button::Event::Click) fn();
    });
}

void rebind(const LayoutNode* root, const std::string& path, std::function<void()> fn) {
    auto b = std::dynamic_pointer_cast<engine::Button>(nodeAtPath(root, path));
    if (!b) return;
    b->removeAllEventListeners();
    if (fn) onTap(root, path, std::move(fn));
}

void show(const LayoutNode* root, const std::string& path, bool visible) {
    if (auto n = nodeAtPath(root, path)) n->setVisible(visible);
}

bool shown(const LayoutNode* root, const std::string& path) {
    auto n = nodeAtPath(root, path);
    return n && n->isVisible();
}

void enable(const LayoutNode* root, const std::string& path, bool on) {
    if (auto b = std::dynamic_pointer_cast<engine::Button>(nodeAtPath(root, path))) b->setEnabled(on);
}

std::string text(const std::string& key, std::initializer_list<LangArg> args) {
    return Config_LocaleText::instance().lang(key, args);
}

void icon(const LayoutNode* root, const std::string& path, const std::string& icon) {
    auto anchor = root ? root->findPath(path) : nullptr;
    if (!anchor) return;
    // Cleared before the name is tested, so an empty name removes the old icon; any other children
    // of the node go too.
    anchor->removeAllChildren();
    if (icon.empty()) return;
    // Item tables name icons without their extension.
    const std::string frame = icon.find('.') == std::string::npos ? icon + ".png" : icon;
    // The name "gem" is looked up as "gem.png", while "gem.jpg" stays as it is.
    if (auto sprite = engine::Sprite::create(GlobalSystem::translatePicResType(frame, true))) anchor->addChild(sprite);
}

}  // namespace kh::screenpath
