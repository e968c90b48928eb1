#pragma once
// The arena shop, the arena's computer opponents, the arena rank bands, the
// rank-band rewards of the battlefield-aid event and the weekly tournament's
// worship tiers.

#include <optional>
#include <string>

#include "app/tables/TableEngine.h"

namespace kh {

// The arena shop ("arenaExchangeData.txt"): every column is kept as text and
// the rows are keyed by the text of column 1.
class ArenaExchangeDataLib : public library::TableClass<ArenaExchangeDataLib, std::string> {
public:
    std::string id;
    std::string name;
    std::string itemId;
    std::string itemCount;
    std::string itemCost;
    std::string buyRank;
    std::string buyTimeLimited;
    std::string buyLevelLimited;
    std::string rank;
    std::string desc_l;

    static const library::Schema<ArenaExchangeDataLib>& schema();
    static Ptr getDataById(std::string_view id) { return get(id); }
    static const Map& getDataList() { return all(); }
};

// The weekly tournament's worship of the champions ("biwuWorship.txt"): a
// tier (the worship request's `gear`), its price in gems and the gift
// package it brings.
class ChallengeWorshipDataLib : public library::TableClass<ChallengeWorshipDataLib> {
public:
    int id = 0;
    int cost = 0;
    int giftId = 0;

    static const library::Schema<ChallengeWorshipDataLib>& schema();
    static Ptr getDataById(int id) { return get(id); }
};

// The arena's computer opponents ("arenaNPCData.txt"), by user id.
class ArenaNPCDataLib : public library::TableClass<ArenaNPCDataLib> {
public:
    int id = 0;
    int level = 0;
    std::string name;

    static const library::Schema<ArenaNPCDataLib>& schema();
    static Ptr getDataById(int id) { return get(id); }
};

// The arena's rank bands ("arenaScoreData.txt"), keyed by their place in the
// file (1, 2, 3 ...), listed by ascending `rank`.
class ArenaScoreDataLib : public library::TableClass<ArenaScoreDataLib> {
public:
    int rank = 0;  // first rank of the band
    int score = 0;
    int match = 0;
    int honor = 0;

    static const library::Schema<ArenaScoreDataLib>& schema();
    static const Map& getData() { return all(); }
    // The band that holds arena rank r: the last band whose `rank` is at most
    // r; below the first band, the last band. Nothing only for an empty table.
    static Ptr getDataById(long long r);
};

// The rank-band rewards of the battlefield-aid event ("BattlefieldAidReward.txt").
class BattlefieldAidRewardDataLib : public library::TableClass<BattlefieldAidRewardDataLib> {
public:
    int id = 0;
    int startRank = 0;
    int endRank = 0;
    int giftid1 = 0, giftid2 = 0, giftid3 = 0;
    // The reward of the field asked for; set only on the copies that
    // getDataByFieldAndRank returns (the stored rows keep 0).
    int giftid = 0;

    static const library::Schema<BattlefieldAidRewardDataLib>& schema();
    static const Map& getDataList() { return all(); }
    static Ptr getDataById(int id) { return get(id); }
    // The last band in key order with startRank <= r <= endRank, or nothing.
    static Ptr getDataByRank(long long r);
    static Ptr getDataByRank(std::string_view r) { return getDataByRank(library::toint(r)); }
    // A copy of that band with `giftid` the reward of field f (1 to 3; 0 for
    // another field); nothing when no band holds the rank.
    static std::optional<BattlefieldAidRewardDataLib> getDataByFieldAndRank(int f, long long r);
};

}  // namespace kh
