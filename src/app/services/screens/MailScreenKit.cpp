/*
 * Each helper looks up a node by path and casts it to the widget it needs. A missing node or one
 * of another type is skipped silently, so screens can share code across layouts that lack some
 * nodes.
 */
#include "app/services/screens/MailScreenKit.h"

#include "app/shell/utils/Config_LocaleText.h"
#include "engine/Button.h"
#include "engine/Label.h"

namespace kh::mailscreen {

namespace {
// The null root is handled here, so the helpers above it need no check of their own.
engine::Node::Ptr mailNodeAt(const LayoutNode* root, const std::string& path) {
    return root == nullptr ? nullptr : root->findPath(path);
}
}  // namespace

void label(const LayoutNode* root, const std::string& path, const std::string& value) {
    if (auto l = std::dynamic_pointer_cast<engine::Label>(mailNodeAt(root, path))) l->setString(value);
}

std::string labelText(const LayoutNode* root, const std::string& path) {
    auto l = std::dynamic_pointer_cast<engine::Label>(mailNodeAt(root, path));
    // The marker tells a missing label from one whose text is empty.
    return l ? l->getString() : "<none>";
}

void onTap(const LayoutNode* root, const std::string& path, std::function<void()> fn) {
    auto b = std::dynamic_pointer_cast<engine::Button>(mailNodeAt(root, path));
    if (!b) return;
    b->addEventListener([fn = std::move(fn)](engine::Button&, engine::Button::Event e) {
        // Other button events are dropped, so fn runs once per click.
        if (e == engine::Button::Event::Click) fn();
    });
}

void show(const LayoutNode* root, const std::string& path, bool visible) {
    if (auto n = mailNodeAt(root, path)) n->setVisible(visible);
}

std::string text(const std::string& key, std::initializer_list<LangArg> args) {
    return Config_LocaleText::instance().lang(key, args);
}

}  // namespace kh::mailscreen
