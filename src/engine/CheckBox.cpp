#include "engine/CheckBox.h"

#include "engine/Engine.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TouchDispatcher.h"
#include "platform/Log.h"

namespace kh::engine {

CheckBox::CheckBox() { anchor_ = {0.5f, 0.5f}; }

std::shared_ptr<CheckBox> CheckBox::create(const CheckBoxImages& images) {
    auto c = std::make_shared<CheckBox>();
    c->images_ = images;
    c->image_ = Sprite::create(Size{});
    c->addChild(c->image_);
    auto frame = Engine::current().frames().getSpriteFrameByName(images.unselected);
    if (!frame) platform::logWarning("check box: frame not found: " + images.unselected);
    c->setContentSize(frame ? frame->originalSize : Size{});
    c->showState();
    c->registerTouch();
    return c;
}

void CheckBox::registerTouch() {
    TouchListener l;
    l.swallow = true;
    l.onBegan = [this](const Touch& t) { return onTouchBegan(t.location); };
    l.onMoved = [this](const Touch& t) { onTouchMoved(t.location); };
    l.onEnded = [this](const Touch& t) { onTouchEnded(t.location); };
    l.onCancelled = [this](const Touch& t) { onTouchCancelled(t.location); };
    listener_ = addTouchListener(std::move(l));
}

void CheckBox::onEnter() {
    if (Engine::current().touch().find(listener_) == nullptr) registerTouch();
}

void CheckBox::showState() {
    auto pick = [](const std::string& want, const std::string& fallback) { return want.empty() ? fallback : want; };
    const std::string& on = images_.selected;
    const std::string& off = images_.unselected;
    std::string name;
    if (!enabled_) name = selected_ ? pick(images_.selectedDisabled, on) : pick(images_.unselectedDisabled, off);
    else if (pressed_) name = selected_ ? pick(images_.selectedPressed, on) : pick(images_.unselectedPressed, off);
    else name = selected_ ? on : off;
    shown_ = name;
    const Size cs = getContentSize();
    image_->setPosition(cs.width / 2, cs.height / 2);
    auto frame = Engine::current().frames().getSpriteFrameByName(name);
    image_->setSpriteFrame(frame);
    image_->setVisible(frame != nullptr);
}

void CheckBox::setSelected(bool on) {
    selected_ = on;
    showState();
}

void CheckBox::setEnabled(bool on) {
    enabled_ = on;
    if (!on) pressed_ = tracking_ = false;
    showState();
}

bool CheckBox::onTouchBegan(Vec2) {
    if (!enabled_) return false;
    tracking_ = pressed_ = true;
    showState();
    return true;
}

void CheckBox::onTouchMoved(Vec2 p) {
    if (!tracking_) return;
    const bool inside = hitTest(p);
    if (inside != pressed_) {
        pressed_ = inside;
        showState();
    }
}

void CheckBox::onTouchEnded(Vec2 p) {
    if (!tracking_) return;
    tracking_ = pressed_ = false;
    if (hitTest(p)) {
        selected_ = !selected_;
        showState();
        auto keep = shared_from_this();
        std::vector<Handler> copy = handlers_;
        for (auto& h : copy) h(*this, selected_ ? Event::Selected : Event::Unselected);
        return;
    }
    showState();
}

void CheckBox::onTouchCancelled(Vec2) {
    tracking_ = pressed_ = false;
    showState();
}

}  // namespace kh::engine
