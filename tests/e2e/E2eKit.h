#pragma once
// What the end-to-end cases share: a button pressed through its own touch
// handling, the requests the devserver received under a name, whether the
// home port is shown, whether a toast was shown, the node at a path of names
// below a screen and whether a label of a text stands below a node.

#include <string>
#include <vector>

#include <httplib.h>
#include <nlohmann/json.hpp>

#include "app/base/SceneSystem.h"
#include "app/game/core/Alerts.h"
#include "app/kit/BasePanel.h"
#include "engine/Button.h"
#include "engine/Label.h"

namespace kh::test {

// Presses a button at its centre; false when the node is no button or the touch is refused.
inline bool press(engine::Node* node) {
    auto* b = dynamic_cast<engine::Button*>(node);
    if (!b) return false;
    const engine::Vec2 p = b->convertToWorldSpace({b->getContentSize().width / 2, b->getContentSize().height / 2});
    if (!b->onTouchBegan(p)) return false;
    b->onTouchEnded(p);
    return true;
}

// The text forms of the requests the server received under a name, in order.
inline std::vector<std::string> received(httplib::Client& control, const std::string& name) {
    std::vector<std::string> out;
    auto r = control.Get("/control/received");
    const auto all = r ? nlohmann::json::parse(r->body, nullptr, false) : nlohmann::json::array();
    if (!all.is_array()) return out;
    for (const auto& m : all)
        if (m.value("name", "") == name) out.push_back(m.value("text", ""));
    return out;
}

// The home port is the scene shown (after the login burst).
inline bool atHomePort() {
    if (!SceneSystem::exists()) return false;
    auto& s = SceneSystem::instance();
    return s.currentScene && s.currentScene->className() == "BaseScene";
}

// The scene shown is `scene` (and its screen `ui`, when one is named).
inline bool sceneIs(const std::string& scene, const std::string& ui = "") {
    if (!SceneSystem::exists()) return false;
    auto& s = SceneSystem::instance();
    if (!s.currentScene || s.currentScene->className() != scene) return false;
    return ui.empty() || (s.currentUI && s.currentUI->className() == ui);
}

// A toast of this text was shown (of the latest the queue keeps).
inline bool toasted(const std::string& text) {
    for (const auto& t : Alerts::instance().toasts())
        if (t == text) return true;
    return false;
}

// A label showing `text` anywhere below the node.
inline bool shows(const engine::Node& node, const std::string& text) {
    if (auto* l = dynamic_cast<const engine::Label*>(&node); l && l->getString() == text) return true;
    for (const auto& c : node.getChildren())
        if (c && shows(*c, text)) return true;
    return false;
}

// The node at a "/"-separated path of names below a screen (rows added by code included).
inline engine::Node* at(const BasePanel& p, const std::string& path) {
    engine::Node* n = p.layout.get();
    std::size_t start = 0;
    while (n != nullptr) {
        const auto slash = path.find('/', start);
        n = n->getChildByName(path.substr(start, slash == std::string::npos ? std::string::npos : slash - start));
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return n;
}

}  // namespace kh::test
