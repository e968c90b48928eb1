/*
 * Each action does its whole work in update() and ignores the time given, so a second update would
 * act again; those that change a node do nothing while target_ is null.
 */
#include "engine/InstantActions.h"

#include "engine/Node.h"

namespace kh::engine {

std::shared_ptr<CallFunc> CallFunc::create(std::function<void()> fn) {
    // The constructor is private, out of make_shared's reach.
    return std::shared_ptr<CallFunc>(new CallFunc(std::move(fn)));
}

void CallFunc::update(float) {
    // Calling an empty std::function would throw.
    if (fn_) fn_();
}

std::shared_ptr<RemoveSelf> RemoveSelf::create(bool cleanup) {
    return std::shared_ptr<RemoveSelf>(new RemoveSelf(cleanup));
}

void RemoveSelf::update(float) {
    if (target_ != nullptr) target_->removeFromParent(cleanup_);
}

std::shared_ptr<Show> Show::create() { return std::make_shared<Show>(); }
void Show::update(float) {
    if (target_ != nullptr) target_->setVisible(true);
}

std::shared_ptr<Hide> Hide::create() { return std::make_shared<Hide>(); }
void Hide::update(float) {
    if (target_ != nullptr) target_->setVisible(false);
}

std::shared_ptr<Place> Place::create(Vec2 pos) { return std::shared_ptr<Place>(new Place(pos)); }
void Place::update(float) {
    if (target_ != nullptr) target_->setPosition(pos_);
}

}  // namespace kh::engine
