#pragma once
// What the end-to-end cases share: a button pressed through the engine's
// touch input (at once, or once a finger's touch would reach it), whether
// anything still waits, the requests the devserver
// received under a name, whether the home port is shown, whether a toast was
// shown, the node at a path of names below a screen or in a list row, and
// whether a label of a text stands below a node.

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include "../app/campaign/integration/HubCardInView.h"
#include "../app/client/AppWorld.h"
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
#include "engine/ClippingNode.h"
#include "engine/EditBox.h"
#include "engine/Pressable.h"
#include "app/base/MapSpots.h"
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

// Presses a button the way a finger does, at a point of it (TouchPress.h).
inline bool press(engine::Node* node) { return pressButton(node); }

// A touch at `at` goes to the node now: it is the first control a touch
// there is offered to, and neither the top screen's touch blocker nor a
// touch lock takes the touch before it.
inline bool takesTouchAt(engine::Node* node, engine::Vec2 at) {
    if (node == nullptr || !node->isRunning()) return false;
    auto& touch = engine::Engine::current().touch();
    if (!touch.isEnabled()) return false;
    if (auto* b = dynamic_cast<engine::Pressable*>(node); b && !b->isEnabled()) return false;
    std::set<const engine::Node*> controls;
    for (const auto& t : touch.targets()) controls.insert(t.get());
    const engine::Node* blocker = PanelStack::find() && !PanelStack::instance().Panel_Stack.empty()
                                      ? PanelStack::instance().Panel_Stack.back().swallow.get()
                                      : nullptr;
    for (const auto& c : touch.candidatesAt(at)) {
        if (c.get() == node) return true;
        if (controls.contains(c.get()) || c.get() == blocker) return false;
    }
    return false;
}
inline engine::Vec2 centreOf(const engine::Node& n) {
    return n.convertToWorldSpace({n.getContentSize().width / 2, n.getContentSize().height / 2});
}

// A finger's drag on the list (the clipping area) that hides part of `n`,
// toward the side `n` lies on, as a player scrolls to a row out of view;
// false when `n` is drawn whole. What glides on is left to later frames.
inline bool scrollTowards(AppWorld& w, const engine::Node& n);

// Presses the button that `find` gives as soon as a finger's touch would
// reach it (drawn, enabled, on the top screen, no lock over it), running the
// frames until then, within a deadline of real seconds: a row built by a
// late reply or a screen still opening is waited for, not stepped past by a
// fixed time. False when it never can be pressed.
inline bool pressWhenReady(AppWorld& w, const std::function<engine::Node*()>& find, double limit = 10) {
    bool pressed = false;
    int frames = 0;
    w.runUntil([&] {
        auto* n = find();
        if (n == nullptr) return false;
        if (++frames % 15 == 0 && scrollTowards(w, *n)) return false;
        const engine::Vec2 at = fingerPoint(*n);
        pressed = takesTouchAt(n, at) && pressButtonAt(n, at);
        return pressed;
    }, limit);
    return pressed;
}

// A touch at a world point through the engine's touch input, as the player gives it.
inline void tapAt(engine::Vec2 at) {
    auto& touch = engine::Engine::current().touch();
    touch.touchBegan(at);
    touch.touchEnded(at);
}

// A touch on a node (its cascade bounding box, where it is drawn) through
// the engine's touch input, whatever the node is, at a point of it as a
// finger lands (TouchPress.h); false for no node or a hidden one.
inline bool touchNode(engine::Node* node) {
    if (node == nullptr || !node->isVisible()) return false;
    tapAt(fingerPointIn(drawnPart(*node, node->getCascadeBoundingBox())));
    return true;
}

// Runs the frames until `at` gives the same point a few frames running (a
// map that pans has come to rest) and touches are taken, within a deadline
// of real seconds.
inline bool restsAt(AppWorld& w, const std::function<engine::Vec2()>& at, double limit = 10) {
    engine::Vec2 last = at();
    int still = 0;
    return w.runUntil([&] {
        const engine::Vec2 p = at();
        const bool same = std::abs(p.x - last.x) < 0.5f && std::abs(p.y - last.y) < 0.5f;
        last = p;
        still = same && engine::Engine::current().touch().isEnabled() ? still + 1 : 0;
        return still >= 10;
    }, limit);
}

// A finger put down at `from`, moved to `to` in `moves` steps of a frame
// each (the pace of a drag, which a list turns into its glide) and lifted
// there. What moves on after the finger lifts is waited for with restsAt.
inline void dragFinger(AppWorld& w, engine::Vec2 from, engine::Vec2 to, int moves = 10) {
    auto& touch = engine::Engine::current().touch();
    touch.touchBegan(from);
    for (int k = 1; k <= moves; ++k) {
        const float f = static_cast<float>(k) / static_cast<float>(moves);
        touch.touchMoved({from.x + (to.x - from.x) * f, from.y + (to.y - from.y) * f});
        w.advance(1.0 / 30);
    }
    touch.touchEnded(to);
}

