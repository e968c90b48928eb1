#pragma once
// The prize rows of the limited-time events and the activity bar's small
// events as the local server keeps them: what a claim, a draw or an exchange
// of each gives and what it costs, as its screen reads the same shipped row.
// ShippedRowCopiesTest reads the shipped files beside them.

#include <cstddef>

namespace kh::devserver::world {

// A row's id and the gift it gives: the centennial navy's days
// ("NavyMemorial.txt": day, gift) and the guild packs ("legionPack.txt":
// pack, gift).
struct DayGiftRow {
    int id, gift;
};
inline constexpr DayGiftRow kNavyMemorialDays[] = {{1, 5501}, {2, 5502}, {3, 5503}, {4, 5504},
                                                   {5, 5505}, {6, 5506}, {7, 5507}};
inline constexpr DayGiftRow kGuildPacks[] = {{1, 5105}, {2, 5108}, {3, 5008}};

// The recharge rebate's tiers ("rechargeBackGift.txt": id, the gems to recharge, the gift).
struct RebateRow {
    int id, recharge, gift;
};
inline constexpr RebateRow kRechargeBackGifts[] = {{1, 60, 5104}, {2, 300, 5107}, {3, 680, 5110}};

// The recharge gift's rows ("RechargeGift.txt": the recharge product, the
// how-many-th recharge of it, the gift).
struct RechargeGiftRow {
    int cashId, times, gift;
};
inline constexpr RechargeGiftRow kRechargeGifts[] = {{2, 1, 5001}, {2, 2, 5002}, {2, 3, 5003},
                                                     {4, 1, 5002}, {4, 2, 5003}, {4, 3, 5001}};

// The rewards a count of points or score brings: the lucky goddess's point
// rewards ("Ladyluck.txt": id, the points it needs, the drop it brings) and
// the wishing tree's score rewards ("ChristmasTreeReward.txt": id, the tree
// score an exchange takes, the drop it brings).
struct PointsDropRow {
    int id, need, type, item, count;
};
inline constexpr PointsDropRow kGoddessRewards[] = {{1, 50, 3, 0, 5000}, {2, 100, 1, 1004, 2}, {3, 150, 4, 0, 50}};
inline constexpr PointsDropRow kTreeRewards[] = {{1, 30, 1, 2201, 1}, {2, 60, 1, 1010, 1}, {3, 100, 1, 1004, 1}};

// The score rewards of the coastal storm ("coastalStormSocre.txt") and of
// the thunder bombing ("thunderBombingSocre.txt"): id, the score it needs,
// its gift.
struct ScoreGiftRow {
    int id, score, gift;
};
inline constexpr ScoreGiftRow kCoastalStormScoreGifts[] = {{1, 10, 5101},  {2, 50, 5102},  {3, 100, 5104},
                                                           {4, 200, 5106}, {5, 400, 5108}, {6, 800, 5110}};
inline constexpr ScoreGiftRow kThunderBombingScoreGifts[] = {{1, 20, 5101},  {2, 60, 5103},  {3, 120, 5105},
                                                             {4, 250, 5107}, {5, 500, 5109}, {6, 1000, 5007}};

// The military Olympics' shop ("MilitaryOlympicsShop.txt": id, the drop's
// kind, item and count, its price in coupons, how many a day).
struct OlympicShopRow {
    int id, type, item, count, coupons, dayLimit;
};
inline constexpr OlympicShopRow kOlympicShop[] = {{1, 1, 1004, 2, 1, 1}, {2, 1, 1010, 1, 1, 1}, {3, 1, 1003, 5, 1, 1}};

// The retrieval's entries ("Recovery.txt": id, the level it is shown from,
// the VIP level it needs, the gold of its first claim, the gems of its second).
struct RecoveryRow {
    int id, level, vipLevel, gold, gems;
};
inline constexpr RecoveryRow kRecoveries[] = {{1, 10, 0, 20000, 20}, {2, 20, 0, 30000, 30}, {3, 15, 1, 15000, 15}};

// The captains of the captain table ("captainData.txt": the captain, the
// piece it turns into when it is held already and how many of them).
struct CaptainTurnRow {
    int id, piece, pieces;
};
inline constexpr CaptainTurnRow kCaptainTurns[] = {{101, 2101, 30}, {102, 2102, 30}, {103, 2103, 40}, {104, 2104, 40},
                                                   {105, 2105, 50}, {106, 2106, 20}, {107, 0, 20}};
// The limited captains' event captains ("captainActivityData.txt": the
// captains the recruitment brings, in turn).
inline constexpr int kLimitCaptains[] = {101, 102, 103};

// The limit challenge's rows: the login reward of each day
// ("JiXianTiaoZhanDL.txt": id, day, gift), the day tasks
// ("JiXianTiaoZhanTZ.txt": id, day, the target, gift), the daily recharge
// rewards ("JiXianTiaoZhanCZ.txt": id, day, the gems to recharge, gift) and
// the special offers ("JiXianTiaoZhanXG.txt": id, day, gift, the offers, the
// price in gems).
struct ChallengeLoginRow {
    int id, day, gift;
};
inline constexpr ChallengeLoginRow kChallengeLogins[] = {{1, 1, 5001}, {2, 2, 5003}};
struct ChallengeTargetRow {
    int id, day, target, gift;
};
inline constexpr ChallengeTargetRow kChallengeTasks[] = {{101, 1, 1, 5003}, {102, 1, 3, 5001}};
inline constexpr ChallengeTargetRow kChallengeRecharges[] = {{501, 1, 60, 5001}, {502, 2, 300, 5003}};
struct ChallengeOfferRow {
    int id, day, gift, times, gems;
};
inline constexpr ChallengeOfferRow kChallengeOffers[] = {{3001, 2, 5001, 1, 50}};

// The seven-day recharge's days ("rechargeEveryday.txt": day, the gems to
// recharge, the gift its reward window shows).
inline constexpr RebateRow kRechargeEveryDays[] = {{1, 60, 5501},  {2, 60, 5502},  {3, 300, 5503}, {4, 300, 5504},
                                                   {5, 680, 5505}, {6, 680, 5506}, {7, 1280, 5507}};

// The Christmas special gifts ("XmasSpecialGift.txt": id, the event score it
// needs, the recharge type it needs (0 none), how many times it is given, its gift).
struct XmasGiftRow {
    int id, score, charge, times, gift;
};
inline constexpr XmasGiftRow kXmasSpecialGifts[] = {{1, 100, 0, 1, 5104}, {2, 300, 1, 1, 5107}, {3, 800, 2, 1, 5110}};

// The trade fleet's goods ("tradeFleets.txt": id, the drop's kind, item and
// count, the price in gems).
struct TradeFleetRow {
    int id, type, item, count, price;
};
inline constexpr TradeFleetRow kTradeFleetGoods[] = {{1, 1, 1004, 3, 10}, {2, 1, 1006, 1, 10}, {3, 12, 2104, 10, 10}};

// The group buy's goods ("groupBuyGoods.txt": id, the gift, its price in
// gems, how many times a player buys it, the player level it needs).
struct GroupBuyRow {
    int id, gift, price, times, level;
};
inline constexpr GroupBuyRow kGroupBuyGoods[] = {{1, 5001, 100, 3, 1}, {2, 5002, 300, 2, 10}};

// The second world's stages and the gift each one's reward box holds once
// the stage is won ("CartoonstageData.txt": roundid, WinReward).
inline constexpr DayGiftRow kSndWorldStageRewards[] = {
    {101, 5001}, {102, 5001}, {103, 5001}, {104, 5001}, {105, 5001}, {106, 5001},
    {107, 5001}, {108, 5001}, {109, 5001}, {110, 5001}, {201, 5001}, {202, 5001},
    {203, 5001}, {204, 5001}, {205, 5001}, {206, 5001}, {207, 5001}, {208, 5001},
    {209, 5001}, {210, 5001}, {301, 5001}, {302, 5001}, {303, 5001}, {304, 5001},
    {305, 5001}, {306, 5001}, {307, 5001}, {308, 5001}, {309, 5001}, {310, 5001},
};

// The row of `id` among rows that carry an `id` (nullptr when none).
template <class Row, std::size_t N>
constexpr const Row* eventRow(const Row (&rows)[N], int id) {
    for (const auto& r : rows)
        if (r.id == id) return &r;
    return nullptr;
}

}  // namespace kh::devserver::world
