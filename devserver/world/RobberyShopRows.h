#pragma once
// The lucky robbery's exchange shop as the local server keeps it
// (LuckyRobberyExchange.txt: index, gift, the key paid, keys a unit, units
// allowed). ShippedRowCopiesTest reads the shipped file beside it.

namespace kh::devserver::world {

struct RobberyOffer {
    int index, gift, key, price, limit;
};
inline constexpr RobberyOffer kRobberyOffers[] = {{1, 5001, 1577, 5, 3}, {2, 5002, 1577, 8, 1}, {3, 5003, 1578, 9, 2}};

// The reward boxes of each robbery type (LuckyRobberyType.txt: the type,
// the box in turn, the robberies it needs ("score"), its gift ("scoreGiftID")).
struct RobberyBoxRow {
    int type, box, robberies, gift;
};
inline constexpr RobberyBoxRow kRobberyBoxes[] = {{1, 1, 1, 5003}, {1, 2, 5, 5004}, {1, 3, 10, 5005},
                                                  {2, 1, 1, 5004}, {2, 2, 5, 5005}, {2, 3, 10, 5006}};

}  // namespace kh::devserver::world
