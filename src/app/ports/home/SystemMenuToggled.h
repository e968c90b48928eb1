#pragma once

namespace kh::ports {

// The home port's system menu button was tapped, before the menu opens or folds.
struct SystemMenuToggled {
    static constexpr const char* kName = "SystemMenuToggled";
};

}  // namespace kh::ports
