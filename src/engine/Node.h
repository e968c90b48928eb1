#pragma once
// The scene-graph node. Every visible thing (sprite, label, button, clipping
// area) is a Node; plain nodes are containers.
//
// Coordinates: a node's position places its anchor point in its parent's
// space (design units, origin bottom-left, y up). The anchor is a fraction of
// the content size; plain nodes anchor at (0, 0), sprites, labels, buttons
// and check boxes at (0.5, 0.5). Rotation is in degrees, positive clockwise.
// Negative scales mirror.
//
// Ownership: nodes are shared (create them with Node::create or make_shared).
// A parent holds its children; a node may be held while detached and added
// again later. Children are drawn by local z-order and, for equal z, in the
// order they were added: a later sibling is drawn over an earlier one and is
// asked for touches first. Children with a negative z are drawn before the
// node's own content.
//
// Actions, timers and touch listeners of a node run only while the node is
// part of the running scene; "cleanup" (removal with cleanup, the default)
// stops them for the whole subtree.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/Transform.h"
#include "engine/Types.h"

namespace kh::engine {

class Action;
class Renderer;
struct TouchListener;

// A value kept in a node's property bag ("maxw", "clippingRegion", ...).
using NodeProperty = std::variant<double, std::string, Rect>;

enum class NodeHook { Enter, Exit, RemovedFromParent, RemoveAllChildren };

class Node : public std::enable_shared_from_this<Node> {
public:
    using Ptr = std::shared_ptr<Node>;
    static constexpr int kInvalidTag = -1;

    static std::shared_ptr<Node> create();
    Node();
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    // Type name for the tree dump ("Node", "Sprite", "Label", ...).
    virtual std::string typeName() const { return "Node"; }

    // ---- placement ----
    void setPosition(Vec2 p) { position_ = p; }
    void setPosition(float x, float y) { position_ = {x, y}; }
    void setPositionX(float x) { position_.x = x; }
    void setPositionY(float y) { position_.y = y; }
    Vec2 getPosition() const { return position_; }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }
    void setAnchorPoint(Vec2 a) { anchor_ = a; }
    Vec2 getAnchorPoint() const { return anchor_; }
    virtual void setContentSize(const Size& s) { contentSize_ = s; }
    virtual Size getContentSize() const { return contentSize_; }
    void setScale(float s) { scaleX_ = scaleY_ = s; }
    void setScale(float sx, float sy) { scaleX_ = sx; scaleY_ = sy; }
    void setScaleX(float s) { scaleX_ = s; }
    void setScaleY(float s) { scaleY_ = s; }
    float getScale() const { return scaleX_; }
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    void setRotation(float degrees) { rotation_ = degrees; }
    float getRotation() const { return rotation_; }
    void setVisible(bool v) { visible_ = v; }
    bool isVisible() const { return visible_; }

