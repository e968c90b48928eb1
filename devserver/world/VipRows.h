#pragma once
// What the VIP levels allow a day ("vip.txt", level 0 first): the oil
// purchases (dayBuyOilCnt). ShippedRowCopiesTest reads the shipped file
// beside them.

namespace kh::devserver::world {

inline constexpr int kVipDailyOilBuys[] = {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17};

}  // namespace kh::devserver::world
