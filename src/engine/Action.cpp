/*
 * Drives actions by calling update() with their progress: intervals advance with elapsed time up
 * to 1, instants jump straight to 1.
 */
#include "engine/Action.h"

#include <algorithm>

namespace kh::engine {

ActionInterval::ActionInterval(float duration) { duration_ = std::max(0.0f, duration); }

void ActionInterval::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    elapsed_ = 0;
    firstTick_ = true;
}

void ActionInterval::step(float dt) {
    if (firstTick_) {
        firstTick_ = false;
        elapsed_ = 0;
    }
    elapsed_ += dt;
    // A zero duration gives 1 without dividing; 0.5 of 2 seconds gives 0.25.
    float t = isDone() || duration_ <= 0 ? 1.0f : std::clamp(static_cast<float>(elapsed_ / duration_), 0.0f, 1.0f);
    update(t);
}

void ActionInstant::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    done_ = false;
}

void ActionInstant::step(float) {
    done_ = true;
    update(1);
}

}  // namespace kh::engine
