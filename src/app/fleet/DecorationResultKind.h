#pragma once
// What the three exploration result controllers (one, ten and fifty
// explorations) share: each owns one result screen, opened with the reply,
// a callback and the cost; a second open while the screen is held refreshes
// it with the new reply and cost instead of opening another.

#include <functional>
#include <utility>

#include "equipment.pb.h"
#include "platform/ModuleSet.h"

namespace kh {

template <class Self>
class DecorationResultKind : public Module<Self> {
public:
    // What the result screen's "again" button runs (the host's next exploration).
    using Callback = std::function<void()>;

    struct Screen {
        std::function<void(const msg::DseSoul&, int cost)> open, refresh;
    } screen;

    bool open = false;

    void openPanel(const msg::DseSoul& pkg, Callback callback, int cost) {
        callback_ = std::move(callback);
        if (open) {
            if (screen.refresh) screen.refresh(pkg, cost);
            return;
        }
        open = true;
        if (screen.open) screen.open(pkg, cost);
    }
    // Runs the kept callback (nothing when none was given).
    void again() const {
        if (callback_) callback_();
    }
    void onClosePanel() {
        open = false;
        callback_ = nullptr;
    }

private:
    Callback callback_;
};

}  // namespace kh
