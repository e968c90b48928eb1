#pragma once
// A screen driven by replies that redraws from the models whenever one of
// the events it listens to is dispatched (so a list that arrives after the
// screen opened, or out of the order the screen expected, still shows), and
// removes its own listeners when it closes:
//
//     listen<EventDefines::EVENT_REFRESH_ITEM>(*p, p->redraw());

#include <memory>
#include <vector>

#include "app/base/ReplyScreen.h"
#include "app/shell/managers/EventManager.h"

namespace kh {

template <class Self>
class EventScreen : public ReplyScreen<Self> {
public:
    // Redraws the open screen; nothing while it is closed.
    static void refresh() {
        if (auto p = ReplyScreen<Self>::panel()) p->fill();
    }

    void closePanel() override {
        listeners_.clear();
        ReplyScreen<Self>::closePanel();
    }

    // Keeps a listener until the screen closes (listen<E>(screen, fn)).
    void hold(Subscription s) { listeners_.push_back(std::move(s)); }

    // Redraws this screen while it is open and on the stack, whatever the
    // event; nothing once it is gone.
    auto redraw() {
        std::weak_ptr<BasePanel> weak = this->shared_from_this();
        auto* self = static_cast<Self*>(this);
        return [weak, self](const auto&) {
            if (weak.lock() && self->isOnStack()) self->fill();
        };
    }

protected:
    virtual void fill() = 0;

private:
    std::vector<Subscription> listeners_;
};

}  // namespace kh
