/*
 * Follows one press from touch to release and reports it to the derived widget through its hooks.
 * tracking_ says a press is under way, while held_ says it is currently over the widget, so held_
 * can drop and return as the finger slides out and back.
 */
#include "engine/Pressable.h"

#include "engine/Engine.h"
#include "engine/TouchDispatcher.h"

namespace kh::engine {

Pressable::Pressable() { anchor_ = {0.5f, 0.5f}; }

void Pressable::registerTouch() {
    TouchListener l;
    l.swallow = true;
    l.onBegan = [this](const Touch& t) { return onTouchBegan(t.location); };
    l.onMoved = [this](const Touch& t) { onTouchMoved(t.location); };
    l.onEnded = [this](const Touch& t) { onTouchEnded(t.location); };
    l.onCancelled = [this](const Touch& t) { onTouchCancelled(t.location); };
    listener_ = addTouchListener(std::move(l));
}

void Pressable::onEnter() {
    // A cleanup (removal from a parent) drops the listener; a widget that
    // comes back gets its touch handling back.
    if (Engine::current().touch().find(listener_) == nullptr) registerTouch();
}

void Pressable::setEnabled(bool on) {
    enabled_ = on;
    // The rest of a dropped touch is ignored by the handlers, so neither pressEnded nor
    // pressCancelled is called for it.
    if (!on) held_ = tracking_ = false;
    showState();
}

bool Pressable::onTouchBegan(Vec2) {
    if (!enabled_) return false;
    tracking_ = held_ = true;
    showState();
    pressBegan();
    return true;
}

void Pressable::onTouchMoved(Vec2 p) {
    if (!tracking_) return;
    const bool inside = hitTest(p);
    if (inside != held_) {
        held_ = inside;
        showState();
    }
}

void Pressable::onTouchEnded(Vec2 p) {
    if (!tracking_) return;
    tracking_ = held_ = false;
    // showState is not called here, so the derived widget must refresh its image itself.
    pressEnded(hitTest(p));
}

void Pressable::onTouchCancelled(Vec2) {
    if (!tracking_) return;
    tracking_ = held_ = false;
    showState();
    pressCancelled();
}

}  // namespace kh::engine
