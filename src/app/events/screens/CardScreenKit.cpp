/*
 * Finds a node by its path below a root and sets its text, its visibility or its click action,
 * doing nothing when the root or a fitting node is absent.
 */
#include "app/events/screens/CardScreenKit.h"

#include "engine/Button.h"
#include "engine/Label.h"

namespace kh::cardscreen {

void label(const LayoutNode* root, const std::string& path, const std::string& text) {
    if (!root) return;
    if (auto l = std::dynamic_pointer_cast<engine::Label>(root->findPath(path))) l->setString(text);
}

void show(const LayoutNode* root, const std::string& path, bool visible) {
    if (!root) return;
    if (auto n = root->findPath(path)) n->setVisible(visible);
}

void tap(const LayoutNode* root, const std::string& path, std::function<void()> fn) {
    if (!root) return;
    auto b = std::dynamic_pointer_cast<engine::Button>(root->findPath(path));
    if (!b) return;
    // Old listeners must go first, or a button wired twice would run both actions on one click.
    b->removeAllEventListeners();
    b->addEventListener([fn = std::move(fn)](engine::Button&, engine::Button::Event e) {
        if (e == engine::Button::Event::Click) fn();
    });
}

}  // namespace kh::cardscreen
