#pragma once
// The medal information screen's controller: it opens the screen with a
// medal record, the name of the screen that opened it, the callback of the
// screen's action button and that button's caption.

#include <functional>
#include <string>
#include <utility>

#include "app/fleet/DecorationDataSystem.h"
#include "platform/ModuleSet.h"

namespace kh {

class DecorationInfoSystem : public Module<DecorationInfoSystem> {
public:
    using Record = DecorationDataSystem::Record;
    using Callback = std::function<void(const Record&)>;

    struct Screen {
        std::function<void(const Record&, const std::string& buttonName)> open;
    } screen;

    bool open = false;

    void openPanel(const Record& record, std::string host, Callback callback, const std::string& buttonName) {
        open = true;
        host_ = std::move(host);
        callback_ = std::move(callback);
        if (screen.open) screen.open(record, buttonName);
    }
    // What the action button runs with the record shown (empty when none).
    Callback action() const { return callback_; }
    const std::string& host() const { return host_; }
    void onClosePanel() {
        open = false;
        callback_ = nullptr;
        host_.clear();
    }

private:
    Callback callback_;
    std::string host_;
};

}  // namespace kh
