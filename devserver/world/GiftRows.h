#pragma once
// The gift packages as the local server keeps them ("giftData.txt": each
// line a drop of one gift, kind 1 an item, 3 gold, 4 gems, 10 and 12 the
// gear's kinds, in index order) and the tiers of the general welfare
// ("GeneralWelfare.txt": the free gift and the recharge gift of each tier),
// and the seven-day exchange's days ("Sevendaysexchange.txt": the common
// item and count, the VIP item and count, the VIP and player levels the VIP
// reward needs). ShippedRowCopiesTest reads the shipped files beside them.

namespace kh::devserver::world {

struct GiftLine {
    int gift, type, item, count;
};
inline constexpr GiftLine kGiftLines[] = {
    {5001, 3, 0, 20000}, {5001, 1, 1004, 2}, {5002, 3, 0, 50000}, {5002, 1, 1005, 1}, {5002, 1, 1003, 2},
    {5003, 4, 0, 50},    {5003, 1, 1006, 1}, {5004, 4, 0, 100},   {5004, 1, 1007, 1}, {5004, 12, 2101, 5},
    {5005, 4, 0, 200},   {5005, 1, 1009, 1}, {5005, 10, 1577, 5}, {5006, 4, 0, 300},  {5006, 1, 1002, 2},
    {5006, 10, 1578, 5}, {5006, 12, 2105, 10}, {5201, 1, 1004, 5}, {5201, 1, 1005, 2}, {5201, 1, 1010, 3},
};

struct WelfareTierRow {
    int id, freeGift, rechargeGift;
};
inline constexpr WelfareTierRow kWelfareTiers[] = {{1, 5001, 5002}, {2, 5002, 5003}, {3, 5003, 5004}};

struct SevenDayRow {
    int id, item, count, vipItem, vipCount, vipLevel, level;
};
inline constexpr SevenDayRow kSevenDays[] = {
    {1, 1004, 2, 1005, 1, 1, 1}, {2, 1010, 1, 1003, 3, 1, 1}, {3, 1006, 1, 1007, 1, 1, 1}};

}  // namespace kh::devserver::world
