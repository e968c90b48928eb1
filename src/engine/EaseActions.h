#pragma once
// Easing wrappers: run an interval action with its time bent by a curve.
// Without a wrapper actions are linear. The curve functions are exposed so
// that tests and other code can evaluate them.

#include <functional>
#include <memory>

#include "engine/Action.h"

namespace kh::engine {

namespace ease {
float backOut(float t);                      // overshoots by about 10 %, then settles
float elasticOut(float t, float period);     // springs around the end value
float in(float t, float rate);               // t^rate
float out(float t, float rate);              // t^(1/rate)
float sineIn(float t);
float sineOut(float t);
}  // namespace ease

class EaseAction : public ActionInterval {
public:
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

protected:
    EaseAction(ActionPtr inner, std::function<float(float)> curve);
    ActionPtr inner_;
    std::function<float(float)> curve_;
};

class EaseBackOut : public EaseAction {
public:
    static std::shared_ptr<EaseBackOut> create(ActionPtr inner);
    ActionPtr clone() const override { return create(inner_->clone()); }

private:
    explicit EaseBackOut(ActionPtr inner);
};

class EaseElasticOut : public EaseAction {
public:
    static std::shared_ptr<EaseElasticOut> create(ActionPtr inner, float period = 0.3f);
    ActionPtr clone() const override { return create(inner_->clone(), period_); }

private:
    EaseElasticOut(ActionPtr inner, float period);
    float period_;
};

class EaseIn : public EaseAction {
public:
    static std::shared_ptr<EaseIn> create(ActionPtr inner, float rate);
    ActionPtr clone() const override { return create(inner_->clone(), rate_); }

private:
    EaseIn(ActionPtr inner, float rate);
    float rate_;
};

class EaseOut : public EaseAction {
public:
    static std::shared_ptr<EaseOut> create(ActionPtr inner, float rate);
    ActionPtr clone() const override { return create(inner_->clone(), rate_); }

private:
    EaseOut(ActionPtr inner, float rate);
    float rate_;
};

class EaseSineIn : public EaseAction {
public:
    static std::shared_ptr<EaseSineIn> create(ActionPtr inner);
    ActionPtr clone() const override { return create(inner_->clone()); }

private:
    explicit EaseSineIn(ActionPtr inner);
};

class EaseSineOut : public EaseAction {
public:
    static std::shared_ptr<EaseSineOut> create(ActionPtr inner);
    ActionPtr clone() const override { return create(inner_->clone()); }

private:
    explicit EaseSineOut(ActionPtr inner);
};

}  // namespace kh::engine
