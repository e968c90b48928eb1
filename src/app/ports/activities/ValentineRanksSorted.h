#pragma once

#include <vector>

namespace kh::msg {
class RankPlayer;
}

namespace kh::ports {

// The activity hub has kept the Valentine's ranking of a rank list, sorted by
// rank (the list stands until the next one).
struct ValentineRanksSorted {
    static constexpr const char* kName = "ValentineRanksSorted";
    const std::vector<msg::RankPlayer>* ranks = nullptr;
};

}  // namespace kh::ports
