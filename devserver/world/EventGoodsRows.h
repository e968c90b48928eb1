#pragma once
// The military goods' and the navy score shop's rows as the local server
// keeps them. ShippedRowCopiesTest reads the shipped files beside them.

namespace kh::devserver::world {

// The exchange rows of "MilitarygoodsExchange.txt" and "JPMilitarygoodsExchange.txt":
// goods item and count per exchange, the costs in the two tokens, the count limit.
struct GoodsExchangeRow {
    int id, item, scale, cost1, cost2, limit;
};
inline constexpr GoodsExchangeRow kGoodsExchange[] = {{1, 1004, 2, 5, 2, 5}, {2, 1028, 1, 10, 5, 2}, {3, 1010, 3, 4, 1, 10}};
inline constexpr GoodsExchangeRow kSndWorldGoodsExchange[] = {
    {1, 1005, 1, 6, 3, 3}, {2, 1003, 2, 3, 1, 10}, {3, 1006, 1, 8, 4, 2}};

// The recharge rewards ("MilitarygoodsRecharge.txt", the Riraru world's
// "JPMilitarygoodsCost.txt": id, the recharge it needs, its gift) and the
// challenge rewards ("MilitarygoodsChallenge.txt", "JPMilitarygoodsChallenge.txt":
// id, the times of its task, its gift) of the military goods.
struct GoodsClaimRow {
    int id, need, gift;
};
inline constexpr GoodsClaimRow kGoodsRecharge[] = {{1, 60, 5104}, {2, 300, 5106}, {3, 680, 5108}, {4, 1280, 5110}, {5, 3280, 5009}};
inline constexpr GoodsClaimRow kSndWorldGoodsRecharge[] = {
    {1, 100, 5103}, {2, 500, 5105}, {3, 1000, 5107}, {4, 2000, 5109}, {5, 5000, 5010}};
inline constexpr GoodsClaimRow kGoodsChallenge[] = {{1, 3, 5102}, {2, 1, 5103}, {3, 2, 5104},
                                                    {4, 5, 5105}, {5, 3, 5106}, {6, 5, 5107}};
inline constexpr GoodsClaimRow kSndWorldGoodsChallenge[] = {{1, 5, 5103}, {2, 2, 5104}, {3, 3, 5105},
                                                            {4, 10, 5106}, {5, 5, 5107}, {6, 10, 5108}};
// The discounted goods of both worlds ("MilitarygoodsSale.txt": id, the gift
// sold, its price in gems, the VIP level it needs).
struct GoodsSaleRow {
    int id, gift, gems, vip;
};
inline constexpr GoodsSaleRow kGoodsSale[] = {{1, 5105, 60, 0}, {2, 5107, 120, 2}, {3, 5110, 300, 5}};

// The power contest's grades ("PowerRacePowerReward.txt": the power a grade
// needs, its gift).
struct PowerGradeRow {
    int power, gift;
};
inline constexpr PowerGradeRow kPowerGrades[] = {{3000, 5102}, {5000, 5104}, {10000, 5106},
                                                 {20000, 5108}, {40000, 5110}, {80000, 5008}};

// The urgent events' challenges ("urgentRecruitChallenge.txt",
// "urgentDispatchChallenge.txt": id, the gift of its reward).
struct UrgentChallengeRow {
    int id, gift;
};
inline constexpr UrgentChallengeRow kUrgentRecruitChallenges[] = {{1, 5102}, {2, 5104}, {3, 5106}, {4, 5108}};
inline constexpr UrgentChallengeRow kUrgentDispatchChallenges[] = {{1, 5102}, {2, 5103}, {3, 5105}, {4, 5107}};

// The score shop's rows (seashopscore.txt: id, gift, price in score, purchase
// limit, -1 none).
struct NavyShopRow {
    int id, gift, score, limit;
};
inline constexpr NavyShopRow kNavyShop[] = {{1, 5201, 10, -1}, {2, 5001, 30, 2}, {3, 5003, 50, 1}};
// The navy supply's recharge packs ("seaShop.txt": id, the gift of its award).
struct NavyPackRow {
    int id, gift;
};
inline constexpr NavyPackRow kNavyPacks[] = {{1, 5104}, {2, 5107}, {3, 5110}};

// Goods exchanged for an event's points: id, whether it is on offer, the
// drop's kind, item and count, the price in points, the player level it
// needs and how many times it can be had (0: no limit). The recharge
// exchange's ("rechargeExchange.txt"), the recharge points' exchange
// ("RechargeGiftExchange.txt") and the super exchange's ("ConsumeExchange.txt",
// every row on offer at any level).
struct PointGoodsRow {
    int id, enable, type, item, count, price, level, limit;
};
inline constexpr PointGoodsRow kRechargeExchange[] = {
    {1, 1, 1, 1004, 3, 50, 1, 1}, {2, 1, 1, 1006, 1, 120, 10, 5}, {3, 1, 1, 1027, 1, 300, 20, 2}, {4, 1, 1, 1009, 1, 600, 30, 1}};
inline constexpr PointGoodsRow kRechargePointGoods[] = {
    {1, 1, 1, 1004, 3, 50, 1, 10}, {2, 1, 1, 1006, 1, 120, 10, 5}, {3, 1, 12, 2103, 10, 200, 20, 5},
    {4, 1, 1, 1027, 1, 300, 30, 3}, {5, 1, 1, 1009, 1, 500, 40, 2}, {6, 0, 1, 1522, 1, 900, 50, 1}};
inline constexpr PointGoodsRow kSuperExchange[] = {
    {1, 1, 8, 1, 1000, 50, 0, 5}, {2, 1, 8, 2, 200, 120, 0, 3}, {3, 1, 8, 3, 50, 300, 0, 0}};
// The captain super exchange's offers ("captainSuperExchange.txt", every row
// on offer at any level): captain pieces for its points.
inline constexpr PointGoodsRow kCaptainSuperExchange[] = {
    {1, 1, 12, 2101, 5, 40, 0, 3}, {2, 1, 12, 2102, 5, 60, 0, 3}, {3, 1, 12, 2103, 10, 100, 0, 2}, {4, 1, 12, 2104, 10, 150, 0, 1}};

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

}  // namespace kh::devserver::world
