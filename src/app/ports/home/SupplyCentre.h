#pragma once

namespace kh::ports {

// The supply centre.
struct SupplyCentre {
    static constexpr const char* kPlace = "SupplyCentre";
};

}  // namespace kh::ports