    // ---- identity ----
    void setLocalZOrder(int z);
    int getLocalZOrder() const { return z_; }
    void setTag(int tag) { tag_ = tag; }
    int getTag() const { return tag_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& getName() const { return name_; }

    // ---- colour and opacity ----
    virtual void setColor(Color3B c) { color_ = c; }
    Color3B getColor() const { return color_; }
    virtual void setOpacity(std::uint8_t o) { opacity_ = o; }
    std::uint8_t getOpacity() const { return opacity_; }
    // When set, the node's displayed opacity multiplies into its children's.
    void setCascadeOpacityEnabled(bool on) { cascadeOpacity_ = on; }
    bool isCascadeOpacityEnabled() const { return cascadeOpacity_; }
    // The opacity the node is drawn with, after the cascade of its ancestors.
    std::uint8_t getDisplayedOpacity() const;

    // ---- children ----
    void addChild(const Ptr& child);
    void addChild(const Ptr& child, int z);
    void addChild(const Ptr& child, int z, int tag);
    void addChild(const Ptr& child, int z, const std::string& name);
    void removeChild(const Ptr& child, bool cleanup = true);
    void removeFromParent(bool cleanup = true);
    void removeAllChildren(bool cleanup = true);
    Node* getChildByTag(int tag) const;
    Node* getChildByName(std::string_view name) const;
    Ptr getChildPtrByName(std::string_view name) const;
    // Children in draw order (z, then insertion).
    const std::vector<Ptr>& getChildren() const;
    std::size_t getChildrenCount() const { return children_.size(); }
    Node* getParent() const { return parent_; }
    bool isRunning() const { return running_; }
    // Stops actions, timers and touch listeners of this node and its subtree.
    void cleanup();

    // Hooks run after the virtual on... operations; the scroll lists use
    // RemoveAllChildren to destroy themselves with their container.
    void setHook(NodeHook hook, std::function<void()> fn);

    // ---- geometry ----
    Transform getNodeToParentTransform() const;
    Transform getNodeToWorldTransform() const;
    Transform getWorldToNodeTransform() const { return getNodeToWorldTransform().inverse(); }
    Vec2 convertToWorldSpace(Vec2 local) const { return getNodeToWorldTransform().apply(local); }
    Vec2 convertToNodeSpace(Vec2 world) const { return getWorldToNodeTransform().apply(world); }
    // The content rectangle in the parent's space.
    Rect getBoundingBox() const;
    // The box around this node and all its descendants, in world space.
    Rect getCascadeBoundingBox() const;
    // Touch hit area in the node's own space; unset means the content box.
    void setHitArea(std::optional<Rect> local) { hitArea_ = local; }
    const std::optional<Rect>& getHitArea() const { return hitArea_; }
    // True when the world point lies in the node's hit area.
    bool hitTest(Vec2 world) const;

    // ---- property bag ----
    void setProperty(const std::string& key, NodeProperty value) { props_[key] = std::move(value); }
    const NodeProperty* getProperty(std::string_view key) const;
    double getNumberProperty(std::string_view key, double fallback = 0) const;
    std::optional<Rect> getRectProperty(std::string_view key) const;

    // ---- actions ----
    Action* runAction(std::shared_ptr<Action> action);
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    void stopAllActions();
    std::size_t getNumberOfRunningActions() const;

    // ---- timers owned by the node (stop with it) ----
    using TimerHandle = std::uint64_t;
    TimerHandle schedule(std::function<void(float)> fn, float interval);
    TimerHandle scheduleOnce(std::function<void(float)> fn, float delay);
    TimerHandle scheduleUpdate(std::function<void(float)> fn);
    void unschedule(TimerHandle handle);
    void unscheduleAllCallbacks();

    // ---- touch ----
    using ListenerHandle = std::uint64_t;
    ListenerHandle addTouchListener(TouchListener listener);
    void removeTouchListener(ListenerHandle handle);
    void removeAllTouchListeners();

    // ---- drawing ----
    virtual void visit(Renderer& renderer, const Transform& parentWorld, std::uint8_t inheritedOpacity);
    // Draws the node's own content; world is its node-to-world transform.
    virtual void draw(Renderer& renderer, const Transform& world, std::uint8_t opacity);
    // Extra fields for the tree dump (text of labels, frame of sprites).
    virtual void describe(std::string& out) const;

    // Used by the director and by parents.
    void enterTree();
    void exitTree();

protected:
    virtual void onEnter() {}
    virtual void onExit() {}
    virtual void onRemovedFromParent() {}
    virtual void onRemoveAllChildren() {}
    virtual void visitChildren(Renderer& renderer, const Transform& world, std::uint8_t opacity,
                               std::uint8_t childOpacity);
    void sortChildren() const;
    void runHook(NodeHook hook);

    Vec2 position_;
    Vec2 anchor_;
    Size contentSize_;
    float scaleX_ = 1, scaleY_ = 1, rotation_ = 0;
    bool visible_ = true;
    int z_ = 0;
    int tag_ = kInvalidTag;
    std::string name_;
    Color3B color_;
    std::uint8_t opacity_ = 255;
    bool cascadeOpacity_ = false;

private:
    void detachChild(std::size_t index, bool cleanup, bool notify);

    Node* parent_ = nullptr;
    mutable std::vector<Ptr> children_;
    mutable bool childrenDirty_ = false;
    std::uint64_t arrival_ = 0;      // insertion order among siblings
    std::uint64_t nextArrival_ = 0;  // counter for this node's children
    bool running_ = false;
    std::optional<Rect> hitArea_;
    std::map<std::string, NodeProperty, std::less<>> props_;
    std::map<NodeHook, std::function<void()>> hooks_;
};

}  // namespace kh::engine
