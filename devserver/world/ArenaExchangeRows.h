#pragma once
// The arena honour exchange's rows as the local server keeps them
// (arenaExchangeData.txt): the item and its count, the honour a time costs,
// the worst arena rank and lowest level allowed, and the times a row can be
// taken; and the weekly tournament's worship tiers (biwuWorship.txt): the
// gems a worship costs and the gift package it brings.
// ShippedRowCopiesTest reads the shipped files beside them.

namespace kh::devserver::world {

struct ArenaExchangeRow {
    int id, item, count, cost, rank, limit, level;
};
inline constexpr ArenaExchangeRow kArenaExchangeRows[] = {
    {1, 1004, 1, 200, 5000, 5, 10}, {2, 1001, 5, 500, 1000, 3, 20}, {3, 1027, 1, 1500, 100, 1, 30}};

struct WorshipTier {
    int id, gems, gift;
};
inline constexpr WorshipTier kBiwuWorshipTiers[] = {{1, 100, 5311}, {2, 1000, 5312}};

}  // namespace kh::devserver::world
