/*
 * Each composite drives its sub-actions through the same start, update and stop calls that it
 * receives itself. Sequence and Spawn turn the fraction t back into seconds and compare it with
 * the sub-actions' durations, Repeat turns it into a count of rounds, and RepeatForever passes on
 * raw frame time. A sub-action may stop its composite from inside update; a null target_ is the
 * sign of that, and the loops test it before going on.
 */
#include "engine/CompositeActions.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace kh::engine {

namespace {
// Reads the constructor's vector before actions_ takes it over, which works because a base is
// initialised before the members.
float sumDurations(const std::vector<ActionPtr>& a) {
    float d = 0;
    for (const auto& x : a) d += x->getDuration();
    return d;
}
float maxDuration(const std::vector<ActionPtr>& a) {
    float d = 0;
    for (const auto& x : a) d = std::max(d, x->getDuration());
    return d;
}
std::vector<ActionPtr> cloneAll(const std::vector<ActionPtr>& a) {
    std::vector<ActionPtr> out;
    for (const auto& x : a) out.push_back(x->clone());
    return out;
}
}  // namespace

// ---- Sequence ----

Sequence::Sequence(std::vector<ActionPtr> actions)
    : ActionInterval(sumDurations(actions)), actions_(std::move(actions)) {
    // Durations 1, 2 and 0.5 give starts 0, 1 and 3.
    float at = 0;
    for (const auto& a : actions_) {
        assert(a != nullptr);
        starts_.push_back(at);
        at += a->getDuration();
    }
}

std::shared_ptr<Sequence> Sequence::create(std::vector<ActionPtr> actions) {
    return std::shared_ptr<Sequence>(new Sequence(std::move(actions)));
}

ActionPtr Sequence::clone() const { return create(cloneAll(actions_)); }

void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    current_ = 0;
    currentStarted_ = false;
}

void Sequence::stop() {
    // Only a step that was started and not yet finished needs stopping; earlier ones were stopped
    // as they completed. Moving current_ to the end then keeps a later update from doing anything.
    if (current_ < actions_.size() && currentStarted_) actions_[current_]->stop();
    current_ = actions_.size();
    ActionInterval::stop();
}

// Finishes every step whose end has passed, then gives the running one its share. With steps of 1
// and 2 seconds, t = 0.5 means 1.5 seconds: the first gets update(1) and stop, the second is
// started and gets (1.5 - 1) / 2 = 0.25.
void Sequence::update(float t) {
    const float now = t * duration_;
    while (current_ < actions_.size() && target_ != nullptr) {
        FiniteTimeAction& a = *actions_[current_];
        if (!currentStarted_) {
            a.startWithTarget(target_);
            currentStarted_ = true;
        }
        const float start = starts_[current_], d = a.getDuration();
        const bool last = current_ + 1 == actions_.size();
        // The last step also ends on t alone, since rounding in the summed starts could leave now
        // just short of its end.
        if (now >= start + d || (last && t >= 1)) {
            Node* keep = target_;
            a.update(1);
            if (target_ == nullptr) return;  // the step stopped this sequence
            a.stop();
            target_ = keep;
            ++current_;
            currentStarted_ = false;
            continue;
        }
        a.update(d > 0 ? std::clamp((now - start) / d, 0.0f, 1.0f) : 1.0f);
        break;
    }
}

// ---- Spawn ----

Spawn::Spawn(std::vector<ActionPtr> actions) : ActionInterval(maxDuration(actions)), actions_(std::move(actions)) {}

std::shared_ptr<Spawn> Spawn::create(std::vector<ActionPtr> actions) {
    return std::shared_ptr<Spawn>(new Spawn(std::move(actions)));
}

ActionPtr Spawn::clone() const { return create(cloneAll(actions_)); }

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Clears the flags of an earlier run, so the same Spawn can be started again.
    finished_.assign(actions_.size(), false);
    for (auto& a : actions_) a->startWithTarget(target);
}

void Spawn::stop() {
    for (std::size_t i = 0; i < actions_.size(); ++i)
        if (!finished_[i]) actions_[i]->stop();
    ActionInterval::stop();
}

void Spawn::update(float t) {
    const float now = t * duration_;
    for (std::size_t i = 0; i < actions_.size() && target_ != nullptr; ++i) {
        if (finished_[i]) continue;
        const float d = actions_[i]->getDuration();
        // Shorter sub-actions finish early: with durations 1 and 4, t = 0.5 means 2 seconds, so
        // the first gets 1 and the second 0.5.
        float local = d > 0 ? std::min(1.0f, now / d) : 1.0f;
        if (t >= 1) local = 1;
        actions_[i]->update(local);
        if (local >= 1) {
            finished_[i] = true;
            // If the update stopped this Spawn, its stop has already stopped this sub-action too,
            // whose flag was still unset then.
            if (target_ != nullptr) actions_[i]->stop();
        }
    }
}

// ---- Repeat ----

Repeat::Repeat(ActionPtr inner, unsigned times)
    : ActionInterval(inner->getDuration() * static_cast<float>(times)), inner_(std::move(inner)), times_(times) {}

std::shared_ptr<Repeat> Repeat::create(ActionPtr inner, unsigned times) {
    // inner must not be null, as the constructor asks it for its duration.
    return std::shared_ptr<Repeat>(new Repeat(std::move(inner), times));
}

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    done_ = 0;
    if (times_ > 0) inner_->startWithTarget(target);
}

void Repeat::stop() {
    if (done_ < times_) inner_->stop();
    done_ = times_;
    ActionInterval::stop();
}

void Repeat::update(float t) {
    if (times_ == 0) return;
    // Progress in rounds: 3 times at t = 0.5 is 1.5, so one round completes, the inner action
    // restarts and gets 0.5. At the end the exact count is used, so rounding cannot lose the last
    // round.
    const float total = t >= 1 ? static_cast<float>(times_) : t * static_cast<float>(times_);
    while (done_ < times_ && target_ != nullptr && (static_cast<float>(done_) + 1 <= total)) {
        Node* keep = target_;
        inner_->update(1);
        if (target_ == nullptr) return;
        inner_->stop();
        ++done_;
        // Not restarted after the last round, which would leave the inner action running with
        // nobody to stop it.
        if (done_ < times_) inner_->startWithTarget(keep);
    }
    if (done_ < times_ && target_ != nullptr) inner_->update(total - static_cast<float>(done_));
}

// ---- RepeatForever ----

std::shared_ptr<RepeatForever> RepeatForever::create(std::shared_ptr<ActionInterval> inner) {
    return std::shared_ptr<RepeatForever>(new RepeatForever(std::move(inner)));
}

void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    inner_->startWithTarget(target);
}

void RepeatForever::stop() {
    inner_->stop();
    Action::stop();
}

void RepeatForever::step(float dt) {
    inner_->step(dt);
    // Carry the time past the end into the next round; a zero-length inner
    // action runs once per frame.
    for (int rounds = 0; rounds < 1000 && target_ != nullptr && inner_->isDone(); ++rounds) {
        // An inner action of 1 second that stands at 1.25 leaves 0.25, which the restarted one is
        // stepped by at once. It must be read before the restart, which begins a new count. The
        // cap of 1000 rounds bounds the work of one call when the inner action is tiny.
        float over = inner_->getElapsed() - inner_->getDuration();
        Node* keep = target_;
        inner_->stop();
        inner_->startWithTarget(keep);
        if (inner_->getDuration() <= 0) break;
        inner_->step(std::max(0.0f, over));
        if (over <= 0) break;
    }
}

}  // namespace kh::engine
