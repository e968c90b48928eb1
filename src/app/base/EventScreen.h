#pragma once
// A screen driven by replies that redraws from the models whenever one of
// the events it follows is dispatched (so a list that arrives after the
// screen opened, or out of the order the screen expected, still shows), and
// removes its own listeners when it closes.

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

protected:
    virtual void fill() = 0;

    // Redraw on each of these events while open.
    template <GameEvent... E>
    void follow() {
        std::weak_ptr<BasePanel> weak = this->shared_from_this();
        auto* self = static_cast<Self*>(this);
        auto redraw = [weak, self] {
            if (weak.lock() && self->isOnStack()) self->fill();
        };
        (listeners_.push_back(EventManager::instance().listen<E>([redraw](const E&) { redraw(); })), ...);
    }

private:
    std::vector<Subscription> listeners_;
};

}  // namespace kh
