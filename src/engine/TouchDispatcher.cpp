/*
 * Offers each new touch to node listeners from the top of the draw order down, and sends the rest
 * of the touch to those that claimed it. touchBegan asks candidates() for a sorted snapshot and
 * records claims as handles; touchMoved and finish look those handles up again, so a listener
 * removed in between is passed over. Handlers may add or remove listeners while they run, which is
 * why the loops work on copies and hold shared pointers.
 */
#include "engine/TouchDispatcher.h"

#include <algorithm>
#include <unordered_map>

#include "engine/ClippingNode.h"
#include "engine/Node.h"
#include "platform/Log.h"

namespace kh::engine {

namespace {

// Numbers every node of the tree in draw order (the order visit() draws).
void drawOrder(const Node& node, std::unordered_map<const Node*, std::size_t>& order, std::size_t& counter,
               bool visible) {
    visible = visible && node.isVisible();
    const auto& kids = node.getChildren();
    std::size_t i = 0;
    // Children with a negative z-order are drawn before their parent, the others after it. With
    // children at -1 and 0, the first gets number 0, the node 1 and the last 2. The early stop
    // relies on the children being sorted by z-order. Hidden nodes get no number, which
    // candidates() reads as not drawn.
    for (; i < kids.size() && kids[i]->getLocalZOrder() < 0; ++i) drawOrder(*kids[i], order, counter, visible);
    if (visible) order[&node] = counter++;
    for (; i < kids.size(); ++i) drawOrder(*kids[i], order, counter, visible);
}

// Whether a point lies in the part of a node that is drawn: inside the
// stencil of every clipping node above it (a row scrolled out of its list's
// view takes no touch there).
bool insideClips(const Node& node, Vec2 p) {
    // The walk starts at the parent, so a clipping node's own stencil does not limit touches on
    // that node itself.
    for (const Node* a = node.getParent(); a != nullptr; a = a->getParent())
        if (const auto* clip = dynamic_cast<const ClippingNode*>(a))
            if (!a->getNodeToWorldTransform().applyRect(clip->getStencilRect()).containsPoint(p)) return false;
    return true;
}

const Node* rootOf(const Node* n) {
    while (n->getParent() != nullptr) n = n->getParent();
    return n;
}

// Logs a handler's exception and carries on, so one failing listener does not keep the touch from
// the others.
template <class F>
void guarded(F&& f) {
    try {
        f();
    } catch (const std::exception& ex) {
        platform::logError(std::string("touch listener failed: ") + ex.what());
    }
}

}  // namespace

TouchDispatcher::Handle TouchDispatcher::add(Node& node, TouchListener listener) {
    Handle h = next_++;
    // The raw pointer is only a key for removeAllFor; the weak one tells whether the node still
    // lives. Handles count up and are not reused, so a stale one finds nothing.
    listeners_.push_back({h, &node, node.weak_from_this(), std::make_shared<TouchListener>(std::move(listener))});
    return h;
}

void TouchDispatcher::remove(Handle handle) {
    std::erase_if(listeners_, [&](const Entry& e) { return e.handle == handle; });
    std::erase(claimers_, handle);
}

void TouchDispatcher::removeAllFor(const Node* node) {
    // Claims go first, while the entries can still tell which handles belong to the node.
    for (const auto& e : listeners_)
        if (e.node == node) std::erase(claimers_, e.handle);
    std::erase_if(listeners_, [&](const Entry& e) { return e.node == node; });
}

void TouchDispatcher::removeAll() {
    listeners_.clear();
    claimers_.clear();
}

TouchListener* TouchDispatcher::find(Handle handle) {
    for (auto& e : listeners_)
        if (e.handle == handle) return e.listener.get();
    return nullptr;
}

void TouchDispatcher::touchBegan(Vec2 p) {
    // Only one touch exists at a time: one still down is cancelled at its last point before the
    // new one starts.
    if (touching_) finish(kCancelled, touch_.location);
    touch_ = Touch{p, p, p};
    touching_ = true;
    claimers_.clear();
    // While disabled, the touch still counts as down but has no claimers, so its later phases
    // reach nobody, even if the dispatcher is enabled meanwhile.
    if (!enabled_) return;

    for (auto& c : candidates(&p)) {
        if (find(c.entry.handle) == nullptr) continue;  // removed by an earlier listener
        // Stays false when the handler throws, which counts as declining.
        bool claimed = false;
        guarded([&] { claimed = c.entry.listener->onBegan(touch_); });
        if (!claimed) continue;
        claimers_.push_back(c.entry.handle);
        if (c.entry.listener->swallow) break;
    }
}

std::vector<TouchDispatcher::Candidate> TouchDispatcher::candidates(const Vec2* p) const {
    std::vector<Candidate> out;
    // Numbering a tree visits all its nodes, so it is done once per root and shared by the
    // listeners below it.
    std::unordered_map<const Node*, std::unordered_map<const Node*, std::size_t>> orders;
    for (const auto& e : listeners_) {
        auto node = e.weak.lock();
        if (!node || !node->isRunning() || !e.listener->enabled || !e.listener->onBegan) continue;
        const Node* root = rootOf(node.get());
        auto it = orders.find(root);
        if (it == orders.end()) {
            std::unordered_map<const Node*, std::size_t> o;
            std::size_t counter = 0;
            drawOrder(*root, o, counter, true);
            it = orders.emplace(root, std::move(o)).first;
        }
        auto pos = it->second.find(node.get());
        if (pos == it->second.end()) continue;  // hidden, or below a hidden ancestor
        // With a point, listeners that hit-test must hold it and the others always pass. Without
        // one, only those that hit-test are kept.
        if (p != nullptr ? e.listener->hitTest && (!node->hitTest(*p) || !insideClips(*node, *p)) : !e.listener->hitTest)
            continue;
        out.push_back({e, node, pos->second});
    }
    std::stable_sort(out.begin(), out.end(), [](const Candidate& a, const Candidate& b) {
        // The highest number was drawn last and so lies on top; on the same node the newer handle
        // goes first.
        if (a.order != b.order) return a.order > b.order;
        return a.entry.handle > b.entry.handle;
    });
    return out;
}

std::vector<std::shared_ptr<Node>> TouchDispatcher::candidatesAt(Vec2 p) const {
    std::vector<std::shared_ptr<Node>> out;
    for (auto& c : candidates(&p)) out.push_back(c.keep);
    return out;
}

std::vector<std::shared_ptr<Node>> TouchDispatcher::targets() const {
    std::vector<std::shared_ptr<Node>> out;
    for (auto& c : candidates(nullptr)) out.push_back(c.keep);
    return out;
}

void TouchDispatcher::touchMoved(Vec2 p) {
    if (!touching_) return;
    touch_.previousLocation = touch_.location;
    touch_.location = p;
    std::vector<Handle> claimers = claimers_;
    for (Handle h : claimers) {
        for (auto& e : listeners_) {
            if (e.handle != h) continue;
            auto keep = e.listener;
            if (keep->onMoved) guarded([&] { keep->onMoved(touch_); });
            // Leaves at once, since the handler may have changed listeners_ and made the loop's
            // iterators invalid.
            break;
        }
    }
}

void TouchDispatcher::touchEnded(Vec2 p) { finish(kEnded, p); }
void TouchDispatcher::touchCancelled(Vec2 p) { finish(kCancelled, p); }

void TouchDispatcher::finish(int phase, Vec2 p) {
    if (!touching_) return;
    touch_.previousLocation = touch_.location;
    touch_.location = p;
    // The touch is closed before any handler runs, so a handler that ends or cancels it again
    // returns at once and no claimer hears two endings. The enabled flags are not consulted: a
    // listener switched off after claiming still learns that its touch is over.
    touching_ = false;
    std::vector<Handle> claimers;
    claimers.swap(claimers_);
    for (Handle h : claimers) {
        std::shared_ptr<TouchListener> keep;
        for (auto& e : listeners_)
            if (e.handle == h) keep = e.listener;
        if (!keep) continue;
        auto& fn = phase == kEnded ? keep->onEnded : keep->onCancelled;
        if (fn) guarded([&] { fn(touch_); });
    }
}

bool TouchDispatcher::deliver(Handle handle, int phase, Vec2 p) {
    std::shared_ptr<TouchListener> keep;
    for (auto& e : listeners_)
        if (e.handle == handle) keep = e.listener;
    if (!keep) return false;
    // touch_ carries the start and last point from one call to the next. Began at (10, 10) then
    // moved to (10, 30) gives a delta of (0, 20). Neither touching_ nor the claims change, and a
    // handler's exception reaches the caller.
    Touch t{p, phase == kBegan ? p : touch_.startLocation, phase == kBegan ? p : touch_.location};
    touch_ = t;
    bool answer = false;
    switch (phase) {
        case kBegan: if (keep->onBegan) answer = keep->onBegan(t); break;
        case kMoved: if (keep->onMoved) keep->onMoved(t); break;
        case kEnded: if (keep->onEnded) keep->onEnded(t); break;
        default: if (keep->onCancelled) keep->onCancelled(t); break;
    }
    return answer;
}

}  // namespace kh::engine
