#pragma once
// What the end-to-end cases share: a button pressed through its own touch
// handling, and the requests the devserver received under a name.

#include <string>
#include <vector>

#include <httplib.h>
#include <nlohmann/json.hpp>

#include "engine/Button.h"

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

}  // namespace kh::test
