#pragma once

namespace kh::ports {

// The dock on a tab, with the lists the dock building asks for.
struct DockTab {
    static constexpr const char* kPlace = "DockTab";
    int tab = 0;
};

}  // namespace kh::ports
