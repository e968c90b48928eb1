#pragma once
// A screen driven by replies that redraws from the models whenever one of
// the events it follows is dispatched (so a list that arrives after the
// screen opened, or out of the order the screen expected, still shows), and
// removes its own listeners when it closes.

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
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
        unlisten();
        ReplyScreen<Self>::closePanel();
    }
    ~EventScreen() override { unlisten(); }

protected:
    virtual void fill() = 0;

    // Redraw on each of these events while open.
    void follow(std::initializer_list<std::string_view> events) {
        if (!EventManager::exists()) return;
        std::weak_ptr<BasePanel> weak = this->shared_from_this();
        auto* self = static_cast<Self*>(this);
        listener_ = makeListener([weak, self](const EventData&) {
            if (weak.lock() && self->isOnStack()) self->fill();
        });
        for (auto e : events) {
            events_.emplace_back(e);
            EventManager::instance().addEventListener(e, listener_);
        }
    }

private:
    void unlisten() {
        if (listener_ && EventManager::exists())
            for (const auto& e : events_) EventManager::instance().removeEventListener(e, listener_);
        events_.clear();
        listener_.reset();
    }
    Listener listener_;
    std::vector<std::string> events_;
};

}  // namespace kh
