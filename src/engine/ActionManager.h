#pragma once
// Runs the actions of all nodes. An action of a node that is not part of the
// running scene waits; removing a node with cleanup stops its actions, so
// their pending steps (delays, call-backs) never run.

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/Action.h"

namespace kh::engine {

class Node;

class ActionManager {
public:
    Action* add(std::shared_ptr<Action> action, Node& target);
    void remove(Action* action);
    void removeByTag(int tag, const Node* target);
    void removeAllFor(const Node* target);
    void removeAll();
    std::size_t countFor(const Node* target) const;
    std::size_t count() const;

    void update(float dt);

private:
    struct Entry {
        const Node* node = nullptr;
        std::weak_ptr<Node> weak;
        std::shared_ptr<Action> action;
        bool removed = false;
    };
    void purge();
    std::vector<Entry> entries_;
    bool updating_ = false;
};

}  // namespace kh::engine
