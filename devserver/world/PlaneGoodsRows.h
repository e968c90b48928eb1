#pragma once
// The plane military goods' rows as the local server keeps them:
// "PlaneMilitaryGoodsSale.txt" (gift, gems, VIP level),
// "PlaneMilitaryGoodsExchange.txt" (goods item and count per exchange, cards
// per exchange, count limit) and "PlaneMilitaryGoodsLogin.txt" (day, gift), and
// what the gifts they name hold ("giftData.txt": drop kind 1 an item, 3 gold,
// 4 gems). ShippedRowCopiesTest reads the shipped files beside them.

namespace kh::devserver::world {

struct PlaneSaleRow {
    int id, gift, gems, vip;
};
struct PlaneCardRow {
    int id, item, scale, cards, limit;
};
struct PlaneGiftLine {
    int gift, type, item, count;
};
inline constexpr PlaneSaleRow kPlaneSales[] = {{1, 5001, 30, 0}, {2, 5002, 60, 0}, {3, 5003, 120, 3}};
inline constexpr PlaneCardRow kPlaneCards[] = {{1, 1004, 5, 2, 3}, {2, 1005, 1, 4, 2}, {3, 1009, 1, 10, 1}};
// The gift of each login day (from day 1).
inline constexpr int kPlaneLoginGift[] = {0, 5001, 5002, 5003};
inline constexpr PlaneGiftLine kPlaneGifts[] = {{5001, 3, 0, 20000}, {5001, 1, 1004, 2}, {5002, 3, 0, 50000},
                                                {5002, 1, 1005, 1},  {5002, 1, 1003, 2}, {5003, 4, 0, 50},
                                                {5003, 1, 1006, 1}};

}  // namespace kh::devserver::world
