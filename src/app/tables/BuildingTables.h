#pragma once
// The home port's buildings, their per-level upgrade data and two price
// tables keyed or banded by a count.

#include <array>
#include <map>
#include <optional>
#include <string>

#include "app/tables/TableEngine.h"

namespace kh {

// Building names and icons ("building.txt"), one row per building kind.
// Loaded at start.
class BuildingLib : public library::TableClass<BuildingLib> {
public:
    int id = 0;
    std::string name;
    std::string desc;
    std::string icon;

    static const library::Schema<BuildingLib>& schema();
    static Ptr getDataById(int id) { return get(id); }
};

// Upgrade data per building level, one sub-record per building kind. Its
// getters answer only after an explicit processData.
class BuildingDataLib : public library::TableClass<BuildingDataLib> {
public:
    static constexpr int BUILD_CENTER = 1;
    static constexpr int BUILD_STAFF = 2;
    static constexpr int BUILD_TECH = 3;
    static constexpr int BUILD_SHIPFACTORY = 4;
    static constexpr int BUILD_YARD = 5;
    static constexpr int BUILD_OILFACTORY = 6;

    struct Sub {
        int upgradeCost = 0;
        int upgradeReqlvl = 0;  // not on the centre
        int staffStorage = 0;
        int techLimit = 0;
        int oilFactoryRecoveryTime = 0;
        int shipFactorylvlLimit = 0;
        int yardNumLimit = 0;
        int centerAddGold = 0;
        bool operator==(const Sub&) const = default;
    };

    int level = 0;
    std::array<Sub, 7> subs{};  // by building kind 1 to 6

    // Per kind, the level of the last row read with a positive upgradeCost.
    struct Derived {
        std::map<int, int> buildingMaxLv;
    };
    static void afterLoad(const Map& rows, Derived& d);

    static const library::Schema<BuildingDataLib>& schema();
    static std::optional<int> getBuildingMaxLvById(int kind);
    struct ReqLmt {
        int upgradeCost = 0;
        std::optional<int> upgradeReqlvl;  // none for the centre
        bool operator==(const ReqLmt&) const = default;
    };
    static std::optional<ReqLmt> getBuildingReqLmtById(int kind, int level);
    static std::optional<Sub> getDataByIdAndLv(int kind, int level);
};

// The cash price of buying oil, by purchase count ("buyOilData.txt").
class BuyOilDataLib : public library::TableClass<BuyOilDataLib> {
public:
    int count = 0;
    int costCash = 0;

    static const library::Schema<BuyOilDataLib>& schema();
    static Ptr getDataBycount(int count) { return get(count); }
};

// The command centre's gold purchases by count ("centerAddData.txt"), keyed
// by row number, listed by ascending count.
class CenterAddDataLib : public library::TableClass<CenterAddDataLib> {
public:
    int count = 0;
    int cash = 0;

    static const library::Schema<CenterAddDataLib>& schema();
    // The first row whose count is at least c; the first row when every
    // row's count is below c.
    static Ptr getDataByCount(long long c);
};

}  // namespace kh
