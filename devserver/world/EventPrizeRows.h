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

// The row of `id` among rows that carry an `id` (nullptr when none).
template <class Row, std::size_t N>
constexpr const Row* eventRow(const Row (&rows)[N], int id) {
    for (const auto& r : rows)
        if (r.id == id) return &r;
    return nullptr;
}

}  // namespace kh::devserver::world
