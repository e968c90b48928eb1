#pragma once

namespace kh::ports {

// The oil supply screen, asked for by an oil shortage (1) or by the home
// port's supply centre (2).
struct OilSupply {
    static constexpr const char* kPlace = "OilSupply";
    int from = 0;
};

}  // namespace kh::ports
