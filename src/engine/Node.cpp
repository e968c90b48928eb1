/*
 * Keeps a tree of shared nodes and carries entering, leaving, transforms, opacity, drawing and
 * touch tests through it. A parent owns its children, while parent_ is a plain back pointer that
 * detachChild() and the destructor clear. Actions, timers and touch listeners live in the engine's
 * managers, registered under the node. Adding a child or changing its z only sets childrenDirty_;
 * sorting waits until getChildren() or visitChildren() needs the order. visit() combines
 * transforms and opacity on the way down, while the world-space queries work them out by walking
 * up the parents.
 */
#include "engine/Node.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <numbers>
#include <string>

#include "engine/Action.h"
#include "engine/ActionManager.h"
#include "engine/Engine.h"
#include "engine/HitArea.h"
#include "engine/Renderer.h"
#include "engine/Scheduler.h"
#include "engine/TouchDispatcher.h"
#include "platform/Log.h"

namespace kh::engine {

std::shared_ptr<Node> Node::create() { return std::make_shared<Node>(); }

Node::Node() = default;

// Children held elsewhere can outlive this node, so their back pointers are cleared. The managers
// are told to drop this address, and currentOrNull() allows for a node destroyed when there is no
// engine.
Node::~Node() {
    for (auto& c : children_) c->parent_ = nullptr;
    if (Engine* e = Engine::currentOrNull()) {
        e->actions().removeAllFor(this);
        e->scheduler().unscheduleAllFor(this);
        e->touch().removeAllFor(this);
    }
}

void Node::setLocalZOrder(int z) {
    if (z_ == z) return;
    z_ = z;
    if (parent_ != nullptr) parent_->childrenDirty_ = true;
}

// Stops at the first ancestor that does not cascade, matching visit(), which hands 255 to the
// children of such a node. Integer division rounds down: 128 under a cascading parent of 128 gives
// 128 * 128 / 255 = 64.
std::uint8_t Node::getDisplayedOpacity() const {
    unsigned value = opacity_;
    for (const Node* p = parent_; p != nullptr; p = p->parent_) {
        if (!p->cascadeOpacity_) break;
        value = value * p->opacity_ / 255;
    }
    return static_cast<std::uint8_t>(value);
}

// ---- children ----

void Node::addChild(const Ptr& child) { addChild(child, child->z_, child->tag_); }
void Node::addChild(const Ptr& child, int z) { addChild(child, z, child->tag_); }

void Node::addChild(const Ptr& child, int z, int tag) {
    assert(child != nullptr);
    assert(child->parent_ == nullptr && "node already has a parent");
    assert(child.get() != this);
    child->parent_ = this;
    child->z_ = z;
    child->tag_ = tag;
    // Breaks ties between equal z values. A node added again gets a new number, so it moves in
    // front of its older siblings of the same z.
    child->arrival_ = ++nextArrival_;
    children_.push_back(child);
    childrenDirty_ = true;
    // Comes last, so enter hooks already see the parent, z, tag and place in the child list. Under
    // a parent that is not running, the child waits for the parent's own enterTree().
    if (running_) child->enterTree();
}

void Node::addChild(const Ptr& child, int z, const std::string& name) {
    child->setName(name);
    addChild(child, z, child->tag_);
}

// The order matters to hooks: Exit runs while the child still has its parent, RemovedFromParent
// once parent_ is null. Without cleanupChild the actions, timers and listeners stay registered,
// for a node that will be added again.
void Node::detachChild(std::size_t index, bool cleanupChild, bool notify) {
    Ptr child = children_[index];  // keeps it alive through its hooks
    if (child->running_) child->exitTree();
    if (cleanupChild) child->cleanup();
    children_.erase(children_.begin() + static_cast<std::ptrdiff_t>(index));
    child->parent_ = nullptr;
    if (notify) child->runHook(NodeHook::RemovedFromParent);
}

void Node::removeChild(const Ptr& child, bool cleanupChild) {
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it == children_.end()) return;
    detachChild(static_cast<std::size_t>(it - children_.begin()), cleanupChild, true);
}

void Node::removeFromParent(bool cleanupChild) {
    if (parent_ == nullptr) return;
    // Needs a node owned by a shared_ptr; shared_from_this() throws std::bad_weak_ptr otherwise.
    auto keep = shared_from_this();
    parent_->removeChild(keep, cleanupChild);
}

