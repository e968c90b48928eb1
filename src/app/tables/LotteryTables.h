/*
 * Declares the row classes of nine event tables. An object holds one row, filled through the
 * column bindings of schema(), while the static getters serve the table as a whole. Each class
 * passes itself to TableClass as the template argument, and the getters forward to that base's get
 * and all. Members hold 0, empty text or no value until a row is read into them.
 */
#pragma once
// Lotteries and ranked events (lucky draw ranks, card flip thresholds,
// lucky wheel kinds, lady luck, hero paean ranks) and the four sections of
// the extreme challenge.

#include <optional>
#include <string>

#include "app/tables/TableEngine.h"

namespace kh {

class LuckyDrawRankDataLib : public library::TableClass<LuckyDrawRankDataLib> {
public:
    int id = 0;
    // Both ends belong to the band: 4 to 10 covers seven ranks.
    int rankmin = 0;
    int rankmax = 0;
    // Key into GiftDataLib, as the schema's ref() states.
    int giftid = 0;
    int score = 0;

    static const library::Schema<LuckyDrawRankDataLib>& schema();
    static const Map& getDataList() { return all(); }
    static Ptr getDataById(int id) { return get(id); }
    // The last band among keys 1, 2 ... (to the first gap) holding the rank.
    static Ptr getDataByRank(long long rank);
    // Turns the text into a number first; the search itself is in the number overload.
    static Ptr getDataByRank(std::string_view rank) { return getDataByRank(library::toint(rank)); }
    // The rankmax of the last row of the key run 1 ... n; 0 for an empty table.
    static int getMaxRank();
};

class LuckyRechargeDataLib : public library::TableClass<LuckyRechargeDataLib> {
public:
    int id = 0;
    std::string discrab;
    int cost = 0;
    int get = 0;  // hides the base's get here, so the getter names the base

    static const library::Schema<LuckyRechargeDataLib>& schema();
    static const Map& getDataList() { return all(); }
    static Ptr getDataById(int id) { return TableClass::get(id); }
};

class LuckyWheelRewardDataLib : public library::TableClass<LuckyWheelRewardDataLib> {
public:
    int id = 0;
    // Empty is distinct from 0, so test it before reading the value.
    std::optional<double> rechargeCount;
    int dropid = 0;

    static const library::Schema<LuckyWheelRewardDataLib>& schema();
    static Ptr getDataByid(int id) { return get(id); }
    static const Map& getDataList() { return all(); }
};

class LadyLuckDataLib : public library::TableClass<LadyLuckDataLib> {
public:
    int id = 0;
    int lotterycount = 0;
    // Decides what item refers to; the schema passes both to dropRef, so read them together.
    int type = 0;
    int item = 0;
    int count = 0;

    static const library::Schema<LadyLuckDataLib>& schema();
    static const Map& getList() { return all(); }
};

// Rows are found by id; matching a rank against rankup and rankdown is up to the caller.
class HeroPaeanRewardDataLib : public library::TableClass<HeroPaeanRewardDataLib> {
public:
    int id = 0;
    int socre = 0;
    int rankup = 0;
    int rankdown = 0;
    int giftid = 0;

    static const library::Schema<HeroPaeanRewardDataLib>& schema();
    static Ptr getItemById(int id) { return get(id); }
    static const Map& getItemList() { return all(); }
};

class JiXianTiaoZhanCZDataLib : public library::TableClass<JiXianTiaoZhanCZDataLib> {
public:
    int id = 0;
    // An ordinary column, not the lookup key: getDataById takes the row's id, so finding the rows
    // of a day means walking getDataList().
    int day = 0;
    std::string discribe;
    int value = 0;
    int giftid = 0;

    static const library::Schema<JiXianTiaoZhanCZDataLib>& schema();
    static Ptr getDataById(int id) { return get(id); }
    static const Map& getDataList() { return all(); }
};

// Among the four JiXianTiaoZhan classes only CZ and TZ have a value member, so code written for
// all four cannot read it.
class JiXianTiaoZhanDLDataLib : public library::TableClass<JiXianTiaoZhanDLDataLib> {
public:
    int id = 0;
    int day = 0;
    std::string discribe;
    int giftid = 0;

    static const library::Schema<JiXianTiaoZhanDLDataLib>& schema();
    static Ptr getDataById(int id) { return get(id); }
    static const Map& getDataList() { return all(); }
};

class JiXianTiaoZhanTZDataLib : public library::TableClass<JiXianTiaoZhanTZDataLib> {
public:
    int id = 0;
    int day = 0;
    int type = 0;
    std::string discribe;
    int value = 0;
    int giftid = 0;

    static const library::Schema<JiXianTiaoZhanTZDataLib>& schema();
    static Ptr getDataById(int id) { return get(id); }
    static const Map& getDataList() { return all(); }
};

class JiXianTiaoZhanXGDataLib : public library::TableClass<JiXianTiaoZhanXGDataLib> {
public:
    int id = 0;
    int day = 0;
    std::string discribe;
    int giftid = 0;
    int times = 0;
    int newPrice = 0;
    int oldPrice = 0;

    static const library::Schema<JiXianTiaoZhanXGDataLib>& schema();
    static Ptr getDataById(int id) { return get(id); }
    static const Map& getDataList() { return all(); }
};

}  // namespace kh
