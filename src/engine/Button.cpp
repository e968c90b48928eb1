#include "engine/Button.h"

#include "engine/Engine.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TouchDispatcher.h"
#include "platform/Log.h"

namespace kh::engine {

Button::Button() { anchor_ = {0.5f, 0.5f}; }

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
    setContentSize(frame ? frame->originalSize : Size{});
    showState();
    return frame != nullptr;
}

void Button::registerTouch() {
    TouchListener l;
    l.swallow = true;
    l.onBegan = [this](const Touch& t) { return onTouchBegan(t.location); };
    l.onMoved = [this](const Touch& t) { onTouchMoved(t.location); };
    l.onEnded = [this](const Touch& t) { onTouchEnded(t.location); };
    l.onCancelled = [this](const Touch& t) { onTouchCancelled(t.location); };
    listener_ = addTouchListener(std::move(l));
}

void Button::onEnter() {
    // A cleanup (removal from a parent) drops the listener; a button that
    // comes back gets its touch handling back.
    if (Engine::current().touch().find(listener_) == nullptr) registerTouch();
}

void Button::showState() {
    const Size cs = getContentSize();
    image_->setPosition(cs.width / 2, cs.height / 2);
    const std::string& want = !enabled_ && !disabled_.empty() ? disabled_ : highlighted_ ? pressed_ : normal_;
    auto frame = Engine::current().frames().getSpriteFrameByName(want);
    if (frame) image_->setSpriteFrame(frame);
}

void Button::setEnabled(bool on) {
    enabled_ = on;
    if (!on) highlighted_ = tracking_ = false;
    showState();
}

void Button::fire(Event e) {
    auto keep = shared_from_this();  // a handler may remove the button
    std::vector<Handler> copy = handlers_;
    for (auto& h : copy) h(*this, e);
}

bool Button::onTouchBegan(Vec2) {
    if (!enabled_) return false;
    tracking_ = highlighted_ = true;
    showState();
    fire(Event::Press);
    return true;
}

void Button::onTouchMoved(Vec2 p) {
    if (!tracking_) return;
    bool inside = hitTest(p);
    if (inside != highlighted_) {
        highlighted_ = inside;
        showState();
    }
}

void Button::onTouchEnded(Vec2 p) {
    if (!tracking_) return;
    tracking_ = highlighted_ = false;
    showState();
    const bool inside = hitTest(p);
    fire(Event::Release);
    if (inside && enabled_) fire(Event::Click);
}

void Button::onTouchCancelled(Vec2) {
    if (!tracking_) return;
    tracking_ = highlighted_ = false;
    showState();
    fire(Event::Release);
    fire(Event::Cancel);
}

}  // namespace kh::engine