void Node::removeAllChildren(bool cleanupChildren) {
    // Runs while the children are still attached. They are then removed from the back, which
    // shifts no other entries.
    runHook(NodeHook::RemoveAllChildren);
    while (!children_.empty()) detachChild(children_.size() - 1, cleanupChildren, true);
}

Node* Node::getChildByTag(int tag) const {
    for (const auto& c : children_)
        if (c->tag_ == tag) return c.get();
    return nullptr;
}

// The pointer does not own the node; it lasts only as long as the parent or another holder keeps
// the child.
Node* Node::getChildByName(std::string_view name) const { return getChildPtrByName(name).get(); }

Node::Ptr Node::getChildPtrByName(std::string_view name) const {
    for (const auto& c : children_)
        if (c->name_ == name) return c;
    return nullptr;
}

// Const because reading the children may trigger it; the list and its flag are mutable for that.
// Lowest z comes first, which visitChildren() relies on to find the negative ones at the front.
void Node::sortChildren() const {
    if (!childrenDirty_) return;
    std::stable_sort(children_.begin(), children_.end(), [](const Ptr& a, const Ptr& b) {
        if (a->z_ != b->z_) return a->z_ < b->z_;
        return a->arrival_ < b->arrival_;
    });
    childrenDirty_ = false;
}

const std::vector<Node::Ptr>& Node::getChildren() const {
    sortChildren();
    return children_;
}

void Node::cleanup() {
    stopAllActions();
    unscheduleAllCallbacks();
    removeAllTouchListeners();
    // Iterates over a copy, so a change to children_ during the walk cannot invalidate the loop.
    std::vector<Ptr> kids = children_;
    for (auto& c : kids) c->cleanup();
}

void Node::setHook(NodeHook hook, std::function<void()> fn) { hooks_[hook] = std::move(fn); }

void Node::runHook(NodeHook hook) {
    switch (hook) {
        case NodeHook::Enter: onEnter(); break;
        case NodeHook::Exit: onExit(); break;
        case NodeHook::RemovedFromParent: onRemovedFromParent(); break;
        case NodeHook::RemoveAllChildren: onRemoveAllChildren(); break;
    }
    auto it = hooks_.find(hook);
    if (it != hooks_.end() && it->second) {
        auto fn = it->second;  // the hook may replace itself
        fn();
    }
}

// running_ is set before the hook, so a child added inside onEnter() enters at once through
// addChild(). The test in the loop then skips it, along with children of the copied list that a
// hook has since removed.
void Node::enterTree() {
    running_ = true;
    runHook(NodeHook::Enter);
    std::vector<Ptr> kids = children_;
    for (auto& c : kids)
        if (c->parent_ == this && !c->running_) c->enterTree();
}

// Mirrors enterTree(): this node's Exit hook runs before its children's, and running_ stays true
// until the whole subtree has left.
void Node::exitTree() {
    runHook(NodeHook::Exit);
    std::vector<Ptr> kids = children_;
    for (auto& c : kids)
        if (c->running_) c->exitTree();
    running_ = false;
}

// ---- geometry ----

Transform Node::getNodeToParentTransform() const {
    const float rad = -rotation_ * std::numbers::pi_v<float> / 180.0f;  // clockwise
    const float cs = std::cos(rad), sn = std::sin(rad);
    const Size size = getContentSize();
    const Vec2 ap{anchor_.x * size.width, anchor_.y * size.height};
    Transform t;
    t.a = cs * scaleX_;
    t.b = sn * scaleX_;
    t.c = -sn * scaleY_;
    t.d = cs * scaleY_;
    // Chooses the translation that puts the anchor on position_. For position (100, 50), size 40 x
    // 20, anchor (0.5, 0.5), scale 2 and no rotation, the anchor is (20, 10) and the translation
    // (60, 30), so the anchor maps to (60 + 40, 30 + 20).
    t.tx = position_.x - (t.a * ap.x + t.c * ap.y);
    t.ty = position_.y - (t.b * ap.x + t.d * ap.y);
    return t;
}

Transform Node::getNodeToWorldTransform() const {
    Transform t = getNodeToParentTransform();
    // Ancestors multiply from the left, so a point passes through the node's own transform first
    // and the root's last.
    for (const Node* p = parent_; p != nullptr; p = p->parent_) t = p->getNodeToParentTransform() * t;
    return t;
}

