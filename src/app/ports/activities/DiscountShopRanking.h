#pragma once

namespace kh::msg {
class DseDayDayRank;
}

namespace kh::ports {

// The discount shop's ranking, shown from its ranking reply.
struct DiscountShopRanking {
    static constexpr const char* kPlace = "DiscountShopRanking";
    const msg::DseDayDayRank* pkg = nullptr;
};

}  // namespace kh::ports
