#pragma once

namespace kh::ports {

// The daily discount shop's ranking (asked of the server; its reply opens it).
struct DailyDiscountRanking {
    static constexpr const char* kPlace = "DailyDiscountRanking";
};

}  // namespace kh::ports
