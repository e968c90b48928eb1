#pragma once
// A screen's redraw on every item refresh (EVENT_REFRESH_ITEM): watched from
// watch() until stop() or the end of the watch, so a closed screen hears no
// more. Without an event manager nothing is watched.

#include <functional>

#include "app/shell/events/EventDefines.h"
#include "app/shell/managers/EventManager.h"

namespace kh {

class ItemRefreshWatch {
public:
    ItemRefreshWatch() = default;
    ItemRefreshWatch(const ItemRefreshWatch&) = delete;
    ItemRefreshWatch& operator=(const ItemRefreshWatch&) = delete;
    ~ItemRefreshWatch() { stop(); }

    // Runs fn on each refresh; a second watch keeps the first.
    void watch(std::function<void()> fn) {
        if (listener_ || !EventManager::exists()) return;
        listener_ = makeListener([fn = std::move(fn)](const EventData&) { fn(); });
        EventManager::instance().addEventListener(EventDefines::EVENT_REFRESH_ITEM, listener_);
    }
    void stop() {
        if (listener_ && EventManager::exists())
            EventManager::instance().removeEventListener(EventDefines::EVENT_REFRESH_ITEM, listener_);
        listener_.reset();
    }

private:
    Listener listener_;
};

}  // namespace kh
