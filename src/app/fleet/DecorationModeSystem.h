#pragma once
// What the quick and the senior exploration controllers share: each owns one
// screen, sends its explorations, and hands the screen the results of its own
// exploration types while the screen is open.

#include <algorithm>
#include <array>
#include <functional>

#include "app/requests/SocketSender.h"
#include "equipment.pb.h"
#include "platform/ModuleSet.h"

namespace kh {

template <class Self, int... Types>
class DecorationModeSystem : public Module<Self> {
public:
    static constexpr std::array<int, sizeof...(Types)> kTypes{Types...};

    // The screen this controller owns (bound by the medal modules).
    struct Screen {
        std::function<void()> open;
        std::function<void(const msg::DseSoul&)> result;
    } screen;

    bool open = false;

    static bool ownsType(int type) { return std::find(kTypes.begin(), kTypes.end(), type) != kTypes.end(); }

    void openPanel() {
        open = true;
        if (screen.open) screen.open();
    }
    void onClosePanel() { open = false; }

protected:
    static void send(int type) {
        SocketSender::instance().DecGenerate(type);
    }
    void forward(const msg::DseSoul& pkg) {
        if (open && ownsType(pkg.type()) && screen.result) screen.result(pkg);
    }
};

}  // namespace kh
