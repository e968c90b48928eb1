#pragma once
// The lucky robbery's exchange shop as the local server keeps it
// (LuckyRobberyExchange.txt: index, gift, the key paid, keys a unit, units
// allowed). ShippedRowCopiesTest reads the shipped file beside it.

namespace kh::devserver::world {

struct RobberyOffer {
    int index, gift, key, price, limit;
};
inline constexpr RobberyOffer kRobberyOffers[] = {{1, 5001, 1577, 5, 3}, {2, 5002, 1577, 8, 1}, {3, 5003, 1578, 9, 2}};

}  // namespace kh::devserver::world
