#pragma once
// Single-touch dispatch to per-node listeners.
//
// A touch begins at a point (design units, world space). "began" is offered
// to the listeners of visible nodes (the node and all its ancestors visible)
// in the running scene whose hit area holds the point, in reverse draw order
// (what is drawn on top is asked first). A listener claims the touch by
// returning true from onBegan or declines it with false; a declined touch
// goes on to the next listener. A claimer that swallows stops the
// propagation; one that does not swallow lets lower listeners see the touch
// too (and claim it). moved, ended and cancelled go only to the claimers.
//
// Hit area: the node's content box in world space, unless the node set its
// own with Node::setHitArea, and only where it is drawn (inside the stencil
// of every clipping node above it); a listener with hitTest = false is offered every
// touch and decides itself (the scroll lists do that, since their container
// does not cover their visible area).

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Types.h"

namespace kh::engine {

class Node;

struct Touch {
    Vec2 location;       // current point
    Vec2 startLocation;  // where it began
    Vec2 previousLocation;
    Vec2 getLocation() const { return location; }
    Vec2 getDelta() const { return location - previousLocation; }
};

struct TouchListener {
    std::function<bool(const Touch&)> onBegan;
    std::function<void(const Touch&)> onMoved;
    std::function<void(const Touch&)> onEnded;
    std::function<void(const Touch&)> onCancelled;
    bool swallow = false;
    bool hitTest = true;
    bool enabled = true;
};

class TouchDispatcher {
public:
    using Handle = std::uint64_t;

    Handle add(Node& node, TouchListener listener);
    void remove(Handle handle);
    void removeAllFor(const Node* node);
    void removeAll();
    TouchListener* find(Handle handle);
    std::size_t count() const { return listeners_.size(); }

    // The dispatcher's input, from the backend or injected by tests.
    void touchBegan(Vec2 p);
    void touchMoved(Vec2 p);
    void touchEnded(Vec2 p);
    void touchCancelled(Vec2 p);

    // Feeds one phase straight to one listener's handler, bypassing hit tests
    // and claims (synthetic drags of the scroll lists). Returns onBegan's answer.
    bool deliver(Handle handle, int phase, Vec2 p);
    static constexpr int kBegan = 0, kMoved = 1, kEnded = 2, kCancelled = 3;

    // What a touch would be offered to, for tools that walk the screen: the
    // nodes of the enabled listeners that a touch beginning at p would be
    // offered to, in the order they would be asked (top first); and the nodes
    // of every enabled, running, visible listener with a hit area, top first.
    std::vector<std::shared_ptr<Node>> candidatesAt(Vec2 p) const;
    std::vector<std::shared_ptr<Node>> targets() const;

    // A finger is down (a touch began and has not ended).
    bool isTouching() const { return touching_; }

    // Listener switch for the whole dispatcher (the touch lock).
    void setEnabled(bool on) { enabled_ = on; }
    bool isEnabled() const { return enabled_; }

private:
    struct Entry {
        Handle handle;
        Node* node;
        std::weak_ptr<Node> weak;
        std::shared_ptr<TouchListener> listener;
    };
    void finish(int phase, Vec2 p);
    struct Candidate {
        Entry entry;
        std::shared_ptr<Node> keep;
        std::size_t order;
    };
    // Running, visible, enabled listeners (with a hit area holding p, when
    // given), top of the draw order first; several on one node: newest first.
    std::vector<Candidate> candidates(const Vec2* p) const;

    std::vector<Entry> listeners_;
    std::vector<Handle> claimers_;
    Touch touch_;
    bool touching_ = false;
    bool enabled_ = true;
    Handle next_ = 1;
};

}  // namespace kh::engine
