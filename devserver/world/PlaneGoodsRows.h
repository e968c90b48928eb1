#pragma once
// The plane military goods' rows as the local server keeps them:
// "PlaneMilitaryGoodsSale.txt" (gift, gems, VIP level),
// "PlaneMilitaryGoodsExchange.txt" (goods item and count per exchange, cards
// per exchange, count limit) and "PlaneMilitaryGoodsLogin.txt" (day, gift);
// what the gifts they name hold is in GiftRows.h. ShippedRowCopiesTest reads
// the shipped files beside them.

#include "GiftRows.h"

namespace kh::devserver::world {

struct PlaneSaleRow {
    int id, gift, gems, vip;
};
struct PlaneCardRow {
    int id, item, scale, cards, limit;
};
inline constexpr PlaneSaleRow kPlaneSales[] = {{1, 5001, 30, 0}, {2, 5002, 60, 0}, {3, 5003, 120, 3}};
inline constexpr PlaneCardRow kPlaneCards[] = {{1, 1004, 5, 2, 3}, {2, 1005, 1, 4, 2}, {3, 1009, 1, 10, 1}};
// The gift of each login day (from day 1).
inline constexpr int kPlaneLoginGift[] = {0, 5001, 5002, 5003};

}  // namespace kh::devserver::world
