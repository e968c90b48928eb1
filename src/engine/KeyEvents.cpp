/*
 * Keeps listeners under handles that count up and aren't reused after a removal.
 */
#include "engine/KeyEvents.h"

#include <algorithm>

#include "platform/Log.h"

namespace kh::engine {

KeyEvents::Handle KeyEvents::add(Kind kind, std::function<void()> fn) {
    listeners_.push_back({next_, kind, std::move(fn)});
    return next_++;
}

void KeyEvents::remove(Handle handle) {
    std::erase_if(listeners_, [&](const Entry& e) { return e.handle == handle; });
}

void KeyEvents::dispatch(Kind kind) {
    // The copy lets a listener add or remove others while the loop runs; one removed meanwhile
    // still gets this call.
    std::vector<Entry> copy = listeners_;
    for (auto& e : copy) {
        if (e.kind != kind) continue;
        // One failing listener doesn't keep the rest from running.
        try {
            e.fn();
        } catch (const std::exception& ex) {
            platform::logError(std::string("key listener failed: ") + ex.what());
        }
    }
}

}  // namespace kh::engine
