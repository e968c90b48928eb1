/*
 * Holds a selected flag and maps it, with the enabled and held states, to one of six image names
 * for a single child sprite. Touches and setSelected both change the flag and then redraw through
 * showState, but only a touch that ends inside goes on to the handlers. create sets the content
 * size before the first showState, which centres the sprite from it.
 */
#include "engine/CheckBox.h"

#include "engine/Engine.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "platform/Log.h"

namespace kh::engine {

CheckBox::CheckBox() = default;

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

void CheckBox::showState() {
    auto pick = [](const std::string& want, const std::string& fallback) { return want.empty() ? fallback : want; };
    const std::string& on = images_.selected;
    const std::string& off = images_.unselected;
    std::string name;
    // Disabled wins over held, and an empty special image falls back to the plain one for the same
    // selection.
    if (!isEnabled()) name = selected_ ? pick(images_.selectedDisabled, on) : pick(images_.unselectedDisabled, off);
    else if (isHeld()) name = selected_ ? pick(images_.selectedPressed, on) : pick(images_.unselectedPressed, off);
    else name = selected_ ? on : off;
    shown_ = name;
    const Size cs = getContentSize();
    image_->setPosition(cs.width / 2, cs.height / 2);
    auto frame = Engine::current().frames().getSpriteFrameByName(name);
    image_->setSpriteFrame(frame);
    // A name without a frame hides the sprite; the next state that has one shows it again.
    image_->setVisible(frame != nullptr);
}

void CheckBox::setSelected(bool on) {
    selected_ = on;
    showState();
}

void CheckBox::pressEnded(bool inside) {
    // Flipped before showState, so the picture already matches the state the handlers are told.
    if (inside) selected_ = !selected_;
    showState();
    if (!inside) return;
    auto keep = shared_from_this();  // a handler may remove the check box
    std::vector<Handler> copy = handlers_;
    for (auto& h : copy) h(*this, selected_ ? Event::Selected : Event::Unselected);
}

}  // namespace kh::engine
