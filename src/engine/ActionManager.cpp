/*
 * Keeps one list of running actions, each tied to its node, and steps them once per update.
 * Removing an action marks its entry and stops it at once, but the entry is erased only when no
 * update is walking the list. Indices therefore stay valid when a step adds or removes actions.
 */
#include "engine/ActionManager.h"

#include <algorithm>
#include <cassert>

#include "engine/Node.h"
#include "platform/Log.h"

namespace kh::engine {

Action* ActionManager::add(std::shared_ptr<Action> action, Node& target) {
    assert(action != nullptr);
    Action* raw = action.get();
    action->startWithTarget(&target);
    // The entry holds the node weakly, so a running action does not keep it alive. The raw pointer
    // was taken earlier because the move empties action.
    entries_.push_back(Entry{&target, target.weak_from_this(), std::move(action), false});
    return raw;
}

void ActionManager::remove(Action* action) {
    for (auto& e : entries_)
        if (e.action.get() == action && !e.removed) {
            e.removed = true;
            e.action->stop();
        }
    if (!updating_) purge();
}

// Stops at the first match in the order of adding; further actions with the same tag keep running.
void ActionManager::removeByTag(int tag, const Node* target) {
    for (auto& e : entries_)
        if (!e.removed && e.node == target && e.action->getTag() == tag) {
            e.removed = true;
            e.action->stop();
            break;
        }
    if (!updating_) purge();
}

void ActionManager::removeAllFor(const Node* target) {
    for (auto& e : entries_)
        if (!e.removed && e.node == target) {
            e.removed = true;
            e.action->stop();
        }
    if (!updating_) purge();
}

void ActionManager::removeAll() {
    for (auto& e : entries_)
        if (!e.removed) {
            e.removed = true;
            e.action->stop();
        }
    if (!updating_) purge();
}

std::size_t ActionManager::countFor(const Node* target) const {
    return static_cast<std::size_t>(std::count_if(entries_.begin(), entries_.end(), [&](const Entry& e) {
        return !e.removed && e.node == target;
    }));
}

std::size_t ActionManager::count() const {
    return static_cast<std::size_t>(
        std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.removed; }));
}

void ActionManager::purge() {
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.removed; }),
                   entries_.end());
}

void ActionManager::update(float dt) {
    updating_ = true;
    // Actions added during this update start stepping next frame.
    const std::size_t n = entries_.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (entries_[i].removed) continue;
        // The lock keeps the node alive through the step, even if the step drops its last other
        // owner.
        std::shared_ptr<Node> node = entries_[i].weak.lock();
        if (!node) {
            entries_[i].removed = true;
            continue;
        }
        // A waiting action gets no dt, so it later resumes where it stood.
        if (!node->isRunning()) continue;
        // Copied, not referenced: a step that adds an action may reallocate entries_.
        std::shared_ptr<Action> action = entries_[i].action;
        try {
            action->step(dt);
        } catch (const std::exception& ex) {
            // An action that throws stays in the list unless it reports done, and is stepped again
            // next frame.
            platform::logError(std::string("action failed: ") + ex.what());
        }
        // The step may have stopped the action (stopAllActions, cleanup).
        if (i < entries_.size() && !entries_[i].removed && action->isDone()) {
            entries_[i].removed = true;
            action->stop();
        }
    }
    updating_ = false;
    purge();
}

}  // namespace kh::engine
