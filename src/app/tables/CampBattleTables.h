#pragma once
// The camp battle: a war on a map of ports between camps on fixed weekdays
// and hours. Its getters by key also take the text of a number, as the war's
// messages carry port and boss ids as texts.

#include <string>
#include <vector>

#include "app/tables/TableEngine.h"

namespace kh {

// True when some entry of a "|" list holds the whole number n.
bool listHoldsInt(const std::vector<std::string>& list, long long n);

// What the settings rows of both camp wars hold (the camp battle's here, the
// cross-server camp battle's in GlobalCampBattleTables.h): the war's days and
// hours, its cooldowns, and the prices of scouting and repair.
struct CampWarSettingsRow {
    int id = 0;
    int reqLevel = 0;
    int beginDay = 0;
    library::List<std::string> startTime;  // hour, minute
    library::List<std::string> endTime;
    std::string produceRewardTime;
    int produceRewardCount = 0;
    int battleCD = 0;
    int moveCD = 0;
    int deadCD = 0;
    int clearCDCost = 0;
    library::List<std::string> openDay;  // weekdays, 0 = Sunday
    int detectTime = 0;
    int detectCost = 0;
    int bloodTimes = 0;
    int bloodCost = 0;
    int bloodCostPlus = 0;
    int bloodCostMorale = 0;

    bool checkIsOpen(int weekday) const { return listHoldsInt(openDay, weekday); }
};

// The columns of a settings row: the first eleven stand alike in both
// files; the weekdays and the six scouting and repair columns (from `aidFrom`)
// stand where each file has them.
template <class T>
library::Schema<T> campWarSettings(const char* className, const char* file, int openDayColumn, int aidFrom) {
    using R = CampWarSettingsRow;
    return library::Schema<T>(className, file)
        .col(1, &R::id)
        .col(2, &R::reqLevel)
        .col(3, &R::beginDay)
        .col(4, &R::startTime)
        .col(5, &R::endTime)
        .col(6, &R::produceRewardTime)
        .col(7, &R::produceRewardCount)
        .col(8, &R::battleCD)
        .col(9, &R::moveCD)
        .col(10, &R::deadCD)
        .col(11, &R::clearCDCost)
        .col(openDayColumn, &R::openDay)
        .col(aidFrom, &R::detectTime)
        .col(aidFrom + 1, &R::detectCost)
        .col(aidFrom + 2, &R::bloodTimes)
        .col(aidFrom + 3, &R::bloodCost)
        .col(aidFrom + 4, &R::bloodCostPlus)
        .col(aidFrom + 5, &R::bloodCostMorale);
}

// The settings, one row ("campBattleBaseData.txt"). Loaded at start.
class CampBattleBaseDataLib : public CampWarSettingsRow, public library::TableClass<CampBattleBaseDataLib> {
public:
    using library::TableClass<CampBattleBaseDataLib>::key;
    static const library::Schema<CampBattleBaseDataLib>& schema();
    static Ptr getData() { return first(); }
};

// The row of a port of either war's map, and the getters both maps give.
struct CampWarPortRow {
    int id = 0;  // 1, 2, 3: the home ports of camps 1, 2, 3
    std::string name;
    library::List<std::string> position;  // x, y
    int portType = 0;                   // 1 centre, 2 army, 3 oil, 4 normal
    int canAtk = 0;
    int canMov = 0;
    int oilReward = 0;
    int moraleReward = 0;
    int produce = 0;
    library::List<std::string> nearList;

    bool checkInPortList(long long port) const { return listHoldsInt(nearList, port); }
};

template <class Self>
class CampWarPortTable : public CampWarPortRow, public library::TableClass<Self> {
    using Table = library::TableClass<Self>;

public:
    using Table::key;
    using typename Table::Map;
    using typename Table::Ptr;
    static Ptr getDataById(long long id) { return Table::get(static_cast<int>(id)); }
    static Ptr getDataById(std::string_view id) { return Table::getConverted(id); }
    static const Map& getDataList() { return Table::all(); }
};

// The columns of a map file, alike in both wars; each port's neighbours
// refer to ports of the same table.
template <class T>
library::Schema<T> campWarMap(const char* className, const char* file) {
    using R = CampWarPortRow;
    return library::Schema<T>(className, file)
        .col(1, &R::id)
        .localised(2, &R::name)
        .col(3, &R::position)
        .col(4, &R::portType)
        .col(5, &R::canAtk)
        .col(6, &R::canMov)
        .col(7, &R::oilReward)
        .col(8, &R::moraleReward)
        .col(9, &R::produce)
        .col(10, &R::nearList)
        .refs([className](const T& row, library::RefSink& sink) {
            for (const auto& p : row.nearList) sink.ref("nearList", className, library::toint(p));
        });
}

// The score limits of either war: rows 1, 2, 3 ... up to the first missing id.
template <class Self>
class CampWarLimitScoreTable : public library::TableClass<Self> {
    using Table = library::TableClass<Self>;

public:
    int id = 0;
    int socre = 0;

    using typename Table::Ptr;
    static Ptr getDataById(long long id) { return Table::get(static_cast<int>(id)); }
    static Ptr getDataById(std::string_view id) { return Table::getConverted(id); }
    static int getMaxCount() { return Table::keyRun(); }
};

template <class T>
library::Schema<T> campWarLimitScore(const char* className, const char* file) {
    return library::Schema<T>(className, file).col(1, &T::id).col(2, &T::socre);
}

// The ports of the map ("campBattleMapData.txt").
class CampBattleMapDataLib : public CampWarPortTable<CampBattleMapDataLib> {
public:
    static const library::Schema<CampBattleMapDataLib>& schema();
    // The number of ports of the loaded map; 0 before it is loaded. Does not load.
    static int getMax();
};

// The bosses on the map ("campBattleNPCData.txt").
class CampBattleNPCDataLib : public library::TableClass<CampBattleNPCDataLib> {
public:
    int id = 0;
    int type = 0;
    std::string path;
    std::string name;
    int camp = 0;
    int icon = 0;

    static const library::Schema<CampBattleNPCDataLib>& schema();
    static Ptr getDataById(long long id) { return get(static_cast<int>(id)); }
    static Ptr getDataById(std::string_view id) { return getConverted(id); }
};

class CampBattleLimitScoreDataLib : public CampWarLimitScoreTable<CampBattleLimitScoreDataLib> {
public:
    static const library::Schema<CampBattleLimitScoreDataLib>& schema();
};

class CampBattleScoreDataLib : public library::TableClass<CampBattleScoreDataLib> {
public:
    int id = 0;
    int score = 0;

    static const library::Schema<CampBattleScoreDataLib>& schema();
    static Ptr getDataById(long long id) { return get(static_cast<int>(id)); }
    static Ptr getDataById(std::string_view id) { return getConverted(id); }
};

}  // namespace kh