inline bool scrollTowards(AppWorld& w, const engine::Node& n) {
    const engine::Rect box = n.getCascadeBoundingBox();
    const engine::Rect part = drawnPart(n, box);
    if (part.size.width >= box.size.width - 1 && part.size.height >= box.size.height - 1) return false;
    for (const engine::Node* a = n.getParent(); a != nullptr; a = a->getParent()) {
        const auto* clip = dynamic_cast<const engine::ClippingNode*>(a);
        if (!clip) continue;
        const engine::Rect c = a->getNodeToWorldTransform().applyRect(clip->getStencilRect());
        if (c.containsPoint({box.getMidX(), box.getMidY()}) && part.size.width >= box.size.width - 1 &&
            part.size.height >= box.size.height - 1)
            continue;
        auto step = [](float want, float room) { return std::clamp(want, -room * 0.4f, room * 0.4f); };
        const bool across = box.getMinX() < c.getMinX() || box.getMaxX() > c.getMaxX();
        const bool along = box.getMinY() < c.getMinY() || box.getMaxY() > c.getMaxY();
        const engine::Vec2 move{across ? step(c.getMidX() - box.getMidX(), c.size.width) : 0,
                                along ? step(c.getMidY() - box.getMidY(), c.size.height) : 0};
        // The finger goes down on the list, not on a control of a row (a
        // button takes the touch and the list would not move).
        for (float fy : {0.5f, 0.3f, 0.7f, 0.15f, 0.85f})
            for (float fx : {0.5f, 0.1f, 0.9f, 0.3f, 0.7f}) {
                const engine::Vec2 from{c.getMinX() + c.size.width * fx, c.getMinY() + c.size.height * fy};
                const auto asked = engine::Engine::current().touch().candidatesAt(from);
                if (!asked.empty() && dynamic_cast<const engine::Pressable*>(asked.front().get())) continue;
                dragFinger(w, from, {from.x + move.x, from.y + move.y});
                return true;
            }
        return false;
    }
    return false;
}

// A touch on what `find` gives (a point of its cascade box, as
// touchNode) as soon as that touch would reach it: no touch lock, and
// neither the top screen's touch blocker nor another control takes it
// before the node or what lies inside it (a card's button), unless a
// listener offered every touch comes first (a list's row decides for
// itself, as a finger's touch there would).
inline bool touchWhenReady(AppWorld& w, const std::function<engine::Node*()>& find, double limit = 10) {
    auto ready = [](engine::Node* n, engine::Vec2 at) {
        auto& touch = engine::Engine::current().touch();
        if (!n->isRunning() || !touch.isEnabled()) return false;
        std::set<const engine::Node*> controls;
        for (const auto& t : touch.targets()) controls.insert(t.get());
        const engine::Node* blocker = PanelStack::find() && !PanelStack::instance().Panel_Stack.empty()
                                          ? PanelStack::instance().Panel_Stack.back().swallow.get()
                                          : nullptr;
        // A listener that is offered every touch (a list's, a menu's) and comes
        // first decides for itself, as it would for a finger.
        bool listenerFirst = false;
        for (const auto& c : touch.candidatesAt(at)) {
            bool inside = false;
            for (const engine::Node* a = c.get(); a != nullptr && !inside; a = a->getParent()) inside = a == n;
            if (inside) return true;
            if (controls.contains(c.get())) return false;
            if (c.get() == blocker) return listenerFirst;
            listenerFirst = true;
        }
        return true;
    };
    bool touched = false;
    w.runUntil([&] {
        auto* n = find();
        if (n == nullptr || !n->isVisible()) return false;
        const engine::Vec2 at = fingerPointIn(drawnPart(*n, n->getCascadeBoundingBox()));
        if (!ready(n, at)) return false;
        tapAt(at);
        touched = true;
        return touched;
    }, limit);
    return touched;
}

// The logged-in account's state on the devserver (null before its first request).
inline nlohmann::json serverState(httplib::Client& control) {
    auto got = control.Get(("/control/state?uid=" + IODefines::instance().uid).c_str());
    return got && got->status == 200 ? nlohmann::json::parse(got->body) : nlohmann::json();
}

// How many of `id` the {id, count} stacks at `pointer` of an account's
// state hold ("/gear/captainPieces/captainpiecelist", "/fleet/papers/paperlist").
inline long long heldStack(const nlohmann::json& state, const std::string& pointer, int id) {
    const nlohmann::json::json_pointer at(pointer);
    long long n = 0;
    if (state.contains(at) && state.at(at).is_array())
        for (const auto& s : state.at(at))
            if (s.value("id", 0) == id) n += s.value("count", 0LL);
    return n;
}

