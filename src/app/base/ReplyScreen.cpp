/*
 * Finds labels and buttons by name in a layout for the reply-driven screens, and passes texts,
 * toasts and the layout folder on from the shared services. A missing parent, a missing name or a
 * node of another type is passed over silently.
 */
#include "app/base/ReplyScreen.h"

#include "app/shell/core/Config.h"
#include "app/base/replies/ReplyConventions.h"
#include "app/shell/utils/Config_LocaleText.h"
#include "engine/Button.h"
#include "engine/Label.h"

namespace kh::screen {

void label(LayoutNode* parent, const std::string& name, const std::string& value) {
    if (parent == nullptr) return;
    if (auto l = std::dynamic_pointer_cast<engine::Label>(parent->findPath(name))) l->setString(value);
}

void onTap(LayoutNode* parent, const std::string& name, std::function<void()> fn) {
    if (parent == nullptr) return;
    auto b = std::dynamic_pointer_cast<engine::Button>(parent->findPath(name));
    if (!b) return;
    // Earlier listeners are not removed here, so a screen should wire a button once, when it is
    // built.
    b->addEventListener([fn = std::move(fn)](engine::Button&, engine::Button::Event e) {
        if (e == engine::Button::Event::Click) fn();
    });
}

void toastCode(const std::string& prefix, int code) { reply::toastCode(prefix, code); }

std::string layoutPath() { return Config::instance().LAYOUT_PATH; }

std::string text(const std::string& key) {
    return Config_LocaleText::instance().lang(key);
}

}  // namespace kh::screen
