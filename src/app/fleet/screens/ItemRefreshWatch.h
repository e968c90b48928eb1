#pragma once
// A screen's redraw on every item refresh (EVENT_REFRESH_ITEM): watched from
// watch() until stop() or the end of the watch, so a closed screen hears no
// more.

#include <functional>

#include "app/models/EVENT_REFRESH_ITEM.h"
#include "app/shell/managers/EventManager.h"

namespace kh {

class ItemRefreshWatch {
public:
    ItemRefreshWatch() = default;
    ItemRefreshWatch(const ItemRefreshWatch&) = delete;
    ItemRefreshWatch& operator=(const ItemRefreshWatch&) = delete;

    // Runs fn on each refresh; a second watch keeps the first.
    void watch(std::function<void()> fn) {
        if (listener_) return;
        listen<EventDefines::EVENT_REFRESH_ITEM>(listener_, [fn = std::move(fn)](const EventDefines::EVENT_REFRESH_ITEM&) { fn(); });
    }
    void stop() { listener_.reset(); }

private:
    Subscription listener_;
};

}  // namespace kh