Rect Node::getBoundingBox() const {
    const Size s = getContentSize();
    return getNodeToParentTransform().applyRect({0, 0, s.width, s.height});
}

// Counts hidden nodes as well, unlike shownBox(). A container of no size does not stretch the box
// to its own origin: the first child box with an extent replaces its empty one.
Rect Node::getCascadeBoundingBox() const {
    const Size s = getContentSize();
    Rect box = getNodeToWorldTransform().applyRect({0, 0, s.width, s.height});
    bool have = s.width > 0 || s.height > 0;
    for (const auto& c : children_) {
        Rect cb = c->getCascadeBoundingBox();
        if (cb.size.width <= 0 && cb.size.height <= 0) continue;
        box = have ? box.unionWithRect(cb) : cb;
        have = true;
    }
    return box;
}

namespace {

// The world box of what a node and its shown descendants draw; false when
// nothing of it is drawn.
bool shownBox(const Node& n, Rect& box) {
    // Looks at the visibility of this node and its descendants, not of its ancestors. box is
    // written only when the result is true.
    if (!n.isVisible()) return false;
    const Size s = n.getContentSize();
    bool have = s.width > 0 && s.height > 0;
    if (have) box = n.getNodeToWorldTransform().applyRect({0, 0, s.width, s.height});
    for (const auto& c : n.getChildren()) {
        Rect cb;
        if (!shownBox(*c, cb)) continue;
        box = have ? box.unionWithRect(cb) : cb;
        have = true;
    }
    return have;
}

// Whether a world box covers the whole screen (the root's box).
bool spansTheScreen(const Node& n, const Rect& box) {
    // A detached node is its own root here. A root without a size has no screen to compare with,
    // so the answer is false.
    const Node* root = &n;
    while (root->getParent() != nullptr) root = root->getParent();
    const Size screen = root->getContentSize();
    if (screen.width <= 0 || screen.height <= 0) return false;
    const Rect whole = root->getNodeToWorldTransform().applyRect({0, 0, screen.width, screen.height});
    return box.getMinX() <= whole.getMinX() && box.getMinY() <= whole.getMinY() && box.getMaxX() >= whole.getMaxX() &&
           box.getMaxY() >= whole.getMaxY();
}

bool isControl(const Node& n) { return n.getNumberProperty(kHitOverDrawn) == kOverDrawnControl; }

// A size-less control whose shown box covers the screen takes no touch: a
// wiring fault, which a development build stops at and a release build logs
// once.
void controlSpansTheScreen(const Node& n) {
    const std::string what = "a control of no size spans the whole screen and takes no touch: \"" + n.getName() +
                             "\" (give a full-screen tap-catcher a size, or mark it as a blocker)";
#ifdef NDEBUG
    static bool told = false;
    if (!told) platform::logError(what);
    told = true;
#else
    std::fprintf(stderr, "%s\n", what.c_str());
    std::abort();
#endif
}

}  // namespace

// Makes the same decision as hitsWhatItDraws() but without reporting the fault. box may have been
// filled even when the result is false.
bool overDrawnTouchBox(const Node& n, Rect& box) {
    if (!shownBox(n, box)) return false;
    return !(isControl(n) && spansTheScreen(n, box));
}

namespace {

// A node marked to take the touches over what it draws takes them over the
// box of its shown descendants as they stand at the touch (HitArea.h).
bool hitsWhatItDraws(const Node& n, Vec2 world) {
    Rect box;
    if (!shownBox(n, box)) return false;
    if (isControl(n) && spansTheScreen(n, box)) {
        controlSpansTheScreen(n);
        return false;
    }
    return box.containsPoint(world);
}

}  // namespace

bool Node::hitTest(Vec2 world) const {
    // The property wins over hitArea_. That path tests an upright box in world space, while the
    // one below moves the point into node space and so follows rotation and scale.
    if (getNumberProperty(kHitOverDrawn) != 0) return hitsWhatItDraws(*this, world);
    const Size s = getContentSize();
    Rect local = hitArea_ ? *hitArea_ : Rect{0, 0, s.width, s.height};
    return local.containsPoint(convertToNodeSpace(world));
}

// ---- property bag ----

const NodeProperty* Node::getProperty(std::string_view key) const {
    auto it = props_.find(key);
    return it == props_.end() ? nullptr : &it->second;
}

