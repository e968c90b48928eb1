#pragma once
// The military goods' and the navy score shop's rows, and the other event
// rows, as the local server keeps them. ShippedRowCopiesTest reads the
// shipped files beside them.

namespace kh::devserver::world {

// The exchange rows of "MilitarygoodsExchange.txt" and "JPMilitarygoodsExchange.txt":
// goods item and count per exchange, the costs in the two tokens, the count limit.
struct GoodsExchangeRow {
    int id, item, scale, cost1, cost2, limit;
};
inline constexpr GoodsExchangeRow kGoodsExchange[] = {{1, 1004, 2, 5, 2, 5}, {2, 1028, 1, 10, 5, 2}, {3, 1010, 3, 4, 1, 10}};
inline constexpr GoodsExchangeRow kSndWorldGoodsExchange[] = {
    {1, 1005, 1, 6, 3, 3}, {2, 1003, 2, 3, 1, 10}, {3, 1006, 1, 8, 4, 2}};

// The score shop's rows (seashopscore.txt: id, gift, price in score, purchase
// limit, -1 none).
struct NavyShopRow {
    int id, gift, score, limit;
};
inline constexpr NavyShopRow kNavyShop[] = {{1, 5201, 10, -1}, {2, 5001, 30, 2}, {3, 5003, 50, 1}};

// The recharge exchange's goods ("rechargeExchange.txt": id, price in points).
struct RechargeExchangeRow {
    int id, price;
};
inline constexpr RechargeExchangeRow kRechargeExchange[] = {{1, 50}, {2, 120}, {3, 300}, {4, 600}};

// The armament daily recharge's tasks ("ArmamentDailyRecharge.txt": id, the
// gems to recharge in a day, the gift of its reward) and the armament
// exchange's goods ("ArmamentExchange.txt": id, gift, price in tickets).
struct ArmamentTaskRow {
    int id, recharge, gift;
};
inline constexpr ArmamentTaskRow kArmamentTasks[] = {{1, 60, 5001}, {2, 300, 5002}};
struct ArmamentGoodRow {
    int id, gift, price;
};
inline constexpr ArmamentGoodRow kArmamentGoods[] = {{1, 5001, 100}, {2, 5002, 200}};

// The score rewards of the coastal storm ("coastalStormSocre.txt") and of the
// thunder bombing ("thunderBombingSocre.txt"): id, the score that reaches the
// reward, its gift.
struct StormScoreRow {
    int id, score, gift;
};
inline constexpr StormScoreRow kCoastalStormScores[] = {{1, 10, 5101},  {2, 50, 5102},  {3, 100, 5104},
                                                        {4, 200, 5106}, {5, 400, 5108}, {6, 800, 5110}};
inline constexpr StormScoreRow kThunderBombingScores[] = {{1, 20, 5101},  {2, 60, 5103},  {3, 120, 5105},
                                                          {4, 250, 5107}, {5, 500, 5109}, {6, 1000, 5007}};

}  // namespace kh::devserver::world
