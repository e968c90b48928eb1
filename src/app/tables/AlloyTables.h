#pragma once
// Alloys with their experience curve per slot type, and the furnaces and
// challenge tasks of the alloy smelting event.

#include <string>

#include "app/tables/TableEngine.h"

namespace kh {

// Alloys ("alloyData.txt"): for every slot type (`location`, 1 to 4) one row
// per level 1 to 8; `upgradeexp` is the experience from the level below.
class AlloyDataLib : public library::TableClass<AlloyDataLib> {
public:
    int id = 0;
    std::string alloyname;
    int quality = 0;
    int level = 0;
    int buffid1 = 0, buffvalue1 = 0, buffid2 = 0, buffvalue2 = 0;
    std::string alloyicon;
    int star = 0;
    int equalexp = 0;
    int upgradeexp = 0;
    int location = 0;

    static constexpr int kMaxLevel = 8;

    static const library::Schema<AlloyDataLib>& schema();
    static Ptr getDataById(int id) { return get(id); }
    // The top level: 8 for every slot type.
    static int getMaxLevelByType(int location);
    // The row of a level and slot type (in this argument order), or nothing.
    static Ptr getDataByTypeAndLv(int level, int location);
    struct UpLv {
        int levels = 0;     // levels the experience buys
        bool full = false;  // at the top level with experience to spare
        bool operator==(const UpLv&) const = default;
    };
    // A missing row on the way stops the climb there (logged).
    static UpLv getUpLv(int level, int location, long long exp);
    // The experience for the next two levels; 0 (logged) when a row is missing.
    static long long getUp2LvExp(int level, int location);
    // The experience from a level to the top; 0 from the top, and 0 (logged)
    // when a row is missing.
    static long long getMaxLvExp(int level, int location);
};

// The furnaces of the smelting event ("AlloySmeltData.txt").
class AlloySmeltDataLib : public library::TableClass<AlloySmeltDataLib> {
public:
    int id = 0;  // modulo 100: the furnace's phase
    int alloyType = 0;
    int smeltExp = 0;
    int alloyRbID = 0, alloyRaID = 0, alloyRsID = 0;

    static const library::Schema<AlloySmeltDataLib>& schema();
    static Ptr getDataById(int id) { return get(id); }
};

// The challenge tasks of the smelting event ("AlloySmeltChallenge.txt").
class AlloySmeltChallengeDataLib : public library::TableClass<AlloySmeltChallengeDataLib> {
public:
    int id = 0;
    int category = 0;
    int times = 0;
    int reawardid = 0;
    std::string remarks;

    static const library::Schema<AlloySmeltChallengeDataLib>& schema();
    static Ptr getDataById(int id) { return get(id); }
    static const Map& getData() { return all(); }
};

}  // namespace kh
