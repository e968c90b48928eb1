/*
 * Keeps one child sprite in step with the enabled and held states, and passes touch phases on to
 * listeners. create adds the sprite before it loads frames, because loadTextures and showState use
 * it unchecked, and registers for touches last. Frames are looked up by name on each state change,
 * so the button stores names, not frames.
 */
#include "engine/Button.h"

#include "engine/DisabledLook.h"
#include "engine/Engine.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "platform/Log.h"

namespace kh::engine {

Button::Button() = default;

std::shared_ptr<Button> Button::create(const std::string& normal, const std::string& pressed,
                                       const std::string& disabled) {
    auto b = std::make_shared<Button>();
    b->image_ = Sprite::create(Size{});
    b->addChild(b->image_);
    b->loadTextures(normal, pressed, disabled);
    b->registerTouch();
    return b;
}

bool Button::loadTextures(const std::string& normal, const std::string& pressed, const std::string& disabled) {
    normal_ = normal;
    pressed_ = pressed;
    disabled_ = disabled;
    auto frame = Engine::current().frames().getSpriteFrameByName(normal);
    if (!frame) platform::logWarning("button: frame not found: " + normal);
    if (frame) image_->setSpriteFrame(frame);
    // Must precede showState, which centres the sprite from this size: 100 by 40 puts it at (50,
    // 20).
    setContentSize(frame ? frame->originalSize : Size{});
    showState();
    return frame != nullptr;
}

void Button::showState() {
    const Size cs = getContentSize();
    image_->setPosition(cs.width / 2, cs.height / 2);
    auto& frames = Engine::current().frames();
    std::shared_ptr<SpriteFrame> frame;
    // Disabled: its own image, else the disabled look of the normal one (when
    // the frame source makes one), else the normal one.
    if (!isEnabled())
        frame = frames.getSpriteFrameByName(disabled_.empty() ? disabledLookOf(normal_) : disabled_);
    if (!frame) frame = frames.getSpriteFrameByName(isHeld() ? pressed_ : normal_);
    // When no name yields a frame, the sprite keeps the one it had.
    if (frame) image_->setSpriteFrame(frame);
}

void Button::fire(Event e) {
    auto keep = shared_from_this();  // a handler may remove the button
    // A handler may add or remove listeners, which would invalidate iterators into handlers_; the
    // copy also lets this round finish with the listeners it began with.
    std::vector<Handler> copy = handlers_;
    for (auto& h : copy) h(*this, e);
}

void Button::pressBegan() { fire(Event::Press); }

void Button::pressEnded(bool inside) {
    showState();
    fire(Event::Release);
    // Checked after the Release handlers have run, so one that disables the button suppresses the
    // click.
    if (inside && isEnabled()) fire(Event::Click);
}

void Button::pressCancelled() {
    fire(Event::Release);
    fire(Event::Cancel);
}

}  // namespace kh::engine
