/*
 * Each class does its work in update(), while clone() builds a new action from the stored
 * parameters alone, so a copy carries nothing over from a run.
 */
#pragma once
// Actions that act once: call a function, remove the node, show, hide, place.

#include <functional>
#include <memory>

#include "engine/Action.h"
#include "engine/Types.h"

namespace kh::engine {

class CallFunc : public ActionInstant {
public:
    static std::shared_ptr<CallFunc> create(std::function<void()> fn);
    void update(float) override;
    // Copies the function with its captures; captured pointers and references still lead to the
    // same objects.
    ActionPtr clone() const override { return create(fn_); }

private:
    explicit CallFunc(std::function<void()> fn) : fn_(std::move(fn)) {}
    std::function<void()> fn_;
};

// Removes the target from its parent (with cleanup unless asked otherwise).
class RemoveSelf : public ActionInstant {
public:
    static std::shared_ptr<RemoveSelf> create(bool cleanup = true);
    void update(float) override;
    ActionPtr clone() const override { return create(cleanup_); }

private:
    explicit RemoveSelf(bool cleanup) : cleanup_(cleanup) {}
    bool cleanup_;
};

// Has no parameters to keep, so the implicit public constructor serves and create() can use
// make_shared.
class Show : public ActionInstant {
public:
    static std::shared_ptr<Show> create();
    void update(float) override;
    ActionPtr clone() const override { return create(); }
};

class Hide : public ActionInstant {
public:
    static std::shared_ptr<Hide> create();
    void update(float) override;
    ActionPtr clone() const override { return create(); }
};

// Sets an absolute position, whatever the current one. A MoveBy running on the same node takes the
// jump into its start and goes on from there.
class Place : public ActionInstant {
public:
    static std::shared_ptr<Place> create(Vec2 pos);
    void update(float) override;
    ActionPtr clone() const override { return create(pos_); }

private:
    explicit Place(Vec2 pos) : pos_(pos) {}
    Vec2 pos_;
};

}  // namespace kh::engine
