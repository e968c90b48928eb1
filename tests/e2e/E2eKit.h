#pragma once
// What the end-to-end cases share: a button pressed through the engine's
// touch input, whether anything still waits, the requests the devserver
// received under a name, whether the home port is shown, whether a toast was
// shown, the node at a path of names below a screen or in a list row, and
// whether a label of a text stands below a node.

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include "TouchPress.h"

#include "app/base/SceneSystem.h"
#include "app/shell/core/Alerts.h"
#include "app/shell/core/LoadingFrame.h"
#include "app/home/BaseScene.h"
#include "app/connection/IODefines.h"
#include "app/models/PlayerOptData.h"
#include "app/kit/BasePanel.h"
#include "app/kit/LayoutRowList.h"
#include "app/kit/List.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/Label.h"
#include "engine/TouchDispatcher.h"

namespace kh::test {

// The node at `path` in the list row shown for record `index` (0-based; rows
// count from 1), or nullptr when that row is not shown.
inline engine::Node* listRowNode(List* list, int index, const std::string& path) {
    if (list == nullptr) return nullptr;
    for (const auto& d : list->getDisplayItems())
        if (d.index == index + 1)
            if (auto* row = dynamic_cast<LayoutRow*>(d.item.get())) return row->node().findPath(path).get();
    return nullptr;
}

// Presses a button at its centre the way a finger does (TouchPress.h).
inline bool press(engine::Node* node) { return pressButton(node); }

// A touch at a world point through the engine's touch input, as the player gives it.
inline void tapAt(engine::Vec2 at) {
    auto& touch = engine::Engine::current().touch();
    touch.touchBegan(at);
    touch.touchEnded(at);
}

// A touch on a node's centre (its cascade bounding box) through the engine's
// touch input, whatever the node is; false for no node or a hidden one.
inline bool touchCentre(engine::Node* node) {
    if (node == nullptr || !node->isVisible()) return false;
    const engine::Rect r = node->getCascadeBoundingBox();
    tapAt({r.getMidX(), r.getMidY()});
    return true;
}

// The commander's level in the account's state on the devserver (so every
// record it pushes later keeps it) and in the client's model.
inline void playerAtLevel(httplib::Client& control, int level) {
    const std::string path = "/control/state?uid=" + IODefines::instance().uid;
    auto got = control.Get(path.c_str());
    ASSERT_TRUE(got && got->status == 200);
    auto state = nlohmann::json::parse(got->body);
    state["player"]["level"] = level;
    control.Post(path.c_str(), state.dump(), "application/json");
    PlayerOptData::instance().setLevel(level);
}

// A point of a home-port building's picture that the building takes, scanned over the picture.
inline std::optional<engine::Vec2> pressPointOf(int id) {
    auto* scene = BaseScene::current();
    if (scene == nullptr || !scene->buildingList.contains(id)) return std::nullopt;
    const auto& b = *scene->buildingList.at(id);
    const auto [A, B] = scene->pictureOffsets();
    const engine::Size size = b.img->getContentSize();
    for (int gy = 1; gy < 10; ++gy)
        for (int gx = 1; gx < 10; ++gx) {
            const engine::Vec2 local{size.width * gx / 10 - size.width / 2, size.height * gy / 10 - size.height / 2};
            const engine::Vec2 at = b.dio->convertToWorldSpace(local);
            if (BaseBuildingDIO::takesPress(id, at, A, B) && b.img->getBoundingBox().containsPoint(b.dio->convertToNodeSpace(at)))
                return at;
        }
    return std::nullopt;
}

// Nothing waits any more: no loading frame is up and no touch lock is held.
inline ::testing::AssertionResult settled() {
    if (LoadingFrame::exists() && LoadingFrame::instance().shown() != LoadingFrame::Kind::None)
        return ::testing::AssertionFailure() << "the loading frame is up";
    if (SceneSystem::exists() && !SceneSystem::instance().lockOwners().empty()) {
        std::string owners;
        for (const auto& o : SceneSystem::instance().lockOwners()) owners += " " + o;
        return ::testing::AssertionFailure() << "touches are locked by" << owners;
    }
    return ::testing::AssertionSuccess();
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

// The node at `path` of the list row below `root` whose name label shows
// `name`, or nullptr.
inline engine::Node* namedRowNode(engine::Node& root, const std::string& name, const std::string& path) {
    if (auto* row = dynamic_cast<LayoutNode*>(&root)) {
        auto label = row->getChildAs<engine::Label>("txt_name");
        if (label && label->getString() == name) return row->findPath(path).get();
    }
    for (const auto& c : root.getChildren())
        if (auto* n = c ? namedRowNode(*c, name, path) : nullptr) return n;
    return nullptr;
}

}  // namespace kh::test
