/*
 * Bends the time of a wrapped action: update() passes linear progress through a curve and hands
 * the result to the inner action, which does the actual work. Start and stop are forwarded as
 * well, and each subclass only chooses the curve and keeps the parameters that clone() needs.
 */
#include "engine/EaseActions.h"

#include <cmath>
#include <numbers>

namespace kh::engine {

namespace ease {
float backOut(float t) {
    // With t shifted to run from -1 to 0, the cubic gives 0 at the start and 1 at the end but
    // passes 1 on the way: progress 0.5 yields about 1.088.
    constexpr float overshoot = 1.70158f;
    t -= 1;
    return t * t * ((overshoot + 1) * t + overshoot) + 1;
}
float elasticOut(float t, float period) {
    // The ends are pinned because the formula does not land exactly on 1: with a period of 0.3 it
    // would give about 1.0005 at t = 1.
    if (t <= 0 || t >= 1) return t <= 0 ? 0.0f : 1.0f;
    const float s = period / 4;
    return std::pow(2.0f, -10 * t) * std::sin((t - s) * 2 * std::numbers::pi_v<float> / period) + 1;
}
// At rate 2, progress 0.5 becomes 0.25 here and about 0.707 in out(); a rate of 1 leaves time
// linear in both.
float in(float t, float rate) { return std::pow(t, rate); }
float out(float t, float rate) { return std::pow(t, 1 / rate); }
float sineIn(float t) { return 1 - std::cos(t * std::numbers::pi_v<float> / 2); }
float sineOut(float t) { return std::sin(t * std::numbers::pi_v<float> / 2); }
}  // namespace ease

// The base is initialised before the members, so the duration is read while inner still holds the
// action. inner must not be null.
EaseAction::EaseAction(ActionPtr inner, std::function<float(float)> curve)
    : ActionInterval(inner->getDuration()), inner_(std::move(inner)), curve_(std::move(curve)) {}

void EaseAction::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    inner_->startWithTarget(target);
}

void EaseAction::stop() {
    inner_->stop();
    ActionInterval::stop();
}

// Back and elastic curves go above 1, so the inner action has to cope with progress outside 0 to
// 1.
void EaseAction::update(float t) { inner_->update(curve_(t)); }

EaseBackOut::EaseBackOut(ActionPtr inner) : EaseAction(std::move(inner), ease::backOut) {}
std::shared_ptr<EaseBackOut> EaseBackOut::create(ActionPtr inner) {
    return std::shared_ptr<EaseBackOut>(new EaseBackOut(std::move(inner)));
}

EaseElasticOut::EaseElasticOut(ActionPtr inner, float period)
    : EaseAction(std::move(inner), [period](float t) { return ease::elasticOut(t, period); }), period_(period) {}
std::shared_ptr<EaseElasticOut> EaseElasticOut::create(ActionPtr inner, float period) {
    return std::shared_ptr<EaseElasticOut>(new EaseElasticOut(std::move(inner), period));
}

EaseIn::EaseIn(ActionPtr inner, float rate)
    : EaseAction(std::move(inner), [rate](float t) { return ease::in(t, rate); }), rate_(rate) {}
std::shared_ptr<EaseIn> EaseIn::create(ActionPtr inner, float rate) {
    return std::shared_ptr<EaseIn>(new EaseIn(std::move(inner), rate));
}

EaseOut::EaseOut(ActionPtr inner, float rate)
    : EaseAction(std::move(inner), [rate](float t) { return ease::out(t, rate); }), rate_(rate) {}
std::shared_ptr<EaseOut> EaseOut::create(ActionPtr inner, float rate) {
    return std::shared_ptr<EaseOut>(new EaseOut(std::move(inner), rate));
}

EaseSineIn::EaseSineIn(ActionPtr inner) : EaseAction(std::move(inner), ease::sineIn) {}
std::shared_ptr<EaseSineIn> EaseSineIn::create(ActionPtr inner) {
    return std::shared_ptr<EaseSineIn>(new EaseSineIn(std::move(inner)));
}

EaseSineOut::EaseSineOut(ActionPtr inner) : EaseAction(std::move(inner), ease::sineOut) {}
std::shared_ptr<EaseSineOut> EaseSineOut::create(ActionPtr inner) {
    return std::shared_ptr<EaseSineOut>(new EaseSineOut(std::move(inner)));
}

}  // namespace kh::engine
