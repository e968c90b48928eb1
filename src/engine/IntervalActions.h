#pragma once
// Actions with a duration: moves, scales, rotations, fades, tints, delays.
// Create them with ::create; each returns a shared pointer that Node::runAction
// takes. Positions are in the target's parent space.

#include <memory>

#include "engine/Action.h"
#include "engine/Types.h"

namespace kh::engine {

// Moves by a delta. Concurrent moves on one node add up: each frame the
// move keeps what others did to the position since its last step.
class MoveBy : public ActionInterval {
public:
    static std::shared_ptr<MoveBy> create(float duration, Vec2 delta);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    ActionPtr clone() const override { return create(duration_, delta_); }

protected:
    MoveBy(float duration, Vec2 delta) : ActionInterval(duration), delta_(delta) {}
    Vec2 delta_, start_, previous_;
};

class MoveTo : public MoveBy {
public:
    static std::shared_ptr<MoveTo> create(float duration, Vec2 to);
    void startWithTarget(Node* target) override;
    ActionPtr clone() const override { return create(duration_, to_); }

private:
    MoveTo(float duration, Vec2 to) : MoveBy(duration, {}), to_(to) {}
    Vec2 to_;
};

class ScaleTo : public ActionInterval {
public:
    static std::shared_ptr<ScaleTo> create(float duration, float s) { return create(duration, s, s); }
    static std::shared_ptr<ScaleTo> create(float duration, float sx, float sy);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    ActionPtr clone() const override { return create(duration_, endX_, endY_); }

protected:
    ScaleTo(float duration, float sx, float sy) : ActionInterval(duration), endX_(sx), endY_(sy) {}
    float endX_, endY_, startX_ = 1, startY_ = 1;
};

class ScaleBy : public ScaleTo {
public:
    static std::shared_ptr<ScaleBy> create(float duration, float sx, float sy);
    void startWithTarget(Node* target) override;
    ActionPtr clone() const override { return create(duration_, byX_, byY_); }

private:
    ScaleBy(float duration, float sx, float sy) : ScaleTo(duration, sx, sy), byX_(sx), byY_(sy) {}
    float byX_, byY_;
};

// Rotates to an angle by the shorter way round.
class RotateTo : public ActionInterval {
public:
    static std::shared_ptr<RotateTo> create(float duration, float degrees);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    ActionPtr clone() const override { return create(duration_, to_); }

private:
    RotateTo(float duration, float degrees) : ActionInterval(duration), to_(degrees) {}
    float to_, start_ = 0, diff_ = 0;
};

class RotateBy : public ActionInterval {
public:
    static std::shared_ptr<RotateBy> create(float duration, float degrees);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    ActionPtr clone() const override { return create(duration_, by_); }

private:
    RotateBy(float duration, float degrees) : ActionInterval(duration), by_(degrees) {}
    float by_, start_ = 0;
};

class FadeTo : public ActionInterval {
public:
    static std::shared_ptr<FadeTo> create(float duration, std::uint8_t opacity);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    ActionPtr clone() const override { return create(duration_, to_); }

protected:
    FadeTo(float duration, std::uint8_t opacity) : ActionInterval(duration), to_(opacity) {}
    std::uint8_t to_;
    float from_ = 255;
};

struct FadeIn {
    static std::shared_ptr<FadeTo> create(float duration) { return FadeTo::create(duration, 255); }
};
struct FadeOut {
    static std::shared_ptr<FadeTo> create(float duration) { return FadeTo::create(duration, 0); }
};

class TintTo : public ActionInterval {
public:
    static std::shared_ptr<TintTo> create(float duration, Color3B to);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    ActionPtr clone() const override { return create(duration_, to_); }

private:
    TintTo(float duration, Color3B to) : ActionInterval(duration), to_(to) {}
    Color3B to_, from_;
};

class DelayTime : public ActionInterval {
public:
    static std::shared_ptr<DelayTime> create(float duration);
    void update(float) override {}
    ActionPtr clone() const override { return create(duration_); }

private:
    explicit DelayTime(float duration) : ActionInterval(duration) {}
};

// Moves along a cubic Bezier curve from the target's position through two
// control points to an end point (all in the parent's space).
class BezierTo : public ActionInterval {
public:
    static std::shared_ptr<BezierTo> create(float duration, Vec2 control1, Vec2 control2, Vec2 end);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    ActionPtr clone() const override { return create(duration_, c1_, c2_, end_); }

private:
    BezierTo(float duration, Vec2 c1, Vec2 c2, Vec2 end) : ActionInterval(duration), c1_(c1), c2_(c2), end_(end) {}
    Vec2 c1_, c2_, end_, start_;
};

// Jumps `jumps` times over a delta: each jump is a parabola of `height`.
class JumpBy : public ActionInterval {
public:
    static std::shared_ptr<JumpBy> create(float duration, Vec2 delta, float height, int jumps);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    ActionPtr clone() const override { return create(duration_, delta_, height_, jumps_); }

private:
    JumpBy(float duration, Vec2 delta, float height, int jumps)
        : ActionInterval(duration), delta_(delta), height_(height), jumps_(jumps) {}
    Vec2 delta_, start_;
    float height_;
    int jumps_;
};

}  // namespace kh::engine
