#pragma once
// The shop table's rows as the local server keeps them ("shopData.txt"):
// each row's item and the count a purchase gives, its shop (1, 2 and 8 the
// main shop's tabs, 3 the guild shop, 4 the camp war's, 5 and 7 the
// contests' exchanges, 6 the lucky bags), its price and the currency of it
// (cost type 1 gold, else gems; the guild shop's is guild contribution), the
// level and VIP level it wants, and its day's and week's limits (0: none).
// ShippedRowCopiesTest reads the shipped file beside them.

namespace kh::devserver::world {

struct ShopRow {
    int id, enable, item, shop, price, costType, reqLevel, reqVip, dayLimit, weekLimit, itemCount;
};
inline constexpr ShopRow kShopRows[] = {
    {1, 1, 1004, 1, 20, 2, 1, 0, 5, 0, 1},
    {2, 1, 1010, 1, 5000, 1, 1, 0, 0, 0, 5},
    {3, 1, 1006, 2, 120, 2, 1, 0, 1, 0, 1},
    {4, 1, 1003, 2, 20000, 1, 1, 0, 0, 0, 2},
    {5, 1, 1005, 8, 60, 2, 1, 2, 3, 0, 1},
    {101, 1, 1004, 3, 100, 1, 1, 0, 0, 0, 1},
    {102, 1, 1004, 4, 100, 1, 1, 0, 0, 0, 1},
    {103, 1, 1010, 5, 100, 1, 1, 0, 0, 0, 1},
    {104, 1, 1010, 6, 100, 2, 1, 0, 0, 0, 1},
    {105, 1, 1005, 7, 100, 1, 1, 0, 0, 0, 1}};

}  // namespace kh::devserver::world
