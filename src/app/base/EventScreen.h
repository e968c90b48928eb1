#pragma once
// A screen driven by replies that redraws from the models whenever one of
// the events it listens to is dispatched (so a list that arrives after the
// screen opened, or out of the order the screen expected, still shows), and
// removes its own listeners when it closes:
//
//     listen<EventDefines::EVENT_REFRESH_ITEM>(*p, p->redraw());
//
// The first few events of a frame each redraw it as they come (what reads the
// screen after a reply sees it redrawn). A longer burst in one frame
// (hundreds of replies handed over together, each telling its change)
// redraws it once more before the frame is drawn, from the state the last
// one left, not once an event.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "app/base/ReplyScreen.h"
#include "app/shell/managers/EventManager.h"
#include "engine/Director.h"
#include "engine/Engine.h"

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

    // The events of one frame that redraw the screen at once.
    static constexpr int kRedrawsAtOnce = 4;

    // Redraws this screen while it is open and on the stack, whatever the
    // event; nothing once it is gone.
    auto redraw() {
        std::weak_ptr<BasePanel> weak = this->shared_from_this();
        return [weak, screen = this](const auto&) {
            if (weak.lock() && screen->isOnStack()) screen->redrawInFrame(weak);
        };
    }

protected:
    virtual void fill() = 0;

private:
    void redrawInFrame(const std::weak_ptr<BasePanel>& weak) {
        auto* engine = engine::Engine::currentOrNull();
        if (engine == nullptr) return fill();
        auto& director = engine->director();
        const std::uint64_t frame = director.frameCount();
        if (filledInFrame_ != frame) {
            filledInFrame_ = frame;
            fillsInFrame_ = 0;
        }
        if (fillsInFrame_ < kRedrawsAtOnce) {
            ++fillsInFrame_;
            return fill();
        }
        if (fillAhead_) return;
        fillAhead_ = true;
        director.beforeDraw([weak, self = this] {
            if (!weak.lock()) return;
            self->fillAhead_ = false;
            if (self->isOnStack()) self->fill();
        });
    }

    std::vector<Subscription> listeners_;
    // The frame of the last redraw, the redraws done at once in it, and
    // whether one waits for its draw.
    std::optional<std::uint64_t> filledInFrame_;
    int fillsInFrame_ = 0;
    bool fillAhead_ = false;
};

}  // namespace kh