// The commander's level set on the devserver (its state keeps it, so every
// record it pushes later carries it), which pushes the player record; waits
// until the client has read the level from that reply.
inline void playerAtLevel(AppWorld& w, httplib::Client& control, int level) {
    const std::string path =
        "/control/level?uid=" + IODefines::instance().uid + "&level=" + std::to_string(level);
    auto got = control.Post(path.c_str(), "", "text/plain");
    ASSERT_TRUE(got && got->status == 200) << "the server did not set the level: " << (got ? got->body : "no answer");
    ASSERT_TRUE(w.runUntil([level] { return PlayerOptData::instance().getLevel() == level; }, 10))
        << "the pushed player record did not bring level " << level;
}

// The server's move cool-down of the war kept under state[war] ended. The
// client counts its cool-down on the frames' manual time, which runs ahead
// of the server's wall clock; this stands for the wall-clock wait.
inline void serverCooldownOver(httplib::Client& control, const char* war) {
    const std::string path = "/control/state?uid=" + IODefines::instance().uid;
    auto got = control.Get(path.c_str());
    ASSERT_TRUE(got && got->status == 200);
    auto state = nlohmann::json::parse(got->body);
    ASSERT_TRUE(state.contains(war)) << war;
    state[war]["cd"] = 0;
    control.Post(path.c_str(), state.dump(), "application/json");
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
    if (LoadingFrame::find() && LoadingFrame::instance().shown() != LoadingFrame::Kind::None)
        return ::testing::AssertionFailure() << "the loading frame is up";
    if (SceneSystem::find() != nullptr && !SceneSystem::instance().lockOwners().empty()) {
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
    if (SceneSystem::find() == nullptr) return false;
    auto& s = SceneSystem::instance();
    return s.currentScene && s.currentScene->className() == "BaseScene";
}

// The scene shown is `scene` (and its screen `ui`, when one is named).
inline bool sceneIs(const std::string& scene, const std::string& ui = "") {
    if (SceneSystem::find() == nullptr) return false;
    auto& s = SceneSystem::instance();
    if (!s.currentScene || s.currentScene->className() != scene) return false;
    return ui.empty() || (s.currentUI && s.currentUI->className() == ui);
}

// The names of the spots the map layers list now (scenekit::mapSpots), each
// of a layer on the screen.
inline std::set<std::string> mapSpotNames() {
    std::set<std::string> names;
    for (const auto& [layer, list] : scenekit::mapSpots())
        for (const auto& spot : list) {
            names.insert(spot.name);
            EXPECT_TRUE(layer->isRunning()) << spot.name;
        }
    return names;
}

// Types `text` into the box as a player does: the keyboard opens, what
// stands is deleted, the text is typed and the entry ends with return.
inline void typeInto(engine::EditBox& box, const std::string& text) {
    box.openKeyboard();
    while (!box.getText().empty()) box.deleteBackward();
    box.insertText(text);
    box.pressReturn();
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

// The row of a list that holds the node (a row of a list's strip, inside
// its clipped area), or nullptr.
inline const engine::Node* listRowOf(const engine::Node& node) {
    for (const engine::Node* a = &node; a != nullptr && a->getParent() != nullptr; a = a->getParent())
        if (a->getParent()->getParent() != nullptr && dynamic_cast<const engine::ClippingNode*>(a->getParent()->getParent()) != nullptr)
            return a;
    return nullptr;
}
// The row of a list below the node that holds a label showing `text`, or nullptr.
inline const engine::Node* rowShowingText(const engine::Node& node, const std::string& text) {
    if (auto* l = dynamic_cast<const engine::Label*>(&node); l && l->getString() == text) return listRowOf(node);
    for (const auto& c : node.getChildren())
        if (const auto* row = c ? rowShowingText(*c, text) : nullptr) return row;
    return nullptr;
}

// The node at a "/"-separated path of names below `n` (rows added by code included).
inline engine::Node* below(engine::Node* n, const std::string& path) {
    std::size_t start = 0;
    while (n != nullptr) {
        const auto slash = path.find('/', start);
        n = n->getChildByName(path.substr(start, slash == std::string::npos ? std::string::npos : slash - start));
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return n;
}

// The text of the label at `path` below `n`, or "<none>".
inline std::string textBelow(engine::Node* n, const std::string& path) {
    auto* l = dynamic_cast<engine::Label*>(below(n, path));
    return l ? l->getString() : "<none>";
}

// The node at a "/"-separated path of names below a screen (rows added by code included).
inline engine::Node* at(const BasePanel& p, const std::string& path) {
    return below(p.layout.get(), path);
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
