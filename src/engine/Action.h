#pragma once
// Actions change a node over time. The action manager advances every running
// action by the frame's delta, after the scheduler and before drawing.
//
// Base classes: Action (anything the manager can step), FiniteTimeAction
// (has a duration), ActionInterval (spreads update(t), t in 0..1, over its
// duration) and ActionInstant (does its work in one step).

#include <memory>

namespace kh::engine {

class Node;

class Action {
public:
    static constexpr int kInvalidTag = -1;
    virtual ~Action() = default;

    virtual void startWithTarget(Node* target) { target_ = target; }
    virtual void stop() { target_ = nullptr; }
    virtual bool isDone() const = 0;
    // Advances by dt seconds.
    virtual void step(float dt) = 0;
    // Sets the state at fraction t of the action (0 start, 1 end).
    virtual void update(float t) = 0;

    void setTag(int tag) { tag_ = tag; }
    int getTag() const { return tag_; }

protected:
    Node* target_ = nullptr;
    int tag_ = kInvalidTag;
};

class FiniteTimeAction : public Action {
public:
    float getDuration() const { return duration_; }
    // A fresh copy that can run on another node (or again).
    virtual std::shared_ptr<FiniteTimeAction> clone() const = 0;

protected:
    float duration_ = 0;
};

using ActionPtr = std::shared_ptr<FiniteTimeAction>;

class ActionInterval : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    // Within a microsecond of the end counts as done, so that frames of 1/30 s
    // add up to whole seconds.
    bool isDone() const override { return elapsed_ + 1e-6 >= duration_; }
    void step(float dt) override;
    float getElapsed() const { return static_cast<float>(elapsed_); }

protected:
    explicit ActionInterval(float duration);
    double elapsed_ = 0;
    bool firstTick_ = true;
};

class ActionInstant : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    bool isDone() const override { return done_; }
    void step(float dt) override;

protected:
    bool done_ = false;
};

}  // namespace kh::engine
