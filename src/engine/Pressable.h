#pragma once
// The touch handling shared by the widgets that react to a tap (push button,
// check box). It registers a swallowing touch listener (again after the
// widget comes back from a cleanup), tracks a touch that began on it, holds
// the pressed look while that touch stays over it and tells the widget
// whether the touch ended inside. A disabled widget declines touches and
// drops a touch it is tracking. Anchored at its centre.

#include "engine/Node.h"

namespace kh::engine {

class Pressable : public Node {
public:
    Pressable();

    void setEnabled(bool on);
    bool isEnabled() const { return enabled_; }

    // Feeds one touch phase straight into the widget's handler (tests and
    // tutorials); p in world space.
    bool onTouchBegan(Vec2 p);
    void onTouchMoved(Vec2 p);
    void onTouchEnded(Vec2 p);
    void onTouchCancelled(Vec2 p);

protected:
    void onEnter() override;
    void registerTouch();
    // True while a tracked touch is held over the widget.
    bool isHeld() const { return held_; }

    // Shows the image for the current state.
    virtual void showState() = 0;
    // A touch began on the enabled widget; the pressed look is already shown.
    virtual void pressBegan() {}
    // The tracked touch ended; the pressed look is cleared but not yet shown.
    virtual void pressEnded(bool inside) = 0;
    // The tracked touch was cancelled; the normal look is already shown.
    virtual void pressCancelled() {}

private:
    bool enabled_ = true;
    bool held_ = false;
    bool tracking_ = false;
    ListenerHandle listener_ = 0;
};

}  // namespace kh::engine
