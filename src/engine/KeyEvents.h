#pragma once
// The back key (Escape on the desktop), the confirm key (Enter, when no edit
// box has the keyboard) and the return of the app to the foreground.
// Listeners run in the order they were added.

#include <cstdint>
#include <functional>
#include <vector>

namespace kh::engine {

class KeyEvents {
public:
    using Handle = std::uint64_t;
    enum class Kind { BackKey, Confirm, Foreground };

    Handle add(Kind kind, std::function<void()> fn);
    void remove(Handle handle);
    void removeAll() { listeners_.clear(); }
    void dispatch(Kind kind);

private:
    struct Entry {
        Handle handle;
        Kind kind;
        std::function<void()> fn;
    };
    std::vector<Entry> listeners_;
    Handle next_ = 1;
};

}  // namespace kh::engine
