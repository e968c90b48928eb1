/*
 * The constructors are private, so create is the way to make each composite, and it returns shared
 * ownership. Sequence, Spawn and Repeat are intervals that compute their length from their parts
 * at construction. RepeatForever has no length, never reports itself done and does its work in
 * step. Sub-actions carry run state of their own, so clone copies them too.
 */
#pragma once
// Actions made of actions: Sequence (one after the other), Spawn (together),
// Repeat (n times) and RepeatForever. A large frame delta completes every
// sub-action it covers, in order, within the same frame.

#include <initializer_list>
#include <memory>
#include <vector>

#include "engine/Action.h"

namespace kh::engine {

class Sequence : public ActionInterval {
public:
    static std::shared_ptr<Sequence> create(std::vector<ActionPtr> actions);
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    ActionPtr clone() const override;

private:
    explicit Sequence(std::vector<ActionPtr> actions);
    std::vector<ActionPtr> actions_;
    // Start time of each action in seconds from the start of the sequence, index for index with
    // actions_.
    std::vector<float> starts_;
    // Equal to actions_.size() once the sequence has finished or been stopped.
    std::size_t current_ = 0;
    // Whether actions_[current_] has been started and so is owed a stop.
    bool currentStarted_ = false;
};

class Spawn : public ActionInterval {
public:
    static std::shared_ptr<Spawn> create(std::vector<ActionPtr> actions);
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    ActionPtr clone() const override;

private:
    explicit Spawn(std::vector<ActionPtr> actions);
    std::vector<ActionPtr> actions_;
    // Set for sub-actions that reached their end and must not be updated again; sized in
    // startWithTarget.
    std::vector<bool> finished_;
};

class Repeat : public ActionInterval {
public:
    static std::shared_ptr<Repeat> create(ActionPtr inner, unsigned times);
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    ActionPtr clone() const override { return create(inner_->clone(), times_); }

private:
    Repeat(ActionPtr inner, unsigned times);
    ActionPtr inner_;
    unsigned times_;
    // Rounds completed; equal to times_ when no inner run is left to stop.
    unsigned done_ = 0;
};

class RepeatForever : public Action {
public:
    // Takes an interval, not just any action, because step needs its elapsed time and duration.
    static std::shared_ptr<RepeatForever> create(std::shared_ptr<ActionInterval> inner);
    void startWithTarget(Node* target) override;
    void stop() override;
    bool isDone() const override { return false; }
    void step(float dt) override;
    void update(float) override {}

private:
    explicit RepeatForever(std::shared_ptr<ActionInterval> inner) : inner_(std::move(inner)) {}
    std::shared_ptr<ActionInterval> inner_;
};

}  // namespace kh::engine
