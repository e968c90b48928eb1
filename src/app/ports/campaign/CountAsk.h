#pragma once

#include <functional>
#include <string>
#include <utility>

namespace kh::ports {

// The count dialog of an exchange by number (a place: `places::open(ask)`):
// its title and comment, the most, the price of a count, the steps (new
// count, limit toast due), the points to pay with and what the confirm does.
struct CountAsk {
    static constexpr const char* kPlace = "CountAsk";
    std::string title, comment;
    int max = 1;
    std::function<long long(int)> price;
    std::function<std::pair<int, bool>(int)> plusOne, plusTen;
    std::function<long long()> cash;
    std::function<void(int)> confirm;
    std::string limitToast, cashToast;
};

}  // namespace kh::ports