// A value of another type counts as missing: a string or Rect under this key gives the fallback.
double Node::getNumberProperty(std::string_view key, double fallback) const {
    const NodeProperty* p = getProperty(key);
    if (p == nullptr) return fallback;
    if (const double* d = std::get_if<double>(p)) return *d;
    return fallback;
}

std::optional<Rect> Node::getRectProperty(std::string_view key) const {
    const NodeProperty* p = getProperty(key);
    if (p == nullptr) return std::nullopt;
    if (const Rect* r = std::get_if<Rect>(p)) return *r;
    return std::nullopt;
}

// ---- actions ----

Action* Node::runAction(std::shared_ptr<Action> action) {
    // Also fails inside a constructor, since make_shared sets the weak pointer only after
    // construction.
    assert(!weak_from_this().expired() && "actions need a shared node");
    return Engine::current().actions().add(std::move(action), *this);
}

void Node::stopAction(Action* action) {
    // Stopping does nothing when there is no engine, so teardown code can call it; starting goes
    // through Engine::current() instead.
    if (Engine* e = Engine::currentOrNull()) e->actions().remove(action);
}

void Node::stopActionByTag(int tag) {
    if (Engine* e = Engine::currentOrNull()) e->actions().removeByTag(tag, this);
}

void Node::stopAllActions() {
    if (Engine* e = Engine::currentOrNull()) e->actions().removeAllFor(this);
}

std::size_t Node::getNumberOfRunningActions() const {
    Engine* e = Engine::currentOrNull();
    return e != nullptr ? e->actions().countFor(this) : 0;
}

// ---- timers ----

Node::TimerHandle Node::schedule(std::function<void(float)> fn, float interval) {
    // Passing this as the owner is what lets unscheduleAllCallbacks() and the destructor find the
    // timer.
    return Engine::current().scheduler().schedule(std::move(fn), interval, this);
}

Node::TimerHandle Node::scheduleOnce(std::function<void(float)> fn, float delay) {
    return Engine::current().scheduler().scheduleOnce(std::move(fn), delay, this);
}

Node::TimerHandle Node::scheduleUpdate(std::function<void(float)> fn) {
    return Engine::current().scheduler().scheduleUpdate(std::move(fn), this);
}

void Node::unschedule(TimerHandle handle) {
    if (Engine* e = Engine::currentOrNull()) e->scheduler().unschedule(handle);
}

void Node::unscheduleAllCallbacks() {
    if (Engine* e = Engine::currentOrNull()) e->scheduler().unscheduleAllFor(this);
}

// ---- touch ----

Node::ListenerHandle Node::addTouchListener(TouchListener listener) {
    assert(!weak_from_this().expired() && "touch listeners need a shared node");
    return Engine::current().touch().add(*this, std::move(listener));
}

void Node::removeTouchListener(ListenerHandle handle) {
    if (Engine* e = Engine::currentOrNull()) e->touch().remove(handle);
}

void Node::removeAllTouchListeners() {
    if (Engine* e = Engine::currentOrNull()) e->touch().removeAllFor(this);
}

// ---- drawing ----

void Node::visit(Renderer& renderer, const Transform& parentWorld, std::uint8_t inheritedOpacity) {
    // A hidden node skips its whole subtree, whatever the children's own flags say.
    if (!visible_) return;
    const Transform world = parentWorld * getNodeToParentTransform();
    const auto displayed = static_cast<std::uint8_t>(unsigned(opacity_) * inheritedOpacity / 255);
    // Without cascading the children start afresh at 255, so a node at opacity 128 leaves them
    // undimmed.
    const std::uint8_t childOpacity = cascadeOpacity_ ? displayed : 255;
    visitChildren(renderer, world, displayed, childOpacity);
}

void Node::visitChildren(Renderer& renderer, const Transform& world, std::uint8_t opacity,
                         std::uint8_t childOpacity) {
    sortChildren();
    std::size_t i = 0;
    // i carries over into the second loop, so the node's own content lands between children below
    // z 0 and the rest.
    for (; i < children_.size() && children_[i]->z_ < 0; ++i) children_[i]->visit(renderer, world, childOpacity);
    draw(renderer, world, opacity);
    for (; i < children_.size(); ++i) children_[i]->visit(renderer, world, childOpacity);
}

void Node::draw(Renderer&, const Transform&, std::uint8_t) {}

void Node::describe(std::string&) const {}

}  // namespace kh::engine
