#pragma once
// The limited discount shop's goods ("LimitDiscountShop.txt": the goods'
// drop kind, item and count, the price before and after the discount, in
// gems) and the daily discount's goods ("discountShop.txt": the goods' drop
// kind, item and count, and the list price in gems, which the day's
// discount lowers). ShippedRowCopiesTest reads the shipped files beside them.

namespace kh::devserver::world {

struct DiscountGoods {
    int id, type, item, count, price, discounted;
};
inline constexpr DiscountGoods kDiscountGoods[] = {{1, 1, 1001, 1, 100, 50}, {2, 1, 1002, 2, 100, 50},
                                                   {3, 1, 1003, 3, 100, 50}, {4, 1, 1004, 4, 100, 50},
                                                   {5, 1, 1005, 5, 100, 50}, {6, 1, 1006, 6, 100, 50}};

struct DailyDiscountGoods {
    int id, type, item, count, price;
};
inline constexpr DailyDiscountGoods kDailyDiscountGoods[] = {
    {1, 8, 1, 1000, 50}, {2, 8, 1, 5000, 120}, {3, 8, 1, 20000, 300}, {4, 8, 1, 50000, 600}, {5, 8, 1, 100000, 1000}};

}  // namespace kh::devserver::world
