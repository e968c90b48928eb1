#pragma once
// The arena honour exchange's rows as the local server keeps them
// (arenaExchangeData.txt): the item and its count, the honour a time costs,
// the worst arena rank and lowest level allowed, and the times a row can be
// taken; and the weekly tournament's worship tiers (biwuWorship.txt): the
// gems a worship costs and the gift package it brings; the resource
// contest's attempts (robResourceCost.txt): the gems of each purchase of the
// day, the first first; and its exchange's goods (robResourceShopData.txt):
// what a good gives (drop kind, item, count), its price in resource, the
// commander's level it wants and how many times it can be taken.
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

struct ResourceBuyRow {
    int time, gems;
};
inline constexpr ResourceBuyRow kResourceBuyCosts[] = {{1, 20}, {2, 40}, {3, 60}, {4, 100}, {5, 150}, {6, 200}};

struct ResourceGoodRow {
    int id, type, item, count, price, level, limit;
};
inline constexpr ResourceGoodRow kResourceGoods[] = {
    {1, 1, 1004, 5, 100, 1, 10},  {2, 1, 1005, 2, 200, 10, 5}, {3, 1, 1006, 1, 300, 20, 3},
    {4, 12, 2104, 10, 500, 30, 2}, {5, 1, 1027, 1, 800, 40, 1}, {6, 1, 1009, 1, 1500, 50, 1}};

}  // namespace kh::devserver::world
