/*
 * Carries a borrowed drop list, null by default and never freed here.
 */
#pragma once

namespace kh::msg {
class DropList;
}

namespace kh::ports {

struct GiftDrops {
    static constexpr const char* kPlace = "GiftDrops";
    const msg::DropList* drops = nullptr;
};

}  // namespace kh::ports
