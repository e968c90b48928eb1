/*
 * Actions that read the node's state in startWithTarget() and then, on each update(t), set a value
 * worked out from that start and the progress t. Since values are computed afresh and not added up
 * step by step, rounding errors don't pile up and t = 1 gives the end value. Moves differ in that
 * their start shifts along with outside changes. An override calls its base's startWithTarget
 * first, and the derived ones build on what it stored.
 */
#include "engine/IntervalActions.h"

#include <cmath>

#include "engine/Node.h"

namespace kh::engine {

namespace {
float lerp(float a, float b, float t) { return a + (b - a) * t; }
}  // namespace

std::shared_ptr<MoveBy> MoveBy::create(float duration, Vec2 delta) {
    return std::shared_ptr<MoveBy>(new MoveBy(duration, delta));
}

void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = previous_ = target->getPosition();
}

void MoveBy::update(float t) {
    if (target_ == nullptr) return;
    Vec2 current = target_->getPosition();
    // Whatever moved the node since the last step goes into the start. With start 0 and delta 100,
    // the node is at 50 at t = 0.5; if something shifts it to 60, the start becomes 10 and the
    // move ends at 110.
    start_ += current - previous_;
    Vec2 p = start_ + delta_ * t;
    target_->setPosition(p);
    // Keeps the position written here, so that the next step sees only the changes of others.
    previous_ = p;
}

std::shared_ptr<MoveTo> MoveTo::create(float duration, Vec2 to) {
    return std::shared_ptr<MoveTo>(new MoveTo(duration, to));
}

void MoveTo::startWithTarget(Node* target) {
    MoveBy::startWithTarget(target);
    // The delta is known only once the node is. Other moves running meanwhile still add up, so the
    // node may end away from to_ by their share.
    delta_ = to_ - target->getPosition();
}

std::shared_ptr<ScaleTo> ScaleTo::create(float duration, float sx, float sy) {
    return std::shared_ptr<ScaleTo>(new ScaleTo(duration, sx, sy));
}

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    startX_ = target->getScaleX();
    startY_ = target->getScaleY();
}

void ScaleTo::update(float t) {
    if (target_ != nullptr) target_->setScale(lerp(startX_, endX_, t), lerp(startY_, endY_, t));
}

std::shared_ptr<ScaleBy> ScaleBy::create(float duration, float sx, float sy) {
    return std::shared_ptr<ScaleBy>(new ScaleBy(duration, sx, sy));
}

void ScaleBy::startWithTarget(Node* target) {
    ScaleTo::startWithTarget(target);
    // Worked out at each start from the scale just read by ScaleTo: a factor of 1.5 run twice on
    // scale 2 gives 3, then 4.5.
    endX_ = startX_ * byX_;
    endY_ = startY_ * byY_;
}

std::shared_ptr<RotateTo> RotateTo::create(float duration, float degrees) {
    return std::shared_ptr<RotateTo>(new RotateTo(duration, degrees));
}

void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = std::fmod(target->getRotation(), 360.0f);
    // The remainder lies between -360 and 360, and the next two lines fold it into half a turn
    // either way. From 350 to 10 it is -340, which becomes 20, so the node turns on to 370, the
    // same angle as 10.
    diff_ = std::fmod(to_ - start_, 360.0f);
    if (diff_ > 180) diff_ -= 360;
    if (diff_ < -180) diff_ += 360;
}

void RotateTo::update(float t) {
    if (target_ != nullptr) target_->setRotation(start_ + diff_ * t);
}

std::shared_ptr<RotateBy> RotateBy::create(float duration, float degrees) {
    return std::shared_ptr<RotateBy>(new RotateBy(duration, degrees));
}

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Not reduced to one turn, as no shorter way is sought: by_ may be several turns.
    start_ = target->getRotation();
}

void RotateBy::update(float t) {
    if (target_ != nullptr) target_->setRotation(start_ + by_ * t);
}

std::shared_ptr<FadeTo> FadeTo::create(float duration, std::uint8_t opacity) {
    return std::shared_ptr<FadeTo>(new FadeTo(duration, opacity));
}

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    from_ = target->getOpacity();
}

void FadeTo::update(float t) {
    // Rounds where a bare cast would cut: halfway from 255 to 0 is 127.5, set as 128. Progress has
    // to stay within 0 to 1, or the result could leave the byte's range.
    if (target_ != nullptr)
        target_->setOpacity(static_cast<std::uint8_t>(std::lround(lerp(from_, to_, t))));
}

std::shared_ptr<TintTo> TintTo::create(float duration, Color3B to) {
    return std::shared_ptr<TintTo>(new TintTo(duration, to));
}

void TintTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    from_ = target->getColor();
}

void TintTo::update(float t) {
    if (target_ == nullptr) return;
    auto ch = [&](std::uint8_t a, std::uint8_t b) {
        return static_cast<std::uint8_t>(std::lround(lerp(a, b, t)));
    };
    target_->setColor({ch(from_.r, to_.r), ch(from_.g, to_.g), ch(from_.b, to_.b)});
}

std::shared_ptr<DelayTime> DelayTime::create(float duration) {
    return std::shared_ptr<DelayTime>(new DelayTime(duration));
}

std::shared_ptr<BezierTo> BezierTo::create(float duration, Vec2 control1, Vec2 control2, Vec2 end) {
    return std::shared_ptr<BezierTo>(new BezierTo(duration, control1, control2, end));
}

void BezierTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getPosition();
}

void BezierTo::update(float t) {
    if (target_ == nullptr) return;
    const float u = 1 - t;
    auto at = [&](float p0, float p1, float p2, float p3) {
        // The weights add up to 1: at t = 0 only the start counts, at t = 1 only the end, and at
        // 0.5 they are 1/8, 3/8, 3/8 and 1/8.
        return u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3;
    };
    target_->setPosition({at(start_.x, c1_.x, c2_.x, end_.x), at(start_.y, c1_.y, c2_.y, end_.y)});
}

std::shared_ptr<JumpBy> JumpBy::create(float duration, Vec2 delta, float height, int jumps) {
    // With zero jumps the hop height would stay 0 throughout, so at least one is made.
    return std::shared_ptr<JumpBy>(new JumpBy(duration, delta, height, jumps < 1 ? 1 : jumps));
}

void JumpBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getPosition();
}

void JumpBy::update(float t) {
    if (target_ == nullptr) return;
    // Progress within the current hop: with 2 jumps, t = 0.25 gives 0.5, where 4 * 0.5 * 0.5 = 1
    // reaches the full height. At t = 1 it wraps to 0, so the node lands exactly on the delta.
    const float frac = std::fmod(t * static_cast<float>(jumps_), 1.0f);
    const float y = height_ * 4 * frac * (1 - frac);
    target_->setPosition({start_.x + delta_.x * t, start_.y + delta_.y * t + y});
}

}  // namespace kh::engine
